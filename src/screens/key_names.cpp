/*
 * Names a key by its label, or by "#" and its code.
 */
#include "screens/key_names.h"

#include "platform/input.h"

std::string key_name(int scan_code)
{
    const char* label = key_label(scan_code);
    return label ? std::string(label) : "#" + std::to_string(scan_code);
}
