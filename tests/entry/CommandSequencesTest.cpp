// Commands made from tables against the test inverter: sequences with their pauses and failure
// marks, the commit words read when a step runs, read-modify-writes and the reads they refuse to
// write back. The sample commands are registered by the tests only, under a code of the chain.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "EntryTestSupport.h"
#include "common/InstallationSettings.h"
#include "entry/CommandCodes.h"
#include "entry/CommandSequences.h"
#include "entry/Executor.h"
#include "entry/FixedCommands.h"
#include "entry/ServiceHooks.h"
#include "PendingPrint.h"
#include "sim/SimCrc.h"

using entrytest::WireReq;

namespace {

constexpr int32_t kCode = cmd::CmdResetProtocol;  // stands in for a command of the chain

class CommandSequences : public entrytest::ExecutorSim {
 protected:
  CommandStep Saved;
  InstallationSettings SavedInstallation;
  ExecutorServiceHooks SavedHooks;
  int WaitShown = 0, WaitClosed = 0;

  void SetUp() override {
    ExecutorSim::SetUp();
    Saved = FindCommandStep(kCode);
    SavedInstallation = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";
    SavedHooks = ExecutorServices();
    ExecutorServices().ShowWaitForm = [this] { ++WaitShown; };
    ExecutorServices().CloseWaitForm = [this] { ++WaitClosed; };
  }
  void TearDown() override {
    if (Saved) RegisterCommandStep(kCode, Saved);
    else UnregisterCommandStep(kCode);
    Installation() = SavedInstallation;
    ExecutorServices() = SavedHooks;
    ExecutorSim::TearDown();
  }
  int Run(int16_t v = 0, int32_t a = 0) {
    Sim.ClearRequests();
    Window.Dialogs.ClearRecords();
    Post(kCode, a, v);
    return ExecutePendingCommand(*Ctx);
  }
  // The link's port closed under it: the next request cannot go out (a transport failure).
  void PortGoes() { Link->SerialPort.Close(); }
  void ReopenPort() {
    if (!Link->SerialPort.IsOpen()) {
      ASSERT_EQ(OpenSerialPort(*Link, Path, Window.Bar), 0);
      SetBaudShift(*Link, 3);
    }
  }
  // Virtual ms between two requests of the log.
  int64_t Gap(size_t from, size_t to) const {
    const auto r = Sim.Requests();
    return r.at(to).TimeMs - r.at(from).TimeMs;
  }
};

// 1241, 1242 or 1243 for V = 0, 1, 2; no write for any other V.
std::optional<int32_t> RatingWord(const PendingFields& c) {
  if (c.Value < 0 || c.Value > 2) return std::nullopt;
  return 1241 + c.Value;
}

TEST_F(CommandSequences, StepsGoOutInOrderWithTheirPauses) {
  RegisterSequenceCommand(kCode, {SeqCoil(24593, false), SeqPause(200), SeqRegisterFrom(24858, RatingWord), SeqPause(500),
                                  SeqCoil(24593, true), SeqRegisterFrom(827, [](const PendingFields& c) {
                                    return std::optional<int32_t>(c.Value);
                                  }),
                                  SeqCommitWord(24665), SeqKeySerialCommitWord(24665)});
  // The words of the installation as they are when the command runs.
  Installation().CommitWord = 0xBEEF;
  Installation().KeySerialCommitWord = 0x0BAD;
  struct Case {
    int16_t V;
    std::vector<WireReq> Wire;
  };
  const std::vector<Case> cases = {
      {1, {{1, 5, 24592, 0}, {1, 6, 24857, 1242}, {1, 5, 24592, 0xFF00}, {1, 6, 826, 1}, {1, 6, 24664, 0xBEEF},
           {1, 6, 24664, 0x0BAD}}},
      {3, {{1, 5, 24592, 0}, {1, 5, 24592, 0xFF00}, {1, 6, 826, 3}, {1, 6, 24664, 0xBEEF}, {1, 6, 24664, 0x0BAD}}},
      {-1, {{1, 5, 24592, 0}, {1, 5, 24592, 0xFF00}, {1, 6, 826, 0xFFFF}, {1, 6, 24664, 0xBEEF}, {1, 6, 24664, 0x0BAD}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    const int64_t t0 = Clock->MonotonicMs();
    EXPECT_EQ(Run(c.V), 0);
    EXPECT_EQ(Requests(), c.Wire);
    EXPECT_EQ(Link->PendingCommand, 0);
    // Both pauses lie before the coil goes ON again, whether the write between them went out or not.
    const size_t on = c.Wire.size() == 6 ? 2 : 1;
    EXPECT_GE(Gap(0, on), 700);
    EXPECT_GE(Clock->MonotonicMs() - t0, 700);
    EXPECT_TRUE(Messages().empty());
  }
  EXPECT_EQ(Sim.Holding(1, 24664), 0x0BAD);
}

TEST_F(CommandSequences, StopEndsTheRunAtOnceAndGoOnCarriesOn) {
  struct Case {
    const char* Name;
    std::vector<OnFail> Marks;
    int Result;
    int StepsRun;
    int32_t CodeAfter;
  };
  // The port goes once the first write is through (as the second step computes its word): every
  // later request fails to go out.
  const std::vector<Case> cases = {
      {"all stop", {OnFail::Stop, OnFail::Stop, OnFail::Stop}, 1, 2, kCode},
      {"all go on", {OnFail::GoOn, OnFail::GoOn, OnFail::GoOn}, 0, 3, 0},
      {"go on, then stop", {OnFail::GoOn, OnFail::GoOn, OnFail::Stop}, 1, 3, kCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto run = std::make_shared<int>(0);
    auto counted = [this, run](int32_t value) {
      return [this, run, value](const PendingFields&) {
        if (++*run == 2) PortGoes();
        return std::optional<int32_t>(value);
      };
    };
    RegisterSequenceCommand(kCode, {SeqRegisterFrom(25617, counted(1), c.Marks[0]), SeqRegisterFrom(25620, counted(2), c.Marks[1]),
                                    SeqRegisterFrom(25621, counted(3), c.Marks[2])});
    EXPECT_EQ(Run(), c.Result);
    EXPECT_EQ(*run, c.StepsRun);
    EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 6, 25616, 1}}));
    EXPECT_EQ(Link->PendingCommand, c.CodeAfter);
    ReopenPort();
  }
}

