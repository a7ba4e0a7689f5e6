#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
// The game's own files and its assets. Only regular files are ever read; opening one never
// blocks; a record is made so that a full disk or a crash mid-write never empties it.

// A path as the program writes it (with backslashes), in the file system's separators;
// a relative one inside the player's folder once that is set.
std::string file_path(const char* path);
// The folder (ending in a separator) that the records' paths lead into from now on, rather
// than the working folder. Set even when it is no folder: then every record fails to be
// read or written there, and none goes anywhere else.
void set_player_folder(const std::string& folder);
// Creates the folder when it is not there; whether that worked, the next write finds out.
void make_folder(const char* path);

// Opens path for reading if it is a regular file (or a link to one), without ever blocking:
// a pipe, a device or a folder is refused at once. nullptr and *error set when refused
// (ENOENT missing, EISDIR a folder, EINVAL anything else that is not a regular file).
std::FILE* open_regular_file(const char* path, int* error = nullptr);
// The whole of a regular file of at most limit bytes, read as open_regular_file opens it:
// false, bytes empty and *error set (EFBIG when it is larger) when it cannot be had.
bool read_regular_file(const char* path, std::size_t limit, std::string& bytes, int* error = nullptr);
// The first limit bytes of a regular file, or the whole when it is shorter, read as
// open_regular_file opens it; cut tells whether the file goes on past them. False, bytes
// empty and *error set when it cannot be read.
bool read_regular_file_start(const char* path, std::size_t limit, std::string& bytes, bool& cut,
                             int* error = nullptr);
// Puts exactly these bytes at path or leaves what was there untouched: a new file in the
// target's folder, synced, renamed over the old one. A link is written through: its target
// is replaced and the link stays; a file that was there keeps its permissions. False when
// nothing was replaced (a file we may not write, one that is not a regular file, a folder
// that is missing or is none, a full disk...), with *error telling why; no temporary file
// is left behind then.
[[nodiscard]] bool replace_file(const char* path, const char* bytes, std::size_t size, int* error = nullptr);
// What an error of the functions above means, in a few words for a log line.
std::string file_error_text(int error);
// The player's folder for the game's settings, made if missing; "" when there is none.
std::string config_folder();
// Where this system keeps the player's records and settings, in lines for --help.
const char* player_files_help();
// What a player whose pictures and sounds cannot be found should do, in this system's words.
const char* assets_remedy();

// Whether path names a folder (or a link to one).
bool folder_exists(const char* path);
// The folder that holds the running program, ending in a separator; empty when unknown.
std::string executable_folder();
// Pictures and sounds are read from this folder (ending in a separator, or empty for the
// working folder); start-up sets it once.
void set_asset_folder(const std::string& folder);
// A picture's or sound's path as the program writes it, inside the asset folder.
std::string asset_path(const char* path);
// Returns once every picture and sound the game reads is there. A page fetches those its
// title does not show after it starts: a screen that needs them waits here, the page
// telling the player meanwhile. Elsewhere they are always there.
void wait_for_files();
