#include "../fifo_watchdog.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "sdl_test_support.h"

#include <cstdio>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using AssetFiles = Platform;

// Pictures, sounds and the music come only from regular files: a pipe, a folder or a link
// to either is refused at once like a missing file, and a link to a good file is followed.
TEST_F(AssetFiles, OnlyRegularFilesAreReadAndNoneBlocks)
{
    write_picture(folder + "/p.png", 4, 4, [](int, int) { return 0x336699; });
    write_tone(folder + "/s.wav", 200);
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((folder + "/folder").c_str(), 0700), 0);
    ASSERT_EQ(symlink("pipe", (folder + "/pipe_link").c_str()), 0);
    ASSERT_EQ(symlink("p.png", (folder + "/p_link.png").c_str()), 0);
    ASSERT_EQ(symlink("s.wav", (folder + "/s_link.wav").c_str()), 0);

    struct Loader {
        const char* name;
        std::function<int(const std::string&)> load;
        const char* good;
        const char* good_link;
    };
    const Loader loaders[] = {
        {"picture", [](const std::string& p) { return load_picture(p.c_str()); }, "p.png", "p_link.png"},
        {"sound", [](const std::string& p) { return load_sound(p.c_str()); }, "s.wav", "s_link.wav"},
        {"music", [](const std::string& p) { return play_music(p.c_str()) == 0 ? 0 : -1; }, "s.wav", "s_link.wav"},
    };
    for (const Loader& loader : loaders) {
        SCOPED_TRACE(loader.name);
        EXPECT_NE(loader.load(folder + "/" + loader.good), -1);
        EXPECT_NE(loader.load(folder + "/" + loader.good_link), -1);
        for (const char* refused : {"pipe", "pipe_link", "folder", "missing"}) {
            SCOPED_TRACE(refused);
            FifoWatchdog watchdog({folder + "/pipe"});
            EXPECT_EQ(loader.load(folder + "/" + refused), -1);
            EXPECT_FALSE(watchdog.stop()) << "blocked on the pipe";
        }
        stop_music();
    }
}

// Music is read whole: a file far beyond any loop the game ships is refused unread.
TEST_F(AssetFiles, MusicOverTheBoundIsRefused)
{
    const std::string path = folder + "/m.wav";
    write_tone(path, 300);
    ASSERT_EQ(play_music(path.c_str()), 0);
    // Sparse: the tail costs no disk, and a reader that reads it sees silence.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(music_file_limit)), 0);
    EXPECT_EQ(play_music(path.c_str()), 0) << "a file of exactly the bound still plays";
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(music_file_limit) + 1), 0);
    EXPECT_EQ(play_music(path.c_str()), -1);
    stop_music();
}

}
