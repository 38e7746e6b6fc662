#pragma once
// The executor's fixed commands as tables: sequences of writes and pauses, read-modify-writes of
// one register, and the few commands with a choice, a lookup or a text as steps of their own, each
// under its command code (entry/CommandSequences.h says how a row runs). RegisterFixedCommands
// makes every row the executor's step for its code; the window calls it, with the entry handlers,
// whenever it is made.
#include <cstdint>
#include <string>
#include <vector>

#include "entry/CommandSequences.h"
#include "entry/Executor.h"

struct FixedSequence {
  int32_t Code = 0;
  std::vector<SeqStep> Steps;
};

struct FixedReadModifyWrite {
  int32_t Code = 0;
  ReadModifyWrite Rmw;
};

struct FixedStep {
  int32_t Code = 0;
  CommandStep Step;
};

const std::vector<FixedSequence>& FixedSequences();
const std::vector<FixedReadModifyWrite>& FixedReadModifyWrites();
// The commands with a choice or a lookup (entry/ChoiceCommands.cpp) and the texts written into
// registers (entry/TextCommands.cpp).
const std::vector<FixedStep>& FixedSteps();

// The jobs over the listed inverters and the energy history transfers (entry/JobCommands.cpp).
const std::vector<FixedStep>& JobSteps();
// Btn_ReadEnergy enabled, Btn_WriteEnergy only while the link holds a complete copy.
void EnableEnergyButtons(WindowContext& ctx);
// A pending command that is dropped without running (replaced by another post, refused by the
// lock): an energy transfer gives its buttons back, as nothing of it was attempted.
void ReleaseDroppedTransfer(WindowContext& ctx, int32_t dropped);
// The message naming the inverters whose maximum power was not written.
std::string MaxPowerSkippedText(const std::vector<int32_t>& ids);

void RegisterFixedCommands();

// The steps of FixedSteps, each on the current inverter, reading the running command.
int StepSetCountry(WindowContext& ctx);
int StepRefreshLogicId(WindowContext& ctx);
int StepGridUnlock(WindowContext& ctx);
int StepDryContactTestOn(WindowContext& ctx);
int StepDryContactTestOff(WindowContext& ctx);
int StepWiringT44G390(WindowContext& ctx);
int StepWriteKeySN(WindowContext& ctx);
int StepWriteSerialNumber(WindowContext& ctx);
int StepWriteModelName(WindowContext& ctx);

// Registers and texts of these commands that callers and messages share.
inline constexpr int32_t kCommitRegister = 24665;
inline constexpr int32_t kSerialNumberRegister = 24832;  // 7 registers, also the key serial's
inline constexpr int32_t kModelNameRegister = 44032;     // 7 registers (8 for the fixed model name)
inline constexpr int32_t kRelay1FunctionRegister = 52738;
inline constexpr int32_t kWiringModelRegister = 40987;
inline constexpr const char* kOnlyForT44G390Text = "Error - Only for T44G_390";
inline constexpr const char* kRelayFunctionNotRestoredText =
    "Relay 1 function not restored: no dry contact test was started on this inverter";
inline constexpr const char* kKeySerialTooShortText = "Key SN needs 13 characters; nothing written";

// Up to 14 bytes two per register, zero-filled to 7 words; highFirst puts the first byte of each
// pair in the high byte, otherwise in the low byte. The bytes are unsigned.
std::vector<uint16_t> PackTextWords(const std::string& bytes, bool highFirst);
