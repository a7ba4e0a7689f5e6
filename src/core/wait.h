#pragma once

// Returns after at least ms milliseconds, servicing the window meanwhile. Never ends early
// and never stores the pump's result: the next frame notices a closed window itself.
void wait_ms(int ms);
