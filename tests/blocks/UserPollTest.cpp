// The user poll blocks against the test inverter: the three formats, coils, bad replies, the
// entry tests of a block and the rows that are left alone.
#include <gtest/gtest.h>

#include "blocks/UserPoll.h"
#include "entry/UserPollFixture.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"

namespace {

// Indexes into a row's type choice, as the row setter takes them; they map to read functions 1, 4
// and 3.
constexpr int kCoil = 0, kIR = 1, kHR = 2;

class UserPollBlock : public polltest::UserPollWindow {};

TEST_F(UserPollBlock, EachPanelShowsRegistersInItsFormat) {
  // With 0xFFFF the unsigned panels show 65535, the signed one -1 and the hex one FFFF; 0x00FF
  // shows that hex keeps four digits, as in "00FF".
  Sim.SetHolding(1, 0, 0xFFFF);   // register 1
  Sim.SetInput(1, 99, 0x00FF);    // input register 100
  Sim.SetCoil(1, 24575, true);    // coil 24576
  using Reader = int (*)(WindowContext&, uint8_t);
  struct Case {
    int Panel;
    Reader Read;
    const char* Hr;
    const char* Ir;
  };
  // Panels 1 and 2 show unsigned decimal, panel 3 signed 16-bit and panel 4 four-digit hex; a coil
  // shows "1" in every format.
  const Case cases[] = {{1, ReadPoll01, "65535", "255"}, {2, ReadPoll02, "65535", "255"},
                        {3, ReadPoll03, "-1", "255"}, {4, ReadPoll04, "FFFF", "00FF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Panel);
    // Rows take 1-based addresses, while the simulator setters above take the 0-based address one
    // lower.
    SetRow(c.Panel, 1, "1", kHR);
    SetRow(c.Panel, 2, "100", kIR);
    SetRow(c.Panel, 3, "24576", kCoil);
    // Clearing here limits the count to this panel's pass, and it leaves only panel 4's requests
    // for the wire check below.
    Sim.ClearRequests();
    // A second argument of 0 runs the pass; a return of 0 means the caller goes on.
    EXPECT_EQ(c.Read(F->Context, 0), 0);
    EXPECT_EQ(Sim.RequestCount(), 3u);  // one read per typed row
    EXPECT_EQ(Value(c.Panel, 1)->Caption.Get(), c.Hr);
    EXPECT_EQ(Value(c.Panel, 2)->Caption.Get(), c.Ir);
    EXPECT_EQ(Value(c.Panel, 3)->Caption.Get(), "1");
    EXPECT_EQ(Value(c.Panel, 1)->Font->Color, vcl::clBlue);
    EXPECT_EQ(Value(c.Panel, 4)->Caption.Get(), "??");  // untyped rows are left alone
    EXPECT_EQ(F->StatusBar->PanelText(2), "Poll0" + std::to_string(c.Panel) + "...");
  }
  // On the wire: register 1 is address 0, read with its function code, count 1.
  const auto wire = Sim.Requests();
  ASSERT_FALSE(wire.empty());
  // The frame is unit, function 3, address 0x0000 and count 0x0001; the unit and the two check
  // bytes are taken from the captured frame itself.
  EXPECT_EQ(wire[0].Bytes, (std::vector<uint8_t>{wire[0].Bytes[0], 3, 0, 0, 0, 1, wire[0].Bytes[6], wire[0].Bytes[7]}));
}

TEST_F(UserPollBlock, BadRepliesShowErrorAndATransportFailureEndsThePass) {
  SetRow(1, 1, "1", kHR);
  SetRow(1, 2, "2", kHR);
  // An exception reply on row 1 marks it "Error" in blue, yet row 2 is still read and the block
  // returns 0.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
  EXPECT_EQ(ReadPoll01(F->Context, 0), 0);
  EXPECT_EQ(Value(1, 1)->Caption.Get(), "Error");
  EXPECT_EQ(Value(1, 1)->Font->Color, vcl::clBlue);
  EXPECT_EQ(Value(1, 2)->Caption.Get(), "0");

  Sim.PushFault(sim::Fault::Of(sim::FaultKind::WrongCrc));
  EXPECT_EQ(ReadPoll01(F->Context, 0), 0);
  EXPECT_EQ(Value(1, 1)->Caption.Get(), "Error");

  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence));
  // The caption is preset so the check proves the silent reply rewrote it.
  Value(1, 1)->Caption = "7";
  EXPECT_EQ(ReadPoll01(F->Context, 0), 0);
  EXPECT_EQ(Value(1, 1)->Caption.Get(), "Error");

  F->Link.SerialPort.Close();  // the transport fails: the block ends the pass
  // Only a failed transport makes the block return 1.
  EXPECT_EQ(ReadPoll01(F->Context, 0), 1);
}

TEST_F(UserPollBlock, EntryTestsOfTheBlock) {
  SetRow(2, 1, "1", kHR);
  // Setting the stop flag, a pending command or a hidden group each sends nothing, as the zero
  // count checked after them shows.
  EXPECT_EQ(ReadPoll02(F->Context, 1), 1);  // stop
  F->Link.PendingCommand = 6;
  EXPECT_EQ(ReadPoll02(F->Context, 0), 0);
  F->Link.PendingCommand = 0;
  F->Bind<vcl::TPanel>("Group_Poll02")->Visible = false;
  EXPECT_EQ(ReadPoll02(F->Context, 0), 0);
  EXPECT_EQ(Sim.RequestCount(), 0u);
  F->Bind<vcl::TPanel>("Group_Poll02")->Visible = true;
  // With its group shown, the block reads panel 2's single typed row, so one request goes out.
  EXPECT_EQ(ReadUserPoll2(F->Context, 0), 0);
  EXPECT_EQ(Sim.RequestCount(), 1u);
}

TEST_F(UserPollBlock, CellReadersLeaveRowsWithoutTypeOrAddressAlone) {
  auto* label = Value(1, 5);
  for (auto [address, type] : {std::pair<const char*, int>{"", kHR}, {"0", kHR}, {"-3", kHR}, {"x", kHR}, {"5", -1}, {"5", 7}}) {
    SCOPED_TRACE(address);
    EXPECT_EQ(ReadPollCell(F->Link, address, type, label), 0);
  }
  EXPECT_EQ(Sim.RequestCount(), 0u);
  EXPECT_EQ(label->Caption.Get(), "??");
  // Address 4 is row address 5; 0x8000 reads as -32768 signed and "8000" in hex.
  Sim.SetHolding(1, 4, 0x8000);
  EXPECT_EQ(ReadPollCellSigned(F->Link, "5", kHR, label), 0);
  EXPECT_EQ(label->Caption.Get(), "-32768");
  EXPECT_EQ(ReadPollCellHex(F->Link, "5", kHR, label), 0);
  EXPECT_EQ(label->Caption.Get(), "8000");
  // The suffix is the panel number minus one followed by the row number: (1, 10) gives "010" and
  // (4, 9) gives "39".
  EXPECT_EQ(PollRowSuffix(1, 10), "010");
  EXPECT_EQ(PollRowSuffix(4, 9), "39");
}

}  // namespace
