#pragma once
// Giving new IDs to inverters that share one unit ID: they are told apart by their 16-byte serial
// numbers. A broadcast asks every inverter on the RS-485 bus for its serial number, the answers fill
// a table of up to 32 serials (Modbus::AutoIdSerial), and each serial with a target ID is sent an
// assignment frame addressed by the serial itself. These frames go straight to the serial port at the
// rate the caller has set, whatever the transport; they never pass the Modbus request path.
#include <cstdint>

class Modbus;

inline constexpr int32_t kAutoIdSlots = 32;
inline constexpr int32_t kAutoIdSerialBytes = 16;
inline constexpr int32_t kAutoIdAnswerLength = 20;
inline constexpr int32_t kAutoIdQueryLength = 6;
inline constexpr int32_t kAutoIdAssignLength = 21;
// Unit IDs an assignment may give.
inline constexpr int32_t kAutoIdMinTarget = 1;
inline constexpr int32_t kAutoIdMaxTarget = 249;
// How long the inverters get to answer a broadcast, and the assignment's attempts and pauses.
inline constexpr int32_t kAutoIdCollectMs = 3000;
inline constexpr int32_t kAutoIdAssignAttempts = 5;
inline constexpr int32_t kAutoIdAckWaitMs = 200;
inline constexpr int32_t kAutoIdRetryPauseMs = 500;

// Every target 0, every serial slot all NUL, count 0; AutoIdDone is left alone. Always 0.
int ClearSerialTable(Modbus& link);

// The 6-byte query 55 AA AC 0F + CRC-16/MODBUS into TxFrame (TxLength 6), written and logged.
// 1 when the write fails, else 0. Reads nothing.
int BroadcastSerialQuery(Modbus& link);

// Waits 3 s (pumping window messages), reads what arrived and adds each serial number not yet in
// the table, in order of arrival. -1 when the read fails, else 0 (also when nothing came).
//
// Serial numbers are kept and compared as the 16 bytes received, so a serial holding a byte such as
// '-' is sent back exactly and two serials sharing a prefix stay apart. One whose first byte is NUL
// is never stored (an empty slot starts with NUL).
int CollectSerialReplies(Modbus& link);

// For each slot with a target from 1 to 249: the assignment frame AA 55 id serial[16] 55 id, up to
// five times until the answer begins AA 55 id (200 ms after each frame, 500 ms more before a repeat;
// plain sleeps). Input waiting before a frame is dropped, so a late answer never counts. AutoIdDone[i] is 1 exactly when slot i acknowledged. 1 at once when a write or read
// fails (slots not reached keep their AutoIdDone), else 0.
int AssignIdsBySerial(Modbus& link);

// The 20-byte answer at `bytes`: 55 AA, 16 serial bytes, CRC-16/MODBUS of the first 18, low first.
bool IsSerialAnswer(const uint8_t* bytes);

// Adds the answers found anywhere in count received bytes to the table (the collection's search,
// apart from the port). Answers are looked for at every position, so noise before one or an answer
// cut short before it does not hide it.
void TakeSerialAnswers(Modbus& link, const uint8_t* bytes, int32_t count);
