// Configuration snapshots and the settings upload: the line rule and the upload's line check as
// tables, the shipped model against the entry bindings, and both commands end to end on the main
// window from the two top-bar images against two test inverters on a pty.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ConfigSnapshot.h"
#include "blocks/WindowSimFixture.h"
#include "common/Convert.h"
#include "common/InstallationSettings.h"
#include "datafiles/NewFile.h"
#include "entry/CommandCodes.h"
#include "entry/EntryHandlers.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

extern char** environ;

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Registers the shipped model names whose entry bindings are not built yet: as bindings land,
// registers leave this list (the test fails while one is listed that a binding already writes).
const std::set<int32_t> kNotYetBound = {};

TEST(ConfigModelShipped, EveryRegisterIsAHoldingRegisterTheEntryPagesWrite) {
  std::vector<ConfigArch> rows;
  ASSERT_TRUE(ReadConfigModel(HELVION_SOURCE_DIR "/data/profile/ConfigModel.csv", rows));
  std::set<int32_t> written;  // holding registers written with function 6 by a binding row
  for (const EntryRow& row : EntryPageRows()) {
    const bool holding = row.Command == cmd::CmdWriteRegister || row.Command == cmd::CmdWriteRegisterAll ||
                         row.Command == cmd::CmdWriteRegisterSingle;
    if (holding && row.Register > 0) written.insert(row.Register);
  }
  std::set<int32_t> named;
  for (const ConfigArch& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_FALSE(r.Name.empty());
    const std::optional<int32_t> reg = ReadIntText(r.Address);
    if (!reg || *reg == 0) continue;  // a heading: "Address", empty or 0
    ASSERT_TRUE(*reg >= 1 && *reg <= 65535) << r.Address;
    EXPECT_TRUE(named.insert(*reg).second) << "named twice: " << *reg;
    EXPECT_TRUE(written.count(*reg) || kNotYetBound.count(*reg)) << *reg << " is written by no entry row";
  }
  for (int32_t reg : kNotYetBound) {
    EXPECT_TRUE(named.count(reg)) << reg << " is not in the model";
    EXPECT_FALSE(written.count(reg)) << reg << " is bound now: take it off the list";
  }
}

// Two inverters on the pty: unit 1 (from the fixture) and unit 2, both listed at baud shift 3.
class ConfigSnapshotWindow : public polltest::WindowSimTest {
 protected:
  InstallationSettings SavedInstallation;
  apptest::TempFolder Folder;
  std::string ModelPath;

  void SetUp() override {
    SavedInstallation = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    Sim.AddUnit(2, true);
    ReadyToOpen();
    F->FoundIds.Count = 2;
    F->FoundIds.Ids[1] = 2;
    F->FoundIds.BaudShifts[1] = 3;
    F->Link.IdBaudShift[1] = 3;
    F->Link.IdBaudShift[2] = 3;
    BuildIdTree(*F);
    ConfigFilesFolder = Folder.Path() + "/";
    std::filesystem::create_directory(Folder.Path() + "/profile");
    ModelPath = Folder.Path() + "/profile/ConfigModel.csv";
    WriteFile(ModelPath,
              "Name,Address,Value\r\n"
              "\"Config page\",0,\"Protection, voltage\"\r\n"
              "\"Grid Voltage\",33552,\r\n"
              "\"Night Mode\",48158,\r\n"
              "Far,70000,beyond\r\n"
              "PM,799,\r\n");
    for (uint8_t unit : {1, 2}) {
      SetWords(false, 33552, {2400}, unit);
      SetWords(false, 799, {100}, unit);
    }
    SetWords(false, 48158, {0x0041}, 1);
    SetWords(false, 48158, {0x0001}, 2);
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    ConfigFilesFolder.clear();
    Installation() = SavedInstallation;
  }

  std::string Snapshot(int id) const { return Folder.Path() + "/ConfigLog/Config_ID" + std::to_string(id) + ".csv"; }
  uint16_t Held(uint8_t unit, int reg) const { return Sim.Holding(unit, static_cast<uint16_t>(reg - 1)); }

