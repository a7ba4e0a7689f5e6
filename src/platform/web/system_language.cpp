#include "platform/port.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, page_language, (char* out, int size), {
    const first = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    stringToUTF8(first, out, size);
});
// clang-format on

}

// The browser's first preferred language ("en-US").
std::string system_language()
{
    char name[64] = "";
    page_language(name, sizeof name);
    return name;
}
