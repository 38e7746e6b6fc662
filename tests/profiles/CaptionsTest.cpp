// Option-driven captions, widths and visibility on the real main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfilesFixture.h"
#include "profiles/Captions.h"
#include "vcl/StdCtrls.h"

namespace {

using proftest::MainWindowProfilesTest;

// Adds name lookups on the main window (`form`) that MainWindowProfilesTest provides to every
// test.
class Captions : public MainWindowProfilesTest {
 protected:
  // Looks a component up by name and casts it to TControl. A missing or non-control component
  // records a non-fatal failure and returns null, so the test goes on; lines that dereference the
  // result straight away then depend on the name being present.
  vcl::TControl* C(const std::string& name) {
    auto* c = dynamic_cast<vcl::TControl*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name << " is not in the form files";
    return c;
  }
  // Returns "<missing>" instead of dereferencing null, so a caption comparison fails with a
  // readable value.
  std::string Cap(const std::string& name) {
    auto* c = C(name);
    return c ? c->Caption.Get() : "<missing>";
  }
};

// One label and its expected caption for each mode, indexed by the mode number given to the Apply
// function under test. In the frequency and voltage tables, index 0 is also the caption the form
// files hold at design.
struct CaptionCase {
  const char* Label;
  std::vector<const char*> ByMode;
};

TEST_F(Captions, FrequencyTableEveryModeAndBackToDesign) {
  const std::vector<CaptionCase> table = {
      {"Label76", {"F High Off:", "HF2", "OF2"}},          {"Label80", {"F High Off Time:", "HF2T", "Maximun trip time"}},
      {"Label85", {"F High On:", "HF2H", "CO"}},           {"Label103", {"F High Off Slow:", "HF1", "OF1"}},
      {"Label113", {"F High Off Slow Time:", "HF1T", "Maximun trip time"}},
      {"Label114", {"F High On Slow:", "HF1H", "CO"}},     {"Label100", {"F Low Off:", "LF2", "UF2"}},
      {"Label101", {"F Low Off Time:", "LF2T", "Maximun trip time"}},
      {"Label102", {"F Low On:", "LF2H", "CO"}},           {"Label108", {"F Low Off Slow:", "LF1", "UF1"}},
      {"Label111", {"F Low Off Slow Time:", "LF1T", "Maximun trip time"}},
      {"Label116", {"F Low On Slow:", "LF1H", "CO"}},
  };
  // Before any Apply call, every caption must equal column 0, the design text.
  for (const auto& row : table) EXPECT_EQ(Cap(row.Label), row.ByMode[0]) << "design caption of " << row.Label;
  // The order covers 1→2, 2→0, 0→2, 2→1 and 1→0, so each mode has to overwrite all twelve captions
  // itself rather than rely on the mode before it.
  for (int mode : {1, 2, 0, 2, 1, 0}) {
    ApplyFreqProtectionLabels(*form, mode);
    for (const auto& row : table) EXPECT_EQ(Cap(row.Label), row.ByMode[mode]) << row.Label << " mode " << mode;
  }
  // Each bad mode follows a call with mode 1. Every caption must still show the mode 1 text, so
  // out-of-range modes change nothing rather than falling back to design.
  for (int bad : {-1, 3, 99}) {
    ApplyFreqProtectionLabels(*form, 1);
    ApplyFreqProtectionLabels(*form, bad);
    for (const auto& row : table) EXPECT_EQ(Cap(row.Label), row.ByMode[1]) << "mode " << bad << " changed " << row.Label;
  }
}

TEST_F(Captions, VacProtectSetWidthsLabelSetsAndGroupBox39) {
  const std::vector<CaptionCase> volt = {
      {"Label71", {"U High Off:", "HV2", "OV2"}},      {"Label78", {"U High Off Time:", "HV2T", "Maximun trip time"}},
      {"Label82", {"U High On:", "HV2H", "CO"}},       {"Label87", {"U High Off Slow:", "HV1", "OV1"}},
      {"Label90", {"U High Off Slow Time:", "HV1T", "Maximun trip time"}},
      {"Label92", {"U High On Slow:", "HV1H", "CO"}},  {"Label94", {"U Low Off:", "LV3", "UV3"}},
      {"Label95", {"U Low Off Time:", "LV3T", "Maximun trip time"}},
      {"Label96", {"U Low On:", "LV3H", "CO"}},        {"Label97", {"U Low Off Slow:", "LV1", "UV1"}},
      {"Label98", {"U Low Off Slow Time:", "LV1T", "Maximun trip time"}},
      {"Label99", {"U Low On Slow:", "LV1H", "CO"}},   {"Label594", {"U Low Off Slow 2:", "LV2", "UV2"}},
      {"Label601", {"U Low Off Slow Time 2:", "LV2T", "Maximun trip time"}},
      {"Label603", {"U Low On Slow 2:", "LV2H", "CO"}},
  };
  auto* box = C("GroupBox39");
  ASSERT_NE(box, nullptr);
  // The three set points' names inside the box (Tag 1; their values sit beside them) never change.
  auto namesInBox = [&] {
    // Collects, in component order, the captions of Tag 1 controls whose direct parent is
    // GroupBox39.
    std::vector<std::string> names;
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* c = dynamic_cast<vcl::TControl*>(form->Components(i)); c && c->Parent.Get() == box && c->Tag == 1)
        names.push_back(c->Caption);
    return names;
  };
  // The baseline is taken once, before any set is applied, and compared after every step below.
  const std::vector<std::string> boxCaptions = namesInBox();
  ASSERT_EQ(boxCaptions, (std::vector<std::string>{"U High Off Slow 2:", "U High Off Slow Time 2:", "U High On Slow 2:"}));

