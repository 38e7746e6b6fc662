#pragma once
// An inverter of the older protocol: requests [STX][0x05][unit][0x02][command 1][command 2]
// [CRC-16/ARC low, high][ETX] are answered by [STX][0x06][unit][L][command 1][command 2]
// [L - 2 data bytes][CRC low, high][ETX], the CRC over the bytes from the second up to the last
// data byte. Units are those of the register map; a command pair without an answer set gets a
// refusal (0x15 in place of 0x06, no data).
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "sim/FrameHandler.h"

namespace sim {

// CRC-16/ARC, bit by bit: the test inverter's own, to check the link's.
uint16_t StxCrc(const uint8_t* data, size_t size);
// The frame around the data, with the acknowledge byte given.
std::vector<uint8_t> StxReply(uint8_t unit, uint8_t command1, uint8_t command2, const std::vector<uint8_t>& data,
                              uint8_t ack = 0x06);

class StxResponder : public FrameHandler {
public:
    StxResponder();
    // The data bytes the inverter gives for a command pair.
    void SetAnswer(uint8_t command1, uint8_t command2, std::vector<uint8_t> data);
    void SetValue(uint8_t command1, uint8_t command2, uint16_t value);

    const char* Name() const override { return "stx"; }
    Scan Inspect(const uint8_t* data, size_t size, size_t& length) const override;
    std::vector<uint8_t> Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info) override;

    // RequestInfo::Function of an older-protocol request: apart from every Modbus code.
    static constexpr int kFunctionBase = 0x100;

private:
    mutable std::mutex mu_;
    std::map<std::pair<uint8_t, uint8_t>, std::vector<uint8_t>> answers_;
};

}  // namespace sim
