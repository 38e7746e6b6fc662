// Field tables: the formats of a word, and a sample pair of twin blocks with a paged read, polled
// through the real window's pass against the test inverter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PollCycle.h"
#include "blocks/FieldTable.h"
#include "blocks/PagedWindows.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/Format.h"
#include "vcl/Buttons.h"
#include "vcl/FormReader.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"

namespace {

using blocks::Echo;
using blocks::Field;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::Fmt;
using polltest::PostWhen;
using polltest::WireRequest;

// ---- formats ----

TEST(FieldTable, FormatsOfAWord) {
  // No port is opened: the test writes reply frames into the link by hand and calls FieldText
  // directly, so no request is sent.
  Modbus link;
  MainState state;
  FoundIdList found;
  vcl::TForm form(nullptr);
  WindowContext ctx{link, state, found, form};
  // Word 0 shows "Rated" and any other word the default "Actual".
  const blocks::TextTable ratedActual{{{0, "Rated"}}, "Actual"};
  // Only the low four bits pick the text: 29 & 0x000F = 13 gives "Fixed Kvar 24/7", while 5
  // matches no entry and has no default, so no text.
  const blocks::TextTable nightModes{{{0, "Disable"}, {13, "Fixed Kvar 24/7"}}, nullptr, 0x000F};
  // A list indexes its texts from 0: 2 gives "9600", and 3 is past the end, so no text.
  const blocks::TextTable baud = blocks::TextTable::List({"2400", "4800", "9600"});

  struct Case {
    Fmt Format;
    std::vector<uint16_t> Words;
    const char* Expected;  // nullptr: the label keeps its text
    int Function = 3;
    const blocks::TextTable* Table = nullptr;
    uint8_t SignedValues = 0;
    // ReactiveSignFlag for the reactive formats, such as IndCapCos1000.
    int32_t SignFlag = 0;
  };
  // Worked cases: 65526 as S16 is -10; with ScaleIac 100 the word 0xFFFF is 655.35 unsigned and
  // -0.01 signed; ScalePower 10 makes 0xFFFF 655350; UtcLowFirst {0, 1} is 65536 seconds,
  // 1970/01/01 18:12:16.
  const Case cases[] = {
      {Fmt::U16, {0xFFFF}, "65535"},
      {Fmt::S16, {65526}, "-10"},
      {Fmt::Deci, {2300}, "230.0"},
      {Fmt::Centi, {150}, "1.50"},
      {Fmt::Milli, {950}, "0.950"},
      {Fmt::Tenths, {65436}, "-10.0"},
      {Fmt::Scaled10, {2300}, "230.0"},
      {Fmt::Scaled100, {150}, "1.50"},
      {Fmt::Volt, {2300}, "230.0"},
      {Fmt::Iac, {0xFFFF}, "655.35"},
      {Fmt::Iac, {0xFFFF}, "-0.01", 3, nullptr, 1},
      {Fmt::Idc, {3000}, "30.00", 3, nullptr, 1},
      {Fmt::Power, {0xFFFF}, "655350"},
      {Fmt::Power, {0xFFFF}, "-10", 3, nullptr, 1},
      {Fmt::PowerUnsigned, {0xFFFF}, "655350", 3, nullptr, 1},
      {Fmt::Hz, {5000}, "50.00"},
      {Fmt::UtcLowFirst, {0, 1}, "1970/01/01 18:12:16"},
      {Fmt::UtcLowFirst, {0, 0}, ""},
      {Fmt::IndCapCos100, {95}, "Ind 0.95"},
      {Fmt::IndCapCos1000, {static_cast<uint16_t>(-950)}, "Ind 0.950", 3, nullptr, 0, 1},
      {Fmt::IndCapPercent, {0}, "Cap 0%"},
      {Fmt::IndCapCurve, {static_cast<uint16_t>(-55)}, "Cap  5.5%"},
      {Fmt::PowerFactor, {0}, "OFF"},
      {Fmt::PowerFactor, {42}, "??"},
      {Fmt::TextTable, {2}, "Actual", 3, &ratedActual},
      {Fmt::TextTable, {29}, "Fixed Kvar 24/7", 3, &nightModes},
      {Fmt::TextTable, {5}, nullptr, 3, &nightModes},
      {Fmt::TextTable, {2}, "9600", 3, &baud},
      {Fmt::TextTable, {3}, nullptr, 3, &baud},
      {Fmt::U16, {0x0100}, "1", 1},  // a coil read: data byte 0, not a word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Format) << " " << c.Words[0]);
    // Set every case, as SignedValues and ReactiveSignFlag differ between cases and the scales
    // must not drift.
    state.ScaleVoltage = 10;
    state.ScaleIac = 100;
    state.ScaleIdc = 100;
    state.ScalePower = 10;
    state.SignedValues = c.SignedValues;
    state.ReactiveSignFlag = c.SignFlag;
    // Frame byte 1 holds the function code, which decides whether the data are read as words or
    // coil bytes.
    link.ReplyFrame[1] = static_cast<uint8_t>(c.Function);
    for (size_t i = 0; i < c.Words.size(); ++i) {
      // Word i goes high byte first into frame bytes 3 + 2i and 4 + 2i.
      link.ReplyFrame[3 + 2 * i] = static_cast<uint8_t>(c.Words[i] >> 8);
      link.ReplyFrame[4 + 2 * i] = static_cast<uint8_t>(c.Words[i]);
    }
    blocks::BlockCall call(ctx);
    // The field reads word 0 of the reply into Label_X with the case's format and table.
    const Field field{0, "Label_X", c.Format, "", false, c.Table};
    const auto text = blocks::FieldText(call, c.Function, field);
    // A null Expected means FieldText yields no text, so the label keeps its caption.
    if (c.Expected) {
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(*text, c.Expected);
    } else {
      EXPECT_FALSE(text.has_value());
    }
  }
}

// ---- a sample pair of twin blocks ----

const blocks::TextTable kRatedActual{{{0, "Rated"}}, "Actual"};

// A settings read (mode, set points, a radio pair by bit 0 of the mode word), a measurement page,
// and a time stamp that is read only after a valid page.
std::vector<FieldRead> SampleReads(int32_t first, int32_t page) {
  // With first = 48826 the settings read is 4 words at 48826 (function 3 on the wire), the page
  // read writes selector 800 and reads words 1-2 of a 5-word window at 1056, and the time read is
  // 2 words at 48856 with function 4; fields marked true turn blue.
  return {
      {.Register = first,
       .Count = 4,
       .Fields = {{0, "Label_SampleMode", Fmt::TextTable, "", true, &kRatedActual},
                  {1, "Label_SampleSetPoint", Fmt::S16, "", true},
                  {2, "Label_SampleP0", Fmt::Tenths, "%", true},
                  {3, "Label_SampleQ0", Fmt::IndCapCurve, "", true}},
       .Radios = {{0, "Radio_SampleOn", "Radio_SampleOff", 0x0001, 0x0001}}},
      blocks::PagedFields(blocks::kMeasurementPageSelector, page, blocks::kMeasurementPageWindow, 5, Echo::LowByte,
                          {{1, "Label_SampleVolt", Fmt::Volt, " V"}, {2, "Label_SampleFreq", Fmt::Hz, " Hz"}}),
      {.Function = 4,
       .Register = first + 30,
       .Count = 2,
       .Fields = {{0, "Label_SampleTime", Fmt::UtcLowFirst}},
       .When = blocks::AfterValidRead},
  };
}

const FieldBlock& Sample() {
  // Built once on first use; the twin reads from 48865, selects page 1, and appends "_247" to
  // every label name.
  static const FieldBlock block("Sample...", {"Group_FieldSample"}, SampleReads(48826, 0));
  return block;
}
const FieldBlock& Sample247() {
  static const FieldBlock block("Sample 247...", {"Group_FieldSample_247"}, SampleReads(48865, 1), "_247");
  return block;
}
// Entry points with the shape of a pass step, for the pass table.
int ReadSample(WindowContext& ctx, uint8_t stop) { return Sample().Run(ctx, stop); }
int ReadSample247(WindowContext& ctx, uint8_t stop) { return Sample247().Run(ctx, stop); }

class FieldSample : public polltest::WindowSimTest {
 protected:
  void SetUp() override {
    WindowSimTest::SetUp();
    // The sample form's labels and radios come from this form file.
    vcl::LoadFormFile(F, HELVION_SOURCE_DIR "/tests/blocks/forms/FieldSample.dfm");
    F->ScaleVoltage = 10;
    // Settings: mode 2 (bit 0 clear), 0xFFFF, which S16 shows as "-1", and 65436, which Tenths
    // shows as "-10.0".
    SetWords(false, 48826, {2, 0xFFFF, 65436, 0});
    // Times {0, 1} and {0, 2}: 65536 and 131072 seconds, 1970/01/01 18:12:16 and 1970/01/02
    // 12:24:32.
    SetWords(true, 48856, {0, 1});
    SetWords(false, 48865, {1, 3, 55, static_cast<uint16_t>(-55)});
    SetWords(true, 48895, {0, 2});
    // Wire 799 is selector register 800; writing 0 or 1 there brings up the page windows below at
    // register 1056, each echoing its page in word 0.
    Sim.SetHolding(1, 799, 0);
    Sim.SetPagedWindow(1, 799, 0, 1055, {0, 2300, 5000, 0, 0});
    Sim.SetPagedWindow(1, 799, 1, 1055, {1, 2310, 4990, 0, 0});
  }
  vcl::TColor Colour(const char* name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  bool Checked(const char* name) const { return F->Bind<vcl::TRadioButton>(name)->Checked.Get(); }
};

TEST_F(FieldSample, TwinBlocksPolledThroughTheWindowKeepTheirLabelsApart) {
  // Runs the sample reads as the pass steps ReadQofP and ReadQofP_247 while a and b live.
  ScopedPassStep a("ReadQofP", &ReadSample), b("ReadQofP_247", &ReadSample247);
  ReadyToOpen();
  // One pass is eight requests; the close button is clicked in the pump after the eighth.
  PostWhen([this] { return Sim.RequestCount() >= 8; }, [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  // Read before the pass: the settings labels turn blue, while the page and time labels must keep
  // this colour.
  const vcl::TColor formColour = Colour("Label_SampleVolt");
  ASSERT_NE(formColour, vcl::clBlue);
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();

  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48826, 4},
                                              {1, 6, 800, 0},
                                              {1, 4, 1056, 5},
                                              {1, 4, 48856, 2},
                                              {1, 3, 48865, 4},
                                              {1, 6, 800, 1},
                                              {1, 4, 1056, 5},
                                              {1, 4, 48895, 2}}));
  struct Shown {
    const char* Label;
    const char* Text;
    vcl::TColor Colour;
  };
  const vcl::TColor clForm = formColour;
  const Shown shown[] = {
      {"Label_SampleMode", "Actual", vcl::clBlue},        {"Label_SampleMode_247", "Actual", vcl::clBlue},
      {"Label_SampleSetPoint", "-1", vcl::clBlue},        {"Label_SampleSetPoint_247", "3", vcl::clBlue},
      {"Label_SampleP0", "-10.0%", vcl::clBlue},          {"Label_SampleP0_247", "5.5%", vcl::clBlue},
      {"Label_SampleQ0", "Cap 0", vcl::clBlue},           {"Label_SampleQ0_247", "Cap  5.5%", vcl::clBlue},
      {"Label_SampleVolt", "230.0 V", clForm},        {"Label_SampleVolt_247", "231.0 V", clForm},
      {"Label_SampleFreq", "50.00 Hz", clForm},       {"Label_SampleFreq_247", "49.90 Hz", clForm},
      {"Label_SampleTime", "1970/01/01 18:12:16", clForm},
      {"Label_SampleTime_247", "1970/01/02 12:24:32", clForm},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.Label);
    EXPECT_EQ(Caption(s.Label), s.Text);
    EXPECT_EQ(Colour(s.Label), s.Colour);
  }
  EXPECT_TRUE(Checked("Radio_SampleOff"));  // mode word 2: bit 0 clear
  EXPECT_FALSE(Checked("Radio_SampleOn"));
  EXPECT_TRUE(Checked("Radio_SampleOn_247"));
  EXPECT_FALSE(Checked("Radio_SampleOff_247"));
  // Panel 2 holds the status of the last block in the pass.
  EXPECT_EQ(Panel(2), "Sample 247...");
}

