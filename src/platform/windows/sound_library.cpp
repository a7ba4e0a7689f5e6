#include "platform/port.h"

// Windows' sound libraries write nothing to stderr of their own.
void quiet_sound_library() { }
