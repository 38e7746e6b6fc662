#pragma once
// Option-driven captions, widths and visibility of the panels that come in variants: protection set
// point names, Q(U) point names, AC output titles and voltage captions, the fan-fail width, the
// reactive-mode list, the language row and the constant-voltage box. They only put an option on
// screen: no file, no inverter. A control the form lacks is skipped; a value without a column
// changes nothing.
#include "common/MainState.h"

namespace vcl {
class TForm;
}

// mode = ShowGsFacMode: 0 plain names, 1 "USA", 2 "HECO".
void ApplyFreqProtectionLabels(vcl::TForm& form, int mode);
// labelSet 0 plain names, 1 "RULE 21", 2 "HECO".
void ApplyVoltProtectionLabels(vcl::TForm& form, int labelSet);
// VacProtectSet 0..3: width of the Uac panel and its title, its label set and GroupBox39.
void ApplyVacProtectSet(vcl::TForm& form, int vacProtectSet);
// The popup item caption that goes with a VacProtectSet value ("" outside 0..3).
const char* VacProtectSetCaption(int vacProtectSet);
// mode = ShowQofUMode: 0 plain names, 1 "HECO".
void ApplyQofULabels(vcl::TForm& form, int mode);
// mode = ShowAcTitle: 0 "Output 1".., 1 "VAB"..
void ApplyAcOutputTitles(vcl::TForm& form, int mode);
// mode -1 "Voltage", 0 L-N, 1 L-L, 2 L-N with the redundant-measurement labels shown.
void ApplyVoltageLabels(vcl::TForm& form, int mode);
// Widths of the fan-fail panel from state.FanFailOption (0 sixteen fans in view, 1 all 32).
void ApplyFanFailOption(vcl::TForm& form, const MainState& state);
// 0 the general reactive-mode list, 1 the Japanese one.
void ApplyReactivePowerMode(vcl::TForm& form, int mode);
// The language row of the country panel visible exactly when show is 1.
void ApplyLanguageSelectRow(vcl::TForm& form, int show);
// Group_ConstVolt visible exactly when show is 1.
void ApplyConstVolt(vcl::TForm& form, int show);

// What a monitor-mode switch applies right after loading a profile, in this order: constant-voltage
// box, Japan variant, VacProtectSet, frequency captions, Q(U) captions, fan fail, reactive list,
// language row. The AC titles follow once the page is shown (ApplyAcOutputTitles); the voltage
// captions keep their state until the AC block or the popup menu sets them.
void ApplyProfileOptions(vcl::TForm& form, const MainState& state);
