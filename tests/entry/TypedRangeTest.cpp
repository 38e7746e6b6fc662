// Typed values on the window loaded from the form files, against the test inverter: a typed value
// must fit the register as its page shows it when read back. A word shown unsigned takes no
// negative value (-5 V would be written as 0xFFCE and read back as 6548.6 V), a word shown signed no
// value above 32767; the message names the range in the units typed. The Ind/Cap sign is applied
// after the value is judged. Whether a register is shown signed is checked for every typed entry
// against what its read-back block makes of a word with every bit set, on a model whose values are
// unsigned and on one whose values are signed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/PollCycle.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "entry/EntryHandlers.h"
#include "entry/Executor.h"
#include "EntryTestSupport.h"
#include "PendingPrint.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

class TypedRange : public entrytest::EntryWindowTest {
 protected:
  void SetUp() override {
    EntryWindowTest::SetUp();
    OpenLinkDirect();
  }
  // Types `text` into `control` as a user does and runs the executor: either refused with `message`,
  // nothing posted or written, or `written` in `reg`, its label red until read back.
  void EnterAndExpect(const std::string& control, const char* text, int reg, std::optional<uint16_t> written,
                      const char* message, const std::string& label) {
    const uint16_t before = Sim.Holding(1, static_cast<uint16_t>(reg - 1));
    Sim.ClearRequests();
    ResetPending();
    UserEntry(control, text);
    if (F->Link.PendingCommand > 0) {
      ASSERT_EQ(ExecutePendingCommand(F->Context), 0);
    }
    const std::vector<polltest::WireRequest> writes = WiresOf({6});
    if (!written) {
      EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{message});
      EXPECT_TRUE(writes.empty());
      EXPECT_EQ(Sim.Holding(1, static_cast<uint16_t>(reg - 1)), before);
      EXPECT_EQ(Colour(label), vcl::clBlue);
      EXPECT_EQ(F->Link.PendingValue, kUntouched);
    } else {
      EXPECT_TRUE(Dialogs.Messages().empty());
      EXPECT_EQ(writes, (std::vector<polltest::WireRequest>{{1, 6, reg, *written}}));
      EXPECT_EQ(Sim.Holding(1, static_cast<uint16_t>(reg - 1)), *written);
      EXPECT_EQ(Colour(label), vcl::clRed);
    }
  }
  // The group panel that holds a control: group panels carry their full height in Tag.
  vcl::TPanel* GroupOf(vcl::TComponent* c) {
    for (auto* ctl = dynamic_cast<vcl::TControl*>(c); ctl; ctl = ctl->Parent.Get())
      if (auto* panel = dynamic_cast<vcl::TPanel*>(ctl); panel && panel->Tag > 0) return panel;
    return nullptr;
  }
};

const EntryRow& RowOf(const std::string& control) {
  const std::vector<EntryRow>& rows = EntryPageRows();
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const EntryRow& r) { return r.Control == control; });
  if (it == rows.end()) throw std::runtime_error("no row for " + control);
  return *it;
}

constexpr const char* kUnsignedTenths = "Please input a number from 0 to 6553.5";
constexpr const char* kSignedTenths = "Please input a number from -3276.8 to 3276.7";
constexpr const char* kSignedWhole = "Please input a number from -32768 to 32767";

