/*
 * Formats request and reply frames as lines of the event log, but only while the log exists and
 * the debug group is at least 50 px tall. Each line is "Tx:" or "Rx:", the length the link
 * reports, a colon, then the bytes: two-digit hex values, or for LogRxText printable characters
 * with other bytes as <XX>. The bytes shown are clamped to the buffer's size, while the header
 * keeps the reported length. Each function returns 0.
 */
#include <cstdio>
#include <string>

#include "common/LogView.h"
#include "link/Modbus.h"
#include "vcl/ComCtrls.h"

namespace {

constexpr int kDebugVisibleHeight = 50;

bool Logging(const Modbus& link)
{
    // A collapsed debug group under 50 px turns logging off even when the log is set.
    return link.Window.EventLog != nullptr && link.Window.DebugGroup != nullptr &&
           link.Window.DebugGroup->Height >= kDebugVisibleHeight;
}

std::string HexBytes(const uint8_t* bytes, int32_t count)
{
    std::string s;
    // Three characters per byte, so 8 bytes reserve 24; a negative count reserves nothing.
    s.reserve(3 * static_cast<size_t>(count > 0 ? count : 0));
    char hex[4];
    for (int32_t i = 0; i < count; ++i) {
        // Four characters hold the space, two hex digits and the terminating NUL.
        std::snprintf(hex, sizeof hex, " %02X", bytes[i]);
        s += hex;
    }
    return s;
}

int32_t Bounded(int32_t count, int32_t size)
{
    // Clamps to 0..size: Bounded(-2, 8) is 0, Bounded(300, 256) is 256, Bounded(5, 8) is 5.
    return count < 0 ? 0 : (count > size ? size : count);
}

}  // namespace

int LogTxFrame(Modbus& link)
{
    if (!Logging(link)) return 0;
    // Transport 3 logs the request's text line as it is, with its character count, not hex bytes.
    if (link.TransportMode == 3) {
        const std::string& text = link.SerialPort.TextLine;
        LogEvent(link.Window.EventLog, "Tx:" + std::to_string(text.size()) + ":" + text);
        return 0;
    }
    const int32_t n = Bounded(link.TxLength, Tcomm::kTxFrameSize);
    LogEvent(link.Window.EventLog, "Tx:" + std::to_string(link.TxLength) + ":" + HexBytes(link.SerialPort.TxFrame, n));
    return 0;
}

int LogRxFrame(Modbus& link)
{
    const Tcomm& port = link.SerialPort;
    // A reply of three bytes or fewer is not logged.
    if (!Logging(link) || port.RxCount <= 3) return 0;
    const int32_t n = Bounded(port.RxCount, Tcomm::kRxBufferSize);
    LogEvent(link.Window.EventLog, "Rx:" + std::to_string(port.RxCount) + ":" +
                                       HexBytes(reinterpret_cast<const uint8_t*>(port.RxBuffer), n));
    return 0;
}

int LogRxText(Modbus& link)
{
    const Tcomm& port = link.SerialPort;
    if (!Logging(link) || port.RxCount <= 3) return 0;
    const int32_t n = Bounded(port.RxCount, Tcomm::kRxBufferSize);
    std::string line = "Rx:" + std::to_string(port.RxCount) + ":";
    line.reserve(line.size() + 2 * static_cast<size_t>(n));
    // Five characters hold "<XX>" and the NUL.
    char hex[5];
    for (int32_t i = 0; i < n; ++i) {
        const auto byte = static_cast<uint8_t>(port.RxBuffer[i]);
        line += ' ';
        // The log is text: a byte that is not printable ASCII (a NUL, a line end, half of a
        // multi-byte sequence) is shown as its hex value.
        if (byte >= 0x20 && byte < 0x7F) {
            line += static_cast<char>(byte);
        } else {
            std::snprintf(hex, sizeof hex, "<%02X>", byte);
            line += hex;
        }
    }
    LogEvent(link.Window.EventLog, line);
    return 0;
}

int LogResponse(Modbus& link)
{
    // Logs the copied reply in ReplyFrame, not the port's receive buffer.
    if (!Logging(link) || link.ReplyLength <= 3) return 0;
    const int32_t n = Bounded(link.ReplyLength, Modbus::kReplySize);
    LogEvent(link.Window.EventLog, "Rx:" + std::to_string(link.ReplyLength) + ":" + HexBytes(link.ReplyFrame, n));
    return 0;
}
