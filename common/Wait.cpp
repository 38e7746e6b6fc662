#include "common/Wait.h"

#include "vcl/Clock.h"
#include "vcl/Forms.h"

int WaitTenMs()
{
    vcl::Clock& clock = vcl::GetClock();
    // Elapsed time on a monotonic clock: no early end when a second boundary is crossed. One
    // sleep to the step's end; the loop only covers a clock that wakes early.
    const int64_t end = clock.MonotonicMs() + 10;
    while (clock.MonotonicMs() < end) clock.SleepUntilMs(end);
    return 1;
}

int DelayMs(int32_t ms)
{
    const int32_t steps = ms / 10;
    for (int32_t i = 0; i < steps; ++i) {
        WaitTenMs();
        if (vcl::Application) vcl::Application->ProcessMessages();
    }
    return 0;
}
