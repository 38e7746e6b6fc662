// The executor against the test inverter: the plain writes on one inverter and on every listed
// inverter, the lock, the codes performed elsewhere or not yet, and a command posted while another
// runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "EntryTestSupport.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "entry/Executor.h"
#include "PendingPrint.h"
#include "vcl/Graphics.h"

using entrytest::WireReq;

namespace {

class Executor : public entrytest::ExecutorSim {};

struct PlainCase {
  const char* Name;
  int32_t Code, A;
  int16_t V, V2;
  std::vector<WireReq> Wire;
  int64_t MinPauseMs;
};

TEST_F(Executor, PlainWritesGoToTheCurrentInverter) {
  const std::vector<PlainCase> cases = {
      {"coil 1 is ON", 5, 100, 1, 0, {{1, 5, 99, 0xFF00}}, 500},
      {"coil 0 is OFF", 5, 100, 0, 0, {{1, 5, 99, 0}}, 500},
      {"coil 2 unchanged", 5, 100, 2, 0, {{1, 5, 99, 2}}, 500},
      {"register", 6, 200, -1, 0, {{1, 6, 199, 0xFFFF}}, 0},
      {"string number applies", 6, 822, 2, 0, {{1, 6, 821, 2}, {1, 5, 24692, 0}}, 500},
      {"single register", 6500, 300, 7, 0, {{1, 6, 299, 7}}, 500},
      {"long register", 16, 400, -2, 0, {{1, 16, 399, 2}}, 0},
      {"pair", 36, 500, 1, 2, {{1, 6, 499, 1}, {1, 6, 500, 2}}, 0},
  };
  for (const PlainCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Sim.ClearRequests();
    Post(c.Code, c.A, c.V, c.V2);
    const int64_t t0 = Clock->MonotonicMs();
    EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
    EXPECT_EQ(Requests(), c.Wire);
    EXPECT_EQ(Link->PendingCommand, 0);
    EXPECT_GE(Clock->MonotonicMs() - t0, c.MinPauseMs);
  }
  EXPECT_EQ(Sim.Holding(1, 399), 0xFFFF);  // -2 sign-extended, high word first
  EXPECT_EQ(Sim.Holding(1, 400), 0xFFFE);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Executor, BroadcastReachesEveryListedInverterAndRestoresTheCurrentOne) {
  List({1, 2, 3});
  Link->CurrentSlaveId = 2;
  Link->IdBaudShift[2] = 3;
  Broadcast->Checked = true;

  Post(cmd::CmdWriteRegister, 1000, 55);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 6, 999, 55}, {2, 6, 999, 55}, {3, 6, 999, 55}}));
  for (uint8_t u = 1; u <= 3; ++u) EXPECT_EQ(Sim.Holding(u, 999), 55);
  EXPECT_EQ(Link->CurrentSlaveId, 2);
  EXPECT_EQ(Link->PendingCommand, 0);

  Sim.ClearRequests();
  Post(cmd::CmdWriteCoil, 24577, 1);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 5, 24576, 0xFF00}, {2, 5, 24576, 0xFF00}, {3, 5, 24576, 0xFF00}}));
  EXPECT_EQ(Link->PendingCommand, 0);

  Sim.ClearRequests();
  Post(cmd::CmdWriteRegister, 822, 3);  // the apply coil follows each inverter's write
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 6, 821, 3}, {1, 5, 24692, 0}, {2, 6, 821, 3}, {2, 5, 24692, 0},
                                              {3, 6, 821, 3}, {3, 5, 24692, 0}}));

  Sim.ClearRequests();
  Post(cmd::CmdWriteRegisterSingle, 300, 1);  // one inverter's cached word never goes to all
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Link->PendingCommand, 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{kSingleInverterOnly});

  Sim.ClearRequests();
  Post(cmd::CmdWriteRegisterPair, 600, 1, 2);  // always the current inverter
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{2, 6, 599, 1}, {2, 6, 600, 2}}));
}

TEST_F(Executor, BroadcastWithNoListedInverterSendsNothingAndTakesTheListedShift) {
  Broadcast->Checked = true;
  Link->IdBaudShift[1] = 2;
  Post(cmd::CmdWriteRegister, 10, 1);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Link->CurrentSlaveId, 1);
  EXPECT_EQ(Link->SerialPort.BaudRate, 19200);
}

