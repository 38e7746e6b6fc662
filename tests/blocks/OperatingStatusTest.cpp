// The operating status block on the real window against the test inverter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/OperatingStatus.h"
#include "blocks/StatusAcSim.h"
#include "blocks/WindowSimFixture.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::WireRequest;

// Each test starts with the status and AC registers loaded and Group_Status shown. It also starts
// with a power scale of 10 and state mode 0, so one Run reads a full set.
class OperatingStatus : public polltest::WindowSimTest {
 protected:
  void SetUp() override {
    WindowSimTest::SetUp();
    OpenLinkDirect();
    statusac::GiveStatusAndAc(Sim);
    F->Group_Status->Visible = true;
    F->ScalePower = 10;
    F->InverterStateMode = 0;
  }
  // StopRequested is passed as the block's second argument.
  int Run() { return ReadStatus(F->Context, F->StopRequested); }
  vcl::TColor Colour(const char* name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  // The switch picture shown, compared pixel for pixel with the two hidden sources.
  std::string SwitchShown() const {
    // The shown picture is compared byte for byte with each source bitmap. Any other content
    // counts as "other".
    const auto& shown = F->Bind<vcl::TImage>("Image_InvRemote")->Picture->Bitmap->Data();
    if (shown == F->Bind<vcl::TImage>("Image_StringSwitchON")->Picture->Bitmap->Data()) return "ON";
    if (shown == F->Bind<vcl::TImage>("Image_StringSwitchOFF")->Picture->Bitmap->Data()) return "OFF";
    return "other";
  }
};

TEST_F(OperatingStatus, OnePassFillsTheGroupInWireOrder) {
  ASSERT_EQ(Run(), 0);
  // The six requests in order are: coil 24576, inputs 1048–1049 (state code and reclosure
  // seconds), holdings 825–829, then 33595, 25411 and 48384, one each.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24576, 1},
                                              {1, 4, 1048, 2},
                                              {1, 3, 825, 5},
                                              {1, 3, 33595, 1},
                                              {1, 3, 25411, 1},
                                              {1, 3, 48384, 1}}));
  EXPECT_EQ(Panel(2), "Status...");
  EXPECT_EQ(SwitchShown(), "ON");
  EXPECT_EQ(F->RemoteOn, 1);
  EXPECT_EQ(Caption("Label_InvStatus"), "On Grid(2)");
  EXPECT_EQ(Caption("Label_ReclosureT"), "30 s");
  EXPECT_TRUE(F->Bind<vcl::TCheckBox>("Check_ConstVolt")->Checked.Get());
  EXPECT_EQ(Caption("Label_ConstVolt"), "230.0V");
  EXPECT_EQ(Colour("Label_ConstVolt"), vcl::clBlue);
  // The limit word times ScalePower gives the watts, for example 101 × 10 = 1010.
  EXPECT_EQ(Caption("Label_MaxPower"), "1,010 W");
  EXPECT_EQ(Colour("Label_MaxPower"), vcl::clBlue);
  EXPECT_EQ(Caption("Label_WarningOccur"), "Lock");
  // Ticking the box and drawing the switch queue nothing.
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

TEST_F(OperatingStatus, TheSwitchFollowsTheCoilAndAnInvalidReadKeepsIt) {
  const vcl::TBitmap& on = *F->Bind<vcl::TImage>("Image_StringSwitchON")->Picture->Bitmap;
  // The two sources must be distinct and the expected size. Otherwise SwitchShown could not tell
  // ON from OFF.
  ASSERT_EQ(on.Width(), 60);
  ASSERT_EQ(on.Height(), 20);
  ASSERT_NE(on.Data(), F->Bind<vcl::TImage>("Image_StringSwitchOFF")->Picture->Bitmap->Data());

  statusac::SetCoilAt(Sim, 24576, false);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(SwitchShown(), "OFF");
  EXPECT_EQ(F->RemoteOn, 0);

  statusac::SetCoilAt(Sim, 24576, true);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(SwitchShown(), "ON");
  EXPECT_EQ(F->RemoteOn, 1);

  // An exception to the coil read: picture and RemoteOn stay, the rest of the block goes on.
  statusac::SetCoilAt(Sim, 24576, false);
  sim::Fault ex = sim::Fault::Of(sim::FaultKind::Exception, 2);
  // Function 1 marks the exception as the coil read's reply, the first of the six requests.
  ex.Function = 1;
  Sim.PushFault(ex);
  Sim.ClearRequests();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Sim.RequestCount(), 6u);
  EXPECT_EQ(SwitchShown(), "ON");
  EXPECT_EQ(F->RemoteOn, 1);
}

