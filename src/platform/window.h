#pragma once
#include <string>
// Window and start-up. The settings are recorded before initialise_platform opens the
// window; afterwards the player changes its size and mode (resizing, Alt+Enter, F11, the
// options), and the calls that set them apply at once.
// Whatever the window's size, the game draws on a screen of the size set here.

// 0 keeps the platform from writing any log (it never writes a log file either way).
void set_log_output(int on);
// 1 asks for a window rather than full screen.
void change_window_mode(int windowed);
// The window's size as a whole multiple of the screen; the display may allow less. 0 lets
// the platform choose for the display, as on a first start.
void set_window_scale(int scale);
// 1 fills the screen's height at a scale that need not be whole: sharp pixels to the
// largest whole step, smoothed from there.
void set_fill_screen(int on);
// Whether the screen fills by default, for settings that name no fill: 1 in a page, where
// the window is the browser's and a whole step leaves most of it black; 0 on a desktop.
int fill_screen_by_default();
// The largest scale a window can have on this display, at least 1.
int largest_window_scale();
// 1 once after the window was inactive or minimised since the last call, else 0.
int window_was_away();
// The language the game's texts are in, "ja" or "en": what the platform words itself (a
// page's end screen) follows it.
void set_text_language(const char* code);
// The system's language as the system names it ("ja_JP.UTF-8", "en-US", "C"), which the
// game follows unless the player chose one; "" when it names none.
std::string system_language();
// Title bar text, UTF-8.
void set_window_title(const char* title);
// The program's icon; 1001 is the only one it has.
void set_window_icon(int resource);
// Drawing surface and client area; refresh only matters in full screen.
void set_screen_mode(int width, int height, int depth, int refresh);
// Opens the window and readies drawing, sound and input: 0, or -1 with nothing left open
// (no display, or another copy already running).
int initialise_platform();
// Stops music, releases every picture and sound, closes the window if still open.
void shutdown_platform();
// Tells the player why the game cannot start and what to do: on stderr, and in a
// message box, for a player who started it where no terminal shows. Returns once the box
// is dismissed. Also before initialise_platform.
void say_cannot_start(const char* why, const char* what_to_do);
// The scale and mode the player has left the window at (also once it is closed), as
// set_window_scale and change_window_mode take them.
int window_scale();
int window_mode();
// From now on told is called, while the window's messages are handled, each time the
// player changes the window itself (resizing it, Alt+Enter, F11; never the game's own
// calls), with its scale and mode as window_scale and window_mode give them.
void tell_window_changes(void (*told)(int scale, int mode));

// Handles the window's pending messages: 0 while open, -1 once closed and ever after.
// While the window is inactive or minimised it does not return until it is active again.
int message_pump();
// Whole screen to black.
void clear_screen();
// Shows the frame drawn since the last clear, after waiting for the vertical retrace.
void present_frame();
