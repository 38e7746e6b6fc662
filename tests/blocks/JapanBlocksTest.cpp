// The Japanese-market blocks (the Japan Set page, the versions of the single- and three-phase
// inverters, the remote-control mode and the three-phase user settings) on the real window against
// the test inverter: their requests, texts, radios and colours, the two state coils that must both be
// read, the serial number kept to its own bytes, and whole passes started with the open button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/JapanSet.h"
#include "blocks/JapanVersions.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "platform/CodePage.h"
#include "sim/SimCrc.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;
using Words = std::vector<uint16_t>;

// Turns an int into its 16-bit register word, so S(-10) is 0xFFF6 and S(-32768) is 0x8000.
constexpr uint16_t S(int v) { return static_cast<uint16_t>(v); }

class JapanWindow : public polltest::WindowSimTest {
 protected:
  // The module address is saved for TearDown, and the loopback address is in place before the base
  // SetUp runs.
  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    OpenLinkDirect();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
    // Puts the legacy code page back to WINDOWS-1252 after every test, since one test sets it.
    platform::SetLegacyCodePage("WINDOWS-1252");
  }

  void Show(const char* group) { F->Bind<vcl::TPanel>(group)->Visible = true; }
  vcl::TColor Colour(const char* name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  bool Checked(const char* radio) const { return F->Bind<vcl::TRadioButton>(radio)->Checked.Get(); }
  // Gives a label a known text and colour, so a later check can tell whether a block touched it.
  void Mark(const char* name, const char* text = "old", vcl::TColor colour = vcl::clRed) {
    auto* l = F->Bind<vcl::TLabel>(name);
    l->Caption = std::string(text);
    l->Font->Color = colour;
  }
  // The coil number is handed to the simulator less one.
  void Coil(int coil, bool on) { Sim.SetCoil(1, static_cast<uint16_t>(coil - 1), on); }
  // The fault goes to request `k` (1-based) of what the inverter takes from now on.
  void FaultAt(size_t k, const sim::Fault& fault) {
    // This is the count the inverter must reach before the fault is pushed. With no request taken
    // yet and k = 15, it waits for 14, so the fault lands on the 15th.
    const size_t before = Sim.RequestCount() + k - 1;
    if (k == 1) Sim.PushFault(fault);
    else PostWhen([this, before] { return Sim.RequestCount() >= before; }, [this, fault] { Sim.PushFault(fault); });
  }
  // A coil reply whose data byte is `byte` (a well-formed reply carries only 0 or 1).
  static sim::Fault CoilByte(uint8_t byte) {
    // A read-coils reply from unit 1 with one data byte and its CRC appended, sent in place of the
    // real reply.
    std::vector<uint8_t> frame{1, 1, 1, byte};
    sim::AppendCrc(frame);
    return sim::Fault::Of(sim::FaultKind::Garbage, 0, frame);
  }
  // Exception code 2 is the Modbus reply for an illegal data address.
  static sim::Fault Refused() { return sim::Fault::Of(sim::FaultKind::Exception, 2); }
  // The device vanishes once the Japan Set block has shown the model name (its request 11), so
  // request 12 fails on the transport.
  void LoseLineAfterModelName() {
    PostWhen([this] { return Sim.RequestCount() >= 11 && Caption("Label_ModelName2") == "ABCDEFGHIJKLM"; },
             [this] { Sim.ClosePort(); });
  }

 private:
  // Holds the module address from SetUp until TearDown.
  std::string savedAddress_;
};

// The five blocks take their places in the pass, each once, at its step.
TEST(JapanPassSteps, FiveBlocksAreBuiltAtTheirSteps) {
  const std::pair<int, const char*> steps[] = {{78, "ReadJapanSet"},    {81, "ReadJapan_RemoteCtrl"},
                                               {83, "ReadJapanVersion"}, {123, "ReadJapanSet3P"},
                                               {124, "ReadUserSetJapan3P"}};
  // Each name must appear exactly once in PassSteps, with its number, built and with a block, and
  // never in MissingPassSteps.
  for (const auto& [number, call] : steps) {
    SCOPED_TRACE(call);
    int found = 0;
    for (const PassStep& s : PassSteps())
      if (std::string(s.Call) == call) {
        ++found;
        EXPECT_EQ(s.Number, number);
        EXPECT_TRUE(s.Built());
        EXPECT_NE(s.Block, nullptr);
      }
    EXPECT_EQ(found, 1);
    for (const PassStep* m : MissingPassSteps()) EXPECT_STRNE(m->Call, call);
  }
}

// ---------------- ReadJapanSet ----------------

const char* const kSwitchCoilsOn[] = {"Radio_StartON",      "Radio_24577SA",      "Radio_RCMU1ON",
                                      "Radio_RCMU2ON",      "Radio_ParllModeON",  "Radio_ThermalDisON",
                                      "Radio_DefaultON",    "Radio_RepairONJapan", "Radio_GfONJapan"};
const char* const kSwitchCoilsOff[] = {"Radio_StartOFF",     "Radio_24577GT",       "Radio_RCMU1OFF",
                                       "Radio_RCMU2OFF",     "Radio_ParllModeOFF",  "Radio_ThermalDisOFF",
                                       "Radio_DefaultOFF",   "Radio_RepairOFFJapan", "Radio_GfOFFJapan"};
// Index i pairs coil kSwitchCoils[i] with radio kSwitchCoilsOn[i] and radio kSwitchCoilsOff[i].
const int kSwitchCoils[] = {24576, 24577, 24595, 24642, 24649, 24617, 24626, 24609, 24641};

