// Where the desktop finds the face the game writes with (beside the program, else
// fontconfig) and its music.
#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <string>

const char* assets_remedy()
{
    return "Start it with the orvandel launcher, or from the folder that holds graphics/ and sounds/.";
}

namespace {

// Japanese fixed-pitch gothic faces, best first; fontconfig always answers something,
// so a face counts only when the family it returns is the one asked for.
const char* const face_names[] = {"IPAGothic", "TakaoGothic", "VL Gothic", "Noto Sans Mono CJK JP"};

bool match_face(std::string& face_file, int& face_index)
{
    for (const char* name : face_names) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        if (!pattern)
            continue;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match)
            continue;
        bool same_family = false;
        FcChar8* family = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
            same_family = same_family || std::strcmp(reinterpret_cast<const char*>(family), name) == 0;
        FcChar8* file = nullptr;
        if (same_family && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            face_file = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &face_index) != FcResultMatch)
                face_index = 0;
            FcPatternDestroy(match);
            return true;
        }
        FcPatternDestroy(match);
    }
    return false;
}

// The build for any distribution carries the face beside the program, for systems that
// have no such font, or no fontconfig to find it.
bool face_beside_program(std::string& face_file, int& face_index)
{
    const std::string path = executable_folder() + "ipag.ttf";
    std::FILE* face = open_regular_file(path.c_str());
    if (!face)
        return false;
    std::fclose(face);
    face_file = path;
    face_index = 0;
    return true;
}

}

bool find_face(std::string& face_file, int& face_index)
{
    if (face_beside_program(face_file, face_index))
        return true;
    const bool found = match_face(face_file, face_index);
    // Asked once per start: the configuration and the font list it read are not needed
    // again, and would stay in memory for the whole game.
    FcFini();
    return found;
}

// The music plays from the very file the game names.
std::string music_file(const char* path) { return path; }

const char* font_package() { return "Debian: fonts-ipafont-gothic"; }

const char* font_remedy()
{
    return "Install the IPAGothic font (on Debian and Ubuntu:\n"
           "the package fonts-ipafont-gothic) and start the game again.";
}
