#include "platform/files.h"

#include "platform/system_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// What every system shares; posix/ and windows/ hold the rest of platform/files.h.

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

}

bool read_regular_file(const char* path, std::size_t limit, std::string& bytes, int* error)
{
    bytes.clear();
    std::FILE* file = open_regular_file(path, error);
    if (!file)
        return false;
    unsigned long long size = 0;
    int failure = 0;
    // Refused by its size before a byte is read; the read below still stops at the bound
    // should the file grow meanwhile.
    if (!open_file_size(file, size))
        failure = errno;
    else if (size > limit)
        failure = EFBIG;
    else
        // Room for the whole file at once: grown block by block, the music (6 MB) would
        // pass through copies twice its size on the way.
        bytes.reserve(static_cast<std::size_t>(size));
    char block[65536];
    while (!failure) {
        const std::size_t n = std::fread(block, 1, sizeof block, file);
        if (bytes.size() + n > limit)
            failure = EFBIG;
        else
            bytes.append(block, n);
        if (n < sizeof block) {
            if (std::ferror(file))
                failure = errno ? errno : EIO;
            break;
        }
    }
    std::fclose(file);
    if (failure) {
        bytes.clear();
        set_error(error, failure);
        return false;
    }
    return true;
}

bool read_regular_file_start(const char* path, std::size_t limit, std::string& bytes, bool& cut, int* error)
{
    bytes.clear();
    cut = false;
    std::FILE* file = open_regular_file(path, error);
    if (!file)
        return false;
    // One byte past the bound tells whether the file goes on; what lies further is never read.
    bytes.resize(limit + 1);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    const int failure = std::ferror(file) ? (errno ? errno : EIO) : 0;
    std::fclose(file);
    if (failure) {
        bytes.clear();
        set_error(error, failure);
        return false;
    }
    cut = bytes.size() > limit;
    if (cut)
        bytes.resize(limit);
    return true;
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
