/*
 * Speaks Modbus RTU against the register map. Inspect sizes a request from its function code, or
 * from a CRC that fits when the function is unknown. Answer drops frames with a bad CRC or for a
 * unit the map lacks, serves functions 1 to 4 from the coil, holding and input tables, and applies
 * functions 5, 6, 15 and 16 to coils or holding registers, calling AfterWrite for each written
 * address. Unit 0 is a broadcast: writes reach every unit and nothing is sent back. A unit's
 * StrictAddresses decides whether an unknown address raises exception 2 or reads as zero and
 * accepts writes.
 */
#include "sim/ModbusRtuHandler.h"

#include "sim/RegisterMap.h"
#include "sim/SimCrc.h"

namespace sim {

namespace {

constexpr uint8_t kIllegalFunction = 1;
constexpr uint8_t kIllegalAddress = 2;
constexpr uint8_t kIllegalValue = 3;

uint16_t Word(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

void PutWord(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v & 0xFF));
}

// Reads registers or coils of one table; false when a strict unit lacks an address.
template <typename T>
bool Lookup(const std::map<uint16_t, T>& table, bool strict, uint16_t address, T& value)
{
    auto it = table.find(address);
    if (it == table.end()) {
        // When the unit is not strict, a missing address reads as zero (false for coils).
        value = T{};
        return !strict;
    }
    value = it->second;
    return true;
}

std::vector<uint8_t> ReadBits(const UnitMap& unit, uint8_t id, uint8_t fc, uint16_t start, uint16_t count)
{
    // One byte per coil must still fit the byte count of the reply.
    if (count < 1 || count > (unit.OneBytePerCoil ? 250 : 2000)) return ExceptionReply(id, fc, kIllegalValue);
    // Packed coils take one bit each: 10 coils give (10+7)/8 = 2 bytes, coil i in bit i%8 of byte
    // i/8, lowest bit first.
    const size_t bytes = unit.OneBytePerCoil ? count : (count + 7u) / 8;
    std::vector<uint8_t> out = {id, fc, static_cast<uint8_t>(bytes)};
    out.resize(3 + bytes, 0);
    for (uint16_t i = 0; i < count; ++i) {
        bool bit = false;
        if (!Lookup(unit.Coils, unit.StrictAddresses, static_cast<uint16_t>(start + i), bit))
            return ExceptionReply(id, fc, kIllegalAddress);
        if (unit.OneBytePerCoil) {
            const auto b = unit.CoilBytes.find(static_cast<uint16_t>(start + i));
            // A byte stored in CoilBytes is sent as it stands; otherwise the coil gives 1 or 0.
            out[3 + i] = b != unit.CoilBytes.end() ? b->second : (bit ? 1 : 0);
        }
        else if (bit) out[3 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    }
    AppendCrc(out);
    return out;
}

std::vector<uint8_t> ReadWords(const UnitMap& unit, const std::map<uint16_t, uint16_t>& table, uint8_t id, uint8_t fc,
                               uint16_t start, uint16_t count)
{
    // A cap of 125 words keeps the byte count (250) within its single byte.
    if (count < 1 || count > 125) return ExceptionReply(id, fc, kIllegalValue);
    std::vector<uint8_t> out = {id, fc, static_cast<uint8_t>(2 * count)};
    for (uint16_t i = 0; i < count; ++i) {
        uint16_t v = 0;
        // In strict mode one missing address anywhere in the range turns the whole read into
        // exception 2.
        if (!Lookup(table, unit.StrictAddresses, static_cast<uint16_t>(start + i), v))
            return ExceptionReply(id, fc, kIllegalAddress);
        PutWord(out, v);
    }
    AppendCrc(out);
    return out;
}

bool Writable(const UnitMap& unit, const auto& table, uint16_t address)
{
    // A unit that is not strict accepts a write to any address, and the write adds that address to
    // the table.
    return !unit.StrictAddresses || table.count(address) != 0;
}

std::vector<uint8_t> Echo(const uint8_t* frame, size_t headerBytes)
{
    // A write reply repeats the first six request bytes (unit, function, address, value or count)
    // with a fresh CRC.
    std::vector<uint8_t> out(frame, frame + headerBytes);
    AppendCrc(out);
    return out;
}

}  // namespace

std::vector<uint8_t> ExceptionReply(uint8_t unit, uint8_t function, uint8_t code)
{
    // An exception reply sets the top bit of the function: function 3 with code 2 gives [unit] 83
    // 02 [CRC].
    std::vector<uint8_t> out = {unit, static_cast<uint8_t>(function | 0x80), code};
    AppendCrc(out);
    return out;
}

FrameHandler::Scan ModbusRtuHandler::Inspect(const uint8_t* data, size_t size, size_t& length) const
{
    if (size < 2) return Scan::NeedMore;
    const uint8_t fc = data[1];
    // Functions 1 to 6 are always unit, function, two words and CRC: 8 bytes.
    if (fc >= 1 && fc <= 6) {
        length = 8;
        return size >= length ? Scan::Frame : Scan::NeedMore;
    }
    if (fc == 15 || fc == 16) {
        if (size < 7) return Scan::NeedMore;
        // Byte 6 is the data byte count; 7 header bytes plus the data plus 2 CRC bytes, so writing
        // two registers (count 4) makes 13 bytes.
        length = 9 + static_cast<size_t>(data[6]);
        return size >= length ? Scan::Frame : Scan::NeedMore;
    }
    if (fc == 0) return Scan::NotMine;  // the device protocol's ID probe, not Modbus
    // Another function: its length is unknown, so a CRC that fits the bytes so far closes it.
    if (size >= 4 && CrcOk(data, size)) {
        length = size;
        return Scan::Frame;
    }
    return Scan::NeedMore;
}

std::vector<uint8_t> ModbusRtuHandler::Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info)
{
    info.Unit = frame[0];
    info.Function = frame[1];
    info.CrcOk = CrcOk(frame, length);
    if (!info.CrcOk) return {};
    const uint8_t id = frame[0];
    const uint8_t fc = frame[1];
    const bool broadcast = id == 0;
    UnitMap* unitPtr = map.Unit(id);
    if (!broadcast && unitPtr == nullptr) return {};
    // A frame closed by its CRC may be as short as 4 bytes, so fields it lacks read as 0.
    const uint16_t start = length >= 4 ? Word(frame + 2) : 0;
    const uint16_t countOrValue = length >= 6 ? Word(frame + 4) : 0;

    // For unit 0 every unit in the map gets the write and its reply is dropped; otherwise the
    // addressed unit's reply is returned.
    auto writeAll = [&](auto&& write) {
        if (!broadcast) return write(*unitPtr);
        for (uint8_t u : map.Units()) write(*map.Unit(u));
        return std::vector<uint8_t>{};
    };

    std::vector<uint8_t> answer;
    switch (fc) {
    case 1:
    case 2:
        // A broadcast read gets silence.
        if (broadcast) return {};
        return ReadBits(*unitPtr, id, fc, start, countOrValue);
    case 3:
        if (broadcast) return {};
        return ReadWords(*unitPtr, unitPtr->Holding, id, fc, start, countOrValue);
    case 4:
        if (broadcast) return {};
        return ReadWords(*unitPtr, unitPtr->Input, id, fc, start, countOrValue);
    case 5:
        // Only FF00 (on) and 0000 (off) are valid coil values.
        if (countOrValue != 0xFF00 && countOrValue != 0x0000) answer = ExceptionReply(id, fc, kIllegalValue);
        else
            answer = writeAll([&](UnitMap& u) {
                if (!Writable(u, u.Coils, start)) return ExceptionReply(id, fc, kIllegalAddress);
                u.Coils[start] = countOrValue == 0xFF00;
                u.AfterWrite(fc, start, countOrValue);
                return Echo(frame, 6);
            });
        break;
    case 6:
        answer = writeAll([&](UnitMap& u) {
            if (!Writable(u, u.Holding, start)) return ExceptionReply(id, fc, kIllegalAddress);
            u.Holding[start] = countOrValue;
            u.AfterWrite(fc, start, countOrValue);
            return Echo(frame, 6);
        });
        break;
    case 15:
    case 16: {
        const size_t bytes = frame[6];
        const bool coils = fc == 15;
        // The caps keep the request's byte count within one byte, and the byte count must match
        // the count: 10 coils need 2 bytes, 3 registers need 6.
        const bool countFits = coils ? (countOrValue >= 1 && countOrValue <= 1968 && bytes == (countOrValue + 7u) / 8)
                                     : (countOrValue >= 1 && countOrValue <= 123 && bytes == 2u * countOrValue);
        if (!countFits || length != 9 + bytes) {
            answer = ExceptionReply(id, fc, kIllegalValue);
            break;
        }
        answer = writeAll([&](UnitMap& u) {
            // Every address is checked before any is written, so a rejected request leaves the
            // unit unchanged.
            for (uint16_t i = 0; i < countOrValue; ++i) {
                const uint16_t a = static_cast<uint16_t>(start + i);
                if (coils ? !Writable(u, u.Coils, a) : !Writable(u, u.Holding, a))
                    return ExceptionReply(id, fc, kIllegalAddress);
            }
            for (uint16_t i = 0; i < countOrValue; ++i) {
                const uint16_t a = static_cast<uint16_t>(start + i);
                // Coil bits are packed lowest bit first from byte 7; registers are big-endian
                // words from byte 7 on.
                if (coils) u.Coils[a] = (frame[7 + i / 8] >> (i % 8)) & 1;
                else u.Holding[a] = Word(frame + 7 + 2 * i);
                // AfterWrite sees each coil as FF00 or 0, as with function 5, once per address in
                // order.
                u.AfterWrite(fc, a, coils ? (u.Coils[a] ? 0xFF00 : 0) : u.Holding[a]);
            }
            return Echo(frame, 6);
        });
        break;
    }
    default:
        answer = ExceptionReply(id, fc, kIllegalFunction);
        break;
    }
    // Unit 0 never gets an answer, not even an exception.
    return broadcast ? std::vector<uint8_t>{} : answer;
}

}  // namespace sim
