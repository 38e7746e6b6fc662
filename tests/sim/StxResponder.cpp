/*
 * Answers a fixed nine-byte STX/ENQ request protocol from a table of canned replies keyed by its
 * two command bytes. Inspect recognises a request as its bytes arrive. Answer checks the request's
 * CRC and that the unit exists in the register map, then builds a reply with StxReply. The table
 * is shared with SetAnswer and guarded by mu_, since tests may change it while the simulator
 * thread answers.
 */
#include "sim/StxResponder.h"

#include <string>

#include "sim/RegisterMap.h"

namespace sim {

namespace {

constexpr uint8_t kStx = 0x02;
constexpr uint8_t kEnq = 0x05;
constexpr uint8_t kEtx = 0x03;
constexpr uint8_t kNak = 0x15;
constexpr size_t kRequestLength = 9;

std::vector<uint8_t> Text(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

}  // namespace

// A reflected CRC-16 with polynomial 0xA001, starting from 0 rather than all ones.
uint16_t StxCrc(const uint8_t* data, size_t size)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

std::vector<uint8_t> StxReply(uint8_t unit, uint8_t command1, uint8_t command2, const std::vector<uint8_t>& data,
                              uint8_t ack)
{
    std::vector<uint8_t> out;
    out.reserve(9 + data.size());
    // The length byte counts the two command bytes plus the data, so a reply with no data carries
    // 2. This matches the value Inspect requires at byte 3 of a request.
    for (uint8_t b : {kStx, ack, unit, static_cast<uint8_t>(2 + data.size()), command1, command2}) out.push_back(b);
    for (uint8_t b : data) out.push_back(b);
    // The CRC covers everything after STX up to the last data byte, and is appended low byte
    // first, then ETX.
    const uint16_t crc = StxCrc(out.data() + 1, out.size() - 1);
    out.push_back(static_cast<uint8_t>(crc & 0xFF));
    out.push_back(static_cast<uint8_t>(crc >> 8));
    out.push_back(kEtx);
    return out;
}

StxResponder::StxResponder()
{
    // An inverter of the older line: type (two bytes skipped by the reader), serial, SAP number,
    // date (month, day, year within the century), time, DC1 values.
    answers_[{0, 0}] = Text("\x01\x02" "CV3000");
    answers_[{0, 1}] = Text("SN12345678");
    answers_[{0, 9}] = Text("SAP-7781");
    answers_[{0, 32}] = {0, 7, 14, 24};
    answers_[{0, 33}] = {13, 5, 9};
    SetValue(16, 2, 412);
    SetValue(16, 1, 57);
    SetValue(16, 3, 2348);
    SetValue(16, 12, 2000);
}

void StxResponder::SetAnswer(uint8_t command1, uint8_t command2, std::vector<uint8_t> data)
{
    std::lock_guard<std::mutex> lock(mu_);
    answers_[{command1, command2}] = std::move(data);
}

void StxResponder::SetValue(uint8_t command1, uint8_t command2, uint16_t value)
{
    // Values go big-endian. For example, 412 is 0x019C and becomes the two bytes 0x01, 0x9C.
    SetAnswer(command1, command2, {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)});
}

FrameHandler::Scan StxResponder::Inspect(const uint8_t* data, size_t size, size_t& length) const
{
    // Each byte is checked as soon as it is present, so a wrong second byte gives NotMine at once
    // instead of waiting for nine. For example, 02 05 gives NeedMore and 02 06 gives NotMine.
    if (size == 0) return Scan::NeedMore;
    if (data[0] != kStx) return Scan::NotMine;
    if (size >= 2 && data[1] != kEnq) return Scan::NotMine;
    if (size >= 4 && data[3] != 0x02) return Scan::NotMine;
    if (size < kRequestLength) return Scan::NeedMore;
    if (data[8] != kEtx) return Scan::NotMine;
    length = kRequestLength;
    return Scan::Frame;
}

std::vector<uint8_t> StxResponder::Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info)
{
    info.Unit = frame[2];
    // Function carries kFunctionBase so these requests can be told apart from Modbus function
    // codes in records and fault matching.
    info.Function = kFunctionBase | frame[4];
    const uint16_t crc = StxCrc(frame + 1, 5);
    info.CrcOk = length == kRequestLength && frame[6] == (crc & 0xFF) && frame[7] == (crc >> 8);
    // A bad CRC or an unknown unit yields an empty answer: silence, recorded as not answered.
    if (!info.CrcOk || map.Unit(frame[2]) == nullptr) return {};
    std::lock_guard<std::mutex> lock(mu_);
    auto it = answers_.find({frame[4], frame[5]});
    // A known unit asked for an unknown command pair gets a NAK reply with no data.
    if (it == answers_.end()) return StxReply(frame[2], frame[4], frame[5], {}, kNak);
    return StxReply(frame[2], frame[4], frame[5], it->second);
}

}  // namespace sim
