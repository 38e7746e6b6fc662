// The state file and the monitor-mode folders of the base folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include "ProfilesFixture.h"
#include "profiles/SessionFile.h"
#include "vcl/IniFiles.h"

using namespace proftest;

namespace {

// Fixture whose form holds only the three controls the session code looks up by name: the start ID
// edit, the end ID edit and the mode list. The ID tables and found list are the ones a load fills,
// and path is the state file under the private base folder.
class SessionFile : public ProfilesTest {
 public:
  void SetUp() override {
    ProfilesTest::SetUp();
    form = std::make_unique<TProfileForm>(nullptr);
    start = new vcl::TEdit(form.get());
    start->Name = "Edit_StartID";
    end = new vcl::TEdit(form.get());
    end->Name = "Edit_EndID";
    modes = new vcl::TComboBox(form.get());
    modes->Name = "Combo_SelectMode";
    path = SessionFilePath(base);
  }
  // Hands the fixture's two 256-entry tables to the session code, so whatever a load or save does
  // is seen directly in idFound and idBaudShift.
  SessionIdTables Ids() { return SessionIdTables{idFound, idBaudShift}; }
  // A mode is a folder directly under the base; withProfile false leaves out MonitorSet.ZRV, and
  // the listing test expects such a folder to stay off the list.
  void MakeMode(const std::string& name, bool withProfile = true) {
    std::filesystem::create_directories(base + name);
    if (withProfile) WriteFile(base + name + "/MonitorSet.ZRV", "");
  }

  std::unique_ptr<TProfileForm> form;
  vcl::TEdit* start = nullptr;
  vcl::TEdit* end = nullptr;
  vcl::TComboBox* modes = nullptr;
  MainState state;
  // Indexed by ID; a found entry holds its own ID (idFound[5] == 5), not a plain flag.
  int32_t idFound[256] = {};
  int32_t idBaudShift[256] = {};
  FoundIdList found;
  std::string path;
};

}  // namespace

