// The raw converter counts, the test values and the power-limit test sets on the real window against
// the test inverter: whole passes through the open button with the request log, the decodings and
// their edge cases, and the power limit brought back after a transport failure.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "blocks/AdcTestValues.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "entry/EntryBindings.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

constexpr uint16_t kSelectorWire = 799;   // wire addresses (register - 1)
constexpr uint16_t kRawWindowWire = 1067;
constexpr uint16_t kCoilWire = 24608;
constexpr uint16_t kLimitWire = 33594;
constexpr uint16_t kTestWindowWire = 24127;
constexpr uint16_t kSpareWindowWire = 21503;

struct AdcPageCase {
  int Page;
  int Count;
  std::array<const char*, 4> Labels;
};

const std::vector<AdcPageCase> kPages = {
    {0, 4, {"Label_Output1AdcVolt", "Label_Output1AdcCurr", "Label_Output1AdcPower", "Label_Output1AdcVRed"}},
    {1, 4, {"Label_Output2AdcVolt", "Label_Output2AdcCurr", "Label_Output2AdcPower", "Label_Output2AdcVRed"}},
    {2, 4, {"Label_Output3AdcVolt", "Label_Output3AdcCurr", "Label_Output3AdcPower", "Label_Output3AdcVRed"}},
    {16, 4, {"Label_Output1AdcVout", nullptr, nullptr, "Label_Output1AdcVoutRed"}},
    {17, 4, {"Label_Output2AdcVout", nullptr, nullptr, "Label_Output2AdcVoutRed"}},
    {18, 4, {"Label_Output3AdcVout", nullptr, nullptr, "Label_Output3AdcVoutRed"}},
    {48, 3, {"Label_Input1AdcVolt", "Label_Input1AdcCurr", "Label_Input1AdcPower", nullptr}},
    {49, 3, {"Label_Input2AdcVolt", "Label_Input2AdcCurr", "Label_Input2AdcPower", nullptr}},
    {50, 3, {"Label_Input3AdcVolt", "Label_Input3AdcCurr", "Label_Input3AdcPower", nullptr}},
    {51, 3, {"Label_Input4AdcVolt", "Label_Input4AdcCurr", "Label_Input4AdcPower", nullptr}},
    {52, 3, {"Label_Input5AdcVolt", "Label_Input5AdcCurr", "Label_Input5AdcPower", nullptr}},
    {53, 3, {"Label_Input6AdcVolt", "Label_Input6AdcCurr", "Label_Input6AdcPower", nullptr}},
    {54, 3, {"Label_Input7AdcVolt", "Label_Input7AdcCurr", "Label_Input7AdcPower", nullptr}},
    {55, 3, {"Label_Input8AdcVolt", "Label_Input8AdcCurr", "Label_Input8AdcPower", nullptr}},
    {56, 3, {"Label_Input9AdcVolt", "Label_Input9AdcCurr", "Label_Input9AdcPower", nullptr}},
    {57, 3, {"Label_Input10AdcVolt", "Label_Input10AdcCurr", "Label_Input10AdcPower", nullptr}},
    {58, 3, {"Label_Input11AdcVolt", "Label_Input11AdcCurr", "Label_Input11AdcPower", nullptr}},
    {59, 3, {"Label_Input12AdcVolt", "Label_Input12AdcCurr", "Label_Input12AdcPower", nullptr}},
    {64, 1, {"Label_PbusAdcVolt", nullptr, nullptr, nullptr}},
    {65, 1, {"Label_NbusAdcVolt", nullptr, nullptr, nullptr}},
};

// The raw count of word k of a page: page 48 word 0 is 0xFFFF, every other one 100 x page + k.
uint16_t RawCount(int page, int k) { return page == 48 && k == 0 ? 0xFFFF : static_cast<uint16_t>(100 * page + k); }

// The test sets: word k is 470 + k under selector digits 47, -480 - k under 48, 1000 + k otherwise.
uint16_t SetWord(int digits, int k) {
  if (digits == 47) return static_cast<uint16_t>(470 + k);
  if (digits == 48) return static_cast<uint16_t>(-480 - k);
  return static_cast<uint16_t>(1000 + k);
}

