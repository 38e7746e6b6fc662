// 200 register reads over a pty against the test inverter, on the real clock, beside the same reads
// made by libmodbus (a stack nobody here wrote) waiting what the serial exchange must wait: 30 ms
// before sending and a 40-ms step from the send before the reply is taken, counted on the
// millisecond clock as the waits' 10-ms steps are. The peer's wall time is
// the floor: the tool may take at most 1.05 times it. CPU: the tool's thread at most 3 % of its wall
// time (the waits sleep, they do not spin), printed beside the peer's. Run from build/:
//   bench/bench_LinkReadBench
#include <modbus.h>
#include <sys/resource.h>
#include <time.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "bench/BenchSupport.h"
#include "link/Modbus.h"
#include "sim/Simulator.h"

namespace {

using bench::CpuMs;
using bench::NowMs;

constexpr int kReads = 200;
constexpr double kPartWaitsMs = 30.0 + 40.0;  // an answered read: the pre-wait and one reply step
constexpr double kMaxWallRatio = 1.05;
constexpr double kMaxCpuShare = 0.03;

void SleepUntil(const timespec& at) {
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
}

// `ms` on from the millisecond `t` lies in: the waits count whole milliseconds of the clock, as the
// Part's 10-ms steps do.
timespec After(const timespec& t, long ms) {
  timespec r = t;
  r.tv_nsec = (r.tv_nsec / 1000000L + ms) * 1000000L;
  r.tv_sec += r.tv_nsec / 1000000000L;
  r.tv_nsec %= 1000000000L;
  return r;
}

struct Run {
  double WallMs = 0;
  double ThreadCpuMs = 0;
  int Bad = 0;
};

Run ToolReads(const std::string& path) {
  Run run;
  auto link = bench::OpenLink(path);
  if (!link) {
    run.Bad = kReads;
    return run;
  }
  link->CurrentSlaveId = 1;
  for (int i = 0; i < 3; ++i) SendRequest(*link, 1, 1, 3);  // warm up
  const double thread0 = CpuMs(RUSAGE_THREAD);
  const double wall0 = NowMs();
  for (int i = 0; i < kReads; ++i) {
    const int reg = 1 + i % 64;
    if (SendRequest(*link, reg, 1, 3) != 0 || link->ReplyOk != 1 || link->ReplyFrame[1] != 3 ||
        ((link->ReplyFrame[3] << 8) | link->ReplyFrame[4]) != 1000 + reg - 1)
      ++run.Bad;
  }
  run.WallMs = NowMs() - wall0;
  run.ThreadCpuMs = CpuMs(RUSAGE_THREAD) - thread0;
  link->SerialPort.Close();
  return run;
}

Run PeerReads(const std::string& path) {
  Run run;
  modbus_t* ctx = modbus_new_rtu(path.c_str(), 38400, 'N', 8, 1);
  if (!ctx || modbus_set_slave(ctx, 1) != 0 || modbus_connect(ctx) != 0) {
    std::fprintf(stderr, "libmodbus cannot open %s\n", path.c_str());
    if (ctx) modbus_free(ctx);
    run.Bad = kReads;
    return run;
  }
  uint16_t v = 0;
  for (int i = 0; i < 3; ++i) modbus_read_registers(ctx, 0, 1, &v);  // warm up
  const double thread0 = CpuMs(RUSAGE_THREAD);
  const double wall0 = NowMs();
  for (int i = 0; i < kReads; ++i) {
    const int reg = 1 + i % 64;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    SleepUntil(After(t, 30));
    clock_gettime(CLOCK_MONOTONIC, &t);
    if (modbus_read_registers(ctx, reg - 1, 1, &v) != 1 || v != 1000 + reg - 1) ++run.Bad;
    SleepUntil(After(t, 40));
  }
  run.WallMs = NowMs() - wall0;
  run.ThreadCpuMs = CpuMs(RUSAGE_THREAD) - thread0;
  modbus_close(ctx);
  modbus_free(ctx);
  return run;
}

}  // namespace

int main() {
  sim::Simulator inverter;
  inverter.AddUnit(1);
  for (uint16_t a = 0; a < 64; ++a) inverter.SetHolding(1, a, static_cast<uint16_t>(1000 + a));
  const std::string path = inverter.OpenPty();
  inverter.Start();

  const double load0 = bench::LoadAverage();
  const Run tool = ToolReads(path);
  const Run peer = PeerReads(path);
  inverter.Stop();

  const double ratio = peer.WallMs > 0 ? tool.WallMs / peer.WallMs : 0;
  const double share = tool.WallMs > 0 ? tool.ThreadCpuMs / tool.WallMs : 1;
  std::printf("LinkReadBench: %d reads each, load average %.1f at start, %.1f at end\n", kReads, load0, bench::LoadAverage());
  std::printf("  tool: wall %.1f ms (%.2f ms a read; the waits alone %.0f ms), %d bad\n", tool.WallMs, tool.WallMs / kReads,
              kPartWaitsMs, tool.Bad);
  std::printf("  floor, libmodbus with the same waits: wall %.1f ms (%.2f ms a read), %d bad\n", peer.WallMs,
              peer.WallMs / kReads, peer.Bad);
  std::printf("  tool / floor = %.4f (limit %.2f)\n", ratio, kMaxWallRatio);
  std::printf("  CPU: tool's thread %.1f ms = %.2f %% of its wall (limit %.0f %%); libmodbus's %.1f ms; tool / libmodbus = %.2f\n",
              tool.ThreadCpuMs, 100 * share, 100 * kMaxCpuShare, peer.ThreadCpuMs,
              peer.ThreadCpuMs > 0 ? tool.ThreadCpuMs / peer.ThreadCpuMs : 0);
  const bool ok = tool.Bad == 0 && peer.Bad == 0 && tool.WallMs > 0 && ratio <= kMaxWallRatio && share <= kMaxCpuShare;
  std::printf("  %s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}
