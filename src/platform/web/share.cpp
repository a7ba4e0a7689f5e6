#include "platform/port.h"

#include <emscripten.h>

#include <cstddef>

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

// The runtime's own string functions only: a library one (stringToNewUTF8) is left out of
// the build unless asked for, and its call would then stop the game where it is.
EM_JS(int, page_link, (const char* code, char* out, int size), {
    const link = location.origin + location.pathname + '?maze=' + encodeURIComponent(UTF8ToString(code));
    if (out)
        stringToUTF8(link, out, size);
    return lengthBytesUTF8(link) + 1;
});
// clang-format on

}

int copy_to_clipboard(const char* text) { return page_copy(text ? text : ""); }

std::string maze_link(const char* code)
{
    const char* asked = code ? code : "";
    std::string link(static_cast<std::size_t>(page_link(asked, nullptr, 0)), '\0');
    page_link(asked, link.data(), static_cast<int>(link.size()));
    link.pop_back();
    return link;
}
