#include "entry/CalibrationCommands.h"

#include <optional>
#include <type_traits>

#include "common/LogView.h"
#include "entry/CommandCodes.h"
#include "link/Modbus.h"
#include "vcl/Clock.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int32_t kChannels = static_cast<int32_t>(std::extent_v<decltype(Modbus::GainCali)>);
constexpr int32_t kAdcFullScale = 4096;

// The calibration record of the chosen channel, or none when the choice names no record.
GainCaliPoint* ChosenPoint(Modbus& link) {
  if (link.GainIndex < 0 || link.GainIndex >= kChannels) return nullptr;
  return &link.GainCali[link.GainIndex];
}

void ShowLabel(vcl::TForm& form, const char* name, const std::string& text, vcl::TColor color) {
  auto* label = dynamic_cast<vcl::TLabel*>(form.FindComponent(name));
  if (!label) return;
  label->Caption = text;
  label->Font->Color = color;
}

// The raw reading of quantity k from a valid reply to this very read.
WordRead ReadRaw(Modbus& link, int k, uint16_t& reading) {
  return ReadOneWord(link, kCalibrationRawRegister + k, 4, reading);
}

// The chosen channel's point; without one the user is told and the step ends.
GainCaliPoint* ChosenPointOrTell(Modbus& link) {
  GainCaliPoint* point = ChosenPoint(link);
  if (!point) vcl::ShowMessage(kGainChannelInvalidText);
  return point;
}

// Reads quantity k's raw value; otherwise what the step ends with: 1 when the transport failed, 0
// when nothing valid was received (the user is told; the point keeps what it had).
std::optional<int> ReadRawOrEnd(Modbus& link, int k, uint16_t& reading) {
  switch (ReadRaw(link, k, reading)) {
    case WordRead::TransportFailed: return 1;
    case WordRead::Invalid: vcl::ShowMessage(kNoAdcText); return 0;
    case WordRead::Valid: break;
  }
  return std::nullopt;
}

int StepGainSelect(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  const int16_t v = RunningCommand(link).Value;
  // Only a channel with a record: any other would make the later points address memory past it.
  if (v < 0 || v >= kChannels) {
    vcl::ShowMessage(kGainChannelInvalidText);
    return 0;
  }
  link.GainIndex = v;
  if (SendRequest(link, kGainChannelRegister, v + 48, 6) != 0) return 1;
  if (SendRequest(link, kGainPageSelector, v + 48, 6) != 0) return 1;
  if (auto* label = dynamic_cast<vcl::TLabel*>(ctx.Form.FindComponent("Label_GainSelect")))
    label->Caption = std::to_string(v);
  return 0;
}

int StepLowPoint(WindowContext& ctx, int k) {
  Modbus& link = ctx.Link;
  const int16_t v = RunningCommand(link).Value;
  GainCaliPoint* point = ChosenPointOrTell(link);
  if (!point) return 0;
  uint16_t reading = 0;
  if (const std::optional<int> end = ReadRawOrEnd(link, k, reading)) return *end;
  if (reading == 0) {
    // The reference kept from an earlier low point does not belong to this reading.
    if (point->RawLow[k] != 0) point->LowFailed[k] = true;
    point->RawLow[k] = 0;
    vcl::ShowMessage(kNoAdcText);
    return 0;
  }
  point->RawLow[k] = reading;
  point->RefLow[k] = v;
  point->LowFailed[k] = false;
  const int32_t ratio = static_cast<int32_t>(v) * kAdcFullScale / static_cast<int32_t>(reading);
  if (k == 0) vcl::ShowMessage(std::to_string(reading));
  if (SendRequest(link, kLowRawRegister[k], reading, 6) != 0) return 1;
  if (SendRequest(link, kLowRatioRegister[k], ratio & 0xFFFF, 6) != 0) return 1;
  return 0;
}