std::string Num(int v) { return std::to_string(v); }

class AdcTestValueBlocks : public polltest::WindowSimTest {
 protected:
  InstallationSettings saved_;

  void SetUp() override {
    saved_ = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    for (const AdcPageCase& p : kPages) {
      std::vector<uint16_t> words;
      for (int k = 0; k < p.Count; ++k) words.push_back(RawCount(p.Page, k));
      Sim.SetPagedWindow(1, kSelectorWire, static_cast<uint16_t>(p.Page), kRawWindowWire, words);
    }
    Sim.SetHolding(1, kSelectorWire, 0);
    // Writing the power limit chooses the set in the test window by its last two digits.
    Sim.SetWriteHook(1, [](sim::UnitMap& u, int fn, uint16_t address, uint16_t value) {
      if (fn != 6 || address != kLimitWire) return;
      for (int k = 0; k < 12; ++k) u.Input[static_cast<uint16_t>(kTestWindowWire + k)] = SetWord(value % 100, k);
    });
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation() = saved_;
  }

  void Show(const char* group) { F->Bind<vcl::TPanel>(group)->Visible = true; }
  void SetText(const std::string& label, const char* text) { F->Bind<vcl::TLabel>(label)->Caption = text; }
  std::string Text(const std::string& label) const { return F->Bind<vcl::TLabel>(label)->Caption.Get(); }
  void SetLimit(uint16_t v) { Sim.SetHolding(1, kLimitWire, v); }
  void SetTestWindow(uint16_t wire, int digits) {
    for (int k = 0; k < 12; ++k) Sim.SetInput(1, static_cast<uint16_t>(wire + k), SetWord(digits, k));
  }
  static std::string FixLabel(int k) {
    char t[32];
    std::snprintf(t, sizeof t, "Label_TestValFix%02d", k);
    return t;
  }
  size_t Seen(const WireRequest& r) const {
    size_t n = 0;
    for (const WireRequest& w : Wire()) n += w == r;
    return n;
  }
  bool LastIs(const WireRequest& r) const {
    const std::vector<WireRequest> w = Wire();
    return !w.empty() && w.back() == r;
  }
  // Polls through the open button; the close button is clicked at the first pump at which `done`
  // holds (a condition on these blocks' own requests), or once far more requests came than any case
  // here needs (the case's checks then report it).
  void PollUntil(std::function<bool()> done) {
    ReadyToOpen();
    PostWhen([this, done] { return done() || Sim.RequestCount() > 400; },
             [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    vcl::Application->ProcessMessages();
  }
  static std::vector<WireRequest> AdcPagesWire() {
    std::vector<WireRequest> w;
    for (const AdcPageCase& p : kPages) w.insert(w.end(), {{1, 6, 800, p.Page}, {1, 4, 1068, p.Count}});
    return w;
  }
  static std::vector<WireRequest> Prefix(const std::vector<WireRequest>& w, size_t n) {
    return std::vector<WireRequest>(w.begin(), w.begin() + static_cast<long>(std::min(n, w.size())));
  }
  int64_t TimeOf(const WireRequest& r) const {
    for (const sim::RequestRecord& rec : Sim.Requests())
      if (rec.Bytes.size() >= 6 && WireRequest{rec.Bytes[0], rec.Bytes[1], ((rec.Bytes[2] << 8) | rec.Bytes[3]) + 1,
                                               (rec.Bytes[4] << 8) | rec.Bytes[5]} == r)
        return rec.TimeMs;
    return -1;
  }
  std::string EventLog() const { return F->List_Event->Lines->Text(); }
};

TEST(AdcTestValuePass, BlocksAtTheirStepsOfThePass) {
  struct Case {
    int Step;
    const char* Call;
    PassBlock Block;
  };
  const Case cases[] = {{21, "ReadADC", &ReadADC},
                        {25, "ReadTestValue", &ReadTestValue},
                        {26, "ReadTestValueSpecify", &ReadTestValueSpecify}};
  for (const Case& c : cases) {
    const PassStep& s = PassSteps().at(static_cast<size_t>(c.Step - 1));
    EXPECT_STREQ(s.Call, c.Call);
    EXPECT_EQ(s.Block, c.Block) << c.Call;
  }
  for (const PassStep* s : MissingPassSteps())
    for (const Case& c : cases) EXPECT_STRNE(s->Call, c.Call);
}

// ---- ReadADC ----

// The repair coil switched on only when it reads off; then the twenty pages in table order, each a
// selector write and a read of the raw window, counts unsigned, in the same pass.
TEST_F(AdcTestValueBlocks, AdcPassThroughTheOpenButton) {
  struct Case {
    const char* What;
    int Coil;  // 0 off, 1 on, -1 not answered (exception)
    int FailedPage;  // this page's window read answers with an exception; -1: none
  };
  const Case cases[] = {
      {"coil off: switched on, then the pages", 0, -1},
      {"coil on: only the pages", 1, -1},
      {"coil unreadable: left alone, the pages still read", -1, -1},
      {"an invalid page keeps only its own labels", 1, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    HideAllGroups();
    Show("Group_ADC");
    for (const AdcPageCase& p : kPages)
      for (const char* l : p.Labels)
        if (l) SetText(l, "kept");
    if (c.Coil >= 0) Sim.SetCoil(1, kCoilWire, c.Coil == 1);
    if (c.FailedPage >= 0)
      PostWhen([this, c] { return LastIs({1, 6, 800, c.FailedPage}); },
               [this] { Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2)); });
    Sim.ClearRequests();
    PollUntil([this] { return Seen({1, 4, 1068, 1}) >= 2; });

    std::vector<WireRequest> expected{{1, 1, 24609, 1}};
    if (c.Coil == 0) expected.push_back({1, 5, 24609, 0xFF00});
    const std::vector<WireRequest> pages = AdcPagesWire();
    expected.insert(expected.end(), pages.begin(), pages.end());
    EXPECT_EQ(expected.size(), c.Coil == 0 ? 42u : 41u);
    EXPECT_EQ(Prefix(Wire(), expected.size()), expected);
    if (c.Coil >= 0) {
      EXPECT_TRUE(Sim.Coil(1, kCoilWire));
    }
    EXPECT_EQ(Panel(2), "ADC...");
    for (const AdcPageCase& p : kPages)
      for (int k = 0; k < 4; ++k)
        if (p.Labels[static_cast<size_t>(k)]) {
          EXPECT_EQ(Text(p.Labels[static_cast<size_t>(k)]), p.Page == c.FailedPage ? "kept" : Num(RawCount(p.Page, k)))
              << p.Labels[static_cast<size_t>(k)];
        }
  }
  EXPECT_EQ(Text("Label_Input1AdcVolt"), "65535");
}

// ---- ReadTestValue ----

// Only one column changes in a pass: the main window while it answers, else the spare one.
TEST_F(AdcTestValueBlocks, TestValueColumns) {
  struct Case {
    const char* What;
    bool MainAnswers;
    bool SpareAnswers;
    std::vector<WireRequest> Wire;
  };
  const Case cases[] = {
      {"main window answers: left column only", true, true, {{1, 4, 24128, 12}}},
      {"main window invalid: the spare one fills the right column", false, true, {{1, 4, 24128, 12}, {1, 4, 21504, 12}}},
      {"both invalid: nothing changes", false, false, {{1, 4, 24128, 12}, {1, 4, 21504, 12}}},
  };
  OpenLinkDirect();
  Show("Group_TestValue");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Sim.SetInput(1, kTestWindowWire, 0x8000);  // the edge of the signed range
    for (int k = 1; k < 12; ++k) Sim.SetInput(1, static_cast<uint16_t>(kTestWindowWire + k), SetWord(47, k));
    Sim.SetInput(1, kSpareWindowWire, 0x8000);
    for (int k = 1; k < 12; ++k) Sim.SetInput(1, static_cast<uint16_t>(kSpareWindowWire + k), SetWord(48, k));
    if (!c.MainAnswers) Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
    if (!c.SpareAnswers)
      PostWhen([this] { return LastIs({1, 4, 24128, 12}); },
               [this] { Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2)); });
    for (int k = 0; k < 12; ++k) {
      SetText("Label_TestValN" + Num(k), "left");
      SetText("Label_TestVal" + Num(k), "right");
    }
    Sim.ClearRequests();
    EXPECT_EQ(ReadTestValue(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Panel(2), "Test Value...");
    for (int k = 0; k < 12; ++k) {
      const std::string left = c.MainAnswers ? (k == 0 ? "-32768" : Num(470 + k)) : "left";
      const std::string right = !c.MainAnswers && c.SpareAnswers ? (k == 0 ? "-32768" : Num(-480 - k)) : "right";
      EXPECT_EQ(Text("Label_TestValN" + Num(k)), left) << k;
      EXPECT_EQ(Text("Label_TestVal" + Num(k)), right) << k;
    }
    vcl::Application->ProcessMessages();
  }
}

