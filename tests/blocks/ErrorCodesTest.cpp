// The error-code counters on the real window against the test inverter: the 30 rows of the form
// against the inverter's counter window, the unsigned counts, the entry tests, and a whole pass in
// which the same registers are also read as temperature maxima and as the installation date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/ClockHistory.h"
#include "blocks/ErrorCodes.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

// The rows as the inverter's window orders them: word i, its caption, its value label.
struct CodeRow {
  const char* Caption;
  const char* Label;
};
const CodeRow kRows[30] = {
    {"F-00", "Label_Codes_F00"}, {"F-01", "Label_Codes_F01"}, {"F-02", "Label_Codes_F02"},
    {"F-03", "Label_Codes_F03"}, {"F-06", "Label_Codes_F06"}, {"F-07", "Label_Codes_F07"},
    {"F-08", "Label_Codes_F08"}, {"F-09", "Label_Codes_F09"}, {"P-11", "Label_Codes_P11"},
    {"E-15", "Label_Codes_E15"}, {"d-15", "Label_Codes_d15"}, {"E-16", "Label_Codes_E16"},
    {"d-16", "Label_Codes_d16"}, {"E-17", "Label_Codes_E17"}, {"d-17", "Label_Codes_d17"},
    {"E-18", "Label_Codes_E18"}, {"d-19", "Label_Codes_d19"}, {"d-20", "Label_Codes_d20"},
    {"E-21", "Label_Codes_E21"}, {"d-21", "Label_Codes_d21"}, {"E-22", "Label_Codes_E22"},
    {"d-22", "Label_Codes_d22"}, {"E-23", "Label_Codes_E23"}, {"d-23", "Label_Codes_d23"},
    {"E-26", "Label_Codes_E26"}, {"d-26", "Label_Codes_d26"}, {"E-27", "Label_Codes_E27"},
    {"d-27", "Label_Codes_d27"}, {"E-28", "Label_Codes_E28"}, {"d-40", "Label_Codes_d40"},
};

std::vector<uint16_t> Counts(uint16_t first) {
  std::vector<uint16_t> w;
  for (uint16_t i = 0; i < 30; ++i) w.push_back(static_cast<uint16_t>(first + i));
  return w;
}

class ErrorCodes : public polltest::WindowSimTest {
 protected:
  std::string SavedAddress;
  void SetUp() override {
    WindowSimTest::SetUp();
    SavedAddress = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";  // no test dials the WiFi module's own address
  }
  void TearDown() override {
    Installation().WifiModuleAddress = SavedAddress;
    WindowSimTest::TearDown();
  }
  vcl::TLabel* L(const char* name) const { return F->Bind<vcl::TLabel>(name); }
  void RefuseNext() {
    sim::Fault f = sim::Fault::Of(sim::FaultKind::Exception, 2);
    f.Function = 4;
    Sim.PushFault(f);
  }
};

// Each value label has its code's fixed caption beside it; words 0-8 stand in the left column and
// 9-29 in the right one, top to bottom.
TEST_F(ErrorCodes, FormRowsFollowTheCounterWindow) {
  auto* group = F->Bind<vcl::TPanel>("Group_ErrorCodes");
  EXPECT_EQ(L("Label_ErrorCodes")->Caption.Get(), "Error Codes");
  int lastTop = -1;
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(kRows[i].Label);
    vcl::TLabel* value = L(kRows[i].Label);
    EXPECT_EQ(value->Parent.Get(), group);
    EXPECT_EQ(value->Caption.Get(), "??");
    EXPECT_EQ(value->Font->Color.Get(), vcl::clBlue);
    vcl::TLabel* caption = nullptr;
    for (int c = 0; c < F->ComponentCount(); ++c) {
      auto* l = dynamic_cast<vcl::TLabel*>(F->Components(c));
      if (l && l != value && l->Parent.Get() == group && l->Top.Get() == value->Top.Get() &&
          l->Left.Get() < value->Left.Get() && l->Left.Get() > value->Left.Get() - 60)
        caption = l;
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Caption.Get(), kRows[i].Caption);
    if (i == 9) lastTop = -1;  // the right column starts again at the top
    EXPECT_GT(value->Top.Get(), lastTop);
    lastTop = value->Top.Get();
    EXPECT_EQ(value->Left.Get() > group->Width.Get() / 2, i >= 9);
    EXPECT_LE(value->Top.Get() + value->Height.Get(), group->Tag.Get());
  }
}

