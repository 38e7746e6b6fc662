// The on-site repair file: the header exactly once whatever state the file is in, whole records
// with the installation date from the test inverter on a pty, and the executor step from a post.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ConfigSnapshot.h"
#include "app/OnSiteRepair.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "entry/CommandCodes.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;

// The exact header the tests expect at the start of the file, trailing comma and CRLF included;
// the tests compare whole file contents, so this must match what the code writes byte for byte.
constexpr const char* kHeader =
    "Zantor P/N,1P/3P,S/N,Fault description 1,Fault description 2,Fault description 3,Fault description 4,"
    "Fault description 5,Out of Wanrranty(Y/N),Install date,Treatment,Site repaired detail,"
    "Treated date(YYYY/MM/DD),Warehourse location,Replaced Date(YYYY/MM/DD),Replaced SN,New unit(Y/N),"
    "DSP Ver.,Red Ver.,Comm Ver.,Country setting,Total Energy,Total Runtime,\r\n";

// Reads in binary so the CRLF endings stay as written; a file that does not exist reads as an
// empty string, which the no-answer test relies on.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Points the config folder at a temporary folder and fills the labels whose captions the record
// copies, so every expected line can be built by Record.
class OnSiteRepairWindow : public polltest::WindowSimTest {
 protected:
  InstallationSettings SavedInstallation;
  apptest::TempFolder Folder;

  void SetUp() override {
    // Installation() is shared global state, so it is saved here and restored in TearDown to keep
    // the Wi-Fi address from leaking into other tests.
    SavedInstallation = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    ConfigFilesFolder = Folder.Path() + "/";
    // The inverter's installation date words: 2019, 7, 23 come out in the record as "2019/7/23",
    // with no zero padding.
    SetWords(true, 1168, {2019, 7, 23});
    SetLabel("Label_ZantorSN", "ZS123");
    // These five captions fill the five fault description columns.
    for (const char* e : {"Label_Event0", "Label_Event1", "Label_Event2", "Label_Event3", "Label_Event4"}) SetLabel(e, "??");
    SetLabel("Label_DSP_Rev", "1.02");
    SetLabel("Label_Redundant_Rev", "1.03");
    SetLabel("Label_Display_Rev", "2.10");
    SetLabel("Label_TotalWh", "1234 kWh");
    SetLabel("Label_TotalRuntime", "56 h");
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    ConfigFilesFolder.clear();
    Installation() = SavedInstallation;
  }
  void SetLabel(const char* name, const char* text) { F->Bind<vcl::TLabel>(name)->Caption = text; }
  static std::string Record(const char* phase, const char* date) {
    return std::string(" ,") + phase + ",ZS123,??,??,??,??,??, ," + date + ", , , , , , , ,1.02,1.03,2.10, ,1234 kWh,56 h\r\n";
  }
};

// Covers a missing file, an empty file and one already holding a header and record; in each, two
// writes append two records and the header is written only when the file held nothing.
TEST_F(OnSiteRepairWindow, HeaderOnceWhateverTheFileHolds) {
  OpenLinkDirect();
  struct Case {
    const char* Name;
    bool Exists;
    std::string Before;
  };
  const Case cases[] = {{"missing", false, ""}, {"empty", true, ""}, {"with a record", true, std::string(kHeader) + Record("1P", "")}};
  for (const Case& c : cases) {
    const std::string path = MakeOnSiteRepairPath();
    // Every case uses the same path, so it is removed first to give each case its own starting
    // state.
    std::filesystem::remove(path);
    if (c.Exists) std::ofstream(path, std::ios::binary) << c.Before;
    ASSERT_EQ(WriteOnSiteRepairLog(*F, 3, path, F->Link), 0) << c.Name;
    ASSERT_EQ(WriteOnSiteRepairLog(*F, 0, path, F->Link), 0) << c.Name;
    const std::string start = c.Before.empty() ? std::string(kHeader) : c.Before;
    EXPECT_EQ(ReadAll(path), start + Record("3P", "2019/7/23") + Record("0P", "2019/7/23")) << c.Name;
  }
}

