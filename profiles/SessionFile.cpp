/*
 * Loads and saves the session state file under the program's base folder: the ID search range
 * edits, the language index, the hide-tab flag, and for each inverter ID 1 to 253 the baud shift
 * that marks it as found. OpenSessionFolder sets BaseFolder and the shared SettingFilePath, loads
 * from them, and on a missing file asks the user for another folder once. ListProfileFolders and
 * FillMonitorModeList list the monitor modes, which are the subfolders that hold a monitor profile
 * file, into Combo_SelectMode.
 */
#include "profiles/SessionFile.h"

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

#include "common/Convert.h"
#include "common/ProgramPaths.h"
#include "profiles/MonitorProfile.h"
#include "profiles/SettingsFiles.h"
#include "vcl/Forms.h"
#include "vcl/IniFiles.h"
#include "vcl/StdCtrls.h"

namespace {

// IDs 0, 254 and 255 have no key in the state file.
constexpr int LastRememberedId = 253;

// Filesystem errors, such as denied permission, give false instead of throwing, and a directory at
// the path counts as no file.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec);
}

// "" becomes "/", "a" becomes "a/", and "a/" stays as it is.
std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

vcl::TCustomEdit* FindEdit(const vcl::TForm& form, const char* name) {
  return dynamic_cast<vcl::TCustomEdit*>(form.FindComponent(name));
}

}  // namespace

// The file names are appended directly, so baseFolder must end with a slash; OpenSessionFolder
// passes it through WithSlash.
std::string SessionFilePath(const std::string& baseFolder) { return baseFolder + "profile/PreviousSet.ZRV"; }
std::string LanguageTablePath(const std::string& baseFolder) { return baseFolder + "profile/LangTable.ZRV"; }
std::string LogicIdListPath(const std::string& baseFolder) { return baseFolder + "LogicCountry/LogicID.ZRV"; }

int LoadSessionFile(vcl::TForm& form, MainState& state, SessionIdTables ids, FoundIdList& found,
                    const std::string& named) {
  const std::string path = SettingsFilePath(named);
  // This returns 1 only for a missing file. Every other path returns 0, including the one for an
  // unreadable file.
  if (!FileExists(path)) return 1;
  const vcl::TIniFile ini(path);
  // A file that could not be read changes nothing; a damaged one gives what it holds and defaults.
  if (!CheckSettingsFileRead(ini) && !ini.ReadError().empty()) return 0;
  const std::string start = ini.ReadString("Search", "StartID", "");
  const std::string end = ini.ReadString("Search", "EndID", "");
  if (auto* e = FindEdit(form, "Edit_StartID")) e->Text = start;
  if (auto* e = FindEdit(form, "Edit_EndID")) e->Text = end;
  state.LanguageIndex = TextToInt(ini.ReadString("Language", "Set", ""));
  state.HideTab = TextToInt(ini.ReadString("Search", "HideTab", ""));
  // An ID counts as found only when its stored shift is 1 or more. For example, ID7=2 gives
  // IdBaudShift[7] = 2 and IdFound[7] = 7, while ID7=0 gives IdFound[7] = 0.
  for (int id = 1; id <= LastRememberedId; ++id) {
    const int32_t shift = TextToInt(ini.ReadString("InvExist", "ID" + std::to_string(id), ""));
    ids.IdBaudShift[id] = shift;
    ids.IdFound[id] = shift >= 1 ? id : 0;
  }
  // This runs after the loop, so it sees all 253 entries.
  CollectFoundIds(found, ids.IdFound, ids.IdBaudShift);
  return 0;
}

