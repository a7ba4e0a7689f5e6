// The page scales the canvas itself (page/fit.js): the fill setting goes to it.
#include "platform/port.h"

// The page's fit, through its hooks (library_fill.js).
extern "C" void tell_page_fill(int on);

void set_page_fill(bool on) { tell_page_fill(on ? 1 : 0); }
