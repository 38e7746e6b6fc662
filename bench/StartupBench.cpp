// Start-up of the real program: from exec of build/helvion (Qt offscreen, over a copy of the shipped
// base folder) to the first paint of its main window, with its resident memory once it has rested.
// The baseline is a bare Qt window (this program run with --bare-window): exec to its first paint,
// started just before the program in every round, so both meet the same load of the machine.
//
// Each round spawns the program with --report-first-paint and times the line it prints on its first
// paint; after a second at rest VmRSS is read from /proc and the window is closed as a user would
// (SIGTERM). Limit: the median of the rounds' ratios (the program's first paint over the bare
// window's of the same round) at most kMaxRatio; the wall times follow the machine's load, their
// ratio far less. A round in which either never paints measures nothing and fails the program. Run
// from build/: bench/bench_StartupBench [rounds].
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

// On a quiet machine the program paints in about three times the bare window's time; at loads near
// 40 the rounds' medians were 1.8 to 3.6.
constexpr double kMaxRatio = 4.5;
constexpr int kPaintTimeoutMs = 20000;
constexpr int kRestMs = 1000;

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

// Waits up to `ms` for the child's exit; kills it when it does not end.
void Reap(pid_t pid, int ms) {
  for (int waited = 0; waited < ms; waited += 10) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// One start of `argv`, timed from just before the spawn to the first line on its stdout.
Round Start(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  Round r;
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = 0;
  const double t0 = NowMs();
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    close(out[0]);
    return r;
  }
  std::string got;
  pollfd p{out[0], POLLIN, 0};
  while (got.find('\n') == std::string::npos) {
    const int left = kPaintTimeoutMs - static_cast<int>(NowMs() - t0);
    if (left <= 0 || poll(&p, 1, left) <= 0) break;
    char buf[256];
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  if (got.find("first paint") != std::string::npos) {
    r.PaintMs = NowMs() - t0;
    SchedTimes(pid, r.RunMs, r.QueuedMs);
  }
  if (r.PaintMs >= 0) {
    usleep(kRestMs * 1000);
    r.RssKb = bench::StatusKb(std::to_string(pid), "VmRSS");
  }
  close(out[0]);
  kill(pid, SIGTERM);
  Reap(pid, 5000);
  return r;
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

// The baseline: a bare Qt window, maximised as the main window is, reporting its first paint.
int BareWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  struct Watch : QWidget {
    bool painted = false;
    void paintEvent(QPaintEvent*) override {
      if (painted) return;
      painted = true;
      QTimer::singleShot(0, [] {
        std::fputs("bare window: first paint\n", stdout);
        std::fflush(stdout);
      });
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
  helvion = fs::canonical(helvion).string();
  const std::string base = MakeBase();
  if (base.empty()) return 2;
  const auto env = Environment("helvion-startup-bench-" + std::to_string(getpid()));
  const double load0 = bench::LoadAverage();

  std::vector<double> paint, bare, ratio;
  std::vector<double> rss, run, queued;
  bool nothing = false;
  for (int i = 0; i < rounds; ++i) {
    const Round b = Start({fs::canonical("/proc/self/exe").string(), "--bare-window"}, env);
    const Round h = Start({helvion, "--base", base, "--report-first-paint"}, env);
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
  }
  std::error_code ec;
  fs::remove_all(base, ec);
  if (paint.empty()) {
    std::fprintf(stderr, "bench_StartupBench: no round painted both windows, so nothing was measured\n");
    return 1;
  }
  using bench::Summary;
  const bench::Spread p = Summary(paint), b = Summary(bare), r = Summary(ratio), m = Summary(rss), c = Summary(run),
                      q = Summary(queued);
  const bool ok = !nothing && r.Median <= kMaxRatio;
  std::printf("StartupBench: %zu rounds, load average %.1f at start, %.1f at end\n", paint.size(), load0,
              bench::LoadAverage());
  std::printf("  exec to first paint of the main window: min %.1f / median %.1f / max %.1f ms\n", p.Min, p.Median,
              p.Max);
  std::printf("  of it on a CPU: min %.1f / median %.1f / max %.1f ms; waiting for a CPU: median %.1f ms\n", c.Min,
              c.Median, c.Max, q.Median);
  std::printf("  bare Qt window (the baseline): min %.1f / median %.1f / max %.1f ms\n", b.Min, b.Median, b.Max);
  std::printf("  helvion / bare window, each round: min %.2f / median %.2f / max %.2f (limit: median %.1f) %s\n",
              r.Min, r.Median, r.Max, kMaxRatio, r.Median <= kMaxRatio ? "ok" : "FAIL");
  std::printf("  resident memory at rest: min %.1f / median %.1f / max %.1f MB\n", m.Min, m.Median, m.Max);
  std::printf("  %s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}
