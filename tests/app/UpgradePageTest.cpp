// The Upgrade page in the window against a simulated RS-485 bus of bootloader devices over a pty,
// in virtual time, driven as a user drives it: the firmware picture clicked while polling, an
// image chosen in the dialog or dropped on the window, the device list, the preselection, toggling
// by double click, the line quality and the listening for another bus master.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/FormMain.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/BootloaderHandler.h"
#include "upgrade/DeviceDiscovery.h"
#include "upgrade/ImageWriter.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr uint32_t kProduct = 0x1234;
constexpr uint32_t kBase = 0x8000;

// One device of the simulated bus.
struct BusDevice {
  uint8_t Id;
  int Version;
  bool InBoot;
  std::pair<int, int> Software;  // for processor 9
  std::set<int> Refuse = {};
  int Baud = 9600;
};

// Versions 2 and 3, one in its bootloader, one refusing the model name (and without firmware), one
// at another rate whose software major is 255. The image is 1.05 for processor 9, hardware 1.00.
const std::vector<BusDevice> kFiveDevices = {
    {2, 2, false, {1, 0}},
    {3, 3, false, {1, 5}},
    {5, 3, true, {1, 5}},
    {7, 2, false, {0, 0}, {0x02}},
    {9, 3, false, {255, 0}, {}, 19200},
};

class UpgradePageBus : public polltest::WindowSimTest {
 protected:
  sim::BootloaderHandler* Boot = nullptr;
  apptest::TempFolder Files;
  imagetest::Meta M;
  bool StopTalking = false;

  void AfterPtyOpen() override {
    auto handler = std::make_unique<sim::BootloaderHandler>(Path);
    Boot = handler.get();
    Sim.AddHandler(std::move(handler));
  }
  void SetUp() override {
    polltest::WindowSimTest::SetUp();
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = "127.0.0.1";
    Installation().MetaStartMarker = sim::kMetaStartMarker;
    Installation().MetaEndMarker = sim::kMetaEndMarker;
    UpgradeEngine->ImageInfo = HexInfo{};
    M.ProductId = kProduct;
    M.Processor = 9;
    M.HwMajor = 1;
    M.HwMinor = 0;
    M.SwMajor = 1;
    M.SwMinor = 5;
    M.Baud = 9600;
    M.Program = 32;
  }
  void TearDown() override {
    StopTalking = true;
    polltest::WindowSimTest::TearDown();
    Installation() = InstallationSettings{};
  }

  template <typename T>
  T* C(const std::string& name) const { return F->Bind<T>(name); }
  vcl::TStringGrid* Dev() const { return C<vcl::TStringGrid>("Grid_Dev"); }
  vcl::TButton* Start() const { return C<vcl::TButton>("Btn_UpgradeStart"); }
  std::vector<std::string> Lines(const char* log) const {
    std::vector<std::string> out;
    auto* v = C<vcl::TRichEdit>(log);
    for (int i = 0; i < v->Lines->Count(); ++i) out.push_back(v->Lines->Strings(i));
    return out;
  }
  bool Logged(const std::string& line) const {
    const auto l = Lines("List_UpgradeEvent");
    return std::find(l.begin(), l.end(), line) != l.end();
  }

  void AddBus(const std::vector<BusDevice>& devices) {
    for (const BusDevice& b : devices) {
      sim::BootDevice d;
      ASSERT_TRUE(sim::ParseBootDevice(std::to_string(b.Id) + ":" + std::to_string(b.Version) + (b.InBoot ? ":boot" : ""),
                                       b.Baud, d));
      d.ProductId = kProduct;
      d.Software = {{9, b.Software}};
      d.Refuse = b.Refuse;
      sim::AddBootDevice(Sim, *Boot, d);
    }
  }
  // A HEX image of the fixture's meta block.
  std::string WriteHex(const std::string& name) {
    const std::vector<uint8_t> image = imagetest::ImageWithMeta(M, kBase, 512, 32, 7);
    imagetest::HexWriter w;
    w.Image(kBase, image, 16);
    w.End();
    const std::string path = Files.Path() + "/" + name;
    std::ofstream(path, std::ios::binary) << w.Text();
    return path;
  }
  std::string WriteBin(const std::string& name) {
    const std::vector<uint8_t> bin = imagetest::BinWithMeta(M, 2048, 600, 3);
    const std::string path = Files.Path() + "/" + name;
    std::ofstream(path, std::ios::binary) << std::string(bin.begin(), bin.end());
    return path;
  }