TEST_F(CommandSequences, PausesPumpNoMessages) {
  bool ran = false;
  vcl::Application->Post([&ran] { ran = true; });
  const int64_t t0 = Clock->MonotonicMs();
  EXPECT_EQ(RunSequence(*Ctx, {SeqPause(2000)}), 0);
  EXPECT_EQ(Clock->MonotonicMs() - t0, 2000);
  EXPECT_FALSE(ran);
  vcl::Application->ProcessMessages();
  EXPECT_TRUE(ran);
}

TEST_F(CommandSequences, ReadModifyWriteWritesTheChangedWordBack) {
  struct Case {
    const char* Name;
    ReadModifyWrite Rmw;
    int16_t V;
    int32_t A;
    int32_t Register;
    uint16_t Before, After;
    int32_t AddressAfter;
    int WaitShown;
    int64_t MinMs;
  };
  const auto bit0 = [](uint16_t w, const PendingFields& c) { return uint16_t(c.Value ? w | 1 : w & ~1); };
  const auto stringBit = [](uint16_t w, const PendingFields& c) { return uint16_t(w ^ (1 << (c.Value % 16))); };
  const std::vector<Case> cases = {
      {"bit 0 cleared at A", {.RegisterFrom = [](const PendingFields& c) { return c.Address; }, .Change = bit0},
       0, 300, 300, 0x1235, 0x1234, 300, 0, 0},
      {"bit 0 set at A", {.RegisterFrom = [](const PendingFields& c) { return c.Address; }, .Change = bit0},
       1, 300, 300, 0x1234, 0x1235, 300, 0, 0},
      {"fixed register", {.Register = 60417, .Change = [](uint16_t w, const PendingFields&) { return uint16_t(w ^ 0x40); }},
       0, 9, 60417, 0x0041, 0x0001, 9, 0, 0},
      {"register from V, kept as the address",
       {.RegisterFrom = [](const PendingFields& c) { return 48944 + c.Value / 16; }, .Change = stringBit,
        .ReadFail = OnFail::Stop, .WriteFail = OnFail::Stop, .StoreRegister = true, .ShowWaitForm = true,
        .PauseAfterMs = 200},
       17, 0, 48945, 0x0000, 0x0002, 48945, 1, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RegisterReadModifyWrite(kCode, c.Rmw);
    Sim.SetHolding(1, static_cast<uint16_t>(c.Register - 1), c.Before);
    WaitShown = WaitClosed = 0;
    const int64_t t0 = Clock->MonotonicMs();
    EXPECT_EQ(Run(c.V, c.A), 0);
    EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 3, c.Register - 1, 1}, {1, 6, c.Register - 1, c.After}}));
    EXPECT_EQ(Sim.Holding(1, static_cast<uint16_t>(c.Register - 1)), c.After);
    EXPECT_EQ(Link->PendingAddress, c.AddressAfter);
    EXPECT_EQ(Link->PendingCommand, 0);
    EXPECT_EQ(WaitShown, c.WaitShown);
    EXPECT_EQ(WaitClosed, 0);  // the poll cycle closes it after the panel shows the new state
    EXPECT_GE(Clock->MonotonicMs() - t0, c.MinMs);
    EXPECT_TRUE(Messages().empty());
  }
}

