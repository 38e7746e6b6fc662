// The event log, the extended event log, the Japanese list and the warnings on the real window against
// the test inverter's paged event windows: the rows of the form, every page into its entries, the echo
// tests, rejected and lost replies, and whole passes through the open button on the Config page.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "blocks/BlockContract.h"
#include "blocks/EventLogSim.h"
#include "blocks/EventLogs.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/EventTexts.h"
#include "common/InstallationSettings.h"
#include "link/Modbus.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

using eventsim::kEventCodeWindowWire;
using eventsim::kEventSelectorWire;
// Short names for the selector's and code window's wire addresses, which the wrong-echo scripts of
// the case table take.
constexpr uint16_t kSelector = kEventSelectorWire;
constexpr uint16_t kCodeWindow = kEventCodeWindowWire;

constexpr uint32_t kBaseTime = 1614953229;  // 2021/03/05 14:07:09 UTC
// Entry e's time is kBaseTime plus e steps of 86461 seconds, so entry 10 lies 864610 seconds after
// entry 0 and no two entries share a time; a time shown on the wrong row fails the compare.
uint32_t TimeOf(int e) { return kBaseTime + static_cast<uint32_t>(e) * 86461u; }

// The time as the pages show it, made here from the C library's calendar.
std::string TimeText(uint32_t seconds) {
  // Zero and all ones both give empty text, matching the cases where a page of zero times
  // (English) or all-ones times (Japanese) leaves the time labels empty.
  if (seconds == 0 || seconds == 0xFFFFFFFFu) return "";
  const std::time_t t = seconds;
  std::tm tm{};
  // gmtime_r works in UTC, so the expected text does not depend on the machine's time zone;
  // kBaseTime comes out as "2021/03/05 14:07:09".
  gmtime_r(&t, &tm);
  char s[32];
  std::strftime(s, sizeof s, "%Y/%m/%d %H:%M:%S", &tm);
  return s;
}

// Zero-pads to two digits, as the extended and Japanese label names (Label_EventExtend09) and the
// Japanese line prefix ("07 ...") use.
std::string Two(int n) {
  char t[8];
  std::snprintf(t, sizeof t, "%02d", n);
  return t;
}

// One of the three paged logs as the form and the inverter hold it.
struct LogKind {
  // Shown in SCOPED_TRACE so a failure names the log it came from.
  const char* Name;
  // The block's entry point, called with the window context and the stop flag; it returns 0 when
  // the call ran through and 1 on a stop flag or a lost port.
  int (*Read)(WindowContext&, uint8_t);
  // The panel that must be visible for the block to send anything; a hidden group costs no
  // request.
  const char* Group;
  // The text the block leaves in status panel 2 after a read.
  const char* Status;
  // The log occupies selector pages FirstPage .. FirstPage + Pages - 1, ten entries a page, so it
  // has 10 * Pages rows.
  int FirstPage;
  int Pages;
  // Turn an entry number into the names of its code and time labels on the form.
  std::string (*CodeLabel)(int e);
  std::string (*TimeLabel)(int e);
  std::string (*Text)(int e, uint16_t code);  // what entry e shows for a code (independent of the block)
};

// The line is the two-digit entry number, a space and GridFaults[code - 1], so code 1 gives
// GridFaults[0]; code 0 gives "0". Only codes 0-113 keep the index inside the table.
std::string JapaneseOfGridFault(int e, uint16_t code) {
  // The codes these tests serve are 1-113 (grid faults) or 0.
  return Two(e) + " " + (code == 0 ? std::string("0") : std::string(EventTextsJa.GridFaults[code - 1]));
}

// Pages 0-2, 30 entries, with unpadded label names (Label_Event7); the text comes from the code's
// low byte.
const LogKind kEnglish{"event log",
                       &ReadErrorEvent,
                       "Group_ErrorEvent",
                       "Event...",
                       0,
                       3,
                       [](int e) { return "Label_Event" + std::to_string(e); },
                       [](int e) { return "Label_EventTime" + std::to_string(e); },
                       [](int, uint16_t c) { return std::string(EventTextsEn[c & 0xFF]); }};