  // Polling runs; the firmware picture is clicked in it, as a user does.
  void OpenUpgradePage() {
    ReadyToOpen();
    F->Edit_StartID->Text = "1";
    F->Edit_EndID->Text = "10";
    polltest::PostWhen([this] { return F->PollCycleRunning == 1; },
                       [this] { C<vcl::TImage>("Image_Firmware")->UserClick(); });
    C<vcl::TSpeedButton>("OpenPort")->Click();
  }
  // The image chosen in the dialog after the load button's click.
  void LoadThroughDialog(const std::string& path) {
    Dialogs.PushText(path);
    C<vcl::TBitBtn>("Btn_LoadHEX")->UserClick();
  }
  // The row showing `id`, 0 when it has none.
  int RowOf(int id) const { return UpgradeEngine->DevGridRow[static_cast<size_t>(id)]; }
  std::vector<std::string> Row(int row) const {
    std::vector<std::string> out;
    for (int c = 0; c < devgrid::kColumns; ++c) out.push_back(Dev()->Cell(c, row));
    return out;
  }
  bool Selected(int id) const { return UpgradeEngine->DevSelected[static_cast<size_t>(id)] == 1; }
  // A press on a cell selects it and the grid repaints it; then the double click.
  void DoubleClickCell(int col, int row) {
    vcl::TStringGrid* g = Dev();
    g->SelectCell(col, row);
    g->DrawCell(col, row);
    const vcl::TRect r = g->CellRect(col, row);
    g->UserDblClick((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // Another master's frame sent on the line while the page listens: `times` reads bring bytes.
  void TalkDuringListening(int times) {
    if (times <= 0) return;
    auto sent = std::make_shared<int>(0);
    auto step = std::make_shared<std::function<void()>>();
    // The step holds itself weakly; the posted call holds it, so it goes once the talk ends.
    std::weak_ptr<std::function<void()>> self = step;
    *step = [this, sent, times, self] {
      if (StopTalking || *sent >= times) return;
      // Once the device rows are logged only the listening reads the line.
      const auto log = Lines("List_UpgradeEvent");
      const bool listed = std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.rfind("ID: ", 0) == 0; });
      if (listed && UpgradeEngine->ForeignReads == *sent) {
        Sim.SendRaw({0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x84, 0x0A});
        Sim.Settle(Clock->MonotonicMs());  // on the line before the next read
        ++*sent;
      }
      if (auto again = self.lock()) vcl::Application->Post([again] { (*again)(); });
    };
    vcl::Application->Post([step] { (*step)(); });
  }
};

TEST_F(UpgradePageBus, OpeningNeedsAConnectionThenStopsPollingWithThePortOpen) {
  std::vector<bool> tabsBefore;
  for (int i = 0; i < F->PageControl->PageCount(); ++i) tabsBefore.push_back(F->PageControl->Pages(i)->TabVisible.Get());
  C<vcl::TImage>("Image_Firmware")->UserClick();
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Please Connect to Inverters first"});
  EXPECT_EQ(F->ServicePageActive, 0);
  EXPECT_EQ(F->StopRequested, 0);
  for (int i = 0; i < F->PageControl->PageCount(); ++i)
    EXPECT_EQ(F->PageControl->Pages(i)->TabVisible.Get(), tabsBefore[static_cast<size_t>(i)]) << i;

  OpenUpgradePage();
  EXPECT_EQ(F->PollCycleRunning, 0);
  EXPECT_TRUE(F->Link.SerialPort.IsOpen());
  EXPECT_EQ(F->ServicePageActive, 1);
  for (auto* tab : {F->TabSheet1, F->TabSheet2, F->TabSheet3, F->TabSheet4, F->TabSheet5, F->TabSheet6,
                    F->TabSheet7, F->Tab_AutoID})
    EXPECT_FALSE(tab->TabVisible.Get());
  EXPECT_TRUE(F->Tab_Firmware->TabVisible.Get());
  EXPECT_EQ(F->PageControl->ActivePage.Get(), F->Tab_Firmware);
  EXPECT_EQ(C<vcl::TComboBox>("Combo_SelectMode")->ItemIndex.Get(), -1);
  EXPECT_FALSE(C<vcl::TTimer>("Timer_Datalog")->Enabled.Get());
  EXPECT_EQ(UpgradeEngine->EngineLink, &F->Link);
  EXPECT_EQ(UpgradeEngine->EnginePort.PortHandle, F->Link.SerialPort.PortHandle);
  // Over RS-485 the device list shows and the log stands under it.
  EXPECT_TRUE(Dev()->Visible.Get());
  EXPECT_EQ(C<vcl::TRichEdit>("List_UpgradeEvent")->Top.Get(), 560);
  EXPECT_FALSE(Start()->Enabled.Get());
}

TEST_F(UpgradePageBus, ALoadedImageListsAndPreselectsTheBusAndADoubleClickToggles) {
  AddBus(kFiveDevices);
  OpenUpgradePage();
  LoadThroughDialog(WriteHex("fw.hex"));
  ASSERT_EQ(Dialogs.Messages(), std::vector<std::string>{}) << "no message for a good line";
  EXPECT_EQ(C<vcl::TEdit>("Edit_HEXPath")->Text.Get(), Files.Path() + "/fw.hex");
  EXPECT_EQ(Dialogs.Records().front().text, "*.hex;*.bin|*.hex;*.bin");
  EXPECT_EQ(C<vcl::TLabel>("L_SVERSION")->Caption.Get(), "1.05");

  // Header and one row per device, in ID order; the one at 19200 was found by the rescan.
  const std::vector<std::string> header = {"", "", "ID", "", "Mode", "Model Name", "Serial Number", "Product ID",
                                           "Boot SW", "HW", "SW"};
  EXPECT_EQ(Row(0), header);
  ASSERT_EQ(Dev()->RowCount.Get(), 6);
  const std::map<int, std::vector<std::string>> rows = {
      {2, {"1", "", " 2", "", "Normal", "HV-SIM-10K", "SIM-BOOT-002    ", "4660", "V02", "1.00", "1.00"}},
      {3, {"2", "", " 3", "", "Normal", "HV-SIM-10K", "SIM-BOOT-003    ", "4660", "V03", "1.00", "1.05"}},
      {5, {"3", "", " 5", "", "Boot", "HV-SIM-10K", "SIM-BOOT-005    ", "4660", "V03", "1.00", "1.05"}},
      {7, {"4", "", " 7", "", "Boot", "xxxxxxxxxx", "SIM-BOOT-007    ", "4660", "V02", "1.00", "0.00"}},
      {9, {"5", "", " 9", "", "Normal", "HV-SIM-10K", "SIM-BOOT-009    ", "4660", "V03", "1.00", "255.00"}},
  };
  for (const auto& [id, cells] : rows) {
    SCOPED_TRACE(id);
    ASSERT_GT(RowOf(id), 0);
    EXPECT_EQ(Row(RowOf(id)), cells);
  }
  EXPECT_EQ(UpgradeEngine->DevBaudIndex[9], 2);
  // Older than the image, in its bootloader, without firmware: chosen. Up to date or 255: not.
  const std::map<int, bool> chosen = {{2, true}, {3, false}, {5, true}, {7, true}, {9, false}};
  for (const auto& [id, on] : chosen) EXPECT_EQ(Selected(id), on) << id;
  EXPECT_TRUE(Logged("ID5: Getting Information"));
  const auto upgradeLog = Lines("List_UpgradeEvent");
  EXPECT_TRUE(std::any_of(upgradeLog.begin(), upgradeLog.end(), [](const std::string& l) {
    return l.rfind("ID: 2, :, Mode:Normal, Model Name:HV-SIM-10K, Serial Number:SIM-BOOT-002    , ", 0) == 0;
  }));
  EXPECT_TRUE(Start()->Enabled.Get());

  // The tick and the status colour of a chosen device's row; nothing for the others.
  auto pixel = [&](int col, int row, int dx, int dy) {
    Dev()->DrawCell(col, row);
    const vcl::TRect r = Dev()->CellRect(col, row);
    return static_cast<vcl::TColor>(Dev()->Canvas()->Pixels[r.Left + dx][r.Top + dy]);
  };
  EXPECT_EQ(pixel(1, RowOf(2), 3, 2), vcl::clGray);   // Image_Tick2's frame
  EXPECT_EQ(pixel(1, RowOf(3), 3, 2), vcl::clWhite);  // not chosen
  EXPECT_EQ(pixel(10, RowOf(2), 20, 14), vcl::clYellow);
  EXPECT_EQ(pixel(10, RowOf(7), 20, 14), vcl::clRed);  // "0.00"
  EXPECT_EQ(pixel(10, RowOf(3), 20, 14), vcl::clWhite);

  // Double clicks on tick cells toggle; the 255 device never changes; another column does nothing.
  DoubleClickCell(1, RowOf(3));
  EXPECT_TRUE(Selected(3));
  EXPECT_EQ(pixel(1, RowOf(3), 3, 2), vcl::clGray);
  DoubleClickCell(1, RowOf(2));
  EXPECT_FALSE(Selected(2));
  DoubleClickCell(1, RowOf(9));
  EXPECT_FALSE(Selected(9));
  DoubleClickCell(5, RowOf(3));
  EXPECT_TRUE(Selected(3));
  EXPECT_FALSE(Selected(2));
}

TEST_F(UpgradePageBus, AnExceptionAtRegister802CountsAsTheBootloader) {
  AddBus({{3, 3, false, {1, 5}}});
  OpenUpgradePage();
  // Its Modbus unit knows no register 802: an exception reply.
  Sim.RemoveUnit(3);
  Sim.AddUnit(3, true);
  LoadThroughDialog(WriteHex("fw.hex"));
  ASSERT_GT(RowOf(3), 0);
  EXPECT_EQ(Dev()->Cell(devgrid::kMode, RowOf(3)), "Boot");
  // Up to date, but in its bootloader and fit for the image: chosen.
  EXPECT_TRUE(Selected(3));
}

struct QualityCase {
  const char* What;
  std::vector<uint8_t> Ids;
  std::map<uint8_t, int> Silences;  // ID -> serial-number queries it leaves unanswered
  std::vector<std::string> Messages;
  bool StartEnabled;
};

TEST_F(UpgradePageBus, LineQualityAtAndAroundEightyPercent) {
  const QualityCase cases[] = {
      {"7 tries, 2 failures", {2}, {{2, 2}}, {"RS485 Quality:71.4285714285714%, Please Check RS485"}, false},
      {"25 tries, 5 failures: exactly 80", {2, 3, 4, 6}, {{2, 2}, {3, 3}}, {"RS485 Quality:80%, Please Check RS485"},
       false},
      {"24 tries, 4 failures", {2, 3, 4, 6}, {{2, 2}, {4, 2}}, {}, true},
      {"nobody listed", {}, {}, {kNoDeviceAnswered}, false},
  };
  std::vector<BusDevice> bus;
  for (uint8_t id : {2, 3, 4, 6}) bus.push_back({id, 2, false, {1, 0}});
  OpenUpgradePage();
  for (const QualityCase& c : cases) {
    SCOPED_TRACE(c.What);
    for (uint8_t id : {2, 3, 4, 6}) {
      Boot->RemoveDevice(id);
      Sim.RemoveUnit(id);
    }
    std::vector<BusDevice> on;
    for (const BusDevice& b : bus)
      if (std::count(c.Ids.begin(), c.Ids.end(), b.Id)) on.push_back(b);
    AddBus(on);
    Boot->ClearFaults();
    for (const auto& [id, n] : c.Silences) Boot->PushFault({sim::BootFaultKind::Silence, 0x01, id, 0, {}, n});
    Dialogs.ClearRecords();
    C<vcl::TRichEdit>("List_Event")->Lines->Clear();
    Start()->Enabled = true;  // a previous load's state: the check must clear it
    LoadThroughDialog(WriteHex("fw.hex"));
    EXPECT_EQ(Dialogs.Messages(), c.Messages);
    EXPECT_EQ(Start()->Enabled.Get(), c.StartEnabled);
  }
}

TEST_F(UpgradePageBus, AnotherMasterHeardTwiceRefusesTheStart) {
  struct Case {
    int Talks;
    bool Design;
    int Reads;  // listening reads that brought bytes
    bool StartEnabled;
  };
  // A master that talks before every read is heard in all of them: 20, or 4 in design mode.
  const Case cases[] = {{0, false, 0, true}, {1, false, 1, true}, {2, false, 2, false}, {30, false, 20, false},
                        {30, true, 4, false}};
  AddBus({{2, 2, false, {1, 0}}});
  OpenUpgradePage();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Talks) + (c.Design ? " design" : ""));
    F->DesignMode = c.Design ? 1 : 0;
    Dialogs.ClearRecords();
    Start()->Enabled = false;
    UpgradeEngine->ForeignReads = 0;
    C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
    TalkDuringListening(c.Talks);
    LoadThroughDialog(WriteHex("fw.hex"));
    StopTalking = true;
    vcl::Application->ProcessMessages();
    StopTalking = false;
    EXPECT_EQ(UpgradeEngine->ForeignReads, c.Reads);
    EXPECT_EQ(Start()->Enabled.Get(), c.StartEnabled);
    if (c.StartEnabled) {
      EXPECT_TRUE(Dialogs.Records().size() == 1) << "only the file dialog";
      continue;
    }
    ASSERT_FALSE(Dialogs.Records().empty());
    const auto& box = Dialogs.Records().back();
    EXPECT_EQ(box.kind, "MessageBox");
    EXPECT_EQ(box.caption, "The other monitoring device is detected(RS485)");
    EXPECT_EQ(box.text, "Please disconnect them to continue the FW upgrade process.");
  }
  F->DesignMode = 0;
  // What was heard went to the debug log as bytes.
  const auto events = Lines("List_Event");
  EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                          [](const std::string& l) { return l.find("01 03 00 00 00 01 84 0A") != std::string::npos; }));
}

