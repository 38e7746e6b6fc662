// Clock synchronisation against the test inverter, with a fixed "now" from the virtual clock and
// the PC's zone set through TZ: standard offset, the 3-s lead, the two writes, the read-back and
// the daylight-saving correction.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "LinkTestSupport.h"
#include "common/FileHelpers.h"
#include "link/ClockSync.h"
#include "sim/SimClock.h"

namespace {

struct WireReq {
    int Function;
    int Address;  // on the wire: register - 1
    int Value;    // value or count
    bool operator==(const WireReq&) const = default;
};

std::ostream& operator<<(std::ostream& os, const WireReq& w)
{
    return os << "{fc" << w.Function << " @" << w.Address << " =" << w.Value << "}";
}

class ClockSync : public linktest::SimLinkTest {
protected:
    std::optional<std::string> SavedTz;

    void SetUp() override
    {
        linktest::SimLinkTest::SetUp();
        if (const char* tz = std::getenv("TZ")) SavedTz = tz;
        UseVirtualTime();
    }
    void TearDown() override
    {
        if (SavedTz) setenv("TZ", SavedTz->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        linktest::SimLinkTest::TearDown();
    }
    void Zone(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }
    void Now(int64_t t) { Clock->SetWall(std::chrono::system_clock::from_time_t(static_cast<std::time_t>(t))); }
    // What the inverter's clock registers 1036..1038 will show when read.
    void InverterShows(uint8_t unit, int h, int m, int s)
    {
        Sim.SetInput(unit, 1035, static_cast<uint16_t>(h));
        Sim.SetInput(unit, 1036, static_cast<uint16_t>(m));
        Sim.SetInput(unit, 1037, static_cast<uint16_t>(s));
    }
    std::vector<WireReq> Requests() const
    {
        std::vector<WireReq> out;
        for (const sim::RequestRecord& r : Sim.Requests())
            if (r.Bytes.size() >= 6) out.push_back({r.Bytes[1], (r.Bytes[2] << 8) | r.Bytes[3], (r.Bytes[4] << 8) | r.Bytes[5]});
        return out;
    }
    static void AddTimeWrites(std::vector<WireReq>& w, uint32_t v)
    {
        for (int i = 0; i < 2; ++i) {
            w.push_back({6, 784, static_cast<int>(v & 0xFFFF)});
            w.push_back({6, 783, static_cast<int>(v >> 16)});
        }
    }
};

TEST_F(ClockSync, ValueIsStandardTimeWithTheLead)
{
    struct Case {
        const char* Tz;
        int64_t T;
        uint32_t V;
    };
    const Case cases[] = {
        {"CST-8", 0, 28803},
        {"CST-8", 86400, 115203},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1782900000, 1782903603},  // summer: still the standard +1 h
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1768471200, 1768474803},
        {"EST5EDT,M3.2.0,M11.1.0", 1772953200, 1772935203},  // the first second of daylight saving
        {"IST-5:30", 1781122530, 1781142333},
        {"UTC0", 1000, 1003},
        // Zones whose data marks winter as daylight time, behind the standard time: the wall clock
        // in winter and summer alike, from the zone files and from the same rule written out.
        {"Europe/Dublin", 1768478400, 1768478403},                    // January: GMT
        {"Europe/Dublin", 1784116800, 1784120403},                    // July: IST, UTC + 1 h
        {"IST-1GMT0,M10.5.0,M3.5.0/1", 1768478400, 1768478403},
        {"IST-1GMT0,M10.5.0,M3.5.0/1", 1784116800, 1784120403},
        // Half an hour of summer time, which the hour correction cannot put right: the wall clock.
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 1768478400, 1768478400 + 11 * 3600 + 3},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 1784116800, 1784116800 + 37800 + 3},
    };
    for (const Case& c : cases) {
        Zone(c.Tz);
        EXPECT_EQ(InverterClockValue(c.T), c.V) << c.Tz << " " << c.T;
    }
    Zone("CST-8");
    EXPECT_EQ(InverterClockValue(0) & 0xFFFF, 0x7083u);
    EXPECT_EQ(InverterClockValue(86400) & 0xFFFF, 0xC203u);
    EXPECT_EQ(InverterClockValue(86400) >> 16, 1u);
}

TEST_F(ClockSync, WritesReadsBackAndCorrectsDaylightSaving)
{
    struct Case {
        const char* What;
        const char* Tz;
        int64_t T;
        uint32_t V;
        int H, M, S;  // what the inverter shows after taking V
        bool Corrected;
    };
    const Case cases[] = {
        {"+8 h, no daylight saving", "CST-8", 86400, 115203, 8, 0, 3, false},
        {"+1 h in summer time", "CET-1CEST,M3.5.0,M10.5.0/3", 1782900000, 1782903603, 11, 0, 3, true},
        {"+1 h in winter", "CET-1CEST,M3.5.0,M10.5.0/3", 1768471200, 1768474803, 11, 0, 3, false},
        {"-5 h just after the spring change", "EST5EDT,M3.2.0,M11.1.0", 1772953200, 1772935203, 2, 0, 3, true},
        {"-5 h just before the spring change", "EST5EDT,M3.2.0,M11.1.0", 1772953140, 1772935143, 1, 59, 3, false},
        {"+5:30 after local midnight", "IST-5:30", 1781122530, 1781142333, 1, 45, 33, false},
        // The inverter ends on the wall clock whatever the zone's data calls daylight time.
        {"Dublin in January", "Europe/Dublin", 1768478400, 1768478403, 12, 0, 3, false},
        {"Dublin in July", "Europe/Dublin", 1784116800, 1784120403, 13, 0, 3, false},
        {"Dublin just after midnight in January", "Europe/Dublin", 1768437000, 1768437003, 0, 30, 3, false},
    };
    for (const Case& c : cases) {
        Sim.ClearRequests();
        Zone(c.Tz);
        Now(c.T);
        InverterShows(1, c.H, c.M, c.S);
        EXPECT_EQ(SyncInverterClock(*Link), 0) << c.What;
        std::vector<WireReq> expected;
        AddTimeWrites(expected, c.V);
        expected.push_back({4, 1032, 6});
        if (c.Corrected) AddTimeWrites(expected, c.V + 3603);
        EXPECT_EQ(Requests(), expected) << c.What;
        // The pause between the two writes of the time, without which the inverter may miss the second.
        const auto records = Sim.Requests();
        ASSERT_GE(records.size(), 5u);
        EXPECT_GE(records[2].TimeMs - records[1].TimeMs, 500) << c.What;
        EXPECT_GE(records[4].TimeMs - records[3].TimeMs, 200) << c.What;
    }
}

