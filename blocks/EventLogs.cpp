#include "blocks/EventLogs.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <vector>

#include "blocks/BlockContract.h"
#include "blocks/PagedWindows.h"
#include "common/Format.h"
#include "common/HeaderTables.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::Echo;
using blocks::NoScratch;

namespace {

constexpr int kEntriesPerPage = 10;
constexpr int32_t kCodeWindowWords = 1 + kEntriesPerPage;  // the echo, then ten codes
constexpr int32_t kTimeWindowWords = 2 * kEntriesPerPage;  // ten times, low word first
constexpr int32_t kWarningWords = 53282;

std::string Number(int n, bool twoDigits) {
  char t[16];
  std::snprintf(t, sizeof t, twoDigits ? "%02d" : "%d", n);
  return t;
}

std::string EnglishLine(int, uint16_t code) { return EnglishEventText(code >> 8, code & 0xFF); }

// What tells the three paged logs apart; the procedure is one.
struct EventLogKind {
  const char* Status;
  const char* Group;
  int32_t FirstPage;
  int Pages;
  Echo PageEcho;           // how word 0 of the code window must echo the page
  const char* CodeLabel;   // names of entry e: prefix then e
  const char* TimeLabel;
  bool TwoDigitEntries;    // "07" rather than "7" in the names
  std::string (*Text)(int entry, uint16_t code);
};

const EventLogKind kErrorEvent{"Event...", "Group_ErrorEvent", 0, 3, Echo::LowByte,
                               "Label_Event", "Label_EventTime", false, EnglishLine};
// Word 0 must be the whole page number: a page 1000 + q whose low byte alone matched would pass
// for another page.
const EventLogKind kExtendedErrorEvent{"Ext. Eve...", "Group_ExtendedErrorEvent", 1000, 6, Echo::Word,
                                       "Label_EventExtend", "Label_EventTimeExtend", true, EnglishLine};
const EventLogKind kJapanErrorList{"Event...", "Group_JapanErrorList", 0, 3, Echo::LowByte,
                                   "Label_Japan_E", "Label_ET", true, JapaneseEventLine};

struct EventLogUi {
  const EventLogKind* Kind = nullptr;
  std::vector<vcl::TLabel*> Codes;  // by entry
  std::vector<vcl::TLabel*> Times;
};

EventLogUi MakeEventLogUi(vcl::TForm& form, const EventLogKind& kind) {
  EventLogUi ui;
  ui.Kind = &kind;
  const int entries = kind.Pages * kEntriesPerPage;
  for (int e = 0; e < entries; ++e) {
    const std::string n = Number(e, kind.TwoDigitEntries);
    ui.Codes.push_back(form.Bind<vcl::TLabel>(std::string(kind.CodeLabel) + n));
    ui.Times.push_back(form.Bind<vcl::TLabel>(std::string(kind.TimeLabel) + n));
  }
  return ui;
}

// The first entry of the page being read (the row's Param is its page).
int FirstEntry(const BlockCall& call, const EventLogUi& ui) {
  return kEntriesPerPage * (call.Row.Param - ui.Kind->FirstPage);
}

Decoded ShowCodes(BlockCall& call, EventLogUi& ui, NoScratch&) {
  const int first = FirstEntry(call, ui);
  for (int j = 0; j < kEntriesPerPage; ++j)
    ui.Codes[static_cast<size_t>(first + j)]->Caption = ui.Kind->Text(first + j, call.Word(j + 1));
  return Decoded::Next;
}

Decoded ShowTimes(BlockCall& call, EventLogUi& ui, NoScratch&) {
  const int first = FirstEntry(call, ui);
  for (int j = 0; j < kEntriesPerPage; ++j)
    ui.Times[static_cast<size_t>(first + j)]->Caption =
        FormatUtcTime(call.Byte(4 * j), call.Byte(4 * j + 1), call.Byte(4 * j + 2), call.Byte(4 * j + 3), 0);
  return Decoded::Next;
}

using EventLogBlock = blocks::RegisterBlock<EventLogUi>;
using EventLogRow = blocks::RequestRow<EventLogUi>;

// Per page: the page into the selector, the codes (kept only when the echo matches), and the times
// only after an accepted code reply.
const EventLogBlock* MakeEventLog(const EventLogKind& kind) {
  std::vector<blocks::RowGroup<EventLogUi>> rows;
  for (int q = 0; q < kind.Pages; ++q) {
    const int32_t page = kind.FirstPage + q;
    rows.emplace_back(blocks::PagedRead<EventLogUi>(blocks::kEventPageSelector, page, blocks::kEventCodeWindow,
                                                    kCodeWindowWords, kind.PageEcho, ShowCodes));
    rows.emplace_back(EventLogRow{.Function = 4,
                                  .Register = blocks::kEventTimeWindow,
                                  .CountOrValue = kTimeWindowWords,
                                  .OnValid = ShowTimes,
                                  .Param = page,
                                  .When = blocks::AfterValidRead<EventLogUi, NoScratch>});
  }
  return new EventLogBlock(kind.Status, {kind.Group}, std::move(rows), nullptr,
                           [&kind](vcl::TForm& form) { return MakeEventLogUi(form, kind); });
}

const EventLogBlock& ErrorEvent() {
  static const EventLogBlock* block = MakeEventLog(kErrorEvent);
  return *block;
}
const EventLogBlock& ExtendedErrorEvent() {
  static const EventLogBlock* block = MakeEventLog(kExtendedErrorEvent);
  return *block;
}
const EventLogBlock& JapanErrorList() {
  static const EventLogBlock* block = MakeEventLog(kJapanErrorList);
  return *block;
}

// ---- ReadWarnEvent ----

struct WarningBit {
  int Word;
  int Bit;
  const char* Text;
};
// In the order the list shows them: bit 15 of word 0 comes before its bit 11.
constexpr WarningBit kWarningBits[] = {
    {0, 1, "W1-DC Voltage Low"}, {0, 2, "W2-DC Voltage Low"}, {0, 7, "W7-Derating"},      {0, 15, "W15-SPD"},
    {0, 11, "W11-Fan Fail"},     {1, 1, "W17-DC SPD Fault"},  {1, 2, "W18-AC SPD Fault"},
};
constexpr int kWarningLabels = 5;

struct WarnUi {
  explicit WarnUi(vcl::TForm& f) {
    for (int i = 0; i < kWarningLabels; ++i) Labels[i] = f.Bind<vcl::TLabel>("Label_WarnEvent" + Number(i + 1, true));
  }
  std::array<vcl::TLabel*, kWarningLabels> Labels{};
};

// The active warnings of this call, in table order; empty when the reply was not accepted.
struct WarnScratch {
  std::array<std::string, 10> Slots;
  size_t Used = 0;
};

Decoded CollectWarnings(BlockCall& call, WarnUi&, WarnScratch& s) {
  for (const WarningBit& w : kWarningBits)
    if ((call.Word(w.Word) >> w.Bit & 1) != 0 && s.Used < s.Slots.size()) s.Slots[s.Used++] = w.Text;
  return Decoded::Next;
}

// Also after a rejected reply: the list then shows no warning rather than old ones.
void ShowWarnings(BlockCall&, WarnUi& ui, WarnScratch& s) {
  for (int i = 0; i < kWarningLabels; ++i) ui.Labels[static_cast<size_t>(i)]->Caption = s.Slots[static_cast<size_t>(i)];
}

const blocks::RegisterBlock<WarnUi, WarnScratch>& WarnEvent() {
  static const auto* block = new blocks::RegisterBlock<WarnUi, WarnScratch>(
      "Warn...", {"Group_WarnEvent"},
      {blocks::RequestRow<WarnUi, WarnScratch>{.Function = 4,
                                               .Register = kWarningWords,
                                               .CountOrValue = 2,
                                               .OnValid = CollectWarnings,
                                               .Always = ShowWarnings}});
  return *block;
}

}  // namespace

std::string JapaneseEventLine(int entry, uint16_t code) { return Number(entry, true) + " " + JapaneseEventText(code); }

int ReadErrorEvent(WindowContext& ctx, uint8_t stop) { return ErrorEvent().Run(ctx, stop); }
int ReadExtendedErrorEvent(WindowContext& ctx, uint8_t stop) { return ExtendedErrorEvent().Run(ctx, stop); }
int ReadJapanErrorList(WindowContext& ctx, uint8_t stop) { return JapanErrorList().Run(ctx, stop); }
int ReadWarnEvent(WindowContext& ctx, uint8_t stop) { return WarnEvent().Run(ctx, stop); }

void BindEventLogBlocks(vcl::TForm& form) {
  ErrorEvent().Bind(form);
  ExtendedErrorEvent().Bind(form);
  JapanErrorList().Bind(form);
  WarnEvent().Bind(form);
}
