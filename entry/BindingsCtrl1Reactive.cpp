// Entry bindings of the Ctrl level 1 page's reactive power groups: reactive power modes, Q(U) and
// the cos phi curves.
#include "entry/BindingPages.h"

namespace {

EntryRow Real(const char* name, int32_t reg, int32_t scale) { return EnterRow(name, ValueRule::Real, reg, scale); }
EntryRow Int(const char* name, int32_t reg) { return EnterRow(name, ValueRule::Int, reg); }
EntryRow Strict(const char* name, int32_t reg) { return EnterRow(name, ValueRule::StrictInt, reg); }
EntryRow Index(const char* name, int32_t reg) { return ComboRow(name, ValueRule::Index, reg); }

// A signed entry: its Ind/Cap list box decides the sign by the row it shows.
EntryRow Signed(EntryRow row, const char* selector) {
  row.SignSelector = selector;
  return row;
}

// cos phi in hundredths to `hundredths`, or in thousandths to `thousandths` when the resolution
// option asks for it.
EntryRow CosPhi(const char* name, int32_t hundredths, int32_t thousandths, const char* selector) {
  EntryRow row = Signed(EnterRow(name, ValueRule::CosPhiStep, hundredths), selector);
  row.Register2 = thousandths;
  return row;
}

}  // namespace

void AddCtrl1ReactiveRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {
      // Group_ReactivePower: both mode boxes write the mode register; the Japanese one lists
      // voltage suppression, mode 8 of the full list.
      Index("Combo_ReactiveMode", 33616),
      ComboRow("Combo_ReactiveModeForJapan", ValueRule::IndexTable, 33616)
          .WithTable({0, 1, 8})
          .Paints("Label_ReactiveMode"),
      CosPhi("Edit_FixCos", 33617, 48795, "List_CosRange"),
      Signed(Strict("Edit_FixKvar", 33624), "List_FixKvar"),
      Real("Edit_ReDelayT", 33633, 100),
      // Group_CosPCtrl
      CosPhi("Edit_CosUp", 33619, 48796, "List_CosUp"),
      CosPhi("Edit_CosLow", 33620, 48797, "List_CosLow"),
      Strict("Edit_PowerUp", 33622).ShownSigned(),
      Strict("Edit_PowerLow", 33621).ShownSigned(),
      Real("Edit_CosLockInVolt", 48786, 10),
      Real("Edit_CosLockOutVolt", 48787, 10),
      // Group_QUCtrl
      Signed(Strict("Edit_KvarUp", 33626), "List_KvarUp"),
      Signed(Strict("Edit_KvarLow", 33627), "List_KvarLow"),
      Real("Edit_UacMin", 33628, 10),
      Real("Edit_UacMax", 33629, 10),
      Real("Edit_UacLow", 33630, 10),
      Real("Edit_UacUp", 33631, 10),
      Real("Edit_Hystersis", 33632, 10),
      Strict("Edit_UacLockIn", 33636),
      Strict("Edit_UacLockOut", 33637),
      // The delay is typed or chosen in seconds and written in hundredths.
      ComboRow("Combo_ResponseDelay", ValueRule::IntTimesNOfComboText, 33638).Times(100),
      Index("Combo_QofU_Vref_Mode", 48888),
      Strict("Edit_QofU_Vref_Val", 48889),
      // Group_QbyNight: no Ind/Cap selectors, a negative value carries its own sign.
      Index("Combo_QTMode", 48798),
      Int("Edit_ConstQ_Percent", 48799).ShownSigned(),
      Int("Edit_QP_Q_Upper", 48800).ShownSigned(),
      Int("Edit_QP_Q_Lower", 48801).ShownSigned(),
      Int("Edit_QP_Upper_Limit", 48802).ShownSigned(),
      Int("Edit_QP_Lower_Limit", 48803).ShownSigned(),
      Real("Edit_QP_Lockin_V", 48804, 10),
      Real("Edit_QP_Lockout_V", 48805, 10),
      Int("Edit_QU_Upper_Limit", 48806).ShownSigned(),
      Int("Edit_QU_Lower_Limit", 48807).ShownSigned(),
      Real("Edit_QU_Vmin", 48808, 10),
      Real("Edit_QU_Vmax", 48809, 10),
      Real("Edit_QU_V1", 48810, 10),
      Real("Edit_QU_V2", 48811, 10),
      Int("Edit_QU_P_Lock_in", 48812).ShownSigned(),
      Int("Edit_QU_P_Lock_out", 48813).ShownSigned(),
      Real("Edit_QU_Hysteresis", 48814, 10),
      Real("Edit_Response_Delay", 48815, 100),
      // Group_CosphiOfU: the limits are always in thousandths.
      Signed(Real("Edit_CosphiOfU_UpperLimit", 48817, 1000), "List_CosphiOfU_UpperLimit"),
      Signed(Real("Edit_CosphiOfU_LowerLimit", 48818, 1000), "List_CosphiOfU_LowerLimit"),
      Real("Edit_CosphiOfU_Vmin", 48819, 10),
      Real("Edit_CosphiOfU_Vmax", 48820, 10),
      Real("Edit_CosphiOfU_V1", 48821, 10),
      Real("Edit_CosphiOfU_V2", 48822, 10),
      Int("Edit_CosphiOfU_Lockin", 48823),
      Int("Edit_CosphiOfU_Lockout", 48824),
      // Group_VoltageSuppression
      Real("Edit_VoltageSuppression_V1", 48790, 10),
      Real("Edit_VoltageSuppression_PF", 48791, 100),
      Real("Edit_VoltageSuppression_V2", 48792, 10),
      Int("Edit_VoltageSuppression_PL", 48793),
      // Group_NightTimeReactive: the night modes carry the numbers of the same 24/7 modes.
      ComboRow("Combo_ReactiveNightMode", ValueRule::IndexTable, 48766).WithTable({0, 13, 14, 15}),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
