// The list files, the country list of a monitor mode, the logic-ID list and the two country combo
// boxes built from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfilesFixture.h"
#include "platform/CodePage.h"
#include "profiles/CountryLists.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using proftest::EventLogFormTest;
using proftest::WriteFile;

using Entries = std::vector<std::string>;

// LongLines holds the 1-based numbers of lines whose text did not fit into one entry.
struct FileCase {
  const char* What;
  std::string Bytes;
  Entries Expected;
  std::vector<int> LongLines;
};

// Adds two combos, named as on the main window, to the event-log test form, plus a fresh MainState
// for the list functions to fill.
class CountryList : public EventLogFormTest {
 protected:
  void SetUp() override {
    EventLogFormTest::SetUp();
    country = new vcl::TComboBox(form.get());
    country->Name = "Combo_Country";
    autoId = new vcl::TComboBox(form.get());
    autoId->Name = "Combo_AutoID_SetCountry";
  }
  static Entries ItemsOf(const vcl::TComboBox* c) {
    Entries out;
    for (int i = 0; i < c->Items->Count(); ++i) out.push_back((*c->Items)[i]);
    return out;
  }
  // A logic-ID list of `lines` where only the given codes are supported.
  void Support(const std::vector<int>& codes) {
    // Clears every flag and then sets one per code; each code must be within the flag array.
    state.LogicCountryFlags.fill(0);
    for (int c : codes) state.LogicCountryFlags[static_cast<size_t>(c)] = 1;
  }

  vcl::TComboBox* country = nullptr;
  vcl::TComboBox* autoId = nullptr;
  MainState state;
};

TEST_F(CountryList, FileSplitsAsTheProgramAlwaysReadIt) {
  const std::string a99(99, 'a'), b51(51, 'b'), c98(98, 'c');
  const std::vector<FileCase> cases = {
      {"LF", "Spain\nAustria\n", {"Spain\n", "Austria\n"}, {}},
      {"CR LF", "Spain\r\nAustria\r\n", {"Spain\n", "Austria\n"}, {}},
      {"no final line end", "Spain\r\nEND", {"Spain\n", "END"}, {}},
      {"lone CR stays", "A\rB\n", {"A\rB\n"}, {}},
      {"empty lines", "\n\nX\n", {"\n", "\n", "X\n"}, {}},
      {"150 characters", a99 + b51 + "\nNext\n", {a99, b51 + "\n", "Next\n"}, {1}},
      {"98 characters fit with the line feed", c98 + "\n", {c98 + "\n"}, {}},
      {"99 characters leave the line feed alone", "x\n" + a99 + "\r\nz\n", {"x\n", a99, "\n", "z\n"}, {2}},
      {"99 characters at the end", a99, {a99}, {}},
      {"empty file", "", {}, {}},
  };
  for (const auto& c : cases) {
    const std::string path = base + "list.txt";
    WriteFile(path, c.Bytes);
    const ListFile list = ReadListFile(path);
    EXPECT_TRUE(list.Opened) << c.What;
    EXPECT_EQ(list.Entries, c.Expected) << c.What;
    EXPECT_EQ(list.LongLines, c.LongLines) << c.What;
  }
  // A missing file is reported only through Opened being false.
  EXPECT_FALSE(ReadListFile(base + "none.txt").Opened);
}

TEST_F(CountryList, AtMost512EntriesAnd8BitTextInTheLegacyCodePage) {
  std::string text;
  // 513 lines are written and only the first 512 are kept, ending at "L511\n".
  for (int i = 0; i < 513; ++i) text += "L" + std::to_string(i) + "\n";
  WriteFile(base + "big.txt", text);
  const ListFile big = ReadListFile(base + "big.txt");
  ASSERT_EQ(big.Entries.size(), 512u);
  EXPECT_EQ(big.Entries[511], "L511\n");

  // "Österreich", "é" (one character: no name) and "ñ\n" (a name) in Windows-1252.
  WriteFile(base + "cp.txt", std::string("\xD6sterreich\n\xE9", 12));
  // The legacy code page is restored right after the read so that later tests see the previous
  // setting.
  const std::string saved = platform::LegacyCodePage();
  platform::SetLegacyCodePage("WINDOWS-1252");
  const ListFile cp = ReadListFile(base + "cp.txt");
  platform::SetLegacyCodePage(saved);
  ASSERT_EQ(cp.Entries.size(), 2u);
  EXPECT_EQ(cp.Entries[0], "Österreich\n");
  EXPECT_EQ(cp.Entries[1], "é");
  // A name needs at least one character before a line feed, or more than one character when there
  // is no line feed; "é" alone and a bare "\n" are not names.
  EXPECT_TRUE(IsListName(cp.Entries[0]));
  EXPECT_FALSE(IsListName(cp.Entries[1]));
  EXPECT_TRUE(IsListName("ñ\n"));
  EXPECT_FALSE(IsListName("\n"));
  EXPECT_TRUE(IsListName("A\n"));
}

