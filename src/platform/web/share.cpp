#include "platform/port.h"

#include <cstdlib>

// The browser's side, in library_share.js.
extern "C" {
// 0 when asked of the browser's clipboard, -1 when it has none.
int page_copy(const char* text);
// What the player last pasted into the page (Ctrl+V), in memory to free; nullptr for
// nothing.
char* page_pasted();
// This page's address asking for the maze and the run to race ("" none), in memory to free.
char* page_link(const char* code, const char* run);
}

int copy_to_clipboard(const char* text) { return page_copy(text ? text : ""); }

std::string paste_from_clipboard()
{
    char* made = page_pasted();
    std::string text = made ? made : "";
    std::free(made);
    return text;
}

std::string maze_link(const char* code, const char* run)
{
    char* made = page_link(code ? code : "", run ? run : "");
    std::string link = made ? made : "";
    std::free(made);
    return link;
}
