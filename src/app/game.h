#pragma once

// Start-up, the top-level loop over the title menu, and shutdown; gives the exit code:
// 0 after a normal end, -1 when the platform cannot be initialised. A language code from
// the command line ("ja", "en", "auto") goes before the settings file's.
int run_game(const char* language_option = nullptr);
