#include "platform/Shell.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

bool HasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

// Starts `program` with `argv0` and `args`, detached from our session, and reaps it in
// the background so no zombie stays behind while we run on.
bool Spawn(const std::string& program, const std::string& argv0, const std::vector<std::string>& args,
           bool searchPath) {
    if (program.empty() || HasNul(program) || HasNul(argv0)) return false;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(argv0.c_str()));
    for (const std::string& a : args) {
        if (HasNul(a)) return false;  // would be cut short: refuse instead of passing a different argument
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    if (posix_spawnattr_init(&attr) != 0) return false;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        posix_spawnattr_destroy(&attr);
        return false;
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
    if (rc != 0) return false;

    try {
        std::thread([pid] {
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (...) {
        // No thread to spare: the child is still running; it is reaped when we end.
    }
    return true;
}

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
    const char* overridden = std::getenv("HELVION_OPEN_COMMAND");
    const std::string opener = overridden && overridden[0] ? overridden : "xdg-open";
    // A relative name starting with '-' would be read as an option of the opener.
    const std::string argument = path[0] == '-' ? "./" + path : path;
    return Spawn(opener, opener, {argument}, true);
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
