// The Main page's entry rows, the energy clone buttons and the executor's jobs over the listed
// inverters, end to end on the main window loaded from the form files: each control's own event
// posts during a poll pass, the executor performs the command at the end of that pass on the test
// inverters (three units on one pty), and the inverters' registers show what was written.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AccessCodes.h"
#include "common/InstallationSettings.h"
#include "EntryTestSupport.h"
#include "entry/CommandCodes.h"
#include "entry/FixedCommands.h"
#include "link/EnergyHistory.h"
#include "sim/ModbusRtuHandler.h"
#include "entry/PagedHistoryUnit.h"
#include "entry/EntryBindings.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

using energysim::PagedHistoryUnit;
using energysim::kSave;
using energysim::kSerial;
using energysim::kTotalsIn;
using energysim::kTotalsOut;

constexpr uint16_t kScalePower10 = 3 << 3, kScalePower1 = 0, kScalePower100 = 4 << 3;
constexpr const char* kRightCode = "4711";

class MainPageJobsWindow : public entrytest::EntryWindowTest {
 public:
  using entrytest::EntryWindowTest::Dialogs;
  using entrytest::EntryWindowTest::F;
  using entrytest::EntryWindowTest::Sim;
  PagedHistoryUnit* History1 = nullptr;
  PagedHistoryUnit* History2 = nullptr;

  void BeforeStart() override {
    Sim.AddUnit(2, true);
    Sim.AddUnit(3, true);
    auto h1 = std::make_unique<PagedHistoryUnit>(1);
    auto h2 = std::make_unique<PagedHistoryUnit>(2);
    History1 = h1.get();
    History2 = h2.get();
    Sim.AddHandler(std::move(h1));
    Sim.AddHandler(std::move(h2));
  }

  void Configure(InstallationSettings& settings) override {
    settings.AccessCodeHash[0] = HashAccessCode(kRightCode, "00aa");
    settings.AccessCodeLine[0] = true;
  }
  void SetUp() override {
    EntryWindowTest::SetUp();
    ReadyToOpen();
    // Three inverters listed, all at baud shift 3; unit 1 current.
    F->FoundIds.Count = 3;
    for (int i = 0; i < 3; ++i) {
      F->FoundIds.Ids[i] = i + 1;
      F->FoundIds.BaudShifts[i] = 3;
      F->Link.IdFound[i + 1] = i + 1;
      F->Link.IdBaudShift[i + 1] = 3;
    }
    BuildIdTree(*F);
    for (uint8_t u = 1; u <= 3; ++u) {
      SetWords(false, 802, {0}, u);
      SetWords(true, 40963, polltest::IdentificationWords(kScalePower10), u);
    }
    // The version panel is what each pass polls.
    SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
    SetWords(false, 25338, {0x3107});
    SetWords(false, 60673, {0x0102});
    F->Group_Version->Visible = true;
  }

  // Opens the port; once the pass has sent `after` requests `post` runs as the user's event does;
  // the port closes once the executor has finished the command posted (or the cycle ends itself
  // when the command fails on the line).
  void RunPass(const std::function<void()>& post, size_t after = 2) {
    Sim.ClearRequests();
    Dialogs.ClearRecords();
    auto posted = std::make_shared<bool>(false);
    PostWhen([this, after] { return Sim.RequestCount() >= after; },
             [post, posted] {
               post();
               *posted = true;
             });
    PostWhen([this, posted] { return *posted && F->Link.PendingCommand == 0; },
             [this] { ClosePort(); });
    OpenPort();
  }

  // The writes (functions 5 and 6) the inverters took, in order.
  std::vector<WireRequest> Writes() const { return WiresOf({5, 6}); }

