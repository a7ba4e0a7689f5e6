#include "core/language.h"

Language language = Language::japanese;

bool known_language(const std::string& code) { return code == "ja" || code == "en" || code == "auto"; }

Language language_of_system(const std::string& system)
{
    // LANGUAGE is a list ("fr:en"): its first entry counts, empty entries are no entry.
    const std::size_t start = system.find_first_not_of(':');
    const std::string first = start == std::string::npos ? "" : system.substr(start, system.find(':', start) - start);
    // The language itself, before its territory, code set or modifier ("ja_JP.UTF-8@x", "ja-JP").
    std::string code = first.substr(0, first.find_first_of("_-.@"));
    for (char& c : code)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // "C" and "POSIX" are the system saying nothing: the game's own language then.
    if (code.empty() || code == "c" || code == "posix" || code == "ja")
        return Language::japanese;
    return Language::english;
}

Language choose_language(const char* option, const std::string& setting, const std::string& system)
{
    const std::string code = option && known_language(option) ? option : setting;
    if (code == "en")
        return Language::english;
    if (code == "ja")
        return Language::japanese;
    return language_of_system(system);
}
