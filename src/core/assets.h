#pragma once
// Handles of every picture and sound, loaded once at start-up; -1 where a load failed.

extern int title_logo;
extern int title_picture;
extern int message_window;
extern int icon_sheet;
extern int menu_cursor;
extern int goal_tile;
extern int course_picture;
extern int records_picture;
extern int castle_sheet;
extern int floor_tile;
extern int wall_tile;
extern int walker_sheet;
// Indexed by facing * 2 + (step count & 1): up, right, down, left, even step first.
extern int walker_frames[8];
extern int cursor_sound;
extern int select_sound;
extern int cancel_sound;

// Loads the asset table in its order with its colour keys.
void load_assets();
