#include "vcl/Clock.h"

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

VirtualClock::VirtualClock(std::chrono::system_clock::time_point start) : start_(start) {}

Clock& GetClock() { return g_clock ? *g_clock : g_realClock; }
void SetClock(Clock* clock) { g_clock = clock; }

ScopedClock::ScopedClock(Clock* c) : previous_(g_clock) { g_clock = c; }
ScopedClock::~ScopedClock() { g_clock = previous_; }

}  // namespace vcl
