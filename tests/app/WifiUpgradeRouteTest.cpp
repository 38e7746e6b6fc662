// The README's Wi-Fi upgrade without hardware, walked in the real Qt window from a fresh start:
// helvion-sim's own set-up (the README's command, parsed as the program parses it) with the WiFi module on
// 127.0.0.1, the base folder given the README's marker and Wi-Fi lines, then Monitor, Wi-Fi, ▶,
// the Firmware picture, Open... and Upgrade. The run ends "COMPLETED" with the image in the
// inverter's flash, and polling through the module afterwards reads the image's version back.
//
// The module's devices follow the tool's progress queries, not the time, so the window keeps the
// fixture's virtual clock: the engine's pauses cost nothing while the module answers in real time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ReadmeSteps.h"
#include "RealWindowRoute.h"
#include "ScreenshotSupport.h"
#include "app/FormMessage.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/BootMarkers.h"
#include "sim/BootloaderHandler.h"
#include "sim/SimProgram.h"
#include "sim/TransportFaces.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;

std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string t;
  for (uint8_t b : bytes) t += std::string{digits[b >> 4], digits[b & 15]};
  return t;
}

// The README's "Upgrade over Wi-Fi without hardware": its steps and code blocks.
std::string WifiUpgradeSteps() { return apptest::ReadmeSection("#### Upgrade over Wi-Fi without hardware", "\n#"); }

// What the section's printf lines append to the installation file, as the shell writes it.
std::string PrintfText(const std::string& steps) {
  std::string out;
  const std::regex line("printf '([^']*)' >> [^\\n]*/profile/Installation\\.ini");
  for (auto it = std::sregex_iterator(steps.begin(), steps.end(), line); it != std::sregex_iterator(); ++it) {
    const std::string text = (*it)[1].str();
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
        out += '\n';
        ++i;
      } else {
        out += text[i];
      }
    }
  }
  return out;
}

class WifiUpgradeRoute : public apptest::ResultDialogRouteTest {
 protected:
  sim::SimProgram Program;
  // What polling showed; members, so a step still queued after a failure finds them.
  std::string serial;
  std::string revision;

  bool RealTime() const override { return false; }
  // Words added to the README's helvion-sim command.
  virtual std::vector<std::string> MoreSimArgs() const { return {}; }

  // helvion-sim started as the README has it, but its module on a port the system chooses.
  void StartSim(const std::string& steps) {
    std::vector<std::string> args = apptest::HelvionSimWords(steps);
    ASSERT_EQ(args, (std::vector<std::string>{"--units", "1", "--wifi", "5001"}));
    args.back() = "0";
    const std::vector<std::string> more = MoreSimArgs();
    args.insert(args.end(), more.begin(), more.end());
    args.push_back("--quiet");
    sim::SimProgramOptions options;
    ASSERT_TRUE(sim::ParseSimArguments(args, options));
    std::string error;
    ASSERT_EQ(Program.SetUp(options, error), 0) << error;
    ASSERT_NE(Program.Module(), nullptr);
    ASSERT_NE(Program.ModuleDevices(), nullptr);
    Program.Start();
  }
  // The README's set-up: its lines appended to the base folder's installation file (the service
  // the one the module took), which the program reads at its start.
  void BeforeWindow() override {
    const std::string steps = WifiUpgradeSteps();
    ASSERT_FALSE(steps.empty());
    StartSim(steps);
    if (HasFatalFailure()) return;
    std::string lines = PrintfText(steps);
    const std::string service = "WifiModuleService=5001";
    const size_t at = lines.find(service);
    ASSERT_NE(at, std::string::npos) << lines;
    lines.replace(at, service.size(), "WifiModuleService=" + std::to_string(Program.Module()->Port()));
    const std::string ini = base_.Path() + "/profile/Installation.ini";
    std::ofstream(ini, std::ios::app) << "\n" << lines;
    for (const std::string& m : Installation().Load(ini)) ADD_FAILURE() << m;
  }
  void SetUp() override {
    apptest::ResultDialogRouteTest::SetUp();
    if (HasFatalFailure()) return;
    // Only the simulator's module on this machine is ever dialled.
    ASSERT_EQ(Installation().WifiModuleAddress, "127.0.0.1");
    ASSERT_EQ(Installation().MetaStartMarker, sim::kMetaStartMarker);
    ASSERT_EQ(Installation().MetaEndMarker, sim::kMetaEndMarker);
  }
  void TearDown() override {
    apptest::ResultDialogRouteTest::TearDown();
    Program.Stop();
  }

