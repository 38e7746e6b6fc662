// 200 register reads over a pty against the test inverter, on the real clock.
//
// The floor of an answered read is the 30-ms wait before sending plus the 40-ms wait steps that
// run before the answer is seen (one, for an inverter that answers at once): 70 ms. The run must
// stay within 5 % of 200 floors, and use at most 3 % CPU (user + sys, the simulator's thread
// included): the waits sleep, they do not spin.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "bench/BenchSupport.h"
#include "link/Modbus.h"
#include "sim/Simulator.h"

namespace {

using bench::CpuMs;
using bench::NowMs;

constexpr int kReads = 200;
constexpr double kFloorMs = 30.0 + 40.0;
constexpr double kMaxWallRatio = 1.05;
constexpr double kMaxCpuShare = 0.03;

}  // namespace

int main()
{
    sim::Simulator inverter;
    inverter.AddUnit(1);
    for (uint16_t a = 0; a < 64; ++a) inverter.SetHolding(1, a, static_cast<uint16_t>(1000 + a));
    const std::string path = inverter.OpenPty();
    inverter.Start();

    auto link = bench::OpenLink(path);
    if (!link) return 2;
    link->CurrentSlaveId = 1;

    for (int i = 0; i < 3; ++i) SendRequest(*link, 1, 1, 3);  // warm up

    int bad = 0;
    const double cpu0 = CpuMs(RUSAGE_SELF);
    const double thread0 = CpuMs(RUSAGE_THREAD);
    const double wall0 = NowMs();
    for (int i = 0; i < kReads; ++i) {
        const int reg = 1 + i % 64;
        if (SendRequest(*link, reg, 1, 3) != 0 || link->ReplyOk != 1 || link->ReplyFrame[1] != 3 ||
            ((link->ReplyFrame[3] << 8) | link->ReplyFrame[4]) != 1000 + reg - 1)
            ++bad;
    }
    const double wall = NowMs() - wall0;
    const double cpu = CpuMs(RUSAGE_SELF) - cpu0;
    const double threadCpu = CpuMs(RUSAGE_THREAD) - thread0;
    link->SerialPort.Close();
    inverter.Stop();

    const double floor = kReads * kFloorMs;
    const double ratio = wall / floor;
    const double share = cpu / wall;
    std::printf("LinkReadBench: %d reads, %d bad\n", kReads, bad);
    std::printf("  wall %.1f ms, floor %.1f ms, ratio %.4f (limit %.2f)\n", wall, floor, ratio, kMaxWallRatio);
    std::printf("  per read %.2f ms (floor %.1f ms)\n", wall / kReads, kFloorMs);
    std::printf("  cpu %.1f ms = %.2f %% of wall (limit %.0f %%); link thread %.1f ms = %.2f %%\n", cpu, 100 * share,
                100 * kMaxCpuShare, threadCpu, 100 * threadCpu / wall);
    const bool ok = bad == 0 && ratio <= kMaxWallRatio && ratio >= 1.0 && share <= kMaxCpuShare;
    std::printf("  %s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
