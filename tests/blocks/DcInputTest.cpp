// The DC input and bus voltage blocks on the real window against the test inverter: the decodings,
// the total input current as the sum of the currents shown, the inner tests of the two input blocks,
// the bus pages with their echoes, and whole poll passes through the open button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "blocks/AcOutput.h"
#include "blocks/DcInput.h"
#include "blocks/DcInputSim.h"
#include "blocks/PassTable.h"
#include "blocks/StringCurrents.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"

namespace {

using dcinput::SetInputs;
using polltest::WireRequest;

// What one pump saw when a request had just reached the inverter (before its reply is decoded).
struct Seen {
  int Register;
  std::string Text;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Seen& s) { return o << "{" << s.Register << " \"" << s.Text << "\"}"; }

class DcInput : public polltest::WindowSimTest {
 protected:
  std::string savedAddress_;

  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    dcinput::GiveDcSide(Sim);
    F->ScaleVoltage = 10;
    F->ScaleIdc = 100;
    F->ScalePower = 1;
    F->SignedValues = 0;
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }

  void ShowGroup(const char* name, bool on = true) { F->Bind<vcl::TPanel>(name)->Visible = on; }
  void SetText(const char* label, const char* text) { F->Bind<vcl::TLabel>(label)->Caption = text; }
  void ExpectCaptions(const std::vector<std::pair<const char*, const char*>>& shown) {
    for (const auto& [label, text] : shown) EXPECT_EQ(Caption(label), text) << label;
  }
  size_t Count(int function, int reg) const {
    size_t n = 0;
    for (const WireRequest& r : Wire())
      if (r.Function == function && r.Register == reg) ++n;
    return n;
  }
  static std::vector<WireRequest> Times(const std::vector<WireRequest>& pass, int n) {
    std::vector<WireRequest> all;
    for (int i = 0; i < n; ++i) all.insert(all.end(), pass.begin(), pass.end());
    return all;
  }
  static std::vector<WireRequest> Page(int page, int count) { return {{1, 6, 800, page}, {1, 4, 1056, count}}; }

  // Runs `step` in every pump until it returns false.
  static void EveryPump(const std::shared_ptr<std::function<bool()>>& step) {
    vcl::Application->Post([step] {
      if ((*step)()) EveryPump(step);
    });
  }

  // Polls through the open button. At every pump after a new request reached the inverter, `seen`
  // runs with that request; the close button is clicked at the first pump at which `done` holds
  // (or once far more requests came than any case here needs, which the case's checks then report).
  void Poll(std::function<bool()> done, std::function<void(const WireRequest&)> seen = {}) {
    ReadyToOpen();
    auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
    auto taken = std::make_shared<size_t>(0);
    auto over = std::make_shared<bool>(false);
    auto step = std::make_shared<std::function<bool()>>();
    *step = [this, close, done, seen, taken, over] {
      if (*over) return false;
      const std::vector<WireRequest> wire = Wire();
      for (; *taken < wire.size(); ++*taken)
        if (seen) seen(wire[*taken]);
      if (!done() && wire.size() < 200) return true;
      close->Click();
      return false;
    };
    EveryPump(step);
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    // A cycle that ended on its own leaves the step queued: it stops at the next pump.
    *over = true;
    vcl::Application->ProcessMessages();
  }
};

// The DC blocks sit at their places in the pass: the two input blocks one right after the other,
// the string currents after them, the buses before the total power, the maxima late.
TEST(DcInputPass, BlocksAtTheirStepsOfThePass) {
  struct Case {
    int Step;
    const char* Call;
    PassBlock Block;
  };
  const Case cases[] = {
      {15, "ReadDC1to6", &ReadDC1to6},         {16, "ReadDC7to12", &ReadDC7to12},
      {17, "ReadStringCurr", &ReadStringCurr}, {18, "ReadStringCurr2", &ReadStringCurr2},
      {22, "ReadVbus", &ReadVbus},             {23, "ReadTotalBus", &ReadTotalBus},
      {24, "ReadTotalPower", &ReadTotalPower}, {103, "ReadMaxInputValue", &ReadMaxInputValue},
  };
  for (const Case& c : cases) {
    const PassStep& s = PassSteps().at(static_cast<size_t>(c.Step - 1));
    EXPECT_STREQ(s.Call, c.Call);
    EXPECT_EQ(s.Block, c.Block) << c.Call;
  }
  for (const PassStep* s : MissingPassSteps())
    for (const Case& c : cases) EXPECT_STRNE(s->Call, c.Call);
}

