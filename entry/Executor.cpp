#include "entry/Executor.h"

#include <algorithm>
#include <map>

#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "entry/FixedCommands.h"
#include "link/ClockSync.h"
#include "vcl/Clock.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

// What the executor remembers of a link between a run and the end of its pass.
struct PendingTracker {
  uint64_t Posts = 0;
  bool Running = false;
  bool Deferred = false;  // a command posted during the last run waits for the next pass
  PendingFields DeferredFields;
  PendingFields Running_;
  // The live command is one whose run failed on the transport (no post since): it was attempted.
  bool KeptAfterFailure = false;
};

std::map<const Modbus*, PendingTracker>& Trackers() {
  static std::map<const Modbus*, PendingTracker> trackers;
  return trackers;
}

PendingTracker& TrackerOf(const Modbus& link) { return Trackers()[&link]; }

std::map<int32_t, CommandStep>& Steps() {
  static std::map<int32_t, CommandStep> steps;
  return steps;
}

void StorePending(Modbus& link, const PendingFields& f) {
  link.PendingAddress = f.Address;
  link.PendingValue = f.Value;
  link.PendingValue2 = f.Value2;
  link.PendingCommand = f.Command;
}

// A pause that blocks the window thread and pumps nothing: the inverter needs the time and the
// user must not post into the middle of the write.
void Pause(int ms) { vcl::GetClock().SleepMs(ms); }

void PaintFont(vcl::TForm& form, const char* name, vcl::TColor color) {
  if (auto* label = dynamic_cast<vcl::TControl*>(form.FindComponent(name))) label->Font->Color = color;
}

// A step performed elsewhere, or the message that it is not there yet (the code is then cleared,
// never counted as done without a word).
int RunRegisteredStep(WindowContext& ctx, PendingFields& c) {
  auto it = Steps().find(c.Command);
  if (it == Steps().end() || !it->second) {
    vcl::ShowMessage(CommandNotAvailableText(c.Command));
    c.Command = 0;
    return 0;
  }
  const int32_t code = c.Command;
  CommandStep step = it->second;  // a step may register others; keep our own copy
  const int r = step(ctx);
  if (r != 0) return 1;
  if (c.Command == code) c.Command = 0;
  return 0;
}

// Register 822 (string number) takes effect only after coil 24693 is cleared.
constexpr int32_t kStringNumberRegister = 822;
constexpr int32_t kStringNumberApplyCoil = 24693;

int StepWriteCoil(WindowContext& ctx, PendingFields& c) {
  if (c.Value == 1) c.Value = static_cast<int16_t>(0xFF00);
  if (BroadcastChosen(ctx)) {
    c.Command = cmd::CmdWriteCoilAll;
  } else {
    SendRequest(ctx.Link, c.Address, static_cast<uint16_t>(c.Value), 5);
    c.Command = 0;
  }
  Pause(500);
  return 0;
}

int StepWriteRegister(WindowContext& ctx, PendingFields& c) {
  if (BroadcastChosen(ctx)) {
    c.Command = cmd::CmdWriteRegisterAll;
    return 0;
  }
  SendRequest(ctx.Link, c.Address, static_cast<uint16_t>(c.Value), 6);
  if (c.Address == kStringNumberRegister) {
    Pause(250);
    SendRequest(ctx.Link, kStringNumberApplyCoil, 0, 5);
    Pause(250);
  }
  c.Command = 0;
  return 0;
}

int StepWriteRegisterSingle(WindowContext& ctx, PendingFields& c) {
  // A cached word of one inverter must not go to the others; the user learns why nothing was written.
  if (BroadcastChosen(ctx)) {
    vcl::ShowMessage(kSingleInverterOnly);
    return 0;
  }
  SendRequest(ctx.Link, c.Address, static_cast<uint16_t>(c.Value), 6);
  c.Command = 0;
  Pause(500);
  return 0;
}

