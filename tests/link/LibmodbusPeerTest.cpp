// The link against libmodbus as an RTU slave on the far end of a pty cable: an implementation
// nobody here wrote must agree with ours byte for byte.
#include <gtest/gtest.h>
#include <modbus/modbus.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <mutex>
#include <thread>

#include "LinkTestSupport.h"
#include "sim/PtyBridge.h"
#include "vcl/Clock.h"

namespace {

constexpr int kUnit = 17;
constexpr int kSize = 100;

// The link's waits in virtual time, each sleep lasting in real time until bytes wait on the
// link's port, at most kStretch times as long. The reply wait keeps its steps, but on a loaded
// machine the chain behind the answer (cable thread, tty workers, the slave thread) still gets
// it in within them, and an answer that is in is taken at once.
class PortPacedClock : public vcl::VirtualClock {
public:
    explicit PortPacedClock(const Tcomm& port) : port_(port) {}
    void SleepMs(int ms) override
    {
        vcl::VirtualClock::SleepMs(ms);
        if (!port_.IsOpen() || ms <= 0) return;
        struct pollfd p = {port_.PortHandle, POLLIN, 0};
        ::poll(&p, 1, ms * kStretch);
    }

private:
    static constexpr int kStretch = 10;
    const Tcomm& port_;
};

class LibmodbusPeer : public ::testing::Test {
protected:
    sim::PtyBridge Cable;
    std::unique_ptr<Modbus> Link = std::make_unique<Modbus>();
    linktest::LinkWindowFixture Window;
    PortPacedClock Clock{Link->SerialPort};
    vcl::ScopedClock UseClock{&Clock};
    modbus_t* Ctx = nullptr;
    modbus_mapping_t* Map = nullptr;
    std::mutex MapMutex;  // the slave thread answers under it; the test reads the map under it
    std::atomic<bool> Stop{false};
    std::atomic<int> LateMs{0};  // the next answer goes out this much later
    std::thread Slave;

