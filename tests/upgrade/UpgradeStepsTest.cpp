// The seven upgrade steps and the procedures against the simulated bootloader over a pty, in
// virtual time: whole runs whose simulated flash must equal the staged image, retry requests,
// devices that drop out, and the edge cases of the programming step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "common/Wait.h"
#include "link/LinkTestSupport.h"
#include "link/Modbus.h"
#include "sim/BootloaderHandler.h"
#include "sim/SimClock.h"
#include "sim/Simulator.h"
#include "upgrade/BootProtocol.h"
#include "upgrade/DeviceDiscovery.h"
#include "upgrade/UpgradeSteps.h"
#include "vcl/ExtCtrls.h"

namespace {

using namespace upgradetest;
using imagetest::HexWriter;
using imagetest::ImageWithMeta;
using imagetest::Meta;

constexpr uint32_t kBase = 0x8000;

class StepsOverPty : public UpgradeWindowTest {
protected:
    sim::Simulator Sim;
    sim::BootloaderHandler* Boot = nullptr;
    std::unique_ptr<Modbus> Link = std::make_unique<Modbus>();
    linktest::LinkWindowFixture Window;
    std::unique_ptr<sim::SimClock> Clock;
    std::unique_ptr<vcl::ScopedClock> UseClock;
    std::vector<uint8_t> Image;
    Meta M;
    StepViews Views;

    void SetUp() override
    {
        UpgradeWindowTest::SetUp();
        std::string path;
        Boot = StartBootloaderOnPty(Sim, path);
        Window.Attach(*Link);
        ASSERT_EQ(OpenSerialPort(*Link, path, Window.Bar), 0);
        ASSERT_EQ(SetBaudShift(*Link, 1), 0);
        ClearDeviceTables(Engine());
        AttachEnginePort(Engine(), *Link);
        Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
        UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
        Views.Log = C<vcl::TRichEdit>("List_UpgradeEvent");
        Views.Hex = Grid();
    }
    void TearDown() override
    {
        UseClock.reset();
        Link->SerialPort.Close();
        Sim.Stop();
        UpgradeWindowTest::TearDown();
    }

