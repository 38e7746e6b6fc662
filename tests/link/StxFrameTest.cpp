// The older STX/ETX frame: its CRC, its request bytes, and its replies checked by their own CRC
// over the serial line and over TCP.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "LinkTestSupport.h"
#include "TcpTestSupport.h"
#include "common/Wait.h"
#include "link/StxFrame.h"
#include "sim/SimClock.h"
#include "sim/StxResponder.h"
#include "sim/TcpServer.h"

namespace {

using linktest::ReplyBytes;
using linktest::TxBytes;

std::vector<uint8_t> Bytes(const char* text)
{
    return std::vector<uint8_t>(text, text + std::strlen(text));
}

TEST(StxCrc, Arc)
{
    const std::vector<uint8_t> digits = Bytes("123456789");
    EXPECT_EQ(Crc16Stx(digits.data(), 0, 8), 0xBB3D);
    // First and last both included, as the request uses it.
    const uint8_t frame[] = {0xEE, 0x05, 0x01, 0x02, 0x00, 0x00, 0xEE};
    EXPECT_EQ(Crc16Stx(frame, 1, 5), 0x3C6C);
    EXPECT_EQ(Crc16Stx(frame, 1, 5), sim::StxCrc(frame + 1, 5));
    EXPECT_EQ(Crc16Stx(frame, 3, 2), 0);  // nothing between
}

TEST(StxReplyCheck, ByItsOwnCrc)
{
    const std::vector<uint8_t> good = sim::StxReply(1, 16, 2, {0x01, 0x9C});
    struct Case {
        std::vector<uint8_t> Reply;
        int Ok;
    };
    std::vector<uint8_t> badCrc = good;
    badCrc[badCrc.size() - 3] ^= 0x01;
    std::vector<uint8_t> badData = good;
    badData[6] ^= 0x40;
    std::vector<uint8_t> noEtx = good;
    noEtx.back() = 0x04;
    const Case cases[] = {
        {good, 1},
        {sim::StxReply(7, 0, 1, {}, 0x15), 1},  // a refusal is still a whole frame
        {badCrc, 0},
        {badData, 0},
        {noEtx, 0},
        {{0x02, 0x03}, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(CheckStxReply(cases[i].Reply.data(), static_cast<int32_t>(cases[i].Reply.size())), cases[i].Ok) << i;
    // The shortest frame: STX, one byte, its CRC, ETX.
    const uint8_t one = 0x06;
    const uint16_t crc = sim::StxCrc(&one, 1);
    const uint8_t shortest[] = {0x02, one, static_cast<uint8_t>(crc & 0xFF), static_cast<uint8_t>(crc >> 8), 0x03};
    EXPECT_EQ(CheckStxReply(shortest, 5), 1);
    EXPECT_EQ(CheckStxReply(shortest, 4), 0);
    EXPECT_EQ(CheckStxReply(nullptr, 9), 0);
}

// The link on the test inverter's pty, which also speaks the older protocol.
class StxSerial : public linktest::SimLinkTest {
protected:
    sim::StxResponder* Old = nullptr;
    void SetUp() override
    {
        auto responder = std::make_unique<sim::StxResponder>();
        Old = responder.get();
        Sim.AddHandler(std::move(responder));
        SimLinkTest::SetUp();
    }
};

TEST_F(StxSerial, RequestMatchesTheFrameByteForByte)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    ASSERT_EQ(SendStxRequest(*Link, 0, 0), 0);
    const std::vector<uint8_t> expected = {0x02, 0x05, 0x01, 0x02, 0x00, 0x00, 0x6C, 0x3C, 0x03};
    EXPECT_EQ(TxBytes(*Link), expected);
    EXPECT_EQ(Link->TxLength, 9);
    ASSERT_EQ(Wire().size(), 1u);
    EXPECT_EQ(Wire()[0], expected);
    EXPECT_EQ(Sim.Requests()[0].Handler, "stx");

    // No unit selected: still sent, with 0 in byte 2.
    Link->CurrentSlaveId = 0;
    ASSERT_EQ(SendStxRequest(*Link, 16, 13), 0);
    ASSERT_EQ(Wire().size(), 2u);
    const std::vector<uint8_t> second = Wire()[1];
    EXPECT_EQ(second[2], 0);
    EXPECT_EQ(second[4], 16);
    EXPECT_EQ(second[5], 13);
    const uint16_t crc = sim::StxCrc(second.data() + 1, 5);
    EXPECT_EQ(second[6], crc & 0xFF);
    EXPECT_EQ(second[7], crc >> 8);
    EXPECT_EQ(Link->TxCount, 2);
}

TEST_F(StxSerial, RepliesPassTheirOwnCheck)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Old->SetValue(16, 2, 0x019C);
    ASSERT_EQ(SendStxRequest(*Link, 16, 2), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(ReplyBytes(*Link), sim::StxReply(1, 16, 2, {0x01, 0x9C}));
    EXPECT_EQ(Link->ReplyFrame[1], 0x06);
    EXPECT_EQ((Link->ReplyFrame[6] << 8) | Link->ReplyFrame[7], 0x019C);

    ASSERT_EQ(SendStxRequest(*Link, 0, 1), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    const int length = Link->ReplyFrame[3] - 2;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Link->ReplyFrame) + 6, static_cast<size_t>(length)), "SN12345678");

