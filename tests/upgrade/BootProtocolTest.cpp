// The bootloader protocol against the test inverter's simulated bootloader: byte-exact requests,
// answers found behind echoes and other frames, refusals, retry requests, the waits of each
// exchange on the virtual clock, and the same frames over TCP on 127.0.0.1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/InstallationSettings.h"
#include "common/Wait.h"
#include "link/Crc.h"
#include "link/HvxClient.h"
#include "link/LinkTestSupport.h"
#include "link/Modbus.h"
#include "sim/BootMarkers.h"
#include "sim/BootloaderHandler.h"
#include "sim/SimClock.h"
#include "sim/SimCrc.h"
#include "sim/SimProgram.h"
#include "sim/Simulator.h"
#include "sim/TcpServer.h"
#include "sim/TestInverter.h"
#include "sim/TransportFaces.h"
#include "upgrade/BootProtocol.h"
#include "vcl/ComCtrls.h"
#include "vcl/Grids.h"

namespace {

using linktest::WithCrc;

// Copies the engine's frame buffer up to FrameLength. Tests compare exactly what the last Build
// call produced, and can check that a refused build left the buffer as it was.
std::vector<uint8_t> Built(const upgradeTool& e)
{
    return std::vector<uint8_t>(e.FrameBuffer, e.FrameBuffer + e.FrameLength);
}

// Takes its first argument by value and appends the second to it, so the caller's vectors stay as
// they were. Used to put a frame header in front of a payload, or several frames one after another
// on the line.
std::vector<uint8_t> Cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Deterministic filler bytes, i * 7 + seed kept to 8 bits: seed 3 gives 03 0A 11 18 … Blocks made
// with different seeds differ, so a flash comparison shows which block landed where.
std::vector<uint8_t> Pattern(int n, int seed)
{
    std::vector<uint8_t> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 7 + seed);
    return v;
}

// Four upper-case hex digits with no prefix, as the log writes checksums: 0x1235 gives "1235".
std::string Hex4(uint16_t v)
{
    char b[8];
    std::snprintf(b, sizeof b, "%04X", v);
    return b;
}

// Starts from default installation settings, then sets loopback as the WiFi module address and the
// simulator's markers as meta markers. The enter-boot frames take their unlock payloads from these
// markers. Every fixture calls this before building frames and restores the defaults in TearDown,
// so the global settings do not carry over into other suites.
void UseTestMarkers()
{
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = "127.0.0.1";
    Installation().MetaStartMarker = sim::kMetaStartMarker;
    Installation().MetaEndMarker = sim::kMetaEndMarker;
}

// Builds the device through the same parser the --boot option uses, at 9600 baud, so the tests
// also exercise that syntax. Device(6, 3, true) parses "6:3:boot". A spec that fails to parse is
// reported by EXPECT_TRUE, and the default device is returned.
sim::BootDevice Device(uint8_t id, int version = 2, bool inBoot = false)
{
    sim::BootDevice d;
    EXPECT_TRUE(sim::ParseBootDevice(std::to_string(id) + ":" + std::to_string(version) + (inBoot ? ":boot" : ""),
                                     9600, d));
    return d;
}

// ---------------------------------------------------------------------------------------------

class BootFrames : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, so every test starts with a fresh engine.
    std::unique_ptr<upgradeTool> E = std::make_unique<upgradeTool>();
    void SetUp() override
    {
        UseTestMarkers();
        // Lists device 5, the ID most frames below are built for.
        E->DevListed[5] = 5;
    }
    void TearDown() override { Installation() = InstallationSettings{}; }
};

TEST_F(BootFrames, EveryRequestByteExact)
{
    using namespace boot;
    const auto start = sim::kMetaStartMarker;
    const auto end = sim::kMetaEndMarker;
    const std::vector<uint8_t> block = Pattern(512, 3);
    struct Case {
        const char* What;
        std::function<int(upgradeTool&)> Build;
        std::vector<uint8_t> Expected;
    };
    // Layout as the expected bytes show it: the target, as its ID followed by 0, or 00 E0 for the
    // group; then FF FF, a length byte that counts the command and its payload, the command, the
    // payload and the CRC. Addresses are sent low byte first: after a leading 00, bank select
    // 0x80001234 is 34 12 00 80. Program frames keep only the low byte of the length: 0x10 counts
    // 1 + 4 + 512 = 517, sent as 5. 0x20 counts 1 + 8 + 512 = 521, sent as 9. The progress query
    // carries a 00 that its length of 1 does not count.
    const Case cases[] = {
        {"version", [](upgradeTool& e) { return BuildQuery(e, 5, CmdVersion); }, WithCrc({5, 0, 0xFF, 0xFF, 1, 0x16})},
        {"product ID", [](upgradeTool& e) { return BuildQuery(e, 5, CmdProductId); }, WithCrc({5, 0, 0xFF, 0xFF, 1, 0x00})},
        {"serial", [](upgradeTool& e) { return BuildQuery(e, 5, CmdSerial); }, WithCrc({5, 0, 0xFF, 0xFF, 1, 0x01})},
        {"model", [](upgradeTool& e) { return BuildQuery(e, 5, CmdModelName); }, WithCrc({5, 0, 0xFF, 0xFF, 1, 0x02})},
        {"hardware", [](upgradeTool& e) { return BuildProcessorRequest(e, 5, CmdHwVersion, 9); },
         WithCrc({5, 0, 0xFF, 0xFF, 2, 0x03, 9})},
        {"software", [](upgradeTool& e) { return BuildProcessorRequest(e, 5, CmdSwVersion, 11); },
         WithCrc({5, 0, 0xFF, 0xFF, 2, 0x04, 11})},
        {"mode 1", [](upgradeTool& e) { return BuildEnterBoot(e, 5, 1); },
         WithCrc(Cat({5, 0, 0xFF, 0xFF, 8, 0x05}, start))},
        {"mode 2", [](upgradeTool& e) { return BuildEnterBoot(e, 5, 2); },
         WithCrc(Cat({5, 0, 0xFF, 0xFF, 8, 0x06}, end))},
        {"select processor", [](upgradeTool& e) { return BuildProcessorRequest(e, kGroupAddress, CmdSelectProcessor, 9); },
         WithCrc({0x00, 0xE0, 0xFF, 0xFF, 2, 0x11, 9})},
        {"bank select", [](upgradeTool& e) { return BuildBankSelect(e, kGroupAddress, 0x80001234); },
         WithCrc({0x00, 0xE0, 0xFF, 0xFF, 6, 0x12, 0x00, 0x34, 0x12, 0x00, 0x80})},
        {"close bank", [](upgradeTool& e) { return BuildCloseBank(e, kGroupAddress, 0x00012345); },
         WithCrc({0x00, 0xE0, 0xFF, 0xFF, 6, 0x13, 0x00, 0x45, 0x23, 0x01, 0x00})},
        {"done", [](upgradeTool& e) { return BuildDone(e, kGroupAddress); }, WithCrc({0x00, 0xE0, 0xFF, 0xFF, 2, 0x14, 0x00})},
        {"progress: 9 bytes, length 1", [](upgradeTool& e) { return BuildProgress(e, 5); },
         WithCrc({5, 0, 0xFF, 0xFF, 1, 0x90, 0x00})},
        {"group frame sent to one device",
         [](upgradeTool& e) { return BuildProcessorRequest(e, kGroupAddress, CmdSelectProcessor, 9) | Retarget(e, 7); },
         WithCrc({7, 0, 0xFF, 0xFF, 2, 0x11, 9})},
        {"0x10 with 512 bytes: length byte 517 & 0xFF",
         [&](upgradeTool& e) { return BuildProgramFrame10(e, 0x80000200, block.data(), 512); },
         WithCrc(Cat({0x00, 0xE0, 0xFF, 0xFF, 5, 0x10, 0x00, 0x02, 0x00, 0x80}, block))},
        {"0x20 with 512 bytes: length byte 521 & 0xFF",
         [&](upgradeTool& e) { return BuildProgramFrame20(e, 0x80000200, 0x80000400, block.data(), 512); },
         WithCrc(Cat({0x00, 0xE0, 0xFF, 0xFF, 9, 0x20, 0x00, 0x02, 0x00, 0x80, 0x00, 0x04, 0x00, 0x80}, block))},
        {"0x20 with 32 bytes", [&](upgradeTool& e) { return BuildProgramFrame20(e, 0x10, 0x30, block.data(), 32); },
         WithCrc(Cat({0x00, 0xE0, 0xFF, 0xFF, 41, 0x20, 0x10, 0, 0, 0, 0x30, 0, 0, 0},
                     std::vector<uint8_t>(block.begin(), block.begin() + 32)))},
    };
    // All cases build into the same engine one after another. Each is checked on both its bytes
    // and FrameLength, so stale bytes left past the end of a shorter frame cannot pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_EQ(c.Build(*E), 0);
        EXPECT_EQ(Built(*E), c.Expected);
        EXPECT_EQ(E->FrameLength, static_cast<int32_t>(c.Expected.size()));
    }
    // A full 0x20 frame is 5 header bytes + 1 command + 8 address bytes + 512 data + 2 CRC = 528,
    // whatever its addresses.
    EXPECT_EQ(BuildProgramFrame20(*E, 0, 0, block.data(), 512), 0);
    EXPECT_EQ(E->FrameLength, 528);
}

