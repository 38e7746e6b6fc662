#pragma once
// The codes of the pending command (Modbus::PendingCommand). 0 means nothing is pending; the
// poll cycle hands only codes above 0 to the executor.
#include <cstdint>

namespace cmd {

enum CommandCode : int32_t {
  CmdNone = 0,
  CmdWriteCoil = 5,
  CmdWriteRegister = 6,
  CmdConstVoltOn = 10,
  CmdWriteLongRegister = 16,
  CmdWriteCoilAll = 25,
  CmdWriteRegisterAll = 26,
  CmdWriteRegisterPair = 36,
  CmdEnergyReset = 40,
  CmdClearCloudRegister = 41,
  CmdPowerLimit2500 = 42,
  CmdWriteBit0 = 100,
  CmdSetCountry = 161,
  CmdRefreshLogicId = 162,
  CmdGridUnlock = 166,
  CmdWriteTestValue = 250,
  CmdResetProtocol = 256,
  CmdWriteLifeEnergy = 300,
  CmdWriteKeySN = 311,
  CmdSyncClock = 400,
  CmdReadEnergyHistory = 410,
  CmdWriteEnergyHistory = 411,
  CmdDryContactTestOn = 417,
  CmdDryContactTestOff = 418,
  CmdSaveGridSet = 420,
  CmdOpenGridSet = 421,
  CmdOnSiteRepair = 440,
  CmdMaxPowerAll = 595,
  CmdScanIds = 600,
  CmdReturnToDefault = 645,
  CmdJapan3PRunMode = 648,
  // Sets or clears the two islanding detection bits of 33648 and keeps the rest of the word.
  CmdAntiIslandBits = 649,
  CmdProtocolSunSpec = 800,
  CmdProtocolZantor = 801,
  CmdQuarterLog = 808,
  CmdCheckScGain = 928,
  CmdStringSwitch = 944,
  CmdGainSelect = 1000,
  CmdGainCaliVdcLow = 1001,
  CmdGainCaliIdcLow = 1002,
  CmdGainCaliPdcLow = 1003,
  CmdGainCaliVdcHigh = 1005,
  CmdGainCaliIdcHigh = 1006,
  CmdGainCaliPdcHigh = 1007,
  CmdStrCurrentEnableDC12 = 1931,
  CmdKZ63Reset = 3597,
  CmdMaxApparentPower = 4858,
  CmdWifiToggle = 6417,
  CmdWriteRegisterSingle = 6500,
  // Bits of a mask register written over what each inverter holds: under Broadcast every listed
  // inverter's own word is read and only the named bits change (PendingValue: the bits,
  // PendingValue2: their new states), so no inverter gets another's other bits.
  CmdWriteMaskBits = 6501,
  CmdWiringT44G390 = 8931,
  CmdWriteSerialNumber = 24832,  // 0x6100
  CmdWriteModelName = 44032,     // 0xAC00
  CmdAcCouplingTestMode = 67501,
  CmdReleasePermanentFault = 67502,
};

// The executor's chain after the lock, in the order it tests the code; CmdWriteModelName is
// performed by the end step, after the chain.
inline constexpr int32_t kCommandChain[] = {
    5,    6,    6500, 16,   10,   25,   26,    36,    40,  41,  42,  100,  6417, 8931, 161,  162,   166,
    250,  256,  300,  311,  420,  421,  410,   411,   417, 418, 440, 595,  645,  648,  649,  6501, 67501, 67502, 800,
    801,  808,  928,  944,  1000, 1001, 1002,  1003,  1005, 1006, 1007, 1931, 3597, 4858, 24832};

// True for every code the executor performs (the chain, the two codes before the lock and the
// model-name write of the end step).
bool IsKnownCommand(int32_t code);

}  // namespace cmd
