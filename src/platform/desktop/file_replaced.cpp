#include "platform/port.h"

// A desktop's replaced file is on its disk once the rename is done.
bool after_file_replaced() { return true; }