TEST_F(ClockSync, FailuresAreReported)
{
    Zone("UTC0");
    Now(3600);  // 01:00:00: an unread inverter clock (0) would look an hour behind
    InverterShows(1, 1, 0, 3);

    // No valid read-back: failure, and no hour is added to a clock nobody has seen.
    for (sim::Fault f : {sim::Fault::Of(sim::FaultKind::Exception, 2), sim::Fault::Of(sim::FaultKind::WrongCrc),
                         sim::Fault::Of(sim::FaultKind::Silence)}) {
        Sim.ClearRequests();
        f.Function = 4;
        Sim.PushFault(f);
        EXPECT_EQ(SyncInverterClock(*Link), 1);
        EXPECT_EQ(Requests().size(), 5u);
    }

    // An inverter that never answers did not take the time.
    Sim.ClearRequests();
    Link->CurrentSlaveId = 9;
    EXPECT_EQ(SyncInverterClock(*Link), 1);
    EXPECT_EQ(Requests().size(), 5u);

    // One round of the two lost, the other taken: the time is set.
    Sim.ClearRequests();
    Link->CurrentSlaveId = 1;
    sim::Fault lost = sim::Fault::Of(sim::FaultKind::Silence);
    lost.Function = 6;
    Sim.PushFault(lost.Repeat(2));
    EXPECT_EQ(SyncInverterClock(*Link), 0);

    // A transport failure on the first write ends it before any pause.
    Sim.ClearRequests();
    Link->SerialPort.Close();
    const int64_t start = Clock->MonotonicMs();
    EXPECT_EQ(SyncInverterClock(*Link), 1);
    EXPECT_LT(Clock->MonotonicMs() - start, 500);
    EXPECT_TRUE(Sim.Requests().empty());
}

TEST_F(ClockSync, ListedInvertersEachReportAndThePreviousComesBack)
{
    Zone("CST-8");
    Now(86400);
    Sim.AddUnit(3);
    InverterShows(1, 8, 0, 3);
    InverterShows(3, 8, 0, 3);
    Link->IdBaudShift[3] = 2;
    Link->CurrentSlaveId = 3;
    SetBaudShift(*Link, 1);  // the rate the port has now, whatever the table says of ID 3

    FoundIdList all;
    all.Count = 2;
    all.Ids[0] = 1;
    all.Ids[1] = 3;
    all.BaudShifts[0] = all.BaudShifts[1] = 3;
    EXPECT_EQ(SyncListedClocks(*Link, all), 0);
    EXPECT_TRUE(Window.Dialogs.Messages().empty());
    EXPECT_EQ(Link->CurrentSlaveId, 3);
    EXPECT_EQ(Link->SerialPort.BaudRate, 9600);

    // ID 2 is listed but silent: its failure is shown and the result is not a success, while
    // the inverters after it are still set.
    FoundIdList withSilent = all;
    withSilent.Count = 3;
    withSilent.Ids[1] = 2;
    withSilent.Ids[2] = 3;
    withSilent.BaudShifts[2] = 3;
    Sim.ClearRequests();
    EXPECT_EQ(SyncListedClocks(*Link, withSilent), 1);
    EXPECT_EQ(Window.Dialogs.Messages(), std::vector<std::string>{"Sync Clock Fail"});
    int toUnit3 = 0;
    for (const sim::RequestRecord& r : Sim.Requests()) toUnit3 += r.Unit == 3;
    EXPECT_EQ(toUnit3, 5);
    EXPECT_EQ(Link->CurrentSlaveId, 3);

    // After the auto-ID page ID 1 is current and not in the found-ID table: the port keeps its rate.
    Link->CurrentSlaveId = 1;
    Link->IdBaudShift[1] = 0;
    SetBaudShift(*Link, 2);
    Window.Dialogs.ClearRecords();
    EXPECT_EQ(SyncListedClocks(*Link, all), 0);
    EXPECT_EQ(Link->CurrentSlaveId, 1);
    EXPECT_EQ(Link->SerialPort.BaudRate, 19200);

    // Nothing to set is no success either: an empty list, and the radio, which sends nothing.
    Window.Dialogs.ClearRecords();
    Sim.ClearRequests();
    EXPECT_EQ(SyncListedClocks(*Link, FoundIdList{}), 1);
    Link->TransportMode = 3;
    EXPECT_EQ(SyncListedClocks(*Link, all), 1);
    EXPECT_TRUE(Sim.Requests().empty());
    EXPECT_EQ(Window.Dialogs.Messages().size(), 2u);
}

}  // namespace
