// The Ctrl level 1 page's active power, frequency response, reactive power and cos phi entries on
// the window loaded from the form files: each entry posts what its row says through its own
// control, the Ind/Cap selectors give the sign by the row they show, and combo text that names no
// item posts nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/InstallationSettings.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "EntryTestSupport.h"
#include "PendingPrint.h"
#include "vcl/Graphics.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

class Ctrl1PowerEntry : public entrytest::EntryWindowTest {
 protected:
  // Text typed then Enter, or an item chosen by its text; nothing else takes an entry here.
  void Enter(const std::string& control, const std::string& text) { UserEntry(control, text, false); }
};

PendingFields P(int32_t address, int32_t value) {
  return {address, static_cast<int16_t>(value & 0xFFFF), 0, cmd::CmdWriteRegister};
}

TEST_F(Ctrl1PowerEntry, EachEntryPostsItsRowThroughItsControl) {
  struct Case {
    const char* Control;
    std::string Input;
    PendingFields Want;
    const char* Label;
  };
  const std::vector<Case> cases = {
      // Active power, P-F control, P(U)
      {"Combo_PowerManageMode", "Enable", P(798, 1), "Label_PowerManageMode"},
      {"Edit_PowerManage", "80", P(799, 80), "Label_PowerManage"},
      {"Edit_ActiveSlopeFall", "12", P(48527, 12), "Label_ActiveSlopeFall"},
      {"Combo_PROFRMode", "Limit via Current Power", P(48640, 2), "Label_PROFRMode"},
      {"Edit_FacStart", "50.2", P(48642, 5020), "Label_FacStart"},
      {"Edit_PF_ReocveryTime", "600", P(48646, 60000), "Label_PF_ReocveryTime"},
      {"Edit_PF_ReocveryTime", "0.01", P(48646, 1), "Label_PF_ReocveryTime"},
      {"Edit_FHighOFF1", "51.5", P(33568, 5150), "Label_FHighOFF1"},
      {"Combo_PROFRMode_Under", "Limit via Rated Power", P(48653, 1), "Label_PROFRMode_Under"},
      {"Edit_FacRec_Under", "49.9", P(48651, 4990), "Label_FacRec_Under"},
      {"Edit_ProvrLockInV", "230.5", P(48548, 2305), "Label_ProvrLockInV"},
      {"Edit_ReDelayT1", "1.25", P(48783, 125), "Label_ReDelayT1"},
      // Japanese active power: index is the percentage, the slope writes its number.
      {"Combo_JapanActivePercentage", "37", P(25362, 37), "Label_JapanActivePercentage"},
      {"Combo_JapanActiveSlope", "540", P(25363, 540), "Label_JapanActiveSlope"},
      {"Combo_JapanPowerManage", "RATED", P(25361, 1), "Label_JapanPowerManage"},
      {"Edit5", "255.5", P(48549, 2555), "Label422"},
      // FSM and ROCOF
      {"Edit_FSM_LockinPowerPercent", "2.5", P(48254, 25), "Label_FSM_LockinPowerPercent"},
      {"Combo_ROCOF_Mode", "Invalid", P(48238, 0xFFFF), "Label_ROCOF_Mode"},
      {"Combo_ROCOF_Mode", "Enable", P(48238, 1), "Label_ROCOF_Mode"},
      {"Edit_ROCOF_TripTime", "150", P(48240, 150), "Label_ROCOF_TripTime"},
      // Reactive modes and curves
      {"Combo_ReactiveMode", "Q(P) 24/7 ", P(33616, 15), "Label_ReactiveMode"},
      {"Combo_ReactiveModeForJapan", "Voltage suppression", P(33616, 8), "Label_ReactiveMode"},
      {"Edit_ReDelayT", "3", P(33633, 300), "Label_ReDelayT"},
      {"Edit_PowerLow", "20", P(33621, 20), "Label_PowerLow"},
      {"Edit_UacLockOut", "5", P(33637, 5), "Label_UacLockOut"},
      {"Combo_ResponseDelay", "7", P(33638, 700), "Label_ResponseDelay"},
      {"Combo_QofU_Vref_Mode", "Enable", P(48888, 1), "Label_QofU_Vref_Mode"},
      {"Edit_QU_Vmin", "253.5", P(48808, 2535), "Label_QU_Vmin"},
      {"Edit_ConstQ_Percent", "-20", P(48799, -20), "Label_ConstQ_Percent"},
      {"Edit_Response_Delay", "0.5", P(48815, 50), "Label_Response_Delay"},
      {"Edit_CosphiOfU_UpperLimit", "0.9", P(48817, 900), "Label_CosphiOfU_UpperLimit"},
      {"Edit_CosphiOfU_Lockout", "10", P(48824, 10), "Label_CosphiOfU_Lockout"},
      {"Edit_VoltageSuppression_PF", "0.95", P(48791, 95), "Label_VoltageSuppression_PF"},
      {"Combo_ReactiveNightMode", "Q of Pac 24/7", P(48766, 15), "Label_ReactiveNightMode"},
      {"Combo_ReactiveNightMode", "Disable", P(48766, 0), "Label_ReactiveNightMode"},
  };
  for (const int resolution : {0, 1}) {
    F->CosPhiResolutionFlag = resolution;  // plays no part in any of these rows
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.Control) + " '" + c.Input + "' resolution " + std::to_string(resolution));
      ResetPending();
      F->Bind<vcl::TLabel>(c.Label)->Font->Color = vcl::clBlue;
      Enter(c.Control, c.Input);
      EXPECT_EQ(LivePending(F->Link), c.Want);
      EXPECT_EQ(Colour(c.Label), vcl::clRed);
    }
  }
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// A sign is negated when the selector shows "Cap" with inductive positive, or "Ind" with it
// reversed; a typed minus sign is negated again.
TEST_F(Ctrl1PowerEntry, IndCapSelectorTopRowGivesTheSign) {
  struct Row {
    const char* Edit;
    const char* Selector;
    const char* Text;
    int32_t Hundredths, HundredthsReg, Thousandths, ThousandthsReg;  // as typed, before the sign
  };
  const std::vector<Row> rows = {
      {"Edit_FixCos", "List_CosRange", "0.95", 95, 33617, 950, 48795},
      {"Edit_CosUp", "List_CosUp", "0.9", 90, 33619, 900, 48796},
      {"Edit_CosLow", "List_CosLow", "-0.8", -80, 33620, -800, 48797},
      {"Edit_FixKvar", "List_FixKvar", "30", 30, 33624, 30, 33624},
      {"Edit_KvarUp", "List_KvarUp", "44", 44, 33626, 44, 33626},
      {"Edit_KvarLow", "List_KvarLow", "-10", -10, 33627, -10, 33627},
      {"Edit_CosphiOfU_UpperLimit", "List_CosphiOfU_UpperLimit", "0.9", 900, 48817, 900, 48817},
      {"Edit_CosphiOfU_LowerLimit", "List_CosphiOfU_LowerLimit", "0.85", 850, 48818, 850, 48818},
  };
  for (const Row& r : rows) {
    auto* selector = F->Bind<vcl::TListBox>(r.Selector);
    EXPECT_EQ(selector->TopIndex.Get(), 0);  // a fresh page shows "Ind"
    for (int top : {0, 1})
      for (int flag : {0, 1})
        for (int resolution : {0, 1}) {
          SCOPED_TRACE(std::string(r.Edit) + " top " + std::to_string(top) + " flag " + std::to_string(flag) +
                       " resolution " + std::to_string(resolution));
          ResetPending();
          selector->TopIndex = top;
          selector->ItemIndex = 1 - top;  // the selection plays no part
          F->ReactiveSignFlag = flag;
          F->CosPhiResolutionFlag = resolution;
          Enter(r.Edit, r.Text);
          const bool negate = (top == 1 && flag == 0) || (top == 0 && flag == 1);
          const int32_t typed = resolution == 1 ? r.Thousandths : r.Hundredths;
          const int32_t reg = resolution == 1 ? r.ThousandthsReg : r.HundredthsReg;
          EXPECT_EQ(LivePending(F->Link), P(reg, negate ? -typed : typed));
        }
    selector->TopIndex = 0;
  }
  // The worked example: 0.95 with "Cap" shown is 0xFFA1.
  ResetPending();
  F->ReactiveSignFlag = 0;
  F->CosPhiResolutionFlag = 0;
  F->Bind<vcl::TListBox>("List_CosRange")->TopIndex = 1;
  Enter("Edit_FixCos", "0.95");
  EXPECT_EQ(F->Link.PendingValue & 0xFFFF, 0xFFA1);
  F->Bind<vcl::TListBox>("List_CosRange")->TopIndex = 0;
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// Entries that post nothing keep the pending command and the label's colour.
TEST_F(Ctrl1PowerEntry, RefusedEntriesPostNothing) {
  struct Case {
    const char* Control;
    const char* Text;
    const char* Label;
    bool Message;
  };
  const std::vector<Case> cases = {
      {"Edit_PF_ReocveryTime", "600.01", "Label_PF_ReocveryTime", false},  // above the cap, unseen
      // Strict integers raise the conversion error through the application's handler, not a dialog.
      {"Edit_PowerManage", "12a", "Label_PowerManage", false},
      {"Edit_FixKvar", "3x", "Label_FixKvar", false},
      {"Edit_ActiveSlope", "abc", "Label_ActiveSlope", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " " + c.Text);
    ResetPending();
    F->Bind<vcl::TLabel>(c.Label)->Font->Color = vcl::clBlue;
    Enter(c.Control, c.Text);
    EXPECT_EQ(F->Link.PendingCommand, 0);
    EXPECT_EQ(F->Link.PendingAddress, kUntouched);
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
    EXPECT_EQ(Dialogs.Messages().empty(), !c.Message);
  }
}

// A typed text that matches no item names no choice: index combos post nothing (not 0xFFFF), the
// response delay still writes its typed number.
TEST_F(Ctrl1PowerEntry, TypedComboTextMatchingNoItemPostsNothing) {
  struct Case {
    const char* Combo;
    const char* Label;
  };
  const std::vector<Case> cases = {
      {"Combo_PowerManageMode", "Label_PowerManageMode"}, {"Combo_PROFRMode", "Label_PROFRMode"},
      {"Combo_ProvrMode", "Label_ProvrMode"},             {"Combo_FSM_Mode", "Label_FSM_Mode"},
      {"Combo_ROCOF_Mode", "Label_ROCOF_Mode"},           {"Combo_ReactiveMode", "Label_ReactiveMode"},
      {"Combo_QTMode", "Label_QTMode"},                   {"Combo_ReactiveNightMode", "Label_ReactiveNightMode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Combo);
    ResetPending();
    F->Bind<vcl::TLabel>(c.Label)->Font->Color = vcl::clBlue;
    F->Bind<vcl::TComboBox>(c.Combo)->TypeText("nothing like an item");
    EXPECT_EQ(F->Link.PendingCommand, 0);
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
  }
  ResetPending();
  F->Bind<vcl::TComboBox>("Combo_ResponseDelay")->TypeText("12");
  EXPECT_EQ(LivePending(F->Link), P(33638, 1200));
}

// A resolution option other than 0 or 1 names no register: the cos phi steps post nothing and say so.
TEST_F(Ctrl1PowerEntry, CosPhiStepRefusesAnUnknownResolution) {
  for (const char* edit : {"Edit_FixCos", "Edit_CosUp", "Edit_CosLow"}) {
    for (int resolution : {2, -1}) {
      SCOPED_TRACE(std::string(edit) + " " + std::to_string(resolution));
      ResetPending();
      F->CosPhiResolutionFlag = resolution;
      Enter(edit, "0.9");
      EXPECT_EQ(F->Link.PendingCommand, 0);
      EXPECT_EQ(F->Link.PendingValue, kUntouched);
      EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{kCosPhiResolutionInvalid});
    }
  }
  F->CosPhiResolutionFlag = 0;
}

TEST_F(Ctrl1PowerEntry, HiddenEditsStayHidden) {
  for (const char* name : {"Edit_Statism", "Edit_PF_ReocveryTime_Under"})
    EXPECT_FALSE(F->Bind<vcl::TEdit>(name)->Visible.Get()) << name;
}

}  // namespace

