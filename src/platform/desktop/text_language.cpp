#include "platform/port.h"

// A desktop game says everything in its own texts; there is no page around it to tell.
void set_text_language(const char*) { }
