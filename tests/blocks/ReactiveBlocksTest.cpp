// The reactive power blocks (modes, Q(P) and Q(U) curves, cos phi curves) on the real window against
// the test inverter: their requests, texts and colours, the Ind/Cap rule under both sign flags, and
// a whole poll cycle started with the open button.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "blocks/CosPhiCurves.h"
#include "blocks/QCurves.h"
#include "blocks/ReactiveModes.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;
using Words = std::vector<uint16_t>;

// Turns a signed value into the 16-bit word the inverter sends. For example, S(-10) is 65526 and
// S(-100) is 65436, the word the curve tests use for -10.0%.
constexpr uint16_t S(int v) { return static_cast<uint16_t>(v); }

class ReactiveWindow : public polltest::WindowSimTest {
 protected:
  void SetUp() override {
    // The address is saved before the base SetUp and restored after the base TearDown. The link is
    // then opened directly so that each block can be called on its own.
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    OpenLinkDirect();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }

  // The inverter forgets every register, and the request log starts anew.
  void Forget() {
    // Removing and re-adding unit 1 drops every register given so far. A read of any register not
    // given again afterwards gets an invalid reply, which the tests below use to fail single
    // reads.
    Sim.RemoveUnit(1);
    Sim.AddUnit(1, true);
    Sim.ClearRequests();
  }
  void Show(const char* group) { F->Bind<vcl::TPanel>(group)->Visible = true; }
  vcl::TColor Colour(const char* name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  // Blue is the colour of a label painted as read back.
  bool Blue(const char* name) const { return Colour(name) == vcl::clBlue; }
  // A label as an earlier pass (or the entry handler) left it.
  void Mark(const char* name, const char* text = "old", vcl::TColor colour = vcl::clRed) {
    // The defaults, the text "old" in red, let a test see both a kept text and a kept colour.
    auto* l = F->Bind<vcl::TLabel>(name);
    l->Caption = std::string(text);
    l->Font->Color = colour;
  }
  // The line goes in the first pump after `answered` more requests were answered.
  void LoseLineAfter(int answered) {
    // TxCount is taken at the call, so `answered` counts only the requests from now on. The port
    // closes once that many more went out and the last reply was valid.
    const int32_t sent = F->Link.TxCount;
    PostWhen([this, sent, answered] { return F->Link.TxCount >= sent + answered && F->Link.ReplyOk == 1; },
             [this] { F->Link.SerialPort.Close(); });
  }

 private:
  std::string savedAddress_;
};

// ---------------- the panels on the form ----------------

class ReactivePanels : public ReactiveWindow {};

// Each signed entry has its Ind/Cap selector beside it: a one-line list whose top item is "Ind".
TEST_F(ReactivePanels, IndCapSelectorsAreOneLineLists) {
  // The eight single selectors. The loops below add the twenty Q(P) point selectors of both panels
  // and the eight extended cos phi ones, thirty-six lists in all.
  std::vector<std::string> names{"List_CosRange",  "List_FixKvar", "List_CosUp",
                                 "List_CosLow",    "List_KvarUp",  "List_KvarLow",
                                 "List_CosphiOfU_UpperLimit", "List_CosphiOfU_LowerLimit"};
  for (int i = 0; i < 10; ++i) {
    names.push_back("List_QofP_RangeQ" + std::to_string(i));
    names.push_back("List_QofP_RangeQ" + std::to_string(i) + "_247");
  }
  for (int k = 1; k <= 8; ++k) names.push_back("Combo_ExtendCosphiP_CosP" + std::to_string(k));
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    auto* list = F->Bind<vcl::TListBox>(n);
    ASSERT_EQ(list->Items->Count(), 2);
    EXPECT_EQ(list->Items->Strings(0), "Ind");
    EXPECT_EQ(list->Items->Strings(1), "Cap");
    EXPECT_EQ(list->TopIndex.Get(), 0);
    // At most 20 high, so only one of the two items shows at a time.
    EXPECT_LE(list->Height.Get(), 20);
  }
}

// Every control of the nine panels lies inside its panel at full height; the response delay box
// starts hidden and every value label starts as "??".
TEST_F(ReactivePanels, ControlsFitTheirPanels) {
  for (const char* g : {"Group_ReactivePower", "Group_NightTimeReactive", "Group_QbyNight", "Group_QofP",
                        "Group_QofP_247", "Group_QUCtrl", "Group_CosphiOfU", "Group_CosPCtrl", "Group_ExtendCosphiP"}) {
    SCOPED_TRACE(g);
    auto* panel = F->Bind<vcl::TPanel>(g);
    EXPECT_GT(panel->ControlCount(), 4);
    for (int i = 0; i < panel->ControlCount(); ++i) {
      vcl::TControl* c = panel->Controls(i);
      SCOPED_TRACE(c->Name.Get());
      EXPECT_GE(c->Left.Get(), 0);
      EXPECT_LE(c->Left + c->Width, panel->Width.Get());
      // The bottom edge is checked against the panel's Tag, which this test takes as the panel's
      // full height, not against Height.
      EXPECT_LE(c->Top + c->Height, panel->Tag);
    }
  }
  // The response delay box appears only after the Q(U) block reads the delay; see
  // QofUControlWithItsBoxes.
  EXPECT_FALSE(Shown("Item_ResponseDelay"));
  for (const char* l : {"Label_ReactiveMode", "Label_FixCos", "Label_ReactiveNightMode", "Label_Response_Delay",
                        "Label_QofP_Q9_247", "Label_QofU_Q3", "Label_ResponseDelay", "Label_CosLockOutVolt_Ext"})
    EXPECT_EQ(Caption(l), "??") << l;
}

// ---------------- ReadReactivePower ----------------

