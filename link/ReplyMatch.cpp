#include "link/ReplyMatch.h"

#include <algorithm>

#include "link/Crc.h"
#include "link/StxFrame.h"

namespace {

constexpr uint8_t kStx = 0x02;
constexpr uint8_t kAnyUnit = 255;  // the WiFi module's address: whoever sits behind it answers
constexpr int32_t kShortestFrame = 4;

int32_t RtuLength(const uint8_t* b, int32_t n)
{
    if (n < 2) return 0;
    const uint8_t fc = b[1];
    if (fc & 0x80) return 5;
    switch (fc) {
    case 1:
    case 2:
    case 3:
    case 4:
        return n >= 3 ? 5 + b[2] : 0;
    case 5:
    case 6:
    case 15:
    case 16:
        return 8;
    default:
        return 0;
    }
}

int32_t StxLength(const uint8_t* b, int32_t n)
{
    return n >= 4 && b[0] == kStx ? 7 + b[3] : 0;
}

bool RtuCrcOk(const uint8_t* b, int32_t n)
{
    if (n < kShortestFrame) return false;
    const uint16_t crc = Crc16Modbus(b, n - 2);
    return b[n - 2] == (crc & 0xFF) && b[n - 1] == (crc >> 8);
}

// The length of a whole frame with a valid check at the start of the bytes, or 0.
int32_t WholeRtuFrame(const uint8_t* b, int32_t n)
{
    const int32_t length = RtuLength(b, n);
    return length >= kShortestFrame && length <= n && RtuCrcOk(b, length) ? length : 0;
}

int32_t WholeStxFrame(const uint8_t* b, int32_t n)
{
    const int32_t length = StxLength(b, n);
    return length > 0 && length <= n && CheckStxReply(b, length) == 1 ? length : 0;
}

uint16_t Word(const uint8_t* b, int at)
{
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

// A whole, valid frame at the start that answers the request: its length, else 0.
int32_t AnswerAt(const uint8_t* request, int32_t requestLength, const uint8_t* b, int32_t n)
{
    const int32_t length = IsStxRequest(request, requestLength) ? WholeStxFrame(b, n) : WholeRtuFrame(b, n);
    return length > 0 && AnswersRequest(request, requestLength, b, length) ? length : 0;
}

// Could the reply to the request begin with these bytes?
bool MayOpenReply(const uint8_t* request, int32_t requestLength, const uint8_t* b, int32_t n)
{
    if (n <= 0) return true;
    if (IsStxRequest(request, requestLength)) return b[0] == kStx;
    if (request[0] != kAnyUnit && b[0] != request[0]) return false;
    return n < 2 || b[1] == request[1] || b[1] == (request[1] | 0x80);
}

}  // namespace

int32_t AnnouncedLength(const uint8_t* bytes, int32_t count)
{
    if (bytes == nullptr || count <= 0) return 0;
    return bytes[0] == kStx && count >= 4 && StxLength(bytes, count) > 0 ? StxLength(bytes, count)
                                                                           : RtuLength(bytes, count);
}

bool AnswersRequest(const uint8_t* request, int32_t requestLength, const uint8_t* frame, int32_t length)
{
    if (request == nullptr || frame == nullptr || length < kShortestFrame || requestLength < 6) return false;
    if (IsStxRequest(request, requestLength)) {
        const uint8_t unit = request[2];
        // STX, acknowledge, unit, length byte, then the bytes it counts, CRC and ETX.
        return IsStxFrame(frame, length) && length == StxLength(frame, length) &&
               (unit == 0 || unit == kAnyUnit || frame[2] == unit);
    }
    const uint8_t unit = request[0];
    if (unit != kAnyUnit && frame[0] != unit) return false;
    const uint8_t fc = request[1];
    if (frame[1] == (fc | 0x80)) return length == 5;
    if (frame[1] != fc) return false;
    const int32_t count = Word(request, 4);
    switch (fc) {
    case 1:
    case 2:
        // The inverters answer one data byte per coil; a standard slave packs eight to a byte.
        return (length == 5 + count || length == 5 + (count + 7) / 8) && frame[2] == length - 5;
    case 3:
    case 4:
        return length == 5 + 2 * count && frame[2] == length - 5;
    case 5:
    case 6:
        // The echo names the register written; an inverter may echo the value it stored.
        return length == 8 && Word(frame, 2) == Word(request, 2);
    case 15:
    case 16:
        return length == 8 && Word(frame, 2) == Word(request, 2) && Word(frame, 4) == Word(request, 4);
    default:
        return true;
    }
}

int32_t BytesBeforeReply(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count)
{
    if (request == nullptr || bytes == nullptr || count < kShortestFrame || requestLength < 6) return 0;
    const bool stx = IsStxRequest(request, requestLength);
    // A whole frame of either protocol with a valid check that is not the answer: a stray.
    const int32_t first = stx ? WholeStxFrame(bytes, count) : WholeRtuFrame(bytes, count);
    if (first > 0) return AnswersRequest(request, requestLength, bytes, first) ? 0 : first;
    const int32_t other = stx ? WholeRtuFrame(bytes, count) : WholeStxFrame(bytes, count);
    if (other > 0) return other;
    if (MayOpenReply(request, requestLength, bytes, count)) return 0;
    // Bytes that cannot open the reply: dropped only when a whole answer follows them, so that
    // noise on its own is still counted as a reply that failed its check.
    for (int32_t at = 1; at + kShortestFrame <= count; ++at) {
        if (!MayOpenReply(request, requestLength, bytes + at, std::min<int32_t>(2, count - at))) continue;
        if (AnswerAt(request, requestLength, bytes + at, count - at) > 0) return at;
    }
    return 0;
}

int32_t ReplyWithoutStraysAfter(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count)
{
    if (request == nullptr || bytes == nullptr || requestLength < 6) return count;
    const int32_t answer = AnswerAt(request, requestLength, bytes, count);
    if (answer <= 0 || answer >= count) return count;
    // Only when everything after the answer is whole frames with a valid check; other bytes
    // behind it make the reply too long, as they always did.
    for (int32_t at = answer; at < count;) {
        int32_t frame = WholeRtuFrame(bytes + at, count - at);
        if (frame <= 0) frame = WholeStxFrame(bytes + at, count - at);
        if (frame <= 0) return count;
        at += frame;
    }
    return answer;
}

int32_t WantedReplyLength(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count,
                          int32_t expected)
{
    if (bytes == nullptr || count <= 0) return expected;
    if (IsStxRequest(request, requestLength)) {
        // The older frame tells its own length; the request does not.
        const int32_t own = StxLength(bytes, count);
        return own > 0 ? own : expected;
    }
    return std::max(expected, AnnouncedLength(bytes, count));
}

namespace {

constexpr int32_t kRequestFrame = 8;

// Could the reply to the request begin with these bytes, byte count included?
bool MayBeReplyStart(const uint8_t* request, int32_t requestLength, const uint8_t* b, int32_t n)
{
    if (!MayOpenReply(request, requestLength, b, n)) return false;
    if (IsStxRequest(request, requestLength) || n < 3) return true;
    const uint8_t fc = request[1];
    if (b[1] != fc) return true;  // its exception form
    const int32_t count = Word(request, 4);
    const int32_t length = 5 + b[2];
    switch (fc) {
    case 1:
    case 2:
        return length == 5 + count || length == 5 + (count + 7) / 8;
    case 3:
    case 4:
        return length == 5 + 2 * count;
    default:
        return true;
    }
}

bool RequestShaped(const uint8_t* b, int32_t n)
{
    return n >= kRequestFrame && b[1] >= 1 && b[1] <= 4 && RtuCrcOk(b, kRequestFrame);
}

// The length of the RTU frame of a known kind that the bytes open, or 0. A read is a request of
// 8 bytes or an answer of 5 + its byte count: the longer of the two. A lone byte may open any.
int32_t FrameLengthAhead(const uint8_t* b, int32_t n)
{
    if (n <= 0) return 0;
    if (n == 1) return kRequestFrame;
    const uint8_t fc = b[1] & 0x7F;
    const bool known = (fc >= 1 && fc <= 6) || fc == 15 || fc == 16;
    if (!known) return 0;
    if (b[1] & 0x80) return 5;
    if (fc >= 5) return kRequestFrame;
    return n < 3 ? kRequestFrame : std::max<int32_t>(kRequestFrame, 5 + b[2]);
}

// The start of an RTU frame of a known kind that is not all there yet.
bool CutFrame(const uint8_t* b, int32_t n)
{
    return n < FrameLengthAhead(b, n);
}

}  // namespace

int32_t ReplyBytesSoFar(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count,
                        int32_t expected)
{
    if (request == nullptr || bytes == nullptr || count <= 0 || requestLength < 6) return 0;
    if (!MayBeReplyStart(request, requestLength, bytes, count)) return 0;
    return std::min(count, WantedReplyLength(request, requestLength, bytes, count, expected));
}

int32_t SerialWantedLength(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count,
                           int32_t expected)
{
    const int32_t wanted = WantedReplyLength(request, requestLength, bytes, count, expected);
    if (request == nullptr || bytes == nullptr || requestLength < 6 || count <= 0) return wanted;
    if (MayOpenReply(request, requestLength, bytes, count)) return wanted;
    return std::max({wanted, FrameLengthAhead(bytes, count), count + 1});
}

int32_t OtherTrafficAt(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count)
{
    if (request == nullptr || bytes == nullptr || requestLength < 6 || count <= 0) return 0;
    if (RequestShaped(bytes, count))
        return MayBeReplyStart(request, requestLength, bytes, kRequestFrame) ? 0 : kRequestFrame;
    if (MayOpenReply(request, requestLength, bytes, count)) return 0;
    for (int32_t at = 1; at < count; ++at) {
        const uint8_t* b = bytes + at;
        const int32_t n = count - at;
        if (n >= 3 && MayBeReplyStart(request, requestLength, b, n)) return at;
        if (WholeRtuFrame(b, n) > 0 || WholeStxFrame(b, n) > 0 || RequestShaped(b, n)) return at;
    }
    return 0;
}

int32_t SerialReplyLength(const uint8_t* request, int32_t requestLength, const uint8_t* bytes, int32_t count)
{
    if (request == nullptr || bytes == nullptr || requestLength < 6 || count <= 0) return count;
    if (CutFrame(bytes, count) && !MayOpenReply(request, requestLength, bytes, count)) return 0;
    const int32_t answer = AnswerAt(request, requestLength, bytes, count);
    if (answer <= 0 || answer >= count) return count;
    for (int32_t at = answer; at < count;) {
        const uint8_t* b = bytes + at;
        const int32_t n = count - at;
        int32_t frame = WholeRtuFrame(b, n);
        if (frame <= 0) frame = WholeStxFrame(b, n);
        if (frame <= 0 && RequestShaped(b, n)) frame = kRequestFrame;
        if (frame <= 0) return CutFrame(b, n) ? answer : count;
        at += frame;
    }
    return answer;
}
