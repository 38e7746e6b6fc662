// The upgrade through the WiFi module against the simulated bootloader behind a TCP server on
// 127.0.0.1: whole flows whose simulated flash must equal the staged image, a connection dropped
// in the middle of programming, a refused module, wrong acknowledgements and product checks.
#include <gtest/gtest.h>

#include "TcpModuleFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/ComCtrls.h"

namespace {

using namespace upgradetest;

using TcpUpgradeFlow = TcpModuleTest;

TEST_F(TcpUpgradeFlow, WholeImageReachesTheDevice)
{
    Stage(4096);
    AddDevice(M.ProductId, 3, 4);
    ASSERT_EQ(RunTcpUpgrade(Engine(), Views), 0) << Dump();
    EXPECT_EQ(FlashOf(1), Image);
    const auto log = UpgradeLog();
    for (const char* line :
         {"1. Check PID", "2. Enter Bootloader Mode", "3. Processor Select", "4. Bank Select", "5. Programming Data",
          "6. Bank Close", "7. Done", "8. Internal Procedure", "Upgrade Finish", "   ID1: Enter bootloader mode1 - OK",
          "   ID1: Enter bootloader mode2 - OK", "   ID:1 Select Processor 9 OK", "   ID1: Bank select OK",
          "   Total Hex Length: 4096", "   ID1: Done - Bank = 1"})
        EXPECT_TRUE(Has(log, line)) << line << "\n" << Dump();
    EXPECT_TRUE(Has(log, "PID: " + std::to_string(M.ProductId)));
    EXPECT_TRUE(Has(log, "   This Device Starts address: 0x00008000"));
    char sum[8];
    std::snprintf(sum, sizeof sum, "%04X", static_cast<unsigned>(Engine().ImageInfo.Crc20 & 0xFFFF));
    EXPECT_TRUE(Has(log, std::string("   PC_CheckSUM - 0x") + sum));
    EXPECT_TRUE(Has(log, std::string("   ID1: INV_CheckSUM - 0x") + sum));
    for (const auto& l : log) EXPECT_EQ(l.find("Error"), std::string::npos) << l;
    // Every request went to unit 1; the bank was awaited through its progress, then the process.
    for (const sim::RequestRecord& r : Module.Requests()) EXPECT_EQ(r.Unit, 1);
    EXPECT_EQ(RequestsWith(0x90), 4 + 4);
    EXPECT_EQ(RequestsWith(0x20), 4096 / 32);
    EXPECT_EQ(Engine().DevProductId[1], static_cast<int32_t>(M.ProductId));
    EXPECT_EQ(Engine().SentLength, 4096);
    EXPECT_EQ(F->StatusBar->PanelText(8), "Processing... 100%");
    EXPECT_EQ(Views.Progress->Position.Get(), 100);
    EXPECT_EQ(Module.Accepted(), 1);
}

TEST_F(TcpUpgradeFlow, DroppedConnectionInProgrammingIsMadeAnew)
{
    struct Case {
        const char* What;
        sim::TcpFault Fault;
        const char* TryLine;  // what the failed try logged
    };
    const Case cases[] = {
        {"closed without an answer", sim::TcpFault::Of(sim::TcpFaultKind::CloseNoReply), "     ..."},
        {"closed in the middle of the acknowledgement", sim::TcpFault::Of(sim::TcpFaultKind::CloseMidReply, 5),
         "   ID1: Programming Error"},
    };
    Stage(2048);
    AddDevice(M.ProductId, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        Module.ClearRequests();
        const int accepted = Module.Accepted();
        const int frame = 17;
        Module.PushFault(c.Fault.SkipFirst(RequestsBeforeProgramming(2) + frame));
        ASSERT_EQ(RunTcpUpgrade(Engine(), Views), 0) << Dump();
        EXPECT_EQ(FlashOf(1), Image);
        EXPECT_EQ(Module.Accepted() - accepted, 2);  // the run's own connection and the one made anew
        EXPECT_EQ(RequestsWith(0x20), 2048 / 32 + 1);
        EXPECT_EQ(Count(UpgradeLog(), c.TryLine), 1) << Dump();
        EXPECT_FALSE(Has(UpgradeLog(), "5. Programming Data - Error"));
        EXPECT_FALSE(Has(EventLog(), "Error - Could not connect"));
    }
}

TEST_F(TcpUpgradeFlow, AnswersArrivingInPiecesAreReadWhole)
{
    // Every answer comes as its first 8 bytes and, 30 ms later, the rest: the 9-byte progress
    // answer (its length byte says 1) and the 12-byte acknowledgement are read whole by the
    // bootloader frame's own length, so no tail is ever taken for the next answer.
    Stage(256);
    AddDevice(M.ProductId, 2, 2);
    sim::TcpFault split = sim::TcpFault::Of(sim::TcpFaultKind::Split, 8).Repeat(-1);
    split.GapMs = 30;
    Module.PushFault(split);
    ASSERT_EQ(RunTcpUpgrade(Engine(), Views), 0) << Dump();
    EXPECT_EQ(FlashOf(1), Image);
    const auto log = UpgradeLog();
    int progressAnswers = 0;
    for (const auto& l : log) {
        if (l.rfind("   Rx: FF FF 01 00 01 90 ", 0) != 0) continue;
        ++progressAnswers;
        EXPECT_EQ(l.size(), std::string("   Rx: ").size() + 9 * 3) << l;  // all nine bytes in one answer
    }
    EXPECT_EQ(progressAnswers, 3 + 2);
    EXPECT_EQ(Module.Accepted(), 1);
}

TEST_F(TcpUpgradeFlow, WrongAcknowledgementAddressIsAFailedTry)
{
    struct Case {
        int Times;
        int Result;
    };
    Stage(1024);
    AddDevice(M.ProductId, 0, 1);
    for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 1}}) {
        SCOPED_TRACE(c.Times);
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        Module.ClearRequests();
        // The first frame is acknowledged with the second frame's address.
        Boot->PushFault({sim::BootFaultKind::Replace, 0x20, 1, 0, Ack(kBase + 32), c.Times});
        const int64_t before = Clock.MonotonicMs();
        EXPECT_EQ(RunTcpUpgrade(Engine(), Views), c.Result) << Dump();
        const auto log = UpgradeLog();
        EXPECT_EQ(Count(log, "   ID1: Programming Error"), c.Times);
        EXPECT_EQ(ColourOf("   ID1: Programming Error"), vcl::ColorToRGB(vcl::clRed));
        EXPECT_EQ(Has(log, "5. Programming Data - Error"), c.Result == 1);
        EXPECT_EQ(Has(log, "Upgrade Finish"), c.Result == 0);
        if (c.Result == 0) {
            EXPECT_EQ(FlashOf(1), Image);
        }
        // Each failed try but the last waits 3 s and 0.2 s before the next.
        const int pauses = std::min(c.Times, 2);
        EXPECT_GE(Clock.MonotonicMs() - before, pauses * 3200);
        Boot->ClearFaults();
    }
}

