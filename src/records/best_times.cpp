#include "records/best_times.h"

#include "core/courses.h"
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Twelve digits are some thirty years: more is no time a run took.
constexpr std::int64_t longest_time_ms = 999999999999;
// The days whose lines are kept, the newest first: enough to look back over a week.
constexpr std::size_t kept_dates = 7;

// Everything the file holds that reads as a time, the best of each kind.
struct Times {
    std::int64_t course_ms[course_count] = {-1, -1, -1};
    std::map<std::pair<std::string, std::int32_t>, std::int64_t> daily_ms;  // (date, course)
};

bool is_digits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "YYYY-MM-DD" in shape; which dates are real is the caller's business.
bool is_date(const std::string& text)
{
    return text.size() == 10 && text[4] == '-' && text[7] == '-' && is_digits(text.substr(0, 4)) &&
           is_digits(text.substr(5, 2)) && is_digits(text.substr(8, 2));
}

bool read_course(const std::string& text, std::int32_t& course)
{
    if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + course_count)
        return false;
    course = text[0] - '0';
    return true;
}

bool read_ms(const std::string& text, std::int64_t& ms)
{
    if (!is_digits(text) || text.size() > 12 || text[0] == '0')
        return false;
    ms = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

void keep_best(std::int64_t& best, std::int64_t ms)
{
    if (best < 0 || ms < best)
        best = ms;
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

// A line that is neither "course ms" nor "daily date course ms" is passed over.
void read_line(const std::string& line, Times& times)
{
    const std::vector<std::string> words = words_of(line);
    std::int32_t course = 0;
    std::int64_t ms = 0;
    if (words.size() == 2 && read_course(words[0], course) && read_ms(words[1], ms))
        keep_best(times.course_ms[course], ms);
    else if (words.size() == 4 && words[0] == "daily" && is_date(words[1]) && read_course(words[2], course) &&
             read_ms(words[3], ms))
        keep_best(times.daily_ms.emplace(std::make_pair(words[1], course), -1).first->second, ms);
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

std::string text_of(const Times& times)
{
    std::string text;
    char line[64];
    for (std::int32_t course = 0; course < course_count; ++course) {
        if (times.course_ms[course] < 0)
            continue;
        std::snprintf(line, sizeof line, "%d %lld\n", course, static_cast<long long>(times.course_ms[course]));
        text += line;
    }
    // The newest dates only, so that the file stays small whatever the years of play.
    std::set<std::string> dates;
    for (const auto& entry : times.daily_ms)
        dates.insert(entry.first.first);
    while (dates.size() > kept_dates)
        dates.erase(dates.begin());
    for (const auto& entry : times.daily_ms) {
        if (dates.count(entry.first.first) == 0)
            continue;
        std::snprintf(line, sizeof line, "daily %s %d %lld\n", entry.first.first.c_str(), entry.first.second,
                      static_cast<long long>(entry.second));
        text += line;
    }
    return text;
}

void say_not_kept(const std::string& path, const char* what, int error)
{
    std::fprintf(stderr, "orvandel: the time was not kept: %s %s: %s\n", path.c_str(), what,
                 file_error_text(error).c_str());
}

}

BestTimes read_best_times(const std::string& today)
{
    BestTimes best{{-1, -1, -1}, today, {-1, -1, -1}};
    const std::unique_ptr<char[]> text = read_scrambled_text(file_path(best_times_file).c_str());
    if (!text)
        return best;
    const Times times = parse(text.get());
    for (std::int32_t course = 0; course < course_count; ++course) {
        best.course_ms[course] = times.course_ms[course];
        const auto daily = times.daily_ms.find(std::make_pair(today, course));
        if (daily != times.daily_ms.end())
            best.daily_ms[course] = daily->second;
    }
    return best;
}

WriteResult record_time(std::int32_t course, std::int64_t ms, const std::string& daily_date, bool& new_best)
{
    new_best = false;
    if (course < 0 || course >= course_count || ms <= 0 || ms > longest_time_ms ||
        (!daily_date.empty() && !is_date(daily_date)))
        return write_failed;
    const std::string path = file_path(best_times_file);
    make_folder(record_folder);

    int error = 0;
    const std::unique_ptr<char[]> text = read_scrambled_text(path.c_str(), &error);
    // A file that is there but cannot be read holds times we do not know: writing over it
    // would lose them.
    if (error && error != ENOENT) {
        say_not_kept(path, "cannot be read", error);
        return write_failed;
    }
    Times times = text ? parse(text.get()) : Times{};
    std::int64_t& best =
        daily_date.empty() ? times.course_ms[course]
                           : times.daily_ms.emplace(std::make_pair(daily_date, course), -1).first->second;
    if (best >= 0 && best <= ms)
        return write_done;
    new_best = true;
    best = ms;
    if (write_scrambled_text(path.c_str(), text_of(times).c_str(), &error) == write_done)
        return write_done;
    say_not_kept(path, "cannot be written", error);
    return write_failed;
}
