#include "screens/records_screen.h"

#include "core/assets.h"
#include "core/controls.h"
#include "core/courses.h"
#include "core/maze_code.h"
#include "core/quit.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"
#include "records/best_times.h"
#include "records/clear_counters.h"
#include "records/daily_history.h"
#include "screens/daily_chart.h"
#include "screens/screen_input.h"
#include "screens/texts.h"
#include "core/time_text.h"
#include "screens/watch_run.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int line_x = 10;
constexpr int first_line_y = 39;
constexpr int line_spacing = 29;
// The day's chart on the second page, between the gems' line and the keys' hints.
constexpr int chart_x = 15;
constexpr int chart_top = 318;
constexpr int chart_height = 92;

void draw_records_frame(const std::int32_t counts[], long long total)
{
    const Texts& texts = screen_texts();
    clear_screen();
    draw_picture_stretched(80, 170, 400, 410, records_picture, 0);
    set_font_size(18);
    draw_text(10, 10, texts.records_heading, make_colour(200, 100, 100));
    const Colour body = make_colour(200, 200, 200);
    for (int i = 0; i < course_count; ++i)
        draw_formatted_text(line_x, first_line_y + line_spacing * i, body, texts.records_lines[i], counts[i]);
    draw_formatted_text(line_x, first_line_y + line_spacing * course_count, body, texts.records_lines[course_count],
                        total);
    // Below the picture: where the day's streak and chart are.
    draw_text(line_x, 450, texts.records_right, make_colour(100, 100, 200));
    present_frame();
}

// The second page: each course's best time, the day's bests, and the gems won; its lines
// reach below where the first page's picture stands, so it has none.
void draw_times_frame(const BestTimes& best, const std::vector<DailyResult>& history, long long total)
{
    const Texts& texts = screen_texts();
    clear_screen();
    set_font_size(18);
    draw_text(10, 10, texts.records_heading, make_colour(200, 100, 100));
    const Colour body = make_colour(200, 200, 200);
    int y = first_line_y;
    for (int i = 0; i < course_count; ++i, y += line_spacing) {
        const std::string line = std::string(" ") + texts.course_labels[i] + " " + texts.best_label + " " +
                time_text(best.course_ms[i]);
        draw_text(line_x, y, line.c_str(), body);
    }
    const std::string day = std::string(" ") + texts.daily_label + " " + best.daily_date;
    draw_text(line_x, y, day.c_str(), body);
    y += line_spacing;
    for (int i = 0; i < course_count; ++i, y += line_spacing) {
        const std::string line = std::string("   ") + texts.course_labels[i] + " " + time_text(best.daily_ms[i]);
        draw_text(line_x, y, line.c_str(), body);
    }
    draw_formatted_text(line_x, y, body, texts.records_lines[course_count], total);
    y += line_spacing;
    // The day's mazes: the days in a row, then the last 30 days' times as bars.
    draw_formatted_text(line_x, y, body, texts.streak_line, daily_streak(history, best.daily_date));
    set_font_size(12);
    draw_text(chart_x, chart_top - 16, texts.chart_caption, body);
    int legend_x = chart_x + chart_days * chart_slot_width;
    for (int i = course_count - 1; i >= 0; --i) {
        legend_x -= text_width(texts.course_labels[i]) + 8;
        draw_text(legend_x, chart_top - 16, texts.course_labels[i], course_bar_colour(i));
    }
    set_font_size(18);
    draw_daily_chart(history, best.daily_date, chart_x, chart_top, chart_height);
    draw_text(line_x, 450 - line_spacing, texts.records_watch, make_colour(100, 100, 200));
    draw_text(line_x, 450, texts.records_next, make_colour(100, 100, 200));
    present_frame();
}


}

void show_records()
{
    // Its picture: a page may still be fetching it.
    wait_for_files();
    // Read on every visit, even one that ends at once: a clear shows the next time in.
    std::int32_t counts[course_count];
    long long total = 0;
    for (int i = 0; i < course_count; ++i) {
        counts[i] = read_clear_count(i);
        // Counts from files the game did not write can reach 2^31 each, so the total is
        // kept in 64 bits.
        total += static_cast<long long>(counts[i]) * course_award(i);
    }
    if (quit_requested)
        return;
    // Right turns to the best times, Left back; the times file is read when first shown.
    bool times_page = false;
    bool times_read = false;
    BestTimes best{};
    std::vector<DailyResult> history;
    for (;;) {
        if (times_page)
            draw_times_frame(best, history, total);
        else
            draw_records_frame(counts, total);
        const int key = next_input();

        if (leave_page(key) || quit_requested)
            return;
        const bool right = key == bound_key(control_right) || (key == -1 && (joypad_state(1) & pad_right));
        const bool left = key == bound_key(control_left) || (key == -1 && (joypad_state(1) & pad_left));
        const bool down = key == bound_key(control_down) || (key == -1 && (joypad_state(1) & pad_down));
        if (down && times_page) {
            play_sound(select_sound);
            show_watch_runs();
            if (quit_requested)
                return;
            continue;
        }
        if ((right && !times_page) || (left && times_page)) {
            if (!times_read) {
                best = read_best_times(utc_date_text(static_cast<std::int64_t>(std::time(nullptr))));
                history = read_daily_history();
                times_read = true;
            }
            times_page = right;
            play_sound(cursor_sound);
        }
    }
}
