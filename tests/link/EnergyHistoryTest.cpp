// The energy-history clone against the test inverter, which here keeps paged history windows:
// the request order, the data of every page, the guard words, and the refusal to write back
// anything but a complete, valid read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LinkTestSupport.h"
#include "common/InstallationSettings.h"
#include "entry/PagedHistoryUnit.h"
#include "link/EnergyHistory.h"
#include "sim/ModbusRtuHandler.h"
#include "sim/SimClock.h"

namespace {

// The inverter's paged history, at its wire addresses (register - 1).
using PagedHistory = energysim::PagedHistoryUnit;
using energysim::kDayWindow;
using energysim::kDaySelect;
using energysim::kMonthSelect;
using energysim::kMonthWindow;
using energysim::kSave;
using energysim::kSerial;
using energysim::kTotalsIn;
using energysim::kTotalsOut;

// One request as it went on the wire: the function code, the address, and the 16-bit field after
// it (a value for fc6, a register count for fc3/fc4). The defaulted == lets EXPECT_EQ compare
// whole request vectors.
struct WireReq {
    int Function, Address, Value;
    bool operator==(const WireReq&) const = default;
};

// Prints a request as "{fc6 @2048 =5}", so a failed vector comparison shows which request differs.
std::ostream& operator<<(std::ostream& os, const WireReq& w)
{
    return os << "{fc" << w.Function << " @" << w.Address << " =" << w.Value << "}";
}

class EnergyHistory : public linktest::SimLinkTest {
protected:
    PagedHistory* History = nullptr;
    vcl::TLabel* Progress = nullptr;
    std::unique_ptr<sim::SimClock> Clock;
    std::unique_ptr<vcl::ScopedClock> UseClock;

    void SetUp() override
    {
        linktest::SimLinkTest::SetUp();
        // The handler is handed to the simulator, which owns it; History is kept only as a pointer
        // into it.
        auto history = std::make_unique<PagedHistory>(1);
        History = history.get();
        Sim.AddHandler(std::move(history));
        // Day word k holds (k*97+5)%65536, for example k=10 gives 975. Month word k holds
        // 65535-3k. Neighbouring words therefore differ, and a word taken from the wrong place
        // shows up.
        for (size_t k = 0; k < History->Day.size(); ++k) History->Day[k] = static_cast<int32_t>((k * 97 + 5) % 65536);
        for (size_t k = 0; k < History->Month.size(); ++k) History->Month[k] = static_cast<int32_t>(65535 - k * 3);
        // The four totals input words are read back one int32 per word, so TotalsBackup is
        // expected as {1, 0x86A0, 0, 0x2710} and not as two joined longs.
        const uint16_t totals[] = {0x0001, 0x86A0, 0x0000, 0x2710};
        for (int i = 0; i < 4; ++i) Sim.SetInput(1, static_cast<uint16_t>(kTotalsIn + i), totals[i]);
        const char serial[] = "HV50K2026000123";  // 14 characters and a padding NUL word
        // Only the first 14 characters are packed, two per holding register, high byte first: word
        // 0 is ('H'<<8)|'V'.
        for (int i = 0; i < 7; ++i)
            Sim.SetHolding(1, static_cast<uint16_t>(kSerial + i),
                           static_cast<uint16_t>((static_cast<uint8_t>(serial[2 * i]) << 8) | static_cast<uint8_t>(serial[2 * i + 1])));
        Progress = Window.AddLabel("", vcl::clBlack);
        Progress->Name = "Label_EnergyDsp";
        Window.Debug->Height = 0;  // no frame logs: the event log shows the history lines only
        // The simulated clock drives Sim, and ScopedClock makes it the clock in use. TearDown
        // resets UseClock before the base TearDown runs.
        Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
        UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
    }
    void TearDown() override
    {
        UseClock.reset();
        linktest::SimLinkTest::TearDown();
    }
    std::vector<WireReq> Requests() const
    {
        std::vector<WireReq> out;
        for (const sim::RequestRecord& r : Sim.Requests())
            if (r.Bytes.size() >= 6) out.push_back({r.Bytes[1], (r.Bytes[2] << 8) | r.Bytes[3], (r.Bytes[4] << 8) | r.Bytes[5]});
        return out;
    }
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < Window.Events->Lines->Count(); ++i) lines.push_back(Window.Events->Lines->Strings(i));
        return lines;
    }
    // Each page is a select write (fc6) followed by a read of `block` words from the window (fc4).
    // The select value is half the page's first word: day page 2 with block 64 selects 64.
    static std::vector<WireReq> ExpectedRead(int select, int window, int block, int pages)
    {
        std::vector<WireReq> w;
        for (int p = 0; p < pages; ++p) {
            w.push_back({6, select, p * block / 2});
            w.push_back({4, window, block});
        }
        return w;
    }
    void ReadBoth()
    {
        ASSERT_EQ(ReadDayHistory(*Link), 0);
        ASSERT_EQ(ReadMonthHistory(*Link), 0);
        ASSERT_TRUE(EnergyCopyComplete(*Link));
        Sim.ClearRequests();
    }
};

