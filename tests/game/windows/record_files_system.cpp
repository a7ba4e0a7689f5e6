#include "record_files.h"

#include <cerrno>
#include <filesystem>
#include <string>

#include <windows.h>

// Windows says the path is not found.
const int error_through_a_file = ENOENT;

std::string make_temp_folder()
{
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (unsigned serial = 0; serial < 1000; ++serial) {
        const std::filesystem::path folder =
            base / ("orvandel-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount()) +
                    "-" + std::to_string(serial));
        if (CreateDirectoryW(folder.wstring().c_str(), nullptr))
            return folder.string();
    }
    return "";
}

bool with_writes_failing(const std::string& path, const std::function<bool()>& write)
{
    // Read sharing only: the record may be read, never deleted or replaced meanwhile. A
    // record not yet there is held as an empty file for the while, and goes afterwards;
    // its folder is made, as the writer would make it.
    const std::filesystem::path file(path);
    std::error_code ignored;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ignored);
    const std::wstring name = file.wstring();
    const HANDLE held = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot hold " << path << " open";
        return false;
    }
    const bool made = GetLastError() != ERROR_ALREADY_EXISTS;
    const bool result = write();
    CloseHandle(held);
    if (made)
        DeleteFileW(name.c_str());
    return result;
}

void hand_to_nobody(const std::string&) { }

int with_permissions_binding(const std::function<int()>& body) { return body(); }

std::string why_files_stay_readable()
{
    return "Windows keeps read permission in access lists, which Wine does not enforce";
}

// Only an administrator or developer mode may make links; Windows' named pipes live in
// \\.\pipe\, never in a folder.
std::string why_no_links_or_pipes()
{
    return "symbolic links are not for players' programs on Windows, and its named pipes live outside "
           "folders";
}

void make_link(const std::string&, const std::string&) { ADD_FAILURE() << why_no_links_or_pipes(); }
void make_named_pipe(const std::string&) { ADD_FAILURE() << why_no_links_or_pipes(); }

std::string why_no_child_processes() { return "the child-process tests fork, which Windows cannot"; }

void run_then_kill(const std::function<void()>&, int) { ADD_FAILURE() << why_no_child_processes(); }

int with_little_memory(const std::function<int()>&)
{
    ADD_FAILURE() << why_no_child_processes();
    return -1;
}
