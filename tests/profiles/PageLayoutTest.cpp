// Page layout files: the height encoding, one section, one file, and the page change's two steps.
#include <gtest/gtest.h>

#include <climits>
#include <numeric>

#include "ProfilesFixture.h"
#include "common/InstallationSettings.h"
#include "profiles/GroupPanels.h"
#include "profiles/PageLayout.h"
#include "vcl/IniFiles.h"

using namespace proftest;

using PageLayout = MainWindowProfilesTest;

namespace {

// Sums the character codes of a section name. "Version" gives 86 + 101 + 114 + 115 + 105 + 111 +
// 110 = 742, so its stored full height is 230 + LayoutHeightFactor × 742.
int AsciiSum(const std::string& s) { return std::accumulate(s.begin(), s.end(), 0); }

// The stored height of a panel placed at full height.
int Encoded(const char* section, int tag) { return tag + LayoutHeightFactor * AsciiSum(section); }

// Builds one section. Top and then Left are written only when top is 0 or more, which models a
// collapsed section that stores a height alone.
std::string Section(const std::string& name, int height, int top = -1, int left = -1) {
  std::string s = "[" + name + "]\r\nHeight=" + std::to_string(height) + "\r\n";
  if (top >= 0) s += "Top=" + std::to_string(top) + "\r\nLeft=" + std::to_string(left) + "\r\n";
  return s;
}

}  // namespace

TEST(PageLayoutEncoding, HeightOffsetIsFactorTimesAsciiSum) {
  EXPECT_GT(LayoutHeightFactor, 0);
  // Panels in the table without a section have no name to encode and are skipped.
  for (const auto& e : GroupPanelTable) {
    if (!e.Section) continue;
    EXPECT_EQ(LayoutHeightOffset(e.Section), LayoutHeightFactor * AsciiSum(e.Section)) << e.Section;
    // An encoded height never collides with the collapsed one.
    EXPECT_GT(LayoutHeightOffset(e.Section), 40) << e.Section;
  }
  // 40 is the collapsed height and is read back unchanged.
  EXPECT_EQ(DecodeLayoutHeight(40, "Version"), 40);
  // Decoding takes off the section's offset: Encoded("Version", 230) minus factor × 742 gives back
  // 230.
  EXPECT_EQ(DecodeLayoutHeight(Encoded("Version", 230), "Version"), 230);
  // Any value other than 40 has the offset taken off, so 0 decodes to minus the whole offset.
  EXPECT_EQ(DecodeLayoutHeight(0, "Version"), -LayoutHeightFactor * AsciiSum("Version"));
  EXPECT_NE(DecodeLayoutHeight(230, "Version"), 230);  // a bare height typed by hand
}

TEST(PageLayoutEncoding, StoredValuesAtTheEndsOfTheRangeDoNotWrap) {
  const int offset = LayoutHeightOffset("Version");
  struct Case {
    int Stored;
    int Decoded;
  };
  // Decoding clamps at INT_MIN instead of wrapping. Both values below INT_MIN + offset decode to
  // INT_MIN, and INT_MIN + offset decodes exactly to it. INT_MAX decodes to INT_MAX − offset, with
  // no overflow since the offset is positive.
  const Case cases[] = {
      {INT_MIN, INT_MIN},                      // would wrap to a large positive height
      {INT_MIN + offset - 1, INT_MIN},
      {INT_MIN + offset, INT_MIN},
      {INT_MAX, INT_MAX - offset},
      {-1, -1 - offset},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeLayoutHeight(c.Stored, "Version"), c.Decoded) << c.Stored;
}

