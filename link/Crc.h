#pragma once
// CRC-16/MODBUS (reflected polynomial 0xA001, start 0xFFFF, no final XOR; check value 0x4B37).
// Every RTU frame carries it low byte first.
#include <cstdint>

class Modbus;

uint16_t Crc16Modbus(const uint8_t* bytes, int32_t length);

// The same CRC continued from the state stateHigh:stateLow (0xFF, 0xFF gives Crc16Modbus), so a
// previous result's two bytes chain it over blocks.
uint16_t Crc16ModbusFrom(const uint8_t* bytes, int32_t length, uint8_t stateLow, uint8_t stateHigh);

// The same CRC started from the state whose low byte is the start value's high byte and whose
// high byte is its low byte (0xFFFF gives Crc16Modbus).
uint16_t Crc16ModbusSeed(const uint8_t* bytes, uint16_t count, uint16_t start);

// 1 when the link's reply (ReplyLength bytes of ReplyFrame, at least 4) ends with the CRC of the
// bytes before it, low byte first; else 0.
int CheckResponseCrc(const Modbus& link);

// The same test on given bytes; 0 for 3 bytes or fewer.
int CheckFrameCrc(const Modbus& link, const uint8_t* bytes, int32_t length);