class JapanSetPage : public JapanWindow {
 protected:
  void SetUp() override {
    JapanWindow::SetUp();
    Show("Group_JapanSet");
    Give();
  }
  // Switches 1, 0, 1, 0...; rating 5500; the versions and dates of the three processors.
  void Give() {
    for (int i = 0; i < 9; ++i) Coil(kSwitchCoils[i], i % 2 == 0);
    SetWords(false, 33597, {5500});
    SetWords(false, 44032, TextWords("ABCDEFGHIJKLMNOP", 8));
    SetWords(true, 40975, TextWords("AB-12cd 5678XY", 7));
    // These six words trace to the labels checked below: 0x0205 gives DSP V2.05 and 0x121B gives
    // Y18W27 (0x12 = 18, 0x1B = 27). 0x0A00 gives V10.00, 0x1301 gives Y19W01, 0x010A gives V1.10
    // and 0x0F07 gives Y15W07.
    SetWords(true, 1040, {0x0205, 0x121B, 0x0A00, 0x1301, 0x010A, 0x0F07});
    SetWords(true, 20840, {90});
    SetWords(true, 1049, {300});
  }
  int Run() { return ReadJapanSet(F->Context, 0); }
  static std::vector<WireRequest> Requests() {
    // Nine switch coils, then the rating, model, serial, versions and derating. Coils 24576 and
    // 24577 are read again for the state, and the countdown comes last: 17 requests in all.
    return {{1, 1, 24576, 1}, {1, 1, 24577, 1}, {1, 1, 24595, 1}, {1, 1, 24642, 1}, {1, 1, 24649, 1},
            {1, 1, 24617, 1}, {1, 1, 24626, 1}, {1, 1, 24609, 1}, {1, 1, 24641, 1}, {1, 3, 33597, 1},
            {1, 3, 44032, 8}, {1, 4, 40975, 7}, {1, 4, 1040, 6},   {1, 4, 20840, 1}, {1, 1, 24576, 1},
            {1, 1, 24577, 1}, {1, 4, 1049, 1}};
  }
};

TEST_F(JapanSetPage, SeventeenRequestsFillTheSwitchesAndLabels) {
  const vcl::TColor before = Colour("Label_DSPVer");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Wire(), Requests());
  EXPECT_EQ(Panel(2), "Japan...");
  // Coils 1, 0, 1, 0...: ON, GT, ON, OFF, ON, OFF, ON, OFF, ON.
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(kSwitchCoilsOn[i]);
    EXPECT_EQ(Checked(kSwitchCoilsOn[i]), i % 2 == 0);
    EXPECT_EQ(Checked(kSwitchCoilsOff[i]), i % 2 == 1);
  }
  // Coil 24576 on and 24577 off give "On Grid". The 16-character model shows as 13 characters,
  // while the serial is shown as held, hyphen, lower case and space included.
  const std::pair<const char*, const char*> texts[] = {
      {"Label_Rating", "5500"},          {"Label_ModelName", "ABCDEFGHIJKLM"},  {"Label_ModelName2", "ABCDEFGHIJKLM"},
      {"Label_ZantorSN", "AB-12cd 5678XY"}, {"Label_ZantorSN1", "AB-12cd 5678XY"}, {"Label_DSPVer", "V2.05"},
      {"Label_DSPDate", "Y18W27"},        {"Label_RedVer", "V10.00"},            {"Label_RedDate", "Y19W01"},
      {"Label_CommVer", "V1.10"},         {"Label_CommDate", "Y15W07"},          {"Label_DeratingTime", "90 min"},
      {"Label_JapanState", "On Grid"},    {"Label_JapanCountdown", "300 s"}};
  for (const auto& [label, text] : texts) EXPECT_EQ(Caption(label), text) << label;
  // Only the rating is painted as read.
  EXPECT_EQ(Colour("Label_Rating"), vcl::clBlue);
  // The version label keeps its starting colour; only the rating turns blue.
  EXPECT_EQ(Colour("Label_DSPVer"), before);
  // Reading posts no command.
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

TEST_F(JapanSetPage, StateFromBothStateCoils) {
  struct Case {
    bool Remote, StandAlone;
    const char* State;
  };
  // Remote on gives On Grid, or Stand alone when 24577 is on too; remote off gives Stop whatever
  // 24577 says.
  const Case cases[] = {{true, true, "Stand alone"}, {false, true, "Stop"}, {true, false, "On Grid"}, {false, false, "Stop"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.State);
    Coil(24576, c.Remote);
    Coil(24577, c.StandAlone);
    Mark("Label_JapanState");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_JapanState"), c.State);
    // The stand-alone radio follows coil 24577 whatever the state text is.
    EXPECT_EQ(Checked("Radio_24577SA"), c.StandAlone);
  }
}

// A coil byte of 2 is not ON for the remote switch but is stand-alone for the mode switch; in the
// state reads it names no state.
TEST_F(JapanSetPage, CoilByteTwo) {
  // Requests 1 and 2 are the first two switch coils, the remote switch and the mode switch.
  FaultAt(1, CoilByte(2));
  FaultAt(2, CoilByte(2));
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(Checked("Radio_StartOFF"));
  EXPECT_TRUE(Checked("Radio_24577SA"));

  // Counted from the requests already taken, this lands on request 15 of the next run, the first
  // state-coil read.
  FaultAt(15, CoilByte(2));
  Mark("Label_JapanState");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Caption("Label_JapanState"), "??");
}

