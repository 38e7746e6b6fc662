// The ID probe and the range scan against the test inverter on a pty: the device-protocol
// product-ID query, answers at configured line rates only, and a bus at mixed rates.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LinkTestSupport.h"
#include "link/IdScan.h"
#include "sim/IdProbeHandler.h"
#include "sim/SimClock.h"

namespace {

using linktest::WithCrc;

class IdScan : public linktest::SimLinkTest {
protected:
    sim::IdProbeHandler* Probe = nullptr;

    void BeforeStart(const std::string& path) override
    {
        // The handler reads the line rate through its own descriptor, taken before the link
        // claims the port for itself.
        auto probe = std::make_unique<sim::IdProbeHandler>(path);
        Probe = probe.get();
        Sim.AddHandler(std::move(probe));
    }
    void SetUp() override
    {
        linktest::SimLinkTest::SetUp();
        UseVirtualTime();
    }
    std::vector<int> ProbedUnits() const
    {
        std::vector<int> units;
        for (const sim::RequestRecord& r : Sim.Requests()) units.push_back(r.Unit);
        return units;
    }
};

TEST_F(IdScan, ProbeFrameIsTheProductIdQuery)
{
    Probe->AddInverter(5, 0x1234, {19200});
    SetBaudShift(*Link, 2);
    EXPECT_EQ(ProbeId(*Link, 5, 2), 0);
    const auto requests = Sim.Requests();
    ASSERT_EQ(requests.size(), 1u);  // answered at the first attempt
    EXPECT_EQ(requests[0].Bytes, WithCrc({0x05, 0x00, 0xFF, 0xFF, 0x01, 0x00}));
    EXPECT_EQ(requests[0].Handler, "id-probe");
    EXPECT_EQ(Link->IdFound[5], 5);
    EXPECT_EQ(Link->IdBaudShift[5], 2);
    EXPECT_EQ(Link->IdProductId[5], 0x1234);
    EXPECT_EQ(Link->TxCount, 1);
    EXPECT_EQ(Window.Panel(0), "ID: 5");
    EXPECT_EQ(Window.Panel(3), "1");
    // The probe goes around the Modbus exchange: no reply state, no miss counting.
    EXPECT_EQ(Link->ReplyLength, 0);
    EXPECT_EQ(Link->MissRun, 0);
}

TEST_F(IdScan, OnlyTheExactAnswerCounts)
{
    struct Case {
        const char* What;
        std::vector<uint8_t> Reply;
        bool Answer;
    };
    const Case cases[] = {
        {"plain answer", {0xFF, 0xFF, 0x05, 0x00, 0x05, 0x00, 0x34, 0x12, 0x00, 0x00}, true},
        {"byte 3 not tested", {0xFF, 0xFF, 0x05, 0x7E, 0x05, 0x00, 0x34, 0x12, 0x00, 0x00}, true},
        {"bad CRC and a tail are not tested", {0xFF, 0xFF, 0x05, 0x00, 0x05, 0x00, 0x34, 0x12, 0x00, 0x00, 0x11, 0x22, 0x33}, true},
        {"length not 5", {0xFF, 0xFF, 0x05, 0x00, 0x04, 0x00, 0x34, 0x12, 0x00, 0x00}, false},
        {"command not 0", {0xFF, 0xFF, 0x05, 0x00, 0x05, 0x01, 0x34, 0x12, 0x00, 0x00}, false},
        {"another ID", {0xFF, 0xFF, 0x06, 0x00, 0x05, 0x00, 0x34, 0x12, 0x00, 0x00}, false},
        {"stray byte in front", {0x00, 0xFF, 0xFF, 0x05, 0x00, 0x05, 0x00, 0x34, 0x12, 0x00, 0x00}, false},
        {"cut short before the product ID ends", {0xFF, 0xFF, 0x05, 0x00, 0x05, 0x00, 0x34, 0x12}, false},
    };
    SetBaudShift(*Link, 2);
    for (const Case& c : cases) {
        Sim.ClearRequests();
        Link->IdFound[5] = Link->IdBaudShift[5] = Link->IdProductId[5] = 0;
        sim::Fault f = sim::Fault::Of(sim::FaultKind::Garbage, 0, c.Reply);
        f.Unit = 5;
        Sim.PushFault(f);  // the first probe frame gets these bytes, a second one silence
        EXPECT_EQ(ProbeId(*Link, 5, 2), c.Answer ? 0 : 1) << c.What;
        EXPECT_EQ(Sim.RequestCount(), c.Answer ? 1u : 2u) << c.What;
        EXPECT_EQ(Link->IdFound[5], c.Answer ? 5 : 0) << c.What;
        EXPECT_EQ(Link->IdBaudShift[5], c.Answer ? 2 : 0) << c.What;
        EXPECT_EQ(Link->IdProductId[5], c.Answer ? 0x1234 : 0) << c.What;
    }
}

TEST_F(IdScan, ProductIdIsLittleEndianAndWholeWord)
{
    Probe->AddInverter(9, 0xFEDCBA98u, {9600});
    SetBaudShift(*Link, 1);
    ASSERT_EQ(ProbeId(*Link, 9, 1), 0);
    EXPECT_EQ(static_cast<uint32_t>(Link->IdProductId[9]), 0xFEDCBA98u);
}

TEST_F(IdScan, ClosedPortEndsTheProbeAtOnce)
{
    Link->SerialPort.Close();
    EXPECT_EQ(ProbeId(*Link, 3, 1), 1);
    EXPECT_EQ(Link->TxCount, 0);
    EXPECT_EQ(Window.Panel(0), "ID: 3");
}

TEST_F(IdScan, MixedRateBusIsFoundAtEachInvertersRate)
{
    Probe->AddInverter(2, 0x0101, {9600});
    Probe->AddInverter(4, 0x0202, {9600, 19200});  // the last rate tried wins
    Probe->AddInverter(6, 0x0303, {38400});
    Probe->AddInverter(7, 0x0404, {19200});
    Probe->AddInverter(12, 0x0505, {9600});  // outside the range: never asked
    // What an earlier scan left must not survive this one.
    Link->IdFound[9] = 9;
    Link->IdBaudShift[9] = 3;
    Link->IdProductId[9] = 77;
    Link->IdRunMode[9] = 0;
    Link->IdSpare[9] = 5;
    Link->ScanFirstId = 1;
    Link->ScanLastId = 8;

    EXPECT_EQ(ScanIds(*Link), 1);

    struct Expect {
        int Id, Shift, Product;
    };
    const Expect found[] = {{2, 1, 0x0101}, {4, 2, 0x0202}, {6, 3, 0x0303}, {7, 2, 0x0404}};
    std::set<int> foundIds;
    for (const Expect& e : found) {
        foundIds.insert(e.Id);
        EXPECT_EQ(Link->IdFound[e.Id], e.Id) << e.Id;
        EXPECT_EQ(Link->IdBaudShift[e.Id], e.Shift) << e.Id;
        EXPECT_EQ(Link->IdProductId[e.Id], e.Product) << e.Id;
    }
    for (int id = 0; id < Modbus::kIds; ++id) {
        EXPECT_EQ(Link->IdRunMode[id], 1) << id;
        EXPECT_EQ(Link->IdSpare[id], 0) << id;
        if (foundIds.count(id)) continue;
        EXPECT_EQ(Link->IdFound[id], 0) << id;
        EXPECT_EQ(Link->IdBaudShift[id], 0) << id;
        EXPECT_EQ(Link->IdProductId[id], 0) << id;
    }

    // The whole range at 9600, then at 19200, then at 38400; an ID that answers is asked once,
    // a silent one twice.
    const std::set<int> at9600 = {2, 4}, at19200 = {4, 7}, at38400 = {6};
    std::vector<int> expected;
    for (const auto* answering : {&at9600, &at19200, &at38400})
        for (int id = 1; id <= 8; ++id) {
            expected.push_back(id);
            if (!answering->count(id)) expected.push_back(id);
        }
    EXPECT_EQ(ProbedUnits(), expected);
    EXPECT_EQ(Link->TxCount, static_cast<int32_t>(expected.size()));
    EXPECT_EQ(Link->SerialPort.BaudRate, 38400);  // left at the last rate tried
    EXPECT_EQ(Probe->LineBaud(), 38400);
    EXPECT_EQ(Window.Panel(0), "ID: 8");
}

TEST_F(IdScan, RangesThatProbeNothingOrAreCut)
{
    struct Case {
        const char* What;
        int32_t Mode, First, Last;
        std::vector<int> Probed;  // once each at shift 1 (silent IDs are asked twice per rate)
    };
    const Case cases[] = {
        {"first above last", 1, 9, 3, {}},
        {"TCP probes nothing", 2, 1, 4, {}},
        {"broadcast 0 and negatives never asked", 1, -3, 1, {1}},
        {"nothing above 254", 1, 253, 400, {253, 254}},
    };
    for (const Case& c : cases) {
        Sim.ClearRequests();
        Link->IdFound[40] = 40;
        Link->TransportMode = c.Mode;
        Link->ScanFirstId = c.First;
        Link->ScanLastId = c.Last;
        EXPECT_EQ(ScanIds(*Link), 1) << c.What;
        std::vector<int> expected;
        for (int shift = 1; shift <= 3; ++shift)
            for (int id : c.Probed) expected.insert(expected.end(), {id, id});
        EXPECT_EQ(ProbedUnits(), expected) << c.What;
        EXPECT_EQ(Link->IdFound[40], 0) << c.What;
    }
}

TEST_F(IdScan, SilentRadioScanLeavesTheLastIdCurrent)
{
    Link->TransportMode = 3;
    Link->ScanFirstId = 1;
    Link->ScanLastId = 32;
    Link->IdProductId[3] = 99;
    EXPECT_EQ(ScanIds(*Link), 1);
    EXPECT_EQ(Link->CurrentSlaveId, 32);
    EXPECT_EQ(Link->SerialPort.BaudRate, 38400);
    for (int id = 0; id < Modbus::kIds; ++id) {
        EXPECT_EQ(Link->IdFound[id], 0) << id;
        EXPECT_EQ(Link->IdProductId[id], 0) << id;
    }
    // Nothing of the device protocol goes out over the radio.
    for (const sim::RequestRecord& r : Sim.Requests()) EXPECT_NE(r.Handler, "id-probe");
}

}  // namespace
