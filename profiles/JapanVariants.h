#pragma once
// The five variants of the Japan user-setting panel Group_JapUserSet: title, the caption of the
// frequency trip-time row, the place of every row and, for variants O and E, the value lists of
// the four frequency-trip combo boxes (an item's position is the index the inverter stores).
#include <string>
#include <vector>

namespace vcl {
class TForm;
}

// Variant numbers as JapanUserSettingMode holds them.
inline constexpr int JapanVariantN = 0;
inline constexpr int JapanVariantO = 1;
inline constexpr int JapanVariantAc = 2;
inline constexpr int JapanVariantE = 3;
inline constexpr int JapanVariantA = 10;

// Rows left out of a variant go below the panel from this Top on, one row height apart, so that
// they stay out of view without their Visible or Enabled being touched.
inline constexpr int JapanRowParkedTop = 1000;
inline constexpr int JapanRowCount = 30;

struct JapanRow {
  const char* Stem;      // "JapOVR": caption "Label_JapOVR_Name", value "Label_JapOVR"
  const char* Control;   // the entry control ("Combo_JapOVR", "Edit_JapAPP")
  const char* Caption;   // the design caption
  int Top[5];            // N, O, AC coupling, E, A; 0 = left out of the variant
};
extern const JapanRow JapanRows[JapanRowCount];

// Puts variant `mode` (0, 1, 2, 3 or 10) on screen; any other mode changes nothing. The caller
// stores the mode in JapanUserSettingMode itself.
void ApplyJapanUserSettingMode(vcl::TForm& form, int mode);

// The value list a variant fills into a frequency-trip combo box (empty: the variant keeps the list).
std::vector<std::string> JapanFrequencyList(const std::string& combo, int mode);
