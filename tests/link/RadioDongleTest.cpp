// The Sub-1G radio dongle: parsing its reports, the frequency setting, and whole exchanges with
// the test dongle on a pty (an inverter in radio range behind it), in virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "LinkTestSupport.h"
#include "link/IdScan.h"
#include "link/RadioDongle.h"
#include "sim/RadioDongleSim.h"
#include "sim/SimClock.h"

namespace {

using linktest::ReplyBytes;
using linktest::WithCrc;

constexpr int32_t kDefaultHz = 900000000;
constexpr int32_t kConfiguredHz = 868000000;

// ---- the report parser, on a link with no port ----

class RadioReport : public ::testing::Test {
protected:
    Modbus Link;
    linktest::LinkWindowFixture Window;
    void SetUp() override
    {
        Window.Attach(Link);
        Window.Bar->SetPanelText(9, "RSSI: 1");
        Window.Bar->SetPanelText(10, "SNR: 1");
    }
    void Parse(const std::string& report)
    {
        ClearReply(Link);
        Tcomm& port = Link.SerialPort;
        std::memset(port.RxBuffer, 0, sizeof port.RxBuffer);
        const size_t n = std::min(report.size(), sizeof port.RxBuffer - 1);
        std::memcpy(port.RxBuffer, report.data(), n);
        port.RxCount = static_cast<int32_t>(n);
        EXPECT_EQ(ParseRadioReply(Link), 0);
    }
};

TEST_F(RadioReport, FrameAndSignalFigures)
{
    struct Case {
        std::string Report;
        int32_t Length;
        const char* Rssi;
        const char* Snr;
    };
    const std::string frame = "0103020064B9AF";
    const Case cases[] = {
        {"radio_rx " + frame + " -45 7", 7, "RSSI: -45", "SNR: 7"},
        {"radio_rx " + frame + " -45 7\r\n", 7, "RSSI: -45", "SNR: 7"},
        {"Ok\r\n+radio_rx: " + frame + "  -101\t-3\r\n", 7, "RSSI: -101", "SNR: -3"},
        {std::string("\x01\xFE junk\0\0 more\r\n", 17) + "radio_rx " + frame + " -45 7", 7, "RSSI: -45", "SNR: 7"},
        {"radio_rx " + frame, 7, "RSSI: 1", "SNR: 1"},
        {"radio_rx " + frame + " -60", 7, "RSSI: -60", "SNR: 1"},
        {"radio_rx " + frame + " strong nine", 7, "RSSI: 0", "SNR: 0"},  // unreadable figures show as 0
        {"radio_rx 0103020064B9AE -45 7", 0, "RSSI: -45", "SNR: 7"},    // wrong CRC: no reply, figures all the same
        {"radio_rx", 0, "RSSI: 1", "SNR: 1"},
        {"rx_data " + frame + " -45 7", 0, "RSSI: 1", "SNR: 1"},
        {"", 0, "RSSI: 1", "SNR: 1"},
        // Only the first report counts.
        {"radio_rx " + frame + " -45 7 radio_rx 0103020001 -1 -1", 7, "RSSI: -45", "SNR: 7"},
    };
    for (const Case& c : cases) {
        SetUp();
        Parse(c.Report);
        EXPECT_EQ(Link.ReplyLength, c.Length) << c.Report;
        EXPECT_EQ(Link.ReplyOk, c.Length > 0 ? 1 : 0) << c.Report;
        EXPECT_EQ(Window.Panel(9), c.Rssi) << c.Report;
        EXPECT_EQ(Window.Panel(10), c.Snr) << c.Report;
    }
    Parse("radio_rx " + frame + " -45 7");
    EXPECT_EQ(ReplyBytes(Link), (std::vector<uint8_t>{0x01, 0x03, 0x02, 0x00, 0x64, 0xB9, 0xAF}));
}

TEST_F(RadioReport, OversizedTokensAndGarbageOverrunNothing)
{
    // A hex token far beyond 511 characters: kept to its first 511, fails its check.
    Parse("radio_rx " + std::string(3000, 'A') + " -45 7");
    EXPECT_EQ(Link.ReplyLength, 0);
    EXPECT_EQ(Window.Panel(9), "RSSI: -45");
    // The longest frame a token can carry: 255 bytes, CRC included, in 510 digits.
    std::vector<uint8_t> big = {1, 3, 250};
    for (int i = 0; i < 250; ++i) big.push_back(static_cast<uint8_t>(i));
    big = WithCrc(big);
    std::string hex;
    char two[3];
    for (uint8_t b : big) {
        std::snprintf(two, sizeof two, "%02X", b);
        hex += two;
    }
    Parse("radio_rx " + hex + " -45 7");
    EXPECT_EQ(Link.ReplyLength, 255);
    EXPECT_EQ(ReplyBytes(Link), big);
    // A buffer filled to the brim with noise, NULs included, and the odd digit count.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::string noise(Tcomm::kRxBufferSize - 1, '\0');
        for (char& c : noise) c = static_cast<char>(random() & 0xFF);
        if (round % 2) noise.replace(100, 9, "radio_rx ");
        Parse(noise);
        EXPECT_LE(Link.ReplyLength, 256);
    }
    Parse("radio_rx 0103020064B9A -45 7");
    EXPECT_EQ(Link.ReplyLength, 0);
}

