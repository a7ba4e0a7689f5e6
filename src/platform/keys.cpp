#include "platform/input.h"

#include "platform/key_table.h"

namespace {

struct KeyName {
    int scan_code;
    const char* name;
};

#define KEY_NAME(scan, sdl, name, ...) {scan, name},
constexpr KeyName names[] = {ORVANDEL_KEYS(KEY_NAME)};
#undef KEY_NAME

}

const char* key_label(int scan_code)
{
    for (const KeyName& k : names)
        if (k.scan_code == scan_code && k.name[0])
            return k.name;
    return nullptr;
}