class ReactiveModes : public ReactiveWindow {
 protected:
  void SetUp() override {
    ReactiveWindow::SetUp();
    Show("Group_ReactivePower");
  }
  int Run() { return ReadReactivePower(F->Context, 0); }
  // Fixed Q 0, response time word 150, and the Q(U) words between them that this block ignores.
  void GiveFixedQ(uint16_t fixedQ = 0) {
    // The ten words from 33624. Word 0 is the fixed Q and word 9 (33633) the response time in
    // hundredths of a second, so 150 shows "1.50 sec".
    SetWords(false, 33624, {fixedQ, 7, 2, 3, 4, 5, 6, 7, 8, 150});
  }
};

// Resolution 0 reads only the coarse word, in hundredths: 95 shows "Ind 0.95". Resolution 1 also
// reads the fine word, in thousandths: S(-950) shows "Cap 0.950". Under sign flag 0 a positive
// value is Ind and a zero or negative one Cap; flag 1 swaps them. ±100 and ±1000 show "1" with no
// Ind/Cap.
TEST_F(ReactiveModes, FixedCosPhiFollowsTheResolutionFlag) {
  struct Case {
    const char* What;
    int32_t Resolution;
    int32_t Sign;
    uint16_t Coarse;  // register 33617
    uint16_t Fine;    // register 48795
    bool FineRequested;
    const char* FixCos;
    bool Painted;  // mode and fixed cos phi blue
  };
  const Case cases[] = {
      {"hundredths, positive", 0, 0, 95, 0, false, "Ind 0.95", true},
      {"hundredths, swapped words", 0, 1, 95, 0, false, "Cap 0.95", true},
      {"hundredths, zero", 0, 0, 0, 0, false, "Cap 0.00", true},
      {"hundredths, +1", 0, 0, 100, 0, false, "1", true},
      {"hundredths, -1", 0, 1, S(-100), 0, false, "1", true},
      {"thousandths, negative", 1, 0, 95, S(-950), true, "Cap 0.950", true},
      {"thousandths, swapped words", 1, 1, 95, S(-950), true, "Ind 0.950", true},
      {"thousandths, +1", 1, 0, 95, 1000, true, "1", true},
      {"thousandths, -1", 1, 0, 95, S(-1000), true, "1", true},
      // A hand-edited profile: no cos phi shown, the mode named but not painted.
      {"unknown resolution", 2, 0, 95, 950, false, "old", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Forget();
    F->CosPhiResolutionFlag = c.Resolution;
    F->ReactiveSignFlag = c.Sign;
    // Word 0 is the mode, where 3 names "Constant Q" in every row; word 1 is the coarse cos phi.
    SetWords(false, 33616, {3, c.Coarse});
    SetWords(false, 48795, {c.Fine});
    GiveFixedQ();
    Mark("Label_ReactiveMode");
    Mark("Label_FixCos");
    ASSERT_EQ(Run(), 0);
    // 48795 is asked for only under resolution 1, and 33624 always goes last.
    std::vector<WireRequest> wire{{1, 3, 33616, 2}};
    if (c.FineRequested) wire.push_back({1, 3, 48795, 1});
    wire.push_back({1, 3, 33624, 10});
    EXPECT_EQ(Wire(), wire);
    EXPECT_EQ(Panel(2), "Reactive...");
    EXPECT_EQ(Caption("Label_ReactiveMode"), "Constant Q");
    EXPECT_EQ(Caption("Label_FixCos"), c.FixCos);
    EXPECT_EQ(Blue("Label_ReactiveMode"), c.Painted);
    EXPECT_EQ(Blue("Label_FixCos"), c.Painted);
  }
}

TEST_F(ReactiveModes, ModeNamesAndValuesWithoutOne) {
  // Indexed by the mode word, from 0 "Disable" up to 15 "Q of Pac 24/7".
  const char* names[] = {"Disable",
                         "Constant cos(φ)",
                         "cos(φ) of P Control",
                         "Constant Q",
                         "Q(U) Control",
                         "Q(U) CEI021 B",
                         "Q(U) Class B",
                         "Q(U) Class C",
                         "Voltage suppression",
                         "Cosphi(U)",
                         "Q(P)",
                         "Extend Cos(φ) of P Control",
                         "Q(P) 24/7",
                         "Fixed Kvar 24/7",
                         "Q(U) 24/7",
                         "Q of Pac 24/7"};
  F->CosPhiResolutionFlag = 0;
  GiveFixedQ();
  for (uint16_t v = 0; v < 16; ++v) {
    SCOPED_TRACE(v);
    SetWords(false, 33616, {v, 95});
    Mark("Label_ReactiveMode");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_ReactiveMode"), names[v]);
    EXPECT_TRUE(Blue("Label_ReactiveMode"));
  }
  // Above 15 the text stays; the label is still painted as read.
  for (uint16_t v : {16, 29, 0xFFFF}) {
    SCOPED_TRACE(v);
    SetWords(false, 33616, {v, 95});
    // The label is marked with a listed name in red, so the check shows that the text is kept
    // while the colour still turns blue.
    Mark("Label_ReactiveMode", "Q(U) 24/7");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_ReactiveMode"), "Q(U) 24/7");
    EXPECT_TRUE(Blue("Label_ReactiveMode"));
  }
}

// The mode label turns blue only after its own reply of the same pass, also when the fine cos phi
// reply is valid.
TEST_F(ReactiveModes, ModeLabelIsNotPaintedWithoutItsReply) {
  struct Case {
    const char* What;
    bool ModeAnswered;
    bool FineAnswered;
    const char* Mode;
    bool ModeBlue;
    const char* FixCos;
    bool FixCosBlue;
  };
  const Case cases[] = {
      {"both answered", true, true, "Cosphi(U)", true, "Ind 0.990", true},
      {"mode reply invalid", false, true, "old", false, "Ind 0.990", true},
      {"fine cos phi invalid", true, false, "Cosphi(U)", false, "old", false},
      {"neither", false, false, "old", false, "old", false},
  };
  // Resolution 1 puts 48795 into every pass, whether it is answered or not.
  F->CosPhiResolutionFlag = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Forget();
    // A register left unset after Forget gets an invalid reply.
    if (c.ModeAnswered) SetWords(false, 33616, {9, 95});
    if (c.FineAnswered) SetWords(false, 48795, {990});
    // A fixed Q of -12 shows "Cap 12%" under sign flag 0 in every row.
    GiveFixedQ(S(-12));
    Mark("Label_ReactiveMode");
    Mark("Label_FixCos");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33616, 2}, {1, 3, 48795, 1}, {1, 3, 33624, 10}}));
    EXPECT_EQ(Caption("Label_ReactiveMode"), c.Mode);
    EXPECT_EQ(Blue("Label_ReactiveMode"), c.ModeBlue);
    EXPECT_EQ(Caption("Label_FixCos"), c.FixCos);
    EXPECT_EQ(Blue("Label_FixCos"), c.FixCosBlue);
    // The last request goes out whatever the first two got.
    EXPECT_EQ(Caption("Label_FixKvar"), "Cap 12%");
  }
}

