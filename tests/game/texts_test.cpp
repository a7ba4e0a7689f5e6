// Every screen's texts in both languages: an English entry for every Japanese one, with the
// same value to format, and each line inside the screen from where its screen draws it.
#include "core/language.h"
#include "fake_platform.h"
#include "platform/text.h"
#include "screens/texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One screen's table: its texts in a language, where they start, and how far they may reach.
struct ScreenTable {
    const char* screen;
    std::vector<const char*> (*texts)(const Texts&);
    int x;
    int right_edge;
};

const ScreenTable screens[] = {
    {"title menu", [](const Texts& t) { return std::vector<const char*>(t.title_entries, t.title_entries + 4); }, 195,
     480},
    {"title notice", [](const Texts& t) { return std::vector<const char*>{t.title_notice}; }, 123, 480},
    {"prologue",
     [](const Texts& t) {
         std::vector<const char*> all{t.prologue_heading};
         all.insert(all.end(), t.prologue_lines, t.prologue_lines + 13);
         return all;
     },
     10, 480},
    {"course selection heading", [](const Texts& t) { return std::vector<const char*>{t.course_heading}; }, 10, 480},
    // Left of the course picture, which starts at x = 120 below y = 120.
    {"course labels", [](const Texts& t) { return std::vector<const char*>(t.course_labels, t.course_labels + 3); },
     38, 480},
    // Inside the message window's body.
    {"course clear",
     [](const Texts& t) {
         return std::vector<const char*>{t.clear_lines[0], t.clear_lines[1], t.clear_not_recorded};
     },
     50, 450},
    {"records",
     [](const Texts& t) {
         std::vector<const char*> all{t.records_heading};
         all.insert(all.end(), t.records_lines, t.records_lines + 4);
         return all;
     },
     10, 480},
    // The options pages: labels from x = 60 up to the values at 280, values and lines inside
    // the parchment (its frame starts at 448). The language names are each in their own
    // language, so they are not in this table.
    {"option labels",
     [](const Texts& t) {
         std::vector<const char*> all(t.options_rows, t.options_rows + 12);
         all.insert(all.end(), t.control_names, t.control_names + 7);
         all.insert(all.end(), t.pad_control_names, t.pad_control_names + 3);
         return all;
     },
     60, 280},
    {"option values",
     [](const Texts& t) {
         return std::vector<const char*>{t.off_on[0],         t.off_on[1],         t.button_name,
                                         t.timer_choices[0], t.timer_choices[1], t.timer_choices[2]};
     },
     280, 448},
    {"options headings and lines",
     [](const Texts& t) {
         std::vector<const char*> all{t.options_heading, t.controls_heading, t.help_heading, t.restore_controls,
                                      t.press_key, t.press_button};
         all.insert(all.end(), t.help_lines, t.help_lines + 6);
         return all;
     },
     40, 448},
    // A page played by touch: the same places, in the words of its pad and buttons.
    {"touch prologue",
     [](const Texts& t) { return std::vector<const char*>(t.touch.prologue_controls, t.touch.prologue_controls + 5); },
     10, 480},
    {"touch hints, at 12 px against 474",
     [](const Texts& t) { return std::vector<const char*>{t.touch.options_hint, t.touch.daily_hint}; }, 474 - 225, 474},
    // Right-aligned at 450 on the clear, left of it the code's line ends by x = 165.
    {"touch whole maze hint", [](const Texts& t) { return std::vector<const char*>{t.touch.whole_maze_hint}; }, 175,
     450},
    {"touch code help",
     [](const Texts& t) {
         return std::vector<const char*>{t.touch.code_help[0], t.touch.code_help[1], t.touch.code_help[2],
                                         t.touch.run_refused_hint};
     },
     40, 448},
    {"touch watch lines",
     [](const Texts& t) { return std::vector<const char*>{t.touch.watch_list_hint, t.touch.watch_keys}; }, 10, 470},
    {"touch daily choice", [](const Texts& t) { return std::vector<const char*>{t.touch.daily_choice_help}; }, 60, 448},
    // The help page's lines stand at the rows' x, below the controls.
    {"help lines", [](const Texts& t) { return std::vector<const char*>(t.help_lines, t.help_lines + 6); }, 60, 448},
    // The pause window spans 130 to 350 with its frame.
    {"pause", [](const Texts& t) { return std::vector<const char*>(t.pause_entries, t.pause_entries + 3); }, 190, 338},
    {"pause heading", [](const Texts& t) { return std::vector<const char*>{t.pause_heading}; }, 154, 338},
    // The code's label stands before ": B7K-2QF" in the pause window.
    {"pause code", [](const Texts& t) { return std::vector<const char*>{t.code_label}; }, 154, 338 - 9 * 9},
    {"code page",
     [](const Texts& t) {
         return std::vector<const char*>{t.code_heading, t.code_help[0], t.code_help[1], t.code_refused};
     },
     40, 448},
    // Below the message window on the clear, from x = 50, with a time or code after them.
    {"clear additions",
     [](const Texts& t) {
         return std::vector<const char*>{t.new_best, t.copy_hint, t.copied};
     },
     50, 470},
    {"clear labels", [](const Texts& t) { return std::vector<const char*>{t.time_label, t.best_label, t.code_label}; },
     50, 200},
    {"records' second page",
     [](const Texts& t) { return std::vector<const char*>{t.records_next, t.daily_label, t.records_watch}; }, 10, 300},
    // The watch screen's list, and the lines under a run: its keys, the goal's line, and the
    // speed's mark at the right of the time (which reaches x = 10 + 7 * 9 at most).
    {"watch list",
     [](const Texts& t) { return std::vector<const char*>{t.watch_heading, t.watch_list_hint, t.watch_none}; }, 10,
     480},
    {"watch lines", [](const Texts& t) { return std::vector<const char*>{t.watch_keys, t.watch_end}; }, 10, 470},
    {"watch marks", [](const Texts& t) { return std::vector<const char*>{t.watch_fast, t.pause_heading}; }, 80, 470},
    // On the clear, right of the code's line ("コード: 439-RSB" ends by x = 165), up to 450.
    {"whole maze hint", [](const Texts& t) { return std::vector<const char*>{t.whole_maze_hint}; }, 175, 450},
    // Drawn at 12 px, two thirds of the width measured here, from x = 402.
    {"options hint", [](const Texts& t) { return std::vector<const char*>{t.options_hint}; }, 402 - 40, 480},
    // Also at 12 px, right-aligned at 474: at most 150 px there, 225 measured here.
    {"daily hint", [](const Texts& t) { return std::vector<const char*>{t.daily_hint}; }, 474 - 225, 474},
    {"daily choice", [](const Texts& t) { return std::vector<const char*>{t.daily_choice_help}; }, 60, 448},
    {"records' hints and streak",
     [](const Texts& t) { return std::vector<const char*>{t.records_right, t.streak_line}; }, 10, 480},
    // At 12 px over the chart, left of the course names (some 200 px measured here).
    {"chart caption", [](const Texts& t) { return std::vector<const char*>{t.chart_caption}; }, 15, 480 - 200},
};

