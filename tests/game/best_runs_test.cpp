/*
 * Stores runs with keep_run and reads them back, to pin down which ones the runs file keeps, in
 * what order, and what a failed or killed write leaves behind. A run belongs to a maze, named by
 * course and seed together, and the ms read back shows which write won. The later tests set up a
 * fault first, such as a full disk, missing permissions or a killed process, and then compare the
 * file with what it held before. Checks made in a child process come back as its exit status.
 */
#include "core/run_text.h"
#include "fake_platform.h"
#include "platform/files.h"
#include "record_files.h"
#include "records/best_runs.h"
#include "records/best_times.h"
#include "records/clear_counters.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const std::string runs_path = "save_data/best_runs.txt";
const std::string times_path = "save_data/best_times.txt";
const std::string clears_path = "save_data/level_1_times.txt";

struct BestRuns : InTempFolder {
    void SetUp() override
    {
        InTempFolder::SetUp();
        fake::reset();
    }
    void TearDown() override
    {
        set_player_folder("");
        InTempFolder::TearDown();
    }
};

// A run of the maze of course and seed taking ms, with moves enough to make its text
// about length characters.
RunRecording a_run(std::int32_t course, std::uint32_t seed, std::int64_t ms, std::size_t length = 40)
{
    // Each move a turn five frames after the cooldown: two characters.
    RunRecording run{course, seed, ms, {}};
    // The text is taken as about 20 characters plus two for each move: the default length of 40
    // gives 10 moves, and 15000 gives 7490.
    for (std::uint32_t i = 0; 2 * i + 20 < length; ++i)
        run.moves.push_back({i * 9, static_cast<std::uint8_t>(i % 4)});
    return run;
}

// Gives -1 when the maze has no kept run, so that one comparison checks both that a run is there
// and its time.
std::int64_t kept_ms(std::int32_t course, std::uint32_t seed)
{
    RunRecording run;
    return read_best_run(course, seed, run) ? run.ms : -1;
}

TEST_F(BestRuns, EachMazeKeepsItsFastestRunAndTheMazePlayedLastComesFirst)
{
    bool kept = false;
    RunRecording none;
    EXPECT_FALSE(read_best_run(0, 1, none));
    EXPECT_FALSE(read_fastest_run(0, none));
    // A slower run (9500 after 9000) and an equal one (the second 8000) are both stored as
    // write_done with kept false: keeping nothing is no failure.
    const struct {
        RunRecording run;
        bool kept;
    } steps[] = {
        {a_run(0, 1, 9000), true},  {a_run(0, 1, 9500), false}, {a_run(0, 1, 8000), true},
        {a_run(1, 1, 30000), true}, {a_run(0, 2, 7000), true},  {a_run(0, 1, 8000), false},
    };
    for (const auto& step : steps) {
        ASSERT_EQ(keep_run(step.run, kept), write_done);
        EXPECT_EQ(kept, step.kept) << step.run.course << " " << step.run.seed << " " << step.run.ms;
    }
    EXPECT_EQ(kept_ms(0, 1), 8000);
    EXPECT_EQ(kept_ms(1, 1), 30000);
    EXPECT_EQ(kept_ms(0, 2), 7000);
    RunRecording run;
    ASSERT_TRUE(read_best_run(0, 1, run));
    EXPECT_EQ(run_text(run), run_text(a_run(0, 1, 8000)));
    ASSERT_TRUE(read_fastest_run(0, run));
    // On course 0 the maze of seed 2 took 7000 and that of seed 1 took 8000, so the fastest run
    // comes from seed 2 although seed 1 was played last.
    EXPECT_EQ(run.seed, 2u);
    EXPECT_FALSE(read_fastest_run(2, run));
    std::vector<std::uint32_t> order;
    for (const RunRecording& r : read_best_runs())
        order.push_back(r.seed * 10 + static_cast<std::uint32_t>(r.course));
    // Each number is seed times 10 plus course. The last step only equalled the best of seed 1 on
    // course 0, yet that maze (10) moves ahead of seed 2 (20): playing a maze again brings it
    // forward even when its run is not kept.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{10, 20, 11}));
    // A run with no text is not kept and writes nothing.
    EXPECT_EQ(keep_run(RunRecording{}, kept), write_failed);
    EXPECT_FALSE(kept);
}

