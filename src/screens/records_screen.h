#pragma once

// The three clear counts and the gems won, until Enter or Escape; Right shows the best
// times on a second page, Left the counts again; Down there opens the best runs to watch.
void show_records();
