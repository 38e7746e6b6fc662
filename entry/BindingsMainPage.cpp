// Entry bindings of the Main page: insulation, remote switch, maximum power, constant voltage, DC
// injection, ground current and the output and version groups.
#include "entry/BindingPages.h"

#include "entry/CommandCodes.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int32_t kConstVoltRegister = 825;
constexpr int32_t kRemoteCoil = 24576;
constexpr size_t kKeySerialMinLength = 13;

// Mouse down comes before the click changes the box: a checked box is being switched off.
std::optional<EntryValue> ConstVoltSwitch(WindowContext& ctx, vcl::TObject*) {
  auto* box = dynamic_cast<vcl::TCheckBox*>(ctx.Form.FindComponent("Check_ConstVolt"));
  if (box && box->Checked)
    return EntryValue{.Value = 0xFFFF, .Register = kConstVoltRegister, .Command = cmd::CmdWriteRegister};
  return EntryValue{.Command = cmd::CmdConstVoltOn};
}

// The switch picture shows the new state at once; the status block corrects it at its next read.
void ShowRemotePicture(vcl::TForm& form, bool on) {
  auto* image = dynamic_cast<vcl::TImage*>(form.FindComponent("Image_InvRemote"));
  auto* source = dynamic_cast<vcl::TImage*>(form.FindComponent(on ? "Image_StringSwitchON" : "Image_StringSwitchOFF"));
  if (!image || !source) return;
  const vcl::TRect r = vcl::Rect(0, 0, 60, 20);
  image->Canvas()->CopyRect(r, source->Canvas(), r);
}

std::optional<EntryValue> RemoteToggle(WindowContext& ctx, vcl::TObject*) {
  const bool on = ctx.State.RemoteOn != 1;
  ShowRemotePicture(ctx.Form, on);
  return EntryValue{.Value = on ? 0xFF00 : 0, .Register = kRemoteCoil};
}

// The executor takes the key serial from the edit when it runs; a short one is no key serial.
std::optional<EntryValue> KeySerialReady(WindowContext& ctx, vcl::TObject*) {
  auto* edit = dynamic_cast<vcl::TCustomEdit*>(ctx.Form.FindComponent("Edit_KeySN"));
  if (!edit || edit->Text.Get().size() < kKeySerialMinLength) return std::nullopt;
  return EntryValue{};
}

EntryRow CustomRow(EntryRow row, std::function<std::optional<EntryValue>(WindowContext&, vcl::TObject*)> compute) {
  row.Rule = ValueRule::Custom;
  row.Compute = std::move(compute);
  return row;
}

}  // namespace

void AddMainPageRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {
      // Group_Insulation; the ground-fault radios of the Japan service switches write the same coil.
      RadioRow("Radio_InsulatON", ValueRule::CoilOn, 24641).AlsoBoundTo("Radio_GfONJapan"),
      RadioRow("Radio_InsulatOFF", ValueRule::CoilOff, 24641).AlsoBoundTo("Radio_GfOFFJapan"),
      EnterRow("Edit_RLimit", ValueRule::Int, 33584),
      // Group_Status
      RadioRow("Radio_RemoteON", ValueRule::CoilOn, kRemoteCoil),
      RadioRow("Radio_RemoteOFF", ValueRule::CoilOff, kRemoteCoil),
      CustomRow(ClickRow("Image_InvRemote", cmd::CmdWriteCoil), RemoteToggle).Paints("-"),
      // Single: the power in the current inverter's units; Broadcast: the executor scales it for
      // each inverter with that inverter's own factor.
      EnterRow("Edit_MaxPower", ValueRule::Int, 33595).WithAccessCheck().DividedWhenSingle(cmd::CmdMaxPowerAll),
      ClickRow("Btn_Unlock", cmd::CmdGridUnlock).Handled("Btn_GridUnlockClick").AlsoBoundTo("Btn_Japan3P_GridUnlock"),
      // Group_ConstVolt
      CustomRow(RadioRow("Check_ConstVolt", ValueRule::None, 0), ConstVoltSwitch).Paints("-"),
      EnterRow("Edit_ConstVolt", ValueRule::Real, 829, 10),
      // Group_DcInj
      RadioRow("Radio_DcInjON", ValueRule::CoilOn, 24640),
      RadioRow("Radio_DcInjOFF", ValueRule::CoilOff, 24640),
      EnterRow("Edit_DcInjAmp", ValueRule::Real, 33576, 100),
      EnterRow("Edit_DcInjTime", ValueRule::Real, 33577, 10),
      // Group_GroundCurr
      RadioRow("Radio_GroundCurrON", ValueRule::CoilOn, 24642),
      RadioRow("Radio_GroundCurrOFF", ValueRule::CoilOff, 24642),
      EnterRow("Edit_GroundCurrAmp", ValueRule::Real, 33593, 10),
      EnterRow("Edit_GroundCurrTime", ValueRule::Real, 33594, 10),
      // Group_OutputPower, Group_Version, Group_StringCurr, Group_RepoweringMode. The life energy and
      // key serial edits are hidden; their commands fix their own registers.
      EnterRow("Edit_LifeEnergy", ValueRule::Real, 0, 10).Posting(cmd::CmdWriteLifeEnergy).Paints("Label_TotalWh"),
      CustomRow(EnterRow("Edit_KeySN", ValueRule::None, 0).Posting(cmd::CmdWriteKeySN), KeySerialReady)
          .Paints("Label_ZantorSN"),
      ClickRow("Btn_StrCurrentEnableDC12", cmd::CmdStrCurrentEnableDC12),
      // The repowering limits are shown as the other currents and powers are: signed only when the
      // model's values are.
      EnterRow("Edit_MaxIacPhase", ValueRule::Real, 48165, 100).ShownAs(WordReading::SignedWhenSignedValues),
      [] {
        EntryRow r = EnterRow("Edit_MaxApparentPower", ValueRule::Int, 48166);
        r.RatedPowerDivisor = true;
        return r.ShownAs(WordReading::SignedWhenSignedValues);
      }(),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
