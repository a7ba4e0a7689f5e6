/*
 * Puts file work under conditions that make it fail: a zero file size limit, dropped privileges,
 * scarce memory or a kill in the middle. The size limit is set and lifted in the calling process,
 * while the other three use a forked child, so the test process keeps its own rights and memory.
 */
#include "record_files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

const int error_through_a_file = ENOTDIR;

std::string make_temp_folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orvandel-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "";
}

bool with_writes_failing(const std::string&, const std::function<bool()>& write)
{
    // SIGXFSZ ignored: every write past the limit fails with EFBIG instead.
    rlimit saved{};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) {
        ADD_FAILURE() << "getrlimit";
        return false;
    }
    rlimit limited = saved;
    // Only the soft limit drops; the hard one stays, so the saved value can be put back without
    // privileges.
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

namespace {

// Runs body in a child process; its exit status, or -1 when it did not exit normally.
int in_child(const std::function<int()>& body)
{
    // Text still buffered here would be copied into the child and could be printed twice.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    // Only the low eight bits arrive: a body returning 256 reads as 0.
    return WEXITSTATUS(status);
}

}

int with_permissions_binding(const std::function<int()>& body)
{
    return in_child([&] {
        // Root passes permission checks, so the child gives it up first. The user id goes last,
        // because without root the groups can no longer be changed.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return 99;
        return body();
    });
}

void hand_to_nobody(const std::string& path)
{
    if (geteuid() == 0) {
        EXPECT_TRUE(chown(path.c_str(), 65534, 65534) == 0 || errno == ENOENT) << path;
    }
}

std::string why_files_stay_readable() { return ""; }
std::string why_no_links_or_pipes() { return ""; }

void make_link(const std::string& target, const std::string& name)
{
    EXPECT_EQ(symlink(target.c_str(), name.c_str()), 0) << name;
}

void make_named_pipe(const std::string& name) { EXPECT_EQ(mkfifo(name.c_str(), 0600), 0) << name; }

std::string why_no_child_processes() { return ""; }

void run_then_kill(const std::function<void()>& body, int microseconds)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child never leaves this loop, so the kill lands wherever body happens to be.
    if (pid == 0)
        for (;;)
            body();
    usleep(static_cast<useconds_t>(microseconds));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
}

int with_little_memory(const std::function<int()>& body)
{
    return in_child([&] {
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        // The current size plus 2 MiB: 1000 pages of 4096 bytes give 4,096,000 + 2,097,152 =
        // 6,193,152 bytes.
        const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (2 << 20);
        const rlimit small{limit, limit};
        if (pages == 0 || setrlimit(RLIMIT_AS, &small) != 0)
            return 3;
        return body();
    });
}
