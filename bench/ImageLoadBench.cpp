// Loading firmware images into the real main window's Upgrade page: reading, staging into
// Grid_HEX and the totals. Intel HEX files of 16-byte records of 200 KiB and 1 MiB are loaded side
// by side with srec_cat converting the same file to binary (median of five runs each, one after the
// other);
// the load must be faster, and its heap peak is printed beside srec_cat's resident peak. The
// memory a load needs beyond the grid it fills must stay under four times the file's size (a
// record costs its bytes, not a 512-byte block). Headless, each 1 MiB load (HEX and BIN) must take
// under 0.3 s (the slowest of five runs counts). With the Qt backend (offscreen) the page showing
// the 1 MiB BIN image must paint in under 0.1 s. Reading every row of a 1 MiB image of empty blocks
// back as the programming step does must take under 0.3 s as well. A run that stages or reads less
// than the whole image, or a srec_cat that converts nothing, measures nothing and fails.
#include <QApplication>
#include <QWidget>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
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

extern char** environ;

// The heap of this program, counted at every allocation: what is held now and the highest since
// the last mark.
namespace heap {
std::atomic<int64_t> Held{0};
std::atomic<int64_t> Peak{0};
void Add(void* p) {
  if (!p) return;
  const int64_t now = Held.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed) +
                      static_cast<int64_t>(malloc_usable_size(p));
  int64_t peak = Peak.load(std::memory_order_relaxed);
  while (now > peak && !Peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}
void Remove(void* p) {
  if (p) Held.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
}
// The peak starts again from what is held now.
void Mark() { Peak.store(Held.load(std::memory_order_relaxed), std::memory_order_relaxed); }
}  // namespace heap