// The encoded full height is stored only when the panel's parent is the page being saved and its
// height is the full height (230 for Version); visibility plays no part. A height of 100, or a
// panel on page 3, is stored as the collapsed 40.
TEST_F(PageLayout, EncodeLooksAtHeightAndParentNotVisibility) {
  vcl::TPanel* p = form->Group_Version;
  struct Case {
    const char* what;
    vcl::TScrollBox* parent;
    int height;
    bool visible;
    int expected;
  } cases[] = {
      {"placed", form->Scroll_Page2, 230, true, Encoded("Version", 230)},
      {"placed but invisible", form->Scroll_Page2, 230, false, Encoded("Version", 230)},
      {"collapsed", form->Scroll_Page2, 40, false, 40},
      {"other height", form->Scroll_Page2, 100, true, 40},
      {"on another page", form->Scroll_Page3, 230, true, 40},
  };
  for (const auto& c : cases) {
    // One panel serves every case, and each case sets all three properties, so nothing carries
    // over from the case before.
    p->Parent = c.parent;
    p->Height = c.height;
    p->Visible = c.visible;
    EXPECT_EQ(EncodeLayoutHeight("Version", *p, form->Scroll_Page2), c.expected) << c.what;
  }
}

TEST_F(PageLayout, SaveWritesEverySectionInOrderAndKeepsStalePositions) {
  // Every group panel starts collapsed, so only the panels placed below are on a page.
  CollapseAll();
  const std::string path = base + "MonitorSet1.ZRV";
  // An earlier save left a position in a section that is now collapsed, and a foreign section.
  WriteFile(path, "[Other]\r\nKeep=1\r\n" + Section("Status", Encoded("Status", 200), 77, 66));
  // Place takes left, then top: this panel ends up with Left 12 and Top 34, as checked below.
  Place(form->Group_Version, form->Scroll_Page2, 12, 34);
  Place(form->Group_Debug, form->Scroll_Page2, 5, 5);  // no section: never written
  Place(form->Group_Country, form->Scroll_Page3, 1, 1);  // another page's panel

  ASSERT_EQ(SavePageLayoutFile(*form, path, form->Scroll_Page2), 0);
  vcl::TIniFile ini(path);
  // Sections already in the file keep their place; the others follow in GroupPanelTable order,
  // leaving out panels that have no section.
  std::vector<std::string> expected{"Other", "Status"};
  for (const auto& e : GroupPanelTable)
    if (e.Section && std::string(e.Section) != "Status") expected.push_back(e.Section);
  EXPECT_EQ(ini.ReadSections(), expected);
  EXPECT_EQ(ini.ReadString("Version", "Height", ""), std::to_string(Encoded("Version", 230)));
  EXPECT_EQ(ini.ReadString("Version", "Top", ""), "34");
  EXPECT_EQ(ini.ReadString("Version", "Left", ""), "12");
  // A placed panel's keys come in the order Height, Top, Left.
  EXPECT_EQ(ini.ReadSection("Version"), (std::vector<std::string>{"Height", "Top", "Left"}));
  EXPECT_EQ(ini.ReadString("Status", "Height", ""), "40");
  EXPECT_EQ(ini.ReadString("Status", "Top", ""), "77");  // stale, kept, not read
  // A panel placed on another page counts as collapsed: it gets height 40 and no position.
  EXPECT_EQ(ini.ReadString("Country", "Height", ""), "40");
  EXPECT_FALSE(ini.ValueExists("Country", "Top"));
  EXPECT_EQ(ini.ReadString("Other", "Keep", ""), "1");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PageLayout, LoadPlacesPanelsByDecodedHeight) {
  CollapseAll();
  // Before: Version on page 3, Status somewhere, a section-less panel expanded by the popup menu.
  Place(form->Group_Version, form->Scroll_Page3, 1, 1);
  form->Group_Status->Left = 21;
  form->Group_Status->Top = 22;
  Place(form->Group_Debug, form->Scroll_Page1, 300, 400);
  Place(form->Group_Country, form->Scroll_Page1, 9, 9);
  const std::string path = base + "MonitorSet2.ZRV";
  // Section takes top before left, so Version is to land at Top 50 and Left 60.
  std::string file = Section("Version", Encoded("Version", 230), 50, 60) +  // encoded full height
                     Section("Status", 40, 999, 999) +                         // collapsed: position unread
                     Section("Output1", 260, 10, 10) +                         // a bare height typed by hand
                     Section("Mask1", 40) +                                    // Tag 25: collapsing grows it
                     Section("Temper1", Encoded("Temper1", 130), 70, 80);
  // "Country" has no section at all.
  WriteFile(path, file);
  // LoadCurrentPageLayout reads the file named by this global rather than taking a path.
  SettingFilePath = path;
  // Tab index 2 shows Scroll_Page3, the page the panels are loaded onto.
  form->PageControl->SetActivePageIndex(2);
  ASSERT_EQ(form->PageControl->TabIndex(), 2);

  ASSERT_EQ(LoadCurrentPageLayout(*form), 0);
  EXPECT_TRUE(Messages().empty());
  auto* target = form->Scroll_Page3;
  EXPECT_EQ(form->Group_Version->Parent.Get(), target);
  EXPECT_TRUE(form->Group_Version->Visible);
  // The decoded full height, with the position taken from the file.
  EXPECT_EQ(form->Group_Version->Height, 230);
  EXPECT_EQ(form->Group_Version->Left, 60);
  EXPECT_EQ(form->Group_Version->Top, 50);
  EXPECT_TRUE(form->Group_Temper1->Visible);
  EXPECT_EQ(form->Group_Temper1->Parent.Get(), target);

  // A stored 40 means collapsed, so Status is hidden and the file's 999 is not applied: it keeps
  // the Left 21 and Top 22 set above.
  EXPECT_FALSE(form->Group_Status->Visible);
  EXPECT_EQ(form->Group_Status->Height, 40);
  EXPECT_EQ(form->Group_Status->Left, 21);
  EXPECT_EQ(form->Group_Status->Top, 22);

  // The bare 260 does not decode to a full height, so the panel checked here stays hidden and is
  // not brought to its Tag.
  EXPECT_FALSE(form->Group_GetAC1->Visible);
  EXPECT_NE(form->Group_GetAC1->Height, form->Group_GetAC1->Tag);

  // Mask1's full height is only 25, so the 40 in the file exceeds its Tag and still reads as
  // collapsed.
  EXPECT_EQ(form->Group_Mask1->Tag, 25);
  EXPECT_EQ(form->Group_Mask1->Height, 40);
  EXPECT_FALSE(form->Group_Mask1->Visible);

  // With no section at all, Country is hidden and its position is reset to 0, 0, unlike Status,
  // which kept its position.
  EXPECT_FALSE(form->Group_Country->Visible);
  EXPECT_EQ(form->Group_Country->Left, 0);
  EXPECT_EQ(form->Group_Country->Top, 0);

  // Section-less and expanded: follows the page loaded, at its last position.
  EXPECT_TRUE(form->Group_Debug->Visible);
  // Debug has no section but was shown, so the load moves it to the target page and keeps its Left
  // 300 and Top 400.
  EXPECT_EQ(form->Group_Debug->Parent.Get(), target);
  EXPECT_EQ(form->Group_Debug->Left, 300);
  EXPECT_EQ(form->Group_Debug->Top, 400);
}

