#include "app/journey.h"

#include "app/menu_state.h"
#include "core/quit.h"
#include "core/wait.h"
#include "maze/maze_run.h"
#include "platform/sound.h"
#include "records/clear_counters.h"
#include "records/scrambled_file.h"
#include "screens/course_clear.h"
#include "screens/course_select.h"
#include "screens/pause_menu.h"

void run_journey()
{
    for (;;) {
        selected_course = choose_course(selected_course);
        if (selected_course < 0) {
            // A cancel gives the complement of the highlighted course; remember that course.
            selected_course = -1 - selected_course;
            return;
        }
        wait_ms(1024);
        play_music("sounds\\music\\loop_16.wav");
        const int result = run_maze(selected_course, run_pause_menu, false);
        // The clear is counted on the goal frame, before the pauses: a page reloaded or a
        // tab closed meanwhile does not lose it, as a closed window does not. One that
        // could not be stored is congratulated all the same, and the player is told that
        // it was not kept; its count stays as it was.
        const bool recorded = result >= 0 && record_clear(selected_course) == write_done;
        if (result >= 0)
            hold_goal_frame();
        stop_music();
        wait_ms(1024);
        if (result >= 0) {
            show_course_clear(selected_course, recorded);
            return;
        }
        if (quit_requested)
            return;
    }
}
