/*
 * Real clock over std::chrono, and the global slot behind GetClock: null hands out the real clock,
 * anything else the installed one; ScopedClock saves and restores the slot around one scope.
 */
#include "vcl/Clock.h"

#include <time.h>

#include <cerrno>
#include <thread>

namespace vcl {

namespace {
RealClock g_realClock;
Clock* g_clock = nullptr;
}  // namespace

int64_t RealClock::MonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point RealClock::WallNow() { return std::chrono::system_clock::now(); }

void RealClock::SleepMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void RealClock::SleepUntilMs(int64_t monotonicMs) {
  // steady_clock is CLOCK_MONOTONIC: the deadline is the very millisecond MonotonicMs() reaches.
  timespec at{};
  at.tv_sec = static_cast<time_t>(monotonicMs / 1000);
  // 12345 ms becomes 12 s and 345000000 ns.
  at.tv_nsec = static_cast<long>(monotonicMs % 1000) * 1000000L;
  // clock_nanosleep returns its error number instead of setting errno; after a signal it sleeps
  // again to the same absolute deadline.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
}

VirtualClock::VirtualClock(std::chrono::system_clock::time_point start) : start_(start) {}

Clock& GetClock() { return g_clock ? *g_clock : g_realClock; }
bool UsesRealClock() { return g_clock == nullptr; }
void SetClock(Clock* clock) { g_clock = clock; }

ScopedClock::ScopedClock(Clock* c) : previous_(g_clock) { g_clock = c; }
ScopedClock::~ScopedClock() { g_clock = previous_; }

}  // namespace vcl
