// Whole poll passes of the real PollCycle, in real time, against the test inverter on a pty, in the
// real window (Qt offscreen, shown over a copy of the shipped base folder, a monitor mode chosen and
// a page's shipped layout placed on it):
//  - the Main page, Config level 1 and Engineer's largest page: the cycle's wall time against the
//    floor of the requests it actually sent (each request's waits as the serial exchange must wait
//    them: 30 ms before sending and the 40-ms steps until its reply is complete; plus the 10-ms
//    sleep after each pass); limit 1.03 on the wall time less what the window thread spent waiting
//    for a CPU (a loaded machine's, printed beside it);
//  - the Main page polled for 60 s (or the seconds given): the window thread's CPU, limit 1 % of a
//    core.
// A page that sends no request measures nothing and fails. Run from build/:
//   bench/bench_PollPassBench [seconds of the CPU run; 60 or more to pass]
#include <sys/resource.h>

#include <QApplication>
#include <atomic>
#include <cstdlib>
#include <new>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FormMain.h"
#include "app/Globals.h"
#include "app/PollCycle.h"
#include "bench/BenchSupport.h"
#include "common/InstallationSettings.h"
#include "common/ProgramPaths.h"
#include "profiles/PageLayout.h"
#include "sim/Simulator.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"

// C++ allocations of the window thread while a cycle runs (Qt's own included), counted here.
namespace {
thread_local bool t_counting = false;
thread_local long t_allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
  if (t_counting) ++t_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
using bench::NowMs;

constexpr double kMaxPassRatio = 1.03;
constexpr double kMaxCpuShare = 0.01;
constexpr double kPageRunMs = 6000;
constexpr double kPassSleepMs = 10;  // the cycle's sleep after each pass's pumping

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// ---- the floor of one request, from its bytes and the inverter's answer ----

// Wait steps of 40 ms the serial exchange allows for an expected reply length.
int MaxSteps(int expected) { return expected < 10 ? 4 : expected <= 20 ? 6 : 10; }

// The reply length the serial exchange expects for a request.
int ExpectedLength(const std::vector<uint8_t>& req) {
  const int count = req[5];  // the low byte of the count, as the exchange reads it
  switch (req[1]) {
    case 1: return 5 + (count + 7) / 8;
    case 3:
    case 4: return 5 + 2 * count;
    default: return static_cast<int>(req.size());
  }
}

// The length of the test inverter's answer (its register map answers every address with a word).
int AnswerLength(const std::vector<uint8_t>& req) {
  const int count = req[4] << 8 | req[5];
  switch (req[1]) {
    case 1: return count >= 1 && count <= 2000 ? 5 + (count + 7) / 8 : 5;
    case 3:
    case 4: return count >= 1 && count <= 125 ? 5 + 2 * count : 5;
    case 5:
    case 6:
    case 15:
    case 16: return 8;
    default: return static_cast<int>(req.size());
  }
}

// 30 ms before sending, then the 40-ms steps until the answer is complete: one when it is at least
// as long as expected, two for a 5-byte exception reply, all of them otherwise.
double RequestFloorMs(const sim::RequestRecord& r) {
  if (r.Bytes.size() < 8) return 30;
  const int expected = ExpectedLength(r.Bytes);
  int steps = MaxSteps(expected);
  if (r.Answered) {
    const int got = AnswerLength(r.Bytes);
    if (got >= expected) steps = 1;
    else if (got == 5) steps = std::min(2, steps);
  }
  return 30 + 40.0 * steps;
}

// ---- the window ----

struct PageCase {
  const char* Title;
  const char* Mode;
  int Tab;
  int Layout;  // -1: the Engineer layout that sends the most requests
};

// The monitor mode chosen through the mode list, the layout placed on the tab as showing the page does.
bool ShowPage(TForm_Main& f, const std::string& base, const std::string& mode, int tab, int layout) {
  auto* modes = f.Bind<vcl::TComboBox>("Combo_SelectMode");
  const int index = modes->Items->IndexOf(mode);
  if (index < 0) return false;
  if (modes->ItemIndex.Get() != index) modes->SelectItem(index);
  vcl::Application->ProcessMessages();
  f.PageControl->SetActivePageIndex(tab);
  SettingFilePath = base + "/" + mode + "/" + LayoutFileName(layout);
  LoadCurrentPageLayout(f);
  vcl::Application->ProcessMessages();
  return true;
}

int GroupsShown(TForm_Main& f) {
  int n = 0;
  for (int i = 0; i < f.ComponentCount(); ++i) {
    auto* p = dynamic_cast<vcl::TPanel*>(f.Components(i));
    if (p && p->Tag > 0 && p->Visible && p->Height.Get() == p->Tag) ++n;
  }
  return n;
}

// How long the calling thread has been ready to run but waiting for a CPU: a loaded machine's delay
// of every wake-up, not the program's.
double ThreadQueuedMs() {
  double run = 0, wait = 0;
  if (FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
    if (std::fscanf(f, "%lf %lf", &run, &wait) != 2) wait = 0;
    std::fclose(f);
  }
  return wait / 1e6;
}

double ThreadSysMs() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_stime.tv_sec * 1e3 + u.ru_stime.tv_usec / 1e3;
}

