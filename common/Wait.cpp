#include "common/Wait.h"

#include <algorithm>

#include "vcl/Clock.h"
#include "vcl/Forms.h"

int WaitTenMs()
{
    vcl::Clock& clock = vcl::GetClock();
    const int64_t start = clock.MonotonicMs();
    // Elapsed time on a monotonic clock: no early end when a second boundary is crossed.
    for (;;) {
        const int64_t elapsed = clock.MonotonicMs() - start;
        if (elapsed >= 10) break;
        clock.SleepMs(static_cast<int>(std::min<int64_t>(2, 10 - elapsed)));
    }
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
