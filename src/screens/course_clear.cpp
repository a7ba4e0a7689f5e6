#include "screens/course_clear.h"

#include "core/assets.h"
#include "core/controls.h"
#include "core/courses.h"
#include "core/quit.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/share.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/screen_input.h"
#include "screens/texts.h"
#include "core/time_text.h"
#include "screens/whole_maze.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The note's lines start at note_x and end by note_right, the same margin on each side; the
// time ends by the message window's inner edge.
constexpr int note_x = 30;
constexpr int note_right = 450;
constexpr int time_x = 320;
constexpr int line_height = 24;
constexpr int share_top = 360;
// Four lines of the share and the hint under them still end above the screen's bottom.
constexpr int share_lines_most = 4;

// The bytes of the UTF-8 character that starts at text[at].
std::size_t char_length(const std::string& text, std::size_t at)
{
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const std::size_t length = c < 0xC0 ? 1 : c < 0xE0 ? 2
                                          : c < 0xF0   ? 3
                                                       : 4;
    return std::min(length, text.size() - at);
}

// A word split where a link may be cut: after a '/' (but neither inside nor just after the
// "//" of "https://") and before a '?' or an '&'. Other words are one piece.
std::vector<std::string> pieces_of(const std::string& word)
{
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        const bool after_slash = word[i - 1] == '/' && word[i] != '/' && (i < 2 || word[i - 2] != '/');
        if (after_slash || word[i] == '?' || word[i] == '&') {
            pieces.push_back(word.substr(from, i - from));
            from = i;
        }
    }
    pieces.push_back(word.substr(from));
    return pieces;
}

// The text cut into lines no wider than width: at spaces, or inside a link where it may be
// cut; a piece wider than a whole line is cut between its characters.
std::vector<std::string> wrapped(const std::string& text, int width)
{
    std::vector<std::string> lines;
    std::string line;
    const auto fits = [&](const std::string& candidate) { return text_width(candidate.c_str()) <= width; };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        bool first = true;
        for (const std::string& piece : word.empty() ? std::vector<std::string>{} : pieces_of(word)) {
            const std::string joint = first && !line.empty() ? " " : "";
            first = false;
            if (fits(line + joint + piece)) {
                line += joint + piece;
                continue;
            }
            if (fits(piece)) {
                if (!line.empty())
                    lines.push_back(line);
                line = piece;
                continue;
            }
            // No line holds it: it fills this one and goes on in the next.
            line += joint;
            for (std::size_t i = 0; i < piece.size();) {
                const std::string next = piece.substr(i, char_length(piece, i));
                if (!line.empty() && !fits(line + next)) {
                    if (line.back() == ' ')
                        line.pop_back();
                    lines.push_back(line);
                    line.clear();
                }
                line += next;
                i += next.size();
            }
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// At most most lines; a share longer than they hold ends in "..." (the clipboard has it
// whole).
std::vector<std::string> share_lines(const std::string& share, int most)
{
    const int width = note_right - note_x;
    std::vector<std::string> lines = wrapped(share, width);
    if (lines.size() <= static_cast<std::size_t>(most))
        return lines;
    lines.resize(most);
    std::string& last = lines.back();
    while (!last.empty() && text_width((last + "...").c_str()) > width) {
        std::size_t start = last.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(last[start]) & 0xC0) == 0x80)
            --start;
        last.erase(start);
    }
    last += "...";
    return lines;
}

// How the run went against the ghost, to the tenth the times are shown in.
std::string ghost_result(std::int64_t run_ms, std::int64_t ghost_ms)
{
    const Texts& texts = screen_texts();
    const std::int64_t apart = run_ms - ghost_ms;
    if (apart / 100 == 0)
        return texts.ghost_level;
    std::string line = apart < 0 ? texts.ghost_won : texts.ghost_lost;
    line.replace(line.find("%s"), 2, time_text(apart < 0 ? -apart : apart));
    return line;
}

// Beside the congratulation: the time at the right of its first line, the best and the
// code under the window, then the share line, over as many lines as it takes, and how to
// copy it.
void draw_note(const ClearNote& note, bool copied)
{
    const Texts& texts = screen_texts();
    const std::string time = std::string(texts.time_label) + " " + time_text(note.run_ms);
    // A time of many minutes moves left rather than past the window.
    draw_text(std::min(time_x, note_right - text_width(time.c_str())), 212, time.c_str(), make_colour(0, 0, 0));
    std::string best = std::string(texts.best_label) + " " + time_text(note.best_ms);
    if (note.new_best)
        best += "  " + std::string(texts.new_best);
    draw_text(note_x, 300, best.c_str(), make_colour(200, 200, 200));
    const std::string code = std::string(texts.code_label) + ": " + note.code;
    draw_text(note_x, 324, code.c_str(), make_colour(200, 200, 200));
    if (note.run.course >= 0) {
        const char* hint = key_words(texts.whole_maze_hint, texts.touch.whole_maze_hint);
        draw_text(note_right - text_width(hint), 324, hint, make_colour(100, 100, 200));
    }
    // The race against a ghost has a line of its own under the code; the share then gives
    // up one of its lines, so that the hint under it stays on the screen.
    int y = share_top;
    int most = share_lines_most;
    if (note.ghost_ms >= 0) {
        draw_text(note_x, 348, ghost_result(note.run_ms, note.ghost_ms).c_str(), make_colour(200, 200, 200));
        y += line_height;
        --most;
    }
    if (note.share.empty())
        return;
    for (const std::string& line : share_lines(note.share, most)) {
        draw_text(note_x, y, line.c_str(), make_colour(200, 200, 200));
        y += line_height;
    }
    draw_text(note_x, y, copied ? texts.copied : texts.copy_hint, make_colour(100, 100, 200));
}

// No font size is set here: course selection, always shown before, left it at 18.
void draw_clear_frame(int award, bool recorded, const ClearNote* note, bool copied)
{
    const Texts& texts = screen_texts();
    clear_screen();
    draw_picture(20, 182, message_window, 1);
    draw_text(50, 212, texts.clear_lines[0], make_colour(0, 0, 0));
    draw_formatted_text(50, 236, make_colour(0, 0, 0), texts.clear_lines[1], award);
    if (!recorded)
        draw_text(50, 260, texts.clear_not_recorded, make_colour(0, 0, 0));
    if (note)
        draw_note(*note, copied);
    present_frame();
}

bool copy_asked(int key) { return key == key_c || (key == -1 && (joypad_state(1) & pad_button_3)); }

// The page's touch controls have no M: their Pause button presses the pause key.
bool whole_maze_asked(int key)
{
    return key == key_m || key == bound_key(control_pause) ||
            (key == -1 && (joypad_state(1) & (pad_button_4 | bound_pad_bit(control_pause))));
}

}

int show_course_clear(std::int32_t course, bool recorded, const ClearNote* note)
{
    if (quit_requested)
        return 1;
    const int award = course_award(course);
    bool copied = false;
    for (;;) {
        draw_clear_frame(award, recorded, note, copied);
        const int key = next_input();

        if (confirmed(key))
            return 0;
        if (note && !note->share.empty() && copy_asked(key)) {
            copied = copy_to_clipboard(note->share.c_str()) == 0;
            play_sound(copied ? select_sound : cancel_sound);
        }
        if (note && note->run.course >= 0 && whole_maze_asked(key)) {
            play_sound(cursor_sound);
            show_whole_maze(note->run, note->ghost.course >= 0 ? &note->ghost : nullptr);
        }
        if (quit_requested)
            return 1;
    }
}