// ---- ReadTestValueSpecify ----

// The power limit rewritten to select each set (its last two digits replaced by 47 and 48), three
// waits of a second after each selection, then the limit read written back.
TEST_F(AdcTestValueBlocks, SpecifySelectsBothSetsAndRestoresTheLimit) {
  struct Case {
    const char* What;
    int Limit;  // -1: the limit register does not answer
    int First, Second;  // the selectors; 0: none written
  };
  const Case cases[] = {
      {"5000", 5000, 4947, 4948},    {"5047: digits replaced, not added", 5047, 4947, 4948},
      {"100", 100, 47, 48},          {"199", 199, 47, 48},
      {"below 100", 50, 47, 48},     {"1", 1, 47, 48},
      {"65535", 65535, 65447, 65448}, {"0: no write, no wait", 0, 0, 0},
      {"unreadable: no write, no wait", -1, 0, 0},
  };
  OpenLinkDirect();
  Show("Group_TestValueSpecify");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetTestWindow(kTestWindowWire, 0);
    if (c.Limit >= 0) SetLimit(static_cast<uint16_t>(c.Limit));
    else Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
    for (int k = 0; k < 24; ++k) SetText(FixLabel(k), "kept");
    Sim.ClearRequests();
    const int64_t before = vcl::GetClock().MonotonicMs();
    EXPECT_EQ(ReadTestValueSpecify(F->Context, 0), 0);
    const int64_t waited = vcl::GetClock().MonotonicMs() - before;

    std::vector<WireRequest> expected{{1, 3, 33595, 1}};
    if (c.First) expected.push_back({1, 6, 33595, c.First});
    expected.push_back({1, 4, 24128, 12});
    if (c.Second) expected.push_back({1, 6, 33595, c.Second});
    expected.push_back({1, 4, 24128, 12});
    if (c.First) expected.push_back({1, 6, 33595, c.Limit});
    EXPECT_EQ(Wire(), expected);
    EXPECT_EQ(Panel(2), "Test Val sp...");
    if (c.First) {
      EXPECT_GE(waited, 6000);
      EXPECT_LT(waited, 7000);
      EXPECT_EQ(Sim.Holding(1, kLimitWire), c.Limit);
    } else {
      EXPECT_LT(waited, 1000);
    }
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(Text(FixLabel(k)), Num(static_cast<int16_t>(SetWord(c.First ? 47 : 0, k)))) << k;
      EXPECT_EQ(Text(FixLabel(12 + k)), Num(static_cast<int16_t>(SetWord(c.First ? 48 : 0, k)))) << k;
    }
    EXPECT_TRUE(F->OwedPowerLimit.empty());
  }
}

