#pragma once
// What the benchmarks share: where the source tree is, the clocks they measure with, and how a
// child process is run and its memory read.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <string>
#include <vector>

extern char** environ;

#include "link/Modbus.h"

namespace bench {

// The source tree (forms/, data): HELVION_SOURCE_DIR when set, else the folder above this one.
inline std::string SourceFolder() {
  if (const char* s = std::getenv("HELVION_SOURCE_DIR"); s && *s) return s;
  return std::filesystem::absolute(std::filesystem::path(__FILE__)).parent_path().parent_path().string();
}

// Wall time on the steady clock.
inline double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// User and system CPU time of `who` (RUSAGE_SELF, RUSAGE_THREAD, ...).
inline double CpuMs(int who) {
  struct rusage u {};
  getrusage(who, &u);
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

// The machine's 1-minute load average (-1 when it cannot be read): printed beside every figure.
inline double LoadAverage() {
  double l = -1;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &l) != 1) l = -1;
    std::fclose(f);
  }
  return l;
}

// The folder of this benchmark's executable (build/bench/).
inline std::string ExeFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
}

// A "Vm...:" line of /proc/<pid>/status in KiB ("self" for this process); -1 when it is not there
// (a process that has exited has no memory lines).
inline long StatusKb(const std::string& pid, const char* field) {
  std::ifstream in("/proc/" + pid + "/status");
  const size_t n = std::strlen(field);
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
  return -1;
}

// The path of the executable `name` in a folder of PATH; empty when none holds it.
inline std::string OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
  return {};
}

// The instructions a callgrind dump holds: its "totals:" figure (or, lacking it, "summary:"); -1
// when it has neither.
inline double CallgrindTotal(const std::filesystem::path& dump) {
  std::ifstream in(dump);
  std::string line;
  double summary = -1, totals = -1;
  while (std::getline(in, line)) {
    if (line.rfind("totals:", 0) == 0) totals = std::atof(line.c_str() + 7);
    else if (line.rfind("summary:", 0) == 0) summary = std::atof(line.c_str() + 8);
  }
  return totals >= 0 ? totals : summary;
}

// valgrind's callgrind, quiet, writing its dump to `dump` (a dump asked for on the way goes to
// `dump`.1, .2, ...). No vgdb: its pipes in /tmp would outlive a run ended by a signal.
inline std::vector<std::string> CallgrindCommand(const std::string& valgrind, const std::string& dump) {
  return {valgrind, "--tool=callgrind", "-q", "--vgdb=no", "--callgrind-out-file=" + dump};
}

// Min, median and max of a series of figures (all 0 when there are none).
struct Spread {
  double Min = 0, Median = 0, Max = 0;
};
inline Spread Summary(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

// What a child process printed on its stdout and how it ended.
struct ChildRun {
  bool Started = false;
  bool Exited = false;  // ended on its own within the time-out
  int Status = -1;      // its exit status when it exited
  std::string Output;
};

// Runs `args` (args[0] a path) with this environment, its stdout read into Output until it ends or
// `timeoutMs` pass (then it is killed). A child's ru_maxrss is not its own peak: Linux carries the
// parent's high-water mark into it at exec, so a child's memory is read by the child itself or
// through a small launcher (peak_launcher), never from here.
inline ChildRun RunChild(const std::vector<std::string>& args, int timeoutMs) {
  ChildRun r;
  int out[2];
  if (args.empty() || pipe2(out, O_CLOEXEC) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(rc));
    close(out[0]);
    return r;
  }
  r.Started = true;
  const double end = NowMs() + timeoutMs;
  pollfd p{out[0], POLLIN, 0};
  for (;;) {
    const int left = static_cast<int>(end - NowMs());
    if (left <= 0 || poll(&p, 1, left) <= 0) break;
    char buf[512];
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    r.Output.append(buf, static_cast<size_t>(n));
  }
  close(out[0]);
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) {
    // Output ended: give the child a moment to exit before it counts as hung.
    const double until = NowMs() + std::max(0.0, std::min(2000.0, end - NowMs()));
    while (waitpid(pid, &status, WNOHANG) != pid) {
      if (NowMs() >= until) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return r;
      }
      usleep(1000);
    }
  }
  r.Exited = WIFEXITED(status);
  r.Status = r.Exited ? WEXITSTATUS(status) : -1;
  return r;
}

// A program run through peak_launcher (built beside the benchmarks): a small process whose own
// high-water mark is far below the child's, so the child's ru_maxrss is the child's own peak.
struct LaunchedRun {
  bool Ran = false;        // the launcher ran the program and it exited with 0
  double WallMs = 0;       // spawn to exit, timed by the launcher
  long PeakKb = -1;        // the program's resident peak
  long LauncherPeakKb = -1;  // the launcher's own, which the program's figure must exceed
};

inline LaunchedRun RunLaunched(const std::vector<std::string>& program, int timeoutMs) {
  LaunchedRun r;
  std::vector<std::string> args{ExeFolder() + "/peak_launcher"};
  args.insert(args.end(), program.begin(), program.end());
  const ChildRun c = RunChild(args, timeoutMs);
  int exitCode = -1;
  if (!c.Exited || c.Status != 0 ||
      std::sscanf(c.Output.c_str(), "exit %d wall_ms %lf peak_kb %ld launcher_peak_kb %ld", &exitCode, &r.WallMs,
                  &r.PeakKb, &r.LauncherPeakKb) != 4)
    return r;
  r.Ran = exitCode == 0;
  return r;
}

// A copy of the shipped base folder (data/) in a fresh temporary folder, removed again at the end.
class BaseCopy {
 public:
  BaseCopy() {
    std::string pattern = (std::filesystem::temp_directory_path() / "helvion-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::copy(SourceFolder() + "/data", path_, std::filesystem::copy_options::recursive);
  }
  ~BaseCopy() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BaseCopy(const BaseCopy&) = delete;
  BaseCopy& operator=(const BaseCopy&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A link on the serial port at `path` at baud shift 3; none (after saying so) when it cannot open.
inline std::unique_ptr<Modbus> OpenLink(const std::string& path) {
  auto link = std::make_unique<Modbus>();
  if (OpenSerialPort(*link, path, nullptr) != 0) {
    std::fprintf(stderr, "cannot open %s\n", path.c_str());
    return nullptr;
  }
  SetBaudShift(*link, 3);
  return link;
}

}  // namespace bench
