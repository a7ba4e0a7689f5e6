#pragma once
#include <string>
#include <vector>
// The player's choices kept between runs, as key=value lines in settings.txt in the
// player's config folder. A missing or broken file means the defaults, which are the game
// as it always was (480 × 480 in a window, the keys and buttons of the prologue, full
// volume), in the system's language. The file is written only when the player changes a
// setting, and then only the lines of what changed: the rest is the player's.

// Where race_timer shows the run's time: on no maze, on a code's and the day's, whose times
// are the point of playing them, or on every maze.
constexpr int timer_on_no_maze = 0;
constexpr int timer_on_timed_mazes = 1;
constexpr int timer_on_every_maze = 2;

struct Settings {
    int scale = 0;                  // the window, as a whole multiple of the screen; 0 names none
                                    // (a first start), and the platform chooses for the display
    int fullscreen = 0;             // 1 for full screen
    std::string language = "auto";  // "ja", "en", or "auto" for the system's language
    int music_volume = 10;          // 0 (silent) to 10 (as loud as the music is)
    int effects_volume = 10;        // 0 to 10, the same for the sound effects
    int fill = 0;                   // 1: the screen fills the height, scaled by any factor;
                                    // default_settings gives the platform's default
    int options_seen = 0;           // 1 once the player has opened the options
    // Keys as DirectInput scan codes (platform/input.h), 1 to 255.
    int key_up = 200;
    int key_down = 208;
    int key_left = 203;
    int key_right = 205;
    int key_confirm = 28;  // Enter
    int key_cancel = 1;    // Escape
    int key_pause = 25;    // P
    // Joypad buttons by number, 1 to 24: button n is the joypad bit pad_button_1 << (n - 1).
    // 1 and 2 are the buttons the prologue names (A and B of a mapped controller); 8 is
    // the Start button of a mapped controller.
    int pad_confirm = 1;
    int pad_cancel = 2;
    int pad_pause = 8;
    int ghosts = 1;  // 1: a code's or the day's maze shows its best run walking beside
    int daily_seen = 0;  // 1 once the player has opened the day's maze from the title
    int race_timer = timer_on_timed_mazes;  // the run's time over the maze (above)
};


// The settings of a file that names none: the defaults above, with the platform's fill (a
// page fills the browser's window, a desktop keeps whole steps).
Settings default_settings();
// Whether two settings hold the same choices.
bool same_settings(const Settings& a, const Settings& b);

// The file as found: where it is ("" when the player has no config folder), its text as
// UTF-8, whether it began with a byte-order mark, whether it could be read (a missing file
// reads as empty), and whether the text is all of it (a file longer than the bound gives
// only its whole lines within it).
struct SettingsFile {
    std::string path;
    std::string text;
    bool bom = false;
    bool readable = true;
    bool whole = true;
};

// A file's bytes as UTF-8 text: UTF-8 with or without a byte-order mark, or UTF-16 (either
// byte order) with one. *bom tells whether there was a mark.
std::string settings_file_text(const std::string& bytes, bool* bom = nullptr);
// The settings a text gives; lines and values it does not understand leave the defaults
// and are listed in *ignored ("line 3: scale=banana (a whole number from 1 to 64)").
Settings parse_settings(const std::string& text, std::vector<std::string>* ignored = nullptr);
// The text with the lines of each setting that differs between before and after carrying
// after's value (added at the end when it has none); every other byte stays as it was.
std::string settings_text(const std::string& text, const Settings& before, const Settings& after);
// Reads the player's settings file; one that cannot be read (a pipe, a folder) is ignored,
// saying so on stderr, and reads as empty. Of one far too long only the first part is read.
SettingsFile read_settings_file();
// Whether the text has a line of the setting named key ("scale", "fullscreen").
bool names_setting(const std::string& text, const std::string& key);
// The player's settings from the file, saying on stderr what in it was ignored and why;
// *text, when given, is the file's text as read.
Settings load_settings(std::string* text = nullptr);
// Saves the player's change from before to after: re-reads the file and rewrites only the
// changed settings' lines, through a link, atomically; false (said on stderr) when not saved,
// as for a file longer than what is read of it, which is never cut down. The settings named
// in unnamed lose their lines instead: a change undone in a file that never named them.
bool save_setting_change(const Settings& before, const Settings& after, const std::vector<std::string>& unnamed = {});
