#include "core/wait.h"

#include "platform/time.h"
#include "platform/window.h"

void wait_ms(int ms)
{
    const long long start = clock_us();
    const long long total = 1000LL * ms;
    // Sleep in 1 ms steps while more than 4 ms remain, then spin for precision.
    if (total > 4000 && message_pump() != -1) {
        while (clock_us() - start < total - 4000) {
            sleep_ms(1);
            if (message_pump() == -1)
                break;
        }
    }
    while (clock_us() - start < total) {
    }
}