namespace {

// 0.95 typed with "Cap" shown reaches the inverter as 0xFFA1 after the pass and reads back blue.
TEST_F(Ctrl1PowerEntry, FixedCosPhiReachesTheInverterAndReadsBackBlue) {
  ReadyToOpen();
  auto* panel = F->Bind<vcl::TPanel>("Group_ReactivePower");
  panel->Height = panel->Tag;
  panel->Visible = true;
  SetWords(false, 33616, {1, 90});
  SetWords(false, 33624, {0, 0, 0, 0, 0, 0, 0, 0, 0, 100});
  F->ReactiveSignFlag = 0;
  F->CosPhiResolutionFlag = 0;
  F->Bind<vcl::TListBox>("List_CosRange")->TopIndex = 1;
  auto reads = [this] {
    int n = 0;
    for (const polltest::WireRequest& r : Wire()) n += r.Function == 3 && r.Register == 33616;
    return n;
  };
  auto readsAtWrite = std::make_shared<int>(0);
  polltest::PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { Enter("Edit_FixCos", "0.95"); });
  polltest::PostWhen([this] { return Sim.Holding(1, 33617 - 1) == 0xFFA1 && F->Link.PendingCommand == 0; },
                     [reads, readsAtWrite] { *readsAtWrite = reads(); });
  polltest::PostWhen([reads, readsAtWrite] { return (*readsAtWrite > 0 && reads() > *readsAtWrite) || reads() > 60; },
                     [this] { ClosePort(); });
  OpenPort();
  F->Bind<vcl::TListBox>("List_CosRange")->TopIndex = 0;

