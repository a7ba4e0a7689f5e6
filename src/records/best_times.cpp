#include "records/best_times.h"

#include "core/courses.h"
#include "core/maze_code.h"
#include "platform/files.h"
#include "records/time_fields.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The days whose lines are kept, the newest first: enough to look back over a week.
constexpr std::size_t kept_dates = 7;
// The codes whose lines are kept, the last played first.
constexpr std::size_t kept_codes = 40;
// The characters of the file that are read. What the game writes stays far below it (the
// lines kept above are some 1.8 KB); a longer file is no file of ours and is not written
// over, since what lies past the bound would be lost.
constexpr std::size_t times_kept_chars = 32768;

// Everything the file holds that reads as a time, the best of each kind.
struct Times {
    std::int64_t course_ms[course_count] = {-1, -1, -1};
    std::map<std::pair<std::string, std::int32_t>, std::int64_t> daily_ms;  // (date, course)
    std::vector<std::pair<std::string, std::int64_t>> code_ms;              // the last played last
};

// The code as the game writes it, or "" for no code.
std::string code_of(const std::string& text)
{
    std::int32_t course = 0;
    std::uint32_t seed = 0;
    return read_maze_code(text, course, seed) ? maze_code_text(course, seed) : "";
}

void keep_best(std::int64_t& best, std::int64_t ms)
{
    if (best < 0 || ms < best)
        best = ms;
}

// The code's best, its line moved to the last played.
std::int64_t& code_best(Times& times, const std::string& code)
{
    std::int64_t best = -1;
    const auto found = std::find_if(times.code_ms.begin(), times.code_ms.end(),
                                    [&](const std::pair<std::string, std::int64_t>& line) { return line.first == code; });
    if (found != times.code_ms.end()) {
        best = found->second;
        times.code_ms.erase(found);
    }
    times.code_ms.emplace_back(code, best);
    return times.code_ms.back().second;
}

std::vector<std::string> words_of(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A line that is none of "course ms", "daily date course ms" and "code CODE ms" is passed
// over.
void read_line(const std::string& line, Times& times)
{
    const std::vector<std::string> words = words_of(line);
    std::int32_t course = 0;
    std::int64_t ms = 0;
    if (words.size() == 2 && read_course(words[0], course) && read_ms(words[1], ms)) {
        keep_best(times.course_ms[course], ms);
    } else if (words.size() == 4 && words[0] == "daily" && is_date(words[1]) && read_course(words[2], course) &&
               read_ms(words[3], ms)) {
        keep_best(times.daily_ms.emplace(std::make_pair(words[1], course), -1).first->second, ms);
    } else if (words.size() == 3 && words[0] == "code" && read_ms(words[2], ms)) {
        const std::string code = code_of(words[1]);
        if (!code.empty())
            keep_best(code_best(times, code), ms);
    }
}

Times parse(const char* text)
{
    Times times;
    const std::string all = text;
    std::size_t at = 0;
    while (at <= all.size()) {
        const std::size_t end = std::min(all.find('\n', at), all.size());
        read_line(all.substr(at, end - at), times);
        at = end + 1;
    }
    return times;
}

// The lines a write keeps: every course's best; the day just played and the newest days
// not after today, 7 in all (a day after today is one a wrong clock gave, and would keep
// today's out for good); the 40 codes played last.
std::string text_of(const Times& times, const std::string& today, const std::string& day_played)
{
    std::string text;
    char line[64];
    for (std::int32_t course = 0; course < course_count; ++course) {
        if (times.course_ms[course] < 0)
            continue;
        std::snprintf(line, sizeof line, "%d %lld\n", course, static_cast<long long>(times.course_ms[course]));
        text += line;
    }
    std::set<std::string> dates;
    if (!day_played.empty())
        dates.insert(day_played);
    for (auto entry = times.daily_ms.rbegin(); entry != times.daily_ms.rend() && dates.size() < kept_dates;
         ++entry) {
        const std::string& date = entry->first.first;
        if (today.empty() || date <= today)
            dates.insert(date);
    }
    for (const auto& entry : times.daily_ms) {
        if (dates.count(entry.first.first) == 0)
            continue;
        std::snprintf(line, sizeof line, "daily %s %d %lld\n", entry.first.first.c_str(), entry.first.second,
                      static_cast<long long>(entry.second));
        text += line;
    }
    const std::size_t first_code = times.code_ms.size() > kept_codes ? times.code_ms.size() - kept_codes : 0;
    for (std::size_t i = first_code; i < times.code_ms.size(); ++i) {
        std::snprintf(line, sizeof line, "code %s %lld\n", times.code_ms[i].first.c_str(),
                      static_cast<long long>(times.code_ms[i].second));
        text += line;
    }
    return text;
}

Times read_times()
{
    const std::unique_ptr<char[]> text = read_kept_lines(file_path(best_times_file).c_str(), times_kept_chars, "time");
    return text ? parse(text.get()) : Times{};
}

bool is_course(std::int32_t course) { return course >= 0 && course < course_count; }

}

