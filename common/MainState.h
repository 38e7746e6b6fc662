#pragma once
// The state of the run that the main window holds and the blocks, handlers and profile code read:
// display options, scale factors, lists and flags. Every member starts at zero or empty.
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace vcl {
class TTreeNode;
}

// The country as the last valid read-back showed it: in which pass, of which inverter, and the text
// of Label_Country then (blocks later in the pass tell a fresh reading from a stale label by it).
struct CountryReadBack {
  uint32_t Pass = 0;
  int Id = 0;
  std::string Text;
};

struct MainState {
  vcl::TTreeNode* IdTreeRoot = nullptr;
  uint8_t StopRequested = 0;
  int32_t ReclosureRate = 0;
  int32_t ReactiveSignFlag = 0;
  int32_t CosPhiResolutionFlag = 0;
  int32_t InverterStateMode = 0;
  uint8_t ShowConstVolt = 0;
  int32_t JapanUserSettingMode = 0;
  int32_t VacProtectSet = 0;
  uint8_t DesignMode = 0;
  int32_t CurrentPage = 0;
  uint8_t ShowActiveSlope = 0;
  int32_t RelayErrorMask = 0;
  // Where RelayErrorMask was read: the inverter ID and relay index (0 relay 1, 1 relay 2); -1 before
  // the first read.
  int32_t RelayErrorMaskSlaveId = -1;
  int32_t RelayErrorMaskRelay = -1;
  // Relay 1's function as read when the dry-contact test went on, by inverter ID; dropped when the
  // test goes off again.
  std::map<uint8_t, int32_t> SavedRelayFunctions;
  uint8_t ShowLanguageSelect = 0;
  int32_t ShowAcMode = 0;
  int32_t ShowAcTitle = 0;
  int32_t ShowGsFacMode = 0;
  int32_t ShowQofUMode = 0;
  int32_t ReactivePowerMode = 0;
  int32_t VersionShowDateCode = 0;
  int32_t ScaleFactorWork = 0;
  int32_t ScalePower = 0;
  int32_t ScaleIdc = 0;
  int32_t ScaleIac = 0;
  int32_t ScaleVoltage = 0;
  int32_t ScaleEnergy = 0;
  int32_t ScaleEnergyLog = 0;
  int32_t ProfileScalePower = 0;
  int32_t ProfileScaleIdc = 0;
  int32_t ProfileScaleIac = 0;
  int32_t ProfileScaleVoltage = 0;
  int32_t ProfileScaleEnergy = 0;
  int32_t ProfileScaleEnergyLog = 0;
  int32_t PhaseCount = 0;
  int32_t StringTotal = 0;
  int32_t StringsPerGroup = 0;
  int32_t StringsPerGroupDrawn = 0;
  // The string total of the last wiring picture: another inverter with the same string number but
  // another total needs the picture drawn again.
  int32_t StringTotalDrawn = 0;
  int32_t InputCurrentSum = 0;
  uint8_t SignedValues = 0;
  uint8_t CommandLocked = 0;
  int32_t JapanProtectWord1 = 0;
  int32_t JapanProtectWord2 = 0;
  // The inverter ID whose valid reply filled each word, 0 for none: a toggle may build on the word
  // only while that inverter is the current one.
  uint8_t JapanProtectWordId1 = 0;
  uint8_t JapanProtectWordId2 = 0;
  // A write of one of the two mask registers (33648, 33658) by any command makes its kept word
  // stale: a later bit toggle must not write the old bits back.
  void ForgetKeptMaskWord(int32_t reg) {
    if (reg == 33648) JapanProtectWordId1 = 0;
    if (reg == 33658) JapanProtectWordId2 = 0;
  }
  int32_t LanguageIndex = 0;
  std::string EnteredAccessCode;
  // Colours of Image_AutoID and Image_QuarterLog, [column][row], for their hover highlight.
  std::array<std::array<int32_t, 48>, 47> AutoIdImagePixels{};
  std::array<std::array<int32_t, 48>, 47> QuarterLogImagePixels{};
  uint8_t ServicePageActive = 0;
  std::array<int32_t, 512> CountryListIndex{};
  std::array<std::string, 512> CountryList;
  std::array<int32_t, 512> LogicIdIndex{};
  std::array<std::string, 512> LogicIdList;
  std::array<std::string, 512> LogicCountryNames;
  std::array<int32_t, 512> LogicCountryCodes{};
  std::array<uint8_t, 32> AutoIdResults{};
  std::array<uint8_t, 320> LogicCountryFlags{};
  std::array<uint8_t, 64> StringSwitchOn{};
  std::array<uint8_t, 64> StringAlarm{};
  uint8_t RemoteOn = 0;
  std::array<int32_t, 16> StringsPerMppt{};
  int32_t FanFailOption = 0;
  int32_t TypeCode = 0;
  int32_t HideTab = 0;
  std::string BaseFolder;
  // Poll passes begun in this run (counted before the first step of each).
  uint32_t PassNumber = 0;
  // The pass in which the identification read a valid protocol word (register 802), 0 for none.
  uint32_t ProtocolReadPass = 0;
  CountryReadBack CountryRead;
  // Power limits that a failed test-set selection left at a selector value, by inverter ID: written
  // back first in the next pass that polls that ID.
  std::map<uint8_t, uint16_t> OwedPowerLimit;

};
