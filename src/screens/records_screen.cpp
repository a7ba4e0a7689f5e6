#include "screens/records_screen.h"

#include "core/assets.h"
#include "core/courses.h"
#include "core/quit.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "platform/window.h"
#include "records/clear_counters.h"
#include "screens/screen_input.h"
#include "screens/texts.h"

#include <cstdint>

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

}

void show_records()
{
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
    for (;;) {
        draw_records_frame(counts, total);
        const int key = next_input();

        if (leave_page(key) || quit_requested)
            return;
    }
}
