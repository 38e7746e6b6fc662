// The Config page status blocks (derating and fan captions, EPO, country, AC terminal) on the real
// window against the test inverter: called directly for their edge cases, and polled through the
// open button for what a pass sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/ConfigStatus.h"
#include "blocks/ConfigStatusFixture.h"
#include "blocks/PassTable.h"
#include "sim/SimCrc.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

// Expected captions of Label_DerateRecord1 to Label_DerateRecord8 in order; the derating test
// pairs entry i with label i+1 and with bit i+1 of the status word.
const char* const kDerating[] = {"Thermal", "OPV", "Vin", "OPV_Lo", "PM", "P(F)", "Ramp up", "Others"};

// Pads a number to two digits, so 7 gives "07" and 31 gives "31", to build the fan label names
// Label_FanInt00 to Label_FanExt31.
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Every reply to unit 1 is an exception reply ("illegal function"): no read of the block is valid.
sim::Fault AllInvalid(int times) { return sim::Fault::Of(sim::FaultKind::Exception, 1).Repeat(times); }

// Each test starts on a window whose link is opened directly and whose groups are shown, so a
// block can be called on its own without a poll cycle.
class ConfigStatus : public polltest::ConfigStatusTest {
 protected:
  void SetUp() override {
    ConfigStatusTest::SetUp();
    OpenLinkDirect();
    ShowGroups();
  }
  // Converts a zero-based index to the one-based label name, so 0 gives Label_DerateRecord1 and 7
  // gives Label_DerateRecord8.
  std::string DerateLabel(int i) const { return "Label_DerateRecord" + std::to_string(i + 1); }
  // Paints a marker colour over labels so a test can tell afterwards whether a block repainted
  // them.
  void PaintAll(const std::vector<std::string>& names, vcl::TColor c) {
    for (const std::string& n : names) F->Bind<vcl::TLabel>(n)->Font->Color = c;
  }
  // Returns 64 names, the 32 internal captions F00..F31 first and then the 32 external ones, so a
  // check covers every fan caption, not only the set bits.
  std::vector<std::string> FanLabels() const {
    std::vector<std::string> out;
    for (const char* box : {"Label_FanInt", "Label_FanExt"})
      for (int n = 0; n < 32; ++n) out.push_back(box + Two(n));
    return out;
  }
};

// ---- the caption blocks ----

TEST_F(ConfigStatus, DeratingCaptionsFollowBitsOneToEight) {
  const vcl::TColor red = vcl::RGB(250, 0, 0);
  ASSERT_NE(kSetBitRed, vcl::clRed);  // the link's "??" marking must not take them for pending values
  // The block's red must be exactly this RGB value, which the colour checks below compare against.
  ASSERT_EQ(kSetBitRed, red);
  struct Case {
    uint16_t Word;
    unsigned RedMask;  // bit i: caption i+1 (Thermal .. Others) red
  };
  const Case cases[] = {
      {0x0101, 0x80},  // "Others" only
      {0x0001, 0x00},  // bit 0 is not shown
      {0xFE00, 0x00},  // bits 9-15 are not shown
      {0xFF00, 0x80},  // bit 8 is
      {0x01FE, 0xFF},
      {0x0006, 0x03},  // Thermal, OPV
      {0x0000, 0x00},
  };
  // The captions are checked once, before any case, to confirm the label-to-bit mapping the cases
  // rely on.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Caption(DerateLabel(i).c_str()), kDerating[i]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Word);
    Sim.ClearRequests();
    // The first argument true serves the word as an input register, which is why the wire shows
    // function 4.
    SetWords(true, 20991, {c.Word});
    ASSERT_EQ(ReadDeratingRecords(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 20991, 1}}));
    EXPECT_EQ(Panel(2), "Derating...");
    // Bit i+1 of the word drives caption i, and bit 0 and bits 9-15 are ignored. Example: 0x0006
    // sets bits 1 and 2, giving RedMask 0x03, so Thermal and OPV are red and the other six are
    // clBtnFace.
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(Colour(DerateLabel(i)), (c.RedMask >> i) & 1 ? red : vcl::clBtnFace) << kDerating[i];
  }
}

