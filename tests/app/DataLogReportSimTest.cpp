// A report recorded against the test inverter as the user records it: open the port, click the
// picture while polling, close the port; the file holds the header and one row per completed pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ConfigSnapshot.h"
#include "blocks/DcInputSim.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "common/ProgramPaths.h"
#include "sim/TcpServer.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

namespace fs = std::filesystem;
using polltest::PostWhen;

// Fixture for reports against the simulated inverter: it points the installation's WiFi module
// address at the loopback before the window fixture sets up, gives the program a temporary base
// folder filled from the source tree's data folder, and TearDown puts each of these back after the
// base teardown has run.
class DataLogReportSim : public polltest::WindowSimTest {
 protected:
  apptest::TempFolder base_;
  // Holds the address from before SetUp; TearDown writes it back last.
  std::string savedAddress_;
  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    // Replaced before WindowSimTest::SetUp runs, so that setup already sees the loopback address.
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    fs::copy(HELVION_SOURCE_DIR "/data", base_.Path(), fs::copy_options::recursive);
    fs::create_directories(base_.Path() + "/Test");
    // copy_file throws if the target exists, so this holds only while the copied data has no
    // Test/MonitorSet.ZRV of its own.
    fs::copy_file(base_.Path() + "/Monitor/MonitorSet.ZRV", base_.Path() + "/Test/MonitorSet.ZRV");
    BaseFolderAtStart = base_.Path();
    ConfigFilesFolder = base_.Path() + "/";  // DataLog/ goes here in place of the executable's folder
  }
  void TearDown() override {
    // Report state is cleared before the base teardown, so the next test starts with no report
    // path and reporting off.
    DataLogFilePath.clear();
    DataLogActive = false;
    WindowSimTest::TearDown();
    BaseFolderAtStart.clear();
    ConfigFilesFolder.clear();
    Installation().WifiModuleAddress = savedAddress_;
  }
  // Takes the panel's Tag as its full height, so a group collapsed to nothing is shown at its
  // proper size.
  void ShowGroup(vcl::TPanel* p) {
    p->Height = p->Tag;
    p->Visible = true;
  }
  // One character per tab, in tab order: "1000000" when only the first tab shows.
  std::string TabsShown() const {
    std::string s;
    for (vcl::TTabSheet* t : {F->TabSheet1, F->TabSheet2, F->TabSheet3, F->TabSheet4, F->TabSheet5, F->TabSheet6,
                              F->TabSheet7})
      s += t->TabVisible.Get() ? '1' : '0';
    return s;
  }
  // The report's lines without their CR LF; a last line without one is marked.
  std::vector<std::string> ReportLines() const { return apptest::CrLfLines(DataLogFilePath); }
  // A label's text as a cut column holds it: up to the first blank.
  std::string CutCaption(const char* name) const {
    const std::string t = Caption(name);
    // "12.5 V" gives "12.5"; with no blank or CR, find_first_of gives npos and substr keeps the
    // whole text.
    return t.substr(0, t.find_first_of(" \r"));
  }
};

// Starts at index 1 to skip the leading comma, and drops whatever follows the last comma:
// ",1,AB12,9:5:7," gives {"1", "AB12", "9:5:7"}. An empty line gives no fields.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  size_t at = 1;  // every line starts with an empty field
  for (size_t comma = line.find(',', at); comma != std::string::npos; comma = line.find(',', at)) {
    out.push_back(line.substr(at, comma - at));
    at = comma + 1;
  }
  return out;
}