  std::vector<polltest::WireRequest> writes;
  for (const polltest::WireRequest& r : Wire())
    if (r.Function == 6) writes.push_back(r);
  EXPECT_EQ(writes, (std::vector<polltest::WireRequest>{{1, 6, 33617, 0xFFA1}}));
  EXPECT_EQ(Sim.Holding(1, 33617 - 1), 0xFFA1);
  EXPECT_EQ(Colour("Label_FixCos"), vcl::clBlue);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// "Invalid" in the ROCOF mode box reaches the inverter as 0xFFFF and reads back blue.
TEST_F(Ctrl1PowerEntry, RocofInvalidReachesTheInverterAndReadsBackBlue) {
  ReadyToOpen();
  auto* panel = F->Bind<vcl::TPanel>("Group_ROCOF");
  panel->Height = panel->Tag;
  panel->Visible = true;
  SetWords(false, 48238, {0, 10, 100});
  auto reads = [this] {
    int n = 0;
    for (const polltest::WireRequest& r : Wire()) n += r.Function == 3 && r.Register == 48238;
    return n;
  };
  auto readsAtWrite = std::make_shared<int>(0);
  polltest::PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { Enter("Combo_ROCOF_Mode", "Invalid"); });
  polltest::PostWhen([this] { return Sim.Holding(1, 48238 - 1) == 0xFFFF && F->Link.PendingCommand == 0; },
                     [reads, readsAtWrite] { *readsAtWrite = reads(); });
  polltest::PostWhen([reads, readsAtWrite] { return (*readsAtWrite > 0 && reads() > *readsAtWrite) || reads() > 60; },
                     [this] { ClosePort(); });
  OpenPort();