  void Type(const char* edit, const std::string& text) {
    auto* e = F->Bind<vcl::TEdit>(edit);
    e->Text = "";
    e->TypeText(text);
  }
  void Enter(const char* edit, const std::string& text) {
    Type(edit, text);
    F->Bind<vcl::TEdit>(edit)->KeyDown(vcl::VK_RETURN);
  }
  void MouseDown(const char* name) {
    dynamic_cast<vcl::TControl*>(F->FindComponent(name))->MouseDown(vcl::mbLeft, 0, 2, 2);
  }
  void Click(const char* name) { dynamic_cast<vcl::TControl*>(F->FindComponent(name))->Click(); }
  bool Enabled(const char* name) { return dynamic_cast<vcl::TControl*>(F->FindComponent(name))->Enabled.Get(); }
  void ChooseBroadcast(bool on) {
    F->Bind<vcl::TRadioButton>(on ? "Radio_CmdBroadcast" : "Radio_SendSingle")->Checked = true;
  }
  void Hold(int reg) { Sim.SetHolding(1, static_cast<uint16_t>(reg - 1), 0); }
  void SelectInTree(int index) {
    F->TreeView->SetSelected(F->IdTreeRoot->Item(index));
    F->TreeView->UserDblClick();
  }
};

// ---- the rows of the Main page, each fired by its control's event ----

struct RowCase {
  const char* Name;
  std::function<void(MainPageJobsWindow&)> Prepare;  // before the pass
  std::function<void(MainPageJobsWindow&)> Fire;     // the user's event, during the pass
  std::vector<WireRequest> FirstWrites;              // the command's first writes on the line
  const char* RedLabel;                              // painted while pending, or nullptr
};