  // Opens the port; in the first pump the image is clicked (the access code typed into its box,
  // then the answers given); the port closes once the executor has cleared the command.
  void ClickDuringPolling(const char* image, std::vector<vcl::ScriptedDialogs::Answer> answers) {
    Sim.ClearRequests();
    Dialogs.ClearRecords();
    F->EnteredAccessCode.clear();
    Dialogs.PushText("1357");
    for (auto& a : answers) Dialogs.Push(a);
    bool clicked = false;
    PostWhen([] { return true; },
             [this, image, &clicked] {
               F->Bind<vcl::TImage>(image)->Click();
               clicked = true;
             });
    PostWhen([this, &clicked] { return clicked && F->Link.PendingCommand == 0; },
             [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    ASSERT_TRUE(clicked);
  }
};

TEST_F(ConfigSnapshotWindow, SaveImageWritesOneSnapshotPerInverter) {
  // Unit 2's first read gets an exception reply: its value column says "Error".
  sim::Fault fault = sim::Fault::Of(sim::FaultKind::Exception, 2);
  fault.Unit = 2;
  Sim.PushFault(fault);
  ClickDuringPolling("Image_SaveGridSet", {});

  EXPECT_EQ(ReadFile(Snapshot(1)),
            "Name,Address,Value\r\n"
            "Config page,0,\"Protection, voltage\"\r\n"
            "Grid Voltage,33552,2400\r\n"
            "Night Mode,48158,65\r\n"
            "Far,70000,beyond\r\n"
            "PM,799,100\r\n");
  EXPECT_EQ(ReadFile(Snapshot(2)),
            "Name,Address,Value\r\n"
            "Config page,0,\"Protection, voltage\"\r\n"
            "Grid Voltage,33552,Error\r\n"
            "Night Mode,48158,1\r\n"
            "Far,70000,beyond\r\n"
            "PM,799,100\r\n");
  EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Error-Read Address(33552)", "Done"}));
  const std::vector<WireRequest> expected = {{1, 3, 33552, 1}, {1, 3, 48158, 1}, {1, 3, 799, 1},
                                             {2, 3, 33552, 1}, {2, 3, 48158, 1}, {2, 3, 799, 1}};
  EXPECT_EQ(Wire(), expected);
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_GridSetLog")->Font->Color, vcl::clGreen);
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
}

TEST_F(ConfigSnapshotWindow, SnapshotFailuresAreReportedPerInverter) {
  struct Case {
    const char* Name;
    bool RemoveModel;
    bool BlockSnapshot2;  // a folder where unit 2's run would write
    int32_t Listed;
    std::vector<std::string> Messages;
  };
  const std::vector<Case> cases = {
      {"no model", true, false, 2,
       {"Error-No Config Model", "Error - ID1", "Error-No Config Model", "Error - ID2", "Done"}},
      {"file cannot be made", false, true, 2,
       {"Cannot create \u201C" + IncompleteFilePath(Snapshot(2)) + "\u201D: Is a directory.", "Error - ID2",
        "Done"}},
      {"no inverter listed", false, false, 0, {"Done"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove_all(Folder.Path() + "/ConfigLog");
    const std::string model = ReadFile(ModelPath);
    if (c.RemoveModel) std::filesystem::remove(ModelPath);
    if (c.BlockSnapshot2) std::filesystem::create_directories(IncompleteFilePath(Snapshot(2)));
    F->FoundIds.Count = c.Listed;
    ClickDuringPolling("Image_SaveGridSet", {});
    EXPECT_EQ(Dialogs.Messages(), c.Messages);
    if (c.Listed == 0) {
      EXPECT_TRUE(Wire().empty());
      EXPECT_FALSE(std::filesystem::exists(Snapshot(1)));
    }
    if (c.RemoveModel) WriteFile(ModelPath, model);
    if (c.BlockSnapshot2) std::filesystem::remove(IncompleteFilePath(Snapshot(2)));
  }
}

// A retake that fails (the link lost, or no register read answered validly) leaves the earlier
// snapshot byte for byte; what it read is kept beside it and the message names both files.
TEST_F(ConfigSnapshotWindow, FailedRetakeLeavesTheEarlierSnapshotUnchanged) {
  F->FoundIds.Count = 1;
  ClickDuringPolling("Image_SaveGridSet", {});
  ASSERT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Done"}));
  const size_t hash = std::hash<std::string>{}(ReadFile(Snapshot(1)));
  const std::string kept = IncompleteFilePath(Snapshot(1));
  const auto failed = [&](const std::string& why) {
    return FailedRunMessage("The snapshot of inverter ID1", kept, Snapshot(1), true, why);
  };
  struct Case {
    const char* Name;
    sim::Fault Fault;
    std::string Gathered;
    std::vector<std::string> Messages;
  };
  const std::string start = "Name,Address,Value\r\nConfig page,0,\"Protection, voltage\"\r\nGrid Voltage,33552,";
  const std::string allErrors = start + "Error\r\nNight Mode,48158,Error\r\nFar,70000,beyond\r\nPM,799,Error\r\n";
  const auto errorMessages = [&](const std::string& why) {
    return std::vector<std::string>{"Error-Read Address(33552)", "Error-Read Address(48158)",
                                    "Error-Read Address(799)", failed(why), "Error - ID1", "Done"};
  };
  const std::vector<Case> cases = {
      {"no reply", sim::Fault::Of(sim::FaultKind::Silence), allErrors, errorMessages("the inverter did not answer")},
      {"every read refused", sim::Fault::Of(sim::FaultKind::Exception, 2), allErrors,
       errorMessages("no register read got a valid reply")},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.Name);
    c.Fault.Function = 3;
    c.Fault.Times = -1;
    Sim.PushFault(c.Fault);
    ClickDuringPolling("Image_SaveGridSet", {});
    Sim.ClearFaults();
    EXPECT_EQ(std::hash<std::string>{}(ReadFile(Snapshot(1))), hash);
    EXPECT_EQ(ReadFile(kept), c.Gathered);
    EXPECT_EQ(Dialogs.Messages(), c.Messages);
  }
  // One valid reply is a snapshot: it takes the earlier one's place.
  sim::Fault refused = sim::Fault::Of(sim::FaultKind::Exception, 2);
  refused.Function = 3;
  refused.Times = 2;
  Sim.PushFault(refused);
  ClickDuringPolling("Image_SaveGridSet", {});
  const std::string retaken = start + "Error\r\nNight Mode,48158,Error\r\nFar,70000,beyond\r\nPM,799,100\r\n";
  EXPECT_EQ(ReadFile(Snapshot(1)), retaken);
  EXPECT_FALSE(std::filesystem::exists(kept));

  // The link is lost during the second read: the file keeps the lines before the lost one.
  PostWhen([this] { return Sim.RequestCount() >= 2; }, [this] { Sim.ClosePort(); });
  ClickDuringPolling("Image_SaveGridSet", {});
  EXPECT_EQ(ReadFile(Snapshot(1)), retaken);
  const std::string gathered = ReadFile(kept);
  EXPECT_EQ(gathered.rfind(start + "2400\r\nNight Mode,48158,", 0), 0u) << gathered;
  EXPECT_NE(gathered.substr(gathered.size() - 2), "\r\n") << gathered;  // ends at the lost read
  EXPECT_EQ(Dialogs.Messages(),
            (std::vector<std::string>{failed("the link to the inverter failed"), "Error - ID1", "Done"}));
}

// File permissions hold for this thread while it lives, also for root: the capabilities that
// pass over them leave the thread's effective set (they stay permitted and come back at the end).
class PermissionsHold {
 public:
  PermissionsHold() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct less[2] = {saved_[0], saved_[1]};
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      less[cap / 32].effective &= ~(1u << (cap % 32));
    changed_ = syscall(SYS_capset, &header_, less) == 0;
  }
  ~PermissionsHold() {
    if (changed_) syscall(SYS_capset, &header_, saved_);
  }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

// A disk that takes no more than `bytes` in any file this process writes (RLIMIT_FSIZE), with
// SIGXFSZ ignored so the write fails with EFBIG like a full disk's ENOSPC.
class DiskFullAfter {
 public:
  explicit DiskFullAfter(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit low = saved_;
    low.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &low);
  }
  ~DiskFullAfter() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_);
  }

