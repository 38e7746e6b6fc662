// The DC string panel on the real window: where the string pictures and labels go for the counts of
// each input, the wide layout, the switch artwork and alarm colours, the string-number choices and
// the wiring picture, the click on a picture, and the click's round trip through the poll cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/FormWait.h"
#include "blocks/StringPanel.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "entry/CommandCodes.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

// A control as placed: its Tag, left, top (and, for a label, its text).
using Placed = std::tuple<int, int, int, std::string>;

class StringPanelFixture : public polltest::WindowSimTest {
 protected:
  std::string SavedAddress;
  void SetUp() override {
    WindowSimTest::SetUp();
    SavedAddress = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
  }
  void TearDown() override {
    Installation().WifiModuleAddress = SavedAddress;
    WindowSimTest::TearDown();
  }

  vcl::TPanel* Wiring() const { return F->Bind<vcl::TPanel>("Group_PVArrayWiring"); }
  vcl::TPanel* Display() const { return F->Bind<vcl::TPanel>("Group_PVArrayDisplay"); }
  vcl::TImage* Picture(int tag) const {
    for (int i = 0; i < Wiring()->ControlCount(); ++i)
      if (auto* p = dynamic_cast<vcl::TImage*>(Wiring()->Controls(i)); p && p->Tag == tag) return p;
    return nullptr;
  }
  vcl::TLabel* DisplayLabel(int tag) const {
    for (int i = 0; i < Display()->ControlCount(); ++i)
      if (auto* l = dynamic_cast<vcl::TLabel*>(Display()->Controls(i)); l && l->Tag == tag) return l;
    return nullptr;
  }
  // The string pictures shown, in Tag order.
  std::vector<Placed> ShownPictures() const {
    std::vector<Placed> out;
    for (int tag = 101; tag <= 164; ++tag)
      if (vcl::TImage* p = Picture(tag); p && p->Visible) out.emplace_back(tag, p->Left, p->Top, "");
    return out;
  }
  std::vector<Placed> ShownDisplayLabels() const {
    std::vector<Placed> out;
    for (int tag = 100; tag <= 163; ++tag)
      if (vcl::TLabel* l = DisplayLabel(tag); l && l->Visible) out.emplace_back(tag, l->Left, l->Top, l->Caption);
    return out;
  }
  // The row titles shown, as their texts.
  std::vector<std::string> ShownRowTitles() const {
    std::vector<std::string> out;
    for (int i = 0; i < Wiring()->ControlCount(); ++i)
      if (auto* l = dynamic_cast<vcl::TLabel*>(Wiring()->Controls(i)); l && l->Tag > 100 && l->Tag < 200 && l->Visible)
        out.push_back(l->Caption);
    return out;
  }
  std::vector<std::string> ColumnTitles() const {
    std::vector<std::string> out;
    for (int k = 1; k <= 6; ++k) out.push_back(Caption(("Label_PvArrayWiringPos" + std::to_string(k)).c_str()));
    return out;
  }
  // Whether the picture shows the ON (or OFF) artwork.
  bool ShowsArt(int tag, const char* art) const {
    const vcl::TBitmap& from = *F->Bind<vcl::TImage>(art)->Picture->Bitmap;
    const vcl::TBitmap& shown = *Picture(tag)->Picture->Bitmap;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 60; ++x)
        if (shown.GetPixel(x, y) != from.GetPixel(x, y)) return false;
    return true;
  }
  void Counts(std::vector<int32_t> counts, int32_t type = 0x3107) {
    F->StringsPerMppt.fill(0);
    for (size_t i = 0; i < counts.size(); ++i) F->StringsPerMppt[i] = counts[i];
    F->TypeCode = type;
  }
  void Refresh() { ASSERT_EQ(RefreshStringPanel(F->Context), 0); }
};

// ---- layout ----

using StringPanelLayout = StringPanelFixture;

