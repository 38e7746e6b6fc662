#pragma once
// The test inverter as helvion-sim runs it: Modbus units, the ID probe of a bus scan, the
// logic-country registers the auto-ID page reads, and optionally inverters that share one ID for the
// auto-ID page. Tests build the same inverter, so what they try is what a person runs.
#include <cstdint>
#include <string>
#include <vector>

#include "sim/Simulator.h"

namespace sim {

class BootloaderHandler;

struct TestInverterOptions {
    std::vector<uint8_t> Units{1};
    // "UNIT:KIND:REG=VALUE": KIND h (holding), i (input) or c (coil), REG 1-based.
    std::vector<std::string> Sets;
    // Serial numbers of inverters that all share the first unit ID.
    std::vector<std::string> Serials;
    // What the units answer to the product-ID probe, and the line rate they answer it at.
    uint32_t ProductId = 1;
    int ProbeBaud = 9600;
    // Devices with a bootloader ("ID:VERSION" or "ID:VERSION:boot"), at ProbeBaud.
    std::vector<std::string> BootDevices;
};

// The input registers of the 320-flag logic-country mask (1-based, as the tool names them).
inline constexpr int kLogicCountryMaskRegister = 41269;
inline constexpr int kLogicCountryMaskWords = 20;

// Sets the inverter up on `sim` after OpenPty (the probe reads the line rate of `portPath`) and
// before Start. Each unit answers the probe, has an identity for the Main page (model "HV-SIM-10K",
// serial "SIM" and its ID in three digits), supports every country of the list, has raw converter
// words for the input calibration, passes the string-current gain check and runs as an inverter on
// the grid producing power, with a running clock (sim/DefaultRegisters.h), unless a --set says
// otherwise. Returns "" or what is wrong.
// `bootloader` (when given) receives the handler of the device protocol, which holds the devices.
std::string SetUpTestInverter(Simulator& sim, const std::string& portPath, const TestInverterOptions& options,
                              BootloaderHandler** bootloader = nullptr);

// A whole number (decimal, or 0x hex) from `low` to `high`; false when the text is not one.
bool ParseNumber(const std::string& text, long low, long high, long& out);
// "1,2,3" into unit IDs 1 to 254; false when any piece is not one.
bool ParseUnitList(const std::string& text, std::vector<uint8_t>& units);
// "a,b,c" into its pieces (empty pieces kept).
std::vector<std::string> SplitList(const std::string& text);

}  // namespace sim
