#include "platform/port.h"

#include <cstdlib>

// The browser's side, in library_share.js.
extern "C" {
// 0 when asked of the browser's clipboard, -1 when it has none.
int page_copy(const char* text);
// This page's address asking for the maze and the run to race ("" none), in memory to free.
char* page_link(const char* code, const char* run);
}

int copy_to_clipboard(const char* text) { return page_copy(text ? text : ""); }

std::string maze_link(const char* code, const char* run)
{
    char* made = page_link(code ? code : "", run ? run : "");
    std::string link = made ? made : "";
    std::free(made);
    return link;
}
