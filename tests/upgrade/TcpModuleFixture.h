#pragma once
// The main window headless with the test inverter behind a WiFi module on 127.0.0.1: its
// bootloader answers over TCP in real time while the engine's own waits run on a virtual clock.
// A HEX image is staged in Grid_HEX and the link is set to transport 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "app/FormMain.h"
#include "app/FormMessage.h"
#include "sim/BootMarkers.h"
#include "sim/BootloaderHandler.h"
#include "sim/TcpServer.h"
#include "upgrade/BootProtocol.h"
#include "upgrade/TcpUpgrade.h"
#include "vcl/Clock.h"

namespace upgradetest {

class TcpModuleTest : public UpgradeWindowTest {
 protected:
  static constexpr uint32_t kBase = 0x8000;
  sim::TcpServer Module;
  sim::BootloaderHandler* Boot = nullptr;
  vcl::VirtualClock Clock;
  std::unique_ptr<vcl::ScopedClock> UseClock;
  std::vector<uint8_t> Image;
  imagetest::Meta M;
  TcpViews Views;

  void SetUp() override {
    UpgradeWindowTest::SetUp();
    auto handler = std::make_unique<sim::BootloaderHandler>("");
    Boot = handler.get();
    Module.AddHandler(std::move(handler));
    Module.Start();
    // Only the simulated module on this machine: never the module's own address.
    Installation().WifiModuleAddress = "127.0.0.1";
    Installation().WifiModuleService = Module.Service();
    F->Link.TransportMode = 2;
    upgradeTool& e = Engine();
    e.EngineLink = &F->Link;
    e.DevProductId.fill(0);
    e.SentLength = 0;
    UseClock = std::make_unique<vcl::ScopedClock>(&Clock);
    Views = TcpViews{C<vcl::TRichEdit>("List_UpgradeEvent"), F->List_Event, Grid(), F->StatusBar,
                     vcl::Find<vcl::TProgressBar>(*F, "ProgressBar")};
  }
  void TearDown() override {
    F->Link.TcpClient.Cleanup();
    UseClock.reset();
    Module.Stop();
    UpgradeWindowTest::TearDown();
  }

  // A HEX image of `size` bytes for `processor`, staged in the grid.
  void Stage(size_t size, int programSize = 32, uint8_t processor = 9) {
    M.Processor = processor;
    M.Baud = 9600;
    M.Program = static_cast<uint8_t>(programSize);
    M.Delay = 0;
    Image = imagetest::ImageWithMeta(M, kBase, size, 32, 7);
    imagetest::HexWriter w;
    w.Image(kBase, Image, 16);
    w.End();
    ASSERT_EQ(LoadHex(w.Text()), 0);
  }
  // The device behind the module: in its normal firmware, preparing its bank for `bankQueries`
  // progress queries and ending its internal process at the `processQueries`-th. A BIN image's
  // bank close is checked row by row (SeedChained).
  void AddDevice(uint32_t productId, int bankQueries = 3, int processQueries = 4,
                 sim::BootChecksum checksum = sim::BootChecksum::Concatenated) {
    sim::BootDevice d;
    ASSERT_TRUE(sim::ParseBootDevice("1:3", 9600, d));
    d.ProductId = productId;
    d.Bauds = {};
    d.ProgressMsPerPercent = 0;
    d.BankReadyQueries = bankQueries;
    d.ProcessQueries = processQueries;
    d.Checksum = checksum;
    sim::AddBootDevice(Module, *Boot, d);
  }
  std::vector<uint8_t> FlashOf(uint8_t id) const { return ContiguousFlash(*Boot, id, kBase); }
  static int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) { return Count(lines, line) > 0; }
  std::string Dump() const {
    std::string t;
    for (const auto& l : UpgradeLog()) t += l + "\n";
    t += "-- List_Event --\n";
    for (const auto& l : EventLog()) t += l + "\n";
    return t;
  }
  // The colour of the first upgrade log line with this text.
  vcl::TColor ColourOf(const std::string& line) const {
    auto* view = C<vcl::TRichEdit>("List_UpgradeEvent");
    for (int i = 0; i < view->Lines->Count(); ++i)
      if (view->Lines->Strings(i) == line) return vcl::ColorToRGB(view->Lines->LineColor(i));
    return vcl::TColor(-1);
  }
  // Bootloader requests the module took with this command byte.
  int RequestsWith(uint8_t command) const {
    int n = 0;
    for (const sim::RequestRecord& r : Module.Requests())
      if (r.Bytes.size() >= 8 && r.Bytes[2] == 0xFF && r.Bytes[3] == 0xFF && r.Bytes[5] == command) ++n;
    return n;
  }
  // Requests before the first programming frame (counted to put a fault on frame k).
  int RequestsBeforeProgramming(int bankQueries) const { return 5 + bankQueries + 1; }
  static std::vector<uint8_t> Ack(uint32_t address) {
    return sim::BootAnswer(1, 0xA0, {static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8),
                                     static_cast<uint8_t>(address >> 16), static_cast<uint8_t>(address >> 24)});
  }
};

}  // namespace upgradetest
