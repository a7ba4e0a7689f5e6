#include "screens/code_entry.h"

#include "core/assets.h"
#include "core/maze_choice.h"
#include "core/maze_code.h"
#include "core/quit.h"
#include "maze/run_replay.h"
#include "platform/input.h"
#include "platform/share.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/parchment.h"
#include "screens/race_refused.h"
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

// A shared run in a pasted text: the share line's last word, a link's run=, or a run text
// alone; "" when there is none.
std::string run_in(const std::string& pasted)
{
    std::string found;
    std::size_t at = 0;
    while (at < pasted.size()) {
        const std::size_t start = pasted.find_first_not_of(" \t\r\n", at);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(pasted.find_first_of(" \t\r\n", start), pasted.size());
        const std::string word = pasted.substr(start, end - start);
        const std::size_t run = word.find("run=");
        if (run != std::string::npos)
            found = word.substr(run + 4, word.find('&', run) - (run + 4));
        else if (word.rfind("r1", 0) == 0)
            found = word;
        at = end;
    }
    return found;
}

// The run a pasted text carries, checked: problem tells why it cannot be raced.
MazeChoice pasted_race(const std::string& pasted, RunProblem& problem)
{
    RunRecording run;
    const std::string text = run_in(pasted);
    problem = read_run_text(text.empty() ? pasted : text, run);
    std::uint32_t goal_frame = 0;
    if (problem == RunProblem::fine)
        problem = check_run(run, goal_frame);
    if (problem != RunProblem::fine)
        return MazeChoice{};
    return MazeChoice{MazeKind::code, run.course, run.seed, "", run};
}

bool paste_asked(int key) { return key == key_v && (key_held(key_left_ctrl) || key_held(key_right_ctrl)); }

void draw_entry_frame(const std::string& code, int cursor, const char* refused)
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
    for (int i = 0; i < 3; ++i)
        draw_text(40, 300 + 28 * i, key_words(texts.code_help[i], texts.touch.code_help[i]), make_colour(0, 0, 0));
    if (refused)
        draw_text(40, 388, refused, make_colour(200, 0, 0));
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
    const char* refused = nullptr;
    for (;;) {
        draw_entry_frame(code, cursor, refused);
        const int key = next_input();
        if (quit_requested)
            return MazeChoice{};
        refused = nullptr;
        if (paste_asked(key)) {
            // A shared run is raced at once; one that cannot be is said, and kept nowhere.
            RunProblem problem = RunProblem::fine;
            const MazeChoice race = pasted_race(paste_from_clipboard(), problem);
            if (problem == RunProblem::fine) {
                play_sound(select_sound);
                return race;
            }
            refused = run_problem_text(problem);
            play_sound(cancel_sound);
            take_typed_text();
            continue;
        }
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
            refused = screen_texts().code_refused;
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
