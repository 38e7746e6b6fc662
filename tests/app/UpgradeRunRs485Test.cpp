// The RS-485 upgrade run started with a click on Btn_UpgradeStart, against the simulated
// bootloaders on a pty in virtual time: a mixed bus that completes, a device that does not report
// its new version, a procedure that fails three times; each with its dialog and its log file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "app/ConfigSnapshot.h"
#include "app/FormMain.h"
#include "app/FormMessage.h"
#include "link/Modbus.h"
#include "sim/BootloaderHandler.h"
#include "sim/SimClock.h"
#include "sim/Simulator.h"
#include "upgrade/BootProtocol.h"
#include "upgrade/DeviceDiscovery.h"
#include "upgrade/UpgradeFixture.h"
#include "upgrade/UpgradeRun.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

using namespace upgradetest;

constexpr uint32_t kBase = 0x8000;

class Rs485RunTest : public UpgradeWindowTest {
 protected:
  sim::Simulator Sim;
  sim::BootloaderHandler* Boot = nullptr;
  std::unique_ptr<sim::SimClock> Clock;
  std::unique_ptr<vcl::ScopedClock> UseClock;
  std::unique_ptr<TForm_Message> Message;
  std::vector<std::string> Seen;  // Label1 of each dialog shown
  apptest::TempFolder ProgramFolder;
  std::vector<uint8_t> Image;
  imagetest::Meta M;

  void SetUp() override {
    UpgradeWindowTest::SetUp();
    std::string path;
    Boot = StartBootloaderOnPty(Sim, path);
    ASSERT_EQ(OpenSerialPort(F->Link, path, F->StatusBar), 0);
    ASSERT_EQ(SetBaudShift(F->Link, 1), 0);
    ClearDeviceTables(Engine());
    AttachEnginePort(Engine(), F->Link);
    Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
    UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
    Message = std::make_unique<TForm_Message>(nullptr);
    Form_Message = Message.get();
    Message->OnShow = [this](vcl::TObject*) {
      Seen.push_back(Message->Label1->Caption.Get());
      vcl::Application->Post([this] { Message->BitBtn1->UserClick(); });
    };
    ConfigFilesFolder = ProgramFolder.Path();
  }
  void TearDown() override {
    ConfigFilesFolder.clear();
    Form_Message = nullptr;
    Message.reset();
    UseClock.reset();
    F->Link.SerialPort.Close();
    Sim.Stop();
    UpgradeWindowTest::TearDown();
  }

  // A HEX image of 1024 bytes for `processor` at 9600 baud; the page's delay 0.
  void Stage(uint8_t processor = 9) {
    M.Processor = processor;
    M.Baud = 9600;
    M.Program = 32;
    M.Delay = 0;
    Image = imagetest::ImageWithMeta(M, kBase, 1024, 32, 5);
    imagetest::HexWriter w;
    w.Image(kBase, Image, 16);
    w.End();
    ASSERT_EQ(LoadHex(w.Text()), 0);
    C<vcl::TComboBox>("Combo_Delay")->Text = "0";
  }
  // A device as discovery leaves it: listed and selected. `newVersion`: it reports the image's
  // software version after the upgrade; `hwMatches`: its hardware suits the image.
  void AddDevice(uint8_t id, int version, bool newVersion = true, bool hwMatches = true) {
    sim::BootDevice d;
    ASSERT_TRUE(sim::ParseBootDevice(std::to_string(id) + ":" + std::to_string(version), 9600, d));
    d.ProductId = M.ProductId;
    d.ProgressMsPerPercent = 10;
    d.Checksum = sim::BootChecksum::Concatenated;
    d.Hardware[M.Processor] = {M.HwMajor, M.HwMinor};
    d.Software[M.Processor] = newVersion ? std::pair<int, int>{M.SwMajor, M.SwMinor} : std::pair<int, int>{1, 0};
    d.AdoptsImageVersion = newVersion;
    sim::AddBootDevice(Sim, *Boot, d);
    upgradeTool& e = Engine();
    e.DevListed[id] = id;
    e.DevSelected[id] = 1;
    e.DevBootVersion[id] = version;
    e.DevBaudIndex[id] = 1;
    e.DevProductId[id] = static_cast<int32_t>(M.ProductId);
    e.DevHwVersion[id][M.Processor] = VersionPair{M.HwMajor + (hwMatches ? 0 : 1), M.HwMinor};
  }
  void ClickStart() {
    auto* start = C<vcl::TButton>("Btn_UpgradeStart");
    start->Enabled = true;
    start->UserClick();
  }
  std::vector<uint8_t> FlashOf(uint8_t id) const {
    std::vector<uint8_t> out;
    for (const auto& [address, bytes] : Boot->Flash(id)) out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
  }
  int Count(const std::string& line) const {
    const auto log = UpgradeLog();
    return static_cast<int>(std::count(log.begin(), log.end(), line));
  }
  int LogFiles() const {
    int n = 0;
    struct stat st {};
    for (int i = 1; i <= 9; ++i)
      if (::stat((ProgramFolder.Path() + "/UpgradeLog/" + UpgradeLogName(RunClockNow(), i)).c_str(), &st) == 0) ++n;
    return n;
  }
  std::string Dump() const {
    std::string t;
    for (const auto& l : UpgradeLog()) t += l + "\n";
    return t;
  }
};