// ---- the decodings ----

std::string StatusOf(PassBlock block) {
  const std::pair<PassBlock, const char*> statuses[] = {{&ReadDC1to6, "Input..."},    {&ReadDC7to12, "I7~12..."},
                                                        {&ReadMaxInputValue, "Max in..."}, {&ReadVbus, "BUS..."},
                                                        {&ReadTotalBus, "Total BUS..."}};
  for (const auto& [b, text] : statuses)
    if (b == block) return text;
  return "?";
}

TEST_F(DcInput, DecodingsOfEveryBlock) {
  struct Regs {
    int Page;  // 0: input registers from Register; else the words of this measurement page
    int Register;
    std::vector<uint16_t> Words;
  };
  struct Case {
    const char* What;
    PassBlock Block;
    const char* Gate;
    std::vector<Regs> Set;
    const char* Label;
    const char* Text;
    uint8_t SignedValues = 0;
    int32_t ScaleIdc = 100, ScaleVoltage = 10, ScalePower = 1;
  };
  const Case cases[] = {
      {"input power signed", &ReadDC1to6, "Group_GetDC1", {{0, 45059, {0xFFFF}}}, "Label_Pdc1", "-1 W", 1},
      {"the same word as a maximum", &ReadMaxInputValue, "Group_MaxInputValue", {{0, 45077, {0xFFFF}}}, "Label_MaxPdc1",
       "65535 W", 1},
      {"input power unsigned", &ReadDC1to6, "Group_GetDC3", {{0, 45065, {0xFFFF}}}, "Label_Pdc3", "655350 W", 0, 100, 10,
       10},
      {"input 12 power signed, scaled", &ReadDC7to12, "Group_GetDC9", {{0, 45110, {0xFFF6}}}, "Label_Pdc12", "-1000 W", 1,
       100, 10, 100},
      {"maximum 8 power scaled", &ReadMaxInputValue, "Group_MaxInputValue", {{0, 45116, {0xFFFF}}}, "Label_MaxPdc8",
       "6553500 W", 1, 100, 10, 100},
      {"a profile's large power factor does not overflow", &ReadMaxInputValue, "Group_MaxInputValue",
       {{0, 45077, {0xFFFF}}}, "Label_MaxPdc1", "6553500000 W", 0, 100, 10, 100000},
      {"nor with a signed word", &ReadDC1to6, "Group_GetDC1", {{0, 45059, {0x8000}}}, "Label_Pdc1", "-3276800000 W", 1,
       100, 10, 100000},
      {"total input power, no blank", &ReadDC1to6, "Group_GetDC6", {{0, 45056, {0xFFFF}}}, "Label_TotalInputPower", "-10W",
       1, 100, 10, 10},
      {"total input power unsigned", &ReadDC1to6, "Group_GetDC6", {{0, 45056, {0xFFFF}}}, "Label_TotalInputPower",
       "65535W"},
      {"input current signed", &ReadDC1to6, "Group_GetDC1", {{0, 45058, {0xFFFF}}}, "Label_Idc1", "-0.01 A", 1},
      {"input current unsigned", &ReadDC7to12, "Group_GetDC12", {{0, 45094, {0xFFFF}}}, "Label_Idc7", "655.35 A"},
      {"input current 12.34 A", &ReadDC1to6, "Group_GetDC2", {{0, 45061, {1234}}}, "Label_Idc2", "12.34 A"},
      {"input current scale 10", &ReadDC7to12, "Group_GetDC7", {{0, 45109, {1234}}}, "Label_Idc12", "123.4 A", 0, 10},
      {"input current scale 1", &ReadDC1to6, "Group_GetDC4", {{0, 45067, {0xFF9C}}}, "Label_Idc4", "-100 A", 1, 1},
      {"maximum current follows SignedValues", &ReadMaxInputValue, "Group_MaxInputValue", {{0, 45076, {0xFFFF}}},
       "Label_MaxIdc1", "-0.01 A", 1},
      {"maximum current unsigned", &ReadMaxInputValue, "Group_MaxInputValue", {{0, 45115, {0xFFFF}}}, "Label_MaxIdc8",
       "655.35 A"},
      {"voltage", &ReadDC1to6, "Group_GetDC1", {{0, 45057, {3800}}}, "Label_Vdc1", "380.0 V"},
      {"voltage never signed", &ReadDC1to6, "Group_GetDC1", {{0, 45072, {0xFFFF}}}, "Label_Vdc6", "6553.5 V", 1},
      {"voltage scale 100", &ReadDC7to12, "Group_GetDC7", {{0, 45108, {38000}}}, "Label_Vdc12", "380.00 V", 0, 100, 100},
      {"maximum voltage", &ReadMaxInputValue, "Group_MaxInputValue", {{0, 45114, {6000}}}, "Label_MaxVdc8", "600.0 V"},
      {"positive bus", &ReadVbus, "Group_GetVbus", {}, "Label_PBus", "380.0 V"},
      {"negative bus", &ReadVbus, "Group_GetVbus", {{65, 0, {65, 3995}}}, "Label_NBus", "399.5 V"},
      {"total bus", &ReadTotalBus, "Group_GetTotalBus", {}, "Label_TotalBus", "759.0 V"},
      {"bus count unsigned, no suffix", &ReadTotalBus, "Group_GetTotalBus",
       {{66, 0, {66, 7590, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFF, 0}}}, "Label_PbusAdcVolt", "65535"},
      {"bus count ignores the voltage scale", &ReadTotalBus, "Group_GetTotalBus", {}, "Label_PbusAdcVolt", "1234", 0, 100,
       100},
      {"the ADC group alone does not open the gate", &ReadTotalBus, "Group_ADC", {}, "Label_PbusAdcVolt", "before"},
  };
  OpenLinkDirect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    dcinput::GiveDcSide(Sim);
    for (const Regs& r : c.Set) {
      if (r.Page != 0)
        Sim.SetPagedWindow(1, dcinput::kPageSelector, static_cast<uint16_t>(r.Page), dcinput::kPageWindow, r.Words);
      else
        SetInputs(Sim, r.Register, r.Words);
    }
    HideAllGroups();
    ShowGroup(c.Gate);
    F->SignedValues = c.SignedValues;
    F->ScaleIdc = c.ScaleIdc;
    F->ScaleVoltage = c.ScaleVoltage;
    F->ScalePower = c.ScalePower;
    SetText(c.Label, "before");
    ShowLinkStatus(F->Link, 2, "before");
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(Caption(c.Label), c.Text);
    EXPECT_EQ(Panel(2), std::string(c.Gate) == "Group_ADC" ? "before" : StatusOf(c.Block));
  }
}