TEST_F(UpgradePageBus, ImageKindByTheExactEndingAndAFailedLoadDisablesTheStart) {
  AddBus({{2, 2, false, {1, 0}}});
  OpenUpgradePage();
  struct Case {
    std::string Path;
    std::vector<std::string> LastMessages;  // the page's own message last
    bool StartEnabled;
  };
  const std::string bin = WriteBin("fw.bin");
  const std::string upperBin = WriteBin("FW.BIN");
  const std::string mixedBin = WriteBin("fw.Bin");
  const Case cases[] = {
      {bin, {}, true},
      {mixedBin, {"Error - Load Hex File"}, false},
      {upperBin, {}, true},
      {Files.Path() + "/missing.bin", {"Error - Load BIN File"}, false},
      {WriteHex("image.HEX"), {}, true},
      {Files.Path() + "/missing.hex", {"Error - Load Hex File"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    Dialogs.ClearRecords();
    LoadThroughDialog(c.Path);
    const auto messages = Dialogs.Messages();
    if (c.LastMessages.empty()) EXPECT_TRUE(messages.empty()) << messages.front();
    else {
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages.back(), c.LastMessages.back());
    }
    EXPECT_EQ(Start()->Enabled.Get(), c.StartEnabled);
  }
  // A cancelled dialog disables the start too.
  Dialogs.PushText("", false);
  C<vcl::TBitBtn>("Btn_LoadHEX")->UserClick();
  EXPECT_FALSE(Start()->Enabled.Get());
}

// An image at address 0 (srec_cat's default) cannot be programmed: the load refuses it and says
// why, and the start stays off, so the run never reaches "Please Load Hex File First".
TEST_F(UpgradePageBus, AnImageAtAddressZeroIsRefusedAtLoad) {
  AddBus({{2, 2, false, {1, 0}}});
  OpenUpgradePage();
  LoadThroughDialog(WriteHex("good.hex"));
  ASSERT_TRUE(Start()->Enabled.Get());

  const std::vector<uint8_t> image = imagetest::ImageWithMeta(M, 0, 512, 32, 7);
  imagetest::HexWriter w;
  w.Image(0, image, 16);
  w.End();
  const std::string path = Files.Path() + "/at0.hex";
  std::ofstream(path, std::ios::binary) << w.Text();
  Dialogs.ClearRecords();
  LoadThroughDialog(path);
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Error - Load Hex File"});
  const auto log = Lines("List_UpgradeEvent");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(),
            "Image refused: it starts at address 0x00000000. A first row at address 0 reads as an empty image and "
            "the bootloader takes address 0 as no request; link the image above address 0");
  EXPECT_EQ(C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->LineColor(static_cast<int>(log.size()) - 1), vcl::clRed);
  EXPECT_EQ(C<vcl::TStringGrid>("Grid_HEX")->Cell(1, 1), "");
  EXPECT_FALSE(Start()->Enabled.Get());
  Dialogs.ClearRecords();
  Start()->UserClick();
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{});
}