int StepHighPoint(WindowContext& ctx, int k) {
  Modbus& link = ctx.Link;
  const int16_t v = RunningCommand(link).Value;
  GainCaliPoint* point = ChosenPointOrTell(link);
  if (!point) return 0;
  if (point->LowFailed[k]) {
    vcl::ShowMessage(kLowPointFailedText);
    return 0;
  }
  uint16_t reading = 0;
  if (const std::optional<int> end = ReadRawOrEnd(link, k, reading)) return *end;
  const int32_t span = static_cast<int32_t>(reading) - point->RawLow[k];
  if (span == 0) {
    vcl::ShowMessage(kHighEqualsLowText);
    return 0;
  }
  const int32_t gain = (static_cast<int32_t>(v) - point->RefLow[k]) * kAdcFullScale / span;
  return SendRequest(link, kGainRegister[k], gain & 0xFFFF, 6) != 0 ? 1 : 0;
}

// The three words of a valid reply to the window read, or false.
bool ScGainWords(const Modbus& link, uint16_t (&words)[3]) {
  const uint8_t* f = link.ReplyFrame;
  if (link.ReplyOk != 1 || f[1] != 4 || f[2] != 6 || link.ReplyLength < 11) return false;
  for (int i = 0; i < 3; ++i) words[i] = static_cast<uint16_t>((f[3 + 2 * i] << 8) | f[4 + 2 * i]);
  return true;
}

int StepCheckScGain(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  auto* list = dynamic_cast<vcl::TRichEdit*>(ctx.Form.FindComponent("List_ScGain"));
  if (list) list->Clear();
  ShowLabel(ctx.Form, "Label_ResultScGain", "Test", vcl::clBlue);
  bool allPass = true;
  int32_t tested = 0;
  const int r = ForEachListedInverter(ctx, [&] {
    LogEvent(list, "Inverter ID: " + std::to_string(link.CurrentSlaveId));
    for (int32_t i = 0; i < kScGainSteps; ++i) {
      const std::string name = ScGainStepName(i);
      if (SendRequest(link, kScGainStepRegister, i, 6) != 0) return 1;
      // The inverter needs the time to switch its measurement; nothing may post meanwhile.
      vcl::GetClock().SleepMs(kScGainSettleMs);
      if (SendRequest(link, kScGainWindow, 3, 4) != 0) return 1;
      uint16_t words[3] = {};
      if (!ScGainWords(link, words)) {
        // A step that gave nothing to compare cannot pass.
        LogEvent(list, name + "_NoData");
        allPass = false;
        continue;
      }
      static constexpr const char* kParts[3] = {"_H", "_B", "_L"};
      for (int w = 0; w < 3; ++w) {
        const bool pass = words[w] == kScGainExpected[i % 2][w];
        allPass = allPass && pass;
        LogEvent(list, name + kParts[w] + (pass ? ": Pass" : ": Fail"));
      }
    }
    ++tested;
    return 0;
  });
  if (r != 0) return 1;  // the label keeps "Test"; the failing inverter stays current
  const bool passed = allPass && tested > 0;
  ShowLabel(ctx.Form, "Label_ResultScGain", passed ? "Pass" : "Fail", passed ? vcl::clBlue : vcl::clRed);
  vcl::ShowMessage("Done");
  return 0;
}

}  // namespace

std::string ScGainStepName(int32_t step) {
  return "PV" + std::to_string(step / 2 + 1) + "_" + (step % 2 == 0 ? "A" : "B");
}

const std::vector<FixedStep>& CalibrationSteps() {
  static const std::vector<FixedStep> table = {
      {cmd::CmdCheckScGain, StepCheckScGain},
      {cmd::CmdGainSelect, StepGainSelect},
      {cmd::CmdGainCaliVdcLow, [](WindowContext& c) { return StepLowPoint(c, 0); }},
      {cmd::CmdGainCaliIdcLow, [](WindowContext& c) { return StepLowPoint(c, 1); }},
      {cmd::CmdGainCaliPdcLow, [](WindowContext& c) { return StepLowPoint(c, 2); }},
      {cmd::CmdGainCaliVdcHigh, [](WindowContext& c) { return StepHighPoint(c, 0); }},
      {cmd::CmdGainCaliIdcHigh, [](WindowContext& c) { return StepHighPoint(c, 1); }},
      {cmd::CmdGainCaliPdcHigh, [](WindowContext& c) { return StepHighPoint(c, 2); }},
  };
  return table;
}
