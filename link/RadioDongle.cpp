#include "link/RadioDongle.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/Convert.h"
#include "common/LogView.h"
#include "common/Wait.h"
#include "link/Modbus.h"
#include "link/ReplyMatch.h"
#include "vcl/Forms.h"

namespace {

constexpr int kBeforeTxMs = 200;
constexpr int kAnswerMs = 50;
constexpr int kListenMs = 900;
constexpr int kCommandMs = 100;
constexpr int32_t kLowestFreq = 8620;  // 862.0 MHz in units of 100 kHz
constexpr int32_t kHighestFreq = 9320;
constexpr int32_t kFallbackFreq = 9000;
constexpr int32_t kFreqUnitHz = 100000;
constexpr int32_t kMaxFrame = 256;  // a token of 511 hex digits holds at most 256 bytes

constexpr std::string_view kRxOn = "rf rx_con on";
constexpr std::string_view kRxOff = "rf rx_con off";
constexpr std::string_view kSetupCommands[] = {"rf rx_con off", "rf set_sync 51", "rf set_sf 9", "rf set_bw 250",
                                               "rf set_pwr 15"};

void Pump()
{
    if (vcl::Application) vcl::Application->ProcessMessages();
}

int WriteCommand(Modbus& link, std::string_view command)
{
    return link.SerialPort.WriteBuffer(command.data(), static_cast<int32_t>(command.size()));
}

}  // namespace

int ExchangeRadio(Modbus& link)
{
    Tcomm& port = link.SerialPort;
    DelayMs(kBeforeTxMs);
    if (port.WriteText() != 0) return 1;
    LogTxFrame(link);
    DelayMs(kAnswerMs);
    port.ReadNow();  // the dongle's answer to the transmit command
    LogRxText(link);
    ++link.TxCount;
    ShowLinkStatus(link, 3, std::to_string(link.TxCount));
    ClearReply(link);

    WriteCommand(link, kRxOn);
    DelayMs(kAnswerMs);
    if (port.ReadNow() != 0) return 1;
    LogRxText(link);  // what came before the listening window is not the reply

    DelayMs(kListenMs);
    if (port.ReadNow() != 0) return 1;
    if (port.RxCount > 0) {
        LogRxText(link);
        ParseRadioReply(link);
        LogResponse(link);
        // The air is shared: a frame that answers another request is as if nothing was heard.
        if (link.ReplyLength > 0 && !AnswersRequest(port.TxFrame, link.TxLength, link.ReplyFrame, link.ReplyLength))
            ClearReply(link);
    }

    WriteCommand(link, kRxOff);
    DelayMs(kAnswerMs);
    if (port.ReadNow() != 0) return 1;
    LogRxText(link);
    ShowLinkStatus(link, 5,
                   "NoRx/Error:" + std::to_string(link.NoReplyCount) + "/" + std::to_string(link.CrcErrorCount));
    return 0;
}

int SetRadioFrequency(Modbus& link, int32_t hz)
{
    if (hz == link.DongleFreq) return 0;
    Tcomm& port = link.SerialPort;
    const std::string command = "rf set_freq " + std::to_string(hz);
    ShowLinkStatus(link, 1, std::to_string(hz));
    Pump();
    // The whole command: every frequency in use has 9 digits (21 bytes); a longer one must not
    // reach the dongle cut short.
    WriteCommand(link, command);
    DelayMs(kCommandMs);
    const bool read = port.ReadNow() == 0;
    LogRxText(link);
    if (!read || !ContainsText(std::string_view(port.RxBuffer, static_cast<size_t>(std::max<int32_t>(port.RxCount, 0))), "Ok"))
        return 1;
    link.DongleFreq = hz;
    return 0;
}

int InitRadioDongle(Modbus& link)
{
    SetRadioFrequency(link, link.RadioDefaultFreq);
    for (std::string_view command : kSetupCommands) {
        WriteCommand(link, command);
        LogEvent(link.Window.EventLog, std::string(command));
        DelayMs(kCommandMs);
        link.SerialPort.ReadNow();
        LogRxText(link);
    }
    return 0;
}

int ConfigureRadioFrequency(Modbus& link, int32_t value)
{
    if (value < kLowestFreq || value > kHighestFreq) {
        vcl::ShowMessage("illegal freq, default setting");
        value = kFallbackFreq;
    }
    link.RadioFreq = value * kFreqUnitHz;
    return 0;
}

int ParseRadioReply(Modbus& link)
{
    const Tcomm& port = link.SerialPort;
    const int32_t count = std::clamp<int32_t>(port.RxCount, 0, Tcomm::kRxBufferSize - 1);
    // Line ends, tabs and stray NULs separate tokens like blanks, so neither a report's line end
    // nor garbage before it hides or spoils its figures.
    std::string text(port.RxBuffer, static_cast<size_t>(count));
    for (char& c : text)
        if (c == '\0' || c == '\r' || c == '\n' || c == '\t') c = ' ';
    std::vector<WebReqStr> tokens;
    SplitText(std::string_view(text), ' ', tokens);
    // A line end after a blank, or two blanks, must not shift the figures after the frame.
    std::erase_if(tokens, [](const WebReqStr& t) { return t.Length == 0; });

    size_t at = 0;
    while (at < tokens.size() && !ContainsText(std::string_view(tokens[at].Text, static_cast<size_t>(tokens[at].Length)), "radio_rx"))
        ++at;
    if (at == tokens.size()) return 0;

    if (at + 1 < tokens.size()) {
        const WebReqStr& hex = tokens[at + 1];
        uint8_t frame[kMaxFrame] = {};
        int32_t n = 0;
        for (int32_t i = 0; i < hex.Length && n < kMaxFrame; i += 2) {
            const size_t digits = static_cast<size_t>(std::min<int32_t>(2, hex.Length - i));
            frame[n++] = static_cast<uint8_t>(HexToInt(std::string_view(hex.Text + i, digits), 2));
        }
        link.ReplyOk = static_cast<uint8_t>(CheckFrameCrc(link, frame, n));
        if (link.ReplyOk == 1) {
            link.ReplyLength = n;
            std::copy(frame, frame + n, link.ReplyFrame);
        }
    }
    if (at + 2 < tokens.size()) {
        const WebReqStr& rssi = tokens[at + 2];
        ShowLinkStatus(link, 9, "RSSI: " + std::to_string(TextToInt(std::string_view(rssi.Text, static_cast<size_t>(rssi.Length)))));
    }
    if (at + 3 < tokens.size()) {
        const WebReqStr& snr = tokens[at + 3];
        ShowLinkStatus(link, 10, "SNR: " + std::to_string(TextToInt(std::string_view(snr.Text, static_cast<size_t>(snr.Length)))));
    }
    return 0;
}
