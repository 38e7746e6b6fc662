#pragma once
// The executor's service commands of the Ctrl level 2 page: the two-point gain calibration of one
// DC input (the channel choice, a low and a high point for voltage, current and power) and the check
// of the string-current gains of every listed inverter. The calibration points live in the link
// (Modbus::GainCali, Modbus::GainIndex) for the whole run; nothing is saved.
#include <cstdint>
#include <string>
#include <vector>

#include "entry/FixedCommands.h"

// The raw converter window: DC voltage, current and power of the chosen input, one word each.
inline constexpr int32_t kCalibrationRawRegister = 1068;
// Per quantity (0 voltage, 1 current, 2 power): the low point's raw and ratio registers, the gain.
inline constexpr int32_t kLowRawRegister[3] = {33538, 33541, 33544};
inline constexpr int32_t kLowRatioRegister[3] = {33539, 33542, 33545};
inline constexpr int32_t kGainRegister[3] = {33537, 33540, 33543};
// The channel choice goes to the gain page's index register and to the measurement page selector.
inline constexpr int32_t kGainChannelRegister = 33536;
inline constexpr int32_t kGainPageSelector = 800;

// The string-current gain check: the step number goes to this register, the inverter then answers
// three input registers from the window with the step's H, B and L readings.
inline constexpr int32_t kScGainStepRegister = 48928;
inline constexpr int32_t kScGainWindow = 53760;
inline constexpr int32_t kScGainSteps = 12;
inline constexpr int32_t kScGainSettleMs = 500;
// The readings each step must give: channel A on even steps, B on odd ones (H, B, L).
inline constexpr uint16_t kScGainExpected[2][3] = {{4540, 228, 4556}, {5010, 135, 5010}};

inline constexpr const char* kNoAdcText = "Error - No ADC";
inline constexpr const char* kHighEqualsLowText = "Error - High point equals low point ADC";
inline constexpr const char* kLowPointFailedText = "Error - Low point failed: enter the low point again first";
inline constexpr const char* kGainChannelInvalidText = "Error - No such input channel";

// "PV1_A" .. "PV6_B" for steps 0 .. 11.
std::string ScGainStepName(int32_t step);

// The steps of 1000 to 1007 and 928, each on the running command.
const std::vector<FixedStep>& CalibrationSteps();
