#pragma once
#include <cstdio>
// Where the pictures and sounds are read from.

// Points the loads at the first folder holding both graphics/ and sounds/: the working
// folder, else the program's own folder. When neither does, says so on err and gives false.
bool find_asset_folder(std::FILE* err);
