#include "platform/files.h"
#include "platform/port.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The system's files (platform/port.h) on POSIX, for Linux and the page; windows/files.cpp
// holds the Windows counterparts.

namespace {

// Links followed before giving up, as the kernel does.
constexpr int link_hop_limit = 40;

void set_error(int* error, int value)
{
    if (error)
        *error = value;
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}

// POSIX: past RLIMIT_FSIZE a write raises SIGXFSZ, which ends the program by default and
// leaves the temporary file behind; ignored, the write fails with EFBIG instead.
void let_oversized_writes_fail() { std::signal(SIGXFSZ, SIG_IGN); }

void make_folder(const char* path) { ::mkdir(file_path(path).c_str(), 0777); }

// POSIX: O_NONBLOCK keeps the open of a pipe from waiting for a writer; fstat then turns
// away whatever is not a regular file before a byte is read.
std::FILE* open_regular_file(const char* path, int* error)
{
    set_error(error, 0);
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        set_error(error, errno);
        return nullptr;
    }
    struct stat info;
    int refused = 0;
    if (::fstat(fd, &info) != 0)
        refused = errno;
    else if (S_ISDIR(info.st_mode))
        refused = EISDIR;
    else if (!S_ISREG(info.st_mode))
        refused = EINVAL;
    std::FILE* file = nullptr;
    if (!refused) {
        // A regular file never blocks; the stream may read as it likes.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        file = ::fdopen(fd, "r");
        if (!file)
            refused = errno;
    }
    if (!file) {
        ::close(fd);
        set_error(error, refused);
    }
    return file;
}

bool folder_exists(const char* path)
{
    struct stat status;
    return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}


bool open_file_size(std::FILE* file, unsigned long long& size)
{
    struct stat info;
    if (::fstat(::fileno(file), &info) != 0)
        return false;
    size = static_cast<unsigned long long>(info.st_size);
    return true;
}

bool link_target(const std::string& path, std::string& target)
{
    target = path;
    for (int hop = 0; hop < link_hop_limit; ++hop) {
        struct stat info;
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        std::string next(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), next.data(), next.size());
        if (length < 0)
            return false;
        next.resize(static_cast<std::size_t>(length));
        target = next[0] == '/' ? next : folder_of(target) + '/' + next;
    }
    errno = ELOOP;
    return false;
}

int replaceable(const std::string& path, bool& exists, unsigned& permissions)
{
    exists = false;
    permissions = 0;
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    if (::access(path.c_str(), W_OK) != 0)
        return errno;
    exists = true;
    permissions = info.st_mode & 07777;
    return 0;
}

unsigned long process_id() { return static_cast<unsigned long>(::getpid()); }

SystemFile create_new_file(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return fd < 0 ? no_file : fd;
}

// Best effort: a file system without permissions (FAT) may refuse, and the content
// matters more.
void set_permissions(SystemFile file, unsigned permissions)
{
    (void)::fchmod(static_cast<int>(file), static_cast<mode_t>(permissions));
}

long write_some(SystemFile file, const char* bytes, std::size_t size)
{
    ssize_t n;
    do
        n = ::write(static_cast<int>(file), bytes, size);
    while (n < 0 && errno == EINTR);
    return static_cast<long>(n);
}

// In a page the game's folders are kept by copying them whole into IndexedDB once a replace
// is done (after_file_replaced); an fsync is such a copy too, so syncing the file and its
// folder on the way as well would copy each save three times, the first two half done.
#ifdef __EMSCRIPTEN__
constexpr bool sync_each_step = false;
#else
constexpr bool sync_each_step = true;
#endif

bool flush_file(SystemFile file) { return !sync_each_step || ::fsync(static_cast<int>(file)) == 0; }

bool close_file(SystemFile file) { return ::close(static_cast<int>(file)) == 0; }

// rename(2) within one folder is atomic; the folder is synced after it, so that the rename
// survives a power cut. A failed sync changes nothing: the new content is already in place.
bool rename_over(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    const int fd = sync_each_step ? ::open(folder_of(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

void remove_file(const std::string& path) { ::unlink(path.c_str()); }
