/*
 * Draws the options page with its controls and help pages, and turns inputs into changed settings,
 * opened pages or a maze to play. Each page is a loop that draws the whole frame, waits in
 * next_input, stops if quit_requested is set, then acts on the Move from move_of. Changes go
 * through change_settings, and the next frame reads player_settings again to show the result. Only
 * the course of the day's maze is kept here instead. run_options_screen hands back a maze choice,
 * where kind fresh means that none was asked for.
 */
#include "screens/options_screen.h"

#include "core/assets.h"
#include "core/controls.h"
#include "core/maze_choice.h"
#include "core/player_settings.h"
#include "core/quit.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/code_entry.h"
#include "screens/key_names.h"
#include "screens/parchment.h"
#include "screens/screen_input.h"
#include "screens/texts.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace {

// The order matters three times: it indexes options_rows, gives the place on the page, and lets
// row >= row_controls pick the rows that open something. Ghosts and timer are settings that stand
// after that point, so change_row and run_options_screen both name them as exceptions; another
// setting added at the end needs the same in both.
enum Row {
    row_language,
    row_scale,
    row_fullscreen,
    row_fill,
    row_music,
    row_effects,
    row_controls,
    row_help,
    row_code,
    row_daily,
    row_ghosts,  // after every other row, so that each row above keeps its place
    row_timer,
    row_count
};

// The course the day's maze row offers.
int daily_course = 0;

// Same order as language_choices in the texts, since one index serves both; the wrap in change_row
// counts on three entries.
constexpr const char* language_codes[] = {"auto", "ja", "en"};
constexpr int label_x = 60;
constexpr int value_x = 280;
constexpr int first_row_y = 96;
constexpr int row_spacing = 28;
constexpr int help_line_spacing = 22;
constexpr int prompt_y = 410;
constexpr int largest_volume = 10;
// The controls page: the seven keys, the three buttons, then restoring the defaults.
constexpr int button_rows = control_count - first_button_control;
// This is also the index of the last row, so the page has restore_row + 1 rows: 7 + 3 = 10, hence
// rows 0 to 10.
constexpr int restore_row = control_count + button_rows;

// Up and down, with cursor_sound when the row moved: true when the move was one of them.
bool step_row(Move move, int& row, int count)
{
    // At either end move_highlight returns false, but the move still counts as handled, so the
    // callers just redraw.
    return move_highlight(move, row, count) || move == Move::up || move == Move::down;
}

// The player's choices changed by edit, applied and saved at once.
template <typename Edit>
void change_settings(Edit edit)
{
    // Edited on a copy, so player_settings still holds the old values while edit runs and when
    // change_player_settings is called.
    Settings after = player_settings;
    edit(after);
    change_player_settings(after);
}

Colour row_colour(bool highlighted) { return highlighted ? make_colour(200, 100, 100) : make_colour(0, 0, 0); }

void draw_row(int index, int highlight, const char* label, const std::string& value)
{
    const int y = first_row_y + row_spacing * index;
    if (index == highlight)
        draw_picture(label_x - 27, y - 2, menu_cursor, 1);
    draw_text(label_x, y, label, row_colour(index == highlight));
    if (!value.empty())
        draw_text(value_x, y, value.c_str(), row_colour(index == highlight));
}

int language_index()
{
    const auto found = std::find(std::begin(language_codes), std::end(language_codes), player_settings.language);
    return found == std::end(language_codes) ? 0 : static_cast<int>(found - std::begin(language_codes));
}

std::string row_value(int row)
{
    const Texts& texts = screen_texts();
    switch (row) {
    case row_language:
        return texts.language_choices[language_index()];
    case row_scale:
        return std::to_string(player_settings.scale) + "x";
    case row_fullscreen:
        return texts.off_on[player_settings.fullscreen ? 1 : 0];
    case row_fill:
        return texts.off_on[player_settings.fill ? 1 : 0];
    case row_music:
        return std::to_string(player_settings.music_volume);
    case row_effects:
        return std::to_string(player_settings.effects_volume);
    case row_daily:
        return texts.course_labels[daily_course];
    case row_ghosts:
        return texts.off_on[player_settings.ghosts ? 1 : 0];
    case row_timer:
        return texts.timer_choices[std::clamp(player_settings.race_timer, timer_on_no_maze, timer_on_every_maze)];
    default:
        return "";
    }
}

