// The Japanese user set point read-backs: the set point texts as a table, and the three blocks on
// the real window against the test inverter, the frequency texts checked item by item against the
// lists the page variants offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "blocks/JapanSetPoints.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/Format.h"
#include "common/InstallationSettings.h"
#include "profiles/JapanVariants.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::WireRequest;
using L = JapanLayout;

sim::Fault Invalid() { return sim::Fault::Of(sim::FaultKind::Exception, 1); }
sim::Fault Answered() { return sim::Fault::Of(sim::FaultKind::None); }

// Each row gives a word index, the raw value, the layout and the expected text. An empty optional
// means no text comes back, so the label keeps its caption. For example, word 3 in the extended
// layout starts at 60.6 and steps by 0.1, so value 12 gives 61.8 Hz. Word 4 in the extended layout
// reaches 59.5 at index 13, then restarts at 57.0, so index 25 gives 57.0 + 11 × 0.1 = 58.1 Hz.
TEST(JapanSetPointText, EveryRuleAndItsEdges) {
  struct Case {
    int Word;
    uint16_t Value;
    L Layout;
    std::optional<std::string> Text;
  };
  // This is the expected result for a value past its list: no text comes back, and the label keeps
  // what it showed before.
  const std::optional<std::string> kept;
  const Case cases[] = {
      // OVR, UVR: whole volts; past the list the label keeps its text.
      {0, 0, L::Current, "110 V"}, {0, 10, L::Current, "120 V"}, {0, 11, L::Current, kept},
      {1, 0, L::Old, "80 V"}, {1, 12, L::Current, "92 V"}, {1, 13, L::Current, kept},
      {2, 1, L::Current, "1.0 sec"}, {5, 0, L::Old, "0.5 sec"}, {5, 3, L::Current, "2.0 sec"}, {2, 4, L::Current, kept},
      // Over-frequency 60 Hz.
      {3, 0, L::Current, "60.5 Hz"}, {3, 0, L::Extended, "60.6 Hz"}, {3, 0, L::Old, "60.6 Hz"},
      {3, 12, L::Extended, "61.8 Hz"},
      // Under-frequency 60 Hz: variant 3 starts at 58.2 and goes on from 57.0 after 59.5.
      {4, 13, L::Extended, "59.5 Hz"}, {4, 14, L::Extended, "57.0 Hz"}, {4, 25, L::Extended, "58.1 Hz"},
      {4, 14, L::Current, "58.4 Hz"}, {4, 0, L::Old, "58.2 Hz"},
      // 50 Hz.
      {10, 0, L::Extended, "50.5 Hz"}, {10, 10, L::Current, "51.5 Hz"},
      {11, 10, L::Extended, "49.5 Hz"}, {11, 11, L::Extended, "47.0 Hz"}, {11, 11, L::Current, "48.1 Hz"},
      {11, 0, L::Old, "48.5 Hz"},
      {6, 0, L::Current, "10 sec"}, {6, 4, L::Current, "Set"}, {6, 5, L::Current, kept},
      // Voltage-rise suppression: halves with ".5".
      {7, 0, L::Current, "OFF"}, {7, 1, L::Current, "107 V"}, {7, 6, L::Current, "109.5 V"}, {7, 7, L::Current, "110 V"},
      {7, 11, L::Old, "112 V"}, {7, 12, L::Current, kept},
      {8, 1, L::Current, "ON"}, {8, 2, L::Current, "OFF"}, {9, 1, L::Current, "50 %"}, {9, 7, L::Current, "0 %"},
      {12, 0, L::Current, "OFF"}, {12, 3, L::Current, "ON"}, {13, 0, L::Current, "In-door"}, {13, 9, L::Old, "Out-door"},
      {14, 21, L::Current, PowerFactorText(21)},
      {15, 0, L::Current, "OFF"}, {15, 4, L::Current, "105.5/108.5V"}, {15, 4, L::Old, "Index4"},
      {15, 11, L::Extended, "109.0/112.0V"}, {15, 11, L::Old, "Index11"}, {15, 12, L::Current, kept}, {15, 12, L::Old, kept},
      {16, 0, L::Current, "0.85"}, {16, 15, L::Current, "1.00"},
      {17, 0, L::Current, "OFF"}, {17, 2, L::Current, "Rated"},
      {18, 65535, L::Current, "65535 %"}, {19, 7, L::Current, "7"},
      {20, 2, L::Current, "Gain C"}, {20, 3, L::Current, kept},
      {21, 5, L::Current, "6000"}, {21, 6, L::Current, kept},
      {22, 0, L::Current, "OFF"}, {23, 4, L::Current, "ON"},
  };
  // Several rows share a word index, so the trace names the word and value of a failing row.
  for (const Case& c : cases) {
    SCOPED_TRACE("word " + std::to_string(c.Word) + " value " + std::to_string(c.Value));
    // The optional is compared whole, so a text where none was expected fails just as a missing
    // text does.
    EXPECT_EQ(JapanSetPointText(c.Word, c.Value, c.Layout), c.Text);
  }
  // No upper bound on a frequency index.
  const auto far = JapanSetPointText(3, 65535, L::Current);
  // This is an assertion rather than an expectation, because dereferencing an empty optional on
  // the next line would be undefined.
  ASSERT_TRUE(far);
  // The expected text is built with the same float formatting: 60.5 + 6553.5 = 6614.0, to one
  // decimal, then " Hz".
  EXPECT_EQ(*far, FormatDecimals(static_cast<float>(60.5 + 0.1 * 65535), 1) + " Hz");
}

