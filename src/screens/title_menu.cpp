#include "screens/title_menu.h"

#include "core/assets.h"
#include "core/controls.h"
#include "core/player_settings.h"
#include "core/quit.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/daily_choice.h"
#include "screens/options_screen.h"
#include "screens/screen_input.h"
#include "screens/texts.h"

namespace {

constexpr int entry_count = 4;
constexpr int journey_entry = 1;
constexpr int entry_x = 195;
constexpr int first_entry_y = 350;
constexpr int entry_spacing = 24;
// The cursor icon stands left of its entry and a little above it.
constexpr int cursor_x = entry_x - 27;
constexpr int cursor_rise = 2;
constexpr int daily_hint_right = 474;

void draw_title_frame(int highlight)
{
    clear_screen();
    draw_picture(30, 20, title_logo, 1);
    draw_picture_stretched(80, 90, 400, 330, title_picture, 0);
    const Texts& texts = screen_texts();
    set_font_size(18);
    for (int i = 0; i < entry_count; ++i)
        draw_text(entry_x, first_entry_y + entry_spacing * i, texts.title_entries[i], make_colour(100, 100, 200));
    draw_text(123, 455, texts.title_notice, make_colour(255, 0, 0));
    const int y = first_entry_y + entry_spacing * highlight;
    draw_picture(cursor_x, y - cursor_rise, menu_cursor, 1);
    draw_text(entry_x, y, texts.title_entries[highlight], make_colour(200, 100, 100));
    if (!player_settings.options_seen || !player_settings.daily_seen) {
        // Small and grey, beside the notice, until the player has found each: the day's
        // maze above the options, its right edge where the options' hint ends.
        set_font_size(12);
        // The touch words are longer than the keys: they stand against the right edge.
        if (!player_settings.options_seen && !touch_controls_shown())
            draw_text(402, 459, texts.options_hint, make_colour(150, 150, 150));
        else if (!player_settings.options_seen)
            draw_text(daily_hint_right - text_width(texts.touch.options_hint), 459, texts.touch.options_hint,
                      make_colour(150, 150, 150));
        const char* daily = key_words(texts.daily_hint, texts.touch.daily_hint);
        if (!player_settings.daily_seen)
            draw_text(daily_hint_right - text_width(daily), 443, daily, make_colour(150, 150, 150));
        set_font_size(18);
    }
    present_frame();
}

}

int run_title_menu(std::int32_t opening, MazeChoice& asked)
{
    if (quit_requested)
        return opening;
    int highlight = opening;
    for (;;) {
        // The day's maze asked for without its course (--daily): its choice, before the title.
        if (asked.kind == MazeKind::daily && asked.course < 0)
            asked = run_daily_choice();
        if (quit_requested)
            return highlight;
        draw_title_frame(highlight);
        // A maze asked for (by its code, or the day's of a course) is played at once.
        if (maze_waiting(asked))
            return journey_entry;
        const int key = next_input();

        if (!move_highlight(key, highlight, entry_count) && confirmed(key))
            return highlight;
        if (daily_choice_asked(key)) {
            if (!player_settings.daily_seen) {
                Settings seen = player_settings;
                seen.daily_seen = 1;
                change_player_settings(seen);
            }
            asked = run_daily_choice();
            if (maze_waiting(asked))
                return journey_entry;
        } else if (open_options_if_asked(key, asked) && maze_waiting(asked)) {
            return journey_entry;
        }
        if (quit_requested)
            return highlight;
    }
}
