#include "platform/files.h"
#include "platform/port.h"
#include "platform/system_files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


// POSIX file handling, for Linux and the page: windows/files.cpp holds the Windows
// counterparts.

namespace {

// Links followed before giving up, as the kernel does.
constexpr int link_hop_limit = 40;

void set_error(int* error, int value)
{
    if (error)
        *error = value;
}

bool write_all(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself survive a power cut. Failing here changes nothing: the new
// content is already in place.
void sync_folder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A new file in the path's own folder, never one that is there already or a link: the
// rename must stay within one file system, and nobody may plant what we write into.
int create_temporary(const std::string& path, std::string& temporary)
{
    static unsigned long serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + '.' + std::to_string(::getpid()) + '.' + std::to_string(serial++) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Where a write to path lands: path itself, or the end of the chain of links it starts,
// which need not exist yet. False (errno set) for a chain that loops.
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

// POSIX: rename(2) within the target's folder is atomic; the folder is synced after it.
bool replace_file(const char* path, const char* bytes, std::size_t size, int* error)
{
    set_error(error, 0);
    std::string target;
    if (!link_target(path, target)) {
        set_error(error, errno);
        return false;
    }
    struct stat info;
    // A new file gets what the umask allows; one that is there keeps its own permissions.
    mode_t keep_mode = 0;
    bool keep = false;
    if (::stat(target.c_str(), &info) == 0) {
        // Only a regular file is ever replaced, and one we may not write stays as it is,
        // as it would if opened for writing in place.
        if (!S_ISREG(info.st_mode)) {
            set_error(error, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
            return false;
        }
        if (::access(target.c_str(), W_OK) != 0) {
            set_error(error, errno);
            return false;
        }
        keep_mode = info.st_mode & 07777;
        keep = true;
    } else if (errno != ENOENT) {
        set_error(error, errno);
        return false;
    }
    std::string temporary;
    const int fd = create_temporary(target, temporary);
    if (fd < 0) {
        set_error(error, errno);
        return false;
    }
    // Best effort: a file system without permissions (FAT) may refuse, and the content
    // matters more.
    if (keep)
        (void)::fchmod(fd, keep_mode);
    bool written = write_all(fd, bytes, size) && ::fsync(fd) == 0;
    int failure = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (written && std::rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        failure = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        set_error(error, failure ? failure : EIO);
        return false;
    }
    sync_folder(folder_of(target));
    // A page's new file is only in memory until the browser has stored it.
    if (!after_file_replaced()) {
        set_error(error, EIO);
        return false;
    }
    return true;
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
