#pragma once
// Every key the game knows, one row each; only src/platform/ includes this. The rows are
// written once and read three ways, each expanding ORVANDEL_KEYS with a ROW of its own: the
// SDL layer's scan codes (sdl/scan_codes.cpp), the names the options show (keys.cpp), and
// the keys the page's touch controls press (web/bound_keys.cpp). A macro, because the sdl
// column names SDL's own constants, which only the SDL layer may see.
//
//   ROW(scan, sdl, name, code, key, key_code, location)
//   scan      the DirectInput scan code: what the game, input.h and the settings file use
//   sdl       SDL's scan code, SDL_SCANCODE_ followed by this. SDL's codes are USB usages,
//             places on the keyboard like DirectInput's: the number pad keeps its own codes
//             whatever Num Lock says
//   name      the label on the key's cap, as the options show it; "" for none
//   code, key, key_code, location
//             the key as a browser sends it, which SDL turns back into its scan code: code
//             names the key's place (what SDL reads for the scan code), key what it types
//             on a US keyboard (the number pad's digits with Num Lock on), key_code the
//             older number SDL reads for its key symbol, location 1 left, 2 right, 3 the
//             number pad; "" code for a key the page does not press
//
// A scan code on several rows (one key that SDL knows by several codes) has its name and
// its key for the page on one of them.
#define ORVANDEL_KEYS(ROW) \
    ROW(0x01, ESCAPE, "ESC", "Escape", "Escape", 27, 0)               \
    ROW(0x02, 1, "1", "Digit1", "1", 49, 0)                           \
    ROW(0x03, 2, "2", "Digit2", "2", 50, 0)                           \
    ROW(0x04, 3, "3", "Digit3", "3", 51, 0)                           \
    ROW(0x05, 4, "4", "Digit4", "4", 52, 0)                           \
    ROW(0x06, 5, "5", "Digit5", "5", 53, 0)                           \
    ROW(0x07, 6, "6", "Digit6", "6", 54, 0)                           \
    ROW(0x08, 7, "7", "Digit7", "7", 55, 0)                           \
    ROW(0x09, 8, "8", "Digit8", "8", 56, 0)                           \
    ROW(0x0A, 9, "9", "Digit9", "9", 57, 0)                           \
    ROW(0x0B, 0, "0", "Digit0", "0", 48, 0)                           \
    ROW(0x0C, MINUS, "-", "Minus", "-", 189, 0)                       \
    ROW(0x0D, EQUALS, "=", "Equal", "=", 187, 0)                      \
    ROW(0x0E, BACKSPACE, "BACKSPACE", "Backspace", "Backspace", 8, 0) \
    ROW(0x0F, TAB, "TAB", "Tab", "Tab", 9, 0)                         \
    ROW(0x10, Q, "Q", "KeyQ", "q", 81, 0)                             \
    ROW(0x11, W, "W", "KeyW", "w", 87, 0)                             \
    ROW(0x12, E, "E", "KeyE", "e", 69, 0)                             \
    ROW(0x13, R, "R", "KeyR", "r", 82, 0)                             \
    ROW(0x14, T, "T", "KeyT", "t", 84, 0)                             \
    ROW(0x15, Y, "Y", "KeyY", "y", 89, 0)                             \
    ROW(0x16, U, "U", "KeyU", "u", 85, 0)                             \
    ROW(0x17, I, "I", "KeyI", "i", 73, 0)                             \
    ROW(0x18, O, "O", "KeyO", "o", 79, 0)                             \
    ROW(0x19, P, "P", "KeyP", "p", 80, 0)                             \
    ROW(0x1A, LEFTBRACKET, "[", "BracketLeft", "[", 219, 0)           \
    ROW(0x1B, RIGHTBRACKET, "]", "BracketRight", "]", 221, 0)         \
    ROW(0x1C, RETURN, "ENTER", "Enter", "Enter", 13, 0)               \
    ROW(0x1D, LCTRL, "CTRL", "ControlLeft", "Control", 17, 1)         \
    ROW(0x1E, A, "A", "KeyA", "a", 65, 0)                             \
    ROW(0x1F, S, "S", "KeyS", "s", 83, 0)                             \
    ROW(0x20, D, "D", "KeyD", "d", 68, 0)                             \
    ROW(0x21, F, "F", "KeyF", "f", 70, 0)                             \
    ROW(0x22, G, "G", "KeyG", "g", 71, 0)                             \
    ROW(0x23, H, "H", "KeyH", "h", 72, 0)                             \
    ROW(0x24, J, "J", "KeyJ", "j", 74, 0)                             \
    ROW(0x25, K, "K", "KeyK", "k", 75, 0)                             \
    ROW(0x26, L, "L", "KeyL", "l", 76, 0)                             \
    ROW(0x27, SEMICOLON, ";", "Semicolon", ";", 186, 0)               \
    ROW(0x28, APOSTROPHE, "'", "Quote", "'", 222, 0)                  \
    ROW(0x29, GRAVE, "`", "Backquote", "`", 192, 0)  /* also Zenkaku/Hankaku on a Japanese keyboard */ \
    ROW(0x2A, LSHIFT, "SHIFT", "ShiftLeft", "Shift", 16, 1)           \
    ROW(0x2B, BACKSLASH, "\\", "Backslash", "\\", 220, 0)             \
    ROW(0x2B, NONUSHASH, "", "", "", 0, 0)  /* the same key on an ISO keyboard */ \
    ROW(0x2C, Z, "Z", "KeyZ", "z", 90, 0)                             \
    ROW(0x2D, X, "X", "KeyX", "x", 88, 0)                             \
    ROW(0x2E, C, "C", "KeyC", "c", 67, 0)                             \
    ROW(0x2F, V, "V", "KeyV", "v", 86, 0)                             \
    ROW(0x30, B, "B", "KeyB", "b", 66, 0)                             \
    ROW(0x31, N, "N", "KeyN", "n", 78, 0)                             \
    ROW(0x32, M, "M", "KeyM", "m", 77, 0)                             \
    ROW(0x33, COMMA, ",", "Comma", ",", 188, 0)                       \
    ROW(0x34, PERIOD, ".", "Period", ".", 190, 0)                     \
    ROW(0x35, SLASH, "/", "Slash", "/", 191, 0)                       \
    ROW(0x36, RSHIFT, "RIGHT SHIFT", "ShiftRight", "Shift", 16, 2)    \
    ROW(0x37, KP_MULTIPLY, "PAD *", "NumpadMultiply", "*", 106, 3)    \
    ROW(0x38, LALT, "ALT", "AltLeft", "Alt", 18, 1)                   \
    ROW(0x39, SPACE, "SPACE", "Space", " ", 32, 0)                    \
    ROW(0x3A, CAPSLOCK, "CAPS LOCK", "", "", 0, 0)                    \
    ROW(0x3B, F1, "F1", "F1", "F1", 112, 0)                           \
    ROW(0x3C, F2, "F2", "F2", "F2", 113, 0)                           \
    ROW(0x3D, F3, "F3", "F3", "F3", 114, 0)                           \
    ROW(0x3E, F4, "F4", "F4", "F4", 115, 0)                           \
    ROW(0x3F, F5, "F5", "F5", "F5", 116, 0)                           \
    ROW(0x40, F6, "F6", "F6", "F6", 117, 0)                           \
    ROW(0x41, F7, "F7", "F7", "F7", 118, 0)                           \
    ROW(0x42, F8, "F8", "F8", "F8", 119, 0)                           \
    ROW(0x43, F9, "F9", "F9", "F9", 120, 0)                           \
    ROW(0x44, F10, "F10", "F10", "F10", 121, 0)                       \
    ROW(0x45, NUMLOCKCLEAR, "", "NumLock", "NumLock", 144, 0)         \
    ROW(0x46, SCROLLLOCK, "", "ScrollLock", "ScrollLock", 145, 0)     \
    ROW(0x47, KP_7, "PAD 7", "Numpad7", "7", 103, 3)                  \
    ROW(0x48, KP_8, "PAD 8", "Numpad8", "8", 104, 3)                  \
    ROW(0x49, KP_9, "PAD 9", "Numpad9", "9", 105, 3)                  \
    ROW(0x4A, KP_MINUS, "PAD -", "NumpadSubtract", "-", 109, 3)       \
    ROW(0x4B, KP_4, "PAD 4", "Numpad4", "4", 100, 3)                  \
    ROW(0x4C, KP_5, "PAD 5", "Numpad5", "5", 101, 3)                  \
    ROW(0x4D, KP_6, "PAD 6", "Numpad6", "6", 102, 3)                  \
    ROW(0x4E, KP_PLUS, "PAD +", "NumpadAdd", "+", 107, 3)             \
    ROW(0x4F, KP_1, "PAD 1", "Numpad1", "1", 97, 3)                   \
    ROW(0x50, KP_2, "PAD 2", "Numpad2", "2", 98, 3)                   \
    ROW(0x51, KP_3, "PAD 3", "Numpad3", "3", 99, 3)                   \
    ROW(0x52, KP_0, "PAD 0", "Numpad0", "0", 96, 3)                   \
    ROW(0x53, KP_PERIOD, "PAD .", "NumpadDecimal", ".", 110, 3)       \
    ROW(0x56, NONUSBACKSLASH, "", "IntlBackslash", "\\", 226, 0)      \
    ROW(0x57, F11, "F11", "F11", "F11", 122, 0)                       \
    ROW(0x58, F12, "F12", "F12", "F12", 123, 0)                       \
    ROW(0x64, F13, "", "F13", "F13", 124, 0)                          \
    ROW(0x65, F14, "", "F14", "F14", 125, 0)                          \
    ROW(0x66, F15, "", "F15", "F15", 126, 0)                          \
    ROW(0x67, F16, "", "F16", "F16", 127, 0)                          \
    ROW(0x68, F17, "", "F17", "F17", 128, 0)                          \
    ROW(0x69, F18, "", "F18", "F18", 129, 0)                          \
    ROW(0x6A, F19, "", "F19", "F19", 130, 0)                          \
    ROW(0x6B, F20, "", "F20", "F20", 131, 0)                          \
    ROW(0x6C, F21, "", "F21", "F21", 132, 0)                          \
    ROW(0x6D, F22, "", "F22", "F22", 133, 0)                          \
    ROW(0x6E, F23, "", "F23", "F23", 134, 0)                          \
    ROW(0x70, INTERNATIONAL2, "", "", "", 0, 0)  /* Katakana/Hiragana */ \
    ROW(0x70, LANG3, "", "", "", 0, 0)                                \
    ROW(0x70, LANG4, "", "", "", 0, 0)                                \
    ROW(0x70, LANG1, "", "", "", 0, 0)  /* kana on a Mac JIS keyboard */ \
    ROW(0x73, INTERNATIONAL1, "", "IntlRo", "\\", 226, 0)  /* the ro key */ \
    ROW(0x76, F24, "", "F24", "F24", 135, 0)                          \
    ROW(0x79, INTERNATIONAL4, "", "Convert", "Convert", 28, 0)  /* Henkan */ \
    ROW(0x7B, INTERNATIONAL5, "", "NonConvert", "NonConvert", 29, 0)  /* Muhenkan */ \
    ROW(0x7D, INTERNATIONAL3, "", "IntlYen", "\\", 220, 0)  /* yen */ \
    ROW(0x8D, KP_EQUALS, "", "NumpadEqual", "=", 187, 3)              \
    ROW(0x90, AUDIOPREV, "", "", "", 0, 0)                            \
    ROW(0x94, LANG5, "", "", "", 0, 0)  /* Zenkaku/Hankaku where it has a code of its own */ \
    ROW(0x94, LANG2, "", "", "", 0, 0)  /* eisu on a Mac JIS keyboard */ \
    ROW(0x95, STOP, "", "", "", 0, 0)                                 \
    ROW(0x99, AUDIONEXT, "", "", "", 0, 0)                            \
    ROW(0x9C, KP_ENTER, "PAD ENTER", "NumpadEnter", "Enter", 13, 3)   \
    ROW(0x9D, RCTRL, "RIGHT CTRL", "ControlRight", "Control", 17, 2)  \
    ROW(0xA0, MUTE, "", "", "", 0, 0)                                 \
    ROW(0xA0, AUDIOMUTE, "", "", "", 0, 0)                            \
    ROW(0xA1, CALCULATOR, "", "", "", 0, 0)                           \
    ROW(0xA2, AUDIOPLAY, "", "", "", 0, 0)                            \
    ROW(0xA4, AUDIOSTOP, "", "", "", 0, 0)                            \
    ROW(0xAE, VOLUMEDOWN, "", "", "", 0, 0)                           \
    ROW(0xB0, VOLUMEUP, "", "", "", 0, 0)                             \
    ROW(0xB2, AC_HOME, "", "", "", 0, 0)                              \
    ROW(0xB3, KP_COMMA, "", "", "", 0, 0)                             \
    ROW(0xB5, KP_DIVIDE, "PAD /", "NumpadDivide", "/", 111, 3)        \
    ROW(0xB7, PRINTSCREEN, "", "PrintScreen", "PrintScreen", 44, 0)   \
    ROW(0xB7, SYSREQ, "", "", "", 0, 0)                               \
    ROW(0xB8, RALT, "RIGHT ALT", "AltRight", "Alt", 18, 2)            \
    ROW(0xC5, PAUSE, "", "Pause", "Pause", 19, 0)                     \
    ROW(0xC7, HOME, "HOME", "Home", "Home", 36, 0)                    \
    ROW(0xC8, UP, "UP", "ArrowUp", "ArrowUp", 38, 0)                  \
    ROW(0xC9, PAGEUP, "PAGE UP", "PageUp", "PageUp", 33, 0)           \
    ROW(0xCB, LEFT, "LEFT", "ArrowLeft", "ArrowLeft", 37, 0)          \
    ROW(0xCD, RIGHT, "RIGHT", "ArrowRight", "ArrowRight", 39, 0)      \
    ROW(0xCF, END, "END", "End", "End", 35, 0)                        \
    ROW(0xD0, DOWN, "DOWN", "ArrowDown", "ArrowDown", 40, 0)          \
    ROW(0xD1, PAGEDOWN, "PAGE DOWN", "PageDown", "PageDown", 34, 0)   \
    ROW(0xD2, INSERT, "INSERT", "Insert", "Insert", 45, 0)            \
    ROW(0xD3, DELETE, "DELETE", "Delete", "Delete", 46, 0)            \
    ROW(0xDB, LGUI, "", "MetaLeft", "Meta", 91, 1)                    \
    ROW(0xDC, RGUI, "", "MetaRight", "Meta", 92, 2)                   \
    ROW(0xDD, APPLICATION, "", "ContextMenu", "ContextMenu", 93, 0)   \
    ROW(0xDE, POWER, "", "", "", 0, 0)                                \
    ROW(0xDF, SLEEP, "", "", "", 0, 0)                                \
    ROW(0xE5, AC_SEARCH, "", "", "", 0, 0)                            \
    ROW(0xE6, AC_BOOKMARKS, "", "", "", 0, 0)                         \
    ROW(0xE7, AC_REFRESH, "", "", "", 0, 0)                           \
    ROW(0xE8, AC_STOP, "", "", "", 0, 0)                              \
    ROW(0xE9, AC_FORWARD, "", "", "", 0, 0)                           \
    ROW(0xEA, AC_BACK, "", "", "", 0, 0)                              \
    ROW(0xEB, COMPUTER, "", "", "", 0, 0)                             \
    ROW(0xEC, MAIL, "", "", "", 0, 0)                                 \
    ROW(0xED, MEDIASELECT, "", "", "", 0, 0)