TEST_F(ReactiveModes, FixedQAndResponseTime) {
  struct Case {
    uint16_t FixedQ;
    int32_t Sign;
    const char* Text;
  };
  // Zero shows as Cap under flag 0 and as Ind under flag 1, like fixed cos phi. A negative value
  // shows only its magnitude: S(-10) gives "Cap 10%".
  const Case cases[] = {{0, 0, "Cap 0%"}, {0, 1, "Ind 0%"}, {12, 0, "Ind 12%"}, {12, 1, "Cap 12%"}, {S(-10), 0, "Cap 10%"}};
  SetWords(false, 33616, {0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    F->ReactiveSignFlag = c.Sign;
    GiveFixedQ(c.FixedQ);
    Mark("Label_FixKvar");
    Mark("Label_ReDelayT");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_FixKvar"), c.Text);
    EXPECT_EQ(Caption("Label_ReDelayT"), "1.50 sec");
    EXPECT_TRUE(Blue("Label_FixKvar"));
    EXPECT_TRUE(Blue("Label_ReDelayT"));
  }
  // An invalid last reply leaves both as they were.
  Forget();
  SetWords(false, 33616, {0, 0});
  Mark("Label_FixKvar");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Caption("Label_FixKvar"), "old");
  EXPECT_FALSE(Blue("Label_FixKvar"));
}

TEST_F(ReactiveModes, LineLostInTheMiddleEndsTheBlock) {
  F->CosPhiResolutionFlag = 1;
  SetWords(false, 33616, {10, 95});
  SetWords(false, 48795, {900});
  GiveFixedQ(5);
  Mark("Label_ReactiveMode");
  Mark("Label_FixCos");
  Mark("Label_FixKvar");
  // The line closes after the first reply, that of 33616.
  LoseLineAfter(1);
  EXPECT_EQ(Run(), 1);
  // The first reply is shown; the fine cos phi and fixed Q were never read.
  EXPECT_EQ(Caption("Label_ReactiveMode"), "Q(P)");
  // The mode text comes from the valid first reply but stays red, because the painting comes later
  // in the block and the line was lost first.
  EXPECT_EQ(Colour("Label_ReactiveMode"), vcl::clRed);
  EXPECT_EQ(Caption("Label_FixCos"), "old");
  EXPECT_EQ(Caption("Label_FixKvar"), "old");
}

