#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LinkTestSupport.h"
#include "common/Wait.h"
#include "sim/SimClock.h"

namespace {

using linktest::ReplyBytes;
using linktest::SimLinkTest;
using linktest::WithCrc;

class SerialExchange : public SimLinkTest {
protected:
    // Virtual milliseconds one SendRequest takes.
    int64_t TimedRequest(sim::SimClock& clock, int32_t reg, int32_t value, int32_t fc)
    {
        const int64_t start = clock.MonotonicMs();
        EXPECT_EQ(SendRequest(*Link, reg, value, fc), 0);
        return clock.MonotonicMs() - start;
    }
};

TEST_F(SerialExchange, ExpectedLengthByFunction)
{
    struct Case {
        uint8_t Function;
        uint8_t CountHigh;
        uint8_t CountLow;
        int32_t TxLength;
        int32_t Expected;
    };
    const Case cases[] = {
        {1, 0, 1, 8, 6},    {1, 0, 8, 8, 6},    {1, 0, 9, 8, 7},  {1, 0, 16, 8, 7}, {3, 0, 1, 8, 7},
        {3, 0, 10, 8, 25},  {4, 0, 125, 8, 255}, {3, 1, 2, 8, 9}, // only the low byte of the count counts
        {5, 0xFF, 0, 8, 8}, {6, 2, 0, 8, 8},    {16, 0, 2, 13, 13}, {0, 0, 1, 8, 8},
    };
    for (const Case& c : cases) {
        const uint8_t frame[8] = {1, c.Function, 0, 0, c.CountHigh, c.CountLow, 0, 0};
        EXPECT_EQ(ExpectedReplyLength(frame, c.TxLength), c.Expected) << int(c.Function) << "/" << int(c.CountLow);
    }
}

TEST_F(SerialExchange, WaitStepsBySizeWhenSilent)
{
    struct Case {
        int32_t Function;
        int32_t Count;
        int Steps;
    };
    // 30 ms before sending, then 4 steps below 10 bytes, 6 up to 20, 10 above, 40 ms each.
    const Case cases[] = {{3, 1, 4}, {3, 2, 4}, {3, 3, 6}, {3, 7, 6}, {3, 8, 10}, {3, 10, 10}, {1, 1, 4}, {4, 1, 4}, {6, 5, 4}};
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Link->CurrentSlaveId = 9;  // nobody there
    for (const Case& c : cases)
        EXPECT_EQ(TimedRequest(clock, 1, c.Count, c.Function), 30 + 40 * c.Steps) << c.Function << "/" << c.Count;
    EXPECT_EQ(Link->NoReplyCount, static_cast<int32_t>(std::size(cases)));
    EXPECT_EQ(Link->ReplyLength, 0);
}

TEST_F(SerialExchange, AnswersEndTheWaitEarly)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Sim.SetHolding(1, 0x830E, 0x0200);
    Sim.AddUnit(2, true);

    // A read answered at once is seen after the first step.
    EXPECT_EQ(TimedRequest(clock, 33551, 1, 3), 70);
    EXPECT_EQ(ReplyBytes(*Link), WithCrc({0x01, 0x03, 0x02, 0x02, 0x00}));
    EXPECT_EQ(Link->ReplyOk, 1);

    // A 5-byte exception reply ends the wait after the second step that sees it.
    Link->CurrentSlaveId = 2;
    EXPECT_EQ(TimedRequest(clock, 100, 10, 3), 110);
    EXPECT_EQ(ReplyBytes(*Link), WithCrc({0x02, 0x83, 0x02}));
    EXPECT_EQ(Link->ReplyOk, 1);  // the CRC is right ...
    EXPECT_NE(Link->ReplyFrame[1], 3);  // ... and the function code tells the caller it is no answer

    // A function-16 write expects 13 bytes: its 8-byte answer is read after all six steps.
    Link->CurrentSlaveId = 1;
    const int64_t start = clock.MonotonicMs();
    EXPECT_EQ(WriteLongRegister(*Link, 10, 7), 0);
    EXPECT_EQ(clock.MonotonicMs() - start, 30 + 6 * 40);
    EXPECT_EQ(Link->ReplyLength, 8);
    EXPECT_EQ(Link->ReplyOk, 1);

