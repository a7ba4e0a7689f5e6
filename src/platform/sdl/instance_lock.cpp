#include "platform/sdl/sdl_platform.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Held from a successful start-up to the end of the process.
int lock_fd = -1;

// A folder only this user can write: the session's runtime folder, else one under home.
std::string lock_folder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && access(runtime, W_OK) == 0)
        return runtime;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    std::string folder;
    if (cache && *cache) {
        folder = cache;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home)
            return "";
        folder = std::string(home) + "/.cache";
        mkdir(folder.c_str(), 0700);
    }
    folder += "/orvandel";
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return "";
    struct stat info;
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return "";
    return folder;
}

}

bool take_instance_lock()
{
    if (lock_fd != -1)
        return true;
    const std::string folder = lock_folder();
    // Without a private place to lock in, running is better than refusing to start.
    if (folder.empty())
        return true;
    const std::string path = folder + "/orvandel.lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd == -1)
        return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    lock_fd = fd;
    return true;
}

void release_instance_lock()
{
    if (lock_fd != -1)
        close(lock_fd);
    lock_fd = -1;
}
