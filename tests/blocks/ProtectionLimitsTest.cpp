// The grid protection limit blocks on the real window against the test inverter: the voltage and
// frequency limits with the slow-stage defaults they write for a matching country, the AU/NZ set, the
// communication protection and the rescue mode, and whole passes started with the open button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/PassTable.h"
#include "blocks/ProtectionLimits.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;
using Words = std::vector<uint16_t>;

constexpr uint16_t S(int v) { return static_cast<uint16_t>(v); }

// The slow-stage values of the worked example: two unset by 0, one by 0xFFFF, three set.
const Words kUacWords = {2530, 10, 2500, 1950, 20, 2000, 0, 500, 0xFFFF, 1840, 0, 1800};
// Its writes, in ascending order.
const std::vector<WireRequest> kUacDefaultWrites = {{1, 6, 33558, 2760}, {1, 6, 33560, 2760}, {1, 6, 33562, 60000}};

class ProtectionWindow : public polltest::WindowSimTest {
 protected:
  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    OpenLinkDirect();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }

  // The inverter forgets every register and every hook, and the request log starts anew.
  void Forget() {
    Sim.RemoveUnit(1);
    Sim.AddUnit(1, true);
    Sim.ClearFaults();
    Sim.ClearRequests();
  }
  void Show(const char* group, bool on = true) {
    auto* p = F->Bind<vcl::TPanel>(group);
    p->Height = p->Tag;
    p->Visible = on;
  }
  vcl::TColor Colour(const std::string& name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  bool Blue(const std::string& name) const { return Colour(name) == vcl::clBlue; }
  std::string Text(const std::string& name) const { return F->Bind<vcl::TLabel>(name)->Caption.Get(); }
  bool Checked(const char* name) const { return F->Bind<vcl::TRadioButton>(name)->Checked.Get(); }
  // A label as an earlier pass or an entry handler left it.
  void Mark(const std::string& name, const char* text = "old", vcl::TColor colour = vcl::clRed) {
    auto* l = F->Bind<vcl::TLabel>(name);
    l->Caption = std::string(text);
    l->Font->Color = colour;
  }
  // The country read back in this very pass from unit 1.
  void CountryOfThisPass(const std::string& text) {
    F->PassNumber = 40;
    F->CountryRead = CountryReadBack{40, 1, text};
  }
  // The line goes in the first pump after `answered` more requests were answered.
  void LoseLineAfter(int answered) {
    const int32_t sent = F->Link.TxCount;
    PostWhen([this, sent, answered] { return F->Link.TxCount >= sent + answered && F->Link.ReplyOk == 1; },
             [this] { F->Link.SerialPort.Close(); });
  }
  static sim::Fault ExceptionTo(int function, int times = 1) {
    sim::Fault f = sim::Fault::Of(sim::FaultKind::Exception, 2);
    f.Function = function;
    f.Times = times;
    return f;
  }
  // The first `n` requests of that function answered as they should.
  static sim::Fault Answered(int function, int n) {
    sim::Fault f;
    f.Function = function;
    f.Times = n;
    return f;
  }

 private:
  std::string savedAddress_;
};

const std::vector<std::string> kUacLabels = {
    "Label_UHighOFF",    "Label_UHighOFFTime",    "Label_UHighON",      "Label_ULowOFF",
    "Label_ULowOFFTime", "Label_ULowON",          "Label_UHighOFFSlow", "Label_UHighOFFSlowTime",
    "Label_UHighONSlow", "Label_ULowOFFSlow",     "Label_ULowOFFSlowTime", "Label_ULowONSlow"};
const std::vector<std::string> kUacSlow2Labels = {"Label_UHighOFFSlow2", "Label_UHighOFFSlowTime2",
                                                  "Label_UHighONSlow2",  "Label_ULowOFFSlow2",
                                                  "Label_ULowOFFSlowTime2", "Label_ULowONSlow2"};
const std::vector<std::string> kFreqFastLabels = {"Label_FHighOFF", "Label_FHighOFFTime", "Label_FHighON",
                                                  "Label_FLowOFF",  "Label_FLowOFFTime",  "Label_FLowON"};
const std::vector<std::string> kFreqSlowLabels = {"Label_FHighOFFSlow", "Label_FHighOFFSlowTime",
                                                  "Label_FHighONSlow",  "Label_FLowOFFSlow",
                                                  "Label_FLowOFFSlowTime", "Label_FLowONSlow"};

// ---------------- the country pattern ----------------

