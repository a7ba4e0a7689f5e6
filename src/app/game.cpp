#include "app/game.h"

#include "app/journey.h"
#include "app/menu_state.h"
#include "core/assets.h"
#include "core/language.h"
#include "core/quit.h"
#include "core/settings.h"
#include "core/version.h"
#include "core/wait.h"
#include "platform/window.h"
#include "screens/prologue.h"
#include "screens/records_screen.h"
#include "screens/title_menu.h"

#include <cstdlib>
#include <string>

namespace {

constexpr int title_prologue = 0;
constexpr int title_journey = 1;
constexpr int title_records = 2;
constexpr int title_quit = 3;

// The scale the file names, or 0 when it names none (a first start): the platform then
// chooses one for the display. A line put first decides only when the file has none.
int scale_named(const std::string& text)
{
    const bool named = parse_settings("scale=1\n" + text).scale == parse_settings("scale=2\n" + text).scale;
    return named ? parse_settings(text).scale : 0;
}

// Keeps the window's size and mode as the player left them, then shuts down.
void shut_down(const SettingsFile& file, Settings settings)
{
    settings.scale = window_scale();
    settings.fullscreen = window_mode() == 0 ? 1 : 0;
    save_settings(file, settings);
    shutdown_platform();
}

}

int run_game(const char* language_option)
{
    // Without a settings file: a window sized to the display, in Japanese.
    const SettingsFile file = read_settings_file();
    const Settings settings = parse_settings(file.text);
    language = choose_language(language_option, settings.language, std::getenv("LANGUAGE"), std::getenv("LANG"));
    set_text_language(language == Language::english ? "en" : "ja");
    set_log_output(0);
    change_window_mode(settings.fullscreen ? 0 : 1);
    set_window_scale(scale_named(file.text));
    set_window_title("ORVANDEL VERSION " ORVANDEL_VERSION);
    set_window_icon(1001);
    set_screen_mode(480, 480, 32, 60);
    if (initialise_platform() == -1)
        return -1;
    load_assets();
    quit_requested = 0;

    for (;;) {
        title_cursor = run_title_menu(title_cursor);
        if (title_cursor == title_prologue) {
            show_prologue();
        } else if (title_cursor == title_journey) {
            run_journey();
        } else if (title_cursor == title_records) {
            show_records();
        } else if (title_cursor == title_quit) {
            // The title stays up while select_sound plays out.
            wait_ms(512);
            quit_requested = 1;
        }
        if (quit_requested) {
            shut_down(file, settings);
            return 0;
        }
    }
}
