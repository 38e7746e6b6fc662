/*
 * Moves the monitor profile between an INI file, the form's controls and MainState. Options are
 * described by tables of section, key and a pointer to either an int or a flag member of
 * MainState, which ReadOptions and WriteOptions walk. Poll rows and temperature captions go
 * straight to controls found by name. Loading reads the poll rows, the reclosure rate, then the
 * option tables with the captions between them. Saving runs only in design mode, and only when the
 * file is not marked to be left unsaved; it writes every key except the scale factors between
 * BeginUpdate and EndUpdate.
 */
#include "profiles/MonitorProfile.h"

#include <cstdint>
#include <filesystem>

#include "common/Convert.h"
#include "profiles/SettingsFiles.h"
#include "vcl/Forms.h"
#include "vcl/IniFiles.h"
#include "vcl/StdCtrls.h"

namespace {

// Any filesystem error counts as no file, and a directory with that name is not a profile.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec);
}

// The eight temperature captions: key and label, in the order they are read and written.
struct CaptionKey {
  const char* Key;
  const char* Label;
};
// Keys are matched exactly as spelled here, since existing files hold them that way.
constexpr CaptionKey TemperatureCaptions[] = {
    {"Label1", "Label_TemperTitle11"}, {"Label2", "Label_TemperTitle12"}, {"Label3", "Label_TemperTitle13"},
    {"Label4", "Label_TemperTitle14"}, {"Labe21", "Label_TemperTitle21"}, {"Labe22", "Label_TemperTitle22"},
    {"Labe23", "Label_TemperTitle23"}, {"Labe24", "Label_TemperTitle24"},
};

// The integer options, in the order they are read; a flag member holds 0 or 1.
struct OptionKey {
  const char* Section;
  const char* Key;
  // Each entry sets exactly one of Int and Flag; ReadOptions and WriteOptions use Flag whenever
  // Int is null.
  int32_t MainState::* Int;
  uint8_t MainState::* Flag;
};
constexpr OptionKey ReactiveOptions[] = {
    {"Reactive", "Sign", &MainState::ReactiveSignFlag, nullptr},
    {"Reactive", "CosPhiSet", &MainState::CosPhiResolutionFlag, nullptr},
    {"Inverter", "State", &MainState::InverterStateMode, nullptr},
};
constexpr OptionKey PanelOptions[] = {
    {"ConstVlot", "show", nullptr, &MainState::ShowConstVolt},
    {"JapanUserSettingMode", "Mode", &MainState::JapanUserSettingMode, nullptr},
    {"VacProtect", "set", &MainState::VacProtectSet, nullptr},
    {"ActiveSlope", "show", nullptr, &MainState::ShowActiveSlope},
    {"Language", "Select", nullptr, &MainState::ShowLanguageSelect},
};
constexpr OptionKey PermissionAndDisplayOptions[] = {
    {"Write", "Permission", nullptr, &MainState::CommandLocked},
    {"Write", "ShowAcMode", &MainState::ShowAcMode, nullptr},
    {"Write", "ShowAcTitle", &MainState::ShowAcTitle, nullptr},
    {"Write", "ShowGsFacMode", &MainState::ShowGsFacMode, nullptr},
    {"Write", "ShowQofUMode", &MainState::ShowQofUMode, nullptr},
    {"Write", "ReactivePowerMode", &MainState::ReactivePowerMode, nullptr},
    {"Write", "VersionShowDateCode", &MainState::VersionShowDateCode, nullptr},
    {"Write", "FanFailOption", &MainState::FanFailOption, nullptr},
};
// Only read: the identification block takes its scale factors from these when "Work" is nonzero.
constexpr OptionKey ScaleOptions[] = {
    {"ScaleFactor", "Work", &MainState::ScaleFactorWork, nullptr},
    {"ScaleFactor", "Idc", &MainState::ProfileScaleIdc, nullptr},
    {"ScaleFactor", "Iac", &MainState::ProfileScaleIac, nullptr},
    {"ScaleFactor", "Power", &MainState::ProfileScalePower, nullptr},
    {"ScaleFactor", "Energy", &MainState::ProfileScaleEnergy, nullptr},
    {"ScaleFactor", "EnergyLog", &MainState::ProfileScaleEnergyLog, nullptr},
    {"ScaleFactor", "Voltage", &MainState::ProfileScaleVoltage, nullptr},
};

// Four groups of ten rows, each row with an address, a type and a value key: 120 of the profile's
// keys.
constexpr int PollGroups = 4;
constexpr int PollRows = 10;

// Keys and controls of one poll row: row n of group g (0-based) is "Addr" + g + n, and so on.
std::string RowSuffix(int g, int n) { return std::to_string(g) + std::to_string(n); }
// Group 0 is section "Poll01"; RowSuffix(0, 10) is "010", so its last address key is "Addr010" and
// its edit is "Edit_PollAddr010".
std::string PollSection(int g) { return "Poll0" + std::to_string(g + 1); }

using vcl::Find;

void ReadOptions(const vcl::TIniFile& ini, MainState& state, const OptionKey* begin, const OptionKey* end) {
  for (const OptionKey* o = begin; o != end; ++o) {
    const int32_t v = TextToInt(ini.ReadString(o->Section, o->Key, ""));
    // Flags are normalised on read, so a stored 5 becomes 1.
    if (o->Int) state.*(o->Int) = v;
    else state.*(o->Flag) = v != 0 ? 1 : 0;
  }
}

void WriteOptions(vcl::TIniFile& ini, const MainState& state, const OptionKey* begin, const OptionKey* end) {
  for (const OptionKey* o = begin; o != end; ++o) {
    // A flag member is written as 0 or 1, whatever byte it holds.
    const int32_t v = o->Int ? state.*(o->Int) : (state.*(o->Flag) != 0 ? 1 : 0);
    ini.WriteString(o->Section, o->Key, std::to_string(v));
  }
}