// ---- the total input current ----

// The currents are added as their labels show them, in 32 bits: twelve inputs of 30.00 A show
// 360.00A whether the words are signed or not, never a total cut to 16 bits.
TEST_F(DcInput, TotalInputCurrentIsTheSumOfTheCurrentsShown) {
  struct Case {
    uint8_t SignedValues;
    uint16_t Word;          // every current word
    bool Inputs7to12;       // a panel of inputs 7-12 visible too
    const char* Each;       // what each input shows
    const char* Total;
    const char* CutTo16 = "";  // what a total cut to its low 16 bits would show
  };
  const Case cases[] = {
      {1, 3000, true, "30.00 A", "360.00A", "-295.36A"},
      {0, 3000, true, "30.00 A", "360.00A"},
      {1, 6000, false, "60.00 A", "360.00A", "-295.36A"},
      {1, 3000, false, "30.00 A", "180.00A"},
      {1, 0xFFFF, true, "-0.01 A", "-0.12A"},
      {0, 0xFFFF, true, "655.35 A", "7864.20A"},
      {1, 0x8000, true, "-327.68 A", "-3932.16A", "0.00A"},
      {0, 0, true, "0.00 A", "0.00A"},
  };
  OpenLinkDirect();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "signed " << int(c.SignedValues) << " word " << c.Word << " 7-12 "
                                    << c.Inputs7to12);
    HideAllGroups();
    ShowGroup("Group_GetDC1");
    ShowGroup("Group_GetDC12", c.Inputs7to12);
    dcinput::SetAllCurrents(Sim, c.Word);
    F->SignedValues = c.SignedValues;
    F->InputCurrentSum = 12345;
    SetText("Label_TotalInputCurrent", "before");
    ASSERT_EQ(ReadDC1to6(F->Context, 0), 0);
    ASSERT_EQ(ReadDC7to12(F->Context, 0), 0);
    EXPECT_EQ(Caption("Label_Idc1"), c.Each);
    EXPECT_EQ(Caption("Label_Idc6"), c.Each);
    if (c.Inputs7to12) {
      EXPECT_EQ(Caption("Label_Idc12"), c.Each);
    }
    EXPECT_EQ(Caption("Label_TotalInputCurrent"), c.Total);
    EXPECT_NE(Caption("Label_TotalInputCurrent"), c.CutTo16);
  }
}

