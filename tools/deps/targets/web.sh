# Sourced by tools/deps/sdl_family.sh: the browser, with Debian's emscripten. The
# downloadable ports of Debian's emscripten are frozen, so we build our own.
packages=(emscripten binaryen ninja-build cmake dpkg-dev chromium chromium-driver python3-selenium
  python3-fonttools vorbis-tools libstb-dev gzip terser)
configure=(emcmake cmake)
# emcc from Debian needs Debian's acorn from -O2 up; emitted .js must not meet node's fetch.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch

# The page plays its sound through the browser (src/platform/web/sound.cpp): no mixer. Its
# one face is set horizontally with no kerning or positioning tables: no HarfBuzz either.
sources=(libsdl2 libsdl2-image libsdl2-ttf freetype)
# Every player downloads what is linked, so only what the page uses: SDL's software
# renderer into the canvas (the renderer the page's tests read back), the canvas's own
# video driver alone, no audio, no GL, no haptics, sensors, power or locale, which the page
# asks the browser for itself, and no virtual joysticks (HIDAPI's), only the browser's pads.
# No YUV pixels either: the game's textures are all RGB. Nor the blitters it never meets:
# run-length encoded surfaces (the renderer encodes only opaque static textures, and ours
# all have alpha), 1-bit sources, RGB565 (see patch_sources for the rest). At -Os, not
# CMake's -O3: 26 KB less, and the walking maze costs the browser no more (bench/web_page.py).
sdl_flags+=(-DSDL_AUDIO=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF
  -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
  -DSDL_HIDAPI=OFF "-DCMAKE_C_FLAGS=-DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_N_RGB565=0"
  "-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG")