// Four input words give 64 bits: word 0 bit n is FanInt n, word 1 bit n is FanInt n+16, word 2 bit
// n is FanExt n, and word 3 bit n is FanExt n+16. For example {0x0300, 0x0004, 0x0100, 0x0010}
// gives Int08, Int09, Int18, Ext08 and Ext20.
TEST_F(ConfigStatus, FanCaptionsFollowTheirBits) {
  struct Case {
    std::vector<uint16_t> Words;
    std::vector<std::string> Red;
  };
  const std::vector<Case> cases = {
      {{0, 0x8000, 0x0001, 0}, {"Label_FanInt31", "Label_FanExt00"}},
      {{0x0001, 0, 0, 0x8000}, {"Label_FanInt00", "Label_FanExt31"}},
      {{0x0300, 0x0004, 0x0100, 0x0010}, {"Label_FanInt08", "Label_FanInt09", "Label_FanInt18", "Label_FanExt08",
                                          "Label_FanExt20"}},
      {{0, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Red.empty() ? "none" : c.Red.front());
    Sim.ClearRequests();
    SetWords(true, 53297, c.Words);
    ASSERT_EQ(ReadFanFail(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 53297, 4}}));
    EXPECT_EQ(Panel(2), "Fan Fail...");
    for (const std::string& n : FanLabels()) {
      // Any label not listed must be clBtnFace, so each case also catches a bit painted where none
      // is set.
      const bool red = std::find(c.Red.begin(), c.Red.end(), n) != c.Red.end();
      EXPECT_EQ(Colour(n), red ? kSetBitRed : vcl::clBtnFace) << n;
    }
  }
  // Internal and external captions read F00 to F31 in their boxes.
  EXPECT_EQ(Caption("Label_FanInt31"), "F31");
  EXPECT_EQ(Caption("Label_FanExt00"), "F00");
  // Ext00 must sit in Group_FanOut and Int31 in Group_FanInt, so both sets of captions can share
  // the F00..F31 texts without being confused.
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_FanExt00")->Parent, F->FindComponent("Group_FanOut"));
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_FanInt31")->Parent, F->FindComponent("Group_FanInt"));
}

// Every bit is set in the simulator and every caption is painted green first, so a block that used
// an invalid reply would paint them red or clBtnFace.
TEST_F(ConfigStatus, InvalidStatusReplyLeavesEveryCaptionColour) {
  std::vector<std::string> derating;
  for (int i = 0; i < 8; ++i) derating.push_back(DerateLabel(i));
  SetWords(true, 20991, {0xFFFF});
  SetWords(true, 53297, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF});
  PaintAll(derating, vcl::clGreen);
  PaintAll(FanLabels(), vcl::clGreen);
  // Two exception replies cover the single request of each of the two blocks, and both blocks
  // still return 0.
  Sim.PushFault(AllInvalid(2));
  EXPECT_EQ(ReadDeratingRecords(F->Context, 0), 0);
  EXPECT_EQ(ReadFanFail(F->Context, 0), 0);
  for (const std::string& n : derating) EXPECT_EQ(Colour(n), vcl::clGreen) << n;
  for (const std::string& n : FanLabels()) EXPECT_EQ(Colour(n), vcl::clGreen) << n;
}

// ---- EPO and AC terminal ----