struct CycleRun {
  double WallMs = 0;
  double ThreadSysMs = 0;
  double QueuedMs = 0;
  long Switches = 0;
  long Allocations = 0;
  double ThreadCpuMs = 0;
  double ProcessCpuMs = 0;
  uint32_t Passes = 0;
  std::vector<sim::RequestRecord> Requests;
};

// The real PollCycle on the open port for `ms` of wall time, or until `passes` passes have ended
// when given; the stop is asked by a timer, as the stop button's click would reach the cycle.
CycleRun RunCycle(TForm_Main& f, sim::Simulator& inverter, const std::string& port, double ms, uint32_t passes = 0) {
  CycleRun run;
  if (OpenSerialPort(f.Link, port, f.StatusBar) != 0) return run;
  SetBaudShift(f.Link, 3);
  f.Link.CurrentSlaveId = 1;
  inverter.ClearRequests();
  const uint32_t pass0 = f.PassNumber;
  const double start = NowMs();
  vcl::TTimer stop(nullptr);
  stop.Interval = passes > 0 ? 10 : std::max(1, static_cast<int>(ms));
  // Timed runs end when the timer first fires: it counts on the millisecond clock, so a check of the
  // finer wall clock there could fall just short and run a whole interval more.
  stop.OnTimer = [&](vcl::TObject*) {
    if (passes == 0 || f.PassNumber - pass0 > passes) f.StopRequested = 1;
  };
  const double cpu0 = bench::CpuMs(RUSAGE_SELF), thread0 = ThreadCpuMs(), sys0 = ThreadSysMs();
  rusage u0{};
  getrusage(RUSAGE_THREAD, &u0);
  t_allocations = 0;
  const double queued0 = ThreadQueuedMs();
  t_counting = true;
  PollCycle(f);
  t_counting = false;
  run.QueuedMs = ThreadQueuedMs() - queued0;
  run.Allocations = t_allocations;
  rusage u1{};
  getrusage(RUSAGE_THREAD, &u1);
  run.Switches = (u1.ru_nvcsw + u1.ru_nivcsw) - (u0.ru_nvcsw + u0.ru_nivcsw);
  run.ThreadSysMs = ThreadSysMs() - sys0;
  run.WallMs = NowMs() - start;
  run.ThreadCpuMs = ThreadCpuMs() - thread0;
  run.ProcessCpuMs = bench::CpuMs(RUSAGE_SELF) - cpu0;
  stop.Enabled = false;
  vcl::Application->ProcessMessages();
  run.Passes = f.PassNumber - pass0;
  run.Requests = inverter.TakeRequests();
  return run;
}

// The floor of a run: its requests' floors and the sleep of every pass that ran to its end (the
// stop cuts the last one short).
double FloorMs(const CycleRun& run) {
  double floor = 0;
  for (const auto& r : run.Requests) floor += RequestFloorMs(r);
  return floor + kPassSleepMs * (run.Passes > 0 ? run.Passes - 1 : 0);
}

