#pragma once
#include "platform/input.h"
#include "platform/share.h"
#include "platform/time.h"
#include "platform/window.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
// Everything a port supplies, beside the SDL layer in sdl/ that every port shares: the
// port's own folder (linux/, windows/, web/), what the desktops share (desktop/), and its
// system's files (posix/ or windows/files.cpp). A port lists its files in
// cmake/ports/<port>.cmake and never includes another port's headers.
//
// The game calls some of these too: the header it includes for them, named in brackets,
// declares them again with what they mean to the game, and is included above so that the
// compiler holds the two declarations alike. files.h is the one left out, as files.cpp
// builds it over this header; files.cpp includes both, which holds those alike.
struct SDL_Window;

// ---- The system's files: posix/files.cpp or windows/files.cpp. A failure is told in
// errno with POSIX's values on every system, so that the shared code and the tests read
// it alike. files.cpp builds the bounded reads and the replace over these.

// (files.h) Creates the folder when it is not there.
void make_folder(const char* path);
// (files.h) Opens a regular file for reading without ever blocking; nullptr, *error set,
// when refused.
std::FILE* open_regular_file(const char* path, int* error);
// (files.h) Whether path names a folder (or a link to one).
bool folder_exists(const char* path);
// Makes a write past the system's limit on a file's size fail (EFBIG) rather than end the
// program; start-up calls it once, before anything is written.
void let_oversized_writes_fail();
// The size in bytes of a file that open_regular_file opened; false, errno set, when it
// cannot be had.
bool open_file_size(std::FILE* file, unsigned long long& size);
// Where a write to path lands: path itself, or the end of the chain of links it starts,
// which need not exist yet. False, errno set, for a chain that loops or a path the system
// cannot name.
bool link_target(const std::string& path, std::string& target);
// 0 when path may be replaced: nothing is there (exists false), or a regular file we may
// write (exists true, permissions its permission bits). Else why not: EISDIR, EINVAL for
// anything else but a regular file, EACCES, or what looking at it gave.
int replaceable(const std::string& path, bool& exists, unsigned& permissions);
// This program's process id, which keeps two copies' temporary files apart.
unsigned long process_id();
// A file open for writing, as the system holds it; no_file for none.
using SystemFile = std::intptr_t;
constexpr SystemFile no_file = -1;
// Creates path as a new, empty file to write, never opening one that is there already or
// following a link; no_file, errno set (EEXIST when something is there), when it cannot.
SystemFile create_new_file(const std::string& path);
// Gives a new file the permission bits of the one it replaces, as far as the system can.
void set_permissions(SystemFile file, unsigned permissions);
// Writes the first bytes of what is given: how many, 0 when none could be, -1 with errno
// set when the write failed.
long write_some(SystemFile file, const char* bytes, std::size_t size);
// Puts what was written on the disk itself: false, errno set, when it cannot.
bool flush_file(SystemFile file);
// Closes the file: false, errno set, when the system reports a failure then.
bool close_file(SystemFile file);
// Puts from in to's place in one step, whatever was there, and the move itself on the disk:
// false, errno set, when it cannot.
bool rename_over(const std::string& from, const std::string& to);
// Removes a file; nothing when it cannot.
void remove_file(const std::string& path);

// ---- The port's own files.

// (files.h) The player's folder for the game's settings, made if missing; "" when none.
std::string config_folder();
// (files.h) Where this system keeps the player's records and settings, in lines for --help.
const char* player_files_help();
// (files.h) What a player whose pictures and sounds cannot be found should do.
const char* assets_remedy();
// Makes the folder where the player's records belong the working folder, where the system
// has one apart from the game's; the Linux launcher has already done so.
void enter_player_folder();
// Called once a file has been replaced: false when the port could not make it last (a
// page's files live in memory until the browser has stored them).
bool after_file_replaced();
// Whether path (as asset_path gives it) is on its way: a page's file fetched after the
// title, not arrived yet. A picture loaded from it is made when it has arrived.
bool file_coming(const std::string& path);
// (files.h) Returns once no file is on its way.
void wait_for_files();
// Where this port keeps the face the game writes with: false when there is none.
bool find_face(std::string& file, int& index);
// Where that face comes from, in a few words, and what a player without it should do.
const char* font_package();
const char* font_remedy();
// The file to play for the music the program names.
std::string music_file(const char* path);

// ---- Time and frames.

// (time.h) Microseconds and milliseconds since the platform started: real time.
std::int64_t clock_us();
std::int32_t clock_ms();
// (time.h) Sleeps about ms milliseconds.
void sleep_ms(int ms);
// Holds a presented frame until the display's next one; with vsync the renderer did.
void wait_for_next_frame(bool vsync);
// Starts the frame boundaries afresh for a new window.
void restart_frame_pacing();
// Called by every pump before it reads events: lets input reach us where it cannot arrive
// while the game runs.
void let_system_run();
// A moment's rest in a loop waiting for a key or button: on the desktop a millisecond's
// sleep; the page rests until input arrives, or a tenth of a second at most.
void rest_for_input();

// ---- The window and the system around it.

// The window icon: the program's own, as each system keeps it.
void set_icon(SDL_Window* window);
// Whether a page around the game shows the window (the browser): the window then keeps the
// screen's size whatever the display, the page scales it, and full screen is the page's.
bool page_shows_window();
// The fill setting, to a page that scales the window itself (page_shows_window); nothing
// where the SDL layer places the screen in the window.
void set_page_fill(bool on);
// Full screen on or off, as this port makes it.
void set_full_screen(SDL_Window* window, bool on);
// Whether the window is full screen, or has asked to be and is on its way.
bool in_full_screen(SDL_Window* window);
// (window.h) The game's language, "ja" or "en": what the port words itself follows it.
void set_text_language(const char* code);
// (window.h) The system's language as the system names it; "" when it names none.
std::string system_language();
// (input.h) The keys the page's touch controls press follow the player's bindings.
void set_bound_keys(const int (&keys)[bound_key_count]);
// While the game types (set_typing): in a page played by touch, a text field over it for
// the phone's own keyboard; nothing on a desktop, whose keys type.
void show_text_field(bool on);
// 1 when the page is played by touch (its touch controls show), so that what the game says
// of keys speaks of its buttons instead; 0 on a desktop.
int played_by_touch();
// (share.h) Puts UTF-8 text on the clipboard: 0, or -1.
int copy_to_clipboard(const char* text);
// (share.h) The clipboard's text; "" when none or where it cannot be read.
std::string paste_from_clipboard();
// (share.h) Where a code's maze can be played by following a link, racing a run when its
// text is not empty; "" where there is none.
std::string maze_link(const char* code, const char* run);

// ---- A single copy.

// Advisory lock held while this copy runs; false when another copy holds it, which is then
// asked to bring its window to the front.
bool take_instance_lock();
// Whether another copy asked since the last call; cleared by asking.
bool take_raise_request();
// Only for a start-up that failed after taking it.
void release_instance_lock();

// ---- Sound: sdl/sound.cpp, through SDL's mixer, or a port's own in its place.

// For sdl/sound.cpp: keeps the system's own sound library from writing to stderr (ALSA
// does, on a machine without a sound card).
void quiet_sound_library();
// A port with a sound of its own (the page's, through Web Audio) supplies the whole of
// sound.h and these three. With log false, the sound libraries write nothing to stderr.
void open_sound(bool log);
void release_sound();
// Holds the music where it is, or lets it go on.
void pause_music(bool paused);
