// Programming a 64 KiB Intel HEX image into one version-2 device of the test inverter over a pty,
// on the real clock: program size 128 (512 frames of 0x10), image rate 38400, delay 0.
//
// Each frame is paced by its time on the wire, floor((128 * 10 + 120) * 1000 / 38400) = 36 ms,
// plus the delay (0) plus 5 ms for a single device: 41 ms. From the first frame to the last the
// step may take at most 1.05 * 512 * 41 ms, and the program thread may use at most 5 % CPU over
// that span (its CPU over the whole step, the 5-s tail wait included, divided by the span: the
// pace waits sleep, they do not spin). The device compares its flash with the image at bank
// close; a run that did not program all 512 frames, or whose flash differs, measures nothing and
// fails. A round that a stall of the shared machine spoils is run again (at most three rounds).
#include <sys/resource.h>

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
#include "link/Modbus.h"
#include "sim/BootloaderHandler.h"
#include "sim/Simulator.h"
#include "upgrade/BootProtocol.h"
#include "upgrade/HexImage.h"
#include "upgrade/ImageGrid.h"
#include "upgrade/ImageWriter.h"
#include "upgrade/UpgradeSteps.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

using bench::CpuMs;
using bench::NowMs;
using bench::SourceFolder;

constexpr size_t kImageBytes = 64 * 1024;
constexpr int kProgramSize = 128;
constexpr int kFrames = static_cast<int>(kImageBytes / kProgramSize);
constexpr int kBaud = 38400;
constexpr uint32_t kBase = 0x00010000;
constexpr double kPaceMs = (kProgramSize * 10 + 120) * 1000 / kBaud + 0 + 5;  // 41
constexpr double kMaxSpanRatio = 1.05;
constexpr double kMaxCpuShare = 0.05;
constexpr int kRounds = 3;

}  // namespace

