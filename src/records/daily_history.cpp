/*
 * Keeps the best time of each date and course as lines of text, held in memory as a map ordered by
 * date and then course. A read passes the file's text through parse and read_line into that map. A
 * write reads the file again, changes one entry and replaces the whole file with what text_of lets
 * through, so old days leave only when a better or new result is stored. Dates are compared as day
 * numbers, and day_number is also the check that a date exists in the calendar.
 */
#include "records/daily_history.h"

#include "core/courses.h"
#include "core/maze_code.h"
#include "platform/files.h"
#include "records/time_fields.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

// What the game writes stays below it (400 days of three lines of some 24 characters); a
// longer file is no file of ours and is not written over.
constexpr std::size_t history_kept_chars = 65536;

using Results = std::map<std::pair<std::string, std::int32_t>, std::int64_t>;  // (date, course)

// "date course ms", the course one digit and the time without a leading zero.
bool read_line(const std::string& line, Results& results)
{
    std::int64_t days = 0;
    std::int32_t course = 0;
    std::int64_t ms = 0;
    // The length is tested first because the fixed positions rely on it: in "2024-03-05 1 83250"
    // the date fills 0 to 9, the course is at 11 and the time starts at 13.
    if (line.size() < 14 || line[10] != ' ' || line[12] != ' ' || !day_number(line.substr(0, 10), days) ||
        !read_course(line.substr(11, 1), course) || !read_ms(line.substr(13), ms))
        return false;
    // emplace leaves an existing entry alone, so -1 marks a new one and repeated lines end as the
    // smallest time.
    auto& kept = results.emplace(std::make_pair(line.substr(0, 10), course), -1).first->second;
    if (kept < 0 || ms < kept)
        kept = ms;
    return true;
}

Results parse(const char* text)
{
    Results results;
    const std::string all = text;
    std::size_t at = 0;
    while (at < all.size()) {
        std::size_t end = all.find('\n', at);
        if (end == std::string::npos)
            end = all.size();
        // A line that does not read is skipped, and so is gone after the next write.
        read_line(all.substr(at, end - at), results);
        at = end + 1;
    }
    return results;
}

// The days after first_day up to last_day, each day's courses in order.
std::string text_of(const Results& results, std::int64_t first_day, std::int64_t last_day)
{
    std::string text;
    char line[64];
    for (const auto& result : results) {
        std::int64_t days = 0;
        // With today as day 20000, first_day is 19600 and days 19601 to 20000 stay, 400 in all.
        if (!day_number(result.first.first, days) || days <= first_day || days > last_day)
            continue;
        std::snprintf(line, sizeof line, "%s %d %lld\n", result.first.first.c_str(), result.first.second,
                      static_cast<long long>(result.second));
        text += line;
    }
    return text;
}

}

bool day_number(const std::string& date, std::int64_t& days)
{
    if (!is_date(date))
        return false;
    const int year = std::atoi(date.substr(0, 4).c_str());
    const int month = std::atoi(date.substr(5, 2).c_str());
    const int day = std::atoi(date.substr(8, 2).c_str());
    static const int month_days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month's range must be tested before it indexes month_days. February has 29 there, so the
    // leap test turns away 1900-02-29 but not 2000-02-29.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > month_days[month - 1] ||
        (month == 2 && day == 29 && !leap))
        return false;
    days = days_from_civil(year, month, day);
    return true;
}

std::string date_of_day(std::int64_t days)
{
    return utc_date_text(days * 86400);
}

std::vector<DailyResult> read_daily_history()
{
    std::vector<DailyResult> history;
    const std::unique_ptr<char[]> text =
            read_kept_lines(file_path(daily_history_file).c_str(), history_kept_chars, "day's result");
    if (!text)
        return history;
    for (const auto& result : parse(text.get()))
        history.push_back(DailyResult{result.first.first, result.first.second, result.second});
    return history;
}

WriteResult record_daily_result(const std::string& date, std::int32_t course, std::int64_t ms,
                                const std::string& today)
{
    std::int64_t day = 0;
    std::int64_t today_number = 0;
    // The same window as text_of's, so a result accepted here is not dropped by its own write.
    if (!day_number(date, day) || !day_number(today, today_number) || course < 0 || course >= course_count ||
        ms <= 0 || ms > longest_time_ms || day > today_number || day <= today_number - daily_history_days)
        return write_failed;
    const std::string path = file_path(daily_history_file);
    make_folder(record_folder);
    bool refused = false;
    const std::unique_ptr<char[]> text = read_kept_lines(path.c_str(), history_kept_chars, "day's result", &refused);
    if (refused)
        return write_failed;
    Results results = text ? parse(text.get()) : Results{};
    std::int64_t& kept = results.emplace(std::make_pair(date, course), -1).first->second;
    // An equal or slower time succeeds without touching the file.
    if (kept > 0 && kept <= ms)
        return write_done;
    kept = ms;
    int error = 0;
    const std::string kept_text = text_of(results, today_number - daily_history_days, today_number);
    if (write_scrambled_text(path.c_str(), kept_text.c_str(), &error) == write_done)
        return write_done;
    say_not_kept("day's result", path.c_str(), "cannot be written", error);
    return write_failed;
}

int daily_streak(const std::vector<DailyResult>& history, const std::string& today)
{
    std::int64_t today_number = 0;
    if (!day_number(today, today_number))
        return 0;
    // A set counts a day once however many courses it has, and history may come in any order.
    std::set<std::int64_t> days;
    for (const DailyResult& result : history) {
        std::int64_t day = 0;
        if (day_number(result.date, day))
            days.insert(day);
    }
    // With today as day 100, results on 98 and 99 give 2; one on 98 alone gives 0.
    std::int64_t day = days.count(today_number) ? today_number : today_number - 1;
    int streak = 0;
    while (days.count(day)) {
        ++streak;
        --day;
    }
    return streak;
}
