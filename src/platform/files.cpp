#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool write_all(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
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

}

void make_folder(const char* path) { ::mkdir(path, 0777); }

bool replace_file(const char* path, const char* bytes, std::size_t size)
{
    // A file we may not write stays as it is, as it would if opened for writing in place.
    if (::access(path, W_OK) != 0 && errno != ENOENT)
        return false;
    std::string temporary;
    const int fd = create_temporary(path, temporary);
    if (fd < 0)
        return false;
    bool written = write_all(fd, bytes, size) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(folder_of(path));
    return true;
}

std::string file_path(const char* path)
{
    std::string out = path ? path : "";
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}
