// The TCP transport against the test inverter behind its WiFi module on 127.0.0.1.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TcpTestSupport.h"
#include "link/HvxClient.h"
#include "sim/SimCrc.h"
#include "sim/TcpServer.h"
#include "vcl/ExtCtrls.h"

namespace {

using linktest::ReplyBytes;
using linktest::TxBytes;
using linktest::WithCrc;
using sim::TcpFault;
using sim::TcpFaultKind;

int64_t RealMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class TcpTransport : public linktest::WifiLinkTest {
protected:
    sim::TcpServer Module;

    void SetUp() override
    {
        Module.AddUnit(kUnit);
        for (uint16_t a = 0; a < 130; ++a) {
            Module.SetHolding(kUnit, a, static_cast<uint16_t>(0x1000 + a));
            Module.SetInput(kUnit, a, static_cast<uint16_t>(0x8000 - a));
            Module.SetCoil(kUnit, a, a % 2 == 1);
        }
        Module.Start();
        OpenWifi(Module.Service());
    }
    void TearDown() override
    {
        WifiLinkTest::TearDown();
        Module.Stop();
    }
    std::vector<uint8_t> LastWire() const
    {
        const auto records = Module.Requests();
        return records.empty() ? std::vector<uint8_t>{} : records.back().Bytes;
    }
};

TEST_F(TcpTransport, ReadsTravelAsPlainRtuFrames)
{
    struct Case {
        int32_t Register;
        int32_t Count;
        int32_t Function;
        std::vector<uint8_t> Reply;
    };
    const Case cases[] = {
        {1, 1, 3, WithCrc({kUnit, 3, 2, 0x10, 0x00})},
        {11, 3, 4, WithCrc({kUnit, 4, 6, 0x7F, 0xF6, 0x7F, 0xF5, 0x7F, 0xF4})},
        {1, 10, 1, WithCrc({kUnit, 1, 2, 0xAA, 0x02})},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(SendRequest(*Link, c.Register, c.Count, c.Function), 0);
        // No header: the module gets the RTU frame, CRC included, byte for byte.
        EXPECT_EQ(LastWire(), TxBytes(*Link));
        EXPECT_EQ(Link->TxLength, 8);
        EXPECT_EQ(Link->ReplyOk, 1) << c.Register;
        EXPECT_EQ(ReplyBytes(*Link), c.Reply) << c.Register;
    }
    // A register block at full size: 125 registers in 255 bytes.
    ASSERT_EQ(SendRequest(*Link, 1, 125, 3), 0);
    ASSERT_EQ(Link->ReplyLength, 255);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Words().back(), 0x1000 + 124);

    // One connection for all of them; the counters and panels as the module answered.
    EXPECT_EQ(Module.Accepted(), 1);
    EXPECT_EQ(Link->TxCount, 4);
    EXPECT_EQ(Window.Panel(3), "4");
    EXPECT_EQ(Window.Panel(5), "NoCon/NoRx/Error:-1/0/0");
    EXPECT_EQ(Link->MissRun, 0);
}

TEST_F(TcpTransport, FirstRequestConnectsAndWaitsThenEachPausesForTheModule)
{
    int64_t start = Clock.MonotonicMs();
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Clock.MonotonicMs() - start, 50 + 250);  // the connection's 50 ms, the module's 250 ms
    EXPECT_NE(Socket(), 0);
    start = Clock.MonotonicMs();
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Clock.MonotonicMs() - start, 250);
}