BestTimes read_best_times(const std::string& today)
{
    BestTimes best{{-1, -1, -1}, today, {-1, -1, -1}};
    const Times times = read_times();
    for (std::int32_t course = 0; course < course_count; ++course) {
        best.course_ms[course] = times.course_ms[course];
        const auto daily = times.daily_ms.find(std::make_pair(today, course));
        if (daily != times.daily_ms.end())
            best.daily_ms[course] = daily->second;
    }
    return best;
}

std::int64_t read_best_of(const MazeChoice& maze)
{
    if (!is_course(maze.course))
        return -1;
    const Times times = read_times();
    if (maze.kind == MazeKind::daily) {
        const auto daily = times.daily_ms.find(std::make_pair(maze.date, maze.course));
        return daily != times.daily_ms.end() ? daily->second : -1;
    }
    if (maze.kind == MazeKind::code) {
        const std::string code = maze_code_text(maze.course, maze.seed);
        for (const auto& line : times.code_ms)
            if (line.first == code)
                return line.second;
        return -1;
    }
    return times.course_ms[maze.course];
}

WriteResult record_time(const MazeChoice& maze, std::int64_t ms, const std::string& today, bool& new_best)
{
    new_best = false;
    // A day's time without a date of four-digit year is refused, never taken for the
    // course's; so is a code's maze whose code cannot be written.
    const bool daily = maze.kind == MazeKind::daily;
    const bool coded = maze.kind == MazeKind::code;
    const std::string code = coded && is_course(maze.course) && maze.seed < maze_seed_limit
            ? maze_code_text(maze.course, maze.seed)
            : "";
    if (!is_course(maze.course) || ms <= 0 || ms > longest_time_ms || (daily && !is_date(maze.date)) ||
        (coded && code.empty()))
        return write_failed;
    // Without a date for today no day is known to lie ahead.
    const std::string known_today = is_date(today) ? today : "";
    const std::string path = file_path(best_times_file);
    make_folder(record_folder);

    int error = 0;
    bool refused = false;
    const std::unique_ptr<char[]> text = read_kept_lines(path.c_str(), times_kept_chars, "time", &refused);
    if (refused)
        return write_failed;
    Times times = text ? parse(text.get()) : Times{};
    const bool code_was_last = coded && !times.code_ms.empty() && times.code_ms.back().first == code;
    std::int64_t& best = daily   ? times.daily_ms.emplace(std::make_pair(maze.date, maze.course), -1).first->second
                         : coded ? code_best(times, code)
                                 : times.course_ms[maze.course];
    bool changed = false;
    if (best < 0 || ms < best) {
        best = ms;
        new_best = true;
        changed = true;
    }
    if (coded) {
        // A code's time is its course's too; its line moves to the last played, so that
        // the codes kept are those played last.
        std::int64_t& course_best = times.course_ms[maze.course];
        if (course_best < 0 || ms < course_best) {
            course_best = ms;
            changed = true;
        }
        changed = changed || !code_was_last;
    }
    if (!changed)
        return write_done;
    if (write_scrambled_text(path.c_str(), text_of(times, known_today, daily ? maze.date : "").c_str(), &error) ==
        write_done)
        return write_done;
    say_not_kept("time", path.c_str(), "cannot be written", error);
    return write_failed;
}