// Replaces the edge case "an invalid reply to the first state coil shows Stop whatever the second
// says" (and "On Grid" for an invalid second reply): a state not read is not shown as read.
TEST_F(JapanSetPage, StateFromAnInvalidReplyIsNotGuessed) {
  struct Case {
    const char* What;
    size_t Request;
    bool Remote, StandAlone;
  };
  const Case cases[] = {{"first refused, second ON", 15, false, true},
                        {"first refused, second OFF", 15, true, false},
                        {"second refused, first ON", 16, true, false},
                        {"second refused, first OFF", 16, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Coil(24576, c.Remote);
    Coil(24577, c.StandAlone);
    Mark("Label_JapanState");
    Sim.ClearRequests();
    FaultAt(c.Request, Refused());
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_JapanState"), "??");
    EXPECT_EQ(Caption("Label_JapanCountdown"), "300 s");
    EXPECT_EQ(Wire().size(), 17u);
  }
}

TEST_F(JapanSetPage, InvalidRepliesSkipOnlyTheirOwnDecoding) {
  for (const char* l : {"Label_Rating", "Label_ZantorSN1", "Label_DSPVer", "Label_JapanCountdown"}) Mark(l);
  // Request 10 is the rating and request 12 the serial; the version read between and after them is
  // still decoded.
  FaultAt(10, Refused());  // rating
  FaultAt(12, Refused());  // serial
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Wire().size(), 17u);
  EXPECT_EQ(Caption("Label_Rating"), "old");
  EXPECT_EQ(Colour("Label_Rating"), vcl::clRed);
  EXPECT_EQ(Caption("Label_ZantorSN1"), "old");
  EXPECT_EQ(Caption("Label_DSPVer"), "V2.05");
  // The countdown ends the block either way.
  Mark("Label_JapanCountdown");
  FaultAt(17, Refused());
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Caption("Label_JapanCountdown"), "old");
}

TEST_F(JapanSetPage, LineLostAtTheSerialKeepsTheLaterLabels) {
  const char* later[] = {"Label_ZantorSN", "Label_ZantorSN1", "Label_DSPVer", "Label_CommDate",
                         "Label_DeratingTime", "Label_JapanState", "Label_JapanCountdown"};
  // Black: a colour the link's "??" marking of a silent inverter leaves alone.
  for (const char* l : later) Mark(l, "old", vcl::clBlack);
  // Requests 1 to 11 cover the switches, the rating and the model; request 12, the serial, is
  // where the line goes.
  LoseLineAfterModelName();
  EXPECT_EQ(Run(), 1);
  const std::vector<WireRequest> all = Requests();
  EXPECT_EQ(Wire(), std::vector<WireRequest>(all.begin(), all.begin() + 11));
  for (const char* l : later) EXPECT_EQ(Caption(l), "old") << l;
  EXPECT_EQ(Caption("Label_Rating"), "5500");
  EXPECT_EQ(Caption("Label_ModelName2"), "ABCDEFGHIJKLM");
}

// Inverter text ends at a NUL, and bytes above 127 are read in the legacy code page, as the
// identification block reads them.
TEST_F(JapanSetPage, ModelAndSerialBytesAsTheIdentificationBlockReadsThem) {
  // In this code page the bytes 0xE9 and 0xC4 are é and Ä.
  platform::SetLegacyCodePage("WINDOWS-1252");
  SetWords(false, 44032, TextWords("Mod\xE9l-1", 8));
  SetWords(true, 40975, TextWords("SN\xC4" "12", 7));
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Caption("Label_ModelName2"), "Mod\u00E9l-1");
  EXPECT_EQ(Caption("Label_ZantorSN1"), "SN\u00C412");
}

TEST_F(JapanSetPage, ContractOnEntry) {
  Mark("Label_Rating");
  // A non-zero second argument makes the block return 1 at once. A pending command or a hidden
  // group each make it return 0. None of the three sends a request, and the label keeps its text.
  EXPECT_EQ(ReadJapanSet(F->Context, 1), 1);
  F->Link.PendingCommand = 5;
  EXPECT_EQ(Run(), 0);
  F->Link.PendingCommand = 0;
  F->Bind<vcl::TPanel>("Group_JapanSet")->Visible = false;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Sim.RequestCount(), 0u);
  EXPECT_EQ(Caption("Label_Rating"), "old");
}

// ---------------- ReadJapan_RemoteCtrl ----------------

class JapanRemoteCtrlBlock : public JapanWindow {
 protected:
  void SetUp() override {
    JapanWindow::SetUp();
    Show("Group_Japan_RemoteCtrl");
  }
};