TEST_F(BestRuns, LinesThatAreNoRunsArePassedOver)
{
    std::error_code ignored;
    std::filesystem::create_directory("save_data", ignored);
    std::string damaged = run_text(a_run(2, 5, 4000));
    // Changing one bit of one character leaves a line that still looks much like a run, so it is
    // the reader's own checking that has to turn it down.
    damaged[damaged.size() - 5] ^= 1;
    put_file(runs_path, scrambled("hello\n" + damaged + "\n" + run_text(a_run(1, 5, 3000)) + "\n\n"));
    EXPECT_EQ(read_best_runs().size(), 1u);
    EXPECT_EQ(kept_ms(1, 5), 3000);
    EXPECT_EQ(kept_ms(2, 5), -1);
}

TEST_F(BestRuns, TheMazesPlayedLastAreKeptWithEveryCoursesFastest)
{
    bool kept = false;
    // The fastest of each course comes first, so that the newest mazes would push it out.
    for (std::int32_t course = 0; course < 3; ++course)
        ASSERT_EQ(keep_run(a_run(course, 1000, 100), kept), write_done);
    // These times, 5000 to 5059, are all slower than the 100 above, so none of them can take over
    // as the fastest of its course.
    for (std::uint32_t seed = 0; seed < 60; ++seed)
        ASSERT_EQ(keep_run(a_run(static_cast<std::int32_t>(seed % 3), seed, 5000 + seed), kept), write_done);
    const std::vector<RunRecording> runs = read_best_runs();
    EXPECT_EQ(runs.size(), kept_runs);
    for (std::int32_t course = 0; course < 3; ++course)
        EXPECT_EQ(kept_ms(course, 1000), 100);
    // Three places go to the fastest, 47 to the mazes played last.
    EXPECT_EQ(kept_ms(2, 59), 5059);
    // Of seeds 0 to 59 the last 47 are 13 to 59, so 13 is the oldest one kept and 12 the newest
    // one dropped.
    EXPECT_EQ(kept_ms(1, 13), 5013);
    EXPECT_EQ(kept_ms(0, 12), -1);

    // Long runs: the bytes bound the count.
    for (std::uint32_t seed = 0; seed < 30; ++seed)
        ASSERT_EQ(keep_run(a_run(1, 2000 + seed, 9000, 15000), kept), write_done);
    // Thirty runs of about 15000 characters come to some 450000. Each run is counted with its line
    // end, as it stands in the file.
    std::size_t bytes = 0;
    for (const RunRecording& r : read_best_runs())
        bytes += run_text(r).size() + 1;
    EXPECT_LE(bytes, best_runs_bytes);
    EXPECT_EQ(kept_ms(1, 2029), 9000);
    EXPECT_EQ(kept_ms(1, 1000), 100);
}

