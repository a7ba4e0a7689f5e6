#pragma once

// Course selection, the maze run between two pauses with the music, and the counted clear.
void run_journey();