 private:
  rlimit saved_{};
  void (*old_)(int) = nullptr;
};

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// A snapshot whose file cannot be made or written names the file and the system's reason instead
// of asking to close the file, and a full disk leaves no empty file behind: each case starts from
// a complete earlier snapshot, or none.
TEST_F(ConfigSnapshotWindow, FileFaultsNameTheFileAndTheReason) {
  F->FoundIds.Count = 1;
  const std::string folder = Folder.Path() + "/ConfigLog";
  const std::string kept = IncompleteFilePath(Snapshot(1));
  const std::string q = "\u201C", e = "\u201D";
  struct Case {
    const char* Name;
    bool Earlier;
    mode_t EarlierMode;
    std::function<void()> Before;
    std::vector<std::string> Messages;
  };
  const std::vector<Case> cases = {
      {"full disk", true, 0644, nullptr,
       {"Cannot write " + q + kept + e + ": File too large; it is removed, and the earlier " + q + Snapshot(1) + e +
            " is unchanged.",
        "Error - ID1", "Done"}},
      {"full disk, no earlier snapshot", false, 0, nullptr,
       {"Cannot write " + q + kept + e + ": File too large; it is removed, and there was no earlier " + q +
            Snapshot(1) + e + ".",
        "Error - ID1", "Done"}},
      {"folder is a file", false, 0,
       [&] {
         std::filesystem::remove_all(folder);
         WriteFile(folder, "not a folder");
       },
       {"Cannot create " + q + kept + e + ": Not a directory.", "Error - ID1", "Done"}},
      {"read-only folder", false, 0, [&] { ::chmod(folder.c_str(), 0555); },
       {"Cannot create " + q + kept + e + ": Permission denied.", "Error - ID1", "Done"}},
      {"read-only folder and snapshot", true, 0444, [&] { ::chmod(folder.c_str(), 0555); },
       {"Cannot create " + q + kept + e + ": Permission denied; nor write " + q + Snapshot(1) + e +
            " in place: Permission denied.",
        "Error - ID1", "Done"}},
  };
  const std::string earlier = "Name,Address,Value\r\nkept,1,2\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    if (c.Earlier) {
      WriteFile(Snapshot(1), earlier);
      ::chmod(Snapshot(1).c_str(), c.EarlierMode);
    }
    if (c.Before) c.Before();
    {
      PermissionsHold hold;
      std::unique_ptr<DiskFullAfter> full;
      if (std::string(c.Name).rfind("full disk", 0) == 0) full = std::make_unique<DiskFullAfter>(40);
      ClickDuringPolling("Image_SaveGridSet", {});
    }
    EXPECT_EQ(Dialogs.Messages(), c.Messages);
    EXPECT_TRUE(Wire().empty());  // the first rows fail before any register is read
    EXPECT_FALSE(FileExists(kept));
    if (c.Earlier) {
      EXPECT_EQ(ReadFile(Snapshot(1)), earlier);
    } else {
      EXPECT_FALSE(std::filesystem::exists(Snapshot(1)));
    }
    ::chmod(folder.c_str(), 0755);
  }
}

