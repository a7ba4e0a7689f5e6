#include "screens/parchment.h"

#include "core/assets.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

// The message window is 440 x 100 with a frame this deep at top and bottom.
constexpr int window_width = 440;
constexpr int window_height = 100;
constexpr int edge = 12;

}

void draw_parchment(int x1, int y1, int x2, int y2)
{
    // Cut once per loaded window: cuts share its pixels and live as long as it does.
    static int cut_from = -2;
    static int top = -1;
    static int body = -1;
    static int bottom = -1;
    if (cut_from != message_window) {
        cut_from = message_window;
        top = cut_picture(0, 0, window_width, edge, message_window);
        body = cut_picture(0, edge, window_width, window_height - 2 * edge, message_window);
        bottom = cut_picture(0, window_height - edge, window_width, edge, message_window);
    }
    draw_picture_stretched(x1, y1, x2, y1 + edge, top, 1);
    draw_picture_stretched(x1, y1 + edge, x2, y2 - edge, body, 1);
    draw_picture_stretched(x1, y2 - edge, x2, y2, bottom, 1);
}

void begin_parchment_page(const char* heading)
{
    clear_screen();
    draw_parchment(20, 36, 460, 444);
    set_font_size(18);
    draw_text(40, 56, heading, make_colour(0, 0, 0));
}