TEST_F(EnergyHistory, ReadsEveryPageInOrder)
{
    ASSERT_EQ(ReadDayHistory(*Link), 0);
    // 12 pages of 64 words (768) cover the 732 day words. The day read then fetches the four
    // totals words (fc4) and the seven serial words (fc3).
    std::vector<WireReq> expected = ExpectedRead(kDaySelect, kDayWindow, 64, 12);
    expected.push_back({4, kTotalsIn, 4});
    expected.push_back({3, kSerial, 7});
    EXPECT_EQ(Requests(), expected);
    EXPECT_TRUE(std::equal(History->Day.begin(), History->Day.end(), Link->DayEnergy));
    EXPECT_EQ(std::vector<int32_t>(Link->TotalsBackup, Link->TotalsBackup + 4), (std::vector<int32_t>{1, 0x86A0, 0, 0x2710}));
    EXPECT_EQ(Link->SerialNoBackup[0], ('H' << 8) | 'V');
    EXPECT_EQ(Progress->Caption.Get(), "Day: 365");
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 732u);
    EXPECT_EQ(lines[10], "Day5: " + std::to_string(History->Day[10]));
    EXPECT_EQ(lines[731], "Day365: " + std::to_string(History->Day[731]));
    EXPECT_FALSE(EnergyCopyComplete(*Link));  // the month history is not held yet

    Sim.ClearRequests();
    ASSERT_EQ(ReadMonthHistory(*Link), 0);
    EXPECT_EQ(Requests(), ExpectedRead(kMonthSelect, kMonthWindow, 48, 5));
    EXPECT_TRUE(std::equal(History->Month.begin(), History->Month.end(), Link->MonthEnergy));
    EXPECT_EQ(Progress->Caption.Get(), "Month: 119");
    // The same halving applies to months: word 239 of 240 is logged as Month119.
    EXPECT_EQ(LogLines().back(), "Month119: " + std::to_string(History->Month[239]));
    EXPECT_TRUE(EnergyCopyComplete(*Link));
}

TEST_F(EnergyHistory, WritesBackBracketedByTheGuardWords)
{
    ReadBoth();
    const std::vector<int32_t> day = History->Day, month = History->Month;
    // The simulator's pages are zeroed after the read, so the data that comes back at the end can
    // only have come from the link's copy.
    std::fill(History->Day.begin(), History->Day.end(), 0);
    std::fill(History->Month.begin(), History->Month.end(), 0);
    const InstallationSettings& words = Installation();

    ASSERT_EQ(WriteDayHistory(*Link), 0);
    // The day write goes: open word, select 0, then one fc6 write per word into window slot w%64.
    // A new select w/2 goes out every 64 words (w=64 selects 32). Then come the close word, the
    // four totals to kTotalsOut, the seven serial words and the commit word.
    std::vector<WireReq> expected = {{6, kSave, words.DayHistoryOpenWord}, {6, kDaySelect, 0}};
    for (int w = 0; w < 732; ++w) {
        if (w > 0 && w % 64 == 0) expected.push_back({6, kDaySelect, w / 2});
        expected.push_back({6, kDayWindow + w % 64, day[static_cast<size_t>(w)]});
    }
    expected.push_back({6, kSave, words.DayHistoryCloseWord});
    for (int i = 0; i < 4; ++i) expected.push_back({6, kTotalsOut + i, Link->TotalsBackup[i]});
    for (int i = 0; i < 7; ++i) expected.push_back({6, kSerial + i, Link->SerialNoBackup[i]});
    expected.push_back({6, kSave, words.CommitWord});
    EXPECT_EQ(Requests(), expected);
    EXPECT_EQ(History->Day, day);
    // The second totals word now sits at kTotalsOut+1 in the simulator.
    EXPECT_EQ(Sim.Holding(1, kTotalsOut + 1), 0x86A0);
    EXPECT_EQ(Progress->Caption.Get(), "Day: 365");

    Sim.ClearRequests();
    ASSERT_EQ(WriteMonthHistory(*Link), 0);
    const auto months = Requests();
    // The month write has the open word and select 0, then 240 word writes. There are four more
    // selects, at words 48, 96, 144 and 192, and then the close word. It sends no totals, serial
    // or commit.
    ASSERT_EQ(months.size(), 2u + 240u + 4u + 1u);
    EXPECT_EQ(months.front(), (WireReq{6, kSave, words.MonthHistoryOpenWord}));
    EXPECT_EQ(months[1], (WireReq{6, kMonthSelect, 0}));
    EXPECT_EQ(months.back(), (WireReq{6, kSave, words.MonthHistoryCloseWord}));
    EXPECT_EQ(History->Month, month);
    EXPECT_EQ(Progress->Caption.Get(), "Month: 119");
    // The guard words are four different values, so the inverter can tell them apart.
    EXPECT_EQ((std::set<uint16_t>{words.DayHistoryOpenWord, words.DayHistoryCloseWord, words.MonthHistoryOpenWord,
                                  words.MonthHistoryCloseWord}).size(), 4u);
}

