/*
 * Checks maze codes, daily seeds and UTC dates by calling the functions directly. maze_code_text
 * writes a course and a seed as text, and read_maze_code turns text back into the two numbers; the
 * tests run that round trip, then hand the reader altered texts. The reader reports success as a
 * bool and fills its outputs by reference, so the outputs are preset to the untouched values to
 * show whether a refusal wrote to them. The date tests pass seconds to utc_date_of and compare the
 * result as date_text, and daily_seed takes the same date parts plus a course. The tests share no
 * changing state, so their order does not matter.
 */
#include "core/maze_code.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace {

const std::string code_characters = "123456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The course and seed a refused code must leave as they were.
constexpr std::int32_t untouched_course = 77;
constexpr std::uint32_t untouched_seed = 0xDEADBEEFu;

TEST(MazeCode, EveryCourseAndASpreadOfSeedsComeBack)
{
    std::set<std::string> seen;
    for (std::int32_t course = 0; course < 3; ++course) {
        // Takes seeds 0 to 40 one by one, then strides of 65519. s is 64 bits wide so that the
        // last stride past the limit cannot wrap round and restart the loop.
        for (std::uint64_t s = 0; s < maze_seed_limit; s += s < 40 ? 1 : 65519) {
            // Each s also gives its mirror image from the top of the range: 0 pairs with
            // maze_seed_limit - 1, 1 with maze_seed_limit - 2.
            for (std::uint32_t seed : {static_cast<std::uint32_t>(s), maze_seed_limit - 1 - static_cast<std::uint32_t>(s)}) {
                const std::string code = maze_code_text(course, seed);
                SCOPED_TRACE(code + " course " + std::to_string(course) + " seed " + std::to_string(seed));
                ASSERT_EQ(code.size(), 7u);
                ASSERT_EQ(code[3], '-');
                for (std::size_t i = 0; i < code.size(); ++i)
                    ASSERT_TRUE(i == 3 || code_characters.find(code[i]) != std::string::npos) << code[i];
                std::int32_t read_course = untouched_course;
                std::uint32_t read_seed = untouched_seed;
                ASSERT_TRUE(read_maze_code(code, read_course, read_seed));
                EXPECT_EQ(read_course, course);
                EXPECT_EQ(read_seed, seed);
                seen.insert(code);
            }
        }
    }
    // Seeds next to each other must not give codes a player would take for one another.
    EXPECT_NE(maze_code_text(0, 1).substr(0, 3), maze_code_text(0, 2).substr(0, 3));
    // The set drops equal codes, so two inputs sharing a code would lower the count. Three courses
    // with two mirrored runs of more than 290 seeds each must leave over 1740 different codes.
    EXPECT_GT(seen.size(), 3u * 2 * 290);
}

// A code holding a 1, for the look-alikes typed in its place.
std::string code_with_a_one()
{
    // The loop has no upper bound and relies on some seed of course 1 giving a code with a 1 in
    // it.
    for (std::uint32_t seed = 0;; ++seed) {
        const std::string code = maze_code_text(1, seed);
        if (code.find('1') != std::string::npos)
            return code;
    }
}