// An invalid set read skips its labels and never stops the restore.
TEST_F(AdcTestValueBlocks, SpecifyInvalidSetKeepsItsLabelsAndStillRestores) {
  OpenLinkDirect();
  Show("Group_TestValueSpecify");
  SetLimit(5000);
  for (int k = 0; k < 24; ++k) SetText(FixLabel(k), "kept");
  PostWhen([this] { return LastIs({1, 6, 33595, 4947}); },
           [this] { Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2)); });
  EXPECT_EQ(ReadTestValueSpecify(F->Context, 0), 0);
  EXPECT_EQ(Text(FixLabel(0)), "kept");
  EXPECT_EQ(Text(FixLabel(12)), "-480");
  EXPECT_EQ(Wire().back(), (WireRequest{1, 6, 33595, 5000}));
  EXPECT_EQ(Sim.Holding(1, kLimitWire), 5000);
}

// A whole pass: 4947, reads, 4948, reads, 5000, about six seconds of virtual time; a command the
// user enters during a wait is carried out at the end of the pass, after the restore.
TEST_F(AdcTestValueBlocks, SpecifyPassWithACommandEnteredDuringAWait) {
  HideAllGroups();
  Show("Group_TestValueSpecify");
  SetLimit(5000);
  auto* edit = new vcl::TEdit(F);
  edit->Name = "Edit_SampleSetting";
  edit->Parent = F->Bind<vcl::TPanel>("Group_TestValueSpecify");
  auto* label = new vcl::TLabel(F);
  label->Name = "Label_SampleSetting";
  label->Parent = F->Bind<vcl::TPanel>("Group_TestValueSpecify");
  ASSERT_EQ(BindEntryRows(*F, F->Context, {EnterRow("Edit_SampleSetting", ValueRule::Int, 33552)}),
            std::vector<std::string>{});
  Sim.SetHolding(1, 33551, 0);
  PostWhen([this] { return LastIs({1, 6, 33595, 4947}); }, [edit] {
    edit->TypeText("17");
    edit->KeyDown(vcl::VK_RETURN);
  });
  PollUntil([this] { return Seen({1, 6, 33552, 17}) >= 1; });

  const std::vector<WireRequest> pass = {{1, 3, 33595, 1},  {1, 6, 33595, 4947}, {1, 4, 24128, 12},
                                         {1, 6, 33595, 4948}, {1, 4, 24128, 12},  {1, 6, 33595, 5000},
                                         {1, 6, 33552, 17}};
  EXPECT_EQ(Prefix(Wire(), pass.size()), pass);
  const int64_t span = TimeOf({1, 6, 33595, 5000}) - TimeOf({1, 6, 33595, 4947});
  EXPECT_GE(span, 6000);
  EXPECT_LT(span, 7000);
  EXPECT_EQ(Sim.Holding(1, kLimitWire), 5000);
  EXPECT_EQ(Sim.Holding(1, 33551), 17);
}

