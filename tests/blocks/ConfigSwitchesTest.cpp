// The general switch read-backs (night mode, WiFi, rapid shutdown, dry contacts, ripple control,
// dark current, anti-PID, fan test) on the real window against the test inverter: called directly
// for their edge cases, and polled through the open button for what one pass shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "blocks/ConfigSwitches.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;
using Words = std::vector<uint16_t>;
using Block = int (*)(WindowContext&, uint8_t);

// The eight switch panels. SetUp shows each of them so that no block skips its read as hidden.
constexpr const char* kSwitchGroups[] = {"Group_NightMode",   "Group_WifiFunction",  "Group_RapidShutdown",
                                         "Group_FanTest",     "Group_DryContact",    "Group_DarkCurrent",
                                         "Group_AntiPid",     "Group_RippleControl"};

// The six power-on time radios in ascending order; CheckedTimes reports them in this order.
constexpr const char* kTimeRadios[] = {"Radio_DarkCurrentTime10Min", "Radio_DarkCurrentTime20Min",
                                       "Radio_DarkCurrentTime30Min", "Radio_DarkCurrentTime60Min",
                                       "Radio_DarkCurrentTime90Min", "Radio_DarkCurrentTime120Min"};

// An exception reply ("illegal function") to the next request: not valid.
sim::Fault Invalid() { return sim::Fault::Of(sim::FaultKind::Exception, 1); }
// FaultKind::None answers the request normally, so it only takes up a slot in a script.
sim::Fault Answered() { return sim::Fault::Of(sim::FaultKind::None); }

class ConfigSwitchWindow : public polltest::WindowSimTest {
 protected:
  void SetUp() override {
    // The WiFi module address is swapped for the loopback address for the test and restored in
    // TearDown, after the base fixture has been torn down.
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    OpenLinkDirect();
    for (const char* g : kSwitchGroups) {
      auto* p = F->Bind<vcl::TPanel>(g);
      // Each panel's height is restored from its Tag and the panel is made visible, since a hidden
      // panel makes its block send nothing.
      p->Height = p->Tag;
      p->Visible = true;
    }
    // A press on any radio of these groups would queue a write: count them.
    for (int i = 0; i < F->ComponentCount(); ++i)
      if (auto* r = dynamic_cast<vcl::TRadioButton*>(F->Components(i)))
        r->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { ++Presses; };
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }

  // Faults for the next requests in order: true answers with an exception reply.
  void Script(const std::vector<bool>& invalid) {
    // One fault per request in order; true gives an exception reply to that request.
    for (bool bad : invalid) Sim.PushFault(bad ? Invalid() : Answered());
  }
  // A label as an earlier pass or its entry handler left it.
  void Mark(const char* name, const char* text = "old", vcl::TColor colour = vcl::clRed) {
    // Puts a known text and colour on a label, so a block that leaves the label untouched is
    // visible.
    auto* l = F->Bind<vcl::TLabel>(name);
    l->Caption = std::string(text);
    l->Font->Color = colour;
  }
  vcl::TColor Colour(const char* name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  bool Checked(const char* name) const { return F->Bind<vcl::TRadioButton>(name)->Checked.Get(); }
  void Uncheck(const char* name) { F->Bind<vcl::TRadioButton>(name)->Checked = false; }
  // Lists every checked time radio, so a test can catch none checked or two checked at once, as
  // well as the wrong one.
  std::vector<std::string> CheckedTimes() const {
    std::vector<std::string> out;
    for (const char* r : kTimeRadios)
      if (Checked(r)) out.emplace_back(r);
    return out;
  }

  // Counts mouse presses on every radio of the form; a press would queue a write, so this count
  // must stay 0.
  int Presses = 0;

 private:
  std::string savedAddress_;
};

// ---------------- the panels on the form ----------------

class ConfigSwitchPanels : public ConfigSwitchWindow {};

TEST_F(ConfigSwitchPanels, CaptionsAndWhereEachControlSits) {
  struct Row {
    const char* Name;
    const char* Caption;
    const char* Parent;
  };
  const Row rows[] = {
      {"Label_Title_NightMode", "Night Mode(JP)", "Group_NightMode"},
      {"Radio_NightModeON", "Enable", "Group_NightMode"},
      {"Radio_NightModeOFF", "Disable", "Group_NightMode"},
      {"Label_Title_WifiFunction", "Wi-Fi Function", "Group_WifiFunction"},
      {"Label_CaptionWifiCountdown", "Countdown:", "Group_WifiFunction"},
      {"Label_CaptionWifiEnabled", "WiFi:", "Group_WifiFunction"},
      {"Btn_WifiReset", "Wi-Fi Reset", "Group_WifiFunction"},
      {"Btn_WifiReturnDefault", "Default password", "Group_WifiFunction"},
      {"Btn_WifiEnabled", "ON / OFF", "Group_WifiFunction"},
      {"Label_Title_RapidShutdown", "Rapid Shut-down", "Group_RapidShutdown"},
      {"Radio_RapidShutdownON", "ON", "Group_RapidShutdown"},
      {"Radio_RapidShutdownOFF", "OFF", "Group_RapidShutdown"},
      {"Label_Title_DryContact", "Dry Contact", "Group_DryContact"},
      {"Label_CaptionDryContact1", "Dry Contact1", "Group_DryContact"},
      {"Label_CaptionDryContact2", "Dry Contact2", "Group_DryContact"},
      {"Label_Title_RippleControl", "Ripple Control", "Group_RippleControl"},
      {"Label_CaptionRippleBandWidth", "Bandwidth", "Group_RippleControl"},
      {"Label_CaptionRippleGain", "Gain", "Group_RippleControl"},
      {"Label_CaptionRipplePhase", "Phase", "Group_RippleControl"},
      {"Label_Title_DarkCurrent", "PRO EL Mode", "Group_DarkCurrent"},
      {"Radio_DarkCurrentEnable", "Enable", "Group_DarkCurrent"},
      {"Radio_DarkCurrentDisable", "Disable", "Group_DarkCurrent"},
      {"Label_CaptionDarkCurrentState", "State", "Group_DarkCurrent"},
      {"Label_CaptionDarkCurrentStringSelect", "String Select", "Group_DarkCurrent"},
      {"Label_CaptionDarkCurrentStringCurrent", "String Current", "Group_DarkCurrent"},
      {"GroupBox_DarkCurrentTime", "Time of Power ON", "Group_DarkCurrent"},
      {"Radio_DarkCurrentTime10Min", "10 min", "GroupBox_DarkCurrentTime"},
      {"Radio_DarkCurrentTime120Min", "120 min", "GroupBox_DarkCurrentTime"},
      {"GroupBox_DarkCurrentPower", "Power ON/OFF", "Group_DarkCurrent"},
      {"Radio_DarkCurrentPowerON", "ON", "GroupBox_DarkCurrentPower"},
      {"Radio_DarkCurrentPowerOFF", "OFF", "GroupBox_DarkCurrentPower"},
      {"Label_DarkCurrentEnergyUnit", "Wh", "Group_DarkCurrent"},
      {"Label_CaptionDarkCurrentRuntime", "Runtime", "Group_DarkCurrent"},
      {"Label_Title_AntiPid", "Anti-PID", "Group_AntiPid"},
      {"Label_CaptionAntiPidTripTime", "Trip Time", "Group_AntiPid"},
      {"Label_CaptionAntiPidState", "State", "Group_AntiPid"},
      {"Label_Title_FanTest", "Fan Test", "Group_FanTest"},
      {"Label_CaptionFanMode", "Mode", "Group_FanTest"},
      {"Radio_FanON", "ON", "Group_FanTest"},
      {"Radio_FanOFF", "OFF", "Group_FanTest"},
      {"Label_CaptionFanDuty", "Duty", "Group_FanTest"},
  };
  for (const Row& r : rows) {
    // Each control must exist, carry this caption, and sit in this parent. The time and power
    // radios sit in their own group boxes inside the dark-current panel.
    auto* c = dynamic_cast<vcl::TControl*>(F->FindComponent(r.Name));
    ASSERT_NE(c, nullptr) << r.Name;
    EXPECT_EQ(c->Caption.Get(), r.Caption) << r.Name;
    EXPECT_EQ(c->Parent, F->FindComponent(r.Parent)) << r.Name;
  }
  // The mode lists: contact 2 offers no rapid shutdown.
  const std::vector<std::string> modes{"Disable", "On Grid", "Fan Fail", "Insulation", "Alarm",
                                       "Error",   "Fault",   "Warning",  "Rapid Shut-down"};
  auto items = [this](const char* name) {
    std::vector<std::string> out;
    auto* combo = F->Bind<vcl::TComboBox>(name);
    for (int i = 0; i < combo->Items->Count(); ++i) out.push_back(combo->Items->Strings(i));
    return out;
  };
  EXPECT_EQ(items("Combo_DryContact1_Mode"), modes);
  // Contact 2's list is contact 1's without its last entry, "Rapid Shut-down".
  EXPECT_EQ(items("Combo_DryContact2_Mode"), std::vector<std::string>(modes.begin(), modes.end() - 1));
}

// ---------------- radio pairs ----------------

class ConfigSwitches : public ConfigSwitchWindow {};

TEST_F(ConfigSwitches, RadioPairsFollowTheirBitOrByte) {
  struct Case {
    const char* Name;
    Block Run;
    int Register;
    uint16_t Word;
    const char* On;
    const char* Off;
    bool ExpectOn;
  };
  // Night mode follows bit 6 (0x0040). Rapid shutdown follows bit 3, so 0x0009 is ON and 0x0007 is
  // OFF. The fan test is ON only when the low byte equals 32: 0x0120 is ON, while 0x2000 and
  // 0x0021 are OFF.
  const Case cases[] = {
      {"night mode bit 6", ReadNightMode, 48158, 0x0040, "Radio_NightModeON", "Radio_NightModeOFF", true},
      {"night mode without bit 6", ReadNightMode, 48158, 0xFFBF, "Radio_NightModeON", "Radio_NightModeOFF", false},
      {"night mode all clear", ReadNightMode, 48158, 0x0000, "Radio_NightModeON", "Radio_NightModeOFF", false},
      {"rapid shutdown bit 3", ReadRapidShutdown, 48173, 0x0008, "Radio_RapidShutdownON", "Radio_RapidShutdownOFF", true},
      {"rapid shutdown with mode 9", ReadRapidShutdown, 48173, 0x0009, "Radio_RapidShutdownON", "Radio_RapidShutdownOFF",
       true},
      {"rapid shutdown mode 7", ReadRapidShutdown, 48173, 0x0007, "Radio_RapidShutdownON", "Radio_RapidShutdownOFF",
       false},
      {"fan test low byte 32", ReadFanTest, 824, 0x0020, "Radio_FanON", "Radio_FanOFF", true},
      {"fan test high byte ignored", ReadFanTest, 824, 0x0120, "Radio_FanON", "Radio_FanOFF", true},
      {"fan test 32 in the high byte", ReadFanTest, 824, 0x2000, "Radio_FanON", "Radio_FanOFF", false},
      {"fan test 33", ReadFanTest, 824, 0x0021, "Radio_FanON", "Radio_FanOFF", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The other choice first, so that each case has something to change.
    F->Bind<vcl::TRadioButton>(c.ExpectOn ? c.Off : c.On)->Checked = true;
    SetWords(false, c.Register, {c.Word});
    Sim.ClearRequests();
    ASSERT_EQ(c.Run(F->Context, 0), 0);
    EXPECT_EQ(Wire().front(), (WireRequest{1, 3, c.Register, 1}));
    EXPECT_EQ(Checked(c.On), c.ExpectOn);
    EXPECT_EQ(Checked(c.Off), !c.ExpectOn);
  }
  // Selecting a radio is no press: nothing was queued.
  EXPECT_EQ(Presses, 0);
  EXPECT_EQ(F->Link.PendingCommand, 0);
  // Every request was a holding read, and nothing was written.
  for (const WireRequest& r : Wire()) EXPECT_EQ(r.Function, 3) << r;
}

TEST_F(ConfigSwitches, InvalidRepliesLeaveRadiosAndStatusTexts) {
  struct Case {
    Block Run;
    const char* Status;
    std::vector<WireRequest> Wire;
    const char* Kept;  // checked before, still checked after
  };
  // The fan test sends two requests, 824 and then 807, and both get exception replies.
  const std::vector<Case> cases = {
      {ReadNightMode, "Night M...", {{1, 3, 48158, 1}}, "Radio_NightModeON"},
      {ReadRapidShutdown, "Rapid...", {{1, 3, 48173, 1}}, "Radio_RapidShutdownON"},
      {ReadFanTest, "Fan Test...", {{1, 3, 824, 1}, {1, 3, 807, 1}}, "Radio_FanON"},
  };
  // Every register starts at 0 so that a valid reply would uncheck the radio kept from before.
  SetWords(false, 48158, {0});
  SetWords(false, 48173, {0});
  SetWords(false, 824, {0});
  SetWords(false, 807, {0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Status);
    F->Bind<vcl::TRadioButton>(c.Kept)->Checked = true;
    Mark("Label_FanDuty", "50");
    Sim.ClearRequests();
    Script(std::vector<bool>(c.Wire.size(), true));
    ASSERT_EQ(c.Run(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Panel(2), c.Status);
    EXPECT_TRUE(Checked(c.Kept));
  }
  // The duty label keeps its text and its red after the fan test's two invalid replies.
  EXPECT_EQ(Caption("Label_FanDuty"), "50");
  EXPECT_EQ(Colour("Label_FanDuty"), vcl::clRed);
}

TEST_F(ConfigSwitches, FanDutyFromTheLowByte) {
  struct Case {
    uint16_t Word;
    const char* Text;
  };
  // Only the low byte of 807 is shown: 0x8064 gives 100, 0xFF00 gives 0, and 0x00FF gives 255.
  const Case cases[] = {{0x0032, "50"}, {0x8064, "100"}, {0xFF00, "0"}, {0x00FF, "255"}};
  SetWords(false, 824, {0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    Mark("Label_FanDuty");
    SetWords(false, 807, {c.Word});
    ASSERT_EQ(ReadFanTest(F->Context, 0), 0);
    EXPECT_EQ(Caption("Label_FanDuty"), c.Text);
    EXPECT_EQ(Colour("Label_FanDuty"), vcl::clBlue);
  }
  // The fan-test read failing does not keep the duty from being read.
  Mark("Label_FanDuty");
  // The 824 read fails while the 807 read answers, so the duty is still refreshed to 255, left
  // over from the last case.
  Script({true, false});
  ASSERT_EQ(ReadFanTest(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_FanDuty"), "255");
}

// ---------------- WiFi ----------------

TEST_F(ConfigSwitches, WifiCountdownAndSwitch) {
  struct Case {
    uint16_t Countdown, Switch;
    std::vector<bool> Invalid;
    const char *CountdownText, *SwitchText;
  };
  // Register 60753 is shown as "<n> sec", unsigned. Bit 6 of 60417 gives ON, so 0x0041 is ON and
  // 0xFFBF is OFF. Either invalid reply leaves its own label at "old" while the other label still
  // updates.
  const std::vector<Case> cases = {
      {120, 0x0040, {false, false}, "120 sec", "ON"},
      {0, 0xFFBF, {false, false}, "0 sec", "OFF"},
      {65535, 0x0041, {false, false}, "65535 sec", "ON"},
      {30, 0x0000, {true, false}, "old", "OFF"},
      {30, 0x0040, {false, true}, "30 sec", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.CountdownText);
    Mark("Label_WifiCountdown", "old", vcl::clGreen);
    Mark("Label_WifiEnabled", "old", vcl::clGreen);
    SetWords(false, 60753, {c.Countdown});
    SetWords(false, 60417, {c.Switch});
    Sim.ClearRequests();
    Script(c.Invalid);
    ASSERT_EQ(ReadWifiFunction(F->Context, 0), 0);
    // The two reads are always both sent, even when the first one is invalid.
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 60753, 1}, {1, 3, 60417, 1}}));
    EXPECT_EQ(Panel(2), "Wifi F...");
    EXPECT_EQ(Caption("Label_WifiCountdown"), c.CountdownText);
    EXPECT_EQ(Caption("Label_WifiEnabled"), c.SwitchText);
    // Neither is a setting read back: their colour stays.
    EXPECT_EQ(Colour("Label_WifiCountdown"), vcl::clGreen);
    EXPECT_EQ(Colour("Label_WifiEnabled"), vcl::clGreen);
  }
}

// ---------------- dry contacts ----------------

TEST_F(ConfigSwitches, DryContactModesFromTheLowFourBits) {
  struct Case {
    uint16_t Word1, Word2;
    const char *Text1, *Text2;  // "old": the label keeps its text
  };
  // The low four bits pick the text. Values 0 to 8 name a mode for contact 1; contact 2 has no 8.
  // Any other value keeps the old text, so 0xFFF8 gives Rapid Shut-down and 0xFFF3 gives
  // Insulation.
  const Case cases[] = {
      {0x0000, 0x0000, "Disable", "Disable"},
      {0x0001, 0x0002, "On Grid", "Fan Fail"},
      {0x0003, 0x0004, "Insulation", "Alarm"},
      {0x0005, 0x0006, "Error", "Fault"},
      {0x0006, 0x0007, "Fault", "Warning"},
      {0x0007, 0x0005, "Warning", "Error"},
      {0x0008, 0x0008, "Rapid Shut-down", "old"},  // contact 2 has no rapid shutdown
      {0x0009, 0x000F, "old", "old"},
      {0x000F, 0x0009, "old", "old"},
      {0x0010, 0x0010, "Disable", "Disable"},    // only the low four bits count
      {0xFFF8, 0xFFF3, "Rapid Shut-down", "Insulation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Word1 << "/" << c.Word2);
    Mark("Label_DryContact1_Mode");
    Mark("Label_DryContact2_Mode");
    // Both contacts come from two words at 48173, read in one request. The first word is the same
    // register the rapid-shutdown block reads.
    SetWords(false, 48173, {c.Word1, c.Word2});
    Sim.ClearRequests();
    ASSERT_EQ(ReadDryContact(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48173, 2}}));
    EXPECT_EQ(Panel(2), "Dry Cont...");
    EXPECT_EQ(Caption("Label_DryContact1_Mode"), c.Text1);
    EXPECT_EQ(Caption("Label_DryContact2_Mode"), c.Text2);
    // Read back, so blue, also where the text stayed.
    EXPECT_EQ(Colour("Label_DryContact1_Mode"), vcl::clBlue);
    EXPECT_EQ(Colour("Label_DryContact2_Mode"), vcl::clBlue);
  }
  // An invalid reply paints nothing.
  Mark("Label_DryContact1_Mode");
  Mark("Label_DryContact2_Mode");
  // One exception reply to the single request leaves both labels red with "old".
  Script({true});
  ASSERT_EQ(ReadDryContact(F->Context, 0), 0);
  for (const char* l : {"Label_DryContact1_Mode", "Label_DryContact2_Mode"}) {
    EXPECT_EQ(Caption(l), "old") << l;
    EXPECT_EQ(Colour(l), vcl::clRed) << l;
  }
}

// ---------------- ripple control ----------------

TEST_F(ConfigSwitches, RippleControlShowsUnsignedWords) {
  const char* labels[] = {"Label_RippleBandWidth", "Label_RippleGain", "Label_RipplePhase"};
  struct Case {
    Words Values;
    std::vector<const char*> Texts;
  };
  // The three words are shown unsigned, so 0xFFFF gives "65535" and 0x8000 gives "32768".
  const std::vector<Case> cases = {
      {{485, 12, 90}, {"485", "12", "90"}},
      {{0, 0xFFFF, 0x8000}, {"0", "65535", "32768"}},
  };
  for (const Case& c : cases) {
    for (const char* l : labels) Mark(l);
    SetWords(false, 48250, c.Values);
    Sim.ClearRequests();
    ASSERT_EQ(ReadRippleControl(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48250, 3}}));
    EXPECT_EQ(Panel(2), "Ripple...");
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Caption(labels[i]), c.Texts[i]) << labels[i];
      EXPECT_EQ(Colour(labels[i]), vcl::clBlue) << labels[i];
    }
  }
}

