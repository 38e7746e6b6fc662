// Loading a 1 MiB firmware image into the real main window's Upgrade page: reading, staging into
// Grid_HEX and both CRC passes, for an Intel HEX file of 16-byte records and for a BIN file.
// Headless, each load must take under 0.3 s (the slowest of five runs counts). With the Qt backend
// (offscreen) the page showing the 1 MiB BIN image must paint in under 0.1 s: only visible cells
// are drawn. Reading every row of a 1 MiB image of empty blocks back as the programming step does
// must take under 0.3 s as well. A run that stages or reads less than the whole image measures
// nothing and fails.
#include <QApplication>
#include <QWidget>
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
#include "upgrade/BinImage.h"
#include "upgrade/HexImage.h"
#include "upgrade/ImageGrid.h"
#include "upgrade/ImageWriter.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"

namespace {

using bench::NowMs;
using bench::SourceFolder;

constexpr size_t kImageBytes = 1u << 20;
constexpr double kMaxLoadMs = 300.0;
constexpr double kMaxPaintMs = 100.0;
constexpr int kRuns = 5;

std::unique_ptr<TForm_Main> MakeWindow() {
  FormFilesFolder = SourceFolder() + "/forms";
  auto form = std::make_unique<TForm_Main>(nullptr);
  form->UseSingleInstance = false;
  return form;
}

struct Figures {
  double Best = 1e9, Worst = 0;
  bool Whole = true;
};

// Loads the file `runs` times on a freshly reset page; `whole` checks what one load staged.
template <typename Load, typename Whole>
Figures Time(TForm_Main& form, const std::string& path, Load load, Whole whole) {
  Figures f;
  form.Bind<vcl::TEdit>("Edit_HEXPath")->Text = path;
  for (int i = 0; i < kRuns; ++i) {
    ResetUpgradePage(&form);
    form.Bind<vcl::TRichEdit>("List_UpgradeEvent")->Clear();
    form.List_Event->Clear();
    const double t0 = NowMs();
    const int result = load(&form, *UpgradeEngine);
    const double ms = NowMs() - t0;
    f.Best = std::min(f.Best, ms);
    f.Worst = std::max(f.Worst, ms);
    f.Whole = f.Whole && result == 0 && whole();
  }
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  Installation().WifiModuleAddress = "127.0.0.1";
  Installation().MetaStartMarker = sim::kMetaStartMarker;
  Installation().MetaEndMarker = sim::kMetaEndMarker;
  CreateProgramObjects();

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "helvion-imagebench";
  std::filesystem::create_directories(folder);
  imagetest::Meta m;
  const std::vector<uint8_t> image = imagetest::ImageWithMeta(m, 0x08000000, kImageBytes, 4096, 42);
  imagetest::HexWriter hex;
  hex.Image(0x08000000, image, 16);
  hex.End();
  const std::string hexPath = (folder / "image.hex").string();
  std::ofstream(hexPath, std::ios::binary) << hex.Text();
  const std::vector<uint8_t> bin = imagetest::BinWithMeta(m, kImageBytes, 4096, 43);
  const std::string binPath = (folder / "image.bin").string();
  std::ofstream(binPath, std::ios::binary).write(reinterpret_cast<const char*>(bin.data()), static_cast<std::streamsize>(bin.size()));

  auto form = MakeWindow();
  vcl::TStringGrid* grid = form->Bind<vcl::TStringGrid>("Grid_HEX");
  const Figures h = Time(*form, hexPath, LoadHexFile, [&] {
    return UpgradeEngine->ImageInfo.Length10 == static_cast<int>(kImageBytes) &&
           grid->RowCount == static_cast<int>(kImageBytes / 32) + 2 && grid->Cell(33, static_cast<int>(kImageBytes / 32)) != "";
  });
  const Figures b = Time(*form, binPath, LoadBinFile, [&] {
    return UpgradeEngine->ImageInfo.Length20 == static_cast<int>(kImageBytes) &&
           grid->RowCount == static_cast<int>(kImageBytes / 512) + 1 && grid->Cell(513, static_cast<int>(kImageBytes / 512)) != "";
  });
  // An image of empty blocks but for its first rows, read back row by row as the programming step
  // reads it: every read looks for the next numbered row.
  std::vector<uint8_t> blank(kImageBytes, 0xFF);
  std::copy(image.begin(), image.begin() + 8192, blank.begin());
  imagetest::HexWriter sparse;
  sparse.Image(0x08000000, blank, 16);
  sparse.End();
  const std::string sparsePath = (folder / "sparse.hex").string();
  std::ofstream(sparsePath, std::ios::binary) << sparse.Text();
  double readMs = 0;
  int blocksRead = 0, emptyRows = 0;
  {
    form->Bind<vcl::TEdit>("Edit_HEXPath")->Text = sparsePath;
    ResetUpgradePage(form.get());
    const bool loaded = LoadHexFile(form.get(), *UpgradeEngine) == 0;
    ProgramBlock block;
    const double t0 = NowMs();
    for (int r = 1; loaded && ReadGridBlock(r, block, grid, 32, UpgradeEngine->ImageInfo.StopAddressText) == 0; ++r) {
      ++blocksRead;
      emptyRows += grid->Cell(0, r).empty();
    }
    readMs = NowMs() - t0;
  }
  const bool readWhole = blocksRead == static_cast<int>(kImageBytes / 32) && emptyRows > blocksRead - 300;

  std::printf("ImageLoadBench: 1 MiB images, %d loads each, headless\n", kRuns);
  std::printf("  HEX (16-byte records, 65,536 records, 32,768 rows): best %.1f ms, worst %.1f ms (limit %.0f)%s\n", h.Best,
              h.Worst, kMaxLoadMs, h.Whole ? "" : "  NOT STAGED WHOLE");
  std::printf("  BIN (2,048 rows of 512 cells): best %.1f ms, worst %.1f ms (limit %.0f)%s\n", b.Best, b.Worst, kMaxLoadMs,
              b.Whole ? "" : "  NOT STAGED WHOLE");
  std::printf("  reading back every row of a 1 MiB HEX image of %d empty blocks: %.1f ms (limit %.0f)%s\n", emptyRows,
              readMs, kMaxLoadMs, readWhole ? "" : "  NOT READ WHOLE");
  form.reset();

  // The same BIN image on the Upgrade page of the real window under Qt: one full paint.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  vcl::qt::QtBackend backend;
  vcl::SetBackend(&backend);
  auto shown = MakeWindow();
  shown->Show();
  shown->WindowState = vcl::wsNormal;
  shown->Width = 1120;
  shown->Height = 780;
  shown->Tab_Firmware->TabVisible = true;
  shown->PageControl->ActivePage = shown->Tab_Firmware;
  shown->Bind<vcl::TEdit>("Edit_HEXPath")->Text = binPath;
  ResetUpgradePage(shown.get());
  const bool binShown = LoadBinFile(shown.get(), *UpgradeEngine) == 0;
  vcl::Application->ProcessMessages();
  QWidget* view = vcl::qt::QtPeer::Of(shown->Bind<vcl::TStringGrid>("Grid_HEX"))->Widget();
  double paintWorst = 0;
  for (int i = 0; i < kRuns; ++i) {
    const double t0 = NowMs();
    view->grab();  // paints the grid's visible cells
    paintWorst = std::max(paintWorst, NowMs() - t0);
  }
  const bool painted = binShown && view->isVisible();
  std::printf("  Qt offscreen, the page with the 1 MiB BIN image: one grid paint at most %.1f ms (limit %.0f)%s\n",
              paintWorst, kMaxPaintMs, painted ? "" : "  NOT SHOWN");
  shown.reset();
  vcl::SetBackend(nullptr);
  std::filesystem::remove_all(folder);
  DestroyProgramObjects();

  const bool ok = h.Whole && b.Whole && painted && readWhole && h.Worst < kMaxLoadMs && b.Worst < kMaxLoadMs &&
                  paintWorst < kMaxPaintMs && readMs < kMaxLoadMs;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}
