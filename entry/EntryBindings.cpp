#include "entry/EntryBindings.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "common/Convert.h"
#include "common/InstallationSettings.h"
#include "entry/CommandCodes.h"
#include "entry/Executor.h"
#include "entry/FixedCommands.h"
#include "entry/ServiceHooks.h"
#include "vcl/Clock.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int64_t kRegisterMin = -32768;  // lowest signed reading of a register word
constexpr int64_t kRegisterMax = 65535;   // highest unsigned reading

// The integer TextToInt reads, or none for the text it refuses (its 0 is no number).
std::optional<int64_t> ParseInt(const std::string& text) {
  const auto v = ReadIntText(text);
  if (!v) return std::nullopt;
  return *v;
}

// The decimal number TextToFloat reads, scaled and truncated toward zero; none for the text it
// refuses, so what is posted is always what the conversion itself makes of the text.
std::optional<int64_t> ParseReal(const std::string& text, int32_t scale) {
  if (!ReadFloatText(text)) return std::nullopt;
  const long double scaled = TextToFloat(text) * static_cast<long double>(scale);
  if (scaled > 1e12L || scaled < -1e12L) return scaled > 0 ? int64_t(1e12) : int64_t(-1e12);
  return static_cast<int64_t>(scaled);  // truncation toward zero
}

std::string FormatUnits(int64_t value, int32_t scale) {
  int decimals = 0;
  for (int32_t s = scale; s >= 10; s /= 10) ++decimals;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value) / scale);
  return buf;
}

bool InRegisterRange(int64_t v) { return v >= kRegisterMin && v <= kRegisterMax; }

// What a register holds as the page shows it: a word shown unsigned cannot take a negative value
// (-5 V would be written as 6548.6 V), nor a word shown signed one above 32767.
struct WordRange {
  int64_t Lo, Hi;
  bool Holds(int64_t v) const { return v >= Lo && v <= Hi; }
};
WordRange RangeShown(bool shownSigned) { return shownSigned ? WordRange{-32768, 32767} : WordRange{0, 65535}; }

std::string RangeText(int64_t lo, int64_t hi, int32_t scale) {
  if (scale < 1) scale = 1;
  const std::string from = lo == 0 ? "0" : FormatUnits(lo, scale);
  return "Please input a number from " + from + " to " + FormatUnits(hi, scale);
}

std::string ControlText(vcl::TComponent* c) {
  if (auto* e = dynamic_cast<vcl::TCustomEdit*>(c)) return e->Text;
  if (auto* cb = dynamic_cast<vcl::TComboBox*>(c)) return cb->Text;
  if (auto* ctl = dynamic_cast<vcl::TControl*>(c)) return ctl->Caption;
  return {};
}

int ControlIndex(vcl::TComponent* c) {
  if (auto* cb = dynamic_cast<vcl::TComboBox*>(c)) return cb->ItemIndex;
  if (auto* lb = dynamic_cast<vcl::TListBox*>(c)) return lb->ItemIndex;
  return -1;
}

// The rows read the control they name; a handler shared by several controls without a named one
// reads the control that raised it.
vcl::TComponent* SourceOf(WindowContext& ctx, const EntryRow& row, vcl::TObject* sender) {
  if (!row.Control.empty())
    if (vcl::TComponent* c = ctx.Form.FindComponent(row.Control)) return c;
  return dynamic_cast<vcl::TComponent*>(sender);
}

bool IsTypedRule(ValueRule r) {
  switch (r) {
    case ValueRule::Real:
    case ValueRule::Int:
    case ValueRule::IntOfComboText:
    case ValueRule::IntTimesNOfComboText:
    case ValueRule::RealAway0002:
    case ValueRule::IntPlus0x8000:
    case ValueRule::CosPhiStep: return true;
    default: return false;
  }
}

vcl::TComboBox* RelayChoice(WindowContext& ctx) {
  return dynamic_cast<vcl::TComboBox*>(ctx.Form.FindComponent("Combo_SelectRelay"));
}