// A value waiting for its write stays red until a reply reads it back; an unanswered read is no
// read-back.
TEST_F(ConfigSwitches, RippleControlInvalidReplyKeepsPendingRed) {
  const char* labels[] = {"Label_RippleBandWidth", "Label_RippleGain", "Label_RipplePhase"};
  SetWords(false, 48250, {725, 3, 4});
  struct Case {
    const char* Name;
    sim::Fault Fault;
  };
  // An exception reply, no reply at all, and a reply with a bad CRC must all leave the three
  // labels as they were, whatever their colour.
  const Case cases[] = {
      {"exception reply", Invalid()},
      {"no reply", sim::Fault::Of(sim::FaultKind::Silence)},
      {"wrong CRC", sim::Fault::Of(sim::FaultKind::WrongCrc)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Red marks a value still waiting for its write; blue and black check that other colours are
    // kept too.
    Mark(labels[0], "1025");
    Mark(labels[1], "7", vcl::clBlue);
    Mark(labels[2], "8", vcl::clBlack);
    Sim.PushFault(c.Fault);
    ASSERT_EQ(ReadRippleControl(F->Context, 0), 0);
    EXPECT_EQ(Caption(labels[0]), "1025");
    EXPECT_EQ(Colour(labels[0]), vcl::clRed);
    EXPECT_EQ(Caption(labels[1]), "7");
    EXPECT_EQ(Colour(labels[1]), vcl::clBlue);
    EXPECT_EQ(Caption(labels[2]), "8");
    EXPECT_EQ(Colour(labels[2]), vcl::clBlack);
  }
  // The next valid reply reads the value back.
  ASSERT_EQ(ReadRippleControl(F->Context, 0), 0);
  EXPECT_EQ(Caption(labels[0]), "725");
  EXPECT_EQ(Colour(labels[0]), vcl::clBlue);
}

// ---------------- dark current ----------------

TEST(ConfigSwitchTexts, DarkCurrentStates) {
  struct Case {
    uint16_t Code;
    const char* Text;
  };
  // Codes 0 to 9, 15 and 16 have texts. The tested gaps 10, 12, 14, 17 and 65535 give "Unknown:"
  // followed by the code.
  const Case cases[] = {
      {0, "Dark Current Disable"},
      {1, "Dark Current Standby for Night"},
      {2, "Dark Current Standby for Power On"},
      {3, "Dark Current Softstart"},
      {4, "String Current Softstart(Uneven)"},
      {5, "String Number Error"},
      {6, "Dark Current achieve setting"},
      {7, "PV Panel abnormal"},
      {8, "Power On time up"},
      {9, "CS Communication Fail"},
      {10, "Unknown:10"},
      {12, "Unknown:12"},
      {14, "Unknown:14"},
      {15, "Other Fail"},
      {16, "No support Dark current Function"},
      {17, "Unknown:17"},
      {65535, "Unknown:65535"},
  };
  for (const Case& c : cases) EXPECT_EQ(DarkCurrentStateText(c.Code), c.Text) << c.Code;
}

TEST(ConfigSwitchTexts, DarkCurrentEnergyAndRuntime) {
  // The energy is the 32-bit count times ten, without overflow: 214748365 gives 2147483650, which
  // is above the signed 32-bit limit of 2147483647.
  EXPECT_EQ(DarkCurrentEnergyText(0), "0");
  EXPECT_EQ(DarkCurrentEnergyText(1), "10");
  EXPECT_EQ(DarkCurrentEnergyText(214748365), "2147483650");  // past a signed 32-bit result
  EXPECT_EQ(DarkCurrentEnergyText(0xFFFFFFFFu), "42949672950");
  // Seconds are shown as unpadded h:m:s with hours that do not wrap. For example 3725 gives 1:2:5,
  // and 4294967295 gives 1193046 hours with 1695 seconds left over, shown as 28:15.
  const std::pair<uint32_t, const char*> runtimes[] = {
      {0, "0:0:0"},       {59, "0:0:59"},       {3725, "1:2:5"},
      {90061, "25:1:1"},  {86400, "24:0:0"},    {0xFFFFFFFFu, "1193046:28:15"},
  };
  for (const auto& [t, text] : runtimes) EXPECT_EQ(DarkCurrentRuntimeText(t), text) << t;
}

TEST_F(ConfigSwitches, DarkCurrentWindowAndCounters) {
  struct Case {
    const char* Name;
    Words Window;    // HR 48976 x 5
    Words Counters;  // IR 49255 x 4
    const char *Enable, *Power, *State, *Select, *Current, *Energy, *Runtime;
  };
  // Window word 0 has the enable bit 1 and the power bit 2. Word 1 is the state, word 2 the string
  // select, and word 3 a signed current in hundredths, so 0xFF9C gives -1.00 A. Each pair of
  // counters is low word first, so {0xFFFF, 0xFFFF} gives energy 42949672950, and 90061 gives
  // 25:1:1.
  const std::vector<Case> cases = {
      {"all clear", {0, 0, 0, 0, 0}, {0, 0, 0, 0}, "Radio_DarkCurrentDisable", "Radio_DarkCurrentPowerOFF",
       "Dark Current Disable", "0", "0.00 A", "0", "0:0:0"},
      {"enabled, negative current", {1, 12, 3, 0xFF9C, 0}, {1, 0, 90061 & 0xFFFF, 90061 >> 16},
       "Radio_DarkCurrentEnable", "Radio_DarkCurrentPowerOFF", "Unknown:12", "3", "-1.00 A", "10", "25:1:1"},
      {"powered, not enabled", {2, 4, 30, 150, 0}, {0xFFFF, 0xFFFF, 3725, 0}, "Radio_DarkCurrentDisable",
       "Radio_DarkCurrentPowerON", "String Current Softstart(Uneven)", "30", "1.50 A", "42949672950", "1:2:5"},
      {"both, and higher bits", {0xFFFF, 16, 65535, 0x8000, 0}, {0x4E20, 0, 0, 0}, "Radio_DarkCurrentEnable",
       "Radio_DarkCurrentPowerON", "No support Dark current Function", "65535", "-327.68 A", "200000", "0:0:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The labels are marked green so that the check below can tell which labels a read paints
    // blue.
    for (const char* l : {"Label_DarkCurrentState", "Label_DarkCurrentStringSelect", "Label_DarkCurrentStringCurrent",
                          "Label_DarkCurrentEnergy", "Label_DarkCurrentRuntime"})
      Mark(l, "old", vcl::clGreen);
    SetWords(false, 48976, c.Window);
    SetWords(true, 49255, c.Counters);
    Sim.ClearRequests();
    ASSERT_EQ(ReadDarkCurrent(F->Context, 0), 0);
    // Three requests: five holding words from 48976, four input words from 49255, and then 48980
    // alone, which is the fifth word of the window.
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48976, 5}, {1, 4, 49255, 4}, {1, 3, 48980, 1}}));
    EXPECT_EQ(Panel(2), "Dark C...");
    EXPECT_TRUE(Checked(c.Enable));
    EXPECT_TRUE(Checked(c.Power));
    EXPECT_EQ(Caption("Label_DarkCurrentState"), c.State);
    EXPECT_EQ(Caption("Label_DarkCurrentStringSelect"), c.Select);
    EXPECT_EQ(Caption("Label_DarkCurrentStringCurrent"), c.Current);
    EXPECT_EQ(Caption("Label_DarkCurrentEnergy"), c.Energy);
    EXPECT_EQ(Caption("Label_DarkCurrentRuntime"), c.Runtime);
    // String select and current are read-back settings; the state and the counters are not.
    EXPECT_EQ(Colour("Label_DarkCurrentStringSelect"), vcl::clBlue);
    EXPECT_EQ(Colour("Label_DarkCurrentStringCurrent"), vcl::clBlue);
    EXPECT_EQ(Colour("Label_DarkCurrentState"), vcl::clGreen);
    EXPECT_EQ(Colour("Label_DarkCurrentEnergy"), vcl::clGreen);
    EXPECT_EQ(Colour("Label_DarkCurrentRuntime"), vcl::clGreen);
  }
  // The enable and power radios are separate choices: each pair keeps its own selection.
  SetWords(false, 48976, {1});
  ASSERT_EQ(ReadDarkCurrent(F->Context, 0), 0);
  EXPECT_TRUE(Checked("Radio_DarkCurrentEnable"));
  EXPECT_TRUE(Checked("Radio_DarkCurrentPowerOFF"));
  EXPECT_EQ(Presses, 0);
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