TEST_F(ReactiveModes, NightModeFromTheLowFourBits) {
  Show("Group_NightTimeReactive");
  struct Case {
    uint16_t Word;
    const char* Text;
  };
  // Only the low four bits count: 29 (0x1D) gives 13, and 0xFFF0 gives 0. Of 0 to 15, only 0, 13,
  // 14 and 15 have names here; 5, 12 and 0x00F1 (low bits 1) leave the text as it was.
  const Case cases[] = {{0, "Disable"},      {13, "Fixed Kvar 24/7"}, {29, "Fixed Kvar 24/7"}, {14, "Q(U) 24/7"},
                        {15, "Q of Pac 24/7"}, {0xFFF0, "Disable"},   {5, "old"},             {12, "old"},
                        {0x00F1, "old"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Word);
    Forget();
    SetWords(false, 48766, {c.Word});
    Mark("Label_ReactiveNightMode");
    ASSERT_EQ(ReadNightTimeReactive(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48766, 1}}));
    EXPECT_EQ(Panel(2), "Night T...");
    EXPECT_EQ(Caption("Label_ReactiveNightMode"), c.Text);
    EXPECT_TRUE(Blue("Label_ReactiveNightMode"));  // also when the text was left
  }
  Forget();
  // After Forget 48766 is unset, so the reply is invalid and both text and colour stay.
  Mark("Label_ReactiveNightMode");
  EXPECT_EQ(ReadNightTimeReactive(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_ReactiveNightMode"), "old");
  EXPECT_FALSE(Blue("Label_ReactiveNightMode"));
}

TEST_F(ReactiveModes, QByNightFillsItsEighteenLabels) {
  Show("Group_QbyNight");
  // Word 0 at 3 shows "Enable". Percents are signed, so S(-10) and 65526 show "-10 %" and 65535
  // shows "-1 %". Voltages are in tenths (2300 is "230.0V"), 25 is a 2.5V hysteresis and the last
  // word, 150, is "1.50 sec".
  SetWords(false, 48798,
           {3, S(-10), 20, S(-20), 100, 0, 2300, 2415, 65526, 5, 2070, 2530, 2200, 2400, 10, 65535, 25, 150});
  ASSERT_EQ(ReadQbyNight(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48798, 18}}));
  EXPECT_EQ(Panel(2), "Q Nig...");
  const std::pair<const char*, const char*> shown[] = {
      {"Label_QTMode", "Enable"},           {"Label_ConstQ_Percent", "-10 %"},   {"Label_QP_Q_Upper", "20 %"},
      {"Label_QP_Q_Lower", "-20 %"},        {"Label_QP_Upper_Limit", "100 %"},   {"Label_QP_Lower_Limit", "0 %"},
      {"Label_QP_Lockin_V", "230.0V"},      {"Label_QP_Lockout_V", "241.5V"},    {"Label_QU_Upper_Limit", "-10 %"},
      {"Label_QU_Lower_Limit", "5 %"},      {"Label_QU_Vmin", "207.0V"},         {"Label_QU_Vmax", "253.0V"},
      {"Label_QU_V1", "220.0V"},            {"Label_QU_V2", "240.0V"},           {"Label_QU_P_Lock_in", "10 %"},
      {"Label_QU_P_Lock_out", "-1 %"},      {"Label_QU_Hysteresis", "2.5V"},     {"Label_Response_Delay", "1.50 sec"},
  };
  for (const auto& [label, text] : shown) {
    SCOPED_TRACE(label);
    EXPECT_EQ(Caption(label), text);
    EXPECT_TRUE(Blue(label));
  }
  // Only the first word is replaced, and 0 shows "Disable".
  SetWords(false, 48798, {0});
  ASSERT_EQ(ReadQbyNight(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_QTMode"), "Disable");
  // An invalid reply changes nothing.
  Forget();
  Mark("Label_QU_V1");
  EXPECT_EQ(ReadQbyNight(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_QU_V1"), "old");
  EXPECT_EQ(Colour("Label_QU_V1"), vcl::clRed);
}

TEST_F(ReactiveModes, ContractOnEntry) {
  Show("Group_NightTimeReactive");
  Show("Group_QbyNight");
  using Block = int (*)(WindowContext&, uint8_t);
  const Block blocks[] = {ReadReactivePower, ReadNightTimeReactive, ReadQbyNight, ReadQofP, ReadQofP_247, ReadQUCtrl,
                          ReadCosphiOfU,     ReadCosPCtrl,          ReadExtendCosphiP};
  F->StatusBar->SetPanelText(2, "before");
  // A stop flag of 1 makes every block return 1 at once.
  for (Block b : blocks) EXPECT_EQ(b(F->Context, 1), 1);  // stop flag: 1, nothing sent
  F->Link.PendingCommand = 6;
  for (Block b : blocks) EXPECT_EQ(b(F->Context, 0), 0);  // a pending command: 0, nothing sent
  F->Link.PendingCommand = 0;
  HideAllGroups();
  // With every group hidden each block returns 0. Over the three rounds no request went out and
  // status panel 2 kept its text.
  for (Block b : blocks) EXPECT_EQ(b(F->Context, 0), 0);  // hidden panels
  EXPECT_EQ(Sim.RequestCount(), 0u);
  EXPECT_EQ(Panel(2), "before");
}

// ---------------- Q(P) and Q(U) ----------------

class QCurves : public ReactiveWindow {};

// Builds a 22-word Q(P) window: mode, number of set points, then ten (P, Q) pairs in tenths of a
// percent, with P_i = pBase + 100i and Q_i = qBase - 25i. With pBase 50 and qBase 55, P9 = 950
// shows "95.0%", and Q9 = 55 - 225 = -170 shows "17.0%" as Cap under flag 0.
Words CurveWords(uint16_t mode, uint16_t setPoints, int pBase, int qBase) {
  Words w{mode, setPoints};
  for (int i = 0; i < 10; ++i) {
    w.push_back(S(pBase + 100 * i));
    w.push_back(S(qBase - 25 * i));
  }
  return w;
}

TEST_F(QCurves, BothQofPPanelsReadTheirOwnWindows) {
  Show("Group_QofP");
  Show("Group_QofP_247");
  // Mode 2 shows "Actual" and 65535 set points show "-1". Q9 = -225 shows "22.5%" as Cap under
  // flag 0.
  Words first = CurveWords(2, 65535, 0, 0);
  first[2] = 65436;  // P0 -10.0%
  SetWords(false, 48826, first);
  // Mode 0 shows "Rated", with 4 set points.
  SetWords(false, 48865, CurveWords(0, 4, 50, 55));
  for (int32_t sign : {0, 1}) {
    SCOPED_TRACE(sign);
    Sim.ClearRequests();
    F->ReactiveSignFlag = sign;
    ASSERT_EQ(ReadQofP(F->Context, 0), 0);
    EXPECT_EQ(Panel(2), "Q(P)...");
    ASSERT_EQ(ReadQofP_247(F->Context, 0), 0);
    EXPECT_EQ(Panel(2), "Q(P) 247...");
    // Each panel reads only its own 22-word window, at 48826 and 48865.
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48826, 22}, {1, 3, 48865, 22}}));
    // Point texts put two spaces after Ind/Cap, unlike the single space of fixed cos phi. A
    // positive Q is Ind under flag 0, and the flag swaps it; a zero Q shows "Cap 0" with no
    // percent.
    const char* ind = sign == 0 ? "Ind  " : "Cap  ";
    const char* cap = sign == 0 ? "Cap  " : "Ind  ";
    const std::pair<const char*, std::string> shown[] = {
        {"Label_QofP_Mode", "Actual"},
        {"Label_QofP_Mode_247", "Rated"},
        {"Label_QofP_SetPoint", "-1"},
        {"Label_QofP_SetPoint_247", "4"},
        {"Label_QofP_P0", "-10.0%"},
        {"Label_QofP_P0_247", "5.0%"},
        {"Label_QofP_Q0", "Cap 0"},  // whatever the flag
        {"Label_QofP_Q0_247", std::string(ind) + "5.5%"},
        {"Label_QofP_P9", "90.0%"},
        {"Label_QofP_Q9", std::string(cap) + "22.5%"},
        {"Label_QofP_P9_247", "95.0%"},
        {"Label_QofP_Q9_247", std::string(cap) + "17.0%"},
        {"Label_QofP_Q2_247", std::string(ind) + "0.5%"},
    };
    for (const auto& [label, text] : shown) {
      SCOPED_TRACE(label);
      EXPECT_EQ(Caption(label), text);
      EXPECT_TRUE(Blue(label));
    }
  }
  // All ten points are shown, whatever the number of set points says.
  for (int i = 0; i < 10; ++i) EXPECT_NE(Caption(("Label_QofP_P" + std::to_string(i)).c_str()), "??") << i;
}