TEST_F(EnergyHistory, BadBlockStopsTheReadAndNothingIsWrittenBack)
{
    struct Case {
        const char* What;
        sim::Fault Fault;
    };
    const Case cases[] = {
        {"exception reply", sim::Fault::Of(sim::FaultKind::Exception, 2)},
        {"wrong CRC", sim::Fault::Of(sim::FaultKind::WrongCrc)},
        {"no reply", sim::Fault::Of(sim::FaultKind::Silence)},
        {"short reply", sim::Fault::Of(sim::FaultKind::ShortReply, 20)},
    };
    for (const Case& c : cases) {
        ReadBoth();  // a complete copy first: a failed read must not leave it writable
        Window.Dialogs.ClearRecords();
        // -1 marks every day word the failed read did not fill.
        std::fill(Link->DayEnergy, Link->DayEnergy + 732, -1);
        // The first window read answers, the second one fails.
        sim::Fault pass = sim::Fault::Of(sim::FaultKind::None);
        pass.Function = 4;
        // Both faults are tied to fc4 and taken in turn: the first window read passes and the
        // second, page 1, gets the case's fault.
        Sim.PushFault(pass);
        sim::Fault bad = c.Fault;
        bad.Function = 4;
        Sim.PushFault(bad);
        EXPECT_EQ(ReadDayHistory(*Link), 1) << c.What;
        // Only page 0's 64 words are taken.
        EXPECT_TRUE(std::equal(Link->DayEnergy, Link->DayEnergy + 64, History->Day.begin())) << c.What;
        EXPECT_EQ(Link->DayEnergy[64], -1) << c.What;  // nothing taken from a bad reply
        // The failed page starts at word 64, which is reported as Day 32.
        EXPECT_EQ(Window.Dialogs.Messages(), std::vector<std::string>{"Day history read failed: no valid reply for Day 32"})
            << c.What;
        EXPECT_FALSE(EnergyCopyComplete(*Link)) << c.What;
        Sim.ClearFaults();

        Sim.ClearRequests();
        Window.Dialogs.ClearRecords();
        // After the failed read both writes are refused before any request is sent, and each
        // refusal shows the same dialog text.
        EXPECT_EQ(WriteDayHistory(*Link), 1) << c.What;
        EXPECT_EQ(WriteMonthHistory(*Link), 1) << c.What;
        EXPECT_TRUE(Sim.Requests().empty()) << c.What;
        EXPECT_EQ(Window.Dialogs.Messages(), (std::vector<std::string>{kEnergyWriteRefused, kEnergyWriteRefused})) << c.What;
    }
}

TEST_F(EnergyHistory, StartUpZerosAreNeverWritten)
{
    // A fresh link has read nothing, so both writes are refused.
    EXPECT_EQ(WriteDayHistory(*Link), 1);
    EXPECT_EQ(WriteMonthHistory(*Link), 1);
    EXPECT_TRUE(Sim.Requests().empty());
    EXPECT_EQ(Window.Dialogs.Messages().size(), 2u);
    // The refusal also goes to the event log as its last line.
    EXPECT_EQ(LogLines().back(), kEnergyWriteRefused);

    // The day history alone is not a complete copy either; a failed totals read spoils it.
    ASSERT_EQ(ReadDayHistory(*Link), 0);
    // The day history alone still does not allow a write.
    EXPECT_EQ(WriteDayHistory(*Link), 1);
    ASSERT_EQ(ReadMonthHistory(*Link), 0);
    sim::Fault bad = sim::Fault::Of(sim::FaultKind::Silence);
    // The fc3 fault hits the serial read that ends the day read. It fails with the month history
    // held, and the copy is no longer complete.
    bad.Function = 3;  // the serial number
    Sim.PushFault(bad);
    EXPECT_EQ(ReadDayHistory(*Link), 1);
    EXPECT_FALSE(EnergyCopyComplete(*Link));
}

TEST_F(EnergyHistory, WriteStopsWhenTheInverterFallsSilent)
{
    ReadBoth();
    sim::Fault silent = sim::Fault::Of(sim::FaultKind::Silence).Repeat(-1);
    // The faults are taken in order: ten requests pass, then the silent fault follows.
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::None).Repeat(10));  // the guard word, a select, 8 words
    Sim.PushFault(silent);
    EXPECT_EQ(WriteDayHistory(*Link), 1);
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 12u);  // the unanswered word is sent once more, then the write stops
    EXPECT_EQ(sent[10], sent[11]);
    EXPECT_EQ(Window.Dialogs.Messages(),
              std::vector<std::string>{"Day history write stopped: no valid reply to the write of register 2056"});
}

}  // namespace
