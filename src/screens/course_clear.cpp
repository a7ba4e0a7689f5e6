#include "screens/course_clear.h"

#include "core/assets.h"
#include "core/courses.h"
#include "core/quit.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/screen_input.h"
#include "screens/texts.h"

namespace {

// No font size is set here: course selection, always shown before, left it at 18.
void draw_clear_frame(int award, bool recorded)
{
    const Texts& texts = screen_texts();
    clear_screen();
    draw_picture(20, 182, message_window, 1);
    draw_text(50, 212, texts.clear_lines[0], make_colour(0, 0, 0));
    draw_formatted_text(50, 236, make_colour(0, 0, 0), texts.clear_lines[1], award);
    if (!recorded)
        draw_text(50, 260, texts.clear_not_recorded, make_colour(0, 0, 0));
    present_frame();
}

}

int show_course_clear(std::int32_t course, bool recorded)
{
    if (quit_requested)
        return 1;
    const int award = course_award(course);
    for (;;) {
        draw_clear_frame(award, recorded);
        const int key = next_input();

        if (confirmed(key))
            return 0;
        if (quit_requested)
            return 1;
    }
}
