/*
 * Checks the text form of a recorded run: run_text writes it and read_run_text reads it back or
 * names the problem. Runs are built from small helpers that string held stretches together, sent
 * through both functions and compared, and then good texts are cut, changed or extended to see
 * each damage reported. A refused run gives an empty text, and a refused text leaves the caller's
 * recording as it was. The lower limit shortest_run_ms sets on a run's time is tested apart.
 */
#include "core/run_text.h"

#include "core/maze_code.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A run held in one direction for length steps from frame start, each at the cooldown's end.
std::vector<RecordedMove> held(std::uint32_t start, int direction, int length)
{
    // Steps are 4 frames apart, the closest that run_text takes: held(40, 1, 3) moves on frames
    // 40, 44 and 48.
    std::vector<RecordedMove> out;
    for (int i = 0; i < length; ++i)
        out.push_back({start + 4u * static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(direction)});
    return out;
}

// Parts are put together in the order given and not sorted, so the caller has to list them by
// rising frame.
std::vector<RecordedMove> joined(std::vector<std::vector<RecordedMove>> parts)
{
    std::vector<RecordedMove> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

bool same_moves(const std::vector<RecordedMove>& a, const std::vector<RecordedMove>& b)
{
    // Different lengths end it here, which also keeps b[i] in range below.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].frame != b[i].frame || a[i].direction != b[i].direction)
            return false;
    return true;
}

// A run as a player makes it: stretches held, turns after a few frames, a long stand.
RunRecording sample_run()
{
    RunRecording run;
    run.course = 1;
    run.seed = 1234567;
    run.ms = 61234;
    // The turn at 52 comes exactly 4 frames after the move at 48, and the stand before 4000 is a
    // gap of 3895 frames after 105.
    run.moves = joined({held(0, 2, 9), held(40, 1, 3), held(52, 2, 1), held(61, 3, 12), held(4000, 0, 2)});
    return run;
}

TEST(RunText, RunsComeBackAsTheyWere)
{
    struct Case {
        const char* what;
        RunRecording run;
    };
    // The limits are exclusive: maze_seed_limit - 1 and longest_run_frames - 1 pass here, and the
    // limits themselves are refused in the next test. 4000000000 ms is more than a signed 32-bit
    // number holds.
    const Case cases[] = {
        {"a player's run", sample_run()},
        {"no moves", RunRecording{0, 0, 0, {}}},
        {"one move on the first frame", RunRecording{2, maze_seed_limit - 1, 16, {{0, 3}}}},
        {"every direction in turn, no frame waited", RunRecording{0, 77, 999, joined({held(0, 0, 1), held(4, 1, 1), held(8, 2, 1), held(12, 3, 1)})}},
        {"a long hold", RunRecording{2, 5, 123456789, held(7, 1, 2000)}},
        {"a stand of hours", RunRecording{1, 9, 4000000000LL, {{5, 0}, {longest_run_frames - 1, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = run_text(c.run);
        ASSERT_FALSE(text.empty());
        // These 64 characters can stand in a link without being escaped.
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
                << text;
        RunRecording back;
        // Blanks before and a line break after are added on purpose, as a pasted text may bring
        // them; the reader has to skip both.
        ASSERT_EQ(read_run_text("  " + text + "\n", back), RunProblem::fine) << text;
        EXPECT_EQ(back.course, c.run.course);
        EXPECT_EQ(back.seed, c.run.seed);
        EXPECT_EQ(back.ms, c.run.ms);
        EXPECT_TRUE(same_moves(back.moves, c.run.moves));
    }
    // A held key costs two characters for up to eight steps.
    EXPECT_LE(run_text(RunRecording{2, 5, 1000, held(0, 1, 800)}).size(), 8u + 4 + 4 + 200 + 3);
}

TEST(RunText, RunsThatCannotHappenAreNotWritten)
{
    const struct {
        const char* what;
        RunRecording run;
    } cases[] = {
        {"no course", RunRecording{-1, 0, 10, {}}},
        {"course 3", RunRecording{3, 0, 10, {}}},
        {"a seed no code holds", RunRecording{0, maze_seed_limit, 10, {}}},
        {"no time", RunRecording{0, 0, -1, {}}},
        {"moves closer than the cooldown", RunRecording{0, 0, 10, {{0, 1}, {3, 1}}}},
        {"moves out of order", RunRecording{0, 0, 10, {{8, 1}, {0, 1}}}},
        {"a move after a day of frames", RunRecording{0, 0, 10, {{5, 0}, {longest_run_frames, 1}}}},
        {"a direction that is none", RunRecording{0, 0, 10, {{0, 4}}}},
        {"longer than a text may be", RunRecording{0, 0, 10, [] {
                                                       std::vector<RecordedMove> m;
                                                       // Steps of 5 frames and directions 0 to 3 keep the
                                                       // other rules, so length alone is the reason to
                                                       // refuse. Turning on each move also keeps them from
                                                       // being packed as one hold.
                                                       for (std::uint32_t i = 0; i < 20000; ++i)
                                                           m.push_back({i * 5, static_cast<std::uint8_t>(i % 4)});
                                                       return m;
                                                   }()}},
    };
    // An empty text is how run_text refuses, so no caller can pass on a run that would not read
    // back.
    for (const auto& c : cases)
        EXPECT_EQ(run_text(c.run), "") << c.what;
}

TEST(RunText, EachKindOfDamageIsToldApart)
{
    const std::string good = run_text(sample_run());
    ASSERT_FALSE(good.empty());
    std::string swapped_code = good;
    // The choice between two letters makes sure that the character really changes, whatever the
    // sample holds there.
    swapped_code[4] = swapped_code[4] == 'C' ? 'D' : 'C';
    std::string changed_move = good;
    changed_move[good.size() - 6] = changed_move[good.size() - 6] == 'A' ? 'B' : 'A';
    const struct {
        const char* what;
        std::string text;
        RunProblem problem;
    } cases[] = {
        {"nothing", "", RunProblem::not_a_run},
        {"a maze code", "B7K-2QF", RunProblem::not_a_run},
        {"a link", "https://example.org/?maze=B7K-2QF", RunProblem::not_a_run},
        {"another version's", "r2" + good.substr(2), RunProblem::not_a_run},
        {"a character a link cannot carry", good.substr(0, 10) + "+" + good.substr(11), RunProblem::not_a_run},
        {"beyond the longest", good + std::string(longest_run_text, 'A'), RunProblem::too_long},
        {"cut in its code", good.substr(0, 5), RunProblem::cut_short},
        {"cut in its check", good.substr(0, good.size() - 1), RunProblem::cut_short},
        {"another code", swapped_code, RunProblem::edited},
        {"a move changed", changed_move, RunProblem::edited},
        {"something added", good + "A", RunProblem::edited},
    };
    for (const auto& c : cases) {
        RunRecording untouched;
        // 9 is no valid course, so a reader that filled in the recording before finding the damage
        // would show.
        untouched.course = 9;
        EXPECT_EQ(read_run_text(c.text, untouched), c.problem) << c.what << ": " << c.text;
        EXPECT_EQ(untouched.course, 9) << c.what;
    }
}

TEST(RunText, EveryCutIsARunCutShortAndNoSingleChangeIsTaken)
{
    const std::string good = run_text(sample_run());
    // Starts at 2 because the first two characters mark the format; with fewer, the text would not
    // count as a run at all.
    for (std::size_t n = 2; n < good.size(); ++n) {
        RunRecording run;
        EXPECT_EQ(read_run_text(good.substr(0, n), run), RunProblem::cut_short) << n;
    }
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // Tries the 63 other characters at each place after the mark. Which problem is named may
    // depend on the place, so only acceptance is ruled out.
    for (std::size_t at = 2; at < good.size(); ++at)
        for (const char c : letters) {
            if (c == good[at])
                continue;
            std::string changed = good;
            changed[at] = c;
            RunRecording run;
            EXPECT_NE(read_run_text(changed, run), RunProblem::fine) << changed;
        }
}

TEST(RunText, ShortestTimeAllowsSixteenMillisecondsAFrameButOne)
{
    // n frames have n - 1 gaps of 16 ms between them, and 0 must not wrap round to a huge number
    // when 1 is taken off.
    EXPECT_EQ(shortest_run_ms(0), 0);
    EXPECT_EQ(shortest_run_ms(1), 0);
    EXPECT_EQ(shortest_run_ms(2), 16);
    EXPECT_EQ(shortest_run_ms(3600), 16 * 3599);
    // About 68.7 thousand million, so the product has to be worked out in 64 bits.
    EXPECT_EQ(shortest_run_ms(UINT32_MAX), 16 * (static_cast<std::int64_t>(UINT32_MAX) - 1));
}

}