// The printf conversions of a text, in order ("%d", "%ld"); "%%" is no conversion.
std::string conversions(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%') {
            if (text[i + 1] == '%') {
                ++i;
                continue;
            }
            const std::size_t end = text.find_first_of("dis", i + 1);
            out += text.substr(i, end - i + 1) + " ";
        }
    return out;
}

// Kana, kanji and full-width forms all start with a byte from 0xE3 to 0xEF in UTF-8.
bool has_japanese(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0xE3 && static_cast<unsigned char>(c) <= 0xEF)
            return true;
    return false;
}

TEST(Texts, EveryJapaneseTextHasAnEnglishOneThatFitsWhereItStands)
{
    for (const ScreenTable& table : screens) {
        SCOPED_TRACE(table.screen);
        const std::vector<const char*> japanese = table.texts(japanese_texts);
        const std::vector<const char*> english = table.texts(english_texts);
        ASSERT_EQ(japanese.size(), english.size());
        for (std::size_t i = 0; i < japanese.size(); ++i) {
            ASSERT_NE(japanese[i], nullptr) << "entry " << i;
            ASSERT_NE(english[i], nullptr) << "no English for " << japanese[i];
            EXPECT_NE(std::string(english[i]), "") << "no English for " << japanese[i];
            EXPECT_FALSE(has_japanese(english[i])) << english[i];
            EXPECT_EQ(conversions(english[i]), conversions(japanese[i])) << english[i];
            for (const Texts* texts : {&japanese_texts, &english_texts}) {
                // The longest value the screens can show: a count of 2^31 - 1, or a total of
                // three of those times 36.
                const std::string shown = format_value(table.texts(*texts)[i], 77309411292LL);
                EXPECT_LE(table.x + fake::width_of(shown), table.right_edge) << shown;
            }
        }
    }
}