TEST(ProtectionCountryPattern, CharactersOneTwoAndEight) {
  const struct {
    const char* Text;
    bool Wants;
  } cases[] = {
      {"Customer", true},
      {"Customer\n", true},             // a list line keeps its line end
      {"Cu\xC3\xB1" "aaaar", true},     // eight characters in nine bytes
      {"Cu\xC3\xB1" "aaaaar", false},   // the ninth byte is "r", the eighth character is not
      {"Cu\xF0\x9F\x98\x80" "aaar", true},  // beyond the basic plane: two characters as the window counts
      {"Cuaaaar", false},               // seven characters
      {"CUSTOM", false},
      {"DEFAULT", false},
      {"??", false},
      {"", false},
      {"customer", false},              // case as written
      {"CuSTOMER", false},
      {"Cxstomer", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CountryWantsSlowDefaults(c.Text), c.Wants) << c.Text;
}

// ---------------- ReadUacProtection ----------------

class UacProtectionBlock : public ProtectionWindow {
 protected:
  void SetUp() override {
    ProtectionWindow::SetUp();
    Show("Group_UacProtection");
  }
  int Run() { return ReadUacProtection(F->Context, 0); }
  void Serve(const Words& first = kUacWords) {
    SetWords(false, 33552, first);
    SetWords(false, 48176, {2600, 100, 2550, 1900, 200, 1950});
  }
};

TEST_F(UacProtectionBlock, EighteenLimitsInBlue) {
  CountryOfThisPass("Germany\n");
  Serve({2530, 10, 2500, 1950, 20, 2000, 2640, 60000, 2600, 1840, 150, 1900});
  for (const auto& l : kUacLabels) Mark(l);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33552, 12}, {1, 3, 48176, 6}}));
  EXPECT_EQ(Panel(2), "Vac Set...");
  const std::vector<std::string> texts = {"253.0 V", "0.10 Sec", "250.0 V", "195.0 V", "0.20 Sec", "200.0 V",
                                          "264.0 V", "600.00 Sec", "260.0 V", "184.0 V", "1.50 Sec", "190.0 V"};
  for (size_t i = 0; i < kUacLabels.size(); ++i) {
    EXPECT_EQ(Text(kUacLabels[i]), texts[i]) << kUacLabels[i];
    EXPECT_TRUE(Blue(kUacLabels[i])) << kUacLabels[i];
  }
  const std::vector<std::string> slow2 = {"260.0 V", "1.00 Sec", "255.0 V", "190.0 V", "2.00 Sec", "195.0 V"};
  for (size_t i = 0; i < kUacSlow2Labels.size(); ++i) {
    EXPECT_EQ(Text(kUacSlow2Labels[i]), slow2[i]) << kUacSlow2Labels[i];
    EXPECT_TRUE(Blue(kUacSlow2Labels[i])) << kUacSlow2Labels[i];
  }
}