// The faults a clear and its time survive: the runs file keeps what it had, and nothing is
// left beside it.
TEST_F(BestRuns, ARunThatCannotBeKeptLeavesTheClearTheTimesAndTheOldRuns)
{
    // The middle case has no runs file beforehand, so it also shows that a failed first write does
    // not leave an empty or partial one.
    const struct {
        const char* name;
        bool runs_before;
        bool writes_fail;
        bool folder;
    } cases[] = {
        {"the disk is full", true, true, false},
        {"the disk is full before the first run", false, true, false},
        {"the runs path is a folder", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_case();
        bool kept = false;
        if (c.runs_before) {
            ASSERT_EQ(keep_run(a_run(0, 3, 9000), kept), write_done);
        }
        if (c.folder) {
            ASSERT_TRUE(std::filesystem::create_directories(runs_path));
        }
        // The clear and the time go in before the run is tried, so that there is something for the
        // failing write to damage.
        ASSERT_EQ(record_clear(0), write_done);
        bool new_best = false;
        ASSERT_EQ(record_time(MazeChoice{MazeKind::fresh, 0, 3, "2026-12-18", {}}, 8000, "2026-12-18", new_best), write_done);
        const std::string clears = file_bytes(clears_path);
        const std::string times = file_bytes(times_path);
        const std::string runs = c.folder ? "" : file_bytes(runs_path);
        const std::vector<std::string> names = folder_names("save_data");
        const auto keep = [&] { return keep_run(a_run(0, 3, 8000), kept); };
        // The run of 8000 would beat the 9000 stored in the first case, so it is the fault that
        // makes keep_run fail, and kept must still come out false.
        EXPECT_EQ(c.writes_fail ? with_writes_failing(runs_path, keep) : keep(), write_failed);
        EXPECT_FALSE(kept);
        if (!c.folder) {
            EXPECT_EQ(file_bytes(runs_path), runs);
        }
        // The same names as before mean that no half-written helper file stays in the folder.
        EXPECT_EQ(folder_names("save_data"), names);
        EXPECT_EQ(file_bytes(clears_path), clears);
        EXPECT_EQ(file_bytes(times_path), times);
        EXPECT_EQ(read_clear_count(0), 1);
        EXPECT_EQ(kept_ms(0, 3), c.runs_before ? 9000 : -1);
    }
}

TEST_F(BestRuns, AReadOnlyFolderKeepsTheOldRuns)
{
    if (!why_no_child_processes().empty())
        GTEST_SKIP() << why_no_child_processes();
    using std::filesystem::perms;
    bool kept = false;
    ASSERT_EQ(keep_run(a_run(1, 3, 9000), kept), write_done);
    const std::string runs = file_bytes(runs_path);
    std::filesystem::permissions(".", perms::all);
    hand_to_nobody("save_data");
    hand_to_nobody(runs_path);
    // Without write permission on the folder no file can be created or renamed in it, while the
    // runs in it can still be read.
    std::filesystem::permissions("save_data", perms::owner_read | perms::owner_exec);
    // The run of 100 would be a new best, so only the permissions can hold it back. Reading 9000
    // afterwards shows that the failed write did not spoil reading either.
    const int status = with_permissions_binding([] {
        bool kept_here = false;
        if (keep_run(a_run(1, 3, 100), kept_here) != write_failed || kept_here)
            return 1;
        return kept_ms(1, 3) == 9000 ? 0 : 2;
    });
    std::filesystem::permissions("save_data", perms::owner_all);
    EXPECT_EQ(status, 0) << "1: stored; 2: the old run reads otherwise";
    EXPECT_EQ(file_bytes(runs_path), runs);
}

TEST_F(BestRuns, RunsThatCannotBeReadAreNotOverwritten)
{
    if (!why_files_stay_readable().empty())
        GTEST_SKIP() << why_files_stay_readable();
    using std::filesystem::perms;
    std::filesystem::permissions(".", perms::all);
    bool kept = false;
    ASSERT_EQ(keep_run(a_run(1, 3, 9000), kept), write_done);
    const std::string runs = file_bytes(runs_path);
    std::filesystem::permissions("save_data", perms::all);
    // The file can be written but not read, so the refusal has to come from the failed read.
    // Taking that failure for an empty file would replace the old run with the new one.
    std::filesystem::permissions(runs_path, perms::owner_write | perms::group_write | perms::others_write);
    const int status = with_permissions_binding([] {
        bool kept_here = false;
        return keep_run(a_run(2, 4, 100), kept_here) == write_failed ? 0 : 1;
    });
    std::filesystem::permissions(runs_path, perms::owner_all);
    EXPECT_EQ(status, 0) << "1: written over runs it could not read";
    EXPECT_EQ(file_bytes(runs_path), runs);
}

TEST_F(BestRuns, KilledMidWriteTheFileStaysWholeAndNeverGetsWorse)
{
    if (!why_no_child_processes().empty())
        GTEST_SKIP() << why_no_child_processes();
    // The kill moments differ from one test run to the next; the trace prints the seed with a
    // failure, so that the same moments can be drawn again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment_us(0, 20000);
    bool kept = false;
    // Runs of other mazes that every write carries over.
    for (std::uint32_t s = 0; s < 20; ++s)
        ASSERT_EQ(keep_run(a_run(2, s, 50000, 400), kept), write_done);
    std::int64_t last = 1000000000;
    for (int kill_number = 0; kill_number < 100; ++kill_number) {
        // Each call in the child tries a time one lower than the last, 999999999, then 999999998
        // and so on, so each is a new best and has to be written.
        std::int64_t next = last - 1;
        run_then_kill(
            [&] {
                bool kept_here = false;
                (void)keep_run(a_run(1, 7, next--, 300), kept_here);
            },
            moment_us(random));
        const std::vector<RunRecording> runs = read_best_runs();
        // The 20 carried-over mazes must be there after each kill; the maze being written may add
        // one more.
        ASSERT_GE(runs.size(), 20u) << "runs were lost after kill " << kill_number;
        for (std::uint32_t s = 0; s < 20; ++s)
            ASSERT_EQ(kept_ms(2, s), 50000) << "after kill " << kill_number;
        const std::int64_t ms = kept_ms(1, 7);
        if (ms < 0)
            continue;
        // Equal is allowed, because a child may be killed before it has stored anything. A higher
        // time would mean that an older file had come back.
        ASSERT_LE(ms, last) << "after kill " << kill_number;
        last = ms;
    }
    // Without this the test would also pass if no child ever got a run stored.
    EXPECT_LT(last, 1000000000) << "the children kept no run";
}

}