TEST_F(JapanRemoteCtrlBlock, ModeFromBitsZeroAndOne) {
  struct Case {
    uint16_t Word;
    const char* Text;
  };
  // Only bits 0 and 1 count: 0x0006 and 0xFF01 have low bits 2 and 1. 3 and 7 both have low bits
  // 3, which is not listed, so the text stays "old", yet the label is still painted blue.
  const Case cases[] = {{0, "OFF"}, {1, "ON Grid"}, {2, "Stand Alone"}, {0x0006, "Stand Alone"},
                        {0xFF01, "ON Grid"}, {3, "old"}, {7, "old"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Word);
    SetWords(false, 25409, {c.Word});
    Mark("Label_Japan_RemoteCtrlMode");
    Sim.ClearRequests();
    EXPECT_EQ(ReadJapan_RemoteCtrl(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 25409, 1}}));
    EXPECT_EQ(Panel(2), "RC J...");
    EXPECT_EQ(Caption("Label_Japan_RemoteCtrlMode"), c.Text);
    EXPECT_EQ(Colour("Label_Japan_RemoteCtrlMode"), vcl::clBlue);
  }
  // A refused read leaves text and colour.
  Mark("Label_Japan_RemoteCtrlMode");
  // A refused read leaves both the text and the red colour.
  FaultAt(1, Refused());
  EXPECT_EQ(ReadJapan_RemoteCtrl(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_Japan_RemoteCtrlMode"), "old");
  EXPECT_EQ(Colour("Label_Japan_RemoteCtrlMode"), vcl::clRed);
}

// ---------------- ReadJapanVersion and ReadJapanSet3P ----------------

class JapanVersionPages : public JapanWindow {
 protected:
  // The first 20 words of the identification window with these 15 bytes from byte 24 on.
  static Words Identification(const std::string& fromByte24) {
    // The six leading words give the versions and dates: COM V1.10 from w[0], DSP V2.05 from w[2]
    // and RED V10.00 from w[4]. The three-phase dates Y19W01, Y18W27 and Y15W07 come from w[1],
    // w[3] and w[5].
    Words w(20, 0);
    w[0] = 0x010A;
    w[1] = 0x1301;
    w[2] = 0x0205;
    w[3] = 0x121B;
    w[4] = 0x0A00;
    w[5] = 0x0F07;
    const Words serial = TextWords(fromByte24, 8);
    for (int i = 0; i < 8; ++i) w[12 + i] = serial[i];
    return w;
  }
  void Give(const std::string& serialBytes) {
    SetWords(true, 40963, Identification(serialBytes));
    SetWords(false, 44032, TextWords("ABCDEFGHIJKLMNOP", 8));
    // 0x0A00 at 25665 gives SBMS V10.00, and 0x0205 at input 1615 gives RBMS V2.05; only the
    // single-phase block reads these two.
    SetWords(false, 25665, {0x0A00});
    SetWords(true, 1615, {0x0205});
  }
};

TEST_F(JapanVersionPages, SinglePhaseVersionsSerialAndModel) {
  Show("Group_JapanVersion");
  Give("AB12-cd34EFG56");
  const vcl::TColor before = Colour("Label_JapanVersionCOM");
  EXPECT_EQ(ReadJapanVersion(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 40963, 20}, {1, 3, 44032, 8}, {1, 3, 25665, 1}, {1, 4, 1615, 1}}));
  EXPECT_EQ(Panel(2), "Jap1 V...");
  EXPECT_EQ(Caption("Label_JapanVersionCOM"), "V1.10");
  EXPECT_EQ(Caption("Label_JapanVersionDSP"), "V2.05");
  EXPECT_EQ(Caption("Label_JapanVersionSBMS"), "V10.00");
  EXPECT_EQ(Caption("Label_JapanVersionRBMS"), "V2.05");
  // The hyphen and the lower-case letters are dropped from "AB12-cd34EFG56".
  EXPECT_EQ(Caption("Label_Japan1P_SN"), "AB1234EFG56");
  EXPECT_EQ(Caption("Label_Japan1P_MN"), "ABCDEFGHIJKLM");
  EXPECT_EQ(Colour("Label_JapanVersionCOM"), before);
}

TEST_F(JapanVersionPages, ThreePhaseVersionsDatesSerialAndModel) {
  Show("Group_JapanSet3P");
  Give("AB12-cd34EFG56");
  // The three-phase block makes only the window and model reads.
  EXPECT_EQ(ReadJapanSet3P(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 40963, 20}, {1, 3, 44032, 8}}));
  EXPECT_EQ(Panel(2), "Jap3...");
  const std::pair<const char*, const char*> texts[] = {
      {"Label_Version_COMM", "V1.10"}, {"Label_Date_COMM", "Y19W01"},         {"Label_Version_DSP", "V2.05"},
      {"Label_Date_DSP", "Y18W27"},    {"Label_Version_RED", "V10.00"},       {"Label_Date_RED", "Y15W07"},
      {"Label_InvSN3", "AB1234EFG56"}, {"Label_Japan3P_ModelName", "ABCDEFGHIJKLM"}};
  for (const auto& [label, text] : texts) EXPECT_EQ(Caption(label), text) << label;
}

// Replaces the edge case "a serial of 14 valid characters followed by a digit or capital in the high
// byte of word 19 shows 15 characters": the serial is bytes 24 to 37, as the identification block
// reads it, and the byte after it is not part of it.
TEST_F(JapanVersionPages, SerialStopsAtItsFourteenthByte) {
  Show("Group_JapanVersion");
  Show("Group_JapanSet3P");
  struct Case {
    const char* Bytes;  // from byte 24 on, 15 of them
    const char* Serial;
  };
  // In the first three rows the fifteenth byte is a character the filter would keep, yet it is not
  // shown.
  const Case cases[] = {{"ABCDEFGH1234569", "ABCDEFGH123456"},
                        {"ABCDEFGH123456Z", "ABCDEFGH123456"},
                        {"ABCDEFGH123456@", "ABCDEFGH123456"},
                        // the hyphen and the lower-case letters dropped, the fifteenth byte too
                        {"AB12-cd34EFG567", "AB1234EFG56"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Bytes);
    Give(c.Bytes);
    EXPECT_EQ(ReadJapanVersion(F->Context, 0), 0);
    EXPECT_EQ(ReadJapanSet3P(F->Context, 0), 0);
    EXPECT_EQ(Caption("Label_Japan1P_SN"), c.Serial);
    EXPECT_EQ(Caption("Label_InvSN3"), c.Serial);
  }
}

