/*
 * Simulates inverters on one bus that are found by a broadcast serial query and renumbered by
 * assignment frames. Inspect splits incoming bytes into the 6-byte query or the 21-byte
 * assignment; Answer, under mu_, counts the frame and hands it to QueryAnswerLocked, which builds
 * one broadcast's joined answers from the next scripted Round, or to AssignLocked, which renumbers
 * matching inverters and moves their registers in the RegisterMap. Setters and counters take the
 * same mutex, so a test can script and read while frames are answered, and each *Locked helper
 * expects mu_ already held.
 */
#include "sim/AutoIdBus.h"

#include <algorithm>
#include <cstring>

#include "sim/RegisterMap.h"
#include "sim/SimCrc.h"

namespace sim {

namespace {

constexpr uint8_t kQueryHead[] = {0x55, 0xAA, 0xAC, 0x0F};
constexpr size_t kQueryLength = 6;
constexpr size_t kAssignLength = 21;
constexpr size_t kSerialBytes = 16;
constexpr size_t kAnswerLength = 20;
constexpr uint8_t kQueryFunction = 0xAC;
constexpr uint8_t kAssignFunction = 0x55;

}  // namespace

// Copies at most 16 bytes and leaves the rest zero, so serial texts that differ only past byte 16
// compare equal.
AutoIdBus::Serial AutoIdBus::ToSerial(const std::string& text)
{
    Serial s{};
    std::memcpy(s.data(), text.data(), std::min(text.size(), kSerialBytes));
    return s;
}

std::vector<uint8_t> AutoIdBus::AnswerOf(const Inverter& inverter)
{
    // The answer is the 55 AA head, the 16 serial bytes and the CRC that AppendCrc adds.
    std::vector<uint8_t> a = {0x55, 0xAA};
    a.insert(a.end(), inverter.Number.begin(), inverter.Number.end());
    AppendCrc(a);
    return a;
}

// The caller holds mu_; gives the first inverter with that serial, or null.
AutoIdBus::Inverter* AutoIdBus::FindLocked(const Serial& serial)
{
    for (Inverter& inv : inverters_)
        if (inv.Number == serial) return &inv;
    return nullptr;
}

void AutoIdBus::AddInverter(const std::string& serial, uint8_t id, Registers holding, Registers input)
{
    std::lock_guard<std::mutex> lock(mu_);
    Inverter inv;
    inv.Number = ToSerial(serial);
    inv.Id = id;
    inv.Holding = std::move(holding);
    inv.Input = std::move(input);
    inverters_.push_back(std::move(inv));
}

uint8_t AutoIdBus::IdOf(const std::string& serial) const
{
    std::lock_guard<std::mutex> lock(mu_);
    const Serial s = ToSerial(serial);
    for (const Inverter& inv : inverters_)
        if (inv.Number == s) return inv.Id;
    return 0;
}

int AutoIdBus::QueryCount() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return queries_;
}

int AutoIdBus::AssignCount() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return assigns_;
}

void AutoIdBus::ScriptRound(Round round)
{
    std::lock_guard<std::mutex> lock(mu_);
    rounds_.push_back(std::move(round));
}

void AutoIdBus::IgnoreAssignments(const std::string& serial, int times)
{
    std::lock_guard<std::mutex> lock(mu_);
    // An unknown serial changes nothing.
    if (Inverter* inv = FindLocked(ToSerial(serial))) inv->Ignore = times;
}

void AutoIdBus::AckWrongId(const std::string& serial, int times)
{
    std::lock_guard<std::mutex> lock(mu_);
    if (Inverter* inv = FindLocked(ToSerial(serial))) inv->WrongAck = times;
}

FrameHandler::Scan AutoIdBus::Inspect(const uint8_t* data, size_t size, size_t& length) const
{
    if (size == 0) return Scan::NeedMore;
    // The query head is matched byte by byte as far as bytes have arrived, so a partial head gives
    // NeedMore and the first differing byte gives NotMine.
    if (data[0] == kQueryHead[0]) {
        for (size_t i = 1; i < sizeof kQueryHead && i < size; ++i)
            if (data[i] != kQueryHead[i]) return Scan::NotMine;
        if (size < kQueryLength) return Scan::NeedMore;
        length = kQueryLength;
        return Scan::Frame;
    }
    if (data[0] == 0xAA) {
        // An assignment frame must start with AA 55; with only one byte in, it waits for more.
        if (size >= 2 && data[1] != 0x55) return Scan::NotMine;
        if (size < kAssignLength) return Scan::NeedMore;
        length = kAssignLength;
        return Scan::Frame;
    }
    return Scan::NotMine;
}