// A transport failure after a selector write: one attempt to write the limit back at once; when that
// fails too, the debt is logged and the next pass for that inverter writes it before any block.
TEST_F(AdcTestValueBlocks, PowerLimitRestoredAfterATransportFailure) {
  struct Case {
    const char* What;
    int Selector;  // the selector after which the line goes
  };
  const Case cases[] = {{"failure after the first selector", 4947}, {"failure after the second selector", 4948}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    HideAllGroups();
    Show("Group_TestValueSpecify");
    SetLimit(5000);
    F->OwedPowerLimit.clear();
    F->List_Event->Clear();
    Sim.ClearRequests();
    PostWhen([this, c] { return LastIs({1, 6, 33595, c.Selector}); }, [this] { Sim.ClosePort(); });
    PollUntil([] { return false; });  // the failure ends the cycle by itself

    EXPECT_EQ(Wire().back(), (WireRequest{1, 6, 33595, c.Selector}));
    EXPECT_EQ(Sim.Holding(1, kLimitWire), c.Selector);
    ASSERT_EQ(F->OwedPowerLimit.count(1), 1u);
    EXPECT_EQ(F->OwedPowerLimit.at(1), 5000);
    EXPECT_NE(EventLog().find("Power limit not restored: ID 1, value 5000"), std::string::npos) << EventLog();

    // The line comes back; the next pass writes the limit first, then the block runs as usual.
    Sim.Stop();
    Path = Sim.OpenPty();
    Sim.Start();
    Sim.ClearRequests();
    F->Bind<vcl::TComboBox>("Combo_COM")->Items->Clear();
    PollUntil([this] { return Seen({1, 6, 33595, 5000}) >= 2; });
    const std::vector<WireRequest> next = {{1, 6, 33595, 5000}, {1, 3, 33595, 1}, {1, 6, 33595, 4947}};
    EXPECT_EQ(Prefix(Wire(), next.size()), next);
    EXPECT_EQ(Sim.Holding(1, kLimitWire), 5000);
    EXPECT_TRUE(F->OwedPowerLimit.empty());
  }
}