TEST_F(RadioReport, ConfiguredFrequencyOutOfRangeFallsBackTo900MHz)
{
    struct Case {
        int32_t Value;
        int32_t Hz;
        bool Refused;
    };
    const Case cases[] = {{8620, 862000000, false}, {9320, 932000000, false}, {8680, 868000000, false},
                          {8619, 900000000, true},  {9321, 900000000, true},  {0, 900000000, true},
                          {-8680, 900000000, true}, {4700, 900000000, true}};
    for (const Case& c : cases) {
        Window.Dialogs.ClearRecords();
        Link.RadioFreq = 1;
        EXPECT_EQ(ConfigureRadioFrequency(Link, c.Value), 0);
        EXPECT_EQ(Link.RadioFreq, c.Hz) << c.Value;
        const std::vector<std::string> expected =
            c.Refused ? std::vector<std::string>{"illegal freq, default setting"} : std::vector<std::string>{};
        EXPECT_EQ(Window.Dialogs.Messages(), expected) << c.Value;
    }
}

// ---- exchanges with the test dongle ----

class RadioLink : public linktest::SimLinkTest {
protected:
    sim::RadioDongleSim* Dongle = nullptr;
    std::unique_ptr<sim::SimClock> Clock;
    std::unique_ptr<vcl::ScopedClock> UseClock;

    void SetUp() override
    {
        auto dongle = std::make_unique<sim::RadioDongleSim>();
        Dongle = dongle.get();
        Sim.AddHandler(std::move(dongle));
        SimLinkTest::SetUp();
        Link->TransportMode = 3;
        Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
        UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
        Sim.SetHolding(1, 0, 0x0064);
        Sim.SetHolding(1, 1, 0x0065);
    }
    void TearDown() override
    {
        UseClock.reset();
        SimLinkTest::TearDown();
    }
    // The dongle set up as the opening of the link does it, configured for 868.0 MHz.
    void OpenRadio()
    {
        InitRadioDongle(*Link);
        ConfigureRadioFrequency(*Link, 8680);
        Dongle->ClearCommands();
    }
    int64_t Timed(int32_t reg, int32_t count)
    {
        const int64_t start = Clock->MonotonicMs();
        EXPECT_EQ(SendRequest(*Link, reg, count, 3), 0);
        return Clock->MonotonicMs() - start;
    }
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> kinds;
        for (const std::string& c : Dongle->Commands()) kinds.push_back(c.rfind("rf tx ", 0) == 0 ? "rf tx" : c);
        return kinds;
    }
};

TEST_F(RadioLink, OneExchangeCarriesTheFrameAndTheReport)
{
    Link->DongleFreq = kDefaultHz;  // as after the set-up
    EXPECT_EQ(Timed(1, 2), 1250);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"rf tx", "rf rx_con on", "rf rx_con off"}));
    EXPECT_EQ(Dongle->Commands()[0], Link->SerialPort.TextLine);
    EXPECT_EQ(Link->SerialPort.TextLine.size(), 32u);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(ReplyBytes(*Link), WithCrc({1, 3, 4, 0x00, 0x64, 0x00, 0x65}));
    EXPECT_EQ(Window.Panel(9), "RSSI: -45");
    EXPECT_EQ(Window.Panel(10), "SNR: 7");
    EXPECT_EQ(Window.Panel(3), "1");
    EXPECT_EQ(Window.Panel(5), "NoRx/Error:0/0");

    Dongle->SetSignal(-88, -2);
    Timed(1, 1);
    EXPECT_EQ(Window.Panel(9), "RSSI: -88");
    EXPECT_EQ(Window.Panel(10), "SNR: -2");
    EXPECT_EQ(Link->TxCount, 2);
}

