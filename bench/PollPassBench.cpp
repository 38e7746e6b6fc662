// The poll pass in real time against the test inverter on a pty:
//  1. a pass with only Group_Version visible must cost no more than 1.05 x the exchange floor of
//     its five requests (the same requests sent straight through SendRequest, and the link's fixed
//     waits: 30 ms before each request and one 40-ms reply step);
//  2. with every panel hidden the running cycle must use under 3 % of a core.
// Prints the figures and exits 1 when a target is missed.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "app/PollCycle.h"
#include "blocks/Identification.h"
#include "sim/Simulator.h"
#include "vcl/Forms.h"

namespace {

using bench::NowMs;

constexpr int kRequests = 5;
constexpr double kLinkFixedMsPerRequest = 30 + 40;  // pre-wait and the first reply step of a serial exchange

// CPU time of the calling thread: the cycle runs on the window thread; the simulator has its own.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void SetWords(sim::Simulator& s, bool input, int reg, int count, uint16_t base) {
  for (int i = 0; i < count; ++i) {
    const auto a = static_cast<uint16_t>(reg - 1 + i);
    if (input) s.SetInput(1, a, static_cast<uint16_t>(base + i));
    else s.SetHolding(1, a, static_cast<uint16_t>(base + i));
  }
}

void HideAllGroups(TForm_Main& f) {
  for (int i = 0; i < f.ComponentCount(); ++i) {
    vcl::TComponent* c = f.Components(i);
    if (c->ClassNameIs("TPanel") && c->Tag > 0) static_cast<vcl::TPanel*>(c)->Visible = false;
  }
}

}  // namespace

int main() {
  const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path().parent_path();
  FormFilesFolder = (source / "forms").string();
  setenv("HELVION_INSTANCE_KEY", ("helvion-bench-" + std::to_string(getpid())).c_str(), 1);
  CreateProgramObjects();

  sim::Simulator sim;
  sim.AddUnit(1);
  const std::string path = sim.OpenPty();
  sim.Start();
  SetWords(sim, false, 802, 1, 0);
  SetWords(sim, true, 40963, 33, 0x0100);
  SetWords(sim, false, 44032, 8, 0x4142);
  SetWords(sim, false, 25338, 1, 0x3107);
  SetWords(sim, false, 60673, 1, 0x0102);

  auto form = std::make_unique<TForm_Main>(nullptr);
  TForm_Main& f = *form;
  Form_Main = &f;
  HideAllGroups(f);
  if (OpenSerialPort(f.Link, path, f.StatusBar) != 0) {
    std::fprintf(stderr, "cannot open %s\n", path.c_str());
    return 2;
  }
  SetBaudShift(f.Link, 3);
  f.Link.CurrentSlaveId = 1;

  // ---- 1: one pass of ReadVersion against its exchange floor ----
  f.Group_Version->Visible = true;
  ReadVersion(f.Context, 0);  // binds the components; not timed
  constexpr int kPasses = 20;
  const int32_t regs[kRequests] = {802, 40963, 44032, 25338, 60673};
  const int32_t counts[kRequests] = {1, 33, 8, 1, 1};
  const int32_t functions[kRequests] = {3, 4, 3, 3, 3};
  double raw = 0, pass = 0;
  for (int i = 0; i < kPasses; ++i) {
    double t = NowMs();
    for (int k = 0; k < kRequests; ++k) SendRequest(f.Link, regs[k], counts[k], functions[k]);
    raw += NowMs() - t;
    t = NowMs();
    if (RunPollPass(f) != 0) {
      std::fprintf(stderr, "a pass failed\n");
      return 2;
    }
    pass += NowMs() - t;
  }
  raw /= kPasses;
  pass /= kPasses;
  const double fixed = kRequests * kLinkFixedMsPerRequest;
  const double floor = raw > fixed ? raw : fixed;
  const double ratio = pass / floor;
  std::printf("ReadVersion pass: %.1f ms; the same 5 requests alone: %.1f ms; link's fixed waits: %.0f ms; "
              "pass / floor = %.3f (target <= 1.05)\n",
              pass, raw, fixed, ratio);

  // ---- 2: the cycle with every panel hidden ----
  HideAllGroups(f);
  {
    constexpr int kEmpty = 20000;
    const double t0 = ThreadCpuMs();
    for (int i = 0; i < kEmpty; ++i) RunPollPass(f);
    std::printf("an empty pass (143 steps, nothing visible): %.2f us CPU\n", (ThreadCpuMs() - t0) * 1e3 / kEmpty);
  }
  constexpr double kRunMs = 3000;
  const double start = NowMs();
  std::function<void()> check;
  check = [&] {
    if (NowMs() - start >= kRunMs) f.StopRequested = 1;
    else vcl::Application->Post(check);
  };
  vcl::Application->Post(check);
  const double cpu0 = CpuMs();
  const double thread0 = ThreadCpuMs();
  const double wall0 = NowMs();
  f.Link.TxCount = 0;
  PollCycle(f);
  const double cpu = CpuMs() - cpu0, wall = NowMs() - wall0, thread = ThreadCpuMs() - thread0;
  const double share = 100.0 * thread / wall;
  std::printf("hidden panels: %.0f ms of cycle; window thread %.1f ms CPU (%.2f %% of a core, target < 3 %%); "
              "whole process with the simulator %.1f ms (%.2f %%); %d requests\n",
              wall, thread, share, cpu, 100.0 * cpu / wall, f.Link.TxCount);

  form.reset();
  Form_Main = nullptr;
  sim.Stop();
  return ratio <= 1.05 && share < 3.0 ? 0 : 1;
}
