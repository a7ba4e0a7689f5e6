/*
 * Shows a page with a row for each course and waits for input until one is confirmed, the player
 * leaves or the program is ending. The clock, the best times and the streak are read once before
 * the loop, so each pass only redraws them with the current highlight. That highlight is both the
 * row and the course index handed to daily_maze.
 */
#include "screens/daily_choice.h"

#include "core/assets.h"
#include "core/courses.h"
#include "core/maze_code.h"
#include "core/quit.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"
#include "records/best_times.h"
#include "records/daily_history.h"
#include "screens/parchment.h"
#include "screens/screen_input.h"
#include "screens/texts.h"
#include "core/time_text.h"

#include <ctime>
#include <string>

namespace {

constexpr int label_x = 60;
constexpr int value_x = 280;
constexpr int first_row_y = 96;
constexpr int row_spacing = 28;
constexpr int help_y = 410;

void draw_daily_frame(int highlight, const BestTimes& best, int streak)
{
    const Texts& texts = screen_texts();
    const std::string heading = std::string(texts.daily_label) + " " + best.daily_date;
    begin_parchment_page(heading.c_str());
    for (int i = 0; i < course_count; ++i) {
        const int y = first_row_y + row_spacing * i;
        const Colour colour = i == highlight ? make_colour(200, 100, 100) : make_colour(0, 0, 0);
        if (i == highlight)
            draw_picture(label_x - 27, y - 2, menu_cursor, 1);
        draw_text(label_x, y, texts.course_labels[i], colour);
        const std::string value = std::string(texts.best_label) + " " + time_text(best.daily_ms[i]);
        draw_text(value_x, y, value.c_str(), colour);
    }
    // One row is left blank under the courses: with three of them the streak stands at 96 + 28 * 4
    // = 208.
    draw_formatted_text(label_x - 10, first_row_y + row_spacing * (course_count + 1), make_colour(0, 0, 0),
                        texts.streak_line, streak);
    draw_text(label_x, help_y, key_words(texts.daily_choice_help, texts.touch.daily_choice_help), make_colour(0, 0, 200));
    present_frame();
}

}

// A key of -1 is no key press, so only then is the joypad's state looked at.
bool daily_choice_asked(int key) { return key == key_f2 || (key == -1 && (joypad_state(1) & pad_button_4)); }

MazeChoice run_daily_choice()
{
    if (quit_requested)
        return MazeChoice{};
    // The date is fixed when the page opens: a run chosen before midnight plays that day's maze.
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    // The date shown and the maze returned both come from now; reading the clock again on
    // confirming could pair one day's page with the next day's maze.
    const BestTimes best = read_best_times(utc_date_text(now));
    const int streak = daily_streak(read_daily_history(), best.daily_date);
    int highlight = 0;
    for (;;) {
        draw_daily_frame(highlight, best, streak);
        const int key = next_input();
        const Move move = move_of(key);
        // Checked before the move is acted on, so that a closing window never confirms a course.
        if (quit_requested)
            return MazeChoice{};
        if (move_highlight(move, highlight, course_count))
            continue;
        if (move == Move::confirm) {
            play_sound(select_sound);
            return daily_maze(highlight, now);
        }
        // The input that asks for this page also leaves it, with the same empty choice as
        // cancelling.
        if (move == Move::leave || daily_choice_asked(key)) {
            play_sound(cancel_sound);
            return MazeChoice{};
        }
    }
}
