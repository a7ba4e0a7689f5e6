#pragma once

// Start-up, the top-level loop over the title menu, and shutdown; gives the exit code:
// 0 after a normal end, -1 when the platform cannot be initialised.
int run_game();
