#pragma once
// Finding the inverters on the bus: which unit IDs answer, at which baud shift, and (over RS-485)
// which product each one is. Over RS-485 the probe is a frame of the inverters' own device
// protocol, answered whatever their Modbus state; over the radio it is a plain Modbus read; over
// TCP nothing is probed.
#include <cstdint>

class Modbus;

// Bus IDs the scan covers; a range reaching outside them is cut to them.
constexpr int32_t kScanIdMin = 1;
constexpr int32_t kScanIdMax = 254;

// The 8-byte product-ID query for one ID into TxFrame, TxLength 8.
void BuildProbeFrame(Modbus& link, int32_t id);
// True when the bytes start with the product-ID answer of that ID:
// FF FF id x 05 00 p0 p1 p2 p3 (CRC and later bytes not tested).
bool IsProbeAnswer(const uint8_t* bytes, int32_t count, int32_t id);

// Asks one ID whether it is there, at the baud shift the caller has already set (the shift is
// only recorded). 0 when it answered: its IdFound, IdBaudShift (and over RS-485 IdProductId)
// entries are set. 1 when it did not answer, the port failed, or the transport is TCP.
// Status bar panel 0 shows "ID: " and the ID first of all.
int ProbeId(Modbus& link, int32_t id, int32_t baudShift);

// Resets the per-ID tables and probes ScanFirstId..ScanLastId: over RS-485 at baud shifts 1, 2
// and 3 in turn (the whole range at each), over the radio at shift 3, over TCP not at all.
// Returns 1 when the scan is over, whatever was found; the tables carry the outcome.
int ScanIds(Modbus& link);