TEST_F(JapanVersionPages, InvalidRepliesSkipTheirLabels) {
  Show("Group_JapanVersion");
  Show("Group_JapanSet3P");
  Give("AB12");
  for (const char* l : {"Label_JapanVersionCOM", "Label_Japan1P_SN", "Label_JapanVersionRBMS", "Label_Version_COMM",
                        "Label_Japan3P_ModelName"})
    Mark(l);
  // Requests 1 and 4 are the identification window and the RBMS read. The COM version and the
  // serial stay "old", while the model from request 2 is shown.
  FaultAt(1, Refused());
  FaultAt(4, Refused());
  EXPECT_EQ(ReadJapanVersion(F->Context, 0), 0);
  EXPECT_EQ(Wire().size(), 4u);
  EXPECT_EQ(Caption("Label_JapanVersionCOM"), "old");
  EXPECT_EQ(Caption("Label_Japan1P_SN"), "old");
  EXPECT_EQ(Caption("Label_Japan1P_MN"), "ABCDEFGHIJKLM");
  EXPECT_EQ(Caption("Label_JapanVersionRBMS"), "old");

  Sim.ClearRequests();
  // Request 1 of the three-phase block is the window again; its model read still fills its label.
  FaultAt(1, Refused());
  EXPECT_EQ(ReadJapanSet3P(F->Context, 0), 0);
  EXPECT_EQ(Wire().size(), 2u);
  EXPECT_EQ(Caption("Label_Version_COMM"), "old");
  EXPECT_EQ(Caption("Label_Japan3P_ModelName"), "ABCDEFGHIJKLM");
}

// ---------------- ReadUserSetJapan3P ----------------

class JapanUser3P : public JapanWindow {
 protected:
  void SetUp() override {
    JapanWindow::SetUp();
    Show("Group_UserSetJapan3P");
    Give();
  }
  void Give() {
    Coil(24641, true);
    Coil(24642, false);
    SetWords(false, 33648, {1});
    Coil(24576, true);
    Words relay(10, 0);
    // Register 48154 is read as a 10-word block. 350 shows as "3 sec", divided by 100 and cut to
    // whole seconds. relay[4] is register 48158, whose 0x0002 sets the manual return. relay[9]
    // gives InvID 5.
    relay[0] = 350;
    relay[4] = 0x0002;
    relay[9] = 0x0005;
    SetWords(false, 48154, relay);
    SetWords(false, 25411, {1});
    Words levels(21, 0);
    // Each voltage is divided by 10 and each time by 100, and the frequencies are divided by 100:
    // 1150 gives 115.0 V, 100 gives 1.00 Sec, 6150 gives 61.50 Hz and 5850 gives 58.50 Hz.
    levels[0] = 1150;
    levels[1] = 100;
    levels[3] = 800;
    levels[4] = 200;
    levels[16] = 6150;
    levels[17] = 50;
    levels[19] = 5850;
    levels[20] = 300;
    SetWords(false, 33552, levels);
    // 0x2E = 46 checks the 60 Hz radio. The middle word 0 gives Disable, and 0x14 = 20 gives "20
    // %".
    SetWords(false, 797, {0x002E, 0, 0x0014});
    SetWords(false, 48514, {600});
    // 8 gives the third voltage-suppression text; 1070, 95, 1090 and 50 below give 107.0 V, 0.95,
    // 109.0 V and 50%.
    SetWords(false, 33616, {8});
    SetWords(false, 48790, {1070, 95, 1090, 50});
    SetWords(false, 48769, {95});
  }
  int Run() {
    Sim.ClearRequests();
    return ReadUserSetJapan3P(F->Context, 0);
  }
  static std::vector<WireRequest> Requests() {
    // The first request reads coils 24641 and 24642 together, as two bits of one reply byte.
    return {{1, 1, 24641, 2}, {1, 3, 33648, 1}, {1, 1, 24576, 1}, {1, 3, 48154, 10},
            {1, 3, 25411, 1}, {1, 3, 33552, 21}, {1, 3, 797, 3},   {1, 3, 48514, 1},
            {1, 3, 33616, 1}, {1, 3, 48790, 4},  {1, 3, 48769, 1}};
  }
  bool Enabled() const { return F->Bind<vcl::TButton>("Btn_Japan3P_GridUnlock")->Enabled.Get(); }
};

