#pragma once
// Runs a piece of a test as an ordinary user, so that file permissions count: the tests may run as
// root (CI does), and root reads and writes every file. The piece runs in a child process that drops
// to the user nobody (65534) when it is root; what it returns comes back as text.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace testsupport {

inline constexpr uid_t NobodyId = 65534;

// The user the piece runs as, for files the test prepares for it.
inline uid_t PieceUser() { return ::geteuid() == 0 ? NobodyId : ::geteuid(); }

// Gives a prepared file or folder to that user with these permissions.
inline void GiveToPieceUser(const std::string& path, mode_t mode) {
  if (::geteuid() == 0 && ::chown(path.c_str(), NobodyId, NobodyId) != 0) std::perror("chown");
  ::chmod(path.c_str(), mode);
}

// The piece's text, or "child failed: ..." when it could not run as an ordinary user.
inline std::string RunAsOrdinaryUser(const std::function<std::string()>& piece) {
  int fds[2];
  if (::pipe(fds) != 0) return "child failed: no pipe";
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return "child failed: no fork";
  if (pid == 0) {
    ::close(fds[0]);
    std::string out;
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)) {
      out = "child failed: cannot drop to nobody";
    } else if (::geteuid() == 0) {
      out = "child failed: still root";
    } else {
      try {
        out = piece();
      } catch (const std::exception& e) {
        out = std::string("child failed: ") + e.what();
      }
    }
    for (size_t done = 0; done < out.size();) {
      const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return "child failed: ended by a signal";
  return out;
}

}  // namespace testsupport
