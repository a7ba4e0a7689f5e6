#include "platform/sdl/sdl_platform.h"

#include <windows.h>

// Windows: a named mutex marks the running copy; a second copy sets a named event, which
// asks the running one to bring its window to the front.

namespace {

// Held from a successful start-up to the end of the process; Windows frees them then.
HANDLE lock_mutex = nullptr;
HANDLE raise_event = nullptr;

// One per sign-in session: another user of the machine may run their own copy.
const wchar_t lock_name[] = L"Local\\orvandel-single-copy";
const wchar_t raise_name[] = L"Local\\orvandel-raise";

void ask_holder_to_raise()
{
    const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, raise_name);
    if (!event)
        return;
    // Only the program the player just started may hand the foreground on.
    AllowSetForegroundWindow(ASFW_ANY);
    SetEvent(event);
    CloseHandle(event);
}

}

bool take_instance_lock()
{
    if (lock_mutex)
        return true;
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, lock_name);
    // Without a mutex, running is better than refusing to start.
    if (!mutex)
        return true;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        ask_holder_to_raise();
        return false;
    }
    lock_mutex = mutex;
    // Auto-reset: one request, one raise. Without it a second copy only cannot raise this one.
    raise_event = CreateEventW(nullptr, FALSE, FALSE, raise_name);
    return true;
}

void release_instance_lock()
{
    if (raise_event)
        CloseHandle(raise_event);
    if (lock_mutex)
        CloseHandle(lock_mutex);
    raise_event = nullptr;
    lock_mutex = nullptr;
}

bool take_raise_request() { return raise_event && WaitForSingleObject(raise_event, 0) == WAIT_OBJECT_0; }
