/*
 * Tests the Modbus CRC-16 routines and the reply checks built on them. Crc16Modbus is held to the
 * well-known check value and to a bitwise reference over pseudo-random data. The From and Seed
 * variants must carry on a CRC begun over a prefix, so that split computations match the whole.
 * CheckFrameCrc and CheckResponseCrc must accept a reply with its CRC appended low byte first and
 * reject altered, swapped, short, null or oversized input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "link/Modbus.h"
#include "sim/SimCrc.h"

namespace {

TEST(Crc, CheckValueAndAgreementWithBitwiseCrc)
{
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(Crc16Modbus(digits, 9), 0x4B37);
    // An empty or negative length leaves the initial register 0xFFFF untouched.
    EXPECT_EQ(Crc16Modbus(digits, 0), 0xFFFF);
    EXPECT_EQ(Crc16Modbus(digits, -3), 0xFFFF);

    // A fixed seed keeps the data the same on every run; lengths step 0, 7, …, 294.
    std::mt19937 rng(7);
    for (int length = 0; length < 300; length += 7) {
        std::vector<uint8_t> data(static_cast<size_t>(length));
        for (uint8_t& b : data) b = static_cast<uint8_t>(rng());
        EXPECT_EQ(Crc16Modbus(data.data(), length), sim::Crc16(data.data(), data.size())) << length;
    }
}

TEST(Crc, FromAndSeedChainOverBlocks)
{
    std::vector<uint8_t> data(200);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 37 + 11);
    const uint16_t whole = Crc16Modbus(data.data(), 200);

    // From takes the running state as low byte then high byte, so FF FF is the fresh start.
    EXPECT_EQ(Crc16ModbusFrom(data.data(), 200, 0xFF, 0xFF), whole);
    EXPECT_EQ(Crc16ModbusSeed(data.data(), 200, 0xFFFF), whole);

    // Splits 0 and 200 check an empty head and an empty tail.
    for (int split : {0, 1, 64, 199, 200}) {
        const uint16_t head = Crc16Modbus(data.data(), split);
        EXPECT_EQ(Crc16ModbusFrom(data.data() + split, 200 - split, static_cast<uint8_t>(head & 0xFF),
                                  static_cast<uint8_t>(head >> 8)),
                  whole)
            << split;
        // Seed takes the state with its bytes exchanged.
        const uint16_t seed = static_cast<uint16_t>(((head & 0xFF) << 8) | (head >> 8));
        EXPECT_EQ(Crc16ModbusSeed(data.data() + split, static_cast<uint16_t>(200 - split), seed), whole) << split;
    }
}

TEST(Crc, FrameChecksNeedFourBytesAndTheRightCrc)
{
    auto link = std::make_unique<Modbus>();
    std::vector<uint8_t> reply = {0x01, 0x03, 0x02, 0x00, 0x64};
    // The frame is now 7 bytes, with the CRC low byte at index 5 and the high byte at index 6.
    sim::AppendCrc(reply);
    EXPECT_EQ(CheckFrameCrc(*link, reply.data(), static_cast<int32_t>(reply.size())), 1);

    std::vector<uint8_t> flipped = reply;
    flipped[3] ^= 0x01;
    EXPECT_EQ(CheckFrameCrc(*link, flipped.data(), static_cast<int32_t>(flipped.size())), 0);
    std::vector<uint8_t> swapped = reply;
    std::swap(swapped[5], swapped[6]);  // high byte first is wrong
    EXPECT_EQ(CheckFrameCrc(*link, swapped.data(), static_cast<int32_t>(swapped.size())), 0);

    // Two bytes whose CRC is FF FF would "match" an empty frame: short replies never pass.
    const uint8_t tiny[] = {0xFF, 0xFF, 0xFF};
    for (int32_t n = 0; n <= 3; ++n) EXPECT_EQ(CheckFrameCrc(*link, tiny, n), 0) << n;
    EXPECT_EQ(CheckFrameCrc(*link, nullptr, 8), 0);

    // CheckResponseCrc reads the link's own ReplyFrame and ReplyLength instead of a passed buffer.
    std::copy(reply.begin(), reply.end(), link->ReplyFrame);
    link->ReplyLength = static_cast<int32_t>(reply.size());
    EXPECT_EQ(CheckResponseCrc(*link), 1);
    for (int32_t n : {0, 1, 2, 3}) {
        link->ReplyLength = n;
        EXPECT_EQ(CheckResponseCrc(*link), 0) << n;
    }
    // A length past the reply buffer is rejected rather than read.
    link->ReplyLength = Modbus::kReplySize + 1;
    EXPECT_EQ(CheckResponseCrc(*link), 0);
}

}  // namespace