int Unanswered(const CycleRun& run) {
  int n = 0;
  for (const auto& r : run.Requests) n += !r.Answered;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // A shorter CPU run (for a profiler) is reported but cannot pass.
  const double cpuRunMs = 1000.0 * std::max(1, argc > 1 ? std::atoi(argv[1]) : 60);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int qtArgc = 1;
  static char name[] = "bench_PollPassBench";
  static char* qtArgv[] = {name, nullptr};
  QApplication app(qtArgc, qtArgv);
  vcl::qt::QtBackend backend;
  vcl::SetBackend(&backend);

  setenv("HELVION_INSTANCE_KEY", ("helvion-poll-bench-" + std::to_string(getpid())).c_str(), 1);
  bench::BaseCopy base;
  FormFilesFolder = bench::SourceFolder() + "/forms";
  BaseFolderAtStart = base.Path();
  Installation() = InstallationSettings{};
  Installation().WifiModuleAddress = "127.0.0.1";
  vcl::ScriptedDialogs dialogs;
  vcl::Application->SetDialogs(&dialogs);
  CreateProgramObjects();

  sim::Simulator inverter;
  inverter.AddUnit(1);
  const std::string port = inverter.OpenPty();
  inverter.Start();

  auto form = std::make_unique<TForm_Main>(nullptr);
  TForm_Main& f = *form;
  Form_Main = &f;
  f.UseSingleInstance = false;
  f.Show();
  vcl::Application->ProcessMessages();

  bool ok = true;
  std::printf("PollPassBench: load average %.1f at start\n", bench::LoadAverage());

  // Engineer's largest page: the layout whose pass sends the most requests (one whole pass each).
  int largest = 0;
  {
    size_t most = 0;
    for (int page = 0; page < LayoutPageCount; ++page) {
      ShowPage(f, base.Path(), "Engineer", page == 0 ? 0 : 1, page);
      const CycleRun probe = RunCycle(f, inverter, port, 0, 1);
      if (probe.Requests.size() > most) {
        most = probe.Requests.size();
        largest = page;
      }
    }
  }

  const PageCase cases[] = {
      {"Main page (Monitor)", "Monitor", 0, 0},
      {"Config level 1 (Monitor)", "Monitor", 1, 1},
      {"Engineer's largest page", "Engineer", 1, largest},
  };
  for (const PageCase& c : cases) {
    if (!ShowPage(f, base.Path(), c.Mode, c.Tab, c.Layout)) {
      std::printf("  %s: no monitor mode %s\n", c.Title, c.Mode);
      ok = false;
      continue;
    }
    // A whole first pass binds the blocks' components and fills the labels; it is not measured.
    RunCycle(f, inverter, port, 0, 1);
    const CycleRun run = RunCycle(f, inverter, port, kPageRunMs);
    const double floor = FloorMs(run);
    const size_t perPass = run.Passes > 1 ? run.Requests.size() / run.Passes : run.Requests.size();
    if (run.Requests.empty()) {
      std::printf("  %s: no request was sent, nothing measured: FAIL\n", c.Title);
      ok = false;
      continue;
    }
    // The limit holds for the program's own time: what the thread spent ready but without a CPU is the
    // machine's load (about nothing on a quiet machine), and is printed beside it.
    const double ratio = (run.WallMs - run.QueuedMs) / floor;
    const bool pass = ratio <= kMaxPassRatio && Unanswered(run) == 0;
    ok = ok && pass;
    std::printf("  %s (MonitorSet%d, %d panels shown): %u passes, %zu requests (about %zu a pass, %d unanswered); "
                "wall %.0f ms, of it %.0f ms waiting for a CPU; floor %.0f ms; ratio %.4f (limit %.2f) %s; "
                "wall / floor %.4f\n",
                c.Title, c.Layout, GroupsShown(f), run.Passes, run.Requests.size(), perPass, Unanswered(run),
                run.WallMs, run.QueuedMs, floor, ratio, kMaxPassRatio, pass ? "ok" : "FAIL", run.WallMs / floor);
  }

  // The Main page polled for a minute or more: the window thread's CPU.
  ShowPage(f, base.Path(), "Monitor", 0, 0);
  RunCycle(f, inverter, port, 0, 1);
  const CycleRun run = RunCycle(f, inverter, port, cpuRunMs);
  const double share = run.ThreadCpuMs / run.WallMs;
  const bool cpuOk = !run.Requests.empty() && share <= kMaxCpuShare && cpuRunMs >= 60000;
  ok = ok && cpuOk;
  std::printf("  Main page for %.0f s: %u passes, %zu requests; window thread %.0f ms CPU (%.0f ms of it in the "
              "kernel, %ld context switches) = %.3f %% of a core (limit %.1f %%; %.3f of the limit) %s; whole process "
              "with the test inverter %.3f %%; pass / floor %.4f (%.4f with the %.0f ms waiting for a CPU)\n",
              run.WallMs / 1000, run.Passes, run.Requests.size(), run.ThreadCpuMs, run.ThreadSysMs, run.Switches,
              100 * share, 100 * kMaxCpuShare, share / kMaxCpuShare, cpuOk ? "ok" : "FAIL",
              100 * run.ProcessCpuMs / run.WallMs, (run.WallMs - run.QueuedMs) / FloorMs(run), run.WallMs / FloorMs(run),
              run.QueuedMs);
  std::printf("  C++ allocations on the window thread while polling: %.1f a request (the Qt backend's painting "
              "included)\n",
              run.Requests.empty() ? 0.0 : static_cast<double>(run.Allocations) / run.Requests.size());
  std::printf("  load average %.1f at end\n  %s\n", bench::LoadAverage(), ok ? "PASS" : "FAIL");

  f.Hide();
  form.reset();
  Form_Main = nullptr;
  vcl::Application->ProcessMessages();
  inverter.Stop();
  vcl::Application->SetDialogs(nullptr);
  vcl::SetBackend(nullptr);
  return ok ? 0 : 1;
}
