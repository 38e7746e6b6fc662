// The attached-device panels of the Config level 3 page and a derating-record panel as the real Qt
// window shows them after poll passes, kept as pictures under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/Records.h"
#include "blocks/RecordsSim.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

// Built on WindowSimTest rather than MainPageTest, so it starts Qt itself, adds a simulator unit,
// and lays out the panels with its own ShowOn.
class RecordsScreenshot : public polltest::WindowSimTest {
 protected:
  // One Qt runtime serves the whole suite; it is started before the first test and reset after the
  // last.
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  std::string SavedAddress;
  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }
  // Unit 253 is the ID typed into Combo_PowerMeter_ID in the device test, so the power-meter
  // requests have a unit that answers.
  void BeforeStart() override { Sim.AddUnit(253, true); }
  void SetUp() override {
    WindowSimTest::SetUp();
    // Kept so TearDown can put back the address this fixture replaces with 127.0.0.1.
    SavedAddress = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";  // no test dials the WiFi module's own address
    F->Show();
    // A normal window of fixed size, 1120 by 800, so every run's picture has the same frame.
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 800;
  }
  void TearDown() override {
    Installation().WifiModuleAddress = SavedAddress;
    WindowSimTest::TearDown();
  }
  // A panel's name and the position it is given inside the page's scroll box.
  struct Place {
    const char* Group;
    int Left, Top;
  };
  // Makes the tab visible and active, then moves each named panel into the scroll box at its
  // position and shows it. The final pump lets the layout take effect before polling starts.
  void ShowOn(vcl::TTabSheet* sheet, const char* scroll, const std::vector<Place>& places) {
    sheet->TabVisible = true;
    F->PageControl->ActivePage = sheet;
    auto* page = F->Bind<vcl::TScrollBox>(scroll);
    for (const Place& p : places) {
      auto* g = F->Bind<vcl::TPanel>(p.Group);
      g->Parent = page;
      g->Left = p.Left;
      g->Top = p.Top;
      // Each panel's Tag is taken as the height it is given here.
      g->Height = g->Tag;
      g->Visible = true;
    }
    vcl::Application->ProcessMessages();
  }
  // Polls until the label shows `text`, then the close button.
  void PollUntilShown(const char* label, const std::string& text) {
    ReadyToOpen();
    auto* l = F->Bind<vcl::TLabel>(label);
    // The close is posted for when the label's caption equals the text exactly; the other labels
    // are read only after that.
    PostWhen([l, text] { return l->Caption.Get() == text; },
             [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    // Three more pumps pass along updates still queued after the close, before the labels are
    // read.
    for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  }
  // Reads what the Qt label shows on screen, through screenshot::LabelShows.
  std::string Shows(const char* name) const { return screenshot::LabelShows(F, name); }
  void ShootAs(const std::string& name) {
    screenshot::SaveShot(F, name);
  }
};

TEST_F(RecordsScreenshot, DevicePanelsOfConfigLevel3) {
  recordsim::ServeDevices(Sim);
  ShowOn(F->TabSheet6, "Scroll_Page6",
         {{"Group_Version_BTDD", 8, 8},   {"Group_Version_EV", 346, 8},   {"Group_Information_EV", 684, 8},
          {"Group_BT_Module1", 8, 186},   {"Group_BT_Module2", 346, 186}, {"Group_Kz60Info", 684, 186},
          {"Group_MasterDCB", 8, 444},    {"Group_SlaveDCB", 346, 444},   {"Group_PowerMeterInfo", 684, 444}});
  // The power-meter ID is typed, as a user would enter it, before the port opens.
  F->Bind<vcl::TComboBox>("Combo_PowerMeter_ID")->TypeText("253");
  // The firmware date label is the one the poll waits for; the other pairs below are checked once
  // it shows "Y23W51".
  PollUntilShown("Label_PowerMeter_FW_Date", "Y23W51");
  const std::pair<const char*, const char*> shown[] = {
      {"Label_BTVersion_DD2", "V1.123"}, {"Label_Date_EV", "Y21W16"},      {"Label_EVInformation_Curr", "-2.00 A"},
      {"Label_BTM1_MaxT", "-10.0 \u00B0C"}, {"Label_BTM2_SN", "BTMTWO:2"}, {"Label_KZ60_SN", "KZ6012345"},
      {"Label_MasterDCB_BarcodeLabel", "MDCB0001"}, {"Label_SlaveDCB_OutputCapacity", "5001"},
      {"Label_PowerMeter_SN", "PM2023:77"},
  };
  // Each label is checked with its name added to any failure message.
  for (const auto& [name, text] : shown) EXPECT_EQ(Shows(name), text) << name;
  ShootAs("config3-devices.png");
}

TEST_F(RecordsScreenshot, DeratingRecordsPanel) {
  recordsim::ServeRecords(Sim);
  ShowOn(F->TabSheet2, "Scroll_Page2",
         {{"Group_DeratingRecordsOPV", 8, 8}, {"Group_MaxInputOccurTime1", 346, 8}, {"Group_DeratingRecordsThermal", 8, 266}});
  // Polling ends once the thermal total shows "720 sec"; the OPV and max-input labels are only
  // read afterwards.
  PollUntilShown("Label_RecordsThermalAddUp12", "720 sec");
  EXPECT_EQ(Shows("Label_RecordsOPVAddUp03"), "180 sec");
  EXPECT_EQ(Shows("Label_RecordsOPVHeadStart"), "Start Time");
  EXPECT_EQ(Shows("Label_MaxOccurCap0_In1"), "Vdc1");
  ShootAs("derating-records.png");
}

}  // namespace