    // An answer 100 ms late is seen at the third step.
    Sim.PushFault(sim::Fault::Late(100));
    EXPECT_EQ(TimedRequest(clock, 1, 1, 3), 30 + 3 * 40);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->MissRun, 0);
}

TEST_F(SerialExchange, BadRepliesFailTheirCheck)
{
    struct Case {
        const char* What;
        sim::Fault Fault;
        int32_t Length;  // bytes the link keeps
    };
    const std::vector<uint8_t> twoRegisters = WithCrc({0x01, 0x03, 0x04, 0x00, 0x01, 0x00, 0x02});
    const Case cases[] = {
        {"wrong CRC", sim::Fault::Of(sim::FaultKind::WrongCrc), 7},
        {"cut to 3 bytes", sim::Fault::Of(sim::FaultKind::ShortReply, 3), 3},
        {"cut to 6 bytes", sim::Fault::Of(sim::FaultKind::ShortReply, 6), 6},
        {"extra bytes", sim::Fault::Of(sim::FaultKind::ExtraBytes, 0, {0x00, 0x55}), 9},
        {"noise", sim::Fault::Of(sim::FaultKind::Garbage, 0, {0xFF, 0x00, 0x13, 0x37, 0xA5, 0x5A, 0x00, 0x01}), 8},
        {"right CRC, wrong length, cut", sim::Fault::Of(sim::FaultKind::Garbage, 0, {twoRegisters.begin(), twoRegisters.begin() + 8}), 8},
    };
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    int32_t errors = 0;
    for (const Case& c : cases) {
        Sim.PushFault(c.Fault);
        ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0) << c.What;
        EXPECT_EQ(Link->ReplyLength, c.Length) << c.What;
        EXPECT_EQ(Link->ReplyOk, 0) << c.What;
        EXPECT_EQ(Link->CrcErrorCount, ++errors) << c.What;
        EXPECT_EQ(Link->NoReplyCount, 0) << c.What;
        EXPECT_EQ(Window.Panel(5), "NoRx/Error:0/" + std::to_string(errors - 1)) << c.What;
    }
}

TEST_F(SerialExchange, AnswerToAnotherRequestIsDroppedAndTheWaitGoesOn)
{
    // Whole frames with a right CRC that answer another request count as nothing came.
    const std::vector<uint8_t> twoRegisters = WithCrc({0x01, 0x03, 0x04, 0x00, 0x01, 0x00, 0x02});
    struct Case {
        const char* What;
        std::vector<uint8_t> Stray;
    };
    const Case cases[] = {
        {"right CRC, two registers for one", twoRegisters},
        {"another unit's answer", WithCrc({0x02, 0x03, 0x02, 0x00, 0x07})},
        {"another function's exception", WithCrc({0x01, 0x86, 0x02})},
        {"a write's echo", WithCrc({0x01, 0x06, 0x00, 0x09, 0x00, 0x01})},
    };
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    int32_t misses = 0;
    for (const Case& c : cases) {
        Sim.PushFault(sim::Fault::Of(sim::FaultKind::Garbage, 0, c.Stray));
        const int64_t start = clock.MonotonicMs();
        ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0) << c.What;
        EXPECT_EQ(clock.MonotonicMs() - start, 30 + 4 * 40) << c.What;  // the whole wait, as for silence
        EXPECT_EQ(Link->ReplyLength, 0) << c.What;
        EXPECT_EQ(Link->ReplyOk, 0) << c.What;
        EXPECT_EQ(Link->NoReplyCount, ++misses) << c.What;
        EXPECT_EQ(Link->MissRun, misses) << c.What;
        EXPECT_EQ(Link->CrcErrorCount, 0) << c.What;
    }
    // The stray first and the answer after it in the same wait: the answer is taken.
    Sim.SetHolding(1, 0, 0x4242);
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Garbage, 0, [&] {
        std::vector<uint8_t> both = WithCrc({0x01, 0x86, 0x02});
        const std::vector<uint8_t> answer = WithCrc({0x01, 0x03, 0x02, 0x42, 0x42});
        both.insert(both.end(), answer.begin(), answer.end());
        return both;
    }()));
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(ReplyBytes(*Link), WithCrc({0x01, 0x03, 0x02, 0x42, 0x42}));
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->MissRun, 0);
    // The answer first and the stray close behind it: the stray is not part of the reply.
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::ExtraBytes, 0, WithCrc({0x01, 0x86, 0x02})));
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(ReplyBytes(*Link), WithCrc({0x01, 0x03, 0x02, 0x42, 0x42}));
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->CrcErrorCount, 0);
}