TEST_F(RadioLink, SetUpPutsTheDongleOnItsDefaultFrequency)
{
    InitRadioDongle(*Link);
    EXPECT_EQ(Dongle->Commands(),
              (std::vector<std::string>{"rf set_freq 900000000", "rf rx_con off", "rf set_sync 51", "rf set_sf 9",
                                        "rf set_bw 250", "rf set_pwr 15"}));
    EXPECT_EQ(Link->DongleFreq, kDefaultHz);
    EXPECT_EQ(Window.Panel(1), "900000000");
    // The set-up commands are logged whatever the height of the debug group.
    Window.Debug->Height = 0;
    Link->RadioDefaultFreq = 470000000;
    InitRadioDongle(*Link);
    std::vector<std::string> lines;
    for (int i = 0; i < Window.Events->Lines->Count(); ++i) lines.push_back(Window.Events->Lines->Strings(i));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
              (std::vector<std::string>{"rf rx_con off", "rf set_sync 51", "rf set_sf 9", "rf set_bw 250", "rf set_pwr 15"}));
    EXPECT_EQ(Dongle->DongleFreq(), 470000000);
}

TEST_F(RadioLink, FrequencyIsSetOnlyWhenTheDongleIsNotThereAndOnlyOkConfirms)
{
    Link->DongleFreq = kDefaultHz;
    EXPECT_EQ(SetRadioFrequency(*Link, kDefaultHz), 0);
    EXPECT_TRUE(Dongle->Commands().empty());

    Dongle->SetConfirmFreq(false);
    EXPECT_EQ(SetRadioFrequency(*Link, kConfiguredHz), 1);
    EXPECT_EQ(Link->DongleFreq, kDefaultHz);
    EXPECT_EQ(SetRadioFrequency(*Link, kConfiguredHz), 1);  // not confirmed: tried again
    EXPECT_EQ(Dongle->CountCommands("rf set_freq 868000000"), 2);
    EXPECT_EQ(Window.Panel(1), "868000000");

    Dongle->SetConfirmFreq(true);
    const int64_t start = Clock->MonotonicMs();
    EXPECT_EQ(SetRadioFrequency(*Link, kConfiguredHz), 0);
    EXPECT_GE(Clock->MonotonicMs() - start, 100);
    EXPECT_EQ(Link->DongleFreq, kConfiguredHz);
    EXPECT_EQ(Dongle->DongleFreq(), kConfiguredHz);
    EXPECT_EQ(SetRadioFrequency(*Link, kConfiguredHz), 0);
    EXPECT_EQ(Dongle->CountCommands("rf set_freq"), 3);
    // The command exactly: 21 bytes, no line end.
    EXPECT_EQ(Dongle->Commands().back(), "rf set_freq 868000000");
}

TEST_F(RadioLink, UnansweredOnTheConfiguredFrequencyRetriesOnTheDefault)
{
    OpenRadio();
    // The inverter stays on the default frequency.
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);  // the dongle is still on the default: answered
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"rf tx", "rf rx_con on", "rf rx_con off", "rf set_freq 868000000"}));
    EXPECT_EQ(Link->DongleFreq, kConfiguredHz);

    Dongle->ClearCommands();
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"rf tx", "rf rx_con on", "rf rx_con off", "rf set_freq 900000000", "rf tx",
                                                 "rf rx_con on", "rf rx_con off", "rf set_freq 868000000"}));
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->DongleFreq, kConfiguredHz);
    EXPECT_EQ(Link->NoReplyCount, 0);
    EXPECT_EQ(Link->TxCount, 3);
    EXPECT_EQ(Dongle->Heard(), 2);  // the one on 868 MHz was not heard
}

TEST_F(RadioLink, InverterThatFollowsTheRequestIsAnsweredOnTheConfiguredFrequency)
{
    OpenRadio();
    Dongle->SetFollowRequestFreq(true);
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Dongle->InverterFreq(), kConfiguredHz);
    Dongle->ClearCommands();
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"rf tx", "rf rx_con on", "rf rx_con off"}));
}