// A folder that takes no new file but holds a writable snapshot: the snapshot is written in place,
// as it always was there, and the user is told that the earlier file is not kept.
TEST_F(ConfigSnapshotWindow, FolderWithoutNewFilesIsWrittenInPlace) {
  F->FoundIds.Count = 1;
  const std::string folder = Folder.Path() + "/ConfigLog";
  std::filesystem::create_directory(folder);
  WriteFile(Snapshot(1), "Name,Address,Value\r\nold,1,2\r\n");
  ::chmod(folder.c_str(), 0555);
  {
    PermissionsHold hold;
    ClickDuringPolling("Image_SaveGridSet", {});
  }
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"The folder of \u201C" + Snapshot(1) +
                                                          "\u201D takes no new file (Permission denied): the file "
                                                          "is written in place, and the earlier file is not kept.",
                                                          "Done"}));
  EXPECT_EQ(ReadFile(Snapshot(1)),
            "Name,Address,Value\r\n"
            "Config page,0,\"Protection, voltage\"\r\n"
            "Grid Voltage,33552,2400\r\n"
            "Night Mode,48158,65\r\n"
            "Far,70000,beyond\r\n"
            "PM,799,100\r\n");
  EXPECT_FALSE(FileExists(IncompleteFilePath(Snapshot(1))));
}

