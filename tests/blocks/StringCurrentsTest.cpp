// The string current blocks on the real window against the test inverter: the signed decoding with
// the DC current scale, the gates of the two windows, and a pass through the open button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "blocks/DcInputSim.h"
#include "blocks/PassTable.h"
#include "blocks/StringCurrents.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"

namespace {

using dcinput::SetInputs;
using polltest::PostWhen;
using polltest::WireRequest;

std::string StringLabel(int n) { return "Label_StringCurr" + std::to_string(n); }

class StringCurrents : public polltest::WindowSimTest {
 protected:
  std::string savedAddress_;

  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    // Each test starts from the DC side the simulator is given, with a DC current scale of 100 and
    // SignedValues off.
    dcinput::GiveDcSide(Sim);
    F->ScaleIdc = 100;
    F->SignedValues = 0;
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }
  void ShowGroup(const char* name, bool on = true) { F->Bind<vcl::TPanel>(name)->Visible = on; }
  std::string Text(int n) const { return Caption(StringLabel(n).c_str()); }
  // Writes one marker text into all 48 labels, so a test can tell which labels a block rewrote and
  // which it left alone.
  void MarkAll(const char* text) {
    for (int n = 1; n <= 48; ++n) F->Bind<vcl::TLabel>(StringLabel(n).c_str())->Caption = text;
  }
};

TEST_F(StringCurrents, SignedCurrentsWithTheDcScale) {
  struct Case {
    const char* What;
    PassBlock Block;
    const char* Gate;
    int Register;
    uint16_t Word;
    int String;
    int32_t ScaleIdc;
    uint8_t SignedValues;
    const char* Text;
  };
  // Words are decoded as signed whatever SignedValues says, then divided by ScaleIdc, which also
  // sets the decimals. For example 0x04D2 = 1234 / 100 gives "12.34 A", 0xFFFF = -1 gives "-0.01
  // A", and 0xFF9C = -100 / 10 gives "-10.0 A". Registers 53776-53799 hold strings 1-24, and
  // 53800-53823 hold strings 25-48.
  const Case cases[] = {
      {"12.34 A", &ReadStringCurr, "Group_StringCurr", 53776, 0x04D2, 1, 100, 0, "12.34 A"},
      {"-0.01 A", &ReadStringCurr, "Group_StringCurr", 53776, 0xFFFF, 1, 100, 0, "-0.01 A"},
      {"signed whatever SignedValues says", &ReadStringCurr, "Group_StringCurr", 53799, 0x8000, 24, 100, 1,
       "-327.68 A"},
      {"last string of the second window, scale 10", &ReadStringCurr2, "Group_StringCurr2", 53823, 0xFF9C, 48, 10, 0,
       "-10.0 A"},
      {"first string of the second window, scale 1", &ReadStringCurr2, "Group_StringCurr2", 53800, 0x7FFF, 25, 1, 0,
       "32767 A"},
      {"scale 1000", &ReadStringCurr2, "Group_StringCurr2", 53811, 1234, 36, 1000, 0, "1.234 A"},
  };
  OpenLinkDirect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Restores the DC side first, so the word the previous case wrote does not carry over.
    dcinput::GiveDcSide(Sim);
    SetInputs(Sim, c.Register, {c.Word});
    HideAllGroups();
    ShowGroup(c.Gate);
    F->ScaleIdc = c.ScaleIdc;
    F->SignedValues = c.SignedValues;
    MarkAll("before");
    // Clears the log so Wire() holds only the requests of this one block call.
    Sim.ClearRequests();
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    // Each block reads its whole window of 24 words in one request, never just the string under
    // test.
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, c.String <= 24 ? 53776 : 53800, 24}}));
    EXPECT_EQ(Panel(2), "CS...");
    EXPECT_EQ(Text(c.String), c.Text);
    // The other window's labels stay as they were.
    EXPECT_EQ(Text(c.String <= 24 ? 25 : 24), "before");
  }
}

// Nothing is sent while a command is pending or the gate is hidden; an invalid reply keeps the labels.
TEST_F(StringCurrents, GatesPendingCommandAndInvalidReply) {
  OpenLinkDirect();
  struct Case {
    const char* What;
    bool Shown1, Shown2;
    int32_t Pending;
    bool Invalid;
    std::vector<WireRequest> Wire;
    bool Changed1, Changed2;
  };
  // Any nonzero pending command, here 944, stops both reads. For valid replies the DC side's words
  // decode to 1.00 and 1.23 A at strings 1 and 24, and to -0.10 and -2.40 A at strings 25 and 48.
  const Case cases[] = {
      {"both shown", true, true, 0, false, {{1, 4, 53776, 24}, {1, 4, 53800, 24}}, true, true},
      {"a command pending", true, true, 944, false, {}, false, false},
      {"both hidden", false, false, 0, false, {}, false, false},
      {"invalid replies", true, true, 0, true, {{1, 4, 53776, 24}, {1, 4, 53800, 24}}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    HideAllGroups();
    ShowGroup("Group_StringCurr", c.Shown1);
    ShowGroup("Group_StringCurr2", c.Shown2);
    MarkAll("kept");
    F->Link.PendingCommand = c.Pending;
    // Repeat(2) makes both reads fail, one for each block.
    if (c.Invalid) Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2).Repeat(2));
    Sim.ClearRequests();
    ASSERT_EQ(ReadStringCurr(F->Context, 0), 0);
    ASSERT_EQ(ReadStringCurr2(F->Context, 0), 0);
    // Clears the pending command so the next case and the stop check start without it.
    F->Link.PendingCommand = 0;
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Text(1), c.Changed1 ? "1.00 A" : "kept");
    EXPECT_EQ(Text(24), c.Changed1 ? "1.23 A" : "kept");
    EXPECT_EQ(Text(25), c.Changed2 ? "-0.10 A" : "kept");
    EXPECT_EQ(Text(48), c.Changed2 ? "-2.40 A" : "kept");
  }
  // A stop request returns 1 with nothing sent.
  Sim.ClearRequests();
  EXPECT_EQ(ReadStringCurr(F->Context, 1), 1);
  EXPECT_EQ(ReadStringCurr2(F->Context, 1), 1);
  EXPECT_EQ(Sim.RequestCount(), 0u);
}

// With only the second panel visible the pass reads only the second window, into strings 25 to 48.
TEST_F(StringCurrents, OnlyTheSecondWindowInAPoll) {
  ShowGroup("Group_StringCurr2");
  ReadyToOpen();
  auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
  // Closes the port after the second read of 53800. The 100-request cap also closes it if that
  // read never comes, so the loop cannot run forever.
  PostWhen(
      [this] {
        size_t n = 0;
        for (const WireRequest& r : Wire()) n += r.Register == 53800 ? 1 : 0;
        return n >= 2 || Sim.RequestCount() > 100;
      },
      [close] { close->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  // Exactly two reads, both of the second window; the hidden first window gets none.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 53800, 24}, {1, 4, 53800, 24}}));
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(Text(n), "??") << n;
  for (int k = 0; k < 24; ++k) {
    char want[16];
    // The k-th label of the second window shows -0.1 × (k+1) A, from -0.10 A up to -2.40 A.
    std::snprintf(want, sizeof want, "%.2f A", -0.1 * (k + 1));
    EXPECT_EQ(Text(25 + k), want) << 25 + k;
  }
}

}  // namespace