TEST_F(MainPageJobsWindow, EachRowFiresFromItsControlAndTheInverterTakesTheWrite) {
  using W = WireRequest;
  const std::vector<RowCase> cases = {
      {"insulation on", nullptr, [](auto& t) { t.MouseDown("Radio_InsulatON"); }, {W{1, 5, 24641, 0xFF00}}, nullptr},
      {"insulation off", nullptr, [](auto& t) { t.MouseDown("Radio_InsulatOFF"); }, {W{1, 5, 24641, 0}}, nullptr},
      {"ground fault on (Japan set)", nullptr, [](auto& t) { t.MouseDown("Radio_GfONJapan"); },
       {W{1, 5, 24641, 0xFF00}}, nullptr},
      {"ground fault off (Japan set)", nullptr, [](auto& t) { t.MouseDown("Radio_GfOFFJapan"); },
       {W{1, 5, 24641, 0}}, nullptr},
      {"R limit", nullptr, [](auto& t) { t.Enter("Edit_RLimit", "1500"); }, {W{1, 6, 33584, 1500}}, "Label_RLimit"},
      {"remote on", nullptr, [](auto& t) { t.MouseDown("Radio_RemoteON"); }, {W{1, 5, 24576, 0xFF00}}, nullptr},
      {"remote off", nullptr, [](auto& t) { t.MouseDown("Radio_RemoteOFF"); }, {W{1, 5, 24576, 0}}, nullptr},
      {"grid unlock", nullptr, [](auto& t) { t.Click("Btn_Unlock"); }, {W{1, 6, 25411, 1}}, nullptr},
      {"grid unlock (Japan 3P)", nullptr, [](auto& t) { t.Click("Btn_Japan3P_GridUnlock"); }, {W{1, 6, 25411, 1}},
       nullptr},
      {"constant voltage switched on", [](auto& t) { t.F->template Bind<vcl::TCheckBox>("Check_ConstVolt")->Checked = false; },
       [](auto& t) { t.MouseDown("Check_ConstVolt"); }, {W{1, 6, 824, 0}, W{1, 6, 825, 0x0400}}, nullptr},
      {"constant voltage switched off", [](auto& t) { t.F->template Bind<vcl::TCheckBox>("Check_ConstVolt")->Checked = true; },
       [](auto& t) { t.MouseDown("Check_ConstVolt"); }, {W{1, 6, 825, 0xFFFF}}, nullptr},
      {"constant voltage", nullptr, [](auto& t) { t.Enter("Edit_ConstVolt", "230.5"); }, {W{1, 6, 829, 2305}},
       "Label_ConstVolt"},
      {"DC injection on", nullptr, [](auto& t) { t.MouseDown("Radio_DcInjON"); }, {W{1, 5, 24640, 0xFF00}}, nullptr},
      {"DC injection off", nullptr, [](auto& t) { t.MouseDown("Radio_DcInjOFF"); }, {W{1, 5, 24640, 0}}, nullptr},
      {"DC injection limit", nullptr, [](auto& t) { t.Enter("Edit_DcInjAmp", "0.25"); }, {W{1, 6, 33576, 25}},
       "Label_DcInjAmp"},
      {"DC injection time", nullptr, [](auto& t) { t.Enter("Edit_DcInjTime", "1.5"); }, {W{1, 6, 33577, 15}},
       "Label_DcInjTime"},
      {"ground current on", nullptr, [](auto& t) { t.MouseDown("Radio_GroundCurrON"); }, {W{1, 5, 24642, 0xFF00}},
       nullptr},
      {"ground current off", nullptr, [](auto& t) { t.MouseDown("Radio_GroundCurrOFF"); }, {W{1, 5, 24642, 0}}, nullptr},
      {"ground current limit", nullptr, [](auto& t) { t.Enter("Edit_GroundCurrAmp", "3.0"); }, {W{1, 6, 33593, 30}},
       "Label_GroundCurrAmp"},
      {"ground current time", nullptr, [](auto& t) { t.Enter("Edit_GroundCurrTime", "0.3"); }, {W{1, 6, 33594, 3}},
       "Label_GroundCurrTime"},
      {"life energy", nullptr, [](auto& t) { t.Enter("Edit_LifeEnergy", "1234.5"); },
       {W{1, 6, 44224, 12345}, W{1, 6, 44225, 0}}, "Label_TotalWh"},
      {"key serial of 13 characters", nullptr, [](auto& t) { t.Enter("Edit_KeySN", "ABCDEFGHIJKLM"); },
       {W{1, 6, 24832, 0x4142}, W{1, 6, 24833, 0x4344}}, "Label_ZantorSN"},
      {"key serial of 12 characters posts nothing", nullptr, [](auto& t) { t.Enter("Edit_KeySN", "ABCDEFGHIJKL"); }, {},
       nullptr},
      {"string current DC1/2 enable", nullptr, [](auto& t) { t.Click("Btn_StrCurrentEnableDC12"); },
       {W{1, 6, 48931, 0x0909}, W{1, 6, 48932, 0}}, nullptr},
      {"max current per phase", nullptr, [](auto& t) { t.Enter("Edit_MaxIacPhase", "12.34"); }, {W{1, 6, 48165, 1234}},
       "Label_MaxIacPhase"},
      // Scale word of every unit: power in tens of watts.
      {"max apparent power, rated-power divisor", nullptr, [](auto& t) { t.Enter("Edit_MaxApparentPower", "5000"); },
       {W{1, 6, 48166, 500}}, "Label_MaxApparentPower"},
      {"max power, Single", nullptr, [](auto& t) { t.Enter("Edit_MaxPower", "5000"); }, {W{1, 6, 33595, 500}},
       "Label_MaxPower"},
  };
  F->DesignMode = 1;  // the access check has its own test
  for (int reg : {33584, 824, 825, 829, 33576, 33577, 33593, 33594, 44224, 44225, 25411, 25412, 48931, 48932, 48933,
                  24665, 48165, 48166, 33595})
    Hold(reg);
  for (int reg = 24832; reg < 24839; ++reg) Hold(reg);
  for (int coil : {24641, 24576, 24640, 24642}) Sim.SetCoil(1, static_cast<uint16_t>(coil - 1), false);

  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Prepare) c.Prepare(*this);
    if (c.RedLabel) F->Bind<vcl::TLabel>(c.RedLabel)->Font->Color = vcl::clBlue;
    bool red = false;
    RunPass([&] {
      c.Fire(*this);
      red = c.RedLabel && Colour(c.RedLabel) == vcl::clRed;
      if (c.FirstWrites.empty()) {
        // Nothing posted: the pass goes on; close at once.
        EXPECT_EQ(F->Link.PendingCommand, 0);
      }
    });
    const std::vector<WireRequest> writes = Writes();
    ASSERT_GE(writes.size(), c.FirstWrites.size()) << ::testing::PrintToString(writes);
    for (size_t i = 0; i < c.FirstWrites.size(); ++i) EXPECT_EQ(writes[i], c.FirstWrites[i]) << i;
    if (c.FirstWrites.empty()) { EXPECT_TRUE(writes.empty()) << ::testing::PrintToString(writes); }
    if (c.RedLabel) { EXPECT_TRUE(red); }
    for (const WireRequest& w : c.FirstWrites)
      if (w.Function == 6) { EXPECT_EQ(Sim.Holding(1, static_cast<uint16_t>(w.Register - 1)), w.Value & 0xFFFF); }
    EXPECT_EQ(F->Link.PendingCommand, 0);
  }
}

