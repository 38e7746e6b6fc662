#include "link/EnergyHistory.h"

#include <cstdio>
#include <string>

#include "common/InstallationSettings.h"
#include "common/LogView.h"
#include "link/Modbus.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int32_t kSaveRegister = 24665;
constexpr int32_t kTotalsRead = 1076;
constexpr int32_t kTotalsWrite = 44224;
constexpr int32_t kSerialRegister = 24832;
constexpr uint8_t kDayHeld = 1;
constexpr uint8_t kMonthHeld = 2;
constexpr int kWriteAttempts = 2;  // a lost echo is sent once more; rewriting a word is harmless

// One paged history: a page select chooses the first day or month of a window of registers.
struct History {
    const char* Name;  // "Day" or "Month"
    int32_t PageSelect;
    int32_t Window;
    int32_t Block;  // words per window
    int32_t Total;  // words in all
    uint8_t Held;
    bool LabelFirst;  // the month read shows the label before it logs the word
};

constexpr History kDay{"Day", 809, 2048, 64, 732, kDayHeld, false};
constexpr History kMonth{"Month", 810, 2112, 48, 240, kMonthHeld, true};

int32_t* Entries(Modbus& link, const History& h)
{
    return h.Held == kDayHeld ? link.DayEnergy : link.MonthEnergy;
}

std::string Numbered(const char* format, int32_t n)
{
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

vcl::TLabel* ProgressLabel(const Modbus& link)
{
    if (!link.Window.ValueForm) return nullptr;
    return dynamic_cast<vcl::TLabel*>(link.Window.ValueForm->FindComponent("Label_EnergyDsp"));
}

void ShowProgress(vcl::TLabel* label, const History& h, int32_t w)
{
    if (label) label->Caption = std::string(h.Name) + ": " + Numbered("%i", w / 2);
}

// Stops a transfer that cannot be trusted: a message for the user and a line in the log.
int Stop(Modbus& link, const std::string& text)
{
    LogEvent(link.Window.EventLog, text);
    vcl::ShowMessage(text);
    return 1;
}

bool ReadValid(const Modbus& link, int32_t functionCode, int32_t count)
{
    return link.ReplyOk == 1 && link.ReplyFrame[1] == functionCode && link.ReplyFrame[2] == 2 * count &&
           link.ReplyLength >= 5 + 2 * count;
}

int32_t ReplyWord(const Modbus& link, int32_t i)
{
    return (link.ReplyFrame[3 + 2 * i] << 8) | link.ReplyFrame[4 + 2 * i];
}

// One register written with function code 6. 1 on a transport failure or when the inverter
// never acknowledged it (`what` names the transfer in the message).
int WriteWord(Modbus& link, int32_t reg, int32_t value, const char* what)
{
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (SendRequest(link, reg, value, 6) != 0) return 1;
        if (link.ReplyOk == 1 && link.ReplyFrame[1] == 6) return 0;
    }
    return Stop(link, std::string(what) + " stopped: no valid reply to the write of register " + std::to_string(reg));
}

// count registers from `reg` with the function code into dest, word by word.
int ReadWords(Modbus& link, int32_t reg, int32_t count, int32_t functionCode, int32_t* dest, const char* what)
{
    if (SendRequest(link, reg, count, functionCode) != 0) return 1;
    if (!ReadValid(link, functionCode, count))
        return Stop(link, std::string(what) + " failed: no valid reply at register " + std::to_string(reg));
    for (int32_t i = 0; i < count; ++i) dest[i] = ReplyWord(link, i);
    return 0;
}

