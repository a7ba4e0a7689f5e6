# Installed like a Linux game: the game binary, graphics/ and sounds/, a launcher that runs
# the game in the player's own folder, a desktop entry, icons, AppStream metainfo and a
# manual page. `cpack -G DEB` makes the Debian package from the same rules.
include(GNUInstallDirs)
# Debian keeps games apart: /usr/games, /usr/lib/games, /usr/share/games.
option(ORVANDEL_DEBIAN_LAYOUT "Install where Debian installs games (for the package)" OFF)
if(ORVANDEL_DEBIAN_LAYOUT)
  set(LAUNCHER_DIR games)
  set(PROGRAM_DIR lib/games/orvandel)
  set(DATA_DIR share/games/orvandel)
else()
  set(LAUNCHER_DIR ${CMAKE_INSTALL_BINDIR})
  set(PROGRAM_DIR lib/orvandel)
  set(DATA_DIR ${CMAKE_INSTALL_DATADIR}/orvandel)
endif()

# The launcher in the build tree runs build/game, so records outlive a rebuild.
set(LAUNCHER_DATA "\"${GAME_DIR}\"")
set(LAUNCHER_PROGRAM "\"${GAME_DIR}\"")
configure_file(tools/install/orvandel.in ${CMAKE_BINARY_DIR}/orvandel @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Installed, it finds both folders from where it lies, so a moved prefix still works.
file(RELATIVE_PATH data_from_launcher /prefix/${LAUNCHER_DIR} /prefix/${DATA_DIR})
file(RELATIVE_PATH program_from_launcher /prefix/${LAUNCHER_DIR} /prefix/${PROGRAM_DIR})
set(launcher_folder "$(dirname \"$(readlink -f \"$0\")\")")
set(LAUNCHER_DATA "$(cd \"${launcher_folder}/${data_from_launcher}\" && pwd)")
set(LAUNCHER_PROGRAM "$(cd \"${launcher_folder}/${program_from_launcher}\" && pwd)")
configure_file(tools/install/orvandel.in ${CMAKE_BINARY_DIR}/installed/orvandel @ONLY)

# Manual pages are installed compressed; -n keeps the archive the same from build to build.
set(MAN_PAGE ${CMAKE_BINARY_DIR}/installed/orvandel.6.gz)
add_custom_command(OUTPUT ${MAN_PAGE}
  COMMAND sh -c "gzip -9n < '${CMAKE_SOURCE_DIR}/tools/install/orvandel.6' > '${MAN_PAGE}'"
  DEPENDS tools/install/orvandel.6 VERBATIM)
add_custom_target(man_page ALL DEPENDS ${MAN_PAGE})

install(TARGETS orvandel RUNTIME DESTINATION ${PROGRAM_DIR})
install(DIRECTORY ${GAME_DIR}/graphics ${GAME_DIR}/sounds DESTINATION ${DATA_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/installed/orvandel DESTINATION ${LAUNCHER_DIR})
install(FILES tools/install/orvandel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES tools/install/org.kesbarlanternworks.orvandel.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size 32 48 64)
  install(FILES ${GAME_DIR}/graphics/icon/orvandel_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME orvandel.png)
endforeach()

if(NOT ORVANDEL_DEBIAN_LAYOUT)
  return()
endif()

# What Debian asks of every package: the licence and a changelog in its own format.
set(DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/installed/changelog.gz)
add_custom_command(OUTPUT ${DEBIAN_CHANGELOG}
  COMMAND sh -c "gzip -9n < '${CMAKE_SOURCE_DIR}/tools/install/debian.changelog' > '${DEBIAN_CHANGELOG}'"
  DEPENDS tools/install/debian.changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${DEBIAN_CHANGELOG})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${DEBIAN_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvandel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kesbar Lantern Works")
set(CPACK_PACKAGE_CONTACT "Kesbar Lantern Works <orvandel@kesbarlanternworks.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from what the binary links; the font is looked up by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
# CPack indents the lines after the first itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "maze game: walk to the kesbarite gem
ORVANDEL is a small single-player maze game. Read the prologue, pick one of
three courses and walk the narrator through a freshly generated maze, seen
from above, to the kesbarite gem at its goal. Each clear earns gems and is
counted in the player's own folder. Every maze has a code to share and play
again; today's maze is the same for every player, and the days in a row it
was cleared are counted. Codes and today's maze are raced against the clock
and a ghost of the best run. A pause, options for the window, the volumes and
the keys, and texts in Japanese or English (following the system's language).")
include(CPack)