TEST_F(StringPanelLayout, TwoInputsOfTwoStrings) {
  Counts({2, 2});
  Refresh();
  EXPECT_EQ(ShownPictures(), (std::vector<Placed>{{101, 50, 80, ""}, {102, 120, 80, ""}, {103, 50, 105, ""},
                                                  {104, 120, 105, ""}}));
  EXPECT_EQ(ShownDisplayLabels(), (std::vector<Placed>{{100, 30, 80, "DC1_1"}, {101, 80, 80, "DC1_2"},
                                                       {102, 30, 105, "DC2_1"}, {103, 80, 105, "DC2_2"}}));
  EXPECT_EQ(ShownRowTitles(), (std::vector<std::string>{"DC1", "DC2"}));
  EXPECT_EQ(ColumnTitles(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(Wiring()->Width.Get(), 270);
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_PvArrayTitle")->Width.Get(), 270);
  EXPECT_EQ(Display()->Width.Get(), 250);
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_PvArrayDisplay")->Width.Get(), 250);
  // The switch artwork and the trip-time row are no strings: left alone.
  EXPECT_FALSE(Shown("Image_StringSwitchON"));
  EXPECT_FALSE(Shown("Image_StringSwitchOFF"));
  EXPECT_TRUE(Shown("Label_PVArray_TripTime"));

  // An input without strings between two with strings: its row stays empty, numbering goes on.
  Counts({1, 0, 3});
  Refresh();
  EXPECT_EQ(ShownPictures(), (std::vector<Placed>{{101, 50, 80, ""}, {102, 50, 130, ""}, {103, 120, 130, ""},
                                                  {104, 190, 130, ""}}));
  EXPECT_EQ(ShownDisplayLabels(), (std::vector<Placed>{{100, 30, 80, "DC1_1"}, {101, 30, 130, "DC3_1"},
                                                       {102, 80, 130, "DC3_2"}, {103, 130, 130, "DC3_3"}}));
  EXPECT_EQ(ShownRowTitles(), (std::vector<std::string>{"DC1", "DC3"}));
}

// The panels are as wide as the input with the most strings needs, wherever it stands.
TEST_F(StringPanelLayout, WidthsFollowTheWidestInput) {
  const struct {
    std::vector<int32_t> Counts;
    int WiringWidth, DisplayWidth;
  } cases[] = {
      {{2, 2}, 270, 250},   {{3}, 270, 250},      {{4}, 340, 250},       {{5}, 410, 300},
      {{6}, 480, 350},      {{6, 4}, 480, 350},   {{5, 4}, 410, 300},    {{4, 6, 5}, 480, 350},
      {{0, 0, 0, 4}, 340, 250}, {{}, 270, 250},
      // Beyond six strings an input, one picture and one label more each.
      {{7}, 550, 400},      {{9, 3}, 690, 500},   {{12, 12, 12, 12, 12}, 900, 650}, {{1, 12}, 900, 650},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Counts));
    Counts(c.Counts);
    Refresh();
    EXPECT_EQ(Wiring()->Width.Get(), c.WiringWidth);
    EXPECT_EQ(F->Bind<vcl::TLabel>("Label_PvArrayTitle")->Width.Get(), c.WiringWidth);
    EXPECT_EQ(Display()->Width.Get(), c.DisplayWidth);
    EXPECT_EQ(F->Bind<vcl::TLabel>("Label_PvArrayDisplay")->Width.Get(), c.DisplayWidth);
    // Every picture shown lies wholly inside its panel, so it can be clicked.
    for (const auto& [tag, left, top, text] : ShownPictures()) EXPECT_LE(left + 60, c.WiringWidth) << tag;
  }
}

