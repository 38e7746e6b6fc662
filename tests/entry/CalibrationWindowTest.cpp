// The input calibration and the string-current gain check as a user runs them on the main window
// loaded from the form files: an input chosen, references typed with Enter, the check button
// clicked, each during polling against the test inverter and performed at the end of the pass.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/InstallationSettings.h"
#include "EntryTestSupport.h"
#include "entry/CalibrationCommands.h"
#include "sim/ServiceScripts.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

class CalibrationWindow : public entrytest::EntryWindowTest {
 protected:
  void SetUp() override {
    EntryWindowTest::SetUp();
    ReadyToOpen();
    // The identification panel keeps the passes going around the commands.
    GiveVersionPanel();
  }
  void BeforeStart() override { Sim.AddUnit(2, true); }

  void Type(const char* edit, const std::string& text) {
    auto* e = F->Bind<vcl::TEdit>(edit);
    e->TypeText(text);
    e->KeyDown(vcl::VK_RETURN);
  }
  bool Idle() const { return F->Link.PendingCommand == 0; }
  std::vector<WireRequest> Writes() const { return WiresOf({6}); }
};

// What each control posts when the user acts on it: the code and the value, no register, no red
// label; the button posts its code alone.
TEST_F(CalibrationWindow, ControlsPostTheirCodes) {
  struct Case {
    const char* Control;
    const char* Input;  // typed text, an item, or "" for a click
    int32_t Command;
    int16_t Value;
  };
  const Case cases[] = {
      {"Combo_GainSelect", "Input3", 1000, 2},
      {"Combo_GainSelect", "Input6", 1000, 5},
      {"Edit_GainCaliVdcLow", "230", 1001, 2300},
      {"Edit_GainCaliVdcHigh", "400.5", 1005, 4005},
      {"Edit_GainCaliIdcLow", "5.25", 1002, 525},
      {"Edit_GainCaliIdcHigh", "12.5", 1006, 1250},
      {"Edit_GainCaliPdcLow", "1000", 1003, 1000},
      {"Edit_GainCaliPdcHigh", "2500.9", 1007, 2500},
      {"Btn_CheckScGain", "", 928, 4242},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " " + c.Input);
    F->Link.PendingAddress = 4242;
    F->Link.PendingValue = 4242;
    F->Link.PendingCommand = 0;
    vcl::TComponent* control = F->FindComponent(c.Control);
    if (auto* combo = dynamic_cast<vcl::TComboBox*>(control)) {
      const int i = combo->Items->IndexOf(c.Input);
      ASSERT_GE(i, 0);
      combo->SelectItem(i);
    } else if (dynamic_cast<vcl::TEdit*>(control) != nullptr) {
      Type(c.Control, c.Input);
    } else {
      ASSERT_NE(dynamic_cast<vcl::TButton*>(control), nullptr);
      dynamic_cast<vcl::TButton*>(control)->Click();
    }
    EXPECT_EQ(F->Link.PendingCommand, c.Command);
    EXPECT_EQ(F->Link.PendingValue, c.Value);
    EXPECT_EQ(F->Link.PendingAddress, 4242) << "no register is posted";
    EXPECT_TRUE(Dialogs.Messages().empty());
    EXPECT_TRUE(Sim.Requests().empty()) << "a handler never talks to the inverter";
  }
  EXPECT_EQ(Caption("Label_GainSelect"), "??");

  // Text that is no number posts nothing (a reference of 0 would make a point of its own).
  F->Link.PendingCommand = 0;
  Type("Edit_GainCaliVdcLow", "abc");
  EXPECT_EQ(F->Link.PendingCommand, 0);
  EXPECT_EQ(Dialogs.Messages().size(), 1u);
}