  // Holds the set passed to ApplyVacProtectSet, the expected width of both the group and its title
  // label, the column of `volt` that must show, the box visibility, and the popup text.
  struct Step {
    int Set;
    int Width;
    int LabelSet;
    bool BoxVisible;
    const char* Popup;
  };
  // The box starts hidden so that the first step, set 1, proves the box gets shown.
  box->Visible = false;
  // Traced: set 1 gives 520 wide, column 0 and the box shown; set 0 gives 316 and column 0 with
  // the box untouched (shown after set 1, hidden after set 2); set 2 hides the box and gives
  // column 1, e.g. "HV2"; set 3 hides it and gives column 2, e.g. "OV2".
  const Step steps[] = {
      {1, 520, 0, true, "Vac1 && Vac2"}, {0, 316, 0, true, "Vac1"},   // 0 narrows but leaves the box as it was
      {2, 520, 1, false, "RULE 21"},     {0, 316, 0, false, "Vac1"}, {1, 520, 0, true, "Vac1 && Vac2"},
      {3, 520, 2, false, "HECO"},
  };
  for (const auto& s : steps) {
    ApplyVacProtectSet(*form, s.Set);
    EXPECT_EQ(C("Group_UacProtection")->Width, s.Width) << "set " << s.Set;
    EXPECT_EQ(C("Label_UacProtection")->Width, s.Width) << "set " << s.Set;
    EXPECT_EQ(box->Visible.Get(), s.BoxVisible) << "set " << s.Set;
    EXPECT_STREQ(VacProtectSetCaption(s.Set), s.Popup);
    for (const auto& row : volt) EXPECT_EQ(Cap(row.Label), row.ByMode[s.LabelSet]) << row.Label << " set " << s.Set;
    // The three Tag 1 names inside the box must survive every set.
    EXPECT_EQ(namesInBox(), boxCaptions);
  }
  // Set 4 is outside the step table; for these two checks it gives the same result as set 3, width
  // 520 and "OV2".
  ApplyVacProtectSet(*form, 4);
  EXPECT_EQ(C("Group_UacProtection")->Width, 520);
  EXPECT_EQ(Cap("Label71"), "OV2");
}