TEST_F(ConfigStatus, EpoPolarity) {
  // The cases show that any nonzero word reads "Normal Open" and zero reads "Normal Close": 2 and
  // 0xFFFF do so for EPO1, and 1 does so for EPO2.
  struct Case {
    uint16_t Epo1, Epo2;
    const char *Text1, *Text2;
  };
  const Case cases[] = {
      {2, 0, "Normal Open", "Normal Close"},
      {0, 1, "Normal Close", "Normal Open"},
      {0xFFFF, 0, "Normal Open", "Normal Close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Epo1);
    Sim.ClearRequests();
    PaintAll({"Label_EPO1_Mode", "Label_EPO2_Mode"}, vcl::clRed);
    // Two holding registers from 33603 hold EPO1 and then EPO2. The labels are painted red first
    // so that the blue checked below proves they were read back.
    SetWords(false, 33603, {c.Epo1, c.Epo2});
    ASSERT_EQ(ReadEPO(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33603, 2}}));
    EXPECT_EQ(Panel(2), "EPO...");
    EXPECT_EQ(Caption("Label_EPO1_Mode"), c.Text1);
    EXPECT_EQ(Caption("Label_EPO2_Mode"), c.Text2);
    EXPECT_EQ(Colour("Label_EPO1_Mode"), vcl::clBlue);
    EXPECT_EQ(Colour("Label_EPO2_Mode"), vcl::clBlue);
  }
  // An invalid reply leaves both as they were.
  PaintAll({"Label_EPO1_Mode", "Label_EPO2_Mode"}, vcl::clRed);
  // The last case left EPO1 at 0xFFFF ("Normal Open"), so an ignored reply keeps that text and the
  // red painted just before.
  Sim.PushFault(AllInvalid(1));
  ASSERT_EQ(ReadEPO(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_EPO1_Mode"), "Normal Open");
  EXPECT_EQ(Colour("Label_EPO1_Mode"), vcl::clRed);
}

TEST_F(ConfigStatus, AcTerminalChoosesItsRadioWithoutAMousePress) {
  // Counts mouse presses on both radios, so the test proves the block selects by setting Checked
  // rather than by anything that would act as a user click.
  int pressed = 0;
  for (const char* r : {"Radio_3P3W", "Radio_3P4W"})
    F->Bind<vcl::TRadioButton>(r)->OnMouseDown = [&pressed](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int,
                                                            int) { ++pressed; };
  // A coil reply's first data byte: 1, 0, and a value no coil read gives (2).
  auto coilReply = [](uint8_t byte) {
    // A coil-read reply frame: unit 1, function 1, a byte count of 1, then the data byte. The CRC
    // is appended so the frame is accepted as valid.
    std::vector<uint8_t> f{1, 1, 1, byte};
    sim::AppendCrc(f);
    return f;
  };
  struct Case {
    uint8_t Byte;
    const char* Checked;
    const char* Unchecked;
  };
  // Only byte 1 selects 3P3W, while 0 and 2 both select 3P4W. The final case of 1 switches back,
  // so both directions of the change are covered.
  const Case cases[] = {{1, "Radio_3P3W", "Radio_3P4W"}, {0, "Radio_3P4W", "Radio_3P3W"}, {2, "Radio_3P4W", "Radio_3P3W"},
                        {1, "Radio_3P3W", "Radio_3P4W"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Byte));
    Sim.ClearRequests();
    // The Garbage fault carries the hand-made frame as the reply to the next request, which lets
    // the test send a byte that no real coil would.
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Garbage, 0, coilReply(c.Byte)));
    ASSERT_EQ(ReadAcTerminal(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24649, 1}}));
    EXPECT_EQ(Panel(2), "AcTerminal...");
    EXPECT_TRUE(Checked(c.Checked));
    EXPECT_FALSE(Checked(c.Unchecked));
  }
  EXPECT_EQ(pressed, 0);
  // A pending command of zero shows that checking a radio through the read queued no write.
  EXPECT_EQ(F->Link.PendingCommand, 0u);
  // From the inverter's own coil, and an invalid reply that changes neither.
  Sim.SetCoil(1, 24648, false);
  ASSERT_EQ(ReadAcTerminal(F->Context, 0), 0);
  EXPECT_TRUE(Checked("Radio_3P4W"));
  Sim.PushFault(AllInvalid(1));
  ASSERT_EQ(ReadAcTerminal(F->Context, 0), 0);
  EXPECT_TRUE(Checked("Radio_3P4W"));
  EXPECT_FALSE(Checked("Radio_3P3W"));
}

// ---- country ----