// The array size comes from the type, so each table is walked whole without a separate count.
template <size_t N>
void ReadOptions(const vcl::TIniFile& ini, MainState& state, const OptionKey (&table)[N]) {
  ReadOptions(ini, state, table, table + N);
}
template <size_t N>
void WriteOptions(vcl::TIniFile& ini, const MainState& state, const OptionKey (&table)[N]) {
  WriteOptions(ini, state, table, table + N);
}

void ReadPollRows(const vcl::TIniFile& ini, vcl::TForm& form) {
  for (int g = 0; g < PollGroups; ++g) {
    const std::string section = PollSection(g);
    for (int n = 1; n <= PollRows; ++n) {
      const std::string text = ini.ReadString(section, "Addr" + RowSuffix(g, n), "");
      if (auto* e = Find<vcl::TCustomEdit>(form, "Edit_PollAddr" + RowSuffix(g, n))) e->Text = text;
    }
    for (int n = 1; n <= PollRows; ++n) {
      const int32_t type = TextToInt(ini.ReadString(section, "Type" + RowSuffix(g, n), ""));
      if (auto* c = Find<vcl::TComboBox>(form, "Combo_PollType" + RowSuffix(g, n)))
        c->ItemIndex = type >= 0 && type <= 2 && type < c->Items->Count() ? type : -1;
    }
    for (int n = 1; n <= PollRows; ++n) {
      const std::string text = ini.ReadString(section, "Value" + RowSuffix(g, n), "");
      if (auto* e = Find<vcl::TCustomEdit>(form, "Edit_PollVal" + RowSuffix(g, n))) e->Text = text;
    }
  }
}

// A control the form lacks writes nothing, so its keys keep their values in the file.
void WritePollRows(vcl::TIniFile& ini, const vcl::TForm& form) {
  for (int g = 0; g < PollGroups; ++g) {
    const std::string section = PollSection(g);
    for (int n = 1; n <= PollRows; ++n)
      if (auto* e = Find<vcl::TCustomEdit>(form, "Edit_PollAddr" + RowSuffix(g, n)))
        ini.WriteString(section, "Addr" + RowSuffix(g, n), e->Text);
    for (int n = 1; n <= PollRows; ++n)
      if (auto* c = Find<vcl::TComboBox>(form, "Combo_PollType" + RowSuffix(g, n)))
        ini.WriteString(section, "Type" + RowSuffix(g, n), std::to_string(c->ItemIndex.Get()));
    for (int n = 1; n <= PollRows; ++n)
      if (auto* e = Find<vcl::TCustomEdit>(form, "Edit_PollVal" + RowSuffix(g, n)))
        ini.WriteString(section, "Value" + RowSuffix(g, n), e->Text);
  }
}

}  // namespace

int LoadMonitorProfile(vcl::TForm& form, MainState& state, const std::string& named) {
  const std::string path = SettingsFilePath(named);
  // With no file, 1 is returned and neither the form nor the state changes.
  if (!FileExists(path)) return 1;
  const vcl::TIniFile ini(path);
  // A file that could not be read changes nothing; a damaged one gives what it holds and defaults.
  if (!CheckSettingsFileRead(ini) && !ini.ReadError().empty()) return 0;
  ReadPollRows(ini, form);
  state.ReclosureRate = TextToInt(ini.ReadString("reclosureTime", "Rate", ""));
  // A stored 0 becomes 10, so a rate of 0 cannot survive a load.
  if (state.ReclosureRate == 0) state.ReclosureRate = 10;
  ReadOptions(ini, state, ReactiveOptions);
  for (const auto& t : TemperatureCaptions) {
    const std::string caption = ini.ReadString("Temperature", t.Key, "");
    // A missing key blanks the caption, since the default is an empty string.
    if (auto* label = Find<vcl::TControl>(form, t.Label)) label->Caption = caption;
  }
  ReadOptions(ini, state, PanelOptions);
  ReadOptions(ini, state, PermissionAndDisplayOptions);
  // Scale factors are read last and never written by SaveMonitorProfile.
  ReadOptions(ini, state, ScaleOptions);
  return 0;
}

int SaveMonitorProfile(vcl::TForm& form, const MainState& state, const std::string& named, int designMode) {
  const std::string path = SettingsFilePath(named);
  // The missing-file message comes before the design-mode check, so it shows in any mode.
  if (!FileExists(path)) {
    vcl::ShowMessage("No found Setting File");
    return 1;
  }
  // Outside design mode nothing is written and 0 is returned.
  if (designMode != 1) return 0;
  // A file marked not to be saved is left untouched; the message carries the reason returned in
  // why.
  if (std::string why; SettingsFileNoSave(path, &why) != NoSaveReason::None) {
    vcl::ShowMessage(NotSavedMessage(path, why));
    return 1;
  }
  vcl::TIniFile ini(path);
  // One replacement of the file: closing the window never leaves half a profile.
  ini.BeginUpdate();
  // Temperature captions are written first; labels the form lacks leave their keys unchanged.
  for (const auto& t : TemperatureCaptions)
    if (auto* label = Find<vcl::TControl>(form, t.Label)) ini.WriteString("Temperature", t.Key, label->Caption);
  ini.WriteString("reclosureTime", "Rate", std::to_string(state.ReclosureRate));
  WriteOptions(ini, state, ReactiveOptions);
  WriteOptions(ini, state, PanelOptions);
  WriteOptions(ini, state, PermissionAndDisplayOptions);
  WritePollRows(ini, form);
  // The writes collected since BeginUpdate replace the file here, as one step.
  ini.EndUpdate();
  return 0;
}