// Which country texts write defaults, and which slow-stage values count as unset.
TEST_F(UacProtectionBlock, DefaultsForUnsetSlowLimits) {
  struct Case {
    const char* What;
    std::string Country;
    Words Slow;  // registers 33558-33563
    std::vector<WireRequest> Writes;
  };
  const std::vector<Case> cases = {
      {"the worked example", "Customer\n", {0, 500, 0xFFFF, 1840, 0, 1800}, kUacDefaultWrites},
      {"all unset by 0", "Customer",
       {0, 0, 0, 0, 0, 0},
       {{1, 6, 33558, 2760}, {1, 6, 33559, 60000}, {1, 6, 33560, 2760}, {1, 6, 33561, 1840}, {1, 6, 33562, 60000},
        {1, 6, 33563, 1840}}},
      {"all unset by 0xFFFF", "Cu\xC3\xB1" "aaaar",
       {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
       {{1, 6, 33558, 2760}, {1, 6, 33559, 60000}, {1, 6, 33560, 2760}, {1, 6, 33561, 1840}, {1, 6, 33562, 60000},
        {1, 6, 33563, 1840}}},
      {"1 and 0xFFFE are set", "Customer", {1, 0xFFFE, 2760, 1840, 60000, 1840}, {}},
      {"custom", "CUSTOM", {0, 500, 0xFFFF, 1840, 0, 1800}, {}},
      {"default", "DEFAULT", {0, 500, 0xFFFF, 1840, 0, 1800}, {}},
      {"never read", "??", {0, 500, 0xFFFF, 1840, 0, 1800}, {}},
      {"seven characters", "Cuaaaar", {0, 500, 0xFFFF, 1840, 0, 1800}, {}},
      {"ninth byte", "Cu\xC3\xB1" "aaaaar", {0, 500, 0xFFFF, 1840, 0, 1800}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Forget();
    CountryOfThisPass(c.Country);
    Words first = kUacWords;
    std::copy(c.Slow.begin(), c.Slow.end(), first.begin() + 6);
    Serve(first);
    ASSERT_EQ(Run(), 0);
    std::vector<WireRequest> wire{{1, 3, 33552, 12}};
    wire.insert(wire.end(), c.Writes.begin(), c.Writes.end());
    wire.push_back({1, 3, 48176, 6});
    EXPECT_EQ(Wire(), wire);
    // The pass shows what it read, not the defaults.
    if (c.Slow[0] == 0) {
      EXPECT_EQ(Text("Label_UHighOFFSlow"), "0.0 V");
    }
    if (c.Slow[2] == 0xFFFF) {
      EXPECT_EQ(Text("Label_UHighONSlow"), "6553.5 V");
    }
    for (const auto& l : kUacLabels) EXPECT_TRUE(Blue(l)) << l;
  }
}

// Replaces the edge case "a country text on the configuration page that matches writes the
// defaults": Label_Country may hold an earlier pass's text, another inverter's even. Only the
// country read from this inverter in this pass counts.
TEST_F(UacProtectionBlock, CountryNotReadInThisPassFromThisInverterWritesNothing) {
  struct Case {
    const char* What;
    uint32_t Pass;
    int Id;
  };
  const Case cases[] = {
      {"an earlier pass", 39, 1},
      {"another inverter in this pass", 40, 2},
      {"never read", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Forget();
    F->PassNumber = 40;
    F->CountryRead = CountryReadBack{c.Pass, c.Id, "Customer\n"};
    F->Bind<vcl::TLabel>("Label_Country")->Caption = std::string("Customer\n");
    Serve();
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33552, 12}, {1, 3, 48176, 6}}));
    EXPECT_EQ(Text("Label_ULowOFFSlowTime"), "0.00 Sec");
  }
}

TEST_F(UacProtectionBlock, InvalidFirstReplyKeepsTextAndColourAndStillReadsTheSecondStage) {
  CountryOfThisPass("Customer");
  Serve();
  for (const auto& l : kUacLabels) Mark(l);
  Sim.PushFault(ExceptionTo(3));
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33552, 12}, {1, 3, 48176, 6}}));
  for (const auto& l : kUacLabels) {
    EXPECT_EQ(Text(l), "old") << l;
    EXPECT_EQ(Colour(l), vcl::clRed) << l;
  }
  EXPECT_EQ(Text("Label_ULowONSlow2"), "195.0 V");
}

TEST_F(UacProtectionBlock, InvalidSecondStageEndsTheBlock) {
  Serve();
  for (const auto& l : kUacSlow2Labels) Mark(l);
  Sim.PushFault(Answered(3, 1));
  Sim.PushFault(ExceptionTo(3));
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Text("Label_UHighOFF"), "253.0 V");
  for (const auto& l : kUacSlow2Labels) {
    EXPECT_EQ(Text(l), "old") << l;
    EXPECT_EQ(Colour(l), vcl::clRed) << l;
  }
}

// A refused write is answered by an exception: the block goes on; a lost line ends it with 1 and
// the labels filled stay unpainted.
TEST_F(UacProtectionBlock, WriteRepliesAreNotJudgedButALostLineEndsTheBlock) {
  CountryOfThisPass("Customer");
  Serve();
  Sim.PushFault(ExceptionTo(6, -1));
  ASSERT_EQ(Run(), 0);
  std::vector<WireRequest> wire{{1, 3, 33552, 12}};
  wire.insert(wire.end(), kUacDefaultWrites.begin(), kUacDefaultWrites.end());
  wire.push_back({1, 3, 48176, 6});
  EXPECT_EQ(Wire(), wire);

  Forget();
  CountryOfThisPass("Customer");
  Serve();
  for (const auto& l : kUacLabels) Mark(l);
  LoseLineAfter(1);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33552, 12}}));
  EXPECT_EQ(Text("Label_UHighOFFSlow"), "0.0 V");
  EXPECT_EQ(Colour("Label_UHighOFFSlow"), vcl::clRed);
}

// ---------------- ReadFreqProtection ----------------

class FreqProtectionBlock : public ProtectionWindow {
 protected:
  void SetUp() override {
    ProtectionWindow::SetUp();
    Show("Group_FreqProtection");
  }
  int Run() { return ReadFreqProtection(F->Context, 0); }
  void Serve(const Words& slow) {
    SetWords(false, 33568, {5150, 20, 5050, 4750, 16, 4950});
    SetWords(false, 33610, slow);
  }
};

