// The window's design: every name the code binds exists with its exact class, the group panels are
// exactly the expected ones with usable heights, and no name is used twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "AppFixture.h"
#include "vcl/StdCtrls.h"

namespace {

using Forms = apptest::MainWindowTest;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST_F(Forms, EveryBoundComponentExistsWithItsExactClass) {
  TForm_Main* form = MakeWindow();
  for (const BoundComponent& b : MainFormBindings()) {
    vcl::TComponent* c = form->FindComponent(b.Name);
    ASSERT_NE(c, nullptr) << b.Name;
    EXPECT_STREQ(c->ClassName(), b.ClassName) << b.Name;
  }
}

TEST_F(Forms, GroupPanelsAreExactlyTheTableWithUsableTags) {
  TForm_Main* form = MakeWindow();
  std::set<std::string> expected;
  for (const GroupPanelEntry& e : GroupPanelTable) expected.insert(e.Panel);
  ASSERT_EQ(expected.size(), static_cast<size_t>(GroupPanelCount));

  // A TPanel with a Tag is a group panel; the window has no other tagged panels.
  std::set<std::string> found;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    vcl::TComponent* c = form->Components(i);
    if (!c->ClassNameIs("TPanel") || c->Tag <= 0) continue;
    found.insert(c->Name.Get());
  }
  EXPECT_EQ(found, expected);

  for (const GroupPanelEntry& e : GroupPanelTable) {
    SCOPED_TRACE(e.Panel);
    auto* panel = dynamic_cast<vcl::TPanel*>(form->FindComponent(e.Panel));
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->Tag, 0);
    EXPECT_NE(panel->Tag, CollapsedPanelHeight);
    EXPECT_LE(panel->Tag, 920);
    EXPECT_EQ(panel->Height, panel->Tag) << "designed at full height";
    EXPECT_EQ(panel->Parent.Get(), form->Scroll_Page1);
    // The title label sits at the top and carries the panel's title.
    vcl::TLabel* title = nullptr;
    for (int k = 0; k < panel->ControlCount() && !title; ++k)
      if (panel->Controls(k)->ClassNameIs("TLabel")) title = static_cast<vcl::TLabel*>(panel->Controls(k));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->Caption.Get().empty());
    EXPECT_LT(title->Top, 30);
  }
  for (auto* mask : {form->Group_Mask1, form->Group_Mask2, form->Group_Mask3, form->Group_Mask4, form->Group_Mask5})
    EXPECT_EQ(mask->Tag, 25) << mask->Name.Get();
}

TEST_F(Forms, SectionTableMatchesTheLayoutFileFormat) {
  std::set<std::string> sections;
  int withSection = 0, renamed = 0;
  for (const GroupPanelEntry& e : GroupPanelTable) {
    if (!e.Section) continue;
    ++withSection;
    EXPECT_TRUE(sections.insert(Lower(e.Section)).second) << "section twice: " << e.Section;
    if (std::string(e.Panel) != std::string("Group_") + e.Section) ++renamed;
  }
  EXPECT_EQ(withSection, LayoutSectionCount);
  EXPECT_EQ(renamed, 60);
  // The sections come first, in the order the files are written, the eight without one last.
  EXPECT_STREQ(GroupPanelTable.front().Section, "Version");
  EXPECT_STREQ(GroupPanelTable[LayoutSectionCount - 1].Section, "NightTimeReactive");
  for (int i = LayoutSectionCount; i < GroupPanelCount; ++i) EXPECT_EQ(GroupPanelTable[i].Section, nullptr);
}

// Names are unique across all form files of the window (compared as the reader does, without case).
TEST_F(Forms, ComponentNamesAreUniqueAcrossTheFormFiles) {
  const std::regex object(R"(^\s*(object|inherited|inline)\s+([A-Za-z_][A-Za-z0-9_]*)\s*:)");
  std::map<std::string, std::string> seen;  // lower-case name -> file
  const auto files = MainFormFiles(HELVION_SOURCE_DIR "/forms");
  ASSERT_GE(files.size(), 5u);
  int objects = 0;
  for (const auto& path : files) {
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::string line;
    bool top = true;
    while (std::getline(in, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, object)) continue;
      if (top) {  // each file opens with the form itself
        EXPECT_EQ(m[2].str(), "Form_Main") << path;
        top = false;
        continue;
      }
      ++objects;
      const std::string key = Lower(m[2].str());
      auto [it, fresh] = seen.emplace(key, path);
      EXPECT_TRUE(fresh) << m[2].str() << " in " << path << " and " << it->second;
    }
  }
  EXPECT_GT(objects, GroupPanelCount * 2);
}

}  // namespace