TEST_F(UpgradePageBus, DroppedFilesLoadOnlyHexImagesOnTheOpenPage) {
  AddBus({{2, 2, false, {1, 0}}});
  const std::string hex = WriteHex("image.HEX");
  auto drop = [this](std::vector<std::string> names) {
    vcl::Application->Post([this, names] { F->DropFiles(names); });
    vcl::Application->ProcessMessages();
  };
  // Before the page is open a drop would discover on the poll cycle's port: it is ignored.
  drop({hex});
  EXPECT_EQ(C<vcl::TEdit>("Edit_HEXPath")->Text.Get(), "");
  EXPECT_EQ(UpgradeEngine->DroppedFiles, std::vector<std::string>{hex});

  OpenUpgradePage();
  F->Btn_ScanID->UserClick();  // a drop brings no rescan of its own
  for (const std::string& other : {WriteBin("image.bin"), Files.Path() + "/notes.txt", hex + " "}) {
    drop({other, hex});
    EXPECT_EQ(C<vcl::TEdit>("Edit_HEXPath")->Text.Get(), "") << other;
  }
  EXPECT_FALSE(Start()->Enabled.Get());
  const size_t scans = Sim.Requests().size();
  drop({hex, Files.Path() + "/second.hex"});
  EXPECT_EQ(C<vcl::TEdit>("Edit_HEXPath")->Text.Get(), hex);
  EXPECT_TRUE(Start()->Enabled.Get());
  ASSERT_GT(RowOf(2), 0);
  EXPECT_TRUE(Selected(2));
  // No rescan: the first request after the drop is the bootloader's version query, not a probe.
  ASSERT_GT(Sim.Requests().size(), scans);
  EXPECT_EQ(Sim.Requests()[scans].Bytes.at(5), 0x16);
}