// The fixture runs the real window against the simulated inverter. It opens the link and shows the
// three groups whose visibility gates the read blocks.
class JapanSetPointsWindow : public polltest::WindowSimTest {
 protected:
  void SetUp() override {
    // The saved address is put back in TearDown, after the base teardown, so later tests see the
    // installation unchanged.
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    OpenLinkDirect();
    // Each group gets the height kept in its Tag and is made visible; a hidden group makes its
    // block skip its reads, as the protocol test shows.
    for (const char* g : {"Group_JapUserSet", "Group_JapUserSet_Old", "Group_AntiIslandingSetting"}) {
      auto* p = F->Bind<vcl::TPanel>(g);
      p->Height = p->Tag;
      p->Visible = true;
    }
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }
  // Missing set points are padded with zeros to the 24 words read. Device ID 17 and the two
  // anti-islanding words, 30 and 45, are fixed. The delay defaults to 100, which reads back as
  // "1.0 sec".
  void LoadAll(std::vector<uint16_t> points, uint16_t delay = 100) {
    points.resize(24, 0);
    SetWords(false, 25344, points);
    SetWords(false, 48147, {delay});
    SetWords(false, 44040, {17});
    SetWords(false, 25368, {0x0101, 0x0100});
    SetWords(false, 48235, {30, 45});
    SetWords(false, 25374, {1});
  }
  // One fault is queued per request, in request order: true makes that reply invalid, false lets
  // it answer. Requests past the list are answered, so an empty list leaves every reply valid.
  void Script(const std::vector<bool>& invalid) {
    for (bool bad : invalid) Sim.PushFault(bad ? Invalid() : Answered());
  }
  // A known caption and colour let a test tell whether a read repainted the label or left it
  // alone.
  void Mark(const std::string& name, const char* text = "old", vcl::TColor colour = vcl::clRed) {
    auto* l = F->Bind<vcl::TLabel>(name);
    l->Caption = std::string(text);
    l->Font->Color = colour;
  }
  std::string Text(const std::string& name) const { return F->Bind<vcl::TLabel>(name)->Caption.Get(); }
  vcl::TColor Colour(const std::string& name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }

 private:
  std::string savedAddress_;
};