    // A HEX image of `size` bytes at 9600 baud, staged in the grid.
    void Stage(size_t size, int programSize = 32)
    {
        M.Processor = 9;
        M.Baud = 9600;
        M.Program = static_cast<uint8_t>(programSize);
        M.Delay = 0;
        Image = ImageWithMeta(M, kBase, size, 32, 5);
        HexWriter w;
        w.Image(kBase, Image, 16);
        w.End();
        ASSERT_EQ(LoadHex(w.Text()), 0);
        Engine().ImageInfo.EffectiveDelay = 0;
    }
    // A device on the bus at 9600, listed and selected as discovery leaves it; `boot`: found in
    // its bootloader. It knows the staged image and refuses a bank close over any other flash.
    void AddDevice(uint8_t id, int version, std::set<int> bauds = {9600}, bool boot = false)
    {
        sim::BootDevice d;
        ASSERT_TRUE(sim::ParseBootDevice(std::to_string(id) + ":" + std::to_string(version) + (boot ? ":boot" : ""),
                                         9600, d));
        d.ProductId = M.ProductId;
        d.ExpectedImage = Image;
        d.ExpectedBase = kBase;
        d.Bauds = bauds;
        // Version-2 devices share the group address: the one finished before restarts within the
        // next device's 5-s wait after Step2, so only one device answers at a time.
        d.ProgressMsPerPercent = 10;
        if (version >= 3) d.Checksum = sim::BootChecksum::Concatenated;
        sim::AddBootDevice(Sim, *Boot, d);
        upgradeTool& e = Engine();
        e.DevListed[id] = id;
        e.DevSelected[id] = 1;
        e.DevBootVersion[id] = version;
        e.DevBaudIndex[id] = 1;
        e.DevMode[id] = boot ? 0 : 1;
        e.DevProductId[id] = static_cast<int32_t>(M.ProductId);
        e.DevHwVersion[id][9] = VersionPair{M.HwMajor, M.HwMinor};
    }
    // The device's flash as one run of bytes from the image's base.
    std::vector<uint8_t> FlashOf(uint8_t id) const { return ContiguousFlash(*Boot, id, kBase); }
    static std::string Hex4(int32_t v)
    {
        char b[8];
        std::snprintf(b, sizeof b, "%04X", static_cast<unsigned>(v) & 0xFFFFu);
        return b;
    }
    bool Logged(const std::string& line) const
    {
        const auto lines = UpgradeLog();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::string Dump() const
    {
        std::string t;
        for (const auto& l : UpgradeLog()) t += l + "\n";
        return t;
    }
    int CountLogged(const std::string& line) const
    {
        const auto lines = UpgradeLog();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Programming frames on the wire with the given block address.
    int FramesAt(uint32_t address) const
    {
        int n = 0;
        for (const sim::RequestRecord& r : Sim.Requests()) {
            const auto& b = r.Bytes;
            if (b.size() > 10 && (b[5] == 0x10 || b[5] == 0x20) &&
                static_cast<uint32_t>(b[6] | b[7] << 8 | b[8] << 16 | static_cast<uint32_t>(b[9]) << 24) == address)
                ++n;
        }
        return n;
    }
};

TEST_F(StepsOverPty, VersionTwoDevicesProgrammedOneAfterAnother)
{
    Stage(256);
    AddDevice(3, 2);
    AddDevice(6, 2);
    ASSERT_EQ(RunV02Procedure(Engine(), Views), 0) << Dump();
    EXPECT_EQ(CountLogged("In V02 Procedure"), 2);
    for (const char* title : {"Step1 - Check Device", "Step2 - Enter bootloader mode", "Step3 - Select Processor",
                              "Step4 - Select Bank", "Step5 - Programming", "Step6 - Bank Close", "Step7 - Done"})
        EXPECT_EQ(CountLogged(title), 2) << title;
    for (uint8_t id : {3, 6}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(FlashOf(id), Image);
        EXPECT_EQ(Engine().DevSelected[id], 0);
        EXPECT_EQ(Engine().DevFinished[id], 1);
        EXPECT_TRUE(Logged("   ID:" + std::to_string(id) + " Select Processor 9 OK"));
        EXPECT_TRUE(Logged("   ID" + std::to_string(id) + ": Bank select OK"));
        EXPECT_TRUE(Logged("   ID" + std::to_string(id) + ": Check SUM CRC & Bank Close OK"));
    }
    EXPECT_TRUE(Logged("   Total Hex Length: 256"));
}

TEST_F(StepsOverPty, VersionThreeDevicesTogetherAndOneDroppingOutAtBankSelect)
{
    struct Case {
        const char* What;
        int SilentAt;  // 0: every device answers
    };
    for (const Case& c : {Case{"all finish", 0}, Case{"ID 5 silent at bank select", 0x12}}) {
        SCOPED_TRACE(c.What);
        Boot->ClearFaults();
        for (uint8_t id : {2, 5, 9}) Boot->RemoveDevice(id);
        Stage(256);
        for (uint8_t id : {2, 5, 9}) AddDevice(id, 3);
        if (c.SilentAt) Boot->PushFault({sim::BootFaultKind::Silence, c.SilentAt, 5, 0, {}, -1});
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        ASSERT_EQ(RunV03Procedure(Engine(), Views), 0);
        EXPECT_EQ(CountLogged("In V03 Procedure"), 1);
        EXPECT_EQ(CountLogged("Step5 - Programming"), 1);
        for (uint8_t id : {2, 9}) {
            EXPECT_EQ(FlashOf(id), Image) << int(id);
            EXPECT_EQ(Engine().DevFinished[id], 1);
            EXPECT_EQ(Engine().DevSelected[id], 0);
        }
        EXPECT_EQ(Engine().ProgressId, 9);
        if (c.SilentAt) {
            EXPECT_EQ(Engine().DevSelected[5], 1);
            EXPECT_EQ(Engine().DevStepOk[5], 0);
            EXPECT_EQ(Engine().DevFinished[5], 0);
            EXPECT_EQ(CountLogged("   ID5: Bank select Error"), 5);
        } else {
            EXPECT_EQ(FlashOf(5), Image);
        }
        Engine().DevFinished.fill(0);
    }
}

TEST_F(StepsOverPty, RetryRequestsDuringProgramming)
{
    // The device answers each of the first `Times` programming frames with a retry request for
    // `Address`; the image has 8 rows of 32 bytes from kBase.
    struct Case {
        const char* What;
        sim::BootFaultKind Kind;
        uint32_t Address;
        int Times;
        int Result;
        int FramesAtFirst;   // frames sent for row 1
        int FramesAtSecond;  // frames sent for row 2
        int Counted;         // DevRetryCount of the device afterwards
        const char* Line;    // logged, or null
    };
    using K = sim::BootFaultKind;
    const Case cases[] = {
        {"restarts from its row", K::RetryRequest, kBase, 1, 0, 2, 1, 1, "   ID4: Retry Address: 0x00008000"},
        // The device lost the second row: its flash equals the image only if that row comes again.
        {"a dropped frame is sent again", K::DropFrame, kBase + 32, 1, 0, 1, 2, 1,
         "   ID4: Retry Address: 0x00008020"},
        {"the 21st request of the device is ignored", K::RetryRequest, kBase, 21, 0, 21, 1, 21, nullptr},
        {"an address before the first row is ignored", K::RetryRequest, kBase - 0x100, 1, 0, 1, 1, 1,
         "   ID4: Retry Address: 0x00007F00"},
        {"address 0 means no request", K::RetryRequest, 0, 1, 0, 1, 1, 0, nullptr},
        {"an address no row holds ends programming", K::RetryRequest, kBase + 0x10000, 1, 1, 1, 0, 1,
         "Retry Address Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Boot->ClearFaults();
        Boot->RemoveDevice(4);
        Sim.ClearRequests();
        Engine().DevFinished.fill(0);
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        Stage(256);
        AddDevice(4, 2);
        Boot->PushFault({c.Kind, 0x10, 4, static_cast<int>(c.Address), {0x90}, c.Times});
        ASSERT_EQ(RunV02Procedure(Engine(), Views), c.Result) << Dump();
        EXPECT_EQ(FramesAt(kBase), c.FramesAtFirst);
        EXPECT_EQ(FramesAt(kBase + 32), c.FramesAtSecond);
        EXPECT_EQ(Engine().DevRetryCount[4], c.Counted);
        if (c.Line) { EXPECT_TRUE(Logged(c.Line)) << Dump(); }
        if (c.Result == 0) {
            EXPECT_EQ(FlashOf(4), Image);
            EXPECT_TRUE(Boot->FlashMatchesImage(4));
            EXPECT_EQ(Engine().DevFinished[4], 1);
        } else {
            EXPECT_FALSE(Logged("Step6 - Bank Close"));
            EXPECT_EQ(Engine().DevFinished[4], 0);
        }
    }
}

TEST_F(StepsOverPty, ARetryInsideTheLastRowsBlockRestartsFromThatRow)
{
    // One row of 64 bytes: the last row. The device asks again from an address inside its block.
    M.Processor = 9;
    M.Baud = 9600;
    M.Program = 64;
    M.Delay = 0;
    Image = ImageWithMeta(M, kBase, 64, 16, 5);
    HexWriter w;
    w.Image(kBase, Image, 16);
    w.End();
    ASSERT_EQ(LoadHex(w.Text()), 0);
    ASSERT_EQ(Cell(1, 2), "");
    Engine().ImageInfo.EffectiveDelay = 0;
    AddDevice(4, 2);
    Boot->PushFault({sim::BootFaultKind::RetryRequest, 0x10, 4, static_cast<int>(kBase + 0x10), {0x90}, 1});
    ASSERT_EQ(RunV02Procedure(Engine(), Views), 0) << Dump();
    EXPECT_TRUE(Logged("   ID4: Retry Address: 0x00008010"));
    EXPECT_FALSE(Logged("Retry Address Error"));
    EXPECT_EQ(FramesAt(kBase), 2);
    EXPECT_EQ(FlashOf(4), Image);
    EXPECT_EQ(Engine().DevFinished[4], 1);
}

TEST_F(StepsOverPty, NumberedRowsOnlyGoInVariantZeroAtRowOneAndAtARetry)
{
    // The first 128 bytes are fill: row 1 is an empty block, rows 2 to 8 are numbered. The devices
    // hold what they were sent and check it against Crc20, which covers the numbered rows only.
    struct Case {
        const char* What;
        bool Retry;  // after the first frame, a retry request for an address inside row 1
        int FramesAtRowTwo;
    };
    for (const Case& c : {Case{"straight through", false, 1}, Case{"a retry into the empty block", true, 2}}) {
        SCOPED_TRACE(c.What);
        Boot->ClearFaults();
        Boot->RemoveDevice(6);
        Sim.ClearRequests();
        Engine().DevFinished.fill(0);
        M.Processor = 9;
        M.Baud = 9600;
        M.Program = 32;
        M.Delay = 0;
        Image = ImageWithMeta(M, kBase, 256, 160, 5);
        std::fill(Image.begin(), Image.begin() + 128, 0xFF);
        HexWriter w;
        w.Image(kBase, Image, 16);
        w.End();
        ASSERT_EQ(LoadHex(w.Text()), 0);
        ASSERT_EQ(Cell(0, 1), "");
        ASSERT_EQ(Cell(0, 2), "2");
        Engine().ImageInfo.EffectiveDelay = 0;
        AddDevice(6, 3);
        sim::BootDevice d = Boot->Device(6);
        d.ExpectedImage.assign(Image.begin() + 32, Image.end());
        d.ExpectedBase = kBase + 32;
        Boot->AddDevice(d);
        if (c.Retry) Boot->PushFault({sim::BootFaultKind::RetryRequest, 0x20, 6, static_cast<int>(kBase + 0x10), {0x90}, 1});
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        ASSERT_EQ(RunV03Procedure(Engine(), Views), 0) << Dump();
        EXPECT_EQ(FramesAt(kBase), 0);
        EXPECT_EQ(FramesAt(kBase + 32), c.FramesAtRowTwo);
        EXPECT_EQ(c.Retry, Logged("   ID6: Retry Address: 0x00008010"));
        EXPECT_TRUE(Boot->FlashMatchesImage(6));
        EXPECT_TRUE(Logged("   ID6: Check SUM CRC& Bank Close OK")) << Dump();
        EXPECT_EQ(Engine().DevFinished[6], 1);
    }
}

TEST_F(StepsOverPty, TheLastDeviceFinishedOfEitherFormIsAskedForItsProgress)
{
    Stage(256);
    AddDevice(3, 2);
    AddDevice(6, 2);
    Engine().ProgressId = 99;
    ASSERT_EQ(RunV02Procedure(Engine(), Views), 0) << Dump();
    EXPECT_EQ(Engine().ProgressId, 6);
    int32_t percent = -1;
    ASSERT_EQ(QueryProgress(Engine(), percent, Views.Log), 0);
    EXPECT_GE(percent, 0);
    EXPECT_FALSE(Logged("Error - No Inv ID"));
}

TEST_F(StepsOverPty, DiscoveryForgetsAVersionThatDoesNotComeAndListeningLogsEveryRead)
{
    Stage(128);
    AddDevice(5, 2);
    // A version from an earlier load; this time the software version stays unanswered.
    Engine().DevSwVersion[5][9] = VersionPair{1, 5};
    Boot->PushFault({sim::BootFaultKind::Silence, 0x04, 5, 0, {}, -1});
    EXPECT_EQ(GetDeviceInfo(Engine(), Views), 1);
    EXPECT_EQ(Engine().DevSwVersion[5][9].Major, 0);
    EXPECT_EQ(Engine().DevSwVersion[5][9].Minor, 0);
    Boot->ClearFaults();

    // A quiet bus: three reads, three lines, none counted.
    C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
    ASSERT_EQ(ListenBus(Engine(), 3, 500, Views.Log), 0);
    EXPECT_EQ(CountLogged("   Rx: "), 3);
    EXPECT_EQ(Engine().ForeignReads, 0);
}

// The lines of `want` in this order among the log's lines (others may come between).
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& want)
{
    size_t k = 0;
    for (const std::string& l : lines)
        if (k < want.size() && l == want[k]) ++k;
    return k == want.size();
}

TEST_F(StepsOverPty, BootModeDeviceFirstThenTheOthersAllEndInTheNewVersion)
{
    Stage(256);
    AddDevice(2, 2, {9600}, true);  // found in its bootloader
    AddDevice(4, 2);
    AddDevice(7, 3);
    auto* dev = new vcl::TStringGrid(F);
    dev->RowCount = 4;
    dev->ColCount = 11;
    for (int32_t id : {2, 4, 7}) {
        const int row = id == 2 ? 1 : id == 4 ? 2 : 3;
        Engine().DevGridRow[static_cast<size_t>(id)] = row;
        dev->SetCell(4, row, id == 2 ? "Boot" : "Normal");
        dev->SetCell(10, row, "1.00");
    }
    Views.Dev = dev;

    ASSERT_EQ(RunBootProcedure(Engine(), Views), 0) << Dump();
    EXPECT_EQ(Engine().DevFinished[2], 1);
    EXPECT_EQ(Engine().DevFinished[4], 0) << "a device in its normal firmware waits for the version-2 procedure";
    EXPECT_TRUE(InOrder(UpgradeLog(), {"In Boot Procedure", "Step1 - Check Device", "Step2 - Enter bootloader mode",
                                       "   ID2: Enter bootloader mode1 - OK", "   ID2: Enter bootloader mode2 - OK",
                                       "Step3 - Select Processor", "   ID:2 Select Processor 9 OK",
                                       "Step4 - Select Bank", "   Bank select: 1", "   ID2: Bank select OK",
                                       "Step5 - Programming", "   Total Hex Length: 256", "Step6 - Bank Close",
                                       "   PC_CheckSUM - 0x" + Hex4(Engine().ImageInfo.Crc10),
                                       "   ID2: Check SUM CRC & Bank Close OK", "Step7 - Done",
                                       "   ID2: Done - Bank = 1"}))
        << Dump();

    ASSERT_EQ(RunV02Procedure(Engine(), Views), 0) << Dump();
    EXPECT_EQ(CountLogged("In V02 Procedure"), 1) << "the boot-mode device is no longer selected";
    EXPECT_EQ(Engine().DevFinished[4], 1);

    ASSERT_EQ(RunV03Procedure(Engine(), Views), 0) << Dump();
    EXPECT_TRUE(InOrder(UpgradeLog(), {"In V03 Procedure", "Step1 - Check Device", "Step2 - Enter bootloader mode",
                                       "   ID7: Enter bootloader mode2 - OK", "   ID:7 Select Processor 9 OK",
                                       "   ID7: Bank select OK", "   Total Hex Length: 256",
                                       "   PC_CheckSUM - 0x" + Hex4(Engine().ImageInfo.Crc20),
                                       "   ID7: Check SUM CRC& Bank Close OK", "   ID7: Done - Bank = 1"}))
        << Dump();
    EXPECT_EQ(Engine().ProgressId, 7);

    // Processor 9 runs an internal process after "done": followed as the run follows it.
    int32_t percent = 0;
    for (int round = 0; round < 400 && percent < 100; ++round) {
        ASSERT_EQ(QueryProgress(Engine(), percent, Views.Log), 0);
        if (percent < 100) DelayMs(3000);
    }
    EXPECT_EQ(percent, 100);

    const int32_t newVersion = M.SwMajor * 100 + M.SwMinor;
    for (int32_t id : {2, 4, 7}) {
        SCOPED_TRACE(id);
        const auto u = static_cast<uint8_t>(id);
        const int row = Engine().DevGridRow[static_cast<size_t>(id)];
        EXPECT_TRUE(Boot->FlashMatchesImage(u));
        EXPECT_EQ(FlashOf(u), Image);
        EXPECT_EQ(Boot->Restarts(u), 1);
        EXPECT_FALSE(Boot->InBootloader(u));
        EXPECT_EQ(dev->Cell(4, row), "Normal");
        EXPECT_EQ(dev->Cell(10, row), "Done");
        EXPECT_EQ(Engine().DevSelected[static_cast<size_t>(id)], 0);
        ASSERT_EQ(CheckSoftwareVersion(Engine(), id, newVersion, 9, Views.Log), 0);
        EXPECT_EQ(Engine().DevSwVersion[static_cast<size_t>(id)][9].Major, M.SwMajor);
        EXPECT_EQ(Engine().DevSwVersion[static_cast<size_t>(id)][9].Minor, M.SwMinor);
    }
    // The old version is gone: asking for it fails after its 20 tries.
    EXPECT_EQ(CheckSoftwareVersion(Engine(), 4, 100, 9, Views.Log), 1);
    EXPECT_TRUE(Logged("   ID4: Check SV Error"));
}

TEST_F(StepsOverPty, DeviceRefusesAFlashThatIsNotTheImage)
{
    Stage(256);
    AddDevice(4, 2);
    // The device expects other bytes in its second row: it holds what it was sent and refuses it.
    sim::BootDevice d = Boot->Device(4);
    d.ExpectedImage[40] ^= 0xFF;
    Boot->AddDevice(d);
    EXPECT_EQ(RunV02Procedure(Engine(), Views), 1);
    EXPECT_FALSE(Boot->FlashMatchesImage(4));
    EXPECT_EQ(FlashOf(4), Image);
    EXPECT_EQ(CountLogged("   ID4: Check SUM CRC& Bank Close Error"), 5) << Dump();
    EXPECT_EQ(Engine().DevFinished[4], 0);
    EXPECT_EQ(Engine().DevSelected[4], 1);
}

TEST_F(StepsOverPty, ProgressFollowsEveryRowWhileTheWindowsTimersRun)
{
    Stage(256);  // 8 rows of 32 bytes
    AddDevice(4, 2, {9600}, true);
    Engine().CurrentId = 4;
    ASSERT_EQ(SelectProcessor(Engine(), 4, 9, Views.Log, nullptr), 0);
    ASSERT_EQ(SelectBank(Engine(), 4, kBase, Views.Log), 0);
    auto* bar = new vcl::TProgressBar(F);
    auto* status = C<vcl::TStatusBar>("StatusBar");
    ASSERT_GE(status->PanelCount(), 10);
    Views.Progress = bar;
    Views.Status = status;
    // A timer of the window, sampling what the page shows while the frames go out.
    auto* timer = new vcl::TTimer(F);
    timer->Interval = 10;
    std::vector<int> shown;
    std::set<std::string> addresses;
    int ticks = 0;
    timer->OnTimer = [&](vcl::TObject*) {
        ++ticks;
        if (shown.empty() || shown.back() != bar->Position.Get()) shown.push_back(bar->Position.Get());
        addresses.insert(status->PanelText(9));
    };
    timer->Enabled = true;
    ASSERT_EQ(ProgramImage(Engine(), 1, Views), 0) << Dump();
    timer->Enabled = false;

    // 0 before the first frame, then one step up per row, each seen by the timer.
    ASSERT_EQ(shown.size(), 9u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown.front(), 0);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_LT(shown.back(), 100);
    for (uint32_t row = 0; row < 8; ++row) {
        char text[48];
        std::snprintf(text, sizeof text, "Addr: 0x%08X   Len: 32", kBase + 32 * row);
        EXPECT_EQ(addresses.count(text), 1u) << text;
    }
    // The 8 frames at 50 ms and the 5-s tail: the timer kept its 10-ms beat throughout.
    EXPECT_GE(ticks, (8 * 50 + 5000) / 10 - 10);
    EXPECT_EQ(bar->Position.Get(), 100);
    EXPECT_EQ(status->PanelText(8), "Processing... 100%");
    EXPECT_EQ(status->PanelText(9), "Addr: 0x000080E0   Len: 32");
}

TEST_F(StepsOverPty, EdgeCases)
{
    // No version-3 device: nothing done, nothing logged.
    Stage(128);
    AddDevice(3, 2);
    C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
    ASSERT_EQ(RunV03Procedure(Engine(), Views), 0);
    EXPECT_TRUE(UpgradeLog().empty());

    // Step1 refusals.
    struct HwCase {
        VersionPair Hw;
        int32_t Pid;
        bool InTable;  // the installation's table lists 77 for the image's product
        int Result;
        const char* Line;
    };
    const HwCase hw[] = {
        {{M.HwMajor, M.HwMinor}, static_cast<int32_t>(M.ProductId), false, 0, nullptr},
        {{M.HwMajor + 1, M.HwMinor}, static_cast<int32_t>(M.ProductId), false, 1, "ID3: HW Version No Match"},
        {{M.HwMajor, M.HwMinor + 1}, static_cast<int32_t>(M.ProductId), false, 1, "ID3: HW Version  No Match"},
        {{M.HwMajor, M.HwMinor}, 77, false, 1, "ID3: PID No Match "},
        {{M.HwMajor, M.HwMinor}, 77, true, 0, nullptr},
        {{M.HwMajor, M.HwMinor + 1}, 77, true, 1, "ID3: HW Version  No Match"},
    };
    for (const HwCase& c : hw) {
        Installation().CompatibleProductIds.clear();
        if (c.InTable) Installation().CompatibleProductIds = {{M.ProductId, {76, 77}, {}}};
        Engine().DevHwVersion[3][9] = c.Hw;
        Engine().DevProductId[3] = c.Pid;
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        EXPECT_EQ(CheckDevice(Engine(), Engine().ImageInfo, 3, Views.Log), c.Result);
        if (c.Line) { EXPECT_TRUE(Logged(c.Line)) << c.Line; }
    }
    Installation().CompatibleProductIds.clear();
    Engine().DevHwVersion[3][9] = hw[0].Hw;
    Engine().DevProductId[3] = hw[0].Pid;

    // The pace: the frame's time, the delay, 5 ms for one device and 50 for several.
    EXPECT_EQ(ProgramPaceMs(32, 9600, 0, 1), 45 + 5);
    EXPECT_EQ(ProgramPaceMs(32, 9600, 0, 3) - ProgramPaceMs(32, 9600, 0, 1), 45);
    EXPECT_EQ(ProgramPaceMs(128, 38400, 0, 1), 36 + 5);
    EXPECT_EQ(ProgramPaceMs(128, 0, 10, 1), 15);  // no rate: no division by zero

    // No device left to program.
    Engine().DevStepOk.fill(0);
    EXPECT_EQ(ProgramImage(Engine(), 1, Views), 1);
    EXPECT_TRUE(Logged("   No Inverter to Program"));

    // A program size of 32 or less sends 32-byte blocks; frames pace per device count.
    for (int devices : {1, 2}) {
        Engine().DevStepOk.fill(0);
        Engine().DevStepOk[3] = 1;
        if (devices == 2) {
            AddDevice(8, 2);
            Engine().DevStepOk[8] = 1;
        }
        Engine().ImageInfo.ProgramSize = 16;
        Engine().CurrentId = 3;
        const size_t before = Sim.RequestCount();
        const int64_t start = vcl::GetClock().MonotonicMs();
        ASSERT_EQ(ProgramImage(Engine(), 1, Views), 0);
        const int64_t took = vcl::GetClock().MonotonicMs() - start;
        const auto req = Sim.Requests();
        ASSERT_EQ(req.size(), before + 4);
        EXPECT_EQ(req[before].Bytes.size(), 6u + 4 + 32 + 2);
        // Four frames of 45 ms on the wire, 5 ms (or 50) each, then the 5-s tail.
        const int64_t pace = 4 * (45 + (devices == 1 ? 5 : 50)) + 5000;
        EXPECT_GE(took, pace);
        EXPECT_LT(took, pace + 200);
        EXPECT_EQ(Engine().SentLength, 128);
    }

    // The pace follows the rate the bus runs at: an image rate the bus cannot take (or none)
    // leaves it at 9600, and the frames are paced for 9600.
    for (int32_t rate : {115200, 0}) {
        SCOPED_TRACE(rate);
        Engine().ImageInfo.ImageBaudRate = rate;
        Engine().DevStepOk.fill(0);
        Engine().DevStepOk[3] = 1;
        Engine().DevSelected[8] = 0;
        const int64_t start = vcl::GetClock().MonotonicMs();
        ASSERT_EQ(ProgramImage(Engine(), 1, Views), 0);
        const int64_t took = vcl::GetClock().MonotonicMs() - start;
        EXPECT_GE(took, 4 * (45 + 5) + 5000);
        EXPECT_LT(took, 4 * (45 + 5) + 5000 + 200);
    }

    // An unusual image rate leaves the bus at the rate that entered the bootloader.
    Engine().DevSelected[8] = 0;
    Engine().ImageInfo.ImageBaudRate = 14400;
    Engine().DevStepOk.fill(0);
    ASSERT_EQ(RunDeviceSteps(Engine(), 3, Views), 0) << Dump();
    EXPECT_EQ(Boot->LineBaud(), 9600);
    EXPECT_EQ(FlashOf(3), Image);
}

TEST_F(StepsOverPty, BinImageNeverEntersADeviceOfAnotherProduct)
{
    struct Case {
        const char* What;
        const char* ImagePid;  // the device reports M.ProductId
        bool Silent;           // no answer to the product-ID request
        std::vector<CompatibleProducts> Table;
        std::vector<std::string> Lines;
    };
    const std::string own = "PID: " + std::to_string(M.ProductId);
    const Case cases[] = {
        {"another product", "0x00000063", false, {}, {own, "PID don't match"}},
        {"no answer", nullptr, true, {}, {"Error - Receive"}},
        // Single IDs of the table let a HEX image through Step1, never a BIN image.
        {"listed as a single ID", "0x00000063", false, {{0x63, {M.ProductId}, {}}}, {own, "PID don't match"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Boot->ClearFaults();
        Boot->RemoveDevice(1);
        Sim.ClearRequests();
        Stage(128);
        AddDevice(1, 3, {9600, 19200});  // BIN runs at 19200
        if (c.ImagePid) Engine().ImageInfo.ProductIdText = c.ImagePid;
        if (c.Silent) Boot->PushFault({sim::BootFaultKind::Silence, 0x00, 1, 0, {}, -1});
        Installation().CompatibleProductIds = c.Table;
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        EXPECT_EQ(RunBinProcedure(Engine(), Views), 1);  // nothing left to program
        const auto lines = UpgradeLog();
        auto at = std::search(lines.begin(), lines.end(), c.Lines.begin(), c.Lines.end());
        EXPECT_NE(at, lines.end()) << Dump();
        EXPECT_TRUE(Logged("   No Inverter to Program"));
        EXPECT_EQ(Engine().DevSelected[1], 0);
        EXPECT_FALSE(Boot->InBootloader(1));
        for (const sim::RequestRecord& r : Sim.Requests()) EXPECT_NE(r.Bytes.size() > 5 ? r.Bytes[5] : 0, 0x05);
        EXPECT_TRUE(Boot->Flash(1).empty());
    }
}

TEST_F(StepsOverPty, BinImageOfTheDevicesProductIsProgrammed)
{
    struct Case {
        const char* What;
        uint32_t ImagePid;
        std::vector<CompatibleProducts> Table;
    };
    const Case cases[] = {
        {"its own product", M.ProductId, {}},
        // BIN images are for processor 9: a range of the table counts as over WiFi.
        {"in a range of the table", 0x00055000, {{0x00055000, {}, {{1, 2}, {M.ProductId - 50, M.ProductId + 49}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Boot->RemoveDevice(1);
        Engine().DevFinished.fill(0);
        Installation().CompatibleProductIds = c.Table;
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        Meta m;
        m.ProductId = c.ImagePid;
        const std::vector<uint8_t> file = imagetest::BinWithMeta(m, 2048, 600, 9);
        ASSERT_EQ(LoadBin(file), 0);
        sim::BootDevice d;
        ASSERT_TRUE(sim::ParseBootDevice("1:3", 19200, d));
        d.ProductId = M.ProductId;
        d.Checksum = sim::BootChecksum::SeedChained;
        d.ExpectedImage = file;
        d.ExpectedBase = 0x80000000;
        sim::AddBootDevice(Sim, *Boot, d);
        Engine().DevHwVersion[1][9] = VersionPair{M.HwMajor, M.HwMinor};
        // A second version-3 device, found at 9600: asked for its product there, programmed at 19200.
        Boot->RemoveDevice(5);
        sim::BootDevice second = d;
        second.Id = 5;
        second.Bauds = {9600};
        second.BootBauds = {19200};
        sim::AddBootDevice(Sim, *Boot, second);
        Engine().DevListed[5] = 5;
        Engine().DevSelected[5] = 1;
        Engine().DevBootVersion[5] = 3;
        Engine().DevBaudIndex[5] = 1;
        EXPECT_EQ(RunBinProcedure(Engine(), Views), 0) << Dump();
        EXPECT_EQ(CountLogged("PID: " + std::to_string(M.ProductId)), 2) << Dump();
        EXPECT_FALSE(Logged("PID don't match"));
        for (uint8_t id : {1, 5}) {
            SCOPED_TRACE(int(id));
            EXPECT_TRUE(Boot->FlashMatchesImage(id));
            EXPECT_EQ(Engine().DevFinished[id], 1);
            std::vector<uint8_t> flash;
            for (const auto& [address, bytes] : Boot->Flash(id)) flash.insert(flash.end(), bytes.begin(), bytes.end());
            EXPECT_EQ(flash, file);
        }
        EXPECT_EQ(Boot->LineBaud(), 19200);
    }
}

TEST_F(StepsOverPty, QueryProgressNeedsAFinishedDevice)
{
    int32_t percent = -1;
    EXPECT_EQ(QueryProgress(Engine(), percent, Views.Log), 1);
    EXPECT_TRUE(Logged("Error - No Inv ID"));
}

}  // namespace