TEST_F(SerialExchange, FiveBytesThatCannotBeTheReplyDoNotEndTheWait)
{
    // Five bytes kept through two wait steps end the wait only when they may be this request's
    // own exception reply. Bytes that are no whole frame and cannot open the reply are kept (the
    // reply may follow them) but must not pass for it: the answer after them is taken.
    auto spoilt = [](std::vector<uint8_t> frame) {
        frame = WithCrc(std::move(frame));
        frame.back() ^= 0xFF;
        return frame;
    };
    struct Case {
        const char* What;
        std::vector<uint8_t> Stray;
    };
    const Case cases[] = {
        {"another unit's exception reply, its check spoilt on the line", spoilt({0x07, 0x83, 0x02})},
        {"an exception to another function, its check spoilt", spoilt({0x01, 0x86, 0x02})},
        {"noise", {0xFF, 0x00, 0x13, 0x37, 0xA5}},
    };
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Sim.SetHolding(1, 0, 0x4242);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_EQ(c.Stray.size(), 5u);
        // A goes out at T and gets nothing in its wait; the stray comes at T+210, after B went
        // out at T+190, so B's first two steps (T+230, T+270) see it alone; B's answer, 100 ms
        // late, comes at its third step, inside its budget of four.
        Sim.PushFault(sim::Fault::Of(sim::FaultKind::Garbage, 0, c.Stray).After(210));
        Sim.PushFault(sim::Fault::Late(100));
        ASSERT_EQ(SendRequest(*Link, 2, 1, 3), 0);
        EXPECT_EQ(Link->ReplyLength, 0);
        EXPECT_EQ(TimedRequest(clock, 1, 1, 3), 30 + 3 * 40);
        EXPECT_EQ(ReplyBytes(*Link), WithCrc({0x01, 0x03, 0x02, 0x42, 0x42}));
        EXPECT_EQ(Link->ReplyOk, 1);
        EXPECT_EQ(Link->MissRun, 0);
        DelayMs(500);  // nothing left over for the next case
    }
    EXPECT_EQ(Link->CrcErrorCount, 0);
    EXPECT_EQ(Link->NoReplyCount, static_cast<int32_t>(std::size(cases)));  // the A requests
}

TEST_F(SerialExchange, LateAnswerLandingInTheNextRequestsWait)
{
    // Request A gets its answer too late: it lands while request B waits for its own. The
    // timeline: A goes out at T, its wait ends at T+160; B goes out at T+190 and waits to T+350;
    // a late answer of A at T+212 is in B's first step.
    constexpr int kLateMs = 210;
    struct Request {
        int32_t Register;
        int32_t Value;
        int32_t Function;
    };
    struct Case {
        const char* What;
        Request A;
        sim::Fault AFault;
        Request B;
        sim::Fault BFault;
        bool BAnswered;
    };
    const sim::Fault lateException = sim::Fault::Of(sim::FaultKind::Exception, 2).After(kLateMs);
    const Case cases[] = {
        {"a write's late exception, then a read answered", {10, 5, 6}, lateException, {1, 1, 3}, sim::Fault::Late(100), true},
        {"a read's late exception, then a write answered", {1, 1, 3}, lateException, {10, 5, 6}, sim::Fault::Late(100), true},
        {"a write's late exception, then a silent read", {10, 5, 6}, lateException, {1, 1, 3}, sim::Fault::Of(sim::FaultKind::Silence), false},
        {"a read's late exception, then a silent write", {1, 1, 3}, lateException, {10, 5, 6}, sim::Fault::Of(sim::FaultKind::Silence), false},
        {"a late read of two, then a silent read of one", {1, 2, 3}, sim::Fault::Late(kLateMs), {1, 1, 3}, sim::Fault::Of(sim::FaultKind::Silence), false},
        {"a late echo of another register, then a silent write", {10, 5, 6}, sim::Fault::Late(kLateMs), {11, 5, 6}, sim::Fault::Of(sim::FaultKind::Silence), false},
    };
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Sim.SetHolding(1, 0, 0x0102);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Link->NoReplyCount = 0;
        Link->CrcErrorCount = 0;
        Link->MissRun = 0;
        Sim.PushFault(c.AFault);
        Sim.PushFault(c.BFault);
        ASSERT_EQ(SendRequest(*Link, c.A.Register, c.A.Value, c.A.Function), 0);
        EXPECT_EQ(Link->ReplyLength, 0);
        ASSERT_EQ(SendRequest(*Link, c.B.Register, c.B.Value, c.B.Function), 0);
        EXPECT_EQ(Link->CrcErrorCount, 0);
        if (c.BAnswered) {
            EXPECT_EQ(Link->ReplyOk, 1);
            EXPECT_EQ(Link->ReplyFrame[1], c.B.Function);
            EXPECT_EQ(Link->MissRun, 0);
            const std::vector<uint8_t> own =
                c.B.Function == 3 ? WithCrc({0x01, 0x03, 0x02, 0x01, 0x02}) : linktest::TxBytes(*Link);
            EXPECT_EQ(ReplyBytes(*Link), own);
        } else {
            EXPECT_EQ(Link->ReplyLength, 0);
            EXPECT_EQ(Link->ReplyOk, 0);
            EXPECT_EQ(Link->NoReplyCount, 2);
            EXPECT_EQ(Link->MissRun, 2);
        }
        DelayMs(500);  // nothing left over for the next case
    }
}