TEST_F(TcpTransport, ReplySplitAtAnyByteIsAccepted)
{
    struct Case {
        int32_t Register;
        int32_t Count;
        int32_t Function;
        size_t Length;
    };
    // A register read, an exception reply (address 199 is not there) and the echo of a write,
    // each cut at every byte.
    Module.AddUnit(kUnit, true);
    const Case cases[] = {{1, 2, 3, 9}, {200, 1, 3, 5}, {5, 0x1234, 6, 8}};
    // Far beyond the time bound below: only the reply's own length ends the wait in time, and a
    // module thread held up between the parts on a loaded machine does not cut the reply short.
    Link->TcpClient.RestGapMs = 5000;
    for (const Case& c : cases) {
        for (size_t at = 1; at < c.Length; ++at) {
            TcpFault split = TcpFault::Of(TcpFaultKind::Split, static_cast<int>(at));
            split.GapMs = 15;
            Module.PushFault(split);
            const int64_t start = RealMs();
            ASSERT_EQ(SendRequest(*Link, c.Register, c.Count, c.Function), 0);
            EXPECT_EQ(Link->ReplyOk, 1) << c.Register << " cut at " << at;
            EXPECT_EQ(Link->ReplyLength, static_cast<int32_t>(c.Length)) << c.Register << " cut at " << at;
            // Complete by its own header: no waiting for bytes that will never come.
            EXPECT_LT(RealMs() - start, 2000);
        }
    }
    EXPECT_EQ(Link->ReplyFrame[1], 6);
    EXPECT_EQ(Link->CrcErrorCount, 0);
    EXPECT_EQ(Link->NoReplyCount, 0);
    EXPECT_EQ(Module.Accepted(), 1);
}

TEST_F(TcpTransport, LongWriteEchoEndsTheWaitAtItsOwnLength)
{
    Link->TcpClient.RestGapMs = 5000;  // as above: only its own length ends the wait in time
    TcpFault split = TcpFault::Of(TcpFaultKind::Split, 4);
    split.GapMs = 15;
    Module.PushFault(split);
    const int64_t start = RealMs();
    ASSERT_EQ(WriteLongRegister(*Link, 11, 0x12345678), 0);
    EXPECT_LT(RealMs() - start, 2000);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->ReplyLength, 8);
    EXPECT_EQ(Module.Holding(kUnit, 10), 0x1234);
    EXPECT_EQ(Module.Holding(kUnit, 11), 0x5678);
}

TEST_F(TcpTransport, PeerClosingMidReplyCountsAFailedCheckAndReconnects)
{
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    ASSERT_EQ(Link->ReplyOk, 1);
    Module.PushFault(TcpFault::Of(TcpFaultKind::CloseMidReply, 3));
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyLength, 3);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_EQ(Link->CrcErrorCount, 1);
    EXPECT_EQ(Socket(), 0);  // the closed connection is let go

    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Module.Accepted(), 2);
    EXPECT_EQ(Link->NoConnectCount, -1);
}

TEST_F(TcpTransport, PeerThatClosedNeverRaisesSigpipe)
{
    // The default action of SIGPIPE ends the process: the test would not come back.
    struct sigaction old = {};
    struct sigaction dfl = {};
    dfl.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &dfl, &old);

    HvxClient& client = Link->TcpClient;
    ASSERT_EQ(client.Connect(1, "127.0.0.1", Module.Service().c_str()), 0);
    const uint8_t frame[8] = {kUnit, 3, 0, 0, 0, 1, 0, 0};
    // Wait for the module to take the connection, then let it close it.
    for (int i = 0; i < 200 && Module.Accepted() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(Module.Accepted(), 1);
    Module.DropConnections();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int failed = 0;
    for (int i = 0; i < 5 && client.Sockets[1] != 0; ++i) {
        failed += client.Send(1, frame, sizeof frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(client.Sockets[1], 0);

    // Through the link: the module drops the connection before each reply.
    TcpFault drop = TcpFault::Of(TcpFaultKind::CloseNoReply);
    drop.Times = 3;
    Module.PushFault(drop);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->NoReplyCount, 3);
    sigaction(SIGPIPE, &old, nullptr);
}

TEST_F(TcpTransport, RefusedConnectionIsAFailedSendAndTheNextRequestConnectsAnew)
{
    Module.Refuse();
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(CountLines("Error - Send"), 1);
    EXPECT_EQ(Link->NoConnectCount, 0);
    EXPECT_EQ(Window.Panel(5), "NoCon/NoRx/Error:0/0/0");
    EXPECT_EQ(Link->NoReplyCount, 1);
    EXPECT_EQ(Link->MissRun, 1);
    EXPECT_EQ(Link->TxCount, 1);
    EXPECT_EQ(Link->ReplyLength, 0);
    EXPECT_EQ(Socket(), 0);

    Module.Accept();
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->MissRun, 0);
    EXPECT_EQ(Window.Panel(5), "NoCon/NoRx/Error:0/1/0");
}

