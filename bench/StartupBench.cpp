// Start-up of the real program: from exec of build/helvion (Qt offscreen, over a copy of the shipped
// base folder) to the first paint of its main window.
//
// The verdict is the work done until then: the instructions from exec (the dynamic loader and static
// initialisation included) to the entry of the program's first-paint mark, counted by callgrind. A
// count does not move with the machine's speed or load, so a healthy build passes anywhere and a
// build that does half again as much work fails anywhere. Wall times do move with the machine: the
// program's and a bare Qt window's (this program run with --bare-window) did not keep their ratio from
// one machine to the next, so they, their ratio and the resident memory at rest are printed every
// round as information only.
//
// Wall rounds come first (they also warm the machine's caches, fontconfig's among them, which the
// counted starts then find as a user's second start does). A round in which either window never
// paints, or an instruction count that never reaches the mark, measured nothing and fails the run, as
// does a machine without valgrind. Run from build/: bench/bench_StartupBench [wall rounds].
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"

namespace {

namespace fs = std::filesystem;
using bench::NowMs;

// The limit on the instructions to the first paint. On 2026-12-16 the RelWithDebInfo build of
// tools/build.sh counted 229.4 million, a Release build 211.6 million, each the same to 0.1 % from
// start to start. The limit is 1.25 times the larger: room for what differs between healthy machines
// (the C library's routines chosen for the processor, the fonts installed), while half again as much
// work (344 and 317 million) is past it.
constexpr double kTodayMillions = 230;
constexpr double kMaxMillions = 1.25 * kTodayMillions;
constexpr int kCountedRounds = 3;
constexpr int kPaintTimeoutMs = 20000;
constexpr int kCountTimeoutMs = 120000;  // under callgrind a start runs some 50 times slower
constexpr int kRestMs = 1000;

// A started child whose stdout is read through a pipe.
struct Child {
  pid_t Pid = -1;
  int Out = -1;
};

Child Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  Child c;
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return c;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const int rc = posix_spawn(&c.Pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    close(out[0]);
    c.Pid = -1;
    return c;
  }
  c.Out = out[0];
  return c;
}