TEST_F(JapanUser3P, ElevenRequestsFillTheSettings) {
  // The button is disabled first, so Enabled below shows that this run enabled it from the unlock
  // word 1.
  F->Bind<vcl::TButton>("Btn_Japan3P_GridUnlock")->Enabled = false;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Wire(), Requests());
  EXPECT_EQ(Panel(2), "J.U 3P...");
  const std::pair<const char*, const char*> texts[] = {
      {"Label_Japan3P_RunST_Mode", "能動方式"},
      {"Label_Japan3P_ReclosureTime", "3 sec"},
      {"Label_Japan3P_InvID", "5"},
      {"Label_Japan3P_UHighOff", "115.0 V"},
      {"Label_Japan3P_UHighOffTime", "1.00 Sec"},
      {"Label_Japan3P_ULowOff", "80.0 V"},
      {"Label_Japan3P_ULowOffTime", "2.00 Sec"},
      {"Label_Japan3P_FHighOff", "61.50 Hz"},
      {"Label_Japan3P_FHighOffTime", "0.50 Sec"},
      {"Label_Japan3P_FLowOff", "58.50 Hz"},
      {"Label_Japan3P_FLowOffTime", "3.00 Sec"},
      {"Label_Japan3P_ActivePowerMode", "Disable"},
      {"Label_Japan3P_PowerManage", "20 %"},
      {"Label_Japan3P_PowerManageTime", "600 sec"},
      {"Label_Japan3P_VoltageSuppressionMode", "系統電圧上昇抑"},
      {"Label_Japan3P_ReactiveStartVoltage", "107.0 V"},
      {"Label_Japan3P_ReactivePF", "0.95"},
      {"Label_Japan3P_ReactiveSuppressVoltage", "109.0 V"},
      {"Label_Japan3P_SuppressLevel", "50%"},
      {"Label_Japan3P_PowerSuppress", "Ind 0.95"},
  };
  for (const auto& [label, text] : texts) {
    EXPECT_EQ(Caption(label), text) << label;
    EXPECT_EQ(Colour(label), vcl::clBlue) << label;
  }
  EXPECT_TRUE(Checked("Radio_Japan3P_InsulationON"));
  EXPECT_TRUE(Checked("Radio_Japan3P_GroundCurrentOFF"));
  EXPECT_TRUE(Checked("Radio_Japan3P_RemoteON"));
  EXPECT_TRUE(Checked("Radio_Japan3P_GridLockON"));
  EXPECT_TRUE(Checked("Radio_Japan3P_Country60Hz"));
  EXPECT_FALSE(Checked("Radio_Japan3P_Country50Hz"));
  EXPECT_TRUE(Enabled());
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

TEST_F(JapanUser3P, TwoCoilsInOneByte) {
  struct Case {
    bool Insulation, Ground;
  };
  // All four combinations are run, so neither coil's bit can stand in for the other's.
  for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
    SCOPED_TRACE(std::to_string(c.Insulation) + std::to_string(c.Ground));
    Coil(24641, c.Insulation);
    Coil(24642, c.Ground);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Checked("Radio_Japan3P_InsulationON"), c.Insulation);
    EXPECT_EQ(Checked("Radio_Japan3P_InsulationOFF"), !c.Insulation);
    EXPECT_EQ(Checked("Radio_Japan3P_GroundCurrentON"), c.Ground);
    EXPECT_EQ(Checked("Radio_Japan3P_GroundCurrentOFF"), !c.Ground);
  }
}

// Each case changes one register from the defaults and checks one label; "old" is what a code the
// block does not list leaves.
TEST_F(JapanUser3P, CodesAndNumbers) {
  struct Case {
    int Register;
    Words Value;
    const char* Label;
    const char* Text;
  };
  // InvID 0x0100 giving 1 and 0xFFFF giving 510 both fit the sum of the word's two bytes, and 199
  // gives "1 sec". Voltage-suppression words 0x0107 (1 + 7) and 0x0800 (8 + 0) give the same text
  // as 8, and 2 is unlisted. Run mode 7 gives the same text as 3. -32768 shows as Cap 327.68.
  const Case cases[] = {
      {33648, {0}, "Label_Japan3P_RunST_Mode", "OFF"},
      {33648, {2}, "Label_Japan3P_RunST_Mode", "受動方式"},
      {33648, {3}, "Label_Japan3P_RunST_Mode", "能動方式&&受動方式"},
      {33648, {7}, "Label_Japan3P_RunST_Mode", "能動方式&&受動方式"},
      {48154, {199, 0, 0, 0, 0, 0, 0, 0, 0, 0x0100}, "Label_Japan3P_ReclosureTime", "1 sec"},
      {48154, {199, 0, 0, 0, 0, 0, 0, 0, 0, 0x0100}, "Label_Japan3P_InvID", "1"},
      {48154, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFF}, "Label_Japan3P_InvID", "510"},
      {797, {0x002D, 1, S(-10)}, "Label_Japan3P_ActivePowerMode", "Enable"},
      {797, {0x002D, 1, S(-10)}, "Label_Japan3P_PowerManage", "-10 %"},
      {33616, {0}, "Label_Japan3P_VoltageSuppressionMode", "OFF"},
      {33616, {1}, "Label_Japan3P_VoltageSuppressionMode", "力率一定制御"},
      {33616, {0x0107}, "Label_Japan3P_VoltageSuppressionMode", "系統電圧上昇抑"},
      {33616, {2}, "Label_Japan3P_VoltageSuppressionMode", "old"},
      {33616, {0x0800}, "Label_Japan3P_VoltageSuppressionMode", "系統電圧上昇抑"},
      {48769, {S(-95)}, "Label_Japan3P_PowerSuppress", "Cap 0.95"},
      {48769, {0}, "Label_Japan3P_PowerSuppress", "Ind 0.00"},
      {48769, {S(-32768)}, "Label_Japan3P_PowerSuppress", "Cap 327.68"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Label) + " " + std::to_string(c.Register));
    // Give restores the defaults each row, so only this row's register differs.
    Give();
    SetWords(false, c.Register, c.Value);
    Mark(c.Label);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Caption(c.Label), c.Text);
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
  }
}