// The retake takes the earlier snapshot's permissions (and owner, where the process may give it);
// a snapshot path that is a link keeps its link, and the file it names gets the new snapshot.
TEST_F(ConfigSnapshotWindow, RetakeKeepsPermissionsAndLinks) {
  F->FoundIds.Count = 1;
  const std::string folder = Folder.Path() + "/ConfigLog";
  std::filesystem::create_directory(folder);
  WriteFile(Snapshot(1), "old\r\n");
  ::chmod(Snapshot(1).c_str(), 0604);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(Snapshot(1).c_str(), 65534, 65534), 0);
  }
  ClickDuringPolling("Image_SaveGridSet", {});
  ASSERT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Done"}));
  const std::string taken = ReadFile(Snapshot(1));
  EXPECT_EQ(taken.rfind("Name,Address,Value\r\n", 0), 0u) << taken;
  EXPECT_EQ(ModeOf(Snapshot(1)) & 07777, 0604u);
  if (root) {
    struct stat st {};
    ASSERT_EQ(::stat(Snapshot(1).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
  }

  // Config_ID1.csv -> ../kept/one.csv, a link relative to its folder; and a link to a link.
  std::filesystem::create_directory(Folder.Path() + "/kept");
  const std::string target = Folder.Path() + "/kept/one.csv";
  for (bool chain : {false, true}) {
    SCOPED_TRACE(chain ? "link to a link" : "link");
    std::filesystem::remove(Snapshot(1));
    std::filesystem::remove(Folder.Path() + "/kept/middle.csv");
    WriteFile(target, "old\r\n");
    ::chmod(target.c_str(), 0600);
    if (chain) {
      std::filesystem::create_symlink("one.csv", Folder.Path() + "/kept/middle.csv");
      std::filesystem::create_symlink("../kept/middle.csv", Snapshot(1));
    } else {
      std::filesystem::create_symlink("../kept/one.csv", Snapshot(1));
    }
    ClickDuringPolling("Image_SaveGridSet", {});
    EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Done"}));
    EXPECT_TRUE(std::filesystem::is_symlink(Snapshot(1)));
    if (chain) {
      EXPECT_TRUE(std::filesystem::is_symlink(Folder.Path() + "/kept/middle.csv"));
    }
    EXPECT_EQ(ReadFile(target), taken);
    EXPECT_EQ(ModeOf(target) & 07777, 0600u);
    EXPECT_FALSE(FileExists(IncompleteFilePath(target)));
    EXPECT_FALSE(FileExists(IncompleteFilePath(Snapshot(1))));
  }
}

// Each row reaches the run's file before the next register is read, so what a run read is there
// while it runs (and after the process is killed), not only when the file is closed.
TEST_F(ConfigSnapshotWindow, RowsReachTheFileWhileTheSnapshotRuns) {
  F->FoundIds.Count = 1;
  const std::string kept = IncompleteFilePath(Snapshot(1));
  std::string seen = "(not read)";
  PostWhen([this] { return Sim.RequestCount() >= 2; }, [&] { seen = ReadFile(kept); });
  ClickDuringPolling("Image_SaveGridSet", {});
  EXPECT_EQ(seen,
            "Name,Address,Value\r\n"
            "Config page,0,\"Protection, voltage\"\r\n"
            "Grid Voltage,33552,2400\r\n");
  EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Done"}));
}

// A mode whose profile locks writes (the shipped "Monitor") refuses snapshots and uploads alike:
// nothing is read, written or asked for.
TEST_F(ConfigSnapshotWindow, LockedModeRefusesSnapshotAndUpload) {
  F->DesignMode = 0;
  F->CommandLocked = 1;
  for (const char* image : {"Image_SaveGridSet", "Image_OpenGridSet"}) {
    SCOPED_TRACE(image);
    ClickDuringPolling(image, {});
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Lock: Permission denied"});
    for (const WireRequest& r : Wire()) EXPECT_NE(r.Register, 33552);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() + "/ConfigLog/Config_ID1.csv"));
    ASSERT_EQ(Dialogs.Records().size(), 2u);  // the access code, then the refusal: no file dialog
  }
}

TEST(ConfigSnapshotFile, HeadingAddressesKeepTheirTextAndRegistersAreRead) {
  apptest::TempFolder folder;
  ConfigFilesFolder = folder.Path();
  std::filesystem::create_directory(folder.Path() + "/profile");
  WriteFile(folder.Path() + "/profile/ConfigModel.csv",
            "Top,0,\"Head, one\"\r\n"
            "Max,65536,beyond\r\n"
            "Neg,-1,\r\n"
            "\r\n"
            "Word,abc,\"say \"\"x\"\"\"\n"
            "Only\r\n");
  std::string path;
  EXPECT_EQ(MakeConfigLogPath(path, 7), 0);
  EXPECT_EQ(path, folder.Path() + "/ConfigLog/Config_ID7.csv");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "/ConfigLog"));
  Modbus link;  // no register row: nothing is sent
  EXPECT_EQ(SaveConfigSnapshot(path, link), 0);
  EXPECT_EQ(ReadFile(path),
            "Top,0,\"Head, one\"\r\n"
            "Max,65536,beyond\r\n"
            "Neg,-1,\r\n"
            "Word,abc,\"say \"\"x\"\"\"\r\n"
            "Only,,\r\n");
  ConfigFilesFolder.clear();
}