// Every reply is valid, so all six requests go out in a fixed order and every label turns blue.
// That includes OVR 11 and standalone 3: they are past their lists, keep "old", and still change
// colour.
TEST_F(JapanSetPointsWindow, CurrentLayoutFilledFromEveryRead) {
  // OVR 11 is outside its list; 25359 = 4; 25360 = 15; 25374 below is 3 (kept).
  LoadAll({11, 2, 1, 0, 14, 3, 4, 6, 1, 1, 0, 11, 0, 1, 21, 4, 15, 1, 80, 5, 1, 2, 0, 1});
  // This overrides the standalone word that LoadAll set to 1 with 3, which has no text.
  SetWords(false, 25374, {3});
  Mark("Label_JapOVR");
  Mark("Label_JapanStandaloneOperation");
  // Requests are cleared so that Wire holds only this read's requests.
  Sim.ClearRequests();
  ASSERT_EQ(ReadJapUserSet(F->Context, 0, 0), 0);
  // Each request is unit 1, function 3, a register and a word count; the order here is the order
  // the block reads in.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 25344, 24},
                                              {1, 3, 48147, 1},
                                              {1, 3, 44040, 1},
                                              {1, 3, 25368, 2},
                                              {1, 3, 48235, 2},
                                              {1, 3, 25374, 1}}));
  const std::pair<const char*, std::string> shown[] = {
      {"Label_JapOVR", "old"},          {"Label_JapUVR", "82 V"},           {"Label_JapVST", "1.0 sec"},
      {"Label_JapOFR60", "60.5 Hz"},    {"Label_JapUFR60", "58.4 Hz"},      {"Label_JapFST", "2.0 sec"},
      {"Label_JapRT", "Set"},           {"Label_JapSuppVolt", "109.5 V"},   {"Label_JapIslandPass", "ON"},
      {"Label_JapSupLevel", "50 %"},    {"Label_JapOFR50", "50.5 Hz"},      {"Label_JapUFR50", "48.1 Hz"},
      {"Label_JapRCMU", "OFF"},         {"Label_JapInOutDoor", "Out-door"}, {"Label_JapConstPF", PowerFactorText(21)},
      {"Label_JapQU_PU", "105.5/108.5V"}, {"Label_JapQU_PF", "1.00"},       {"Label_JapPMM", "Rated"},
      {"Label_JapAPP", "80 %"},         {"Label_JapAPS", "5"},              {"Label_JapActiveIslanding", "Gain A"},
      {"Label_JapRPRStandbyTime", "2400"}, {"Label_JapGroundFault", "OFF"}, {"Label_JapanSetMainLoadCal", "ON"},
      {"Label_JapUFRDelayTime", "1.0 sec"}, {"Label_JapIDsetting", "17"},
      {"Label_JapanCurrBackflowProtect", "ON"}, {"Label_JapanTraceLoad", "OFF"},
      {"Label_JapanFreqFBGain", "30"},  {"Label_JapanMaxInjReactivePow", "45"},
      {"Label_JapanStandaloneOperation", "old"},
  };
  // The colour is checked for every label, including the two that kept "old".
  for (const auto& [label, text] : shown) {
    EXPECT_EQ(Text(label), text) << label;
    EXPECT_EQ(Colour(label), vcl::clBlue) << label;
  }
}

TEST_F(JapanSetPointsWindow, UfrDelayAndStandaloneTexts) {
  struct Case {
    uint16_t Delay, Standalone;
    const char *DelayText, *StandaloneText;
  };
  const Case cases[] = {{50, 0, "0.5 sec", "外部切替器"},
                        {75, 1, "75??", "純負載"},
                        {200, 2, "2.0 sec", "外部發電機"},
                        {0, 0xFFFF, "0??", "外部發電機"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.DelayText);
    // An empty list zeroes all set points, so only the delay and standalone words differ between
    // cases.
    LoadAll({}, c.Delay);
    SetWords(false, 25374, {c.Standalone});
    ASSERT_EQ(ReadJapUserSet(F->Context, 0, 0), 0);
    EXPECT_EQ(Text("Label_JapUFRDelayTime"), c.DelayText);
    EXPECT_EQ(Text("Label_JapanStandaloneOperation"), c.StandaloneText);
  }
}

// An invalid first reply skips only the delay request (48147); the other four reads still go out.
// The set point labels keep their old text and colour, while the device ID is read and turns blue.
TEST_F(JapanSetPointsWindow, InvalidFirstReplySkipsTheSetTimeButNotTheRest) {
  LoadAll({3, 3});
  Mark("Label_JapOVR");
  Mark("Label_JapUFRDelayTime", "old", vcl::clGreen);
  Mark("Label_JapIDsetting");
  // Only the first request, the 24 set point words, is scripted invalid.
  Script({true});
  Sim.ClearRequests();
  ASSERT_EQ(ReadJapUserSet(F->Context, 0, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 25344, 24},
                                              {1, 3, 44040, 1},
                                              {1, 3, 25368, 2},
                                              {1, 3, 48235, 2},
                                              {1, 3, 25374, 1}}));
  EXPECT_EQ(Text("Label_JapOVR"), "old");
  EXPECT_EQ(Colour("Label_JapOVR"), vcl::clRed);
  EXPECT_EQ(Text("Label_JapUFRDelayTime"), "old");
  EXPECT_EQ(Colour("Label_JapUFRDelayTime"), vcl::clGreen);
  EXPECT_EQ(Text("Label_JapIDsetting"), "17");
  EXPECT_EQ(Colour("Label_JapIDsetting"), vcl::clBlue);
}