TEST(MazeCode, TypedAsAPlayerMayTypeIt)
{
    const std::string code = maze_code_text(2, 123456);
    std::string lower = code;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // The dash passes through unchanged.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string one = code_with_a_one();
    std::string as_i = one, as_l = one;
    as_i[one.find('1')] = 'I';
    as_l[one.find('1')] = 'l';
    std::int32_t one_course = 0;
    std::uint32_t one_seed = 0;
    // code_with_a_one returns only the text, so the seed it stopped at is read back here and
    // serves as the expected value for both look-alike texts.
    ASSERT_TRUE(read_maze_code(one, one_course, one_seed));

    struct Case {
        std::string text;
        std::int32_t course;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {code, 2, 123456},
        {lower, 2, 123456},
        {code.substr(0, 3) + code.substr(4), 2, 123456},
        {"  " + code + " \t\r\n", 2, 123456},
        {"\t" + lower.substr(0, 3) + lower.substr(4) + " ", 2, 123456},
        {as_i, one_course, one_seed},
        {as_l, one_course, one_seed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        std::int32_t course = untouched_course;
        std::uint32_t seed = untouched_seed;
        ASSERT_TRUE(read_maze_code(c.text, course, seed));
        EXPECT_EQ(course, c.course);
        EXPECT_EQ(seed, c.seed);
    }
}

TEST(MazeCode, RefusedCodesChangeNothing)
{
    const std::string code = maze_code_text(0, 4242);
    std::string wrong_check = code;
    // One value on: a change the check always catches.
    wrong_check[6] = code_characters[(code_characters.find(code[6]) + 1) % 32];
    std::string with_zero = code, with_o = code, with_lower_o = code, with_u_umlaut = code;
    with_zero[1] = '0';
    with_o[1] = 'O';
    with_lower_o[1] = 'o';
    // Several of these have a plausible length, so counting bytes is not enough to refuse them.
    // The first six bytes of a code are as long as a code typed without its dash, and the two-byte
    // character replaces two characters, which keeps the length at seven.
    const std::string cases[] = {
        "",
        "   ",
        code.substr(0, 6),           // a character short
        code + "2",                  // one too many
        code.substr(0, 2) + "-" + code.substr(2, 1) + code.substr(4),  // dash in the wrong place
        code.substr(0, 3) + "--" + code.substr(4),
        code.substr(0, 3) + " " + code.substr(4),  // a space is not a dash
        code.substr(0, 3) + "_" + code.substr(4),
        with_zero,
        with_o,
        with_lower_o,
        code.substr(0, 5) + "!" + code.substr(6),
        code.substr(0, 5) + "\xC3\x9C",  // a character outside ASCII
        std::string(code).insert(2, 1, '\0'),
        wrong_check,
        maze_code_text(3, 4242),     // well formed, but there is no fourth course
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE("'" + text + "'");
        std::int32_t course = untouched_course;
        std::uint32_t seed = untouched_seed;
        EXPECT_FALSE(read_maze_code(text, course, seed));
        EXPECT_EQ(course, untouched_course);
        EXPECT_EQ(seed, untouched_seed);
    }
}

// Every mistyped character is caught but one in 16 places apart in the alphabet; every swap
// of two neighbours is caught but those a multiple of 8 apart.
TEST(MazeCode, TyposAreRefused)
{
    // Counts over all seeds, courses and positions: 4 * 3 * 6 * 31 = 2232 typos in total.
    int passed = 0, typos = 0;
    for (std::uint32_t seed : {0u, 99u, 777777u, maze_seed_limit - 1}) {
        for (std::int32_t course = 0; course < 3; ++course) {
            const std::string code = maze_code_text(course, seed);
            for (std::size_t i = 0; i < code.size(); ++i) {
                if (i == 3)
                    continue;
                const int value = static_cast<int>(code_characters.find(code[i]));
                for (int other = 0; other < 32; ++other) {
                    if (other == value)
                        continue;
                    std::string typo = code;
                    typo[i] = code_characters[other];
                    std::int32_t c = 0;
                    std::uint32_t s = 0;
                    const bool read = read_maze_code(typo, c, s);
                    ++typos;
                    passed += read;
                    // At most one of the 31 wrong characters is 16 away from the right one, for
                    // example value 3 and value 19. Such a typo may be read or refused, so it is
                    // only counted.
                    if (other - value != 16 && value - other != 16) {
                        EXPECT_FALSE(read) << typo << " from " << code;
                    }
                }
                // The neighbour of the third character is the fifth, because the dash stands
                // between them.
                const std::size_t next = i == 2 ? 4 : i + 1;
                if (next >= code.size())
                    continue;
                const int next_value = static_cast<int>(code_characters.find(code[next]));
                // This also skips equal neighbours, whose difference is 0: swapping them gives
                // back the same valid code.
                if ((value - next_value) % 8 == 0)
                    continue;
                std::string swapped = code;
                std::swap(swapped[i], swapped[next]);
                std::int32_t c = 0;
                std::uint32_t s = 0;
                EXPECT_FALSE(read_maze_code(swapped, c, s)) << swapped << " from " << code;
            }
        }
    }
    // Fewer than one typo in 20 may pass. With at most one passing per position the worst case is
    // 72 of 2232, and 72 * 20 = 1440 is below the limit.
    EXPECT_LT(passed * 20, typos);
}

TEST(DailySeed, PinnedSoEveryPortPlaysTheSameMaze)
{
    struct Case {
        int year, month, day;
        std::int32_t course;
        std::uint32_t seed;
    };
    // The first three rows share a date and differ only in course, which pins the course's part in
    // the seed. The last row pins a leap day.
    const Case cases[] = {
        {2026, 12, 18, 0, 11919588u},
        {2026, 12, 18, 1, 14175090u},
        {2026, 12, 18, 2, 3432309u},
        {2027, 1, 1, 0, 2893379u},
        {2028, 2, 29, 2, 8875668u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(date_text(c.year, c.month, c.day) + " course " + std::to_string(c.course));
        EXPECT_EQ(daily_seed(c.year, c.month, c.day, c.course), c.seed);
    }
}

TEST(DailySeed, EveryDayAndCourseHasItsOwnMaze)
{
    std::set<std::uint32_t> seeds;
    int count = 0;
    // 3652 days are ten years with two leap days, 2028 and 2032, so the set must end up with 3652
    // * 3 = 10956 different seeds.
    for (std::int64_t t = 1767225600; t < 1767225600 + 3652LL * 86400; t += 86400) {  // 2026 to 2035
        int y = 0, m = 0, d = 0;
        ASSERT_TRUE(utc_date_of(t, y, m, d));
        for (std::int32_t course = 0; course < 3; ++course) {
            const std::uint32_t seed = daily_seed(y, m, d, course);
            EXPECT_LT(seed, maze_seed_limit);
            seeds.insert(seed);
            ++count;
        }
    }
    EXPECT_EQ(seeds.size(), static_cast<std::size_t>(count));
}

TEST(UtcDate, AcrossMonthsYearsAndLeapDays)
{
    struct Case {
        std::int64_t seconds;
        const char* date;
    };
    // The negative rows need days rounded down, not towards zero: -1 / 86400 truncates to day 0,
    // which would be 1970-01-01 instead of 1969-12-31. Adding 86399 to a midnight gives the last
    // second of that day.
    const Case cases[] = {
        {0, "1970-01-01"},
        {86399, "1970-01-01"},
        {86400, "1970-01-02"},
        {-1, "1969-12-31"},
        {-86400, "1969-12-31"},
        {-86401, "1969-12-30"},
        {951782400 - 1, "2000-02-28"},
        {951782400, "2000-02-29"},   // 2000 is a leap year, a century divisible by 400
        {951868800, "2000-03-01"},
        {4107456000 + 86399, "2100-02-28"},
        {4107542400, "2100-03-01"},  // 2100 is not
        {1709164800, "2024-02-29"},
        {1735603200 + 86399, "2024-12-31"},
        {1735689600, "2025-01-01"},
        {1797552000 + 45296, "2026-12-18"},
        {-2203891200, "1900-03-01"},
        {2147472000, "2038-01-19"},
        {2147483648LL, "2038-01-19"},  // past the signed 32-bit seconds
        {-62135596800, "0001-01-01"},
        {253402214400 + 86399, "9999-12-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        int y = 0, m = 0, d = 0;
        ASSERT_TRUE(utc_date_of(c.seconds, y, m, d));
        EXPECT_EQ(date_text(y, m, d), c.date);
    }
}

TEST(UtcDate, EveryDayFollowsTheDayBefore)
{
    const auto leap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    const int month_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Starts one day early, because the loop steps the calendar before it compares: the first pass
    // turns 1899-12-31 into 1900-01-01.
    int y = 1899, m = 12, d = 31;
    // 1900-01-01 to 2200-12-31, at noon.
    for (std::int64_t t = -2208988800 + 43200; t < 7289654400; t += 86400) {
        // The condition adds 1 only in February of a leap year, so February has 28 days in 1900
        // and 29 in 2000.
        const int last = month_days[m - 1] + (m == 2 && leap(y));
        if (d < last) {
            ++d;
        } else if (m < 12) {
            ++m;
            d = 1;
        } else {
            ++y;
            m = 1;
            d = 1;
        }
        int year = 0, month = 0, day = 0;
        ASSERT_TRUE(utc_date_of(t, year, month, day)) << t;
        ASSERT_EQ(date_text(year, month, day), date_text(y, m, d)) << t;
    }
    EXPECT_EQ(date_text(y, m, d), "2200-12-31");
}

TEST(UtcDate, YearsBeyondFourDigitsAreRefused)
{
    // The first two are one second outside the accepted range: just before 0001-01-01 and just
    // after the end of 9999-12-31. The two extremes of the type must be refused as well.
    const std::int64_t outside[] = {-62135596801LL, 253402300800LL, INT64_MIN, INT64_MAX};
    for (std::int64_t seconds : outside) {
        // These form a date of their own, so one text comparison shows that none of the three
        // outputs was written.
        int y = 5, m = 6, d = 7;
        EXPECT_FALSE(utc_date_of(seconds, y, m, d)) << seconds;
        EXPECT_EQ(date_text(y, m, d), "0005-06-07");
    }
}

TEST(DateText, PaddedToFixedWidth)
{
    EXPECT_EQ(date_text(2026, 12, 18), "2026-12-18");
    EXPECT_EQ(date_text(2027, 1, 5), "2027-01-05");
    EXPECT_EQ(date_text(1, 2, 3), "0001-02-03");
}

}
