#include "screens/code_entry.h"

#include "core/assets.h"
#include "core/maze_choice.h"
#include "core/maze_code.h"
#include "core/quit.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/parchment.h"
#include "screens/screen_input.h"
#include "screens/texts.h"

#include <cstring>
#include <string>

namespace {

constexpr int length = 6;
constexpr const char* letters = maze_code_letters;  // what the arrows go through
constexpr int first_x = 168;
constexpr int code_y = 180;
constexpr int slot_width = 24;

int slot_x(int slot) { return first_x + slot * slot_width + (slot >= 3 ? slot_width : 0); }

void draw_entry_frame(const std::string& code, int cursor, bool refused)
{
    const Texts& texts = screen_texts();
    begin_parchment_page(texts.code_heading);
    for (int slot = 0; slot < length; ++slot) {
        const char letter[2] = {code[slot], '\0'};
        const bool lit = slot == cursor;
        draw_text(slot_x(slot), code_y, letter, lit ? make_colour(200, 100, 100) : make_colour(0, 0, 0));
        if (lit)
            draw_text(slot_x(slot) - 4, code_y + 22, "▲", make_colour(200, 100, 100));
    }
    draw_text(slot_x(3) - slot_width, code_y, "-", make_colour(0, 0, 0));
    draw_text(40, 300, texts.code_help[0], make_colour(0, 0, 0));
    draw_text(40, 328, texts.code_help[1], make_colour(0, 0, 0));
    if (refused)
        draw_text(40, 380, texts.code_refused, make_colour(200, 0, 0));
    present_frame();
}

// The letter or digit a typed character stands for, in capitals; 0 for anything else.
char code_letter(char typed)
{
    const char letter = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
    return letter != 0 && std::strchr("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", letter) ? letter : 0;
}

// Puts the letters typed since the last look into the code from the cursor on: true when
// there was one.
bool take_letters(std::string& code, int& cursor)
{
    bool any = false;
    for (const char typed : take_typed_text())
        if (const char letter = code_letter(typed)) {
            code[cursor] = letter;
            cursor = (cursor + 1) % length;
            any = true;
        }
    return any;
}

void step_letter(std::string& code, int cursor, int step)
{
    const char* at = std::strchr(letters, code[cursor]);
    const int count = static_cast<int>(std::strlen(letters));
    const int index = at ? static_cast<int>(at - letters) : 0;
    code[cursor] = letters[(index + step + count) % count];
}

MazeChoice enter_code()
{
    // The code of the maze last played, as a start the player changes.
    std::string code = maze_code_text(playing_maze.course < 0 ? 0 : playing_maze.course, playing_maze.seed);
    code.erase(3, 1);
    int cursor = 0;
    bool refused = false;
    for (;;) {
        draw_entry_frame(code, cursor, refused);
        const int key = next_input();
        if (quit_requested)
            return MazeChoice{};
        refused = false;
        // The letters are what the keys typed, never where they sit: on a German keyboard
        // the key in the place of a US Y types Z.
        const bool letters = take_letters(code, cursor);
        if (letters)
            play_sound(cursor_sound);
        // A key that typed a letter does nothing more, even one bound to a move; the page's
        // own keys type nothing, and act even when a letter typed before comes with them.
        const Move own = key == key_backspace ? Move::left : fixed_move(key);
        const Move move = own != Move::none || (letters && key > 0) ? own : move_of(key);
        if (move == Move::up || move == Move::down) {
            step_letter(code, cursor, move == Move::up ? 1 : -1);
            play_sound(cursor_sound);
        } else if (move == Move::left || move == Move::right) {
            cursor = (cursor + (move == Move::left ? length - 1 : 1)) % length;
            play_sound(cursor_sound);
        } else if (move == Move::leave) {
            play_sound(cancel_sound);
            return MazeChoice{};
        } else if (move == Move::confirm) {
            std::int32_t course = 0;
            std::uint32_t seed = 0;
            if (read_maze_code(code, course, seed)) {
                play_sound(select_sound);
                return MazeChoice{MazeKind::code, course, seed, "", {}};
            }
            refused = true;
            play_sound(cancel_sound);
        }
    }
}

}

MazeChoice run_code_entry()
{
    // Typing only while the page is open: elsewhere the keys are the game's alone.
    set_typing(true);
    const MazeChoice taken = enter_code();
    set_typing(false);
    return taken;
}
