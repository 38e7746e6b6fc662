// Whole poll passes of the real PollCycle, in real time, against the test inverter on a pty, in the
// real window (Qt offscreen, shown over a copy of the shipped base folder, a monitor mode chosen and
// a page's shipped layout placed on it):
//  - the Main page, Config level 1 and Engineer's largest page: the cycle's wall time against the
//    floor of the requests it actually sent (each request's waits as the serial exchange must wait
//    them: 30 ms before sending and the 40-ms steps until its reply is complete; plus the 10-ms
//    sleep after each pass); limit 1.03 on the wall time less what the window thread spent waiting
//    for a CPU (a loaded machine's, printed beside it);
//  - the Main page polled for 60 s (or the seconds given): what the window thread's CPU is made of,
//    counted a request: its wake-ups (voluntary context switches) and its C++ allocations, each
//    against a limit. Counts do not move with the machine. Its CPU time does, and is printed beside a
//    baseline run for the same time, a bare loop sleeping 10 ms at a time on a thread of its own, as
//    information only: the two do different work (system calls and user code against bare
//    wake-ups), which machines price differently, so their ratio moved from 1.7 to 2.8 between
//    machines with no change in the code.
// Requests a pass are counted over one whole pass (the stop cuts a timed run's last pass short). A
// page that sends no request, or a run that counted no wake-up, measures nothing and fails. Run
// from build/:
//   bench/bench_PollPassBench [seconds of the CPU run; 60 or more to pass]
#include <sys/resource.h>

#include <QApplication>
#include <atomic>
#include <chrono>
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
#include <thread>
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
// The Main page's pass on 2026-12-16: 2.83 to 2.84 wake-ups a request (load averages 0.4 and 2; the
// involuntary switches, which follow the load, are not counted) and 17.5 to 17.6 allocations a
// request (nearly all of them Qt painting the status bar). The limits leave a quarter's room over
// that and fail a thread that wakes, or paints, twice as often.
constexpr double kMaxWakeupsPerRequest = 3.5;
constexpr double kMaxAllocationsPerRequest = 22;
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
  long Wakeups = 0;          // voluntary context switches: the thread blocked and was woken
  long Preemptions = 0;      // involuntary ones: a loaded machine's
  long Allocations = 0;
  double ThreadCpuMs = 0;
  double ProcessCpuMs = 0;
  uint32_t Passes = 0;
  std::vector<sim::RequestRecord> Requests;
};

// The real PollCycle on the open port for `ms` of wall time; the stop is asked by a timer, as the
// stop button's click would reach the cycle.
CycleRun RunCycle(TForm_Main& f, sim::Simulator& inverter, const std::string& port, double ms) {
  CycleRun run;
  if (OpenSerialPort(f.Link, port, f.StatusBar) != 0) return run;
  SetBaudShift(f.Link, 3);
  f.Link.CurrentSlaveId = 1;
  inverter.ClearRequests();
  const uint32_t pass0 = f.PassNumber;
  const double start = NowMs();
  vcl::TTimer stop(nullptr);
  stop.Interval = std::max(1, static_cast<int>(ms));
  // The run ends when the timer first fires: it counts on the millisecond clock, so a check of the
  // finer wall clock there could fall just short and run a whole interval more.
  stop.OnTimer = [&](vcl::TObject*) { f.StopRequested = 1; };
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
  run.Wakeups = u1.ru_nvcsw - u0.ru_nvcsw;
  run.Preemptions = u1.ru_nivcsw - u0.ru_nivcsw;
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

// One whole pass, the very pass PollCycle runs in its loop, on the open port: the requests it sent;
// none when the port did not open or a step ended the pass.
std::vector<sim::RequestRecord> RunWholePass(TForm_Main& f, sim::Simulator& inverter, const std::string& port) {
  if (OpenSerialPort(f.Link, port, f.StatusBar) != 0) return {};
  SetBaudShift(f.Link, 3);
  f.Link.CurrentSlaveId = 1;
  inverter.ClearRequests();
  f.StopRequested = 0;
  f.PollCycleRunning = 1;
  const int result = RunPollPass(f);
  f.PollCycleRunning = 0;
  vcl::Application->ProcessMessages();
  CloseCommunication(f);
  vcl::Application->ProcessMessages();
  std::vector<sim::RequestRecord> sent = inverter.TakeRequests();
  if (result != 0) sent.clear();
  return sent;
}

// The CPU baseline: a bare loop sleeping 10 ms at a time on a thread of its own, from its start to
// Stop().
class SleepLoop {
 public:
  SleepLoop() : thread_([this] { Run(); }) {}
  ~SleepLoop() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  double CpuMs() const { return cpuMs_; }
  double WallMs() const { return wallMs_; }
  long Wakeups() const { return wakeups_; }

 private:
  void Run() {
    const double cpu0 = ThreadCpuMs(), wall0 = NowMs();
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ++wakeups_;
    }
    cpuMs_ = ThreadCpuMs() - cpu0;
    wallMs_ = NowMs() - wall0;
  }
  std::atomic<bool> stop_{false};
  double cpuMs_ = 0, wallMs_ = 0;
  long wakeups_ = 0;
  std::thread thread_;
};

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

