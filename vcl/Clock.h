#pragma once
// One clock behind every wait, timer and time stamp: the real one in the program, a virtual one in tests.
#include <chrono>
#include <cstdint>

namespace vcl {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic milliseconds, for timers and time-outs.
  virtual int64_t MonotonicMs() = 0;
  // Wall-clock time (UTC), for local-time fields and time stamps.
  virtual std::chrono::system_clock::time_point WallNow() = 0;
  virtual void SleepMs(int ms) = 0;
  // Sleeps until MonotonicMs() reaches `monotonicMs`: one sleep to a step's end, with no drift
  // from where in its millisecond the step began.
  virtual void SleepUntilMs(int64_t monotonicMs) {
    const int64_t left = monotonicMs - MonotonicMs();
    if (left > 0) SleepMs(static_cast<int>(left));
  }
};

class RealClock : public Clock {
 public:
  int64_t MonotonicMs() override;
  std::chrono::system_clock::time_point WallNow() override;
  void SleepMs(int ms) override;
  void SleepUntilMs(int64_t monotonicMs) override;
};

// Time moves only when something sleeps or the test advances it, so long waits cost nothing.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(std::chrono::system_clock::time_point start = std::chrono::system_clock::time_point{} +
                                                                      std::chrono::hours(24 * 365 * 56));
  int64_t MonotonicMs() override { return nowMs_; }
  std::chrono::system_clock::time_point WallNow() override { return start_ + std::chrono::milliseconds(nowMs_); }
  void SleepMs(int ms) override { if (ms > 0) nowMs_ += ms; }
  void Advance(int64_t ms) { nowMs_ += ms; }
  void SetWall(std::chrono::system_clock::time_point t) { start_ = t - std::chrono::milliseconds(nowMs_); }

 private:
  std::chrono::system_clock::time_point start_;
  int64_t nowMs_ = 0;
};

Clock& GetClock();
// True while no virtual clock is installed: waits then pass in real time.
bool UsesRealClock();
// Installs a clock for the whole program (tests install a VirtualClock); null restores the real one.
void SetClock(Clock* clock);

// Sets the virtual clock for one scope and restores the previous clock after it.
class ScopedClock {
 public:
  explicit ScopedClock(Clock* c);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

}  // namespace vcl
