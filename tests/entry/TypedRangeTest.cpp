// Typed values on the window loaded from the form files, against the test inverter: a typed value
// must fit the register as its page shows it when read back. A word shown unsigned takes no
// negative value (-5 V would be written as 0xFFCE and read back as 6548.6 V), a word shown signed no
// value above 32767; the message names the range in the units typed. The Ind/Cap sign is applied
// after the value is judged. Whether a register is shown signed is checked for every typed entry
// against what its read-back block makes of a word with every bit set.
#include <gtest/gtest.h>

#include <algorithm>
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
    Sim.ClearRequests();
    ResetPending();
    UserEntry(c.Control, c.Text);
    if (F->Link.PendingCommand > 0) {
      ASSERT_EQ(ExecutePendingCommand(F->Context), 0);
    }
    const std::vector<polltest::WireRequest> writes = WiresOf({6});
    if (!c.Written) {
      EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{c.Message});
      EXPECT_TRUE(writes.empty());
      EXPECT_EQ(Sim.Holding(1, static_cast<uint16_t>(c.Register - 1)), 4321);
      EXPECT_EQ(Colour(label), vcl::clBlue);
      EXPECT_EQ(F->Link.PendingValue, kUntouched);
    } else {
      EXPECT_TRUE(Dialogs.Messages().empty());
      EXPECT_EQ(writes, (std::vector<polltest::WireRequest>{{1, 6, c.Register, *c.Written}}));
      EXPECT_EQ(Sim.Holding(1, static_cast<uint16_t>(c.Register - 1)), *c.Written);
      EXPECT_EQ(Colour(label), vcl::clRed);
    }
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
// Ind/Cap value where it takes -32768 .. 32767.
TEST_F(TypedRange, EachTypedEntryTakesTheRangeItsReadBackShows) {
  // Every register answers (0 where unset), so each block's whole window reads; powers count 1 W.
  Sim.RemoveUnit(1);
  Sim.AddUnit(1, false);
  F->ScalePower = 1;
  int checked = 0;
  std::vector<std::string> unseen;
  for (const EntryRow& row : EntryPageRows()) {
    const bool typed = row.Rule == ValueRule::Real || row.Rule == ValueRule::Int || row.Rule == ValueRule::StrictInt ||
                       row.Rule == ValueRule::CosPhiStep || row.Rule == ValueRule::RealAway0002 ||
                       row.Rule == ValueRule::IntOfComboText || row.Rule == ValueRule::IntTimesNOfComboText;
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
    ShowGroup(group->Name.Get().c_str());
    for (int reg : {row.Register, row.Register2})
      if (reg > 0) SetWords(false, reg, {0xFFFF}), SetWords(true, reg, {0xFFFF});
    shown->Caption = "??";
    ASSERT_EQ(RunPollPass(*F), 0);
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
  }
  EXPECT_GT(checked, 200);
  // What these show does not tell the reading: a label no block fills, a value the block turns
  // into whole seconds, a low byte. They take 0 .. 65535.
  EXPECT_EQ(unseen, (std::vector<std::string>{"Edit_ReDelayT1", "Edit5", "Combo_ResponseDelay", "Edit3",
                                              "Edit_Japan3P_InvID", "Edit_Japan3P_ReclosureTime"}));
}

}  // namespace