TEST_F(Rs485RunTest, Outcomes) {
  struct Case {
    const char* What;
    bool V2NewVersion, V3NewVersion, V2HwMatches;
    uint8_t Processor;
    const char* Dialog;
    int ProcedureFails;
  };
  const Case cases[] = {
      {"mixed bus completes", true, true, true, 9, "FIRMWARE UPGRADE", 0},
      {"processor 3: no internal-process wait", true, true, true, 3, "FIRMWARE UPGRADE", 0},
      {"a device keeps its old version", true, false, true, 9, "Uncertain Results", 0},
      {"the boot procedure fails three times", true, true, false, 9, "Failed", 3},
  };
  int files = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    for (uint8_t id : {3, 5}) Boot->RemoveDevice(id);
    Sim.RemoveUnit(3);
    Sim.RemoveUnit(5);
    Stage(c.Processor);
    AddDevice(3, 2, c.V2NewVersion, c.V2HwMatches);
    AddDevice(5, 3, c.V3NewVersion);
    Engine().DevFinished.fill(0);
    C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
    Seen.clear();
    ClickStart();
    ASSERT_EQ(Seen, std::vector<std::string>{c.Dialog}) << Dump();
    EXPECT_EQ(Count("Procedure Fail"), c.ProcedureFails);
    EXPECT_EQ(Count(kProgrammingBegin), 1);
    EXPECT_FALSE(C<vcl::TButton>("Btn_UpgradeStart")->Enabled.Get());
    if (c.ProcedureFails == 0) {
      EXPECT_EQ(FlashOf(3), Image);
      EXPECT_EQ(FlashOf(5), Image);
      EXPECT_EQ(Count("Waiting for Internal Process"), c.Processor == 9 ? 1 : 0);
      EXPECT_EQ(Count("   ID5: Check SV Error"), c.V3NewVersion ? 0 : 1);
      // The device list shows the versions read back after the run.
      const int row = Engine().DevGridRow[3];
      ASSERT_GT(row, 0);
      EXPECT_EQ(C<vcl::TStringGrid>("Grid_Dev")->Cells[devgrid::kSw][row], FormatVersion(M.SwMajor, M.SwMinor));
    } else {
      EXPECT_EQ(Count("ID3: HW Version No Match"), 3);
      EXPECT_EQ(Count("Waiting for Internal Process"), 0);
      // Each failed try waits 20 s, the third too.
    }
    EXPECT_EQ(LogFiles(), ++files);
  }
}

TEST_F(Rs485RunTest, BinImageRunsTheBinProcedureOnly) {
  struct Case {
    const char* What;
    uint32_t DevicePid;  // the BIN procedure holds each device to the image's product
    const char* Dialog;
  };
  M.Processor = 9;
  const std::vector<uint8_t> bin = imagetest::BinWithMeta(M, 2048, 600, 29);
  const Case cases[] = {
      {"the device takes the image", M.ProductId, "FIRMWARE UPGRADE"},
      {"another product: nothing programmed", M.ProductId + 1, "Failed"},
  };
  int files = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Boot->RemoveDevice(1);
    ASSERT_EQ(LoadBin(bin), 0);
    sim::BootDevice d;
    ASSERT_TRUE(sim::ParseBootDevice("1:3", 19200, d));
    d.ProductId = c.DevicePid;
    d.ProgressMsPerPercent = 10;
    d.Checksum = sim::BootChecksum::SeedChained;
    sim::AddBootDevice(Sim, *Boot, d);
    C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
    Seen.clear();
    ClickStart();
    ASSERT_EQ(Seen, std::vector<std::string>{c.Dialog}) << Dump();
    EXPECT_EQ(Count(kProgrammingBegin), 1);
    EXPECT_EQ(Count("In BIN Procedure"), 1);
    EXPECT_EQ(Count("In V03 Procedure"), 0);  // the serial run does not follow
    EXPECT_EQ(Count("Procedure Stop"), std::string(c.Dialog) == "Failed" ? 1 : 0);
    // A device refused by its product is one the run did not finish.
    EXPECT_EQ(Count("   ID1: Not Finished"), std::string(c.Dialog) == "Failed" ? 1 : 0);
    if (std::string(c.Dialog) != "Failed") {
      EXPECT_EQ(FlashOf(1), bin);
    }
    EXPECT_FALSE(C<vcl::TButton>("Btn_UpgradeStart")->Enabled.Get());
    EXPECT_EQ(LogFiles(), ++files);
  }
}

// The device asked for its internal process is one this run finished. A second run in which no
// procedure serves the ticked device (its bootloader reports protocol 1) finishes nothing: it must not
// take the progress of the device the first run finished, which still reports 100 %, for its own.
TEST_F(Rs485RunTest, OnlyADeviceFinishedInThisRunIsAskedForItsInternalProcess) {
  Stage();
  AddDevice(3, 2);
  ClickStart();
  ASSERT_EQ(Seen, std::vector<std::string>{"FIRMWARE UPGRADE"}) << Dump();
  ASSERT_EQ(Engine().ProgressId, 3);

  // A new load: the device tables start again, device 3 is up to date and device 4 is ticked.
  Engine().DevFinished.fill(0);
  Engine().DevSelected.fill(0);
  AddDevice(4, 2);
  Engine().DevBootVersion[4] = 1;
  Engine().DevStepOk[4] = 1;
  C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
  Seen.clear();
  Sim.ClearRequests();
  ClickStart();
  ASSERT_EQ(Seen, std::vector<std::string>{"Failed"}) << Dump();
  EXPECT_EQ(Count("Error - No Inv ID"), 1) << Dump();
  EXPECT_EQ(Count("Procedure Stop"), 1);
  for (const sim::RequestRecord& r : Sim.Requests())
    EXPECT_FALSE(r.Bytes.size() > 5 && r.Bytes[5] == 0x90) << "a progress query went out";
  EXPECT_TRUE(Boot->Flash(4).empty());
}

}  // namespace
