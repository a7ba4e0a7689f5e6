#pragma once
#include <string>
// The player's choices kept between runs, as key=value lines in settings.txt in the
// player's config folder. A missing or broken file means the defaults, which are the game
// as it always was (480 × 480 in a window), in the system's language.

struct Settings {
    int scale = 1;                // the window, as a whole multiple of the screen
    int fullscreen = 0;           // 1 for full screen
    std::string language = "auto";  // "ja", "en", or "auto" for the system's language
};

// The file as found: where it is ("" when the player has no config folder), its text, and
// whether it could be read (a missing file reads as empty).
struct SettingsFile {
    std::string path;
    std::string text;
    bool readable = true;
};

// The settings a text gives; lines and values it does not understand leave the defaults.
Settings parse_settings(const std::string& text);
// The text with each setting's line carrying its value, added when missing; every other
// line is kept as it was.
std::string settings_text(const std::string& text, const Settings& settings);
// Reads the player's settings file; one that cannot be read (a pipe, a folder, one far too
// big) is ignored, saying so on stderr, and reads as empty.
SettingsFile read_settings_file();
// Writes the settings back when that changes the file, atomically; says on stderr what
// could not be saved. A file that could not be read is left as it is.
bool save_settings(const SettingsFile& file, const Settings& settings);