// Pages 1000-1005, 60 entries, with two-digit label names.
const LogKind kExtended{"extended event log",
                        &ReadExtendedErrorEvent,
                        "Group_ExtendedErrorEvent",
                        "Ext. Eve...",
                        1000,
                        6,
                        [](int e) { return "Label_EventExtend" + Two(e); },
                        [](int e) { return "Label_EventTimeExtend" + Two(e); },
                        [](int, uint16_t c) { return std::string(EventTextsEn[c & 0xFF]); }};
// Reads the same pages 0-2 as the English log but fills its own labels, which is why a pass with
// both groups shown reads those pages twice.
const LogKind kJapanese{"Japanese list",
                        &ReadJapanErrorList,
                        "Group_JapanErrorList",
                        "Event...",
                        0,
                        3,
                        [](int e) { return "Label_Japan_E" + Two(e); },
                        [](int e) { return "Label_ET" + Two(e); },
                        JapaneseOfGridFault};
// The three paged logs; the warning group is not paged and is tested on its own.
const LogKind* const kLogs[] = {&kEnglish, &kExtended, &kJapanese};

// The warning texts fill these five labels in this order; later labels are emptied.
const char* const kWarnLabels[] = {"Label_WarnEvent01", "Label_WarnEvent02", "Label_WarnEvent03",
                                   "Label_WarnEvent04", "Label_WarnEvent05"};

// The base fixture's form and test inverter, with helpers that serve the paged logs and compare
// the blocks' own requests.
class EventLogs : public polltest::WindowSimTest {
 protected:
  std::string SavedAddress;
  void SetUp() override {
    WindowSimTest::SetUp();
    // Saved here and put back in TearDown, so the changed address does not reach other tests.
    SavedAddress = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";  // no test dials the WiFi module's own address
    Sim.SetHolding(1, kSelector, 0);                  // the selector takes writes
    // The two warning words start with no bit set, so no warning text shows until a case sets
    // them.
    SetWords(true, 53282, {0, 0});
  }
  void TearDown() override {
    Installation().WifiModuleAddress = SavedAddress;
    WindowSimTest::TearDown();
  }

  // Serves the pages on unit 1 and makes the selector writable.
  void ServePages(int first, int pages, const std::function<uint16_t(int)>& code,
                  const std::function<uint32_t(int)>& time) {
    eventsim::ServeEventPages(Sim, first, pages, code, time);
  }
  // Both logs: entry e has grid fault e + 1 (a known text in both languages) at TimeOf(e).
  void ServeBothLogs() {
    // Entry e gets code e + 1, so entry 0 shows "F01-DC Injection" and extended entry 59 code 60;
    // both logs use TimeOf for their times.
    ServePages(0, 3, [](int e) { return static_cast<uint16_t>(e + 1); }, TimeOf);
    ServePages(1000, 6, [](int e) { return static_cast<uint16_t>(e + 1); }, TimeOf);
  }

  // The requests a read of these pages sends, with 1-based registers: the selector write (function
  // 6, value p), the 11-word code window (echo and ten codes) and, with times, the 20-word time
  // window; PagesOnTheWire(0, 3) is nine requests.
  static std::vector<WireRequest> PagesOnTheWire(int first, int pages, bool times = true) {
    std::vector<WireRequest> w;
    for (int p = first; p < first + pages; ++p) {
      w.push_back({1, 6, 801, p});
      w.push_back({1, 4, 1088, 11});
      if (times) w.push_back({1, 4, 1184, 20});
    }
    return w;
  }
  // The requests of these blocks only (selector, windows, warning words), in wire order.
  std::vector<WireRequest> OwnWire() const {
    std::vector<WireRequest> w;
    for (const WireRequest& r : Wire())
      if (r.Register == 801 || r.Register == 1088 || r.Register == 1184 || r.Register == 53282) w.push_back(r);
    return w;
  }

  vcl::TLabel* L(const std::string& name) const { return F->Bind<vcl::TLabel>(name); }
  std::string Text(const std::string& name) const { return L(name)->Caption.Get(); }
  vcl::TColor Colour(const std::string& name) const { return L(name)->Font->Color.Get(); }
  // The panel's Tag holds its full height, which the form test checks every label fits in; Height
  // is set from it along with Visible so the block finds the group shown.
  void Show(const char* group) {
    auto* p = F->Bind<vcl::TPanel>(group);
    p->Height = p->Tag;
    p->Visible = true;
  }