TEST_F(FreqProtectionBlock, TwelveLimitsAndTheirDefaults) {
  struct Case {
    const char* What;
    std::string Country;
    Words Slow;
    std::vector<WireRequest> Writes;
    std::vector<std::string> Texts;
  };
  const std::vector<Case> cases = {
      {"set", "Customer", {5200, 500, 5100, 4700, 300, 4800}, {},
       {"52.00 Hz", "5.00 Sec", "51.00 Hz", "47.00 Hz", "3.00 Sec", "48.00 Hz"}},
      {"three unset", "Customer",
       {0, 0xFFFF, 6500, 4500, 0, 1},
       {{1, 6, 33610, 6500}, {1, 6, 33611, 60000}, {1, 6, 33614, 60000}},
       {"0.00 Hz", "655.35 Sec", "65.00 Hz", "45.00 Hz", "0.00 Sec", "0.01 Hz"}},
      {"three unset, no match", "Germany\n", {0, 0xFFFF, 6500, 4500, 0, 1}, {},
       {"0.00 Hz", "655.35 Sec", "65.00 Hz", "45.00 Hz", "0.00 Sec", "0.01 Hz"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Forget();
    CountryOfThisPass(c.Country);
    Serve(c.Slow);
    for (const auto& l : kFreqFastLabels) Mark(l);
    for (const auto& l : kFreqSlowLabels) Mark(l);
    ASSERT_EQ(Run(), 0);
    std::vector<WireRequest> wire{{1, 3, 33568, 6}, {1, 3, 33610, 6}};
    wire.insert(wire.end(), c.Writes.begin(), c.Writes.end());
    EXPECT_EQ(Wire(), wire);
    EXPECT_EQ(Panel(2), "Freq Set...");
    const std::vector<std::string> fast = {"51.50 Hz", "0.20 Sec", "50.50 Hz", "47.50 Hz", "0.16 Sec", "49.50 Hz"};
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(Text(kFreqFastLabels[i]), fast[i]) << kFreqFastLabels[i];
      EXPECT_EQ(Text(kFreqSlowLabels[i]), c.Texts[i]) << kFreqSlowLabels[i];
      EXPECT_TRUE(Blue(kFreqFastLabels[i])) << kFreqFastLabels[i];
      EXPECT_TRUE(Blue(kFreqSlowLabels[i])) << kFreqSlowLabels[i];
    }
  }
}

// Replaces the edge case "an invalid reply to HR 33610 x6: no default is written, yet its twelve
// labels still turn blue": a label turns blue only from a valid reply of this pass, so a value
// waiting for its write stays red.
TEST_F(FreqProtectionBlock, OnlyLabelsOfAValidReplyTurnBlue) {
  struct Case {
    const char* What;
    int FailingRead;  // 0: 33568, 1: 33610
  };
  for (const Case& c : {Case{"fast stage unanswered", 0}, Case{"slow stage unanswered", 1}}) {
    SCOPED_TRACE(c.What);
    Forget();
    CountryOfThisPass("Customer");
    Serve({0, 0, 0, 0, 0, 0});
    for (const auto& l : kFreqFastLabels) Mark(l);
    for (const auto& l : kFreqSlowLabels) Mark(l);
    if (c.FailingRead == 1) Sim.PushFault(Answered(3, 1));
    Sim.PushFault(ExceptionTo(3));
    ASSERT_EQ(Run(), 0);
    std::vector<WireRequest> wire{{1, 3, 33568, 6}, {1, 3, 33610, 6}};
    if (c.FailingRead == 0)
      for (int r = 33610; r <= 33615; ++r)
        wire.push_back({1, 6, r, r == 33611 || r == 33614 ? 60000 : r < 33613 ? 6500 : 4500});
    EXPECT_EQ(Wire(), wire);
    const auto& failed = c.FailingRead == 0 ? kFreqFastLabels : kFreqSlowLabels;
    const auto& read = c.FailingRead == 0 ? kFreqSlowLabels : kFreqFastLabels;
    for (const auto& l : failed) {
      EXPECT_EQ(Text(l), "old") << l;
      EXPECT_EQ(Colour(l), vcl::clRed) << l;
    }
    for (const auto& l : read) EXPECT_TRUE(Blue(l)) << l;
  }
}

// ---------------- AU/NZ, communication protection, rescue mode ----------------

class ProtectionOtherBlocks : public ProtectionWindow {};

TEST_F(ProtectionOtherBlocks, AustraliaSetPaintsOnlyWhatItRead) {
  const std::vector<std::string> uac2 = {"Label_UHighOff2", "Label_UHighOffTime2", "Label_UHighOn2"};
  const std::vector<std::string> pofu = {"Label_PuStartVolt", "Label_PuStopVolt"};
  struct Case {
    const char* What;
    int FailingRead;  // -1 none, else the read (0 DRM, 1 second stage, 2 P of U) answered by an exception
  };
  Show("Group_AustraliaSet");
  for (const Case& c : {Case{"all answered", -1}, Case{"DRM unanswered", 0}, Case{"second stage unanswered", 1},
                        Case{"P of U unanswered", 2}}) {
    SCOPED_TRACE(c.What);
    Forget();
    SetWords(true, 1793, {0xFFFF});
    SetWords(false, 33564, {2650, 150, 2600});
    SetWords(false, 48550, {2530, 2600});
    Mark("Label_DRM", "old", vcl::clGreen);
    for (const auto& l : uac2) Mark(l);
    for (const auto& l : pofu) Mark(l);
    if (c.FailingRead == 2) Sim.PushFault(Answered(3, 1));
    if (c.FailingRead >= 0) Sim.PushFault(ExceptionTo(c.FailingRead == 0 ? 4 : 3));
    ASSERT_EQ(ReadAustraliaSet(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 1793, 1}, {1, 3, 33564, 3}, {1, 3, 48550, 2}}));
    EXPECT_EQ(Panel(2), "Australia Set...");
    EXPECT_EQ(Text("Label_DRM"), c.FailingRead == 0 ? "old" : "65535");
    EXPECT_EQ(Colour("Label_DRM"), vcl::clGreen);
    const std::vector<std::string> uac2Texts = {"265.0 V", "1.50 Sec", "260.0 V"};
    for (size_t i = 0; i < uac2.size(); ++i) {
      EXPECT_EQ(Text(uac2[i]), c.FailingRead == 1 ? "old" : uac2Texts[i]) << uac2[i];
      EXPECT_EQ(Colour(uac2[i]), c.FailingRead == 1 ? vcl::clRed : vcl::clBlue) << uac2[i];
    }
    const std::vector<std::string> pofuTexts = {"253.0 V", "260.0 V"};
    for (size_t i = 0; i < pofu.size(); ++i) {
      EXPECT_EQ(Text(pofu[i]), c.FailingRead == 2 ? "old" : pofuTexts[i]) << pofu[i];
      EXPECT_EQ(Colour(pofu[i]), c.FailingRead == 2 ? vcl::clRed : vcl::clBlue) << pofu[i];
    }
  }
}

