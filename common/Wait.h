#pragma once
// The two waits of the window thread: a plain 10-ms step and a delay that pumps window
// messages between its steps. Both run on the program's clock, so tests wait in virtual time.
#include <cstdint>

// Waits until 10 ms have passed, in one sleep to the step's end; pumps no messages. Always 1.
int WaitTenMs();

// ms / 10 steps (truncated toward zero: below 10 ms and negative delays do not wait), each a
// 10-ms step followed by one pass of the window message pump. Steps at whose end the pump would
// find nothing to do are slept through without waking. Always 0.
int DelayMs(int32_t ms);
