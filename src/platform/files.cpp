#include "platform/files.h"

#include "platform/port.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// What every system shares, over the calls that posix/ or windows/files.cpp supplies
// (platform/port.h).

namespace {

std::string asset_folder;
std::string player_folder;

std::string with_separators(const char* path)
{
    std::string out = path ? path : "";
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}

bool relative(const std::string& path)
{
    const bool drive = path.size() > 1 && path[1] == ':';
    return !path.empty() && path[0] != '/' && !drive;
}

void set_error(int* error, int value)
{
    if (error)
        *error = value;
}

bool write_all(SystemFile file, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const long n = write_some(file, bytes, size);
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file in the path's own folder, never one that is there already or a link: the
// rename must stay within one file system, and nobody may plant what we write into.
SystemFile create_temporary(const std::string& path, std::string& temporary)
{
    static unsigned long serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + '.' + std::to_string(process_id()) + '.' + std::to_string(serial++) + ".tmp";
        const SystemFile file = create_new_file(temporary);
        if (file != no_file || errno != EEXIST)
            return file;
    }
    return no_file;
}

}

// A new file beside the target, synced, renamed over it in one step, the rename itself put
// on disk: a crash or a full disk at any moment leaves the old file or the new one whole.
bool replace_file(const char* path, const char* bytes, std::size_t size, int* error)
{
    set_error(error, 0);
    std::string target;
    if (!link_target(path ? path : "", target)) {
        set_error(error, errno);
        return false;
    }
    // Only a regular file is ever replaced, and one we may not write stays as it is, as it
    // would if opened for writing in place.
    bool exists = false;
    unsigned permissions = 0;
    if (const int refused = replaceable(target, exists, permissions)) {
        set_error(error, refused);
        return false;
    }
    std::string temporary;
    const SystemFile file = create_temporary(target, temporary);
    if (file == no_file) {
        set_error(error, errno);
        return false;
    }
    // A new file gets what the system gives it; one that was there keeps its own permissions.
    if (exists)
        set_permissions(file, permissions);
    bool written = write_all(file, bytes, size) && flush_file(file);
    int failure = written ? 0 : errno;
    if (!close_file(file) && written) {
        written = false;
        failure = errno;
    }
    if (written && !rename_over(temporary, target)) {
        written = false;
        failure = errno;
    }
    if (!written) {
        remove_file(temporary);
        set_error(error, failure ? failure : EIO);
        return false;
    }
    // A page's new file is only in memory until the browser has stored it.
    if (!after_file_replaced()) {
        set_error(error, EIO);
        return false;
    }
    return true;
}

namespace {

// At most limit bytes of a regular file, and one more to tell whether it goes on (cut);
// what lies further is never read. whole refuses a longer file (EFBIG), by its size before
// a byte is read where the size can be had.
bool read_bounded(const char* path, std::size_t limit, bool whole, std::string& bytes, bool& cut, int* error)
{
    bytes.clear();
    cut = false;
    std::FILE* file = open_regular_file(path, error);
    if (!file)
        return false;
    unsigned long long size = 0;
    int failure = 0;
    if (!open_file_size(file, size)) {
        if (whole)
            failure = errno;
    } else if (whole && size > limit) {
        failure = EFBIG;
    } else {
        // Room for it all at once: grown block by block, the music (6 MB) would pass through
        // copies twice its size on the way.
        bytes.reserve(static_cast<std::size_t>(std::min<unsigned long long>(size, limit)) + 1);
    }
    char block[65536];
    while (!failure && bytes.size() <= limit) {
        const std::size_t wanted = std::min(sizeof block, limit + 1 - bytes.size());
        const std::size_t n = std::fread(block, 1, wanted, file);
        bytes.append(block, n);
        if (n < wanted) {
            if (std::ferror(file))
                failure = errno ? errno : EIO;
            break;
        }
    }
    std::fclose(file);
    cut = bytes.size() > limit;
    // The file grew past the bound after its size was read.
    if (!failure && cut && whole)
        failure = EFBIG;
    if (failure) {
        bytes.clear();
        cut = false;
        set_error(error, failure);
        return false;
    }
    if (cut)
        bytes.resize(limit);
    return true;
}

}

bool read_regular_file(const char* path, std::size_t limit, std::string& bytes, int* error)
{
    bool cut = false;
    return read_bounded(path, limit, true, bytes, cut, error);
}

bool read_regular_file_start(const char* path, std::size_t limit, std::string& bytes, bool& cut, int* error)
{
    return read_bounded(path, limit, false, bytes, cut, error);
}

std::string file_error_text(int error)
{
    if (error == EINVAL)
        return "not a regular file";
    return std::strerror(error);
}

std::string file_path(const char* path)
{
    const std::string out = with_separators(path);
    return relative(out) ? player_folder + out : out;
}

void set_player_folder(const std::string& folder) { player_folder = folder; }

void set_asset_folder(const std::string& folder) { asset_folder = folder; }

std::string asset_path(const char* path) { return asset_folder + with_separators(path); }
