#include <string>

#include "link/Modbus.h"
#include "link/RadioDongle.h"
#include "link/StxFrame.h"
#include "vcl/Clock.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int kNoUnitPauseMs = 500;
constexpr int kTcpPauseMs = 250;
constexpr int32_t kMarkRun = 10;
constexpr int32_t kReopenPeriod = 20;

// Value labels are pure blue when filled from a reply and pure red while a new value waits;
// any other colour, and any class other than exactly TLabel, is left alone.
void MarkValueLabels(Modbus& link, vcl::TColor from, vcl::TColor to)
{
    vcl::TForm* form = link.Window.ValueForm;
    if (form == nullptr) return;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        vcl::TComponent* c = form->Components(i);
        if (std::string(c->ClassName()) != "TLabel") continue;
        auto* label = static_cast<vcl::TLabel*>(c);
        if (label->Font->Color.Get() != from) continue;
        label->Caption = std::string("??");
        label->Font->Color = to;
    }
}

bool GoodReply(const Modbus& link)
{
    return link.ReplyLength > 0 && link.ReplyOk == 1;
}

int ExchangeRadioWithFallback(Modbus& link)
{
    if (link.MissRun % kReopenPeriod == kReopenPeriod - 1) InitRadioDongle(link);
    if (ExchangeRadio(link) != 0) return 1;
    if (GoodReply(link)) {
        SetRadioFrequency(link, link.RadioFreq);
        return 0;
    }
    // Unanswered: once more on the other frequency.
    SetRadioFrequency(link, link.DongleFreq == link.RadioFreq ? link.RadioDefaultFreq : link.RadioFreq);
    if (ExchangeRadio(link) != 0) return 1;
    if (GoodReply(link) && link.DongleFreq == link.RadioDefaultFreq) SetRadioFrequency(link, link.RadioFreq);
    return 0;
}

}  // namespace

void MarkValuesSilent(Modbus& link)
{
    MarkValueLabels(link, vcl::clBlue, vcl::clRed);
    link.ValuesSilent = true;
}

int ExchangeRequest(Modbus& link)
{
    if (link.SerialPort.TxFrame[0] == 0) {
        // No inverter selected: nothing is sent or counted, and no earlier reply stays usable.
        vcl::GetClock().SleepMs(kNoUnitPauseMs);
        ClearReply(link);
        return 0;
    }
    switch (link.TransportMode) {
    case 1:
        if (ExchangeSerial(link) != 0) return 1;
        if (link.MissRun % kReopenPeriod == kReopenPeriod - 1) {
            // A long silence: the adapter may have dropped off; reopen it at the unit's rate.
            link.SerialPort.Close();
            if (link.SerialPort.Open(link.PortName) != 0) return 1;
            SetBaudShift(link, link.IdBaudShift[link.CurrentSlaveId]);
        }
        break;
    case 2:
        if (ExchangeTcp(link) != 0) return 1;
        if (vcl::Application) vcl::Application->ProcessMessages();
        vcl::GetClock().SleepMs(kTcpPauseMs);
        break;
    case 3:
        if (ExchangeRadioWithFallback(link) != 0) return 1;
        break;
    default:
        ClearReply(link);
        return 0;
    }
    // An older-protocol reply carries a CRC-16/ARC of its own instead of the RTU one. Judged by
    // the request, so an RTU reply that happens to open with 0x02 and close with 0x03 stays RTU.
    if (IsStxRequest(link.SerialPort.TxFrame, link.TxLength) && IsStxFrame(link.ReplyFrame, link.ReplyLength))
        link.ReplyOk = static_cast<uint8_t>(CheckStxReply(link.ReplyFrame, link.ReplyLength));

    if (link.ReplyLength == 0) {
        ++link.NoReplyCount;
        ++link.MissRun;
    } else if (link.ReplyOk == 1) {
        // A run that reached the mark, or labels marked before the link was opened again (the
        // opening resets the run): either way the values come back to life with this reply.
        if (link.MissRun >= kMarkRun || link.ValuesSilent) {
            MarkValueLabels(link, vcl::clRed, vcl::clBlue);
            link.ValuesSilent = false;
            if (link.MissRun >= kMarkRun) ShowCurrentId(link);  // emptied when contact was lost
        }
        link.MissRun = 0;
    } else {
        ++link.CrcErrorCount;
    }
    if (link.MissRun == kMarkRun) {
        MarkValuesSilent(link);
        ShowLinkStatus(link, 0, "");
    }
    return 0;
}
