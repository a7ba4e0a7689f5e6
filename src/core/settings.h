#pragma once
#include <string>
// The player's choices kept between runs, as key=value lines in settings.txt in the
// player's config folder. A missing or broken file means the defaults, which are the game
// as it always was: 480 × 480 in a window, in Japanese.

struct Settings {
    int scale = 1;                // the window, as a whole multiple of the screen
    int fullscreen = 0;           // 1 for full screen
    std::string language = "ja";  // "ja", "en", or "auto" for the environment's language
    int music_volume = 10;        // 0 silent to 10 as recorded
    int effects_volume = 10;
    int fill = 0;          // 1: the screen's whole height at a scale that need not be whole
    int options_seen = 0;  // 1 once the player has opened the options
    // Keys as DirectInput scan codes; joypad buttons numbered from 1.
    int key_up = 200;
    int key_down = 208;
    int key_left = 203;
    int key_right = 205;
    int key_confirm = 28;
    int key_cancel = 1;
    int key_pause = 25;
    int pad_confirm = 1;
    int pad_cancel = 2;
    int pad_pause = 8;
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
// Saves what changed from before to after, re-reading the file first so that edits made
// meanwhile are kept; false (said on stderr) when it could not be saved.
bool save_setting_change(const Settings& before, const Settings& after);
