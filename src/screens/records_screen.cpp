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
#include "screens/screen_input.h"
#include "screens/texts.h"
#include "screens/time_text.h"
#include "screens/watch_run.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace {

constexpr int line_x = 10;
constexpr int first_line_y = 39;
constexpr int line_spacing = 29;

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
    present_frame();
}

// The second page: each course's best time, the day's bests, and the gems won; its lines
// reach below where the first page's picture stands, so it has none.
void draw_times_frame(const BestTimes& best, long long total)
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
    for (;;) {
        if (times_page)
            draw_times_frame(best, total);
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
                times_read = true;
            }
            times_page = right;
            play_sound(cursor_sound);
        }
    }
}