TEST_F(SerialExchange, AnswerFollowedByALateOneIsKeptAndTheNextRequestIsNotSpoilt)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Sim.SetHolding(1, 0, 0x0A0B);
    Sim.SetHolding(1, 1, 0x0C0D);
    // A's answer comes after B's; B's answer ends B's wait, A's is gone before C goes out.
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2).After(260));
    Sim.PushFault(sim::Fault::Late(15));
    ASSERT_EQ(SendRequest(*Link, 10, 1, 6), 0);
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(ReplyBytes(*Link), WithCrc({0x01, 0x03, 0x02, 0x0A, 0x0B}));
    ASSERT_EQ(SendRequest(*Link, 2, 1, 3), 0);
    EXPECT_EQ(ReplyBytes(*Link), WithCrc({0x01, 0x03, 0x02, 0x0C, 0x0D}));
    EXPECT_EQ(Link->CrcErrorCount, 0);
    EXPECT_EQ(Link->NoReplyCount, 1);
}

TEST_F(SerialExchange, StaleAnswerIsNotTakenForTheNextRequest)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Sim.SetHolding(1, 0, 1111);
    Sim.SetHolding(1, 1, 2222);
    // The first answer comes too late for its request and lands while the next one is being
    // prepared; the next request itself gets no answer.
    Sim.PushFault(sim::Fault::Late(170));
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence));
    EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyLength, 0);
    EXPECT_EQ(SendRequest(*Link, 2, 1, 3), 0);
    EXPECT_EQ(Link->ReplyLength, 0);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_EQ(Link->NoReplyCount, 2);
}