void draw_options_frame(int highlight)
{
    const Texts& texts = screen_texts();
    begin_parchment_page(texts.options_heading);
    for (int row = 0; row < row_count; ++row)
        draw_row(row, highlight, texts.options_rows[row], row_value(row));
    present_frame();
}

// Left or right on a row: choices go round, numbers stop at their ends. The cursor sound is
// the sample of a new effects volume.
void change_row(int row, int step)
{
    // Handled apart from the settings: daily_course is not saved and lasts only as long as the
    // program runs.
    if (row == row_daily) {
        // Adding 3 keeps the sum from going negative, where % would give a negative index: left
        // from 0 is (0 - 1 + 3) % 3 = 2.
        daily_course = (daily_course + step + 3) % 3;
        play_sound(cursor_sound);
        return;
    }
    // Controls, help and code have no value to step, so left and right do nothing there and make
    // no sound.
    if (row >= row_controls && row != row_ghosts && row != row_timer)
        return;
    change_settings([&](Settings& s) {
        switch (row) {
        case row_language:
            s.language = language_codes[(language_index() + step + 3) % 3];
            break;
        case row_scale:
            // A stored scale above the largest drops to it on a step either way: 4 with a largest
            // of 2 becomes 2.
            s.scale = std::clamp(s.scale + step, 1, largest_window_scale());
            break;
        case row_fullscreen:
            s.fullscreen = !s.fullscreen;
            break;
        case row_fill:
            s.fill = !s.fill;
            break;
        case row_music:
            s.music_volume = std::clamp(s.music_volume + step, 0, largest_volume);
            break;
        case row_effects:
            s.effects_volume = std::clamp(s.effects_volume + step, 0, largest_volume);
            break;
        case row_ghosts:
            s.ghosts = !s.ghosts;
            break;
        case row_timer:
            // Round the three, either way.
            s.race_timer = (s.race_timer + step + timer_on_every_maze + 1) % (timer_on_every_maze + 1);
            break;
        default:
            break;
        }
    });
    // Must follow change_settings to be heard at the new volume; it also sounds when a number was
    // already at its end.
    play_sound(cursor_sound);
}

std::string binding_value(int row)
{
    if (row < control_count)
        return key_name(bound_key(row));
    // A key row's index is its control number, but button rows start at control_count: the first
    // of them, row 7, becomes 7 - 7 + first_button_control.
    const int* button = button_of_control(player_settings, row - control_count + first_button_control);
    return format_value(screen_texts().button_name, button ? *button : 0);
}

void draw_controls_frame(int highlight, const char* prompt)
{
    const Texts& texts = screen_texts();
    begin_parchment_page(texts.controls_heading);
    for (int row = 0; row < control_count; ++row)
        draw_row(row, highlight, texts.control_names[row], binding_value(row));
    for (int i = 0; i < button_rows; ++i)
        draw_row(control_count + i, highlight, texts.pad_control_names[i], binding_value(control_count + i));
    draw_row(restore_row, highlight, texts.restore_controls, "");
    if (prompt)
        draw_text(label_x, prompt_y, prompt, make_colour(0, 0, 200));
    present_frame();
}

// Waits for the row's new key or button and binds it. Escape keeps the old one, except on
// the cancel row, where it is the key asked for; F1 always opens the options.
void rebind(int row)
{
    const bool key_row = row < control_count;
    draw_controls_frame(row, key_row ? screen_texts().press_key : screen_texts().press_button);
    // The raw key, not move_of: the arrows and Enter must be bindable here instead of moving the
    // highlight.
    const int key = next_input();
    if (quit_requested)
        return;
    // Asking for a key above 0 leaves out the joypad's -1. Comparing row with control_cancel works
    // because key rows are numbered as their controls.
    if (key_row && key > 0 && key != key_f1 && (key != key_escape || row == control_cancel)) {
        change_settings([&](Settings& s) { bind_key(s, row, key); });
        play_sound(select_sound);
        return;
    }
    if (!key_row && key == -1) {
        const int pad = joypad_state(1);
        // Lowest number first, and only one is bound: with buttons 2 and 5 held together, 2 wins.
        for (int button = 1; button <= 24; ++button)
            if (pad & (pad_button_1 << (button - 1))) {
                change_settings([&](Settings& s) { bind_button(s, row - control_count + first_button_control, button); });
                play_sound(select_sound);
                return;
            }
    }
    // Anything unsuitable ends here after a single try, the old binding kept: a joypad input on a
    // key row, or a key on a button row.
    play_sound(cancel_sound);
}

