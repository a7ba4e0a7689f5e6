#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"

#include <cstdio>
#include <string>

// Windows has no IPAGothic of its own: the game ships ipag.ttf beside orvandel.exe, and
// reads it only if it is a regular file there.
bool find_font_face(std::string& face_file, int& face_index)
{
    const std::string path = asset_path("ipag.ttf");
    std::FILE* file = open_regular_file(path.c_str());
    if (!file)
        return false;
    std::fclose(file);
    face_file = path;
    face_index = 0;
    return true;
}

const char* font_package() { return "ipag.ttf beside orvandel.exe"; }

const char* font_remedy()
{
    return "Its file ipag.ttf belongs beside orvandel.exe: unpack the game's\n"
           "zip again and start it from there.";
}