TEST_F(ConfigSwitches, PowerOnTimeChoices) {
  struct Case {
    uint16_t Seconds;
    bool TimeReadInvalid;     // the third request (HR 48980) answered with an exception
    const char* Selected;     // nullptr: the earlier choice stays
  };
  // Register 48980's own read maps 600, 1200, 1800, 3600, 5400 and 7200 seconds to the six radios.
  // If it is invalid, the window's copy selects only 10, 20 or 30 min. Values 0, 601 and 65535
  // select nothing.
  const Case cases[] = {
      {600, false, "Radio_DarkCurrentTime10Min"},  {1200, false, "Radio_DarkCurrentTime20Min"},
      {1800, false, "Radio_DarkCurrentTime30Min"}, {3600, false, "Radio_DarkCurrentTime60Min"},
      {5400, false, "Radio_DarkCurrentTime90Min"}, {7200, false, "Radio_DarkCurrentTime120Min"},
      // The window's copy selects only the three shortest.
      {600, true, "Radio_DarkCurrentTime10Min"},   {1200, true, "Radio_DarkCurrentTime20Min"},
      {1800, true, "Radio_DarkCurrentTime30Min"},  {3600, true, nullptr},
      {5400, true, nullptr},                       {7200, true, nullptr},
      {0, false, nullptr},                         {601, false, nullptr},
      {65535, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Seconds << (c.TimeReadInvalid ? " without its own read" : ""));
    // The earlier choice: 90 min, or 10 min when 90 is the one expected.
    const char* earlier = c.Selected && std::string(c.Selected) == "Radio_DarkCurrentTime90Min"
                              ? "Radio_DarkCurrentTime10Min"
                              : "Radio_DarkCurrentTime90Min";
    F->Bind<vcl::TRadioButton>(earlier)->Checked = true;
    SetWords(false, 48976, {0, 0, 0, 0, c.Seconds});
    // The third entry is the 48980 read; the window and counter reads answer normally.
    Script({false, false, c.TimeReadInvalid});
    ASSERT_EQ(ReadDarkCurrent(F->Context, 0), 0);
    EXPECT_EQ(CheckedTimes(), std::vector<std::string>{c.Selected ? c.Selected : earlier});
  }
  // The time choices are a group of their own: choosing one leaves the switches as they were.
  SetWords(false, 48976, {3, 0, 0, 0, 3600});
  ASSERT_EQ(ReadDarkCurrent(F->Context, 0), 0);
  EXPECT_TRUE(Checked("Radio_DarkCurrentEnable"));
  EXPECT_TRUE(Checked("Radio_DarkCurrentPowerON"));
  EXPECT_TRUE(Checked("Radio_DarkCurrentTime60Min"));
  EXPECT_EQ(Presses, 0);
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

TEST_F(ConfigSwitches, DarkCurrentInvalidRepliesSkipOnlyTheirOwnLabels) {
  // Window words give select 2, and the counters {7, 0} give energy 70.
  SetWords(false, 48976, {1, 5, 2, 250, 1200});
  SetWords(true, 49255, {7, 0, 61, 0});
  struct Case {
    std::vector<bool> Invalid;
    const char *Select, *Energy;
  };
  // An invalid window leaves the select label at "old" but still shows the energy; invalid
  // counters do the reverse. All three requests are still sent each time.
  const std::vector<Case> cases = {
      {{true, false, false}, "old", "70"},
      {{false, true, false}, "2", "old"},
      {{true, true, true}, "old", "old"},
  };
  for (const Case& c : cases) {
    Mark("Label_DarkCurrentStringSelect");
    Mark("Label_DarkCurrentEnergy");
    Sim.ClearRequests();
    Script(c.Invalid);
    ASSERT_EQ(ReadDarkCurrent(F->Context, 0), 0);
    EXPECT_EQ(Wire().size(), 3u);
    EXPECT_EQ(Caption("Label_DarkCurrentStringSelect"), c.Select);
    EXPECT_EQ(Colour("Label_DarkCurrentStringSelect"), std::string(c.Select) == "old" ? vcl::clRed : vcl::clBlue);
    EXPECT_EQ(Caption("Label_DarkCurrentEnergy"), c.Energy);
  }
}

// ---------------- anti-PID ----------------

TEST_F(ConfigSwitches, AntiPidTripTimeAndState) {
  struct Case {
    uint16_t TripTime, State;
    const char* Text;
  };
  // State codes 0 to 8 have texts, and 9 and 0xFFFF give an empty caption. The trip time is shown
  // as a plain unsigned number.
  const Case cases[] = {
      {0, 0, "Ready"},           {10, 1, "Finished"},       {20, 2, "Relay_Test"},     {30, 3, "Stop"},
      {40, 4, "In_Progress"},    {50, 5, "Unknow"},         {60, 6, "Relay_Test_Fail"}, {70, 7, "OCR_Fail"},
      {80, 8, "NO_DC_Fail"},     {90, 9, ""},               {65535, 0xFFFF, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.State);
    Mark("Label_AntiPidTripTime");
    Mark("Label_AntiPidState", "old", vcl::clGreen);
    SetWords(false, 25419, {c.TripTime, c.State});
    Sim.ClearRequests();
    ASSERT_EQ(ReadAntiPid(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 25419, 2}}));
    EXPECT_EQ(Panel(2), "PID...");
    EXPECT_EQ(Caption("Label_AntiPidTripTime"), std::to_string(c.TripTime));
    EXPECT_EQ(Colour("Label_AntiPidTripTime"), vcl::clBlue);
    EXPECT_EQ(Caption("Label_AntiPidState"), c.Text);
    // The state is not a read-back setting, so it keeps its green.
    EXPECT_EQ(Colour("Label_AntiPidState"), vcl::clGreen);
  }
  Mark("Label_AntiPidTripTime");
  // An invalid reply leaves the trip time red with "old".
  Script({true});
  ASSERT_EQ(ReadAntiPid(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_AntiPidTripTime"), "old");
  EXPECT_EQ(Colour("Label_AntiPidTripTime"), vcl::clRed);
}

// ---------------- the contract on entry, and a lost line ----------------

TEST_F(ConfigSwitches, StopPendingCommandAndHiddenPanelSendNothing) {
  // Each block is paired with the panel whose visibility it checks.
  const std::pair<Block, const char*> blocks[] = {
      {ReadNightMode, "Group_NightMode"},         {ReadWifiFunction, "Group_WifiFunction"},
      {ReadRapidShutdown, "Group_RapidShutdown"}, {ReadDryContact, "Group_DryContact"},
      {ReadRippleControl, "Group_RippleControl"}, {ReadDarkCurrent, "Group_DarkCurrent"},
      {ReadAntiPid, "Group_AntiPid"},             {ReadFanTest, "Group_FanTest"},
  };
  F->StatusBar->SetPanelText(2, "before");
  for (const auto& [run, group] : blocks) {
    SCOPED_TRACE(group);
    // A stop flag of 1 returns 1. A pending command or a hidden panel returns 0. None of the eight
    // blocks sends a request or changes status panel 2.
    EXPECT_EQ(run(F->Context, 1), 1);
    F->Link.PendingCommand = 6;
    EXPECT_EQ(run(F->Context, 0), 0);
    F->Link.PendingCommand = 0;
    F->Bind<vcl::TPanel>(group)->Visible = false;
    EXPECT_EQ(run(F->Context, 0), 0);
  }
  EXPECT_EQ(Sim.RequestCount(), 0u);
  EXPECT_EQ(Panel(2), "before");
}

TEST_F(ConfigSwitches, LineLostAfterTheFirstDarkCurrentReply) {
  // Window word 1 is 5, so the first reply shows "String Number Error".
  SetWords(false, 48976, {1, 5, 2, 250, 600});
  SetWords(true, 49255, {7, 0, 61, 0});
  Mark("Label_DarkCurrentEnergy");
  const int32_t sent = F->Link.TxCount;
  // The port closes once one more frame has been sent and exactly one valid reply received, so the
  // counter read fails on the transport.
  PostWhen([this, sent] { return F->Link.TxCount >= sent + 1 && F->Link.ReplyOk == 1; },
           [this] { F->Link.SerialPort.Close(); });
  // The lost line returns 1; the energy label, which was to come from the failed read, stays red
  // with "old".
  EXPECT_EQ(ReadDarkCurrent(F->Context, 0), 1);
  EXPECT_EQ(Caption("Label_DarkCurrentState"), "String Number Error");
  EXPECT_EQ(Caption("Label_DarkCurrentEnergy"), "old");
  EXPECT_EQ(Colour("Label_DarkCurrentEnergy"), vcl::clRed);
}

// ---------------- the whole poll cycle ----------------

class ConfigSwitchesPoll : public ConfigSwitchWindow {
 protected:
  void SetUp() override {
    ConfigSwitchWindow::SetUp();
    // The port opened by OpenLinkDirect is closed again so that the open button can open it as a
    // real pass would.
    F->Link.SerialPort.Close();
    ReadyToOpen();
    SetWords(false, 48158, {0x0040});
    SetWords(false, 60753, {45});
    SetWords(false, 60417, {0});
    SetWords(false, 48250, {1025, 2, 3});
    // Window: enable and power (3), state 6, select 4, current -1.00 A, time 3600.
    SetWords(false, 48976, {3, 6, 4, 0xFF9C, 3600});
    // Counters: energy 1 (shown as 10) and runtime 90061 (shown as 25:1:1), each low word first.
    SetWords(true, 49255, {1, 0, 90061 & 0xFFFF, 90061 >> 16});
    SetWords(false, 25419, {15, 9});
    SetWords(false, 824, {0x0120});
    SetWords(false, 807, {0x8032});
  }
  // Opens the port; closes it once this pass has read rapid shutdown, the last of the eight blocks,
  // and remembers the pending command seen at every pump on the way.
  void OnePass() {
    // Rapid shutdown is the only one-word read of 48173, since the dry-contact read asks for two
    // words. The pass ends when the count of one-word reads rises.
    const size_t before = ReadsOf(48173, 1);
    PostWhen(
        [this, before] {
          // The pending command is sampled at each pump, so a write queued and cleared within the
          // pass would still be caught.
          MaxPending = std::max(MaxPending, F->Link.PendingCommand);
          return ReadsOf(48173, 1) > before;
        },
        [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  }
  size_t ReadsOf(int reg, int count) const {
    const auto w = Wire();
    return static_cast<size_t>(std::count(w.begin(), w.end(), WireRequest{1, 3, reg, count}));
  }

  int32_t MaxPending = 0;
};

TEST_F(ConfigSwitchesPoll, OneRegisterTwoBlocksInOnePass) {
  struct Case {
    const char* Name;
    uint16_t Word1, Word2;
    bool RapidOn;
    const char *Dry1, *Dry2;  // "old": kept
  };
  // The rapid-shutdown radio follows bit 3 of the same word that dry contact 1 reads. 0x0009 turns
  // the radio ON, while its low nibble 9 leaves contact 1's text unchanged; 0x0008 leaves contact
  // 2's text unchanged.
  const Case cases[] = {
      {"rapid shutdown as dry contact 1", 0x0008, 0x0001, true, "Rapid Shut-down", "On Grid"},
      {"mode 9 keeps the contact's text", 0x0009, 0x0008, true, "old", "old"},
      {"only the low four bits of contact 2", 0x0000, 0x0010, false, "Disable", "Disable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Green: opening the port marks the red and blue labels of the inverter chosen before.
    Mark("Label_DryContact1_Mode", "old", vcl::clGreen);
    Mark("Label_DryContact2_Mode", "old", vcl::clGreen);
    // The opposite radio is checked first, so the pass must change it.
    F->Bind<vcl::TRadioButton>(c.RapidOn ? "Radio_RapidShutdownOFF" : "Radio_RapidShutdownON")->Checked = true;
    SetWords(false, 48173, {c.Word1, c.Word2});
    Sim.ClearRequests();
    OnePass();
    // The eight blocks in pass order, each once; the register 48173 twice, by two blocks.
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 25419, 2},
                                                {1, 3, 48976, 5},
                                                {1, 4, 49255, 4},
                                                {1, 3, 48980, 1},
                                                {1, 3, 824, 1},
                                                {1, 3, 807, 1},
                                                {1, 3, 48250, 3},
                                                {1, 3, 48173, 2},
                                                {1, 3, 60753, 1},
                                                {1, 3, 60417, 1},
                                                {1, 3, 48158, 1},
                                                {1, 3, 48173, 1}}));
    EXPECT_EQ(Checked("Radio_RapidShutdownON"), c.RapidOn);
    EXPECT_EQ(Checked("Radio_RapidShutdownOFF"), !c.RapidOn);
    EXPECT_EQ(Caption("Label_DryContact1_Mode"), c.Dry1);
    EXPECT_EQ(Caption("Label_DryContact2_Mode"), c.Dry2);
    EXPECT_EQ(Colour("Label_DryContact1_Mode"), vcl::clBlue);
  }
  // No selection queued a command, and nothing was written at the end of any pass.
  EXPECT_EQ(MaxPending, 0);
  EXPECT_EQ(F->Link.PendingCommand, 0);
  EXPECT_EQ(Presses, 0);
}

