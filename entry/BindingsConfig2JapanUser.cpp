// Entry bindings of the Config level 2 page's Japan user settings: the current layout, the older
// layout and the anti-islanding pair.
#include "entry/BindingPages.h"

namespace {

// Most set points are stored as the index of the chosen item; the inverter knows what it means.
EntryRow Index(const char* name, int32_t reg) { return ComboRow(name, ValueRule::Index, reg); }
EntryRow Int(const char* name, int32_t reg) { return EnterRow(name, ValueRule::Int, reg); }
// The number the item shows is written, not its place in the list.
EntryRow ItemNumber(const char* name, int32_t reg) { return ComboRow(name, ValueRule::IntOfComboText, reg); }

constexpr int32_t kOutputPercent = 25362;
constexpr int32_t kDeviceId = 44040;
constexpr int32_t kFeedbackGain = 48235;
constexpr int32_t kMaxInjectedReactive = 48236;

}  // namespace

void AddConfig2JapanUserRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {
      // Group_JapUserSet
      Index("Combo_JapOVR", 25344),
      Index("Combo_JapUVR", 25345),
      Index("Combo_JapVST", 25346),
      Index("Combo_JapOFR60", 25347),
      Index("Combo_JapUFR60", 25348),
      Index("Combo_JapFST", 25349),
      Index("Combo_JapRT", 25350),
      Index("Combo_JapSuppVolt", 25351),
      Index("Combo_JapIslandPass", 25352),
      Index("Combo_JapSupLevel", 25353),
      Index("Combo_JapOFR50", 25354),
      Index("Combo_JapUFR50", 25355),
      Index("Combo_JapRCMU", 25356),
      Index("Combo_JapInOutDoor", 25357),
      Index("Combo_JapConstPF", 25358),
      Index("Combo_JapQU_PU", 25359),
      Index("Combo_JapQU_PF", 25360),
      Index("Combo_JapPMM", 25361),
      EnterRow("Edit_JapAPP", ValueRule::Int, kOutputPercent).RangeChecked(0, 100, "Please input 0~100"),
      ItemNumber("Combo_JapAPS", 25363),
      Index("Combo_JapActiveIslanding", 25364),
      Index("Combo_JapRPRStandbyTime", 25365),
      Index("Combo_JapGroundFault", 25366),
      Index("Combo_JapanSetMainLoadCal", 25367),
      Index("Combo_JapanCurrBackflowProtect", 25368),
      Index("Combo_JapanTraceLoad", 25369),
      Index("Combo_JapanStandaloneOperation", 25374),
      // Seconds x 100: 0.5, 1, 1.5 and 2 s.
      ComboRow("Combo_JapUFRDelayTime", ValueRule::IndexTimesKPlusC, 48147).Times(50).Plus(50),
      EnterRow("Edit_JapIDsetting", ValueRule::Int, kDeviceId).RangeChecked(1, 32, "Please input 1~32"),
      Int("Edit_JapanFreqFBGain", kFeedbackGain),
      Int("Edit_JapanMaxInjReactivePow", kMaxInjectedReactive),
      // Group_JapUserSet_Old: the same registers, older item lists; the edits check no range.
      Index("Combo_JapOVR_Old", 25344),
      Index("Combo_JapUVR_Old", 25345),
      Index("Combo_JapVST_Old", 25346),
      Index("Combo_JapOFR60_Old", 25347),
      Index("Combo_JapUFR60_Old", 25348),
      Index("Combo_JapOFR50_Old", 25354),
      Index("Combo_JapUFR50_Old", 25355),
      Index("Combo_JapFST_Old", 25349),
      Index("Combo_JapIslandPass_Old", 25352),
      Index("Combo_JapRT_Old", 25350),
      Index("Combo_JapPMM_Old", 25361),
      Int("Edit_JapAPP_Old", kOutputPercent),
      ItemNumber("Combo_JapAPS_Old", 25363),
      Index("Combo_JapConstPF_Old", 25358),
      Index("Combo_JapQU_PU_Old", 25359),
      Index("Combo_JapQU_PF_Old", 25360),
      Index("Combo_JapSuppVolt_Old", 25351),
      Index("Combo_JapSupLevel_Old", 25353),
      Int("Edit_JapIDsetting_Old", kDeviceId),
      Index("Combo_JapInOutDoor_Old", 25357),
      Index("Combo_JapRCMU_Old", 25356),
      ClickRow("Btn_ReturnToDefault", ValueRule::CoilOn, 24691),
      // Group_AntiIslandingSetting: the registers of the last two edits above, their own labels.
      Int("Edit_JapanFreqFBGain1", kFeedbackGain),
      Int("Edit_JapanMaxInjReactivePow1", kMaxInjectedReactive),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
