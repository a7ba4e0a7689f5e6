#include "../fifo_watchdog.h"

// Windows' named pipes live in \\.\pipe\, never at a path in a folder: nobody to wake.
void wake_fifo_reader(const std::string&) { }