TEST_F(MainPageJobsWindow, RemotePictureShowsTheNewStateAtOnce) {
  struct Case {
    uint8_t RemoteOn;
    int Written;
    const char* Picture;
  };
  Sim.SetCoil(1, 24575, false);
  auto* image = F->Bind<vcl::TImage>("Image_InvRemote");
  for (const Case& c : {Case{0, 0xFF00, "Image_StringSwitchON"}, Case{1, 0, "Image_StringSwitchOFF"}}) {
    SCOPED_TRACE(c.Picture);
    RunPass([&] {
      F->RemoteOn = c.RemoteOn;
      image->Click();
      // The status block is hidden, so the picture is the handler's until the next read.
      auto* source = F->Bind<vcl::TImage>(c.Picture);
      for (int x : {0, 30, 59})
        for (int y : {0, 10, 19})
          EXPECT_EQ(image->Picture->Bitmap->GetPixel(x, y), source->Picture->Bitmap->GetPixel(x, y)) << x << "," << y;
    });
    EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 5, 24576, c.Written}}));
  }
}

// ---- the access check of the maximum power ----

TEST_F(MainPageJobsWindow, MaxPowerAsksForTheCodeOnceAndRefusesAWrongOne) {
  F->DesignMode = 0;
  auto* label = F->Bind<vcl::TLabel>("Label_MaxPower");
  label->Font->Color = vcl::clBlue;
  struct Case {
    const char* Name;
    std::optional<std::string> Typed;  // answer to the input box; none: no box expected
    bool Accepted;                     // false: cancelled
    bool Posted;
  };
  const Case cases[] = {
      {"wrong code", "1234", true, false},
      {"cancelled", "", false, false},
      {"right code", kRightCode, true, true},
      {"remembered", std::nullopt, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Dialogs.ClearRecords();
    F->Link.PendingCommand = 0;
    label->Font->Color = vcl::clBlue;
    if (c.Typed) Dialogs.PushText(*c.Typed, c.Accepted);
    Enter("Edit_MaxPower", "5000");
    const auto& records = Dialogs.Records();
    if (c.Typed) {
      ASSERT_FALSE(records.empty());
      EXPECT_EQ(records[0].kind, "InputQuery");
      EXPECT_EQ(records[0].caption, "Input Password Please");
      EXPECT_TRUE(records[0].masked);
    } else {
      EXPECT_TRUE(records.empty());
    }
    if (c.Posted) {
      EXPECT_EQ(F->Link.PendingCommand, cmd::CmdWriteRegister);
      EXPECT_EQ(F->Link.PendingAddress, 33595);
      EXPECT_EQ(label->Font->Color, vcl::clRed);
    } else {
      EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Password Error"});
      EXPECT_EQ(F->Link.PendingCommand, 0);
      EXPECT_EQ(label->Font->Color, vcl::clBlue);
      EXPECT_TRUE(F->EnteredAccessCode.empty());
    }
  }
  // The typed code is never kept in the clear anywhere a dialog or message shows.
  for (const auto& r : Dialogs.Records()) EXPECT_EQ(r.text.find(kRightCode), std::string::npos);
  F->Link.PendingCommand = 0;
}

// ---- the maximum power of every inverter ----

struct MaxPowerCase {
  const char* Name;
  std::vector<std::optional<uint16_t>> ScaleWords;  // per unit; none: its scale block is missing
  std::vector<std::optional<int>> Written;          // 33595 per unit; none: not written
  std::vector<std::string> Messages;
  const char* TypedAfterPost = nullptr;  // the edit changed before the executor runs
};

TEST_F(MainPageJobsWindow, MaxPowerUnderBroadcastScalesForEachInverterWithItsOwnFactor) {
  const std::vector<MaxPowerCase> cases = {
      {"three factors", {kScalePower10, kScalePower1, kScalePower100}, {500, 5000, 50}, {}},
      {"unit 2 gives no scale", {kScalePower10, std::nullopt, kScalePower100}, {500, std::nullopt, 50},
       {MaxPowerSkippedText({2})}},
      {"the text as it is when the job runs", {kScalePower10, kScalePower1, kScalePower100}, {600, 6000, 60}, {}, "6000"},
  };
  F->DesignMode = 1;
  ChooseBroadcast(true);
  for (const MaxPowerCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Sim.ClearFaults();
    for (uint8_t u = 1; u <= 3; ++u) {
      Sim.SetHolding(u, 33594, 7);
      const auto& sw = c.ScaleWords[u - 1];
      if (sw) {
        SetWords(true, 40963, polltest::IdentificationWords(*sw), u);
      } else {
        // Its scale read is refused (only the job reads input registers of this unit).
        sim::Fault refused;
        refused.Kind = sim::FaultKind::Exception;
        refused.Value = 2;
        refused.Unit = u;
        refused.Function = 4;
        refused.Times = -1;
        Sim.PushFault(refused);
      }
    }
    bool broadcastPosted = false;
    RunPass([&] {
      Enter("Edit_MaxPower", "5000");
      broadcastPosted = F->Link.PendingCommand == cmd::CmdMaxPowerAll && F->Link.PendingValue == 5000;
      if (c.TypedAfterPost) Type("Edit_MaxPower", c.TypedAfterPost);
    }, 3);
    EXPECT_TRUE(broadcastPosted);
    for (uint8_t u = 1; u <= 3; ++u) {
      const auto& w = c.Written[u - 1];
      EXPECT_EQ(Sim.Holding(u, 33594), w ? *w : 7) << int(u);
    }
    EXPECT_EQ(Dialogs.Messages(), c.Messages);
    // The form's factor stays the current inverter's (unit 1: tens of watts).
    EXPECT_EQ(F->ScalePower, 10);
    EXPECT_EQ(F->Link.CurrentSlaveId, 1);
  }
}

// With the monitor profile's factors set to work the identification block takes them in place of
// the scale word; the job does the same for every listed inverter, Single divides the same way.
TEST_F(MainPageJobsWindow, MaxPowerTakesTheProfileFactorWhenTheProfileSetsThem) {
  F->DesignMode = 1;
  F->ScaleFactorWork = 1;
  F->ProfileScalePower = 100;
  for (uint8_t u = 1; u <= 3; ++u) {
    Sim.SetHolding(u, 33594, 7);
    SetWords(true, 40963, polltest::IdentificationWords(u == 2 ? kScalePower1 : kScalePower10), u);
  }
  ChooseBroadcast(true);
  RunPass([&] { Enter("Edit_MaxPower", "5000"); }, 3);
  for (uint8_t u = 1; u <= 3; ++u) EXPECT_EQ(Sim.Holding(u, 33594), 50) << int(u);
  EXPECT_EQ(F->ScalePower, 100);
  ChooseBroadcast(false);
  RunPass([&] { Enter("Edit_MaxPower", "3000"); }, 3);
  EXPECT_EQ(Sim.Holding(1, 33594), 30);
  EXPECT_EQ(Sim.Holding(2, 33594), 50);
  EXPECT_TRUE(Dialogs.Messages().empty()) << ::testing::PrintToString(Dialogs.Messages());
}

// ---- the protocol switch ----

TEST_F(MainPageJobsWindow, ProtocolSwitchAsksFirstAndWritesEveryListedInverter) {
  struct Case {
    const char* Name;
    const char* Image;
    bool Broadcast;
    std::optional<int> Answer;  // the Yes/No box, when asked
    std::vector<uint8_t> Units;  // those written
    int Value;
  };
  const Case cases[] = {
      {"SunSpec answered No", "Image_ZantorSun", true, vcl::IDNO, {}, 5},
      {"SunSpec answered Yes, Broadcast", "Image_ZantorSun", true, vcl::IDYES, {1, 2, 3}, 5},
      {"SunSpec answered Yes, Single", "Image_ZantorSun", false, vcl::IDYES, {1}, 5},
      {"Zantor, Broadcast", "Image_SunZantor", true, std::nullopt, {1, 2, 3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (uint8_t u = 1; u <= 3; ++u) Sim.SetHolding(u, 801, 1);
    ChooseBroadcast(c.Broadcast);
    if (c.Answer) Dialogs.PushResult(*c.Answer);
    RunPass([&] { Click(c.Image); }, 3);
    std::vector<WireRequest> expected;
    for (uint8_t u : c.Units) expected.push_back({u, 6, 802, c.Value});
    EXPECT_EQ(Writes(), expected);
    const auto& r = Dialogs.Records();
    size_t next = 0;
    if (c.Answer) {
      ASSERT_GE(r.size(), 1u);
      EXPECT_EQ(r[0].text, "Are you sure to change protocol?");
      EXPECT_EQ(r[0].caption, "Warning");
      EXPECT_EQ(r[0].flags & 0xF, vcl::MB_YESNO);
      next = 1;
    }
    if (c.Units.empty()) {
      EXPECT_EQ(r.size(), next);
    } else {
      ASSERT_EQ(r.size(), next + 1);
      EXPECT_EQ(r[next].text, "Check Protocol Please");
    }
    EXPECT_EQ(F->Link.CurrentSlaveId, 1);
  }
}

// ---- the energy clone ----

class EnergyCloneWindow : public MainPageJobsWindow {
 public:
  void SetUp() override {
    MainPageJobsWindow::SetUp();
    for (size_t k = 0; k < History1->Day.size(); ++k) History1->Day[k] = static_cast<int32_t>((k * 97 + 5) % 65536);
    for (size_t k = 0; k < History1->Month.size(); ++k) History1->Month[k] = static_cast<int32_t>(65535 - k * 3);
    const uint16_t totals[] = {0x0001, 0x86A0, 0x0000, 0x2710};
    for (int i = 0; i < 4; ++i) Sim.SetInput(1, static_cast<uint16_t>(kTotalsIn + i), totals[i]);
    for (int i = 0; i < 7; ++i) Sim.SetHolding(1, static_cast<uint16_t>(kSerial + i), static_cast<uint16_t>(0x4100 + i));
    // What the write needs on unit 2: the save register, the totals and the serial number.
    Sim.SetHolding(2, kSave, 0);
    for (int i = 0; i < 4; ++i) Sim.SetHolding(2, static_cast<uint16_t>(kTotalsOut + i), 0);
    for (int i = 0; i < 7; ++i) Sim.SetHolding(2, static_cast<uint16_t>(kSerial + i), 0);
  }
};

TEST_F(EnergyCloneWindow, ReadOnOneInverterThenWriteIntoAnotherCopiesEveryPage) {
  EXPECT_TRUE(Enabled("Btn_ReadEnergy"));
  EXPECT_FALSE(Enabled("Btn_WriteEnergy"));
  bool bothDisabled = false;
  RunPass([&] {
    Click("Btn_ReadEnergy");
    bothDisabled = !Enabled("Btn_ReadEnergy") && !Enabled("Btn_WriteEnergy");
  });
  EXPECT_TRUE(bothDisabled);
  EXPECT_TRUE(Enabled("Btn_ReadEnergy"));
  EXPECT_TRUE(Enabled("Btn_WriteEnergy"));
  EXPECT_NE(Caption("Label_EnergyDsp"), "");

  // The user picks the second inverter while polling, then writes.
  int selected = 0;
  RunPass([&] {
    SelectInTree(1);
    selected = F->Link.CurrentSlaveId;
    Click("Btn_WriteEnergy");
    bothDisabled = !Enabled("Btn_ReadEnergy") && !Enabled("Btn_WriteEnergy");
  });
  EXPECT_TRUE(bothDisabled);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(History2->Day, History1->Day);
  EXPECT_EQ(History2->Month, History1->Month);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Sim.Holding(2, static_cast<uint16_t>(kSerial + i)), 0x4100 + i);
  EXPECT_TRUE(Enabled("Btn_ReadEnergy"));
  EXPECT_TRUE(Enabled("Btn_WriteEnergy"));
  EXPECT_TRUE(Dialogs.Messages().empty()) << ::testing::PrintToString(Dialogs.Messages());
}

TEST_F(EnergyCloneWindow, WriteWithoutACompleteCopyIsRefusedAndPollingGoesOn) {
  // A write posted before any read (the button is disabled then; the post reaches the executor
  // all the same, as any pending code does).
  std::vector<int32_t> before = History2->Day;
  RunPass([&] {
    SelectInTree(1);
    PostPending(F->Context, cmd::CmdWriteEnergyHistory, std::nullopt, std::nullopt);
  });
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{kEnergyWriteRefused});
  EXPECT_TRUE(Writes().empty()) << ::testing::PrintToString(Writes());
  EXPECT_EQ(History2->Day, before);
  // A refusal is no line failure: the command is done and the cycle polled on until closed.
  EXPECT_EQ(F->Link.PendingCommand, 0);
  EXPECT_TRUE(Enabled("Btn_ReadEnergy"));
  EXPECT_FALSE(Enabled("Btn_WriteEnergy"));
}

// Another entry made before the transfer ran replaces it: nothing of the transfer is sent and its
// buttons are usable again ("Write" still only with a complete copy).
TEST_F(EnergyCloneWindow, ATransferReplacedBeforeItRunsGivesItsButtonsBack) {
  Hold(33584);
  bool bothDisabled = false;
  RunPass([&] {
    Click("Btn_ReadEnergy");
    bothDisabled = !Enabled("Btn_ReadEnergy") && !Enabled("Btn_WriteEnergy");
    Enter("Edit_RLimit", "1500");
  });
  EXPECT_TRUE(bothDisabled);
  EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 6, 33584, 1500}}));
  EXPECT_FALSE(EnergyCopyComplete(F->Link));
  EXPECT_TRUE(Enabled("Btn_ReadEnergy"));
  EXPECT_FALSE(Enabled("Btn_WriteEnergy"));

  // With a complete copy the write is posted and replaced in the same way: both come back.
  RunPass([&] { Click("Btn_ReadEnergy"); });
  ASSERT_TRUE(EnergyCopyComplete(F->Link));
  RunPass([&] {
    Click("Btn_WriteEnergy");
    bothDisabled = !Enabled("Btn_ReadEnergy") && !Enabled("Btn_WriteEnergy");
    Enter("Edit_RLimit", "1400");
  });
  EXPECT_TRUE(bothDisabled);
  EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 6, 33584, 1400}}));
  EXPECT_TRUE(Enabled("Btn_ReadEnergy"));
  EXPECT_TRUE(Enabled("Btn_WriteEnergy"));
  EXPECT_TRUE(Dialogs.Messages().empty()) << ::testing::PrintToString(Dialogs.Messages());
}

