// Giving IDs by serial number against the test inverter's bus on a pty, in virtual time: the
// broadcast query, the collection of answers from inverters that share one unit ID, the
// assignment frames with their acknowledgements and retries, and Modbus at the new IDs. The
// search of received bytes is also checked on byte fixtures, where a pty adds nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LinkTestSupport.h"
#include "link/AutoId.h"
#include "sim/AutoIdBus.h"
#include "sim/SimClock.h"

namespace {

using linktest::WithCrc;
using Bytes = std::vector<uint8_t>;

// A serial as the 16 bytes on the wire (NUL-filled).
std::string Serial16(const std::string& s)
{
    std::string out = s.substr(0, 16);
    out.resize(16, '\0');
    return out;
}

Bytes AnswerOf(const std::string& serial)
{
    const std::string s = Serial16(serial);
    Bytes a = {0x55, 0xAA};
    a.insert(a.end(), s.begin(), s.end());
    return WithCrc(a);
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The slots in use, each as its 16 bytes; also checks that the count matches the filled slots.
std::vector<std::string> Slots(const Modbus& link)
{
    std::vector<std::string> out;
    for (int i = 0; i < link.AutoIdCount && i < kAutoIdSlots; ++i) out.emplace_back(link.AutoIdSerial[i], 16);
    for (int i = link.AutoIdCount; i < kAutoIdSlots; ++i) EXPECT_EQ(link.AutoIdSerial[i][0], '\0') << "slot " << i;
    for (int i = 0; i < link.AutoIdCount && i < kAutoIdSlots; ++i) EXPECT_EQ(link.AutoIdSerial[i][16], '\0');
    return out;
}

std::vector<std::string> Serials(std::initializer_list<const char*> list)
{
    std::vector<std::string> out;
    for (const char* s : list) out.push_back(Serial16(s));
    return out;
}

const std::string kHyphen = std::string("AB-") + std::string(13, '0');  // 41 42 2D then thirteen 30

class AutoId : public linktest::SimLinkTest {
protected:
    sim::AutoIdBus* Bus = nullptr;

    void BeforeStart(const std::string&) override
    {
        auto bus = std::make_unique<sim::AutoIdBus>();
        Bus = bus.get();
        Sim.AddHandler(std::move(bus));
    }
    void SetUp() override
    {
        linktest::SimLinkTest::SetUp();
        UseVirtualTime();
        SetBaudShift(*Link, 2);
    }
    // One scan round: the broadcast and the collection, both expected to succeed.
    void Scan()
    {
        ASSERT_EQ(BroadcastSerialQuery(*Link), 0);
        ASSERT_EQ(CollectSerialReplies(*Link), 0);
    }
    std::vector<sim::RequestRecord> Assignments() const
    {
        std::vector<sim::RequestRecord> out;
        for (const sim::RequestRecord& r : Sim.Requests())
            if (r.Handler == "auto-id" && r.Function == 0x55) out.push_back(r);
        return out;
    }
    void AddBus(std::initializer_list<const char*> serials, uint8_t id = 1)
    {
        for (const char* s : serials) Bus->AddInverter(s, id);
    }
};

TEST_F(AutoId, QueryOnTheWireIsTheHeadAndItsCrcLowFirst)
{
    ASSERT_EQ(BroadcastSerialQuery(*Link), 0);
    const Bytes query = {0x55, 0xAA, 0xAC, 0x0F, 0x0C, 0xCC};  // CRC-16/MODBUS of the head, low byte first
    EXPECT_EQ(query, WithCrc({0x55, 0xAA, 0xAC, 0x0F}));
    EXPECT_EQ(linktest::TxBytes(*Link), query);
    bool pumped = false;
    vcl::Application->Post([&] { pumped = true; });
    ASSERT_EQ(CollectSerialReplies(*Link), 0);  // nobody on the bus: nothing, and still 0
    EXPECT_TRUE(pumped);                        // the window kept running through the wait
    const auto requests = Sim.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Bytes, query);
    EXPECT_EQ(requests[0].Handler, "auto-id");
    EXPECT_TRUE(requests[0].CrcOk);
    EXPECT_EQ(Bus->QueryCount(), 1);
    EXPECT_EQ(Link->AutoIdCount, 0);
}

TEST_F(AutoId, InvertersSharingOneIdAreCollectedInOrderOfArrival)
{
    AddBus({"ZZ0003", "AA0001", "MM0002"});
    const int64_t start = Clock->MonotonicMs();
    Scan();
    EXPECT_GE(Clock->MonotonicMs() - start, kAutoIdCollectMs);  // the answers get their 3 s
    EXPECT_EQ(Slots(*Link), Serials({"ZZ0003", "AA0001", "MM0002"}));

    // Later rounds add only serials not known yet, behind the others.
    Bus->AddInverter("BB0004", 1);
    Scan();
    EXPECT_EQ(Slots(*Link), Serials({"ZZ0003", "AA0001", "MM0002", "BB0004"}));

    // A clear empties the table and every target, but leaves the acknowledgements alone.
    for (int i = 0; i < kAutoIdSlots; ++i) Link->AutoIdTarget[i] = i + 1;
    Link->AutoIdDone[3] = 1;
    EXPECT_EQ(ClearSerialTable(*Link), 0);
    EXPECT_EQ(Link->AutoIdCount, 0);
    for (int i = 0; i < kAutoIdSlots; ++i) {
        EXPECT_EQ(Link->AutoIdTarget[i], 0);
        for (int b = 0; b < 17; ++b) EXPECT_EQ(Link->AutoIdSerial[i][b], '\0');
    }
    EXPECT_EQ(Link->AutoIdDone[3], 1);
}

TEST_F(AutoId, DisturbedRoundsKeepEveryValidAnswer)
{
    struct Case {
        const char* What;
        sim::AutoIdBus::Round Round;
        std::vector<std::string> Expect;
    };
    Bytes wrongCrc = AnswerOf("WRONGCRC");
    wrongCrc[19] ^= 0x01;
    const Bytes half = AnswerOf("HALF");
    Bytes noise;
    for (int i = 0; i < 40; ++i) noise.push_back(static_cast<uint8_t>(i * 37 + 0x55));
    const Case cases[] = {
        {"00 13 in front", {{0x00, 0x13}, {}, {}, -1, {}}, Serials({"A1", "B2", "C3"})},
        {"noise before and after", {noise, {}, {}, -1, {0x55, 0xAA, 0x41, 0x42, 0x55}}, Serials({"A1", "B2", "C3"})},
        {"a half answer in front", {Bytes(half.begin(), half.begin() + 10), {}, {}, -1, {}},
         Serials({"A1", "B2", "C3"})},
        {"wrong CRC skipped", {wrongCrc, {}, {}, -1, {}}, Serials({"A1", "B2", "C3"})},
        {"collided pair lost, the rest kept", {{}, {}, {{"A1", "C3"}}, -1, {}}, Serials({"B2"})},
        {"last answer cut short", {{}, {}, {}, 19, {}}, Serials({"A1", "B2"})},
        {"silent ones missing", {{}, {"B2"}, {}, -1, {}}, Serials({"A1", "C3"})},
        {"noise alone", {noise, {"A1", "B2", "C3"}, {}, -1, {}}, {}},
    };
    AddBus({"A1", "B2", "C3"});
    for (const Case& c : cases) {
        ClearSerialTable(*Link);
        Bus->ScriptRound(c.Round);
        Scan();
        EXPECT_EQ(Slots(*Link), c.Expect) << c.What;
    }
}

TEST_F(AutoId, TableHoldsThirtyTwoSerialsAndDropsTheNext)
{
    std::vector<std::string> expect;
    for (int i = 0; i < 33; ++i) {
        const std::string s = "SN" + std::to_string(1000 + i);
        Bus->AddInverter(s, 1);
        if (i < 32) expect.push_back(Serial16(s));
    }
    Scan();
    EXPECT_EQ(Link->AutoIdCount, 32);
    EXPECT_EQ(Slots(*Link), expect);
    Scan();  // still full: nothing moves
    EXPECT_EQ(Slots(*Link), expect);
}

TEST_F(AutoId, LongNoiseIsSearchedToTheEnd)
{
    Bytes noise;
    // Broken answer heads everywhere, so the search keeps looking across the whole read.
    for (int i = 0; i < 1500; ++i) noise.push_back(i % 7 == 0 ? 0x55 : (i % 7 == 1 ? 0xAA : static_cast<uint8_t>(i)));
    AddBus({"END1", "END2"});
    Bus->ScriptRound({noise, {}, {}, -1, {}});
    Scan();
    EXPECT_EQ(Link->SerialPort.RxCount, 1540);
    EXPECT_EQ(Slots(*Link), Serials({"END1", "END2"}));
}

// Serials kept as their 16 bytes: a hyphen or bytes outside the printable range do not cut them,
// so serials sharing a prefix stay apart and each is assigned exactly.
TEST_F(AutoId, SerialsAreKeptWholeAndAssignedExactly)
{
    const std::string sameStart = std::string("AB-") + std::string(12, '0') + "1";
    const std::string high = std::string("Q{") + "\x7F\xA6\xFF-z";
    Bus->AddInverter(kHyphen, 1);
    Bus->AddInverter(sameStart, 1);
    Bus->AddInverter(high, 1);
    Scan();
    ASSERT_EQ(Slots(*Link), (std::vector<std::string>{Serial16(kHyphen), Serial16(sameStart), Serial16(high)}));
    Link->AutoIdTarget[0] = 7;
    Link->AutoIdTarget[1] = 8;
    Link->AutoIdTarget[2] = 9;
    EXPECT_EQ(AssignIdsBySerial(*Link), 0);
    EXPECT_EQ(Bus->IdOf(kHyphen), 7);
    EXPECT_EQ(Bus->IdOf(sameStart), 8);
    EXPECT_EQ(Bus->IdOf(high), 9);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Link->AutoIdDone[i], 1) << i;
    const auto frames = Assignments();
    ASSERT_EQ(frames.size(), 3u);
    const std::string sent(frames[0].Bytes.begin() + 3, frames[0].Bytes.begin() + 19);
    EXPECT_EQ(sent, kHyphen);
}