  // Every value label of the four groups to `text`.
  void SetAll(const std::string& text) {
    // Setting every label to "old" before a case lets the case table see which labels a call left
    // untouched.
    for (const LogKind* k : kLogs)
      for (int e = 0; e < 10 * k->Pages; ++e) {
        L(k->CodeLabel(e))->Caption = text;
        L(k->TimeLabel(e))->Caption = text;
      }
    for (const char* w : kWarnLabels) L(w)->Caption = text;
  }
};

// ---- the form ----

TEST_F(EventLogs, RowsHeadsAndColoursOfTheFourGroups) {
  for (const LogKind* k : kLogs) {
    SCOPED_TRACE(k->Name);
    // Every label of a log must sit on that log's own panel.
    auto* group = F->Bind<vcl::TPanel>(k->Group);
    int lastTop = -1;
    for (int e = 0; e < 10 * k->Pages; ++e) {
      SCOPED_TRACE(e);
      vcl::TLabel* code = L(k->CodeLabel(e));
      vcl::TLabel* time = L(k->TimeLabel(e));
      for (vcl::TLabel* l : {code, time}) {
        EXPECT_EQ(l->Parent.Get(), group);
        EXPECT_EQ(l->Caption.Get(), "??");
        EXPECT_EQ(l->Font->Color.Get(), vcl::clBlue);
        // Right and bottom edges must lie inside the group at its full (Tag) height.
        EXPECT_LE(l->Top.Get() + l->Height.Get(), group->Tag.Get());
        EXPECT_LE(l->Left.Get() + l->Width.Get(), group->Width.Get());
      }
      // One row per entry, time before code, in entry order.
      EXPECT_EQ(code->Top.Get(), time->Top.Get());
      EXPECT_LT(time->Left.Get(), code->Left.Get());
      // Tops rise strictly from entry to entry, so the rows run in entry order.
      EXPECT_GT(code->Top.Get(), lastTop);
      lastTop = code->Top.Get();
    }
  }
  // Row captions "00." on, heads "Time" and "Code"; the Japanese list has none of these.
  const std::pair<const char*, const char*> captions[] = {
      {"Label_EventNo00", "00."},        {"Label_EventNo29", "29."},         {"Label_EventHeadTime", "Time"},
      {"Label_EventHeadCode", "Code"},   {"Label_EventExtendNo00", "00."},   {"Label_EventExtendNo59", "59."},
      {"Label_EventExtendHeadTime", "Time"}, {"Label_EventExtendHeadCode", "Code"},
      {"Label_JapanHeadDate", "発生日時"}, {"Label_JapanHeadCode", "コード・内容"},
  };
  for (const auto& [name, text] : captions) EXPECT_EQ(Text(name), text) << name;
  // The row caption sits on the same row as the entry it numbers.
  EXPECT_EQ(L("Label_EventNo07")->Top.Get(), L("Label_Event7")->Top.Get());
  // No label past entry 29 or extended entry 59 exists, so the logs hold exactly 30 and 60 rows.
  EXPECT_EQ(F->FindComponent("Label_EventNo30"), nullptr);
  EXPECT_EQ(F->FindComponent("Label_Event30"), nullptr);
  EXPECT_EQ(F->FindComponent("Label_EventExtend60"), nullptr);

  auto* warn = F->Bind<vcl::TPanel>("Group_WarnEvent");
  int lastTop = -1;
  for (const char* w : kWarnLabels) {
    // The warning labels sit on their own panel, top to bottom in list order.
    EXPECT_EQ(L(w)->Parent.Get(), warn) << w;
    EXPECT_EQ(Colour(w), vcl::clBlack) << w;  // outside the link's "??" marking
    EXPECT_GT(L(w)->Top.Get(), lastTop);
    lastTop = L(w)->Top.Get();
  }
}

// ---- the blocks alone ----