TEST_F(PageLayout, SectionlessPanelsAreNeitherReadNorWritten) {
  CollapseAll();
  const std::string path = base + "MonitorSet0.ZRV";
  std::string file;
  // Every sectionless panel gets a section in the file claiming height 300 at 5, 5.
  for (const char* name : {"JapanActivePower", "FanOperate", "Debug", "CorvanaDc1", "CorvanaDc2", "CorvanaAc1",
                           "CorvanaAc2", "CorvanaAc3"})
    file += Section(name, 300, 5, 5);
  WriteFile(path, file);
  // The load reads none of them, so each of these panels keeps its collapsed 40.
  ASSERT_EQ(LoadPageLayoutFile(*form, path), 0);
  int sectionless = 0;
  for (const auto& e : GroupPanelTable) {
    if (e.Section) continue;
    ++sectionless;
    auto* p = form->Bind<vcl::TPanel>(e.Panel);
    EXPECT_EQ(p->Height, 40) << e.Panel;
    // Placed on page 1, so the save below would write these panels if it wrote sectionless ones at
    // all.
    Place(p, form->Scroll_Page1, 3, 3);
  }
  // GroupPanelTable holds eight panels without a section.
  EXPECT_EQ(sectionless, 8);
  ASSERT_EQ(SavePageLayoutFile(*form, path, form->Scroll_Page1), 0);
  vcl::TIniFile ini(path);
  // The hand-written values survive, so the save left these sections as they were.
  EXPECT_EQ(ini.ReadString("Debug", "Height", ""), "300");
  EXPECT_EQ(ini.ReadString("CorvanaAc3", "Top", ""), "5");
}

