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

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs each test inside a new folder from mkdtemp and goes back afterwards.
struct InTempFolder : ::testing::Test {
    std::string home;
    std::string folder;

    void SetUp() override
    {
        char cwd[PATH_MAX];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        home = cwd;
        std::string pattern = (std::filesystem::temp_directory_path() / "orvandel-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }

    void TearDown() override
    {
        ASSERT_EQ(chdir(home.c_str()), 0);
        empty(folder);
        std::error_code ignored;
        std::filesystem::remove(folder, ignored);
    }

    // Back in the test's folder with nothing in it, for the next case of a table.
    void start_case()
    {
        ASSERT_EQ(chdir(folder.c_str()), 0);
        ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
        empty(folder);
    }

    static void empty(const std::string& path)
    {
        // Give back any permission a test took away, so that everything can be removed.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored))
            if (!entry.is_symlink())
                chmod(entry.path().c_str(), 0700);
        for (const auto& entry : std::filesystem::directory_iterator(path, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }
};

// Runs write with no file allowed to grow (SIGXFSZ ignored), so that every write fails with
// EFBIG as on a full disk, even for root; gives what write gave.
inline bool with_full_disk(const std::function<bool()>& write)
{
    rlimit saved{};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) {
        ADD_FAILURE() << "getrlimit";
        return false;
    }
    rlimit limited = saved;
    limited.rlim_cur = 0;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        ADD_FAILURE() << "setrlimit";
        std::signal(SIGXFSZ, old_handler);
        return false;
    }
    const bool result = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    return result;
}

inline bool file_exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The bytes of a regular file; what stands there instead when it is none.
inline std::string file_bytes(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return "(missing)";
    if (S_ISDIR(st.st_mode))
        return "(folder)";
    if (S_ISLNK(st.st_mode))
        return "(link to " + std::filesystem::read_symlink(path).string() + ")";
    if (!S_ISREG(st.st_mode))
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

// Runs body in a child process where permission bits bind (as nobody when we are root)
// and gives its exit status, or -1 when it did not exit normally.
inline int in_unprivileged_child(const std::function<int()>& body)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
