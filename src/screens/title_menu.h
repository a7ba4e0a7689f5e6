#pragma once

// The title screen and its four entries: the confirmed entry 0 to 3, or the highlighted
// one when the window was closed.
int run_title_menu();