TEST_F(EventLogs, EveryPageIntoItsEntries) {
  OpenLinkDirect();
  ServeBothLogs();
  for (const LogKind* k : kLogs) {
    SCOPED_TRACE(k->Name);
    // One group at a time, so each read below is the only block with a visible group.
    HideAllGroups();
    Show(k->Group);
    Sim.ClearRequests();
    // Stop flag 0: the block must run through and return 0.
    ASSERT_EQ(k->Read(F->Context, 0), 0);
    // Every page of the log, each with its selector write, code window and time window.
    EXPECT_EQ(Wire(), PagesOnTheWire(k->FirstPage, k->Pages));
    EXPECT_EQ(Panel(2), k->Status);
    for (int e = 0; e < 10 * k->Pages; ++e) {
      // Entry e was served code e + 1 at TimeOf(e), with the default echo, so every row is filled
      // and stays blue.
      EXPECT_EQ(Text(k->CodeLabel(e)), k->Text(e, static_cast<uint16_t>(e + 1))) << e;
      EXPECT_EQ(Text(k->TimeLabel(e)), TimeText(TimeOf(e))) << e;
      EXPECT_EQ(Colour(k->CodeLabel(e)), vcl::clBlue) << e;
    }
  }
  // The same words as literal texts.
  const std::pair<const char*, const char*> literal[] = {
      {"Label_Event0", "F01-DC Injection"},     {"Label_EventTime0", "2021/03/05 14:07:09"},
      {"Label_Event4", "F05-Temperature High"}, {"Label_EventExtend20", "F21-Fan Fail"},
      {"Label_Japan_E00", "00 G_F01- 直流分検出"},  {"Label_ET00", "2021/03/05 14:07:09"},
  };
  // Ties the computed texts to fixed strings, so a table and the code reading it cannot drift
  // together unnoticed.
  for (const auto& [name, text] : literal) EXPECT_EQ(Text(name), text) << name;
}

TEST(EventLogText, JapaneseLineStartsWithTheEntryNumber) {
  // Code 0xFF01 is the stand-alone family and takes StandAloneFaults[0]; 0x1234 has a family with
  // no text and shows only "0".
  EXPECT_EQ(JapaneseEventLine(7, 1), "07 G_F01- 直流分検出");
  EXPECT_EQ(JapaneseEventLine(0, 0), "00 0");
  EXPECT_EQ(JapaneseEventLine(29, 0xFF01), "29 " + std::string(EventTextsJa.StandAloneFaults[0]));
  EXPECT_EQ(JapaneseEventLine(12, 0x1234), "12 0");
}

