#pragma once
// Every text the player reads, one table per language (texts_ja.cpp, texts_en.cpp). The
// screens keep the positions; each language's lines fit where the Japanese ones stand.

// What is said of keys, in the words of a page played by touch: its pad and its buttons.
struct TouchWords {
    const char* prologue_controls[5];  // the prologue's last five lines
    const char* options_hint;
    const char* daily_hint;
    const char* whole_maze_hint;
    const char* code_help[3];
    const char* daily_choice_help;
    const char* run_refused_hint;
    const char* watch_list_hint;
    const char* watch_keys;
};

struct Texts {
    const char* title_entries[4];  // prologue, journey, records, quit
    const char* title_notice;      // the maker and the years, in red under the menu
    const char* prologue_heading;
    const char* prologue_lines[13];  // the story, then the controls
    const char* course_heading;
    const char* course_labels[3];    // easiest first
    const char* clear_lines[2];      // the congratulation; the award, formatted with %d
    const char* clear_not_recorded;  // under the award when the clear could not be stored
    const char* records_heading;
    const char* records_lines[4];  // each course's clears, then the gems won; each with %ld
    const char* options_hint;      // small, on the title until the options were first opened
    const char* options_heading;
    // language, window scale, full screen, fill, music volume, effects volume, controls, help,
    // play a code, today's maze, ghosts, the timer
    const char* options_rows[12];
    const char* language_choices[3];  // the system's, Japanese, English
    const char* off_on[2];
    const char* controls_heading;
    const char* control_names[7];  // up, down, left, right, confirm, cancel, pause: keys
    const char* pad_control_names[3];  // confirm, cancel, pause: joypad buttons
    const char* restore_controls;
    const char* press_key;     // while a key row waits for its new key
    const char* press_button;  // while a joypad row waits for its new button
    const char* button_name;   // a joypad button, with %d
    const char* help_heading;
    // The options (and where Start pauses instead), today's maze, the records' pages, a
    // clear's keys, full screen, and how to leave a page.
    const char* help_lines[6];
    const char* pause_heading;
    const char* pause_entries[3];  // resume, options, give up
    const char* code_label;        // before a maze's code, in the pause and on the clear
    const char* code_heading;      // the page where a code is typed
    const char* code_help[3];      // how to type it, with keys and with a joypad; pasting a run
    const char* code_refused;      // when what was typed is no code
    const char* time_label;        // before the run's time on the clear
    const char* best_label;        // before a best time
    const char* new_best;          // when the run beat the best
    const char* daily_label;       // the day's maze, in the share line and the records
    const char* copy_hint;         // how to copy the share line
    const char* copied;            // once it is on the clipboard
    const char* records_next;      // on the records' second page: how to go back
    const char* records_watch;     // on the records' second page: how to watch a run
    // The watch screen: its heading, a row with no run kept, the list's keys, the keys while
    // a run plays, the line once it has reached the goal, and the faster speed's mark.
    const char* watch_heading;
    const char* watch_none;
    const char* watch_list_hint;
    const char* watch_keys;
    const char* watch_end;
    const char* watch_fast;
    const char* whole_maze_hint;  // on the clear: how to see the whole maze
    // The clear against a ghost: ahead of it or behind it by a time (for %s), or level.
    const char* ghost_won;
    const char* ghost_lost;
    const char* ghost_level;
    const char* race_refused;       // heading over why a shared run cannot be raced
    const char* run_problems[7];    // not a run, too long, cut short, edited, another maze's,
                                    // short of the goal, faster than its frames allow
    const char* run_refused_hint;   // how to leave that message
    const char* daily_hint;          // small, on the title until the day's maze was opened there
    const char* daily_choice_help;   // on the day's maze's page: how to play and leave
    const char* records_right;       // on the records' first page: how to see the next
    const char* streak_line;         // the days in a row a day's maze was cleared, with %d
    const char* chart_caption;       // over the chart of the last 30 days, small
    const char* timer_choices[3];    // the timer row: on no maze, a code's and the day's, every maze
    TouchWords touch;
};

extern const Texts japanese_texts;
extern const Texts english_texts;

// The table of the language the player chose (core/language.h).
const Texts& screen_texts();
// keys, or its touch words when the page is played by touch.
const char* key_words(const char* keys, const char* touch);
