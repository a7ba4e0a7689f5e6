// Where the Windows game finds its face and its music: beside orvandel.exe, as Windows
// has no IPAGothic of its own.
#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"

#include <string>

bool find_face(std::string& file, int& index) { return shipped_face("ipag.ttf", file, index); }

// The music plays from the very file the game names.
std::string music_file(const char* path) { return path; }

const char* font_package() { return "ipag.ttf beside orvandel.exe"; }

const char* assets_remedy()
{
    return "Unpack the whole zip, then start orvandel.exe inside the orvandel\n"
           "folder it makes: the pictures and sounds lie beside it.";
}

const char* font_remedy()
{
    return "Its file ipag.ttf belongs beside orvandel.exe: unpack the game's\n"
           "zip again and start it from there.";
}
