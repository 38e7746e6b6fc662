/*
 * Places the rows of the Japan user-setting panel for one of five variants. JapanRows gives each
 * of the 30 rows its caption stem, its entry control and one Top per variant column.
 * ApplyJapanUserSettingMode turns the mode into that column and sets the title. It then moves each
 * row's name label, value label and entry control to that Top, or parks the row below the panel,
 * and swaps the caption of the JapFST row. For variants O and E it also refills the four
 * frequency-trip combo boxes from JapanFrequencyList; controls the form lacks are skipped.
 */
#include "profiles/JapanVariants.h"

#include <cstdio>

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

// Variant A shows all 30 rows 29 pixels apart: at 30 its last row would start at the panel's full
// height (920) and its entry could not be reached.
const JapanRow JapanRows[JapanRowCount] = {
    {"JapOVR", "Combo_JapOVR", "系統過電圧 OVR", {50, 50, 50, 50, 50}},
    {"JapUVR", "Combo_JapUVR", "系統不足電圧 UVR", {80, 80, 80, 80, 79}},
    {"JapVST", "Combo_JapVST", "OVR・UVR 整定時間", {110, 110, 110, 110, 108}},
    {"JapOFR60", "Combo_JapOFR60", "系統過周波数 OFR (60Hz)", {140, 140, 140, 170, 137}},
    {"JapUFR60", "Combo_JapUFR60", "系統不足周波数 UFR  (60Hz)", {170, 170, 170, 230, 166}},
    {"JapFST", "Combo_JapFST", "OFR・UFR 整定時間", {200, 200, 200, 260, 195}},
    {"JapRT", "Combo_JapRT", "連系保護リレー復帰時間", {260, 230, 260, 350, 224}},
    {"JapSuppVolt", "Combo_JapSuppVolt", "系統電圧上昇抑制(有効電力制御)", {290, 260, 0, 560, 253}},
    {"JapOFR50", "Combo_JapOFR50", "系統過周波数 OFR (50Hz)", {320, 290, 290, 140, 282}},
    {"JapUFR50", "Combo_JapUFR50", "系統不足周波数 UFR (50Hz)", {350, 320, 320, 200, 311}},
    {"JapRCMU", "Combo_JapRCMU", "地絡電流検出", {380, 350, 350, 680, 340}},
    {"JapConstPF", "Combo_JapConstPF", "力率一定制御", {410, 380, 0, 470, 369}},
    {"JapQU_PU", "Combo_JapQU_PU", "系統電圧上昇抑制(進相無効電力制御、有効電力制御)", {440, 410, 0, 500, 398}},
    {"JapQU_PF", "Combo_JapQU_PF", "進相無効電力制御の運転力率整定値", {470, 440, 0, 530, 427}},
    {"JapPMM", "Combo_JapPMM", "出力制御機能", {500, 470, 380, 380, 456}},
    {"JapAPP", "Edit_JapAPP", "出力制御の調整", {530, 500, 410, 410, 485}},
    {"JapAPS", "Combo_JapAPS", "出力制御の時間", {560, 530, 440, 440, 514}},
    {"JapIDsetting", "Edit_JapIDsetting", "機器 ID 設定", {590, 560, 0, 620, 543}},
    {"JapRPRStandbyTime", "Combo_JapRPRStandbyTime", "RPR待機時間", {680, 0, 470, 710, 572}},
    {"JapGroundFault", "Combo_JapGroundFault", "対地絶縁抵抗(モジュール側)", {710, 0, 500, 0, 601}},
    {"JapanSetMainLoadCal", "Combo_JapanSetMainLoadCal", "主幹負荷計測", {740, 0, 530, 800, 630}},
    {"JapIslandPass", "Combo_JapIslandPass", " 単独運転検出機能(受動方式)", {0, 590, 0, 320, 659}},
    {"JapSupLevel", "Combo_JapSupLevel", "出力制御レベル", {0, 620, 0, 590, 688}},
    {"JapInOutDoor", "Combo_JapInOutDoor", "表示設定（屋内用・屋外用）", {0, 650, 0, 650, 717}},
    {"JapanCurrBackflowProtect", "Combo_JapanCurrBackflowProtect", "逆電力防止", {770, 0, 560, 830, 746}},
    {"JapanTraceLoad", "Combo_JapanTraceLoad", "負荷追従", {800, 0, 590, 860, 775}},
    {"JapUFRDelayTime", "Combo_JapUFRDelayTime", "UFR 整定時間", {230, 0, 230, 290, 804}},
    {"JapanFreqFBGain", "Edit_JapanFreqFBGain", "周波数フィードバックゲイン", {620, 0, 620, 740, 833}},
    {"JapanMaxInjReactivePow", "Edit_JapanMaxInjReactivePow", "最大注入無効電力", {650, 0, 650, 770, 862}},
    {"JapanStandaloneOperation", "Combo_JapanStandaloneOperation", "自立運轉連系設定", {0, 0, 680, 0, 891}},
};

