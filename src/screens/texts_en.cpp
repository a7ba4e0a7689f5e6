#include "screens/texts.h"

// The same texts in English, line for line. Half-width letters are half as wide as the
// Japanese ones, so a line may hold about 50 of them from x = 10.
const Texts english_texts = {
    {"Prologue", "Set Out", "Records", "Quit"},
    "(C) 2026 Kesbar Lantern Works",
    "Prologue",
    {
        " One day I saw a flyer that came to my house.",
        " It offered a kesbarite accessory said to make",
        "its wearer rich and popular.",
        " It cost ¥18,800.",
        " But I had lost a fortune in the Lehman crash,",
        "and I could not afford it.",
        " So I decided to set out on a journey to find",
        "kesbarite myself.",
        " The arrow keys move me.",
        " ENTER makes a choice, and ESC cancels or goes",
        "back.",
        " With a joypad, the direction pad moves me,",
        "button 1 makes a choice and button 2 cancels.",
    },
    "Set Out",
    {"Beginner", "Intermediate", "Advanced"},
    {"Congratulations!", "Kesbarite gems won: %d"},
    "But this clear could not be saved.",
    "Records",
    {
        " Beginner course clears: %ld",
        " Intermediate course clears: %ld",
        " Advanced course clears: %ld",
        " Kesbarite gems won: %ld",
    },
};