TEST_F(ConfigSnapshotWindow, OpenImageWritesOnlyWhatDiffersAndReadsItBack) {
  const std::string upload = Folder.Path() + "/edited.csv";
  WriteFile(upload,
            "Name,Address,Value\r\n"
            "\"Config page\",0,\"Protection, voltage\"\r\n"
            "\"Grid Voltage\",33552,2530\r\n"
            "\"Night Mode\",48158,b32832\r\n"  // bit 6 on: unit 1 has it, unit 2 gets the word
            "Far,70000,beyond\r\n"
            "PM,799,100\r\n");
  F->Link.CurrentSlaveId = 1;
  ClickDuringPolling("Image_OpenGridSet", {{1, upload}});

  const std::vector<WireRequest> expected = {
      {1, 3, 33552, 1}, {1, 6, 33552, 2530}, {1, 3, 33552, 1},  //
      {2, 3, 33552, 1}, {2, 6, 33552, 2530}, {2, 3, 33552, 1},  //
      {1, 3, 48158, 1},                                          // matches: not written
      {2, 3, 48158, 1}, {2, 6, 48158, 32832}, {2, 3, 48158, 1},  //
      {1, 3, 799, 1},   {2, 3, 799, 1},
  };
  EXPECT_EQ(Wire(), expected);
  const auto records = Sim.Requests();
  for (size_t i : {1u, 4u, 8u}) EXPECT_GE(records[i + 1].TimeMs - records[i].TimeMs, 100) << i;
  EXPECT_EQ(Held(1, 33552), 2530);
  EXPECT_EQ(Held(2, 33552), 2530);
  EXPECT_EQ(Held(1, 48158), 0x0041);
  EXPECT_EQ(Held(2, 48158), 32832);
  EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Done"}));
  auto* dialog = F->Bind<vcl::TOpenDialog>("OpenDialog_OpenSetting");
  EXPECT_EQ(dialog->Filter, "*.csv|*.csv");
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
}

constexpr const char* kPython = "/usr/bin/python3";

// Runs the program and gives its exit code; -1 when it could not run.
int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file as a spreadsheet saves it: read and written again by Python's csv module with minimal
// quoting, in the encoding ("utf-8" or "utf-8-sig" for a byte-order mark) and line end given.
constexpr const char* kResave =
    "import csv, sys\n"
    "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
    "with open(sys.argv[2], 'w', newline='', encoding=sys.argv[3]) as f:\n"
    "    csv.writer(f, quoting=csv.QUOTE_MINIMAL, lineterminator=sys.argv[4]).writerows(rows)\n";

// A snapshot taken through the window uploads the same from every way a user keeps the file: as
// the tool wrote it, and saved again by a CSV writer with minimal quoting, with and without a
// byte-order mark, with CR LF and LF line ends. Names carry blanks, as in the shipped model.
TEST_F(ConfigSnapshotWindow, SnapshotUploadsTheSameHoweverItWasSaved) {
  WriteFile(ModelPath,
            "Name,Address,Value\r\n"
            "\"Config page\",0,\"Voltage protection\"\r\n"
            "\"U High Off (0.1 V)\",33552,\r\n"
            "\"Night mode, bits\",48158,\r\n"
            "PM (W),799,\r\n");
  F->Link.CurrentSlaveId = 1;
  ClickDuringPolling("Image_SaveGridSet", {});
  ASSERT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Done"}));
  const std::string snapshot = ReadFile(Snapshot(1));
  ASSERT_EQ(snapshot,
            "Name,Address,Value\r\n"
            "Config page,0,Voltage protection\r\n"
            "U High Off (0.1 V),33552,2400\r\n"
            "\"Night mode, bits\",48158,65\r\n"
            "PM (W),799,100\r\n");

  struct Case {
    const char* Name;
    const char* Encoding;  // empty: the snapshot as the tool wrote it
    const char* LineEnd;
  };
  const std::vector<Case> cases = {
      {"snapshot", "", ""},
      {"csv CR LF", "utf-8", "\r\n"},
      {"csv LF", "utf-8", "\n"},
      {"csv byte-order mark CR LF", "utf-8-sig", "\r\n"},
      {"csv byte-order mark LF", "utf-8-sig", "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string upload = Snapshot(1);
    if (*c.Encoding) {
      upload = Folder.Path() + "/resaved.csv";
      ASSERT_EQ(RunProgram({kPython, "-c", kResave, Snapshot(1), upload, c.Encoding, c.LineEnd}), 0);
      const std::string text = ReadFile(upload);
      EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0) == 0, std::string(c.Encoding) == "utf-8-sig");
      EXPECT_EQ(text.find("\r\n") != std::string::npos, std::string(c.LineEnd) == "\r\n");
    }
    for (uint8_t unit : {1, 2}) {
      SetWords(false, 33552, {2000}, unit);
      SetWords(false, 48158, {7}, unit);
      SetWords(false, 799, {5}, unit);
    }
    ClickDuringPolling("Image_OpenGridSet", {{1, upload}});
    EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Done"}));
    for (uint8_t unit : {1, 2}) {
      EXPECT_EQ(Held(unit, 33552), 2400) << int(unit);
      EXPECT_EQ(Held(unit, 48158), 65) << int(unit);
      EXPECT_EQ(Held(unit, 799), 100) << int(unit);
    }
    EXPECT_EQ(Wire().size(), 18u);  // per setting and unit: compare, write, read back
  }
}