TEST_F(OnSiteRepairWindow, InvalidDateLeavesItEmptyAndLostLinkAppendsNothing) {
  OpenLinkDirect();
  const std::string path = MakeOnSiteRepairPath();
  // A wrong CRC on the date reply still yields a record, with the date left empty and 0 returned;
  // only a closed transport makes the call return 1 and leave the file untouched.
  sim::Fault crc;
  crc.Kind = sim::FaultKind::WrongCrc;
  Sim.PushFault(crc);
  ASSERT_EQ(WriteOnSiteRepairLog(*F, 1, path, F->Link), 0);
  EXPECT_EQ(ReadAll(path), std::string(kHeader) + Record("1P", ""));
  F->Link.SerialPort.Close();  // the transport is gone: the date request fails
  EXPECT_EQ(WriteOnSiteRepairLog(*F, 1, path, F->Link), 1);
  EXPECT_EQ(ReadAll(path), std::string(kHeader) + Record("1P", ""));
}

TEST_F(OnSiteRepairWindow, RunButtonWhilePollingAppendsAndSaysDone) {
  ReadyToOpen();
  // Two rounds check that the second append adds a record but no second header: header plus two
  // records gives three newlines.
  for (int round = 0; round < 2; ++round) {
    Dialogs.ClearRecords();
    bool posted = false;
    PostWhen([] { return true; }, [this, &posted] {
      F->Bind<vcl::TButton>("Btn_OnSiteRepair")->Click();
      // The click only queues the command; the running poll cycle performs it, so the next post
      // waits until the code is cleared and a dialog was shown.
      EXPECT_EQ(F->Link.PendingCommand, cmd::CmdOnSiteRepair);
      posted = true;
    });
    PostWhen([this, &posted] { return posted && F->Link.PendingCommand == 0 && !Dialogs.Messages().empty(); },
             [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Done"});
  }
  const std::string text = ReadAll(Folder.Path() + "/ConfigLog/OnSiteRepair.csv");
  EXPECT_EQ(text.find(kHeader), 0u);
  EXPECT_EQ(text.find("Zantor P/N", 1), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

TEST_F(OnSiteRepairWindow, RunButtonSaysTheInverterDidNotAnswer) {
  ReadyToOpen();
  bool posted = false;
  PostWhen([] { return true; }, [this, &posted] {
    F->Bind<vcl::TButton>("Btn_OnSiteRepair")->Click();
    // Closing the simulator right after the click makes the date read fail, so the message names
    // the file and the file never comes into being.
    Sim.ClosePort();  // the link is gone before the date read
    posted = true;
  });
  PostWhen([this, &posted] { return posted && F->Link.PendingCommand == 0 && !Dialogs.Messages().empty(); },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  const std::string path = Folder.Path() + "/ConfigLog/OnSiteRepair.csv";
  EXPECT_EQ(Dialogs.Messages(),
            std::vector<std::string>{"The inverter did not answer the read of its installation date; no repair record "
                                     "was written to " + path});
  EXPECT_EQ(ReadAll(path), "");
}

TEST_F(OnSiteRepairWindow, RunButtonSaysWhichFileFailedInsteadOfDone) {
  ReadyToOpen();
  // A directory at the file's path cannot be opened for appending, so the message must name the
  // file instead of saying Done.
  std::filesystem::create_directories(Folder.Path() + "/ConfigLog/OnSiteRepair.csv");  // cannot be opened as a file
  bool posted = false;
  PostWhen([] { return true; }, [this, &posted] {
    F->Bind<vcl::TButton>("Btn_OnSiteRepair")->Click();
    posted = true;
  });
  PostWhen([this, &posted] { return posted && F->Link.PendingCommand == 0 && !Dialogs.Messages().empty(); },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  ASSERT_EQ(Dialogs.Messages().size(), 1u);
  EXPECT_NE(Dialogs.Messages()[0], "Done");
  EXPECT_NE(Dialogs.Messages()[0].find("OnSiteRepair.csv"), std::string::npos);
}

}  // namespace
