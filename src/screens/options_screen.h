#pragma once
// The options: language, display, volumes, controls and their help. Every change is
// applied and saved at once. Arrows, Enter and Escape always work here, whatever keys the
// player has bound, so no binding can lock anyone out.

// Runs until the player leaves with cancel (Escape, button 2, F1, Start or Back).
void run_options_screen();
