// The shared block contract against the test inverter on a pty: entry tests, status text, the request
// loop, validity of replies, transport failures, and the per-form cache of bound components.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blocks/BlockContract.h"
#include "blocks/PagedWindows.h"
#include "common/FileHelpers.h"
#include "common/MainState.h"
#include "link/LinkTestSupport.h"
#include "sim/SimClock.h"
#include "vcl/Graphics.h"

namespace {

// Bundles the three labels a block writes into, bound by name from one form; Binds counts every
// construction across all forms so a test can tell how often a block bound its components.
struct TestUi {
  explicit TestUi(vcl::TForm& f)
      : A(f.Bind<vcl::TLabel>("Label_A")), B(f.Bind<vcl::TLabel>("Label_B")), C(f.Bind<vcl::TLabel>("Label_C")) {
    ++Binds;
  }
  vcl::TLabel *A, *B, *C;
  static int Binds;
};
int TestUi::Binds = 0;

using Row = blocks::RequestRow<TestUi>;

// Runs the action in the first message pump at which the condition holds.
void PostWhen(std::function<bool()> cond, std::function<void()> action) {
  // Tests the condition inside a posted message and, while it is false, posts itself again, so the
  // condition is checked once per message pump and the action runs once, at the first pump where
  // it holds.
  vcl::Application->Post([cond, action] {
    if (cond()) action();
    else PostWhen(cond, action);
  });
}

std::string Num(int v) { return std::to_string(v); }

// Reads HR 100, writes HR 150 := 7, reads HR 200 and IR 300, each read into its label.
const blocks::RegisterBlock<TestUi>& TestBlock() {
  // Built once and never freed, so every test shares this one block object, including whatever
  // per-form cache it keeps. Rows are function, register, count or value, and decoder; "Test..."
  // is the status text and both groups are gates.
  static const auto* block = new blocks::RegisterBlock<TestUi>(
      "Test...", {"Group_A", "Group_B"},
      {
          Row{3, 100, 1, [](blocks::BlockCall& c, TestUi& u, blocks::NoScratch&) {
                blocks::ShowValue(u.A, Num(c.Word(0)));
                return blocks::Decoded::Next;
              }},
          Row{6, 150, 7},
          Row{3, 200, 1, [](blocks::BlockCall& c, TestUi& u, blocks::NoScratch&) {
                blocks::ShowValue(u.B, Num(c.Word(0)));
                return blocks::Decoded::Next;
              }},
          Row{4, 300, 1, [](blocks::BlockCall& c, TestUi& u, blocks::NoScratch&) {
                blocks::ShowValue(u.C, Num(c.Word(0)));
                return blocks::Decoded::Next;
              }},
      });
  return *block;
}

// Runs blocks against the simulated inverter with a simulated clock, so sleeps and waits pass in
// virtual time and the tests stay fast.
class BlockContract : public linktest::SimLinkTest {
 protected:
  std::unique_ptr<sim::SimClock> Clock;
  std::unique_ptr<vcl::ScopedClock> UseClock;
  MainState State;
  FoundIdList Found;
  vcl::TForm& Form = *Window.Form;
  vcl::TPanel* GroupA = nullptr;
  vcl::TPanel* GroupB = nullptr;
  std::unique_ptr<WindowContext> Ctx;