  std::vector<std::string> UpgradeLog() const {
    std::vector<std::string> out;
    auto* v = F->Bind<vcl::TRichEdit>("List_UpgradeEvent");
    for (int i = 0; i < v->Lines->Count(); ++i) out.push_back(v->Lines->Strings(i));
    return out;
  }
  std::string Dump() const {
    std::string t;
    for (const auto& l : UpgradeLog()) t += l + "\n";
    return t;
  }
  std::vector<uint8_t> Flash() {
    std::vector<uint8_t> out;
    for (const auto& [address, bytes] : Program.ModuleDevices()->Flash(1)) out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
  }
  // The route with the sample of this name under tests/sim/.
  void Walk(const std::string& sample) {
    const std::string image = std::string(HELVION_SOURCE_DIR "/tests/sim/") + sample;
    sim::TcpServer& module = *Program.Module();

    // Monitor, Wi-Fi, ▶: polling reads the inverter through the module; the Firmware picture then
    // stops it and shows the Upgrade page with the connection held.
    ChooseMonitorMode();
    ClickOnScreen("Radio_ComWifi");
    const int64_t pollDeadline = vcl::GetClock().MonotonicMs() + 60000;
    PostWhen([this, pollDeadline] { return LabelShows("Label_ZantorSN") == "SIM001" || Late(pollDeadline); },
             [this] {
               serial = LabelShows("Label_ZantorSN");
               revision = LabelShows("Label_Display_Rev");
               ClickOnScreen("Image_Firmware");
             });
    ClickOnScreen("OpenPort");
    ASSERT_EQ(serial, "SIM001");
    ASSERT_EQ(F->ServicePageActive, 1);
    ASSERT_EQ(F->Link.TransportMode, 2);
    EXPECT_EQ(revision, "V2.05");

    // Open... and the sample, then Upgrade; the user reads "COMPLETED" and closes the dialog.
    dialogs_.PushText(image);
    ClickOnScreen("Btn_LoadHEX");
    vcl::Application->ProcessMessages();
    ASSERT_TRUE(dialogs_.Messages().empty()) << dialogs_.Messages().front();
    ASSERT_EQ(LabelShows("L_SVERSION"), "1.10");
    ClickOnScreen("Btn_UpgradeStart");
    vcl::Application->ProcessMessages();
    ASSERT_EQ(Seen, std::vector<std::string>{"FIRMWARE UPGRADE / COMPLETED"}) << Dump();
    const std::vector<uint8_t> program = apptest::ImageProgramBytes(image);
    ASSERT_EQ(program.size(), 2048u);
    EXPECT_EQ(Hex(Flash()), Hex(program));
    EXPECT_EQ(Program.ModuleDevices()->Restarts(1), 1);
    EXPECT_FALSE(Program.ModuleDevices()->InBootloader(1));
    // The serial line's copy of the inverter took no part.
    EXPECT_TRUE(Program.LineDevices()->Flash(1).empty());
    EXPECT_EQ(Program.Line().Input(1, 40962), 0x0205);

    // Back to polling: the monitor mode chosen again polls through the held connection. The inverter
    // restarted at the progress query that read 100 %, so every request is answered, and the Version
    // panel shows the sample's software version from the inverter's communication processor.
    module.ClearRequests();
    const int64_t backDeadline = vcl::GetClock().MonotonicMs() + 60000;
    PostWhen([this, backDeadline] { return LabelShows("Label_Display_Rev") == "V1.10" || Late(backDeadline); },
             [this] { ClickOnScreen("ClosePort"); });
    ChooseMonitorMode();
    EXPECT_EQ(LabelShows("Label_Display_Rev"), "V1.10");
    EXPECT_NE(F->Bind<vcl::TLabel>("Label_Display_Rev")->Font->Color.Get(), vcl::clRed);
    int polled = 0;
    for (const sim::RequestRecord& r : module.Requests()) {
      EXPECT_EQ(r.Handler, "modbus-rtu") << Hex(r.Bytes);
      EXPECT_EQ(r.Unit, sim::kWifiModuleUnit) << Hex(r.Bytes);
      EXPECT_TRUE(r.Answered) << Hex(r.Bytes);
      ++polled;
    }
    EXPECT_GT(polled, 0);
  }
};

// The simulator's unit 1 takes the upgrade as its normal firmware does.
TEST_F(WifiUpgradeRoute, BinSampleEndsCompletedAndPollingReadsTheNewVersion) { Walk("sample-firmware.bin"); }
TEST_F(WifiUpgradeRoute, HexSampleEndsCompletedAndPollingReadsTheNewVersion) { Walk("sample-firmware.hex"); }

// The README's `--boot 1:3`: a device of protocol 3 at ID 1 stands in for the unit's firmware over the
// module too.
class WifiUpgradeRouteBootDevice : public WifiUpgradeRoute {
 protected:
  std::vector<std::string> MoreSimArgs() const override { return {"--boot", "1:3"}; }
};
TEST_F(WifiUpgradeRouteBootDevice, HexSampleEndsCompletedAndPollingReadsTheNewVersion) {
  Walk("sample-firmware.hex");
  EXPECT_EQ(Program.ModuleDevices()->Device(1).ProtocolVersion, 3) << "the --boot device took the image";
}

}  // namespace
