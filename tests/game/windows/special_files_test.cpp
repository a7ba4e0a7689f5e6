// What Windows has in place of POSIX's named pipes and devices in a folder: a device name
// and a pipe under \\.\pipe\ with a server waiting. Neither may be read as a record or an
// asset, replaced, or make a reader wait.
#include "platform/files.h"
#include "record_files.h"
#include "records/scrambled_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include <windows.h>

namespace {

using SpecialFiles = InTempFolder;

// Server ends of a pipe, each waiting for one client: every open below takes one. A
// reader that read from it would wait for ever, as nothing is ever written.
struct WaitingPipe {
    std::string path = "\\\\.\\pipe\\orvandel-test-" + std::to_string(GetCurrentProcessId());
    std::vector<HANDLE> servers;

    WaitingPipe()
    {
        const std::wstring name(path.begin(), path.end());
        for (int i = 0; i < 8; ++i) {
            const HANDLE server = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                                                   PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
            EXPECT_NE(server, INVALID_HANDLE_VALUE) << "CreateNamedPipeW: " << GetLastError();
            servers.push_back(server);
        }
    }
    ~WaitingPipe()
    {
        for (HANDLE server : servers)
            if (server != INVALID_HANDLE_VALUE)
                CloseHandle(server);
    }
};

TEST_F(SpecialFiles, NeitherAPipeNorADeviceIsReadOrReplaced)
{
    const WaitingPipe pipe;
    const std::string paths[] = {"NUL", pipe.path};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        int error = -1;
        std::FILE* file = open_regular_file(path.c_str(), &error);
        EXPECT_EQ(file, nullptr);
        if (file)
            std::fclose(file);
        EXPECT_EQ(error, EINVAL);

        std::string bytes = "old";
        error = -1;
        EXPECT_FALSE(read_regular_file(path.c_str(), 1 << 20, bytes, &error));
        EXPECT_EQ(bytes, "");
        EXPECT_EQ(error, EINVAL);

        error = -1;
        testing::internal::CaptureStdout();
        EXPECT_EQ(read_scrambled_text(path.c_str(), &error), nullptr);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(error, EINVAL);

        error = -1;
        EXPECT_FALSE(replace_file(path.c_str(), "42", 2, &error));
        EXPECT_EQ(error, EINVAL);
        EXPECT_EQ(folder_names("."), std::vector<std::string>{}) << "no temporary left";
    }
}

// The bound holds here as on Linux: a file one byte over it is refused whole.
TEST_F(SpecialFiles, AFileOverTheBoundIsRefused)
{
    const std::size_t limit = 70000;
    const struct {
        std::size_t size;
        int error;
    } cases[] = {{0, 0}, {limit, 0}, {limit + 1, EFBIG}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        put_file("f.bin", std::string(c.size, '\x1a'));
        std::string bytes;
        int error = -1;
        EXPECT_EQ(read_regular_file("f.bin", limit, bytes, &error), c.error == 0);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(bytes.size(), c.error ? 0u : c.size) << "every byte, Ctrl-Z included";
    }
}

}