// Each typed text is refused with its message and writes nothing, or is written as the word given.
TEST_F(TypedRange, TypedValuesFitTheRegisterAsItsPageShowsIt) {
  struct Case {
    const char* Control;
    const char* Text;
    int Register;
    std::optional<uint16_t> Written;  // none: refused
    const char* Message;              // the refusal's message
    int CapTop = 0;                   // the Ind/Cap list box's top row (1 shows "Cap")
  };
  const std::vector<Case> cases = {
      // U High Off, real x10, shown unsigned (0.1 V): nothing negative.
      {"Edit_UHighOFF", "-5", 33552, std::nullopt, kUnsignedTenths},
      {"Edit_UHighOFF", "-0.1", 33552, std::nullopt, kUnsignedTenths},
      {"Edit_UHighOFF", "6553.6", 33552, std::nullopt, kUnsignedTenths},
      {"Edit_UHighOFF", "abc", 33552, std::nullopt, kUnsignedTenths},
      {"Edit_UHighOFF", "", 33552, std::nullopt, kUnsignedTenths},
      {"Edit_UHighOFF", "0", 33552, 0, ""},
      {"Edit_UHighOFF", "6553.5", 33552, 65535, ""},
      {"Edit_UHighOFF", "253", 33552, 2530, ""},
      // A time in hundredths and an integer, both shown unsigned.
      {"Edit_UHighOFFTime", "-0.01", 33553, std::nullopt, "Please input a number from 0 to 655.35"},
      {"Edit_InverterID", "-1", 48163, std::nullopt, "Please input a number from 0 to 65535"},
      {"Edit_InverterID", "65535", 48163, 65535, ""},
      // The reclosure time goes to one of two registers, both shown unsigned.
      {"Edit_ReclosureSet", "-5", 48154, std::nullopt, "Please input a number from 0 to 65535"},
      // A Q(P) point's power, real x10, shown signed (tenths of a percent).
      {"Edit_QofP_P0", "40000", 48828, std::nullopt, kSignedTenths},
      {"Edit_QofP_P0", "3276.8", 48828, std::nullopt, kSignedTenths},
      {"Edit_QofP_P0", "-3276.9", 48828, std::nullopt, kSignedTenths},
      {"Edit_QofP_P0", "3276.7", 48828, 32767, ""},
      {"Edit_QofP_P0", "-3276.8", 48828, 0x8000, ""},
      {"Edit_QofP_P0", "-5", 48828, static_cast<uint16_t>(-50), ""},
      // An integer shown signed.
      {"Edit_ConstQ_Percent", "40000", 48799, std::nullopt, kSignedWhole},
      {"Edit_ConstQ_Percent", "32767", 48799, 32767, ""},
      {"Edit_ConstQ_Percent", "-32768", 48799, 0x8000, ""},
      // Ind/Cap entries: judged as typed, then negated while "Cap" is shown.
      {"Edit_QofP_Q0", "3276.8", 48829, std::nullopt, kSignedTenths, 1},
      {"Edit_QofP_Q0", "3276.7", 48829, static_cast<uint16_t>(-32767), "", 1},
      {"Edit_QofP_Q0", "12.5", 48829, 125, "", 0},
      {"Edit_KvarUp", "40000", 33626, std::nullopt, kSignedWhole, 1},
      {"Edit_KvarUp", "60", 33626, static_cast<uint16_t>(-60), "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " '" + c.Text + "'");
    const EntryRow& row = RowOf(c.Control);
    if (!row.SignSelector.empty()) F->Bind<vcl::TListBox>(row.SignSelector)->TopIndex = c.CapTop;
    const std::string label = EntryLabelName(row);
    F->Bind<vcl::TLabel>(label)->Font->Color = vcl::clBlue;
    SetWords(false, c.Register, {4321});
    EnterAndExpect(c.Control, c.Text, c.Register, c.Written, c.Message, label);
  }
}

// The model's type code, read by the identification block in every pass, decides whether its
// currents and powers are signed: 0x3107 (the shipped test inverter's) signs them, 0 does not.
constexpr uint16_t kUnsignedModel = 0x0000;
constexpr uint16_t kSignedModel = 0x3107;

std::string TypeCodeText(uint16_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "type 0x%04X", code);
  return text;
}

