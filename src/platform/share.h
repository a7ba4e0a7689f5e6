#pragma once
#include <string>
// Sharing a result: the system's clipboard, and the address a page plays a code at.

// Puts UTF-8 text on the clipboard: 0, or -1 when the system would not take it.
int copy_to_clipboard(const char* text);
// The clipboard's text as UTF-8, "" when it holds none: in a page, what Ctrl+V pasted.
std::string paste_from_clipboard();
// Where the code's maze can be played by following a link, racing the run of the run text
// when it is not empty ("" where there is no such address, as on the desktop).
std::string maze_link(const char* code, const char* run = "");
