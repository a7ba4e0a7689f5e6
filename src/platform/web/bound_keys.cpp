#include "platform/key_table.h"
#include "platform/port.h"

#include <emscripten.h>

namespace {

// A key as the browser sends it (key_table.h).
struct PageKey {
    int scan_code;
    const char* code;
    const char* key;
    int key_code;
    int location;
};

#define PAGE_KEY(scan, sdl, name, code, key, key_code, location) {scan, code, key, key_code, location},
constexpr PageKey page_keys[] = {ORVANDEL_KEYS(PAGE_KEY)};
#undef PAGE_KEY

// What the page presses for the game's key; nullptr for a key the page cannot press.
const PageKey* page_key_of(int scan_code)
{
    for (const PageKey& k : page_keys)
        if (k.scan_code == scan_code && k.code[0])
            return &k;
    return nullptr;
}

// clang-format off
// page.js presses the control's key from now on; without a code, its own default.
EM_JS(void, tell_page_key, (int control, const char* code, const char* key, int key_code, int location), {
    if (Module['setTouchKey'])
        Module['setTouchKey'](control, code ? { key: UTF8ToString(key), code: UTF8ToString(code),
                                                keyCode: key_code, location: location } : null);
});
// touch.js shows its text field while the game types, and tells whether its controls show.
EM_JS(void, tell_page_typing, (int on), {
    if (Module['showTextField'])
        Module['showTextField'](!!on);
});
EM_JS(int, ask_page_touch, (), {
    return Module['playedByTouch'] && Module['playedByTouch']() ? 1 : 0;
});
// clang-format on

}

void set_bound_keys(const int (&keys)[bound_key_count])
{
    for (int control = 0; control < bound_key_count; ++control) {
        if (const PageKey* key = page_key_of(keys[control]))
            tell_page_key(control, key->code, key->key, key->key_code, key->location);
        else
            tell_page_key(control, nullptr, nullptr, 0, 0);
    }
}

void show_text_field(bool on) { tell_page_typing(on ? 1 : 0); }

int played_by_touch() { return ask_page_touch(); }