// A transfer the command lock refuses is not attempted either: its buttons come back with the refusal.
TEST_F(EnergyCloneWindow, ATransferRefusedByTheLockGivesItsButtonsBack) {
  F->DesignMode = 0;
  F->CommandLocked = 1;
  RunPass([&] { Click("Btn_ReadEnergy"); });
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Lock: Permission denied"});
  EXPECT_FALSE(EnergyCopyComplete(F->Link));
  EXPECT_TRUE(Enabled("Btn_ReadEnergy"));
  EXPECT_FALSE(Enabled("Btn_WriteEnergy"));
}

TEST_F(EnergyCloneWindow, FailedReadLeavesBothButtonsDisabledAndEndsPolling) {
  // Unit 3 keeps no history: its first page read is refused.
  Sim.ClearRequests();
  PostWhen([this] { return Sim.RequestCount() >= 2; }, [this] {
    SelectInTree(2);
    Click("Btn_ReadEnergy");
  });
  OpenPort();  // returns when the cycle ends on the failure
  EXPECT_FALSE(Enabled("Btn_ReadEnergy"));
  EXPECT_FALSE(Enabled("Btn_WriteEnergy"));
  EXPECT_FALSE(EnergyCopyComplete(F->Link));
  EXPECT_FALSE(Dialogs.Messages().empty());
}

}  // namespace
