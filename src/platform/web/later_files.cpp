#include "platform/files.h"
#include "platform/port.h"

// The browser's side, in library_later_files.js.
extern "C" {
// 1 while the page's file at path is on its way.
int page_file_coming(const char* path);
// Waits for the files on their way, the music too when music is 1: 1 once they are there,
// 0 when one could not be had.
int wait_for_later_files(int music);
// Whether the browser decodes Ogg Vorbis itself (library_sound.js).
int page_decodes_vorbis();
}

bool file_coming(const std::string& path) { return page_file_coming(path.c_str()) == 1; }

// One that could not be had is not waited for again: its picture stays undrawn, its music
// unplayed, and the game goes on. The music is waited for only where the game must decode
// it itself (sound.cpp); the browser's own decoder starts it when it arrives.
void wait_for_files() { wait_for_later_files(page_decodes_vorbis() ? 0 : 1); }
