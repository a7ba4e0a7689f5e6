#include "screens/watch_run.h"

#include "core/assets.h"
#include "core/controls.h"
#include "core/courses.h"
#include "core/maze_code.h"
#include "core/quit.h"
#include "maze/frame_pace.h"
#include "maze/maze_view.h"
#include "maze/run_replay.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/time.h"
#include "platform/window.h"
#include "records/best_runs.h"
#include "screens/screen_input.h"
#include "screens/texts.h"
#include "core/time_text.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace {

constexpr int fast_speed = 4;  // run frames a shown frame takes when faster
constexpr int line_x = 10;
constexpr int first_line_y = 39;
constexpr int line_spacing = 29;
constexpr int band_top = 430;  // the dark band under the two lines over the maze

// A row of the list: each course's fastest run first, then today's of each.
struct Row {
    bool kept = false;
    RunRecording run;
};
constexpr int row_count = 2 * course_count;

// The runs as kept now; today's rows stay empty when the clock cannot tell the date.
void read_rows(Row (&rows)[row_count], std::string& today)
{
    for (int course = 0; course < course_count; ++course)
        rows[course].kept = read_fastest_run(course, rows[course].run);
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    today = utc_date_text(now);
    int year = 0, month = 0, day = 0;
    if (!utc_date_of(now, year, month, day))
        return;
    for (int course = 0; course < course_count; ++course) {
        Row& row = rows[course_count + course];
        row.kept = read_best_run(course, daily_seed(year, month, day, course), row.run);
    }
}

void draw_list(const Row (&rows)[row_count], const std::string& today, int highlight)
{
    const Texts& texts = screen_texts();
    clear_screen();
    set_font_size(18);
    draw_text(10, 10, texts.watch_heading, make_colour(200, 100, 100));
    int y = first_line_y;
    for (int i = 0; i < row_count; ++i, y += line_spacing) {
        const int course = i % course_count;
        if (i == course_count) {
            const std::string day = std::string(" ") + texts.daily_label + " " + today;
            draw_text(line_x, y, day.c_str(), make_colour(200, 200, 200));
            y += line_spacing;
        }
        // " 初級 最高 1:23.4" as on the records, "   中級 1:40.2" under the day; or none kept.
        const std::string label = (i < course_count ? " " : "   ") + std::string(texts.course_labels[course]);
        const std::string time = i < course_count ? std::string(texts.best_label) + " " + time_text(rows[i].run.ms)
                                                  : time_text(rows[i].run.ms);
        const std::string line = label + " " + (rows[i].kept ? time : texts.watch_none);
        draw_text(line_x, y, line.c_str(), i == highlight ? make_colour(240, 200, 80) : make_colour(200, 200, 200));
    }
    draw_text(line_x, 450, key_words(texts.watch_list_hint, texts.touch.watch_list_hint), make_colour(100, 100, 200));
    present_frame();
}

// The maze around the run's walker, and at the bottom two lines: the run's time with the
// speed or the pause at its right, then the keys; at the goal, how to leave.
void draw_watch_frame(MazeGrid grid, std::int32_t side, const Replay& replay, int speed, bool paused, bool ended)
{
    const Texts& texts = screen_texts();
    const Walker& walker = replay.walker;
    clear_screen();
    draw_maze_view(grid, side, walker.col, walker.row, walker.facing, walker.step_count);
    fill_rectangle(0, band_top, 480, 480 - band_top, make_colour(0, 0, 0));
    set_font_size(18);
    const Colour body = make_colour(200, 200, 200);
    const std::string time = time_text(replay.run->ms);
    draw_text(line_x, band_top + 4, time.c_str(), body);
    draw_text(line_x, band_top + 26, ended ? texts.watch_end : key_words(texts.watch_keys, texts.touch.watch_keys), make_colour(100, 100, 200));
    const char* state = ended ? "" : paused ? texts.pause_heading : speed > 1 ? texts.watch_fast : "";
    if (*state)
        draw_text(470 - text_width(state), band_top + 4, state, make_colour(240, 200, 80));
    present_frame();
}

// The run has nothing more to show: its walker is on the goal, or (a run not of this maze)
// its moves are all taken.
bool finished(const Replay& replay, MazeGrid grid, std::int32_t side)
{
    return replay_at_goal(replay, grid, side) || replay.next >= replay.run->moves.size();
}

// Controls read on every frame act once a press, not while held.
struct Press {
    int control;
    bool was_held;
};

bool pressed(Press& press)
{
    const bool held = control_held(press.control);
    const bool now = held && !press.was_held;
    press.was_held = held;
    return now;
}

}

int watch_run(const RunRecording& run)
{
    const OwnedMazeGrid owned = seeded_maze(run.course, run.seed);
    if (!owned || quit_requested)
        return quit_requested ? 1 : 0;
    const MazeGrid grid = owned.get();
    const std::int32_t side = course_side(run.course);
    Replay replay;
    replay.run = &run;
    std::uint32_t frame = 0;
    int speed = 1;
    bool paused = false;
    // The key that chose the run may still be held: only a press from now on counts.
    Press faster{control_confirm, true};
    Press pause{control_pause, true};
    Press leave{control_cancel, true};
    for (;;) {
        const std::uint32_t frame_start = static_cast<std::uint32_t>(clock_ms());
        const bool ended = finished(replay, grid, side);
        draw_watch_frame(grid, side, replay, speed, paused, ended);
        if (ended) {
            next_input();
            return quit_requested ? 1 : 0;
        }
        // As in the run: a frame shows the walker, then takes that frame's move.
        for (int i = 0; i < (paused ? 0 : speed) && !finished(replay, grid, side); ++i)
            advance_replay(replay, grid, side, frame++);
        pump_into_quit();
        if (quit_requested)
            return 1;
        if (pressed(leave)) {
            play_sound(cancel_sound);
            return 0;
        }
        if (pressed(faster)) {
            speed = speed == 1 ? fast_speed : 1;
            play_sound(cursor_sound);
        }
        if (pressed(pause)) {
            paused = !paused;
            play_sound(cursor_sound);
        }
        pace_frame(frame_start);
        if (quit_requested)
            return 1;
    }
}

void show_watch_runs()
{
    if (quit_requested)
        return;
    Row rows[row_count];
    std::string today;
    read_rows(rows, today);
    // On the first run there is to watch: Enter at once plays it.
    int highlight = 0;
    while (highlight + 1 < row_count && !rows[highlight].kept)
        ++highlight;
    if (!rows[highlight].kept)
        highlight = 0;
    for (;;) {
        draw_list(rows, today, highlight);
        const int key = next_input();
        if (quit_requested)
            return;
        const Move move = move_of(key);
        if (move == Move::leave) {
            play_sound(cancel_sound);
            return;
        }
        if (move_highlight(move, highlight, row_count) || move != Move::confirm)
            continue;
        if (!rows[highlight].kept) {
            play_sound(cancel_sound);
            continue;
        }
        play_sound(select_sound);
        if (watch_run(rows[highlight].run) != 0)
            return;
    }
}
