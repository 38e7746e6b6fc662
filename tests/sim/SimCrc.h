#pragma once
// The test inverter's own CRC-16/MODBUS, computed bit by bit so that it checks the link's
// table-driven one rather than repeating it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

uint16_t Crc16(const uint8_t* data, size_t size);
// Appends the CRC of the bytes, low byte first.
void AppendCrc(std::vector<uint8_t>& frame);
// True when the last two of the bytes are the CRC of the others (at least 4 bytes).
bool CrcOk(const uint8_t* data, size_t size);

}  // namespace sim
