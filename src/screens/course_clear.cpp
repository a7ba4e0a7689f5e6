#include "screens/course_clear.h"

#include "core/assets.h"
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
#include "screens/time_text.h"

#include <string>

namespace {

// Beside the congratulation: the time at the right of its first line, the best and the
// code under the window, then the share line and how to copy it.
void draw_note(const ClearNote& note, bool copied)
{
    const Texts& texts = screen_texts();
    const std::string time = std::string(texts.time_label) + " " + time_text(note.run_ms);
    draw_text(320, 212, time.c_str(), make_colour(0, 0, 0));
    std::string best = std::string(texts.best_label) + " " + time_text(note.best_ms);
    if (note.new_best)
        best += "  " + std::string(texts.new_best);
    draw_text(30, 300, best.c_str(), make_colour(200, 200, 200));
    const std::string code = std::string(texts.code_label) + ": " + note.code;
    draw_text(30, 324, code.c_str(), make_colour(200, 200, 200));
    if (note.share.empty())
        return;
    draw_text(30, 360, note.share.c_str(), make_colour(200, 200, 200));
    draw_text(30, 384, copied ? texts.copied : texts.copy_hint, make_colour(100, 100, 200));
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
        if (quit_requested)
            return 1;
    }
}