// Over TCP the device grid gives way to the log, and a HEX load enables the start at once; over the
// radio nothing is loaded.
TEST_F(UpgradePageBus, OverTcpTheGridIsHiddenAndNoLineCheckFollows) {
  ReadyToOpen();
  F->Link.TransportMode = 2;
  C<vcl::TSpeedButton>("OpenPort")->Enabled = false;
  C<vcl::TSpeedButton>("ClosePort")->Enabled = true;
  C<vcl::TImage>("Image_Firmware")->UserClick();
  EXPECT_FALSE(Dev()->Visible.Get());
  EXPECT_EQ(C<vcl::TRichEdit>("List_UpgradeEvent")->Top.Get(), 230);
  Sim.ClearRequests();
  LoadThroughDialog(WriteHex("fw.hex"));
  EXPECT_TRUE(Dialogs.Messages().empty());
  EXPECT_TRUE(Start()->Enabled.Get());
  EXPECT_EQ(C<vcl::TLabel>("L_SVERSION")->Caption.Get(), "1.05");
  EXPECT_TRUE(Sim.Requests().empty());

  // Over the radio no HEX image is loaded, so the cleared page offers no start.
  F->Link.TransportMode = 3;
  LoadThroughDialog(WriteHex("fw.hex"));
  EXPECT_TRUE(Dialogs.Messages().empty());
  EXPECT_FALSE(Start()->Enabled.Get());
  EXPECT_EQ(C<vcl::TLabel>("L_SVERSION")->Caption.Get(), "");
  F->Link.TransportMode = 1;
}

}  // namespace