TEST_F(AutoId, AssignmentFrameAndTargetsOutsideTheRange)
{
    AddBus({"INV-A", "INV-B", "INV-C"});
    Scan();
    ASSERT_EQ(Link->AutoIdCount, 3);
    Link->AutoIdTarget[0] = 3;
    Link->AutoIdTarget[1] = 0;
    Link->AutoIdTarget[2] = 250;
    std::memset(Link->AutoIdDone, 1, sizeof Link->AutoIdDone);  // what an earlier assignment left
    Sim.ClearRequests();

    EXPECT_EQ(AssignIdsBySerial(*Link), 0);

    const std::string s = Serial16("INV-A");
    Bytes frame = {0xAA, 0x55, 0x03};
    frame.insert(frame.end(), s.begin(), s.end());
    frame.insert(frame.end(), {0x55, 0x03});
    EXPECT_EQ(linktest::TxBytes(*Link), frame);
    const auto frames = Assignments();
    ASSERT_EQ(frames.size(), 1u);  // targets 0 and 250 are never sent
    EXPECT_EQ(frames[0].Bytes, frame);
    EXPECT_EQ(frames[0].Unit, 3);
    EXPECT_EQ(Bus->AssignCount(), 1);
    EXPECT_EQ(Link->AutoIdDone[0], 1);
    for (int i = 1; i < kAutoIdSlots; ++i) EXPECT_EQ(Link->AutoIdDone[i], 0) << i;
    EXPECT_EQ(Bus->IdOf("INV-A"), 3);
    EXPECT_EQ(Bus->IdOf("INV-B"), 1);
    EXPECT_EQ(Bus->IdOf("INV-C"), 1);
}

