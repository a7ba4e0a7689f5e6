#pragma once
#include <SDL.h>

#include <string>
// What the parts of the SDL platform share among themselves; game code never sees it.

// The open window and its renderer; null before start-up and once the window is closed.
SDL_Window* sdl_window();
SDL_Renderer* sdl_renderer();
// The pixel format of the screen the game draws into (RGB888 on X11, BGR888 in a page).
Uint32 screen_format();
// Handles every pending event; true once the window is closed or was never opened.
// While the window is inactive or minimised it sleeps until that changes.
bool pump_events();
// The window has the focus and is not minimised.
bool window_active();
// Where a point of the window falls on the screen, in its own pixels; false outside it.
bool window_to_screen(int x, int y, int& screen_x, int& screen_y);

// How frames are paced, one way per target (a desktop window or a browser page).
// Holds a presented frame until the display's next one; with vsync the renderer did.
void wait_for_next_frame(bool vsync);
// Starts the frame boundaries afresh for a new window.
void restart_frame_pacing();
// Called by every pump before it reads events: lets input reach us where it cannot
// arrive while the game runs.
void let_system_run();

// Where this target keeps the face the game writes with: false when there is none.
bool find_face(std::string& file, int& index);
// For targets that ship the face: the file name in the asset folder, if a regular file
// is there.
bool shipped_face(const char* name, std::string& file, int& index);
// Where that face comes from, in a few words, and what a player without it should do.
const char* font_package();
const char* font_remedy();
// The file to play for the music the program names.
std::string music_file(const char* path);

// Held keys, mouse buttons and joypads, fed by pump_events.
void note_key_event(const SDL_KeyboardEvent& key);
void note_mouse_event(const SDL_Event& event);
void forget_held_input();
// DirectInput scan code of an SDL scan code; 0 for a key that has none.
int direct_input_code(SDL_Scancode code);

void open_joypads();
void note_joypad_event(const SDL_Event& event);
void close_joypads();
// Connected pads in the order they came, the first being joypad 1.
int joypad_count();
// Bits of the connected pad at index (0 first), from SDL's last update.
int joypad_bits(int index);

// Textures die with the renderer; pictures and texts make theirs again on demand.
void release_picture_textures();
void release_pictures();
// False, with a line on stderr, when no Japanese face can be found.
bool open_text();
void release_text_textures();
void release_text();
// With log false, the sound libraries are kept from writing to stderr too.
void open_sound(bool log);
void release_sound();
// Holds the music where it is, or lets it go on.
void pause_music(bool paused);

// The window icon: the program's own, as each system keeps it.
void set_icon(SDL_Window* window);
// What X11 takes that SDL does not set: every icon size at once. Nothing on other video
// drivers.
void set_x11_icons(SDL_Window* window, SDL_Surface* const* icons, int count);
// Advisory lock held while this copy runs; false when another copy holds it, which is
// then asked to bring its window to the front.
bool take_instance_lock();
// Whether another copy asked since the last call; cleared by asking.
bool take_raise_request();
// Only for a start-up that failed after taking it.
void release_instance_lock();

// Makes the folder where the player's records belong the working folder, where the system
// has one apart from the game's; the Linux launcher has already done so.
void enter_player_folder();
