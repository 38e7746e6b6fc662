// Entry bindings of the Ctrl level 2 page's gains, input calibration and multi-function relays.
#include "entry/BindingPages.h"

#include "entry/CommandCodes.h"

void AddCtrl2GainsRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {
      // Group_CalibrateInput: the channel, then the meter's reading at a low and a high point; the
      // executor reads the inverter's raw value and shows its own results, so no label turns red.
      ComboRow("Combo_GainSelect", ValueRule::Index, 0).Posting(cmd::CmdGainSelect).Paints("-"),
      EnterRow("Edit_GainCaliVdcLow", ValueRule::Real, 0, 10).Posting(cmd::CmdGainCaliVdcLow).Paints("-"),
      EnterRow("Edit_GainCaliVdcHigh", ValueRule::Real, 0, 10).Posting(cmd::CmdGainCaliVdcHigh).Paints("-"),
      EnterRow("Edit_GainCaliIdcLow", ValueRule::Real, 0, 100).Posting(cmd::CmdGainCaliIdcLow).Paints("-"),
      EnterRow("Edit_GainCaliIdcHigh", ValueRule::Real, 0, 100).Posting(cmd::CmdGainCaliIdcHigh).Paints("-"),
      EnterRow("Edit_GainCaliPdcLow", ValueRule::Real, 0, 1).Posting(cmd::CmdGainCaliPdcLow).Paints("-"),
      EnterRow("Edit_GainCaliPdcHigh", ValueRule::Real, 0, 1).Posting(cmd::CmdGainCaliPdcHigh).Paints("-"),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