// Blue only for a text read back in this pass: an invalid set time or device ID reply leaves that
// label's old text in its old colour, while the set points of the valid first reply turn blue.
TEST_F(JapanSetPointsWindow, OnlyLabelsReadBackTurnBlue) {
  struct Case {
    const char* Name;
    std::vector<bool> Invalid;  // set points, set time, device ID
    vcl::TColor Delay, Id;
  };
  // Each list follows the request order: set points, then set time, then device ID. OVR 3 reads as
  // 110 + 3 = 113 V in every case.
  const Case cases[] = {
      {"set time invalid", {false, true}, vcl::clRed, vcl::clBlue},
      {"device ID invalid", {false, false, true}, vcl::clBlue, vcl::clRed},
      {"both valid", {}, vcl::clBlue, vcl::clBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    LoadAll({3});
    Mark("Label_JapOVR");
    Mark("Label_JapUFRDelayTime");
    Mark("Label_JapIDsetting");
    Script(c.Invalid);
    ASSERT_EQ(ReadJapUserSet(F->Context, 0, 0), 0);
    EXPECT_EQ(Text("Label_JapOVR"), "113 V");
    EXPECT_EQ(Colour("Label_JapOVR"), vcl::clBlue);
    // The expected text follows from the colour: blue means the delay was read back as "1.0 sec",
    // red means it kept "old".
    EXPECT_EQ(Text("Label_JapUFRDelayTime"), c.Delay == vcl::clBlue ? "1.0 sec" : "old");
    EXPECT_EQ(Colour("Label_JapUFRDelayTime"), c.Delay);
    EXPECT_EQ(Text("Label_JapIDsetting"), c.Id == vcl::clBlue ? "17" : "old");
    EXPECT_EQ(Colour("Label_JapIDsetting"), c.Id);
  }
}

// The protocol label says "Zantor" only in a pass in which register 802 was not read.
TEST_F(JapanSetPointsWindow, ProtocolLabelKeptWhenThisPassReadTheProtocol) {
  struct Case {
    const char* Name;
    uint32_t Pass, ProtocolPass;
    const char* Shown;
  };
  // The label keeps its caption only when ProtocolReadPass equals PassNumber; zero stands for
  // never read.
  const Case cases[] = {
      {"read in this pass", 7, 7, "SunSpec"},
      {"read in an earlier pass", 8, 7, "Zantor"},
      {"never read", 8, 0, "Zantor"},
  };
  // The words stay the same across cases, so they are loaded once.
  LoadAll({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The caption is reset before each case so that an overwrite from an earlier case can't hide a
    // kept one.
    F->Bind<vcl::TLabel>("Label_InvProtocol")->Caption = std::string("SunSpec");
    F->PassNumber = c.Pass;
    F->ProtocolReadPass = c.ProtocolPass;
    ASSERT_EQ(ReadJapUserSet(F->Context, 0, 0), 0);
    EXPECT_EQ(Text("Label_InvProtocol"), c.Shown);
  }
  // Hidden: the block does not pass its gate and leaves the label.
  F->Bind<vcl::TPanel>("Group_JapUserSet")->Visible = false;
  F->Bind<vcl::TLabel>("Label_InvProtocol")->Caption = std::string("SunSpec");
  // With the protocol never read, the visible block would overwrite the label, so the unchanged
  // text shows that the hidden block did nothing.
  F->ProtocolReadPass = 0;
  ASSERT_EQ(ReadJapUserSet(F->Context, 0, 0), 0);
  EXPECT_EQ(Text("Label_InvProtocol"), "SunSpec");
}

// The older block reads 20 set point words and then the device ID. Word 7 value 7 gives 110 V,
// word 15 value 4 gives "Index4" and word 12 value 1 gives "ON".
TEST_F(JapanSetPointsWindow, OlderLayoutAndItsDeviceId) {
  LoadAll({0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 1, 0, 0, 4, 0, 0, 0, 0, 2, 2, 2, 2});
  Mark("Label_JapIDsetting_Old");
  Sim.ClearRequests();
  ASSERT_EQ(ReadJapUserSet_Old(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 25344, 20}, {1, 3, 44040, 1}}));
  const std::pair<const char*, const char*> shown[] = {
      {"Label_JapOVR_Old", "110 V"},    {"Label_JapOFR60_Old", "60.6 Hz"}, {"Label_JapUFR60_Old", "58.2 Hz"},
      {"Label_JapUFR50_Old", "48.5 Hz"}, {"Label_JapSuppVolt_Old", "110 V"}, {"Label_JapRCMU_Old", "ON"},
      {"Label_JapQU_PU_Old", "Index4"}, {"Label_JapAPS_Old", "0"},        {"Label_JapIDsetting_Old", "17"},
  };
  for (const auto& [label, text] : shown) {
    EXPECT_EQ(Text(label), text) << label;
    EXPECT_EQ(Colour(label), vcl::clBlue) << label;
  }
  // The current layout's labels are not the older one's.
  EXPECT_EQ(Text("Label_JapOVR"), "??");

  // An invalid first reply ends the block: no device ID request, nothing painted.
  Mark("Label_JapOVR_Old");
  // The first reply fails, so the block stops after one request.
  Script({true});
  Sim.ClearRequests();
  ASSERT_EQ(ReadJapUserSet_Old(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 25344, 20}}));
  EXPECT_EQ(Colour("Label_JapOVR_Old"), vcl::clRed);

  // An invalid device ID reply still paints the set points blue, but not the ID's old text.
  Mark("Label_JapIDsetting_Old");
  // The set points answer and the device ID reply fails, so OVR, marked red earlier, turns blue
  // while the ID stays red.
  Script({false, true});
  ASSERT_EQ(ReadJapUserSet_Old(F->Context, 0), 0);
  EXPECT_EQ(Text("Label_JapIDsetting_Old"), "old");
  EXPECT_EQ(Colour("Label_JapIDsetting_Old"), vcl::clRed);
  EXPECT_EQ(Colour("Label_JapOVR_Old"), vcl::clBlue);
}