TEST_F(OperatingStatus, StateTextsByStateMode) {
  struct Case {
    int32_t Mode;
    uint16_t Code;
    const char* Text;
  };
  // Modes 0 and 1 each have their own table, and codes missing from it show Unknown(n). Other
  // modes, including -1, show only the code in brackets.
  const Case cases[] = {
      {0, 0, "Check DC(0)"},         {0, 2, "On Grid(2)"},          {0, 3, "No Dc(3)"},
      {0, 5, "Unknown(5)"},          {0, 6, "Stand alone(6)"},      {0, 8, "Check PV Power(8)"},
      {0, 9, "Unknown(9)"},          {1, 2, "Unknown(2)"},          {1, 4, "Check DC(4)"},
      {1, 7, "OFF(7)"},              {1, 15, "Solar2 MPPT (15)"},   {1, 27, "Solar1 MPPT(27)"},
      {1, 45, "Parallel MPPT(45)"},  {1, 41, "Separate MPPT(41)"},  {1, 43, "Pseudo Para. MPPT(43)"},
      {1, 50, "Stop(50)"},           {1, 129, "Count Down(129)"},   {1, 131, "Voltage mode(131)"},
      {1, 132, "Unknown(132)"},      {2, 2, "(2)"},                 {-1, 65535, "(65535)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.Mode << " code " << c.Code);
    F->InverterStateMode = c.Mode;
    statusac::SetInputs(Sim, 1048, {c.Code, 7});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_InvStatus"), c.Text);
    // The second input word, 7, gives the reclosure time in every case.
    EXPECT_EQ(Caption("Label_ReclosureT"), "7 s");
  }
}

TEST_F(OperatingStatus, ConstantVoltageAndPowerLimit) {
  struct Case {
    uint16_t Function, SetPoint;
    bool Ticked;
    const char* Volt;
    int32_t ScalePower;
    uint16_t Limit;
    const char* Power;
  };
  // Only function word 0x0400 among these ticks the box. The set point is in tenths of a volt, so
  // 65535 shows 6553.5V.
  const Case cases[] = {
      {0x0400, 2300, true, "230.0V", 10, 100, "1000 W"},
      {0x0401, 2300, false, "230.0V", 10, 101, "1,010 W"},
      {0x0000, 0, false, "0.0V", 1, 1001, "1,001 W"},
      {0x0400, 65535, true, "6553.5V", 1, 2050, "2,050 W"},
      {0x0400, 1, true, "0.1V", 1000, 1000, "1000,000 W"},
      {0x0400, 1, true, "0.1V", 1000, 65535, "65535,000 W"},
      {0x0400, 1, true, "0.1V", 1, 0, "0 W"},
      {0x0400, 1, true, "0.1V", 1, 1000, "1000 W"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Limit << " x " << c.ScalePower);
    statusac::SetHoldings(Sim, 825, {c.Function, 0, 0, 0, c.SetPoint});
    statusac::SetHoldings(Sim, 33595, {c.Limit});
    F->ScalePower = c.ScalePower;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(F->Bind<vcl::TCheckBox>("Check_ConstVolt")->Checked.Get(), c.Ticked);
    EXPECT_EQ(Caption("Label_ConstVolt"), c.Volt);
    EXPECT_EQ(Caption("Label_MaxPower"), c.Power);
  }
}

TEST_F(OperatingStatus, LockFromEitherSource) {
  struct Case {
    uint16_t Bits, Word;
    bool BitsInvalid;
    const char* Before;
    const char* Shown;
  };
  // Lock shows when the low bit of either HR 25411 or HR 48384 is set. Otherwise it is cleared.
  // When the bits read is refused, a clear word leaves the earlier text.
  const Case cases[] = {
      {0, 1, false, "", "Lock"},     {1, 0, false, "", "Lock"},      {3, 2, false, "", "Lock"},
      {0, 0, false, "Lock", ""},     {2, 0, false, "Lock", ""},      {0, 2, false, "Lock", ""},
      {0, 0, true, "Lock", "Lock"},  {0, 1, true, "", "Lock"},       {0, 0, true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Bits << " " << c.Word << (c.BitsInvalid ? " invalid" : ""));
    F->Bind<vcl::TLabel>("Label_WarningOccur")->Caption = c.Before;
    statusac::SetHoldings(Sim, 25411, {c.Bits});
    statusac::SetHoldings(Sim, 48384, {c.Word});
    if (c.BitsInvalid) {
      // The exception answers the fifth request, HR 25411, only.
      sim::Fault ex = sim::Fault::Of(sim::FaultKind::Exception, 2);
      ex.Function = 3;
      // Four Late(0) faults queued first take requests one to four. This puts the exception on the
      // fifth.
      Sim.PushFault(sim::Fault::Late(0).Repeat(4));
      Sim.PushFault(ex);
    }
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_WarningOccur"), c.Shown);
  }
}

TEST_F(OperatingStatus, InvalidRepliesLeaveTheirLabelsAndAHiddenGroupSendsNothing) {
  ASSERT_EQ(Run(), 0);
  // Every reply now an exception: nothing changes, the block still sends all six and returns 0.
  statusac::SetInputs(Sim, 1048, {4, 99});
  statusac::SetHoldings(Sim, 33595, {7});
  Sim.ClearRequests();
  // Six exceptions cover all six requests of the pass.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2).Repeat(6));
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Sim.RequestCount(), 6u);
  EXPECT_EQ(Caption("Label_InvStatus"), "On Grid(2)");
  EXPECT_EQ(Caption("Label_ReclosureT"), "30 s");
  EXPECT_EQ(Caption("Label_MaxPower"), "1,010 W");
  EXPECT_EQ(Caption("Label_WarningOccur"), "Lock");
  EXPECT_EQ(F->RemoteOn, 1);

  F->Group_Status->Visible = false;
  Sim.ClearRequests();
  // The panel is pre-filled so the test can show that a hidden group writes no status text either.
  F->StatusBar->SetPanelText(2, "before");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Sim.RequestCount(), 0u);
  EXPECT_EQ(Panel(2), "before");
}

}  // namespace
