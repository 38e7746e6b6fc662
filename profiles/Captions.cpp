/*
 * Sets the captions, widths and visibility of named controls on a form from numbered profile
 * options, so that one form can show several label conventions. Each option selects a column or
 * row of a constant table. Small setters look each control up by name and leave the form alone
 * when that control is absent. An option outside its table's range changes nothing.
 * ApplyProfileOptions reads each option from a MainState and applies it; the voltage-protection
 * captions reach it only through the Vac protection set, whose row names the label set to use.
 */
#include "profiles/Captions.h"

#include <string>

#include "profiles/JapanVariants.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

using vcl::Find;

// When Find returns null because this form lacks the control, the setter does nothing, so a table
// may name controls that some forms do not have.
void SetCaption(const vcl::TForm& form, const char* name, const char* caption) {
  if (auto* c = Find(form, name)) c->Caption = std::string(caption);
}
void SetWidth(const vcl::TForm& form, const char* name, int width) {
  if (auto* c = Find(form, name)) c->Width = width;
}
void SetVisible(const vcl::TForm& form, const char* name, bool visible) {
  if (auto* c = Find(form, name)) c->Visible = visible;
}

// One control's captions, one per mode; the mode number indexes Caption.
template <int N>
struct CaptionRow {
  const char* Label;
  const char* Caption[N];
};

// Applies column `column` of every row; a column outside 0..N-1 leaves every caption as it was, so
// mode 3 on a three-column table does nothing.
template <int N, size_t Rows>
void ApplyTable(vcl::TForm& form, const CaptionRow<N> (&table)[Rows], int column) {
  if (column < 0 || column >= N) return;
  for (const auto& row : table) SetCaption(form, row.Label, row.Caption[column]);
}

// Column 0 is descriptive text and columns 1 and 2 are short codes; ApplyProfileOptions picks the
// column from ShowGsFacMode.
constexpr CaptionRow<3> FreqCaptions[] = {
    {"Label76", {"F High Off:", "HF2", "OF2"}},
    {"Label80", {"F High Off Time:", "HF2T", "Maximun trip time"}},
    {"Label85", {"F High On:", "HF2H", "CO"}},
    {"Label103", {"F High Off Slow:", "HF1", "OF1"}},
    {"Label113", {"F High Off Slow Time:", "HF1T", "Maximun trip time"}},
    {"Label114", {"F High On Slow:", "HF1H", "CO"}},
    {"Label100", {"F Low Off:", "LF2", "UF2"}},
    {"Label101", {"F Low Off Time:", "LF2T", "Maximun trip time"}},
    {"Label102", {"F Low On:", "LF2H", "CO"}},
    {"Label108", {"F Low Off Slow:", "LF1", "UF1"}},
    {"Label111", {"F Low Off Slow Time:", "LF1T", "Maximun trip time"}},
    {"Label116", {"F Low On Slow:", "LF1H", "CO"}},
};

// Same three columns as FreqCaptions, chosen by the LabelSet of a VacProtectSets row; the last
// three rows are a second slow low-voltage stage.
constexpr CaptionRow<3> VoltCaptions[] = {
    {"Label71", {"U High Off:", "HV2", "OV2"}},
    {"Label78", {"U High Off Time:", "HV2T", "Maximun trip time"}},
    {"Label82", {"U High On:", "HV2H", "CO"}},
    {"Label87", {"U High Off Slow:", "HV1", "OV1"}},
    {"Label90", {"U High Off Slow Time:", "HV1T", "Maximun trip time"}},
    {"Label92", {"U High On Slow:", "HV1H", "CO"}},
    {"Label94", {"U Low Off:", "LV3", "UV3"}},
    {"Label95", {"U Low Off Time:", "LV3T", "Maximun trip time"}},
    {"Label96", {"U Low On:", "LV3H", "CO"}},
    {"Label97", {"U Low Off Slow:", "LV1", "UV1"}},
    {"Label98", {"U Low Off Slow Time:", "LV1T", "Maximun trip time"}},
    {"Label99", {"U Low On Slow:", "LV1H", "CO"}},
    {"Label594", {"U Low Off Slow 2:", "LV2", "UV2"}},
    {"Label601", {"U Low Off Slow Time 2:", "LV2T", "Maximun trip time"}},
    {"Label603", {"U Low On Slow 2:", "LV2H", "CO"}},
};

constexpr CaptionRow<2> QofUCaptions[] = {
    {"Label63", {"Q_Vmax", "Q4"}}, {"Label70", {"Q_Vmin", "Q1"}},       {"Label75", {"Vmax", "V4"}},
    {"Label74", {"Vmin", "V1"}},   {"Label79", {"Upper(V2)", "V3"}}, {"Label77", {"Lower(V1)", "V2"}},
};

constexpr CaptionRow<2> AcTitles[] = {
    {"Label_GetAC1", {"Output 1", "VAB"}},
    {"Label_GetAC2", {"Output 2", "VBC"}},
    {"Label_GetAC3", {"Output 3", "VAC"}},
};

// The voltage heading of each of the three AC panels; ApplyVoltageLabels gives all three the same
// caption.
constexpr const char* VoltageCaptionLabels[] = {"Label19", "Label153", "Label54"};
// The redundant-measurement values and their separators of the three AC panels.
constexpr const char* VoltageExtraLabels[] = {
    "Label_VacR_Out", "Label_VacR_GridRed", "Label_VacR_OutRed", "Label_FacR_Red", "Label45",  "Label46",  "Label227",
    "Label_VacS_Out", "Label_VacS_GridRed", "Label_VacS_OutRed", "Label_FacS_Red", "Label157", "Label158", "Label241",
    "Label_VacT_Out", "Label_VacT_GridRed", "Label_VacT_OutRed", "Label_FacT_Red", "Label64",  "Label65",  "Label244",
};

