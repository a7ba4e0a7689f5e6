#include "screens/texts.h"

#include "core/language.h"

const Texts& screen_texts() { return language == Language::english ? english_texts : japanese_texts; }