TEST_F(BootFrames, TooLongOrUnsetIsRefusedBeforeAnythingIsBuilt)
{
    using namespace boot;
    // A known frame goes into the buffer first, so any later refused build that wrote to it would
    // show up.
    ASSERT_EQ(BuildDone(*E, kGroupAddress), 0);
    const std::vector<uint8_t> before = Built(*E);
    const std::vector<uint8_t> big(600, 0x55);
    // 521 bytes after the command is one more than a full 0x20 frame carries (8 address bytes +
    // 512 data), and it is refused.
    EXPECT_EQ(BuildFrame(*E, kGroupAddress, CmdProgram20, big.data(), 521), 1);
    EXPECT_EQ(BuildProgramFrame20(*E, 0, 0, big.data(), 513), 1);
    // A negative data length is refused the same way as an oversized one.
    EXPECT_EQ(BuildProgramFrame10(*E, 0, big.data(), -1), 1);
    EXPECT_EQ(Built(*E), before);
    // No port: the send of a frame that fits fails on the write; one that does not fit never gets there.
    EXPECT_EQ(SendProgramFrame20(*E, 0, 0, big.data(), 513), 1);
    EXPECT_EQ(Built(*E), before);
    // Unlock payloads come only from the installation: none set, nothing is built.
    Installation().MetaEndMarker.clear();
    EXPECT_EQ(BuildEnterBoot(*E, 5, 2), 1);
    EXPECT_EQ(Built(*E), before);
}

TEST_F(BootFrames, AnswerLengthsCountWhatTheLengthByteLeavesOut)
{
    struct Case {
        std::vector<uint8_t> Head;
        int32_t Length;
    };
    // An answer is FF FF, the ID, 00, the length byte, then that many bytes, then a 2-byte CRC, so
    // the total is 7 + length. Length 1 gives 8, 5 gives 12, 0x11 gives 24 and 6 gives 13.
    // Progress (0x90) and the 0x83/0x84 refusals with length 1 carry one byte the length leaves
    // out, so they total 9. A head that stops before the command gives 0.
    const Case cases[] = {
        {{0xFF, 0xFF, 1, 0, 1, 0x90}, 9},   // progress: the percent is not counted
        {{0xFF, 0xFF, 1, 0, 1, 0x83}, 9},   // hardware refusal: the processor byte
        {{0xFF, 0xFF, 1, 0, 1, 0x84}, 9},   // software refusal
        {{0xFF, 0xFF, 1, 0, 1, 0x80}, 8},   // product-ID refusal
        {{0xFF, 0xFF, 1, 0, 5, 0x90}, 12},  // a retry request
        {{0xFF, 0xFF, 1, 0, 5, 0xA0}, 12},  // a block's acknowledgement
        {{0xFF, 0xFF, 1, 0, 0x11, 0x01}, 24},
        {{0xFF, 0xFF, 1, 0, 6, 0x16}, 13},
        {{0xFF, 0xFF, 1, 0, 1}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boot::AnnouncedFrameLength(c.Head.data(), static_cast<int32_t>(c.Head.size())), c.Length);
}

// ---------------------------------------------------------------------------------------------

// The engine on a copy of the link's port, the simulated bootloader on the pty's far end.
class BootWire : public ::testing::Test {
protected:
    // The simulated bus on the far end of the pty. It owns its handlers once they are added.
    sim::Simulator Sim;
    // Raw pointer into the handler the simulator owns. It stays valid until Sim is destroyed.
    sim::BootloaderHandler* Boot = nullptr;
    std::unique_ptr<Modbus> Link = std::make_unique<Modbus>();
    linktest::LinkWindowFixture Window;
    std::unique_ptr<upgradeTool> E = std::make_unique<upgradeTool>();
    // Set only when Virtual() is true. ScopedClock installs it, so DelayMs and the exchange waits
    // move simulated time instead of real time.
    std::unique_ptr<sim::SimClock> Clock;
    std::unique_ptr<vcl::ScopedClock> UseClock;
    vcl::TRichEdit* Log = nullptr;
    std::string Path;

    void SetUp() override
    {
        UseTestMarkers();
        // The handler is added before Start so that it is in place when the simulator begins
        // serving the pty.
        Path = Sim.OpenPty();
        auto handler = std::make_unique<sim::BootloaderHandler>(Path);
        Boot = handler.get();
        Sim.AddHandler(std::move(handler));
        Sim.Start();
        Window.Attach(*Link);
        ASSERT_EQ(OpenSerialPort(*Link, Path, Window.Bar), 0);
        // The engine attaches to the link's port only after the port is open and set to 9600, so
        // its copy takes that state.
        ASSERT_EQ(SetBaudShift(*Link, 1), 0);  // 9600
        AttachEnginePort(*E, *Link);
        // Lists every ID from 1 up to kUpgradeIds - 1 at its own index, so any device a test adds
        // is one the engine may address. ID 0 is left out.
        for (int id = 1; id < kUpgradeIds; ++id) E->DevListed[static_cast<size_t>(id)] = static_cast<uint8_t>(id);
        Log = Window.Events;
        if (Virtual()) {
            // The clock is bound to this simulator, so each step of virtual time also lets the
            // simulator take and answer frames.
            Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
            UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
        }
    }
    void TearDown() override
    {
        // The clock is uninstalled before the port closes and the simulator stops, so nothing
        // still running waits on a clock that is about to be destroyed.
        UseClock.reset();
        Link->SerialPort.Close();
        Sim.Stop();
        Installation() = InstallationSettings{};
    }
    // Overridden to false by the real-time fixture, which then runs on the wall clock and a line
    // paced at its rate.
    virtual bool Virtual() const { return true; }

    // Registers the device with both the simulator and the bootloader handler, so it answers
    // Modbus as well as the bootloader protocol.
    void Add(const sim::BootDevice& d) { sim::AddBootDevice(Sim, *Boot, d); }
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < Log->Lines->Count(); ++i) out.push_back(Log->Lines->Strings(i));
        return out;
    }
    bool Logged(const std::string& line) const
    {
        const auto lines = LogLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The raw bytes of each frame the simulator received, in the order they arrived.
    std::vector<std::vector<uint8_t>> Wire() const
    {
        std::vector<std::vector<uint8_t>> frames;
        for (const sim::RequestRecord& r : Sim.Requests()) frames.push_back(r.Bytes);
        return frames;
    }
    // Whatever the engine's port read last. Check functions parse this buffer without sending
    // anything.
    std::vector<uint8_t> RxBytes() const
    {
        return std::vector<uint8_t>(E->EnginePort.RxBuffer, E->EnginePort.RxBuffer + E->EnginePort.RxCount);
    }
    // Bytes a device (or another master) sends unasked, read as the engine reads them.
    void Receive(const std::vector<uint8_t>& bytes)
    {
        // Writes the bytes from the device's side. The 20-ms wait lets them cross the pty, and a
        // single immediate read then puts them in the engine's receive buffer.
        Sim.SendRaw(bytes);
        DelayMs(20);
        ASSERT_EQ(E->EnginePort.ReadNow(), 0);
    }
    // Runs one exchange with the waits and attempt count of its row, calling found for each
    // answer. The result is 0 once found returns 0; found returning 1 every time uses up every
    // attempt and yields 1.
    int Run(boot::Exchange row, const std::function<int()>& found) { return RunExchange(*E, row, Log, found); }
};