// 80 strings: the 64 pictures and labels go to the first 64; the rest have none.
TEST_F(StringPanelLayout, StringsBeyondTheSixtyFourthHaveNoPicture) {
  Counts(std::vector<int32_t>(16, 5));
  Refresh();
  const std::vector<Placed> pictures = ShownPictures();
  ASSERT_EQ(pictures.size(), 64u);
  // Input 13 (row 12) starts at string 60: four pictures, its fifth place empty.
  EXPECT_EQ(pictures[60], (Placed{161, 50, 380, ""}));
  EXPECT_EQ(pictures[63], (Placed{164, 260, 380, ""}));
  for (const auto& [tag, left, top, text] : pictures) EXPECT_LE(top, 380) << tag;
  const std::vector<Placed> labels = ShownDisplayLabels();
  ASSERT_EQ(labels.size(), 64u);
  EXPECT_EQ(labels[63], (Placed{163, 180, 380, "DC13_4"}));
  // Every input with strings keeps its row title, with or without pictures.
  EXPECT_EQ(ShownRowTitles().size(), 16u);

  // One input with the most strings a byte can count: 64 pictures in one row, no crash.
  Counts({255, 255});
  Refresh();
  EXPECT_EQ(ShownPictures().size(), 64u);
  EXPECT_EQ(ShownPictures().back(), (Placed{164, 50 + 70 * 63, 80, ""}));
  EXPECT_EQ(ShownRowTitles(), (std::vector<std::string>{"DC1", "DC2"}));
}

