// Discovery on an RS-485 line that another master keeps busy: the mode read of each device ends
// within its own wait, whatever the other traffic, and a device that answers amid it is still seen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "link/LinkTestSupport.h"
#include "link/Modbus.h"
#include "sim/BootloaderHandler.h"
#include "sim/SimClock.h"
#include "sim/Simulator.h"
#include "upgrade/BootProtocol.h"
#include "upgrade/DeviceDiscovery.h"
#include "upgrade/UpgradeSteps.h"

namespace {

using namespace upgradetest;

class DiscoveryOnABusyLine : public UpgradeWindowTest {
protected:
    sim::Simulator Sim;
    sim::BootloaderHandler* Boot = nullptr;
    std::unique_ptr<Modbus> Link = std::make_unique<Modbus>();
    linktest::LinkWindowFixture Window;
    std::unique_ptr<sim::SimClock> Clock;
    std::unique_ptr<vcl::ScopedClock> UseClock;

    void SetUp() override
    {
        UpgradeWindowTest::SetUp();
        std::string path;
        Boot = StartBootloaderOnPty(Sim, path);
        Window.Attach(*Link);
        ASSERT_EQ(OpenSerialPort(*Link, path, Window.Bar), 0);
        ClearDeviceTables(Engine());
        AttachEnginePort(Engine(), *Link);
        Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
        UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
    }
    void TearDown() override
    {
        UseClock.reset();
        Link->SerialPort.Close();
        Sim.Stop();
        UpgradeWindowTest::TearDown();
    }
    // Listed as the link found it, at 9600 baud.
    void List(uint8_t id)
    {
        Engine().DevListed[id] = id;
        Engine().DevBaudIndex[id] = 1;
        Engine().DevMode[id] = 1;
    }
    void AddDevice(uint8_t id, bool inBootloader)
    {
        sim::BootDevice d;
        ASSERT_TRUE(sim::ParseBootDevice(std::to_string(id) + ":3" + (inBootloader ? ":boot" : ""), 9600, d));
        sim::AddBootDevice(Sim, *Boot, d);
        List(id);
    }
};

TEST_F(DiscoveryOnABusyLine, ModeReadEndsWithinItsWait)
{
    AddDevice(1, false);
    AddDevice(2, true);  // its bootloader does not answer the mode read
    List(4);             // gone from the bus since the scan
    SetBaudShift(*Link, 1);
    StepViews views;
    views.Log = C<vcl::TRichEdit>("List_UpgradeEvent");
    views.Dev = C<vcl::TStringGrid>("Grid_Dev");
    for (const bool paced : {false, true}) {
        // Another master polling unit 2, paced at the line's rate; or unit 2's 8-byte echoes, whole.
        SCOPED_TRACE(paced ? "another master, paced" : "echoes, whole");
        Sim.PaceAtLineRate(paced);
        const auto traffic = linktest::OtherBusTraffic();
        Sim.Flood(paced ? traffic : std::vector<std::vector<uint8_t>>{traffic.back()}, 30, 40000);
        for (const uint8_t id : {1, 2, 4}) Engine().DevMode[id] = 1;  // as the scan left them
        Sim.ClearRequests();

        const int64_t start = Clock->MonotonicMs();
        EXPECT_EQ(QueryBootVersion(Engine(), views), 0);
        const int64_t end = Clock->MonotonicMs();

        EXPECT_EQ(Engine().DevMode[1], 1);
        EXPECT_EQ(Engine().DevMode[2], 0);
        EXPECT_EQ(Engine().DevMode[4], 0);
        // The version query of each device (two attempts, each at most 30 + 50 + 120 + 200 ms)
        // and its mode read (30 ms, then at most four steps of 40 ms): seconds, not the 40 s of
        // traffic.
        EXPECT_LE(end - start, 3 * (2 * 400 + 190));
        // The last device's mode read, from the request on the line to the end.
        int64_t lastRead = -1;
        for (const sim::RequestRecord& r : Sim.Requests())
            if (r.Unit == 4 && r.Function == 3) lastRead = r.TimeMs;
        ASSERT_GE(lastRead, start);
        EXPECT_LE(end - lastRead, 4 * 40);
    }
}

}  // namespace