# The game's pictures are PNG, JPEG and BMP, all decoded at start-up: at -O2, since -Oz
# made decoding the three JPEGs a tenth of the time to the title. SDL2_image builds stb's
# PNG and JPEG decoders alone already (IMG_stb.c); BMP is SDL's own.
image_flags=(-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG")
mixer_flags=()
# Text is drawn once and kept, so the face's libraries are built small: SDL_ttf placing
# glyphs by their advances, FreeType with the TrueType driver and the rasterisers alone
# (ftmodule.h below).
freetype_flags+=("-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG")
ttf_flags=(-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  "-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG")

# The modules FreeType registers, and so links: TrueType with its tables and glyph names,
# and the two rasterisers (the game's text is drawn without smoothing). Nor what a plain
# TrueType file in the page's own folder never needs: compressed (WOFF) faces, variations,
# colour layers, SVG glyphs, BDF properties, Mac resource forks, and the Adobe Glyph List
# (55 KB, for Type 1 faces without a character map; a TrueType face has one). Without HarfBuzz,
# SDL_ttf adds a bold glyph's overhang to its advance, and every glyph would stand a pixel
# further on than on the desktop (set with HarfBuzz): the page steps by the advance alone,
# as HarfBuzz does.
patch_sources() {
  cat >"$(source_dir freetype)/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  local option options
  options="$(source_dir freetype)/include/freetype/config/ftoption.h"
  for option in FT_CONFIG_OPTION_USE_ZLIB TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_COLOR_LAYERS \
      FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_BDF FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_ADOBE_GLYPH_LIST; do
    grep -q "^#define $option\$" "$options" ||
      { echo "tools/deps/targets/web.sh: ftoption.h no longer defines $option" >&2; exit 1; }
    sed -i "s|^#define $option\$|/* #undef $option */|" "$options"
  done
  local ttf
  ttf="$(source_dir libsdl2-ttf)/SDL_ttf.c"
  grep -q '^        prev_advance = glyph->advance;$' "$ttf" ||
    { echo "tools/deps/targets/web.sh: SDL_ttf.c no longer sets prev_advance as expected" >&2; exit 1; }
  sed -i 's/^        prev_advance = glyph->advance;$/        prev_advance = glyph->advance - (TTF_HANDLE_STYLE_BOLD(font) ? F26Dot6(font->glyph_overhang) : 0);/' "$ttf"

  # SDL's generated blitters (scaled, blended with alpha, modulated), 126 pairs of formats
  # and ways: only those into the canvas's format (BGR888) from the page's textures'
  # (ABGR8888 pictures, ARGB8888 text, the BGR888 screen). Any other pair still draws, by
  # SDL's general blitter.
  local sdl auto kept
  sdl=$(source_dir libsdl2)
  auto=$sdl/src/video/SDL_blit_auto.c
  sed -i '/^    { SDL_PIXELFORMAT_\(ABGR8888\|ARGB8888\|BGR888\), SDL_PIXELFORMAT_BGR888, /b; /^    { SDL_PIXELFORMAT_/d' "$auto"
  kept=$(grep -c '^    { SDL_PIXELFORMAT_' "$auto")
  [ "$kept" -eq 21 ] || { echo "tools/deps/targets/web.sh: SDL_blit_auto.c kept $kept blitters, not 21" >&2; exit 1; }
  # Blended points, lines and rectangles come in versions for RGB555, RGB565, RGB888 and
  # ARGB8888 besides the one for every format. The page never blends a fill (its canvas,
  # BGR888, would take the general one anyway): the general one alone.
  local file count
  for file in SDL_blendfillrect.c SDL_blendpoint.c; do
    count=$(grep -c 'switch (dst->format->Rmask) {' "$sdl/src/render/software/$file")
    [ "$count" -eq 6 ] || { echo "tools/deps/targets/web.sh: $file no longer picks by Rmask as expected" >&2; exit 1; }
    sed -i 's/switch (dst->format->Rmask) {/switch (0) {/' "$sdl/src/render/software/$file"
  done
  file=$sdl/src/render/software/SDL_blendline.c
  count=$(grep -c 'fmt->Rmask == 0x7C00\|fmt->Rmask == 0xF800\|fmt->Rmask == 0x00FF0000' "$file")
  [ "$count" -eq 3 ] || { echo "tools/deps/targets/web.sh: SDL_blendline.c no longer picks by Rmask as expected" >&2; exit 1; }
  sed -i 's/fmt->Rmask == 0x7C00\|fmt->Rmask == 0xF800\|fmt->Rmask == 0x00FF0000/0/' "$file"
  # Nor does it meet a colour key while drawing (a picture's key becomes alpha when its
  # texture is made): such a blit goes by the general blitter. The 10-bit formats' own
  # blitters are never asked for: SDL sends those formats to the general one first.
  file=$sdl/src/video/SDL_blit_N.c
  count=$(grep -c 'return BlitNtoNKeyCopyAlpha;\|return BlitNtoNKey;\|return Blit2to2Key;\|if (srcfmt->format == SDL_PIXELFORMAT_ARGB2101010) {\|} else if (dstfmt->format == SDL_PIXELFORMAT_ARGB2101010) {' "$file")
  [ "$count" -eq 5 ] || { echo "tools/deps/targets/web.sh: SDL_blit_N.c no longer picks as expected" >&2; exit 1; }
  sed -i 's/return BlitNtoNKeyCopyAlpha;\|return BlitNtoNKey;\|return Blit2to2Key;/return NULL;/
          s/if (srcfmt->format == SDL_PIXELFORMAT_ARGB2101010) {/if (0) {/
          s/} else if (dstfmt->format == SDL_PIXELFORMAT_ARGB2101010) {/} else if (0) {/' "$file"
}

# The libraries find each other inside the prefix only.
prefix_flags() { echo "-DCMAKE_FIND_ROOT_PATH=$prefix"; }

# The cache's key, as it has always been written for this target, and what it patches.
target_key() {
  local key="web $(echo $1)"
  key+=" emscripten=$(dpkg-query -W -f='${Version}' emscripten)"
  key+=" ${common[*]} ${sdl_flags[*]} ${image_flags[*]} ${mixer_flags[*]} ${freetype_flags[*]} ${ttf_flags[*]}"
  key+=" modules=tt,sfnt,psnames,raster1,smooth"
  key+=" without=zlib,gx-var,colr,svg,bdf,mac,agl ttf=bold-advance-as-harfbuzz"
  key+=" sdl=auto-into-bgr888,blend-general,no-key-blitters,no-10-bit-blitters"
  echo "$key"
}