// What one call shows and sends, case by case; every label starts as "old".
TEST_F(EventLogs, OneCallCaseByCase) {
  OpenLinkDirect();
  // One call of one block: the group shown, a script run first, the stop flag given, then the
  // result, the request count and the captions expected.
  struct Case {
    const char* What;
    int (*Read)(WindowContext&, uint8_t);
    const char* Group;
    std::function<void()> Script;
    uint8_t Stop;
    int Result;
    size_t Requests;
    std::vector<std::pair<std::string, std::string>> Shown;
  };
  // Limits the fault to function 4 requests, the window and warning reads, so selector writes
  // still get through.
  auto faultOn4 = [](sim::FaultKind kind, int value = 0) {
    sim::Fault f = sim::Fault::Of(kind, value);
    f.Function = 4;
    return f;
  };
  // Page 1's first entry, the row the echo and fault cases check after a bad page.
  const std::string t10 = TimeText(TimeOf(10));
  const Case cases[] = {
      {"echo 257 is page 1 to the event log", &ReadErrorEvent, "Group_ErrorEvent",
       [this] { Sim.ScriptWrongEcho(1, kSelector, 1, kCodeWindow, 257); }, 0, 0, 9,
       {{"Label_Event10", "F11-Choke Temp High"}, {"Label_EventTime10", t10}}},
      {"the extended log needs the whole word 1001", &ReadExtendedErrorEvent, "Group_ExtendedErrorEvent",
       [this] { Sim.ScriptWrongEcho(1, kSelector, 1001, kCodeWindow, 1001 & 0xFF); }, 0, 0, 17,
       {{"Label_EventExtend09", "F10-Inveter Temp Fault"}, {"Label_EventExtend10", "old"},
        {"Label_EventTimeExtend10", "old"}, {"Label_EventExtend19", "old"}, {"Label_EventExtend20", "F21-Fan Fail"}}},
      {"the extended log's high byte counts too", &ReadExtendedErrorEvent, "Group_ExtendedErrorEvent",
       [this] { Sim.ScriptWrongEcho(1, kSelector, 1005, kCodeWindow, 0x1300 | (1005 & 0xFF)); }, 0, 0,
       17, {{"Label_EventExtend49", "F50-ZC Circuit Fault"}, {"Label_EventExtend50", "old"}, {"Label_EventTimeExtend59", "old"}}},
      {"a page of zero codes and times (English)", &ReadErrorEvent, "Group_ErrorEvent",
       [this] { ServePages(0, 3, [](int e) { return static_cast<uint16_t>(e < 10 || e >= 20 ? e + 1 : 0); },
                                       [](int e) { return e < 10 || e >= 20 ? TimeOf(e) : 0u; }); },
       0, 0, 9, {{"Label_Event10", ""}, {"Label_EventTime10", ""}, {"Label_Event19", ""}, {"Label_EventTime19", ""},
                 {"Label_Event9", "F10-Inveter Temp Fault"}}},
      {"a page of zero codes and times (Japanese)", &ReadJapanErrorList, "Group_JapanErrorList",
       [this] { ServePages(0, 3, [](int e) { return static_cast<uint16_t>(e < 10 || e >= 20 ? e + 1 : 0); },
                                       [](int e) { return e < 10 || e >= 20 ? TimeOf(e) : 0xFFFFFFFFu; }); },
       0, 0, 9, {{"Label_Japan_E10", "10 0"}, {"Label_ET10", ""}, {"Label_Japan_E19", "19 0"}, {"Label_ET19", ""},
                 {"Label_Japan_E20", "20 " + std::string(EventTextsJa.GridFaults[20])}}},
      {"family 255 is the stand-alone family", &ReadErrorEvent, "Group_ErrorEvent",
       [this] { ServePages(0, 3, [](int e) { return static_cast<uint16_t>(e == 3 ? 0xFF15 : e == 4 ? 0x0715 : e + 1); }, TimeOf); },
       0, 0, 9, {{"Label_Event3", "SF21-Fan Fail"}, {"Label_Event4", "F21-Fan Fail"}}},
      {"family 255 in Japanese", &ReadJapanErrorList, "Group_JapanErrorList",
       [this] { ServePages(0, 3, [](int e) { return static_cast<uint16_t>(e == 3 ? 0xFF15 : e + 1); }, TimeOf); },
       0, 0, 9, {{"Label_Japan_E03", "03 " + std::string(EventTextsJa.StandAloneFaults[20])}}},
      {"all seven warning bits", &ReadWarnEvent, "Group_WarnEvent",
       [this] { SetWords(true, 53282, {0x8886, 0x0006}); }, 0, 0, 1,
       {{"Label_WarnEvent01", "W1-DC Voltage Low"}, {"Label_WarnEvent02", "W2-DC Voltage Low"},
        {"Label_WarnEvent03", "W7-Derating"}, {"Label_WarnEvent04", "W15-SPD"}, {"Label_WarnEvent05", "W11-Fan Fail"}}},
      {"bit 15 before bit 11, other bits ignored", &ReadWarnEvent, "Group_WarnEvent",
       [this] { SetWords(true, 53282, {0x7879, 0xFFF9}); }, 0, 0, 1,
       {{"Label_WarnEvent01", "W11-Fan Fail"}, {"Label_WarnEvent02", ""}}},
      {"only word 1 bit 2", &ReadWarnEvent, "Group_WarnEvent",
       [this] { SetWords(true, 53282, {0x0000, 0x0004}); }, 0, 0, 1,
       {{"Label_WarnEvent01", "W18-AC SPD Fault"}, {"Label_WarnEvent02", ""}, {"Label_WarnEvent03", ""},
        {"Label_WarnEvent04", ""}, {"Label_WarnEvent05", ""}}},
      {"a rejected warning reply empties the list", &ReadWarnEvent, "Group_WarnEvent",
       [this, faultOn4] {
         // Word 0 bit 1 set, so a reply that got through would show a warning; the rejection must
         // empty the list instead.
         SetWords(true, 53282, {0x0002, 0x0000});
         Sim.PushFault(faultOn4(sim::FaultKind::Exception, 2));
       },
       0, 0, 1, {{"Label_WarnEvent01", ""}, {"Label_WarnEvent05", ""}}},
      {"a rejected code reply leaves its page and reads the next", &ReadErrorEvent, "Group_ErrorEvent",
       [this, faultOn4] { Sim.PushFault(faultOn4(sim::FaultKind::Exception, 4)); }, 0, 0, 8,
       {{"Label_Event0", "old"}, {"Label_EventTime0", "old"}, {"Label_Event9", "old"},
        {"Label_Event10", "F11-Choke Temp High"}, {"Label_EventTime10", t10}}},
      {"a wrong CRC to the last page's codes", &ReadJapanErrorList, "Group_JapanErrorList",
       [this, faultOn4] {
         // The first four function 4 reads (codes and times of pages 0 and 1) pass; the fifth,
         // page 2's codes, comes back with a bad CRC, so page 2 keeps "old", its time read is not
         // sent and the call sends 8 requests.
         for (int i = 0; i < 4; ++i) Sim.PushFault(faultOn4(sim::FaultKind::None));
         Sim.PushFault(faultOn4(sim::FaultKind::WrongCrc));
       },
       0, 0, 8, {{"Label_Japan_E19", "19 " + std::string(EventTextsJa.GridFaults[19])}, {"Label_Japan_E20", "old"},
                 {"Label_ET29", "old"}}},
      {"a rejected time reply keeps the times, not the codes", &ReadErrorEvent, "Group_ErrorEvent",
       [this, faultOn4] {
         // Page 0's code read passes and its time read is rejected: codes show, times stay "old"
         // and page 1 is still read, 9 requests in all.
         Sim.PushFault(faultOn4(sim::FaultKind::None));
         Sim.PushFault(faultOn4(sim::FaultKind::Exception, 2));
       },
       0, 0, 9, {{"Label_Event0", "F01-DC Injection"}, {"Label_EventTime0", "old"}, {"Label_EventTime9", "old"},
                 {"Label_EventTime10", t10}}},
      {"stop flag 1", &ReadErrorEvent, "Group_ErrorEvent", nullptr, 1, 1, 0, {{"Label_Event0", "old"}}},
      {"a pending command", &ReadExtendedErrorEvent, "Group_ExtendedErrorEvent",
       [this] { F->Link.PendingCommand = 3; }, 0, 0, 0, {{"Label_EventExtend00", "old"}}},
      {"a hidden group", &ReadWarnEvent, nullptr, nullptr, 0, 0, 0, {{"Label_WarnEvent01", "old"}}},
      {"the port lost in page 1", &ReadErrorEvent, "Group_ErrorEvent",
       [this] { PostWhen([this] { return Sim.RequestCount() >= 4; }, [this] { Sim.ClosePort(); }); }, 0, 1,
       4, {{"Label_Event0", "F01-DC Injection"}, {"Label_EventTime9", TimeText(TimeOf(9))}, {"Label_Event10", "old"}}},
  };
  // Echo cases: 257 has low byte 1, so the English log takes it as page 1 and sends all 9
  // requests; the extended log compares the whole word, so 1001 & 0xFF or a wrong high byte makes
  // it skip that page's time read (17 of 18) and leave its ten rows "old".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Served again each case, as scripts replace pages and the faults and echoes of the last case
    // must not carry over.
    ServeBothLogs();
    // Word 0 bit 1 gives W1, so the warning labels have text unless a case changes the words.
    SetWords(true, 53282, {0x0002, 0});
    SetAll("old");
    HideAllGroups();
    if (c.Group) Show(c.Group);
    // Panel 2 reads "before" so a call that sends nothing can be seen to leave the status alone.
    ShowLinkStatus(F->Link, 2, "before");
    Sim.ClearFaults();
    Sim.ClearRequests();
    if (c.Script) c.Script();
    EXPECT_EQ(c.Read(F->Context, c.Stop), c.Result);
    // Cleared after the call so the pending command case does not block the cases after it.
    F->Link.PendingCommand = 0;
    // Lets posted work run, such as the port close of the lost-port case, before requests are
    // counted.
    vcl::Application->ProcessMessages();
    EXPECT_EQ(Sim.RequestCount(), c.Requests);
    if (c.Requests == 0) { EXPECT_EQ(Panel(2), "before"); }
    for (const auto& [name, text] : c.Shown) EXPECT_EQ(Text(name), text) << name;
  }
}