// No window is given at 48826 here, so the only reply is invalid and every label keeps its text
// and colour.
TEST_F(QCurves, InvalidQofPReplyLeavesAllLabels) {
  Show("Group_QofP");
  Mark("Label_QofP_Mode");
  Mark("Label_QofP_Q5");
  EXPECT_EQ(ReadQofP(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48826, 22}}));
  EXPECT_EQ(Caption("Label_QofP_Mode"), "old");
  EXPECT_EQ(Caption("Label_QofP_Q5"), "old");
  EXPECT_EQ(Colour("Label_QofP_Q5"), vcl::clRed);
}

TEST_F(QCurves, QofUControlWithItsBoxes) {
  Show("Group_QUCtrl");
  struct Case {
    bool DelayAnswered;
    uint16_t Delay;
    uint16_t VrefMode;
    const char* DelayText;
    const char* Vref;
  };
  // The delay is in hundredths, cut to whole seconds: 250 shows "2 sec" and 99 "0 sec". Vref mode
  // 1 shows ON, while 0 and 2 show OFF. When the delay is not answered, its box stays hidden and
  // its label keeps "kept".
  const Case cases[] = {{true, 250, 1, "2 sec", "ON"}, {true, 99, 2, "0 sec", "OFF"}, {true, 0, 0, "0 sec", "OFF"},
                        {false, 0, 1, "kept", "ON"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Delay);
    Forget();
    // 33624, 33625 and 33633 to 33635 belong to other settings and are left out.
    SetWords(false, 33624, {11, 22, 10, S(-10), 2070, 2530, 2200, 2400, 25, 333, 444, 555, 20, 5});
    if (c.DelayAnswered) SetWords(false, 33638, {c.Delay});
    // 48888 gives the Vref mode, then 30 shown as "30sec".
    SetWords(false, 48888, {c.VrefMode, 30});
    Mark("Label_FixKvar");
    Mark("Label_ReDelayT");
    Mark("Label_ResponseDelay", "kept");
    Mark("Label_QofU_Q2", "??", vcl::clBlack);
    ASSERT_EQ(ReadQUCtrl(F->Context, 0), 0);
    EXPECT_EQ(Panel(2), "Q(U)...");
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33624, 14}, {1, 3, 33638, 1}, {1, 3, 48888, 2}}));
    const std::pair<const char*, const char*> shown[] = {
        {"Label_KvarUp", "Ind 10%"},     {"Label_KvarLow", "Cap 10%"},   {"Label_UacMin", "207.0 V"},
        {"Label_UacMax", "253.0 V"},     {"Label_UacLow", "220.0 V"},    {"Label_UacUp", "240.0 V"},
        {"Label_Hystersis", "2.5 V"},    {"Label_UacLockIn", "20 %"},    {"Label_UacLockOut", "5 %"},
        {"Label_QofU_Vref_Mode", c.Vref}, {"Label_QofU_Vref_Val", "30sec"},
    };
    for (const auto& [label, text] : shown) {
      SCOPED_TRACE(label);
      EXPECT_EQ(Caption(label), text);
      EXPECT_TRUE(Blue(label));
    }
    EXPECT_EQ(Caption("Label_QofU_Q2"), "0");
    EXPECT_EQ(Caption("Label_QofU_Q3"), "0");
    EXPECT_FALSE(Blue("Label_QofU_Q2"));
    // The response delay box is shown only when its reply was valid.
    EXPECT_EQ(Shown("Item_ResponseDelay"), c.DelayAnswered);
    EXPECT_EQ(Caption("Label_ResponseDelay"), c.DelayText);
    EXPECT_EQ(Blue("Label_ResponseDelay"), c.DelayAnswered);
    // What the reactive-power block shows from the same registers is left to it.
    EXPECT_EQ(Caption("Label_FixKvar"), "old");
    EXPECT_EQ(Caption("Label_ReDelayT"), "old");
  }
}

TEST_F(QCurves, InvalidFirstQofUReplyStillReadsTheRest) {
  Show("Group_QUCtrl");
  SetWords(false, 33638, {300});
  Mark("Label_KvarUp");
  Mark("Label_QofU_Q3", "??", vcl::clBlack);
  ASSERT_EQ(ReadQUCtrl(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33624, 14}, {1, 3, 33638, 1}, {1, 3, 48888, 2}}));
  EXPECT_EQ(Caption("Label_KvarUp"), "old");
  EXPECT_EQ(Colour("Label_KvarUp"), vcl::clRed);
  EXPECT_EQ(Caption("Label_QofU_Q3"), "??");
  EXPECT_TRUE(Shown("Item_ResponseDelay"));
  EXPECT_EQ(Caption("Label_ResponseDelay"), "3 sec");
}

// ---------------- cos phi curves ----------------

class CosPhiCurves : public ReactiveWindow {};

