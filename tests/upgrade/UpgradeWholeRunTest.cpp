// Whole RS-485 upgrades as a user runs them in the window loaded from the form files, against the
// test inverter that helvion-sim runs (its units in their normal firmware and its --boot devices) on
// a pty in virtual time: the firmware picture clicked while polling, the image chosen in the dialog
// (which rescans the bus), the preselection or a double click, "Upgrade", and the result dialog. A
// run that programs every device ends "COMPLETED" with the flash equal to the image and the new
// version read back; a device whose hardware does not fit never gets a frame that would program it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "app/ConfigSnapshot.h"
#include "app/FormMain.h"
#include "app/FormMessage.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/BootMarkers.h"
#include "sim/BootloaderHandler.h"
#include "sim/TestInverter.h"
#include "upgrade/DeviceDiscovery.h"
#include "upgrade/ImageWriter.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr uint32_t kBase = 0x8000;

class UpgradeWholeRun : public polltest::WindowSimTest {
 protected:
  sim::BootloaderHandler* Boot = nullptr;
  apptest::TempFolder Files;
  imagetest::Meta M;
  std::vector<uint8_t> Image;
  std::unique_ptr<TForm_Message> Message;
  std::vector<std::string> Seen;  // Label1 and Label2 of each dialog shown
  apptest::TempFolder ProgramFolder;

  // The rate unit 1 answers the scan's probe at (helvion-sim's units: 9600).
  int ProbeBaud = 9600;

  // The test inverter as helvion-sim sets it up: unit 1 in its normal firmware, product ID 1.
  void AfterPtyOpen() override {
    sim::TestInverterOptions options;
    options.ProbeBaud = ProbeBaud;
    ASSERT_EQ(sim::SetUpTestInverter(Sim, Path, options, &Boot), "");
  }
  void SetUp() override {
    polltest::WindowSimTest::SetUp();
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = "127.0.0.1";
    Installation().MetaStartMarker = sim::kMetaStartMarker;
    Installation().MetaEndMarker = sim::kMetaEndMarker;
    UpgradeEngine->ImageInfo = HexInfo{};
    Message = std::make_unique<TForm_Message>(nullptr);
    Form_Message = Message.get();
    // The user reads the dialog and closes it.
    Message->OnShow = [this](vcl::TObject*) {
      Seen.push_back(Message->Label1->Caption.Get() + " " + Message->Label2->Caption.Get());
      vcl::Application->Post([this] { Message->BitBtn1->UserClick(); });
    };
    ConfigFilesFolder = ProgramFolder.Path();
  }
  void TearDown() override {
    ConfigFilesFolder.clear();
    Form_Message = nullptr;
    Message.reset();
    polltest::WindowSimTest::TearDown();
    Installation() = InstallationSettings{};
  }

  template <typename T>
  T* C(const std::string& name) const { return F->Bind<T>(name); }
  vcl::TStringGrid* Dev() const { return C<vcl::TStringGrid>("Grid_Dev"); }
  vcl::TButton* Start() const { return C<vcl::TButton>("Btn_UpgradeStart"); }
  std::vector<std::string> UpgradeLog() const {
    std::vector<std::string> out;
    auto* v = C<vcl::TRichEdit>("List_UpgradeEvent");
    for (int i = 0; i < v->Lines->Count(); ++i) out.push_back(v->Lines->Strings(i));
    return out;
  }
  int Count(const std::string& line) const {
    const auto log = UpgradeLog();
    return static_cast<int>(std::count(log.begin(), log.end(), line));
  }
  std::string Dump() const {
    std::string t;
    for (const auto& l : UpgradeLog()) t += l + "\n";
    return t;
  }

