#include "platform/port.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// clang-format off
// The browser copies only inside a player's gesture; the key that asked for the copy has
// just been pressed, so the page is still allowed to.
EM_JS(int, page_copy, (const char* text), {
    if (!navigator.clipboard)
        return -1;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function (error) {
        console.warn('orvandel: the result could not be copied', error);
    });
    return 0;
});

EM_JS(char*, page_link, (const char* code), {
    const link = location.origin + location.pathname + '?maze=' + encodeURIComponent(UTF8ToString(code));
    return stringToNewUTF8(link);
});
// clang-format on

}

int copy_to_clipboard(const char* text) { return page_copy(text ? text : ""); }

std::string maze_link(const char* code)
{
    char* link = page_link(code ? code : "");
    const std::string out = link ? link : "";
    std::free(link);
    return out;
}
