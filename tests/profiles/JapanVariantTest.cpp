// The five variants of the Japan user-setting panel on the real main window.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ProfilesFixture.h"
#include "profiles/JapanVariants.h"
#include "vcl/StdCtrls.h"

namespace {

using proftest::MainWindowProfilesTest;

// Each test runs on the full main window from the fixture. The helpers look controls up by their
// form-file names, so a renamed control shows up as a failure naming it.
class JapanVariant : public MainWindowProfilesTest {
 protected:
  // A name that is absent, or that is not a control, records a non-fatal failure and returns
  // nullptr. The test then keeps going.
  vcl::TControl* C(const std::string& name) {
    auto* c = dynamic_cast<vcl::TControl*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name << " is not in the form files";
    return c;
  }
  // Copies the combo's items in order. An unknown name, or one that is not a combo box, gives an
  // empty vector rather than a failure.
  std::vector<std::string> Items(const char* combo) {
    auto* c = dynamic_cast<vcl::TComboBox*>(form->FindComponent(combo));
    std::vector<std::string> out;
    if (c)
      for (int i = 0; i < c->Items->Count(); ++i) out.push_back((*c->Items)[i]);
    return out;
  }
  // The Tops of the three controls of every row.
  std::vector<int> Tops() {
    // Each row adds three Tops in this order: the name label, the value label (the stem without
    // "_Name") and the row's control. JapanRows has a fixed order, so two results can be compared
    // element by element.
    std::vector<int> t;
    for (const auto& row : JapanRows) {
      const std::string stem = row.Stem;
      t.push_back(C("Label_" + stem + "_Name")->Top);
      t.push_back(C("Label_" + stem)->Top);
      t.push_back(C(row.Control)->Top);
    }
    return t;
  }
};

// Mode is the value passed to ApplyJapanUserSettingMode. Column picks the entry of Expected::Top,
// so mode 10 reads column 4. Title and TripTime are the captions expected on the panel title and
// on the FST name label.
struct Variant {
  int Mode;
  int Column;
  const char* Title;
  const char* TripTime;
};
const Variant Variants[] = {
    {0, 0, "Japan User Setting(N)", "OFR 整定時間"},
    {1, 1, "Japan User Setting(O)", "OFR・UFR 整定時間"},
    {2, 2, "Japan User Setting(AC Coupling)", "OFR 整定時間"},
    {3, 3, "Japan User Setting(E)", "OFR整定時間"},
    {10, 4, "Japan User Setting(A)", "OFR・UFR 整定時間"},
};

// The variant table as the panel must show it, row by row (0 = left out).
struct Expected {
  const char* Caption;
  const char* Control;
  int Top[5];
};
// Column 4 spaces its rows 29 apart, starting at 50, 79, 108. The other columns step by 30. A 0
// means that variant leaves the row out, and the test checks the nonzero Tops within a column for
// duplicates.
const Expected Table[30] = {
    {"Label_JapOVR_Name", "Combo_JapOVR", {50, 50, 50, 50, 50}},
    {"Label_JapUVR_Name", "Combo_JapUVR", {80, 80, 80, 80, 79}},
    {"Label_JapVST_Name", "Combo_JapVST", {110, 110, 110, 110, 108}},
    {"Label_JapOFR60_Name", "Combo_JapOFR60", {140, 140, 140, 170, 137}},
    {"Label_JapUFR60_Name", "Combo_JapUFR60", {170, 170, 170, 230, 166}},
    {"Label_JapFST_Name", "Combo_JapFST", {200, 200, 200, 260, 195}},
    {"Label_JapRT_Name", "Combo_JapRT", {260, 230, 260, 350, 224}},
    {"Label_JapSuppVolt_Name", "Combo_JapSuppVolt", {290, 260, 0, 560, 253}},
    {"Label_JapOFR50_Name", "Combo_JapOFR50", {320, 290, 290, 140, 282}},
    {"Label_JapUFR50_Name", "Combo_JapUFR50", {350, 320, 320, 200, 311}},
    {"Label_JapRCMU_Name", "Combo_JapRCMU", {380, 350, 350, 680, 340}},
    {"Label_JapConstPF_Name", "Combo_JapConstPF", {410, 380, 0, 470, 369}},
    {"Label_JapQU_PU_Name", "Combo_JapQU_PU", {440, 410, 0, 500, 398}},
    {"Label_JapQU_PF_Name", "Combo_JapQU_PF", {470, 440, 0, 530, 427}},
    {"Label_JapPMM_Name", "Combo_JapPMM", {500, 470, 380, 380, 456}},
    {"Label_JapAPP_Name", "Edit_JapAPP", {530, 500, 410, 410, 485}},
    {"Label_JapAPS_Name", "Combo_JapAPS", {560, 530, 440, 440, 514}},
    {"Label_JapIDsetting_Name", "Edit_JapIDsetting", {590, 560, 0, 620, 543}},
    {"Label_JapRPRStandbyTime_Name", "Combo_JapRPRStandbyTime", {680, 0, 470, 710, 572}},
    {"Label_JapGroundFault_Name", "Combo_JapGroundFault", {710, 0, 500, 0, 601}},
    {"Label_JapanSetMainLoadCal_Name", "Combo_JapanSetMainLoadCal", {740, 0, 530, 800, 630}},
    {"Label_JapIslandPass_Name", "Combo_JapIslandPass", {0, 590, 0, 320, 659}},
    {"Label_JapSupLevel_Name", "Combo_JapSupLevel", {0, 620, 0, 590, 688}},
    {"Label_JapInOutDoor_Name", "Combo_JapInOutDoor", {0, 650, 0, 650, 717}},
    {"Label_JapanCurrBackflowProtect_Name", "Combo_JapanCurrBackflowProtect", {770, 0, 560, 830, 746}},
    {"Label_JapanTraceLoad_Name", "Combo_JapanTraceLoad", {800, 0, 590, 860, 775}},
    {"Label_JapUFRDelayTime_Name", "Combo_JapUFRDelayTime", {230, 0, 230, 290, 804}},
    {"Label_JapanFreqFBGain_Name", "Edit_JapanFreqFBGain", {620, 0, 620, 740, 833}},
    {"Label_JapanMaxInjReactivePow_Name", "Edit_JapanMaxInjReactivePow", {650, 0, 650, 770, 862}},
    {"Label_JapanStandaloneOperation_Name", "Combo_JapanStandaloneOperation", {0, 0, 680, 0, 891}},
};

// A left-out row must still exist, visible and enabled, inside the panel; it only stands below the
// shown area.
TEST_F(JapanVariant, EveryRowOfEveryVariantMovedNotHidden) {
  auto* panel = C("Group_JapUserSet");
  // Switch through the variants twice, in an order that leaves each after every other kind.
  for (int pass = 0; pass < 2; ++pass)
    for (const Variant& v : Variants) {
      ApplyJapanUserSettingMode(*form, v.Mode);
      EXPECT_EQ(C("Label_JapanUserSet")->Caption.Get(), v.Title);
      EXPECT_EQ(C("Label_JapFST_Name")->Caption.Get(), v.TripTime) << v.Title;
      std::set<int> shownTops;
      for (const Expected& row : Table) {
        const std::string caption = row.Caption;
        // Drops the 5-character "_Name" suffix, so "Label_JapOVR_Name" names the value label
        // "Label_JapOVR".
        const std::string value = caption.substr(0, caption.size() - 5);
        auto* name = C(caption);
        auto* val = C(value);
        auto* entry = C(row.Control);
        ASSERT_TRUE(name && val && entry);
        for (auto* c : {name, val, entry}) {
          EXPECT_TRUE(c->Visible) << c->Name.Get() << " hidden in " << v.Title;
          EXPECT_TRUE(c->Enabled) << c->Name.Get() << " disabled in " << v.Title;
          EXPECT_EQ(c->Parent.Get(), panel) << c->Name.Get();
        }
        const int top = row.Top[v.Column];
        // A left-out row is pushed to a Top of at least 1000. Its value label shares that Top, and
        // the control may sit two pixels higher, hence the 998 bound.
        if (top == 0) {
          EXPECT_GE(name->Top, 1000) << caption << " in " << v.Title;
          EXPECT_EQ(val->Top, name->Top) << value;
          EXPECT_GE(entry->Top + 0, 998) << row.Control;
          continue;
        }
        // set::insert returns false for a Top that is already taken, which catches two shown rows
        // laid on top of each other.
        EXPECT_TRUE(shownTops.insert(top).second) << "two rows at " << top << " in " << v.Title;
        EXPECT_EQ(name->Top, top) << caption << " in " << v.Title;
        EXPECT_EQ(val->Top, top) << value << " in " << v.Title;
        // The control sits two pixels above its labels, except RPR standby time in N, which sits
        // one above. For example, N puts that row at 680 and its combo at 679.
        const bool rprOfN = v.Mode == 0 && caption == "Label_JapRPRStandbyTime_Name";
        EXPECT_EQ(entry->Top, top - (rprOfN ? 1 : 2)) << row.Control << " in " << v.Title;
      }
    }
}

// Modes 4, -1, 9 and 11 are not in the variant list. After mode 1 they must leave the Tops, the
// title and the OFR60 items exactly as they were.
TEST_F(JapanVariant, UnknownModeChangesNothing) {
  ApplyJapanUserSettingMode(*form, 1);
  const auto tops = Tops();
  const auto title = C("Label_JapanUserSet")->Caption.Get();
  const auto list = Items("Combo_JapOFR60");
  for (int mode : {4, -1, 9, 11}) {
    ApplyJapanUserSettingMode(*form, mode);
    EXPECT_EQ(Tops(), tops) << mode;
    EXPECT_EQ(C("Label_JapanUserSet")->Caption.Get(), title) << mode;
    EXPECT_EQ(Items("Combo_JapOFR60"), list) << mode;
  }
}

// Writes each integer t from `from` through `to` as tenths, so Tenths(605, 607) gives "60.5",
// "60.6" and "60.7". When `from` is greater than `to`, the result is empty.
std::vector<std::string> Tenths(int from, int to) {
  std::vector<std::string> v;
  for (int t = from; t <= to; ++t) v.push_back(std::to_string(t / 10) + "." + std::to_string(t % 10));
  return v;
}
// Takes a by value so that it can append b to the copy and return it.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(JapanVariant, FrequencyListsOfOAndEAreKeptByTheOthers) {
  const char* combos[] = {"Combo_JapOFR60", "Combo_JapUFR60", "Combo_JapOFR50", "Combo_JapUFR50"};
  // The design lists write whole numbers without a decimal.
  const auto plain = [](std::vector<std::string> v) {
    for (auto& s : v)
      if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return v;
  };
  // The lists as the form files define them, before any variant is applied, in OFR60, UFR60,
  // OFR50, UFR50 order.
  const std::vector<std::string> design[] = {plain(Tenths(605, 620)), plain(Tenths(570, 595)), plain(Tenths(505, 520)),
                                            plain(Tenths(470, 495))};
  // The O lists keep the ".0" on whole numbers, such as "61.0", except for the leading "57" of
  // UFR60. That is the only place they differ from the design lists.
  const std::vector<std::string> listO[] = {Tenths(605, 620), Join({"57"}, Tenths(571, 595)), Tenths(505, 520),
                                           Tenths(470, 495)};
  // The E lists are narrower, and both UFR lists wrap around. UFR60 runs 58.2 to 59.5 and then
  // 57.0 to 58.1.
  const std::vector<std::string> listE[] = {Tenths(606, 618), Join(Tenths(582, 595), Tenths(570, 581)),
                                           Tenths(505, 515), Join(Tenths(485, 495), Tenths(470, 484))};
  // Each count is the inclusive range size. For example, 620 - 605 + 1 = 16, and for UFR60 in E,
  // 14 + 12 = 26.
  const size_t countsO[] = {16, 26, 16, 26}, countsE[] = {13, 26, 11, 26};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Items(combos[i]), design[i]) << combos[i];
    EXPECT_EQ(listO[i].size(), countsO[i]);
    EXPECT_EQ(listE[i].size(), countsE[i]);
  }
  // The 14 entries from 58.2 to 59.5 fill indexes 0 to 13, so index 14 is the first entry of the
  // wrapped tail. Likewise, UFR50 has 11 entries before "47.0".
  EXPECT_EQ(listE[1][14], "57.0");
  EXPECT_EQ(listE[3][11], "47.0");

  auto* ofr60 = dynamic_cast<vcl::TComboBox*>(form->FindComponent("Combo_JapOFR60"));
  ofr60->ItemIndex = 3;
  ApplyJapanUserSettingMode(*form, 0);
  EXPECT_EQ(ofr60->ItemIndex, 3) << "N leaves the list and its selection";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Items(combos[i]), design[i]) << "N: " << combos[i];

  struct Step {
    int Mode;
    const std::vector<std::string>* Lists;
  };
  // Only modes 1 and 3 refill the lists. N, AC coupling and A keep whichever of the O or E lists
  // was loaded last, until mode 1 brings the O lists back.
  for (const Step& s : {Step{1, listO}, Step{0, listO}, Step{2, listO}, Step{10, listO}, Step{3, listE},
                        Step{10, listE}, Step{0, listE}, Step{1, listO}}) {
    ApplyJapanUserSettingMode(*form, s.Mode);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Items(combos[i]), s.Lists[i]) << combos[i] << " after mode " << s.Mode;
    // The selection is reset only when a mode refills the lists. For the other modes it is not
    // checked here.
    if (s.Mode == 1 || s.Mode == 3) {
      EXPECT_EQ(ofr60->ItemIndex, -1) << "refilling clears the selection";
    }
  }
}

}  // namespace