// The line fails after the first selector and comes back before the one attempt right after the
// failure: the limit is written back at once and nothing is owed.
TEST_F(AdcTestValueBlocks, PowerLimitWrittenBackAtOnceWhenTheLineRecovers) {
  HideAllGroups();
  Show("Group_TestValueSpecify");
  SetLimit(5000);
  // The program's own end of the line goes during the first wait ...
  PostWhen([this] { return LastIs({1, 6, 33595, 4947}); }, [this] { F->Link.SerialPort.Close(); });
  // ... and is open again while the restore request waits to go out.
  PostWhen(
      [this] {
        const uint8_t* tx = F->Link.SerialPort.TxFrame;
        return !F->Link.SerialPort.IsOpen() && tx[1] == 6 && ((tx[2] << 8) | tx[3]) == kLimitWire &&
               ((tx[4] << 8) | tx[5]) == 5000;
      },
      [this] {
        ASSERT_EQ(OpenSerialPort(F->Link, Path, F->StatusBar), 0);
        SetBaudShift(F->Link, 3);
      });
  PollUntil([] { return false; });  // the failure ends the cycle by itself

  const std::vector<WireRequest> expected = {{1, 3, 33595, 1}, {1, 6, 33595, 4947}, {1, 6, 33595, 5000}};
  EXPECT_EQ(Wire(), expected);
  EXPECT_EQ(Sim.Holding(1, kLimitWire), 5000);
  EXPECT_TRUE(F->OwedPowerLimit.empty());
  EXPECT_EQ(EventLog().find("Power limit not restored"), std::string::npos) << EventLog();
}

// A debt for another inverter waits for a pass that polls that inverter.
TEST_F(AdcTestValueBlocks, OwedLimitOfAnotherInverterIsNotWritten) {
  HideAllGroups();
  Show("Group_TestValue");
  Sim.SetInput(1, kTestWindowWire, 1);
  F->OwedPowerLimit[2] = 3000;
  PollUntil([this] { return Seen({1, 4, 24128, 12}) >= 1; });
  EXPECT_EQ(Wire().front(), (WireRequest{1, 4, 24128, 12}));
  EXPECT_EQ(F->OwedPowerLimit.at(2), 3000);
}

// Entry tests of the contract: a stop request, a pending command and a hidden gate send nothing.
TEST_F(AdcTestValueBlocks, StopPendingAndHiddenGroupsSendNothing) {
  using Block = int (*)(WindowContext&, uint8_t);
  struct Case {
    const char* Group;
    Block Run;
  };
  const Case cases[] = {{"Group_ADC", &ReadADC},
                        {"Group_TestValue", &ReadTestValue},
                        {"Group_TestValueSpecify", &ReadTestValueSpecify}};
  OpenLinkDirect();
  SetLimit(5000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Group);
    HideAllGroups();
    Sim.ClearRequests();
    EXPECT_EQ(c.Run(F->Context, 0), 0);
    Show(c.Group);
    EXPECT_EQ(c.Run(F->Context, 1), 1);
    F->Link.PendingCommand = 6;
    EXPECT_EQ(c.Run(F->Context, 0), 0);
    F->Link.PendingCommand = 0;
    EXPECT_TRUE(Wire().empty());
  }
}

}  // namespace
