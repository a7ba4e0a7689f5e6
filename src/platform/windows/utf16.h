#pragma once
#include <string>
// The Windows API's UTF-16 and the program's UTF-8; only src/platform/ includes this.

// text as UTF-16; empty when it is not UTF-8.
std::wstring utf16(const std::string& text);
// text as UTF-8.
std::string utf8(const std::wstring& text);
