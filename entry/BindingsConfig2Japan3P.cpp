// Entry bindings of the Config level 2 page's Japan three-phase settings and protection masks.
#include "entry/BindingPages.h"
#include "entry/CommandCodes.h"

namespace {

constexpr int32_t kJapanProtectMask1 = 33648;
constexpr int32_t kJapanProtectMask2 = 33658;
constexpr int32_t kJapanInitialState = 33659;
constexpr int32_t kJapanGroundFault = 25366;
constexpr int32_t kJapanRcmu = 25356;
constexpr int32_t kJapanThermalDisableCoil = 24617;
constexpr int32_t kCountry = 797;
constexpr int32_t kGridLock = 48158;
constexpr int32_t kRemoteSwitchMs = 500;

// The mask word of a register with the inverter it was read from.
struct MaskCache {
  int32_t MainState::*Word;
  uint8_t MainState::*Id;
};

MaskCache CacheOf(int32_t reg) {
  if (reg == kJapanProtectMask2) return {&MainState::JapanProtectWord2, &MainState::JapanProtectWordId2};
  return {&MainState::JapanProtectWord1, &MainState::JapanProtectWordId1};
}

// One radio of an ON/OFF pair that sets or clears one bit of a mask register. The other bits come
// from the word last read from the current inverter; without one the toggle writes nothing, so a
// mask read from another inverter (or never read) is never written over this one's. Once posted,
// the word no longer describes the inverter until it is read back.
EntryRow Toggle(const char* pair, bool on, int32_t reg, int bit) {
  EntryRow row = RadioRow(std::string(pair) + (on ? "ON" : "OFF"), ValueRule::ToggleBit, reg);
  row.Bit = bit;
  row.On = on;
  const MaskCache cache = CacheOf(reg);
  row.CachedWord = [cache](WindowContext& ctx) -> std::optional<int32_t> {
    const uint8_t id = ctx.State.*cache.Id;
    if (id == 0 || id != ctx.Link.CurrentSlaveId) return std::nullopt;
    return ctx.State.*cache.Word;
  };
  row.ForgetCachedWord = [cache](WindowContext& ctx) { ctx.State.*cache.Id = 0; };
  return row;
}

void AddToggles(std::vector<EntryRow>& rows, const char* pair, int32_t reg, int bit) {
  rows.push_back(Toggle(pair, true, reg, bit));
  rows.push_back(Toggle(pair, false, reg, bit));
}

void AddJapanProtectSetRows(std::vector<EntryRow>& rows) {
  struct Bit {
    const char* Pair;
    int32_t Register;
    int Bit;
  };
  const Bit bits[] = {
      {"Radio_JapanAntiActive", kJapanProtectMask1, 0},        {"Radio_JapanAntiPassive", kJapanProtectMask1, 1},
      {"Radio_JapanInherent", kJapanProtectMask1, 2},          {"Radio_JapanAdditional", kJapanProtectMask1, 3},
      {"Radio_JapanL1L2OVR", kJapanProtectMask1, 4},           {"Radio_JapanL1L2UVR", kJapanProtectMask1, 5},
      {"Radio_JapanL1L2OFR", kJapanProtectMask1, 6},           {"Radio_JapanL1L2UFR", kJapanProtectMask1, 7},
      {"Radio_JapanLNOVR", kJapanProtectMask1, 8},             {"Radio_TarvoBatteryStandy", kJapanProtectMask1, 12},
      {"Radio_TarvoReverseDetect", kJapanProtectMask1, 13},    {"Radio_JapanEnaBackToNormalMode", kJapanProtectMask2, 0},
      {"Radio_JapanFlicker1_SW", kJapanProtectMask2, 1},       {"Radio_JapanFlicker2_SW", kJapanProtectMask2, 2},
  };
  for (const Bit& b : bits) AddToggles(rows, b.Pair, b.Register, b.Bit);
  const std::vector<EntryRow> table = {
      RadioRow("Radio_JapanInitAction1", ValueRule::Const, kJapanInitialState, 0).Posting(cmd::CmdWriteRegisterSingle),
      RadioRow("Radio_JapanInitAction2", ValueRule::Const, kJapanInitialState, 1).Posting(cmd::CmdWriteRegisterSingle),
      RadioRow("Radio_JapanInitAction3", ValueRule::Const, kJapanInitialState, 2).Posting(cmd::CmdWriteRegisterSingle),
      RadioRow("Radio_JapanGroundFaultOn", ValueRule::Const, kJapanGroundFault, 1).Posting(cmd::CmdWriteRegisterSingle),
      RadioRow("Radio_JapanGroundFaultOff", ValueRule::Const, kJapanGroundFault, 0).Posting(cmd::CmdWriteRegisterSingle),
      RadioRow("Radio_JapanRCMUOn", ValueRule::Const, kJapanRcmu, 1).Posting(cmd::CmdWriteRegisterSingle),
      RadioRow("Radio_JapanRCMUOff", ValueRule::Const, kJapanRcmu, 0).Posting(cmd::CmdWriteRegisterSingle),
      RadioRow("Radio_JapanThermalProtectOn", ValueRule::CoilOn, kJapanThermalDisableCoil),
      RadioRow("Radio_JapanThermalProtectOff", ValueRule::CoilOff, kJapanThermalDisableCoil),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}

void AddUserSetJapan3PRows(std::vector<EntryRow>& rows) {
  const auto real = [](const char* name, int32_t reg, int32_t scale) { return EnterRow(name, ValueRule::Real, reg, scale); };
  const auto num = [](const char* name, int32_t reg) { return EnterRow(name, ValueRule::Int, reg); };
  const std::vector<EntryRow> table = {
      num("Edit_Japan3P_InvID", 48163),
      RadioRow("Radio_Japan3P_Country50Hz", ValueRule::Const, kCountry, 45),
      RadioRow("Radio_Japan3P_Country60Hz", ValueRule::Const, kCountry, 46),
      RadioRow("Radio_Japan3P_InsulationON", ValueRule::CoilOn, 24641),
      RadioRow("Radio_Japan3P_InsulationOFF", ValueRule::CoilOff, 24641),
      RadioRow("Radio_Japan3P_GroundCurrentON", ValueRule::CoilOn, 24642),
      RadioRow("Radio_Japan3P_GroundCurrentOFF", ValueRule::CoilOff, 24642),
      // The executor puts the mode's bits into the low four bits of the mask word it reads.
      ComboRow("Combo_Japan3P_RunST_Mode", ValueRule::Index, kJapanProtectMask1).Posting(cmd::CmdJapan3PRunMode),
      // The window holds still while the inverter switches between grid-tied and stand-alone.
      RadioRow("Radio_Japan3P_RemoteON", ValueRule::CoilOn, 24576).ThenWaits(kRemoteSwitchMs),
      RadioRow("Radio_Japan3P_RemoteOFF", ValueRule::CoilOff, 24576).ThenWaits(kRemoteSwitchMs),
      // Manual return: bit 1 of the word, named by its mask with the new state in bit 15.
      RadioRow("Radio_Japan3P_GridLockON", ValueRule::Const, kGridLock, 0x8002),
      RadioRow("Radio_Japan3P_GridLockOFF", ValueRule::Const, kGridLock, 0x0002),
      real("Edit_Japan3P_ReclosureTime", 48154, 100),
      // Editable: a typed text that names no item posts nothing.
      ComboRow("Combo_Japan3P_ActivePowerMode", ValueRule::Index, 798),
      EnterRow("Edit_Japan3P_PowerManage", ValueRule::StrictInt, 799).ShownSigned(),
      num("Edit_Japan3P_PowerManageTime", 48514),
      real("Edit_Japan3P_UHighOff", 33552, 10),
      real("Edit_Japan3P_UHighOffTime", 33553, 100),
      real("Edit_Japan3P_ULowOff", 33555, 10),
      real("Edit_Japan3P_ULowOffTime", 33556, 100),
      real("Edit_Japan3P_FHighOff", 33568, 100),
      real("Edit_Japan3P_FHighOffTime", 33569, 100),
      real("Edit_Japan3P_FLowOff", 33571, 100),
      real("Edit_Japan3P_FLowOffTime", 33572, 100),
      // The voltage-rise suppression is mode 8 of the reactive modes; editable as above.
      ComboRow("Combo_Japan3P_VoltageSuppressionMode", ValueRule::IndexTable, 33616).WithTable({0, 1, 8}),
      real("Edit_Japan3P_ReactiveStartVoltage", 48790, 10),
      real("Edit_Japan3P_ReactivePF", 48791, 100),
      real("Edit_Japan3P_ReactiveSuppressVoltage", 48792, 10),
      num("Edit_Japan3P_SuppressLevel", 48793),
      real("Edit_Japan3P_PowerSuppress", 48769, 100).ShownSigned(),  // a cos phi shown Ind/Cap
  };
  rows.insert(rows.end(), table.begin(), table.end());
}

}  // namespace

void AddConfig2Japan3PRows(std::vector<EntryRow>& rows) {
  AddUserSetJapan3PRows(rows);
  AddJapanProtectSetRows(rows);
}
