#include "platform/sdl/sdl_platform.h"

#include <SDL_syswm.h>

#include <windows.h>

namespace {

// The .exe's icon resource, which Explorer and the task bar show too.
constexpr int icon_resource = 1001;

HICON load_icon(int metric_x, int metric_y)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon_resource), IMAGE_ICON,
                                         GetSystemMetrics(metric_x), GetSystemMetrics(metric_y), LR_DEFAULTCOLOR));
}

}

void set_icon(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS)
        return;
    // Both sizes, so that Windows picks the nearest image rather than scaling one.
    if (HICON big = load_icon(SM_CXICON, SM_CYICON))
        SendMessageW(info.info.win.window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (HICON small_icon = load_icon(SM_CXSMICON, SM_CYSMICON))
        SendMessageW(info.info.win.window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon));
}