// Each block tests the other's panels: inputs 1-6 show the total only when no panel of 7-12 is
// visible, and inputs 7-12 restart the sum only when no panel of 1-6 is.
TEST_F(DcInput, InnerTestsOfTheTwoInputBlocks) {
  OpenLinkDirect();
  struct Case {
    const char* What;
    std::vector<const char*> Visible;
    std::vector<WireRequest> Wire;
    const char* AfterFirst;  // the total after ReadDC1to6
    const char* AfterBoth;   // and after ReadDC7to12
    const char* Status;
  };
  const Case cases[] = {
      {"only inputs 1 and 2", {"Group_GetDC1", "Group_GetDC2"}, {{1, 4, 45056, 19}}, "6.21A", "6.21A", "Input..."},
      {"inputs 1 and 8", {"Group_GetDC1", "Group_GetDC8"}, {{1, 4, 45056, 19}, {1, 4, 45093, 18}}, "kept", "12.78A",
       "I7~12..."},
      {"only input 12", {"Group_GetDC12"}, {{1, 4, 45093, 18}}, "kept", "6.57A", "I7~12..."},
      {"no input", {}, {}, "kept", "kept", "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    HideAllGroups();
    for (const char* g : c.Visible) ShowGroup(g);
    for (const char* l : {"Label_TotalInputCurrent", "Label_Vdc6", "Label_Pdc3", "Label_Idc9"}) SetText(l, "kept");
    ShowLinkStatus(F->Link, 2, "kept");
    F->InputCurrentSum = 5000;
    Sim.ClearRequests();
    ASSERT_EQ(ReadDC1to6(F->Context, 0), 0);
    EXPECT_EQ(Caption("Label_TotalInputCurrent"), c.AfterFirst);
    ASSERT_EQ(ReadDC7to12(F->Context, 0), 0);
    EXPECT_EQ(Caption("Label_TotalInputCurrent"), c.AfterBoth);
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Panel(2), c.Status);
    // A read fills every input of its window, the hidden ones too.
    const bool first = c.Wire.size() > 0 && c.Wire[0].Register == 45056;
    const bool second = c.Wire.size() > 0 && c.Wire.back().Register == 45093;
    EXPECT_EQ(Caption("Label_Vdc6"), first ? "300.6 V" : "kept");
    EXPECT_EQ(Caption("Label_Pdc3"), first ? "1003 W" : "kept");
    EXPECT_EQ(Caption("Label_Idc9"), second ? "1.09 A" : "kept");
  }
}

// ---- the maxima and the bus pages ----

