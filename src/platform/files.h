#pragma once
#include <cstddef>
#include <string>
// The game's own files: made so that a full disk or a crash mid-write never empties one.
// Reading them goes through the C library's streams.

// A path as the program writes it (with backslashes), in the file system's separators.
std::string file_path(const char* path);
// Creates the folder when it is not there; whether that worked, the next write finds out.
void make_folder(const char* path);
// Puts exactly these bytes at path or leaves what was there untouched: a new file in the
// same folder, synced, renamed over the old one. False when nothing was replaced (a file
// we may not write, a folder that is missing or is none, a full disk...); no temporary
// file is left behind then.
[[nodiscard]] bool replace_file(const char* path, const char* bytes, std::size_t size);
// The player's folder for the game's settings, made if missing; "" when there is none.
std::string config_folder();
