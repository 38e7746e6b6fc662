/*
 * Computes CRC-16/MODBUS with two 256-entry byte tables built at compile time. Run steps a
 * register split into low and high bytes over the data, and the three public entry points differ
 * only in the state they start from. The frame checks compare a frame's last two bytes, low first,
 * with the CRC of the bytes before them.
 */
#include "link/Crc.h"

#include <array>

#include "link/Modbus.h"

namespace {

// The usual pair of byte tables: for each index the CRC of that one byte, split into its
// low and high halves, so one step needs two lookups and no shifting of the 16-bit register.
struct CrcTables {
    std::array<uint8_t, 256> Low{};
    std::array<uint8_t, 256> High{};
};

constexpr CrcTables MakeTables()
{
    CrcTables t;
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i;
        // Each entry is the CRC of the index byte alone: eight reflected shift-and-XOR steps
        // starting from a zero register.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) ? (crc >> 1) ^ 0xA001u : crc >> 1;
        t.Low[i] = static_cast<uint8_t>(crc & 0xFFu);
        t.High[i] = static_cast<uint8_t>(crc >> 8);
    }
    return t;
}

constexpr CrcTables kTables = MakeTables();

uint16_t Run(const uint8_t* bytes, int32_t length, uint8_t low, uint8_t high)
{
    // A null pointer returns the starting state unchanged, so Crc16Modbus(nullptr, n) gives
    // 0xFFFF.
    if (bytes != nullptr) {
        for (int32_t i = 0; i < length; ++i) {
            const uint8_t index = static_cast<uint8_t>(low ^ bytes[i]);
            // The old high byte moves into the low byte, which does the 8-bit shift without
            // shifting.
            low = static_cast<uint8_t>(high ^ kTables.Low[index]);
            high = kTables.High[index];
        }
    }
    return static_cast<uint16_t>((high << 8) | low);
}

static_assert(kTables.Low[1] == 0xC1 && kTables.High[1] == 0xC0, "CRC table");

}  // namespace

uint16_t Crc16Modbus(const uint8_t* bytes, int32_t length)
{
    return Run(bytes, length, 0xFF, 0xFF);
}

uint16_t Crc16ModbusFrom(const uint8_t* bytes, int32_t length, uint8_t stateLow, uint8_t stateHigh)
{
    return Run(bytes, length, stateLow, stateHigh);
}

uint16_t Crc16ModbusSeed(const uint8_t* bytes, uint16_t count, uint16_t start)
{
    // The start's bytes are swapped: a start of 0x1234 gives a low byte of 0x12 and a high byte of
    // 0x34.
    return Run(bytes, count, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF));
}

int CheckFrameCrc(const Modbus&, const uint8_t* bytes, int32_t length)
{
    if (bytes == nullptr || length <= 3) return 0;
    const uint16_t crc = Crc16Modbus(bytes, length - 2);
    return bytes[length - 2] == (crc & 0xFF) && bytes[length - 1] == (crc >> 8) ? 1 : 0;
}

int CheckResponseCrc(const Modbus& link)
{
    // The upper bound keeps the check inside ReplyFrame.
    if (link.ReplyLength < 4 || link.ReplyLength > static_cast<int32_t>(sizeof link.ReplyFrame)) return 0;
    return CheckFrameCrc(link, link.ReplyFrame, link.ReplyLength);
}
