#include "platform/port.h"

#include <cstdlib>

// The first variable set, in the order gettext asks them; core reads what it names.
std::string system_language()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return "";
}
