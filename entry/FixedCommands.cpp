#include "entry/FixedCommands.h"

#include <optional>

#include "entry/CalibrationCommands.h"
#include "entry/CommandCodes.h"

namespace {

constexpr OnFail GoOn = OnFail::GoOn;
constexpr OnFail Stop = OnFail::Stop;

std::optional<int32_t> ValueV(const PendingFields& c) { return c.Value; }

// The WiFi module's register slots: each of the 20 selected and emptied.
std::vector<SeqStep> ClearCloudRegister() {
  std::vector<SeqStep> s;
  for (int32_t coil : {24628, 24629, 24624, 24597, 24643}) {
    s.push_back(SeqCoil(coil, true));
    s.push_back(SeqPause(500));
  }
  s.push_back(SeqRegister(60416, 0x0200));
  s.push_back(SeqRegister(60416, 0x0400));
  s.push_back(SeqRegister(60566, 0xFF00));
  s.push_back(SeqCommitWord(60567));
  for (int32_t i = 0; i < 20; ++i) {
    s.push_back(SeqRegister(60566, i));
    s.push_back(SeqRegister(60567, 0));
  }
  return s;
}

// The rating of 2.5 kW: its power limit and the model name "R3.0_905", two characters a register.
std::vector<SeqStep> PowerLimit2500() {
  std::vector<SeqStep> s = {SeqRegister(33595, 2500), SeqPause(200)};
  const std::vector<uint16_t> name = PackTextWords("R3.0_905", true);
  for (int32_t k = 0; k < 4; ++k) {
    s.push_back(SeqRegister(kModelNameRegister + k, name[k]));
    s.push_back(SeqPause(200));
  }
  for (int32_t k = 4; k < 8; ++k) s.push_back(SeqRegister(kModelNameRegister + k, 0));
  return s;
}

// 1241, 1242 or 1243 for V = 0, 1, 2; no write for any other V.
std::optional<int32_t> ApparentPowerRating(const PendingFields& c) {
  if (c.Value < 0 || c.Value > 2) return std::nullopt;
  return 1241 + c.Value;
}

// V = 0 clears the bit, V = 1 sets it, any other V leaves the word as read.
uint16_t BitByChoice(uint16_t w, int16_t v, uint16_t bit) {
  if (v == 0) return static_cast<uint16_t>(w & ~bit);
  if (v == 1) return static_cast<uint16_t>(w | bit);
  return w;
}

constexpr int16_t kStringCount = 64;

}  // namespace

std::vector<uint16_t> PackTextWords(const std::string& bytes, bool highFirst) {
  uint8_t b[14] = {};
  for (size_t i = 0; i < bytes.size() && i < sizeof b; ++i) b[i] = static_cast<uint8_t>(bytes[i]);
  std::vector<uint16_t> words(7);
  for (size_t k = 0; k < words.size(); ++k) {
    const uint8_t first = b[2 * k], second = b[2 * k + 1];
    words[k] = highFirst ? static_cast<uint16_t>(first << 8 | second) : static_cast<uint16_t>(second << 8 | first);
  }
  return words;
}

// Fixed sequences, in the order of the executor's chain.
const std::vector<FixedSequence>& FixedSequences() {
  static const std::vector<FixedSequence> table = {
      {cmd::CmdConstVoltOn, SeqMarkedAll(GoOn, {SeqRegister(824, 0), SeqRegister(825, 0x0400)})},
      {cmd::CmdEnergyReset, SeqMarkedAll(GoOn, {SeqCoil(24628, true), SeqPause(500), SeqCoil(24629, true)})},
      {cmd::CmdClearCloudRegister, SeqMarkedAll(GoOn, ClearCloudRegister())},
      {cmd::CmdPowerLimit2500, SeqMarkedAll(GoOn, PowerLimit2500())},
      {cmd::CmdWriteTestValue, SeqMarkedAll(GoOn, {SeqRegister(824, 16), SeqPause(200), SeqRegister(825, 512),
                                                   SeqPause(200), SeqRegisterFrom(827, ValueV)})},
      {cmd::CmdResetProtocol, SeqMarkedAll(GoOn, {SeqRegister(802, 0), SeqPause(100)})},
      // The pending value holds 16 bits, so the high word is always 0.
      {cmd::CmdWriteLifeEnergy, SeqMarkedAll(GoOn, {SeqRegisterFrom(44224, ValueV), SeqRegister(44225, 0)})},
      {cmd::CmdReturnToDefault, SeqMarkedAll(Stop, {SeqCoil(24597, true), SeqCoil(24645, true)})},
      {cmd::CmdStrCurrentEnableDC12, SeqMarkedAll(Stop, {SeqRegister(48931, 0x0909), SeqRegister(48932, 0),
                                                         SeqRegister(48933, 0), SeqPause(2000),
                                                         SeqCommitWord(kCommitRegister)})},
      {cmd::CmdKZ63Reset,
       SeqMarkedAll(Stop, {SeqRegister(33597, 0), SeqRegister(25617, 0), SeqRegister(25619, 0), SeqRegister(25620, 1),
                           SeqRegister(25621, 30000), SeqRegister(48496, 0), SeqRegister(48497, 0),
                           SeqRegister(48498, 0), SeqRegister(48499, 0), SeqRegister(25627, 0), SeqRegister(25367, 1),
                           SeqRegister(25368, 1), SeqRegister(25369, 1), SeqRegister(25372, 0),
                           SeqRegister(25374, 0)})},
      {cmd::CmdMaxApparentPower,
       SeqMarkedAll(Stop, {SeqCoil(24593, false), SeqPause(200), SeqCoil(24594, false), SeqPause(500),
                           SeqRegisterFrom(24858, ApparentPowerRating), SeqPause(500), SeqCoil(24593, true),
                           SeqPause(200), SeqCoil(24594, true)})},
  };
  return table;
}

