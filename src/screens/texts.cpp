#include "screens/texts.h"

#include "core/language.h"
#include "platform/input.h"

const Texts& screen_texts() { return language == Language::english ? english_texts : japanese_texts; }

const char* key_words(const char* keys, const char* touch) { return touch_controls_shown() ? touch : keys; }
