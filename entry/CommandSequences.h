#pragma once
// Executor commands written as tables: a fixed sequence of writes and pauses, or a read-modify-write
// of one holding register. Each is registered as the step of its code in the executor's chain
// (RegisterCommandStep) and acts on the current inverter; the command it performs is the executor's
// running copy (RunningCommand), so V and A are the values posted.
//
// Every request carries its own failure mark:
//   OnFail::Stop  - a transport failure (nothing sent, no reply) ends the run at once with 1: the rest
//                   is not sent and the code stays pending;
//   OnFail::GoOn  - its result is ignored; the link counts the failure.
// A pause sleeps the window thread on the program's clock and pumps no messages, so no entry handler
// runs in the middle of a command.
//
//   RegisterSequenceCommand(cmd::CmdEnergyReset,
//       SeqMarkedAll(OnFail::GoOn, {SeqCoil(24628, true), SeqPause(500), SeqCoil(24629, true)}));
//   RegisterReadModifyWrite(cmd::CmdWifiToggle,
//       {.Register = 60417, .Change = [](uint16_t w, const PendingFields&) { return uint16_t(w ^ 0x0040); }});
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "entry/Executor.h"
#include "entry/ServiceHooks.h"
#include "link/WindowContext.h"

enum class SeqOp {
  WriteCoil,                 // function 5: coil Address := Value (0xFF00 ON, 0 OFF)
  WriteRegister,             // function 6: register Address := Value
  Pause,                     // Value ms on the program's clock, pumping nothing
  WriteCommitWord,           // function 6: register Address := the installation's CommitWord
  WriteKeySerialCommitWord,  // function 6: register Address := the installation's KeySerialCommitWord
};

enum class OnFail { GoOn, Stop };

struct SeqStep {
  SeqOp Op = SeqOp::WriteRegister;
  int32_t Address = 0;  // 1-based coil or register; unused by a pause
  int32_t Value = 0;    // the word written (low 16 bits), or the pause's length in ms
  OnFail Fail = OnFail::GoOn;
  // The word computed from the running command when the step runs, in place of Value; no value
  // skips this write (the pauses around it still happen).
  std::function<std::optional<int32_t>(const PendingFields&)> ValueFrom{};
};

// Step builders. The commit words are read when the step runs, never copied into a table.
SeqStep SeqCoil(int32_t coil, bool on, OnFail fail = OnFail::GoOn);
SeqStep SeqRegister(int32_t reg, int32_t value, OnFail fail = OnFail::GoOn);
SeqStep SeqRegisterFrom(int32_t reg, std::function<std::optional<int32_t>(const PendingFields&)> from,
                        OnFail fail = OnFail::GoOn);
SeqStep SeqPause(int32_t ms);
SeqStep SeqCommitWord(int32_t reg, OnFail fail = OnFail::GoOn);
SeqStep SeqKeySerialCommitWord(int32_t reg, OnFail fail = OnFail::GoOn);
// The steps with every request marked `fail` (most commands give one mark for all their requests).
std::vector<SeqStep> SeqMarkedAll(OnFail fail, std::vector<SeqStep> steps);

// Performs the steps in order on the current inverter: 0, or 1 when a request marked Stop failed.
int RunSequence(WindowContext& ctx, const std::vector<SeqStep>& steps);
// The sequence becomes the executor's step for `code`.
void RegisterSequenceCommand(int32_t code, std::vector<SeqStep> steps);

// A read of one holding register (function 3), a change of the word read, and a write of the new word
// (function 6) to the same register. The write happens only after a valid reply to that very read:
// any other outcome writes nothing, shows ReadErrorText and ends the command as done, except that a
// transport failure of a read marked Stop ends the run with 1 at once.
struct ReadModifyWrite {
  int32_t Register = 0;
  // The register from the running command, in place of Register (A, or one computed from V).
  std::function<int32_t(const PendingFields&)> RegisterFrom{};
  // The word written, from the word read and the running command.
  std::function<uint16_t(uint16_t word, const PendingFields&)> Change{};
  OnFail ReadFail = OnFail::GoOn;
  OnFail WriteFail = OnFail::GoOn;
  // The values of the running command this row acts on; for any other nothing is sent (not even
  // the read) and the command is done. Unset: every value.
  std::function<bool(const PendingFields&)> Accepts{};
  bool StoreRegister = false;  // the register is also stored as the command's address
  bool ShowWaitForm = false;   // shown before the read; closed again when the command fails
  int32_t PauseAfterMs = 0;    // a pause after the write, pumping nothing
  // While Broadcast is chosen: read, change and write on every listed inverter in turn, each its
  // own word (a word read from one inverter never goes to another).
  bool EachListedWhenBroadcast = false;
};

// nameInverter: a read that gave no word names the inverter in its message (a listed-inverter loop
// skips that inverter and goes on with the next).
int RunReadModifyWrite(WindowContext& ctx, const ReadModifyWrite& rmw, bool nameInverter = false);
void RegisterReadModifyWrite(int32_t code, ReadModifyWrite rmw);

// One word read alone: function 3 or 4 of one register, its word taken only from a valid reply to
// this request (reply checked, the function echoed, two data bytes).
enum class WordRead { Valid, Invalid, TransportFailed };
WordRead ReadOneWord(Modbus& link, int32_t reg, int32_t function, uint16_t& word);
// The message of a read that gave no usable word: "Error - Read " and the register.
std::string ReadErrorText(int32_t reg);
// The same for one of the listed inverters: " - ID" and the inverter's ID follow.
std::string ReadErrorText(int32_t reg, uint8_t id);