TEST_F(TcpTransport, SocketThatCannotBeBuiltEndsTheRequest)
{
    Installation().WifiModuleService = "no-such-service-here";
    EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 1);
    EXPECT_EQ(CountLines("Error - Build Socket"), 1);
    EXPECT_EQ(Link->TxCount, 0);
    EXPECT_EQ(Socket(), 0);
    EXPECT_EQ(ExchangeTcp(*Link), -1);
}

TEST_F(TcpTransport, SilentModuleTimesOutAndLeavesNoReply)
{
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    ASSERT_EQ(Link->ReplyOk, 1);
    Link->TcpClient.ReplyWaitSeconds = 1;  // the module's 6 s, shortened for the test
    Module.PushFault(TcpFault::Of(TcpFaultKind::Silence));
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(CountLines("Error - Receive"), 1);
    EXPECT_EQ(Link->ReplyLength, 0);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_EQ(Link->ReplyFrame[3], 0);  // the previous reply is not shown again
    EXPECT_EQ(Link->NoReplyCount, 1);
    EXPECT_EQ(Socket(), 0);
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Module.Accepted(), 2);
}

TEST_F(TcpTransport, LateRestOfAReplyIsNotTakenForTheNextOne)
{
    Link->TcpClient.ReplyWaitSeconds = 1;
    TcpFault late = TcpFault::Of(TcpFaultKind::Split, 3);
    late.GapMs = 1300;  // the rest comes after the wait is over
    Module.PushFault(late);
    Module.SetHolding(kUnit, 0, 0x1111);
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyLength, 3);
    EXPECT_EQ(Link->CrcErrorCount, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Module.SetHolding(kUnit, 0, 0x2222);
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(ReplyBytes(*Link), WithCrc({kUnit, 3, 2, 0x22, 0x22}));
}

TEST_F(TcpTransport, ShortReplyEndsAfterAShortGapWithTheWindowAlive)
{
    struct Case {
        const char* What;
        TcpFault Fault;
        int32_t Length;
    };
    const Case cases[] = {
        {"3 of 7 bytes, then silence", TcpFault::Of(TcpFaultKind::ShortReply, 3), 3},
        {"noise with an unknown function code", TcpFault::Of(TcpFaultKind::Garbage, 0, {kUnit, 0x41, 0x42, 0x43}), 4},
    };
    // The real clock, so the window's timer runs on what the wait really takes.
    vcl::ScopedClock real(nullptr);
    vcl::TTimer timer(Window.Form.get());
    int ticks = 0;
    timer.Interval = 20;
    timer.OnTimer = [&](vcl::TObject*) { ++ticks; };
    int32_t errors = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Module.PushFault(c.Fault);
        ticks = 0;
        const int64_t start = RealMs();
        ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
        const int64_t took = RealMs() - start;
        // Ended by the short gap, not by the 6-s time-out (kept loose: a loaded machine is slow),
        // and the window's timer ran meanwhile.
        EXPECT_LT(took, 3000);
        EXPECT_GE(ticks, 2);
        EXPECT_EQ(Link->ReplyLength, c.Length);
        EXPECT_EQ(Link->ReplyOk, 0);
        EXPECT_EQ(Link->CrcErrorCount, ++errors);
        EXPECT_EQ(Link->NoReplyCount, 0);
        EXPECT_EQ(CountLines("Error - Receive"), 0);
    }
    // The connection stays and the next request is answered whole.
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Module.Accepted(), 1);
}

