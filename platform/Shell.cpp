#include "platform/Shell.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

bool HasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

// Reaps the child on a thread of its own, so no zombie stays behind while we run on.
void ReapInBackground(pid_t pid) {
    try {
        std::thread([pid] {
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (...) {
        // No thread to spare: the child is still running; it is reaped when we end.
    }
}

// Starts `program` with `argv0` and `args`, detached from our session; its pid, or -1.
pid_t Start(const std::string& program, const std::string& argv0, const std::vector<std::string>& args,
            bool searchPath) {
    if (program.empty() || HasNul(program) || HasNul(argv0)) return -1;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(argv0.c_str()));
    for (const std::string& a : args) {
        if (HasNul(a)) return -1;  // would be cut short: refuse instead of passing a different argument
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    if (posix_spawnattr_init(&attr) != 0) return -1;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        posix_spawnattr_destroy(&attr);
        return -1;
    }
    // The child starts with clean signal handling whatever we block or ignore.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;  // outlives our terminal and our process group
#endif
    posix_spawnattr_setflags(&attr, flags);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t pid = -1;
    const int rc = searchPath ? posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(), environ)
                              : posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -1;
}

bool Spawn(const std::string& program, const std::string& argv0, const std::vector<std::string>& args,
           bool searchPath) {
    const pid_t pid = Start(program, argv0, args, searchPath);
    if (pid < 0) return false;
    ReapInBackground(pid);
    return true;
}

std::string Opener() {
    const char* overridden = std::getenv("HELVION_OPEN_COMMAND");
    return overridden && overridden[0] ? overridden : "xdg-open";
}

// A relative name starting with '-' would be read as an option of the opener.
std::string OpenerArgument(const std::string& path) { return path[0] == '-' ? "./" + path : path; }

std::string ReadSelfExe() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<size_t>(n) >= path.size()) return "";
    path.resize(static_cast<size_t>(n));
    return path;
}

}  // namespace

bool ShellOpen(const std::string& path) {
    if (path.empty()) return false;
    const std::string opener = Opener();
    return Spawn(opener, opener, {OpenerArgument(path)}, true);
}

OpenOutcome ShellOpenAndWait(const std::string& path, const std::function<void()>& pump, int timeoutMs) {
    OpenOutcome out;
    out.Opener = Opener();
    if (path.empty()) return out;
    const pid_t pid = Start(out.Opener, out.Opener, {OpenerArgument(path)}, true);
    if (pid < 0) return out;
    // The child's exit makes this descriptor readable: a real wait between pumps, not a spin.
    const int exited = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (pump) pump();
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            out.Kind = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? OpenOutcome::Opened : OpenOutcome::Failed;
            out.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (r < 0 && errno != EINTR) {
            out.Kind = OpenOutcome::Opened;  // not ours to wait for any more: nothing known against it
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            // Still running: a viewer in the foreground, so it did open.
            out.Kind = OpenOutcome::StillRunning;
            ReapInBackground(pid);
            break;
        }
        struct pollfd p = {exited, POLLIN, 0};
        if (exited >= 0) ::poll(&p, 1, 10);
        else ::poll(nullptr, 0, 10);
    }
    if (exited >= 0) ::close(exited);
    return out;
}

bool RelaunchSelf(const std::vector<std::string>& args) {
    std::string self = ReadSelfExe();
    const std::string deleted = " (deleted)";
    if (self.size() > deleted.size() && self.compare(self.size() - deleted.size(), deleted.size(), deleted) == 0)
        self.resize(self.size() - deleted.size());  // replaced by an update: start the new file
    if (!self.empty() && Spawn(self, self, args, false)) return true;
    // The file is gone from its path: the running image can still be started.
    return Spawn("/proc/self/exe", self.empty() ? "helvion" : self, args, false);
}

}  // namespace platform