TEST_F(CosPhiCurves, CosphiOfULimitsVoltagesAndPowers) {
  Show("Group_CosphiOfU");
  struct Case {
    uint16_t Upper, Lower;
    int32_t Sign;
    const char* UpperText;
    const char* LowerText;
  };
  // 1000 and 64536 (-1000) both show "1", and zero is Cap under flag 0. 900 and -900 swap between
  // Ind and Cap with the flag.
  const Case cases[] = {{1000, 64536, 0, "1", "1"},
                        {0, 0, 0, "Cap 0.000", "Cap 0.000"},
                        {0, 0, 1, "Ind 0.000", "Ind 0.000"},
                        {900, S(-900), 0, "Ind 0.900", "Cap 0.900"},
                        {900, S(-900), 1, "Cap 0.900", "Ind 0.900"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.UpperText);
    Sim.ClearRequests();
    F->ReactiveSignFlag = c.Sign;
    // Two cos phi limits in thousandths, four voltages in tenths, then lock-in and lock-out. The
    // lock-out of 65535 shows "65535 %", unsigned here, where the night Q block shows 65535 as "-1
    // %".
    SetWords(false, 48817, {c.Upper, c.Lower, 2070, 2530, 2200, 2400, 20, 65535});
    ASSERT_EQ(ReadCosphiOfU(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48817, 8}}));
    EXPECT_EQ(Panel(2), "Cosphi(U)...");
    const std::pair<const char*, const char*> shown[] = {
        {"Label_CosphiOfU_UpperLimit", c.UpperText}, {"Label_CosphiOfU_LowerLimit", c.LowerText},
        {"Label_CosphiOfU_Vmin", "207.0 V"},         {"Label_CosphiOfU_Vmax", "253.0 V"},
        {"Label_CosphiOfU_V1", "220.0 V"},           {"Label_CosphiOfU_V2", "240.0 V"},
        {"Label_CosphiOfU_Lockin", "20 %"},          {"Label_CosphiOfU_Lockout", "65535 %"},
    };
    for (const auto& [label, text] : shown) {
      SCOPED_TRACE(label);
      EXPECT_EQ(Caption(label), text);
      EXPECT_TRUE(Blue(label));
    }
  }
  // After Forget the reply is invalid and the voltage keeps its text.
  Forget();
  Mark("Label_CosphiOfU_V1");
  EXPECT_EQ(ReadCosphiOfU(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_CosphiOfU_V1"), "old");
}

TEST_F(CosPhiCurves, CosPLimitsByResolutionFlag) {
  Show("Group_CosPCtrl");
  struct Case {
    const char* What;
    int32_t Resolution;
    bool FineAnswered;
    std::vector<WireRequest> Wire;
    const char* Up;
    const char* Low;
    bool LimitsBlue;
  };
  // Resolution 0 skips the fine limits at 48796; resolution 1 reads them between 33619 and the
  // lock voltages at 48786.
  const std::vector<WireRequest> coarse{{1, 3, 33619, 4}, {1, 3, 48786, 2}};
  const std::vector<WireRequest> fine{{1, 3, 33619, 4}, {1, 3, 48796, 2}, {1, 3, 48786, 2}};
  const Case cases[] = {
      {"hundredths", 0, true, coarse, "Ind 0.95", "1", true},
      {"thousandths", 1, true, fine, "Cap 0.950", "Ind 0.900", true},
      // The limits keep what they had and are not painted as read when their own reply fails.
      {"thousandths unanswered", 1, false, fine, "old", "old", false},
      {"unknown resolution", 2, true, coarse, "old", "old", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Forget();
    F->CosPhiResolutionFlag = c.Resolution;
    // Under resolution 0, 95 shows "Ind 0.95" and -100 shows "1". 65531 is the lower power at -5
    // %, and 80 the upper.
    SetWords(false, 33619, {95, S(-100), 65531, 80});
    // The fine limits: -950 shows "Cap 0.950" and 900 shows "Ind 0.900".
    if (c.FineAnswered) SetWords(false, 48796, {S(-950), 900});
    SetWords(false, 48786, {2300, 2500});
    Mark("Label_CosUp");
    Mark("Label_CosLow");
    ASSERT_EQ(ReadCosPCtrl(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Panel(2), "Cos P...");
    EXPECT_EQ(Caption("Label_CosUp"), c.Up);
    EXPECT_EQ(Caption("Label_CosLow"), c.Low);
    EXPECT_EQ(Blue("Label_CosUp"), c.LimitsBlue);
    EXPECT_EQ(Blue("Label_CosLow"), c.LimitsBlue);
    EXPECT_EQ(Caption("Label_PowerLow"), "-5 %");  // register 33621
    EXPECT_EQ(Caption("Label_PowerUp"), "80 %");   // register 33622
    EXPECT_TRUE(Blue("Label_PowerLow"));
    EXPECT_EQ(Caption("Label_CosLockInVolt"), "230.0 V");
    EXPECT_EQ(Caption("Label_CosLockOutVolt"), "250.0 V");
    EXPECT_TRUE(Blue("Label_CosLockOutVolt"));
  }
}

TEST_F(CosPhiCurves, ExtendedCurvePaintsItsLabelsAfterTheLockVoltages) {
  Show("Group_ExtendCosphiP");
  // Set points 3, then eight (P, cos) pairs. P_k = 125k in tenths of a percent, so P1 is 12.5% and
  // P8 is 100.0%. The cos is 0 for k = 1, 950 for odd k and -950 for even k; the zero shows "Cap
  // 0" whatever the flag.
  Words curve{3};
  for (int k = 1; k <= 8; ++k) {
    curve.push_back(S(125 * k));
    curve.push_back(k == 1 ? 0 : S(k % 2 ? 950 : -950));
  }
  curve[3] = 65436;  // P2 -10.0%
  SetWords(false, 48848, curve);
  SetWords(false, 48786, {2300, 2500});
  for (int32_t sign : {0, 1}) {
    SCOPED_TRACE(sign);
    Sim.ClearRequests();
    F->ReactiveSignFlag = sign;
    ASSERT_EQ(ReadExtendCosphiP(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48848, 17}, {1, 3, 48786, 2}}));
    EXPECT_EQ(Panel(2), "Ext. CosP..");
    const std::string pos = sign == 0 ? "Ind  " : "Cap  ";
    const std::string neg = sign == 0 ? "Cap  " : "Ind  ";
    const std::pair<const char*, std::string> shown[] = {
        {"Label_ExtendCosphiP_SetPoint", "3"},  {"Label_ExtendCosphiP_P1", "12.5%"},
        {"Label_ExtendCosphiP_CosP1", "Cap 0"}, {"Label_ExtendCosphiP_P2", "-10.0%"},
        {"Label_ExtendCosphiP_CosP2", neg + "95.0%"}, {"Label_ExtendCosphiP_CosP3", pos + "95.0%"},
        {"Label_ExtendCosphiP_P8", "100.0%"},   {"Label_ExtendCosphiP_CosP8", neg + "95.0%"},
        {"Label_CosLockInVolt_Ext", "230.0 V"}, {"Label_CosLockOutVolt_Ext", "250.0 V"},
    };
    for (const auto& [label, text] : shown) {
      SCOPED_TRACE(label);
      EXPECT_EQ(Caption(label), text);
      EXPECT_TRUE(Blue(label));
    }
  }
}

TEST_F(CosPhiCurves, ExtendedCurveOnInvalidRepliesAndALostLine) {
  Show("Group_ExtendCosphiP");
  // First reply invalid: nothing changes and the lock voltages are not asked for.
  Mark("Label_ExtendCosphiP_P1");
  Mark("Label_CosLockInVolt_Ext");
  SetWords(false, 48786, {2300, 2500});
  ASSERT_EQ(ReadExtendCosphiP(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48848, 17}}));
  EXPECT_EQ(Caption("Label_ExtendCosphiP_P1"), "old");
  EXPECT_EQ(Caption("Label_CosLockInVolt_Ext"), "old");

  // Lock voltages invalid: they stay, the curve is shown and painted.
  Forget();
  // Seventeen words of 5, so P1 shows "0.5%". 48786 is unset after Forget, yet the curve labels
  // turn blue: they are painted once the lock voltage request is done, valid or not.
  SetWords(false, 48848, Words(17, 5));
  ASSERT_EQ(ReadExtendCosphiP(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_ExtendCosphiP_P1"), "0.5%");
  EXPECT_TRUE(Blue("Label_ExtendCosphiP_P1"));
  EXPECT_TRUE(Blue("Label_ExtendCosphiP_SetPoint"));
  EXPECT_EQ(Caption("Label_CosLockInVolt_Ext"), "old");
  EXPECT_EQ(Colour("Label_CosLockInVolt_Ext"), vcl::clRed);

  // The line goes after the curve's reply: its texts stay but are not painted as read.
  Mark("Label_ExtendCosphiP_P1");
  SetWords(false, 48848, Words(17, 7));
  // The line closes after the curve reply and before the lock voltages. The block returns 1, and
  // the curve texts are written but not painted.
  LoseLineAfter(1);
  EXPECT_EQ(ReadExtendCosphiP(F->Context, 0), 1);
  EXPECT_EQ(Caption("Label_ExtendCosphiP_P1"), "0.7%");
  EXPECT_EQ(Colour("Label_ExtendCosphiP_P1"), vcl::clRed);
}

// ---------------- the whole poll cycle ----------------

class ReactivePolling : public ReactiveWindow {
 protected:
  void SetUp() override {
    ReactiveWindow::SetUp();
    // The link is closed so that the open button opens it and starts the poll cycle.
    F->Link.SerialPort.Close();
    ReadyToOpen();
    for (const char* g : {"Group_ReactivePower", "Group_NightTimeReactive", "Group_QbyNight", "Group_QofP",
                          "Group_QofP_247", "Group_QUCtrl", "Group_CosphiOfU", "Group_CosPCtrl", "Group_ExtendCosphiP"})
      Show(g);
    // Mode 2 names "cos(φ) of P Control"; the coarse cos phi is 95.
    SetWords(false, 33616, {2, 95});
    SetWords(false, 48795, {S(-950)});
    // Fixed Q 12 and response time 150 at 33633. The Q(U) block reads the same window, 14 words
    // long.
    SetWords(false, 33624, {12, 0, 10, S(-10), 2070, 2530, 2200, 2400, 25, 150, 0, 0, 20, 5});
    SetWords(false, 33638, {250});
    SetWords(false, 48888, {1, 30});
    SetWords(false, 33619, {95, 90, 10, 80});
    SetWords(false, 48796, {S(-950), 900});
    SetWords(false, 48786, {2300, 2500});
    Words ext{2};
    for (int k = 1; k <= 8; ++k) ext.insert(ext.end(), {S(100 * k), S(k % 2 ? 55 : -55)});
    SetWords(false, 48848, ext);
    SetWords(false, 48817, {950, S(-950), 2070, 2530, 2200, 2400, 20, 5});
    SetWords(false, 48766, {13});
    SetWords(false, 48798, Words(18, 100));
    // Q(P) has mode 0 ("Rated"), Q0 of 0 ("Cap 0") and 55 elsewhere ("Ind  5.5%" under flag 0).
    // Q(P) 24/7 has mode 1 ("Actual") with every Q at -55.
    Words q{0, 3}, q247{1, 2};
    for (int i = 0; i < 10; ++i) {
      q.insert(q.end(), {S(100 * i), S(i == 0 ? 0 : 55)});
      q247.insert(q247.end(), {S(50 * i), S(-55)});
    }
    SetWords(false, 48826, q);
    SetWords(false, 48865, q247);
  }
  void CloseAfterRequests(size_t n) {
    // Clicks ClosePort in the first pump after n requests were seen, which ends polling.
    PostWhen([this, n] { return Sim.RequestCount() >= n; },
             [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  }
  void Open() { F->Bind<vcl::TSpeedButton>("OpenPort")->Click(); }

  // One pass of the nine blocks in pass order; the fine resolution adds its two reads.
  static std::vector<WireRequest> Pass(bool fine) {
    // The nine blocks in pass order: reactive power, Q(U), cos phi(P), extended cos phi(P), cos
    // phi(U), night mode, night Q, then both Q(P) panels. 33624 is read twice (10 words, then 14),
    // and 48786 is read by both cos phi(P) panels.
    std::vector<WireRequest> w{{1, 3, 33616, 2}};
    if (fine) w.push_back({1, 3, 48795, 1});
    w.insert(w.end(), {{1, 3, 33624, 10}, {1, 3, 33624, 14}, {1, 3, 33638, 1}, {1, 3, 48888, 2}, {1, 3, 33619, 4}});
    if (fine) w.push_back({1, 3, 48796, 2});
    w.insert(w.end(), {{1, 3, 48786, 2},
                       {1, 3, 48848, 17},
                       {1, 3, 48786, 2},
                       {1, 3, 48817, 8},
                       {1, 3, 48766, 1},
                       {1, 3, 48798, 18},
                       {1, 3, 48826, 22},
                       {1, 3, 48865, 22}});
    return w;
  }
};

TEST_F(ReactivePolling, ResolutionFlagChoosesTheFineRegisters) {
  for (int32_t resolution : {0, 1}) {
    SCOPED_TRACE(resolution);
    Sim.ClearRequests();
    F->CosPhiResolutionFlag = resolution;
    const std::vector<WireRequest> pass = Pass(resolution == 1);
    // Closing after twice the pass's length leaves exactly two passes in the log.
    CloseAfterRequests(2 * pass.size());
    Open();
    std::vector<WireRequest> twice = pass;
    twice.insert(twice.end(), pass.begin(), pass.end());
    EXPECT_EQ(Wire(), twice);
    std::set<int> registers;
    for (const WireRequest& r : Wire()) registers.insert(r.Register);
    EXPECT_EQ(registers.count(48795), resolution == 1 ? 1u : 0u);
    EXPECT_EQ(registers.count(48796), resolution == 1 ? 1u : 0u);
    // Fine -950 shows "Cap 0.950", and coarse 95 shows "Ind 0.95".
    EXPECT_EQ(Caption("Label_FixCos"), resolution == 1 ? "Cap 0.950" : "Ind 0.95");
    EXPECT_EQ(Caption("Label_CosUp"), resolution == 1 ? "Cap 0.950" : "Ind 0.95");
    // Both cos phi(P) panels read the lock voltages, each for its own labels.
    EXPECT_EQ(Caption("Label_CosLockInVolt"), "230.0 V");
    EXPECT_EQ(Caption("Label_CosLockInVolt_Ext"), Caption("Label_CosLockInVolt"));
    EXPECT_EQ(Caption("Label_CosLockOutVolt_Ext"), Caption("Label_CosLockOutVolt"));
    // Both Q(P) panels keep their own windows.
    EXPECT_EQ(Caption("Label_QofP_Mode"), "Rated");
    EXPECT_EQ(Caption("Label_QofP_Mode_247"), "Actual");
    EXPECT_EQ(Caption("Label_QofP_P1"), "10.0%");
    EXPECT_EQ(Caption("Label_QofP_P1_247"), "5.0%");
    EXPECT_EQ(Caption("Label_QofP_Q0"), "Cap 0");
    EXPECT_EQ(Caption("Label_QofP_Q0_247"), "Cap  5.5%");
    EXPECT_EQ(Caption("Label_ReactiveNightMode"), "Fixed Kvar 24/7");
    EXPECT_EQ(Caption("Label_ReactiveMode"), "cos(φ) of P Control");
  }
}

TEST_F(ReactivePolling, SignFlagFromThePopupSwapsIndAndCapAtTheNextPass) {
  F->DesignMode = 1;
  F->ReactiveSignFlag = 0;
  auto* menu = F->Bind<vcl::TPopupMenu>("ScrollPopMenu");
  // The number of requests in one pass under resolution 0.
  const size_t pass = Pass(false).size();
  // The labels as the first pass left them, read in the pump between the passes (the last label of
  // the pass is filled), where the item is clicked.
  std::vector<std::string> first;
  const char* labels[] = {"Label_FixCos",     "Label_FixKvar",    "Label_KvarUp",       "Label_KvarLow",
                          "Label_CosUp",      "Label_CosLow",     "Label_CosphiOfU_UpperLimit",
                          "Label_ExtendCosphiP_CosP1", "Label_QofP_Q1", "Label_QofP_Q1_247"};
  // Waits until the first pass is done and its last label, Q1_247, is filled. It then records the
  // labels and clicks the item with tag 3001, which sets the sign flag from 0 to 1.
  PostWhen([this, pass] { return Sim.RequestCount() >= pass && Caption("Label_QofP_Q1_247") != "??"; }, [&] {
    for (const char* l : labels) first.push_back(Caption(l));
    menu->Items()->FindByTag(3001)->Click();
  });
  CloseAfterRequests(2 * pass);
  Open();

  EXPECT_EQ(F->ReactiveSignFlag, 1);
  // The first pass under flag 0. For example, fixed Q 12 is "Ind 12%", coarse CosLow 90 is "Ind
  // 0.90" and extended CosP1 at 55 is "Ind  5.5%".
  const std::vector<std::string> expectedFirst{"Ind 0.95", "Ind 12%",   "Ind 10%",   "Cap 10%",   "Ind 0.95",
                                               "Ind 0.90", "Ind 0.950", "Ind  5.5%", "Ind  5.5%", "Cap  5.5%"};
  EXPECT_EQ(first, expectedFirst);
  // The same words after the flag flip: every Ind/Cap is swapped.
  const std::vector<std::string> expectedSecond{"Cap 0.95", "Cap 12%",   "Cap 10%",   "Ind 10%",   "Cap 0.95",
                                                "Cap 0.90", "Cap 0.950", "Cap  5.5%", "Cap  5.5%", "Ind  5.5%"};
  std::vector<std::string> second;
  for (const char* l : labels) second.push_back(Caption(l));
  EXPECT_EQ(second, expectedSecond);
  // A zero Q shows "Cap 0" under either flag.
  EXPECT_EQ(Caption("Label_QofP_Q0"), "Cap 0");
  // Nothing was written: the option changes only what is shown.
  for (const WireRequest& r : Wire()) EXPECT_EQ(r.Function, 3) << r;
  // Still exactly two passes of reads; flipping the flag added no request.
  EXPECT_EQ(Wire().size(), 2 * pass);
}

}  // namespace
