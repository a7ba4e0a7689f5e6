#pragma once
#include "core/run_text.h"

// The best runs kept, to watch: each course's fastest, and its run of today's maze. Up and
// Down choose, confirm plays the run, cancel goes back to the records. A row with no run
// kept says so.
void show_watch_runs();

// One run played back on its maze frame for frame as it was walked, the view on its
// walker, 60 frames a second: confirm plays it four times as fast and back, the pause key
// holds it and lets it go, cancel leaves. At the goal any input leaves. 1 when the window
// was closed, else 0.
int watch_run(const RunRecording& run);
