/*
 * Frees a reader blocked on a FIFO by briefly opening both its ends, which on Linux waits for no
 * peer.
 */
#include "../fifo_watchdog.h"

#include <fcntl.h>
#include <unistd.h>

void wake_fifo_reader(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (fd >= 0)
        close(fd);
}
