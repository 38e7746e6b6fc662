// The user poll rows end to end on the main window: a value typed into a row and Enter posts the
// write, the executor performs it on the test inverter and the row's block reads it back; rows
// that cannot be written post nothing; "Clean All" empties a panel.
#include <gtest/gtest.h>

#include "UserPollFixture.h"
#include "blocks/UserPoll.h"
#include "entry/CommandCodes.h"
#include "entry/Executor.h"
#include "PendingPrint.h"
#include "entry/UserPollEntry.h"
#include "vcl/Graphics.h"

namespace {

constexpr int kCoil = 0, kIR = 1, kHR = 2;

class UserPollEntry : public polltest::UserPollWindow {};

TEST_F(UserPollEntry, TypedValueIsWrittenAndReadBack) {
  SetRow(1, 3, "10", kHR, "1234");
  ValueEdit(1, 3)->KeyDown(vcl::VK_RETURN);
  EXPECT_EQ(LivePending(F->Link), (PendingFields{10, 1234, 0, cmd::CmdWriteRegister}));
  EXPECT_EQ(Value(1, 3)->Font->Color, vcl::clRed);

  EXPECT_EQ(ReadPoll01(F->Context, 0), 0);  // a pending command: the block sends nothing
  EXPECT_EQ(Sim.RequestCount(), 0u);

  EXPECT_EQ(ExecutePendingCommand(F->Context), 0);
  ClearPendingCommand(F->Context);
  EXPECT_EQ(Sim.Holding(1, 9), 1234);

  EXPECT_EQ(ReadPoll01(F->Context, 0), 0);
  EXPECT_EQ(Value(1, 3)->Caption.Get(), "1234");
  EXPECT_EQ(Value(1, 3)->Font->Color, vcl::clBlue);

  // A coil row: 1 is sent as ON.
  SetRow(2, 10, "24577", kCoil, "1");
  ValueEdit(2, 10)->KeyDown(vcl::VK_RETURN);
  EXPECT_EQ(LivePending(F->Link), (PendingFields{24577, 1, 0, cmd::CmdWriteCoil}));
  EXPECT_EQ(ExecutePendingCommand(F->Context), 0);
  EXPECT_TRUE(Sim.Coil(1, 24576));
  ClearPendingCommand(F->Context);
  EXPECT_EQ(ReadPoll02(F->Context, 0), 0);
  EXPECT_EQ(Value(2, 10)->Caption.Get(), "1");
}

TEST_F(UserPollEntry, RowsThatCannotBeWrittenPostNothing) {
  struct Case {
    const char* Name;
    std::string Address;
    int Type;
    std::string Value;
    bool Message;
    bool Red = false;  // the row's label marked until its next read
  };
  const std::vector<Case> cases = {
      {"input register", "10", kIR, "5", false, true},
      {"no type", "10", -1, "5", false},
      {"empty address", "", kHR, "5", true},
      {"address 0", "0", kHR, "5", true},
      {"address not a number", "abc", kHR, "5", true},
      {"value above a register", "10", kHR, "65536", true},
      {"value not a number", "10", kHR, "12x", true},
      {"empty value", "10", kHR, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A setting posted earlier in the pass stays pending.
    F->Link.PendingAddress = 33552;
    F->Link.PendingValue = 2305;
    F->Link.PendingCommand = cmd::CmdWriteRegister;
    Value(4, 1)->Font->Color = vcl::clBlue;
    Dialogs.ClearRecords();
    SetRow(4, 1, c.Address, c.Type, c.Value);
    ValueEdit(4, 1)->KeyDown(vcl::VK_RETURN);
    EXPECT_EQ(LivePending(F->Link), (PendingFields{33552, 2305, 0, cmd::CmdWriteRegister}));
    EXPECT_EQ(Value(4, 1)->Font->Color, c.Red ? vcl::clRed : vcl::clBlue);
    EXPECT_EQ(Dialogs.Messages().size(), c.Message ? 1u : 0u);
  }
  // Enter in an address edit does nothing; other keys in a value edit do nothing.
  SetRow(4, 2, "10", kHR, "7");
  F->Link.PendingCommand = 0;
  C<vcl::TEdit>("Edit_PollAddr32")->KeyDown(vcl::VK_RETURN);
  ValueEdit(4, 2)->KeyDown('7');
  EXPECT_EQ(F->Link.PendingCommand, 0);
  ValueEdit(4, 2)->KeyDown(vcl::VK_RETURN);
  EXPECT_EQ(LivePending(F->Link), (PendingFields{10, 7, 0, cmd::CmdWriteRegister}));
}

TEST_F(UserPollEntry, CleanAllEmptiesThePanelAndKeepsTheLabels) {
  for (int row = 1; row <= 10; ++row) SetRow(3, row, std::to_string(row), kHR, "1");
  SetRow(1, 1, "5", kHR, "2");
  Sim.SetHolding(1, 0, 0xFFFF);
  EXPECT_EQ(ReadPoll03(F->Context, 0), 0);
  EXPECT_EQ(Value(3, 1)->Caption.Get(), "-1");

  C<vcl::TButton>("Btn_Poll3ClearAll")->Click();
  for (int row = 1; row <= 10; ++row) {
    const std::string s = "2" + std::to_string(row);
    EXPECT_EQ(C<vcl::TEdit>("Edit_PollAddr" + s)->Text.Get(), "");
    EXPECT_EQ(C<vcl::TComboBox>("Combo_PollType" + s)->ItemIndex.Get(), -1);
    EXPECT_EQ(C<vcl::TComboBox>("Combo_PollType" + s)->Text.Get(), "");
    EXPECT_EQ(C<vcl::TEdit>("Edit_PollVal" + s)->Text.Get(), "");
  }
  EXPECT_EQ(Value(3, 1)->Caption.Get(), "-1");
  EXPECT_EQ(C<vcl::TEdit>("Edit_PollAddr01")->Text.Get(), "5");  // other panels untouched
  Sim.ClearRequests();
  EXPECT_EQ(ReadPoll03(F->Context, 0), 0);
  EXPECT_EQ(Sim.RequestCount(), 0u);  // emptied rows are no longer read

  for (const char* button : {"Btn_Poll1CleanAll", "Btn_Poll2CleanAll", "Btn_Poll4ClearAll"}) {
    EXPECT_EQ(C<vcl::TButton>(button)->Caption.Get(), "Clean All");
    EXPECT_TRUE(static_cast<bool>(C<vcl::TButton>(button)->OnClick));
  }
  C<vcl::TButton>("Btn_Poll1CleanAll")->Click();
  EXPECT_EQ(C<vcl::TEdit>("Edit_PollAddr01")->Text.Get(), "");
}

}  // namespace

namespace {

TEST_F(UserPollEntry, TheWindowRegistersTheHandlersAndTheScanStep) {
  EXPECT_NE(F->FindHandler("Edit_PollValWorkKeyDown"), nullptr);
  for (int panel = 1; panel <= 4; ++panel)
    for (int row = 1; row <= 10; ++row)
      EXPECT_TRUE(static_cast<bool>(ValueEdit(panel, row)->OnKeyDown)) << panel << "/" << row;
  EXPECT_TRUE(HasCommandStep(cmd::CmdScanIds));
}

}  // namespace

#include <functional>

#include "app/PollCycle.h"

namespace {

// The real poll cycle: a value typed while it pumps messages is written at the end of that pass
// and read back by the row's block in the next one.
TEST_F(UserPollEntry, ThroughThePollCycle) {
  SetRow(1, 1, "20", kHR, "4321");
  // Stops the cycle once the row shows the value read back (or after many pumps, as a guard).
  std::function<void(int)> stopWhenReadBack = [&](int left) {
    if (Value(1, 1)->Caption.Get() == "4321" || left == 0) F->StopRequested = 1;
    else vcl::Application->Post([&, left] { stopWhenReadBack(left - 1); });
  };
  vcl::Application->Post([&] {
    ValueEdit(1, 1)->KeyDown(vcl::VK_RETURN);
    stopWhenReadBack(5000);
  });
  PollCycle(*F);
  EXPECT_EQ(Sim.Holding(1, 19), 4321);
  EXPECT_EQ(Value(1, 1)->Caption.Get(), "4321");
  EXPECT_EQ(Value(1, 1)->Font->Color, vcl::clBlue);
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

// A bus scan runs between two passes and pumps messages for many seconds: a value typed meanwhile
// is written in the pass after the scan, not dropped with the finished scan command.
TEST_F(UserPollEntry, ValueTypedDuringABusScanIsWrittenAfterIt) {
  SetRow(1, 1, "20", kHR, "4321");
  C<vcl::TEdit>("Edit_StartID")->Text = "1";
  C<vcl::TEdit>("Edit_EndID")->Text = "2";
  bool typedDuringScan = false;
  std::function<void(int)> stopWhenReadBack = [&](int left) {
    if (Value(1, 1)->Caption.Get() == "4321" || left == 0) F->StopRequested = 1;
    else vcl::Application->Post([&, left] { stopWhenReadBack(left - 1); });
  };
  std::function<void(int)> typeDuringScan = [&](int left) {
    if (RunningCommand(F->Link).Command == cmd::CmdScanIds) {
      typedDuringScan = true;
      ValueEdit(1, 1)->KeyDown(vcl::VK_RETURN);
      EXPECT_EQ(Value(1, 1)->Font->Color, vcl::clRed);
      stopWhenReadBack(5000);
    } else if (left == 0) {
      F->StopRequested = 1;
    } else {
      vcl::Application->Post([&, left] { typeDuringScan(left - 1); });
    }
  };
  vcl::Application->Post([&] {
    F->Btn_ScanID->Click();
    typeDuringScan(5000);
  });
  PollCycle(*F);
  EXPECT_TRUE(typedDuringScan);
  EXPECT_EQ(Sim.Holding(1, 19), 4321);
  EXPECT_EQ(Value(1, 1)->Caption.Get(), "4321");
  EXPECT_EQ(Value(1, 1)->Font->Color, vcl::clBlue);
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

}  // namespace
