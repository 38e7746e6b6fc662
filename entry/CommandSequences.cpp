/*
 * Builds the executor steps that are written as tables. The Seq builders fill SeqStep records,
 * RunSequence walks them in order, and RunReadModifyWrite reads one holding register, changes the
 * word and writes it back. The two Register functions move a table into a lambda that becomes the
 * executor step for a code, so each registered step owns its own copy. Both runners take their
 * values from the running command when they run. The commit words are read from Installation() at
 * that moment as well.
 */
#include "entry/CommandSequences.h"

#include <utility>

#include "common/InstallationSettings.h"
#include "entry/ServiceHooks.h"
#include "link/Modbus.h"
#include "vcl/Clock.h"
#include "vcl/Forms.h"

namespace {

constexpr int32_t kCoilOn = 0xFF00;

// The inverter needs the time, and the user must not post into the middle of a command.
void Pause(int32_t ms) {
  // A zero or negative length does not sleep at all.
  if (ms > 0) vcl::GetClock().SleepMs(ms);
}

// The word a request step writes now, or none when the step skips its write.
std::optional<int32_t> StepWord(const SeqStep& s, const PendingFields& running) {
  // Commit-word steps ignore Value and ValueFrom and read the installation settings each time they
  // run.
  switch (s.Op) {
    case SeqOp::WriteCommitWord: return Installation().CommitWord;
    case SeqOp::WriteKeySerialCommitWord: return Installation().KeySerialCommitWord;
    default: return s.ValueFrom ? s.ValueFrom(running) : std::optional<int32_t>(s.Value);
  }
}

}  // namespace

SeqStep SeqCoil(int32_t coil, bool on, OnFail fail) {
  return {.Op = SeqOp::WriteCoil, .Address = coil, .Value = on ? kCoilOn : 0, .Fail = fail};
}
SeqStep SeqRegister(int32_t reg, int32_t value, OnFail fail) {
  return {.Op = SeqOp::WriteRegister, .Address = reg, .Value = value, .Fail = fail};
}
SeqStep SeqRegisterFrom(int32_t reg, std::function<std::optional<int32_t>(const PendingFields&)> from, OnFail fail) {
  return {.Op = SeqOp::WriteRegister, .Address = reg, .Fail = fail, .ValueFrom = std::move(from)};
}
SeqStep SeqPause(int32_t ms) { return {.Op = SeqOp::Pause, .Value = ms}; }
SeqStep SeqCommitWord(int32_t reg, OnFail fail) { return {.Op = SeqOp::WriteCommitWord, .Address = reg, .Fail = fail}; }
SeqStep SeqKeySerialCommitWord(int32_t reg, OnFail fail) {
  return {.Op = SeqOp::WriteKeySerialCommitWord, .Address = reg, .Fail = fail};
}

// The list is taken by value and marked in place, so the caller's literal list is moved through
// without a second copy.
std::vector<SeqStep> SeqMarkedAll(OnFail fail, std::vector<SeqStep> steps) {
  for (SeqStep& s : steps) s.Fail = fail;
  return steps;
}

int RunSequence(WindowContext& ctx, const std::vector<SeqStep>& steps) {
  for (const SeqStep& s : steps) {
    if (s.Op == SeqOp::Pause) {
      Pause(s.Value);
      continue;
    }
    const std::optional<int32_t> word = StepWord(s, RunningCommand(ctx.Link));
    // A ValueFrom that gives no value skips only this write; the pauses before and after it still
    // run.
    if (!word) continue;
    const int32_t function = s.Op == SeqOp::WriteCoil ? 5 : 6;
    // Only the low 16 bits go out: a value of 0x1FF00 is sent as 0xFF00.
    const int r = SendRequest(ctx.Link, s.Address, static_cast<uint16_t>(*word & 0xFFFF), function);
    // A failure marked GoOn is dropped here and the next step still runs.
    if (r != 0 && s.Fail == OnFail::Stop) return 1;
  }
  return 0;
}

void RegisterSequenceCommand(int32_t code, std::vector<SeqStep> steps) {
  RegisterCommandStep(code, [steps = std::move(steps)](WindowContext& ctx) { return RunSequence(ctx, steps); });
}

WordRead ReadOneWord(Modbus& link, int32_t reg, int32_t function, uint16_t& word) {
  // The 1 is the register count: a single word is asked for.
  if (SendRequest(link, reg, 1, function) != 0) return WordRead::TransportFailed;
  const uint8_t* f = link.ReplyFrame;
  // A reply that is not this read's answer (another function, an exception, a short frame) holds
  // no word of this register.
  if (link.ReplyOk != 1 || f[1] != function || f[2] != 2 || link.ReplyLength < 7) return WordRead::Invalid;
  // The data bytes follow the function and byte count, high byte first: 0x12 then 0x34 give
  // 0x1234.
  word = static_cast<uint16_t>((f[3] << 8) | f[4]);
  return WordRead::Valid;
}

std::string ReadErrorText(int32_t reg) { return "Error - Read " + std::to_string(reg); }
std::string ReadErrorText(int32_t reg, uint8_t id) { return ReadErrorText(reg) + " - ID" + std::to_string(id); }

int RunReadModifyWrite(WindowContext& ctx, const ReadModifyWrite& rmw, bool nameInverter) {
  PendingFields& running = RunningCommand(ctx.Link);
  // A refused value sends nothing, not even the read, and the command counts as done.
  if (rmw.Accepts && !rmw.Accepts(running)) return 0;
  if (rmw.ShowWaitForm) ExecutorServices().ShowWait();
  const int32_t reg = rmw.RegisterFrom ? rmw.RegisterFrom(running) : rmw.Register;
  if (rmw.StoreRegister) running.Address = reg;

  uint16_t word = 0;
  switch (ReadOneWord(ctx.Link, reg, 3, word)) {
    case WordRead::Valid: break;
    case WordRead::TransportFailed:
      if (rmw.ReadFail == OnFail::Stop) {
        if (rmw.ShowWaitForm) ExecutorServices().CloseWait();
        return 1;
      }
      // A transport failure marked GoOn is handled like an invalid reply: a message, no write, and
      // 0.
      [[fallthrough]];
    case WordRead::Invalid:
      // Never a word that was not read from this register.
      if (rmw.ShowWaitForm) ExecutorServices().CloseWait();
      // In a loop over the listed inverters the user must learn which one kept its word.
      vcl::ShowMessage(nameInverter ? ReadErrorText(reg, ctx.Link.CurrentSlaveId) : ReadErrorText(reg));
      return 0;
  }
  const uint16_t next = rmw.Change ? rmw.Change(word, running) : word;
  // The kept mask word of this register is dropped before the write is tried, so it is gone even
  // when the write fails.
  ctx.State.ForgetKeptMaskWord(reg);
  if (SendRequest(ctx.Link, reg, next, 6) != 0 && rmw.WriteFail == OnFail::Stop) {
    if (rmw.ShowWaitForm) ExecutorServices().CloseWait();
    return 1;
  }
  // This pause runs after a sent write and after a failed write marked GoOn alike.
  Pause(rmw.PauseAfterMs);
  return 0;
}

void RegisterReadModifyWrite(int32_t code, ReadModifyWrite rmw) {
  RegisterCommandStep(code, [rmw = std::move(rmw)](WindowContext& ctx) {
    // Under Broadcast the loop's own result is returned, and each inverter gets its own read.
    if (rmw.EachListedWhenBroadcast && BroadcastChosen(ctx))
      return ForEachListedInverter(ctx, [&] { return RunReadModifyWrite(ctx, rmw, true); });
    return RunReadModifyWrite(ctx, rmw);
  });
}