TEST_F(SerialExchange, PortNamesAndLongPaths)
{
    EXPECT_EQ(Tcomm::DevicePath("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(Tcomm::DevicePath("COM3"), "/dev/COM3");
    const std::string byId = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KXYZW-if00-port0";
    EXPECT_EQ(Tcomm::DevicePath(byId), byId);

    // A name far beyond the old 20-byte path buffer opens and works.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("hv-link-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path alias = dir / (std::string(120, 'p') + "-usb-RS485_Adapter_0123456789-if00-port0");
    fs::create_symlink(Path, alias);
    Link->SerialPort.Close();
    ASSERT_EQ(OpenSerialPort(*Link, alias.string(), Window.Bar), 0);
    EXPECT_EQ(Link->PortName, alias.string());
    EXPECT_EQ(Window.Panel(4), "COM Open");
    EXPECT_EQ(Link->TransportMode, 1);
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Sim.SetHolding(1, 4, 99);
    EXPECT_EQ(SendRequest(*Link, 5, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->ReplyFrame[4], 99);
    fs::remove_all(dir);
}

TEST_F(SerialExchange, OpenSetsRawLineExclusiveAndCloseOnExec)
{
    const int fd = Link->SerialPort.PortHandle;
    EXPECT_GE(fd, 3);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    int exclusive = 0;
    ASSERT_EQ(::ioctl(fd, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1);
    EXPECT_EQ(Sim.LineBaud(), 38400);
    EXPECT_EQ(Window.Panel(1), "38400");

    // The whole 4800 x 2^n range, the rates beyond the classic table included, read back exactly.
    for (int32_t shift = 0; shift <= 7; ++shift) {
        EXPECT_EQ(Link->SerialPort.SetBaud(shift), 0) << shift;
        EXPECT_EQ(Link->SerialPort.BaudRate, 4800 << shift);
        EXPECT_EQ(Sim.LineBaud(), 4800 << shift) << shift;
    }
    EXPECT_EQ(Link->SerialPort.SetBaud(-1), 1);
    EXPECT_EQ(Link->SerialPort.SetBaud(11), 1);
    EXPECT_EQ(Link->SerialPort.BaudRate, 4800 << 7);

    // Reopening starts again at 4800 baud and keeps BaudRate as it was.
    Link->SerialPort.Close();
    EXPECT_EQ(Link->SerialPort.PortHandle, 0);
    // Closing lifts the claim, so the device can be opened again (by anyone, not only root).
    const int other = ::open(Path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::ioctl(other, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    ::close(other);
    ASSERT_EQ(Link->SerialPort.Open(Path), 0);
    EXPECT_EQ(Sim.LineBaud(), 4800);
    EXPECT_EQ(Link->SerialPort.BaudRate, 4800 << 7);
}

TEST_F(SerialExchange, OpenFailures)
{
    Modbus other;
    // The message keeps its text and says which device and why.
    const struct {
        const char* port;
        const char* message;
    } refused[] = {
        {"/dev/helvion-no-such-port", "COM Can't Open\n/dev/helvion-no-such-port: No such file or directory"},
        {"helvion-no-such-port", "COM Can't Open\n/dev/helvion-no-such-port: No such file or directory"},
        {"/tmp", "COM Can't Open\n/tmp: Is a directory"},
        {"", "COM Can't Open\nNo port chosen"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.port);
        Window.Dialogs.ClearRecords();
        EXPECT_EQ(OpenSerialPort(other, r.port, Window.Bar), 1);
        EXPECT_EQ(other.SerialPort.PortHandle, 0);
        EXPECT_EQ(other.TransportMode, 0);
        ASSERT_EQ(Window.Dialogs.Messages().size(), 1u);
        EXPECT_EQ(Window.Dialogs.Messages()[0], r.message);
    }

    // A device that takes no line settings fails without the message; the caller closes it.
    EXPECT_EQ(other.SerialPort.Open("/dev/null"), 1);
    EXPECT_EQ(Window.Dialogs.Messages().size(), 1u);
    EXPECT_NE(other.SerialPort.PortHandle, 0);
    EXPECT_EQ(other.SerialPort.Close(), 0);
    EXPECT_EQ(other.SerialPort.PortHandle, 0);
}

TEST_F(SerialExchange, ClosedPortFailsEveryOperation)
{
    Tcomm port;
    port.TextLine = "rf rx_con on";
    EXPECT_EQ(port.WriteFrame(8), 1);
    EXPECT_EQ(port.WriteText(), 1);
    EXPECT_EQ(port.WriteBuffer("x", 1), 1);
    EXPECT_EQ(port.ReadNow(), 1);
    EXPECT_EQ(port.ReadExpected(7), 1);
    EXPECT_EQ(port.BytesWaiting(), 0);
    EXPECT_EQ(port.SetBaud(1), 1);
    EXPECT_EQ(port.Close(), 0);
    EXPECT_EQ(Link->SerialPort.WriteFrame(Tcomm::kTxFrameSize + 1), 1);
}

TEST_F(SerialExchange, LongTextLineGoesOutWhole)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Link->SerialPort.TextLine = "rf set_freq " + std::string(300, '9');
    ASSERT_EQ(Link->SerialPort.WriteText(), 0);
    DelayMs(100);  // the simulator drops the unframed text after a line pause
    const auto wire = Wire();
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(std::string(wire[0].begin(), wire[0].end()), Link->SerialPort.TextLine);
}

TEST(SerialRead, OversizedInputIsRefusedAndPurged)
{
    linktest::LinkWindowFixture window;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    Tcomm port;
    port.PortHandle = fds[0];

    const std::vector<char> fill(8191, 'A');
    ASSERT_EQ(::write(fds[1], fill.data(), fill.size()), 8191);
    EXPECT_EQ(port.BytesWaiting(), 8191);
    EXPECT_EQ(port.ReadNow(), 1);
    EXPECT_EQ(port.RxCount, 0);
    EXPECT_EQ(port.RxBuffer[0], '\0');
    EXPECT_EQ(port.BytesWaiting(), 0);
    ASSERT_EQ(window.Dialogs.Messages().size(), 1u);
    EXPECT_EQ(window.Dialogs.Messages()[0], "Rx Size > Buffer 8191");

    // One byte less fits, with its NUL.
    ASSERT_EQ(::write(fds[1], fill.data(), 8190), 8190);
    EXPECT_EQ(port.ReadNow(), 0);
    EXPECT_EQ(port.RxCount, 8190);
    EXPECT_EQ(port.RxBuffer[8189], 'A');
    EXPECT_EQ(port.RxBuffer[8190], '\0');
    EXPECT_EQ(window.Dialogs.Messages().size(), 1u);

    port.PortHandle = 0;
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST_F(SerialExchange, PortVanishingMidExchangeIsATransportFailure)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    // The adapter is pulled while the link waits for the next answer.
    vcl::Application->Post([this] { Sim.ClosePort(); });
    EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 1);
    EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 1);
    EXPECT_EQ(Link->TxCount, 1);
    EXPECT_EQ(Link->SerialPort.BytesWaiting(), 0);
    EXPECT_EQ(Link->SerialPort.ReadNow(), 1);
}

TEST_F(SerialExchange, HandlerClosingThePortMidWait)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Link->CurrentSlaveId = 9;  // silent: the wait runs its steps
    int posted = 0;
    // Reposts itself through the three pumps of the 30-ms pre-wait; closes in the first wait step.
    std::function<void()> closeLater = [&] {
        if (++posted == 4) Link->SerialPort.Close();
        else vcl::Application->Post(closeLater);
    };
    vcl::Application->Post(closeLater);
    EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 1);
    EXPECT_EQ(Link->SerialPort.PortHandle, 0);
    EXPECT_EQ(Link->TxCount, 1);
}

// Another master keeps the line busy: a frame every 30 ms at 9600 baud, as the line carries it.
class SerialExchangeOnABusyLine : public SerialExchange {
protected:
    static constexpr int kEveryMs = 30;
    static constexpr int kFloodMs = 20000;  // far longer than any wait may last
    // Paced: another master polls unit 2, its frames coming byte by byte at the line's rate, so
    // a wait may end, and the purge before a request may cut, in the middle of one. Else: unit
    // 2's 8-byte write echo, each coming whole.
    void StartTraffic(int32_t shift, bool paced = true)
    {
        SetBaudShift(*Link, shift);
        Sim.PaceAtLineRate(paced);
        const auto traffic = linktest::OtherBusTraffic();
        Sim.Flood(paced ? traffic : std::vector<std::vector<uint8_t>>{traffic.back()}, kEveryMs, kFloodMs);
    }
};

TEST_F(SerialExchangeOnABusyLine, AnswerInsideTheBudgetIsTaken)
{
    struct Case {
        const char* What;
        int32_t Register;
        int32_t Value;
        int32_t Function;
        int LateMs;
        int Steps;  // the budget
    };
    const Case cases[] = {
        {"a read answered at once", 1, 1, 3, 0, 4},
        {"a read answered 45 ms late", 2, 1, 3, 45, 4},
        {"a read answered 110 ms late", 1, 1, 4, 110, 4},
        {"a read of ten answered 250 ms late", 1, 10, 3, 250, 10},
        {"a read of five answered 170 ms late", 3, 5, 4, 170, 6},
        {"a write answered 90 ms late", 20, 0x1234, 6, 90, 4},
    };
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    for (uint16_t a = 0; a < 12; ++a) {
        Sim.SetHolding(1, a, static_cast<uint16_t>(0x0100 + a));
        Sim.SetInput(1, a, static_cast<uint16_t>(0x0200 + a));
    }
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "another master, paced" : "echoes, whole");
        StartTraffic(1, paced);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.What);
            Sim.PushFault(sim::Fault::Late(c.LateMs));
            EXPECT_LE(TimedRequest(clock, c.Register, c.Value, c.Function), 30 + 40 * c.Steps);
            EXPECT_EQ(Link->ReplyOk, 1);
            EXPECT_EQ(Link->ReplyFrame[1], c.Function);
            if (c.Function == 6) {
                EXPECT_EQ(ReplyBytes(*Link), linktest::TxBytes(*Link));
                continue;
            }
            std::vector<uint8_t> answer = {0x01, static_cast<uint8_t>(c.Function), static_cast<uint8_t>(2 * c.Value)};
            for (int32_t i = 0; i < c.Value; ++i) {
                answer.push_back(c.Function == 3 ? 0x01 : 0x02);
                answer.push_back(static_cast<uint8_t>(c.Register - 1 + i));
            }
            EXPECT_EQ(ReplyBytes(*Link), WithCrc(answer));
        }
    }
    EXPECT_EQ(Link->CrcErrorCount, 0);
    EXPECT_EQ(Link->NoReplyCount, 0);
    EXPECT_EQ(Link->MissRun, 0);
}