namespace {

// Per-variant text: the mode number that selects the variant, the panel title and the caption
// given to the JapFST row.
struct VariantText {
  int Mode;
  const char* Title;
  const char* TripTimeCaption;
};
// An entry's index is its column in JapanRow::Top, so the order N, O, AC coupling, E, A must match
// that array.
constexpr VariantText Variants[] = {
    {JapanVariantN, "Japan User Setting(N)", "OFR 整定時間"},
    {JapanVariantO, "Japan User Setting(O)", "OFR・UFR 整定時間"},
    {JapanVariantAc, "Japan User Setting(AC Coupling)", "OFR 整定時間"},
    {JapanVariantE, "Japan User Setting(E)", "OFR整定時間"},
    {JapanVariantA, "Japan User Setting(A)", "OFR・UFR 整定時間"},
};

// Column of a variant in JapanRow::Top, or -1.
int VariantColumn(int mode) {
  // Searches all five entries: mode 10 gives column 4, while mode 4 matches none and gives -1.
  for (int i = 0; i < 5; ++i)
    if (Variants[i].Mode == mode) return i;
  return -1;
}

// Null when no component has that name or the component is not a TControl.
vcl::TControl* Control(const vcl::TForm& form, const std::string& name) {
  return dynamic_cast<vcl::TControl*>(form.FindComponent(name));
}

// Values from `first` to `last` tenths, each with one decimal.
void AddTenths(std::vector<std::string>& list, int first, int last) {
  for (int v = first; v <= last; ++v) {
    char buf[16];
    // Integer division splits the tenths: 571 gives "57.1" and 605 gives "60.5".
    std::snprintf(buf, sizeof buf, "%d.%d", v / 10, v % 10);
    list.push_back(buf);
  }
}

}  // namespace

std::vector<std::string> JapanFrequencyList(const std::string& combo, int mode) {
  // Variants other than O and E, and names other than the four frequency combos, get an empty
  // list.
  std::vector<std::string> list;
  if (mode == JapanVariantO) {
    // 605 to 620 gives 16 items, 60.5 to 62.0.
    if (combo == "Combo_JapOFR60") AddTenths(list, 605, 620);
    if (combo == "Combo_JapUFR60") {
      // The first UFR 60Hz item is "57" with no decimal, then 57.1 to 59.5 follow: 26 items, where
      // each item's position is the stored index.
      list.push_back("57");
      AddTenths(list, 571, 595);
    }
    if (combo == "Combo_JapOFR50") AddTenths(list, 505, 520);
    if (combo == "Combo_JapUFR50") AddTenths(list, 470, 495);
  } else if (mode == JapanVariantE) {
    if (combo == "Combo_JapOFR60") AddTenths(list, 606, 618);
    if (combo == "Combo_JapUFR60") {
      // Not ascending: 58.2 to 59.5 come first (14 items), then 57.0 to 58.1 (12), so index 0 is
      // 58.2; this order fixes which index each value has.
      AddTenths(list, 582, 595);
      AddTenths(list, 570, 581);
    }
    if (combo == "Combo_JapOFR50") AddTenths(list, 505, 515);
    if (combo == "Combo_JapUFR50") {
      // Same split for 50Hz: 48.5 to 49.5 (11 items), then 47.0 to 48.4 (15).
      AddTenths(list, 485, 495);
      AddTenths(list, 470, 484);
    }
  }
  return list;
}

void ApplyJapanUserSettingMode(vcl::TForm& form, int mode) {
  const int column = VariantColumn(mode);
  // An unknown mode returns before any control or caption is touched.
  if (column < 0) return;
  if (auto* title = Control(form, "Label_JapanUserSet")) title->Caption = std::string(Variants[column].Title);

  for (int r = 0; r < JapanRowCount; ++r) {
    const JapanRow& row = JapanRows[r];
    const int shown = row.Top[column];
    // A row with 0 in this column is parked 30 pixels per row index below JapanRowParkedTop, so
    // parked rows never overlap; JapGroundFault (index 19) in variant E goes to 1000 + 30 × 19 =
    // 1570.
    const int top = shown > 0 ? shown : JapanRowParkedTop + 30 * r;
    const std::string stem = row.Stem;
    if (auto* c = Control(form, "Label_" + stem + "_Name")) c->Top = top;
    if (auto* c = Control(form, "Label_" + stem)) c->Top = top;
    // The RPR standby entry of variant N sits one pixel lower than the rest, as that panel always had it.
    const int controlOffset = (mode == JapanVariantN && stem == "JapRPRStandbyTime") ? 1 : 2;
    // Entries sit above their labels: JapOVR in variant N has its labels at 50 and its combo at
    // 48.
    if (auto* c = Control(form, row.Control)) c->Top = top - controlOffset;
    // Only the JapFST row's name label takes the variant's caption; its position was already set
    // above.
    if (stem == "JapFST")
      if (auto* c = Control(form, "Label_JapFST_Name")) c->Caption = std::string(Variants[column].TripTimeCaption);
  }

  // Variants N, AC coupling and A keep whatever items their frequency combos already hold.
  if (mode != JapanVariantO && mode != JapanVariantE) return;
  for (const char* name : {"Combo_JapOFR60", "Combo_JapUFR60", "Combo_JapOFR50", "Combo_JapUFR50"}) {
    auto* combo = dynamic_cast<vcl::TComboBox*>(form.FindComponent(name));
    if (!combo) continue;
    // Clearing first keeps a repeated apply from appending a second copy of the list.
    combo->Clear();
    for (const auto& item : JapanFrequencyList(name, mode)) combo->Items->Add(item);
  }
}
