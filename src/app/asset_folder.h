#pragma once
#include <string>
// Where the pictures and sounds are read from.

// Points the loads at the first folder holding both graphics/ and sounds/: the working
// folder, else the program's own folder. When neither does, gives false and why.
bool find_asset_folder(std::string& why);
