// Loading firmware images into the real main window's Upgrade page: reading, staging into
// Grid_HEX and the totals. Intel HEX files of 16-byte records of 200 KiB and 1 MiB are loaded side
// by side with srec_cat converting the same file to binary.
//
// The verdict against srec_cat is the work done, counted by callgrind for each size: the
// instructions of one warm load over those of srec_cat converting the same file. Both parse the same
// HEX file and put its bytes where the addresses say; the ratio must stay under 1.25 times today's
// (kMaxRatio says where that comes from). A warm load is what the warm wall figure below times:
// this program run again with --count-warm-load makes the window as the bench makes it, loads the
// file once, resets the page and clears the logs as between the bench's repeated loads, then loads
// it again inside CountedWarmLoad, the only function in which callgrind collects (the reset and the
// clearing stay outside, as they stay outside the timed loads). The second load counts as the third
// to the sixth do, to a few thousand instructions (a first load in a process costs 7 % more), and
// each count is the same from run to run, so each side is counted once. srec_cat is counted whole,
// as a user runs it: its process start (the dynamic loader and its static initialisation, some 11
// million instructions) is in its count as it is in its wall time.
// A count hardly moves with the machine; the wall ratio it replaces did: srec_cat's time holds a
// process start and streams the file in some 6 MiB resident, while a load fills a grid of 32,768
// rows (28 MiB of heap), and exec, the allocator and page faults do not scale together from one
// machine to the next (on one machine the 1 MiB ratio ranged 0.49 to 0.83 over six runs). So the
// wall times, five runs each, are printed as information only:
//  - warm: five loads one after the other in this process, as a user reloading an image has it;
//  - first: one load in a fresh process (this program run again with --first-load), as a user who
//    loads an image once has it, alternating with srec_cat runs (each its own fresh process).
// Memory, each side on its own: the load's heap peak and the working memory it needs beyond the
// grid it fills, which must stay under four times the file's size (a record costs its bytes, not a
// 512-byte block); the fresh process's resident peak; srec_cat's resident peak read through
// peak_launcher (a child of this large process would report this process's peak as its own). The
// peaks are information; the working memory is judged.
// Headless, each 1 MiB load (HEX and BIN) must take under 0.3 s (the slowest of five runs counts).
// With the Qt backend (offscreen) the page showing the 1 MiB BIN image must paint in under 0.1 s.
// Reading every row of a 1 MiB image of empty blocks back as the programming step does must take
// under 0.3 s as well. A run that stages or reads less than the whole image, a srec_cat that
// converts nothing, a peak that is the launcher's own, a machine without valgrind or srec_cat, or a
// count that came out missing or zero (the counted function never entered) measures nothing and
// fails. Run from build/: bench/bench_ImageLoadBench.
#include <QApplication>
#include <QWidget>
#include <malloc.h>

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
constexpr int kCountTimeoutMs = 120000;  // under callgrind a run takes some 50 times as long
// The limit on a warm load's instructions over srec_cat's. On 2026-12-16 the RelWithDebInfo build of
// tools/build.sh counted 0.458 (200 KiB) and 0.501 (1 MiB), the same from run to run and within
// 0.1 % with the C library's routines chosen for an older processor. Doing like work, the load has
// to stay under srec_cat, but a limit of 1 let a load doing its work twice pass (0.88 and 0.96). The
// limit is 1.25 times the larger ratio: room for what differs between healthy machines, while half
// again as much work (0.69 and 0.75) is past it.
constexpr double kTodayRatio = 0.50;
constexpr double kMaxRatio = 1.25 * kTodayRatio;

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

// srec_cat converting `hex` into the binary `bin` from the image's base, as a user runs it.
std::vector<std::string> SrecCatCommand(const std::string& srecCat, const std::string& hex, const std::string& bin) {
  char offset[16];
  std::snprintf(offset, sizeof offset, "-0x%X", kBase);
  return {srecCat, hex, "-intel", "-offset", offset, "-o", bin, "-binary"};
}

// That conversion run through the launcher: its wall time and its own resident peak.
bench::LaunchedRun RunSrecCat(const std::string& srecCat, const std::string& hex, const std::string& bin) {
  return bench::RunLaunched(SrecCatCommand(srecCat, hex, bin), 60000);
}

