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
    for (int32_t done = 0; done < steps;) {
        if (!vcl::Application) {
            done += WaitTenMs();
            continue;
        }
        // Steps whose pump would find nothing are slept through: the thread wakes at the end of the
        // step in which a message, an event or a timer comes due, and pumps there as at every step.
        done += vcl::Application->SleepSteps(steps - done, 10);
        vcl::Application->ProcessMessages();
    }
    return 0;
}