// Both blocks read register 25412, each its own way.
TEST_F(ProtectionOtherBlocks, CommProtectionAndRescueModeFromOneRegister) {
  struct Case {
    uint16_t Mode;
    bool On;
    const char* Rescue;  // "old": the text stays
  };
  const Case cases[] = {
      {0x0000, false, "OFF"},
      {0x0001, true, "ON"},
      {0x0002, false, "P% && Q% (Auto unlock)"},
      {0x0003, false, "P% && Q% (Manual unlock)"},
      {0x0004, false, "Const. Cosphi (Auto unlock)"},
      {0x0005, false, "Const. Cosphi (Manual unlock)"},
      {0x0006, false, "old"},
      {0x0101, true, "old"},  // only the low byte selects ON; 257 names no mode
      {0x0100, false, "old"},
  };
  Show("Group_CommProtection");
  Show("Group_VDE4110Rescue");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    Forget();
    Words w(13, 0);
    w[0] = c.Mode;
    w[1] = 600;
    w[10] = 80;
    w[11] = S(-10);
    w[12] = S(-1000);
    SetWords(false, 25412, w);
    // The button that is not meant is the one selected before.
    F->Bind<vcl::TRadioButton>(c.On ? "Radio_CommProtectionOFF" : "Radio_CommProtectionON")->Checked = true;
    Mark("Label_CommProDisTime");
    Mark("Label_VDE4110RescueMode");
    ASSERT_EQ(ReadCommProtection(F->Context, 0), 0);
    EXPECT_EQ(Panel(2), "Comm Prot...");
    ASSERT_EQ(ReadVDE4110Rescue(F->Context, 0), 0);
    EXPECT_EQ(Panel(2), "VDE41...");
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 25412, 2}, {1, 3, 25412, 13}}));
    EXPECT_EQ(Checked("Radio_CommProtectionON"), c.On);
    EXPECT_EQ(Checked("Radio_CommProtectionOFF"), !c.On);
    EXPECT_EQ(F->Link.PendingCommand, 0);
    EXPECT_EQ(Text("Label_CommProDisTime"), "600 Sec");
    EXPECT_EQ(Text("Label_VDE4110RescueMode"), c.Rescue);
    EXPECT_EQ(Text("Label_VDE4110RescueDisConnectTime"), "600 sec");
    EXPECT_EQ(Text("Label_VDE4110RescueP"), "80 %");
    EXPECT_EQ(Text("Label_VDE4110RescueQ"), "-10 %");
    EXPECT_EQ(Text("Label_VDE4110RescueCosphi"), "-1.000");
    for (const char* l : {"Label_CommProDisTime", "Label_VDE4110RescueMode", "Label_VDE4110RescueDisConnectTime",
                          "Label_VDE4110RescueP", "Label_VDE4110RescueQ", "Label_VDE4110RescueCosphi"})
      EXPECT_TRUE(Blue(l)) << l;
  }
}