TEST_F(RadioLink, AfterAMissOnTheDefaultTheConfiguredFrequencyIsTriedAgain)
{
    OpenRadio();
    Dongle->SetInverterFreq(kConfiguredHz);
    // The dongle sits on the default frequency: a miss there, then 868 MHz answers and stays.
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"rf tx", "rf rx_con on", "rf rx_con off", "rf set_freq 868000000", "rf tx",
                                                 "rf rx_con on", "rf rx_con off"}));
    EXPECT_EQ(Link->DongleFreq, kConfiguredHz);
}

TEST_F(RadioLink, ReportCountsOnlyInsideTheListeningWindow)
{
    struct Case {
        int DelayMs;
        bool Answered;
    };
    // Read 50 ms after listening starts (dropped), then 950 ms after (the reply).
    const Case cases[] = {{20, false}, {100, true}, {500, true}, {900, true}, {1100, false}};
    Link->DongleFreq = kDefaultHz;
    BuildRequest(*Link, 1, 1, 3);
    uint16_t value = 0x100;
    for (const Case& c : cases) {
        Sim.SetHolding(1, 0, ++value);
        Dongle->SetReportDelayMs(c.DelayMs);
        ASSERT_EQ(ExchangeRadio(*Link), 0);
        EXPECT_EQ(Link->ReplyOk, c.Answered ? 1 : 0) << c.DelayMs;
        if (c.Answered) {
            EXPECT_EQ(ReplyBytes(*Link), WithCrc({1, 3, 2, 0x01, static_cast<uint8_t>(value)})) << c.DelayMs;
        }
        // Nothing of a late report passes for the next exchange's.
        Sim.SetHolding(1, 0, ++value);
        Dongle->SetReportDelayMs(300);
        ASSERT_EQ(ExchangeRadio(*Link), 0);
        EXPECT_EQ(ReplyBytes(*Link), WithCrc({1, 3, 2, 0x01, static_cast<uint8_t>(value)})) << c.DelayMs;
    }
}

TEST_F(RadioLink, NoiseAndOversizedReportsOnTheLine)
{
    Link->DongleFreq = kDefaultHz;
    Dongle->SetNoise(std::string("\xFF\x00garbage\r\n\x01", 12));
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->ReplyLength, 7);

    // A frame token of 4000 digits: refused whole, and the next report is read as usual.
    Dongle->SetNoise("");
    Dongle->SetNextReport("radio_rx " + std::string(4000, '5') + " -45 7\r\n");
    ASSERT_EQ(ExchangeRadio(*Link), 0);
    EXPECT_EQ(Link->ReplyLength, 0);
    EXPECT_EQ(Link->ReplyOk, 0);
    ASSERT_EQ(ExchangeRadio(*Link), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->ReplyLength, 7);
}

TEST_F(RadioLink, TwentiethMissReinitialisesTheDongle)
{
    OpenRadio();
    auto* blue = Window.AddLabel("230.0", vcl::clBlue);
    Dongle->SetInverterFreq(470000000);  // out of reach on both frequencies
    for (int i = 1; i <= 19; ++i) {
        ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
        EXPECT_EQ(Link->MissRun, i);
        if (i == 10) {
            EXPECT_EQ(blue->Caption.Get(), "??");
        }
    }
    EXPECT_EQ(Dongle->CountCommands("rf set_sync 51"), 0);
    EXPECT_EQ(Link->NoReplyCount, 19);
    Dongle->ClearCommands();
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);  // the 20th of the run
    const std::vector<std::string> kinds = Kinds();
    ASSERT_GE(kinds.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 6),
              (std::vector<std::string>{"rf set_freq 900000000", "rf rx_con off", "rf set_sync 51", "rf set_sf 9",
                                        "rf set_bw 250", "rf set_pwr 15"}));
    for (int i = 21; i <= 40; ++i) ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Dongle->CountCommands("rf set_sync 51"), 2);  // before the 20th and the 40th
    EXPECT_EQ(Link->MissRun, 40);

    // The inverter is back on the configured frequency: the first answer ends the run.
    Dongle->SetInverterFreq(kConfiguredHz);
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->MissRun, 0);
    EXPECT_EQ(Link->DongleFreq, kConfiguredHz);
}

TEST_F(RadioLink, LostPortEndsTheExchange)
{
    Link->DongleFreq = kDefaultHz;
    Link->SerialPort.Close();
    EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 1);
    EXPECT_EQ(Link->TxCount, 0);
}

}  // namespace

