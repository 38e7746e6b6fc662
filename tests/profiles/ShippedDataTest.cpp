// The default base folder shipped in data/: its state file, installation settings and monitor modes,
// and layouts that show every placed panel at its full height, whatever the window's design says now.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include "ProfilesFixture.h"
#include "common/Convert.h"
#include "common/InstallationSettings.h"
#include "profiles/GroupPanels.h"
#include "profiles/MonitorProfile.h"
#include "profiles/PageLayout.h"
#include "profiles/SessionFile.h"
#include "vcl/IniFiles.h"

using namespace proftest;

namespace {

// Ends with a separator, so each path below is built by plain concatenation onto it.
const std::string Data = HELVION_SOURCE_DIR "/data/";
// The mode folders whose layout and profile files are checked; "MoonTide/Clear" is a nested
// folder, reached by the same concatenation.
const char* const ShippedModes[] = {"Engineer", "Monitor", "MoonRiver", "MoonTide/Clear"};

using ShippedData = MainWindowProfilesTest;

// Panel bounds in page pixels, with r and b exclusive, so two panels that only share an edge do
// not count as overlapping.
struct Rect {
  int l, t, r, b;
};

}  // namespace

TEST_F(ShippedData, EveryPlacedPanelDecodesToItsFullHeightAndShows) {
  for (const char* mode : ShippedModes) {
    for (int page = 0; page < LayoutPageCount; ++page) {
      const std::string path = Data + mode + "/" + LayoutFileName(page);
      SCOPED_TRACE(path);
      ASSERT_TRUE(Exists(path));
      vcl::TIniFile ini(path);
      // The two vectors are compared whole, so the file must hold exactly the sections named in
      // GroupPanelTable, in the table's order; table entries with no section are left out.
      std::vector<std::string> sections;
      for (const auto& e : GroupPanelTable)
        if (e.Section) sections.push_back(e.Section);
      EXPECT_EQ(ini.ReadSections(), sections);

      std::vector<std::pair<std::string, Rect>> placed;
      for (const auto& e : GroupPanelTable) {
        if (!e.Section) continue;
        const int stored = TextToInt(ini.ReadString(e.Section, "Height", ""));
        // A stored height of 40 marks a panel that is not placed: it is skipped and not counted in
        // `placed`.
        if (stored == 40) continue;
        auto* panel = form->Bind<vcl::TPanel>(e.Panel);
        // The panel's Tag holds its full height, and the height encoded in the file must decode to
        // it for this section.
        EXPECT_EQ(DecodeLayoutHeight(stored, e.Section), panel->Tag.Get()) << e.Section;
        const int left = TextToInt(ini.ReadString(e.Section, "Left", ""));
        const int top = TextToInt(ini.ReadString(e.Section, "Top", ""));
        EXPECT_GT(left, 0) << e.Section;
        EXPECT_GT(top, 0) << e.Section;
        // The extent uses the panel's Width and its full height from Tag, not its current Height,
        // so a collapsed panel still claims its whole area.
        const Rect r{left, top, left + panel->Width, top + panel->Tag};
        // Each new panel is tested against every earlier one: two rectangles are apart when one
        // lies wholly left of, right of, above or below the other, e.g. r.r 110 against o.l 110 is
        // apart.
        for (const auto& [other, o] : placed)
          EXPECT_TRUE(r.r <= o.l || o.r <= r.l || r.b <= o.t || o.b <= r.t) << e.Section << " overlaps " << other;
        // Every page is measured against Scroll_Page1's width.
        EXPECT_LE(r.r, form->Scroll_Page1->Width.Get()) << e.Section << " is beyond the page's right edge";
        placed.emplace_back(e.Section, r);
      }
      EXPECT_GE(placed.size(), 2u);

      // Loaded as the page change does: exactly the placed panels are shown, on the tab shown.
      CollapseAll();
      form->PageControl->SetActivePageIndex(page);
      // The load takes its file from SettingFilePath and its page from the active tab, so both are
      // set before it.
      SettingFilePath = path;
      ASSERT_EQ(LoadCurrentPageLayout(*form), 0);
      size_t shown = 0;
      // Every TPanel with a positive Tag is counted when visible; matching `placed.size()` means
      // no unplaced panel shows and no placed one stays hidden.
      for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* p = dynamic_cast<vcl::TPanel*>(form->Components(i));
        if (p && p->Tag > 0 && p->Visible) {
          ++shown;
          EXPECT_EQ(p->Height, p->Tag);
        }
      }
      EXPECT_EQ(shown, placed.size());
    }
  }
  // Messages gathered over every mode and page must be empty.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ShippedData, ModesProfilesAndStateFile) {
  ProfileFolderList names;
  ListProfileFolders(Data, names);
  const std::vector<std::string> listed(names.begin(), names.end());
  // Engineer, Monitor and the installation's design mode must all be among the listed profile
  // folders.
  for (const std::string& mode : {std::string("Engineer"), std::string("Monitor"), Installation().DesignModeName})
    EXPECT_NE(std::find(listed.begin(), listed.end(), mode), listed.end()) << mode;
  EXPECT_TRUE(Exists(Data + Installation().InitialLayoutFolder + MonitorProfileFileName));

  // Every profile holds all 152 keys and loads.
  for (const char* mode : ShippedModes) {
    const std::string path = Data + mode + "/" + MonitorProfileFileName;
    SCOPED_TRACE(path);
    vcl::TIniFile ini(path);
    int keys = 0;
    // Keys are summed across all sections, so 152 is the total for the file, not a count per
    // section.
    for (const auto& s : ini.ReadSections()) keys += static_cast<int>(ini.ReadSection(s).size());
    EXPECT_EQ(keys, 152);
    MainState state;
    EXPECT_EQ(LoadMonitorProfile(*form, state, path), 0);
    EXPECT_EQ(state.ReclosureRate, 10);
  }

  MainState state;
  // Both 256-entry ID tables are zeroed before the load fills them through SessionIdTables.
  int32_t found[256] = {}, shifts[256] = {};
  FoundIdList list;
  ASSERT_EQ(LoadSessionFile(*form, state, SessionIdTables{found, shifts}, list, SessionFilePath(Data)), 0);
  EXPECT_EQ(list.Count, 0);
  // The state file's InvExist section is read directly and must hold 253 keys.
  EXPECT_EQ(vcl::TIniFile(SessionFilePath(Data)).ReadSection("InvExist").size(), 253u);
}