TEST_F(ProtectionOtherBlocks, RescueValuesAtTheirLimits) {
  struct Case {
    uint16_t P, Q, Cos;
    const char *PText, *QText, *CosText;
  };
  const Case cases[] = {
      {0, 0, 0, "0 %", "0 %", "0.000"},
      {100, 100, 1000, "100 %", "100 %", "1.000"},
      {65535, 0x8000, 0x8000, "65535 %", "-32768 %", "-32.768"},
      {1, 0x7FFF, 950, "1 %", "32767 %", "0.950"},
  };
  Show("Group_VDE4110Rescue");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.PText);
    Words w(13, 0);
    w[10] = c.P;
    w[11] = c.Q;
    w[12] = c.Cos;
    SetWords(false, 25412, w);
    ASSERT_EQ(ReadVDE4110Rescue(F->Context, 0), 0);
    EXPECT_EQ(Text("Label_VDE4110RescueP"), c.PText);
    EXPECT_EQ(Text("Label_VDE4110RescueQ"), c.QText);
    EXPECT_EQ(Text("Label_VDE4110RescueCosphi"), c.CosText);
  }
}

// Replaces the edge case "the disconnection time turns blue whatever the reply was": an unanswered
// read leaves text, colour and radios. The rescue block ends on it.
TEST_F(ProtectionOtherBlocks, UnansweredSharedRegisterChangesNothing) {
  Show("Group_CommProtection");
  Show("Group_VDE4110Rescue");
  SetWords(false, 25412, Words(13, 1));
  F->Bind<vcl::TRadioButton>("Radio_CommProtectionOFF")->Checked = true;
  const char* labels[] = {"Label_CommProDisTime", "Label_VDE4110RescueMode", "Label_VDE4110RescueCosphi"};
  for (const char* l : labels) Mark(l);
  Sim.PushFault(ExceptionTo(3, 2));
  ASSERT_EQ(ReadCommProtection(F->Context, 0), 0);
  ASSERT_EQ(ReadVDE4110Rescue(F->Context, 0), 0);
  EXPECT_TRUE(Checked("Radio_CommProtectionOFF"));
  for (const char* l : labels) {
    EXPECT_EQ(Text(l), "old") << l;
    EXPECT_EQ(Colour(l), vcl::clRed) << l;
  }
}

// Stop, a pending command and a hidden panel, for each of the five blocks.
TEST_F(ProtectionOtherBlocks, EntryTestsOfTheFiveBlocks) {
  struct Block {
    const char* Group;
    int (*Read)(WindowContext&, uint8_t);
  };
  const Block blocks[] = {{"Group_UacProtection", ReadUacProtection},
                          {"Group_FreqProtection", ReadFreqProtection},
                          {"Group_AustraliaSet", ReadAustraliaSet},
                          {"Group_CommProtection", ReadCommProtection},
                          {"Group_VDE4110Rescue", ReadVDE4110Rescue}};
  CountryOfThisPass("Customer");
  for (const Block& b : blocks) {
    SCOPED_TRACE(b.Group);
    F->StatusBar->SetPanelText(2, "before");
    Show(b.Group);
    EXPECT_EQ(b.Read(F->Context, 1), 1);
    F->Link.PendingCommand = 6;
    EXPECT_EQ(b.Read(F->Context, 0), 0);
    F->Link.PendingCommand = 0;
    Show(b.Group, false);
    EXPECT_EQ(b.Read(F->Context, 0), 0);
    EXPECT_EQ(Panel(2), "before");
  }
  EXPECT_EQ(Sim.RequestCount(), 0u);
}