TEST_F(BootWire, DiscoveryAnswersAndRefusals)
{
    using namespace boot;
    sim::BootDevice d = Device(5);
    d.ProductId = 0x00012345;
    d.Serial = "SN0123456789ABCD";
    d.ModelName = "MODELNAME-LONG16";
    d.Hardware = {{9, {2, 3}}};
    d.Software = {{9, {1, 5}}};
    struct Case {
        const char* What;
        uint8_t Command;
        bool Refuse;
        std::function<void(const upgradeTool&)> Check;
    };
    const Case cases[] = {
        {"product ID", CmdProductId, false, [](const upgradeTool& e) { EXPECT_EQ(e.DevProductId[5], 0x12345); }},
        {"product ID refused", CmdProductId, true, [](const upgradeTool& e) { EXPECT_EQ(e.DevProductId[5], 0); }},
        {"serial: 16 characters", CmdSerial, false,
         [](const upgradeTool& e) { EXPECT_STREQ(e.DevSerial[5].data(), "SN0123456789ABCD"); }},
        {"serial refused", CmdSerial, true, [](const upgradeTool& e) { EXPECT_STREQ(e.DevSerial[5].data(), std::string(16, 'x').c_str()); }},
        {"model: the first 10", CmdModelName, false, [](const upgradeTool& e) { EXPECT_STREQ(e.DevModelName[5].data(), "MODELNAME-"); }},
        {"model refused", CmdModelName, true, [](const upgradeTool& e) { EXPECT_STREQ(e.DevModelName[5].data(), "xxxxxxxxxx"); }},
        {"hardware", CmdHwVersion, false, [](const upgradeTool& e) {
             EXPECT_EQ(e.DevHwVersion[5][9].Major, 2);
             EXPECT_EQ(e.DevHwVersion[5][9].Minor, 3);
         }},
        {"hardware refused: 120.120", CmdHwVersion, true, [](const upgradeTool& e) {
             EXPECT_EQ(e.DevHwVersion[5][9].Major, 120);
             EXPECT_EQ(e.DevHwVersion[5][9].Minor, 120);
         }},
        {"software", CmdSwVersion, false, [](const upgradeTool& e) {
             EXPECT_EQ(e.DevSwVersion[5][9].Major, 1);
             EXPECT_EQ(e.DevSwVersion[5][9].Minor, 5);
         }},
        {"software refused: 0.0", CmdSwVersion, true, [](const upgradeTool& e) {
             EXPECT_EQ(e.DevSwVersion[5][9].Major, 0);
             EXPECT_EQ(e.DevSwVersion[5][9].Minor, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case works on its own copy of the device, with only this case's command refused.
        sim::BootDevice dev = d;
        if (c.Refuse) dev.Refuse = {c.Command};
        Add(dev);
        // Preset to 7.7 so that the refused software case shows the stored value really being
        // overwritten, with 0.0.
        E->DevSwVersion[5][9] = VersionPair{7, 7};
        E->Tries = E->Failures = 0;
        if (c.Command == CmdHwVersion || c.Command == CmdSwVersion) ASSERT_EQ(BuildProcessorRequest(*E, 5, c.Command, 9), 0);
        else ASSERT_EQ(BuildQuery(*E, 5, c.Command), 0);
        ASSERT_EQ(Transact(*E, 5, 200, Log), 0);
        // A refusal is still a well-formed answer: one try and no failure, in the refusal cases as
        // in the others.
        EXPECT_EQ(E->Tries, 1);
        EXPECT_EQ(E->Failures, 0);
        // The stored values show the refusal placeholders: product ID 0, 16 'x' for the serial, 10
        // 'x' for the model, 120.120 for hardware and 0.0 for software. A model answer keeps only
        // its first 10 characters.
        EXPECT_EQ(StoreDiscoveryAnswer(*E, 5, c.Command, 9), 0);
        c.Check(*E);
    }
    // The version of the bootloader protocol.
    Add(Device(6, 3));
    ASSERT_EQ(BuildQuery(*E, 6, CmdVersion), 0);
    // Two attempts here with a 200-ms pause. The waits test below shows the second argument
    // counting attempts.
    ASSERT_EQ(Transact(*E, 2, 200, Log), 0);
    EXPECT_EQ(BootVersionAnswer(*E, 6), 3);
    // The buffer holds device 6's answer, so asking for device 5's version finds none.
    EXPECT_EQ(BootVersionAnswer(*E, 5), -1);
    // The reads are logged as hexadecimal.
    EXPECT_TRUE(Logged("   Rx: FF FF 06 00 06 16 03 00 00 00 00 " + [&] {
        const auto rx = RxBytes();
        char b[16];
        std::snprintf(b, sizeof b, "%02X %02X ", rx[11], rx[12]);
        return std::string(b);
    }()));
}

TEST_F(BootWire, TransactNeedsABlockThatEndsInItsOwnCrc)
{
    using namespace boot;
    struct Case {
        const char* What;
        sim::BootFault Fault;
        int Result;
        int Tries;
        int Failures;
    };
    const std::vector<uint8_t> other = sim::BootAnswer(9, 0x00, {1, 2, 3, 4});
    // The last field of a fault is how many answers it spoils: 1 only the first, -1 every one. A
    // fault with 0 there is not pushed at all. Transact accepts only a block that ends in a valid
    // CRC of its own, so an echo or a foreign frame in front, or junk behind, fails all five tries
    // just as silence does.
    const Case cases[] = {
        {"clean", sim::BootFault{sim::BootFaultKind::After, -1, 0, 0, {}, 0}, 0, 1, 0},
        {"a valid answer followed by junk", sim::BootFault{sim::BootFaultKind::After, -1, 0, 0, {0x11, 0x22}, -1}, 1, 5, 5},
        {"an echo in front", sim::BootFault{sim::BootFaultKind::Echo, -1, 0, 0, {}, -1}, 1, 5, 5},
        {"another device's frame in front", sim::BootFault{sim::BootFaultKind::OtherFirst, -1, 0, 0, other, -1}, 1, 5, 5},
        {"bad CRC", sim::BootFault{sim::BootFaultKind::BadCrc, -1, 0, 0, {}, -1}, 1, 5, 5},
        {"five bytes", sim::BootFault{sim::BootFaultKind::Short, -1, 0, 5, {}, -1}, 1, 5, 5},
        {"silence", sim::BootFault{sim::BootFaultKind::Silence, -1, 0, 0, {}, -1}, 1, 5, 5},
        {"bad CRC once, then good", sim::BootFault{sim::BootFaultKind::BadCrc, -1, 0, 0, {}, 1}, 0, 2, 1},
    };
    Add(Device(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Boot->ClearFaults();
        if (c.Fault.Times != 0) Boot->PushFault(c.Fault);
        E->Tries = E->Failures = 0;
        ASSERT_EQ(BuildQuery(*E, 5, CmdProductId), 0);
        EXPECT_EQ(Transact(*E, 5, 200, Log), c.Result);
        EXPECT_EQ(E->Tries, c.Tries);
        EXPECT_EQ(E->Failures, c.Failures);
        // Drains whatever a fault left on the line, so it does not land in the next case's read.
        DelayMs(100);
        E->EnginePort.ReadNow();
    }
}

TEST_F(BootWire, ScannedAnswersAreFoundBehindEchoesAndOtherFrames)
{
    const std::vector<uint8_t> otherDone = sim::BootAnswer(7, 0x14, {1});
    struct Case {
        const char* What;
        std::vector<sim::BootFault> Faults;
        int Result;
        const char* Line;
    };
    // Unlike Transact, the enter-boot check scans the read for its answer behind an echo, another
    // device's frame or noise behind it. It needs FF FF in both of the first two bytes, a zero
    // high ID byte and a good CRC. The refused answer (0x85) is logged as ERROR. A malformed
    // answer fails without logging any enter-bootloader line.
    const Case cases[] = {
        {"plain", {}, 0, "   ID5: Enter bootloader mode1 - OK"},
        {"echo", {{sim::BootFaultKind::Echo, 0x05, 0, 0, {}, 1}}, 0, "   ID5: Enter bootloader mode1 - OK"},
        {"another device first", {{sim::BootFaultKind::OtherFirst, 0x05, 0, 0, sim::BootAnswer(6, 0x05, {}), 1}}, 0,
         "   ID5: Enter bootloader mode1 - OK"},
        {"noise after", {{sim::BootFaultKind::After, 0x05, 0, 0, {0xFF, 0x00, 0xFF}, 1}}, 0,
         "   ID5: Enter bootloader mode1 - OK"},
        {"refused", {{sim::BootFaultKind::Replace, 0x05, 0, 0, sim::BootAnswer(5, 0x85, {}), 1}}, 1,
         "   ID5: Enter bootloader mode1 - ERROR"},
        {"FF only in byte 0", {{sim::BootFaultKind::Replace, 0x05, 0, 0, WithCrc({0xFF, 0xFE, 5, 0, 1, 0x05}), 1}}, 1, nullptr},
        {"FF only in byte 1", {{sim::BootFaultKind::Replace, 0x05, 0, 0, WithCrc({0xFE, 0xFF, 5, 0, 1, 0x05}), 1}}, 1, nullptr},
        {"high ID byte set", {{sim::BootFaultKind::Replace, 0x05, 0, 0, WithCrc({0xFF, 0xFF, 5, 1, 1, 0x05}), 1}}, 1, nullptr},
        {"bad CRC", {{sim::BootFaultKind::BadCrc, 0x05, 0, 0, {}, 1}}, 1, nullptr},
        {"short", {{sim::BootFaultKind::Short, 0x05, 0, 7, {}, 1}}, 1, nullptr},
        {"silence", {{sim::BootFaultKind::Silence, 0x05, 0, 0, {}, 1}}, 1, nullptr},
    };
    Add(Device(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Log->Lines->Clear();
        Boot->ClearFaults();
        for (const sim::BootFault& f : c.Faults) Boot->PushFault(f);
        EXPECT_EQ(EnterBootMode1(*E, 5, Log), c.Result);
        if (c.Line) EXPECT_TRUE(Logged(c.Line));
        else
            for (const std::string& l : LogLines()) EXPECT_EQ(l.find("Enter bootloader"), std::string::npos) << l;
        DelayMs(100);
        E->EnginePort.ReadNow();
    }
    // A wrong unlock payload is refused by the device itself.
    Installation().MetaEndMarker = sim::kMetaStartMarker;
    Log->Lines->Clear();
    EXPECT_EQ(EnterBootMode2(*E, 5, Log), 1);
    EXPECT_TRUE(Logged("   ID5: Enter bootloader mode2 - ERROR"));
    EXPECT_FALSE(Boot->InBootloader(5));
    // Done found behind another device's done answer.
    Installation().MetaEndMarker = sim::kMetaEndMarker;
    ASSERT_EQ(EnterBootMode1(*E, 5, Log), 0);
    ASSERT_EQ(EnterBootMode2(*E, 5, Log), 0);
    // Two stray bytes and device 7's done answer come before device 5's own, which carries bank 2.
    // The check finds device 5's answer.
    Receive(Cat(Cat({0x05, 0x00}, otherDone), sim::BootAnswer(5, 0x14, {2})));
    EXPECT_EQ(CheckDoneReply(*E, 5, Log), 0);
    EXPECT_TRUE(Logged("   ID5: Done - Bank = 2"));
    // A lone 00, then a head whose second byte is FE instead of FF: nothing qualifies as a done
    // answer.
    Receive(Cat({0x00}, {0xFF, 0xFE, 5, 0, 2, 0x14}));
    EXPECT_EQ(CheckDoneReply(*E, 5, Log), 1);
}

// One device taken through its bootloader: modes, processor, bank, blocks, checksum, done, progress.
TEST_F(BootWire, WholeUpgradeAgainstTheSimulatedBootloader)
{
    using namespace boot;
    struct Case {
        const char* What;
        int Variant;  // 0x10 or 0x20
        sim::BootChecksum Chaining;
    };
    const Case cases[] = {
        {"all rows, concatenated checksum", 0x10, sim::BootChecksum::Concatenated},
        {"numbered rows, BIN seed chaining", 0x20, sim::BootChecksum::SeedChained},
    };
    // Incremented before use, so the first case runs on device 5 and the second on device 6, each
    // with fresh bootloader state.
    uint8_t id = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ++id;
        // Variant 0x10 runs on a protocol-2 bootloader and variant 0x20 on protocol 3.
        sim::BootDevice d = Device(id, c.Variant == 0x10 ? 2 : 3);
        d.Checksum = c.Chaining;
        d.ProgressMsPerPercent = 100;
        Add(d);
        Log->Lines->Clear();
        const std::string tag = "   ID" + std::to_string(id);
        EXPECT_EQ(Sim.Holding(id, 801), 1);  // normal firmware: Modbus register 802
        ASSERT_EQ(EnterBootMode1(*E, id, Log), 0);
        ASSERT_EQ(EnterBootMode2(*E, id, Log), 0);
        EXPECT_TRUE(Logged(tag + ": Enter bootloader mode1 - OK"));
        EXPECT_TRUE(Logged(tag + ": Enter bootloader mode2 - OK"));
        EXPECT_TRUE(Boot->InBootloader(id));

        ASSERT_EQ(BuildProcessorRequest(*E, kGroupAddress, CmdSelectProcessor, 9), 0);
        // In variant 0x20 the group-addressed select is rewritten to the device's own ID and run
        // with the per-device timing. Variant 0x10 sends it to the group.
        if (c.Variant == 0x20) {
            ASSERT_EQ(Retarget(*E, id), 0);
        }
        ASSERT_EQ(Run(c.Variant == 0x20 ? Exchange::SelectEach : Exchange::SelectOne,
                           [&] { return CheckSelectProcessorReply(*E, id); }),
                  0);
        EXPECT_EQ(Boot->ProcessorSelected(id), 9);

        ASSERT_EQ(BuildBankSelect(*E, kGroupAddress, 0x80000000), 0);
        ASSERT_EQ(Run(Exchange::BankSelectOne, [&] { return CheckBankSelectReply(*E, id, Log); }), 0);
        EXPECT_TRUE(Logged("   Bank select: 1"));
        EXPECT_TRUE(Logged("   This Device Starts address: 0x80000000"));

        const std::vector<uint8_t> b0 = Pattern(512, 1), b1 = Pattern(512, 2);
        // Counting the requests from here lets the two program frames be picked out of the wire
        // record.
        const size_t before = Sim.RequestCount();
        if (c.Variant == 0x10) {
            ASSERT_EQ(SendProgramFrame10(*E, 0x80000000, b0.data(), 512), 0);
            // A pause between the two blocks lets the device take the first before the second
            // arrives.
            DelayMs(600);
            ASSERT_EQ(SendProgramFrame10(*E, 0x80000200, b1.data(), 512), 0);
        } else {
            ASSERT_EQ(SendProgramFrame20(*E, 0x80000000, 0x80000200, b0.data(), 512), 0);
            DelayMs(600);
            ASSERT_EQ(SendProgramFrame20(*E, 0x80000200, 0x80000400, b1.data(), 512), 0);
        }
        DelayMs(600);
        const auto wire = Wire();
        ASSERT_EQ(wire.size(), before + 2);
        // Whole frames of 524 or 528 bytes reached the device, with the truncated length byte.
        EXPECT_EQ(wire[before].size(), c.Variant == 0x10 ? 524u : 528u);
        // The length byte keeps only the low byte of 517 or 521, yet each frame reached the device
        // whole.
        EXPECT_EQ(wire[before][4], c.Variant == 0x10 ? 5 : 9);
        EXPECT_TRUE(sim::CrcOk(wire[before + 1].data(), wire[before + 1].size()));
        const auto flash = Boot->Flash(id);
        ASSERT_EQ(flash.size(), 2u);
        EXPECT_EQ(flash.at(0x80000000), b0);
        EXPECT_EQ(flash.at(0x80000200), b1);

        const std::vector<uint8_t> all = Cat(b0, b1);
        // Concatenated: one CRC over all 1024 bytes. Seed-chained: the CRC of b0 from 0xFFFF, used
        // as the seed for the CRC of b1.
        const uint16_t expected = c.Chaining == sim::BootChecksum::Concatenated
                                      ? Crc16Modbus(all.data(), 1024)
                                      : Crc16ModbusSeed(b1.data(), 512, Crc16ModbusSeed(b0.data(), 512, 0xFFFF));
        // Closes the bank with the 1024 bytes that were sent. The device's checksum must equal
        // expected, and the value is logged.
        ASSERT_EQ(BuildCloseBank(*E, kGroupAddress, 1024), 0);
        ASSERT_EQ(Run(Exchange::CloseBank, [&] { return CheckCloseBankReply(*E, id, expected, Log); }), 0);
        EXPECT_TRUE(Logged(tag + ": INV_CheckSUM - 0x" + Hex4(expected)));

        ASSERT_EQ(BuildDone(*E, kGroupAddress), 0);
        ASSERT_EQ(Run(Exchange::Done, [&] { return CheckDoneReply(*E, id, Log); }), 0);
        EXPECT_TRUE(Logged(tag + ": Done - Bank = 1"));

        // The internal process reports its progress rising with time, then the device restarts.
        int32_t first = -1, later = -1, last = -1;
        // At 100 ms per percent the device reaches 100 % about 10 s after done. The queries at
        // about 0 s, 5 s and 11 s read a low value, a middle one and 100. By then the device has
        // left its bootloader and answers register 802 in normal firmware again.
        ASSERT_EQ(QueryProgressOnce(*E, id, first, Log), 0);
        DelayMs(5000);
        ASSERT_EQ(QueryProgressOnce(*E, id, later, Log), 0);
        DelayMs(6000);
        ASSERT_EQ(QueryProgressOnce(*E, id, last, Log), 0);
        EXPECT_LT(first, 10);
        EXPECT_GT(later, first);
        EXPECT_LT(later, 100);
        EXPECT_EQ(last, 100);
        EXPECT_FALSE(Boot->InBootloader(id));
        EXPECT_EQ(Sim.Holding(id, 801), 1);
    }
}

// Several devices on one bus: each step addressed to each by its ID, the blocks to the group.
TEST_F(BootWire, GroupFramesReachEveryDeviceInItsBootloader)
{
    using namespace boot;
    // Devices 5 and 6 start in their bootloaders. Device 7 runs normal firmware, so it takes no
    // blocks.
    for (uint8_t id : {5, 6}) Add(Device(id, 3, true));
    Add(Device(7, 3));  // normal firmware: takes no blocks
    for (int id : {5, 6}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(BuildProcessorRequest(*E, kGroupAddress, CmdSelectProcessor, 9), 0);
        // Processor and bank select are sent to each device by its own ID, so each answer can be
        // checked separately.
        ASSERT_EQ(Retarget(*E, id), 0);
        ASSERT_EQ(Run(Exchange::SelectEach, [&] { return CheckSelectProcessorReply(*E, id); }), 0);
        ASSERT_EQ(BuildBankSelect(*E, kGroupAddress, 0x80000000), 0);
        ASSERT_EQ(Retarget(*E, id), 0);
        ASSERT_EQ(Run(Exchange::BankSelectEach, [&] { return CheckBankSelectReply(*E, id, Log); }), 0);
    }
    const std::vector<uint8_t> block = Pattern(512, 6);
    // A single group-addressed block reaches both devices that are in their bootloaders.
    ASSERT_EQ(SendProgramFrame20(*E, 0x80000000, 0x80000200, block.data(), 512), 0);
    DelayMs(700);
    for (uint8_t id : {5, 6}) {
        const auto flash = Boot->Flash(id);
        ASSERT_EQ(flash.size(), 1u) << int(id);
        EXPECT_EQ(flash.at(0x80000000), block);
    }
    EXPECT_TRUE(Boot->Flash(7).empty());
    // The checksum of each, asked by its ID.
    const uint16_t expected = Crc16Modbus(block.data(), 512);
    for (int id : {5, 6}) {
        ASSERT_EQ(BuildCloseBank(*E, kGroupAddress, 512), 0);
        ASSERT_EQ(Retarget(*E, id), 0);
        EXPECT_EQ(Run(Exchange::CloseBank, [&] { return CheckCloseBankReply(*E, id, expected, Log); }), 0);
    }
}

TEST_F(BootWire, ChecksumMismatchAndRefusalAreNotAccepted)
{
    using namespace boot;
    Add(Device(5, 2, true));
    // The close-bank answer carries a 0, then the sum low byte first: 34 12 is 0x1234 and matches.
    Receive(sim::BootAnswer(5, 0x13, {0, 0x34, 0x12}));
    EXPECT_EQ(CheckCloseBankReply(*E, 5, 0x1234, Log), 0);
    // A sum one off is rejected, and the value the device gave is logged.
    Receive(sim::BootAnswer(5, 0x13, {0, 0x35, 0x12}));
    EXPECT_EQ(CheckCloseBankReply(*E, 5, 0x1234, Log), 1);
    EXPECT_TRUE(Logged("   ID5: INV_CheckSUM - 0x1235"));
    // 0x93 is the close-bank command with its high bit set, a refusal. It is rejected even though
    // its sum matches.
    Receive(sim::BootAnswer(5, 0x93, {0, 0x34, 0x12}));
    EXPECT_EQ(CheckCloseBankReply(*E, 5, 0x1234, Log), 1);
    // Bank select and select processor need their own ID, length and command.
    Receive(sim::BootAnswer(6, 0x11, {0}));
    EXPECT_EQ(CheckSelectProcessorReply(*E, 5), 1);
    // Device 5's answer is found behind device 6's.
    Receive(Cat(sim::BootAnswer(6, 0x11, {0}), sim::BootAnswer(5, 0x11, {0})));
    EXPECT_EQ(CheckSelectProcessorReply(*E, 5), 0);
    // A bank-select answer with only 4 payload bytes (length 5) is rejected. The TCP test shows
    // the full answer with length 6.
    Receive(sim::BootAnswer(5, 0x12, {1, 0, 0, 0}));
    EXPECT_EQ(CheckBankSelectReply(*E, 5, Log), 1);
}

TEST_F(BootWire, RetryRequests)
{
    using namespace boot;
    // Grid rows 1 to 4 hold the row numbers in column 0 and the 512-byte row addresses in column
    // 1. CheckRetryRequest returns the row whose range holds the requested address, 0 when it
    // ignores the request, and -1 when no row holds the address.
    auto* grid = new vcl::TStringGrid(Window.Form.get());
    grid->RowCount = 6;
    grid->ColCount = 4;
    const char* rows[] = {"80000000", "80000200", "80000400", "80000600"};
    for (int r = 1; r <= 4; ++r) grid->SetCell(1, r, rows[r - 1]);
    for (int r = 1; r <= 4; ++r) grid->SetCell(0, r, std::to_string(r));
    for (int id : {5, 6, 7}) {
        E->DevSelected[static_cast<size_t>(id)] = 1;
        E->DevStepOk[static_cast<size_t>(id)] = 1;
        E->DevBootVersion[static_cast<size_t>(id)] = 3;
    }
    // Device 6 is ignored as not selected. Device 7, running protocol 2, counts only as the
    // current device in variant 1.
    E->DevSelected[6] = 0;           // not selected
    E->DevBootVersion[7] = 2;        // version 2: only as the current device of variant 1
    E->CurrentId = 5;

    // Scripted by the device after a programming frame.
    Add(Device(5, 3, true));
    ASSERT_EQ(BuildProcessorRequest(*E, kGroupAddress, CmdSelectProcessor, 9), 0);
    ASSERT_EQ(Run(Exchange::SelectOne, [&] { return CheckSelectProcessorReply(*E, 5); }), 0);
    ASSERT_EQ(BuildBankSelect(*E, kGroupAddress, 0x80000000), 0);
    ASSERT_EQ(Run(Exchange::BankSelectOne, [&] { return CheckBankSelectReply(*E, 5, Log); }), 0);
    // After the next 0x20 frame, device 5 asks for the block at 0x80000200 again, that is grid row
    // 2.
    Boot->PushFault({sim::BootFaultKind::RetryRequest, 0x20, 5, static_cast<int>(0x80000200u), {}, 1});
    const auto block = Pattern(64, 9);
    ASSERT_EQ(SendProgramFrame20(*E, 0x80000400, 0x80000600, block.data(), 64), 0);
    DelayMs(200);
    ASSERT_EQ(E->EnginePort.ReadNow(), 0);
    // The retry address is kept in the engine and logged with the device's ID.
    EXPECT_EQ(CheckRetryRequest(*E, 0, grid, Log), 2);
    EXPECT_EQ(E->RetryAddress, 0x80000200u);
    EXPECT_TRUE(Logged("   ID5: Retry Address: 0x80000200"));

    struct Case {
        const char* What;
        std::vector<uint8_t> Bytes;
        int Variant;
        int Row;
    };
    // 0x80000410 falls inside row 3's range, 0x80000400 to 0x800005FF. A request for address 0 is
    // skipped, so a real request behind it still counts. An address below the first row gives 0,
    // but one beyond the last row gives -1. A request with a bad CRC, or with FF in only one of
    // its first two bytes, is ignored. An echo in front of a request does not hide it.
    const Case cases[] = {
        {"0xA0 request", sim::BootRetryRequest(5, 0x80000400, 0xA0), 0, 3},
        {"address inside a row", sim::BootRetryRequest(5, 0x80000410), 0, 3},
        {"address 0", sim::BootRetryRequest(5, 0), 0, 0},
        {"address 0, then a real one", Cat(sim::BootRetryRequest(5, 0), sim::BootRetryRequest(5, 0x80000600)), 0, 4},
        {"unselected device", sim::BootRetryRequest(6, 0x80000200), 0, 0},
        {"version 2 device in variant 0", sim::BootRetryRequest(7, 0x80000200), 0, 0},
        {"not the current device in variant 1", sim::BootRetryRequest(7, 0x80000200), 1, 0},
        {"the current device in variant 1", sim::BootRetryRequest(5, 0x80000200), 1, 2},
        {"before the first row", sim::BootRetryRequest(5, 0x7FFFFF00), 0, 0},
        {"no row holds it", sim::BootRetryRequest(5, 0x90000000), 0, -1},
        {"bad CRC", [] {
             auto r = sim::BootRetryRequest(5, 0x80000200);
             r.back() ^= 1;
             return r;
         }(), 0, 0},
        {"behind an echo", Cat(WithCrc({0x00, 0xE0, 0xFF, 0xFF, 2, 0x14, 0}), sim::BootRetryRequest(5, 0x80000200)), 0, 2},
        {"FF only once", [] {
             auto r = sim::BootRetryRequest(5, 0x80000200);
             r[0] = 0x00;
             return r;
         }(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts with zero retries counted, so the per-device limit tested below does
        // not build up across cases.
        E->DevRetryCount.fill(0);
        Receive(c.Bytes);
        EXPECT_EQ(CheckRetryRequest(*E, c.Variant, grid, Log), c.Row);
    }
    // The 21st request of one device is ignored; another device's still counts.
    E->DevRetryCount.fill(0);
    // Twenty requests from one device are each honoured. The 21st is ignored, while device 6's
    // first still counts.
    for (int i = 1; i <= 20; ++i) {
        Receive(sim::BootRetryRequest(5, 0x80000200));
        EXPECT_EQ(CheckRetryRequest(*E, 0, grid, Log), 2) << i;
    }
    Receive(sim::BootRetryRequest(5, 0x80000200));
    EXPECT_EQ(CheckRetryRequest(*E, 0, grid, Log), 0);
    E->DevSelected[6] = 1;
    E->DevStepOk[6] = 1;
    E->DevBootVersion[6] = 3;
    Receive(sim::BootRetryRequest(6, 0x80000200));
    EXPECT_EQ(CheckRetryRequest(*E, 0, grid, Log), 2);
}

// The waits of each exchange as the virtual clock records them: the device is silent, so every
// attempt is used.
TEST_F(BootWire, WaitsOfEachExchange)
{
    using namespace boot;
    struct Case {
        const char* What;
        boot::Exchange Row;
        int Attempts;
        int64_t Interval;  // between two writes
        int64_t Total;
    };
    // Each row's attempts and gap between writes, traced on the virtual clock. Entering the boot
    // mode is a single 140-ms attempt. Selecting each device waits 1000 + 60000 + 2000 = 63000 ms
    // per attempt, five times. The version check makes 20 attempts of 550 ms.
    const Case cases[] = {
        {"0x05", Exchange::EnterMode, 1, 0, 140},
        {"0x11 one device", Exchange::SelectOne, 5, 2220, 5 * 2220},
        {"0x11 each device", Exchange::SelectEach, 5, 1000 + 60000 + 2000, 5 * 63000},
        {"0x12 one device", Exchange::BankSelectOne, 5, 10020, 5 * 10020},
        {"0x12 each device", Exchange::BankSelectEach, 5, 10000, 5 * 10000},
        {"0x13", Exchange::CloseBank, 5, 520, 5 * 520},
        {"0x14", Exchange::Done, 5, 220, 5 * 220},
        {"0x90", Exchange::Progress, 5, 220, 5 * 220},
        {"0x04 version check", Exchange::VersionCheck, 20, 550, 20 * 550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Sim.ClearRequests();
        ASSERT_EQ(BuildDone(*E, 42), 0);  // nobody is 42
        const int64_t start = vcl::GetClock().MonotonicMs();
        // found always fails, so every attempt of the row is used and the full wait is measured.
        EXPECT_EQ(Run(c.Row, [] { return 1; }), 1);
        EXPECT_EQ(vcl::GetClock().MonotonicMs() - start, c.Total);
        const auto requests = Sim.Requests();
        ASSERT_EQ(requests.size(), static_cast<size_t>(c.Attempts));
        // The simulator takes a frame at the first clock step (a 10-ms wait step) that finds it on the line.
        for (size_t i = 1; i < requests.size(); ++i) EXPECT_NEAR(requests[i].TimeMs - requests[i - 1].TimeMs, c.Interval, 10) << i;
    }
    // Transact: 30 before each write, 50 per earlier attempt and 120 after it; the pause only after
    // a block that came but failed its CRC.
    ASSERT_EQ(SetBaudShift(*Link, 1), 0);  // the version check left the line elsewhere
    for (bool badCrc : {false, true}) {
        SCOPED_TRACE(badCrc ? "bad CRC" : "silence");
        Boot->ClearFaults();
        Add(Device(5));
        if (badCrc) Boot->PushFault({sim::BootFaultKind::BadCrc, -1, 0, 0, {}, -1});
        else Boot->PushFault({sim::BootFaultKind::Silence, -1, 0, 0, {}, -1});
        Sim.ClearRequests();
        ASSERT_EQ(BuildQuery(*E, 5, CmdProductId), 0);
        const int64_t start = vcl::GetClock().MonotonicMs();
        EXPECT_EQ(Transact(*E, 5, 200, Log), 1);
        const int64_t pause = badCrc ? 200 : 0;
        // The write of attempt k (counting from 0) is followed by 120 + 50·k ms. With silence the
        // gaps are 150, 200, 250 and 300 ms, and the total is 5·150 + 50·10 = 1250 ms. A bad CRC
        // adds its 200-ms pause to every attempt: 2250 ms.
        EXPECT_EQ(vcl::GetClock().MonotonicMs() - start, 5 * (30 + 120 + pause) + 50 * (1 + 2 + 3 + 4));
        const auto requests = Sim.Requests();
        ASSERT_EQ(requests.size(), 5u);
        for (size_t k = 1; k < requests.size(); ++k)
            EXPECT_NEAR(requests[k].TimeMs - requests[k - 1].TimeMs, 150 + pause + 50 * static_cast<int64_t>(k - 1), 10) << k;
    }
}

TEST_F(BootWire, DiscardReadAndVersionCheckAcrossRates)
{
    using namespace boot;
    sim::BootDevice d = Device(5, 3, true);
    // The device answers only at 19200, so the version check's cycle of rates needs three requests
    // to reach it.
    d.Bauds = {19200};  // shift 2: the third try of the cycle
    d.Software = {{9, {2, 7}}};
    Add(d);
    // 207 stands for software 2.07: major 2, minor 7, as read back below.
    EXPECT_EQ(CheckVersionAfterUpgrade(*E, 5, 9, 207, Log), 0);
    EXPECT_EQ(E->DevSwVersion[5][9].Major, 2);
    EXPECT_EQ(E->DevSwVersion[5][9].Minor, 7);
    EXPECT_EQ(Sim.RequestCount(), 3u);
    EXPECT_EQ(Link->SerialPort.BaudRate, 19200);  // the link's port sees the engine's rate
    EXPECT_EQ(Sim.LineBaud(), 19200);
    // A version other than the expected one is read 20 times.
    Sim.ClearRequests();
    // An answer other than the expected version is not accepted, so all 20 reads are spent.
    EXPECT_EQ(CheckVersionAfterUpgrade(*E, 5, 9, 300, Log), 1);
    EXPECT_EQ(Sim.RequestCount(), 20u);

    // The discard read drops stale bytes before a Done exchange: the first read holds only the answer.
    Sim.SendRaw({0x01, 0x02, 0x03});
    DelayMs(20);
    ASSERT_EQ(BuildDone(*E, kGroupAddress), 0);
    // The device answers only at 19200, which is shift 2.
    ASSERT_EQ(SetBaudShift(*Link, 2), 0);
    int reads = 0;
    std::vector<uint8_t> firstRead;
    EXPECT_EQ(Run(Exchange::Done,
                       [&] {
                           if (reads++ == 0) firstRead = RxBytes();
                           return CheckDoneReply(*E, 5, Log);
                       }),
              0);
    EXPECT_EQ(firstRead, sim::BootAnswer(5, 0x14, {1}));
}

// Modbus is answered by the normal firmware only; the bootloader is silent to it until the device
// restarts after its internal process.
TEST_F(BootWire, RegisterReadAnsweredOnlyInNormalFirmware)
{
    using namespace boot;
    sim::BootDevice normal = Device(5, 3);
    normal.Register802 = 0x0203;
    Add(normal);
    Add(Device(6, 2, true));
    auto read802 = [&](int id) {
        Link->CurrentSlaveId = id;
        EXPECT_EQ(SendRequest(*Link, 802, 1, 3), 0);
        // The request counts as answered only for a valid reply whose function byte is 3. An
        // exception reply or silence fails.
        return Link->ReplyOk == 1 && Link->ReplyFrame[1] == 3;
    };
    EXPECT_TRUE(read802(5));
    // The reply's two data bytes hold 0x0203 high byte first.
    EXPECT_EQ(Link->ReplyFrame[3], 0x02);
    EXPECT_EQ(Link->ReplyFrame[4], 0x03);
    EXPECT_FALSE(read802(6));
    ASSERT_EQ(EnterBootMode1(*E, 5, Log), 0);
    ASSERT_EQ(EnterBootMode2(*E, 5, Log), 0);
    // Once unlocked, the device is silent to Modbus.
    EXPECT_FALSE(read802(5));
    // The bootloader still answers its own protocol.
    ASSERT_EQ(BuildQuery(*E, 5, CmdVersion), 0);
    ASSERT_EQ(Transact(*E, 2, 200, Log), 0);
    EXPECT_EQ(BootVersionAnswer(*E, 5), 3);
}

// A finished device restarts once its internal process is over, on the simulator's clock, and is
// back as a Modbus unit then: polling alone finds it, with no frame of its own protocol in between.
TEST_F(BootWire, FinishedDeviceAnswersPollingOnceItsProcessIsOver)
{
    using namespace boot;
    const sim::BootDevice d = Device(6, 3, true);
    Add(d);
    const int64_t restartMs = sim::BootloaderHandler::RestartAfterDoneMs(d);
    // The restart is due 100 percent steps after done, plus the delay before it reports done.
    ASSERT_EQ(restartMs, 100 * d.ProgressMsPerPercent + d.ReportsDoneMs);
    ASSERT_EQ(BuildDone(*E, 6), 0);
    ASSERT_EQ(Run(Exchange::Done, [&] { return CheckDoneReply(*E, 6, Log); }), 0);
    const int64_t doneAt = Sim.Requests().back().TimeMs;
    Sim.ClearRequests();

    // A poll every 500 ms: plain reads of register 802 until one is answered.
    constexpr int kPollPauseMs = 500;
    Link->CurrentSlaveId = 6;
    int64_t answeredAt = -1;
    // Polling is bounded at 10 s past the due restart, so a device that never comes back fails the
    // test rather than hanging it.
    while (answeredAt < 0 && Clock->MonotonicMs() - doneAt < restartMs + 10000) {
        ASSERT_EQ(SendRequest(*Link, 802, 1, 3), 0);
        if (Link->ReplyOk == 1) answeredAt = Sim.Requests().back().TimeMs;
        else DelayMs(kPollPauseMs);
    }
    ASSERT_GE(answeredAt, 0) << "still silent " << Clock->MonotonicMs() - doneAt << " ms after done";
    // Silent while its process runs; answered from the moment it restarts, within one pause and one
    // request's wait after it.
    EXPECT_GE(answeredAt - doneAt, restartMs);
    // The upper bound leaves one poll pause and one request's wait after the restart.
    EXPECT_LE(answeredAt - doneAt, restartMs + kPollPauseMs + 1000);
    EXPECT_GT(Sim.RequestCount(), 1u);
    // Every recorded request is a Modbus poll, so no bootloader frame was needed to bring the
    // device back.
    for (const sim::RequestRecord& r : Sim.Requests()) EXPECT_EQ(r.Handler, "modbus-rtu");
    EXPECT_EQ(Boot->Restarts(6), 1);
    EXPECT_FALSE(Boot->InBootloader(6));
}

TEST_F(BootWire, PortClosedByTheLinkIsNotUsedThroughTheCopy)
{
    using namespace boot;
    Add(Device(5));
    ASSERT_EQ(EnterBootMode1(*E, 5, Log), 0);
    Link->SerialPort.Close();
    // Something else gets the descriptor number the port had.
    const int reused = ::dup(0);
    Sim.ClearRequests();
    EXPECT_FALSE(PortUsable(*E));
    EXPECT_EQ(EnterBootMode2(*E, 5, Log), 1);
    ASSERT_EQ(BuildQuery(*E, 5, CmdVersion), 0);
    EXPECT_EQ(Transact(*E, 5, 200, Log), 1);
    // A single try is counted, and then the exchange stops.
    EXPECT_EQ(E->Tries, 1);
    const std::vector<uint8_t> block = Pattern(16, 1);
    EXPECT_EQ(SendProgramFrame10(*E, 0, block.data(), 16), 1);
    EXPECT_EQ(Run(Exchange::Done, [] { return 0; }), 1);
    DelayMs(100);
    // None of the calls above put a byte on the line.
    EXPECT_EQ(Sim.RequestCount(), 0u);
    if (reused >= 0) ::close(reused);
}

TEST_F(BootWire, ForeignMasterTrafficIsNotAnAnswer)
{
    using namespace boot;
    Add(Device(5, 2, true));
    // Another master's Modbus read and a request from another PC of this protocol on the line.
    Receive(Cat(WithCrc({0x05, 0x03, 0x03, 0x21, 0x00, 0x01}), WithCrc({0x05, 0x00, 0xFF, 0xFF, 1, 0x14})));
    EXPECT_EQ(CheckDoneReply(*E, 5, Log), 1);
    EXPECT_EQ(CheckSelectProcessorReply(*E, 5), 1);
    int32_t percent = -1;
    EXPECT_EQ(ProgressAnswer(*E, 5, percent), 1);
}

// A few exchanges in real time on the pty: the device's answers come as a real line brings them.
class BootWireRealTime : public BootWire {
protected:
    bool Virtual() const override { return false; }
};

TEST_F(BootWireRealTime, EnterBootloaderAndSelectProcessor)
{
    using namespace boot;
    Add(Device(5, 2));
    // The simulator sends its answers at the line's byte rate, as a real line would.
    Sim.PaceAtLineRate(true);
    ASSERT_EQ(EnterBootMode1(*E, 5, Log), 0);
    ASSERT_EQ(EnterBootMode2(*E, 5, Log), 0);
    EXPECT_TRUE(Boot->InBootloader(5));
    ASSERT_EQ(BuildProcessorRequest(*E, kGroupAddress, CmdSelectProcessor, 9), 0);
    EXPECT_EQ(Run(Exchange::SelectOne, [&] { return CheckSelectProcessorReply(*E, 5); }), 0);
    const std::vector<uint8_t> block = Pattern(512, 4);
    ASSERT_EQ(BuildBankSelect(*E, kGroupAddress, 0x1000), 0);
    // The bank select is written without waiting for its answer, and the block follows right
    // behind it.
    ASSERT_EQ(E->EnginePort.WriteBuffer(E->FrameBuffer, E->FrameLength), 0);
    ASSERT_EQ(SendProgramFrame20(*E, 0x1000, 0x1200, block.data(), 512), 0);
    // Waits up to 100 × 20 ms = 2 s of real time for the block to land.
    for (int i = 0; i < 100 && Boot->Flash(5).empty(); ++i) DelayMs(20);
    const auto flash = Boot->Flash(5);
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_EQ(flash.at(0x1000), block);
}

// In real time, as helvion-sim runs, the simulator wakes for the restart by itself: nothing is
// sent after "done", and the unit is back on the map when its process is over.
TEST_F(BootWireRealTime, FinishedDeviceRestartsWithNothingSent)
{
    using namespace boot;
    sim::BootDevice d = Device(6, 3, true);
    // With 1 ms per percent and 100 ms to report done, the restart is due 200 ms after done.
    d.ProgressMsPerPercent = 1;
    d.ReportsDoneMs = 100;
    Add(d);
    const int64_t restartMs = sim::BootloaderHandler::RestartAfterDoneMs(d);
    ASSERT_EQ(BuildDone(*E, 6), 0);
    ASSERT_EQ(Run(Exchange::Done, [&] { return CheckDoneReply(*E, 6, Log); }), 0);
    const size_t sent = Sim.RequestCount();
    const int64_t doneAt = vcl::GetClock().MonotonicMs();
    // Bounded: the restart is due restartMs after done; a second more for a loaded machine.
    while (Boot->InBootloader(6) && vcl::GetClock().MonotonicMs() - doneAt < restartMs + 1000) DelayMs(10);
    EXPECT_FALSE(Boot->InBootloader(6));
    EXPECT_EQ(Boot->Restarts(6), 1);
    EXPECT_EQ(Sim.Holding(6, 801), 1);
    // No request was sent after done, so the simulator's own time drove the restart.
    EXPECT_EQ(Sim.RequestCount(), sent);
}

// ---------------------------------------------------------------------------------------------

class BootTcp : public ::testing::Test {
protected:
    sim::TcpServer Server;
    sim::BootloaderHandler* Boot = nullptr;
    HvxClient Client;
    std::unique_ptr<upgradeTool> E = std::make_unique<upgradeTool>();

    void SetUp() override
    {
        UseTestMarkers();
        // The handler has no pty; the TCP server feeds it the frames.
        auto handler = std::make_unique<sim::BootloaderHandler>("");
        Boot = handler.get();
        Server.AddHandler(std::move(handler));
        sim::BootDevice d = Device(1, 3, true);
        // Device 1 refuses command 0x03, the hardware version query, which gives the refusal
        // answer checked in the test.
        d.Refuse = {0x03};
        sim::AddBootDevice(Server, *Boot, d);
        Server.Start();
        E->DevListed[1] = 1;
        // Slot 1 of the client connects to the server at the module address that UseTestMarkers
        // set.
        ASSERT_EQ(Client.Connect(1, Installation().WifiModuleAddress.c_str(), Server.Service().c_str()), 0);
    }
    void TearDown() override
    {
        Client.Cleanup();
        Server.Stop();
        Installation() = InstallationSettings{};
    }
    // The bytes the last receive left in the client's buffer.
    std::vector<uint8_t> Received() const
    {
        return std::vector<uint8_t>(Client.RecvBuffer, Client.RecvBuffer + Client.RecvLength);
    }
};

TEST_F(BootTcp, AnswersCompleteByTheirOwnLength)
{
    using namespace boot;
    ASSERT_EQ(BuildEnterBoot(*E, 1, 1), 0);
    ASSERT_EQ(TcpBootExchange(*E, Client, 1, 5, nullptr), 0);
    EXPECT_TRUE(TcpAnswerIs(Client, 1, 1, CmdEnterMode1));
    ASSERT_EQ(BuildProcessorRequest(*E, 1, CmdSelectProcessor, 9), 0);
    ASSERT_EQ(TcpBootExchange(*E, Client, 1, 15, nullptr), 0);
    EXPECT_TRUE(TcpAnswerIs(Client, 1, 2, CmdSelectProcessor));
    ASSERT_EQ(BuildBankSelect(*E, 1, 0x80000000), 0);
    ASSERT_EQ(TcpBootExchange(*E, Client, 1, 5, nullptr), 0);
    EXPECT_TRUE(TcpAnswerIs(Client, 1, 6, CmdBankSelect));
    // The TCP receive is complete once it holds as many bytes as the answer's own length byte
    // announces.
    EXPECT_EQ(Client.RecvLength, kBankSelectAnswer);

    // A 528-byte frame reaches the device whole and is acknowledged with its address.
    const std::vector<uint8_t> block = Pattern(512, 5);
    ASSERT_EQ(BuildProgramFrame20(*E, 0x80000000, 0x80000200, block.data(), 512), 0);
    // The frame is built for the group and rewritten to ID 1.
    Retarget(*E, 1);
    ASSERT_EQ(TcpBootExchange(*E, Client, 1, 5, nullptr), 0);
    // The acknowledgement 0xA0 carries the block's address low byte first: 00 00 00 80.
    EXPECT_EQ(Received(), sim::BootAnswer(1, 0xA0, {0x00, 0x00, 0x00, 0x80}));
    EXPECT_EQ(Boot->Flash(1).at(0x80000000), block);
    const auto requests = Server.Requests();
    EXPECT_EQ(requests.back().Bytes.size(), 528u);

    // The hardware refusal carries the processor after the command: 9 bytes though its length says 1.
    ASSERT_EQ(BuildProcessorRequest(*E, 1, CmdHwVersion, 9), 0);
    ASSERT_EQ(TcpBootExchange(*E, Client, 1, 5, nullptr), 0);
    EXPECT_EQ(Received(), sim::BootAnswer(1, 0x83, {9}, 1));

    ASSERT_EQ(BuildDone(*E, 1), 0);
    ASSERT_EQ(TcpBootExchange(*E, Client, 1, 5, nullptr), 0);
    EXPECT_TRUE(TcpAnswerIs(Client, 1, 2, CmdDone));

    // A progress answer split 8 + 1: both parts make the answer.
    sim::TcpFault split = sim::TcpFault::Of(sim::TcpFaultKind::Split, 8);
    split.GapMs = 100;
    Server.PushFault(split);
    ASSERT_EQ(BuildProgress(*E, 1), 0);
    ASSERT_EQ(TcpBootExchange(*E, Client, 1, 1, nullptr), 0);
    EXPECT_EQ(Client.RecvLength, 9);
    EXPECT_TRUE(TcpAnswerIs(Client, 1, 1, CmdProgress));
    // The progress answer comes from device 1, so a check for ID 2 fails.
    EXPECT_FALSE(TcpAnswerIs(Client, 2, 1, CmdProgress));

    // Silence: the receive gives up and the slot is emptied.
    Server.PushFault(sim::TcpFault::Of(sim::TcpFaultKind::Silence));
    ASSERT_EQ(BuildProgress(*E, 1), 0);
    // Receiving fails, and the exchange reports kTcpReceiveFailed.
    EXPECT_EQ(TcpBootExchange(*E, Client, 1, 1, nullptr), kTcpReceiveFailed);
}

// The WiFi module's face moves the device's time too: the restart comes with no request after "done".
TEST_F(BootTcp, FinishedDeviceRestartsWithNothingSent)
{
    using namespace boot;
    sim::BootDevice d = Device(2, 3, true);
    d.ProgressMsPerPercent = 1;
    d.ReportsDoneMs = 100;
    // Device 2 is added beside device 1 on the same server.
    sim::AddBootDevice(Server, *Boot, d);
    const int64_t restartMs = sim::BootloaderHandler::RestartAfterDoneMs(d);
    ASSERT_EQ(BuildDone(*E, 2), 0);
    ASSERT_EQ(TcpBootExchange(*E, Client, 1, 5, nullptr), 0);
    EXPECT_TRUE(TcpAnswerIs(Client, 2, 2, CmdDone));
    const size_t sent = Server.RequestCount();
    const int64_t doneAt = vcl::GetClock().MonotonicMs();
    while (Boot->InBootloader(2) && vcl::GetClock().MonotonicMs() - doneAt < restartMs + 1000) DelayMs(10);
    EXPECT_FALSE(Boot->InBootloader(2));
    EXPECT_EQ(Server.Holding(2, 801), 1);
    // The server received no further request, so its own time drove the restart.
    EXPECT_EQ(Server.RequestCount(), sent);
}

// The WiFi module of helvion-sim, set up from the program's own options: unit 255 and ID 1 are one
// inverter, which leaves the bus while it is in its bootloader; the module's copy stays its own.
TEST(BootSimOption, WifiModuleServesOneInverterAtIdOneAnd255)
{
    UseTestMarkers();
    sim::SimProgramOptions options;
    ASSERT_TRUE(sim::ParseSimArguments({"--units", "1,2", "--wifi", "0", "--quiet"}, options));
    sim::SimProgram program;
    std::string error;
    ASSERT_EQ(program.SetUp(options, error), 0) << error;
    program.Start();
    // Port 0 was given, so the service the system chose is read back from the module.
    const std::string service = std::to_string(program.Module()->Port());
    HvxClient client;
    // One Modbus request over the module; its answer, or nothing.
    auto ask = [&](uint8_t unit, uint8_t function, uint16_t address, uint16_t value) {
        std::vector<uint8_t> frame{unit, function, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address),
                                   static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
        sim::AppendCrc(frame);
        // Connects slot 1 only when its socket is 0, so a closed socket is reopened before the
        // next request.
        if (client.Sockets[1] == 0 && client.Connect(1, "127.0.0.1", service.c_str()) != 0) return std::vector<uint8_t>{};
        if (client.Send(1, frame.data(), static_cast<int32_t>(frame.size())) != 0) return std::vector<uint8_t>{};
        std::vector<uint8_t> answer;
        // A one-register read answers with 7 bytes: ID, function, byte count, two data bytes and
        // the CRC. A single-register write echoes its 8 bytes.
        const size_t whole = function == 3 ? 7 : 8;
        while (answer.size() < whole && client.Receive(1, 1) == 0 && client.RecvLength > 0)
            answer.insert(answer.end(), client.RecvBuffer, client.RecvBuffer + client.RecvLength);
        return answer;
    };
    auto read = [&](uint8_t unit, uint16_t address) -> int {
        const std::vector<uint8_t> a = ask(unit, 3, address, 1);
        // Any short, foreign or exception answer reads as -1.
        if (a.size() != 7 || a[0] != unit || a[1] != 3) return -1;
        return a[3] << 8 | a[4];
    };

    // A write under either ID shows under the other; unit 2 is an inverter of its own.
    ASSERT_EQ(ask(1, 6, 99, 0x1234).size(), 8u);
    EXPECT_EQ(read(sim::kWifiModuleUnit, 99), 0x1234);
    ASSERT_EQ(ask(sim::kWifiModuleUnit, 6, 98, 0x4321).size(), 8u);
    EXPECT_EQ(read(1, 98), 0x4321);
    EXPECT_EQ(read(2, 99), 0);
    EXPECT_EQ(read(2, 98), 0);
    // The serial line keeps its own copy.
    EXPECT_EQ(program.Line().Holding(1, 99), 0);

    // ID 1 unlocked into its bootloader over the module: neither ID answers Modbus any more.
    auto e = std::make_unique<upgradeTool>();
    e->DevListed[1] = 1;
    for (int mode : {1, 2}) {
        // Reconnects only if the socket was closed.
        ASSERT_EQ(client.Sockets[1] == 0 ? client.Connect(1, "127.0.0.1", service.c_str()) : 0, 0);
        ASSERT_EQ(boot::BuildEnterBoot(*e, 1, mode), 0);
        ASSERT_EQ(TcpBootExchange(*e, client, 1, 5, nullptr), 0);
        EXPECT_TRUE(TcpAnswerIs(client, 1, 1, mode == 1 ? boot::CmdEnterMode1 : boot::CmdEnterMode2));
    }
    EXPECT_TRUE(program.ModuleDevices()->InBootloader(1));
    // While ID 1 is in its bootloader, neither 1 nor 255 answers Modbus. Unit 2 still does.
    EXPECT_EQ(read(sim::kWifiModuleUnit, 99), -1);
    EXPECT_EQ(read(1, 99), -1);
    EXPECT_EQ(read(2, 99), 0);
    // The serial line's devices are separate copies, so the line's ID 1 is still in normal
    // firmware.
    EXPECT_FALSE(program.LineDevices()->InBootloader(1));
    client.Cleanup();
    program.Stop();
    Installation() = InstallationSettings{};
}

// ---------------------------------------------------------------------------------------------

TEST(BootSimOption, TestInverterStartsDevicesWithABootloader)
{
    UseTestMarkers();
    sim::Simulator s;
    const std::string path = s.OpenPty();
    sim::TestInverterOptions options;
    // Device 5 runs normal firmware with protocol 3. Device 6 starts in its bootloader with
    // protocol 2.
    options.BootDevices = {"5:3", "6:2:boot"};
    ASSERT_EQ(sim::SetUpTestInverter(s, path, options), "");
    // The normal-firmware device holds 1 in register 801.
    EXPECT_EQ(s.Holding(5, 801), 1);

    // A version is missing, a version is out of range, IDs 0 and 254 are refused, the third field
    // is unknown, and an ID is not numeric. Each is rejected with "bad --boot" and the spec, each
    // on its own simulator so nothing of the good setup is touched.
    for (const char* bad : {"5", "5:4", "0:2", "254:3", "5:3:norm", "x:2"}) {
        sim::Simulator other;
        const std::string p = other.OpenPty();
        sim::TestInverterOptions o;
        o.BootDevices = {bad};
        EXPECT_EQ(sim::SetUpTestInverter(other, p, o), std::string("bad --boot ") + bad);
    }

    s.Start();
    {
        Modbus link;
        ASSERT_EQ(OpenSerialPort(link, path, nullptr), 0);
        ASSERT_EQ(SetBaudShift(link, 1), 0);
        auto e = std::make_unique<upgradeTool>();
        AttachEnginePort(*e, link);
        e->DevListed[5] = 5;
        e->DevListed[6] = 6;
        // Declared inside the block, the clock is uninstalled and destroyed before the simulator
        // stops.
        sim::SimClock clock({&s});
        vcl::ScopedClock use(&clock);
        for (int id : {5, 6}) {
            ASSERT_EQ(boot::BuildQuery(*e, id, boot::CmdVersion), 0);
            ASSERT_EQ(Transact(*e, 2, 200, nullptr), 0);
            // The version answers give the protocol each device was set up with: 3 for device 5
            // and 2 for device 6.
            EXPECT_EQ(BootVersionAnswer(*e, id), id == 5 ? 3 : 2);
        }
        link.SerialPort.Close();
    }
    s.Stop();
    Installation() = InstallationSettings{};
}

}  // namespace
