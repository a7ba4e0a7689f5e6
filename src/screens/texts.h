#pragma once
// Every text the player reads, one table per language (texts_ja.cpp, texts_en.cpp). The
// screens keep the positions; each language's lines fit where the Japanese ones stand.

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
};

extern const Texts japanese_texts;
extern const Texts english_texts;

// The table of the language the player chose (core/language.h).
const Texts& screen_texts();
