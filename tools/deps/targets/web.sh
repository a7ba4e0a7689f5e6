# Sourced by tools/deps/sdl_family.sh: the browser, with Debian's emscripten. The
# downloadable ports of Debian's emscripten are frozen, so we build our own.
packages=(emscripten ninja-build cmake dpkg-dev chromium chromium-driver python3-selenium
  python3-fonttools vorbis-tools libstb-dev gzip)
configure=(emcmake cmake)
# emcc from Debian needs Debian's acorn from -O2 up; emitted .js must not meet node's fetch.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch

# The page plays its sound through the browser (src/platform/web/sound.cpp): no mixer.
sources=(libsdl2 libsdl2-image libsdl2-ttf freetype harfbuzz)
# Every player downloads what is linked, so only what the page uses: SDL's software
# renderer into the canvas (the renderer the page's tests read back), no audio, no GL, no
# haptics, sensors, power or locale, which the page asks the browser for itself.
sdl_flags+=(-DSDL_AUDIO=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF
  -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF)
# The game's pictures are PNG, JPEG and BMP, all decoded at start-up: at -O2, since -Oz
# made decoding the three JPEGs a tenth of the time to the title.
image_flags=(-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG")
mixer_flags=()
# Text is drawn once and kept, so the face's libraries are built small. The game's face
# is TrueType with no kerning or positioning tables and is set horizontally: HarfBuzz
# without its rarely used parts (HB_TINY), FreeType with the TrueType driver and the
# rasterisers alone (ftmodule.h below).
harfbuzz_flags=(-DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
  -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_HAVE_INTROSPECTION=OFF -DBUILD_TESTING=OFF
  "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -DNDEBUG -DHB_TINY" "-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG -DHB_TINY")
freetype_flags+=("-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG")
ttf_flags+=("-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG")

# The modules FreeType registers, and so links: TrueType with its tables and glyph names,
# and the two rasterisers (the game's text is drawn without smoothing).
patch_sources() {
  cat >"$(source_dir freetype)/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
}

# The libraries find each other inside the prefix only.
prefix_flags() { echo "-DCMAKE_FIND_ROOT_PATH=$prefix"; }

# The cache's key, as it has always been written for this target, and what it patches.
target_key() {
  local key="web $(echo $1)"
  key+=" emscripten=$(dpkg-query -W -f='${Version}' emscripten)"
  key+=" ${common[*]} ${sdl_flags[*]} ${image_flags[*]} ${mixer_flags[*]} ${freetype_flags[*]} ${harfbuzz_flags[*]} ${ttf_flags[*]}"
  key+=" modules=tt,sfnt,psnames,raster1,smooth"
  echo "$key"
}