// The same two words LoadAll puts at 48235 show here with " %". An invalid reply leaves the marked
// text in place.
TEST_F(JapanSetPointsWindow, AntiIslandingInPercent) {
  LoadAll({});
  ASSERT_EQ(ReadAntiIslandingSetting(F->Context, 0), 0);
  EXPECT_EQ(Text("Label_JapanFreqFBGain1"), "30 %");
  EXPECT_EQ(Text("Label_JapanMaxInjReactivePow1"), "45 %");
  EXPECT_EQ(Colour("Label_JapanFreqFBGain1"), vcl::clBlue);
  Mark("Label_JapanFreqFBGain1");
  Script({true});
  ASSERT_EQ(ReadAntiIslandingSetting(F->Context, 0), 0);
  EXPECT_EQ(Text("Label_JapanFreqFBGain1"), "old");
}

// What the inverter stores is the item's position in the variant's list: reading each position
// back shows the item the user chose, for the design lists (variant 0) and the extended ones (3).
TEST_F(JapanSetPointsWindow, FrequencyReadBackMatchesTheVariantListsItemByItem) {
  struct Combo {
    const char* Name;
    const char* Label;
    int Word;
  };
  const Combo combos[] = {{"Combo_JapOFR60", "Label_JapOFR60", 3},
                          {"Combo_JapUFR60", "Label_JapUFR60", 4},
                          {"Combo_JapOFR50", "Label_JapOFR50", 10},
                          {"Combo_JapUFR50", "Label_JapUFR50", 11}};
  for (int variant : {JapanVariantN, JapanVariantE}) {
    SCOPED_TRACE("variant " + std::to_string(variant));
    // Applying the variant refills the four combo lists that the read-back is compared with.
    ApplyJapanUserSettingMode(*F, variant);
    int longest = 0;
    for (const Combo& c : combos) longest = std::max(longest, F->Bind<vcl::TComboBox>(c.Name)->Items->Count());
    // This guards against empty lists, which would make the loop below check nothing.
    ASSERT_GT(longest, 10);
    for (int k = 0; k < longest; ++k) {
      std::vector<uint16_t> points(24, 0);
      // The same index goes into all four frequency words, so one read checks all four combos at
      // position k.
      for (const Combo& c : combos) points[static_cast<size_t>(c.Word)] = static_cast<uint16_t>(k);
      LoadAll(points);
      ASSERT_EQ(ReadJapUserSet(F->Context, variant, 0), 0);
      for (const Combo& c : combos) {
        auto* combo = F->Bind<vcl::TComboBox>(c.Name);
        // Lists shorter than the longest one have no item at k; the read still ran for them, but
        // there is nothing to compare.
        if (k >= combo->Items->Count()) continue;
        const std::string item = combo->Items->Strings(k);
        const std::string shown = Text(c.Label);
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.substr(shown.size() - 3), " Hz");
        // strtod parses only the leading number, so the " Hz" suffix and the item's own format
        // don't matter; 1e-6 absorbs float formatting.
        EXPECT_NEAR(std::strtod(shown.c_str(), nullptr), std::strtod(item.c_str(), nullptr), 1e-6)
            << c.Name << " item " << k << " \"" << item << "\" shown \"" << shown << "\"";
      }
    }
  }
}