TEST_F(FieldSample, WrongPageEchoLeavesThePageAndSkipsWhatDependsOnIt) {
  OpenLinkDirect();
  F->Bind<vcl::TPanel>("Group_FieldSample_247")->Visible = true;
  Sim.ScriptWrongEcho(1, 799, 1, 1055, 0x0100);  // low byte 0: page 0's echo
  ASSERT_EQ(ReadSample247(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48865, 4}, {1, 6, 800, 1}, {1, 4, 1056, 5}}));
  EXPECT_EQ(Caption("Label_SampleMode_247"), "Actual");
  EXPECT_EQ(Caption("Label_SampleVolt_247"), "??");
  EXPECT_EQ(Caption("Label_SampleTime_247"), "??");

  // The next pass selects the page again and the echo holds: the page and the time are shown.
  Sim.ClearRequests();
  ASSERT_EQ(ReadSample247(F->Context, 0), 0);
  // Settings, selector, page window and time: all four reads of the block.
  EXPECT_EQ(Sim.RequestCount(), 4u);
  EXPECT_EQ(Caption("Label_SampleVolt_247"), "231.0 V");
}

TEST_F(FieldSample, AMissingLabelIsNamed) {
  // The one field names a label the form lacks.
  const FieldBlock block("Bad...", {"Group_FieldSample"}, {{.Fields = {{0, "Label_SampleNone"}}}});
  OpenLinkDirect();
  F->Bind<vcl::TPanel>("Group_FieldSample")->Visible = true;
  try {
    block.Run(F->Context, 0);
    FAIL() << "no exception";
  } catch (const vcl::Exception& e) {
    // The exception's text names the missing label, and it comes before any request.
    EXPECT_NE(std::string(e.what()).find("Label_SampleNone"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Sim.RequestCount(), 0u);
}

// The hooks of a field block: a read skipped by its test, the irregular rest after the fields, work
// after either reply and after the block; the components they use, bound with the labels.
TEST_F(FieldSample, HooksAndTheComponentsTheyUse) {
  using blocks::BlockCall;
  using blocks::Decoded;
  using blocks::FieldUi;
  // Static so the captureless hook lambdas can reach it; cleared at the start of each run.
  static std::vector<std::string> seen;
  seen.clear();
  static const FieldBlock block =
      FieldBlock(
          "Hooks...", {"Group_FieldSample"},
          {{.Register = 48826,
            .Count = 4,
            .Fields = {{1, "Label_SampleSetPoint", Fmt::S16}},
            .Then = [](BlockCall& c, FieldUi& ui) {
              // Then writes the extra given to Run into the time label and ends the block when
              // word 0 is 2.
              ui.Find<vcl::TLabel>("Label_SampleTime")->Caption = "then " + std::to_string(c.Extra);
              return c.Word(0) == 2 ? Decoded::End : Decoded::Next;
            },
            .Always = [](BlockCall& c, FieldUi&) { seen.push_back("always " + std::to_string(c.Row.Index)); }},
           {.Register = 48865,
            .Fields = {{0, "Label_SampleMode", Fmt::U16}},
            .When = [](BlockCall& c, FieldUi&) { return c.Extra == 0; }}},
          "", [](BlockCall&, FieldUi&) { seen.push_back("after"); })
          .Uses<vcl::TLabel>("Label_SampleTime");
  OpenLinkDirect();
  F->Bind<vcl::TPanel>("Group_FieldSample")->Visible = true;

  // Word 0 of the first read is 2: its hook ends the block after Always; the second read waits.
  ASSERT_EQ(block.Run(F->Context, 9, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48826, 4}}));
  EXPECT_EQ(Caption("Label_SampleTime"), "then 9");
  EXPECT_EQ(Caption("Label_SampleSetPoint"), "-1");
  // Always ran for row 0 after Then ended the block; the after-block hook did not run.
  EXPECT_EQ(seen, (std::vector<std::string>{"always 0"}));

  // Word 0 now 1: the block goes on, but the second read is skipped while the extra is not 0.
  SetWords(false, 48826, {1});
  Sim.ClearRequests();
  seen.clear();
  ASSERT_EQ(block.Run(F->Context, 9, 0), 0);
  // With extra 9 the second row's When is false, so only the first read is sent and the after hook
  // runs.
  EXPECT_EQ(Sim.RequestCount(), 1u);
  EXPECT_EQ(seen, (std::vector<std::string>{"always 0", "after"}));
  Sim.ClearRequests();
  ASSERT_EQ(block.Run(F->Context, 0, 0), 0);
  // The second read has no count, so one word is read at 48865 with function 3.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48826, 4}, {1, 3, 48865, 1}}));
  EXPECT_EQ(Caption("Label_SampleMode"), "1");

  // A component named in Uses that the form lacks is named when the block binds, before any request.
  const FieldBlock missing =
      FieldBlock("Bad...", {"Group_FieldSample"}, {{.Register = 1}}).Uses<vcl::TImage>("Image_SampleNone");
  Sim.ClearRequests();
  // Uses adds Image_SampleNone to what Bind must find; the form lacks it, so Bind throws before
  // any request.
  EXPECT_THROW(missing.Bind(*F), vcl::Exception);
  EXPECT_EQ(Sim.RequestCount(), 0u);
}

}  // namespace