TEST_F(TcpUpgradeFlow, RefusedModuleEndsAtOnce)
{
    Stage(512);
    AddDevice(M.ProductId);
    Module.Refuse();
    C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
    EXPECT_EQ(RunTcpUpgrade(Engine(), Views), 1);
    EXPECT_EQ(UpgradeLog(), std::vector<std::string>{"Error - Could not connect"});
    EXPECT_EQ(Module.RequestCount(), 0u);
    EXPECT_EQ(F->Link.TcpClient.Sockets[1], 0);
}

TEST_F(TcpUpgradeFlow, ProductChecks)
{
    struct Case {
        const char* What;
        uint32_t ImagePid;
        uint8_t Processor;
        uint32_t DevicePid;
        bool Passes;
    };
    const Case cases[] = {
        {"same product", 0x12345, 9, 0x12345, true},
        {"another product", 0x12345, 9, 0x12346, false},
        {"two-range entry, processor 9, second range", 0x5000, 9, 0x6007, true},
        {"two-range entry, processor 9, between the ranges", 0x5000, 9, 0x5100, false},
        {"two-range entry, processor 3", 0x5000, 3, 0x6007, false},
        {"a single listed ID counts on the bus only", 0x5000, 9, 0x7777, false},
    };
    // The installation's table: image 0x5000 fits two ranges of device products and one more ID.
    Installation().CompatibleProductIds = {{0x5000, {0x7777}, {{0x5000, 0x5099}, {0x6000, 0x6099}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        M.ProductId = c.ImagePid;
        Stage(256, 32, c.Processor);
        Boot->RemoveDevice(1);
        AddDevice(c.DevicePid, 0, 1);
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        Module.ClearRequests();
        EXPECT_EQ(RunTcpUpgrade(Engine(), Views), c.Passes ? 0 : 1) << Dump();
        const auto log = UpgradeLog();
        EXPECT_TRUE(Has(log, "PID: " + std::to_string(c.DevicePid)));
        EXPECT_EQ(Has(log, "PID don't match"), !c.Passes);
        EXPECT_EQ(Has(log, "1. Check PID - Error"), !c.Passes);
        // A refused device is never put into its bootloader.
        EXPECT_EQ(RequestsWith(0x05), c.Passes ? 1 : 0);
    }    Installation().CompatibleProductIds.clear();
}

TEST_F(TcpUpgradeFlow, WaitsAndTheirLimits)
{
    struct Case {
        const char* What;
        int BankQueries;
        int ProcessQueries;
        int Result;
        int BankProgressQueries;  // before the first programming frame
        int ProcessProgressQueries;
    };
    const Case cases[] = {
        {"bank ready at once", 0, 1, 0, 1, 1},
        {"bank never ready: programmed after 100 rounds", 1000, 2, 0, 100, 2},
        {"internal process followed for 1200 rounds at most", 0, 5000, 1, 1, 1200},
    };
    Stage(256);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Boot->RemoveDevice(1);
        AddDevice(M.ProductId, c.BankQueries, c.ProcessQueries);
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        Module.ClearRequests();
        const int64_t before = Clock.MonotonicMs();
        EXPECT_EQ(RunTcpUpgrade(Engine(), Views), c.Result) << Dump();
        int bank = 0, process = 0;
        bool programming = false, done = false;
        for (const sim::RequestRecord& r : Module.Requests()) {
            if (r.Bytes.size() < 8) continue;
            programming = programming || r.Bytes[5] == 0x20;
            done = done || r.Bytes[5] == 0x14;
            if (r.Bytes[5] == 0x90) ++(done ? process : bank);
            if (r.Bytes[5] == 0x90) {
                EXPECT_EQ(r.Bytes.size(), 9u);
            }
        }
        EXPECT_EQ(bank, c.BankProgressQueries);
        EXPECT_EQ(process, c.ProcessProgressQueries);
        EXPECT_EQ(Has(UpgradeLog(), "Upgrade Finish"), c.Result == 0);
        // Each round waits a second on the program's clock.
        EXPECT_GE(Clock.MonotonicMs() - before, (bank + process - 1) * 1000);
    }
}

TEST_F(TcpUpgradeFlow, ProgressQueriesThatKeepFailingEndTheFlow)
{
    struct Case {
        const char* What;
        int Skip;         // requests answered before every later connection closes unanswered
        int Queries;      // progress queries sent in all
        const char* Last; // the last stage title logged
    };
    // 5 requests up to bank select; then 1 bank query, 8 frames, bank close and done.
    const Case cases[] = {
        {"bank preparation: more than 15 failed queries", 5, 16, "4. Bank Select"},
        {"internal process: more than 20 failed queries", 5 + 1 + 8 + 2, 1 + 21, "8. Internal Procedure"},
    };
    Stage(256);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Boot->RemoveDevice(1);
        AddDevice(M.ProductId, 0, 5000);
        C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
        Module.ClearRequests();
        Module.PushFault(sim::TcpFault::Of(sim::TcpFaultKind::CloseNoReply).Repeat(-1).SkipFirst(c.Skip));
        EXPECT_EQ(RunTcpUpgrade(Engine(), Views), 1) << Dump();
        Module.ClearFaults();
        EXPECT_EQ(RequestsWith(0x90), c.Queries);
        const auto log = UpgradeLog();
        // No stage message of its own: the last stage title stays the last of its kind.
        std::string lastTitle;
        for (const auto& l : log)
            if (!l.empty() && l[0] >= '1' && l[0] <= '8' && l[1] == '.') lastTitle = l;
        EXPECT_EQ(lastTitle, c.Last);
        EXPECT_FALSE(Has(log, "Upgrade Finish"));
    }
}

}  // namespace
