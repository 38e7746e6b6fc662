// Programming a 64 KiB image (512 frames of 128 bytes) through the WiFi module: against the test
// inverter behind a TCP server on 127.0.0.1 that acknowledges every frame after a fixed 5 ms, the
// programming stage must add no wait of its own: at most 1.05 x 512 x 5 ms + 0.5 s (the best of three
// runs counts). A run that
// does not put the whole image into the simulated flash measures nothing and fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "common/InstallationSettings.h"
#include "sim/BootMarkers.h"
#include "sim/BootloaderHandler.h"
#include "sim/TcpServer.h"
#include "upgrade/HexImage.h"
#include "upgrade/ImageGrid.h"
#include "upgrade/ImageWriter.h"
#include "upgrade/TcpUpgrade.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

using bench::NowMs;
using bench::SourceFolder;

constexpr size_t kImageBytes = 64 * 1024;
constexpr int kBlock = 128;
constexpr int kFrames = static_cast<int>(kImageBytes / kBlock);
constexpr int kAckMs = 5;
constexpr double kLimitMs = 1.05 * kFrames * kAckMs + 500.0;
constexpr uint32_t kBase = 0x10000;
constexpr int kRuns = 3;

}  // namespace

int main() {
  sim::TcpServer module;
  auto handler = std::make_unique<sim::BootloaderHandler>("");
  sim::BootloaderHandler* boot = handler.get();
  module.AddHandler(std::move(handler));
  module.Start();
  // Only the simulated module on this machine.
  Installation().WifiModuleAddress = "127.0.0.1";
  Installation().WifiModuleService = module.Service();
  Installation().MetaStartMarker = sim::kMetaStartMarker;
  Installation().MetaEndMarker = sim::kMetaEndMarker;
  CreateProgramObjects();

  imagetest::Meta m;
  m.Processor = 9;
  m.Program = kBlock;
  const std::vector<uint8_t> image = imagetest::ImageWithMeta(m, kBase, kImageBytes, 64, 11);
  imagetest::HexWriter hex;
  hex.Image(kBase, image, 16);
  hex.End();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "helvion-tcpbench";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "image.hex").string();
  std::ofstream(path, std::ios::binary) << hex.Text();

  FormFilesFolder = SourceFolder() + "/forms";
  auto form = std::make_unique<TForm_Main>(nullptr);
  form->UseSingleInstance = false;
  form->Bind<vcl::TEdit>("Edit_HEXPath")->Text = path;
  ResetUpgradePage(form.get());
  const bool loaded = LoadHexFile(form.get(), *UpgradeEngine) == 0;

  sim::BootDevice d;
  sim::ParseBootDevice("1:3", 9600, d);
  d.ProductId = m.ProductId;
  d.Bauds = {};
  d.ProgressMsPerPercent = 0;
  d.Checksum = sim::BootChecksum::Concatenated;
  sim::AddBootDevice(module, *boot, d);

  upgradeTool& e = *UpgradeEngine;
  form->Link.TransportMode = 2;
  e.EngineLink = &form->Link;
  TcpViews views{form->Bind<vcl::TRichEdit>("List_UpgradeEvent"), form->List_Event, form->Bind<vcl::TStringGrid>("Grid_HEX"),
                 form->StatusBar, vcl::Find<vcl::TProgressBar>(*form, "ProgressBar")};
  const bool ready = loaded && ConnectModuleTcp(e, 1) == 0 && EnterBootMode1Tcp(e, 1, views.Log) == 0 &&
                     EnterBootMode2Tcp(e, 1, views.Log) == 0 && SelectProcessorTcp(e, 1, 9, views.Log) == 0;
  // Runs on freshly selected banks, answers leaving `ackMs` after their requests; the best counts,
  // as the machine is shared and a loaded scheduler wakes the module's pauses late.
  bool whole = ready;
  auto measure = [&](int ackMs, int runs, double& best, double& worst) {
    best = 1e9;
    worst = 0;
    for (int run = 0; run < runs && whole; ++run) {
      module.ClearFaults();
      whole = SelectBankTcp(e, 1, kBase, views.Log) == 0;
      if (ackMs > 0) module.PushFault(sim::TcpFault::Late(ackMs).Repeat(-1));
      module.ClearRequests();
      views.Log->Clear();
      form->List_Event->Clear();
      const double t0 = NowMs();
      const int result = whole ? ProgramImageTcp(e, 1, views) : 1;
      const double ms = NowMs() - t0;
      best = std::min(best, ms);
      worst = std::max(worst, ms);
      int frames = 0;
      for (const sim::RequestRecord& r : module.Requests())
        if (r.Bytes.size() > 8 && r.Bytes[5] == 0x20) ++frames;
      std::vector<uint8_t> flash;
      for (const auto& [address, bytes] : boot->Flash(1)) flash.insert(flash.end(), bytes.begin(), bytes.end());
      whole = whole && result == 0 && frames == kFrames && flash == image;
    }
  };
  double best = 0, worst = 0, ownBest = 0, ownWorst = 0;
  measure(kAckMs, kRuns, best, worst);
  // The engine's own share: the same transfer with answers at once.
  measure(0, kRuns, ownBest, ownWorst);
  module.ClearFaults();
  std::printf("TcpProgramBench: 64 KiB image, %d frames of %d bytes, acknowledged after %d ms each\n", kFrames, kBlock,
              kAckMs);
  std::printf("  programming stage, %d runs: best %.1f ms (%.2f ms per frame), worst %.1f ms (limit %.1f ms)%s\n",
              kRuns, best, best / kFrames, worst, kLimitMs, whole ? "" : "  NOT PROGRAMMED WHOLE");
  std::printf("  the same with answers at once (the engine's own share): best %.1f ms, worst %.1f ms\n", ownBest,
              ownWorst);
  form->Link.TcpClient.Cleanup();
  form.reset();
  module.Stop();
  std::filesystem::remove_all(folder);
  DestroyProgramObjects();
  const bool ok = whole && best <= kLimitMs;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}