int StepWriteLong(WindowContext& ctx, PendingFields& c) {
  // The command is done either way, but a setting that never left must not pass for written.
  if (WriteLongRegister(ctx.Link, c.Address, static_cast<int32_t>(c.Value)) != 0)
    vcl::ShowMessage(LongWriteFailedText(c.Address));
  c.Command = 0;
  return 0;
}

int StepWriteCoilAll(WindowContext& ctx, PendingFields& c) {
  const int r = ForEachListedInverter(ctx, [&] {
    SendRequest(ctx.Link, c.Address, static_cast<uint16_t>(c.Value), 5);
    return 0;
  });
  if (r != 0) return 1;
  c.Command = 0;
  return 0;
}

int StepWriteRegisterAll(WindowContext& ctx, PendingFields& c) {
  const int r = ForEachListedInverter(ctx, [&] {
    SendRequest(ctx.Link, c.Address, static_cast<uint16_t>(c.Value), 6);
    if (c.Address == kStringNumberRegister) SendRequest(ctx.Link, kStringNumberApplyCoil, 0, 5);
    return 0;
  });
  if (r != 0) return 1;
  c.Command = 0;
  return 0;
}

int StepWritePair(WindowContext& ctx, PendingFields& c) {
  SendRequest(ctx.Link, c.Address, static_cast<uint16_t>(c.Value), 6);
  SendRequest(ctx.Link, c.Address + 1, static_cast<uint16_t>(c.Value2), 6);
  c.Command = 0;
  return 0;
}

int StepSyncClock(WindowContext& ctx, PendingFields& c) {
  // Each failing inverter has shown its own message; "Done" only when every clock was set.
  if (SyncListedClocks(ctx.Link, ctx.FoundIds) == 0) {
    vcl::ShowMessage("Sync Clock Done");
    PaintFont(ctx.Form, "Label_SyncClock", vcl::clGreen);
  }
  c.Command = 0;
  return 0;
}

int RunChainStep(WindowContext& ctx, PendingFields& c, int32_t code) {
  switch (code) {
    case cmd::CmdWriteCoil: return StepWriteCoil(ctx, c);
    case cmd::CmdWriteRegister: return StepWriteRegister(ctx, c);
    case cmd::CmdWriteRegisterSingle: return StepWriteRegisterSingle(ctx, c);
    case cmd::CmdWriteLongRegister: return StepWriteLong(ctx, c);
    case cmd::CmdWriteCoilAll: return StepWriteCoilAll(ctx, c);
    case cmd::CmdWriteRegisterAll: return StepWriteRegisterAll(ctx, c);
    case cmd::CmdWriteRegisterPair: return StepWritePair(ctx, c);
    default: return RunRegisteredStep(ctx, c);
  }
}

int Run(WindowContext& ctx, PendingFields& c) {
  // A step that failed on the transport keeps its code: the cycle ends and reopening clears it.
  if (c.Command == cmd::CmdScanIds) {
    if (RunRegisteredStep(ctx, c) != 0) return 1;
    c.Command = 0;
    return 0;
  }
  if (c.Command == cmd::CmdSyncClock) return StepSyncClock(ctx, c);
  if (ctx.State.DesignMode == 0 && ctx.State.CommandLocked == 1) {
    vcl::ShowMessage("Lock: Permission denied");
    ReleaseDroppedTransfer(ctx, c.Command);
    return 0;  // the code stays; the end of the pass clears it
  }
  for (int32_t code : cmd::kCommandChain) {
    if (c.Command != code) continue;
    if (RunChainStep(ctx, c, code) != 0) return 1;
  }
  if (c.Command != cmd::CmdWriteModelName) {
    c.Command = 0;
    return 0;
  }
  if (RunRegisteredStep(ctx, c) != 0) return 1;
  c.Command = 0;
  return 0;
}

}  // namespace

