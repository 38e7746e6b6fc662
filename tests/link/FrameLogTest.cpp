/*
 * Checks how the link writes frames to the event log. Each exchange logs a "Tx:" line and, when a
 * reply comes, an "Rx:" line with the byte count and hex bytes. Logging happens only while the
 * debug group is open and both the group and the event log are set. The single log calls have
 * their own forms: a text line in transport mode 3, spaced characters with <XX> for unprintable
 * bytes, and nothing for pieces of three bytes or fewer.
 */
#include <gtest/gtest.h>

#include <string>

#include "LinkTestSupport.h"
#include "sim/SimClock.h"

namespace {

using linktest::SimLinkTest;

class FrameLog : public SimLinkTest {
protected:
    // Lines of the event log, where every frame line lands.
    vcl::TStringList& Lines() { return *Window.Events->Lines; }
};

TEST_F(FrameLog, ExchangeLogsSentAndReceivedFrames)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Sim.SetHolding(1, 0, 0x0064);
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    ASSERT_EQ(Lines().Count(), 2);
    // An fc3 read of one register at address 0 for unit 1, followed by its two CRC bytes.
    EXPECT_EQ(Lines()[0], "Tx:8: 01 03 00 00 00 01 84 0A");
    // The seven-byte reply carries byte count 2 and the value 0x0064 set above.
    EXPECT_EQ(Lines()[1], "Rx:7: 01 03 02 00 64 B9 AF");

    // A silent inverter: the request is logged, no reply line.
    Link->CurrentSlaveId = 9;
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Lines().Count(), 3);
}

TEST_F(FrameLog, OnlyWhileTheDebugGroupIsOpen)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    // A height of 49 counts as closed. A tall group that the link does not hold, or a missing
    // event log, also stops logging.
    Window.Debug->Height = 49;
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Lines().Count(), 0);
    Link->Window.DebugGroup = nullptr;
    Window.Debug->Height = 400;
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Lines().Count(), 0);
    Link->Window.DebugGroup = Window.Debug;
    Link->Window.EventLog = nullptr;
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Lines().Count(), 0);
}

TEST_F(FrameLog, LogFormsOfEachPiece)
{
    Link->TransportMode = 3;
    BuildRequest(*Link, 40963, 33, 4);
    LogTxFrame(*Link);
    // In transport mode 3 the Tx line holds the port's TextLine after the count 32, not hex bytes.
    EXPECT_EQ(Lines()[0], "Tx:32:" + Link->SerialPort.TextLine);

    Tcomm& port = Link->SerialPort;
    const std::string text = "radio_rx 0103020064B9AF -45 7";
    std::copy(text.begin(), text.end(), port.RxBuffer);
    port.RxCount = static_cast<int32_t>(text.size());
    LogRxText(*Link);
    std::string spaced = "Rx:" + std::to_string(text.size()) + ":";
    // Each received character follows a single space.
    for (char c : text) spaced += std::string(" ") + c;
    EXPECT_EQ(Lines()[1], spaced);

    // Bytes that are not printable text show as hex, so the log stays valid text.
    const std::string raw("Ok\r\n\0\xFF\xC3(z~\x7F", 11);
    // The buffer is cleared first, so nothing from the previous text is left past the 11 bytes.
    std::fill(std::begin(port.RxBuffer), std::end(port.RxBuffer), '\0');
    std::copy(raw.begin(), raw.end(), port.RxBuffer);
    port.RxCount = static_cast<int32_t>(raw.size());
    LogRxText(*Link);
    EXPECT_EQ(Lines()[2], "Rx:11: O k <0D> <0A> <00> <FF> <C3> ( z ~ <7F>");
    // The check line is removed, so the count check below starts from two lines.
    Lines().Delete(2);

    // A count of three is under the logging limit for the Rx frame, the Rx text and the reply
    // alike.
    port.RxCount = 3;
    LogRxFrame(*Link);
    LogRxText(*Link);
    Link->ReplyLength = 3;
    LogResponse(*Link);
    EXPECT_EQ(Lines().Count(), 2);  // three bytes or fewer are not logged

    const uint8_t reply[] = {0x01, 0x83, 0x02, 0xC0, 0xF1};
    std::copy(std::begin(reply), std::end(reply), Link->ReplyFrame);
    Link->ReplyLength = 5;
    // Five bytes is enough to log. Here it is an exception reply (0x83) with code 2.
    LogResponse(*Link);
    EXPECT_EQ(Lines()[2], "Rx:5: 01 83 02 C0 F1");
}

}  // namespace
