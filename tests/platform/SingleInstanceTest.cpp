#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Lock = platform::SingleInstance;

const char kKey[] = "Helvion V7.1";

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/hv-single-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        Folder = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(Folder, ec);
    }

    // Waits (without spinning) until the listening socket has something, then polls.
    static bool WaitForRaise(Lock& s, int timeoutMs = 5000) {
        pollfd p{s.ListenFd(), POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        // The request may arrive just after the connection; give it a few polls.
        for (int i = 0; i < 50; ++i) {
            if (s.PollRaiseRequest()) return true;
            usleep(10000);
        }
        return false;
    }

    static int ExitCode(pid_t pid) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // A second program start in its own process: 0 refused and the raise sent,
    // 10 wrongly became first, 11 could not reach the first.
    pid_t StartSecond() {
        const pid_t pid = fork();
        if (pid == 0) {
            Lock second(Folder);
            if (second.Acquire(kKey)) _exit(10);
            _exit(second.NotifyRunning() ? 0 : 11);
        }
        return pid;
    }

    // A process that acquires, reports '1' (first) or '0' on `ready`, and then waits
    // until `hold` is closed before it releases and exits.
    pid_t StartHolder(int* ready, int* hold) {
        int r[2], h[2];
        if (pipe(r) != 0 || pipe(h) != 0) return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(r[0]);
            close(h[1]);
            Lock s(Folder);
            const char c = s.Acquire(kKey) && s.Held() && s.ListenFd() >= 0 ? '1' : '0';
            if (write(r[1], &c, 1) != 1) _exit(2);
            char x;
            while (read(h[0], &x, 1) > 0) {
            }
            _exit(0);
        }
        close(r[1]);
        close(h[0]);
        *ready = r[0];
        *hold = h[1];
        return pid;
    }

    static char ReadByte(int fd) {
        char c = 'x';
        return read(fd, &c, 1) == 1 ? c : 'x';
    }

    // Connects to the socket like a second instance would, but sends `text` raw.
    static int RawClient(const std::string& path) {
        const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            close(s);
            return -1;
        }
        return s;
    }

    std::string Folder;
};

TEST_F(SingleInstance, SecondProcessIsRefusedAndRaisesTheFirst) {
    Lock first(Folder);
    ASSERT_TRUE(first.Acquire(kKey));
    ASSERT_TRUE(first.Held()) << first.LastError();
    ASSERT_GE(first.ListenFd(), 0) << first.LastError();
    EXPECT_FALSE(first.PollRaiseRequest());  // nothing yet, and no blocking

    EXPECT_EQ(ExitCode(StartSecond()), 0);
    EXPECT_TRUE(WaitForRaise(first));
    EXPECT_FALSE(first.PollRaiseRequest());  // one request, one raise

    // Two more starts, two more raises (seen together or one by one).
    EXPECT_EQ(ExitCode(StartSecond()), 0);
    EXPECT_EQ(ExitCode(StartSecond()), 0);
    EXPECT_TRUE(WaitForRaise(first));
}

TEST_F(SingleInstance, OtherProcessHoldingTheLockRefusesUsUntilItReleases) {
    int ready, hold;
    const pid_t holder = StartHolder(&ready, &hold);
    ASSERT_GT(holder, 0);
    ASSERT_EQ(ReadByte(ready), '1');

    Lock second(Folder);
    EXPECT_FALSE(second.Acquire(kKey));
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.LastError().empty());
    // A different title is a different program: not refused.
    Lock other(Folder);
    EXPECT_TRUE(other.Acquire("Another Tool"));
    EXPECT_TRUE(other.Held());

    close(hold);  // holder releases by ending
    EXPECT_EQ(ExitCode(holder), 0);
    close(ready);
    EXPECT_TRUE(second.Acquire(kKey));
    EXPECT_TRUE(second.Held());
}

TEST_F(SingleInstance, ReleaseLetsARelaunchComeUpAtOnce) {
    Lock first(Folder);
    ASSERT_TRUE(first.Acquire(kKey));
    first.Release();
    EXPECT_FALSE(first.Held());
    EXPECT_EQ(first.ListenFd(), -1);
    EXPECT_FALSE(fs::exists(first.SocketPath()));

    // The relaunched program is another process, started while this one lives on.
    int ready, hold;
    const pid_t relaunch = StartHolder(&ready, &hold);
    ASSERT_GT(relaunch, 0);
    EXPECT_EQ(ReadByte(ready), '1');
    // And now it is the one a further start raises.
    EXPECT_EQ(ExitCode(StartSecond()), 0);
    close(hold);
    close(ready);
    EXPECT_EQ(ExitCode(relaunch), 0);
}

TEST_F(SingleInstance, CrashedOwnerLeavesNoStaleLock) {
    int ready, hold;
    const pid_t holder = StartHolder(&ready, &hold);
    ASSERT_GT(holder, 0);
    ASSERT_EQ(ReadByte(ready), '1');
    kill(holder, SIGKILL);
    EXPECT_EQ(ExitCode(holder), 128 + SIGKILL);
    close(hold);
    close(ready);

    Lock next(Folder);
    ASSERT_TRUE(fs::exists(Folder + "/" + Lock::SafeName(kKey) + ".sock"));  // left behind
    ASSERT_TRUE(next.Acquire(kKey));
    ASSERT_TRUE(next.Held());
    ASSERT_GE(next.ListenFd(), 0) << next.LastError();  // stale socket file replaced
    EXPECT_EQ(ExitCode(StartSecond()), 0);
    EXPECT_TRUE(WaitForRaise(next));
}

