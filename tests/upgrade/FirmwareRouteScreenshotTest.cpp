// The README's firmware steps without hardware, followed in the real Qt window: a base folder
// copied from data/ with the simulator's markers appended to its Installation.ini as the README
// writes them, the test inverter set up from the README's helvion-sim arguments, the port opened
// and the bus scanned, the shipped sample image chosen with "Open...", and "Upgrade" clicked, until
// the dialog says "COMPLETED". The simulator runs in this process in virtual time (a real-time run
// takes minutes); the window is kept as a picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/ConfigSnapshot.h"
#include "app/FormMain.h"
#include "app/FormMessage.h"
#include "app/ReadmeSteps.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/BootloaderHandler.h"
#include "sim/SimClock.h"
#include "sim/Simulator.h"
#include "sim/TestInverter.h"
#include "upgrade/DeviceDiscovery.h"
#include "upgrade/ImageGrid.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

namespace fs = std::filesystem;

// The README's "Firmware upgrade" section: the lines of its numbered steps and code blocks.
std::string FirmwareSteps() { return apptest::ReadmeSection("### Firmware upgrade", "An image carries its meta block"); }

class FirmwareRoute : public apptest::MainWindowTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "test_upgrade";
    static char* argv[] = {name, nullptr};
    Qt = std::make_unique<vcl::qt::QtRuntime>(argc, argv);
  }
  static void TearDownTestSuite() { Qt.reset(); }

  sim::Simulator Sim;
  sim::BootloaderHandler* Boot = nullptr;
  std::string Path;
  std::unique_ptr<sim::SimClock> Clock;
  std::unique_ptr<vcl::ScopedClock> UseClock;
  apptest::TempFolder Base;
  apptest::TempFolder ProgramFolder;
  vcl::ScriptedDialogs Dialogs;
  TForm_Main* F = nullptr;
  std::unique_ptr<TForm_Message> Message;

  void TearDown() override {
    if (F) F->Link.SerialPort.Close();
    vcl::Application->ProcessMessages();
    ConfigFilesFolder.clear();
    Form_Message = nullptr;
    Message.reset();
    vcl::Application->SetDialogs(nullptr);
    UseClock.reset();
    MainWindowTest::TearDown();
    Sim.Stop();
    BaseFolderAtStart.clear();
    Installation() = InstallationSettings{};
  }
  template <typename T>
  T* C(const std::string& name) const { return F->Bind<T>(name); }
};