TEST_F(StringPanelLayout, TypeCode4000LaysOutSixColumnsOfThree) {
  Counts({2, 2});
  Refresh();
  Counts({15, 3}, 0x4000);
  Refresh();
  std::vector<Placed> expected;
  for (int k = 0; k < 9; ++k) expected.emplace_back(101 + k, 50 + 70 * (k / 3), 80 + 25 * (k % 3), "");
  for (int k = 0; k < 6; ++k) expected.emplace_back(113 + k, 260 + 70 * (k / 3), 80 + 25 * (k % 3), "");
  EXPECT_EQ(ShownPictures(), expected);  // positions 1 to 15; 16 to 18 (Tags 119-121) hidden
  EXPECT_EQ(ColumnTitles(), (std::vector<std::string>{"1~3", "4~6", "7~9", "10~12", "13~15", "16~18"}));
  EXPECT_TRUE(ShownRowTitles().empty());
  EXPECT_TRUE(ShownDisplayLabels().empty());
  EXPECT_EQ(Wiring()->Width.Get(), 490);
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_PvArrayTitle")->Width.Get(), 490);
  EXPECT_EQ(Display()->Width.Get(), 250);  // as the last layout left it

  const struct {
    int32_t First;
    size_t Shown;
  } firsts[] = {{0, 9}, {9, 9}, {10, 10}, {18, 18}, {200, 18}};
  for (const auto& f : firsts) {
    Counts({f.First}, 0x4000);
    Refresh();
    EXPECT_EQ(ShownPictures().size(), f.Shown) << f.First;
  }

  // Another type code: the column and row titles come back.
  Counts({2, 2});
  Refresh();
  EXPECT_EQ(ColumnTitles(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(ShownRowTitles(), (std::vector<std::string>{"DC1", "DC2"}));
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Caption(("Label_WiringDC" + std::to_string(k)).c_str()), "DC" + std::to_string(k));
  EXPECT_EQ(Wiring()->Width.Get(), 270);
}

TEST_F(StringPanelLayout, SwitchArtworkAndAlarmColoursByString) {
  Counts({6, 6, 6});
  F->StringSwitchOn.fill(0);
  F->StringSwitchOn[0] = 1;
  F->StringSwitchOn[16] = 1;
  F->StringAlarm.fill(0);
  F->StringAlarm[1] = 1;
  F->StringAlarm[63] = 1;
  Refresh();
  EXPECT_TRUE(ShowsArt(101, "Image_StringSwitchON"));
  EXPECT_TRUE(ShowsArt(102, "Image_StringSwitchOFF"));
  EXPECT_TRUE(ShowsArt(117, "Image_StringSwitchON"));
  EXPECT_TRUE(ShowsArt(164, "Image_StringSwitchOFF"));  // unplaced pictures are painted too
  EXPECT_EQ(DisplayLabel(101)->Font->Color.Get(), vcl::clRed);
  EXPECT_EQ(DisplayLabel(100)->Font->Color.Get(), vcl::clSilver);
  EXPECT_EQ(DisplayLabel(163)->Font->Color.Get(), vcl::clRed);
  EXPECT_FALSE(DisplayLabel(163)->Visible.Get());

  // A pass that changes nothing repaints no picture; a switched string is repainted.
  std::vector<uint64_t> revisions;
  for (int tag = 101; tag <= 164; ++tag) revisions.push_back(Picture(tag)->Picture->Bitmap->Revision());
  F->StringSwitchOn[0] = 0;
  Refresh();
  EXPECT_TRUE(ShowsArt(101, "Image_StringSwitchOFF"));
  EXPECT_NE(Picture(101)->Picture->Bitmap->Revision(), revisions[0]);
  for (int tag = 102; tag <= 164; ++tag)
    EXPECT_EQ(Picture(tag)->Picture->Bitmap->Revision(), revisions[tag - 101]) << tag;
}

// ---- string number and wiring picture ----

class StringWiringPicture : public StringPanelFixture {
 protected:
  vcl::TComboBox* Combo() const { return F->Bind<vcl::TComboBox>("Combo_StringNumSet"); }
  vcl::TBitmap& Canvas() const { return *F->Bind<vcl::TImage>("Image_StringNumSet")->Picture->Bitmap; }
  std::vector<std::string> Items() const {
    std::vector<std::string> out;
    for (int i = 0; i < Combo()->Items->Count(); ++i) out.push_back(Combo()->Items->Strings(i));
    return out;
  }
  std::vector<std::string> ShownInputs() const {
    std::vector<std::string> out;
    auto* group = F->Bind<vcl::TPanel>("Group_StringNumSet");
    for (int i = 0; i < group->ControlCount(); ++i)
      if (auto* l = dynamic_cast<vcl::TLabel*>(group->Controls(i)); l && l->Tag > 100 && l->Visible)
        out.push_back(l->Caption);
    return out;
  }
  void Update(int32_t total, int32_t number) {
    F->StringTotal = total;
    F->StringsPerGroup = number;
    ASSERT_EQ(UpdateStringWiring(F->Context), 0);
  }
  // The stub of input k and the joint below it, as drawn.
  bool Stub(int k) const { return Canvas().GetPixel(25, 20 * k + 10) == vcl::clBlack; }
  bool Joint(int k) const { return Canvas().GetPixel(40, 20 * k + 20) == vcl::clBlack; }
  bool Blank() const {
    for (vcl::TColor c : Canvas().Data())
      if (c != vcl::clWhite) return false;
    return true;
  }
};

TEST_F(StringWiringPicture, ChoicesAreTheDivisorsOfTheStringTotal) {
  // Nothing read yet: the total 0 is what the combo's Tag holds, so nothing changes.
  F->Bind<vcl::TLabel>("Label_StringNumDC12")->Visible = false;
  Update(0, 0);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(ShownInputs().size(), 11u);

  Update(12, 0);
  EXPECT_EQ(Items(), (std::vector<std::string>{"1", "2", "3", "4", "6", "12"}));
  EXPECT_EQ(ShownInputs().size(), 12u);
  EXPECT_EQ(Combo()->Tag.Get(), 12);

  Update(7, 0);
  EXPECT_EQ(Items(), (std::vector<std::string>{"1", "7"}));
  EXPECT_EQ(ShownInputs(), (std::vector<std::string>{"DC1", "DC2", "DC3", "DC4", "DC5", "DC6", "DC7"}));

  // Built again only when the total changes.
  Combo()->Items->Add("kept");
  Update(7, 7);
  EXPECT_EQ(Items(), (std::vector<std::string>{"1", "7", "kept"}));

  Update(0, 0);
  EXPECT_TRUE(Items().empty());
  EXPECT_TRUE(ShownInputs().empty());
}

// The stub of each input, and a joint down to the next within a string of c = total / number inputs.
TEST_F(StringWiringPicture, JointsWithinEachStringOfJoinedInputs) {
  const struct {
    int32_t Total, Number;
    std::vector<int> Joints;  // inputs (0-based) joined to the next
    int Stubs;
  } cases[] = {
      {12, 3, {0, 1, 2, 4, 5, 6, 8, 9, 10}, 12},  // c = 4: below inputs 1-3, 5-7 and 9-11
      {5, 5, {}, 5},                              // c = 1: separate stubs
      {12, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 12},
      {14, 7, {0, 2, 4, 6, 8, 10}, 12},  // twelve rows at most
      {12, 5, {0, 2, 4, 6, 8, 10}, 12},  // c = 2, the remainder dropped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Total) + "/" + std::to_string(c.Number));
    Update(c.Total, c.Number);
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(Stub(k), k < c.Stubs) << k;
      EXPECT_EQ(Joint(k), std::find(c.Joints.begin(), c.Joints.end(), k) != c.Joints.end()) << k;
    }
    EXPECT_EQ(Canvas().GetPixel(100, 100), vcl::clWhite);
    EXPECT_EQ(Canvas().GetPixel(25, 9), vcl::clBlack);  // the pen is two pixels wide
    EXPECT_EQ(F->StringsPerGroupDrawn, c.Number);
    EXPECT_EQ(F->StringTotalDrawn, c.Total);
  }
}