// ---------------- through the poll cycle ----------------

class ProtectionPolling : public ProtectionWindow {
 protected:
  // Country code 2 names a matching country, 3 a short one; 0 and 1 are DEFAULT and CUSTOM.
  void ServeCountry(uint16_t code) {
    for (auto& e : F->LogicIdList) e.clear();
    F->LogicIdList[2] = "Customer\n";
    F->LogicIdList[3] = "Cusr\n";
    F->LogicIdList[4] = "Germany\n";
    SetWords(false, 48161, {code});
  }
  void ServeLimits() {
    SetWords(false, 33552, kUacWords);
    SetWords(false, 48176, {2600, 100, 2550, 1900, 200, 1950});
    SetWords(false, 33568, {5150, 20, 5050, 4750, 16, 4950});
    SetWords(false, 33610, {5200, 500, 5100, 4700, 300, 4800});
    SetWords(false, 25412, {1, 30});
  }
  // Passes through the open button until the communication protection (the last block shown) has
  // read `passes` times, then the close button.
  void Poll(int passes) {
    ReadyToOpen();
    Show("Group_CommProtection");
    PostWhen([this, passes] { return CommReads() >= passes; },
             [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  }
  int CommReads() const {
    int n = 0;
    for (const WireRequest& r : Wire()) n += r.Function == 3 && r.Register == 25412;
    return n;
  }
  static std::vector<WireRequest> CountryReads() {
    return {{1, 3, 48161, 1}, {1, 3, 48162, 1}, {1, 3, 48154, 1},
            {1, 3, 48153, 1}, {1, 3, 48163, 1}, {1, 3, 33821, 1}};
  }
  // One pass: the country (when shown), the voltage limits with the writes given, the frequency
  // limits, the communication protection.
  static std::vector<WireRequest> OnePass(bool country, const std::vector<WireRequest>& writes, bool uac = true) {
    std::vector<WireRequest> w;
    if (country) w = CountryReads();
    if (uac) {
      w.push_back({1, 3, 33552, 12});
      w.insert(w.end(), writes.begin(), writes.end());
      w.push_back({1, 3, 48176, 6});
    }
    w.push_back({1, 3, 33568, 6});
    w.push_back({1, 3, 33610, 6});
    w.push_back({1, 3, 25412, 2});
    return w;
  }
  static std::vector<WireRequest> Join(std::vector<std::vector<WireRequest>> passes) {
    std::vector<WireRequest> all;
    for (const auto& p : passes) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
};

TEST_F(ProtectionPolling, DefaultsAreWrittenOnceForTheCountryOfThePass) {
  struct Case {
    const char* What;
    uint16_t Code;
    std::vector<WireRequest> FirstWrites;
    std::vector<WireRequest> SecondWrites;
    bool RefuseLowOffSlowTime;  // 33562 does not keep a written value
  };
  const std::vector<Case> cases = {
      {"matching country", 2, kUacDefaultWrites, {}, false},
      {"a limit the inverter does not take", 2, kUacDefaultWrites, {{1, 6, 33562, 60000}}, true},
      {"DEFAULT", 0, {}, {}, false},
      {"CUSTOM", 1, {}, {}, false},
      {"a short name", 3, {}, {}, false},
      {"another country", 4, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Forget();
    ServeCountry(c.Code);
    ServeLimits();
    if (c.RefuseLowOffSlowTime) Sim.RefuseHoldingWrites(1, {33562 - 1});
    Show("Group_Country");
    Show("Group_UacProtection");
    Show("Group_FreqProtection");
    const uint32_t before = F->PassNumber;
    Poll(2);
    EXPECT_EQ(Wire(), Join({OnePass(true, c.FirstWrites), OnePass(true, c.SecondWrites)}));
    EXPECT_EQ(F->PassNumber, before + 2);
    EXPECT_EQ(F->CountryRead.Pass, F->PassNumber);
    if (!c.FirstWrites.empty()) {
      EXPECT_EQ(Sim.Holding(1, 33558 - 1), 2760);
      EXPECT_EQ(Sim.Holding(1, 33560 - 1), 2760);
      EXPECT_EQ(Sim.Holding(1, 33562 - 1), c.RefuseLowOffSlowTime ? 0 : 60000);
      // The second pass shows the defaults read back.
      EXPECT_EQ(Text("Label_UHighOFFSlow"), "276.0 V");
      EXPECT_EQ(Text("Label_ULowOFFSlowTime"), c.RefuseLowOffSlowTime ? "0.00 Sec" : "600.00 Sec");
    } else {
      EXPECT_EQ(Text("Label_UHighOFFSlow"), "0.0 V");
    }
    EXPECT_TRUE(Blue("Label_UHighOFFSlow"));
    EXPECT_TRUE(Checked("Radio_CommProtectionON"));
  }
}

// Replaces the edge case "Label_Country shows a matching country, so the defaults are written": with
// Group_Country hidden the label holds another inverter's country from an earlier pass.
TEST_F(ProtectionPolling, HiddenCountryGroupWithAnotherInvertersTextWritesNothing) {
  ServeLimits();
  F->Bind<vcl::TLabel>("Label_Country")->Caption = std::string("Customer\n");
  F->CountryRead = CountryReadBack{F->PassNumber, 2, "Customer\n"};
  Show("Group_UacProtection");
  Show("Group_FreqProtection");
  Poll(2);
  EXPECT_EQ(Wire(), Join({OnePass(false, {}), OnePass(false, {})}));
  EXPECT_EQ(Sim.Holding(1, 33558 - 1), 0);
}

// A command queued during the first pass: the rest of that pass reads and writes nothing, the
// command is carried out, and the next pass writes the defaults. A hidden voltage group writes none.
TEST_F(ProtectionPolling, PendingCommandAndHiddenGroupWriteNoDefaults) {
  ServeCountry(2);
  ServeLimits();
  Show("Group_Country");
  Show("Group_UacProtection");
  Show("Group_FreqProtection");
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] {
    F->Link.PendingAddress = 33552;
    F->Link.PendingValue = 2540;
    F->Link.PendingCommand = 6;
  });
  Poll(1);
  EXPECT_EQ(Wire(), Join({CountryReads(), {{1, 6, 33552, 2540}}, OnePass(true, kUacDefaultWrites)}));
  EXPECT_EQ(Text("Label_UHighOFF"), "254.0 V");

  Forget();
  ServeCountry(2);
  ServeLimits();
  Show("Group_UacProtection", false);
  Poll(2);
  EXPECT_EQ(Wire(), Join({OnePass(true, {}, false), OnePass(true, {}, false)}));
  EXPECT_EQ(Sim.Holding(1, 33558 - 1), 0);
}

TEST_F(ProtectionPolling, BlocksAreBuiltIntoThePass) {
  for (const char* call :
       {"ReadUacProtection", "ReadFreqProtection", "ReadAustraliaSet", "ReadCommProtection", "ReadVDE4110Rescue"})
    for (const PassStep* s : MissingPassSteps()) EXPECT_STRNE(s->Call, call);
}

// Every value label of the five panels starts as "??" and lies inside its panel (or its box).
TEST_F(ProtectionOtherBlocks, PanelsHoldTheirControls) {
  std::vector<std::string> labels = {"Label_DRM", "Label_UHighOff2", "Label_PuStopVolt", "Label_CommProDisTime",
                                     "Label_VDE4110RescueMode", "Label_VDE4110RescueCosphi"};
  for (const auto* set : {&kUacLabels, &kUacSlow2Labels, &kFreqFastLabels, &kFreqSlowLabels})
    labels.insert(labels.end(), set->begin(), set->end());
  for (const auto& l : labels) EXPECT_EQ(Text(l), "??") << l;
  EXPECT_EQ(Colour("Label_DRM"), vcl::clBlue);
  for (const char* g : {"Group_UacProtection", "Group_FreqProtection", "Group_AustraliaSet", "Group_CommProtection",
                        "Group_VDE4110Rescue"}) {
    SCOPED_TRACE(g);
    auto* panel = F->Bind<vcl::TPanel>(g);
    for (int i = 0; i < panel->ControlCount(); ++i) {
      vcl::TControl* c = panel->Controls(i);
      SCOPED_TRACE(c->Name.Get());
      EXPECT_GE(c->Left.Get(), 0);
      EXPECT_LE(c->Left + c->Width, panel->Width.Get());
      EXPECT_LE(c->Top + c->Height, panel->Tag);
      if (auto* box = dynamic_cast<vcl::TWinControl*>(c))
        for (int k = 0; k < box->ControlCount(); ++k) {
          vcl::TControl* inner = box->Controls(k);
          EXPECT_LE(inner->Left + inner->Width, c->Width.Get()) << inner->Name.Get();
          EXPECT_LE(inner->Top + inner->Height, c->Height.Get()) << inner->Name.Get();
        }
    }
  }
}

}  // namespace
