#pragma once
// What the benchmarks share: where the source tree is, and the clocks they measure with.
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <string>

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