TEST_F(StringWiringPicture, DrawnAgainOnlyForAnotherNumberOrTotal) {
  Update(12, 3);
  const uint64_t drawn = Canvas().Revision();
  Update(12, 3);
  EXPECT_EQ(Canvas().Revision(), drawn);
  Update(12, 0);  // no string number: nothing drawn
  EXPECT_EQ(Canvas().Revision(), drawn);
  EXPECT_TRUE(Joint(0));

  // Another inverter with the same string number but another total gets its own wiring.
  Update(6, 3);
  EXPECT_NE(Canvas().Revision(), drawn);
  EXPECT_TRUE(Joint(0));
  EXPECT_FALSE(Joint(1));
  EXPECT_FALSE(Stub(6));
  EXPECT_EQ(F->StringTotalDrawn, 6);
}

// More strings than inputs (the two registers of the total disagree): a blank picture, and the
// drawing once they agree.
TEST_F(StringWiringPicture, MoreStringsThanInputsLeavesThePictureBlank) {
  Update(12, 3);
  Update(2, 3);
  EXPECT_TRUE(Blank());
  EXPECT_EQ(F->StringsPerGroupDrawn, 3);
  EXPECT_EQ(F->StringTotalDrawn, 12);
  const uint64_t blanked = Canvas().Revision();
  Update(2, 3);
  Update(0, 5);
  EXPECT_TRUE(Blank());
  EXPECT_EQ(Canvas().Revision(), blanked);  // cleared once, not in every pass
  Update(12, 3);  // agreeing again, as drawn before: drawn again over the blank
  EXPECT_TRUE(Joint(0));
  EXPECT_FALSE(Joint(3));
}

// ---- the click ----

using StringPanelClick = StringPanelFixture;

TEST_F(StringPanelClick, EachPicturePostsItsStringAndKeepsTheAddress) {
  Counts(std::vector<int32_t>(16, 4));  // every picture placed and shown
  Refresh();
  ASSERT_EQ(ShownPictures().size(), 64u);
  vcl::TLabel* trip = F->Bind<vcl::TLabel>("Label_PVArray_TripTime");
  for (int tag = 101; tag <= 164; ++tag) {
    SCOPED_TRACE(tag);
    F->Link.PendingCommand = 0;
    F->Link.PendingAddress = 1234;
    F->Link.PendingValue = -1;
    Picture(tag)->UserClick();
    EXPECT_EQ(F->Link.PendingCommand, cmd::CmdStringSwitch);
    EXPECT_EQ(F->Link.PendingValue, tag - 101);
    EXPECT_EQ(F->Link.PendingAddress, 1234);
  }
  EXPECT_EQ(trip->Font->Color.Get(), vcl::clBlue);
  // Two clicks before the executor runs: the second string is the one pending.
  Picture(117)->UserClick();
  Picture(103)->UserClick();
  EXPECT_EQ(F->Link.PendingValue, 2);
}