// A mask word kept for the bit toggles goes stale when another command rewrites its register, so
// a toggle after it cannot put the old bits back; other registers leave it alone.
TEST_F(CommandSequences, ReadModifyWriteForgetsTheKeptMaskWordOfItsRegister) {
  struct Case {
    int32_t Register;
    bool KeptAfter1, KeptAfter2;
  };
  const Case cases[] = {{33648, false, true}, {33658, true, false}, {25675, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Register);
    Ctx->State.JapanProtectWordId1 = 1;
    Ctx->State.JapanProtectWordId2 = 1;
    RegisterReadModifyWrite(kCode, {.Register = c.Register,
                                    .Change = [](uint16_t w, const PendingFields&) { return uint16_t(w | 3); }});
    Sim.SetHolding(1, static_cast<uint16_t>(c.Register - 1), 0x1230);
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(Sim.Holding(1, static_cast<uint16_t>(c.Register - 1)), 0x1233);
    EXPECT_EQ(Ctx->State.JapanProtectWordId1 != 0, c.KeptAfter1);
    EXPECT_EQ(Ctx->State.JapanProtectWordId2 != 0, c.KeptAfter2);
  }
}

TEST_F(CommandSequences, AnInvalidReadWritesNothing) {
  // A reply with a right CRC that answers another function.
  std::vector<uint8_t> otherFunction = {1, 4, 2, 0x12, 0x34};
  sim::AppendCrc(otherFunction);
  struct Case {
    const char* Name;
    sim::Fault Fault;
  };
  const std::vector<Case> cases = {
      {"exception reply", sim::Fault::Of(sim::FaultKind::Exception, 2)},
      {"wrong CRC", sim::Fault::Of(sim::FaultKind::WrongCrc)},
      {"short reply", sim::Fault::Of(sim::FaultKind::ShortReply, 5)},
      {"another function's answer", sim::Fault::Of(sim::FaultKind::Garbage, 0, otherFunction)},
      {"no answer", sim::Fault::Of(sim::FaultKind::Silence)},
  };
  // Marked stop throughout: a read that was answered badly is no transport failure, so the command
  // is done without a write and polling goes on.
  RegisterReadModifyWrite(kCode, {.Register = 25675,
                                  .Change = [](uint16_t w, const PendingFields&) { return uint16_t(w | 0x0800); },
                                  .ReadFail = OnFail::Stop,
                                  .WriteFail = OnFail::Stop,
                                  .ShowWaitForm = true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Sim.SetHolding(1, 25674, 0x0001);
    Sim.PushFault(c.Fault);
    WaitShown = WaitClosed = 0;
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 3, 25674, 1}}));
    EXPECT_EQ(Sim.Holding(1, 25674), 0x0001);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error - Read 25675"});
    EXPECT_EQ(Link->PendingCommand, 0);
    EXPECT_EQ(WaitShown, 1);
    EXPECT_EQ(WaitClosed, 1);  // nothing changed that the panel could show
    Sim.ClearFaults();
  }
  // The same command on a good reply writes.
  EXPECT_EQ(Run(1), 0);
  EXPECT_EQ(Sim.Holding(1, 25674), 0x0801);
}

