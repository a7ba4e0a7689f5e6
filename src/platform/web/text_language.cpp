#include "platform/port.h"

// Tells the page the game's language (library_language.js).
extern "C" void tell_page_language(const char* code);

// The page words its end screen in the game's language, as the game chose it.
void set_text_language(const char* code) { tell_page_language(code ? code : "ja"); }