// "Input1" chosen, then 230.0 V typed at a reading of 1150 and 460.0 V at a reading of 2300.
TEST_F(CalibrationWindow, TypedReferencesCalibrateTheChosenInput) {
  ShowGroup("Group_CalibrateInput");
  SetWords(false, 800, {0});
  SetWords(false, 33536, std::vector<uint16_t>(13, 0));
  sim::SetRawAdc(Sim, 1, 1150, 0, 0);
  auto* combo = F->Bind<vcl::TComboBox>("Combo_GainSelect");
  ASSERT_EQ(combo->Items->IndexOf("Input1"), 0);
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [combo] { combo->SelectItem(0); });
  PostWhen([this] { return Sim.Holding(1, 800 - 1) == 48 && Idle(); }, [this] { Type("Edit_GainCaliVdcLow", "230.0"); });
  PostWhen([this] { return Sim.Holding(1, 33539 - 1) == 8192 && Idle(); },
           [this] {
             sim::SetRawAdc(Sim, 1, 2300, 0, 0);
             Type("Edit_GainCaliVdcHigh", "460.0");
           });
  PostWhen([this] { return Sim.Holding(1, 33537 - 1) == 8192 && Idle(); }, [this] { ClosePort(); });
  OpenPort();

  EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 6, 33536, 48},
                                                 {1, 6, 800, 48},
                                                 {1, 6, 33538, 1150},
                                                 {1, 6, 33539, 8192},
                                                 {1, 6, 33537, 8192}}));
  EXPECT_EQ(Caption("Label_GainSelect"), "0");
  EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"1150"}));
  EXPECT_EQ(F->Link.GainCali[0].RefLow[0], 2300);
  EXPECT_EQ(F->Link.GainCali[0].RawLow[0], 1150);
}

// A click on "Check" with two listed inverters: 37 lines each and the result.
TEST_F(CalibrationWindow, CheckButtonJudgesEveryListedInverter) {
  ShowGroup("Group_StringCurrentSetting");
  ListUnitTwo();
  struct Case {
    const char* Name;
    int BadUnit;
    const char* Result;
    vcl::TColor Colour;
  };
  const Case cases[] = {{"all matching", 0, "Pass", vcl::clBlue}, {"unit 2 step 7 B off", 2, "Fail", vcl::clRed}};
  auto* result = F->Bind<vcl::TLabel>("Label_ResultScGain");
  auto* list = F->Bind<vcl::TRichEdit>("List_ScGain");
  EXPECT_EQ(result->Caption.Get(), "Result:");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (uint8_t u : {1, 2}) {
      SetWords(false, sim::kScGainStepRegister, {0}, u);
      std::vector<sim::ScGainReadings> steps = sim::ScGainAllGood();
      if (u == c.BadUnit) steps[7][1] = 136;
      sim::ScriptScGainCheck(Sim, u, steps);
    }
    Sim.ClearRequests();
    Dialogs.ClearRecords();
    auto clicked = std::make_shared<bool>(false);
    PostWhen([this] { return Sim.RequestCount() >= 1; },
             [this, clicked] {
               F->Bind<vcl::TButton>("Btn_CheckScGain")->Click();
               *clicked = true;
             });
    PostWhen([this, clicked, result] { return *clicked && Idle() && result->Caption.Get() != "Test"; },
             [this] { ClosePort(); });
    OpenPort();

    ASSERT_EQ(list->Lines->Count(), 2 * 37);
    EXPECT_EQ(list->Lines->Strings(0), "Inverter ID: 1");
    EXPECT_EQ(list->Lines->Strings(37), "Inverter ID: 2");
    EXPECT_EQ(list->Lines->Strings(37 + 1 + 3 * 7 + 1), c.BadUnit ? "PV4_B_B: Fail" : "PV4_B_B: Pass");
    EXPECT_EQ(result->Caption.Get(), c.Result);
    EXPECT_EQ(result->Font->Color.Get(), c.Colour);
    EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Done"}));
    EXPECT_EQ(F->Link.CurrentSlaveId, 1);
    int stepWrites = 0;
    for (const WireRequest& r : Writes()) stepWrites += r.Register == sim::kScGainStepRegister;
    EXPECT_EQ(stepWrites, 24);
  }
}

}  // namespace
