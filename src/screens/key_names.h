#pragma once
#include <string>
// What a key is called on the options screens: the label on its cap.

// The name of a DirectInput scan code; an unnamed key shows its number.
std::string key_name(int scan_code);