  std::vector<polltest::WireRequest> writes;
  for (const polltest::WireRequest& r : Wire())
    if (r.Function == 6) writes.push_back(r);
  EXPECT_EQ(writes, (std::vector<polltest::WireRequest>{{1, 6, 48238, 0xFFFF}}));
  EXPECT_EQ(Colour("Label_ROCOF_Mode"), vcl::clBlue);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// "12" typed in the response delay box, shown while the inverter answers for it, reaches the
// inverter as 1200 hundredths and reads back as "12 sec" in blue.
TEST_F(Ctrl1PowerEntry, TypedResponseDelayReachesTheInverterAndReadsBack) {
  ReadyToOpen();
  auto* panel = F->Bind<vcl::TPanel>("Group_QUCtrl");
  panel->Height = panel->Tag;
  panel->Visible = true;
  SetWords(false, 33624, {0, 0, 10, 10, 2070, 2530, 2200, 2400, 25, 0, 0, 0, 20, 5});
  SetWords(false, 33638, {300});
  SetWords(false, 48888, {1, 30});
  auto reads = [this] {
    int n = 0;
    for (const polltest::WireRequest& r : Wire()) n += r.Function == 3 && r.Register == 33638;
    return n;
  };
  auto* box = F->Bind<vcl::TGroupBox>("Item_ResponseDelay");
  auto readsAtWrite = std::make_shared<int>(0);
  // The user types into the box only once the inverter's answer has shown it.
  polltest::PostWhen([box, reads] { return box->Visible.Get() && reads() >= 1; },
                     [this] { F->Bind<vcl::TComboBox>("Combo_ResponseDelay")->TypeText("12"); });
  polltest::PostWhen([this] { return Sim.Holding(1, 33638 - 1) == 1200 && F->Link.PendingCommand == 0; },
                     [reads, readsAtWrite] { *readsAtWrite = reads(); });
  polltest::PostWhen([reads, readsAtWrite] { return (*readsAtWrite > 0 && reads() > *readsAtWrite) || reads() > 60; },
                     [this] { ClosePort(); });
  OpenPort();

  std::vector<polltest::WireRequest> writes;
  for (const polltest::WireRequest& r : Wire())
    if (r.Function == 6) writes.push_back(r);
  EXPECT_EQ(writes, (std::vector<polltest::WireRequest>{{1, 6, 33638, 1200}}));
  EXPECT_TRUE(box->Visible.Get());
  EXPECT_EQ(Caption("Label_ResponseDelay"), "12 sec");
  EXPECT_EQ(Colour("Label_ResponseDelay"), vcl::clBlue);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

}  // namespace
