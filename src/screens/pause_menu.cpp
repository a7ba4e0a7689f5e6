/*
 * Draws the pause window over the caller's frame and loops until the run goes on (false) or ends
 * (true). draw_behind is called anew for every frame, so the picture behind comes back after the
 * options page has covered the screen. Inputs are tried in a fixed order: moving, confirming,
 * pausing again or cancelling, and last asking for the options. The loop then looks in asked,
 * since a waiting maze ends the run.
 */
#include "screens/pause_menu.h"

#include "core/assets.h"
#include "core/controls.h"
#include "core/quit.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/options_screen.h"
#include "screens/parchment.h"
#include "screens/screen_input.h"
#include "screens/texts.h"

#include <string>

namespace {

enum Entry { entry_resume, entry_options, entry_give_up, entry_count };

// Above the walker, who stands at the centre of the view: the player sees where they were.
constexpr int left = 130;
constexpr int top = 48;
constexpr int right = 350;
constexpr int bottom = 232;
constexpr int entry_x = 190;
constexpr int first_entry_y = 106;
constexpr int entry_spacing = 28;

void draw_pause_frame(const std::function<void()>& draw_behind, int highlight)
{
    const Texts& texts = screen_texts();
    clear_screen();
    draw_behind();
    draw_parchment(left, top, right, bottom);
    set_font_size(18);
    draw_text(left + 24, top + 22, texts.pause_heading, make_colour(0, 0, 0));
    for (int i = 0; i < entry_count; ++i) {
        const bool lit = i == highlight;
        const int y = first_entry_y + entry_spacing * i;
        if (lit)
            draw_picture(entry_x - 27, y - 2, menu_cursor, 1);
        draw_text(entry_x, y, texts.pause_entries[i], lit ? make_colour(200, 100, 100) : make_colour(0, 0, 0));
    }
    // The maze's code, to play it again or give it to someone.
    const std::string code = std::string(texts.code_label) + ": " + playing_code();
    // Below the last entry: 106 + 28 * 3 + 6 = 196, inside the window, which ends at 232.
    draw_text(left + 24, first_entry_y + entry_spacing * entry_count + 6, code.c_str(), make_colour(0, 0, 0));
    present_frame();
}

bool pause_again(int key)
{
    return key == bound_key(control_pause) || (key == -1 && (joypad_state(1) & bound_pad_bit(control_pause)));
}

}

bool run_pause_menu(const std::function<void()>& draw_behind, MazeChoice& asked)
{
    int highlight = entry_resume;
    for (;;) {
        // Tested at the top as well, because the options opened further down may return with
        // quit_requested set.
        if (quit_requested)
            return true;
        draw_pause_frame(draw_behind, highlight);
        const int key = next_input();
        if (quit_requested)
            return true;
        if (move_highlight(key, highlight, entry_count))
            continue;
        if (page_confirm_pressed(key)) {
            if (highlight == entry_give_up)
                return true;  // the maze's own cancel sounds
            play_sound(select_sound);
            if (highlight == entry_resume)
                return false;
            open_options(asked);
        } else if (pause_again(key) || cancelled(key)) {
            // pause_again is tried first and is silent; cancelled plays the cancel sound itself.
            return false;
        } else {
            // The result is not needed: maze_waiting decides from asked.
            open_options_if_asked(key, asked);
        }
        // A maze asked for in the options ends this run: course selection then starts it.
        if (maze_waiting(asked))
            return true;
    }
}