std::vector<uint8_t> AutoIdBus::Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info)
{
    std::lock_guard<std::mutex> lock(mu_);
    if (length == kQueryLength) {
        info.Unit = 0;
        info.Function = kQueryFunction;
        info.CrcOk = CrcOk(frame, length);
        if (!info.CrcOk) return {};
        ++queries_;
        return QueryAnswerLocked();
    }
    // The assignment holds AA 55 id, the 16 serial bytes from offset 3, then 55 and the id
    // repeated; it counts as well formed when that trailer matches.
    info.Unit = frame[2];
    info.Function = kAssignFunction;
    info.CrcOk = frame[19] == 0x55 && frame[20] == frame[2];
    // Every assignment frame is counted, even one rejected just below.
    ++assigns_;
    // IDs outside 1 to 249 get no answer and change nothing.
    if (!info.CrcOk || frame[2] < 1 || frame[2] > 249) return {};
    return AssignLocked(frame, map);
}

std::vector<uint8_t> AutoIdBus::QueryAnswerLocked()
{
    Round round;
    // Without a script the Round is default: no noise, silence, collision or cut, so every
    // inverter answers in the order added.
    if (!rounds_.empty()) {
        round = std::move(rounds_.front());
        rounds_.pop_front();
    }
    // The answers in bus order; a collided pair becomes one run at the first one's place.
    std::vector<Serial> silent;
    for (const std::string& s : round.Silent) silent.push_back(ToSerial(s));
    std::vector<std::pair<Serial, std::vector<uint8_t>>> answers;
    for (const Inverter& inv : inverters_)
        if (std::find(silent.begin(), silent.end(), inv.Number) == silent.end())
            answers.emplace_back(inv.Number, AnswerOf(inv));
    auto at = [&](const Serial& s) {
        return std::find_if(answers.begin(), answers.end(), [&](const auto& a) { return a.first == s; });
    };
    // Collisions apply in script order; a pair with a silent or unknown serial, one already merged
    // away, or the same serial twice is skipped, and the merged run keeps the earlier answer's
    // place.
    for (const auto& [first, second] : round.Collide) {
        auto a = at(ToSerial(first));
        auto b = at(ToSerial(second));
        if (a == answers.end() || b == answers.end() || a == b) continue;
        if (b < a) std::swap(a, b);
        // ORing all 20 bytes garbles the serial and the CRC alike.
        for (size_t i = 0; i < kAnswerLength; ++i) a->second[i] |= b->second[i];
        answers.erase(b);
    }
    // The cut comes after collisions, so it hits whichever answer is last by then; a length at or
    // past that answer's size leaves it whole.
    if (round.TruncateLast >= 0 && !answers.empty() &&
        static_cast<size_t>(round.TruncateLast) < answers.back().second.size())
        answers.back().second.resize(static_cast<size_t>(round.TruncateLast));

    // Noise leads, then the answers back to back, then the trailing bytes, all as one reply.
    std::vector<uint8_t> out = std::move(round.Noise);
    for (const auto& a : answers) out.insert(out.end(), a.second.begin(), a.second.end());
    out.insert(out.end(), round.Trailing.begin(), round.Trailing.end());
    return out;
}

std::vector<uint8_t> AutoIdBus::AssignLocked(const uint8_t* frame, RegisterMap& map)
{
    Serial serial;
    std::memcpy(serial.data(), frame + 3, kSerialBytes);
    const uint8_t id = frame[2];
    std::vector<uint8_t> out;
    // The loop does not stop at the first match, so inverters sharing a serial each take the ID
    // and each add an acknowledgement.
    for (Inverter& inv : inverters_) {
        if (inv.Number != serial) continue;
        // An Ignore of -1 never counts down, so every frame is ignored; a positive count drops by
        // one per ignored frame.
        if (inv.Ignore != 0) {
            if (inv.Ignore > 0) --inv.Ignore;
            continue;  // it did not hear the frame, so it keeps its ID
        }
        const uint8_t old = inv.Id;
        inv.Id = id;
        UnitMap& unit = map.AddUnit(id);
        // The inverter's registers are written into the new ID's unit address by address, over any
        // values already there.
        for (const auto& [address, value] : inv.Holding) unit.Holding[address] = value;
        for (const auto& [address, value] : inv.Input) unit.Input[address] = value;
        // Checked after inv.Id has changed, so the old unit is removed only when no other inverter
        // still has the old ID; e.g. two inverters on 1, one moved to 5: unit 1 stays.
        const bool oldShared =
            std::any_of(inverters_.begin(), inverters_.end(), [&](const Inverter& o) { return o.Id == old; });
        if (old != id && !oldShared) map.RemoveUnit(old);
        // A wrong acknowledgement still follows the ID change made above.
        uint8_t ack = id;
        if (inv.WrongAck != 0) {
            if (inv.WrongAck > 0) --inv.WrongAck;
            ack = static_cast<uint8_t>(id + 1);
        }
        out.insert(out.end(), {0xAA, 0x55, ack});
    }
    return out;
}

}  // namespace sim