// An upload that cannot apply anything says so instead of "Done": a file without a setting (a
// spreadsheet's semicolons), a line that names a register but cannot be read, an empty list.
TEST_F(ConfigSnapshotWindow, UploadThatWritesNothingSaysWhy) {
  const std::string upload = Folder.Path() + "/odd.csv";
  struct Case {
    const char* Name;
    std::string Text;
    int32_t Listed;
    std::string Message;
  };
  const std::vector<Case> cases = {
      {"semicolons", "Name;Address;Value\r\nU High Off (0.1 V);33552;2530\r\n", 2,
       "Nothing was written from \u201C" + upload +
           "\u201D: no line holds a setting (a name, a register from 1 to 65536 and a value)."},
      {"headings only", "Name,Address,Value\r\nConfig page,0,Voltage protection\r\n\r\n", 2,
       "Nothing was written from \u201C" + upload +
           "\u201D: no line holds a setting (a name, a register from 1 to 65536 and a value)."},
      {"unreadable lines", "Name,Address,Value\r\nU High Off (0.1 V),33552\r\nPM (W),7.99E+02,100\r\n", 2,
       "Nothing was written from \u201C" + upload +
           "\u201D:\nLine 2 \u201CU High Off (0.1 V)\u201D, value \u201C\u201D: the line has no value"
           "\nLine 3 \u201CPM (W)\u201D, value \u201C100\u201D: the register is not a whole number"},
      {"no inverter listed", "U High Off (0.1 V),33552,2530\r\n", 0,
       "Nothing was written from \u201C" + upload + "\u201D: no inverter is listed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(upload, c.Text);
    F->FoundIds.Count = c.Listed;
    F->Link.CurrentSlaveId = 1;
    ClickDuringPolling("Image_OpenGridSet", {{1, upload}});
    EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{c.Message}));
    EXPECT_TRUE(Wire().empty());
    EXPECT_EQ(Held(1, 33552), 2400);
  }
}

TEST_F(ConfigSnapshotWindow, RefusedValueStopsTheUploadWithAReport) {
  Sim.RefuseHoldingWrites(2, {33552 - 1});
  const std::string upload = Folder.Path() + "/refused.csv";
  WriteFile(upload, "\"Grid Voltage\",33552,2530\r\nPM,799,90\r\n");
  F->Link.CurrentSlaveId = 1;
  ClickDuringPolling("Image_OpenGridSet", {{1, upload}});

  const std::vector<WireRequest> expected = {
      {1, 3, 33552, 1}, {1, 6, 33552, 2530}, {1, 3, 33552, 1},
      {2, 3, 33552, 1}, {2, 6, 33552, 2530}, {2, 3, 33552, 1},
  };
  EXPECT_EQ(Wire(), expected);
  EXPECT_EQ(Held(1, 33552), 2530);
  EXPECT_EQ(Held(2, 33552), 2400);
  EXPECT_EQ(Held(1, 799), 100);
  EXPECT_EQ(Dialogs.Messages(),
            (std::vector<std::string>{
                "Value of \u201CGrid Voltage\u201D is illegal , Please check upload excel file at \u201C" + upload +
                    "\u201D, follow the setting range to correct the value.",
                "Upload from \u201C" + upload +
                    "\u201D stopped at line 1 \u201CGrid Voltage\u201D, inverter ID2: the inverter kept its own value."
                    "\nWritten before the stop:\n\u201CGrid Voltage\u201D to ID1"}));
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
}

TEST_F(ConfigSnapshotWindow, CancelledDialogSendsNothing) {
  F->Link.CurrentSlaveId = 1;
  ClickDuringPolling("Image_OpenGridSet", {{0, ""}});
  EXPECT_TRUE(Wire().empty());
  EXPECT_TRUE(Dialogs.Messages().empty());
  ASSERT_EQ(Dialogs.Records().size(), 2u);
  EXPECT_EQ(Dialogs.Records()[1].kind, "OpenFile");
  EXPECT_EQ(Dialogs.Records()[1].text, "*.csv|*.csv");
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
}

