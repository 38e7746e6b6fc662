#pragma once
// The main window loaded headless from the form files, with the test inverter's meta-block markers
// installed, dialogs scripted, and a private folder for the images a test writes.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ImageWriter.h"
#include "app/AppFixture.h"
#include "common/InstallationSettings.h"
#include "sim/BootloaderHandler.h"
#include "sim/Simulator.h"
#include "upgrade/BinImage.h"
#include "upgrade/HexImage.h"
#include "upgrade/ImageGrid.h"
#include "vcl/ComCtrls.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace upgradetest {

// The engine's device tables and run counters cleared, as before any scan.
inline void ClearDeviceTables(upgradeTool& e) {
  for (auto* t : {&e.DevListed, &e.DevSelected, &e.DevStepOk, &e.DevFinished}) t->fill(0);
  for (auto* t : {&e.DevBootVersion, &e.DevMode, &e.DevBaudIndex, &e.DevRetryCount, &e.DevProductId, &e.DevGridRow})
    t->fill(0);
  e.CurrentId = e.ProgressId = e.SentLength = 0;
}

// A simulated bootloader answering on a new pty of `sim`, which is started; the pty's path in `path`.
inline sim::BootloaderHandler* StartBootloaderOnPty(sim::Simulator& sim, std::string& path) {
  path = sim.OpenPty();
  auto handler = std::make_unique<sim::BootloaderHandler>(path);
  sim::BootloaderHandler* boot = handler.get();
  sim.AddHandler(std::move(handler));
  sim.Start();
  return boot;
}

// A device's flash as one run of bytes from `base`; empty when it starts elsewhere or has a gap.
inline std::vector<uint8_t> ContiguousFlash(const sim::BootloaderHandler& boot, uint8_t id, uint32_t base) {
  std::vector<uint8_t> out;
  uint32_t next = base;
  for (const auto& [address, bytes] : boot.Flash(id)) {
    if (address != next) return {};
    out.insert(out.end(), bytes.begin(), bytes.end());
    next = address + static_cast<uint32_t>(bytes.size());
  }
  return out;
}

class UpgradeWindowTest : public apptest::MainWindowTest {
 protected:
  TForm_Main* F = nullptr;
  vcl::ScriptedDialogs Dialogs;
  apptest::TempFolder Files;
  std::string MetaVersionAtStart;  // as the form file left it

  void SetUp() override {
    apptest::MainWindowTest::SetUp();
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = "127.0.0.1";
    Installation().MetaStartMarker = sim::kMetaStartMarker;
    Installation().MetaEndMarker = sim::kMetaEndMarker;
    vcl::Application->SetDialogs(&Dialogs);
    F = MakeWindow();
    MetaVersionAtStart = Label("L_METAVERSION");
    ResetUpgradePage(F);
    Engine().ImageInfo = HexInfo{};
  }
  void TearDown() override {
    vcl::Application->ProcessMessages();
    vcl::Application->SetDialogs(nullptr);
    Installation() = InstallationSettings{};
    apptest::MainWindowTest::TearDown();
  }

  static upgradeTool& Engine() { return *UpgradeEngine; }
  template <typename T>
  T* C(const std::string& name) const {
    return F->Bind<T>(name);
  }
  vcl::TStringGrid* Grid() const { return C<vcl::TStringGrid>("Grid_HEX"); }
  std::string Cell(int col, int row) const { return Grid()->Cell(col, row); }
  std::string Label(const std::string& name) const { return C<vcl::TLabel>(name)->Caption.Get(); }
  std::vector<std::string> Lines(const std::string& log) const {
    std::vector<std::string> out;
    auto* view = C<vcl::TRichEdit>(log);
    for (int i = 0; i < view->Lines->Count(); ++i) out.push_back(view->Lines->Strings(i));
    return out;
  }
  std::vector<std::string> UpgradeLog() const { return Lines("List_UpgradeEvent"); }
  std::vector<std::string> EventLog() const { return Lines("List_Event"); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = Files.Path() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    return Write(name, std::string(bytes.begin(), bytes.end()));
  }
  int LoadHex(const std::string& text, const std::string& name = "image.hex") {
    C<vcl::TEdit>("Edit_HEXPath")->Text = Write(name, text);
    return LoadHexFile(F, Engine());
  }
  int LoadBin(const std::vector<uint8_t>& bytes, const std::string& name = "image.bin") {
    C<vcl::TEdit>("Edit_HEXPath")->Text = Write(name, bytes);
    return LoadBinFile(F, Engine());
  }
  // The data cells of a row as bytes.
  std::vector<uint8_t> RowData(int row, int count) const {
    std::vector<uint8_t> out;
    for (int i = 0; i < count; ++i) out.push_back(CellByte(Cell(i + 2, row)));
    return out;
  }
  // Nothing staged: no row has an address.
  bool NothingStaged() const { return Cell(1, 1).empty() && Cell(0, 1).empty(); }
};

}  // namespace upgradetest