TEST_F(Executor, LockRefusesAllButScanAndClock) {
  State.CommandLocked = 1;
  int scans = 0;
  RegisterCommandStep(cmd::CmdScanIds, [&scans](WindowContext&) { ++scans; return 0; });

  Post(cmd::CmdWriteRegister, 10, 5);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Lock: Permission denied"});
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Link->PendingCommand, cmd::CmdWriteRegister);  // the end of the pass clears it
  ClearPendingCommand(*Ctx);
  EXPECT_EQ(Link->PendingCommand, 0);

  Post(cmd::CmdScanIds);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(scans, 1);
  EXPECT_EQ(Link->PendingCommand, 0);

  Post(cmd::CmdSyncClock);  // no listed inverter: nothing synchronised, so no "Done"
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Link->PendingCommand, 0);
  EXPECT_EQ(Messages().size(), 2u);  // the clock job's own word, not the lock's
  EXPECT_NE(Messages().back(), "Lock: Permission denied");
  EXPECT_NE(Messages().back(), "Sync Clock Done");

  State.DesignMode = 1;  // design mode ignores the lock
  Post(cmd::CmdWriteRegister, 10, 5);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 6, 9, 5}}));
  UnregisterCommandStep(cmd::CmdScanIds);
}

TEST_F(Executor, ClockSyncSaysDoneOnlyWhenEveryInverterTookTheTime) {
  const char* tz = std::getenv("TZ");
  const std::string savedTz = tz ? tz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  Clock->SetWall(std::chrono::system_clock::from_time_t(12 * 3600));
  auto* label = Make<vcl::TLabel>("Label_SyncClock");
  label->Font->Color = vcl::clRed;
  for (uint8_t u = 1; u <= 2; ++u) {
    Sim.SetInput(u, 1035, 12);
    Sim.SetInput(u, 1036, 0);
    Sim.SetInput(u, 1037, 0);
  }
  Link->TransportMode = 1;
  List({1, 2});
  Post(cmd::CmdSyncClock);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Sync Clock Done"});
  EXPECT_EQ(label->Font->Color, vcl::clGreen);

  Window.Dialogs.ClearRecords();
  label->Font->Color = vcl::clRed;
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence).Repeat(-1));
  Post(cmd::CmdSyncClock);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  Sim.ClearFaults();
  const auto msgs = Messages();
  EXPECT_TRUE(std::find(msgs.begin(), msgs.end(), "Sync Clock Done") == msgs.end());
  EXPECT_EQ(label->Font->Color, vcl::clRed);
  EXPECT_EQ(Link->PendingCommand, 0);

  // The current inverter is not in the found-ID table (as ID 1 after the auto-ID page): the port
  // keeps the rate it had, not the table's empty entry (4800).
  Link->CurrentSlaveId = 9;
  Link->IdBaudShift[9] = 0;
  SetBaudShift(*Link, 2);
  Window.Dialogs.ClearRecords();
  Post(cmd::CmdSyncClock);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Sync Clock Done"});
  EXPECT_EQ(Link->CurrentSlaveId, 9);
  EXPECT_EQ(Link->SerialPort.BaudRate, 19200);
  if (savedTz.empty()) unsetenv("TZ");
  else setenv("TZ", savedTz.c_str(), 1);
  tzset();
}

TEST_F(Executor, CodesWithoutACommandHereAreClearedOrReported) {
  Post(20, 10, 1);  // no such command: cleared without a word
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Link->PendingCommand, 0);
  EXPECT_TRUE(Messages().empty());

  // No step is registered on this plain form, not even those the window registers.
  for (int32_t code : {cmd::CmdQuarterLog, cmd::CmdWriteModelName, cmd::CmdScanIds}) {
    SCOPED_TRACE(code);
    Window.Dialogs.ClearRecords();
    Post(code);
    EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{CommandNotAvailableText(code)});
    EXPECT_EQ(Link->PendingCommand, 0);
  }
  EXPECT_TRUE(Requests().empty());
  for (int32_t code : cmd::kCommandChain) EXPECT_TRUE(cmd::IsKnownCommand(code));
  EXPECT_FALSE(cmd::IsKnownCommand(20));
}