TEST_F(CommandSequences, AReadOrWriteThatCannotGoOutKeepsItsMark) {
  struct Case {
    const char* Name;
    OnFail ReadMark, WriteMark;
    size_t PortGoesAfter;
    int Result;
    std::vector<std::string> Messages;
    int32_t CodeAfter;
  };
  const std::vector<Case> cases = {
      {"read, go on", OnFail::GoOn, OnFail::Stop, 0, 0, {"Error - Read 25675"}, 0},
      {"read, stop", OnFail::Stop, OnFail::GoOn, 0, 1, {}, kCode},
      {"write, go on", OnFail::Stop, OnFail::GoOn, 1, 0, {}, 0},
      {"write, stop", OnFail::GoOn, OnFail::Stop, 1, 1, {}, kCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const bool beforeWrite = c.PortGoesAfter == 1;
    RegisterReadModifyWrite(kCode, {.Register = 25675,
                                    .Change = [this, beforeWrite](uint16_t w, const PendingFields&) {
                                      if (beforeWrite) PortGoes();
                                      return uint16_t(w | 0x0800);
                                    },
                                    .ReadFail = c.ReadMark,
                                    .WriteFail = c.WriteMark,
                                    .ShowWaitForm = true});
    Sim.SetHolding(1, 25674, 0x0001);
    if (c.PortGoesAfter == 0) PortGoes();
    WaitShown = WaitClosed = 0;
    EXPECT_EQ(Run(1), c.Result);
    EXPECT_EQ(Sim.RequestCount(), c.PortGoesAfter);
    EXPECT_EQ(Sim.Holding(1, 25674), 0x0001);
    EXPECT_EQ(Messages(), c.Messages);
    EXPECT_EQ(Link->PendingCommand, c.CodeAfter);
    // Closed again when the command failed or wrote nothing; a written switch waits for the panel.
    EXPECT_EQ(WaitClosed, c.Result == 1 || c.PortGoesAfter == 0 ? 1 : 0);
    ReopenPort();
  }
}

TEST_F(CommandSequences, OneWordReadTakesOnlyThisReadsAnswer) {
  uint16_t word = 0;
  Sim.SetInput(1, 40986, 6);
  EXPECT_EQ(ReadOneWord(*Link, 40987, 4, word), WordRead::Valid);
  EXPECT_EQ(word, 6);
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
  word = 99;
  EXPECT_EQ(ReadOneWord(*Link, 40987, 4, word), WordRead::Invalid);
  EXPECT_EQ(word, 99);
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence));
  EXPECT_EQ(ReadOneWord(*Link, 40987, 4, word), WordRead::Invalid);
  EXPECT_EQ(Requests().back(), (WireReq{1, 4, 40986, 1}));
  PortGoes();
  EXPECT_EQ(ReadOneWord(*Link, 40987, 4, word), WordRead::TransportFailed);
  EXPECT_EQ(word, 99);
  ReopenPort();
}

TEST_F(CommandSequences, UnsetHooksGiveTheSafeAnswers) {
  ExecutorServices() = ExecutorServiceHooks{};
  ExecutorServices().ShowWait();
  ExecutorServices().CloseWait();
  EXPECT_EQ(ExecutorServices().FetchCountries(*Ctx, 0), 1);  // nothing fetched is a failure
  EXPECT_EQ(Sim.RequestCount(), 0u);
  RegisterReadModifyWrite(kCode, {.Register = 60417, .ShowWaitForm = true});
  Sim.SetHolding(1, 60416, 0x0041);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 3, 60416, 1}, {1, 6, 60416, 0x0041}}));  // no change given: the word as read
}

TEST_F(CommandSequences, FixedCommandTablesRegisterTheirCodes) {
  UnregisterCommandStep(kCode);
  RegisterFixedCommands();
  for (const FixedSequence& s : FixedSequences()) EXPECT_TRUE(HasCommandStep(s.Code)) << s.Code;
  for (const FixedReadModifyWrite& r : FixedReadModifyWrites()) EXPECT_TRUE(HasCommandStep(r.Code)) << r.Code;
  // Every code of the tables is one the executor's chain performs.
  for (const FixedSequence& s : FixedSequences()) EXPECT_TRUE(cmd::IsKnownCommand(s.Code)) << s.Code;
  for (const FixedReadModifyWrite& r : FixedReadModifyWrites()) EXPECT_TRUE(cmd::IsKnownCommand(r.Code)) << r.Code;
  for (const FixedStep& s : FixedSteps()) {
    EXPECT_TRUE(HasCommandStep(s.Code)) << s.Code;
    EXPECT_TRUE(cmd::IsKnownCommand(s.Code)) << s.Code;
  }
}

}  // namespace