TEST_F(SerialExchangeOnABusyLine, OtherTrafficAloneEndsAsAMissWithinTheBudget)
{
    struct Case {
        int32_t Function;
        int32_t Count;
        int Steps;
    };
    const Case cases[] = {{3, 1, 4}, {4, 2, 4}, {3, 5, 6}, {4, 10, 10}, {1, 1, 4}, {6, 5, 4}, {3, 1, 4}};
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    int32_t misses = 0;
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "another master, paced" : "echoes, whole");
        StartTraffic(1, paced);
        Link->CurrentSlaveId = 9;  // nobody there
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "function " << c.Function << ", count " << c.Count);
            EXPECT_LE(TimedRequest(clock, 1, c.Count, c.Function), 30 + 40 * c.Steps);
            ++misses;
            EXPECT_EQ(Link->ReplyLength, 0);
            EXPECT_EQ(Link->ReplyOk, 0);
            EXPECT_EQ(Link->NoReplyCount, misses);
            EXPECT_EQ(Link->MissRun, misses);
            EXPECT_EQ(Link->CrcErrorCount, 0);
            EXPECT_EQ(Wire().size(), static_cast<size_t>(misses));  // each request went out
        }
        // Polling goes on: the next request to a unit that answers is answered.
        Link->CurrentSlaveId = 1;
        Sim.SetHolding(1, 0, 0x4242);
        EXPECT_LE(TimedRequest(clock, 1, 1, 3), 30 + 4 * 40);
        EXPECT_EQ(ReplyBytes(*Link), WithCrc({0x01, 0x03, 0x02, 0x42, 0x42}));
        EXPECT_EQ(Link->MissRun, 0);
        misses = 0;
        Link->NoReplyCount = 0;
        Sim.ClearRequests();
    }
}