    // A damaged reply fails, and counts as a failed check rather than a miss.
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Garbage, 0, [] {
        std::vector<uint8_t> r = sim::StxReply(1, 16, 2, {0x01, 0x9C});
        r[7] ^= 0x01;
        return r;
    }()));
    ASSERT_EQ(SendStxRequest(*Link, 16, 2), 0);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_EQ(Link->CrcErrorCount, 1);
    EXPECT_EQ(Link->NoReplyCount, 0);
}

TEST_F(StxSerial, LongReplyAtASlowRateIsReadToItsOwnLength)
{
    // The request's 9 bytes say nothing of the reply's length; its fourth byte does. At 4800
    // baud 49 bytes take 102 ms, so 9 of them are in long before the rest.
    struct Case {
        int32_t Shift;
        size_t DataBytes;
    };
    const Case cases[] = {{0, 40}, {0, 200}, {1, 120}, {2, 2}, {3, 60}};
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Sim.PaceAtLineRate(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (4800 << c.Shift) << " baud, " << c.DataBytes << " data bytes");
        std::vector<uint8_t> data(c.DataBytes);
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0x30 + i % 40);
        Old->SetAnswer(16, 7, data);
        SetBaudShift(*Link, c.Shift);
        ASSERT_EQ(SendStxRequest(*Link, 16, 7), 0);
        EXPECT_EQ(Link->ReplyOk, 1);
        EXPECT_EQ(ReplyBytes(*Link), sim::StxReply(1, 16, 7, data));
        DelayMs(300);
    }
    EXPECT_EQ(Link->CrcErrorCount, 0);
    EXPECT_EQ(Link->NoReplyCount, 0);

    // A long RTU read at 4800 baud, too: 255 bytes take 531 ms, past the ten steps of 40 ms.
    SetBaudShift(*Link, 0);
    for (uint16_t a = 0; a < 125; ++a) Sim.SetHolding(1, a, static_cast<uint16_t>(0x2000 + a));
    ASSERT_EQ(SendRequest(*Link, 1, 125, 3), 0);
    EXPECT_EQ(Link->ReplyLength, 255);
    EXPECT_EQ(Link->ReplyOk, 1);
}

TEST_F(StxSerial, RtuReplyThatLooksLikeAnOlderFrameIsStillAnRtuReply)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    // Unit 2's answer 02 03 02 00 F5 3C 03 opens with STX and closes with ETX by chance.
    Sim.AddUnit(2);
    Sim.SetHolding(2, 0, 0x00F5);
    Link->CurrentSlaveId = 2;
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(ReplyBytes(*Link), (std::vector<uint8_t>{0x02, 0x03, 0x02, 0x00, 0xF5, 0x3C, 0x03}));
    EXPECT_EQ(Link->ReplyOk, 1);
}

TEST_F(StxSerial, RadioHasNoFormOfTheFrame)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    ASSERT_EQ(SendStxRequest(*Link, 16, 2), 0);
    ASSERT_EQ(Link->ReplyOk, 1);
    Link->TransportMode = 3;
    Link->SerialPort.TextLine = "rf tx 0103A00000210000000000FFFFFF";
    EXPECT_EQ(SendStxRequest(*Link, 16, 2), 0);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_EQ(Link->ReplyLength, 0);
    EXPECT_EQ(Sim.RequestCount(), 1u);  // neither the frame nor the previous text line went out
}

// Over TCP the frame goes unchanged and the reply may come in pieces.
class StxTcp : public linktest::WifiLinkTest {
protected:
    sim::TcpServer Module;
    void SetUp() override
    {
        Module.AddHandler(std::make_unique<sim::StxResponder>());
        Module.AddUnit(kUnit);
        Module.Start();
        OpenWifi(Module.Service());
    }
    void TearDown() override
    {
        WifiLinkTest::TearDown();
        Module.Stop();
    }
};

TEST_F(StxTcp, FrameUnchangedAndSplitReplyAccepted)
{
    const std::vector<uint8_t> expected = sim::StxReply(kUnit, 0, 0, Bytes("\x01\x02" "CV3000"));
    // The reply ends by its own length. A generous allowance for the rest keeps a module thread
    // that a loaded machine holds up between the two parts from cutting the reply short.
    Link->TcpClient.RestGapMs = 5000;
    for (size_t at = 0; at < expected.size(); ++at) {
        if (at > 0) {
            sim::TcpFault split = sim::TcpFault::Of(sim::TcpFaultKind::Split, static_cast<int>(at));
            split.GapMs = 10;
            Module.PushFault(split);
        }
        ASSERT_EQ(SendStxRequest(*Link, 0, 0), 0);
        EXPECT_EQ(Module.Requests().back().Bytes, TxBytes(*Link));
        EXPECT_EQ(Link->ReplyOk, 1) << "cut at " << at;
        EXPECT_EQ(ReplyBytes(*Link), expected) << "cut at " << at;
    }
    EXPECT_EQ(Link->CrcErrorCount, 0);
}

}  // namespace
