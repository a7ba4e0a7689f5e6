/*
 * Shows the courses as a list over a picture and loops until one is settled: draw a frame, wait
 * for one input, then test it as a move, a confirm, a cancel and a request for the options, in
 * that order. The sign of the result tells a confirmed course from a cancelled one.
 */
#include "screens/course_select.h"

#include "core/assets.h"
#include "core/courses.h"
#include "core/quit.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/options_screen.h"
#include "screens/screen_input.h"
#include "screens/texts.h"

namespace {

constexpr int label_x = 38;
constexpr int first_label_y = 39;
constexpr int label_spacing = 24;
// The cursor icon stands left of its label and a little above it.
constexpr int cursor_x = label_x - 28;
constexpr int cursor_rise = 2;

void draw_course_frame(int highlight)
{
    const Texts& texts = screen_texts();
    clear_screen();
    draw_picture_stretched(120, 120, 440, 360, course_picture, 0);
    set_font_size(18);
    draw_text(10, 10, texts.course_heading, make_colour(200, 100, 100));
    for (int i = 0; i < course_count; ++i)
        draw_text(label_x, first_label_y + label_spacing * i, texts.course_labels[i], make_colour(100, 100, 200));
    // The highlighted label is drawn a second time, in red over the blue one. With highlight 1, y
    // is 39 + 24 = 63 and the cursor stands at 61.
    const int y = first_label_y + label_spacing * highlight;
    draw_picture(cursor_x, y - cursor_rise, menu_cursor, 1);
    draw_text(label_x, y, texts.course_labels[highlight], make_colour(200, 100, 100));
    present_frame();
}

}

int choose_course(std::int32_t opening, MazeChoice& asked)
{
    if (quit_requested)
        return opening;
    // A maze asked for knows its course: there is nothing to choose.
    if (maze_waiting(asked))
        return asked.course;
    int highlight = opening;
    for (;;) {
        draw_course_frame(highlight);
        const int key = next_input();

        if (move_highlight(key, highlight, course_count)) {
            // Moved; nothing more this frame.
        } else if (confirmed(key)) {
            return highlight;
        } else if (cancelled(key)) {
            // Cancelling on course 0 gives -1 and on course 2 gives -3, so a cancelled 0 differs
            // from a confirmed one; -1 - result gives the highlight back.
            return -1 - highlight;
        } else if (open_options_if_asked(key, asked) && maze_waiting(asked)) {
            return asked.course;
        }
        if (quit_requested)
            return highlight;
    }
}