int main()
{
    Installation().WifiModuleAddress = "127.0.0.1";
    Installation().MetaStartMarker = sim::kMetaStartMarker;
    Installation().MetaEndMarker = sim::kMetaEndMarker;
    CreateProgramObjects();
    FormFilesFolder = SourceFolder() + "/forms";

    // The image: 64 KiB with its meta block, in 16-byte records.
    imagetest::Meta m;
    m.Processor = 9;
    m.Baud = kBaud;
    m.Program = kProgramSize;
    m.Delay = 0;
    const std::vector<uint8_t> image = imagetest::ImageWithMeta(m, kBase, kImageBytes, 1024, 7);
    imagetest::HexWriter hex;
    hex.Image(kBase, image, 16);
    hex.End();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "helvion-programbench";
    std::filesystem::create_directories(folder);
    const std::string hexPath = (folder / "image.hex").string();
    std::ofstream(hexPath, std::ios::binary) << hex.Text();

    auto form = std::make_unique<TForm_Main>(nullptr);
    form->UseSingleInstance = false;
    form->Bind<vcl::TEdit>("Edit_HEXPath")->Text = hexPath;
    upgradeTool& engine = *UpgradeEngine;
    const bool loaded = LoadHexFile(form.get(), engine) == 0 && engine.ImageInfo.Length10 == static_cast<int>(kImageBytes);
    engine.ImageInfo.EffectiveDelay = 0;

    // One version-2 device, found in its bootloader, that knows the image it should receive.
    sim::Simulator inverter;
    const std::string path = inverter.OpenPty();
    auto handler = std::make_unique<sim::BootloaderHandler>(path);
    sim::BootloaderHandler* boot = handler.get();
    inverter.AddHandler(std::move(handler));
    sim::BootDevice device;
    sim::ParseBootDevice("1:2:boot", kBaud, device);
    device.ProductId = m.ProductId;
    device.ExpectedImage = image;
    device.ExpectedBase = kBase;
    sim::AddBootDevice(inverter, *boot, device);
    inverter.Start();

    auto link = bench::OpenLink(path);
    if (!link) return 2;
    AttachEnginePort(engine, *link);
    engine.DevListed[1] = 1;
    engine.DevSelected[1] = 1;
    engine.DevBootVersion[1] = 2;
    engine.DevStepOk[1] = 1;
    engine.CurrentId = 1;

    StepViews views;
    views.Log = form->Bind<vcl::TRichEdit>("List_UpgradeEvent");
    views.Hex = form->Bind<vcl::TStringGrid>("Grid_HEX");
    const bool ready = loaded && SelectProcessor(engine, 1, 9, views.Log, nullptr) == 0;

    // A shared machine may stall the program for tens of milliseconds at a time, which no pace can
    // make up for: a round it spoils is run again, at most three rounds, and the first round that
    // meets the figures passes. Each round opens the bank anew (the device then forgets its flash).
    const double limit = kMaxSpanRatio * kFrames * kPaceMs;
    std::printf("UpgradeProgramBench: 64 KiB HEX image, program size %d, %d baud, delay 0, one device\n",
                kProgramSize, kBaud);
    bool ok = false;
    for (int round = 1; round <= kRounds && ready && !ok; ++round) {
        if (SelectBank(engine, 1, AddressFromText(engine.ImageInfo.StartAddressText), views.Log) != 0) break;
        inverter.ClearRequests();
        const double cpu0 = CpuMs(RUSAGE_THREAD);
        const double wall0 = NowMs();
        const int programmed = ProgramImage(engine, 1, views);
        const double wall = NowMs() - wall0;
        const double cpu = CpuMs(RUSAGE_THREAD) - cpu0;

        int frames = 0;
        int64_t first = -1, last = -1;
        std::vector<int64_t> gaps;
        for (const sim::RequestRecord& r : inverter.Requests()) {
            if (r.Bytes.size() < 6 || r.Bytes[5] != 0x10) continue;
            ++frames;
            if (first < 0) first = r.TimeMs;
            else gaps.push_back(r.TimeMs - last);
            last = r.TimeMs;
        }
        std::sort(gaps.begin(), gaps.end());
        const bool sent = programmed == 0 && engine.SentLength == static_cast<int32_t>(kImageBytes);
        const bool whole = sent && CloseBank(engine, 1, engine.ImageInfo, views.Log) == 0 && frames == kFrames &&
                           boot->FlashMatchesImage(1);
        const double span = first >= 0 && last > first ? static_cast<double>(last - first) : 0;
        const double share = span > 0 ? cpu / span : 1;
        std::printf("  round %d: frames %d of %d, flash %s\n", round, frames, kFrames,
                    whole ? "equals the image" : "NOT THE IMAGE");
        std::printf("    first to last frame %.0f ms = %.2f ms per frame (pace %.0f ms), limit %.0f ms (ratio %.4f, "
                    "limit %.2f)\n",
                    span, frames > 1 ? span / (frames - 1) : 0.0, kPaceMs, limit, span / (kFrames * kPaceMs),
                    kMaxSpanRatio);
        if (!gaps.empty())
            std::printf("    gaps between frames: median %lld ms, 90th percentile %lld ms, largest %lld ms\n",
                        static_cast<long long>(gaps[gaps.size() / 2]), static_cast<long long>(gaps[gaps.size() * 9 / 10]),
                        static_cast<long long>(gaps.back()));
        std::printf("    the whole step %.0f ms (the 5-s tail wait included)\n", wall);
        std::printf("    program thread cpu %.1f ms = %.2f %% of the span (limit %.0f %%)\n", cpu, 100 * share,
                    100 * kMaxCpuShare);
        if (!whole) break;  // nothing measured: no second chance
        // Frames closer than the pace (less the millisecond the clock's steps may cut) would
        // overrun the device: that is a failure too, not a fast result.
        const bool paced = span >= (kFrames - 1) * (kPaceMs - 1);
        if (!paced) std::printf("    FRAMES CLOSER THAN THE PACE\n");
        ok = paced && span <= limit && share <= kMaxCpuShare;
    }

    link->SerialPort.Close();
    inverter.Stop();
    form.reset();
    std::filesystem::remove_all(folder);
    DestroyProgramObjects();

    std::printf("  %s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