  void SetUp() override {
    linktest::SimLinkTest::SetUp();
    // The clock is built over the simulator and installed for the test's duration; TearDown drops
    // it before the link and simulator go away.
    Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
    UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
    GroupA = Panel("Group_A");
    GroupB = Panel("Group_B");
    // Labels start as "old" so a case can tell a label the block never touched.
    for (const char* n : {"Label_A", "Label_B", "Label_C"}) {
      auto* l = new vcl::TLabel(&Form);
      l->Name = n;
      l->Caption = "old";
    }
    Ctx = std::make_unique<WindowContext>(WindowContext{*Link, State, Found, Form});
    // Wire addresses are register minus one: holding 99 and 199 and input 299 are the registers
    // 100, 200 and 300 that TestBlock reads, giving 11, 22 and 33.
    Sim.SetHolding(1, 99, 11);
    Sim.SetHolding(1, 199, 22);
    Sim.SetInput(1, 299, 33);
    // Status panel 2 starts as "before" so a skipped block can be shown not to have set its status
    // text.
    Window.Bar->SetPanelText(2, "before");
  }
  void TearDown() override {
    UseClock.reset();
    linktest::SimLinkTest::TearDown();
  }
  vcl::TPanel* Panel(const char* name) {
    auto* p = new vcl::TPanel(&Form);
    p->Name = name;
    return p;
  }
  std::string Text(const char* name) { return Form.Bind<vcl::TLabel>(name)->Caption.Get(); }
  vcl::TColor Colour(const char* name) { return Form.Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  // Function codes of every recorded request, in the order sent.
  std::vector<int> Functions() const {
    std::vector<int> f;
    for (const auto& r : Sim.Requests()) f.push_back(r.Function);
    return f;
  }
};

TEST_F(BlockContract, EntryTestsComeInTheirOrderAndSendNothing) {
  struct Case {
    const char* what;
    uint8_t stop;
    int32_t pending;
    bool gateA, gateB;
    int result;
  };
  // A stop request returns 1 before anything else is checked; a pending command returns 0 whatever
  // the gates; with no gate visible the result is also 0.
  const Case cases[] = {
      {"stop wins over a pending command and an open gate", 1, 6, true, true, 1},
      {"a pending command skips an open gate", 0, 6, true, false, 0},
      {"a pending command skips a closed gate", 0, 6, false, false, 0},
      {"every gate panel hidden", 0, 0, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sim.ClearRequests();
    Link->PendingCommand = c.pending;
    GroupA->Visible = c.gateA;
    GroupB->Visible = c.gateB;
    EXPECT_EQ(TestBlock().Run(*Ctx, c.stop), c.result);
    // Each entry test must leave the wire, the status text and the labels untouched.
    EXPECT_EQ(Sim.RequestCount(), 0u);
    EXPECT_EQ(Window.Panel(2), "before");
    EXPECT_EQ(Text("Label_A"), "old");
  }
}

TEST_F(BlockContract, LastGatePanelAloneRunsTheWholeBlock) {
  GroupA->Visible = false;
  GroupB->Visible = true;
  // A gate is the panel's own flag: a parent that hides it does not close the gate.
  auto* page = new vcl::TPanel(&Form);
  page->Visible = false;
  GroupB->Parent = page;
  EXPECT_EQ(TestBlock().Run(*Ctx, 0), 0);
  EXPECT_EQ(Window.Panel(2), "Test...");
  // Rows go out in table order, the write included.
  EXPECT_EQ(Functions(), (std::vector<int>{3, 6, 3, 4}));
  EXPECT_EQ(Text("Label_A"), "11");
  EXPECT_EQ(Text("Label_B"), "22");
  EXPECT_EQ(Text("Label_C"), "33");
  // Label_C is expected in blue after ShowValue.
  EXPECT_EQ(Colour("Label_C"), vcl::clBlue);
}

TEST_F(BlockContract, InvalidRepliesAreSkippedAndAWriteIsNeverJudged) {
  GroupA->Visible = true;
  // 0x83 to the first read, an exception to the write, silence to the last read.
  sim::Fault ex = sim::Fault::Of(sim::FaultKind::Exception, 2);
  ex.Function = 3;
  Sim.PushFault(ex);
  sim::Fault wex = sim::Fault::Of(sim::FaultKind::Exception, 4);
  wex.Function = 6;
  Sim.PushFault(wex);
  sim::Fault quiet = sim::Fault::Of(sim::FaultKind::Silence);
  quiet.Function = 4;
  Sim.PushFault(quiet);
  // Invalid replies are skipped, not fatal: every row is still sent and the block returns 0.
  EXPECT_EQ(TestBlock().Run(*Ctx, 0), 0);
  EXPECT_EQ(Functions(), (std::vector<int>{3, 6, 3, 4}));
  EXPECT_EQ(Text("Label_A"), "old");
  EXPECT_EQ(Text("Label_B"), "22");
  EXPECT_EQ(Text("Label_C"), "old");
}

// Reads HR 100 (invalid -> end (0)), then HR 200 and IR 300; the work after the last request
// writes Label_C. Later requests depend on the first reply, so an invalid one ends the block.
const blocks::RegisterBlock<TestUi>& EndingBlock() {
  // The first row adds an OnInvalid hook and the trailing true, which make an invalid first reply
  // write "invalid" and end the block; the last lambda runs after the final row.
  static const auto* block = new blocks::RegisterBlock<TestUi>(
      "Ending...", {"Group_A"},
      {
          Row{3, 100, 1,
              [](blocks::BlockCall& c, TestUi& u, blocks::NoScratch&) {
                blocks::ShowValue(u.A, Num(c.Word(0)));
                return blocks::Decoded::Next;
              },
              [](blocks::BlockCall&, TestUi& u, blocks::NoScratch&) { u.A->Caption = std::string("invalid"); }, true},
          Row{3, 200, 1, [](blocks::BlockCall& c, TestUi& u, blocks::NoScratch&) {
                blocks::ShowValue(u.B, Num(c.Word(0)));
                return blocks::Decoded::Next;
              }},
          Row{4, 300, 1},
      },
      [](blocks::BlockCall&, TestUi& u, blocks::NoScratch&) { u.C->Caption = std::string("after"); });
  return *block;
}

TEST_F(BlockContract, InvalidFirstReplyEndsTheBlockWithZero) {
  GroupA->Visible = true;
  struct Case {
    const char* what;
    std::vector<sim::Fault> faults;
    std::vector<int> sent;
    const char *a, *b, *c;
  };
  // Aims a fault at the first read, which is the only function-3 request that gets sent before the
  // block can end.
  auto first = [](sim::Fault f) {
    f.Function = 3;
    return f;
  };
  const Case cases[] = {
      {"a valid first reply runs it all", {}, {3, 3, 4}, "11", "22", "after"},
      {"an exception", {first(sim::Fault::Of(sim::FaultKind::Exception, 2))}, {3}, "invalid", "old", "old"},
      {"silence", {first(sim::Fault::Of(sim::FaultKind::Silence))}, {3}, "invalid", "old", "old"},
      {"a wrong CRC", {first(sim::Fault::Of(sim::FaultKind::WrongCrc))}, {3}, "invalid", "old", "old"},
      {"only the last reply invalid", {[] {
         sim::Fault f = sim::Fault::Of(sim::FaultKind::Silence);
         f.Function = 4;
         return f;
       }()},
       {3, 3, 4}, "11", "22", "after"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Labels and faults are reset for each case because the block writes the labels and a fault
    // left unused would hit the next case.
    for (const char* n : {"Label_A", "Label_B", "Label_C"}) Form.Bind<vcl::TLabel>(n)->Caption = std::string("old");
    Sim.ClearRequests();
    Sim.ClearFaults();
    for (const sim::Fault& f : c.faults) Sim.PushFault(f);
    EXPECT_EQ(EndingBlock().Run(*Ctx, 0), 0);
    EXPECT_EQ(Functions(), c.sent);
    EXPECT_EQ(Window.Panel(2), "Ending...");
    EXPECT_EQ(Text("Label_A"), c.a);
    EXPECT_EQ(Text("Label_B"), c.b);
    EXPECT_EQ(Text("Label_C"), c.c);
  }
}

TEST_F(BlockContract, TransportFailureEndsTheBlockWithWhatWasShown) {
  GroupA->Visible = true;
  // The line goes away once the first reply is in: later requests fail on the transport.
  PostWhen([this] { return Link->TxCount >= 1 && Link->ReplyOk == 1; }, [this] { Sim.ClosePort(); });
  EXPECT_EQ(TestBlock().Run(*Ctx, 0), 1);
  EXPECT_EQ(Text("Label_A"), "11");
  EXPECT_EQ(Text("Label_C"), "old");
}

TEST_F(BlockContract, ComponentsAreBoundOncePerForm) {
  GroupA->Visible = true;
  // Three runs on the same form construct TestUi only once.
  const int before = TestUi::Binds;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TestBlock().Run(*Ctx, 0), 0);
  EXPECT_EQ(TestUi::Binds, before + 1);

  // Another form (possibly at the same address later) binds its own components.
  {
    linktest::LinkWindowFixture other;
    for (const char* n : {"Label_A", "Label_B", "Label_C"}) {
      auto* l = new vcl::TLabel(other.Form.get());
      l->Name = n;
    }
    auto* g = new vcl::TPanel(other.Form.get());
    g->Name = "Group_A";
    auto* h = new vcl::TPanel(other.Form.get());
    h->Name = "Group_B";
    // Both gates are hidden, yet Binds still rises: the components are bound before the gate test.
    h->Visible = false;
    g->Visible = false;
    WindowContext ctx{*Link, State, Found, *other.Form};
    EXPECT_EQ(TestBlock().Run(ctx, 0), 0);
    EXPECT_EQ(TestUi::Binds, before + 2);
  }
  // Going back to the first form binds once more, so that form's earlier binding is not reused
  // after another form has run the block.
  EXPECT_EQ(TestBlock().Run(*Ctx, 0), 0);
  EXPECT_EQ(TestUi::Binds, before + 3);
}

TEST_F(BlockContract, MissingComponentIsNamedNotACrash) {
  // The bare form has no Group_A; Run must throw a vcl::Exception whose message names the missing
  // component.
  linktest::LinkWindowFixture bare;
  WindowContext ctx{*Link, State, Found, *bare.Form};
  try {
    TestBlock().Run(ctx, 0);
    // Reached only if Run returned without throwing.
    FAIL() << "no exception";
  } catch (const vcl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Group_A"), std::string::npos) << e.what();
  }
}

// ---- the row members beyond a plain read ----

// What one call of the row block carries: which hooks ran, in order.
struct RowScratch {
  std::vector<std::string> Seen;
};
using FRow = blocks::RequestRow<TestUi, RowScratch>;
// A copy of the scratch log kept outside the call, because the scratch lasts only for one Run.
std::vector<std::string> LastSeen;
// Run by row 1's Always, just before its waits.
std::function<void()> BeforeWaits;

// Row 0 (only while PhaseCount is set): HR 100 into A with its Param and the call's extra argument.
// Row 1: write HR 150 := StringTotal x 10 (made at send time), then three 1-s sleeps with a pump.
// Rows 2, 3: measurement page 16 (low-byte echo) into B; an invalid page ends the block.
// Row 4: IR 300 into C; word 0xDEAD ends the block from the decoder. Always notes every read.
const blocks::RegisterBlock<TestUi, RowScratch>& RowBlock() {
  using blocks::BlockCall;
  using blocks::Decoded;
  // Always hook shared by rows 0, 1 and 4: it records the row index, copies the log out, and on
  // row 1 calls BeforeWaits.
  static const auto note = [](BlockCall& c, TestUi&, RowScratch& s) {
    s.Seen.push_back("always " + Num(c.Row.Index));
    LastSeen = s.Seen;
    if (c.Row.Index == 1 && BeforeWaits) BeforeWaits();
  };
  static const auto* block = new blocks::RegisterBlock<TestUi, RowScratch>(
      "Rows...", {"Group_A"},
      {
          FRow{.Function = 3,
               .Register = 100,
               .OnValid = [](BlockCall& c, TestUi& u, RowScratch&) {
                 // Shows word, Param and the call's extra argument: with 11, 5 and the 77 given to
                 // Run this is "11/5/77"; a two-argument Run gives an Extra of 0.
                 blocks::ShowValue(u.A, Num(c.Word(0)) + "/" + Num(c.Row.Param) + "/" + Num(c.Extra));
                 return Decoded::Next;
               },
               .Param = 5,
               .When = [](BlockCall& c, TestUi&, RowScratch&) { return c.State.PhaseCount != 0; },
               .Always = note},
          FRow{.Function = 6,
               .Register = 150,
               .ValueFrom = [](BlockCall& c, TestUi&, RowScratch&,
                               blocks::SendArgs& a) { a.CountOrValue = c.State.StringTotal * 10; },
               .Always = note,
               .WaitMs = 1000,
               .WaitRepeats = 3},
          blocks::PagedRead<TestUi, RowScratch>(
              blocks::kMeasurementPageSelector, 16, blocks::kMeasurementPageWindow, 2, blocks::Echo::LowByte,
              [](BlockCall& c, TestUi& u, RowScratch&) {
                blocks::ShowValue(u.B, Num(c.Word(1)));
                return Decoded::Next;
              },
              true),
          FRow{.Function = 4,
               .Register = 300,
               .OnValid = [](BlockCall& c, TestUi& u, RowScratch&) {
                 // End stops the block after this row's Always but before the after hook.
                 if (c.Word(0) == 0xDEAD) return Decoded::End;
                 blocks::ShowValue(u.C, Num(c.Word(0)));
                 return Decoded::Next;
               },
               .OnInvalid = [](BlockCall&, TestUi&, RowScratch& s) { s.Seen.push_back("invalid 4"); },
               .Always = note},
      },
      [](BlockCall&, TestUi&, RowScratch& s) {
        s.Seen.push_back("after");
        LastSeen = s.Seen;
      });
  return *block;
}

class RequestRows : public BlockContract {
 protected:
  void SetUp() override {
    BlockContract::SetUp();
    GroupA->Visible = true;
    // PhaseCount 3 turns row 0 on; StringTotal 12 makes row 1 write 120.
    State.PhaseCount = 3;
    State.StringTotal = 12;
    // Page 16's window answers its echo word 16 and then the value 2301.
    Sim.SetPagedWindow(1, 799, 16, 1055, {16, 2301});
    LastSeen.clear();
  }
  std::vector<std::vector<int>> Requests() const {
    std::vector<std::vector<int>> out;
    for (const auto& r : Sim.Requests())
      out.push_back({r.Function, ((r.Bytes[2] << 8) | r.Bytes[3]) + 1, (r.Bytes[4] << 8) | r.Bytes[5]});
    return out;
  }
};

TEST_F(RequestRows, EveryMemberInItsOrder) {
  // A message posted just before the waits runs in the pump after the first 1-s sleep.
  int64_t posted = -1, ran = -1;
  BeforeWaits = [&] {
    posted = vcl::GetClock().MonotonicMs();
    vcl::Application->Post([&ran] { ran = vcl::GetClock().MonotonicMs(); });
  };
  const int64_t before = vcl::GetClock().MonotonicMs();
  EXPECT_EQ(RowBlock().Run(*Ctx, 77, 0), 0);
  BeforeWaits = nullptr;
  EXPECT_GE(vcl::GetClock().MonotonicMs() - before, 3000);
  // The message posted before the waits runs only at the pump after the first 1-s sleep, between
  // 1000 and 2000 ms later.
  EXPECT_GE(ran - posted, 1000);
  EXPECT_LT(ran - posted, 2000);
  EXPECT_EQ(Requests(), (std::vector<std::vector<int>>{{3, 100, 1}, {6, 150, 120}, {6, 800, 16}, {4, 1056, 2}, {4, 300, 1}}));
  EXPECT_EQ(Text("Label_A"), "11/5/77");
  EXPECT_EQ(Text("Label_B"), "2301");
  EXPECT_EQ(Text("Label_C"), "33");
  EXPECT_EQ(LastSeen, (std::vector<std::string>{"always 0", "always 1", "always 4", "after"}));
}

TEST_F(RequestRows, SkippedRowsEchoesAndEndings) {
  struct Case {
    const char* What;
    int PhaseCount;
    std::function<void(sim::Simulator&)> Script;
    std::vector<int> Functions;
    const char* A;
    const char* B;
    const char* C;
    std::vector<std::string> Seen;
  };
  const Case cases[] = {
      {"When false: the row is not sent and its Always does not run", 0, [](sim::Simulator&) {},
       {6, 6, 4, 4}, "old", "2301", "33", {"always 1", "always 4", "after"}},
      {"only the low byte of the echo counts", 3,
       [](sim::Simulator& s) { s.ScriptWrongEcho(1, 799, 16, 1055, 0x0110); },
       {3, 6, 6, 4, 4}, "11/5/0", "2301", "33", {"always 0", "always 1", "always 4", "after"}},
      {"a wrong echo is invalid and ends the block", 3,
       [](sim::Simulator& s) { s.ScriptWrongEcho(1, 799, 16, 1055, 17); },
       {3, 6, 6, 4}, "11/5/0", "old", "old", {"always 0", "always 1"}},
      {"a decoder ends the block with 0 after its Always", 3,
       [](sim::Simulator& s) { s.SetInput(1, 299, 0xDEAD); },
       {3, 6, 6, 4, 4}, "11/5/0", "2301", "old", {"always 0", "always 1", "always 4"}},
      {"an exception to the last read: OnInvalid, then Always", 3,
       [](sim::Simulator& s) {
         // A unit that answers only what is set: IR 300 gets "illegal data address".
         s.RemoveUnit(1);
         // The holdings set here cover rows 0 to 3 only, so IR 300 alone gets the exception.
         s.AddUnit(1, true);
         s.SetHolding(1, 99, 11);
         s.SetHolding(1, 149, 0);
         s.SetHolding(1, 799, 0);
         s.SetPagedWindow(1, 799, 16, 1055, {16, 2301});
       },
       {3, 6, 6, 4, 4}, "11/5/0", "2301", "old", {"always 0", "always 1", "invalid 4", "always 4", "after"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    for (const char* n : {"Label_A", "Label_B", "Label_C"}) Form.Bind<vcl::TLabel>(n)->Caption = "old";
    Sim.SetInput(1, 299, 33);
    Sim.ClearRequests();
    LastSeen.clear();
    State.PhaseCount = c.PhaseCount;
    c.Script(Sim);
    EXPECT_EQ(RowBlock().Run(*Ctx, 0), 0);
    EXPECT_EQ(Functions(), c.Functions);
    EXPECT_EQ(Text("Label_A"), c.A);
    EXPECT_EQ(Text("Label_B"), c.B);
    EXPECT_EQ(Text("Label_C"), c.C);
    EXPECT_EQ(LastSeen, c.Seen);
  }
}

TEST_F(RequestRows, EchoWordComparesTheWholeWord) {
  blocks::RegisterBlock<TestUi> block(
      "Word...", {"Group_A"},
      {blocks::PagedRead<TestUi>(801, 1001, 1088, 2, blocks::Echo::Word,
                                 [](blocks::BlockCall& c, TestUi& u, blocks::NoScratch&) {
                                   blocks::ShowValue(u.A, Num(c.Word(1)));
                                   return blocks::Decoded::Next;
                                 })});
  Sim.SetPagedWindow(1, 800, 1001, 1087, {1001, 5});
  EXPECT_EQ(block.Run(*Ctx, 0), 0);
  EXPECT_EQ(Text("Label_A"), "5");
  Sim.ScriptWrongEcho(1, 800, 1001, 1087, 0x01E9);  // low byte 0xE9 = 1001 & 0xFF, high byte wrong
  Sim.SetPagedWindow(1, 800, 1001, 1087, {1001, 6});
  // Under Echo::Word the wrong high byte rejects the reply, so the label keeps 5 instead of
  // showing 6.
  EXPECT_EQ(block.Run(*Ctx, 0), 0);
  EXPECT_EQ(Text("Label_A"), "5");
}

TEST_F(RequestRows, FollowUpRequestFailingOnTheTransportEndsWithOne) {
  blocks::RegisterBlock<TestUi> block(
      "Follow...", {"Group_A"},
      {blocks::RequestRow<TestUi>{3, 100, 1, [](blocks::BlockCall& c, TestUi&, blocks::NoScratch&) {
         // The decoder closes the port and sends its own request; that send fails, so it returns
         // TransportFailed. Run then returns 1 and the next row is never sent, leaving one
         // recorded request.
         c.Link.SerialPort.Close();
         return c.Send(3, 200, 1) != 0 ? blocks::Decoded::TransportFailed : blocks::Decoded::Next;
       }},
       blocks::RequestRow<TestUi>{3, 200, 1}});
  EXPECT_EQ(block.Run(*Ctx, 0), 1);
  EXPECT_EQ(Sim.RequestCount(), 1u);
}

TEST_F(RequestRows, RowAfterAValidReadOnly) {
  using R = blocks::RequestRow<TestUi>;
  blocks::RegisterBlock<TestUi> block("After...", {"Group_A"},
                                      {R{3, 100, 1}, R{.Register = 200, .When = blocks::AfterValidRead<TestUi, blocks::NoScratch>}});
  EXPECT_EQ(block.Run(*Ctx, 0), 0);
  EXPECT_EQ(Sim.RequestCount(), 2u);
  sim::Fault ex = sim::Fault::Of(sim::FaultKind::Exception, 2);
  Sim.PushFault(ex);
  Sim.ClearRequests();
  EXPECT_EQ(block.Run(*Ctx, 0), 0);
  EXPECT_EQ(Sim.RequestCount(), 1u);
}

}  // namespace