TEST_F(DataLogReportSim, RowsFollowThePassesUntilThePortCloses) {
  F->TabSheet1->TabVisible = true;
  F->Group_Version->Height = F->Group_Version->Tag;
  F->Group_Version->Visible = true;
  F->PageControl->ActivePage = F->TabSheet1;
  ReadyToOpen();
  auto* picture = F->Bind<vcl::TImage>("Image_DataLog");
  auto* closePort = F->Bind<vcl::TSpeedButton>("ClosePort");
  // Reporting starts only once ClosePort is enabled, that is, once the port is open.
  PostWhen([closePort] { return closePort->Enabled.Get(); }, [picture] { picture->UserClick(); });
  // The port closes after three rows; the checks below run once OpenPort's click has returned.
  PostWhen([] { return DataLogActive && DataLogRowCount >= 3; }, [closePort] { closePort->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  EXPECT_FALSE(DataLogActive);
  ASSERT_FALSE(DataLogFilePath.empty());
  std::ifstream in(DataLogFilePath, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  size_t lines = 0;
  // Each CR LF ends one line, so the header plus one line per row gives DataLogRowCount + 1.
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(text.rfind(",ID,SN,PC Time,", 0), 0u) << text;
  EXPECT_EQ(static_cast<int>(lines), DataLogRowCount + 1) << text;
  // A row whose first field is the ID 1 follows a line break.
  EXPECT_NE(text.find("\r\n,1,"), std::string::npos) << text;
  EXPECT_EQ(Panel(9), "Report: " + std::to_string(DataLogRowCount));
  EXPECT_NE(std::find(Dialogs.Messages().begin(), Dialogs.Messages().end(), "Start reporting"),
            Dialogs.Messages().end());
}

// A group shown while reporting adds its columns to the rows of later passes; the header keeps the
// columns it started with. Stopping by a click shows the first three tabs again.
TEST_F(DataLogReportSim, APanelShownLaterAddsColumnsTheHeaderLacks) {
  // The identity (with the scales) and the DC side; the identity panel has no report columns.
  SetWords(false, 802, {0});
  SetWords(true, 40963, polltest::IdentificationWords());
  // The serial number text fills eight registers.
  SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
  ShowGroup(F->Group_Version);
  dcinput::GiveDcSide(Sim);
  F->TabSheet1->TabVisible = true;
  F->PageControl->ActivePage = F->TabSheet1;
  ShowGroup(F->Bind<vcl::TPanel>("Group_GetDC1"));
  ReadyToOpen();
  auto* picture = F->Bind<vcl::TImage>("Image_DataLog");
  auto* closePort = F->Bind<vcl::TSpeedButton>("ClosePort");
  auto* bus = F->Bind<vcl::TPanel>("Group_GetVbus");
  std::string tabsWhileReporting, tabsAfterStop;
  PostWhen([closePort] { return closePort->Enabled.Get(); }, [picture] { picture->UserClick(); });
  // After two narrow rows the bus group is shown, so the rows of later passes carry its two
  // columns.
  PostWhen([] { return DataLogActive && DataLogRowCount >= 2; }, [this, bus] { ShowGroup(bus); });
  // Waits until Label_NBus holds a polled value, so at least one wide row can carry real bus
  // readings.
  PostWhen([this] { return DataLogActive && DataLogRowCount >= 4 && Caption("Label_NBus") != "??"; },
           [this, picture, &tabsWhileReporting, &tabsAfterStop] {
             tabsWhileReporting = TabsShown();
             // The click while reporting stops it; the tabs are read just before and just after
             // it.
             picture->UserClick();  // stops reporting; polling goes on
             tabsAfterStop = TabsShown();
           });
  // The port is closed only after reporting has stopped, so the last rows come from the stop
  // click.
  PostWhen([] { return !DataLogActive; }, [closePort] { closePort->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();

  EXPECT_EQ(tabsWhileReporting, "1000000");
  EXPECT_EQ(tabsAfterStop, "1110000");
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(static_cast<int>(lines.size()), DataLogRowCount + 1) << ::testing::PrintToString(lines);
  // The header keeps only the columns it started with; the bus columns never reach it.
  EXPECT_EQ(lines[0], ",ID,SN,PC Time,Vdc1,Idc1,Pdc1,");
  const std::vector<std::string> input = {CutCaption("Label_Vdc1"), CutCaption("Label_Idc1"),
                                          CutCaption("Label_Pdc1")};
  const std::vector<std::string> buses = {CutCaption("Label_PBus"), CutCaption("Label_NBus")};
  for (const std::string& v : input) EXPECT_TRUE(!v.empty() && v != "??") << ::testing::PrintToString(lines);
  EXPECT_NE(buses[1], "??");
  size_t narrow = 0, wide = 0;
  // Fields: ID, SN, PC time, then the three DC input values; wide rows add the two bus values at 6
  // and 7.
  for (size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const std::vector<std::string> f = Fields(lines[i]);
    ASSERT_GE(f.size(), 6u);
    EXPECT_EQ(f[0], "1");
    EXPECT_EQ(f[1], Caption("Label_ZantorSN"));
    EXPECT_EQ(std::vector<std::string>(f.begin() + 3, f.begin() + 6), input);
    if (f.size() == 6) {
      // Once a wide row has been seen, no narrow row may follow.
      EXPECT_EQ(wide, 0u) << "a row without the bus columns after one with them";
      ++narrow;
    } else {
      ASSERT_EQ(f.size(), 8u);
      if (f[6] != "??") {
        EXPECT_EQ(std::vector<std::string>(f.begin() + 6, f.end()), buses);
      }
      ++wide;
    }
  }
  EXPECT_GE(narrow, 2u);
  EXPECT_GE(wide, 1u);
}

// Over the WiFi module the link addresses unit 255, and the ID column says so.
class DataLogReportWifi : public DataLogReportSim {
 protected:
  sim::TcpServer Server;
  std::string savedService_;
  void SetUp() override {
    DataLogReportSim::SetUp();
    // Unit 255 is the one the WiFi link addresses; the server answers only for it.
    Server.AddUnit(255);
    Server.SetHolding(255, 801, 5);
    Server.Start();
    savedService_ = Installation().WifiModuleService;
    // The service is set after the server starts, so the real port it listens on is known.
    Installation().WifiModuleService = Server.Service();
  }
  void TearDown() override {
    Installation().WifiModuleService = savedService_;
    DataLogReportSim::TearDown();
    // The server stops after the window fixture's teardown, so the window can finish with the link
    // before the server goes.
    Server.Stop();
  }
};

TEST_F(DataLogReportWifi, TheIdColumnReads255) {
  F->TabSheet1->TabVisible = true;
  F->PageControl->ActivePage = F->TabSheet1;
  ReadyToOpen();
  F->Bind<vcl::TRadioButton>("Radio_ComWifi")->Checked = true;
  auto* picture = F->Bind<vcl::TImage>("Image_DataLog");
  auto* closePort = F->Bind<vcl::TSpeedButton>("ClosePort");
  PostWhen([closePort] { return closePort->Enabled.Get(); }, [picture] { picture->UserClick(); });
  PostWhen([] { return DataLogActive && DataLogRowCount >= 2; }, [closePort] { closePort->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();

  EXPECT_EQ(F->Link.TransportMode, 2);
  // At least two requests reached the server, one for each of the two rows.
  EXPECT_GE(Server.RequestCount(), 2u);
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(static_cast<int>(lines.size()), DataLogRowCount + 1) << ::testing::PrintToString(lines);
  ASSERT_GE(lines.size(), 3u);
  // No group with report columns is shown, so the header holds only its fixed columns.
  EXPECT_EQ(lines[0], ",ID,SN,PC Time,");
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = Fields(lines[i]);
    // Each row holds exactly ID, SN and PC time.
    ASSERT_EQ(f.size(), 3u) << lines[i];
    EXPECT_EQ(f[0], "255") << lines[i];
  }
}

}  // namespace