TEST_F(PageLayout, MissingFilesChangeNothing) {
  CollapseAll();
  Place(form->Group_Version, form->Scroll_Page1, 10, 10);
  // A folder that does not exist.
  SettingFilePath = base + "Nowhere/MonitorSet0.ZRV";
  form->PageControl->SetActivePageIndex(0);
  // The file-level load fails quietly with 1.
  EXPECT_EQ(LoadPageLayoutFile(*form, SettingFilePath), 1);
  EXPECT_TRUE(Messages().empty());
  // The page-level load returns 0 yet shows a dialog, and like the file-level load it moves no
  // panel.
  EXPECT_EQ(LoadCurrentPageLayout(*form), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"No Found Setting File2"});
  // Version is still the full-height panel placed above.
  EXPECT_TRUE(form->Group_Version->Visible);
  EXPECT_EQ(form->Group_Version->Height, 230);

  dialogs.ClearRecords();
  // Saving to a missing file returns 1 with a dialog and does not create the file.
  EXPECT_EQ(SavePageLayoutFile(*form, base + "MonitorSet0.ZRV", form->Scroll_Page1), 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"No found Setting File"});
  EXPECT_FALSE(Exists(base + "MonitorSet0.ZRV"));
}

TEST_F(PageLayout, SaveCurrentPageWritesOnlyInDesignModeIntoItsFolder) {
  CollapseAll();
  // Design files live under base, in a folder named after the installation's design-mode name.
  const std::string design = base + Installation().DesignModeName + "/";
  WriteFile(design + "MonitorSet3.ZRV", "");
  const std::string before = ReadFile(design + "MonitorSet3.ZRV");
  // In the mode list, index 0 is an ordinary mode and index 1 is the design folder.
  modes->Items->Add("Monitor");
  modes->Items->Add(Installation().DesignModeName);
  // Placed at Left 40, Top 500 on page 4. Scrolling the 300-high page down by 100 makes Top read
  // 400.
  Place(form->Group_Version, form->Scroll_Page4, 40, 500);
  form->Scroll_Page4->Height = 300;
  form->Scroll_Page4->VertScrollBar->SetPosition(100);
  ASSERT_EQ(form->Group_Version->Top, 400);

  // No mode chosen: nothing at all, not even the scroll reset.
  form->CurrentPage = 3;
  // With no mode selected in the list, the call does nothing, even in design mode.
  form->DesignMode = 1;
  EXPECT_EQ(SaveCurrentPageLayout(*form, *form), 0);
  EXPECT_EQ(form->Scroll_Page4->VertScrollBar->Position(), 100);

  // Outside design mode: scroll positions reset, nothing written.
  modes->ItemIndex = 0;
  // ItemIndex 0 outside design mode: the scrollbars return to 0 and no file is written.
  form->DesignMode = 0;
  EXPECT_EQ(SaveCurrentPageLayout(*form, *form), 0);
  EXPECT_EQ(form->Scroll_Page4->VertScrollBar->Position(), 0);
  EXPECT_EQ(ReadFile(design + "MonitorSet3.ZRV"), before);

  // Design mode: the unscrolled position goes into the design folder's file of CurrentPage.
  form->Scroll_Page4->VertScrollBar->SetPosition(100);
  modes->ItemIndex = 1;
  form->DesignMode = 1;
  // The scroll is reset before writing, so Version's Top is back at 500. The file is MonitorSet
  // plus CurrentPage (3 here) in the design folder, and SettingFilePath is left pointing at it.
  EXPECT_EQ(SaveCurrentPageLayout(*form, *form), 0);
  EXPECT_EQ(SettingFilePath, design + "MonitorSet3.ZRV");
  vcl::TIniFile ini(design + "MonitorSet3.ZRV");
  EXPECT_EQ(ini.ReadString("Version", "Top", ""), "500");
  EXPECT_EQ(ini.ReadString("Version", "Height", ""), std::to_string(Encoded("Version", 230)));

  // A page without its file in the design folder cannot receive its layout.
  form->CurrentPage = 4;
  // The design folder has no MonitorSet4, so the call still returns 0, shows the missing-file
  // dialog and creates nothing.
  EXPECT_EQ(SaveCurrentPageLayout(*form, *form), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"No found Setting File"});
  EXPECT_FALSE(Exists(design + "MonitorSet4.ZRV"));
}

