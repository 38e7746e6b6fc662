#pragma once
// The state file "profile/PreviousSet.ZRV" (scan range, language, the IDs found) and the listing of
// the monitor-mode folders of the base folder. The base folder always ends in '/'.
#include <array>
#include <cstdint>
#include <string>

#include "common/FileHelpers.h"
#include "common/MainState.h"

namespace vcl {
class TForm;
}

inline constexpr int MaxMonitorModes = 20;
using ProfileFolderList = std::array<std::string, MaxMonitorModes>;

// base + "profile/PreviousSet.ZRV".
std::string SessionFilePath(const std::string& baseFolder);
// The language table and the logic-ID list; both lie under the base folder here.
std::string LanguageTablePath(const std::string& baseFolder);
std::string LogicIdListPath(const std::string& baseFolder);

// The link's per-ID tables (IDs 0 to 255) that the state file fills and saves.
struct SessionIdTables {
  int32_t (&IdFound)[256];
  int32_t (&IdBaudShift)[256];
};

// 1 when no file is at the path (nothing changes). Otherwise Edit_StartID and Edit_EndID get their
// texts, LanguageIndex and HideTab their values, IDs 1 to 253 their found flag and baud shift, and
// `found` is rebuilt from the tables; 0.
int LoadSessionFile(vcl::TForm& form, MainState& state, SessionIdTables ids, FoundIdList& found,
                    const std::string& path);
// 1 when no file is at the path (nothing written, nothing shown; the file is never created).
// Otherwise writes language, scan range and IDs 1 to 253 in one atomic replacement, and 0.
// "HideTab" is never written. Throws vcl::Exception when the file cannot be written.
int SaveSessionFile(const vcl::TForm& form, const MainState& state, SessionIdTables ids, const std::string& path);

// The monitor modes in `folder`: names of the sub-folders holding a "MonitorSet.ZRV", at most 20,
// sorted by name; the other entries are empty. A mode folder is a readable directory (a link to one
// counts) whose name does not start with '.'. Throws std::filesystem::filesystem_error when the
// folder cannot be listed; the entries found before stay.
void ListProfileFolders(const std::string& folder, ProfileFolderList& names);

// Start of the window: the state file of `exeFolder`, else "No Config File :" + its path and the
// folder prompt "Please Select a Hvx Folder" (the chosen folder's state file is then loaded).
// Sets state.BaseFolder and SettingFilePath. 0 when a state file was loaded; 1 when the prompt was
// cancelled or the chosen folder has none either (the start goes no further).
int OpenSessionFolder(vcl::TForm& form, MainState& state, SessionIdTables ids, FoundIdList& found,
                      const std::string& exeFolder);
// The monitor modes of the base folder into Combo_SelectMode: each name longer than two characters,
// in list order, nothing selected. A listing error shows "Load Directory of Config Error". 0.
int FillMonitorModeList(vcl::TForm& form, const std::string& baseFolder);
