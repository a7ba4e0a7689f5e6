#include "core/assets.h"

#include "platform/pictures.h"
#include "platform/sound.h"

int title_logo = -1;
int title_picture = -1;
int message_window = -1;
int icon_sheet = -1;
int menu_cursor = -1;
int goal_tile = -1;
int course_picture = -1;
int records_picture = -1;
int castle_sheet = -1;
int floor_tile = -1;
int wall_tile = -1;
int walker_sheet = -1;
int walker_frames[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
int cursor_sound = -1;
int select_sound = -1;
int cancel_sound = -1;

void load_assets()
{
    // No result is tested: a failed load leaves -1 and the game runs on without it.
    set_colour_key(0, 0, 0);
    title_logo = load_picture("graphics\\system\\title.bmp");
    set_colour_key(255, 255, 255);
    title_picture = load_picture("graphics\\system\\4446909.jpg");
    message_window = load_picture("graphics\\system\\window_ch.png");
    icon_sheet = load_picture("graphics\\icon\\my0031.png");
    menu_cursor = cut_picture(48, 312, 24, 24, icon_sheet);
    goal_tile = cut_picture(312, 360, 24, 24, icon_sheet);
    course_picture = load_picture("graphics\\system\\4030539.jpg");
    records_picture = load_picture("graphics\\system\\2894123.jpg");
    castle_sheet = load_picture("graphics\\icon\\castle01_c.png");
    floor_tile = cut_picture(0, 128, 24, 24, castle_sheet);
    wall_tile = cut_picture(12, 216, 24, 24, castle_sheet);
    set_colour_key(0, 117, 117);
    walker_sheet = load_picture("graphics\\icon\\akich_b.png");
    // Two steps per facing, side by side: even step at x 72, odd at x 120.
    for (int facing = 0; facing < 4; ++facing) {
        const int top = 134 + 32 * facing;
        walker_frames[facing * 2] = cut_picture(72, top, 24, 24, walker_sheet);
        walker_frames[facing * 2 + 1] = cut_picture(120, top, 24, 24, walker_sheet);
    }
    cursor_sound = load_sound("sounds\\sound_effect\\cursor.wav");
    select_sound = load_sound("sounds\\sound_effect\\select.wav");
    cancel_sound = load_sound("sounds\\sound_effect\\cancel.wav");
}
