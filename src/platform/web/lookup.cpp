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

// The page's face is part of the page; should it go missing, the desktop's advice stands.
const char* font_package() { return "Debian: fonts-ipafont-gothic"; }

const char* assets_remedy() { return "Reload the page."; }

const char* font_remedy()
{
    return "Install the IPAGothic font (on Debian and Ubuntu:\n"
           "the package fonts-ipafont-gothic) and start the game again.";
}
