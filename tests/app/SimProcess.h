#pragma once
// helvion-sim as a person starts it, for the tests that follow the README's routes; stopped with
// SIGTERM as Ctrl+C would, or killed outright as a simulator that goes away.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace apptest {

class SimProcess {
 public:
  explicit SimProcess(const std::vector<std::string>& args) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<std::string> all{HELVION_BINARY_DIR "/helvion-sim"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    fd_ = out[0];
  }
  ~SimProcess() {
    Stop(SIGTERM);
    if (fd_ >= 0) close(fd_);
  }
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  // The next line it prints, waiting up to `ms` for it.
  std::string Line(int ms) {
    std::string line;
    while (true) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, ms) <= 0) return line;
      char c;
      if (read(fd_, &c, 1) != 1 || c == '\n') return line;
      line.push_back(c);
    }
  }
  // The first line that holds `text` among the next lines, or "".
  std::string LineWith(const std::string& text, int lines, int ms) {
    for (int i = 0; i < lines; ++i) {
      const std::string line = Line(ms);
      if (line.find(text) != std::string::npos) return line;
    }
    return "";
  }
  // Reads what it printed so far without waiting, so that its pipe never fills and stalls it.
  void Drain() {
    char buf[4096];
    while (fd_ >= 0) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return;
      const ssize_t n = read(fd_, buf, sizeof buf);
      if (n <= 0) return;
      for (ssize_t i = 0; i < n; ++i) {
        if (buf[i] != '\n') {
          partial_.push_back(buf[i]);
          continue;
        }
        lines_.push_back(partial_);
        partial_.clear();
      }
    }
  }
  // The lines Drain has read.
  const std::vector<std::string>& Printed() const { return lines_; }
  void Stop(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  std::vector<std::string> lines_;
  std::string partial_;
  pid_t pid_ = -1;
  int fd_ = -1;
};

}  // namespace apptest