void* operator new(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  heap::Add(p);
  return p;
}
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept {
  heap::Remove(p);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace {

using bench::NowMs;
using bench::SourceFolder;

constexpr size_t kImageBytes = 1u << 20;
constexpr uint32_t kBase = 0x08000000;
constexpr double kMaxLoadMs = 300.0;
constexpr double kMaxPaintMs = 100.0;
constexpr int kRuns = 5;
constexpr double kMiB = 1024.0 * 1024.0;
constexpr const char* kSrecCat = "/usr/bin/srec_cat";

std::unique_ptr<TForm_Main> MakeWindow() {
  FormFilesFolder = SourceFolder() + "/forms";
  auto form = std::make_unique<TForm_Main>(nullptr);
  form->UseSingleInstance = false;
  return form;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

struct Times {
  std::vector<double> Ms;
  void Add(double ms) { Ms.push_back(ms); }
  double Min() const { return *std::min_element(Ms.begin(), Ms.end()); }
  double Max() const { return *std::max_element(Ms.begin(), Ms.end()); }
  double Median() const {
    std::vector<double> v = Ms;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
};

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

// srec_cat converting `hex` into the binary `bin` from the image's base: its wall time, its
// resident peak in `maxRssKiB`, and false when it failed.
bool RunSrecCat(const std::string& hex, const std::string& bin, double& ms, long& maxRssKiB) {
  char offset[16];
  std::snprintf(offset, sizeof offset, "-0x%X", kBase);
  std::vector<std::string> args = {kSrecCat, hex, "-intel", "-offset", offset, "-o", bin, "-binary"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const double t0 = NowMs();
  pid_t pid = -1;
  if (posix_spawn(&pid, kSrecCat, nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  ms = NowMs() - t0;
  maxRssKiB = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct SideBySide {
  Times Load, Srec;
  double HeapPeakMiB = 0, GridMiB = 0, WorkingMiB = 0, SrecRssMiB = 0;
  size_t FileBytes = 0;
  bool Whole = true, SrecWhole = true;
  double Ratio() const { return Load.Median() / Srec.Median(); }
};

// The HEX file of `size` image bytes in 16-byte records, loaded five times, then converted by
// srec_cat five times.
SideBySide Compare(TForm_Main& form, const std::filesystem::path& folder, size_t size, uint32_t seed) {
  SideBySide out;
  imagetest::Meta m;
  const std::vector<uint8_t> image = imagetest::ImageWithMeta(m, kBase, size, 4096, seed);
  imagetest::HexWriter hex;
  hex.Image(kBase, image, 16);
  hex.End();
  const std::string hexPath = (folder / ("side" + std::to_string(size) + ".hex")).string();
  const std::string text = hex.Text();
  std::ofstream(hexPath, std::ios::binary) << text;
  out.FileBytes = text.size();
  const std::string binPath = (folder / "srec.bin").string();
  vcl::TStringGrid* grid = form.Bind<vcl::TStringGrid>("Grid_HEX");
  form.Bind<vcl::TEdit>("Edit_HEXPath")->Text = hexPath;
  for (int i = 0; i < kRuns; ++i) {
    ResetUpgradePage(&form);
    form.Bind<vcl::TRichEdit>("List_UpgradeEvent")->Clear();
    form.List_Event->Clear();
    const int64_t before = heap::Held.load();
    heap::Mark();
    const double t0 = NowMs();
    const int result = LoadHexFile(&form, *UpgradeEngine);
    out.Load.Add(NowMs() - t0);
    const int64_t peak = heap::Peak.load() - before;
    const int64_t kept = heap::Held.load() - before;
    out.HeapPeakMiB = std::max(out.HeapPeakMiB, peak / kMiB);
    out.GridMiB = std::max(out.GridMiB, kept / kMiB);
    out.WorkingMiB = std::max(out.WorkingMiB, (peak - kept) / kMiB);
    out.Whole = out.Whole && result == 0 && UpgradeEngine->ImageInfo.Length10 == static_cast<int>(size) &&
                grid->RowCount == static_cast<int>(size / 32) + 2 && grid->Cell(33, static_cast<int>(size / 32)) != "";
  }
  // srec_cat after the loads: run between them, its process slows the next load by up to 2 x.
  for (int i = 0; i < kRuns; ++i) {
    std::filesystem::remove(binPath);
    double ms = 0;
    long rss = 0;
    const bool ran = RunSrecCat(hexPath, binPath, ms, rss);
    std::ifstream converted(binPath, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(converted), std::istreambuf_iterator<char>()};
    out.SrecWhole = out.SrecWhole && ran && bytes == image;
    out.Srec.Add(ms);
    out.SrecRssMiB = std::max(out.SrecRssMiB, rss / 1024.0);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  Installation().WifiModuleAddress = "127.0.0.1";
  Installation().MetaStartMarker = sim::kMetaStartMarker;
  Installation().MetaEndMarker = sim::kMetaEndMarker;
  CreateProgramObjects();
  const std::string loadBefore = LoadAverage();

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "helvion-imagebench";
  std::filesystem::create_directories(folder);
  imagetest::Meta m;
  const std::vector<uint8_t> image = imagetest::ImageWithMeta(m, kBase, kImageBytes, 4096, 42);
  imagetest::HexWriter hex;
  hex.Image(kBase, image, 16);
  hex.End();
  const std::string hexPath = (folder / "image.hex").string();
  std::ofstream(hexPath, std::ios::binary) << hex.Text();
  const std::vector<uint8_t> bin = imagetest::BinWithMeta(m, kImageBytes, 4096, 43);
  const std::string binPath = (folder / "image.bin").string();
  std::ofstream(binPath, std::ios::binary).write(reinterpret_cast<const char*>(bin.data()), static_cast<std::streamsize>(bin.size()));

  auto form = MakeWindow();
  vcl::TStringGrid* grid = form->Bind<vcl::TStringGrid>("Grid_HEX");
  // Against srec_cat on the same files: 200 KiB and 1 MiB.
  const SideBySide small = Compare(*form, folder, 200u << 10, 41);
  const SideBySide large = Compare(*form, folder, kImageBytes, 42);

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
  sparse.Image(kBase, blank, 16);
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

  std::printf("ImageLoadBench: headless, %d runs each; load average %s at the start\n", kRuns, loadBefore.c_str());
  bool sideOk = true;
  for (const SideBySide* c : {&small, &large}) {
    const bool faster = c->Ratio() < 1.0;
    const bool lean = c->WorkingMiB * kMiB < 4.0 * static_cast<double>(c->FileBytes);
    sideOk = sideOk && c->Whole && c->SrecWhole && faster && lean;
    std::printf("  HEX of %zu KiB (16-byte records, a %.1f MiB file): load min/median/max %.1f/%.1f/%.1f ms, "
                "srec_cat to binary %.1f/%.1f/%.1f ms: %.2f x srec_cat (limit < 1)%s%s%s\n",
                (c == &small ? size_t{200} : kImageBytes / 1024), static_cast<double>(c->FileBytes) / kMiB,
                c->Load.Min(), c->Load.Median(), c->Load.Max(), c->Srec.Min(), c->Srec.Median(), c->Srec.Max(),
                c->Ratio(), c->Whole ? "" : "  NOT STAGED WHOLE", c->SrecWhole ? "" : "  SREC_CAT CONVERTED NOTHING",
                faster ? "" : "  SLOWER");
    std::printf("    memory: load heap peak %.1f MiB (the staged grid %.1f MiB, working %.1f MiB, limit %.1f = 4 x "
                "the file), srec_cat resident peak %.1f MiB%s\n",
                c->HeapPeakMiB, c->GridMiB, c->WorkingMiB, 4.0 * static_cast<double>(c->FileBytes) / kMiB,
                c->SrecRssMiB, lean ? "" : "  TOO MUCH");
  }
  std::printf("  HEX of 1 MiB (65,536 records, 32,768 rows): best %.1f ms, worst %.1f ms (limit %.0f)%s\n", h.Best,
              h.Worst, kMaxLoadMs, h.Whole ? "" : "  NOT STAGED WHOLE");
  std::printf("  BIN of 1 MiB (2,048 rows of 512 cells): best %.1f ms, worst %.1f ms (limit %.0f)%s\n", b.Best, b.Worst,
              kMaxLoadMs, b.Whole ? "" : "  NOT STAGED WHOLE");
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
  std::printf("  load average %s at the end\n", LoadAverage().c_str());
  shown.reset();
  vcl::SetBackend(nullptr);
  std::filesystem::remove_all(folder);
  DestroyProgramObjects();

  const bool ok = sideOk && h.Whole && b.Whole && painted && readWhole && h.Worst < kMaxLoadMs && b.Worst < kMaxLoadMs &&
                  paintWorst < kMaxPaintMs && readMs < kMaxLoadMs;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}