TEST_F(ConfigSwitchesPoll, EveryPanelFilledByOnePass) {
  // 60 min is unchecked first, so the check at the end can only pass if the pass selected it.
  Uncheck("Radio_DarkCurrentTime60Min");
  SetWords(false, 48173, {0x0008, 0x0003});
  OnePass();
  // AntiPid state 9 shows empty. Duty 0x8032 shows 50 from its low byte. WiFi switch 0 shows OFF.
  // Contact 2's 0x0003 shows Insulation.
  const std::pair<const char*, const char*> shown[] = {
      {"Label_AntiPidTripTime", "15"},
      {"Label_AntiPidState", ""},
      {"Label_DarkCurrentState", "Dark Current achieve setting"},
      {"Label_DarkCurrentStringSelect", "4"},
      {"Label_DarkCurrentStringCurrent", "-1.00 A"},
      {"Label_DarkCurrentEnergy", "10"},
      {"Label_DarkCurrentRuntime", "25:1:1"},
      {"Label_FanDuty", "50"},
      {"Label_RippleBandWidth", "1025"},
      {"Label_DryContact1_Mode", "Rapid Shut-down"},
      {"Label_DryContact2_Mode", "Insulation"},
      {"Label_WifiCountdown", "45 sec"},
      {"Label_WifiEnabled", "OFF"},
  };
  for (const auto& [label, text] : shown) EXPECT_EQ(Caption(label), text) << label;
  for (const char* r : {"Radio_NightModeON", "Radio_RapidShutdownON", "Radio_FanON", "Radio_DarkCurrentEnable",
                        "Radio_DarkCurrentPowerON"})
    EXPECT_TRUE(Checked(r)) << r;
  // 3600 reached the 60-minute choice through the time's own register, the last read of the block.
  EXPECT_EQ(CheckedTimes(), std::vector<std::string>{"Radio_DarkCurrentTime60Min"});
  EXPECT_EQ(MaxPending, 0);
  // The whole pass is reads only, with function 3 or 4 and no writes.
  for (const WireRequest& r : Wire()) EXPECT_TRUE(r.Function == 3 || r.Function == 4) << r;
}

