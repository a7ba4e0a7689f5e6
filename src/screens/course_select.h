#pragma once

// The three courses: the confirmed course 0 to 2, -1 - highlight when cancelled, or the
// highlight when the window was closed.
int choose_course();