TEST_F(SerialExchangeOnABusyLine, LongReplyAtASlowRateIsReadWhole)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    for (uint16_t a = 0; a < 125; ++a) Sim.SetHolding(1, a, static_cast<uint16_t>(0x3000 + a));
    StartTraffic(0);
    // 255 bytes take 531 ms at 4800 baud, past the ten steps of 40 ms.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Sim.PushFault(sim::Fault::Late(40 * round));
        const int64_t took = TimedRequest(clock, 1, 125, 3);
        EXPECT_LE(took, 30 + 400 + 531 + 2 * 40);
        EXPECT_EQ(Link->ReplyLength, 255);
        EXPECT_EQ(Link->ReplyOk, 1);
        EXPECT_EQ(Link->ReplyFrame[254 - 2], 0x7C);  // the last register, 0x307C
    }
    EXPECT_EQ(Link->CrcErrorCount, 0);
}

TEST_F(SerialExchangeOnABusyLine, ReplySlowerThanItsLineEndsAtItsTimeOnTheLine)
{
    // What may be the reply keeps coming, one byte every 30 ms: at 38400 baud its 255 bytes take
    // 67 ms on the line, so the wait ends two steps (and one to spare) past its budget rather
    // than when the last byte comes, 7.6 s later.
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    std::vector<std::vector<uint8_t>> trickle = {{0x01}, {0x03}, {0xFA}};
    for (int i = 0; i < 252; ++i) trickle.push_back({static_cast<uint8_t>(i)});
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence));
    Sim.Flood(trickle, 30, 10000, 40);  // from the link's first wait step on
    EXPECT_LE(TimedRequest(clock, 1, 125, 3), 30 + 400 + 3 * 40);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_GT(Link->ReplyLength, 3);
    EXPECT_LT(Link->ReplyLength, 255);
}

}  // namespace