TEST_F(JapanUser3P, CountryRadiosByByteSum) {
  struct Case {
    uint16_t Word;
    bool Hz50, Hz60;
  };
  // Again the two bytes are summed: 45 checks 50 Hz and 46 checks 60 Hz. 0x012C gives 1 + 44 = 45
  // and 0x012D gives 46, while 47 and 0 check neither radio.
  const Case cases[] = {{45, true, false}, {46, false, true}, {0x012C, true, false}, {0x012D, false, true},
                        {47, false, false}, {0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Word);
    // Both radios are cleared first, so a row that checks neither is seen as such.
    F->Bind<vcl::TRadioButton>("Radio_Japan3P_Country50Hz")->Checked = false;
    F->Bind<vcl::TRadioButton>("Radio_Japan3P_Country60Hz")->Checked = false;
    SetWords(false, 797, {c.Word, 0, 20});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Checked("Radio_Japan3P_Country50Hz"), c.Hz50);
    EXPECT_EQ(Checked("Radio_Japan3P_Country60Hz"), c.Hz60);
  }
}

TEST_F(JapanUser3P, ReturnModeAndGridUnlock) {
  struct Case {
    uint16_t ReturnWord, UnlockWord;
    bool Manual, Unlock;
  };
  // The return is manual for 0x0002 and 0xFF02 and not for 0x0001 and 0xFFFD. Unlock is enabled
  // for 1 and 3 but not for 0 and 0xFFFE.
  const Case cases[] = {{0x0002, 1, true, true}, {0x0001, 0, false, false}, {0xFF02, 0xFFFE, true, false},
                        {0xFFFD, 0x0003, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ReturnWord);
    SetWords(false, 48158, {c.ReturnWord});
    SetWords(false, 25411, {c.UnlockWord});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Checked("Radio_Japan3P_GridLockON"), c.Manual);
    EXPECT_EQ(Checked("Radio_Japan3P_GridLockOFF"), !c.Manual);
    EXPECT_EQ(Enabled(), c.Unlock);
  }
}

// A label an entry handler painted red is painted blue by the next valid read; a refused read
// leaves texts, colours and the button as they were, and the later requests still go out.
TEST_F(JapanUser3P, RefusedRepliesLeaveWhatTheyWouldSet) {
  Mark("Label_Japan3P_PowerManage", "77 %");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Caption("Label_Japan3P_PowerManage"), "20 %");
  EXPECT_EQ(Colour("Label_Japan3P_PowerManage"), vcl::clBlue);

  Mark("Label_Japan3P_PowerManage", "77 %");
  Mark("Label_Japan3P_InvID");
  Mark("Label_Japan3P_PowerSuppress");
  F->Bind<vcl::TButton>("Btn_Japan3P_GridUnlock")->Enabled = false;
  Sim.ClearRequests();
  // Requests 4, 5, 7 and 11 are the reads at 48154, 25411, 797 and 48769, the last being the
  // power-suppress word.
  FaultAt(4, Refused());
  FaultAt(5, Refused());
  FaultAt(7, Refused());
  FaultAt(11, Refused());
  EXPECT_EQ(ReadUserSetJapan3P(F->Context, 0), 0);
  EXPECT_EQ(Wire(), Requests());
  EXPECT_EQ(Caption("Label_Japan3P_PowerManage"), "77 %");
  EXPECT_EQ(Colour("Label_Japan3P_PowerManage"), vcl::clRed);
  EXPECT_EQ(Caption("Label_Japan3P_InvID"), "old");
  EXPECT_EQ(Caption("Label_Japan3P_PowerSuppress"), "old");
  EXPECT_FALSE(Enabled());
  // Request 10 is answered, so its label is still decoded between the refusals.
  EXPECT_EQ(Caption("Label_Japan3P_SuppressLevel"), "50%");
}

TEST_F(JapanUser3P, LineLostEndsTheBlock) {
  Mark("Label_Japan3P_UHighOff");
  // The port closes after request 5. InvID comes from request 4 and is shown, while the voltage
  // levels of request 6 are never read.
  PostWhen([this] { return Sim.RequestCount() >= 5; }, [this] { Sim.ClosePort(); });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Wire().size(), 5u);
  EXPECT_EQ(Caption("Label_Japan3P_InvID"), "5");
  EXPECT_EQ(Caption("Label_Japan3P_UHighOff"), "old");
}

// ---------------- whole passes through the open button ----------------

