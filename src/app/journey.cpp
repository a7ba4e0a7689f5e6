#include "app/journey.h"

#include "app/menu_state.h"
#include "core/controls.h"
#include "core/maze_choice.h"
#include "core/maze_code.h"
#include "core/quit.h"
#include "core/random.h"
#include "core/wait.h"
#include "maze/maze_grid.h"
#include "maze/maze_run.h"
#include "platform/files.h"
#include "platform/share.h"
#include "platform/sound.h"
#include "records/best_runs.h"
#include "records/best_times.h"
#include "records/clear_counters.h"
#include "records/daily_history.h"
#include "records/scrambled_file.h"
#include "screens/course_clear.h"
#include "screens/course_select.h"
#include "screens/pause_menu.h"
#include "screens/texts.h"
#include "core/time_text.h"

#include <ctime>
#include <string>

namespace {

// The time, the best and the code beside the congratulation, and the ghost's time when one
// walked. The time and then the run are kept after the clear, so that a times or runs file
// that cannot be written never costs a clear or a time.
ClearNote clear_note(const MazeChoice& maze, std::int64_t run_ms, const RunRecording& run, const RunRecording* ghost)
{
    ClearNote note;
    note.run_ms = run_ms;
    note.code = maze_code_text(maze.course, maze.seed);
    // A time that could not be kept is said on stderr by record_time; it is no new best.
    // The best shown is that of what was played: the day's, the code's or the course's.
    bool new_best = false;
    const std::string today = utc_date_text(static_cast<std::int64_t>(std::time(nullptr)));
    note.new_best = record_time(maze, run_ms, today, new_best) == write_done && new_best;
    note.best_ms = read_best_of(maze);
    // The day's result, for the streak and the history: after the clear and the time, so that
    // a history that cannot be written costs neither. Said on stderr when it is not kept.
    if (maze.kind == MazeKind::daily)
        (void)record_daily_result(maze.date, maze.course, run_ms, today);
    // A run that cannot be kept is said on stderr by keep_run; the clear and time stand.
    bool kept = false;
    (void)keep_run(run, kept);
    note.ghost_ms = ghost ? ghost->ms : -1;
    note.run = run;
    if (ghost)
        note.ghost = *ghost;
    if (maze.kind != MazeKind::fresh) {
        const Texts& texts = screen_texts();
        note.share = "ORVANDEL " + maze.date + " " +
                (maze.kind == MazeKind::daily ? std::string(texts.daily_label) + " " : "") +
                texts.course_labels[maze.course] + " " + time_text(run_ms) + " " + note.code;
        // The run goes with it: in a link where the game is one, else as the text to race.
        const std::string text = run_text(run);
        const std::string link = maze_link(note.code.c_str(), text.c_str());
        note.share += " " + (link.empty() ? text : link);
    }
    return note;
}

// The journey's asked maze while a run is on: the pause, called through a plain pointer,
// leaves there a maze asked for in its options.
MazeChoice* asked_in_run = nullptr;

bool pause_menu(const std::function<void()>& draw_behind) { return run_pause_menu(draw_behind, *asked_in_run); }

// What walks beside the player: the shared run asked for (racing it is why it was asked
// for), else on a maze that can be played again, with ghosts on, the best run kept of that
// maze; false for none.
bool find_ghost(const MazeChoice& maze, RunRecording& ghost)
{
    if (maze.race.course == maze.course && maze.race.seed == maze.seed && maze.race.course >= 0) {
        ghost = maze.race;
        return true;
    }
    if (maze.kind == MazeKind::fresh || player_settings.ghosts == 0)
        return false;
    return read_best_run(maze.course, maze.seed, ghost);
}

// The timer over the maze: as the player chose, by default on a code's and the day's maze,
// whose times are the point of playing them; the journey's fresh mazes stay as they were.
bool timer_shown(const MazeChoice& maze)
{
    return player_settings.race_timer == timer_on_every_maze ||
           (player_settings.race_timer == timer_on_timed_mazes && maze.kind != MazeKind::fresh);
}

}

void run_journey(MazeChoice& asked)
{
    // The course's picture, the maze's and the music: a page may still be fetching them.
    wait_for_files();
    for (;;) {
        selected_course = choose_course(selected_course, asked);
        if (selected_course < 0) {
            // A cancel gives the complement of the highlighted course; remember that course.
            selected_course = -1 - selected_course;
            return;
        }
        wait_ms(1024);
        // Every run its own seed, so that its maze has a code to play it again by.
        const MazeChoice maze = start_maze(selected_course, asked, static_cast<std::int64_t>(std::time(nullptr)));
        random_seed(maze.seed);
        maze_seeded = true;
        play_music("sounds\\music\\loop_16.wav");
        std::int64_t run_ms = -1;
        RunRecording ghost;
        const bool with_ghost = find_ghost(maze, ghost);
        RunRecording run;
        RaceTimer timer;
        const bool timed = timer_shown(maze);
        if (timed) {
            const Texts& texts = screen_texts();
            timer = RaceTimer{read_best_of(maze), texts.time_label, texts.best_label};
        }
        asked_in_run = &asked;
        const int result = run_maze(selected_course, pause_menu, &run_ms, false, player_move, &run,
                                    with_ghost ? &ghost : nullptr, timed ? &timer : nullptr);
        asked_in_run = nullptr;
        run.seed = maze.seed;
        run.ms = run_ms;
        // The clear is counted on the goal frame, before the pauses: a page reloaded or a
        // tab closed meanwhile does not lose it, as a closed window does not. One that
        // could not be stored is congratulated all the same, and the player is told that
        // it was not kept; its count stays as it was. The time is kept after it.
        const bool recorded = result >= 0 && record_clear(selected_course) == write_done;
        const ClearNote note = result >= 0 ? clear_note(maze, run_ms, run, with_ghost ? &ghost : nullptr) : ClearNote{};
        if (result >= 0)
            hold_goal_frame();
        stop_music();
        wait_ms(1024);
        if (result >= 0) {
            show_course_clear(selected_course, recorded, &note);
            return;
        }
        if (quit_requested)
            return;
    }
}