// A coil read through the block frame: the reply carries one data byte per coil, coil k of the
// request in data byte k, also past the eighth coil.
struct CoilUi {
  // Binds the label once, when the block's UI is built.
  explicit CoilUi(vcl::TForm& f) : Shown(f.Bind<vcl::TLabel>("Label_WarnEvent01")) {}
  vcl::TLabel* Shown;
};
const blocks::RegisterBlock<CoilUi>& CoilBlock() {
  // Built on first use: one function 1 read of ten coils from register 30001, whose valid reply
  // writes data bytes 0-9 as digits into the warning label and moves on.
  static const auto* block = new blocks::RegisterBlock<CoilUi>(
      "Coils...", {"Group_WarnEvent"},
      {blocks::RequestRow<CoilUi>{.Function = 1,
                                  .Register = 30001,
                                  .CountOrValue = 10,
                                  .OnValid = [](blocks::BlockCall& call, CoilUi& ui, blocks::NoScratch&) {
                                    std::string bytes;
                                    for (int k = 0; k < 10; ++k) bytes += std::to_string(call.Byte(k));
                                    ui.Shown->Caption = bytes;
                                    return blocks::Decoded::Next;
                                  }}});
  return *block;
}

TEST_F(EventLogs, CoilRepliesCarryOneBytePerCoil) {
  Sim.SetOneBytePerCoil(1, true);
  // Wire addresses 30000-30009 are registers 30001-30010; coils 0, 2 and 9 are set, so the label
  // reads "1010000001", with the ninth and tenth coils in bytes of their own.
  for (int k = 0; k < 10; ++k) Sim.SetCoil(1, static_cast<uint16_t>(30000 + k), k == 0 || k == 2 || k == 9);
  OpenLinkDirect();
  Show("Group_WarnEvent");
  ASSERT_EQ(CoilBlock().Run(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 30001, 10}}));
  EXPECT_EQ(Text("Label_WarnEvent01"), "1010000001");
}

