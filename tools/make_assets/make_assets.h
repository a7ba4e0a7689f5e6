#pragma once
// The makers of every generated file. Each writes under the game folder given and gives
// false after printing what failed.

#include <string>

bool make_title_logo(const std::string& game_dir);
bool make_photos(const std::string& game_dir);
bool make_message_window(const std::string& game_dir);
bool make_icon_sheet(const std::string& game_dir);
bool make_castle_sheet(const std::string& game_dir);
bool make_walker_sheet(const std::string& game_dir);
bool make_window_icons(const std::string& game_dir);
// The page's home-screen icons, 192 and 512 pixels, in page_icons/ beside the game's folders.
bool make_page_icons(const std::string& game_dir);
bool make_sound_effects(const std::string& game_dir);
bool make_music(const std::string& game_dir);
