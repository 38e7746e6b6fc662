// The TCP transport against pymodbus as an RTU-over-TCP slave: an implementation nobody here
// wrote must agree with ours byte for byte. The server is Debian's python3-pymodbus under
// Debian's own interpreter (the python3 first on the PATH may not see it).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "TcpRelay.h"
#include "TcpTestSupport.h"

extern char** environ;

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr int kSize = 200;  // wire addresses the server has

// The server's fixed values (see the script).
uint16_t HoldingAt(int i)
{
    return static_cast<uint16_t>(0x1000 + 3 * i);
}
uint16_t InputAt(int i)
{
    return static_cast<uint16_t>(0xA000 - 7 * i);
}
bool CoilAt(int i)
{
    return i % 3 == 0;
}

// Runs a program with its output in a pipe; -1 when it cannot be started.
pid_t Spawn(const std::vector<std::string>& args, int& out)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return -1;
    }
    out = fds[0];
    return pid;
}

int ExitCode(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first line the program prints, within the time given; empty when none came.
std::string FirstLine(int fd, int timeoutMs)
{
    std::string line;
    while (line.find('\n') == std::string::npos) {
        struct pollfd p = {fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return {};
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) return {};
        line.append(buf, static_cast<size_t>(n));
    }
    return line.substr(0, line.find('\n'));
}

class PymodbusPeer : public linktest::WifiLinkTest {
protected:
    static pid_t Server;
    static int ServerOut;
    static std::string Port;
    static std::string SkipReason;

    static void SetUpTestSuite()
    {
        int out = -1;
        // The server needs pymodbus and, through it, pyserial and its asyncio part.
        const pid_t probe = Spawn({kPython, "-c", "import pymodbus.server.async_io, serial_asyncio"}, out);
        if (probe < 0 || ExitCode(probe) != 0) {
            SkipReason = std::string(kPython) +
                         " cannot import the pymodbus server (Debian packages python3-pymodbus, python3-serial, "
                         "python3-serial-asyncio: run tools/install-deps.sh)";
            if (out >= 0) ::close(out);
            return;
        }
        ::close(out);
        Server = Spawn({kPython, std::string(HELVION_SOURCE_DIR) + "/tests/link/pymodbus_rtu_server.py"}, ServerOut);
        ASSERT_GT(Server, 0);
        const std::string line = FirstLine(ServerOut, 20000);
        ASSERT_EQ(line.rfind("PORT ", 0), 0u) << "the pymodbus server did not start: '" << line << "'";
        Port = line.substr(5);
    }
    static void TearDownTestSuite()
    {
        if (Server > 0) {
            ::kill(Server, SIGTERM);
            ExitCode(Server);
            Server = -1;
        }
        if (ServerOut >= 0) ::close(ServerOut);
        ServerOut = -1;
    }
    void SetUp() override
    {
        if (!SkipReason.empty()) GTEST_SKIP() << SkipReason;
        ASSERT_FALSE(Port.empty());
        OpenWifi(Port);
    }
    std::vector<bool> Coils(int count) const
    {
        std::vector<bool> bits;
        for (int i = 0; i < count; ++i) bits.push_back((Link->ReplyFrame[3 + i / 8] >> (i % 8)) & 1);
        return bits;
    }
};

pid_t PymodbusPeer::Server = -1;
int PymodbusPeer::ServerOut = -1;
std::string PymodbusPeer::Port;
std::string PymodbusPeer::SkipReason;

TEST_F(PymodbusPeer, RegisterReadsAgree)
{
    struct Case {
        int32_t Function;
        int32_t Register;  // 1-based, as the program counts
        int32_t Count;
    };
    const Case cases[] = {{3, 1, 1}, {3, 17, 10}, {3, 76, 125}, {4, 1, 1}, {4, 191, 10}, {4, 2, 125}};
    for (const Case& c : cases) {
        ASSERT_EQ(SendRequest(*Link, c.Register, c.Count, c.Function), 0);
        ASSERT_EQ(Link->ReplyOk, 1) << c.Function << "/" << c.Register;
        ASSERT_EQ(Link->ReplyFrame[1], c.Function);
        EXPECT_EQ(Link->ReplyFrame[0], kUnit);
        EXPECT_EQ(Link->ReplyLength, 5 + 2 * c.Count);
        std::vector<uint16_t> expected;
        for (int i = 0; i < c.Count; ++i)
            expected.push_back(c.Function == 3 ? HoldingAt(c.Register - 1 + i) : InputAt(c.Register - 1 + i));
        EXPECT_EQ(Words(), expected) << c.Function << "/" << c.Register;
    }
    EXPECT_EQ(Link->CrcErrorCount, 0);
    EXPECT_EQ(Link->NoReplyCount, 0);
}

TEST_F(PymodbusPeer, CoilReadsAgree)
{
    for (const int32_t count : {1, 8, 9, 19, 200}) {
        ASSERT_EQ(SendRequest(*Link, 1, count, 1), 0);
        ASSERT_EQ(Link->ReplyOk, 1) << count;
        ASSERT_EQ(Link->ReplyFrame[1], 1);
        EXPECT_EQ(Link->ReplyFrame[2], (count + 7) / 8);
        std::vector<bool> expected;
        for (int i = 0; i < count; ++i) expected.push_back(CoilAt(i));
        EXPECT_EQ(Coils(count), expected) << count;
    }
}

TEST_F(PymodbusPeer, WritesAgree)
{
    ASSERT_EQ(SendRequest(*Link, 151, 0x7A5B, 6), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(linktest::ReplyBytes(*Link), linktest::TxBytes(*Link));  // the echo
    ASSERT_EQ(WriteLongRegister(*Link, 161, static_cast<int32_t>(0xCAFE0102)), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->ReplyFrame[1], 16);
    ASSERT_EQ(SendRequest(*Link, 2, 0xFF00, 5), 0);
    EXPECT_EQ(Link->ReplyOk, 1);

    ASSERT_EQ(SendRequest(*Link, 151, 1, 3), 0);
    EXPECT_EQ(Words(), std::vector<uint16_t>{0x7A5B});
    ASSERT_EQ(SendRequest(*Link, 161, 2, 3), 0);
    EXPECT_EQ(Words(), (std::vector<uint16_t>{0xCAFE, 0x0102}));
    ASSERT_EQ(SendRequest(*Link, 1, 3, 1), 0);
    EXPECT_EQ(Coils(3), (std::vector<bool>{true, true, false}));
    // Back as they were, for the other tests.
    SendRequest(*Link, 151, HoldingAt(150), 6);
    SendRequest(*Link, 161, HoldingAt(160), 6);
    SendRequest(*Link, 162, HoldingAt(161), 6);
    SendRequest(*Link, 2, 0, 5);
}

TEST_F(PymodbusPeer, IllegalAddressIsAnExceptionThatCallersReject)
{
    for (const int32_t fc : {1, 3, 4}) {
        ASSERT_EQ(SendRequest(*Link, kSize + 1, 1, fc), 0);
        // A well-formed reply (its CRC passes) that carries the exception code instead.
        EXPECT_EQ(Link->ReplyOk, 1);
        EXPECT_EQ(Link->ReplyLength, 5);
        EXPECT_EQ(Link->ReplyFrame[1], 0x80 | fc);
        EXPECT_EQ(Link->ReplyFrame[2], 2);  // illegal data address
        EXPECT_NE(Link->ReplyFrame[1], fc);
    }
    // A read that runs past the end, too, and a caller that insists gives up.
    EXPECT_EQ(SendRequestRetry(*Link, kSize - 1, 5, 3, 3), 1);
    EXPECT_EQ(Link->ReplyFrame[1], 0x83);
    EXPECT_EQ(Link->MissRun, 0);
    EXPECT_EQ(Link->CrcErrorCount, 0);
}

int64_t RealMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TEST_F(PymodbusPeer, ShortAndLateRepliesThroughARelay)
{
    // pymodbus answers whole and at once; the relay delivers its answers as a WiFi module may.
    linktest::TcpRelay relay(Port);
    Installation().WifiModuleService = relay.Service();
    // A long reply wait here, so that ending after the short gap stands out on a loaded machine.
    Link->TcpClient.ReplyWaitSeconds = 6;

    // 3 of 7 bytes and then nothing, the connection open: over after the short gap, a failed check.
    relay.Push({0, 3, -1});
    int64_t start = RealMs();
    ASSERT_EQ(SendRequest(*Link, 17, 1, 3), 0);
    EXPECT_LT(RealMs() - start, Link->TcpClient.RestGapMs + 3000);
    Link->TcpClient.ReplyWaitSeconds = 1;
    EXPECT_EQ(Link->ReplyLength, 3);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_EQ(Link->CrcErrorCount, 1);
    EXPECT_EQ(CountLines("Error - Receive"), 0);
    ASSERT_EQ(SendRequest(*Link, 17, 2, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Words(), (std::vector<uint16_t>{HoldingAt(16), HoldingAt(17)}));

    // The rest of a reply comes late, while the next request waits: that request takes its own.
    relay.Push({0, 3, 900});
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 0);
    ASSERT_EQ(SendRequest(*Link, 5, 1, 4), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->ReplyFrame[1], 4);
    EXPECT_EQ(Words(), std::vector<uint16_t>{InputAt(4)});

    // A whole reply held back past the wait: a miss, and the next request gets its own answer.
    relay.Push({1300, -1, -1});
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyLength, 0);
    EXPECT_EQ(CountLines("Error - Receive"), 1);
    ASSERT_EQ(SendRequest(*Link, 7, 1, 4), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Words(), std::vector<uint16_t>{InputAt(6)});
    EXPECT_EQ(Link->CrcErrorCount, 2);
}

}  // namespace