// The instructions of `program` run under callgrind: with `toggle` empty all of them from exec on,
// else only those executed inside a function whose name matches it. `output` gets its stdout. -1
// when it did not exit with 0 or the dump holds no total.
double CountInstructions(const std::string& valgrind, const std::filesystem::path& folder,
                         const std::vector<std::string>& program, const std::string& toggle, std::string& output) {
  const std::filesystem::path dump = folder / "callgrind.out";
  std::filesystem::remove(dump);
  std::vector<std::string> cmd = bench::CallgrindCommand(valgrind, dump.string());
  if (!toggle.empty()) {
    cmd.push_back("--collect-atstart=no");
    cmd.push_back("--toggle-collect=" + toggle);
  }
  cmd.insert(cmd.end(), program.begin(), program.end());
  const bench::ChildRun c = bench::RunChild(cmd, kCountTimeoutMs);
  output = c.Output;
  const double count = c.Exited && c.Status == 0 ? bench::CallgrindTotal(dump) : -1;
  std::filesystem::remove(dump);
  return count;
}

// What one load in a fresh process reports (one line on stdout).
struct FirstLoad {
  double Ms = 0;
  long HeapPeakKb = 0, RssBeforeKb = 0, PeakKb = 0;
  bool Whole = false;
};

// The settings every run of this bench starts from: the WiFi module on this machine only, and the
// meta-block markers the generated images carry.
void SetUpInstallation() {
  Installation().WifiModuleAddress = "127.0.0.1";
  Installation().MetaStartMarker = sim::kMetaStartMarker;
  Installation().MetaEndMarker = sim::kMetaEndMarker;
}

// A child run's window, made as the program makes it, with `path` in the HEX path box.
std::unique_ptr<TForm_Main> ChildWindow(const std::string& path) {
  SetUpInstallation();
  CreateProgramObjects();
  auto form = MakeWindow();
  form->Bind<vcl::TEdit>("Edit_HEXPath")->Text = path;
  return form;
}

// Whether a HEX load of `size` image bytes that returned `result` staged the whole image.
bool StagedWhole(TForm_Main& form, int result, size_t size) {
  vcl::TStringGrid* grid = form.Bind<vcl::TStringGrid>("Grid_HEX");
  return result == 0 && UpgradeEngine->ImageInfo.Length10 == static_cast<int>(size) &&
         grid->RowCount == static_cast<int>(size / 32) + 2 && grid->Cell(33, static_cast<int>(size / 32)) != "";
}

// The child's side: the window made as the program makes it, then one HEX load of `size` bytes.
int FirstLoadChild(const std::string& path, size_t size) {
  auto form = ChildWindow(path);
  ResetUpgradePage(form.get());
  FirstLoad f;
  f.RssBeforeKb = bench::StatusKb("self", "VmRSS");
  const int64_t before = heap::Held.load();
  heap::Mark();
  const double t0 = NowMs();
  const int result = LoadHexFile(form.get(), *UpgradeEngine);
  f.Ms = NowMs() - t0;
  f.HeapPeakKb = static_cast<long>((heap::Peak.load() - before) / 1024);
  f.PeakKb = bench::StatusKb("self", "VmHWM");
  f.Whole = StagedWhole(*form, result, size);
  std::printf("first_load_ms %.3f heap_peak_kb %ld rss_before_kb %ld peak_kb %ld whole %d\n", f.Ms, f.HeapPeakKb,
              f.RssBeforeKb, f.PeakKb, f.Whole ? 1 : 0);
  std::fflush(stdout);
  form.reset();
  DestroyProgramObjects();
  return 0;
}

// Where callgrind counts the warm load: collection is on inside this function only. The fence after
// the call keeps the compiler from making it a jump, which would leave this function at once.
[[gnu::noinline]] int CountedWarmLoad(TForm_Main* form, upgradeTool& engine) {
  const int result = LoadHexFile(form, engine);
  asm volatile("" ::: "memory");
  return result;
}

// The child's side of the count: the window made as the bench makes it, a first load to warm up,
// then the page reset and the logs cleared as between the bench's warm loads, and the load again,
// counted. It prints whether that load staged the whole image.
int CountWarmLoadChild(const std::string& path, size_t size) {
  auto form = ChildWindow(path);
  int result = 1;
  for (int i = 0; i < 2; ++i) {
    ResetUpgradePage(form.get());
    form->Bind<vcl::TRichEdit>("List_UpgradeEvent")->Clear();
    form->List_Event->Clear();
    result = i == 0 ? LoadHexFile(form.get(), *UpgradeEngine) : CountedWarmLoad(form.get(), *UpgradeEngine);
  }
  std::printf("counted_load whole %d\n", StagedWhole(*form, result, size) ? 1 : 0);
  std::fflush(stdout);
  form.reset();
  DestroyProgramObjects();
  return 0;
}