TEST_F(CountryList, CountryListOfAMonitorMode) {
  // Slots are seeded beforehand to show which ones the load overwrites.
  state.CountryList[5] = "older";
  state.CountryListIndex[3] = 77;
  WriteFile(base + "Mode/CountryList.ZRV", "Germany\r\n\r\nX\r\nFrance");
  EXPECT_EQ(LoadCountryList(base + "Mode", state, eventLog), 0);
  EXPECT_EQ(state.CountryList[0], "Germany\n");
  EXPECT_EQ(state.CountryList[1], "\n");
  EXPECT_EQ(state.CountryList[2], "X\n");
  EXPECT_EQ(state.CountryList[3], "France");
  EXPECT_EQ(state.CountryList[5], "older") << "entries after the last line keep what they held";
  // CountryListIndex lists the slots holding names: 0, 2 and 3. The empty line in slot 1 is
  // skipped, and slot 3 of the index keeps 77 because only three names were found.
  EXPECT_EQ((std::vector<int>{state.CountryListIndex[0], state.CountryListIndex[1], state.CountryListIndex[2]}),
            (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(state.CountryListIndex[3], 77);
  EXPECT_TRUE(LogLines().empty());

  // A missing folder still returns 0 and puts "NONE" in the first slot.
  EXPECT_EQ(LoadCountryList(base + "Missing", state, eventLog), 0);
  EXPECT_EQ(state.CountryList[0], "NONE");
}

TEST_F(CountryList, LongLineIsReportedWithFileAndLine) {
  WriteFile(base + "Mode/CountryList.ZRV", "A1\n" + std::string(150, 'q') + "\nB2\n");
  LoadCountryList(base + "Mode", state, eventLog);
  // The long second line takes two slots, which pushes "B2" to slot 3.
  EXPECT_EQ(state.CountryList[1], std::string(99, 'q'));
  EXPECT_EQ(state.CountryList[2], std::string(51, 'q') + "\n");
  EXPECT_EQ(state.CountryList[3], "B2\n");
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  // The log entry carries the full file path and the 1-based line number.
  EXPECT_NE(lines[0].find(base + "Mode/CountryList.ZRV"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("line 2"), std::string::npos) << lines[0];

  // LoadLogicIdList reports its own long line too, as a second log entry.
  Support({0, 1, 2, 3});
  WriteFile(base + "LogicCountry/LogicID.ZRV", "A1\n" + std::string(150, 'q') + "\nB2\n");
  LoadLogicIdList(base + "LogicCountry", state, eventLog);
  EXPECT_EQ(LogLines().size(), 2u);
  EXPECT_NE(LogLines()[1].find("LogicID.ZRV line 2"), std::string::npos) << LogLines()[1];
}

// Forty lines "Name<n>", with chosen names at chosen lines.
std::string FortyLines(std::initializer_list<std::pair<int, std::string>> names) {
  // Each line ends in CR LF, and the chosen names replace "Name<n>" at their line numbers.
  std::vector<std::string> lines(40);
  for (int i = 0; i < 40; ++i) lines[static_cast<size_t>(i)] = "Name" + std::to_string(i);
  for (const auto& [n, s] : names) lines[static_cast<size_t>(n)] = s;
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

TEST_F(CountryList, GroupedByFirstCharacterInFileOrder) {
  struct Case {
    const char* What;
    std::string File;
    std::vector<int> Flags;
    Entries Names;
    std::vector<int> Codes;
  };
  const std::vector<Case> cases = {
      {"flags 2 and 28", FortyLines({{2, "Taiwan"}, {28, "Brazil"}}), {2, 28}, {"Brazil\n", "Taiwan\n"}, {28, 2}},
      {"first character only, file order within",
       FortyLines({{5, "Spain"}, {8, "Austria"}, {14, "AU/NZ"}}), {5, 8, 14}, {"Austria\n", "AU/NZ\n", "Spain\n"}, {8, 14, 5}},
      {"keys outside 0..y dropped", FortyLines({{1, " Blank"}, {2, "zed"}, {3, "Ärger"}, {4, "9Nine"}, {6, "yes"}}),
       {1, 2, 3, 4, 6}, {"9Nine\n", "yes\n"}, {4, 6}},
      {"END as the last line ends the list", "A0\nB1\nEND", {0, 1, 2}, {"A0\n", "B1\n"}, {0, 1}},
      {"END with a line end is a name", "A0\nEND\nB2\n", {0, 1, 2}, {"A0\n", "B2\n", "END\n"}, {0, 2, 1}},
      {"one character with a line end is a name", "A\nB\nC", {0, 1, 2}, {"A\n", "B\n"}, {0, 1}},
      {"lines 320 and up have no flag", std::string(320, '\n') + "Late\n", {0}, {}, {}},
  };
  for (const auto& c : cases) {
    Support(c.Flags);
    WriteFile(base + "LogicCountry/LogicID.ZRV", c.File);
    bool opened = false;
    LoadLogicIdList(base + "LogicCountry", state, eventLog, &opened);
    ASSERT_TRUE(opened) << c.What;
    RebuildLogicCountryCombos(*form, state, false);
    EXPECT_EQ(ItemsOf(country), c.Names) << c.What;
    EXPECT_EQ(ItemsOf(autoId), c.Names) << c.What;
    std::vector<int> codes;
    // Maps each item index back to its line number in the list file.
    for (size_t k = 0; k < c.Names.size(); ++k) codes.push_back(LogicCountryCodeOfItem(state, static_cast<int>(k)));
    EXPECT_EQ(codes, c.Codes) << c.What;
    // One past the last item gives no code.
    EXPECT_EQ(LogicCountryCodeOfItem(state, static_cast<int>(c.Names.size())), NoLogicCountryCode) << c.What;
  }
}

TEST_F(CountryList, MissingLogicIdListOffersNoneWithoutACode) {
  // A list read before leaves codes behind; the "NONE" item must not carry one of them.
  Support({7});
  WriteFile(base + "LogicCountry/LogicID.ZRV", FortyLines({{7, "Italy"}}));
  LoadLogicIdList(base + "LogicCountry", state, eventLog);
  RebuildLogicCountryCombos(*form, state, false);
  ASSERT_EQ(LogicCountryCodeOfItem(state, 0), 7);

  std::filesystem::remove(base + "LogicCountry/LogicID.ZRV");
  bool opened = true;
  // `opened` starts true to show that the call sets it to false.
  LoadLogicIdList(base + "LogicCountry", state, eventLog, &opened);
  EXPECT_FALSE(opened);
  // The missing list puts "NONE" in slot 0 and clears slot 7's earlier "Italy".
  EXPECT_EQ(state.LogicIdList[0], "NONE");
  EXPECT_EQ(state.LogicIdList[7], "");
  RebuildLogicCountryCombos(*form, state, true);
  EXPECT_EQ(ItemsOf(country), Entries{"NONE"});
  EXPECT_EQ(ItemsOf(autoId), Entries{"NONE"});
  EXPECT_EQ(LogicCountryCodeOfItem(state, 0), NoLogicCountryCode);
  EXPECT_TRUE(LogLines().empty()) << "a missing list is not reported";
}

TEST_F(CountryList, IndexesOutsideTheListsReadNothing) {
  state.LogicIdList[3] = "Three\n";
  // Only codes 0 to 511 are read; code 511 is empty because nothing ever set it.
  for (int code : {-1, 512, 513, 65535, INT32_MAX, INT32_MIN}) EXPECT_EQ(LogicIdName(state, code), "") << code;
  EXPECT_EQ(LogicIdName(state, 3), "Three\n");
  EXPECT_EQ(LogicIdName(state, 511), "");
  for (int item : {-1, 512, 100000, INT32_MIN}) EXPECT_EQ(LogicCountryCodeOfItem(state, item), NoLogicCountryCode) << item;
}

TEST_F(CountryList, FetchKeepsEverythingWhenTheMaskReadFails) {
  Support({1});
  WriteFile(base + "LogicCountry/LogicID.ZRV", "A0\nB1\nC2\n");
  LogicCountryLink ok;
  // Fills all LogicCountryMaskWords words; 0x0005 sets bits 0 and 2.
  ok.ReadMask = [](uint16_t* w) {
    for (int j = 0; j < LogicCountryMaskWords; ++j) w[j] = 0;
    w[0] = 0x0005;  // codes 0 and 2
    return 0;
  };
  ok.Probe = [](int32_t, int& f, int& w) { f = 3; w = 0; return 0; };
  int32_t targets[32] = {};
  ASSERT_EQ(FetchLogicCountryList(*form, state, ok, targets, 0, base, eventLog), 0);
  // The mask replaces the flags set by Support({1}), so B1 drops out and A0 and C2 are offered.
  EXPECT_EQ(ItemsOf(country), (Entries{"A0\n", "C2\n"}));
  EXPECT_EQ(state.LogicCountryFlags[0], 1);
  EXPECT_EQ(state.LogicCountryFlags[1], 0);

  LogicCountryLink failing = ok;
  failing.ReadMask = [](uint16_t*) { return 1; };
  // Snapshots taken before the failing fetch; flags, list and both combos must come through it
  // unchanged.
  const auto flags = state.LogicCountryFlags;
  const auto list = state.LogicIdList;
  EXPECT_EQ(FetchLogicCountryList(*form, state, failing, targets, 0, base, eventLog), 1);
  EXPECT_EQ(ItemsOf(country), (Entries{"A0\n", "C2\n"}));
  EXPECT_EQ(ItemsOf(autoId), (Entries{"A0\n", "C2\n"}));
  EXPECT_EQ(state.LogicCountryFlags, flags);
  EXPECT_EQ(state.LogicIdList, list);

  LogicCountryLink probeFails = ok;
  probeFails.Probe = [](int32_t, int&, int&) { return 1; };
  // With 1 the probe runs first, and its failure alone makes the fetch return 1 without touching
  // the flags.
  EXPECT_EQ(FetchLogicCountryList(*form, state, probeFails, targets, 1, base, eventLog), 1);
  EXPECT_EQ(state.LogicCountryFlags, flags);
}

}  // namespace