int SaveSessionFile(const vcl::TForm& form, const MainState& state, SessionIdTables ids, const std::string& named) {
  const std::string path = SettingsFilePath(named);
  if (!FileExists(path)) return 1;
  // A file that exists but must not be saved over is left untouched, and a message says why.
  if (std::string why; SettingsFileNoSave(path, &why) != NoSaveReason::None) {
    vcl::ShowMessage(NotSavedMessage(path, why));
    return 1;
  }
  vcl::TIniFile ini(path);
  // One replacement of the file: closing the window never leaves half a state file.
  ini.BeginUpdate();
  ini.WriteString("Language", "Set", std::to_string(state.LanguageIndex));
  if (auto* e = FindEdit(form, "Edit_StartID")) ini.WriteString("Search", "StartID", e->Text);
  if (auto* e = FindEdit(form, "Edit_EndID")) ini.WriteString("Search", "EndID", e->Text);
  for (int id = 1; id <= LastRememberedId; ++id) {
    // Only IDs whose IdFound entry equals the ID keep their shift. All others are written as "0",
    // so the next load reads them as not found.
    const std::string value = ids.IdFound[id] == id ? std::to_string(ids.IdBaudShift[id]) : "0";
    ini.WriteString("InvExist", "ID" + std::to_string(id), value);
  }
  ini.EndUpdate();
  return 0;
}

void ListProfileFolders(const std::string& folder, ProfileFolderList& names) {
  // Clearing first means that slots beyond the modes found stay empty.
  names.fill(std::string());
  const std::string base = WithSlash(folder);
  // Linux folders carry no attribute set: a mode is a plain readable directory, not hidden by a
  // leading dot. Enumeration order is arbitrary, so the modes are listed by name.
  std::vector<std::string> modes;
  auto store = [&] {
    std::sort(modes.begin(), modes.end());
    // Modes are listed in name order; any beyond the list's capacity are dropped.
    for (size_t i = 0; i < modes.size() && i < names.size(); ++i) names[i] = modes[i];
  };
  try {
    for (const auto& entry : std::filesystem::directory_iterator(base)) {
      const std::string name = entry.path().filename().string();
      std::error_code ec;
      if (name.empty() || name[0] == '.' || !entry.is_directory(ec)) continue;
      const std::string dir = base + name;
      // The folder must be readable and searchable for its profile file to be opened.
      if (access(dir.c_str(), R_OK | X_OK) != 0) continue;
      if (FileExists(SettingsFilePath(dir + "/" + MonitorProfileFileName))) modes.push_back(name);
    }
  } catch (...) {
    store();  // what was found before the error stays listed
    // Directory errors, such as a missing folder, reach the caller after the partial list has been
    // stored.
    throw;
  }
  store();
}

int OpenSessionFolder(vcl::TForm& form, MainState& state, SessionIdTables ids, FoundIdList& found,
                      const std::string& exeFolder) {
  state.BaseFolder = WithSlash(exeFolder);
  SettingFilePath = SessionFilePath(state.BaseFolder);
  if (LoadSessionFile(form, state, ids, found, SettingFilePath) == 0) return 0;
  vcl::ShowMessage("No Config File :" + SettingFilePath);
  std::string chosen;
  // A cancelled or empty choice returns 1 and keeps the executable's folder as BaseFolder.
  if (!vcl::SelectDirectory("Please Select a Hvx Folder", chosen) || chosen.empty()) return 1;
  state.BaseFolder = WithSlash(chosen);
  SettingFilePath = SessionFilePath(state.BaseFolder);
  return LoadSessionFile(form, state, ids, found, SettingFilePath) == 0 ? 0 : 1;
}

// Adds names without clearing the combo, and always returns 0. A listing failure shows a message
// but still adds the modes found before the error. Names of two characters or fewer, and empty
// slots, are skipped.
int FillMonitorModeList(vcl::TForm& form, const std::string& baseFolder) {
  ProfileFolderList names;
  bool failed = false;
  try {
    ListProfileFolders(baseFolder, names);
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) vcl::ShowMessage("Load Directory of Config Error");
  auto* combo = dynamic_cast<vcl::TComboBox*>(form.FindComponent("Combo_SelectMode"));
  if (!combo) return 0;
  for (const auto& name : names)
    if (name.size() > 2) combo->Items->Add(name);
  return 0;
}