// This program run again to load `path` once; Whole false when it failed or printed nothing.
FirstLoad RunFirstLoad(const std::string& path, size_t size) {
  FirstLoad f;
  const bench::ChildRun c = bench::RunChild(
      {bench::ExeFolder() + "/bench_ImageLoadBench", "--first-load", path, std::to_string(size)}, 60000);
  int whole = 0;
  if (c.Exited && c.Status == 0 &&
      std::sscanf(c.Output.c_str(), "first_load_ms %lf heap_peak_kb %ld rss_before_kb %ld peak_kb %ld whole %d", &f.Ms,
                  &f.HeapPeakKb, &f.RssBeforeKb, &f.PeakKb, &whole) == 5)
    f.Whole = whole == 1;
  return f;
}

struct SideBySide {
  std::string HexPath;
  std::vector<uint8_t> Image;
  double LoadCount = -1, SrecCount = -1;  // instructions under callgrind; -1 when not counted
  Times Load, First, Srec;
  double HeapPeakMiB = 0, GridMiB = 0, WorkingMiB = 0;
  double FirstHeapPeakMiB = 0, FirstPeakMiB = 0, FirstBeforeMiB = 0;
  double SrecPeakMiB = 0, LauncherPeakMiB = 0;
  size_t FileBytes = 0;
  bool Whole = true, FirstWhole = true, SrecWhole = true, SrecPeakOwn = true;
  double Ratio() const { return Load.Median() / Srec.Median(); }
  double FirstRatio() const { return First.Median() / Srec.Median(); }
  bool Counted() const { return LoadCount > 0 && SrecCount > 0; }
  double CountRatio() const { return LoadCount / SrecCount; }
};

// The HEX file of `size` image bytes in 16-byte records, loaded five times here, then five times
// each in a fresh process, alternating with srec_cat converting it.
SideBySide Compare(TForm_Main& form, const std::filesystem::path& folder, const std::string& srecCat, size_t size,
                   uint32_t seed) {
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
  out.HexPath = hexPath;
  out.Image = image;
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
  // The separate processes after the loads here: run between them, a process slows the next load by
  // up to 2 x. They alternate, so that both sides meet the same load of the machine.
  for (int i = 0; i < kRuns; ++i) {
    const FirstLoad first = RunFirstLoad(hexPath, size);
    out.FirstWhole = out.FirstWhole && first.Whole;
    out.First.Add(first.Ms);
    out.FirstHeapPeakMiB = std::max(out.FirstHeapPeakMiB, first.HeapPeakKb / 1024.0);
    out.FirstPeakMiB = std::max(out.FirstPeakMiB, first.PeakKb / 1024.0);
    out.FirstBeforeMiB = std::max(out.FirstBeforeMiB, first.RssBeforeKb / 1024.0);

    std::filesystem::remove(binPath);
    const bench::LaunchedRun srec = RunSrecCat(srecCat, hexPath, binPath);
    std::ifstream converted(binPath, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(converted), std::istreambuf_iterator<char>()};
    out.SrecWhole = out.SrecWhole && srec.Ran && bytes == image;
    out.SrecPeakOwn = out.SrecPeakOwn && srec.PeakKb > srec.LauncherPeakKb;
    out.Srec.Add(srec.WallMs);
    out.SrecPeakMiB = std::max(out.SrecPeakMiB, srec.PeakKb / 1024.0);
    out.LauncherPeakMiB = std::max(out.LauncherPeakMiB, srec.LauncherPeakKb / 1024.0);
  }
  return out;
}

