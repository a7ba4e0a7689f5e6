#pragma once
#include <string>
// The language of the game's texts, chosen once at start-up.

enum class Language { japanese,
                      english };

// The chosen language; Japanese unless the player asks for English.
extern Language language;

// Whether code names a choice: "ja", "en", or "auto" for the environment's language.
bool known_language(const std::string& code);
// The language to show: the command line's code when given (nullptr when not), else the
// settings file's. "auto" follows LANGUAGE, else LANG: English when it starts with "en".
Language choose_language(const char* option, const std::string& setting, const char* language_variable,
                         const char* lang_variable);
