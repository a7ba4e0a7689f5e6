#include "platform/sdl/sdl_platform.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

// POSIX: the lock file holds the running copy's process id; a second copy sends it
// SIGUSR1, which asks it to bring its window to the front.

namespace {

// Held from a successful start-up to the end of the process.
int lock_fd = -1;
volatile std::sig_atomic_t raise_wanted = 0;

void note_raise_request(int) { raise_wanted = 1; }

void listen_for_raise_requests()
{
    struct sigaction action = {};
    action.sa_handler = note_raise_request;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
}

// The holder wrote its id when it took the lock; while it holds the lock it is alive, so the
// id is its own. Anything else in the file is ignored.
void ask_holder_to_raise(int fd)
{
    char text[24] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    if (end != text && *end == '\n' && pid > 1 && pid != getpid())
        kill(static_cast<pid_t>(pid), SIGUSR1);
}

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
        ask_holder_to_raise(fd);
        close(fd);
        return false;
    }
    lock_fd = fd;
    // Listening before the id is there to be read: the signal must never end this copy.
    listen_for_raise_requests();
    // Without the id a second copy only cannot raise this one; the reader wants it whole.
    const std::string id = std::to_string(getpid()) + '\n';
    const bool written = ftruncate(fd, 0) == 0 && pwrite(fd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
    static_cast<void>(written);
    return true;
}

void release_instance_lock()
{
    if (lock_fd != -1) {
        // No stale id for the next copy to signal.
        const bool emptied = ftruncate(lock_fd, 0) == 0;
        static_cast<void>(emptied);
        close(lock_fd);
    }
    lock_fd = -1;
}

bool take_raise_request()
{
    const bool wanted = raise_wanted != 0;
    raise_wanted = 0;
    return wanted;
}
