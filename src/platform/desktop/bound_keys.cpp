#include "platform/port.h"

// A desktop game is played on the keyboard itself: no controls of the platform's press keys.
void set_bound_keys(const int (&)[bound_key_count]) { }
void show_text_field(bool) { }
int played_by_touch() { return 0; }