TEST_F(TcpTransport, AnswerToAnotherRequestIsDroppedAndTheWaitGoesOn)
{
    Link->TcpClient.ReplyWaitSeconds = 1;
    struct Case {
        const char* What;
        std::vector<uint8_t> Stray;
    };
    const Case cases[] = {
        {"another function's late exception", WithCrc({kUnit, 0x86, 0x02})},
        {"a read of two for a read of one", WithCrc({kUnit, 0x03, 0x04, 0x00, 0x01, 0x00, 0x02})},
        {"a write's echo", WithCrc({kUnit, 0x06, 0x00, 0x09, 0x00, 0x01})},
    };
    int32_t misses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Only the stray comes: as silence, the whole wait and "Error - Receive".
        Module.PushFault(TcpFault::Of(TcpFaultKind::Garbage, 0, c.Stray));
        const int64_t start = RealMs();
        ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
        EXPECT_GE(RealMs() - start, 950);
        EXPECT_EQ(Link->ReplyLength, 0);
        EXPECT_EQ(Link->NoReplyCount, ++misses);
        EXPECT_EQ(Link->MissRun, misses);
        EXPECT_EQ(CountLines("Error - Receive"), misses);
        // The stray in front of the answer: the answer is taken.
        std::vector<uint8_t> both = c.Stray;
        const std::vector<uint8_t> answer = WithCrc({kUnit, 0x03, 0x02, 0x10, 0x00});
        both.insert(both.end(), answer.begin(), answer.end());
        Module.PushFault(TcpFault::Of(TcpFaultKind::Garbage, 0, both));
        ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
        EXPECT_EQ(ReplyBytes(*Link), answer);
        EXPECT_EQ(Link->ReplyOk, 1);
        EXPECT_EQ(Link->MissRun, 0);
        // The stray close behind the answer: not part of it.
        std::vector<uint8_t> behind = answer;
        behind.insert(behind.end(), c.Stray.begin(), c.Stray.end());
        Module.PushFault(TcpFault::Of(TcpFaultKind::Garbage, 0, behind));
        ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
        EXPECT_EQ(ReplyBytes(*Link), answer);
        EXPECT_EQ(Link->ReplyOk, 1);
        misses = 0;
        Link->NoReplyCount = 0;
        Window.Events->Lines->Clear();
    }
    EXPECT_EQ(Link->CrcErrorCount, 0);
}

TEST_F(TcpTransport, WrongCrcCountsExactlyOnce)
{
    Module.PushFault(TcpFault::Of(TcpFaultKind::WrongCrc));
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyLength, 7);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_EQ(Link->CrcErrorCount, 1);
    EXPECT_EQ(Link->NoReplyCount, 0);
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Window.Panel(5), "NoCon/NoRx/Error:-1/0/1");
}

