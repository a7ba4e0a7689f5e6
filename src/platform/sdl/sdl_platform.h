#pragma once
#include "platform/port.h"

#include <SDL.h>

#include <string>
// What the parts of the SDL layer share among themselves, every port included; game code
// never sees it. What a port supplies to it is in platform/port.h.

// The open window and its renderer; null before start-up and once the window is closed.
SDL_Window* sdl_window();
SDL_Renderer* sdl_renderer();
// The pixel format of the screen the game draws into (RGB888 on X11, BGR888 in a page).
Uint32 screen_format();
// Whether the frame presented last changed the window; one that showed the same picture
// again was not handed to the window at all.
bool last_frame_changed();
// Handles every pending event; true once the window is closed or was never opened.
// While the window is inactive or minimised it sleeps until that changes.
bool pump_events();
// The window has the focus and is not minimised.
bool window_active();
// Where a point of the window falls on the screen, in its own pixels; false outside it.
bool window_to_screen(int x, int y, int& screen_x, int& screen_y);

// The player's folder is no folder (a file of that name): the game plays on, keeping no
// record anywhere else, and says so on stderr and in a box before the window opens.
void say_records_not_kept(const std::string& folder);

// For ports that ship the face: the file name in the asset folder, if a regular file is
// there.
bool shipped_face(const char* name, std::string& file, int& index);

// Held keys, mouse buttons and joypads, fed by pump_events.
void note_key_event(const SDL_KeyboardEvent& key);
// Text the keys typed, kept while typing is on.
void note_text_event(const SDL_TextInputEvent& text);
// The first input held: a scan code, -1 for a joypad or the mouse, 0 for none.
int input_held();
void note_mouse_event(const SDL_Event& event);
void forget_held_input();
// Called as a pump begins: forgets taps nobody looked at in time.
void start_input_pump();
// DirectInput scan code of an SDL scan code; 0 for a key that has none.
int direct_input_code(SDL_Scancode code);

void open_joypads();
void note_joypad_event(const SDL_Event& event);
void close_joypads();
// Connected pads in the order they came, the first being joypad 1.
int joypad_count();
// Bits of the connected pad at index (0 first), from SDL's last update.
int joypad_bits(int index);

// The draws that make the screen (frame_record.cpp), so that a frame repeating the one
// shown last is known without reading it back. Every draw and clear of the screen is noted;
// every texture made makes the next frame count as new (it may stand where one let go did).
void note_clear();
void note_draw(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& to);
void note_fill(const SDL_Rect& to, Uint32 colour);
void note_textures_changed();
// Whether the draws since the last clear are those of the frame shown last, into the same
// window surface at the same place.
bool frame_repeats_shown(const SDL_Surface* surface, const SDL_Rect& place);
// The frame drawn so far is now what the window shows; known false when the window got it
// some other way than its surface.
void note_frame_shown(const SDL_Surface* surface, const SDL_Rect& place, bool known);

// Textures die with the renderer; pictures and texts make theirs again on demand.
void release_picture_textures();
void release_pictures();
// False, with a line on stderr, when no Japanese face can be found.
bool open_text();
void release_text_textures();
void release_text();
// How many texts have been rasterised since start-up.
extern int text_rasterisations_made;
// The mixer channel of one voice (0 to 2) of a sound; -1 for a bad sound.
int sound_channel(int sound, int voice);
