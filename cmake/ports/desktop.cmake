# Included by the Linux and Windows ports: what the two desktops share, in src/platform/desktop/.
set(DESKTOP_FILE_SOURCES
  ${PLATFORM}/desktop/file_replaced.cpp
  ${PLATFORM}/desktop/later_files.cpp)
set(DESKTOP_SDL_SOURCES
  ${PLATFORM}/desktop/bound_keys.cpp
  ${PLATFORM}/desktop/frame_pacing.cpp
  ${PLATFORM}/desktop/full_screen.cpp
  ${PLATFORM}/desktop/share.cpp
  ${PLATFORM}/desktop/text_language.cpp
  ${PLATFORM}/desktop/time.cpp)
