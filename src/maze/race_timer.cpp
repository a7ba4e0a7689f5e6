/*
 * Draws a black box with two lines in a corner of the window: the run's time above, the best
 * below, each a label followed by its digits. Both times start at the same x, set by the wider
 * label, so they line up. Labels are drawn whole, times character by character.
 */
#include "maze/race_timer.h"

#include "core/time_text.h"
#include "platform/pictures.h"
#include "platform/text.h"

#include <algorithm>

namespace {

constexpr int timer_size = 12;
constexpr int box_x = 4;
constexpr int box_y = 4;
constexpr int padding = 4;
constexpr int line_height = 14;

// Each character on its own: ten digits and two marks are all the face is asked for.
int draw_by_character(int x, int y, const std::string& text, Colour colour)
{
    // The second byte stays 0, so each pass draws and measures a one-character C string.
    char one[2] = {0, 0};
    for (const char c : text) {
        one[0] = c;
        draw_text(x, y, one, colour);
        x += text_width(one);
    }
    return x;
}

}

void draw_race_timer(const RaceTimer& timer, std::int64_t run_ms)
{
    set_font_size(timer_size);
    const int label_width = std::max(text_width(timer.time_label.c_str()), text_width(timer.best_label.c_str()));
    const int digits_x = box_x + padding + label_width + text_width(" ");
    // Room for "999:59.9", the longest time a run shows in practice.
    const int width = digits_x - box_x + text_width("0") * 8 + padding;
    // The height is 2 * 14 + 4 = 32, from y 4 to 36, with the lines at y 6 and 20.
    fill_rectangle(box_x, box_y, width, 2 * line_height + padding, make_colour(0, 0, 0));
    const Colour shown = make_colour(230, 230, 230);
    const Colour best = make_colour(200, 160, 90);
    const int first_y = box_y + padding / 2;
    draw_text(box_x + padding, first_y, timer.time_label.c_str(), shown);
    draw_by_character(digits_x, first_y, time_text(run_ms), shown);
    draw_text(box_x + padding, first_y + line_height, timer.best_label.c_str(), best);
    draw_by_character(digits_x, first_y + line_height, time_text(timer.best_ms), best);
    set_font_size(18);
}
