#include "platform/files.h"
#include "platform/port.h"

// The desktop's pictures and sounds are all beside the program from the start.
bool file_coming(const std::string&) { return false; }

void wait_for_files() { }