// Reads the child's stdout until its first line; true when that line is the first-paint mark.
bool WaitForPaintLine(const Child& c, double t0, int timeoutMs) {
  std::string got;
  pollfd p{c.Out, POLLIN, 0};
  while (got.find('\n') == std::string::npos) {
    const int left = timeoutMs - static_cast<int>(NowMs() - t0);
    if (left <= 0 || poll(&p, 1, left) <= 0) break;
    char buf[256];
    const ssize_t n = read(c.Out, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  return got.find("first paint") != std::string::npos;
}

// Ends the child as a user closes the window (SIGTERM; SIGKILL when that is not enough in `ms`).
void End(Child& c, int sig, int ms) {
  if (c.Out >= 0) close(c.Out);
  c.Out = -1;
  if (c.Pid <= 0) return;
  kill(c.Pid, sig);
  for (int waited = 0; waited < ms; waited += 10) {
    if (waitpid(c.Pid, nullptr, WNOHANG) == c.Pid) return;
    usleep(10000);
  }
  kill(c.Pid, SIGKILL);
  waitpid(c.Pid, nullptr, 0);
}

struct Round {
  double PaintMs = -1;  // exec to the first-paint line; -1: never painted
  double RunMs = 0;     // on a CPU until then, all threads
  double QueuedMs = 0;  // ready but waiting for a CPU (a loaded machine's share of the wall time)
  long RssKb = -1;
};

// The scheduler's run and run-queue wait times of every thread of `pid`.
void SchedTimes(pid_t pid, double& runMs, double& queuedMs) {
  runMs = queuedMs = 0;
  std::error_code ec;
  for (const auto& t : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(t.path() / "schedstat");
    double run = 0, wait = 0;
    if (in >> run >> wait) {
      runMs += run / 1e6;
      queuedMs += wait / 1e6;
    }
  }
}

// One timed start of `args`: from just before the spawn to the first-paint line on its stdout.
Round TimedStart(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  Round r;
  const double t0 = NowMs();
  Child c = Spawn(args, env);
  if (c.Pid < 0) return r;
  if (WaitForPaintLine(c, t0, kPaintTimeoutMs)) {
    r.PaintMs = NowMs() - t0;
    SchedTimes(c.Pid, r.RunMs, r.QueuedMs);
    usleep(kRestMs * 1000);
    r.RssKb = bench::StatusKb(std::to_string(c.Pid), "VmRSS");
  }
  End(c, SIGTERM, 5000);
  return r;
}

// Instructions from exec of `args` to the entry of a function whose name matches `mark`: callgrind
// writes its first dump there, before the mark's line is printed. -1 when the line never came or
// the dump holds no total.
double CountToMark(const std::string& valgrind, const std::vector<std::string>& args, const std::string& mark,
                   const std::vector<std::string>& env) {
  std::string dir = (fs::temp_directory_path() / "helvion-startup-cg-XXXXXX").string();
  if (!mkdtemp(dir.data())) return -1;
  std::vector<std::string> cmd = bench::CallgrindCommand(valgrind, dir + "/callgrind.out");
  cmd.push_back("--dump-before=" + mark);
  cmd.insert(cmd.end(), args.begin(), args.end());
  const double t0 = NowMs();
  Child c = Spawn(cmd, env);
  double count = -1;
  if (c.Pid >= 0 && WaitForPaintLine(c, t0, kCountTimeoutMs)) count = bench::CallgrindTotal(dir + "/callgrind.out.1");
  // What runs after the mark is not counted: no need to wait for a clean end.
  End(c, SIGKILL, 5000);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return count;
}

std::vector<std::string> Environment(const std::string& key) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string s = *e;
    if (s.rfind("QT_QPA_PLATFORM=", 0) == 0 || s.rfind("HELVION_", 0) == 0) continue;
    env.push_back(s);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
  // The bench's instances never meet a running Helvion, nor one another.
  env.push_back("HELVION_INSTANCE_KEY=" + key);
  return env;
}

// A copy of the shipped base folder, its WiFi module on this machine only.
std::string MakeBase() {
  std::string pattern = (fs::temp_directory_path() / "helvion-startup-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  fs::copy(bench::SourceFolder() + "/data", pattern, fs::copy_options::recursive);
  std::ofstream(pattern + "/profile/Installation.ini", std::ios::app) << "\nWifiModuleAddress=127.0.0.1\n";
  return pattern;
}

// The bare window's mark, a function of its own so that callgrind can stop its count there too.
[[gnu::noinline]] void BareWindowPainted() {
  std::fputs("bare window: first paint\n", stdout);
  std::fflush(stdout);
}

// The baseline of the wall times: a bare Qt window, maximised as the main window is, reporting its
// first paint.
int BareWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  struct Watch : QWidget {
    bool painted = false;
    void paintEvent(QPaintEvent*) override {
      if (painted) return;
      painted = true;
      QTimer::singleShot(0, BareWindowPainted);
    }
  } w;
  w.setWindowTitle("Helvion V7.1");
  w.resize(1106, 741);
  w.showMaximized();
  signal(SIGTERM, [](int) { _exit(0); });
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--bare-window") return BareWindow(argc, argv);
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;

  std::string helvion = bench::ExeFolder() + "/../helvion";
  if (!fs::exists(helvion)) helvion = "./helvion";
  if (!fs::exists(helvion)) {
    std::fprintf(stderr, "bench_StartupBench: no helvion beside bench/ or in the current folder\n");
    return 2;
  }
  // Without the counter there is no verdict: that is no pass.
  const std::string valgrind = bench::OnPath("valgrind");
  if (valgrind.empty()) {
    std::fprintf(stderr,
                 "bench_StartupBench: valgrind is not installed (Debian package valgrind; tools/install-deps.sh "
                 "installs it), so the instructions to the first paint cannot be counted\n  FAIL\n");
    return 1;
  }
  helvion = fs::canonical(helvion).string();
  const std::string self = fs::canonical("/proc/self/exe").string();
  const std::string base = MakeBase();
  if (base.empty()) return 2;
  const auto env = Environment("helvion-startup-bench-" + std::to_string(getpid()));
  const std::vector<std::string> program{helvion, "--base", base, "--report-first-paint"};
  const std::vector<std::string> bareWindow{self, "--bare-window"};
  const double load0 = bench::LoadAverage();

  std::vector<double> paint, bare, ratio;
  std::vector<double> rss, run, queued;
  bool nothing = false;
  for (int i = 0; i < rounds; ++i) {
    const Round b = TimedStart(bareWindow, env);
    const Round h = TimedStart(program, env);
    if (h.PaintMs < 0 || b.PaintMs < 0) {
      nothing = true;
      std::fprintf(stderr, "round %d: %s never painted\n", i + 1, h.PaintMs < 0 ? "helvion" : "the bare window");
      continue;
    }
    paint.push_back(h.PaintMs);
    bare.push_back(b.PaintMs);
    ratio.push_back(h.PaintMs / b.PaintMs);
    rss.push_back(h.RssKb / 1024.0);
    run.push_back(h.RunMs);
    queued.push_back(h.QueuedMs);
    std::printf("round %d: exec to first paint %.1f ms (on a CPU %.1f ms, waiting for one %.1f ms), bare Qt window "
                "%.1f ms, ratio %.2f; resident at rest %.1f MB; load average %.1f\n",
                i + 1, h.PaintMs, h.RunMs, h.QueuedMs, b.PaintMs, h.PaintMs / b.PaintMs, h.RssKb / 1024.0,
                bench::LoadAverage());
    std::fflush(stdout);
  }

  std::vector<double> counted, bareCounted;
  for (int i = 0; i < kCountedRounds; ++i) {
    const double h = CountToMark(valgrind, program, "*ReportFirstPaint*", env);
    const double b = CountToMark(valgrind, bareWindow, "*BareWindowPainted*", env);
    if (h < 0) {
      nothing = true;
      std::fprintf(stderr, "counted start %d: helvion's instructions to its first paint were not counted\n", i + 1);
    } else {
      counted.push_back(h / 1e6);
    }
    if (b >= 0) bareCounted.push_back(b / 1e6);
    std::printf("counted start %d: helvion %.1f million instructions to its first paint, bare Qt window %.1f million\n",
                i + 1, h / 1e6, b / 1e6);
    std::fflush(stdout);
  }
  std::error_code ec;
  fs::remove_all(base, ec);
  if (paint.empty() || counted.empty()) {
    std::fprintf(stderr, "bench_StartupBench: %s, so nothing was measured\n  FAIL\n",
                 counted.empty() ? "no start's instructions were counted" : "no round painted both windows");
    return 1;
  }
  using bench::Summary;
  const bench::Spread p = Summary(paint), b = Summary(bare), r = Summary(ratio), m = Summary(rss), c = Summary(run),
                      q = Summary(queued), n = Summary(counted), nb = Summary(bareCounted);
  const bool within = n.Median <= kMaxMillions;
  const bool ok = !nothing && within;
  std::printf("StartupBench: %zu wall rounds, %zu counted starts, load average %.1f at start, %.1f at end\n",
              paint.size(), counted.size(), load0, bench::LoadAverage());
  std::printf("  instructions from exec to the first paint: min %.1f / median %.1f / max %.1f million "
              "(limit: median %.1f million, 1.25 x %.0f) %s\n",
              n.Min, n.Median, n.Max, kMaxMillions, kTodayMillions, within ? "ok" : "FAIL");
  std::printf("  bare Qt window, the same count: median %.1f million\n", nb.Median);
  std::printf("  information only, they follow the machine:\n");
  std::printf("  exec to first paint of the main window: min %.1f / median %.1f / max %.1f ms\n", p.Min, p.Median,
              p.Max);
  std::printf("  of it on a CPU: min %.1f / median %.1f / max %.1f ms; waiting for a CPU: median %.1f ms\n", c.Min,
              c.Median, c.Max, q.Median);
  std::printf("  bare Qt window: min %.1f / median %.1f / max %.1f ms\n", b.Min, b.Median, b.Max);
  std::printf("  helvion / bare window, each round: min %.2f / median %.2f / max %.2f\n", r.Min, r.Median, r.Max);
  std::printf("  resident memory at rest: min %.1f / median %.1f / max %.1f MB\n", m.Min, m.Median, m.Max);
  std::printf("  %s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}