// The run's passes and requests, its whole passes told from the last one, which the stop cuts short.
std::string Passes(const CycleRun& run, size_t perPass) {
  const size_t n = run.Requests.size();
  const size_t whole = run.Passes > 0 ? run.Passes - 1 : 0;
  char text[256];
  if (perPass > 0 && n == run.Passes * perPass)
    std::snprintf(text, sizeof text, "%u whole passes, %zu requests (%d unanswered)", run.Passes, n, Unanswered(run));
  else if (perPass > 0 && n >= whole * perPass && n < whole * perPass + perPass)
    std::snprintf(text, sizeof text, "%u passes, %zu requests (%d unanswered): %zu whole pass%s of %zu, the last "
                  "one cut short by the stop after %zu",
                  run.Passes, n, Unanswered(run), whole, whole == 1 ? "" : "es", perPass, n - whole * perPass);
  else
    std::snprintf(text, sizeof text, "%u passes, %zu requests (%d unanswered), not %zu a pass: the passes differ",
                  run.Passes, n, Unanswered(run), perPass);
  return text;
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
      const size_t sent = RunWholePass(f, inverter, port).size();
      if (sent > most) {
        most = sent;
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
    // A whole first pass binds the blocks' components and fills the labels; the second is counted.
    RunWholePass(f, inverter, port);
    const size_t perPass = RunWholePass(f, inverter, port).size();
    const CycleRun run = RunCycle(f, inverter, port, kPageRunMs);
    const double floor = FloorMs(run);
    if (run.Requests.empty() || perPass == 0) {
      std::printf("  %s: no request was sent, nothing measured: FAIL\n", c.Title);
      ok = false;
      continue;
    }
    // The limit holds for the program's own time: what the thread spent ready but without a CPU is the
    // machine's load (about nothing on a quiet machine), and is printed beside it.
    const double ratio = (run.WallMs - run.QueuedMs) / floor;
    const bool pass = ratio <= kMaxPassRatio && Unanswered(run) == 0;
    ok = ok && pass;
    std::printf("  %s (MonitorSet%d, %d panels shown): %zu requests a whole pass; %s; wall %.0f ms, of it %.0f ms "
                "waiting for a CPU; floor %.0f ms; ratio %.4f (limit %.2f) %s; wall / floor %.4f\n",
                c.Title, c.Layout, GroupsShown(f), perPass, Passes(run, perPass).c_str(), run.WallMs, run.QueuedMs,
                floor, ratio, kMaxPassRatio, pass ? "ok" : "FAIL", run.WallMs / floor);
  }

  // The Main page polled for a minute or more: the window thread's CPU, beside the sleep loop's.
  ShowPage(f, base.Path(), "Monitor", 0, 0);
  RunWholePass(f, inverter, port);
  const size_t perPass = RunWholePass(f, inverter, port).size();
  SleepLoop loop;
  const CycleRun run = RunCycle(f, inverter, port, cpuRunMs);
  loop.Stop();
  const double share = run.ThreadCpuMs / run.WallMs, loopShare = loop.CpuMs() / loop.WallMs();
  const double cpuRatio = loopShare > 0 ? share / loopShare : 0;
  const double requests = static_cast<double>(run.Requests.size());
  const double wakeups = requests > 0 ? run.Wakeups / requests : 0;
  const double allocations = requests > 0 ? run.Allocations / requests : 0;
  const bool measured = requests > 0 && perPass > 0 && run.Wakeups > 0;
  const bool wakeupsOk = measured && wakeups <= kMaxWakeupsPerRequest;
  const bool allocationsOk = measured && allocations <= kMaxAllocationsPerRequest;
  const bool cpuOk = wakeupsOk && allocationsOk && cpuRunMs >= 60000;
  ok = ok && cpuOk;
  std::printf("  Main page for %.0f s at a load average of %.1f: %zu requests a whole pass; %s; pass / floor %.4f "
              "(%.4f with the %.0f ms waiting for a CPU)\n",
              run.WallMs / 1000, bench::LoadAverage(), perPass, Passes(run, perPass).c_str(),
              (run.WallMs - run.QueuedMs) / FloorMs(run), run.WallMs / FloorMs(run), run.QueuedMs);
  if (!measured) std::printf("  no request or no wake-up of the window thread was counted, nothing measured: FAIL\n");
  std::printf("  window thread: %ld wake-ups = %.2f a request (limit %.1f) %s; %ld preemptions (the machine's load, "
              "not judged)\n",
              run.Wakeups, wakeups, kMaxWakeupsPerRequest, wakeupsOk ? "ok" : "FAIL", run.Preemptions);
  std::printf("  C++ allocations on the window thread while polling: %.1f a request (limit %.0f; the Qt backend's "
              "painting included) %s\n",
              allocations, kMaxAllocationsPerRequest, allocationsOk ? "ok" : "FAIL");
  std::printf("  information only, they follow the machine: window thread %.0f ms CPU (%.0f ms of it in the kernel) = "
              "%.3f %% of a core; a bare 10-ms sleep loop beside it: %ld wake-ups, %.0f ms CPU = %.3f %% of a core; "
              "window thread / sleep loop %.2f; whole process with the test inverter, less the loop, %.3f %%\n",
              run.ThreadCpuMs, run.ThreadSysMs, 100 * share, loop.Wakeups(), loop.CpuMs(), 100 * loopShare, cpuRatio,
              100 * (run.ProcessCpuMs - loop.CpuMs()) / run.WallMs);
  if (cpuRunMs < 60000) std::printf("  a CPU run shorter than 60 s is reported but cannot pass: FAIL\n");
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
