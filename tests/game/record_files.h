#pragma once
// Helpers for tests that touch record files: a fresh folder per test, raw bytes in and
// out, an encoder written from the format alone, and a child without root's powers.
#include "records/scrambled_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// What differs between systems is in posix/ or windows/ beside this file.

// A new, empty folder of our own under the system's temporary folder.
std::string make_temp_folder();
// Runs write while the record at path cannot be replaced: on POSIX no file may grow (as on
// a full disk, even for root); on Windows another program holds it open without sharing,
// as a virus scanner or a backup tool may. Gives what write gave.
bool with_writes_failing(const std::string& path, const std::function<bool()>& write);
// Runs body where permission bits bind (a child process as nobody when we are root, on
// POSIX; in this process on Windows, where the read-only attribute binds for everyone) and
// gives its exit status, or -1 when it did not exit normally.
int with_permissions_binding(const std::function<int()>& body);
// As root, gives the file or folder to nobody, for whom with_permissions_binding runs, so
// that its permission bits bind for the player who owns it; nothing otherwise.
void hand_to_nobody(const std::string& path);
// Why a file cannot be made unreadable to this test; empty where it can. Windows keeps
// that in access lists, which Wine does not enforce.
std::string why_files_stay_readable();
// Why this system cannot run the child-process tests; empty where it can.
std::string why_no_child_processes();
// Runs body over and over in a child process and kills it after the given time.
void run_then_kill(const std::function<void()>& body, int microseconds);
// Runs body in a child with room only for the memory it has now and 2 MB more; its exit
// status, 3 when no limit could be set, -1 when it did not exit normally.
int with_little_memory(const std::function<int()>& body);
// Why this test cannot make symbolic links or named pipes in a folder; empty where it can.
// Windows' own pipes and devices are tested in windows/special_files_test.cpp.
std::string why_no_links_or_pipes();
// A symbolic link at name to target, and a named pipe at name (a failure when they cannot
// be made).
void make_link(const std::string& target, const std::string& name);
void make_named_pipe(const std::string& name);
// The error for a path that goes on through a regular file as if it were a folder.
extern const int error_through_a_file;

// Runs each test inside a new folder from mkdtemp and goes back afterwards.
struct InTempFolder : ::testing::Test {
    std::string home;
    std::string folder;

    void SetUp() override
    {
        home = std::filesystem::current_path().string();
        folder = make_temp_folder();
        ASSERT_FALSE(folder.empty());
        std::filesystem::current_path(folder);
    }

    void TearDown() override
    {
        std::filesystem::current_path(home);
        empty(folder);
        std::error_code ignored;
        std::filesystem::remove(folder, ignored);
    }

    // Back in the test's folder with nothing in it, for the next case of a table.
    void start_case()
    {
        std::filesystem::current_path(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        empty(folder);
    }

    static void empty(const std::string& path)
    {
        // Give back any permission a test took away, so that everything can be removed.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored))
            if (!entry.is_symlink())
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ignored);
        for (const auto& entry : std::filesystem::directory_iterator(path, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }
};

inline bool file_exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

// The bytes of a regular file; what stands there instead when it is none.
inline std::string file_bytes(const std::string& path)
{
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ignored);
    if (status.type() == std::filesystem::file_type::not_found)
        return "(missing)";
    if (std::filesystem::is_directory(status))
        return "(folder)";
    if (std::filesystem::is_symlink(status))
        return "(link to " + std::filesystem::read_symlink(path).string() + ")";
    if (!std::filesystem::is_regular_file(status))
        return "(special)";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void put_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// The stored bytes of text: each character shifted by its key entry, then the filler.
inline std::string scrambled(const std::string& text, char filler = 'x')
{
    std::string out;
    for (std::size_t j = 0; j < text.size(); ++j) {
        out += static_cast<char>(static_cast<unsigned char>(text[j]) + scramble_key[j % 64] - '0');
        out += filler;
    }
    return out;
}

// The text a file holds, or "(none)" when the reader gives nothing.
inline std::string stored_text(const std::string& path)
{
    const std::unique_ptr<char[]> text = read_scrambled_text(path.c_str());
    return text ? std::string(text.get()) : "(none)";
}

// Names in a folder, sorted, to show that nothing was left behind.
inline std::vector<std::string> folder_names(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path, ignored))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