int ReadHistory(Modbus& link, const History& h)
{
    const std::string what = std::string(h.Name) + " history read";
    // Whatever the copy held of this history is no longer one whole read.
    link.EnergyCopyHeld &= static_cast<uint8_t>(~h.Held);
    vcl::TLabel* label = ProgressLabel(link);
    int32_t* entries = Entries(link, h);
    if (WriteWord(link, h.PageSelect, 0, what.c_str()) != 0) return 1;
    int32_t w = 0;
    while (w < h.Total) {
        if (SendRequest(link, h.Window, h.Block, 4) != 0) return 1;
        if (!ReadValid(link, 4, h.Block))
            return Stop(link, what + " failed: no valid reply for " + h.Name + " " + std::to_string(w / 2));
        for (int32_t i = 0; i < h.Block && w < h.Total; ++i, ++w) {
            entries[w] = ReplyWord(link, i);
            const std::string line = std::string(h.Name) + Numbered("%i: ", w / 2) + Numbered("%i", entries[w]);
            if (h.LabelFirst) ShowProgress(label, h, w);
            LogEvent(link.Window.EventLog, line);
            if (!h.LabelFirst) ShowProgress(label, h, w);
        }
        if (w < h.Total && WriteWord(link, h.PageSelect, w / 2, what.c_str()) != 0) return 1;
    }
    return 0;
}

int WriteHistory(Modbus& link, const History& h, uint16_t openWord, uint16_t closeWord)
{
    const std::string what = std::string(h.Name) + " history write";
    vcl::TLabel* label = ProgressLabel(link);
    const int32_t* entries = Entries(link, h);
    if (WriteWord(link, kSaveRegister, openWord, what.c_str()) != 0) return 1;
    if (WriteWord(link, h.PageSelect, 0, what.c_str()) != 0) return 1;
    int32_t w = 0;
    while (w < h.Total) {
        for (int32_t i = 0; i < h.Block && w < h.Total; ++i, ++w) {
            if (WriteWord(link, h.Window + i, entries[w], what.c_str()) != 0) return 1;
            ShowProgress(label, h, w);
        }
        if (w < h.Total && WriteWord(link, h.PageSelect, w / 2, what.c_str()) != 0) return 1;
    }
    return WriteWord(link, kSaveRegister, closeWord, what.c_str());
}

// The copy is written back only from a complete read, never from start-up zeros or a read
// that stopped half way.
int RefuseIncomplete(Modbus& link)
{
    if (EnergyCopyComplete(link)) return 0;
    return Stop(link, kEnergyWriteRefused);
}

}  // namespace

bool EnergyCopyComplete(const Modbus& link)
{
    return link.EnergyCopyHeld == (kDayHeld | kMonthHeld);
}

int ReadDayHistory(Modbus& link)
{
    if (ReadHistory(link, kDay) != 0) return 1;
    if (ReadWords(link, kTotalsRead, 4, 4, link.TotalsBackup, "Totals read") != 0) return 1;
    if (ReadWords(link, kSerialRegister, 7, 3, link.SerialNoBackup, "Serial number read") != 0) return 1;
    link.EnergyCopyHeld |= kDayHeld;
    return 0;
}

int ReadMonthHistory(Modbus& link)
{
    if (ReadHistory(link, kMonth) != 0) return 1;
    link.EnergyCopyHeld |= kMonthHeld;
    return 0;
}

int WriteDayHistory(Modbus& link)
{
    if (RefuseIncomplete(link) != 0) return 1;
    const InstallationSettings& words = Installation();
    if (WriteHistory(link, kDay, words.DayHistoryOpenWord, words.DayHistoryCloseWord) != 0) return 1;
    for (int32_t i = 0; i < 4; ++i)
        if (WriteWord(link, kTotalsWrite + i, link.TotalsBackup[i], "Totals write") != 0) return 1;
    for (int32_t i = 0; i < 7; ++i)
        if (WriteWord(link, kSerialRegister + i, link.SerialNoBackup[i], "Serial number write") != 0) return 1;
    return WriteWord(link, kSaveRegister, words.CommitWord, "Day history write");
}

int WriteMonthHistory(Modbus& link)
{
    if (RefuseIncomplete(link) != 0) return 1;
    const InstallationSettings& words = Installation();
    return WriteHistory(link, kMonth, words.MonthHistoryOpenWord, words.MonthHistoryCloseWord);
}
