#pragma once

// The three clear counts and the gems won, until Enter or Escape; Right shows the best
// times on a second page, Left the counts again.
void show_records();