TEST_F(SessionFile, LoadReadsRangeLanguageHideTabAndIds) {
  WriteFile(path,
            "[Search]\r\nStartID=ab\r\nEndID=\r\nHideTab=1\r\n[Language]\r\nSet=2\r\n"
            "[InvExist]\r\nID5=2\r\nID6=0\r\nID7=x\r\nID8=-1\r\nID9=0x1\r\nID253=1\r\nID254=3\r\n");
  idFound[254] = 254;  // no key of its own: the table entry stays as it was
  idFound[6] = 6;
  ASSERT_EQ(LoadSessionFile(*form, state, Ids(), found, path), 0);
  EXPECT_EQ(start->Text.Get(), "ab");
  EXPECT_EQ(end->Text.Get(), "");
  EXPECT_EQ(state.HideTab, 1);
  EXPECT_EQ(state.LanguageIndex, 2);
  struct Case {
    int id, found, shift;
  } cases[] = {{5, 5, 2}, {6, 0, 0}, {7, 0, 0}, {8, 0, -1}, {9, 9, 1}, {253, 253, 1}, {1, 0, 0}, {254, 254, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(idFound[c.id], c.found) << c.id;
    EXPECT_EQ(idBaudShift[c.id], c.shift) << c.id;
  }
  // The list is rebuilt from the tables in ID order after the load, so it includes the preset 254.
  // BaudShifts runs in step with Ids, so index 0 pairs ID 5 with shift 2.
  ASSERT_EQ(found.Count, 4);
  EXPECT_EQ(std::vector<int32_t>(found.Ids, found.Ids + 4), (std::vector<int32_t>{5, 9, 253, 254}));
  EXPECT_EQ(found.BaudShifts[0], 2);
}

// Save writes StartID, EndID, Set and ID1 to ID253 into a file that must already exist. HideTab
// and ID254 are left as the original file had them.
TEST_F(SessionFile, SaveWrites253IdsAndNeverHideTab) {
  const std::string original = "[Search]\r\nHideTab=1\r\nStartID=1\r\n[InvExist]\r\nID254=3\r\n";
  WriteFile(path, original);
  start->Text = "";
  end->Text = "x9";
  state.LanguageIndex = 1;
  idFound[5] = 5;
  idBaudShift[5] = 2;
  idFound[6] = 0;
  idBaudShift[6] = 3;  // not found: written as 0
  idFound[7] = 8;       // an entry that does not name its own ID counts as not found
  idBaudShift[7] = 1;
  idFound[254] = 254;
  idBaudShift[254] = 4;
  ASSERT_EQ(SaveSessionFile(*form, state, Ids(), path), 0);
  vcl::TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Search", "HideTab", ""), "1");
  EXPECT_EQ(ini.ReadString("Search", "StartID", "?"), "");
  EXPECT_EQ(ini.ReadString("Search", "EndID", ""), "x9");
  EXPECT_EQ(ini.ReadString("Language", "Set", ""), "1");
  const auto keys = ini.ReadSection("InvExist");
  ASSERT_EQ(keys.size(), 254u);  // the hand-written ID254 and the 253 written
  // ID254 from the original file keeps first place in the section, so the written keys start at
  // index 1.
  EXPECT_EQ(keys[1], "ID1");
  EXPECT_EQ(keys.back(), "ID253");
  EXPECT_EQ(ini.ReadString("InvExist", "ID5", ""), "2");
  EXPECT_EQ(ini.ReadString("InvExist", "ID6", ""), "0");
  EXPECT_EQ(ini.ReadString("InvExist", "ID7", ""), "0");
  EXPECT_EQ(ini.ReadString("InvExist", "ID254", ""), "3");

  // Round trip: what was saved loads back into the same tables.
  int32_t f2[256] = {}, s2[256] = {};
  FoundIdList l2;
  MainState st2;
  // Only ID5 comes back as found, because ID7 pointed at 8 and was saved as 0; HideTab comes from
  // the untouched original key.
  ASSERT_EQ(LoadSessionFile(*form, st2, SessionIdTables{f2, s2}, l2, path), 0);
  EXPECT_EQ(f2[5], 5);
  EXPECT_EQ(s2[5], 2);
  EXPECT_EQ(st2.HideTab, 1);
  EXPECT_EQ(l2.Count, 1);
}

// With no file, load and save both return 1, leave the edits and state as they were, show nothing,
// and the save does not create the file.
TEST_F(SessionFile, MissingStateFileIsNeitherReadNorCreated) {
  start->Text = "3";
  state.LanguageIndex = 2;
  EXPECT_EQ(LoadSessionFile(*form, state, Ids(), found, path), 1);
  EXPECT_EQ(start->Text.Get(), "3");
  EXPECT_EQ(state.LanguageIndex, 2);
  EXPECT_EQ(SaveSessionFile(*form, state, Ids(), path), 1);
  EXPECT_FALSE(Exists(path));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SessionFile, FailedWriteLeavesTheOldStateFileWhole) {
  const std::string original = "[Search]\r\nHideTab=1\r\n";
  WriteFile(path, original);
  {
    // A 64-byte size limit makes the save fail partway through its keys; the vcl::Exception
    // escapes, and the limit is lifted when the block ends.
    FileSizeLimit full(64);
    EXPECT_THROW(SaveSessionFile(*form, state, Ids(), path), vcl::Exception);
  }
  EXPECT_EQ(ReadFile(path), original);
  // Exactly one regular file in the profile folder: the original, with no temporary copy left
  // beside it.
  EXPECT_EQ(FileCount(base + "profile"), 1);
}

TEST_F(SessionFile, StartFindsTheBaseFolderOrAsksForOne) {
  const std::string exe = base + "exe";
  std::filesystem::create_directories(exe);
  const std::string other = base + "other";
  WriteFile(SessionFilePath(other + "/"), "[Language]\r\nSet=1\r\n");

  // Beside the executable: no prompt.
  WriteFile(SessionFilePath(exe + "/"), "[Language]\r\nSet=2\r\n");
  // Returns 0 when a state file was loaded and 1 when the start must end; the base folder is
  // stored with a trailing slash.
  EXPECT_EQ(OpenSessionFolder(*form, state, Ids(), found, exe), 0);
  EXPECT_EQ(state.BaseFolder, exe + "/");
  EXPECT_EQ(state.LanguageIndex, 2);
  EXPECT_TRUE(dialogs.Records().empty());
  std::filesystem::remove(SessionFilePath(exe + "/"));

  // Missing: the message with the path, then the folder prompt; cancelled ends the start.
  EXPECT_EQ(OpenSessionFolder(*form, state, Ids(), found, exe), 1);
  // The prompt gets no scripted answer here, so the missing-file message and the folder request
  // are the only records.
  ASSERT_EQ(dialogs.Records().size(), 2u);
  EXPECT_EQ(dialogs.Records()[0].text, "No Config File :" + exe + "/profile/PreviousSet.ZRV");
  EXPECT_EQ(dialogs.Records()[1].kind, "SelectDirectory");
  EXPECT_EQ(dialogs.Records()[1].caption, "Please Select a Hvx Folder");

  // A chosen folder with a state file becomes the base folder.
  dialogs.ClearRecords();
  // The pushed IDOK and text answer the folder prompt; the chosen folder becomes the base, and the
  // global SettingFilePath points at its state file.
  dialogs.PushResult(vcl::IDOK);
  dialogs.PushText(other);
  EXPECT_EQ(OpenSessionFolder(*form, state, Ids(), found, exe), 0);
  EXPECT_EQ(state.BaseFolder, other + "/");
  EXPECT_EQ(SettingFilePath, other + "/profile/PreviousSet.ZRV");
  EXPECT_EQ(state.LanguageIndex, 1);

  // A chosen folder without one ends the start without a second message.
  dialogs.ClearRecords();
  dialogs.PushResult(vcl::IDOK);
  dialogs.PushText(base + "empty");
  EXPECT_EQ(OpenSessionFolder(*form, state, Ids(), found, exe), 1);
  // The one message is the missing-file notice from the executable's folder; the chosen empty
  // folder adds none.
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(SessionFile, MonitorModesAreReadableFoldersWithAProfileSortedByName) {
  MakeMode("Monitor");
  MakeMode("Engineer");
  MakeMode("ab");                   // listed, but too short for the mode list
  MakeMode(".hidden");              // a leading dot hides it
  MakeMode("Empty", false);         // no profile
  WriteFile(base + "NotAFolder", "");
  MakeMode("Target");
  std::filesystem::create_directory_symlink(base + "Target", base + "Linked");
  std::filesystem::create_directories(base + "Dangling");
  std::filesystem::create_directory_symlink(base + "Missing", base + "Dangling/x");

  ProfileFolderList names;
  names[19] = "stale";
  ListProfileFolders(base, names);
  // Sorted by byte value, so capitalised names precede "ab". The link to Target counts as a mode,
  // while Empty, Dangling (no profile), NotAFolder and .hidden are left out. Unused slots,
  // including the stale one, are emptied.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
            (std::vector<std::string>{"Engineer", "Linked", "Monitor", "Target", "ab", ""}));
  EXPECT_EQ(names[19], "");

  ASSERT_EQ(FillMonitorModeList(*form, base), 0);
  // The list keeps the sorted order minus "ab" and selects nothing.
  EXPECT_EQ(modes->Items->Items(), (std::vector<std::string>{"Engineer", "Linked", "Monitor", "Target"}));
  EXPECT_EQ(modes->ItemIndex, -1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SessionFile, TwentyModesAtMost) {
  // Zero padding makes byte order match numeric order, so Mode01 to Mode20 fill all 20 slots and
  // Mode21 is dropped.
  for (int i = 1; i <= 21; ++i) MakeMode("Mode" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  ProfileFolderList names;
  ListProfileFolders(base, names);
  EXPECT_EQ(names.front(), "Mode01");
  EXPECT_EQ(names.back(), "Mode20");  // the 21st is not listed
}

TEST_F(SessionFile, UnreadableBaseFolderIsReported) {
  ProfileFolderList names;
  EXPECT_THROW(ListProfileFolders(base + "missing/", names), std::filesystem::filesystem_error);
  // The listing lets the filesystem error out; the fill catches it, shows one message, returns 0
  // and leaves the list empty.
  ASSERT_EQ(FillMonitorModeList(*form, base + "missing/"), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Load Directory of Config Error"});
  EXPECT_EQ(modes->Items->Count(), 0);
}