// Read-modify-writes of one holding register, in the order of the executor's chain.
const std::vector<FixedReadModifyWrite>& FixedReadModifyWrites() {
  static const std::vector<FixedReadModifyWrite> table = {
      {cmd::CmdWriteBit0,
       {.RegisterFrom = [](const PendingFields& c) { return c.Address; },
        .Change = [](uint16_t w, const PendingFields& c) { return static_cast<uint16_t>(c.Value != 0 ? w | 1 : w & ~1); }}},
      {cmd::CmdWifiToggle,
       {.Register = 60417, .Change = [](uint16_t w, const PendingFields&) { return static_cast<uint16_t>(w ^ 0x0040); }}},
      {cmd::CmdJapan3PRunMode,
       {.Register = 33648,
        .Change =
            [](uint16_t w, const PendingFields& c) {
              static constexpr uint16_t kRunMode[] = {0, 13, 2, 15};
              const uint16_t mode = c.Value >= 0 && c.Value < 4 ? kRunMode[c.Value] : 0;
              return static_cast<uint16_t>((w & 0xFFF0) + mode);
            },
        .WriteFail = Stop}},
      // V = 1 sets the active and passive islanding bits, V = 0 clears them; the protection mask
      // and run mode in the other bits stay as read.
      {cmd::CmdAntiIslandBits,
       {.Register = 33648,
        .Change = [](uint16_t w, const PendingFields& c) { return BitByChoice(w, c.Value, 0x0003); },
        .EachListedWhenBroadcast = true}},
      // The named bits take their new states; every other bit stays as this inverter holds it.
      {cmd::CmdWriteMaskBits,
       {.RegisterFrom = [](const PendingFields& c) { return c.Address; },
        .Change =
            [](uint16_t w, const PendingFields& c) {
              const auto bits = static_cast<uint16_t>(c.Value);
              return static_cast<uint16_t>((w & ~bits) | (static_cast<uint16_t>(c.Value2) & bits));
            },
        .EachListedWhenBroadcast = true}},
      {cmd::CmdAcCouplingTestMode,
       {.Register = 25675,
        .Change = [](uint16_t w, const PendingFields& c) { return BitByChoice(w, c.Value, 0x0800); },
        .WriteFail = Stop}},
      {cmd::CmdReleasePermanentFault,
       {.Register = 25675,
        .Change = [](uint16_t w, const PendingFields& c) { return BitByChoice(w, c.Value, 0x8000); },
        .WriteFail = Stop}},
      // The switch bit of DC string V (0-based): 16 strings a register from 48944. The poll cycle
      // closes the wait form once the string panel shows the new state.
      {cmd::CmdStringSwitch,
       {.RegisterFrom = [](const PendingFields& c) { return 48944 + c.Value / 16; },
        .Change = [](uint16_t w, const PendingFields& c) { return static_cast<uint16_t>(w ^ (1u << (c.Value % 16))); },
        .ReadFail = Stop,
        .WriteFail = Stop,
        // Only the panel's 64 strings: another V would name some other register.
        .Accepts = [](const PendingFields& c) { return c.Value >= 0 && c.Value < kStringCount; },
        .StoreRegister = true,
        .ShowWaitForm = true,
        .PauseAfterMs = 200}},
  };
  return table;
}

const std::vector<FixedStep>& FixedSteps() {
  static const std::vector<FixedStep> table = {
      {cmd::CmdWiringT44G390, StepWiringT44G390},
      {cmd::CmdSetCountry, StepSetCountry},
      {cmd::CmdRefreshLogicId, StepRefreshLogicId},
      {cmd::CmdGridUnlock, StepGridUnlock},
      {cmd::CmdWriteKeySN, StepWriteKeySN},
      {cmd::CmdDryContactTestOn, StepDryContactTestOn},
      {cmd::CmdDryContactTestOff, StepDryContactTestOff},
      {cmd::CmdWriteSerialNumber, StepWriteSerialNumber},
      {cmd::CmdWriteModelName, StepWriteModelName},
  };
  return table;
}

void RegisterFixedCommands() {
  for (const FixedSequence& s : FixedSequences()) RegisterSequenceCommand(s.Code, s.Steps);
  for (const FixedReadModifyWrite& r : FixedReadModifyWrites()) RegisterReadModifyWrite(r.Code, r.Rmw);
  for (const FixedStep& s : FixedSteps()) RegisterCommandStep(s.Code, s.Step);
  for (const FixedStep& s : JobSteps()) RegisterCommandStep(s.Code, s.Step);
  for (const FixedStep& s : CalibrationSteps()) RegisterCommandStep(s.Code, s.Step);
}