void run_controls_page()
{
    int highlight = 0;
    for (;;) {
        draw_controls_frame(highlight, nullptr);
        const Move move = move_of(next_input());
        if (quit_requested)
            return;
        if (step_row(move, highlight, restore_row + 1))
            continue;
        if (move == Move::leave) {
            play_sound(cancel_sound);
            return;
        }
        if (move != Move::confirm)
            continue;
        if (highlight == restore_row) {
            change_settings([](Settings& s) { restore_default_controls(s); });
            play_sound(select_sound);
        } else {
            rebind(highlight);
        }
    }
}

void draw_help_frame()
{
    const Texts& texts = screen_texts();
    begin_parchment_page(texts.help_heading);
    // One y runs through both lists: after seven controls the help lines start at 96 + 7 * 28 =
    // 292.
    int y = first_row_y;
    for (int control = 0; control < control_count; ++control, y += row_spacing) {
        std::string line = std::string(texts.control_names[control]) + ": " + key_name(bound_key(control));
        if (const int* button = button_of_control(player_settings, control))
            line += ", " + format_value(texts.button_name, *button);
        draw_text(label_x, y, line.c_str(), make_colour(0, 0, 0));
    }
    // Closer than the rows, so that every line fits on the parchment.
    for (const char* line : texts.help_lines) {
        draw_text(label_x, y, line, make_colour(0, 0, 0));
        y += help_line_spacing;
    }
    present_frame();
}

void show_help_page()
{
    for (;;) {
        draw_help_frame();
        const Move move = move_of(next_input());
        if (quit_requested)
            return;
        if (move == Move::confirm || move == Move::leave) {
            play_sound(cancel_sound);
            return;
        }
    }
}

}

MazeChoice run_options_screen()
{
    // Comes before change_settings, so that a closing game does not mark the options as seen.
    if (quit_requested)
        return MazeChoice{};
    // The scale row shows the player's own scale, which a small screen may have cut down for
    // now; the window's own changes are in the settings as soon as they are made.
    change_settings([](Settings& s) { s.options_seen = 1; });
    int highlight = 0;
    for (;;) {
        draw_options_frame(highlight);
        const Move move = move_of(next_input());
        if (quit_requested)
            return MazeChoice{};
        if (step_row(move, highlight, row_count))
            continue;
        if (move == Move::leave) {
            play_sound(cancel_sound);
            return MazeChoice{};
        }
        if (move == Move::left || move == Move::right) {
            change_row(highlight, move == Move::left ? -1 : 1);
        } else if (move == Move::confirm && highlight == row_daily) {
            // Played at once: the options close and the day's maze of the course starts.
            play_sound(select_sound);
            // The time is taken at the confirm, not when the page opened, so time spent on the
            // page counts.
            return daily_maze(daily_course, static_cast<std::int64_t>(std::time(nullptr)));
        } else if (move == Move::confirm && highlight >= row_controls && highlight != row_ghosts &&
                   highlight != row_timer) {
            // Only controls, help and code get here, as the daily row was taken above. A code
            // entry that returns kind fresh brings the player back to the options.
            play_sound(select_sound);
            if (highlight == row_controls)
                run_controls_page();
            else if (highlight == row_help)
                show_help_page();
            else if (const MazeChoice asked = run_code_entry(); asked.kind != MazeKind::fresh)
                return asked;
        } else if (move == Move::confirm) {
            // A joypad player goes round a row's choices with confirm.
            change_row(highlight, 1);
        }
    }
}

// The joypad is asked only for a joypad input, so a held Start cannot turn a key press into a
// request.
bool options_asked(int key) { return key == key_f1 || (key == -1 && (joypad_state(1) & (pad_start | pad_back))); }

void open_options(MazeChoice& asked)
{
    // Written only for a real maze, so leaving the options does not wipe a choice already in
    // asked.
    if (const MazeChoice maze = run_options_screen(); maze.kind != MazeKind::fresh)
        asked = maze;
}

bool open_options_if_asked(int key, MazeChoice& asked)
{
    if (!options_asked(key))
        return false;
    open_options(asked);
    return true;
}
