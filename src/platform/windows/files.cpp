#include "platform/files.h"
#include "platform/port.h"
#include "platform/system_files.h"
#include "platform/windows/utf16.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// Windows file handling: posix/files.cpp holds the POSIX originals. Errors are told as the
// errno values the POSIX side gives, so that callers and tests read them alike.

namespace {

void set_error(int* error, int value)
{
    if (error)
        *error = value;
}

// The errno value nearest to a Windows error.
int errno_of(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

int last_errno() { return errno_of(GetLastError()); }

// What stands at an open handle: 0 for a regular file, else why it is refused.
int regular_file_error(HANDLE file)
{
    // A pipe or a device (NUL, CON, a serial port) is no record, picture or sound.
    if (GetFileType(file) != FILE_TYPE_DISK)
        return EINVAL;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info))
        return last_errno();
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return EISDIR;
    return 0;
}

// Opens whatever stands at path without reading or writing it, folders included (backup
// semantics), never waiting: a pipe without a free instance is refused at once.
HANDLE open_to_look(const std::wstring& path, DWORD access)
{
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool write_all(HANDLE file, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, bytes, chunk, &written, nullptr))
            return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

// A new file in the path's own folder, never one that is there already: the move must
// stay within one volume, and nobody may plant what we write into.
HANDLE create_temporary(const std::string& path, std::wstring& temporary)
{
    static unsigned long serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = utf16(path + '.' + std::to_string(GetCurrentProcessId()) + '.' + std::to_string(serial++) + ".tmp");
        if (temporary.empty()) {
            SetLastError(ERROR_INVALID_NAME);
            return INVALID_HANDLE_VALUE;
        }
        const HANDLE file =
            CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

}

void make_folder(const char* path)
{
    const std::wstring folder = utf16(file_path(path));
    if (!folder.empty())
        CreateDirectoryW(folder.c_str(), nullptr);
}

// Windows: CreateFileW never waits on a pipe or a device; GetFileType and the handle's
// attributes turn away whatever is not a regular file before a byte is read.
std::FILE* open_regular_file(const char* path, int* error)
{
    set_error(error, 0);
    const std::wstring name = utf16(path ? path : "");
    if (name.empty()) {
        set_error(error, ENOENT);
        return nullptr;
    }
    const HANDLE file = open_to_look(name, GENERIC_READ);
    if (file == INVALID_HANDLE_VALUE) {
        set_error(error, last_errno());
        return nullptr;
    }
    const int refused = regular_file_error(file);
    if (refused) {
        CloseHandle(file);
        set_error(error, refused);
        return nullptr;
    }
    // The stream owns the handle from here; binary, as every file of the game is.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        set_error(error, EMFILE);
        return nullptr;
    }
    std::FILE* stream = _fdopen(fd, "rb");
    if (!stream) {
        set_error(error, errno);
        _close(fd);
    }
    return stream;
}

// Windows has no signal for a file grown past a limit: such a write simply fails.
void let_oversized_writes_fail() { }

bool open_file_size(std::FILE* file, unsigned long long& size)
{
    LARGE_INTEGER bytes;
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    if (handle == INVALID_HANDLE_VALUE || !GetFileSizeEx(handle, &bytes)) {
        errno = EIO;
        return false;
    }
    size = static_cast<unsigned long long>(bytes.QuadPart);
    return true;
}

// Windows: a new file beside the target, flushed, moved over it with write-through, which
// puts the move on disk as the folder sync does on POSIX. Symbolic links need an
// administrator on Windows; a link at path is replaced, not written through.
bool replace_file(const char* path, const char* bytes, std::size_t size, int* error)
{
    set_error(error, 0);
    const std::wstring target = utf16(path ? path : "");
    if (target.empty()) {
        set_error(error, ENOENT);
        return false;
    }
    // Only a regular file is ever replaced, and a read-only one stays as it is, as it would
    // if opened for writing in place.
    const HANDLE existing = open_to_look(target, 0);
    if (existing != INVALID_HANDLE_VALUE) {
        const int refused = regular_file_error(existing);
        CloseHandle(existing);
        if (refused) {
            set_error(error, refused);
            return false;
        }
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
            set_error(error, EACCES);
            return false;
        }
    } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        set_error(error, last_errno());
        return false;
    }
    std::wstring temporary;
    const HANDLE file = create_temporary(path, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        set_error(error, last_errno());
        return false;
    }
    bool written = write_all(file, bytes, size) && FlushFileBuffers(file);
    int failure = written ? 0 : last_errno();
    if (!CloseHandle(file) && written) {
        written = false;
        failure = last_errno();
    }
    if (written &&
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        written = false;
        failure = last_errno();
    }
    if (!written) {
        DeleteFileW(temporary.c_str());
        set_error(error, failure ? failure : EIO);
        return false;
    }
    if (!after_file_replaced()) {
        set_error(error, EIO);
        return false;
    }
    return true;
}

bool folder_exists(const char* path)
{
    const std::wstring name = utf16(path ? path : "");
    const DWORD attributes = name.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
