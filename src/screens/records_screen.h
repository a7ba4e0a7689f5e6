#pragma once

// The three clear counts and the gems won, until Enter or Escape.
void show_records();