TEST_F(FirmwareRoute, TheReadmeStepsEndCompletedWithEveryDeviceAtTheSamplesVersion) {
  const std::string steps = FirmwareSteps();
  ASSERT_FALSE(steps.empty());

  // 1. The base folder, and the markers appended as the README's printf line writes them.
  const std::string printf = "printf 'MetaStartMarker=4DE7219A3C58B6\\nMetaEndMarker=B62E71D40F936A\\n' >> "
                             "/tmp/hv-base/profile/Installation.ini";
  ASSERT_NE(steps.find("cp -r data /tmp/hv-base"), std::string::npos);
  ASSERT_NE(steps.find(printf), std::string::npos);
  fs::copy(HELVION_SOURCE_DIR "/data", Base.Path(), fs::copy_options::recursive);
  const fs::path ini = fs::path(Base.Path()) / kInstallationFile;
  std::ofstream(ini, std::ios::app) << "MetaStartMarker=4DE7219A3C58B6\nMetaEndMarker=B62E71D40F936A\n";

  // 2. The tool started on that base folder reads its settings.
  Installation() = InstallationSettings{};
  EXPECT_TRUE(Installation().Load(ini.string()).empty());
  ASSERT_EQ(Installation().MetaStartMarker.size(), 7u);
  Installation().WifiModuleAddress = "127.0.0.1";

  // 3. The simulator as the README starts it.
  const std::vector<std::string> args = apptest::HelvionSimWords(steps);
  ASSERT_FALSE(args.empty());
  sim::TestInverterOptions options;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--units") ASSERT_TRUE(sim::ParseUnitList(args[i + 1], options.Units));
    else if (args[i] == "--boot") options.BootDevices.push_back(args[i + 1]);
    else ASSERT_EQ(args[i], "--link");
  }
  ASSERT_EQ(options.BootDevices, (std::vector<std::string>{"2:2", "3:3", "4:2:boot"}));
  Path = Sim.OpenPty();
  ASSERT_EQ(sim::SetUpTestInverter(Sim, Path, options, &Boot), "");
  Sim.Start();
  Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
  UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());

  BaseFolderAtStart = Base.Path();
  ConfigFilesFolder = ProgramFolder.Path();
  vcl::Application->SetDialogs(&Dialogs);
  F = MakeWindow();
  F->UseSingleInstance = false;
  F->Show();
  F->WindowState = vcl::wsNormal;
  F->Width = 1120;
  F->Height = 780;
  Message = std::make_unique<TForm_Message>(nullptr);
  Form_Message = Message.get();
  std::vector<std::string> seen;
  Message->OnShow = [&](vcl::TObject*) {
    seen.push_back(Message->Label1->Caption.Get() + " " + Message->Label2->Caption.Get());
    vcl::Application->Post([&] {
      // The result as the user sees it, dialog in front of the window.
      const fs::path dir = HELVION_BINARY_DIR "/artifacts";
      fs::create_directories(dir);
      const fs::path file = dir / "firmware-route.png";
      fs::remove(file);
      EXPECT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(F, file.string()));
      EXPECT_GT(fs::file_size(file), 1000u);
      const fs::path dialog = dir / "firmware-route-result.png";
      fs::remove(dialog);
      EXPECT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(Message.get(), dialog.string()));
      Message->BitBtn1->UserClick();
    });
  };
  vcl::Application->ProcessMessages();

  // Choose "Monitor", type the port and press Enter, set End ID to 4.
  auto* mode = C<vcl::TComboBox>("Combo_SelectMode");
  const int monitor = mode->Items->IndexOf("Monitor");
  ASSERT_GE(monitor, 0);
  mode->SelectItem(monitor);
  auto* com = C<vcl::TComboBox>("Combo_COM");
  com->SetFocus();
  com->TypeText(Path);
  com->KeyDown(vcl::VK_RETURN);
  ASSERT_NE(steps.find("Set End ID to 4 and click Scan"), std::string::npos);
  F->Edit_EndID->Text = "4";

  // 4. ▶ starts polling; Scan finds the four, then the "Firmware" picture opens the page.
  polltest::PostWhen([this] { return F->PollCycleRunning == 1; }, [this] { F->Btn_ScanID->UserClick(); });
  polltest::PostWhen([this] { return F->FoundIds.Count == 4 && F->Link.PendingCommand == 0; },
                     [this] { C<vcl::TImage>("Image_Firmware")->UserClick(); });
  C<vcl::TSpeedButton>("OpenPort")->Click();
  int found = 0;
  for (int id = 1; id <= 4; ++id) found += F->Link.IdFound[id] == id ? 1 : 0;
  EXPECT_EQ(found, 4);
  ASSERT_TRUE(F->Tab_Firmware->TabVisible.Get());

  // 5. "Open..." and the shipped sample; four devices listed at 1.00, all ticked.
  ASSERT_NE(steps.find("choose `tests/sim/sample-firmware.hex`"), std::string::npos);
  Dialogs.PushText(HELVION_SOURCE_DIR "/tests/sim/sample-firmware.hex");
  C<vcl::TBitBtn>("Btn_LoadHEX")->UserClick();
  ASSERT_TRUE(Dialogs.Messages().empty()) << Dialogs.Messages().front();
  EXPECT_EQ(C<vcl::TLabel>("L_SVERSION")->Caption.Get(), "1.10");
  auto* dev = C<vcl::TStringGrid>("Grid_Dev");
  ASSERT_EQ(dev->RowCount.Get(), 5);
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(dev->Cell(devgrid::kSw, row), "1.00") << row;
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(UpgradeEngine->DevSelected[static_cast<size_t>(id)], 1) << id;
  ASSERT_TRUE(C<vcl::TButton>("Btn_UpgradeStart")->Enabled.Get());

  // 6. "Upgrade": the dialog says COMPLETED and the list shows 1.10.
  const std::vector<uint8_t> sample = apptest::ImageProgramBytes(HELVION_SOURCE_DIR "/tests/sim/sample-firmware.hex");
  ASSERT_EQ(sample.size(), 2048u);
  C<vcl::TButton>("Btn_UpgradeStart")->UserClick();
  ASSERT_EQ(seen, std::vector<std::string>{"FIRMWARE UPGRADE COMPLETED"});
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(dev->Cell(devgrid::kSw, row), "1.10") << row;
  for (uint8_t id = 1; id <= 4; ++id) {
    std::vector<uint8_t> flash;
    for (const auto& [address, bytes] : Boot->Flash(id)) flash.insert(flash.end(), bytes.begin(), bytes.end());
    EXPECT_EQ(flash, sample) << int(id);
  }
  ASSERT_NE(steps.find("\"FIRMWARE UPGRADE\" \"COMPLETED\""), std::string::npos);
}

}  // namespace
