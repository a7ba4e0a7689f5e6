#include "platform/port.h"

#include <cstdlib>

// The browser's first preferred language, in memory to free (library_language.js).
extern "C" char* page_language();

// The browser's first preferred language ("en-US").
std::string system_language()
{
    char* made = page_language();
    std::string name = made ? made : "";
    std::free(made);
    return name;
}
