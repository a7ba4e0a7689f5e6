#pragma once
// What the parts of the browser's platform share among themselves.

// Called after anything that handed the thread to the page (a frame, a sleep): the pump
// need not yield again for a while.
void page_has_run();
