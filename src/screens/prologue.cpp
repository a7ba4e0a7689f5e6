#include "screens/prologue.h"

#include "core/quit.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/screen_input.h"
#include "screens/texts.h"

namespace {

// A line that opens a sentence stands 29 px below the one before; a continuation stands
// 24 px below. The controls follow a wider gap.
constexpr int line_count = 13;
constexpr int line_ys[line_count] = {39, 68, 92, 121, 150, 174, 203, 227, 280, 309, 333, 362, 386};

constexpr int first_control_line = 8;

// The story as it is; the controls in the words of the page's pad and buttons when it is
// played by touch.
const char* prologue_line(const Texts& texts, int i)
{
    return i < first_control_line ? texts.prologue_lines[i]
                                  : key_words(texts.prologue_lines[i], texts.touch.prologue_controls[i - first_control_line]);
}

void draw_prologue_frame()
{
    const Texts& texts = screen_texts();
    clear_screen();
    set_font_size(18);
    draw_text(10, 10, texts.prologue_heading, make_colour(200, 100, 100));
    for (int i = 0; i < line_count; ++i)
        draw_text(10, line_ys[i], prologue_line(texts, i), make_colour(200, 200, 200));
    present_frame();
}

}

void show_prologue()
{
    if (quit_requested)
        return;
    for (;;) {
        draw_prologue_frame();
        const int key = next_input();

        if (leave_page(key) || quit_requested)
            return;
    }
}
