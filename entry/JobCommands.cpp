// The executor's jobs over the listed inverters and the transfers it hands to the link: the energy
// history clone, the maximum power of every inverter and the protocol switch.
#include <optional>
#include <string>
#include <vector>

#include "common/Convert.h"
#include "common/LogView.h"
#include "common/ScaleWord.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "entry/FixedCommands.h"
#include "link/EnergyHistory.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int32_t kMaxPowerRegister = 33595;
constexpr int32_t kScaleBlock = 40988;  // mode word first, the scale word eighth
constexpr int32_t kScaleBlockWords = 8;
constexpr int32_t kProtocolRegister = 802;

void EnableButton(vcl::TForm& form, const char* name, bool enabled) {
  if (auto* b = dynamic_cast<vcl::TControl*>(form.FindComponent(name))) b->Enabled = enabled;
}

int StepReadEnergyHistory(WindowContext& ctx) {
  // A failed half leaves both buttons disabled; the run ends with the failure.
  if (ReadDayHistory(ctx.Link) != 0) return 1;
  if (ReadMonthHistory(ctx.Link) != 0) return 1;
  EnableEnergyButtons(ctx);
  return 0;
}

int StepWriteEnergyHistory(WindowContext& ctx) {
  if (!EnergyCopyComplete(ctx.Link)) {
    // Nothing was sent, so the line is fine: a refusal, not a transport failure.
    LogEvent(ctx.Link.Window.EventLog, kEnergyWriteRefused);
    vcl::ShowMessage(kEnergyWriteRefused);
    EnableEnergyButtons(ctx);
    return 0;
  }
  if (WriteDayHistory(ctx.Link) != 0) return 1;
  if (WriteMonthHistory(ctx.Link) != 0) return 1;
  EnableEnergyButtons(ctx);
  return 0;
}

// The scale and mode words from a valid reply to this very read, or false.
bool ReadScaleBlock(Modbus& link, int32_t& scaleWord, int32_t& modeWord) {
  if (SendRequest(link, kScaleBlock, kScaleBlockWords, 4) != 0) return false;
  const uint8_t* f = link.ReplyFrame;
  if (link.ReplyOk != 1 || f[1] != 4 || f[2] != 2 * kScaleBlockWords || link.ReplyLength < 5 + 2 * kScaleBlockWords)
    return false;
  auto word = [f](int i) { return static_cast<int32_t>((f[3 + 2 * i] << 8) | f[4 + 2 * i]); };
  modeWord = word(0);
  scaleWord = word(kScaleBlockWords - 1);
  return true;
}

// The power factor of the inverter now current, by the identification block's rule: the monitor
// profile's when its factors are set to work, else the inverter's own scale word. None: the scale
// block could not be read.
std::optional<int32_t> ListedScalePower(WindowContext& ctx) {
  if (ctx.State.ScaleFactorWork != 0) return ctx.State.ProfileScalePower;
  int32_t scaleWord = 0, modeWord = 0;
  if (!ReadScaleBlock(ctx.Link, scaleWord, modeWord)) return std::nullopt;
  ScaleFactors factors;
  DecodeScaleWord(scaleWord, modeWord, factors);
  return factors.ScalePower;
}

// Each inverter gets the typed power in its own register units. An inverter whose factors could not
// be read is left alone and named: a power scaled with another inverter's factors would be wrong by
// the ratio of the two. The factors stay local, so the form's own remain the current inverter's.
int StepMaxPowerAll(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  std::vector<int32_t> skipped;
  bool badText = false;
  ForEachListedInverter(ctx, [&] {
    const std::optional<int32_t> scalePower = ListedScalePower(ctx);
    if (!scalePower) {
      skipped.push_back(link.CurrentSlaveId);
      return 0;
    }
    // The edit is read now: a change made after posting is what gets written.
    auto* edit = dynamic_cast<vcl::TCustomEdit*>(ctx.Form.FindComponent("Edit_MaxPower"));
    const auto watts = edit ? ReadIntText(edit->Text.Get()) : std::nullopt;
    const int64_t units = watts ? *watts / (*scalePower != 0 ? *scalePower : 1) : 0;
    if (!watts || units < -32768 || units > 65535) {
      badText = true;
      return 0;
    }
    SendRequest(link, kMaxPowerRegister, static_cast<int32_t>(units & 0xFFFF), 6);
    return 0;
  });
  if (badText) vcl::ShowMessage(RegisterRangeText(1));
  if (!skipped.empty()) vcl::ShowMessage(MaxPowerSkippedText(skipped));
  return 0;
}

int WriteProtocol(WindowContext& ctx, int32_t value) {
  Modbus& link = ctx.Link;
  if (BroadcastChosen(ctx)) {
    // A failure ends the run inside the loop, leaving the failing inverter current.
    if (ForEachListedInverter(ctx, [&] { return SendRequest(link, kProtocolRegister, value, 6) != 0 ? 1 : 0; }) != 0)
      return 1;
  } else if (SendRequest(link, kProtocolRegister, value, 6) != 0) {
    return 1;
  }
  vcl::ShowMessage("Check Protocol Please");
  return 0;
}

int StepProtocolSunSpec(WindowContext& ctx) {
  if (vcl::Application->MessageBox("Are you sure to change protocol?", "Warning", vcl::MB_YESNO) != vcl::IDYES)
    return 0;
  return WriteProtocol(ctx, 5);
}

int StepProtocolZantor(WindowContext& ctx) { return WriteProtocol(ctx, 0); }

}  // namespace

// "Write" only while the link holds a complete copy: a write from anything less would put zeros or
// half a history into the inverter.
void EnableEnergyButtons(WindowContext& ctx) {
  EnableButton(ctx.Form, "Btn_ReadEnergy", true);
  EnableButton(ctx.Form, "Btn_WriteEnergy", EnergyCopyComplete(ctx.Link));
}

void ReleaseDroppedTransfer(WindowContext& ctx, int32_t dropped) {
  if (dropped == cmd::CmdReadEnergyHistory || dropped == cmd::CmdWriteEnergyHistory) EnableEnergyButtons(ctx);
}

std::string MaxPowerSkippedText(const std::vector<int32_t>& ids) {
  std::string text = "Max power not written to ID";
  for (size_t i = 0; i < ids.size(); ++i) text += (i == 0 ? " " : ", ") + std::to_string(ids[i]);
  return text + ": no valid scale read";
}

const std::vector<FixedStep>& JobSteps() {
  static const std::vector<FixedStep> table = {
      {cmd::CmdReadEnergyHistory, StepReadEnergyHistory},
      {cmd::CmdWriteEnergyHistory, StepWriteEnergyHistory},
      {cmd::CmdMaxPowerAll, StepMaxPowerAll},
      {cmd::CmdProtocolSunSpec, StepProtocolSunSpec},
      {cmd::CmdProtocolZantor, StepProtocolZantor},
  };
  return table;
}
