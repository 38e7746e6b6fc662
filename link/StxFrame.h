#pragma once
// The older framed protocol of the maker's inverters: [STX 0x02][0x05][unit][0x02][command 1]
// [command 2][CRC low][CRC high][ETX 0x03], the CRC being CRC-16/ARC (reflected polynomial
// 0xA001, start 0, no final XOR; check value 0xBB3D) over bytes 1 to 5.
//
// Its reply: [STX][0x06 accepted][unit][L][command 1][command 2][L - 2 data bytes][CRC low]
// [CRC high][ETX], the CRC over the bytes from the second up to the last data byte.
#include <cstdint>

class Modbus;

// Frames the request for CurrentSlaveId (0 included) and exchanges it. 1 on a transport
// failure; otherwise messages are pumped once and 0. The reply is usable when ReplyOk is 1 and
// ReplyFrame[1] is 0x06. The radio has no form of this frame: there nothing is sent, the reply
// is left empty and the result is 0.
int SendStxRequest(Modbus& link, uint8_t command1, uint8_t command2);

// CRC-16/ARC of TxFrame[first..last], both included, bit by bit.
uint16_t Crc16Stx(const Modbus& link, int32_t first, int32_t last);
// The same over bytes[first..last].
uint16_t Crc16Stx(const uint8_t* bytes, int32_t first, int32_t last);

// True when the bytes are an older-protocol request (9 bytes, STX, 0x05, ..., ETX).
bool IsStxRequest(const uint8_t* bytes, int32_t length);
// True when the bytes look like an older-protocol frame: STX first, ETX last.
bool IsStxFrame(const uint8_t* bytes, int32_t length);
// 1 when an older-protocol reply carries the CRC-16/ARC of its bytes from the second to the
// fourth-from-last in its third- and second-from-last bytes (low, high); else 0.
int CheckStxReply(const uint8_t* bytes, int32_t length);
