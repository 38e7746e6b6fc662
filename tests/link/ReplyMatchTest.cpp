// Which bytes answer the request sent: the unit, the function or its exception form, the length
// the request calls for, a write's echo; and what lies in front of the answer.
#include <gtest/gtest.h>

#include <vector>

#include "LinkTestSupport.h"
#include "link/ReplyMatch.h"
#include "sim/StxResponder.h"

namespace {

using linktest::WithCrc;

// Takes the first vector by value and appends the second, so a case can lay frames end to end
// without touching the shared constants.
std::vector<uint8_t> Join(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One-register read of unit 1. Its answer carries a byte count of 2, so a whole answer is 3 + 2 +
// 2 CRC = 7 bytes, the length the later tests rely on.
const std::vector<uint8_t> kRead1 = WithCrc({0x01, 0x03, 0x00, 0x00, 0x00, 0x01});
// Only a byte count of 4 answers this two-register read, so the 2-byte answer below is refused.
const std::vector<uint8_t> kRead2 = WithCrc({0x01, 0x03, 0x00, 0x00, 0x00, 0x02});
// Ten coils pack into two bytes. The cases also accept ten bytes, one per coil, but refuse one
// byte or nine.
const std::vector<uint8_t> kCoils10 = WithCrc({0x01, 0x01, 0x00, 0x00, 0x00, 0x0A});
// The answer is an echo: a different value at address 9 still answers, while another address does
// not.
const std::vector<uint8_t> kWrite = WithCrc({0x01, 0x06, 0x00, 0x09, 0x12, 0x34});
// The answer to this two-register write repeats only the address and the count, so a count of 1 is
// refused.
const std::vector<uint8_t> kWriteLong = WithCrc({0x01, 0x10, 0x00, 0x09, 0x00, 0x02, 0x04, 0, 0, 0, 5});
// An answer from unit 3 matches this request to unit 0xFF, so the unit is not compared here.
const std::vector<uint8_t> kWifiRead = WithCrc({0xFF, 0x04, 0x00, 0x00, 0x00, 0x01});
// Opens with 0x02, ends with 0x03 and has no CRC. sim::StxReply builds its replies, and its first
// argument is the unit, so 1 answers and 2 does not. An RTU frame never answers it.
const std::vector<uint8_t> kStx = {0x02, 0x05, 0x01, 0x02, 0x10, 0x07, 0x00, 0x00, 0x03};

// An exception answers only when its code is the request's function with the high bit set: 0x83
// for function 3, whereas 0x86 belongs to function 6.
TEST(ReplyMatch, AnswersTheRequestSent)
{
    struct Case {
        const char* What;
        std::vector<uint8_t> Request;
        std::vector<uint8_t> Frame;
        bool Answers;
    };
    const Case cases[] = {
        {"a read of one", kRead1, WithCrc({0x01, 0x03, 0x02, 0x00, 0x07}), true},
        {"its exception", kRead1, WithCrc({0x01, 0x83, 0x02}), true},
        {"two registers for one", kRead1, WithCrc({0x01, 0x03, 0x04, 0, 1, 0, 2}), false},
        {"one register for two", kRead2, WithCrc({0x01, 0x03, 0x02, 0x00, 0x07}), false},
        {"another unit", kRead1, WithCrc({0x02, 0x03, 0x02, 0x00, 0x07}), false},
        {"another function", kRead1, WithCrc({0x01, 0x04, 0x02, 0x00, 0x07}), false},
        {"another function's exception", kRead1, WithCrc({0x01, 0x86, 0x02}), false},
        {"ten coils in two bytes", kCoils10, WithCrc({0x01, 0x01, 0x02, 0x55, 0x01}), true},
        {"ten coils in one byte", kCoils10, WithCrc({0x01, 0x01, 0x01, 0x55}), false},
        {"ten coils one byte each", kCoils10, WithCrc({0x01, 0x01, 0x0A, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}), true},
        {"ten coils in nine bytes", kCoils10, WithCrc({0x01, 0x01, 0x09, 1, 0, 1, 0, 0, 0, 0, 0, 0}), false},
        {"a write's echo", kWrite, kWrite, true},
        {"an echo with the value stored", kWrite, WithCrc({0x01, 0x06, 0x00, 0x09, 0x00, 0x10}), true},
        {"an echo of another register", kWrite, WithCrc({0x01, 0x06, 0x00, 0x0A, 0x12, 0x34}), false},
        {"a long write's answer", kWriteLong, WithCrc({0x01, 0x10, 0x00, 0x09, 0x00, 0x02}), true},
        {"a long write's answer for one register", kWriteLong, WithCrc({0x01, 0x10, 0x00, 0x09, 0x00, 0x01}), false},
        {"any unit behind the WiFi module", kWifiRead, WithCrc({0x03, 0x04, 0x02, 0x00, 0x07}), true},
        {"an older frame of the unit", kStx, sim::StxReply(1, 16, 7, {0x01, 0x02}), true},
        {"an older refusal", kStx, sim::StxReply(1, 16, 7, {}, 0x15), true},
        {"an older frame of another unit", kStx, sim::StxReply(2, 16, 7, {0x01, 0x02}), false},
        {"an RTU frame for an older request", kStx, WithCrc({0x01, 0x03, 0x02, 0x00, 0x07}), false},
    };
    // What is streamed into the failure so that the row that failed is named.
    for (const Case& c : cases)
        EXPECT_EQ(AnswersRequest(c.Request.data(), static_cast<int32_t>(c.Request.size()), c.Frame.data(),
                                 static_cast<int32_t>(c.Frame.size())),
                  c.Answers)
            << c.What;
}

// BytesBeforeReply counts the leading bytes to throw away: whole foreign frames with a right CRC,
// and bytes in front of a frame that answers. Bytes that cannot be judged yet stay, which gives 0.
TEST(ReplyMatch, BytesInFrontOfTheReply)
{
    // The answer is 7 bytes, the stray 5 and the noise 3, which are the drop counts in the cases
    // below.
    const std::vector<uint8_t> answer = WithCrc({0x01, 0x03, 0x02, 0x00, 0x07});
    const std::vector<uint8_t> stray = WithCrc({0x01, 0x86, 0x02});
    const std::vector<uint8_t> noise = {0x55, 0xAA, 0x13};
    struct Case {
        const char* What;
        std::vector<uint8_t> Request;
        std::vector<uint8_t> Bytes;
        int32_t Drop;
    };
    // A stray read of two is a whole 9-byte frame, so all of it goes; its first five bytes are not
    // whole yet and stay. Noise with no answer behind it stays too.
    const Case cases[] = {
        {"the answer", kRead1, answer, 0},
        {"a stray exception", kRead1, stray, 5},
        {"a stray, then the answer", kRead1, Join(stray, answer), 5},
        {"a stray read of two", kRead1, WithCrc({0x01, 0x03, 0x04, 0, 1, 0, 2}), 9},
        {"a stray older frame", kRead1, sim::StxReply(1, 16, 7, {0x01}), 10},
        {"a stray RTU frame before an older reply", kStx, answer, 7},
        {"the start of a stray, not whole yet", kRead1, {0x01, 0x03, 0x04, 0x00, 0x01}, 0},
        {"noise on its own is the reply", kRead1, noise, 0},
        {"noise, then the answer", kRead1, Join(noise, answer), 3},
        {"noise, then part of the answer", kRead1, Join(noise, {0x01, 0x03, 0x02}), 0},
        {"the answer with a wrong CRC", kRead1, {0x01, 0x03, 0x02, 0x00, 0x07, 0x00, 0x00}, 0},
        {"the answer and bytes after it", kRead1, Join(answer, {0x00, 0x55}), 0},
        {"the tail of an earlier reply, then the answer", kRead1, Join({0x10, 0x00, 0x8D, 0x77}, answer), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BytesBeforeReply(c.Request.data(), static_cast<int32_t>(c.Request.size()), c.Bytes.data(),
                                   static_cast<int32_t>(c.Bytes.size())),
                  c.Drop)
            << c.What;
}

// Whole frames right behind the answer are cut off, but anything that is not a whole frame keeps
// everything. The answer, a stray and one byte of noise keep 7 + 5 + 1 = 13; with no answer in
// front, all 12 bytes stay.
TEST(ReplyMatch, StraysCloseBehindTheAnswer)
{
    const std::vector<uint8_t> answer = WithCrc({0x01, 0x03, 0x02, 0x00, 0x07});
    const std::vector<uint8_t> stray = WithCrc({0x01, 0x86, 0x02});
    struct Case {
        const char* What;
        std::vector<uint8_t> Bytes;
        int32_t Kept;
    };
    const Case cases[] = {
        {"the answer alone", answer, 7},
        {"the answer, then a stray", Join(answer, stray), 7},
        {"the answer, then two strays", Join(Join(answer, stray), sim::StxReply(1, 16, 7, {})), 7},
        {"the answer, then noise", Join(answer, {0x00, 0x55}), 9},
        {"the answer, a stray, then noise", Join(Join(answer, stray), {0x00}), 13},
        {"the answer, then part of a frame", Join(answer, {0x01, 0x86}), 9},
        {"no answer in front", Join(stray, answer), 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplyWithoutStraysAfter(kRead1.data(), static_cast<int32_t>(kRead1.size()), c.Bytes.data(),
                                          static_cast<int32_t>(c.Bytes.size())),
                  c.Kept)
            << c.What;
}

// A byte count of 4 in the header raises the Expected 7 to 3 + 4 + 2 = 9, while an exception keeps
// 7. An older reply sets its own length only once its fourth byte is in.
TEST(ReplyMatch, LengthToWaitFor)
{
    struct Case {
        const char* What;
        std::vector<uint8_t> Request;
        std::vector<uint8_t> Bytes;
        int32_t Expected;
        int32_t Wanted;
    };
    const Case cases[] = {
        {"nothing yet", kRead1, {}, 7, 7},
        {"a read's header", kRead1, {0x01, 0x03, 0x02}, 7, 7},
        {"an exception leaves the request's length", kRead1, {0x01, 0x83}, 7, 7},
        {"a longer frame's header", kRead1, {0x01, 0x03, 0x04}, 7, 9},
        {"an older reply's own length", kStx, {0x02, 0x06, 0x01, 0x2A}, 9, 49},
        {"an older reply not far enough", kStx, {0x02, 0x06, 0x01}, 9, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WantedReplyLength(c.Request.data(), static_cast<int32_t>(c.Request.size()), c.Bytes.data(),
                                    static_cast<int32_t>(c.Bytes.size()), c.Expected),
                  c.Wanted)
            << c.What;
}

TEST(ReplyMatch, OtherTrafficOnASerialLine)
{
    const std::vector<uint8_t> answer = WithCrc({0x01, 0x03, 0x02, 0x00, 0x07});
    const std::vector<uint8_t> otherRequest = WithCrc({0x02, 0x03, 0x00, 0x00, 0x00, 0x02});
    const std::vector<uint8_t> otherEcho = WithCrc({0x02, 0x06, 0x00, 0x09, 0x00, 0x01});
    const auto n = [](const std::vector<uint8_t>& v) { return static_cast<int32_t>(v.size()); };
    const int32_t read1 = n(kRead1);

    struct Case {
        const char* What;
        std::vector<uint8_t> Bytes;
        int32_t Value;
    };
    // What of the bytes the wait ends with is the reply.
    const Case kept[] = {
        {"the answer alone", answer, 7},
        {"the answer, then another unit's echo", Join(answer, otherEcho), 7},
        {"the answer, then another master's request", Join(answer, otherRequest), 7},
        {"the answer, then a frame cut off by the end of the wait", Join(answer, {0x02, 0x06, 0x00}), 7},
        {"the answer, then one byte of the next frame", Join(answer, {0x02}), 7},
        {"the answer, then a request cut off", Join(answer, {0x02, 0x03, 0x00, 0x00, 0x00}), 7},
        {"the answer, a request, then a frame cut off", Join(Join(answer, otherRequest), {0x02, 0x03}), 7},
        {"the answer, then noise", Join(answer, {0x00, 0x55}), 9},
        {"only another unit's frame, cut off", {0x02, 0x03, 0x04, 0x00}, 0},
        {"only another function's frame of the unit, cut off", {0x01, 0x06, 0x00}, 0},
        {"the reply cut short", {0x01, 0x03, 0x02}, 3},
        {"a reply of a length not asked for, cut short", {0x01, 0x03, 0x04, 0x00, 0x01}, 5},
        {"noise", {0xFF, 0x00, 0x13}, 3},
        {"one byte of another unit", {0x02}, 0},
    };
    // Anything after the answer is cut unless it is noise. The unit's own function is kept even
    // when short or of an unasked length; the start of another unit's or another function's frame
    // gives 0.
    for (const Case& c : kept)
        EXPECT_EQ(SerialReplyLength(kRead1.data(), read1, c.Bytes.data(), n(c.Bytes)), c.Value) << c.What;

    // Other traffic at the start.
    const std::vector<uint8_t> echoTail(otherEcho.begin() + 1, otherEcho.end());
    // Gives the length of a whole foreign frame at the start, otherwise 0. Bytes that could open
    // the reply (01 03 02) give 0. echoTail is the 7-byte echo without its unit byte: it counts
    // once a whole frame or three reply bytes follow it, but two reply bytes are not enough.
    const Case traffic[] = {
        {"a request to another unit", otherRequest, 8},
        {"the request itself, heard back", kRead1, 8},
        {"a request whose bytes could open the reply", WithCrc({0x01, 0x03, 0x02, 0x00, 0x00, 0x01}), 0},
        {"a request not all there", {otherRequest.begin(), otherRequest.end() - 1}, 0},
        {"a frame's tail, then another unit's echo", Join(echoTail, otherEcho), 7},
        {"a frame's tail, then a request", Join(echoTail, otherRequest), 7},
        {"a frame's tail, then the reply begun", Join(echoTail, {0x01, 0x03, 0x02}), 7},
        {"a frame's tail, then the reply's first two bytes", Join(echoTail, {0x01, 0x03}), 0},
        {"a frame's tail alone", echoTail, 0},
        {"the reply begun", {0x01, 0x03, 0x02, 0x00}, 0},
        {"the answer", answer, 0},
    };
    for (const Case& c : traffic)
        EXPECT_EQ(OtherTrafficAt(kRead1.data(), read1, c.Bytes.data(), n(c.Bytes)), c.Value) << c.What;

    // How long to wait for: never to the end of another frame's cut-off start.
    const Case wanted[] = {
        {"another unit's answer begun", {0x02, 0x03, 0x04}, 9},
        {"another master's request begun", {0x02, 0x03, 0x00, 0x00}, 8},
        {"another unit's echo begun", {0x02, 0x06}, 8},
        {"another unit's exception begun", {0x02, 0x83}, 7},
        {"the reply begun", {0x01, 0x03, 0x02}, 7},
        {"noise: the reply may follow it", {0xFF, 0x00, 0x13, 0x37, 0xA5, 0x5A, 0x00, 0x01}, 9},
        {"a lone byte of another unit", {0x02}, 8},
    };
    // A foreign start sets the wait from that frame's own form: 8 for a request or an echo, 9 for
    // a byte count of 4, and 7 for an exception.
    for (const Case& c : wanted)
        EXPECT_EQ(SerialWantedLength(kRead1.data(), read1, c.Bytes.data(), n(c.Bytes), 7), c.Value) << c.What;

    // Which bytes show that the reply is coming in.
    const Case own[] = {
        {"nothing", {}, 0},
        {"the reply begun", {0x01, 0x03, 0x02, 0x00}, 4},
        {"the reply and more", Join(answer, {0x02, 0x03}), 7},
        {"its exception begun", {0x01, 0x83}, 2},
        {"another unit's answer", {0x02, 0x03, 0x02, 0x00}, 0},
        {"the unit's answer of a length not asked for", {0x01, 0x03, 0x04, 0x00}, 0},
        {"another function of the unit", {0x01, 0x06, 0x00}, 0},
    };
    // Only bytes that open this request's reply or exception count, up to the 7 expected.
    for (const Case& c : own)
        EXPECT_EQ(ReplyBytesSoFar(kRead1.data(), read1, c.Bytes.data(), n(c.Bytes), 7), c.Value) << c.What;
}

}  // namespace