TEST_F(PageLayout, FailedWriteLeavesTheOldLayoutWhole) {
  CollapseAll();
  const std::string path = base + "MonitorSet0.ZRV";
  const std::string old = "[Version]\r\nHeight=40\r\n";
  WriteFile(path, old);
  // Placing Version makes the save write a full section for it.
  Place(form->Group_Version, form->Scroll_Page1, 8, 8);
  {
    FileSizeLimit full(200);  // far less than 159 sections
    // The capped write throws out of SavePageLayoutFile itself.
    EXPECT_THROW(SavePageLayoutFile(*form, path, form->Scroll_Page1), vcl::Exception);
  }
  // The old layout is unchanged.
  EXPECT_EQ(ReadFile(path), old);
  EXPECT_EQ(FileCount(base), 1);  // no temporary file left behind

  // Through the page change the error is shown and the change goes on.
  const std::string design = base + Installation().DesignModeName + "/";
  // The same old layout in the design folder, for the page-change path.
  WriteFile(design + "MonitorSet0.ZRV", old);
  // The only item, so ItemIndex 0 selects the design folder.
  modes->Items->Add(Installation().DesignModeName);
  modes->ItemIndex = 0;
  form->DesignMode = 1;
  form->CurrentPage = 0;
  {
    FileSizeLimit full(200);
    // The page-change save catches the failed write: it returns 0, keeps the old file and leaves
    // an "Exception" dialog record.
    EXPECT_EQ(SaveCurrentPageLayout(*form, *form), 0);
  }
  EXPECT_EQ(ReadFile(design + "MonitorSet0.ZRV"), old);
  ASSERT_FALSE(dialogs.Records().empty());
  EXPECT_EQ(dialogs.Records().back().kind, "Exception");
}

TEST_F(PageLayout, SaveThenLoadRoundTripsAPage) {
  CollapseAll();
  const std::string path = base + "MonitorSet5.ZRV";
  WriteFile(path, "");
  // Three panels on page 6: Left 8 Top 8, Left 346 Top 8, and Left 8 Top 600.
  Place(form->Group_Version, form->Scroll_Page6, 8, 8);
  Place(form->Group_UacProtection, form->Scroll_Page6, 346, 8);
  Place(form->Group_Mask6, form->Scroll_Page6, 8, 600);
  ASSERT_EQ(SavePageLayoutFile(*form, path, form->Scroll_Page6), 0);

  // Collapsed again and Version's Left cleared, so the checks below pass only if the load restores
  // them.
  CollapseAll();
  form->Group_Version->Left = 0;
  SettingFilePath = path;
  form->PageControl->SetActivePageIndex(1);  // the file goes to the tab shown, whatever its number
  // Page 6's file is applied to tab 1.
  ASSERT_EQ(LoadCurrentPageLayout(*form), 0);
  int shown = 0;
  // Counts the shown group panels (Tag above 0) and requires each one to sit on Scroll_Page2.
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* p = dynamic_cast<vcl::TPanel*>(form->Components(i));
    if (p && p->Tag > 0 && p->Visible) {
      ++shown;
      EXPECT_EQ(p->Parent.Get(), form->Scroll_Page2) << p->Name.Get();
    }
  }
  // Exactly the three saved panels are shown.
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(form->Group_Version->Left, 8);
  EXPECT_EQ(form->Group_UacProtection->Left, 346);
  EXPECT_EQ(form->Group_Mask6->Top, 600);
}