class ConfigCountry : public ConfigStatus {
 protected:
  // ServeSettings(0) loads the values SixRequestsInOrder expects, with country code 0, and
  // ServeMask supplies what the 20-word input read at 41269 answers when the name list is
  // reloaded.
  void SetUp() override {
    ConfigStatus::SetUp();
    ServeSettings(0);
    ServeMask();
  }
  // Every country test calls the block with the same second argument and a stop flag of 0.
  int Run() { return ReadCountry(F->Context, 0x1234, 0); }
  // Faults for the six requests of the block, in order: true answers with an exception reply.
  void Script(const std::vector<bool>& invalid) {
    // One fault per request, in order. FaultKind::None lets a request be answered normally, so
    // that later entries stay aligned with their requests.
    for (bool bad : invalid)
      Sim.PushFault(bad ? AllInvalid(1) : sim::Fault::Of(sim::FaultKind::None));
  }
  // Marks a label red with known text, so a block that skips it leaves both visible.
  void Reset(const char* label, const char* text = "kept") {
    auto* l = F->Bind<vcl::TLabel>(label);
    l->Caption = text;
    l->Font->Color = vcl::clRed;
  }
};

TEST_F(ConfigCountry, SixRequestsInOrder) {
  ASSERT_EQ(Run(), 0);
  // Six holding reads in this order: country, language, 48154, 48153, inverter ID, baud rate.
  // ReclosureTime relies on this order through its Script positions.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{
                        {1, 3, 48161, 1}, {1, 3, 48162, 1}, {1, 3, 48154, 1}, {1, 3, 48153, 1}, {1, 3, 48163, 1},
                        {1, 3, 33821, 1}}));
  EXPECT_EQ(Panel(2), "Country...");
  const std::pair<const char*, const char*> shown[] = {{"Label_Country", "DEFAULT"},
                                                       {"Label_LanguageSelect", "German"},
                                                       {"Label_ReclosureSet", "600 sec"},
                                                       {"Label_InverterID", "7"},
                                                       {"Label_Baudrate", "19200"}};
  for (const auto& [label, text] : shown) {
    EXPECT_EQ(Caption(label), text) << label;
    EXPECT_EQ(Colour(label), vcl::clBlue) << label;
  }
}

TEST_F(ConfigCountry, LanguageAndBaudCodes) {
  // Codes 6 and 0xFFFF have no name; they give an empty caption but are still painted blue as read
  // back.
  const char* const languages[] = {"English", "German", "French", "Italian", "Spanish", "Nederlands", "", ""};
  const uint16_t languageCodes[] = {0, 1, 2, 3, 4, 5, 6, 0xFFFF};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(languageCodes[i]);
    Reset("Label_LanguageSelect");
    SetWords(false, 48162, {languageCodes[i]});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_LanguageSelect"), languages[i]);
    EXPECT_EQ(Colour("Label_LanguageSelect"), vcl::clBlue);
  }
  struct Baud {
    uint16_t Code;
    const char* Text;  // "kept": the text stays
  };
  // Codes 5 and 0xFFFF leave the previous text, yet the label still turns blue because a valid
  // reply did arrive.
  const Baud bauds[] = {{0, "2400"}, {1, "4800"}, {2, "9600"}, {3, "19200"}, {4, "38400"}, {5, "kept"}, {0xFFFF, "kept"}};
  for (const Baud& b : bauds) {
    SCOPED_TRACE(b.Code);
    Reset("Label_Baudrate");
    SetWords(false, 33821, {b.Code});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_Baudrate"), b.Text);
    EXPECT_EQ(Colour("Label_Baudrate"), vcl::clBlue);
  }
  // The ID is shown unsigned, so 65535 does not appear as -1.
  SetWords(false, 48163, {65535});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Caption("Label_InverterID"), "65535");
}

