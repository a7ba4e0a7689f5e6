#include "screens/course_clear.h"

#include "core/assets.h"
#include "core/courses.h"
#include "core/quit.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

// No font size is set here: course selection, always shown before, left it at 18.
void draw_clear_frame(int award)
{
    clear_screen();
    draw_picture(20, 182, message_window, 1);
    draw_text(50, 212, "おめでとうございます。", make_colour(0, 0, 0));
    draw_formatted_text(50, 236, make_colour(0, 0, 0), "ケスバライトを%d個獲得しました。", award);
    present_frame();
}

}

int show_course_clear(std::int32_t course)
{
    if (quit_requested)
        return 1;
    const int award = course_award(course);
    for (;;) {
        draw_clear_frame(award);
        const int key = wait_for_input();
        quit_requested = static_cast<std::uint8_t>(message_pump());

        if (key == key_enter || (joypad_state(1) & pad_button_1)) {
            play_sound(select_sound);
            return 0;
        }
        if (quit_requested)
            return 1;
    }
}
