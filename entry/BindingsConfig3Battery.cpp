// Entry bindings of the Config level 3 page: battery control, subsidy and ripple control.
#include "entry/BindingPages.h"

#include <string>

#include "entry/CommandCodes.h"

namespace {

// One charge or discharge window: "Set" writes the times its four one-row lists show, "Clear" the
// commit word to both registers (what the inverter takes as no window). Both paint its two labels.
void AddWindow(std::vector<EntryRow>& rows, const std::string& box, const std::string& lists,
               const std::string& labels, int t, int32_t reg) {
  const std::string n = "T" + std::to_string(t);
  const std::string l = "List_" + lists + "_" + n;
  const std::string start = "Label_" + labels + "_" + n + "Start";
  const std::string stop = "Label_" + labels + "_" + n + "Stop";
  rows.push_back(ClickRow("Btn_" + box + n + "Set", ValueRule::TopRowTimePair, reg)
                     .WithSources({l + "StartHour", l + "StartMin", l + "StopHour", l + "StopMin"})
                     .Paints(start, stop));
  rows.push_back(ClickRow("Btn_" + box + n + "Clear", ValueRule::CommitWord, reg)
                     .Posting(cmd::CmdWriteRegisterPair)
                     .Paints(start, stop));
}

}  // namespace

void AddConfig3BatteryRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {
      // Group_BT_CTRL: each mode item writes the number it shows.
      ComboRow("Combo_BT_CtrlMode", ValueRule::IndexPlusK, 25627).Plus(1),
      EnterRow("Edit_SOC_Limit", ValueRule::Int, 25617),
      EnterRow("Edit_Peak_Cut_Power", ValueRule::Int, 25620),
      EnterRow("Edit_ExtAcBreakerCap", ValueRule::Int, 25621),
      ClickRow("Btn_KZ63_Reset", cmd::CmdKZ63Reset),
  };
  rows.insert(rows.end(), table.begin(), table.end());
  for (int t = 1; t <= 3; ++t) AddWindow(rows, "BTCharge", "BTC", "BT_Charge", t, 25633 + 2 * t);
  for (int t = 1; t <= 3; ++t) AddWindow(rows, "BTDCHG", "BTDCHG", "BT_DCHG", t, 25639 + 2 * t);
  const std::vector<EntryRow> grid = {
      // Group_Subsidy
      ComboRow("Combo_Subsidy_Mode", ValueRule::Index, 25632),
      EnterRow("Edit_PV_Capacity", ValueRule::Real, 25633, 10),
      EnterRow("Edit_Feedin_Percent", ValueRule::Int, 25634),
      // Group_RippleControl: the bandwidth in hertz.
      ComboRow("Combo_RippleBandWidth", ValueRule::IndexTable, 48250).WithTable({0, 485, 725, 1025}),
      EnterRow("Edit_RippleGain", ValueRule::Int, 48251),
      EnterRow("Edit_RipplePhase", ValueRule::Int, 48252),
  };
  rows.insert(rows.end(), grid.begin(), grid.end());
}