// ---- through the poll cycle ----

class StringPanelPass : public StringPanelFixture {
 protected:
  std::unique_ptr<TForm_wait> Wait;
  void SetUp() override {
    StringPanelFixture::SetUp();
    Wait = std::make_unique<TForm_wait>(nullptr);
    Form_wait = Wait.get();
    ReadyToOpen();
    Wiring()->Visible = true;
    SetWords(false, 25338, {0x3107});
    SetWords(false, 48931, {0x0606, 0x0606, 0x0006, 0, 0, 0, 0, 0});  // five inputs of six: 30 strings
    SetWords(false, 48944, {0x0001, 0, 0, 0});
    SetWords(true, 53305, {0, 0, 0, 0});
    SetWords(false, 48948, {20});
  }
  void TearDown() override {
    Form_wait = nullptr;
    Wait.reset();
    StringPanelFixture::TearDown();
  }
};

// A click on the picture of string 16 (input 3, fifth place): the executor reads HR 48945 and writes
// it with bit 0 toggled at the end of that pass, under the wait form; the next pass paints the
// picture ON, and the wait form goes once it has.
TEST_F(StringPanelPass, ClickSwitchesTheStringAndTheNextPassShowsIt) {
  SetWords(false, 48945, {0x8000});
  vcl::TImage* picture = Picture(117);
  bool offWhenClicked = false, waitAfterWrite = false, waitBeforeRepaint = false, offBeforeRepaint = false;
  bool onWhenWaitClosed = false;
  PostWhen([picture] { return picture->Visible.Get(); }, [&] {
    offWhenClicked = ShowsArt(117, "Image_StringSwitchOFF");
    EXPECT_EQ(picture->Left.Get(), 330);
    EXPECT_EQ(picture->Top.Get(), 130);
    picture->UserClick();
  });
  PostWhen([this] { return Sim.RequestCount() >= 7; }, [&] { waitAfterWrite = Form_wait->Visible.Get(); });
  PostWhen([this] { return Sim.RequestCount() >= 12; }, [&] {
    waitBeforeRepaint = Form_wait->Visible.Get();
    offBeforeRepaint = ShowsArt(117, "Image_StringSwitchOFF");
  });
  PostWhen([this] { return Sim.RequestCount() >= 12 && !Form_wait->Visible.Get(); }, [&] {
    onWhenWaitClosed = ShowsArt(117, "Image_StringSwitchON");
    F->Bind<vcl::TSpeedButton>("ClosePort")->Click();
  });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();

  const std::vector<WireRequest> pass = {
      {1, 3, 25338, 1}, {1, 3, 48931, 8}, {1, 3, 48944, 4}, {1, 4, 53305, 4}, {1, 3, 48948, 1}};
  std::vector<WireRequest> expected = pass;
  expected.push_back({1, 3, 48945, 1});
  expected.push_back({1, 6, 48945, 0x8001});
  expected.insert(expected.end(), pass.begin(), pass.end());
  EXPECT_EQ(Wire(), expected);
  EXPECT_TRUE(offWhenClicked);
  EXPECT_TRUE(waitAfterWrite);
  EXPECT_TRUE(waitBeforeRepaint);
  EXPECT_TRUE(offBeforeRepaint);
  EXPECT_TRUE(onWhenWaitClosed);
  EXPECT_TRUE(ShowsArt(101, "Image_StringSwitchON"));
  EXPECT_EQ(F->StringSwitchOn[16], 1);
  EXPECT_EQ(F->Link.PendingCommand, 0);
  EXPECT_EQ(Caption("Label_PVArray_TripTime"), "20 min");
}

}  // namespace
