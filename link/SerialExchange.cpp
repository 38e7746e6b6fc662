#include <cstring>
#include <string>

#include "common/Wait.h"
#include "link/Modbus.h"
#include "link/ReplyMatch.h"
#include "vcl/ComCtrls.h"

namespace {

constexpr int kPreWaitMs = 30;

}  // namespace

int OpenSerialPort(Modbus& link, const std::string& portName, vcl::TStatusBar* statusBar)
{
    link.PortName = portName;
    if (link.SerialPort.Open(portName) != 0) return 1;
    if (statusBar != nullptr && statusBar->PanelCount() > 4) statusBar->SetPanelText(4, "COM Open");
    link.TransportMode = 1;
    return 0;
}

int SetBaudShift(Modbus& link, int32_t shift)
{
    link.SerialPort.SetBaud(shift);
    ShowLinkStatus(link, 1, std::to_string(link.SerialPort.BaudRate));
    return 0;
}

int32_t ExpectedReplyLength(const uint8_t* txFrame, int32_t txLength)
{
    const int32_t count = txFrame[5];
    switch (txFrame[1]) {
    case 1:
        return 5 + (count + 7) / 8;
    case 3:
    case 4:
        return 5 + 2 * count;
    default:
        return txLength;
    }
}

int ExchangeSerial(Modbus& link)
{
    Tcomm& port = link.SerialPort;
    DelayMs(kPreWaitMs);
    // An answer that came too late for an earlier request must not pass for this one's.
    port.PurgeInput();
    if (port.WriteFrame(link.TxLength) != 0) return 1;
    LogTxFrame(link);
    ++link.TxCount;
    ShowLinkStatus(link, 3, std::to_string(link.TxCount));
    ClearReply(link);

    const int32_t count = port.TxFrame[5];
    const uint8_t* request = port.TxFrame;
    const int32_t requestLength = link.TxLength;
    const int32_t expected = ExpectedReplyLength(request, requestLength);
    // One reference in the judge keeps it inside std::function's own storage: no allocation a request.
    struct Asked {
        const uint8_t* Request;
        int32_t RequestLength;
        int32_t Expected;
    } const asked{request, requestLength, expected};
    // A late answer to an earlier request, or other traffic on the bus, is dropped and the wait
    // goes on, as for silence.
    const int read = port.ReadReply(expected, [&asked](const uint8_t* bytes, int32_t n) {
        int32_t drop = BytesBeforeReply(asked.Request, asked.RequestLength, bytes, n);
        if (drop == 0) drop = OtherTrafficAt(asked.Request, asked.RequestLength, bytes, n);
        return Tcomm::ReplyView{drop, SerialWantedLength(asked.Request, asked.RequestLength, bytes, n, asked.Expected),
                                ReplyBytesSoFar(asked.Request, asked.RequestLength, bytes, n, asked.Expected)};
    });
    if (read != 0) return 1;
    // Other traffic close behind this one's answer is not part of it; the cut-off start of
    // another frame on its own is no answer.
    const int32_t kept =
        SerialReplyLength(request, requestLength, reinterpret_cast<const uint8_t*>(port.RxBuffer), port.RxCount);
    std::memset(port.RxBuffer + kept, 0, static_cast<size_t>(port.RxCount - kept));
    port.RxCount = kept;
    LogRxFrame(link);
    if (port.RxCount > 0) {
        link.ReplyLength = port.RxCount;
        std::memcpy(link.ReplyFrame, port.RxBuffer, static_cast<size_t>(port.RxCount));
        link.ReplyOk = static_cast<uint8_t>(CheckResponseCrc(link));
    }
    // A register read must carry exactly the registers asked for.
    const uint8_t fc = link.ReplyFrame[1];
    if (link.ReplyOk == 1 && (fc == 3 || fc == 4) && link.ReplyLength != 5 + 2 * count) link.ReplyOk = 0;
    ShowLinkStatus(link, 5,
                   "NoRx/Error:" + std::to_string(link.NoReplyCount) + "/" + std::to_string(link.CrcErrorCount));
    return 0;
}
