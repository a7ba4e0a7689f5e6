#pragma once
#include <cstdio>
// What each system's files.cpp (posix/ or windows/) gives the shared file code; only
// src/platform/ includes this.

// The size in bytes of a file that open_regular_file opened; false, errno set, when it
// cannot be had.
bool open_file_size(std::FILE* file, unsigned long long& size);