TEST(Texts, JapaneseUnlessEnglishIsChosen)
{
    language = Language::japanese;
    EXPECT_EQ(&screen_texts(), &japanese_texts);
    language = Language::english;
    EXPECT_EQ(&screen_texts(), &english_texts);
    language = Language::japanese;
}

TEST(Language, CommandLineThenSettingsThenTheSystemWhenAuto)
{
    const struct {
        const char* option;
        const char* setting;
        const char* system;
        Language expected;
    } cases[] = {
        {nullptr, "ja", "en_GB.UTF-8", Language::japanese},
        {nullptr, "en", "ja_JP.UTF-8", Language::english},
        {nullptr, "auto", "en_US.UTF-8", Language::english},
        {nullptr, "auto", "ja_JP.UTF-8", Language::japanese},
        {nullptr, "auto", "", Language::japanese},
        {"en", "ja", "", Language::english},
        {"ja", "en", "en_US.UTF-8", Language::japanese},
        {"auto", "ja", "en_US.UTF-8", Language::english},
        {"auto", "en", "ja_JP.UTF-8", Language::japanese},
        {"fr", "en", "", Language::english},  // a code we do not know: the settings choose
        {"fr", "auto", "de_DE", Language::english},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choose_language(c.option, c.setting, c.system), c.expected)
            << (c.option ? c.option : "(none)") << " / " << c.setting << " / " << c.system;
    }
}

// Each port names the system's language its own way: Linux's variables, the locale name of
// Windows' UI language, the browser's navigator.languages.
TEST(Language, JapaneseWhenTheSystemIsJapaneseOrNamesNoneElseEnglish)
{
    const struct {
        const char* system;
        Language expected;
    } cases[] = {
        {"", Language::japanese},
        {"C", Language::japanese},
        {"C.UTF-8", Language::japanese},
        {"C.utf8", Language::japanese},
        {"POSIX", Language::japanese},
        {"ja", Language::japanese},
        {"ja_JP.UTF-8", Language::japanese},
        {"ja_JP.eucJP", Language::japanese},
        {"ja-JP", Language::japanese},
        {"JA-jp", Language::japanese},
        {"ja:en_US", Language::japanese},   // LANGUAGE: the first entry counts
        {":ja:en", Language::japanese},     // an empty entry is none
        {"en_US.UTF-8", Language::english},
        {"en_GB:ja", Language::english},
        {"en-US", Language::english},
        {"en", Language::english},
        {"fr_FR.UTF-8", Language::english},  // any other language: English
        {"de-DE", Language::english},
        {"zh-Hans-CN", Language::english},
        {"jv_ID", Language::english},        // starts like ja, is not
        {"Cy_GB", Language::english},
        {"sr_RS@latin", Language::english},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language_of_system(c.system), c.expected) << "'" << c.system << "'";
}

}
