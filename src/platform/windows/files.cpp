#include "platform/files.h"
#include "platform/port.h"
#include "platform/windows/utf16.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// The system's files (platform/port.h) on Windows, through the wide API: posix/files.cpp
// holds the POSIX originals. Errors are told as the errno values the POSIX side gives, so
// that callers and tests read them alike.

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

// Sets errno from the Windows error of the call that just failed.
void set_errno() { errno = last_errno(); }

HANDLE handle_of(SystemFile file) { return reinterpret_cast<HANDLE>(file); }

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

bool folder_exists(const char* path)
{
    const std::wstring name = utf16(path ? path : "");
    const DWORD attributes = name.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Symbolic links need an administrator on Windows; a link at path is replaced, not written
// through.
bool link_target(const std::string& path, std::string& target)
{
    target = path;
    if (utf16(path).empty()) {
        errno = ENOENT;
        return false;
    }
    return true;
}

// A read-only file is refused, as it would be if opened for writing in place.
int replaceable(const std::string& path, bool& exists, unsigned& permissions)
{
    exists = false;
    permissions = 0;
    const std::wstring name = utf16(path);
    if (name.empty())
        return ENOENT;
    const HANDLE existing = open_to_look(name, 0);
    if (existing == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : last_errno();
    const int refused = regular_file_error(existing);
    CloseHandle(existing);
    if (refused)
        return refused;
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return EACCES;
    exists = true;
    return 0;
}

unsigned long process_id() { return GetCurrentProcessId(); }

SystemFile create_new_file(const std::string& path)
{
    const std::wstring name = utf16(path);
    if (name.empty()) {
        errno = ENOENT;
        return no_file;
    }
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        set_errno();
        return no_file;
    }
    return reinterpret_cast<SystemFile>(file);
}

// A file Windows may replace carries no permission bits worth keeping: a read-only one is
// never replaced.
void set_permissions(SystemFile, unsigned) { }

long write_some(SystemFile file, const char* bytes, std::size_t size)
{
    const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(handle_of(file), bytes, chunk, &written, nullptr)) {
        set_errno();
        return -1;
    }
    return static_cast<long>(written);
}

bool flush_file(SystemFile file)
{
    if (FlushFileBuffers(handle_of(file)))
        return true;
    set_errno();
    return false;
}

bool close_file(SystemFile file)
{
    if (CloseHandle(handle_of(file)))
        return true;
    set_errno();
    return false;
}

// Write-through puts the move on disk, as the folder's sync does on POSIX.
bool rename_over(const std::string& from, const std::string& to)
{
    const std::wstring source = utf16(from);
    const std::wstring target = utf16(to);
    if (source.empty() || target.empty()) {
        errno = ENOENT;
        return false;
    }
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    set_errno();
    return false;
}

void remove_file(const std::string& path)
{
    const std::wstring name = utf16(path);
    if (!name.empty())
        DeleteFileW(name.c_str());
}
