// Where the browser build finds its face and its music: the page ships both at fixed
// paths, the face cut down to the characters the game draws, the music compressed.
#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"

#include <string>

namespace {

const char* const face_path = "fonts/orvandel_gothic.ttf";

}

bool find_face(std::string& file, int& index) { return shipped_face(face_path, file, index); }

// "music.wav" is played from "music.ogg": the same tune, a tenth of the bytes to download.
std::string music_file(const char* path)
{
    std::string file = path;
    const std::string wav = ".wav";
    if (file.size() > wav.size() && file.compare(file.size() - wav.size(), wav.size(), wav) == 0)
        file.replace(file.size() - wav.size(), wav.size(), ".ogg");
    return file;
}

// The page's face is part of the page's own files: one missing is a page that did not
// load whole, which a reload mends.
const char* font_package() { return "fonts/orvandel_gothic.ttf in the page's files"; }

const char* assets_remedy() { return "Reload the page."; }

const char* font_remedy() { return "Reload the page."; }