    void SetUp() override
    {
        Ctx = modbus_new_rtu(Cable.PathB().c_str(), 38400, 'N', 8, 1);
        ASSERT_NE(Ctx, nullptr);
        ASSERT_EQ(modbus_set_slave(Ctx, kUnit), 0);
        ASSERT_EQ(modbus_connect(Ctx), 0) << modbus_strerror(errno);
        modbus_set_indication_timeout(Ctx, 0, 50000);
        Map = modbus_mapping_new(kSize, kSize, kSize, kSize);
        ASSERT_NE(Map, nullptr);
        for (int i = 0; i < kSize; ++i) {
            Map->tab_registers[i] = static_cast<uint16_t>(0x1000 + 3 * i);
            Map->tab_input_registers[i] = static_cast<uint16_t>(0xA000 - 7 * i);
            Map->tab_bits[i] = static_cast<uint8_t>((i % 3) == 0);
        }
        Slave = std::thread([this] {
            uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
            while (!Stop) {
                const int rc = modbus_receive(Ctx, query);
                if (rc <= 0) continue;  // time-out, a request for another unit, or a bad frame
                if (const int late = LateMs.exchange(0); late > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(late));
                std::lock_guard<std::mutex> lock(MapMutex);
                modbus_reply(Ctx, query, rc, Map);
            }
        });
        Window.Attach(*Link);
        ASSERT_EQ(OpenSerialPort(*Link, Cable.PathA(), Window.Bar), 0);
        SetBaudShift(*Link, 3);
        Link->CurrentSlaveId = kUnit;
    }
    void TearDown() override
    {
        Stop = true;
        if (Slave.joinable()) Slave.join();
        Link->SerialPort.Close();
        if (Map) modbus_mapping_free(Map);
        if (Ctx) {
            modbus_close(Ctx);
            modbus_free(Ctx);
        }
    }
    bool Usable(int32_t fc) const { return Link->ReplyOk == 1 && Link->ReplyFrame[1] == fc; }
    uint16_t Word(int i) const
    {
        return static_cast<uint16_t>((Link->ReplyFrame[3 + 2 * i] << 8) | Link->ReplyFrame[4 + 2 * i]);
    }
};

TEST_F(LibmodbusPeer, ReadsAgreeWithTheSlavesMap)
{
    struct Case {
        int32_t Function;
        int32_t Register;  // 1-based
        int32_t Count;
    };
    const Case cases[] = {{3, 1, 1}, {3, 11, 10}, {3, 51, 50}, {4, 1, 1}, {4, 91, 10}, {1, 1, 1}, {1, 5, 17}, {1, 93, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fc " << c.Function << " reg " << c.Register << " x" << c.Count);
        ASSERT_EQ(SendRequest(*Link, c.Register, c.Count, c.Function), 0);
        ASSERT_TRUE(Usable(c.Function));
        const int first = c.Register - 1;
        std::lock_guard<std::mutex> lock(MapMutex);
        if (c.Function == 1) {
            ASSERT_EQ(Link->ReplyFrame[2], (c.Count + 7) / 8);
            for (int i = 0; i < c.Count; ++i)
                EXPECT_EQ((Link->ReplyFrame[3 + i / 8] >> (i % 8)) & 1, Map->tab_bits[first + i]) << i;
            continue;
        }
        ASSERT_EQ(Link->ReplyFrame[2], 2 * c.Count);
        const uint16_t* table = c.Function == 3 ? Map->tab_registers : Map->tab_input_registers;
        for (int i = 0; i < c.Count; ++i) EXPECT_EQ(Word(i), table[first + i]) << i;
    }
    EXPECT_EQ(Link->CrcErrorCount, 0);
    EXPECT_EQ(Link->NoReplyCount, 0);
}

TEST_F(LibmodbusPeer, WritesLandInTheSlavesMap)
{
    ASSERT_EQ(SendRequest(*Link, 8, 0xFF00, 5), 0);
    EXPECT_TRUE(Usable(5));
    ASSERT_EQ(SendRequest(*Link, 10, 0x0000, 5), 0);
    EXPECT_TRUE(Usable(5));
    ASSERT_EQ(SendRequest(*Link, 20, -12345, 6), 0);
    EXPECT_TRUE(Usable(6));
    ASSERT_EQ(WriteLongRegister(*Link, 31, -123456789), 0);
    EXPECT_TRUE(Usable(16));
    EXPECT_EQ(Link->ReplyLength, 8);
    {
        std::lock_guard<std::mutex> lock(MapMutex);
        EXPECT_EQ(Map->tab_bits[7], 1);
        EXPECT_EQ(Map->tab_bits[9], 0);
        EXPECT_EQ(Map->tab_registers[19], static_cast<uint16_t>(-12345));
        const uint32_t v = static_cast<uint32_t>(-123456789);
        EXPECT_EQ(Map->tab_registers[30], v >> 16);
        EXPECT_EQ(Map->tab_registers[31], v & 0xFFFF);
    }
    // Read back through the link, the values are the same.
    ASSERT_EQ(SendRequest(*Link, 20, 13, 3), 0);
    ASSERT_TRUE(Usable(3));
    EXPECT_EQ(Word(0), static_cast<uint16_t>(-12345));
    EXPECT_EQ(static_cast<int32_t>((Word(11) << 16) | Word(12)), -123456789);
}

TEST_F(LibmodbusPeer, ExceptionReplyPassesTheCrcButNotTheFunctionTest)
{
    ASSERT_EQ(SendRequest(*Link, kSize + 1, 1, 3), 0);  // past the slave's registers
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->ReplyLength, 5);
    EXPECT_EQ(Link->ReplyFrame[1], 0x83);
    EXPECT_EQ(Link->ReplyFrame[2], MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
    EXPECT_FALSE(Usable(3));
    EXPECT_EQ(Link->CrcErrorCount, 0);
    EXPECT_EQ(Link->MissRun, 0);

    // Another unit on the same line stays silent: a miss.
    Link->CurrentSlaveId = kUnit + 1;
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(Link->ReplyLength, 0);
    EXPECT_EQ(Link->NoReplyCount, 1);
}

TEST_F(LibmodbusPeer, LateAnswerIsNotTakenForTheNextRequest)
{
    // The real clock: the answer is held back past the link's wait as it really lasts.
    vcl::ScopedClock real(nullptr);
    struct Request {
        int32_t Register;
        int32_t Value;
        int32_t Function;
    };
    struct Case {
        const char* What;
        Request A;
        Request B;
    };
    // A's answer is held back past its wait, into B's; libmodbus answers B right after it. Both
    // orders of read and write, with an exception and with a normal answer held back.
    const Case cases[] = {
        {"a write's late exception, then a read", {kSize + 5, 1, 6}, {11, 3, 3}},
        {"a read's late exception, then a write", {kSize + 5, 1, 3}, {21, 77, 6}},
        {"a read's late answer, then a write", {11, 2, 3}, {22, 78, 6}},
        {"a write's late echo, then a read", {31, 5, 6}, {11, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // On a loaded machine the peer's thread may answer B after B's own wait; such a round
        // proves nothing either way (nothing was taken for B), so it is tried again.
        bool answered = false;
        for (int attempt = 0; attempt < 4 && !answered; ++attempt) {
            LateMs = 300;
            ASSERT_EQ(SendRequest(*Link, c.A.Register, c.A.Value, c.A.Function), 0);
            ASSERT_EQ(SendRequest(*Link, c.B.Register, c.B.Value, c.B.Function), 0);
            answered = Usable(c.B.Function);
            if (!answered) {
                EXPECT_EQ(Link->ReplyOk, 0) << "a reply that is not B's was taken for it";
                std::this_thread::sleep_for(std::chrono::milliseconds(700));
                continue;
            }
            if (c.B.Function == 3) {
                ASSERT_EQ(Link->ReplyLength, 5 + 2 * c.B.Value);
                std::lock_guard<std::mutex> lock(MapMutex);
                for (int i = 0; i < c.B.Value; ++i) EXPECT_EQ(Word(i), Map->tab_registers[c.B.Register - 1 + i]) << i;
            } else {
                EXPECT_EQ(linktest::ReplyBytes(*Link), linktest::TxBytes(*Link));  // its own echo
            }
            EXPECT_EQ(Link->MissRun, 0);
            EXPECT_EQ(Link->CrcErrorCount, 0);
        }
        EXPECT_TRUE(answered) << "B never got its own answer";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

}  // namespace
