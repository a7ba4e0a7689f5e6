#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/test_hooks.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"
#include "sdl_test_support.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Window = Platform;

TEST_F(Window, OpensAt480By480WithItsTitle)
{
    ASSERT_NE(sdl_window(), nullptr);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(sdl_window(), &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 480);
    EXPECT_STREQ(SDL_GetWindowTitle(sdl_window()), "ORVANDEL TEST");
    EXPECT_NE(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_EQ(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_EQ(window_scale(), 1);
    EXPECT_EQ(window_mode(), 1);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(message_pump(), 0);
}

TEST_F(Window, ClosingDestroysTheWindowAndThePumpGivesMinusOneForEver)
{
    push(window_event(SDL_WINDOWEVENT_CLOSE));
    EXPECT_EQ(message_pump(), -1);
    EXPECT_EQ(sdl_window(), nullptr);
    EXPECT_EQ(SDL_GetWindowFromID(1), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(message_pump(), -1);
    // Everything goes on quietly without a window.
    clear_screen();
    draw_picture(0, 0, 0, 1);
    draw_text(0, 0, "終了", make_colour(255, 255, 255));
    present_frame();
    EXPECT_EQ(wait_for_input(), 0);
    EXPECT_EQ(key_held(key_enter), 0);
    EXPECT_EQ(message_pump(), -1);
}

TEST_F(Window, QuitEventClosesToo)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_EQ(message_pump(), -1);
    EXPECT_EQ(message_pump(), -1);
}

TEST_F(Window, InactiveWindowHoldsThePumpUntilActiveAgain)
{
    std::atomic<bool> refocused{false};
    push(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
    std::thread player([&] {
        SDL_Delay(60);
        refocused = true;
        push(window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
    });
    EXPECT_EQ(message_pump(), 0);
    EXPECT_TRUE(refocused);
    player.join();

    std::atomic<bool> restored{false};
    push(window_event(SDL_WINDOWEVENT_MINIMIZED));
    std::thread again([&] {
        SDL_Delay(60);
        restored = true;
        push(window_event(SDL_WINDOWEVENT_RESTORED));
    });
    EXPECT_EQ(key_held(key_enter), 0);
    EXPECT_TRUE(restored);
    again.join();
}

TEST_F(Window, ClosedWhileMinimisedReturnsMinusOne)
{
    push(window_event(SDL_WINDOWEVENT_MINIMIZED));
    Script script({{40, window_event(SDL_WINDOWEVENT_CLOSE)}});
    EXPECT_EQ(message_pump(), -1);
}

TEST_F(Window, ShutdownStopsMusicAndReleasesEverything)
{
    write_picture(folder + "/p.png", 4, 4, [](int, int) { return 0x123456; });
    write_tone(folder + "/m.wav", 300);
    const int picture = load_picture((folder + "/p.png").c_str());
    ASSERT_NE(picture, -1);
    ASSERT_EQ(play_music((folder + "/m.wav").c_str()), 0);
    shutdown_platform();
    EXPECT_EQ(SDL_WasInit(0), 0u);
    EXPECT_EQ(message_pump(), -1);
    // The old handle means nothing any more.
    draw_picture(0, 0, picture, 1);
    shutdown_platform();
    ASSERT_EQ(initialise_platform(), 0);
    EXPECT_EQ(message_pump(), 0);
    EXPECT_EQ(cut_picture(0, 0, 1, 1, picture), -1);
}

struct ChildRun {
    int status;          // exit status, -1 when it did not exit normally
    std::string errors;  // what it wrote to stderr
};

// Runs this test program again with one test and extra environment ("NAME=value", or
// "NAME" alone to unset it); gives its exit status and its stderr.
ChildRun run_child(const char* test, std::vector<std::string> environment)
{
    char errors_path[] = "/tmp/orvandel_stderr_XXXXXX";
    const int errors_fd = mkstemp(errors_path);
    if (errors_fd < 0)
        return {-1, "(no stderr file)"};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors_fd, 2);
        // The leak checker's list of suppressions used is no line of the game's.
        setenv("LSAN_OPTIONS", "print_suppressions=0", 0);
        for (const std::string& e : environment) {
            if (e.find('=') == std::string::npos)
                unsetenv(e.c_str());
            else
                putenv(const_cast<char*>(e.c_str()));
        }
        const std::string filter = std::string("--gtest_filter=StartUp.DISABLED_") + test;
        execl("/proc/self/exe", "orvandel_sdl_tests", filter.c_str(), "--gtest_also_run_disabled_tests",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::string errors;
    char block[512];
    ssize_t n = 0;
    lseek(errors_fd, 0, SEEK_SET);
    while ((n = read(errors_fd, block, sizeof block)) > 0)
        errors.append(block, static_cast<std::size_t>(n));
    close(errors_fd);
    unlink(errors_path);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors};
}

// One line that names the program and contains what.
void expect_one_line_saying(const std::string& errors, const char* what)
{
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(errors.rfind("orvandel: ", 0), 0u) << errors;
    EXPECT_NE(errors.find(what), std::string::npos) << errors;
}

// Run only in a child process by the tests below: start-up fails, and nothing of SDL is
// left open. With BOX_SAYS, the player was told in one message box that says it; without,
// in none (a second copy raises the first instead, and without a display no box shows).
TEST(StartUp, DISABLED_FailsLeavingNothingOpen)
{
    set_log_output(0);
    if (std::getenv("NO_WINDOW"))
        refuse_windows();
    ASSERT_EQ(initialise_platform(), -1);
    EXPECT_EQ(SDL_WasInit(0), 0u);
    EXPECT_EQ(message_pump(), -1);
    const std::vector<std::string> boxes = message_boxes();
    if (const char* says = std::getenv("BOX_SAYS")) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind("ORVANDEL cannot start: ", 0), 0u) << boxes[0];
        EXPECT_NE(boxes[0].find(says), std::string::npos) << boxes[0];
    } else {
        EXPECT_TRUE(boxes.empty()) << boxes[0];
    }
    // Not even the lock (unless another copy holds it): a copy started once the display is
    // back is not turned away.
    const std::string lock = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/orvandel.lock";
    const int fd = std::getenv("LOCK_SHOULD_BE_FREE") ? open(lock.c_str(), O_RDWR) : -1;
    if (fd != -1) {
        EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
        close(fd);
    }
}

// Without its Japanese font the game could show no word: it says so and does not start.
TEST(StartUp, NoFontStopsTheStartWithAMessage)
{
    const std::string folder = make_temp_folder();
    write_file(folder + "/fonts.conf", "<?xml version=\"1.0\"?><fontconfig></fontconfig>");
    const ChildRun run = run_child("FailsLeavingNothingOpen",
                                   {"XDG_RUNTIME_DIR=" + folder, "LOCK_SHOULD_BE_FREE=1", "SDL_VIDEODRIVER=offscreen",
                                    "SDL_AUDIODRIVER=dummy", "FONTCONFIG_FILE=" + folder + "/fonts.conf",
                                    "BOX_SAYS=font"});
    EXPECT_EQ(run.status, 0);
    expect_one_line_saying(run.errors, "font");
    remove_folder(folder);
}

// A window that cannot be had (a broken graphics driver): said on stderr and in a box, not only on
// a terminal a player who started it from a menu never sees.
TEST(StartUp, NoWindowStopsTheStartWithAMessageBox)
{
    const std::string folder = make_temp_folder();
    const ChildRun run = run_child("FailsLeavingNothingOpen",
                                   {"XDG_RUNTIME_DIR=" + folder, "LOCK_SHOULD_BE_FREE=1", "SDL_VIDEODRIVER=offscreen",
                                    "SDL_AUDIODRIVER=dummy", "NO_WINDOW=1",
                                    "BOX_SAYS=cannot open the window"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.rfind("orvandel: cannot open the window: ", 0), 0u) << run.errors;
    remove_folder(folder);
}

TEST(StartUp, SecondCopyFailsSayingSo)
{
    const std::string folder = make_temp_folder();
    const std::string lock = folder + "/orvandel.lock";
    const int fd = open(lock.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_NE(fd, -1);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    const ChildRun run = run_child("FailsLeavingNothingOpen", {"XDG_RUNTIME_DIR=" + folder, "SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(run.status, 0);
    expect_one_line_saying(run.errors, "another copy");
    close(fd);
    remove_folder(folder);
}

// The running copy is this test: a second copy turned away asks it to come to the front.
TEST_F(Window, ASecondCopyBringsTheRunningOneToTheFront)
{
    // Locked afresh in this test's own folder (an earlier test may hold it elsewhere).
    release_instance_lock();
    ASSERT_TRUE(take_instance_lock());
    const int raises_before = window_raises();
    const ChildRun run = run_child("FailsLeavingNothingOpen", {"XDG_RUNTIME_DIR=" + folder, "SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(run.status, 0);
    expect_one_line_saying(run.errors, "another copy");
    EXPECT_EQ(message_pump(), 0);
    EXPECT_EQ(window_raises(), raises_before + 1);
    EXPECT_EQ(message_pump(), 0);
    EXPECT_EQ(window_raises(), raises_before + 1) << "one request, one raise";
}

TEST(StartUp, NoDisplayFails)
{
    const std::string folder = make_temp_folder();
    const ChildRun run = run_child("FailsLeavingNothingOpen", {"XDG_RUNTIME_DIR=" + folder, "LOCK_SHOULD_BE_FREE=1",
                                                               "SDL_VIDEODRIVER=no_such_driver"});
    EXPECT_EQ(run.status, 0);
    expect_one_line_saying(run.errors, "display");
    remove_folder(folder);
}

// Without a display SDL would fall back to a driver that shows nothing, and the game would
// run unseen for ever, holding the lock. Only a driver asked for by name may be headless.
TEST(StartUp, NoUsableDisplayFailsAtOnceSayingSo)
{
    const char* const displays[] = {nullptr, ":4242", "not a display"};
    for (const char* display : displays) {
        SCOPED_TRACE(display ? display : "DISPLAY unset");
        const std::string folder = make_temp_folder();
        const ChildRun run = run_child(
            "FailsLeavingNothingOpen",
            {"XDG_RUNTIME_DIR=" + folder, "LOCK_SHOULD_BE_FREE=1", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY",
             "SDL_AUDIODRIVER=dummy", display ? std::string("DISPLAY=") + display : std::string("DISPLAY")});
        EXPECT_EQ(run.status, 0);
        expect_one_line_saying(run.errors, "display");
        remove_folder(folder);
    }
}

}