TEST_F(ErrorCodes, EachWordIntoItsRowUnsigned) {
  OpenLinkDirect();
  F->Group_ErrorCodes->Visible = true;
  const struct {
    std::vector<uint16_t> Words;
    std::vector<std::pair<const char*, const char*>> Shown;
  } cases[] = {
      {Counts(0),
       {{"Label_Codes_F00", "0"}, {"Label_Codes_P11", "8"}, {"Label_Codes_E15", "9"}, {"Label_Codes_d19", "16"},
        {"Label_Codes_d40", "29"}}},
      {[] {
         auto w = Counts(100);
         w[0] = 0xFFFF;
         w[29] = 0x8000;
         return w;
       }(),
       {{"Label_Codes_F00", "65535"}, {"Label_Codes_F01", "101"}, {"Label_Codes_d40", "32768"}}},
  };
  for (const auto& c : cases) {
    Sim.ClearRequests();
    SetWords(true, 1152, c.Words);
    L("Label_Codes_F03")->Font->Color = vcl::clRed;  // as the link's no-reply marking leaves it
    ASSERT_EQ(ReadErrorCodes(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 1152, 30}}));
    EXPECT_EQ(Panel(2), "Error Codes...");
    for (int i = 0; i < 30; ++i) EXPECT_EQ(L(kRows[i].Label)->Caption.Get(), std::to_string(c.Words[i])) << i;
    for (const auto& [label, text] : c.Shown) EXPECT_EQ(L(label)->Caption.Get(), text) << label;
    // Texts only: no colour changes.
    EXPECT_EQ(L("Label_Codes_F03")->Font->Color.Get(), vcl::clRed);
    EXPECT_EQ(L("Label_Codes_F00")->Font->Color.Get(), vcl::clBlue);
  }
}

TEST_F(ErrorCodes, EntryTestsAndAnInvalidReplyChangeNoLabel) {
  OpenLinkDirect();
  SetWords(true, 1152, Counts(1));
  struct Case {
    const char* What;
    bool Visible;
    int32_t Pending;
    uint8_t Stop;
    bool Refuse;
    int Result;
    size_t Requests;
  };
  const Case cases[] = {
      {"hidden", false, 0, 0, false, 0, 0},
      {"command pending", true, 5, 0, false, 0, 0},
      {"pending and hidden", false, 5, 0, false, 0, 0},
      {"stop", true, 5, 1, false, 1, 0},
      {"invalid reply", true, 0, 0, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Sim.ClearRequests();
    F->Group_ErrorCodes->Visible = c.Visible;
    F->Link.PendingCommand = c.Pending;
    if (c.Refuse) RefuseNext();
    EXPECT_EQ(ReadErrorCodes(F->Context, c.Stop), c.Result);
    EXPECT_EQ(Sim.RequestCount(), c.Requests);
    for (const CodeRow& r : kRows) EXPECT_EQ(L(r.Label)->Caption.Get(), "??") << r.Label;
  }
  F->Link.PendingCommand = 0;
}

TEST(ErrorCodesPass, TheBlockIsABuiltStep) {
  for (const PassStep* s : MissingPassSteps()) EXPECT_STRNE(s->Call, "ReadErrorCodes");
  bool built = false;
  for (const PassStep& s : PassSteps())
    if (std::string(s.Call) == "ReadErrorCodes") built = s.Built();
  EXPECT_TRUE(built);
}

// Registers 1152-1159 are temperature maxima to one group and error counts to another, and 1168-1170
// the installation date to a third: one pass through the open button keeps every reading.
TEST_F(ErrorCodes, SharedRegistersKeepEachMeaningInOnePass) {
  F->Group_Temper1->Visible = true;
  F->Group_ErrorCodes->Visible = true;
  F->Bind<vcl::TPanel>("Group_InvTime")->Visible = true;
  std::vector<uint16_t> words = Counts(0);
  words[0] = 0xFFF6;  // -10 as a maximum, 65526 as a count
  words[1] = 0x8000;
  words[2] = 85;
  words[3] = 0xFFFF;
  words[16] = 2023;  // 1168-1170: the installation date and the counts of d-19, d-20, E-21
  words[17] = 6;
  words[18] = 15;
  SetWords(true, 1152, words);
  SetWords(true, 1080, {20, 21, 22, 23});
  SetWords(true, 1033, {2024, 3, 1, 10, 0, 0});

  ReadyToOpen();
  PostWhen([this] { return Sim.RequestCount() >= 5; }, [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  vcl::Application->ProcessMessages();

  EXPECT_EQ(Wire(), (std::vector<WireRequest>{
                        {1, 4, 1080, 4}, {1, 4, 1152, 4}, {1, 4, 1033, 6}, {1, 4, 1168, 3}, {1, 4, 1152, 30}}));
  const std::string deg = " \xC2\xB0" "C";
  const std::pair<const char*, std::string> shown[] = {
      {"Label_MaxTemp11", "-10" + deg}, {"Label_Codes_F00", "65526"},
      {"Label_MaxTemp12", "-32768" + deg}, {"Label_Codes_F01", "32768"},
      {"Label_MaxTemp13", "85" + deg}, {"Label_Codes_F02", "85"},
      {"Label_MaxTemp14", "-1" + deg}, {"Label_Codes_F03", "65535"},
      {"Label_InstallYMD", "2023/06/15"}, {"Label_Codes_d19", "2023"},
      {"Label_Codes_d20", "6"}, {"Label_Codes_E21", "15"},
  };
  for (const auto& [label, text] : shown) EXPECT_EQ(Caption(label), text) << label;
}

}  // namespace
