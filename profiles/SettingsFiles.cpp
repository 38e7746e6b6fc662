/*
 * Keeps a run-wide table of settings files that must not be saved over, keyed by a normalised path
 * so that two spellings of one file share one entry. CheckSettingsFileRead marks or clears a file
 * after each read, and savers then ask SettingsFileNoSave and show NotSavedMessage.
 */
#include "profiles/SettingsFiles.h"

#include <filesystem>
#include <map>
#include <utility>

#include "platform/Paths.h"
#include "vcl/Forms.h"
#include "vcl/IniFiles.h"

namespace {

// One name per file, whatever spelling or link led to it.
std::string Key(const std::string& path) {
  std::error_code ec;
  // Resolves links and "." or ".." parts, so "a/./b.ini" and "a/b.ini" give one key; on error the
  // path as given is the key.
  const auto canonical = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : canonical.string();
}

std::map<std::string, std::pair<NoSaveReason, std::string>>& Kept() {
  // Built on first use, so a call during another file's static initialisation still finds the map
  // ready.
  static std::map<std::string, std::pair<NoSaveReason, std::string>> kept;
  return kept;
}

}  // namespace

std::string SettingsFilePath(const std::string& path) { return platform::FindPathIgnoringCase(path); }

bool CheckSettingsFileRead(const vcl::TIniFile& ini) {
  const std::string& path = ini.FileName();
  // Read errors are checked first, so an unreadable file is recorded as Unreadable, never as
  // Damaged.
  if (!ini.ReadError().empty()) {
    const std::string why = "it could not be read (" + ini.ReadError() + ")";
    KeepSettingsFileUnsaved(path, NoSaveReason::Unreadable, why);
    vcl::ShowMessage("The settings file " + path + " could not be read: " + ini.ReadError() +
                     ". Its settings are not used, and the file is left as it is.");
    return false;
  }
  if (ini.DamagedLine() > 0) {
    const std::string line = std::to_string(ini.DamagedLine());
    KeepSettingsFileUnsaved(path, NoSaveReason::Damaged, "it is damaged at line " + line);
    vcl::ShowMessage("The settings file " + path + " is damaged at line " + line +
                     ". What it holds before and after that line is used; settings it lacks keep "
                     "their defaults, and the file is left as it is.");
    return false;
  }
  // A clean reread clears an earlier mark, so a file mended on disk may be saved again.
  AllowSettingsFileSave(path);
  return true;
}

void KeepSettingsFileUnsaved(const std::string& path, NoSaveReason reason, const std::string& why) {
  // A second mark for the same file replaces the first reason and text.
  Kept()[Key(path)] = {reason, why};
}

void AllowSettingsFileSave(const std::string& path) { Kept().erase(Key(path)); }

NoSaveReason SettingsFileNoSave(const std::string& path, std::string* why) {
  const auto it = Kept().find(Key(path));
  // An unmarked file leaves `why` as it was.
  if (it == Kept().end()) return NoSaveReason::None;
  if (why) *why = it->second.second;
  return it->second.first;
}

bool SameSettingsFile(const std::string& a, const std::string& b) { return Key(a) == Key(b); }

std::string NotSavedMessage(const std::string& path, const std::string& why) {
  return "The settings file " + path + " was not saved, because " + why + "; it is left as it is.";
}
