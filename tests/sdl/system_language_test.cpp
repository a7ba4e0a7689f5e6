// The system's language on Linux: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that
// is set and not empty, as the system wrote it.
#include "platform/window.h"
#include "sdl_test_support.h"

#include <cstdlib>

namespace {

TEST(SystemLanguage, FirstOfLanguageLcAllLcMessagesLang)
{
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[4];
    bool was_set[4];
    for (int i = 0; i < 4; ++i) {
        const char* value = std::getenv(names[i]);
        was_set[i] = value != nullptr;
        saved[i] = value ? value : "";
    }
    const struct {
        const char* values[4];  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; nullptr: unset
        const char* expected;
    } cases[] = {
        {{nullptr, nullptr, nullptr, nullptr}, ""},
        {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, "en_US.UTF-8"},
        {{nullptr, nullptr, "ja_JP.UTF-8", "en_US.UTF-8"}, "ja_JP.UTF-8"},
        {{nullptr, "C.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8"}, "C.UTF-8"},
        {{"fr:en", "C.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8"}, "fr:en"},
        {{"", "", "", "de_DE"}, "de_DE"},  // empty counts as unset
        {{"", nullptr, "", ""}, ""},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i)
            c.values[i] ? setenv(names[i], c.values[i], 1) : unsetenv(names[i]);
        EXPECT_EQ(system_language(), c.expected) << c.expected;
    }
    for (int i = 0; i < 4; ++i)
        was_set[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
}

}