// 3600 in the window alone selects nothing: with the time's own read unanswered the choice stays.
TEST_F(ConfigSwitchesPoll, SixtyMinutesOnlyThroughItsOwnRegister) {
  // 120 min is checked first, so that a wrong selection by 3600 would show.
  F->Bind<vcl::TRadioButton>("Radio_DarkCurrentTime120Min")->Checked = true;
  SetWords(false, 48173, {0, 0});
  // Anti-PID, the window and the counters answered; the time's own read not.
  Script({false, false, false, true});
  OnePass();
  EXPECT_EQ(CheckedTimes(), std::vector<std::string>{"Radio_DarkCurrentTime120Min"});
  // The counters were answered, so the runtime is still shown even though the time read failed.
  EXPECT_EQ(Caption("Label_DarkCurrentRuntime"), "25:1:1");
}

TEST_F(ConfigSwitchesPoll, NoLongerReportedMissing) {
  // None of the eight blocks may be among the pass steps still reported missing.
  for (const PassStep* s : MissingPassSteps())
    for (const char* name : {"ReadNightMode", "ReadWifiFunction", "ReadRapidShutdown", "ReadDryContact",
                             "ReadRippleControl", "ReadDarkCurrent", "ReadAntiPid", "ReadFanTest"})
      EXPECT_STRNE(s->Call, name);
}

}  // namespace
