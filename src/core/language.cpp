#include "core/language.h"

#include <cstring>

Language language = Language::japanese;

bool known_language(const std::string& code) { return code == "ja" || code == "en" || code == "auto"; }

Language choose_language(const char* option, const std::string& setting, const char* language_variable,
                         const char* lang_variable)
{
    const std::string code = option && known_language(option) ? option : setting;
    if (code == "en")
        return Language::english;
    if (code != "auto")
        return Language::japanese;
    // An empty variable counts as unset; LANGUAGE is a list, of which the first counts.
    const char* environment = language_variable && *language_variable ? language_variable : lang_variable;
    return environment && std::strncmp(environment, "en", 2) == 0 ? Language::english : Language::japanese;
}