// The instructions of one warm load of `c`'s file and of srec_cat converting it, each under
// callgrind. A count stays -1 when its run staged or converted less than the image.
void Count(SideBySide& c, const std::string& valgrind, const std::string& srecCat,
           const std::filesystem::path& folder) {
  std::string output;
  const double load = CountInstructions(
      valgrind, folder,
      {bench::ExeFolder() + "/bench_ImageLoadBench", "--count-warm-load", c.HexPath, std::to_string(c.Image.size())},
      "*CountedWarmLoad*", output);
  c.LoadCount = output.find("counted_load whole 1") != std::string::npos ? load : -1;
  const std::string binPath = (folder / "srec-counted.bin").string();
  std::filesystem::remove(binPath);
  const double srec = CountInstructions(valgrind, folder, SrecCatCommand(srecCat, c.HexPath, binPath), "", output);
  std::ifstream converted(binPath, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(converted), std::istreambuf_iterator<char>()};
  c.SrecCount = bytes == c.Image ? srec : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--first-load")
    return FirstLoadChild(argv[2], static_cast<size_t>(std::atol(argv[3])));
  if (argc == 4 && std::string(argv[1]) == "--count-warm-load")
    return CountWarmLoadChild(argv[2], static_cast<size_t>(std::atol(argv[3])));
  // Without the counter or the baseline there is no verdict: that is no pass.
  const std::string valgrind = bench::OnPath("valgrind");
  const std::string srecCat = bench::OnPath("srec_cat");
  if (valgrind.empty() || srecCat.empty()) {
    std::fprintf(stderr,
                 "bench_ImageLoadBench: %s is not installed (Debian package %s; tools/install-deps.sh installs it), "
                 "so the instructions of a load and of srec_cat cannot be counted, and nothing was measured\n  FAIL\n",
                 valgrind.empty() ? "valgrind" : "srec_cat", valgrind.empty() ? "valgrind" : "srecord");
    return 1;
  }
  SetUpInstallation();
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
  SideBySide small = Compare(*form, folder, srecCat, 200u << 10, 41);
  SideBySide large = Compare(*form, folder, srecCat, kImageBytes, 42);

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
  // Counted after every timed run here, so that callgrind's long runs slow none of them.
  Count(small, valgrind, srecCat, folder);
  Count(large, valgrind, srecCat, folder);

  std::printf("ImageLoadBench: headless, %d runs each; load average %s at the start\n", kRuns, loadBefore.c_str());
  bool sideOk = true, counted = true;
  for (const SideBySide* c : {&small, &large}) {
    const bool less = c->Counted() && c->CountRatio() < kMaxRatio;
    const bool lean = c->WorkingMiB * kMiB < 4.0 * static_cast<double>(c->FileBytes);
    counted = counted && c->Counted();
    sideOk = sideOk && c->Whole && c->FirstWhole && c->SrecWhole && c->SrecPeakOwn && less && lean;
    std::printf("  HEX of %zu KiB (16-byte records, a %.1f MiB file):%s%s%s%s%s%s\n",
                (c == &small ? size_t{200} : kImageBytes / 1024), static_cast<double>(c->FileBytes) / kMiB,
                c->Whole && c->FirstWhole ? "" : "  NOT STAGED WHOLE", c->SrecWhole ? "" : "  SREC_CAT CONVERTED NOTHING",
                c->SrecPeakOwn ? "" : "  SREC_CAT'S PEAK NOT ITS OWN", c->Counted() ? "" : "  NOT COUNTED",
                !c->Counted() || less ? "" : "  TOO MANY INSTRUCTIONS", lean ? "" : "  TOO MUCH");
    std::printf("    instructions under callgrind: one warm load %.1f million, srec_cat converting the file %.1f "
                "million (run whole, its process start included) = %.3f x srec_cat (limit < %.3f = 1.25 x %.2f) %s\n",
                c->LoadCount / 1e6, c->SrecCount / 1e6, c->Counted() ? c->CountRatio() : 0.0, kMaxRatio, kTodayRatio,
                less ? "ok" : "FAIL");
    std::printf("    the load's heap: peak %.1f MiB = the staged grid %.1f MiB + working %.1f MiB (limit %.1f = 4 x "
                "the file)\n",
                c->HeapPeakMiB, c->GridMiB, c->WorkingMiB, 4.0 * static_cast<double>(c->FileBytes) / kMiB);
    std::printf("    information only, wall times follow the machine (min / median / max):\n");
    std::printf("    srec_cat to binary (a fresh process each run): %.1f / %.1f / %.1f ms\n", c->Srec.Min(),
                c->Srec.Median(), c->Srec.Max());
    std::printf("    first load in a fresh process: %.1f / %.1f / %.1f ms = %.2f x srec_cat\n", c->First.Min(),
                c->First.Median(), c->First.Max(), c->FirstRatio());
    std::printf("    warm, repeated loads in one process: %.1f / %.1f / %.1f ms = %.2f x srec_cat\n", c->Load.Min(),
                c->Load.Median(), c->Load.Max(), c->Ratio());
    std::printf("    memory, each side on its own: srec_cat's resident peak %.1f MiB (through a launcher of %.1f MiB); "
                "the fresh process that loads once: resident peak %.1f MiB, %.1f MiB of it resident before the load "
                "(the program and its window, headless), the load's heap peak %.1f MiB\n",
                c->SrecPeakMiB, c->LauncherPeakMiB, c->FirstPeakMiB, c->FirstBeforeMiB, c->FirstHeapPeakMiB);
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

  if (!counted)
    std::printf("  a load's or srec_cat's instructions were not counted (the counted function never entered, or a "
                "counted run staged or converted less than the image), so nothing was measured\n");
  const bool ok = counted && sideOk && h.Whole && b.Whole && painted && readWhole && h.Worst < kMaxLoadMs && b.Worst < kMaxLoadMs &&
                  paintWorst < kMaxPaintMs && readMs < kMaxLoadMs;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}
