#pragma once
#include <string>
// The language of the game's texts, chosen once at start-up.

enum class Language { japanese,
                      english };

// The chosen language; Japanese unless the player or the system asks for English.
extern Language language;

// Whether code names a choice: "ja", "en", or "auto" for the system's language.
bool known_language(const std::string& code);
// The language a system's own name for its language asks for ("ja_JP.UTF-8", "fr:en",
// "en-US", "C"): Japanese for Japanese or for none ("", "C", "POSIX"), else English.
Language language_of_system(const std::string& system);
// The language to show: the command line's code when given (nullptr when not), else the
// settings file's; "auto" follows the system's language, as language_of_system reads it.
Language choose_language(const char* option, const std::string& setting, const std::string& system);
