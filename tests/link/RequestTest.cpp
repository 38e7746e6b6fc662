/*
 * Checks the bytes SendRequest and WriteLongRegister put on the simulated line, the radio form
 * with its hex text line, modes that send nothing, and retries. Tests that wait install a
 * sim::SimClock so that delays run on virtual time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinkTestSupport.h"
#include "sim/SimClock.h"

namespace {

using linktest::SimLinkTest;
using linktest::TxBytes;
using linktest::WithCrc;

class Request : public SimLinkTest {};

struct FrameCase {
    uint8_t Unit;
    int32_t Register;
    int32_t Value;
    int32_t Function;
    std::vector<uint8_t> Head;  // the six bytes before the CRC
};

TEST_F(Request, ByteExactFramesOnTheWire)
{
    // The register goes out minus 1 on 16 bits, so 0 becomes 0xFFFF and 65537 becomes 0x0000. The
    // value keeps its low 16 bits: 70000 (0x11170) gives 0x1170.
    const FrameCase cases[] = {
        {1, 33552, 512, 6, {0x01, 0x06, 0x83, 0x0F, 0x02, 0x00}},
        {1, 0, 1, 0, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x01}},       // register 0: address FFFF
        {7, 1, 10, 3, {0x07, 0x03, 0x00, 0x00, 0x00, 0x0A}},
        {1, 40963, 33, 4, {0x01, 0x04, 0xA0, 0x02, 0x00, 0x21}},
        {1, 5, -1, 6, {0x01, 0x06, 0x00, 0x04, 0xFF, 0xFF}},      // two's complement value
        {254, 65537, 70000, 3, {0xFE, 0x03, 0x00, 0x00, 0x11, 0x70}},  // both taken on 16 bits
        {1, 17, 0xFF00, 5, {0x01, 0x05, 0x00, 0x10, 0xFF, 0x00}},
        {1, 1, 16, 1, {0x01, 0x01, 0x00, 0x00, 0x00, 0x10}},
    };
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    for (const FrameCase& c : cases) {
        Link->CurrentSlaveId = c.Unit;
        ASSERT_EQ(SendRequest(*Link, c.Register, c.Value, c.Function), 0);
        EXPECT_EQ(TxBytes(*Link), WithCrc(c.Head));
    }
    // Each case reaches the line once, and TxCount and panel 3 both count them.
    const auto wire = Wire();
    ASSERT_EQ(wire.size(), std::size(cases));
    for (size_t i = 0; i < wire.size(); ++i) EXPECT_EQ(wire[i], WithCrc(cases[i].Head)) << i;
    EXPECT_EQ(Link->TxCount, static_cast<int32_t>(std::size(cases)));
    EXPECT_EQ(Window.Panel(3), std::to_string(std::size(cases)));
}

TEST_F(Request, WriteLongRegisterHighWordFirst)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    // Register 100 is address 99 and gets the high word 0x1234, as holding registers 99 and 100
    // show.
    ASSERT_EQ(WriteLongRegister(*Link, 100, 0x12345678), 0);
    ASSERT_EQ(WriteLongRegister(*Link, 200, -2), 0);
    const auto wire = Wire();
    ASSERT_EQ(wire.size(), 2u);
    EXPECT_EQ(wire[0], WithCrc({0x01, 0x10, 0x00, 0x63, 0x00, 0x02, 0x04, 0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(wire[1], WithCrc({0x01, 0x10, 0x00, 0xC7, 0x00, 0x02, 0x04, 0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(Sim.Holding(1, 99), 0x1234);
    EXPECT_EQ(Sim.Holding(1, 100), 0x5678);
    EXPECT_EQ(Sim.Holding(1, 200), 0xFFFE);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->ReplyFrame[1], 0x10);
}

TEST_F(Request, RadioFrameCarriesFrequencyAndHexText)
{
    // In mode 3, five bytes follow the six request bytes before the CRC, and TextLine is "rf tx "
    // plus 13 bytes in hex: 6 + 26 = 32 characters.
    Link->TransportMode = 3;
    BuildRequest(*Link, 40963, 33, 4);
    const std::vector<uint8_t> head = {0x01, 0x04, 0xA0, 0x02, 0x00, 0x21, 0x35, 0xA4, 0xE9, 0x00, 0xFF};
    EXPECT_EQ(TxBytes(*Link), WithCrc(head));
    const std::string& text = Link->SerialPort.TextLine;
    ASSERT_EQ(text.size(), 32u);
    std::string hex;
    char two[3];
    for (uint8_t b : WithCrc(head)) {
        std::snprintf(two, sizeof two, "%02X", b);
        hex += two;
    }
    EXPECT_EQ(text, "rf tx " + hex);

    // Bytes 6 and 9 change with RadioFreq.
    Link->RadioFreq = 470000000;
    BuildRequest(*Link, 1, 1, 3);
    EXPECT_EQ(TxBytes(*Link)[6], 0x1C);
    EXPECT_EQ(TxBytes(*Link)[9], 0x80);
}

TEST_F(Request, NoTransportAndRadioLongWriteSendNothingAndLeaveNoReply)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Sim.SetHolding(1, 0, 42);
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    ASSERT_EQ(Link->ReplyOk, 1);

    Link->TransportMode = 0;
    EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_EQ(Link->ReplyLength, 0);

    // This write returns 1 and sends nothing, so the simulator still counts only the first
    // request.
    Link->TransportMode = 3;
    Link->SerialPort.TextLine = "rf tx 0103000000010A84FFFFFFFFFF0000";
    Link->ReplyOk = 1;
    EXPECT_EQ(WriteLongRegister(*Link, 10, 5), 1);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_EQ(Sim.RequestCount(), 1u);
}

TEST_F(Request, RetryUntilTheFunctionCodeComesBack)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    // Byte 4 of the reply is the low byte of input 9, the address that register 10 maps to.
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence));
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
    Sim.SetInput(1, 9, 77);
    EXPECT_EQ(SendRequestRetry(*Link, 10, 1, 4, 5), 0);
    EXPECT_EQ(Sim.RequestCount(), 3u);
    EXPECT_EQ(Link->ReplyFrame[4], 77);

    Sim.ClearRequests();
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence).Repeat(2));
    const int64_t start = clock.MonotonicMs();
    EXPECT_EQ(SendRequestRetry(*Link, 10, 1, 4, 2), 1);
    EXPECT_EQ(Sim.RequestCount(), 2u);
    // Two silent exchanges of 30 + 4 x 40 ms, each followed by the 200-ms pause.
    EXPECT_EQ(clock.MonotonicMs() - start, 2 * (190 + 200));
}

}  // namespace