TEST(ShippedInstallation, EverySettingIsDocumentedWithItsDefaultAndNoAccessCode) {
  const std::string path = Data + kInstallationFile;
  const std::string text = ReadFile(path);
  const InstallationSettings d;
  // Formats a word as four upper-case hex digits, e.g. 26 becomes "0x001A", the form the file
  // documents it in.
  auto hex = [](uint16_t w) {
    char b[8];
    std::snprintf(b, sizeof b, "0x%04X", w);
    return std::string(b);
  };
  const std::pair<const char*, std::string> settings[] = {
      {"CommitWord", hex(d.CommitWord)},
      {"KeySerialCommitWord", hex(d.KeySerialCommitWord)},
      {"ArcFaultAccessWord", hex(d.ArcFaultAccessWord)},
      {"DayHistoryOpenWord", hex(d.DayHistoryOpenWord)},
      {"DayHistoryCloseWord", hex(d.DayHistoryCloseWord)},
      {"MonthHistoryOpenWord", hex(d.MonthHistoryOpenWord)},
      {"MonthHistoryCloseWord", hex(d.MonthHistoryCloseWord)},
      {"WifiModuleAddress", d.WifiModuleAddress},
      {"WifiModuleService", d.WifiModuleService},
      {"LegacyCodePage", d.LegacyCodePage},
      {"DesignModeName", d.DesignModeName},
      {"ResetModeName", d.ResetModeName},
      {"InitialLayoutFolder", d.InitialLayoutFolder},
      {"CompatibleProductIds", ""},
  };
  // Each setting must appear as a whole commented line ";Key=default" with a newline on both
  // sides, so a changed default or an uncommented line fails.
  for (const auto& [key, value] : settings)
    EXPECT_NE(text.find(std::string("\n;") + key + "=" + value + "\n"), std::string::npos) << key;
  // Neither an active AccessCode line nor a commented AccessCode1 entry may appear in the shipped
  // file.
  EXPECT_EQ(text.find("\nAccessCode"), std::string::npos);
  EXPECT_EQ(text.find(";AccessCode1="), std::string::npos);
  InstallationSettings loaded;
  // Loading the shipped file gives no messages, and the values checked below keep their defaults.
  EXPECT_TRUE(loaded.Load(path).empty());
  EXPECT_EQ(loaded.DesignModeName, d.DesignModeName);
  EXPECT_TRUE(loaded.CompatibleProductIds.empty()) << "shipped empty: each image fits only its own product";
  for (const auto& h : loaded.AccessCodeHash) EXPECT_TRUE(h.empty());
  for (const bool line : loaded.AccessCodeLine) EXPECT_FALSE(line) << "a fresh installation keeps the defaults";
}

TEST(ShippedLayouts, GeneratedFilesAreUpToDate) {
  // std::system returns non-zero when `command -v` finds no python3, and the test is then skipped
  // instead of failing.
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  const std::string cmd = "python3 " HELVION_SOURCE_DIR "/tools/layoutgen.py --check";
  // The generator's --check mode must exit with 0 for the generated files to count as current.
  EXPECT_EQ(std::system(cmd.c_str()), 0) << "run: python3 tools/layoutgen.py";
}
