#include "platform/port.h"
#include "platform/windows/utf16.h"

#include <windows.h>

// The language of the player's Windows itself (its menus and messages), as a locale name
// such as "ja-JP"; by its primary language when Windows has no name for it.
std::string system_language()
{
    const LANGID id = GetUserDefaultUILanguage();
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    if (LCIDToLocaleName(MAKELCID(id, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) > 0)
        return utf8(name);
    return PRIMARYLANGID(id) == LANG_JAPANESE ? "ja" : "en";
}