// 0 for relay 1 (also on a window without the relay choice), 1 for relay 2.
int32_t ChosenRelay(WindowContext& ctx) {
  vcl::TComboBox* relay = RelayChoice(ctx);
  return relay && relay->ItemIndex != 0 ? 1 : 0;
}

// The rule's value before limits; no value: refused (the message is shown where needed).
std::optional<int64_t> RuleValue(WindowContext& ctx, const EntryRow& row, vcl::TComponent* src, int32_t& scaleShown) {
  const std::string text = ControlText(src);
  const int index = ControlIndex(src);
  scaleShown = 1;
  switch (row.Rule) {
    case ValueRule::None: return 0;
    case ValueRule::Real: scaleShown = row.Scale; return ParseReal(text, row.Scale);
    case ValueRule::Int:
    case ValueRule::IntOfComboText: return ParseInt(text);
    case ValueRule::IntTimesNOfComboText: {
      auto v = ParseInt(text);
      if (!v) return v;
      return *v * row.Scale;
    }
    case ValueRule::StrictInt: {
      auto v = ParseInt(text);
      if (!v) vcl::Application->HandleException("'" + text + "' is not a valid integer value");
      return v;
    }
    // Typed text that matches no item (index -1) names no choice, so it posts nothing.
    case ValueRule::Index:
      if (index < 0) return std::nullopt;
      return index;
    case ValueRule::IndexPlusK:
      if (index < 0) return std::nullopt;
      return int64_t(index) + row.Offset;
    case ValueRule::IndexTimesKPlusC:
      if (index < 0) return std::nullopt;
      return int64_t(index) * row.Scale + row.Offset;
    case ValueRule::IndexTable:
      if (index < 0 && row.NoItemValue) return *row.NoItemValue;
      if (index < 0 || index >= static_cast<int>(row.Table.size())) return std::nullopt;
      return row.Table[static_cast<size_t>(index)];
    case ValueRule::CoilOn: return 0xFF00;
    case ValueRule::CoilOff: return 0;
    case ValueRule::Const: return row.Value;
    case ValueRule::ToggleBit: {
      const std::optional<int32_t> cached = row.CachedWord ? row.CachedWord(ctx) : std::nullopt;
      if (!cached) {
        vcl::ShowMessage(kProtectionMaskNotRead);
        return std::nullopt;
      }
      const int32_t word = *cached;
      const int32_t bit = 1 << row.Bit;
      return row.On ? (word | bit) & 0xFFFF : (word & ~bit) & 0xFFFF;
    }
    case ValueRule::IntInRange: {
      auto v = ParseInt(text);
      const int64_t s16 = v ? static_cast<int16_t>(*v & 0xFFFF) : 0;
      if (!v || !InRegisterRange(*v) || s16 < row.Lo || s16 > row.Hi) {
        vcl::ShowMessage(row.Message);
        return std::nullopt;
      }
      return s16;
    }
    case ValueRule::RealAway0002: {
      scaleShown = 10;  // refusals speak in the units typed
      if (!ReadFloatText(text)) return std::nullopt;
      float f = static_cast<float>(TextToFloat(text));
      f = f >= 0 ? f + 0.0002f : f - 0.0002f;
      const double scaled = static_cast<double>(f) * 10.0;
      if (std::fabs(scaled) > 1e12) return scaled > 0 ? int64_t(1e12) : int64_t(-1e12);
      return static_cast<int64_t>(scaled);
    }
    case ValueRule::IntPlus0x8000: {
      auto v = ParseInt(text);
      if (!v || !InRegisterRange(*v)) return v ? std::optional<int64_t>(int64_t(1) << 40) : v;
      return (*v + 0x8000) & 0xFFFF;
    }
    case ValueRule::CosPhiStep: {
      scaleShown = ctx.State.CosPhiResolutionFlag == 1 ? 1000 : 100;
      return ParseReal(text, scaleShown);
    }
    case ValueRule::MaskToggleBit: {
      // The other bits come from the cache, so it must hold this inverter's mask of this relay.
      if (ctx.State.RelayErrorMaskSlaveId != ctx.Link.CurrentSlaveId || ctx.State.RelayErrorMaskRelay != ChosenRelay(ctx)) {
        vcl::ShowMessage(kRelayMaskNotRead);
        return std::nullopt;
      }
      const int32_t bit = 1 << row.Bit;
      int32_t word = ctx.State.RelayErrorMask & 0xFFFF;
      word = (word & bit) ? word - bit : word + bit;
      // The cache follows at once, so a second toggle before the next read-back builds on this one.
      ctx.State.RelayErrorMask = static_cast<int16_t>(word);
      return word;
    }
    case ValueRule::CommitWord: return Installation().CommitWord;
    case ValueRule::TopRowTimePair:
    case ValueRule::Custom: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::string RegisterRangeText(int32_t scale) { return RangeText(kRegisterMin, kRegisterMax, scale); }

std::string RegisterRangeText(int32_t scale, bool shownSigned, int64_t multiplier) {
  const WordRange r = RangeShown(shownSigned);
  return RangeText(r.Lo * multiplier, r.Hi * multiplier, scale);
}

bool RowShownSigned(const WindowContext& ctx, const EntryRow& row) {
  if (!row.SignSelector.empty()) return true;
  switch (row.Reading) {
    case WordReading::Unsigned: return false;
    case WordReading::Signed: return true;
    case WordReading::SignedWhenSignedValues: return ctx.State.SignedValues == 1;
  }
  return false;
}

std::optional<int32_t> TypedInt(const std::string& text) {
  auto v = ParseInt(text);
  if (!v || !InRegisterRange(*v)) {
    vcl::ShowMessage(RegisterRangeText(1));
    return std::nullopt;
  }
  return static_cast<int32_t>(*v);
}

std::optional<int32_t> TypedInt(const std::string& text, bool shownSigned) {
  auto v = ParseInt(text);
  if (!v || !RangeShown(shownSigned).Holds(*v)) {
    vcl::ShowMessage(RegisterRangeText(1, shownSigned));
    return std::nullopt;
  }
  return static_cast<int32_t>(*v);
}

std::optional<int32_t> TypedReal(const std::string& text, int32_t scale) {
  auto v = ParseReal(text, scale);
  if (!v || !InRegisterRange(*v)) {
    vcl::ShowMessage(RegisterRangeText(scale));
    return std::nullopt;
  }
  return static_cast<int32_t>(*v);
}

std::string EntryLabelName(const EntryRow& row) {
  if (row.Label == "-") return {};
  if (!row.Label.empty()) return row.Label;
  if (row.Event != EntryEvent::Enter && row.Event != EntryEvent::Change) return {};
  const auto us = row.Control.find('_');
  if (us == std::string::npos) return {};
  return "Label" + row.Control.substr(us);
}

void PostPending(WindowContext& ctx, int32_t command, std::optional<int32_t> address, std::optional<int32_t> value,
                 std::optional<int32_t> value2) {
  Modbus& link = ctx.Link;
  // A transfer replaced before the executor took it up would otherwise leave its buttons disabled.
  // A failed one keeps them disabled.
  if (!ExecutorRunning(link) && !PendingKeptAfterFailure(link) && link.PendingCommand != command)
    ReleaseDroppedTransfer(ctx, link.PendingCommand);
  if (address) link.PendingAddress = *address;
  if (value) link.PendingValue = static_cast<int16_t>(*value & 0xFFFF);
  if (value2) link.PendingValue2 = static_cast<int16_t>(*value2 & 0xFFFF);
  link.PendingCommand = command;
  NotePendingPost(link);
}

void PaintPending(vcl::TForm& form, const std::string& labelName) {
  if (labelName.empty()) return;
  if (auto* label = dynamic_cast<vcl::TControl*>(form.FindComponent(labelName))) label->Font->Color = vcl::clRed;
}

namespace {

int TopRow(vcl::TForm& form, const std::string& name) {
  auto* list = dynamic_cast<vcl::TListBox*>(form.FindComponent(name));
  return list ? list->TopIndex : 0;
}

// The HHMM word of a one-row hour list (top row = hour) and a one-row minute list ("00", "30").
int32_t TopRowTime(vcl::TForm& form, const std::string& hour, const std::string& minute) {
  return TopRow(form, hour) * 100 + TopRow(form, minute) * 30;
}

// The row may post only after the window's access check said yes; without a check there is no yes.
bool AccessGranted(WindowContext& ctx) {
  return EntryServices().AskAccess(ctx) == 1;
}

bool NegateForSign(WindowContext& ctx, const std::string& selector) {
  auto* list = dynamic_cast<vcl::TListBox*>(ctx.Form.FindComponent(selector));
  if (!list) return false;
  const int top = list->TopIndex;
  return (top == 1 && ctx.State.ReactiveSignFlag == 0) || (top == 0 && ctx.State.ReactiveSignFlag == 1);
}

// Under Broadcast a mask bit is posted as a change of that bit alone, which the executor makes over
// each listed inverter's own word: one inverter's other bits never reach another. A second bit of
// the same register posted before the executor runs joins the first instead of replacing it.
bool PostBroadcastMaskBit(WindowContext& ctx, const EntryRow& row) {
  int32_t reg = row.Register;
  bool on = row.On;
  if (row.Rule == ValueRule::MaskToggleBit) {
    // The new state of the bit is the current inverter's flipped; its cache must say what it is.
    int32_t scaleShown = 1;
    const auto word = RuleValue(ctx, row, nullptr, scaleShown);
    if (!word) return false;
    on = (*word >> row.Bit) & 1;
    if (ChosenRelay(ctx) == 1) reg += 12;
  }
  const auto bit = static_cast<uint16_t>(1u << row.Bit);
  uint16_t bits = bit;
  uint16_t states = on ? bit : 0;
  const Modbus& link = ctx.Link;
  if (link.PendingCommand == cmd::CmdWriteMaskBits && link.PendingAddress == reg) {
    const auto heldBits = static_cast<uint16_t>(link.PendingValue);
    const auto heldStates = static_cast<uint16_t>(link.PendingValue2);
    states = static_cast<uint16_t>((heldStates & heldBits & ~bit) | states);
    bits = static_cast<uint16_t>(bits | heldBits);
  }
  PostPending(ctx, cmd::CmdWriteMaskBits, reg, bits, states);
  if (row.ForgetCachedWord) row.ForgetCachedWord(ctx);
  return true;
}

}  // namespace

bool RunEntryRow(WindowContext& ctx, const EntryRow& row, vcl::TObject* sender) {
  if (row.AccessCheck && !AccessGranted(ctx)) return false;
  const bool relayRow = row.RelayOffset || row.Rule == ValueRule::MaskToggleBit;
  // No relay shown names no register: the row would otherwise address relay 2 unseen.
  if (relayRow) {
    vcl::TComboBox* relay = RelayChoice(ctx);
    if (relay && relay->ItemIndex < 0) {
      vcl::ShowMessage(kRelayNotChosen);
      return false;
    }
  }
  vcl::TComponent* src = SourceOf(ctx, row, sender);
  const bool broadcast = BroadcastChosen(ctx);
  if (broadcast && (row.Rule == ValueRule::ToggleBit || row.Rule == ValueRule::MaskToggleBit))
    return PostBroadcastMaskBit(ctx, row);
  int32_t reg = row.Register;
  int32_t command = broadcast && row.CommandWhenBroadcast ? *row.CommandWhenBroadcast : row.Command;
  // The executor writes this command to the current inverter only; under Broadcast it would be
  // dropped unseen, so the entry refuses at once and says why.
  if (broadcast && command == cmd::CmdWriteRegisterSingle) {
    vcl::ShowMessage(kSingleInverterOnly);
    return false;
  }
  std::optional<int32_t> value2;
  int64_t value = 0;
  bool usesValue = row.Rule != ValueRule::None;
  if (row.Rule == ValueRule::Custom) {
    if (!row.Compute) return false;
    auto r = row.Compute(ctx, sender);
    if (!r) return false;
    usesValue = r->Value.has_value();
    value = r->Value.value_or(0);
    value2 = r->Value2;
    if (r->Register) reg = *r->Register;
    if (r->Command) command = *r->Command;
  } else if (row.Rule == ValueRule::TopRowTimePair) {
    if (row.Sources.size() != 4) return false;
    value = TopRowTime(ctx.Form, row.Sources[0], row.Sources[1]);
    value2 = TopRowTime(ctx.Form, row.Sources[2], row.Sources[3]);
  } else {
    // Only 0 (hundredths) and 1 (thousandths) name a cos phi register; any other option posts nothing.
    if (row.Rule == ValueRule::CosPhiStep && ctx.State.CosPhiResolutionFlag != 0 && ctx.State.CosPhiResolutionFlag != 1) {
      vcl::ShowMessage(kCosPhiResolutionInvalid);
      return false;
    }
    int32_t scaleShown = 1;
    const bool divided = row.RatedPowerDivisor || (row.DivisorWhenSingle && !broadcast);
    const int64_t divisor = divided && ctx.State.ScalePower != 0 ? ctx.State.ScalePower : 1;
    // Typed values are judged as the page shows the register, before any Ind/Cap negation.
    const bool shownSigned = RowShownSigned(ctx, row);
    auto v = RuleValue(ctx, row, src, scaleShown);
    if (!v) {
      // Bad typed text gets the register's message; the other rules have shown theirs already.
      if (IsTypedRule(row.Rule)) vcl::ShowMessage(RegisterRangeText(scaleShown, shownSigned, divisor));
      return false;
    }
    value = *v;
    value /= divisor;
    if (row.ClampMax && value > *row.ClampMax) value = *row.ClampMax;
    if (row.ClampMin && value < *row.ClampMin) value = *row.ClampMin;
    if (row.SilentMax && value > *row.SilentMax) return false;
    // A strict integer refuses bad text itself; a number it reads must still fit the register.
    if ((IsTypedRule(row.Rule) || row.Rule == ValueRule::StrictInt) && !RangeShown(shownSigned).Holds(value)) {
      vcl::ShowMessage(RegisterRangeText(scaleShown, shownSigned, divisor));
      return false;
    }
    if (row.Rule == ValueRule::CosPhiStep && ctx.State.CosPhiResolutionFlag == 1) reg = row.Register2;
    // Two's-complement negation of the 16-bit word, as the inverter reads the sign.
    if (!row.SignSelector.empty() && NegateForSign(ctx, row.SignSelector)) value = -static_cast<int16_t>(value & 0xFFFF);
    if (row.Rule == ValueRule::CommitWord && command == cmd::CmdWriteRegisterPair) value2 = static_cast<int32_t>(value);
  }
  if (relayRow && ChosenRelay(ctx) == 1) reg += 12;
  PostPending(ctx, command, reg > 0 ? std::optional<int32_t>(reg) : std::nullopt,
              usesValue ? std::optional<int32_t>(static_cast<int32_t>(value)) : std::nullopt, value2);
  if (row.Rule == ValueRule::ToggleBit && row.ForgetCachedWord) row.ForgetCachedWord(ctx);
  PaintPending(ctx.Form, EntryLabelName(row));
  PaintPending(ctx.Form, row.Label2);
  if (row.WaitAfterMs > 0) vcl::GetClock().SleepMs(row.WaitAfterMs);
  return true;
}
