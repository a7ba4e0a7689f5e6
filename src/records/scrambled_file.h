#pragma once
#include <cstddef>
#include <memory>
// Short texts kept in files a person cannot read or edit at a glance: each byte shifted by
// its key entry and followed by one random printable filler byte. No header, no length.

// The shift of the character at index j is scramble_key[j % 64] - '0'. Part of the format:
// files written with another table do not read back.
extern const char scramble_key[65];
// Set by the first write of a run, which seeds the shared generator from the clock.
extern bool filler_seeded;
// The most bytes of a file the readers look at unless told another bound: a longer file
// reads as if it ended there. A clear count is at most 16.
constexpr std::size_t record_read_limit = 4096;

// The record writers answer "was it written?", as the platform's replace_file answers "was
// it replaced?": WriteResult, spelt write_done (true) or write_failed (false).
using WriteResult = bool;
constexpr WriteResult write_done = true;
constexpr WriteResult write_failed = false;

// Replaces the file with text in the scrambled format: write_done when written, write_failed
// when nothing was written (the old file, if any, is then left as it was; *error tells
// why). A link is written through to its target.
[[nodiscard]] WriteResult write_scrambled_text(const char* path, const char* text, int* error = nullptr);

// The optional last argument of the three readers below tells why a read fell short:
// 0 when it did not, ENOENT when the file is missing, another errno value when the file
// exists but could not be read whole (ENOMEM when memory is short, EISDIR or EINVAL when
// it is a folder or anything else but a regular file, which are never opened). It changes
// nothing else: a read error ends the characters as the end of the file would. The last,
// limit, is how many bytes of the file are looked at.

// The decoded text of the file, or nullptr when it cannot be opened or memory is short;
// an empty file gives an empty text.
std::unique_ptr<char[]> read_scrambled_text(const char* path, int* error = nullptr,
                                            std::size_t limit = record_read_limit);
// Every character of the file (at most limit) and a NUL after them, or nullptr.
std::unique_ptr<char[]> read_whole_file(const char* path, int* error = nullptr, std::size_t limit = record_read_limit);
// A file of lines the game rewrites whole (best times, best runs), holding at most
// kept_chars characters as the game writes it; what a display reads is the same text.
// The decoded text, read a little past that bound so that a longer file is told apart:
// nullptr for a missing file. *refused (when given) is set for a file that is there but
// cannot be read whole or is longer than the bound: writing over it would lose what it
// holds. Why is then said on stderr, as "the <what> was not kept".
std::unique_ptr<char[]> read_kept_lines(const char* path, std::size_t kept_chars, const char* what,
                                        bool* refused = nullptr);
// Says on stderr that the <what> was not kept, with why (as "cannot be written") and the
// error.
void say_not_kept(const char* what, const char* path, const char* why, int error);
// The file's character count (at most limit) plus one for the NUL; 0, and one BEL on
// standard output, when it cannot be opened.
std::size_t count_file_chars(const char* path, int* error = nullptr, std::size_t limit = record_read_limit);