// ---------------- the poll cycle ----------------

class JapanSetPointsPoll : public JapanSetPointsWindow {
 protected:
  // The base fixture opened the link directly. Closing the serial port lets the OpenPort click
  // start the poll cycle instead.
  void SetUp() override {
    JapanSetPointsWindow::SetUp();
    F->Link.SerialPort.Close();
    ReadyToOpen();
    // The version group is shown the same way as the set point groups.
    auto* version = F->Bind<vcl::TPanel>("Group_Version");
    version->Height = version->Tag;
    version->Visible = true;
    SetWords(true, 40963, polltest::IdentificationWords());
  }
  // The comparison gives a bool, which adds 0 or 1 to the count of read requests for reg.
  size_t Reads(int reg) const {
    size_t n = 0;
    for (const WireRequest& r : Wire()) n += r.Function == 3 && r.Register == reg;
    return n;
  }
  // Opens the port and closes it once the pass has read the stand-alone setting, the current
  // layout's last request.
  void OnePass() {
    // The count is taken before the click, so only a read in this pass triggers the close.
    const size_t before = Reads(25374);
    // The close is posted when a new read of 25374 shows up, and it is set up before the click
    // that starts the pass.
    polltest::PostWhen([this, before] { return Reads(25374) > before; },
                       [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  }
};

// The identification runs first in the pass: what it read from register 802 stays on the label.
TEST_F(JapanSetPointsPoll, ProtocolLabelAgreesWithRegister802) {
  // The cases run in order and share the simulated words: 802 is set to 5 in the second case and
  // stays set until the third writes 0.
  LoadAll({});
  struct Case {
    const char* Name;
    std::optional<uint16_t> Protocol;  // none: register 802 unanswered
    const char* Shown;
  };
  // Unit 1 answers only registers set, so register 802 goes unanswered until the second case.
  const Case cases[] = {{"no protocol word", {}, "Zantor"}, {"SunSpec inverter", 5, "SunSpec"}, {"Zantor inverter", 0, "Zantor"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Sim.ClearRequests();
    if (c.Protocol) SetWords(false, 802, {*c.Protocol});
    F->Bind<vcl::TLabel>("Label_InvProtocol")->Caption = std::string("before");
    OnePass();
    EXPECT_EQ(Text("Label_InvProtocol"), c.Shown);
    // The delay text shows that the set point block ran in the same pass as the identification.
    EXPECT_EQ(Text("Label_JapUFRDelayTime"), "1.0 sec");
  }
}

TEST_F(JapanSetPointsPoll, NoLongerReportedMissing) {
  // None of the three read blocks may be listed among the missing pass steps.
  for (const PassStep* s : MissingPassSteps())
    for (const char* name : {"ReadJapUserSet", "ReadJapUserSet_Old", "ReadAntiIslandingSetting"})
      EXPECT_STRNE(s->Call, name);
}

}  // namespace
