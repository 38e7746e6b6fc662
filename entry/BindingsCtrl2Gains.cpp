// Entry bindings of the Ctrl level 2 page's gains, input calibration and multi-function relays.
#include "entry/BindingPages.h"

#include "entry/CommandCodes.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

EntryRow Strict(const char* name, int32_t reg) { return EnterRow(name, ValueRule::StrictInt, reg); }

// A row of the chosen relay: relay 1's register, relay 2's twelve above it.
EntryRow Relay(EntryRow row) {
  row.RelayOffset = true;
  return row;
}

// One bit of the chosen relay's event mask (0 all errors, 1 all faults, 2 all warnings).
EntryRow MaskBit(const char* box, int32_t bit) {
  EntryRow row = RadioRow(box, ValueRule::MaskToggleBit, 52748);
  row.Bit = bit;
  return row;
}

// The relay choice posts nothing: it names the relay the group shows and writes from now on.
std::optional<EntryValue> ShowChosenRelay(WindowContext& ctx, vcl::TObject*) {
  auto* combo = dynamic_cast<vcl::TComboBox*>(ctx.Form.FindComponent("Combo_SelectRelay"));
  auto* label = dynamic_cast<vcl::TLabel*>(ctx.Form.FindComponent("Label_SelectRelay"));
  if (combo && label) label->Caption = combo->Text.Get();
  return std::nullopt;
}

EntryRow SelectRelayRow() {
  EntryRow row = ComboRow("Combo_SelectRelay", ValueRule::Custom, 0);
  row.Compute = ShowChosenRelay;
  return row;
}

// The measurement channel of each item of Combo_GainIndex: inputs, AC outputs, buses, outputs as
// measured at the output, the total bus.
const std::vector<int32_t> kGainChannels = {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A,
                                            0x3B, 0x00, 0x01, 0x02, 0x40, 0x41, 0x10, 0x11, 0x12, 0x42};

}  // namespace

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
      // ---- gains and multi-function relays ----
      // Group_VIPGain: no channel chosen still names one, the first input.
      ComboRow("Combo_GainIndex", ValueRule::IndexTable, 33536).WithTable(kGainChannels).WhenNoItem(0x30),
      Strict("Edit_VoltHighGain", 33537),
      Strict("Edit_VoltBoundary", 33538),
      Strict("Edit_VoltLowGain", 33539),
      Strict("Edit_CurrHighGain", 33540),
      Strict("Edit_CurrBoundary", 33541),
      Strict("Edit_CurrLowGain", 33542),
      Strict("Edit_PowerHighGain", 33543),
      Strict("Edit_PowertBoundary", 33544),
      Strict("Edit_PowerLowGain", 33545),
      Strict("Edit_VoltHighGainRed", 33546),
      Strict("Edit_VoltBoundaryRed", 33547),
      Strict("Edit_VoltLowGainRed", 33548),
      // Group_RelayFunction1
      SelectRelayRow(),
      Relay(ComboRow("Combo_MultiRelay1", ValueRule::Index, 52738)),
      Relay(EnterRow("Edit_Relay1_FEW1", ValueRule::Int, 52739)),
      Relay(EnterRow("Edit_Relay1_FEW2", ValueRule::Int, 52740)),
      Relay(EnterRow("Edit_Relay1_FEW3", ValueRule::Int, 52741)),
      MaskBit("Check_Relay1AllError", 0),
      MaskBit("Check_Relay1AllFault", 1),
      MaskBit("Check_Relay1AllWarning", 2),
      Relay(ComboRow("Combo_PowerPro1", ValueRule::Index, 52742)),
      Relay(EnterRow("Edit_RelayOP1", ValueRule::Real, 52743, 100)),
      Relay(EnterRow("Edit_RelayDuration1", ValueRule::Int, 52744)),
      Relay(EnterRow("Edit_RelayMD1", ValueRule::Int, 52745)),
      Relay(EnterRow("Edit_Relay1Temp1", ValueRule::RealAway0002, 52746).ShownSigned()),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