TEST_F(Executor, RegisteredStepsSeeTheRunningCommandAndStopOnFailure) {
  PendingFields seen;
  RegisterCommandStep(cmd::CmdWriteBit0, [&seen](WindowContext& c) {
    seen = RunningCommand(c.Link);
    return 0;
  });
  Post(cmd::CmdWriteBit0, 77, 1);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(seen, (PendingFields{77, 1, 0, cmd::CmdWriteBit0}));
  EXPECT_EQ(Link->PendingCommand, 0);

  RegisterCommandStep(cmd::CmdWriteBit0, [](WindowContext&) { return 1; });
  Post(cmd::CmdWriteBit0, 77, 1);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 1);
  EXPECT_EQ(Link->PendingCommand, cmd::CmdWriteBit0);  // stays; reopening the port clears it
  UnregisterCommandStep(cmd::CmdWriteBit0);
}

// The scan, tested before the chain, and the model name, tested after it, keep their code when
// their step fails on the transport, like every step of the chain.
TEST_F(Executor, ScanAndModelNameKeepTheirCodeWhenTheirStepFails) {
  for (int32_t code : {cmd::CmdScanIds, cmd::CmdWriteModelName}) {
    SCOPED_TRACE(code);
    int runs = 0;
    RegisterCommandStep(code, [&runs](WindowContext&) { return ++runs == 1 ? 1 : 0; });
    Post(code, 44032, 3);
    EXPECT_EQ(ExecutePendingCommand(*Ctx), 1);
    EXPECT_EQ(Link->PendingCommand, code);
    EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);  // done this time
    EXPECT_EQ(Link->PendingCommand, 0);
    EXPECT_EQ(runs, 2);
    UnregisterCommandStep(code);
  }
}

TEST_F(Executor, LongWriteThatCannotGoOutIsReported) {
  // The radio has no form of the function-16 frame: nothing is sent, and the user is told.
  Link->TransportMode = 3;
  Post(cmd::CmdWriteLongRegister, 400, -2);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Link->PendingCommand, 0);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Messages(), std::vector<std::string>{LongWriteFailedText(400)});
  EXPECT_EQ(LongWriteFailedText(400), "Register 400 not written: the 32-bit write failed");
  const auto& log = *Window.Events->Lines;
  ASSERT_GE(log.Count(), 1);
  EXPECT_EQ(log.Strings(log.Count() - 1), kLongWriteOverRadioText);

  // Over the line the same command is written and nothing is said.
  Link->TransportMode = 1;
  Window.Dialogs.ClearRecords();
  Post(cmd::CmdWriteLongRegister, 400, -2);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 16, 399, 2}}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Executor, PlainWritesGoOnWhenTheInverterIsSilent) {
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence));
  Post(cmd::CmdWriteRegister, 10, 5);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Link->PendingCommand, 0);
}

// A handler that runs while the executor pumps messages posts a new command: the running loop keeps
// its own address and value, and the new command waits for the next pass instead of being dropped.
TEST_F(Executor, CommandPostedDuringARunIsKeptForTheNextPass) {
  List({1, 2, 3});
  Broadcast->Checked = true;
  auto* label = Make<vcl::TLabel>("Label_Other");
  vcl::Application->Post([this, label] {
    PostPending(*Ctx, cmd::CmdWriteRegister, 2000, 9);
    PaintPending(*Window.Form, "Label_Other");
    (void)label;
  });
  Post(cmd::CmdWriteRegister, 1000, 55);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 6, 999, 55}, {2, 6, 999, 55}, {3, 6, 999, 55}}));
  EXPECT_EQ(LivePending(*Link), (PendingFields{2000, 9, 0, cmd::CmdWriteRegister}));

  ClearPendingCommand(*Ctx);  // end of the pass
  EXPECT_EQ(Link->PendingCommand, cmd::CmdWriteRegister);
  EXPECT_EQ(label->Font->Color, vcl::clRed);

  Sim.ClearRequests();
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 0);  // next pass
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 6, 1999, 9}, {2, 6, 1999, 9}, {3, 6, 1999, 9}}));
  ClearPendingCommand(*Ctx);
  EXPECT_EQ(Link->PendingCommand, 0);

  // Without a post during the run the end of the pass clears as before.
  Post(cmd::CmdWriteRegister, 10, 1);
  State.CommandLocked = 1;
  ExecutePendingCommand(*Ctx);
  ClearPendingCommand(*Ctx);
  EXPECT_EQ(Link->PendingCommand, 0);
}

}  // namespace
