#include "app/game.h"

#include "app/journey.h"
#include "app/menu_state.h"
#include "core/assets.h"
#include "core/player_settings.h"
#include "core/quit.h"
#include "core/version.h"
#include "core/wait.h"
#include "platform/window.h"
#include "screens/prologue.h"
#include "screens/race_refused.h"
#include "screens/records_screen.h"
#include "screens/title_menu.h"

namespace {

constexpr int title_prologue = 0;
constexpr int title_journey = 1;
constexpr int title_records = 2;
constexpr int title_quit = 3;

}

int run_game(const char* language_option, MazeChoice asked, RunProblem race_refused)
{
    // Without a settings file: a window sized to the display, in the system's language.
    start_player_settings(language_option);
    set_log_output(0);
    set_window_title("ORVANDEL VERSION " ORVANDEL_VERSION);
    set_window_icon(1001);
    set_screen_mode(480, 480, 32, 60);
    if (initialise_platform() == -1)
        return -1;
    player_window_opened();
    load_assets();
    quit_requested = 0;
    show_race_refused(race_refused);

    for (;;) {
        title_cursor = run_title_menu(title_cursor, asked);
        if (title_cursor == title_prologue) {
            show_prologue();
        } else if (title_cursor == title_journey) {
            run_journey(asked);
        } else if (title_cursor == title_records) {
            show_records();
        } else if (title_cursor == title_quit) {
            // The title stays up while select_sound plays out.
            wait_ms(512);
            quit_requested = 1;
        }
        if (quit_requested) {
            // Every change was saved as it was made.
            shutdown_platform();
            return 0;
        }
    }
}