TEST_F(TcpTransport, OneReceiveTakesAtMost1023Bytes)
{
    HvxClient& client = Link->TcpClient;
    Module.PushFault(TcpFault::Of(TcpFaultKind::Garbage, 0, std::vector<uint8_t>(1100, 0x41)));
    ASSERT_EQ(client.Connect(7, "127.0.0.1", Module.Service().c_str()), 0);
    const std::vector<uint8_t> frame = WithCrc({kUnit, 3, 0, 0, 0, 1});
    for (int i = 0; i < 100 && Module.Accepted() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(client.Send(7, frame.data(), static_cast<int32_t>(frame.size())), 0);
    ASSERT_TRUE(Module.WaitForRequests(1, 2000));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // all 1100 bytes are in
    ASSERT_EQ(client.Receive(7, 2), 0);
    EXPECT_EQ(client.RecvLength, 1023);
    EXPECT_EQ(client.RecvBuffer[1022], 'A');
    EXPECT_EQ(client.RecvBuffer[1023], '\0');
}

TEST_F(TcpTransport, ReceiveOnAnEmptySlotOrAfterATimeOut)
{
    HvxClient& client = Link->TcpClient;
    EXPECT_EQ(client.Receive(9, 0), 1);
    EXPECT_EQ(client.Send(9, reinterpret_cast<const uint8_t*>("x"), 1), 1);
    EXPECT_EQ(client.Connect(256, "127.0.0.1", Module.Service().c_str()), -1);
    EXPECT_EQ(client.WaitReadable(-1, 0), -1);

    ASSERT_EQ(client.Connect(9, "127.0.0.1", Module.Service().c_str()), 0);
    const int fd = client.Sockets[9];
    EXPECT_GE(fd, 3);
    EXPECT_EQ(client.WaitReadable(fd, 0), 1);
    struct stat before {};
    ASSERT_EQ(::fstat(fd, &before), 0);
    EXPECT_EQ(client.Receive(9, 0), 1);  // nothing came within 1 ms: the socket is let go
    EXPECT_EQ(client.Sockets[9], 0);
    // The module's thread may take the freed number for a socket of its own at once: the client's
    // socket is gone when the number is closed or names another socket.
    struct stat after {};
    EXPECT_TRUE(::fstat(fd, &after) != 0 || after.st_ino != before.st_ino);

    ASSERT_EQ(client.Connect(9, "127.0.0.1", Module.Service().c_str()), 0);
    ASSERT_EQ(client.Connect(10, "127.0.0.1", Module.Service().c_str()), 0);
    EXPECT_EQ(client.Cleanup(), 0);
    EXPECT_EQ(client.Sockets[9], 0);
    EXPECT_EQ(client.Sockets[10], 0);
}

TEST(TcpReply, CompleteByRequestOrByItsOwnHeader)
{
    const uint8_t read3[8] = {1, 3, 0, 0, 0, 2, 0, 0};     // expects 9
    const uint8_t coils[8] = {1, 1, 0, 0, 0, 10, 0, 0};    // expects 7
    const uint8_t write6[8] = {1, 6, 0, 0, 0x12, 0x34, 0, 0};
    const uint8_t write16[13] = {1, 16, 0, 0, 0, 2, 4, 0, 0, 0, 0, 0, 0};
    const uint8_t stx[9] = {2, 5, 1, 2, 0, 0, 0, 0, 3};
    struct Case {
        const uint8_t* Request;
        int32_t RequestLength;
        std::vector<uint8_t> Reply;
        bool Complete;
    };
    const Case cases[] = {
        {read3, 8, {1, 3, 4, 0, 1, 0, 2, 0xAA}, false},
        {read3, 8, {1, 3, 4, 0, 1, 0, 2, 0xAA, 0xBB}, true},
        {read3, 8, {1, 0x83, 2, 0xC0}, false},
        {read3, 8, {1, 0x83, 2, 0xC0, 0xF1}, true},
        {read3, 8, {1, 3, 2, 0, 1, 0xAA, 0xBB}, true},  // fewer registers than asked: its own length
        {read3, 8, {1}, false},
        {coils, 8, {1, 1, 2, 0x55, 0x01, 0xAA}, false},
        {coils, 8, {1, 1, 2, 0x55, 0x01, 0xAA, 0xBB}, true},
        {write6, 8, {1, 6, 0, 0, 0x12, 0x34, 0xAA}, false},
        {write16, 13, {1, 16, 0, 0, 0, 2, 0xAA, 0xBB}, true},
        {write16, 13, {1, 16, 0, 0, 0, 2, 0xAA}, false},
        {stx, 9, {2, 6, 1, 4, 0, 0, 0x41, 0x42, 0xAA, 0xBB}, false},
        {stx, 9, {2, 6, 1, 4, 0, 0, 0x41, 0x42, 0xAA, 0xBB, 3}, true},
        {stx, 9, {2, 6, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TcpReplyComplete(c.Request, c.RequestLength, c.Reply.data(), static_cast<int32_t>(c.Reply.size())),
                  c.Complete)
            << int(c.Request[1]) << " with " << c.Reply.size() << " bytes";
    }
}

}  // namespace
