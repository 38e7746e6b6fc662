#pragma once
// The inverter as a Modbus RTU slave: functions 1 to 6, 15 and 16 on the register map; a frame
// with a wrong CRC or for an absent unit gets no answer; unit 0 is a broadcast (writes, no answer).
#include "sim/FrameHandler.h"

namespace sim {

class ModbusRtuHandler : public FrameHandler {
public:
    const char* Name() const override { return "modbus-rtu"; }
    Scan Inspect(const uint8_t* data, size_t size, size_t& length) const override;
    std::vector<uint8_t> Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info) override;
};

// [unit][function | 0x80][code][CRC]
std::vector<uint8_t> ExceptionReply(uint8_t unit, uint8_t function, uint8_t code);

}  // namespace sim
