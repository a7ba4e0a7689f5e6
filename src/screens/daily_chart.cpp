/*
 * Draws a baseline with day ticks, then bars for the results dated within the window that ends
 * today. The history is gone through twice: first for the longest time, which sets the scale, then
 * to draw. A result whose date day_number refuses is skipped; if today's is refused, nothing is
 * drawn.
 */
#include "screens/daily_chart.h"

#include "core/courses.h"
#include "platform/pictures.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int bar_width = 4;

}

Colour course_bar_colour(int course)
{
    switch (course) {
    case 0:
        return make_colour(120, 200, 120);
    case 1:
        return make_colour(220, 200, 90);
    default:
        return make_colour(220, 110, 110);
    }
}

void draw_daily_chart(const std::vector<DailyResult>& history, const std::string& today, int x, int y, int height)
{
    std::int64_t today_number = 0;
    if (!day_number(today, today_number))
        return;
    const std::int64_t first_day = today_number - chart_days + 1;
    std::int64_t longest = 0;
    for (const DailyResult& result : history) {
        std::int64_t day = 0;
        if (day_number(result.date, day) && day >= first_day && day <= today_number)
            longest = std::max(longest, result.ms);
    }
    const Colour line = make_colour(110, 110, 110);
    fill_rectangle(x, y + height, chart_days * chart_slot_width, 1, line);
    // Today's slot and every seventh before it get a longer tick: 29 % 7 is 1, so slots 1, 8, 15,
    // 22 and 29.
    for (int slot = 0; slot < chart_days; ++slot)
        fill_rectangle(x + slot * chart_slot_width, y + height + 1, 1, slot % 7 == (chart_days - 1) % 7 ? 4 : 2, line);
    // The bar height below divides by longest, so it must be above zero.
    if (longest <= 0)
        return;
    for (const DailyResult& result : history) {
        std::int64_t day = 0;
        if (!day_number(result.date, day) || day < first_day || day > today_number || result.course < 0 ||
            result.course >= course_count)
            continue;
        // At least two pixels, so that the quickest time still shows.
        const int bar = std::max<int>(2, static_cast<int>(result.ms * height / longest));
        // Courses 0 to 2 start 2, 6 and 10 pixels into the 15-pixel slot, so the last bar ends
        // inside it.
        const int left = x + static_cast<int>(day - first_day) * chart_slot_width + 2 + result.course * bar_width;
        fill_rectangle(left, y + height - bar, bar_width, bar, course_bar_colour(result.course));
    }
}