TEST_F(AutoId, AcknowledgementsRetriesAndPauses)
{
    struct Case {
        const char* What;
        int WrongAcks;  // acknowledgements with ID + 1 first
        int Ignored;    // frames left unanswered first (-1 all)
        int Frames;
        uint8_t Done;
    };
    const Case cases[] = {
        {"acknowledged at once", 0, 0, 1, 1},
        {"one wrong ID, then right", 1, 0, 2, 1},
        {"right at the fifth frame", 4, 0, 5, 1},
        {"wrong ID five times", 5, 0, 5, 0},
        {"two frames lost", 0, 2, 3, 1},
        {"never answers", 0, -1, 5, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string serial = "RETRY" + std::to_string(n++);
        Bus->AddInverter(serial, 1);
        Bus->AckWrongId(serial, c.WrongAcks);
        Bus->IgnoreAssignments(serial, c.Ignored);
        ClearSerialTable(*Link);
        std::memcpy(Link->AutoIdSerial[0], Serial16(serial).data(), 16);
        Link->AutoIdCount = 1;
        Link->AutoIdTarget[0] = 3;
        Sim.ClearRequests();
        const int64_t start = Clock->MonotonicMs();

        EXPECT_EQ(AssignIdsBySerial(*Link), 0) << c.What;

        EXPECT_EQ(Link->AutoIdDone[0], c.Done) << c.What;
        const auto frames = Assignments();
        ASSERT_EQ(static_cast<int>(frames.size()), c.Frames) << c.What;
        // 200 ms to answer after each frame; 500 ms more before a repeat.
        const int64_t spent = Clock->MonotonicMs() - start;
        EXPECT_EQ(spent, c.Done ? (c.Frames - 1) * 700 + 200 : c.Frames * 700) << c.What;
        for (size_t i = 1; i < frames.size(); ++i) {
            const int64_t gap = frames[i].TimeMs - frames[i - 1].TimeMs;
            EXPECT_GE(gap, 500) << c.What;  // taken at the write or at the end of the 200 ms after it
            EXPECT_LE(gap, 900) << c.What;
        }
        EXPECT_EQ(Bus->IdOf(serial), c.Ignored == -1 ? 1 : 3) << c.What;
    }
}

// An inverter that acknowledges 250 ms after each frame answers too late for the 200 ms read: its
// acknowledgements are dropped before the next frame, so none counts for the inverter after it.
TEST_F(AutoId, LateAcknowledgementsCountForNoLaterFrame)
{
    struct Case {
        const char* What;
        int NextTarget;        // the target of the inverter after the late one
        bool NextAnswers;      // it acknowledges at once (else never)
        uint8_t NextDone;
        size_t NextFrames;
    };
    const Case cases[] = {
        {"the next inverter is given the same ID and never answers", 5, false, 0, 5},
        {"the next inverter answers its own ID at once", 6, true, 1, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string late = "LATE" + std::to_string(n), next = "NEXT" + std::to_string(n++);
        Bus->AddInverter(late, 1);
        Bus->AddInverter(next, 1);
        if (!c.NextAnswers) Bus->IgnoreAssignments(next, -1);
        sim::Fault slow = sim::Fault::Late(250);
        slow.Function = 0x55;
        slow.Unit = 5;
        slow.Times = -1;
        Sim.ClearFaults();
        Sim.PushFault(slow);
        ClearSerialTable(*Link);
        std::memcpy(Link->AutoIdSerial[0], Serial16(late).data(), 16);
        std::memcpy(Link->AutoIdSerial[1], Serial16(next).data(), 16);
        Link->AutoIdCount = 2;
        Link->AutoIdTarget[0] = 5;
        Link->AutoIdTarget[1] = c.NextTarget;
        Sim.ClearRequests();

        EXPECT_EQ(AssignIdsBySerial(*Link), 0);

        EXPECT_EQ(Link->AutoIdDone[0], 0);  // never answered within its 200 ms
        EXPECT_EQ(Link->AutoIdDone[1], c.NextDone);
        size_t nextFrames = 0;
        for (const sim::RequestRecord& r : Sim.Requests())
            if (r.Bytes.size() == 21 && std::string(r.Bytes.begin() + 3, r.Bytes.begin() + 3 + next.size()) == next)
                ++nextFrames;
        EXPECT_EQ(nextFrames, c.NextFrames);
        EXPECT_EQ(Bus->IdOf(next), c.NextAnswers ? c.NextTarget : 1);
    }
    Sim.ClearFaults();
}

TEST_F(AutoId, SilentInverterDoesNotStopLaterSlots)
{
    AddBus({"MUTE", "NEXT1", "NEXT2"});
    Bus->IgnoreAssignments("MUTE", -1);
    Scan();
    ASSERT_EQ(Link->AutoIdCount, 3);
    Link->AutoIdTarget[0] = 10;
    Link->AutoIdTarget[1] = 11;
    Link->AutoIdTarget[2] = 12;
    EXPECT_EQ(AssignIdsBySerial(*Link), 0);
    EXPECT_EQ(Link->AutoIdDone[0], 0);
    EXPECT_EQ(Link->AutoIdDone[1], 1);
    EXPECT_EQ(Link->AutoIdDone[2], 1);
    EXPECT_EQ(Bus->IdOf("MUTE"), 1);
    EXPECT_EQ(Bus->IdOf("NEXT1"), 11);
    EXPECT_EQ(Bus->IdOf("NEXT2"), 12);
    EXPECT_EQ(Assignments().size(), 7u);
}

TEST_F(AutoId, ClosedPortFailsEachStep)
{
    AddBus({"P1"});
    Link->SerialPort.Close();
    EXPECT_EQ(BroadcastSerialQuery(*Link), 1);
    EXPECT_EQ(CollectSerialReplies(*Link), -1);

    std::memcpy(Link->AutoIdSerial[1], Serial16("P1").data(), 16);
    Link->AutoIdCount = 2;
    Link->AutoIdTarget[1] = 5;
    Link->AutoIdTarget[2] = 6;
    Link->AutoIdDone[0] = 1;
    Link->AutoIdDone[1] = 1;
    Link->AutoIdDone[2] = 1;
    EXPECT_EQ(AssignIdsBySerial(*Link), 1);
    EXPECT_EQ(Link->AutoIdDone[0], 0);  // visited: no target
    EXPECT_EQ(Link->AutoIdDone[1], 0);  // its write failed
    EXPECT_EQ(Link->AutoIdDone[2], 1);  // never reached
    EXPECT_EQ(Sim.RequestCount(), 0u);
    EXPECT_EQ(Bus->IdOf("P1"), 1);
}

TEST_F(AutoId, InvertersAnswerModbusAtTheirNewIds)
{
    const char* serials[] = {"HV-0001", "HV-0002", "HV-0003"};
    for (int i = 0; i < 3; ++i)
        Bus->AddInverter(serials[i], 1, {{25337, static_cast<uint16_t>(0x1200 + i)}, {48160, 0}},
                         {{41268, static_cast<uint16_t>(100 + i)}, {41269, static_cast<uint16_t>(200 + i)}});
    Sim.AddUnit(1);
    Scan();
    ASSERT_EQ(Link->AutoIdCount, 3);
    for (int i = 0; i < 3; ++i) Link->AutoIdTarget[i] = 21 + i;
    ASSERT_EQ(AssignIdsBySerial(*Link), 0);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(serials[i]);
        EXPECT_EQ(Link->AutoIdDone[i], 1);
        Link->CurrentSlaveId = static_cast<uint8_t>(21 + i);
        ASSERT_EQ(SendRequest(*Link, 25338, 1, 3), 0);
        ASSERT_EQ(Link->ReplyOk, 1);
        EXPECT_EQ((Link->ReplyFrame[3] << 8) | Link->ReplyFrame[4], 0x1200 + i);
        ASSERT_EQ(SendRequest(*Link, 48161, 0x30 + i, 6), 0);
        EXPECT_EQ(Sim.Holding(static_cast<uint8_t>(21 + i), 48160), 0x30 + i);
        ASSERT_EQ(SendRequest(*Link, 41269, 2, 4), 0);
        ASSERT_EQ(Link->ReplyOk, 1);
        EXPECT_EQ((Link->ReplyFrame[3] << 8) | Link->ReplyFrame[4], 100 + i);
        EXPECT_EQ((Link->ReplyFrame[5] << 8) | Link->ReplyFrame[6], 200 + i);
    }
    // Nobody is left at the shared ID.
    Link->CurrentSlaveId = 1;
    ASSERT_EQ(SendRequest(*Link, 25338, 1, 3), 0);
    EXPECT_EQ(Link->ReplyOk, 0);
}

// ---- the search on byte fixtures ----

TEST(AutoIdSearch, AnswerNeedsHeadAndCrc)
{
    const Bytes good = AnswerOf("CHECK-ME");
    EXPECT_TRUE(IsSerialAnswer(good.data()));
    for (size_t at : {0u, 1u, 18u, 19u}) {
        Bytes bad = good;
        bad[at] ^= 0x10;
        EXPECT_FALSE(IsSerialAnswer(bad.data())) << "byte " << at;
    }
    Bytes serialChanged = good;
    serialChanged[5] ^= 0x01;
    EXPECT_FALSE(IsSerialAnswer(serialChanged.data()));
}

TEST(AutoIdSearch, AnswersFoundAtTheirOwnPositions)
{
    const Bytes a = AnswerOf("S-ONE"), b = AnswerOf("S-TWO"), c = AnswerOf("S-THREE");
    Bytes cutA(a.begin(), a.begin() + 12);
    Bytes wrong = AnswerOf("S-WRONG");
    wrong[18] ^= 0xFF;
    Bytes nulFirst = AnswerOf(std::string("\0NUL", 4));
    struct Case {
        const char* What;
        Bytes Received;
        std::vector<std::string> Expect;
    };
    const Case cases[] = {
        {"00 13 then an answer", Join({{0x00, 0x13}, a}), Serials({"S-ONE"})},
        {"noise between answers", Join({a, {0x55, 0x00, 0xAA, 0x55}, b, {0x13, 0x55, 0xAA}, c}),
         Serials({"S-ONE", "S-TWO", "S-THREE"})},
        {"an answer cut short, then whole ones", Join({cutA, b, a}), Serials({"S-TWO", "S-ONE"})},
        {"wrong CRC between", Join({a, wrong, b}), Serials({"S-ONE", "S-TWO"})},
        {"the same serial twice", Join({a, b, a}), Serials({"S-ONE", "S-TWO"})},
        {"a serial starting with NUL", Join({nulFirst, b}), Serials({"S-TWO"})},
        {"last answer one byte short", Join({a, Bytes(b.begin(), b.end() - 1)}), Serials({"S-ONE"})},
        {"hyphen and a shared prefix", Join({AnswerOf(kHyphen), AnswerOf("AB-0000000000001"), AnswerOf("AB")}),
         Serials({"AB-0000000000000", "AB-0000000000001", "AB"})},
        {"nothing but noise", Bytes(64, 0x55), {}},
    };
    for (const Case& c : cases) {
        Modbus link;
        // Exactly the received bytes on the heap: the search must stay within them.
        auto bytes = std::make_unique<uint8_t[]>(c.Received.size());
        std::memcpy(bytes.get(), c.Received.data(), c.Received.size());
        TakeSerialAnswers(link, bytes.get(), static_cast<int32_t>(c.Received.size()));
        EXPECT_EQ(Slots(link), c.Expect) << c.What;
    }
}

TEST(AutoIdSearch, LongReadsAndFullTables)
{
    // Far more than a collection buffer of 1000 bytes, the answers at the very end.
    Bytes received(5000, 0xAA);
    for (size_t i = 0; i + 1 < received.size(); i += 3) received[i] = 0x55;
    const Bytes tail = Join({AnswerOf("TAIL-1"), AnswerOf("TAIL-2")});
    received.insert(received.end(), tail.begin(), tail.end());
    auto bytes = std::make_unique<uint8_t[]>(received.size());
    std::memcpy(bytes.get(), received.data(), received.size());
    Modbus link;
    TakeSerialAnswers(link, bytes.get(), static_cast<int32_t>(received.size()));
    EXPECT_EQ(Slots(link), Serials({"TAIL-1", "TAIL-2"}));

    // A full table takes nothing new and keeps what it had; known serials still match.
    Modbus full;
    Bytes many;
    for (int i = 0; i < 40; ++i) {
        const Bytes a = AnswerOf("FULL" + std::to_string(i));
        many.insert(many.end(), a.begin(), a.end());
    }
    TakeSerialAnswers(full, many.data(), static_cast<int32_t>(many.size()));
    ASSERT_EQ(full.AutoIdCount, 32);
    EXPECT_EQ(std::string(full.AutoIdSerial[31], 16), Serial16("FULL31"));
    TakeSerialAnswers(full, many.data(), static_cast<int32_t>(many.size()));
    EXPECT_EQ(full.AutoIdCount, 32);

    // Fewer bytes than one answer, or none, take nothing.
    Modbus empty;
    const Bytes a = AnswerOf("SHORT");
    TakeSerialAnswers(empty, a.data(), 19);
    TakeSerialAnswers(empty, a.data(), 0);
    EXPECT_EQ(empty.AutoIdCount, 0);
}

// The bus itself: frames that are not well formed change nothing.
TEST(AutoIdBusSim, MalformedFramesAreIgnored)
{
    sim::AutoIdBus bus;
    sim::RegisterMap map;
    map.AddUnit(1);
    bus.AddInverter("ONE", 1, {{10, 7}});
    bus.AddInverter("TWO", 1);
    const std::string s = Serial16("ONE");
    auto frame = [&](uint8_t id, uint8_t b19, uint8_t b20) {
        Bytes f = {0xAA, 0x55, id};
        f.insert(f.end(), s.begin(), s.end());
        f.insert(f.end(), {b19, b20});
        return f;
    };
    struct Case {
        const char* What;
        Bytes Frame;
    };
    const Case ignored[] = {
        {"ID 0", frame(0, 0x55, 0)},
        {"ID 250", frame(250, 0x55, 250)},
        {"byte 20 differs", frame(5, 0x55, 6)},
        {"byte 19 not 55", frame(5, 0x54, 5)},
    };
    for (const Case& c : ignored) {
        size_t length = 0;
        ASSERT_EQ(bus.Inspect(c.Frame.data(), c.Frame.size(), length), sim::FrameHandler::Scan::Frame) << c.What;
        sim::RequestInfo info;
        EXPECT_TRUE(bus.Answer(c.Frame.data(), length, map, info).empty()) << c.What;
        EXPECT_EQ(info.Function, 0x55) << c.What;
        EXPECT_EQ(bus.IdOf("ONE"), 1) << c.What;
    }
    // A well-formed one moves the inverter; unit 1 stays while "TWO" still has that ID.
    const Bytes good = frame(5, 0x55, 5);
    sim::RequestInfo info;
    EXPECT_EQ(bus.Answer(good.data(), good.size(), map, info), (Bytes{0xAA, 0x55, 0x05}));
    EXPECT_EQ(info.Unit, 5);
    EXPECT_TRUE(info.CrcOk);
    ASSERT_NE(map.Unit(5), nullptr);
    EXPECT_EQ(map.Unit(5)->Holding.at(10), 7);
    EXPECT_NE(map.Unit(1), nullptr);
    EXPECT_EQ(bus.AssignCount(), 5);

    // Prefixes wait for more; other bytes are not the bus's.
    size_t length = 0;
    const Bytes query = WithCrc({0x55, 0xAA, 0xAC, 0x0F});
    for (size_t n = 1; n < query.size(); ++n)
        EXPECT_EQ(bus.Inspect(query.data(), n, length), sim::FrameHandler::Scan::NeedMore) << n;
    EXPECT_EQ(bus.Inspect(query.data(), query.size(), length), sim::FrameHandler::Scan::Frame);
    EXPECT_EQ(length, 6u);
    const Bytes other[] = {{0x01, 0x03}, {0x55, 0xAB}, {0x55, 0xAA, 0xAC, 0x0E}, {0xAA, 0x56}};
    for (const Bytes& o : other) EXPECT_EQ(bus.Inspect(o.data(), o.size(), length), sim::FrameHandler::Scan::NotMine);
    Bytes badCrc = query;
    badCrc[5] ^= 1;
    EXPECT_TRUE(bus.Answer(badCrc.data(), badCrc.size(), map, info).empty());
    EXPECT_FALSE(info.CrcOk);
    EXPECT_EQ(bus.QueryCount(), 0);
}

}  // namespace
