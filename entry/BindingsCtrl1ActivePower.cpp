// Entry bindings of the Ctrl level 1 page's active power and frequency response groups: active
// power, P-F control, P(U), Japanese active power, FSM and ROCOF.
#include "entry/BindingPages.h"

namespace {

EntryRow Real(const char* name, int32_t reg, int32_t scale) { return EnterRow(name, ValueRule::Real, reg, scale); }
EntryRow Int(const char* name, int32_t reg) { return EnterRow(name, ValueRule::Int, reg); }
EntryRow Strict(const char* name, int32_t reg) { return EnterRow(name, ValueRule::StrictInt, reg); }
EntryRow Index(const char* name, int32_t reg) { return ComboRow(name, ValueRule::Index, reg); }

// The recovery time goes in hundredths of a second; above 600 s the entry is dropped unseen.
constexpr int32_t kRecoveryTimeMax = 60000;

}  // namespace

void AddCtrl1ActivePowerRows(std::vector<EntryRow>& rows) {
  EntryRow recovery = Real("Edit_PF_ReocveryTime", 48646, 100);
  recovery.SilentMax = kRecoveryTimeMax;
  const std::vector<EntryRow> table = {
      // Group_ActivePower
      Index("Combo_PowerManageMode", 798),
      Strict("Edit_PowerManage", 799).ShownSigned(),  // a percentage shown signed
      Strict("Edit_RampUp", 864),
      Int("Edit_ActiveSlope", 48514),
      Int("Edit_ActiveSlopeFall", 48527),
      // Group_PFCtrl, over frequency
      Index("Combo_PROFRMode", 48640),
      Strict("Edit_PROFRGradient", 48641),
      Real("Edit_FacStart", 48642, 100),
      Real("Edit_FacStop", 48643, 100),
      Real("Edit_FacRec", 48644, 100),
      recovery,
      Real("Edit_PROFR_ResponseTime", 48648, 100),
      Int("Edit_PminPercent", 48652),
      Real("Edit_FHighOFF1", 33568, 100),
      // Group_PFCtrl, under frequency; the statism and under-frequency recovery edits stay hidden
      Index("Combo_PROFRMode_Under", 48653),
      Strict("Edit_PROFRGradient_Under", 48649),
      Real("Edit_FacStart_Under", 48650, 100),
      Real("Edit_FacRec_Under", 48651, 100),
      Real("Edit_Statism", 48647, 100),
      Real("Edit_PF_ReocveryTime_Under", 48654, 100),
      // Group_PUFunction
      Index("Combo_ProvrMode", 48544),
      Strict("Edit_ProvrRecTime", 48545),
      Strict("Edit_ProvrLockInP", 48546),
      Strict("Edit_ProvrLockOutP", 48547),
      Real("Edit_ProvrLockInV", 48548, 10),
      Real("Edit_ProvrLockOutV", 48549, 10),
      Real("Edit_StartVoltage_Vac", 48550, 10),
      Real("Edit_StopVoltage_Vac", 48551, 10),
      Int("Edit_PofU_Pend", 48552),
      Real("Edit_PofU_V_Recover", 48553, 10),
      Real("Edit_ReDelayT1", 48783, 100),
      // Group_JapanActivePower: the percentage items are 0..100, so the index is the percentage;
      // the slope writes the number shown. The lockout voltage edit writes its own text.
      Index("Combo_JapanPowerManage", 25361),
      Index("Combo_JapanActivePercentage", 25362),
      ComboRow("Combo_JapanActiveSlope", ValueRule::IntOfComboText, 25363),
      Real("Edit5", 48549, 10).Paints("Label422"),
      // Group_FSM
      Index("Combo_FSM_Mode", 48253),
      Real("Edit_FSM_LockinPowerPercent", 48254, 10),
      Real("Edit_FSM_FreqDeadband", 48255, 100),
      Int("Edit_FSM_Gradient", 48256),
      // Group_ROCOF: "Invalid" is written as 0xFFFF
      ComboRow("Combo_ROCOF_Mode", ValueRule::IndexTable, 48238).WithTable({0, 1, 0xFFFF}),
      Real("Edit_ROCOF_FreqSlope", 48239, 10),
      Int("Edit_ROCOF_TripTime", 48240),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