namespace {

std::string ReportOf(const std::vector<uint8_t>& frame)
{
    std::string text = "radio_rx ";
    char hex[3];
    for (uint8_t b : frame) {
        std::snprintf(hex, sizeof hex, "%02X", b);
        text += hex;
    }
    return text + " -45 7\r\n";
}

TEST_F(RadioLink, FrameThatAnswersAnotherRequestIsNotTaken)
{
    // Another node on the same air answers its own master; the inverter asked answers on the
    // second attempt.
    Link->DongleFreq = kDefaultHz;
    struct Case {
        const char* What;
        std::vector<uint8_t> Heard;
    };
    const Case cases[] = {
        {"another unit's answer", WithCrc({2, 3, 2, 0x00, 0x64})},
        {"an answer of another count", WithCrc({1, 3, 4, 0x00, 0x64, 0x00, 0x65})},
        {"another function's exception", WithCrc({1, 0x86, 2})},
    };
    for (const Case& c : cases) {
        Dongle->SetNextReport(ReportOf(c.Heard));
        const int heard = Dongle->Heard();
        ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0) << c.What;
        EXPECT_EQ(Link->ReplyOk, 1) << c.What;
        EXPECT_EQ(ReplyBytes(*Link), WithCrc({1, 3, 2, 0x00, 0x64})) << c.What;
        EXPECT_EQ(Dongle->Heard(), heard + 2) << c.What;
    }
    EXPECT_EQ(Link->CrcErrorCount, 0);
}

TEST_F(RadioLink, ScanProbesRegister40963AndTakesOnlyTheProbedIdsAnswer)
{
    Link->DongleFreq = kDefaultHz;
    Sim.AddUnit(3);
    Sim.SetInput(3, 0xA002, 0x0107);
    // How one probe's answer is judged: the probed ID, function 4, a good check.
    struct Case {
        const char* What;
        std::string Report;  // empty: the inverter's own answer
        bool Found;
    };
    const Case cases[] = {
        {"its own answer", "", true},
        {"another ID's answer", ReportOf(WithCrc({5, 4, 2, 0x01, 0x07})), false},
        {"an exception", ReportOf(WithCrc({3, 0x84, 2})), false},
        {"a holding-register answer", ReportOf(WithCrc({3, 3, 2, 0x01, 0x07})), false},
        {"a wrong check", "radio_rx 0304020107FFFF -45 7\r\n", false},
    };
    for (const Case& c : cases) {
        Link->IdFound[3] = 0;
        Link->IdBaudShift[3] = 0;
        Dongle->LoseAnswers(c.Report.empty() ? 0 : 2);  // the inverter stays unheard: only the report counts
        if (!c.Report.empty()) Dongle->SetNextReport(c.Report);
        EXPECT_EQ(ProbeId(*Link, 3, 3), c.Found ? 0 : 1) << c.What;
        EXPECT_EQ(Link->IdFound[3], c.Found ? 3 : 0) << c.What;
        EXPECT_EQ(Link->IdBaudShift[3], c.Found ? 3 : 0) << c.What;
        EXPECT_EQ(Link->CurrentSlaveId, 3) << c.What;
        EXPECT_EQ(Window.Panel(0), "ID: 3") << c.What;
    }

    // A scan of 1 to 5 finds the two inverters in range, each by one read of input register
    // 40963 (wire address 0xA002, count 1); the product IDs stay 0 over the radio.
    Link->ScanFirstId = 1;
    Link->ScanLastId = 5;
    Dongle->ClearCommands();
    EXPECT_EQ(ScanIds(*Link), 1);
    for (int id = 0; id < Modbus::kIds; ++id) {
        const bool there = id == 1 || id == 3;
        EXPECT_EQ(Link->IdFound[id], there ? id : 0) << id;
        EXPECT_EQ(Link->IdBaudShift[id], there ? 3 : 0) << id;
        EXPECT_EQ(Link->IdProductId[id], 0) << id;
    }
    EXPECT_EQ(Link->CurrentSlaveId, 5);
    std::vector<int> probed;
    for (const std::string& command : Dongle->Commands()) {
        if (command.rfind("rf tx ", 0) != 0) continue;
        EXPECT_EQ(command.substr(8, 10), "04A0020001") << command;
        probed.push_back(std::stoi(command.substr(6, 2), nullptr, 16));
    }
    // The silent IDs get the exchange's second try, the answering ones do not.
    EXPECT_EQ(std::set<int>(probed.begin(), probed.end()), (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(std::count(probed.begin(), probed.end(), 1), 1);
    EXPECT_EQ(std::count(probed.begin(), probed.end(), 3), 1);
}

}  // namespace