// The maximum current per phase is shown as its model shows currents, so that is the range it takes:
// on a signed model -1 A is written and read back as -1.00 A, and 400 A, which the register would
// hold only as -255.36 A, is refused. On an unsigned model it is the other way round.
TEST_F(TypedRange, MaxIacPhaseTakesTheRangeItsModelShows) {
  struct Case {
    uint16_t TypeCode;
    const char* Text;
    std::optional<uint16_t> Written;  // none: refused
    const char* Shown;                // the label after the next pass
    const char* Message = "";         // the refusal's message
  };
  const std::vector<Case> cases = {
      {kSignedModel, "-1", 0xFF9C, "-1.00 A"},
      {kSignedModel, "400", std::nullopt, "43.21 A", "Please input a number from -327.68 to 327.67"},
      {kSignedModel, "327.67", 32767, "327.67 A"},
      {kSignedModel, "-327.68", 0x8000, "-327.68 A"},
      {kUnsignedModel, "-1", std::nullopt, "43.21 A", "Please input a number from 0 to 655.35"},
      {kUnsignedModel, "400", 40000, "400.00 A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TypeCodeText(c.TypeCode) + " '" + c.Text + "'");
    GiveVersionPanel();
    SetWords(false, 25338, {c.TypeCode});
    SetWords(false, 48165, {4321, 100});
    ShowGroup("Group_RepoweringMode");
    ASSERT_EQ(RunPollPass(*F), 0);
    ASSERT_EQ(F->SignedValues, c.TypeCode == kSignedModel ? 1 : 0);
    ASSERT_EQ(F->Bind<vcl::TLabel>("Label_MaxIacPhase")->Caption.Get(), "43.21 A");
    EnterAndExpect("Edit_MaxIacPhase", c.Text, 48165, c.Written, c.Message, "Label_MaxIacPhase");
    ASSERT_EQ(RunPollPass(*F), 0);
    EXPECT_EQ(F->Bind<vcl::TLabel>("Label_MaxIacPhase")->Caption.Get(), c.Shown);
    EXPECT_EQ(Colour("Label_MaxIacPhase"), vcl::clBlue);
  }
}

// A power entry divided by the rated-power factor: the range is the register's times the factor.
TEST_F(TypedRange, DividedEntriesNameTheRangeInWatts) {
  F->ScalePower = 10;
  ResetPending();
  const EntryRow& row = RowOf("Edit_MaxPower");
  ASSERT_TRUE(row.DivisorWhenSingle);
  EntryRow plain = row;
  plain.AccessCheck = false;  // the access code is another test's matter
  F->Bind<vcl::TEdit>("Edit_MaxPower")->Text = "-50";
  EXPECT_FALSE(RunEntryRow(F->Context, plain, nullptr));
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Please input a number from 0 to 655350"});
  ResetPending();
  F->Bind<vcl::TEdit>("Edit_MaxPower")->Text = "655359";
  EXPECT_TRUE(RunEntryRow(F->Context, plain, nullptr));
  EXPECT_EQ(F->Link.PendingValue, static_cast<int16_t>(65535));
}

// Every typed entry's range is the one its page shows: a word with every bit set, read back into
// the entry's label, reads as 65535 (scaled) where the entry takes 0 .. 65535 and as a negative or
// Ind/Cap value where it takes -32768 .. 32767. The identification block runs in every pass, as on
// the Main page, so the model's type code sets SignedValues for the blocks and the entries alike; a
// row that follows the model must read back unsigned on the one model and signed on the other.
TEST_F(TypedRange, EachTypedEntryTakesTheRangeItsReadBackShows) {
  // Every register answers (0 where unset), so each block's whole window reads; powers count 1 W.
  Sim.RemoveUnit(1);
  Sim.AddUnit(1, false);
  F->ScalePower = 1;
  struct Model {
    uint16_t TypeCode;
    uint8_t SignedValues;
    // What these show does not tell the reading: a label no block fills, a value the block turns
    // into whole seconds, a low byte. They take 0 .. 65535.
    std::vector<std::string> Unseen;
  };
  const std::vector<std::string> unseenOnBoth = {"Edit_ReDelayT1", "Edit5", "Combo_ResponseDelay", "Edit3",
                                                 "Edit_Japan3P_InvID", "Edit_Japan3P_ReclosureTime"};
  const std::vector<Model> models = {{kUnsignedModel, 0, unseenOnBoth}, {kSignedModel, 1, unseenOnBoth}};
  const std::vector<EntryRow>& rows = EntryPageRows();
  std::map<size_t, std::vector<bool>> readings;  // per row: shown signed, model by model
  for (const Model& m : models) {
    SCOPED_TRACE(TypeCodeText(m.TypeCode) + ", SignedValues " + std::to_string(m.SignedValues));
    SetWords(false, 25338, {m.TypeCode});
    int checked = 0;
    std::vector<std::string> unseen;
    for (size_t i = 0; i < rows.size(); ++i) {
      const EntryRow& row = rows[i];
      const bool typed = row.Rule == ValueRule::Real || row.Rule == ValueRule::Int ||
                         row.Rule == ValueRule::StrictInt || row.Rule == ValueRule::CosPhiStep ||
                         row.Rule == ValueRule::RealAway0002 || row.Rule == ValueRule::IntOfComboText ||
                         row.Rule == ValueRule::IntTimesNOfComboText;
      if (!typed || row.Register <= 0) continue;
      const std::string label = EntryLabelName(row);
      auto* shown = dynamic_cast<vcl::TLabel*>(F->FindComponent(label));
      vcl::TPanel* group = shown ? GroupOf(shown) : nullptr;
      if (!group) {
        unseen.push_back(row.Control);
        continue;
      }
      SCOPED_TRACE(row.Control + " -> " + label);
      HideAllGroups();
      ShowGroup("Group_Version");
      ShowGroup(group->Name.Get().c_str());
      for (int reg : {row.Register, row.Register2})
        if (reg > 0) SetWords(false, reg, {0xFFFF}), SetWords(true, reg, {0xFFFF});
      shown->Caption = "??";
      ASSERT_EQ(RunPollPass(*F), 0);
      ASSERT_EQ(F->SignedValues, m.SignedValues);
      std::string text = shown->Caption.Get();
      for (int reg : {row.Register, row.Register2})
        if (reg > 0) SetWords(false, reg, {0}), SetWords(true, reg, {0});
      std::string digits = text;
      digits.erase(std::remove_if(digits.begin(), digits.end(), [](char ch) { return ch == '.' || ch == ','; }),
                   digits.end());
      const bool showsUnsigned = digits.find("65535") != std::string::npos;
      const bool showsSigned = text.find('-') != std::string::npos || text.find("Ind") != std::string::npos ||
                               text.find("Cap") != std::string::npos;
      if (showsUnsigned == showsSigned) {
        unseen.push_back(row.Control);
        continue;
      }
      ++checked;
      EXPECT_EQ(RowShownSigned(F->Context, row), showsSigned) << text;
      readings[i].push_back(showsSigned);
    }
    EXPECT_GT(checked, 200);
    EXPECT_EQ(unseen, m.Unseen);
  }
  // The rows whose read-back follows the model: unsigned on the first, signed on the second.
  std::vector<std::string> followsModel;
  for (const auto& [i, shownSigned] : readings)
    if (shownSigned.size() == 2 && shownSigned[0] != shownSigned[1]) {
      followsModel.push_back(rows[i].Control);
      EXPECT_FALSE(shownSigned[0]) << rows[i].Control;
    }
  EXPECT_EQ(followsModel, (std::vector<std::string>{"Edit_MaxIacPhase", "Edit_MaxApparentPower"}));
}

}  // namespace