TEST_F(Captions, QofUAndAcTitles) {
  const std::vector<CaptionCase> qu = {
      {"Label63", {"Q_Vmax", "Q4"}}, {"Label70", {"Q_Vmin", "Q1"}},       {"Label75", {"Vmax", "V4"}},
      {"Label74", {"Vmin", "V1"}},   {"Label79", {"Upper(V2)", "V3"}}, {"Label77", {"Lower(V1)", "V2"}},
  };
  const std::vector<CaptionCase> titles = {
      {"Label_GetAC1", {"Output 1", "VAB"}}, {"Label_GetAC2", {"Output 2", "VBC"}}, {"Label_GetAC3", {"Output 3", "VAC"}}};
  // Mode 2 follows mode 1, and -1 follows 2. Since those two modes leave the captions alone, the
  // mode 1 column stays expected for both.
  for (int mode : {1, 0, 1, 2, -1}) {
    const int shown = (mode == 0 || mode == 1) ? mode : 1;  // 2 and -1 have no column: unchanged
    // Both functions take the same mode, and both tables are checked against the same `shown`
    // column.
    ApplyQofULabels(*form, mode);
    ApplyAcOutputTitles(*form, mode);
    for (const auto& row : qu) EXPECT_EQ(Cap(row.Label), row.ByMode[shown]) << row.Label << " mode " << mode;
    for (const auto& row : titles) EXPECT_EQ(Cap(row.Label), row.ByMode[shown]) << row.Label << " mode " << mode;
  }
}

TEST_F(Captions, VoltageCaptionsAndTheTwentyOneExtraLabels) {
  // Seven labels for each of the phases R, S and T.
  const char* extras[] = {
      "Label_VacR_Out", "Label_VacR_GridRed", "Label_VacR_OutRed", "Label_FacR_Red", "Label45",  "Label46",  "Label227",
      "Label_VacS_Out", "Label_VacS_GridRed", "Label_VacS_OutRed", "Label_FacS_Red", "Label157", "Label158", "Label241",
      "Label_VacT_Out", "Label_VacT_GridRed", "Label_VacT_OutRed", "Label_FacT_Red", "Label64",  "Label65",  "Label244"};
  // All twenty-one start hidden. C is dereferenced unchecked here, so each name must exist in the
  // form files.
  for (const char* e : extras) EXPECT_FALSE(C(e)->Visible) << e << " is hidden at design";
  for (const char* v : {"Label19", "Label153", "Label54"}) EXPECT_EQ(Cap(v), "Voltage");
  struct Case {
    int Mode;
    const char* Caption;
    bool Extras;
  };
  // Mode 2 gives "Voltage(L-N)" and shows the extras, mode 1 gives L-L, and mode 0 gives L-N with
  // the extras hidden. Any other mode (-1, 3, -2) resets to "Voltage" and hides the extras; unlike
  // the frequency labels, a bad mode here does change the captions.
  for (const Case& c : {Case{2, "Voltage(L-N)", true}, Case{1, "Voltage(L-L)", false}, Case{2, "Voltage(L-N)", true},
                        Case{0, "Voltage(L-N)", false}, Case{2, "Voltage(L-N)", true}, Case{-1, "Voltage", false},
                        Case{3, "Voltage", false}, Case{-2, "Voltage", false}}) {
    ApplyVoltageLabels(*form, c.Mode);
    for (const char* v : {"Label19", "Label153", "Label54"}) EXPECT_EQ(Cap(v), c.Caption) << "mode " << c.Mode;
    for (const char* e : extras) EXPECT_EQ(C(e)->Visible.Get(), c.Extras) << e << " mode " << c.Mode;
  }
}