TEST(EventLogsPass, TheFourBlocksAreBuiltSteps) {
  // Each of the four read functions must be named by a pass step that is built; where several
  // steps share a name the last one decides.
  for (const char* call : {"ReadWarnEvent", "ReadErrorEvent", "ReadExtendedErrorEvent", "ReadJapanErrorList"}) {
    bool built = false;
    for (const PassStep& s : PassSteps())
      if (std::string(s.Call) == call) built = s.Built();
    EXPECT_TRUE(built) << call;
  }
}

// ---- whole passes through the open button, the Config level 1 page shown ----

class EventLogsPoll : public EventLogs {
 protected:
  void ShowOnConfigPage(const std::vector<const char*>& groups) {
    // Moves the groups onto Scroll_Page2 and shows the TabSheet2 page, so the pass reads them as
    // groups of the Config page.
    auto* page = F->Bind<vcl::TScrollBox>("Scroll_Page2");
    F->PageControl->ActivePage = F->TabSheet2;
    for (const char* g : groups) {
      F->Bind<vcl::TPanel>(g)->Parent = page;
      Show(g);
    }
  }
  // Opens the port and polls until `done` holds, then the close button.
  void PollUntil(std::function<bool()> done) {
    // The close click is queued before the open click, whose pass runs in the message pump until
    // `done` holds and the close follows.
    ReadyToOpen();
    PostWhen(std::move(done), [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    vcl::Application->ProcessMessages();
  }
};

TEST_F(EventLogsPoll, EachShownLogIsReadInPassOrder) {
  struct Case {
    const char* What;
    std::vector<const char*> Groups;
    std::vector<WireRequest> Pass;
  };
  // Concatenates request lists in order.
  auto join = [](std::initializer_list<std::vector<WireRequest>> parts) {
    std::vector<WireRequest> w;
    for (const auto& p : parts) w.insert(w.end(), p.begin(), p.end());
    return w;
  };
  // The warnings are one function 4 read of two words at 53282.
  const std::vector<WireRequest> warn{{1, 4, 53282, 2}};
  const Case cases[] = {
      {"the event log alone", {"Group_ErrorEvent"}, PagesOnTheWire(0, 3)},
      {"the extended log alone", {"Group_ExtendedErrorEvent"}, PagesOnTheWire(1000, 6)},
      {"English and Japanese: the log read twice",
       {"Group_ErrorEvent", "Group_JapanErrorList"},
       join({PagesOnTheWire(0, 3), PagesOnTheWire(0, 3)})},
      {"all four",
       {"Group_JapanErrorList", "Group_WarnEvent", "Group_ExtendedErrorEvent", "Group_ErrorEvent"},
       join({warn, PagesOnTheWire(0, 3), PagesOnTheWire(1000, 6), PagesOnTheWire(0, 3)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ServeBothLogs();
    // Word 0 bit 7 and word 1 bit 1 give W7 and W17, the two warnings checked after the last case.
    SetWords(true, 53282, {0x0080, 0x0002});
    HideAllGroups();
    ShowOnConfigPage(c.Groups);
    Sim.ClearRequests();
    // Two passes back to back: the second pass must repeat the first exactly.
    const std::vector<WireRequest> twoPasses = join({c.Pass, c.Pass});
    PollUntil([this, &twoPasses] { return OwnWire().size() >= twoPasses.size(); });
    std::vector<WireRequest> own = OwnWire();
    ASSERT_GE(own.size(), twoPasses.size());
    // Requests past the two passes, sent before the close click, are not compared.
    own.resize(twoPasses.size());
    EXPECT_EQ(own, twoPasses);
  }
  // The last case filled every group.
  EXPECT_EQ(Text("Label_Event29"), EventTextsEn[30]);
  EXPECT_EQ(Text("Label_EventTimeExtend59"), TimeText(TimeOf(59)));
  EXPECT_EQ(Text("Label_Japan_E29"), "29 " + std::string(EventTextsJa.GridFaults[29]));
  EXPECT_EQ(Text("Label_WarnEvent01"), "W7-Derating");
  EXPECT_EQ(Text("Label_WarnEvent02"), "W17-DC SPD Fault");
  EXPECT_EQ(Text("Label_WarnEvent03"), "");
}

// Ten silent requests mark the blue labels "??" in red; the first good reply makes them "??" in blue
// before the block fills them again. The black warning labels are no part of this marking: a silent
// warning reply empties them.
TEST_F(EventLogsPoll, LostContactMarksAndUnmarksTheLabels) {
  ServeBothLogs();
  SetWords(true, 53282, {0x0002, 0});
  HideAllGroups();
  // Only the event log and the warnings are read, seven requests a pass without time reads.
  ShowOnConfigPage({"Group_ErrorEvent", "Group_WarnEvent"});
  L("Label_WarnEvent01")->Caption = "W1-DC Voltage Low";
  // Warnings 1 + event log 6 (no time reads) a pass: the first two passes are silent.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence).Repeat(14));

  struct Seen {
    std::string Code, Time, Warn;
    vcl::TColor CodeColour = vcl::clNone, WarnColour = vcl::clNone;
  };
  Seen lost, back;
  bool lostSeen = false, backSeen = false;
  // A snapshot of the first row's code, time and colour and of the first warning.
  auto look = [this](Seen& s) {
    s = {Text("Label_Event0"), Text("Label_EventTime0"), Text("Label_WarnEvent01"), Colour("Label_Event0"),
         Colour("Label_WarnEvent01")};
  };
  // Looks once ten misses have run, then queues a second look for the first good reply, when the
  // miss run is back at 0.
  PostWhen([this] { return F->Link.MissRun >= 10; },
           [&] {
             look(lost);
             lostSeen = true;
             PostWhen([this] { return F->Link.MissRun == 0; },
                      [&] {
                        look(back);
                        backSeen = true;
                      });
           });
  // Polls on until the last time label is filled again after contact came back, so the final
  // checks see a full pass of the event log.
  PollUntil([&] { return backSeen && Text("Label_EventTime29") == TimeText(TimeOf(29)); });

  ASSERT_TRUE(lostSeen);
  ASSERT_TRUE(backSeen);
  EXPECT_EQ(lost.Code, "??");
  EXPECT_EQ(lost.Time, "??");
  EXPECT_EQ(lost.CodeColour, vcl::clRed);
  // The silent warning read emptied the label set before the pass; it stays black throughout.
  EXPECT_EQ(lost.Warn, "");
  EXPECT_EQ(lost.WarnColour, vcl::clBlack);
  EXPECT_EQ(back.Code, "??");
  EXPECT_EQ(back.Time, "??");
  EXPECT_EQ(back.CodeColour, vcl::clBlue);
  EXPECT_EQ(back.WarnColour, vcl::clBlack);
  // The block has filled the row again after the marking.
  EXPECT_EQ(Text("Label_Event0"), "F01-DC Injection");
  EXPECT_EQ(Colour("Label_Event0"), vcl::clBlue);
  EXPECT_EQ(Text("Label_EventTime0"), "2021/03/05 14:07:09");
}

}  // namespace