  // A --boot device ("ID:VERSION" or "ID:VERSION:boot") at 9600 with hardware and software 1.00 of
  // processors 3 and 9; `hardware` other than 1.00 makes it unfit for the image.
  void AddBoot(const std::string& text, VersionPair hardware = {1, 0}) {
    sim::BootDevice d;
    ASSERT_TRUE(sim::ParseBootDevice(text, 9600, d));
    d.ProductId = 1;
    for (int processor : {3, 9}) {
      d.Hardware[processor] = {hardware.Major, hardware.Minor};
      d.Software[processor] = {1, 0};
    }
    sim::AddBootDevice(Sim, *Boot, d);
  }
  void RemoveAll() {
    for (uint8_t id = 1; id <= 6; ++id) {
      Boot->RemoveDevice(id);
      if (id > 1) Sim.RemoveUnit(id);
    }
  }
  // Software 1.10 for `processor` at `baud`, 1024 bytes from kBase, written as the user's file.
  std::string WriteImage(uint8_t processor, uint16_t baud) {
    M = imagetest::Meta{};
    M.ProductId = 1;
    M.Processor = processor;
    M.HwMajor = 1, M.HwMinor = 0, M.SwMajor = 1, M.SwMinor = 10;
    M.Baud = baud;
    M.Program = 64;
    M.Delay = 0;
    Image = imagetest::ImageWithMeta(M, kBase, 1024, 64, 11);
    imagetest::HexWriter w;
    w.Image(kBase, Image, 16);
    w.End();
    const std::string path = Files.Path() + "/fw.hex";
    std::ofstream(path, std::ios::binary) << w.Text();
    return path;
  }
  // Polling runs; the firmware picture is clicked in it. The rescan covers IDs `first` to 6.
  void OpenUpgradePage(int first) {
    ReadyToOpen();
    F->Edit_StartID->Text = std::to_string(first);
    F->Edit_EndID->Text = "6";
    polltest::PostWhen([this] { return F->PollCycleRunning == 1; },
                       [this] { C<vcl::TImage>("Image_Firmware")->UserClick(); });
    C<vcl::TSpeedButton>("OpenPort")->Click();
  }
  void LoadThroughDialog(const std::string& path) {
    Dialogs.PushText(path);
    C<vcl::TBitBtn>("Btn_LoadHEX")->UserClick();
  }
  int RowOf(int id) const { return UpgradeEngine->DevGridRow[static_cast<size_t>(id)]; }
  bool Selected(int id) const { return UpgradeEngine->DevSelected[static_cast<size_t>(id)] == 1; }
  void DoubleClickTick(int id) {
    vcl::TStringGrid* g = Dev();
    g->SelectCell(1, RowOf(id));
    g->DrawCell(1, RowOf(id));
    const vcl::TRect r = g->CellRect(1, RowOf(id));
    g->UserDblClick((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // A BIN run as a user makes it: the page opened while polling, the file chosen (its rescan finds
  // unit 1), "Upgrade" clicked.
  void RunBin(const std::string& path) {
    OpenUpgradePage(1);
    LoadThroughDialog(path);
    ASSERT_TRUE(Dialogs.Messages().empty()) << Dialogs.Messages().front();
    ASSERT_TRUE(Start()->Enabled.Get());
    Start()->UserClick();
  }
  std::vector<uint8_t> FlashOf(uint8_t id) const {
    std::vector<uint8_t> out;
    for (const auto& [address, bytes] : Boot->Flash(id)) out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
  }
  static std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  vcl::TColor ColourOf(const std::string& line) const {
    const auto log = UpgradeLog();
    const auto at = std::find(log.begin(), log.end(), line);
    if (at == log.end()) return vcl::clNone;
    return C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->LineColor(static_cast<int>(at - log.begin()));
  }
  // When unit 1 answered "done": its internal process, then its restart, run from then on.
  int64_t DoneAtMs() const {
    int64_t at = -1;
    for (const sim::RequestRecord& r : Sim.Requests())
      if (r.Answered && r.Bytes.size() >= 8 && r.Bytes[2] == 0xFF && r.Bytes[3] == 0xFF && r.Bytes[5] == 0x14) at = r.TimeMs;
    return at;
  }
  // After "COMPLETED" the user goes back to the monitor, as the README says: the mode chosen again
  // polls on the port the page holds open, no Scan. The Main page's Version panel shows; polling
  // goes on until it reads `version` or the clock passes `untilMs`, then the firmware picture takes
  // the user back to the Upgrade page (the port held open). The requests polling sent.
  std::vector<sim::RequestRecord> PollAgainUntil(const std::string& version, int64_t untilMs) {
    Sim.ClearRequests();
    F->Group_Version->Visible = true;
    auto* revision = C<vcl::TLabel>("Label_Display_Rev");
    polltest::PostWhen(
        [this, revision, version, untilMs] {
          return revision->Caption.Get() == version || Clock->MonotonicMs() > untilMs;
        },
        [this] { C<vcl::TImage>("Image_Firmware")->UserClick(); });
    auto* mode = C<vcl::TComboBox>("Combo_SelectMode");
    mode->SelectItem(mode->Items->IndexOf("Test"));
    return Sim.Requests();
  }
  // Plain polling finds unit 1 back once it has restarted: every request from the restart on is
  // answered (none before it, while its process runs), and the Version panel shows the image's
  // version as the unit's communication processor reports it.
  void ExpectPollingAnsweredAfterRestart(const std::string& version) {
    const int64_t doneAt = DoneAtMs();
    ASSERT_GE(doneAt, 0) << Dump();
    const int64_t restartMs = sim::BootloaderHandler::RestartAfterDoneMs(Boot->Device(1));
    ASSERT_GT(restartMs, 0);
    const int64_t restartAt = doneAt + restartMs;
    const std::vector<sim::RequestRecord> polled = PollAgainUntil(version, restartAt + 30000);
    int silent = 0, answered = 0, other = 0;
    int64_t answeredEarly = -1, silentLate = -1;  // ms after done
    for (const sim::RequestRecord& r : polled) {
      if (r.Handler != "modbus-rtu") ++other;
      const bool running = r.TimeMs < restartAt;
      if (running && r.Answered && answeredEarly < 0) answeredEarly = r.TimeMs - doneAt;
      if (!running && !r.Answered && silentLate < 0) silentLate = r.TimeMs - doneAt;
      ++(r.Answered ? answered : silent);
    }
    EXPECT_EQ(other, 0) << "no Scan and no bootloader frame: only the poll pass's reads";
    EXPECT_EQ(answeredEarly, -1) << "answered while its process ran";
    EXPECT_EQ(silentLate, -1) << "a request unanswered after the restart, due " << restartMs << " ms after done";
    EXPECT_GT(silent, 0) << "polling began before the restart";
    EXPECT_GT(answered, 0);
    auto* revision = C<vcl::TLabel>("Label_Display_Rev");
    EXPECT_EQ(revision->Caption.Get(), version);
    EXPECT_NE(revision->Font->Color.Get(), vcl::clRed);
    EXPECT_EQ(Boot->Restarts(1), 1);
  }
  // Frames on the wire with one of these commands (bootloader frames have FF FF as their source).
  int FramesWith(std::set<uint8_t> commands) const {
    int n = 0;
    for (const sim::RequestRecord& r : Sim.Requests())
      if (r.Bytes.size() >= 8 && r.Bytes[2] == 0xFF && r.Bytes[3] == 0xFF && commands.count(r.Bytes[5])) ++n;
    return n;
  }
};

TEST_F(UpgradeWholeRun, EveryCombinationEndsCompletedWithTheImageInEachDevice) {
  struct Case {
    const char* What;
    bool Unit1;  // unit 1, in its normal firmware, takes part
    std::vector<std::string> Devices;
    uint8_t Processor;
    uint16_t Baud;
  };
  const Case cases[] = {
      // Only version-2 devices: the last one finished is asked for its internal process.
      {"version-2 devices, processor 9", false, {"2:2", "3:2"}, 9, 9600},
      {"version-3 devices, processor 9", false, {"2:3", "3:3"}, 9, 9600},
      {"version-2 devices, processor 3", false, {"2:2", "3:2"}, 3, 9600},
      {"devices already in their bootloader, processor 3", false, {"2:2:boot", "3:3:boot"}, 3, 9600},
      {"devices already in their bootloader, processor 9", false, {"2:2:boot", "3:3:boot"}, 9, 9600},
      // The README's bus: a unit and --boot devices of each kind; the bootloaders follow to 38400.
      {"a unit and every kind of device at 38400", true, {"2:2", "3:3", "4:2:boot"}, 9, 38400},
  };
  bool open = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    RemoveAll();
    for (const std::string& d : c.Devices) AddBoot(d);
    const std::string path = WriteImage(c.Processor, c.Baud);
    if (!open) OpenUpgradePage(c.Unit1 ? 1 : 2);
    open = true;
    F->Edit_StartID->Text = c.Unit1 ? "1" : "2";
    Dialogs.ClearRecords();
    Seen.clear();
    Sim.ClearRequests();
    C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
    LoadThroughDialog(path);
    // Every device answers the page's probes: no line-quality message, the start offered.
    ASSERT_TRUE(Dialogs.Messages().empty()) << Dialogs.Messages().front();
    ASSERT_TRUE(Start()->Enabled.Get());
    std::vector<int> ids;
    if (c.Unit1) ids.push_back(1);
    for (const std::string& d : c.Devices) ids.push_back(std::stoi(d));
    for (int id : ids) {
      ASSERT_GT(RowOf(id), 0) << id;
      EXPECT_TRUE(Selected(id)) << id;
      EXPECT_EQ(Dev()->Cell(devgrid::kSw, RowOf(id)), "1.00") << id;
    }

    // A register of unit 1 that its bootloader has no part in.
    if (c.Unit1) Sim.SetHolding(1, 99, 1234);
    Start()->UserClick();
    ASSERT_EQ(Seen, std::vector<std::string>{"FIRMWARE UPGRADE COMPLETED"}) << Dump();
    // Restarted in its new firmware, the unit answers Modbus with the registers it had.
    if (c.Unit1) {
      EXPECT_EQ(Sim.Holding(1, 99), 1234);
    }
    EXPECT_EQ(Count("Procedure Fail"), 0) << Dump();
    EXPECT_EQ(Count("Error - No Inv ID"), 0);
    EXPECT_EQ(Count("Waiting for Internal Process"), c.Processor == 9 ? 1 : 0);
    for (int id : ids) {
      SCOPED_TRACE(id);
      const auto u = static_cast<uint8_t>(id);
      EXPECT_EQ(upgradetest::ContiguousFlash(*Boot, u, kBase), Image);
      EXPECT_TRUE(Boot->Restarts(u) == 1 && !Boot->InBootloader(u));
      // The new version as read back from the device, in the list.
      EXPECT_EQ(Dev()->Cell(devgrid::kSw, RowOf(id)), "1.10");
      EXPECT_EQ(UpgradeEngine->DevFinished[u], 1);
    }
    if (c.Baud == 38400) {
      EXPECT_EQ(Boot->LineBaud(), 9600) << "the version check ends at the rate the devices answer";
      EXPECT_GE(Count("   ID:3 Select Processor 9 OK"), 1);
    }
    EXPECT_FALSE(Start()->Enabled.Get());
  }
}

TEST_F(UpgradeWholeRun, ATickedDeviceWhoseHardwareDoesNotFitNeverGetsAFrame) {
  struct Case {
    const char* What;
    std::string Device;
    const char* Procedure;
  };
  const Case cases[] = {
      {"in its bootloader: the boot procedure", "2:2:boot", "In Boot Procedure"},
      {"version 2", "3:2", "In V02 Procedure"},
      {"version 3", "4:3", "In V03 Procedure"},
  };
  bool open = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    RemoveAll();
    AddBoot(c.Device, {2, 0});
    const int id = std::stoi(c.Device);
    const std::string path = WriteImage(9, 9600);
    if (!open) OpenUpgradePage(2);
    open = true;
    Seen.clear();
    Sim.ClearRequests();
    C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
    LoadThroughDialog(path);
    ASSERT_GT(RowOf(id), 0);
    // Not preselected, and why is said; the user ticks it anyway.
    EXPECT_FALSE(Selected(id));
    EXPECT_EQ(Count("ID" + std::to_string(id) + ": HW Version No Match"), 1);
    DoubleClickTick(id);
    ASSERT_TRUE(Selected(id));

    Start()->UserClick();
    ASSERT_EQ(Seen, std::vector<std::string>{"Failed "}) << Dump();
    EXPECT_GE(Count(c.Procedure), 1) << Dump();
    EXPECT_GE(Count("ID" + std::to_string(id) + ": HW Version No Match"), 2);
    // Never unlocked, never programmed: no unlock, processor, bank or program frame went out.
    EXPECT_EQ(FramesWith({0x05, 0x06, 0x10, 0x11, 0x12, 0x13, 0x14, 0x20}), 0);
    EXPECT_TRUE(Boot->Flash(static_cast<uint8_t>(id)).empty());
    EXPECT_EQ(UpgradeEngine->DevFinished[static_cast<size_t>(id)], 0);
  }
}

// unit 1 as helvion-sim makes it, but answering the scan's probe at 19200.
class UpgradeWholeRunAt19200 : public UpgradeWholeRun {
 protected:
  UpgradeWholeRunAt19200() { ProbeBaud = 19200; }
};

// The README's BIN run: the sample into `--units 1`, a unit the scan finds at 9600. It is asked for
// its product there, and takes the image at 19200 with the checksum chained per 512-byte row.
TEST_F(UpgradeWholeRun, BinSampleIntoAUnitAt9600EndsCompleted) {
  const std::string path = HELVION_SOURCE_DIR "/tests/sim/sample-firmware.bin";
  RunBin(path);
  ASSERT_EQ(Seen, std::vector<std::string>{"FIRMWARE UPGRADE COMPLETED"}) << Dump();
  EXPECT_EQ(F->Link.IdBaudShift[1], 1);
  EXPECT_EQ(Count("PID: 1"), 1) << Dump();
  EXPECT_EQ(Count("In BIN Procedure"), 1);
  EXPECT_EQ(Count("   ID1: Check SUM CRC& Bank Close OK"), 1);
  EXPECT_EQ(Count("   ID1: Not Finished"), 0);
  EXPECT_EQ(FlashOf(1), ReadBytes(path));
  ASSERT_FALSE(Boot->Flash(1).empty());
  EXPECT_EQ(Boot->Flash(1).begin()->first, 0x80000000u);
  EXPECT_EQ(UpgradeEngine->DevFinished[1], 1);
  EXPECT_FALSE(Start()->Enabled.Get());
  // The sample's software 1.10, read back by polling alone.
  ExpectPollingAnsweredAfterRestart("V1.10");
  ASSERT_EQ(F->ServicePageActive, 1);
  // A HEX load lists the unit with the software its bootloader now reports.
  LoadThroughDialog(HELVION_SOURCE_DIR "/tests/sim/sample-firmware.hex");
  ASSERT_GT(RowOf(1), 0) << Dump();
  EXPECT_EQ(Dev()->Cell(devgrid::kSw, RowOf(1)), "1.10");
}

TEST_F(UpgradeWholeRunAt19200, BinImageIntoAUnitAt19200EndsCompleted) {
  M = imagetest::Meta{};
  M.ProductId = 1;
  M.Processor = 9;
  const std::vector<uint8_t> bin = imagetest::BinWithMeta(M, 3072, 1100, 41);
  const std::string path = Files.Path() + "/fw.BIN";
  std::ofstream(path, std::ios::binary) << std::string(bin.begin(), bin.end());
  RunBin(path);
  ASSERT_EQ(Seen, std::vector<std::string>{"FIRMWARE UPGRADE COMPLETED"}) << Dump();
  EXPECT_EQ(F->Link.IdBaudShift[1], 2);
  EXPECT_EQ(Count("PID: 1"), 1) << Dump();
  EXPECT_EQ(Count("   ID1: Check SUM CRC& Bank Close OK"), 1);
  EXPECT_EQ(FlashOf(1), bin);
  EXPECT_EQ(UpgradeEngine->DevFinished[1], 1);
  ExpectPollingAnsweredAfterRestart("V" + std::to_string(M.SwMajor) + "." + std::to_string(M.SwMinor / 10) +
                                    std::to_string(M.SwMinor % 10));
}

// A device that answers the bank close with another checksum drops out of the last steps and stays in
// its bootloader: the run ends "Failed" and names it. The same device finished a run just before on
// this window, and the image's second load asks no device for its state, so that earlier finish must
// not count for this run.
TEST_F(UpgradeWholeRun, BinRunWhoseDeviceDropsOutEndsFailedNamingIt) {
  const std::string path = HELVION_SOURCE_DIR "/tests/sim/sample-firmware.bin";
  RunBin(path);
  ASSERT_EQ(Seen, std::vector<std::string>{"FIRMWARE UPGRADE COMPLETED"}) << Dump();
  ASSERT_EQ(UpgradeEngine->DevFinished[1], 1);

  Seen.clear();
  Dialogs.ClearRecords();
  Sim.ClearRequests();
  C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
  Boot->PushFault({sim::BootFaultKind::Replace, 0x13, 1, 0, sim::BootAnswer(1, 0x13, {0x00, 0xCD, 0x76}), -1});
  LoadThroughDialog(path);
  ASSERT_TRUE(Dialogs.Messages().empty()) << Dialogs.Messages().front();
  ASSERT_TRUE(Start()->Enabled.Get());
  Start()->UserClick();
  ASSERT_EQ(Seen, std::vector<std::string>{"Failed "}) << Dump();
  EXPECT_EQ(Count("In BIN Procedure"), 1) << Dump();
  EXPECT_EQ(Count("   ID1: INV_CheckSUM - 0x76CD"), 5) << Dump();
  EXPECT_EQ(Count("   ID1: Check SUM CRC& Bank Close Error"), 5);
  EXPECT_EQ(Count("   ID1: Not Finished"), 1);
  EXPECT_EQ(ColourOf("   ID1: Not Finished"), vcl::clRed);
  EXPECT_EQ(Count("Procedure Stop"), 1);
  EXPECT_EQ(FramesWith({0x14}), 0);
  EXPECT_TRUE(Boot->InBootloader(1));
  EXPECT_EQ(UpgradeEngine->DevFinished[1], 0);
}

// The unit's serial number as the Main page shows it (its identity registers, filtered) and as the
// Upgrade page lists it (its bootloader's answer): one serial, the same text on both pages.
TEST_F(UpgradeWholeRun, TheUnitShowsOneSerialOnTheMainPageAndTheUpgradePage) {
  const std::string path = WriteImage(9, 9600);
  ReadyToOpen();
  F->Group_Version->Visible = true;
  F->Edit_StartID->Text = "1";
  F->Edit_EndID->Text = "1";
  auto* label = C<vcl::TLabel>("Label_ZantorSN");
  std::string onMain;
  polltest::PostWhen([label] { return label->Caption.Get() != "??" && !label->Caption.Get().empty(); },
                     [this, label, &onMain] {
                       onMain = label->Caption.Get();
                       C<vcl::TImage>("Image_Firmware")->UserClick();
                     });
  C<vcl::TSpeedButton>("OpenPort")->Click();
  ASSERT_EQ(F->ServicePageActive, 1);
  LoadThroughDialog(path);
  ASSERT_GT(RowOf(1), 0) << Dump();
  std::string listed = Dev()->Cell(devgrid::kSerial, RowOf(1));
  listed.erase(listed.find_last_not_of(' ') + 1);
  EXPECT_EQ(onMain, "SIM001");
  EXPECT_EQ(listed, onMain);
}

}  // namespace