TEST_F(DcInput, MaximaSkipAnInvalidFirstWindowAndEndOnAnInvalidSecond) {
  OpenLinkDirect();
  ShowGroup("Group_MaxInputValue");
  struct Case {
    const char* What;
    int InvalidRead;  // 0 none, 1 or 2
  };
  const Case cases[] = {{"both valid", 0}, {"the first invalid", 1}, {"the second invalid", 2}};
  const std::vector<const char*> first6 = {"Label_MaxVdc1", "Label_MaxIdc3", "Label_MaxPdc6"};
  const std::vector<const char*> last2 = {"Label_MaxVdc7", "Label_MaxIdc8", "Label_MaxPdc8"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    for (const char* l : first6) SetText(l, "kept");
    for (const char* l : last2) SetText(l, "kept");
    if (c.InvalidRead == 2) Sim.PushFault(sim::Fault::Of(sim::FaultKind::None));
    if (c.InvalidRead > 0) Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
    Sim.ClearRequests();
    ASSERT_EQ(ReadMaxInputValue(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 45075, 18}, {1, 4, 45111, 6}}));
    EXPECT_EQ(Panel(2), "Max in...");
    const bool firstShown = c.InvalidRead != 1, lastShown = c.InvalidRead != 2;
    EXPECT_EQ(Caption("Label_MaxVdc1"), firstShown ? "400.1 V" : "kept");
    EXPECT_EQ(Caption("Label_MaxIdc3"), firstShown ? "2.03 A" : "kept");
    EXPECT_EQ(Caption("Label_MaxPdc6"), firstShown ? "2006 W" : "kept");
    EXPECT_EQ(Caption("Label_MaxVdc7"), lastShown ? "400.7 V" : "kept");
    EXPECT_EQ(Caption("Label_MaxIdc8"), lastShown ? "2.08 A" : "kept");
    EXPECT_EQ(Caption("Label_MaxPdc8"), lastShown ? "2008 W" : "kept");
  }
}

// Every page read has its own selector write; a page is shown only when its echo matches.
TEST_F(DcInput, BusPagesInAPollWithTheirEchoes) {
  struct Case {
    const char* What;
    int WrongPage;  // 0: every echo right
    uint16_t Echo;
    bool AdcGroup;  // Group_ADC visible too
    const char* PBus;
    const char* NBus;
    const char* TotalBus;
    const char* Count;
  };
  const Case cases[] = {
      {"every echo right", 0, 0, false, "380.0 V", "379.0 V", "759.0 V", "1234"},
      {"with the ADC group visible", 0, 0, true, "380.0 V", "379.0 V", "759.0 V", "1234"},
      {"page 64 answered with echo 65", 64, 65, false, "??", "379.0 V", "759.0 V", "1234"},
      {"only the low byte of the echo counts", 64, 0x0140, false, "380.0 V", "379.0 V", "759.0 V", "1234"},
      {"page 65 answered with echo 64", 65, 64, false, "380.0 V", "??", "759.0 V", "1234"},
      {"page 66 answered with echo 0", 66, 0, false, "380.0 V", "379.0 V", "??", "??"},
  };
  std::vector<WireRequest> pass = Page(64, 2);
  for (const WireRequest& r : Page(65, 2)) pass.push_back(r);
  for (const WireRequest& r : Page(66, 14)) pass.push_back(r);
  // With Group_ADC visible the raw-count block runs first: the repair coil read (no coil here, so no
  // write) and its twenty pages of the raw window.
  std::vector<WireRequest> adcPass{{1, 1, 24609, 1}};
  for (int p : {0, 1, 2, 16, 17, 18}) adcPass.insert(adcPass.end(), {{1, 6, 800, p}, {1, 4, 1068, 4}});
  for (int p = 48; p <= 59; ++p) adcPass.insert(adcPass.end(), {{1, 6, 800, p}, {1, 4, 1068, 3}});
  for (int p : {64, 65}) adcPass.insert(adcPass.end(), {{1, 6, 800, p}, {1, 4, 1068, 1}});
  adcPass.insert(adcPass.end(), pass.begin(), pass.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    HideAllGroups();
    ShowGroup("Group_GetVbus");
    ShowGroup("Group_GetTotalBus");
    ShowGroup("Group_ADC", c.AdcGroup);
    for (const char* l : {"Label_PBus", "Label_NBus", "Label_TotalBus", "Label_PbusAdcVolt"}) SetText(l, "??");
    if (c.WrongPage)
      Sim.ScriptWrongEcho(1, dcinput::kPageSelector, static_cast<uint16_t>(c.WrongPage), dcinput::kPageWindow, c.Echo);
    Sim.ClearRequests();
    std::string statusAtPage65;
    Poll([this] { return Count(4, 1056) >= 3; },
         [&](const WireRequest& r) {
           if (r == WireRequest{1, 6, 800, 65}) statusAtPage65 = Panel(2);
         });
    EXPECT_EQ(Wire(), c.AdcGroup ? adcPass : pass);
    EXPECT_EQ(statusAtPage65, "BUS...");
    EXPECT_EQ(Panel(2), "Total BUS...");
    ExpectCaptions({{"Label_PBus", c.PBus}, {"Label_NBus", c.NBus}, {"Label_TotalBus", c.TotalBus},
                    {"Label_PbusAdcVolt", c.Count}});
  }
}