TEST_F(SingleInstance, OnlyAWholeRaiseRequestCounts) {
    Lock first(Folder);
    ASSERT_TRUE(first.Acquire(kKey));
    struct Case {
        const char* Text;
        bool Raise;
    };
    const Case cases[] = {
        {"raise", true},       // sender closes after the word
        {"raise\n", true},
        {"hello\n", false},
        {"raised\n", false},
        {"rais", false},
        {"raisex", false},
        {"", false},
        {"raise raise raise raise raise raise raise", false},  // oversize
    };
    for (const Case& c : cases) {
        const int s = RawClient(first.SocketPath());
        ASSERT_GE(s, 0);
        ASSERT_EQ(write(s, c.Text, std::strlen(c.Text)), static_cast<ssize_t>(std::strlen(c.Text)));
        close(s);
        pollfd p{first.ListenFd(), POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 5000), 1);
        EXPECT_EQ(first.PollRaiseRequest(), c.Raise) << '"' << c.Text << '"';
        EXPECT_FALSE(first.PollRaiseRequest());
    }

    // A request in two pieces: nothing until it is complete, and no blocking meanwhile.
    const int s = RawClient(first.SocketPath());
    ASSERT_GE(s, 0);
    ASSERT_EQ(write(s, "ra", 2), 2);
    pollfd p{first.ListenFd(), POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5000), 1);
    EXPECT_FALSE(first.PollRaiseRequest());
    ASSERT_EQ(write(s, "ise\n", 4), 4);
    pollfd q{s, POLLOUT, 0};
    poll(&q, 1, 1000);
    EXPECT_TRUE(first.PollRaiseRequest());
    close(s);
}

TEST_F(SingleInstance, EveryDescriptorIsCloseOnExec) {
    Lock first(Folder);
    ASSERT_TRUE(first.Acquire(kKey));
    const int s = RawClient(first.SocketPath());  // one accepted client held open
    ASSERT_GE(s, 0);
    pollfd p{first.ListenFd(), POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5000), 1);
    EXPECT_FALSE(first.PollRaiseRequest());

    // Every descriptor pointing at our lock, our socket or a socket at all is checked.
    int checked = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string target = fs::read_symlink(entry.path(), ec).string();
        const int fd = std::atoi(entry.path().filename().c_str());
        if (ec || fd == s) continue;
        if (target == first.LockPath() || target.rfind("socket:", 0) == 0) {
            const int flags = fcntl(fd, F_GETFD);
            if (flags < 0) continue;  // the directory iterator's own descriptor, gone
            EXPECT_TRUE(flags & FD_CLOEXEC) << "fd " << fd << " " << target;
            ++checked;
        }
    }
    EXPECT_GE(checked, 3);  // lock, listening socket, accepted client
    close(s);
}

TEST_F(SingleInstance, UnsafeFolderIsRefusedButTheProgramStillRuns) {
    const std::string open = Folder + "/shared";
    ASSERT_EQ(mkdir(open.c_str(), 0700), 0);
    ASSERT_EQ(chmod(open.c_str(), 0777), 0);
    Lock s(open);
    EXPECT_TRUE(s.Acquire(kKey));
    EXPECT_FALSE(s.Held());
    EXPECT_EQ(s.ListenFd(), -1);
    EXPECT_NE(s.LastError().find("open to other users"), std::string::npos) << s.LastError();
    EXPECT_FALSE(s.NotifyRunning());
    EXPECT_FALSE(s.PollRaiseRequest());
}

TEST_F(SingleInstance, PrepareRuntimeFolder) {
    const std::string fresh = Folder + "/fresh";
    std::string error;
    ASSERT_TRUE(Lock::PrepareRuntimeFolder(fresh, &error)) << error;
    struct stat st;
    ASSERT_EQ(stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(Lock::PrepareRuntimeFolder(fresh, &error)) << error;  // ours already

    const std::string link = Folder + "/link";
    ASSERT_EQ(symlink(fresh.c_str(), link.c_str()), 0);
    const std::string file = Folder + "/file";
    close(open(file.c_str(), O_CREAT | O_WRONLY, 0600));
    const std::string wide = Folder + "/wide";
    ASSERT_EQ(mkdir(wide.c_str(), 0700), 0);
    ASSERT_EQ(chmod(wide.c_str(), 0750), 0);
    for (const std::string& bad : {link, file, wide, std::string("relative/dir"), std::string()}) {
        error.clear();
        EXPECT_FALSE(Lock::PrepareRuntimeFolder(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(SingleInstance, DefaultFolderIsTheUsersRuntimeFolder) {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = old ? old : "";
    setenv("XDG_RUNTIME_DIR", Folder.c_str(), 1);
    {
        Lock s;
        EXPECT_TRUE(s.Acquire(kKey));
        EXPECT_TRUE(s.Held());
        EXPECT_EQ(s.LockPath(), Folder + "/Helvion_V7.1.lock");
        EXPECT_EQ(s.SocketPath(), Folder + "/Helvion_V7.1.sock");
    }
    if (old) setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstanceName, KeysBecomeSafeFileNames) {
    struct Case {
        std::string Key, Name;
    };
    const Case cases[] = {
        {"Helvion V7.1", "Helvion_V7.1"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a;b$c'd\"e`f", "a_b_c_d_e_f"},
        {"Gr\xC3\xBC\xC3\x9F" "e", "Gr____e"},
        {"", "helvion"},
    };
    for (const Case& c : cases) EXPECT_EQ(Lock::SafeName(c.Key), c.Name) << c.Key;

    const std::string longA(200, 'A'), longB = std::string(199, 'A') + "B";
    const std::string a = Lock::SafeName(longA), b = Lock::SafeName(longB);
    EXPECT_LE(a.size(), 48u);
    EXPECT_NE(a, b);  // a shared head does not make two long titles one lock
    EXPECT_EQ(a.find('/'), std::string::npos);
}

}  // namespace