TEST_F(Captions, FanFailWidthsShowSixteenOrAllFans) {
  struct Case {
    int Option;
    int Panel, Title, Boxes;
  };
  // Only option 1 widens the panel, title and boxes to 280/280/265. Every other value tried,
  // including 2 and -1, gives the narrow 150/155/140, and the last case checks that widening again
  // works.
  for (const Case& c : {Case{1, 280, 280, 265}, Case{0, 150, 155, 140}, Case{2, 150, 155, 140}, Case{-1, 150, 155, 140},
                        Case{1, 280, 280, 265}}) {
    // The option is set as a field on the form rather than passed as a number, and the form is
    // given as both arguments.
    form->FanFailOption = c.Option;
    ApplyFanFailOption(*form, *form);
    EXPECT_EQ(C("Group_FanFail")->Width, c.Panel) << c.Option;
    EXPECT_EQ(C("Label_FanFailTitle")->Width, c.Title) << c.Option;
    EXPECT_EQ(C("Group_FanInt")->Width, c.Boxes) << c.Option;
    EXPECT_EQ(C("Group_FanOut")->Width, c.Boxes) << c.Option;
  }
  // At width 140 only the left block (F00 to F15) lies inside the box.
  for (const char* box : {"Group_FanInt", "Group_FanOut"}) {
    auto* parent = C(box);
    int inView = 0, total = 0;
    for (int i = 0; i < form->ComponentCount(); ++i) {
      auto* c = dynamic_cast<vcl::TControl*>(form->Components(i));
      if (!c || c->Parent.Get() != parent) continue;
      ++total;
      // Counts the children whose right edge lies within 140 pixels.
      inView += c->Left + c->Width <= 140;
      // Each child's caption is a letter followed by the fan number, e.g. "F07" gives 7. std::stoi
      // throws if a child's caption does not follow that pattern.
      const int n = std::stoi(c->Caption.Get().substr(1));
      // Fans 0 to 15 must start left of 140 and the rest at 140 or beyond. This checks positions,
      // not the box width, which the last case above left at 265.
      EXPECT_EQ(c->Left < 140, n < 16) << c->Name.Get();
    }
    // 32 fans in each box, with exactly 16 fully inside the narrow width.
    EXPECT_EQ(total, 32);
    EXPECT_EQ(inView, 16);
  }
}

TEST_F(Captions, ProfileOptionsInTheirOrder) {
  form->ShowConstVolt = 1;
  form->JapanUserSettingMode = 3;
  form->VacProtectSet = 2;
  form->ShowGsFacMode = 2;
  form->ShowQofUMode = 1;
  form->FanFailOption = 1;
  form->ReactivePowerMode = 1;
  form->ShowLanguageSelect = 1;
  // The voltage captions are set to L-L first so the last check can show that ApplyProfileOptions
  // leaves them alone.
  ApplyVoltageLabels(*form, 1);
  ApplyProfileOptions(*form, *form);
  EXPECT_TRUE(C("Group_ConstVolt")->Visible);
  EXPECT_EQ(Cap("Label_JapanUserSet"), "Japan User Setting(E)");
  // VacProtectSet 2 gives the same result as set 2 in the earlier test: the box hidden and column
  // 1 captions such as "HV2".
  EXPECT_EQ(C("GroupBox39")->Visible.Get(), false);
  EXPECT_EQ(Cap("Label71"), "HV2");
  // ShowGsFacMode 2 brings the frequency labels to their mode 2 captions.
  EXPECT_EQ(Cap("Label76"), "OF2");
  EXPECT_EQ(Cap("Label63"), "Q4");
  EXPECT_EQ(C("Group_FanFail")->Width, 280);
  // ReactivePowerMode 1 swaps which of the two reactive-mode combos is visible.
  EXPECT_FALSE(C("Combo_ReactiveMode")->Visible);
  EXPECT_TRUE(C("Combo_ReactiveModeForJapan")->Visible);
  for (const char* n : {"Label_ShowLang", "Label_LanguageSelect", "Combo_LanguageSelect"}) EXPECT_TRUE(C(n)->Visible) << n;
  // The voltage captions keep their state: only the AC block and the popup menu set them.
  EXPECT_EQ(Cap("Label19"), "Voltage(L-L)");

  // Only these three options are cleared; the others keep the values set above.
  form->ShowConstVolt = 0;
  form->ReactivePowerMode = 0;
  form->ShowLanguageSelect = 0;
  ApplyProfileOptions(*form, *form);
  EXPECT_FALSE(C("Group_ConstVolt")->Visible);
  EXPECT_TRUE(C("Combo_ReactiveMode")->Visible);
  EXPECT_FALSE(C("Combo_ReactiveModeForJapan")->Visible);
  for (const char* n : {"Label_ShowLang", "Label_LanguageSelect", "Combo_LanguageSelect"}) EXPECT_FALSE(C(n)->Visible) << n;
  // Mode 2 shows Combo_ReactiveMode, as mode 0 does; only that combo's visibility is checked here.
  form->ReactivePowerMode = 2;
  ApplyReactivePowerMode(*form, 2);
  EXPECT_TRUE(C("Combo_ReactiveMode")->Visible);
}

}  // namespace