namespace cmd {
bool IsKnownCommand(int32_t code) {
  if (code == CmdScanIds || code == CmdSyncClock || code == CmdWriteModelName) return true;
  for (int32_t c : kCommandChain)
    if (c == code) return true;
  return false;
}
}  // namespace cmd

PendingFields LivePending(const Modbus& link) {
  return PendingFields{link.PendingAddress, link.PendingValue, link.PendingValue2, link.PendingCommand};
}

void RegisterCommandStep(int32_t code, CommandStep step) { Steps()[code] = std::move(step); }
void UnregisterCommandStep(int32_t code) { Steps().erase(code); }
bool HasCommandStep(int32_t code) {
  auto it = Steps().find(code);
  return it != Steps().end() && it->second;
}

CommandStep FindCommandStep(int32_t code) {
  auto it = Steps().find(code);
  return it == Steps().end() ? CommandStep() : it->second;
}

PendingFields& RunningCommand(const Modbus& link) { return TrackerOf(link).Running_; }

void NotePendingPost(const Modbus& link) {
  PendingTracker& t = TrackerOf(link);
  ++t.Posts;
  t.KeptAfterFailure = false;
}

bool PendingKeptAfterFailure(const Modbus& link) {
  auto it = Trackers().find(&link);
  return it != Trackers().end() && it->second.KeptAfterFailure && link.PendingCommand > 0;
}

bool ExecutorRunning(const Modbus& link) {
  auto it = Trackers().find(&link);
  return it != Trackers().end() && it->second.Running;
}

std::string CommandNotAvailableText(int32_t code) {
  return "Command " + std::to_string(code) + " is not available in this version";
}

std::string LongWriteFailedText(int32_t reg) {
  return "Register " + std::to_string(reg) + " not written: the 32-bit write failed";
}

bool BroadcastChosen(const WindowContext& ctx) {
  auto* radio = dynamic_cast<vcl::TRadioButton*>(ctx.Form.FindComponent("Radio_CmdBroadcast"));
  return radio && radio->Checked;
}

int ForEachListedInverter(WindowContext& ctx, const std::function<int()>& step) {
  Modbus& link = ctx.Link;
  const uint8_t kept = link.CurrentSlaveId;
  const int32_t count = std::min<int32_t>(std::max<int32_t>(ctx.FoundIds.Count, 0), 255);
  for (int32_t i = 0; i < count; ++i) {
    link.CurrentSlaveId = static_cast<uint8_t>(ctx.FoundIds.Ids[i] & 0xFF);
    SetBaudShift(link, ctx.FoundIds.BaudShifts[i]);
    if (step() != 0) return 1;
  }
  link.CurrentSlaveId = kept;
  SetBaudShift(link, link.IdBaudShift[kept]);
  return 0;
}

int ExecutePendingCommand(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  PendingTracker& t = TrackerOf(link);
  if (t.Running || link.PendingCommand <= 0) return 0;
  const PendingFields start = LivePending(link);
  const uint64_t postsAtStart = t.Posts;
  t.Running = true;
  t.Deferred = false;
  t.Running_ = start;
  int result = 0;
  try {
    result = Run(ctx, t.Running_);
  } catch (...) {
    t.Running = false;
    throw;
  }
  t.Running = false;
  const PendingFields live = LivePending(link);
  // A step performed elsewhere may clear the live code itself; only a post, or live fields that
  // now hold another command, count as a new command.
  const bool posted = t.Posts != postsAtStart || (live.Command != 0 && live != start);
  if (posted) {
    t.Deferred = live.Command > 0;
    t.DeferredFields = live;
  } else {
    StorePending(link, t.Running_);
    t.KeptAfterFailure = result != 0;
  }
  return result;
}

void ClearPendingCommand(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  auto it = Trackers().find(&link);
  if (it != Trackers().end() && it->second.Deferred) {
    it->second.Deferred = false;
    if (link.PendingCommand > 0 && LivePending(link) == it->second.DeferredFields) return;
  }
  link.PendingCommand = 0;
}