TEST_F(ConfigCountry, ReclosureTime) {
  struct Case {
    uint16_t Centis, Seconds;
    bool CentisInvalid, SecondsInvalid;
    const char* Text;  // "kept": text and colour stay
  };
  // Register 48154 holds hundredths, divided by 100 and truncated, so 6099 gives 60. Register
  // 48153 in seconds replaces that only above 300: 301 overrides, 300 does not. With no usable
  // value, the text and colour stay.
  const Case cases[] = {
      {6000, 0, false, false, "60 sec"},
      {6000, 600, false, false, "600 sec"},
      {6000, 300, false, false, "60 sec"},  // 300 does not override
      {6000, 301, false, false, "301 sec"},
      {6099, 0, false, false, "60 sec"},    // hundredths truncated
      {99, 0, false, false, "0 sec"},       // a valid zero is shown
      {6000, 600, false, true, "60 sec"},
      {6000, 600, true, false, "600 sec"},
      // Without a valid time the label keeps what it showed, instead of "0 sec".
      {6000, 600, true, true, "kept"},
      {6000, 200, true, false, "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Centis << "/" << c.Seconds << " " << c.CentisInvalid << c.SecondsInvalid);
    Reset("Label_ReclosureSet");
    // 48153 holds seconds and 48154 hundredths. Hundredths are read third and seconds fourth,
    // which is why CentisInvalid and SecondsInvalid sit at positions 2 and 3 of the script.
    SetWords(false, 48153, {c.Seconds, c.Centis});
    Script({false, false, c.CentisInvalid, c.SecondsInvalid, false, false});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_ReclosureSet"), c.Text);
    EXPECT_EQ(Colour("Label_ReclosureSet"), std::string(c.Text) == "kept" ? vcl::clRed : vcl::clBlue);
    // The rest of the block goes on.
    EXPECT_EQ(Caption("Label_Baudrate"), "19200");
  }
}

TEST_F(ConfigCountry, CountryNamesAndReloads) {
  struct Case {
    const char* Name;
    uint16_t Code;
    const char* Entry;  // LogicIdList[Code] before the read; nullptr: as the list stands
    const char* Text;
    int Reloads;
  };
  const Case cases[] = {
      {"default", 0, nullptr, "DEFAULT", 0},
      {"custom", 1, nullptr, "CUSTOM", 0},
      {"a name of three characters", 9, "UK\n", "UK\n", 0},
      {"an empty entry reloads and shows the reloaded name", 2, "", "Taiwan\n", 1},
      {"an entry of two characters reloads", 28, "B\n", "Brazil\n", 1},
      {"two characters in three UTF-8 bytes reload", 28, "\xC3\x9C\n", "Brazil\n", 1},
      {"a code the inverter does not flag stays empty", 5, "", "", 1},
      {"a code past the list shows the code", 512, nullptr, "512", 0},
      {"the largest code", 65535, nullptr, "65535", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The list is cleared so that only the case's Entry decides whether a reload happens.
    for (auto& e : F->LogicIdList) e.clear();
    if (c.Entry) F->LogicIdList[c.Code] = c.Entry;
    Reset("Label_Country");
    Sim.ClearRequests();
    SetWords(false, 48161, {c.Code});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_Country"), c.Text);
    EXPECT_EQ(Colour("Label_Country"), vcl::clBlue);
    // A reload happens when the entry has fewer than three characters, counted by TextLength, so
    // "UK\n" shows as it is. Codes 0 and 1 and codes past the list never reload.
    EXPECT_EQ(MaskReads(), c.Reloads);
    // The reload comes right after the country read and rebuilds the list.
    if (c.Reloads) {
      // The reload is the second request on the wire, before the language read, and it fills entry
      // 2 from the mask.
      EXPECT_EQ(Wire()[1], (WireRequest{1, 4, 41269, 20}));
      EXPECT_EQ(F->LogicIdList[2], "Taiwan\n");
    }
    // Six block requests plus one for each reload.
    EXPECT_EQ(Wire().size(), 6u + static_cast<size_t>(c.Reloads));
  }
}

TEST_F(ConfigCountry, FailedReloadStillShowsTheEntry) {
  // A one-character entry is under three characters and so triggers a reload.
  F->LogicIdList[2] = "X";
  sim::Fault maskFails = AllInvalid(5);
  // Setting Function to 4 aims the five exception replies at the reload's input reads, leaving the
  // block's function-3 reads answered.
  maskFails.Function = 4;
  Sim.PushFault(maskFails);
  SetWords(false, 48161, {2});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(MaskReads(), 5);
  // After five failed reloads the existing entry is still shown, and still painted blue as read
  // back.
  EXPECT_EQ(Caption("Label_Country"), "X");
  EXPECT_EQ(Colour("Label_Country"), vcl::clBlue);
}

TEST_F(ConfigCountry, CountryReadStampedOnlyByAValidReply) {
  F->PassNumber = 41;
  F->CountryRead = CountryReadBack{7, 9, "old"};
  // Only the first request, the country read, is invalid, so the earlier stamp of pass 7, unit 9
  // and "old" must survive.
  Script({true, false, false, false, false, false});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(F->CountryRead.Pass, 7u);
  EXPECT_EQ(F->CountryRead.Id, 9);
  EXPECT_EQ(F->CountryRead.Text, "old");
  EXPECT_EQ(Caption("Label_LanguageSelect"), "German");  // the block went on

  SetWords(false, 48161, {28});
  // Code 28's entry is empty, so the block reloads. The stamp then takes the current pass, unit 1
  // and the reloaded name, which equals the caption.
  ASSERT_EQ(Run(), 0);  // 28 is empty before the first reload
  EXPECT_EQ(F->CountryRead.Pass, 41u);
  EXPECT_EQ(F->CountryRead.Id, 1);
  EXPECT_EQ(F->CountryRead.Text, "Brazil\n");
  EXPECT_EQ(F->CountryRead.Text, Caption("Label_Country"));

  // Another inverter chosen, a later pass: stamped with that ID.
  Sim.AddUnit(5, true);
  // Unit 5 is served {1, 0} from 48161, so its country reads "CUSTOM" and the stamp records Id 5.
  SetWords(false, 48161, {1, 0}, 5);
  F->Link.CurrentSlaveId = 5;
  F->PassNumber = 42;
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(F->CountryRead.Pass, 42u);
  EXPECT_EQ(F->CountryRead.Id, 5);
  EXPECT_EQ(F->CountryRead.Text, "CUSTOM");
}

TEST_F(ConfigCountry, PortLostMidBlockEndsItThere) {
  Reset("Label_Baudrate");
  Reset("Label_InverterID");
  // The adapter goes away once the fourth request is out: the fifth fails on the transport.
  PostWhen([this] { return Sim.RequestCount() >= 4; }, [this] { Sim.ClosePort(); });
  // A lost port returns 1 and ends the block. The country already shown stays, while the ID and
  // baud rate keep their red "kept" marks.
  EXPECT_EQ(Run(), 1);
  EXPECT_LE(Sim.RequestCount(), 4u);
  EXPECT_EQ(Caption("Label_Country"), "DEFAULT");
  EXPECT_EQ(Caption("Label_InverterID"), "kept");
  EXPECT_EQ(Caption("Label_Baudrate"), "kept");
  EXPECT_EQ(Colour("Label_Baudrate"), vcl::clRed);
}

TEST_F(ConfigCountry, StopAndPendingCommandSendNothing) {
  // A stop flag of 1 returns 1. A pending command or a hidden Group_Country returns 0. No request
  // is sent in any of the three cases.
  EXPECT_EQ(ReadCountry(F->Context, 0, 1), 1);
  F->Link.PendingCommand = 6;
  EXPECT_EQ(Run(), 0);
  F->Link.PendingCommand = 0;
  F->Group_Country->Visible = false;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Sim.RequestCount(), 0u);
}

TEST(ConfigStatusText, LengthCountsCharacters) {
  // TextLength counts characters, not bytes: the three-byte sequence counts as one and the
  // four-byte sequence as two.
  const std::pair<std::string, size_t> cases[] = {{"", 0}, {"UK\n", 3}, {"\xC3\x9C\n", 2}, {"\xE2\x82\xAC", 1},
                                                   {"\xF0\x9F\x98\x80", 2}};
  for (const auto& [text, n] : cases) EXPECT_EQ(TextLength(text), n) << text;
}

// ---- through the poll cycle ----

class ConfigStatusPoll : public polltest::ConfigStatusTest {
 protected:
  // Passes through the open button until `requests` requests arrived, then the close button.
  void Poll(size_t requests) {
    // Each poll reopens the port and shows the groups, then closes through the button once the
    // expected number of requests has arrived.
    ReadyToOpen();
    ShowGroups();
    PostWhen([this, requests] { return Sim.RequestCount() >= requests; },
             [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  }
  // The wire of one pass: the country read, then the reload when `reload` is true, then the rest
  // of the country block and the other four blocks in pass order.
  static std::vector<WireRequest> OnePass(bool reload) {
    std::vector<WireRequest> w{{1, 3, 48161, 1}};
    if (reload) w.push_back({1, 4, 41269, 20});
    const std::vector<WireRequest> rest{{1, 3, 48162, 1}, {1, 3, 48154, 1}, {1, 3, 48153, 1}, {1, 3, 48163, 1},
                                        {1, 3, 33821, 1}, {1, 1, 24649, 1}, {1, 4, 53297, 4}, {1, 4, 20991, 1},
                                        {1, 3, 33603, 2}};
    w.insert(w.end(), rest.begin(), rest.end());
    return w;
  }
};

TEST_F(ConfigStatusPoll, TwoPassesThroughTheWindow) {
  struct Case {
    const char* Name;
    uint16_t Code;
    const char* Text;
    bool Reload;  // in every pass
  };
  // Only code 5 reloads, and it reloads in both passes, because the served mask leaves its entry
  // empty. Codes 0 and 1 and code 600 (past the list) never reload.
  const Case cases[] = {
      {"default", 0, "DEFAULT", false},
      {"custom", 1, "CUSTOM", false},
      {"a name of the list", 2, "Taiwan\n", false},
      {"a code the inverter does not flag", 5, "", true},
      {"a code past the list", 600, "600", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ServeSettings(c.Code);
    ServeMask();
    // The list as the inverter's flags made it.
    for (auto& e : F->LogicIdList) e.clear();
    F->LogicIdList[2] = "Taiwan\n";
    F->LogicIdList[28] = "Brazil\n";
    Sim.ClearRequests();
    const uint32_t passBefore = F->PassNumber;
    std::vector<WireRequest> expected = OnePass(c.Reload);
    const std::vector<WireRequest> second = OnePass(c.Reload);
    expected.insert(expected.end(), second.begin(), second.end());
    Poll(expected.size());

    EXPECT_EQ(Wire(), expected);
    // Each pass through the open button advances PassNumber by one, and the country stamp carries
    // the last of them.
    EXPECT_EQ(F->PassNumber, passBefore + 2);
    EXPECT_EQ(F->CountryRead.Pass, F->PassNumber);
    EXPECT_EQ(F->CountryRead.Id, 1);
    EXPECT_EQ(F->CountryRead.Text, c.Text);
    EXPECT_EQ(Caption("Label_Country"), c.Text);
    EXPECT_EQ(Colour("Label_Country"), vcl::clBlue);
    EXPECT_EQ(Caption("Label_ReclosureSet"), "600 sec");
    EXPECT_EQ(Caption("Label_EPO1_Mode"), "Normal Open");
    EXPECT_EQ(Caption("Label_EPO2_Mode"), "Normal Close");
    EXPECT_TRUE(Checked("Radio_3P3W"));
    // The served words set FanInt31, FanExt00 and derating caption 8, and nothing else in the
    // checked labels.
    EXPECT_EQ(Colour("Label_FanInt31"), kSetBitRed);
    EXPECT_EQ(Colour("Label_FanExt00"), kSetBitRed);
    EXPECT_EQ(Colour("Label_FanInt00"), vcl::clBtnFace);
    EXPECT_EQ(Colour("Label_FanExt31"), vcl::clBtnFace);
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(Colour("Label_DerateRecord" + std::to_string(i)), i == 8 ? kSetBitRed : vcl::clBtnFace) << i;
  }
}

TEST_F(ConfigStatusPoll, BlocksAreBuiltIntoThePass) {
  // None of the five calls may still be listed among the pass steps reported missing.
  for (const char* call : {"ReadCountry", "ReadAcTerminal", "ReadFanFail", "ReadDeratingRecords", "ReadEPO"})
    for (const PassStep* s : MissingPassSteps()) EXPECT_STRNE(s->Call, call);
}

}  // namespace
