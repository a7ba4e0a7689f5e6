#include "platform/port.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, tell_page_language, (const char* code), {
    Module['gameLanguage'] = UTF8ToString(code);
    document.documentElement.lang = Module['gameLanguage'];
});
// clang-format on

}

// The page words its end screen in the game's language, as the game chose it.
void set_text_language(const char* code) { tell_page_language(code ? code : "ja"); }
