/*
 * Bitwise CRC-16 starting at 0xFFFF with the reflected polynomial 0xA001, appended and checked low
 * byte first.
 */
#include "sim/SimCrc.h"

namespace sim {

uint16_t Crc16(const uint8_t* data, size_t size)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

void AppendCrc(std::vector<uint8_t>& frame)
{
    const uint16_t crc = Crc16(frame.data(), frame.size());
    frame.push_back(static_cast<uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<uint8_t>(crc >> 8));
}

bool CrcOk(const uint8_t* data, size_t size)
{
    // Fewer than four bytes always fail, even when their last two happen to match.
    if (size < 4) return false;
    const uint16_t crc = Crc16(data, size - 2);
    return data[size - 2] == (crc & 0xFF) && data[size - 1] == (crc >> 8);
}

}  // namespace sim