// ---- whole passes through the open button ----

// Three passes each; what the total input current showed at the pumps right after each input request
// reached the inverter (before its reply was decoded). At the first request of every pass the test
// empties the total to "-", so every pass must write it anew.
TEST_F(DcInput, InputPassesThroughTheOpenButton) {
  struct Case {
    const char* What;
    std::vector<const char*> Visible;
    uint16_t Current;            // every current word; 0: the inverter's own values
    bool FirstWindowInvalidOnce;  // the first IR 45056 reply is an exception
    bool SecondWindowInvalidOnce;  // the first IR 45093 reply is
    std::vector<WireRequest> Pass;
    std::vector<Seen> Shown;
    const char* Total;  // after the third pass
  };
  const WireRequest first{1, 4, 45056, 19}, second{1, 4, 45093, 18};
  const Case cases[] = {
      {"only inputs 1 and 2: one window, the total of six",
       {"Group_GetDC1", "Group_GetDC2"},
       0,
       false,
       false,
       {first},
       {{45056, "??"}, {45056, "6.21A"}, {45056, "6.21A"}},
       "6.21A"},
      {"inputs 1 and 8, every current 100: the second block shows the total",
       {"Group_GetDC1", "Group_GetDC8"},
       100,
       false,
       false,
       {first, second},
       {{45056, "??"}, {45093, "-"}, {45056, "12.00A"}, {45093, "-"}, {45056, "12.00A"}, {45093, "-"}},
       "12.00A"},
      {"only input 7, every current 100: the sum restarts in every pass",
       {"Group_GetDC7"},
       100,
       false,
       false,
       {second},
       {{45093, "??"}, {45093, "6.00A"}, {45093, "6.00A"}},
       "6.00A"},
      {"only input 1, its window invalid once: that pass leaves the total as it was",
       {"Group_GetDC1"},
       0,
       true,
       false,
       {first},
       {{45056, "??"}, {45056, "-"}, {45056, "6.21A"}},
       "6.21A"},
      {"inputs 1 and 8, the second window invalid once: that pass shows no total",
       {"Group_GetDC1", "Group_GetDC8"},
       0,
       false,
       true,
       {first, second},
       {{45056, "??"}, {45093, "-"}, {45056, "-"}, {45093, "-"}, {45056, "12.78A"}, {45093, "-"}},
       "12.78A"},
      {"inputs 1 and 7, the first window invalid once: that total covers inputs 7 to 12",
       {"Group_GetDC1", "Group_GetDC7"},
       0,
       true,
       false,
       {first, second},
       {{45056, "??"}, {45093, "-"}, {45056, "6.57A"}, {45093, "-"}, {45056, "12.78A"}, {45093, "-"}},
       "12.78A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    HideAllGroups();
    for (const char* g : c.Visible) ShowGroup(g);
    dcinput::GiveDcSide(Sim);
    if (c.Current) dcinput::SetAllCurrents(Sim, c.Current);
    if (c.FirstWindowInvalidOnce) Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
    if (c.SecondWindowInvalidOnce) {
      Sim.PushFault(sim::Fault::Of(sim::FaultKind::None));
      Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
    }
    for (const char* l : {"Label_TotalInputCurrent", "Label_Vdc6", "Label_Vdc7", "Label_Pdc12"}) SetText(l, "??");
    F->InputCurrentSum = 5000;
    Sim.ClearRequests();
    std::vector<Seen> seen;
    const WireRequest passStart = c.Pass.front(), passEnd = c.Pass.back();
    Poll([this, passEnd] { return Count(passEnd.Function, passEnd.Register) >= 3; },
         [&](const WireRequest& r) {
           seen.push_back({r.Register, Caption("Label_TotalInputCurrent")});
           if (r == passStart) SetText("Label_TotalInputCurrent", "-");
         });
    EXPECT_EQ(Wire(), Times(c.Pass, 3));
    EXPECT_EQ(seen, c.Shown);
    EXPECT_EQ(Caption("Label_TotalInputCurrent"), c.Total);
    const bool first6 = c.Pass.front() == first, last6 = c.Pass.back() == second;
    EXPECT_EQ(Caption("Label_Vdc6"), first6 ? "300.6 V" : "??");
    EXPECT_EQ(Caption("Label_Vdc7"), last6 ? "300.7 V" : "??");
    EXPECT_EQ(Caption("Label_Pdc12"), last6 ? "1012 W" : "??");
  }
}

// The total power block runs after the input and bus blocks: with input 1's panel hidden it reads the
// input power itself and empties the total current the input blocks wrote in the same pass.
TEST_F(DcInput, TotalPowerReplacesTheInputTotalsWhenInput1IsHidden) {
  SetInputs(Sim, 49248, {0xFA24, 0xFFA1});
  std::vector<WireRequest> buses = Page(64, 2);
  for (const WireRequest& r : Page(65, 2)) buses.push_back(r);
  for (const WireRequest& r : Page(66, 14)) buses.push_back(r);
  struct Case {
    const char* What;
    bool Input1;
    std::vector<WireRequest> Inputs;  // the input requests; the bus pages and the totals follow
    std::vector<WireRequest> Totals;
    const char* CurrentAtTheBus;  // the total current when the bus pages are read
    const char* Power;            // the totals after the pass
    const char* Current;
  };
  const Case cases[] = {
      {"input 1 hidden", false, {{1, 4, 45093, 18}}, {{1, 4, 45056, 1}, {1, 4, 49152, 1}, {1, 4, 49248, 2}}, "6.57A",
       "5000 W", ""},
      {"input 1 shown", true, {{1, 4, 45056, 19}, {1, 4, 45093, 18}}, {{1, 4, 49152, 1}, {1, 4, 49248, 2}}, "12.78A",
       "5000W", "12.78A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    HideAllGroups();
    for (const char* g : {"Group_GetDC7", "Group_GetVbus", "Group_GetTotalBus", "Group_TotalPower"}) ShowGroup(g);
    ShowGroup("Group_GetDC1", c.Input1);
    SetText("Label_TotalInputCurrent", "??");
    SetText("Label_TotalInputPower", "??");
    Sim.ClearRequests();
    std::string atBus;
    Poll([this] { return Count(4, 49248) >= 1; },
         [&](const WireRequest& r) {
           if (r == WireRequest{1, 6, 800, 64}) atBus = Caption("Label_TotalInputCurrent");
         });
    std::vector<WireRequest> pass = c.Inputs;
    pass.insert(pass.end(), buses.begin(), buses.end());
    pass.insert(pass.end(), c.Totals.begin(), c.Totals.end());
    EXPECT_EQ(Wire(), pass);
    EXPECT_EQ(atBus, c.CurrentAtTheBus);
    ExpectCaptions({{"Label_TotalInputPower", c.Power}, {"Label_TotalInputCurrent", c.Current},
                    {"Label_Q_Sum", "Cap 1500 Var"}});
  }
}

}  // namespace