class JapanPagesPolling : public JapanWindow {
 protected:
  void SetUp() override {
    JapanWindow::SetUp();
    // The port is closed first, so the pass starts only from the open button.
    F->Link.SerialPort.Close();
    ReadyToOpen();
  }
  void Open() { F->Bind<vcl::TSpeedButton>("OpenPort")->Click(); }
  void CloseWhen(std::function<bool()> cond) {
    PostWhen(std::move(cond), [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  }
  void GiveJapanSet(const std::string& serial) {
    for (int i = 0; i < 9; ++i) Coil(kSwitchCoils[i], i % 2 == 0);
    SetWords(false, 33597, {5500});
    SetWords(false, 44032, TextWords("ABCDEFGHIJKLMNOP", 8));
    SetWords(true, 40975, TextWords(serial, 7));
    SetWords(true, 1040, {0x0205, 0x121B, 0x0A00, 0x1301, 0x010A, 0x0F07});
    SetWords(true, 20840, {90});
    SetWords(true, 1049, {300});
  }
  static std::vector<WireRequest> JapanSetRequests() {
    return {{1, 1, 24576, 1}, {1, 1, 24577, 1}, {1, 1, 24595, 1}, {1, 1, 24642, 1}, {1, 1, 24649, 1},
            {1, 1, 24617, 1}, {1, 1, 24626, 1}, {1, 1, 24609, 1}, {1, 1, 24641, 1}, {1, 3, 33597, 1},
            {1, 3, 44032, 8}, {1, 4, 40975, 7}, {1, 4, 1040, 6},   {1, 4, 20840, 1}, {1, 1, 24576, 1},
            {1, 1, 24577, 1}, {1, 4, 1049, 1}};
  }
};

TEST_F(JapanPagesPolling, JapanSetPassInOrder) {
  Show("Group_JapanSet");
  GiveJapanSet("AB-12cd 5678XY");
  // The countdown is the 17th request, so closing on its text lets the whole block finish first.
  CloseWhen([this] { return Caption("Label_JapanCountdown") == "300 s"; });
  Open();
  const std::vector<WireRequest> want = JapanSetRequests();
  const std::vector<WireRequest> wire = Wire();
  // More requests may go out before the close takes effect, so only the first 17 are compared.
  ASSERT_GE(wire.size(), want.size());
  EXPECT_EQ(std::vector<WireRequest>(wire.begin(), wire.begin() + 17), want);
  EXPECT_EQ(Caption("Label_JapanState"), "On Grid");
  EXPECT_TRUE(F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get());
}

TEST_F(JapanPagesPolling, LineLostAtRequestTwelveSendsNothingMore) {
  Show("Group_JapanSet");
  GiveJapanSet("AB-12cd 5678XY");
  const char* later[] = {"Label_ZantorSN1", "Label_DSPVer", "Label_DeratingTime", "Label_JapanState",
                         "Label_JapanCountdown"};
  for (const char* l : later) Mark(l, "old", vcl::clBlack);
  LoseLineAfterModelName();
  Open();
  const std::vector<WireRequest> want = JapanSetRequests();
  // Only 11 requests go out over the whole run: after the loss nothing more is sent and no new
  // pass starts.
  EXPECT_EQ(Wire(), std::vector<WireRequest>(want.begin(), want.begin() + 11));
  for (const char* l : later) EXPECT_EQ(Caption(l), "old") << l;
  EXPECT_EQ(Caption("Label_ModelName2"), "ABCDEFGHIJKLM");
  // The cycle ended and the port is closed.
  EXPECT_TRUE(F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get());
}

// The identification block filters the serial; the Japan Set block, later in the pass, shows it as
// the inverter holds it, and that is what the Main page keeps at the end of the pass.
TEST_F(JapanPagesPolling, MainPageSerialIsTheJapanSetText) {
  Show("Group_Version");
  Show("Group_JapanSet");
  SetWords(true, 40963, polltest::IdentificationWords());  // serial "AB-12 c"
  GiveJapanSet("AB-12 c");
  std::string afterVersion;
  // Panel 2 reads "Japan..." once the Japan Set block starts, before it rewrites the serial, so
  // afterVersion holds the identification block's filtered text.
  PostWhen([this] { return Panel(2) == "Japan..."; }, [this, &afterVersion] { afterVersion = Caption("Label_ZantorSN"); });
  CloseWhen([this] { return Caption("Label_JapanCountdown") == "300 s"; });
  Open();
  EXPECT_EQ(afterVersion, "AB12");
  EXPECT_EQ(Caption("Label_ZantorSN"), "AB-12 c");
  EXPECT_EQ(Caption("Label_ZantorSN1"), "AB-12 c");
  EXPECT_EQ(Caption("Label_ModelName"), "ABCDEFGHIJKLM");
}

TEST_F(JapanPagesPolling, UserSettingPassInOrder) {
  Show("Group_UserSetJapan3P");
  Coil(24641, true);
  Coil(24642, true);
  Coil(24576, false);
  // Every register word is 1 except the power-suppress word, -95; the close waits for that text,
  // the last of the 11 reads.
  for (auto [reg, count] : std::vector<std::pair<int, int>>{{33648, 1}, {48154, 10}, {25411, 1}, {33552, 21},
                                                            {797, 3},   {48514, 1},  {33616, 1}, {48790, 4}})
    SetWords(false, reg, Words(static_cast<size_t>(count), 1));
  SetWords(false, 48769, {S(-95)});
  CloseWhen([this] { return Caption("Label_Japan3P_PowerSuppress") == "Cap 0.95"; });
  Open();
  const std::vector<WireRequest> want{{1, 1, 24641, 2}, {1, 3, 33648, 1}, {1, 1, 24576, 1}, {1, 3, 48154, 10},
                                      {1, 3, 25411, 1}, {1, 3, 33552, 21}, {1, 3, 797, 3},   {1, 3, 48514, 1},
                                      {1, 3, 33616, 1}, {1, 3, 48790, 4},  {1, 3, 48769, 1}};
  const std::vector<WireRequest> wire = Wire();
  ASSERT_GE(wire.size(), want.size());
  EXPECT_EQ(std::vector<WireRequest>(wire.begin(), wire.begin() + 11), want);
  EXPECT_TRUE(Checked("Radio_Japan3P_InsulationON"));
  EXPECT_TRUE(Checked("Radio_Japan3P_GroundCurrentON"));
  // Coil 24576 is off, and run-mode word 1 gives the same text as the default.
  EXPECT_TRUE(Checked("Radio_Japan3P_RemoteOFF"));
  EXPECT_EQ(Caption("Label_Japan3P_RunST_Mode"), "能動方式");
}

}  // namespace