// Direct calls on the open link: the whole file is judged first; a compare read that fails stops
// the upload with a report; a file that cannot be read says so.
TEST_F(ConfigSnapshotWindow, UploadChecksTheFileAndTheReads) {
  OpenLinkDirect();
  const std::string upload = Folder.Path() + "/bad.csv";
  WriteFile(upload,
            "Name,Address,Value\r\n"
            "\"Grid Voltage\",33552,2530\r\n"
            "\"Night Mode\",48158,Error\r\n"
            "PM,799,\r\n"
            "Far,70000,beyond\r\n"
            "Big,800,70000\r\n"
            "\"Gr\xF6\xDF" "e\",801,x\r\n");  // a name in the installation's 8-bit code page
  Sim.ClearRequests();
  Dialogs.ClearRecords();
  EXPECT_EQ(UploadSettingsFile(F->Link, F->FoundIds, upload), 1);
  EXPECT_TRUE(Wire().empty());
  EXPECT_EQ(Dialogs.Messages(),
            (std::vector<std::string>{"Nothing was written from \u201C" + upload +
                                      "\u201D:"
                                      "\nLine 3 \u201CNight Mode\u201D, value \u201CError\u201D: the snapshot could "
                                      "not read this register"
                                      "\nLine 4 \u201CPM\u201D, value \u201C\u201D: the value is empty"
                                      "\nLine 6 \u201CBig\u201D, value \u201C70000\u201D: the value is outside "
                                      "-32768 to 65535"
                                      "\nLine 7 \u201CGr\u00F6\u00DFe\u201D, value \u201Cx\u201D: the value is "
                                      "not a number"}));

  // Unit 2's compare read, or its read-back, comes back invalid: the upload stops there.
  WriteFile(upload, "\"Grid Voltage\",33552,2530\r\nPM,799,90\r\n");
  struct Case {
    const char* Name;
    std::vector<sim::Fault> Faults;  // for unit 2's reads, in order
    std::vector<WireRequest> Unit2;
    const char* Why;
  };
  auto onUnit2Reads = [](sim::Fault f) {
    f.Unit = 2;
    f.Function = 3;
    return f;
  };
  const std::vector<Case> cases = {
      {"exception on compare",
       {onUnit2Reads(sim::Fault::Of(sim::FaultKind::Exception, 2))},
       {{2, 3, 33552, 1}},
       "the register could not be read to compare"},
      {"bad CRC on compare",
       {onUnit2Reads(sim::Fault::Of(sim::FaultKind::WrongCrc))},
       {{2, 3, 33552, 1}},
       "the register could not be read to compare"},
      {"exception on read-back",
       {onUnit2Reads(sim::Fault::Of(sim::FaultKind::None)), onUnit2Reads(sim::Fault::Of(sim::FaultKind::Exception, 4))},
       {{2, 3, 33552, 1}, {2, 6, 33552, 2530}, {2, 3, 33552, 1}},
       "the register could not be read back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetWords(false, 33552, {2400}, 1);
    SetWords(false, 33552, {2400}, 2);
    for (const sim::Fault& f : c.Faults) Sim.PushFault(f);
    Sim.ClearRequests();
    Dialogs.ClearRecords();
    EXPECT_EQ(UploadSettingsFile(F->Link, F->FoundIds, upload), 1);
    std::vector<WireRequest> expected = {{1, 3, 33552, 1}, {1, 6, 33552, 2530}, {1, 3, 33552, 1}};
    expected.insert(expected.end(), c.Unit2.begin(), c.Unit2.end());
    EXPECT_EQ(Wire(), expected);
    EXPECT_EQ(Dialogs.Messages(),
              (std::vector<std::string>{"Upload from \u201C" + upload +
                                        "\u201D stopped at line 1 \u201CGrid Voltage\u201D, inverter ID2: " + c.Why +
                                        ".\nWritten before the stop:\n\u201CGrid Voltage\u201D to ID1"}));
    EXPECT_EQ(Held(1, 799), 100);
    Sim.ClearFaults();
  }

  for (const std::string& unreadable : {Folder.Path() + "/missing.csv", Folder.Path() + "/profile"}) {
    SCOPED_TRACE(unreadable);
    Dialogs.ClearRecords();
    EXPECT_EQ(UploadSettingsFile(F->Link, F->FoundIds, unreadable), 1);
    EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"Settings file \u201C" + unreadable +
                                                            "\u201D could not be read; nothing was written."}));
  }

  // The line is lost after unit 1's write: the read-back fails on the transport.
  SetWords(false, 33552, {2400}, 1);
  Sim.ClearRequests();
  Dialogs.ClearRecords();
  PostWhen([this] { return Sim.RequestCount() >= 2; }, [this] { Sim.ClosePort(); });
  EXPECT_EQ(UploadSettingsFile(F->Link, F->FoundIds, upload), 1);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33552, 1}, {1, 6, 33552, 2530}}));
  EXPECT_EQ(Dialogs.Messages(),
            (std::vector<std::string>{"Upload from \u201C" + upload +
                                      "\u201D stopped at line 1 \u201CGrid Voltage\u201D, inverter ID1: the inverter "
                                      "did not answer after the new value was sent.\nNothing was written."}));
}

}  // namespace