// One Vac protection option: its popup caption, the width shared by the protection group and its
// title label, the VoltCaptions column, and what to do with GroupBox39.
struct VacProtectRow {
  const char* PopupCaption;
  int Width;
  int LabelSet;
  int GroupBox39;  // -1 unchanged, 0 hidden, 1 shown
};
// "Vac1" narrows the panel to its first column, ending where GroupBox39 begins (left 316): the entry
// edits of that column end at 312, and 255 would cut them off.
constexpr VacProtectRow VacProtectSets[] = {
    {"Vac1", 316, 0, -1},
    {"Vac1 && Vac2", 520, 0, 1},
    {"RULE 21", 520, 1, 0},
    {"HECO", 520, 2, 0},
};

struct FanFailRow {
  int Panel, Title, Boxes;
};
// Index 0 is the narrow layout and index 1 the wide one: panel width, title width, and the width
// shared by the two fan boxes.
constexpr FanFailRow FanFailWidths[] = {{150, 155, 140}, {280, 280, 265}};

}  // namespace

void ApplyFreqProtectionLabels(vcl::TForm& form, int mode) { ApplyTable(form, FreqCaptions, mode); }

void ApplyVoltProtectionLabels(vcl::TForm& form, int labelSet) { ApplyTable(form, VoltCaptions, labelSet); }

// Empty string for any set outside 0..3, the rows of VacProtectSets.
const char* VacProtectSetCaption(int vacProtectSet) {
  if (vacProtectSet < 0 || vacProtectSet > 3) return "";
  return VacProtectSets[vacProtectSet].PopupCaption;
}

// Example: set 2 ("RULE 21") sets both controls to width 520, takes VoltCaptions column 1 (so
// Label71 reads "HV2") and hides GroupBox39.
void ApplyVacProtectSet(vcl::TForm& form, int vacProtectSet) {
  if (vacProtectSet < 0 || vacProtectSet > 3) return;
  const VacProtectRow& row = VacProtectSets[vacProtectSet];
  SetWidth(form, "Group_UacProtection", row.Width);
  SetWidth(form, "Label_UacProtection", row.Width);
  ApplyVoltProtectionLabels(form, row.LabelSet);
  // Narrowing leaves the box outside the panel, so its Visible is left alone.
  if (row.GroupBox39 >= 0) SetVisible(form, "GroupBox39", row.GroupBox39 == 1);
}

void ApplyQofULabels(vcl::TForm& form, int mode) { ApplyTable(form, QofUCaptions, mode); }

void ApplyAcOutputTitles(vcl::TForm& form, int mode) { ApplyTable(form, AcTitles, mode); }

// Mode -1..2 is shifted by one to index Captions: -1 gives "Voltage", 0 and 2 give "Voltage(L-N)",
// and 1 gives "Voltage(L-L)". Only mode 2 shows the redundant-measurement labels; every other
// valid mode hides them.
void ApplyVoltageLabels(vcl::TForm& form, int mode) {
  static constexpr const char* Captions[] = {"Voltage", "Voltage(L-N)", "Voltage(L-L)", "Voltage(L-N)"};
  if (mode < -1 || mode > 2) return;
  for (const char* name : VoltageCaptionLabels) SetCaption(form, name, Captions[mode + 1]);
  for (const char* name : VoltageExtraLabels) SetVisible(form, name, mode == 2);
}

void ApplyFanFailOption(vcl::TForm& form, const MainState& state) {
  if (state.FanFailOption < 0 || state.FanFailOption > 1) return;
  const FanFailRow& row = FanFailWidths[state.FanFailOption];
  SetWidth(form, "Group_FanFail", row.Panel);
  SetWidth(form, "Label_FanFailTitle", row.Title);
  SetWidth(form, "Group_FanInt", row.Boxes);
  SetWidth(form, "Group_FanOut", row.Boxes);
}

// Exactly one of the two reactive-mode combos is shown; any other mode changes neither of them.
void ApplyReactivePowerMode(vcl::TForm& form, int mode) {
  if (mode < 0 || mode > 1) return;
  SetVisible(form, "Combo_ReactiveMode", mode == 0);
  SetVisible(form, "Combo_ReactiveModeForJapan", mode == 1);
}

// Any value other than 1 hides all three controls of the row.
void ApplyLanguageSelectRow(vcl::TForm& form, int show) {
  for (const char* name : {"Label_ShowLang", "Label_LanguageSelect", "Combo_LanguageSelect"})
    SetVisible(form, name, show == 1);
}

void ApplyConstVolt(vcl::TForm& form, int show) { SetVisible(form, "Group_ConstVolt", show == 1); }

// Each option is applied on its own; a value outside an applier's range leaves that part of the
// form as it was.
void ApplyProfileOptions(vcl::TForm& form, const MainState& state) {
  ApplyConstVolt(form, state.ShowConstVolt);
  ApplyJapanUserSettingMode(form, state.JapanUserSettingMode);
  ApplyVacProtectSet(form, state.VacProtectSet);
  ApplyFreqProtectionLabels(form, state.ShowGsFacMode);
  ApplyQofULabels(form, state.ShowQofUMode);
  ApplyFanFailOption(form, state);
  ApplyReactivePowerMode(form, state.ReactivePowerMode);
  ApplyLanguageSelectRow(form, state.ShowLanguageSelect);
}
