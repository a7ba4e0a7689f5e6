#pragma once
#include "core/settings.h"
// The one owner of the player's settings (player_settings, controls.h): it applies them at
// start-up and at each change, hears of the window's own changes (resizing, Alt+Enter, F11)
// as they happen, and saves what changed at once, so shutdown has nothing left to save.

// Reads the settings file and applies the whole of it before the window opens; a language
// code from the command line ("ja", "en", "auto"; nullptr for none) goes before the file's,
// for this run only.
void start_player_settings(const char* language_option);
// Once the window is open: on a first start the scale chosen for the display is the one the
// options show, and the window's own changes are heard from now on.
void player_window_opened();
// The player's choices become after: what differs is applied and saved (when it cannot be,
// it is said on stderr) and kept.
void change_player_settings(const Settings& after);
