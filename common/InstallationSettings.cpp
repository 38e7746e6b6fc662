#include "common/InstallationSettings.h"

#include <set>

#include "common/Convert.h"
#include "vcl/IniFiles.h"

InstallationSettings& Installation() {
  static InstallationSettings settings;
  return settings;
}

namespace {

bool ReadWord(const vcl::TIniFile& ini, const char* key, uint16_t& word, std::vector<std::string>& errors) {
  const std::string text = ini.ReadString(kInstallationSection, key, "");
  if (text.empty()) return true;
  const int32_t v = TextToInt(text);
  const bool isZero = text.find_first_not_of(" 0x$") == std::string::npos;
  if ((v == 0 && !isZero) || v < 0 || v > 0xFFFF) {
    errors.push_back("Installation setting " + std::string(key) + " = \"" + text +
                     "\" is not a 16-bit word; the default is used");
    return false;
  }
  word = static_cast<uint16_t>(v);
  return true;
}

void ReadText(const vcl::TIniFile& ini, const char* key, std::string& value, std::vector<std::string>& errors,
              bool allowSlash) {
  const std::string text = ini.ReadString(kInstallationSection, key, "");
  if (text.empty()) return;
  if (!allowSlash && (text.find('/') != std::string::npos || text.find("..") != std::string::npos)) {
    errors.push_back("Installation setting " + std::string(key) + " = \"" + text +
                     "\" must be a plain name; the default is used");
    return;
  }
  value = text;
}

}  // namespace

std::vector<std::string> InstallationSettings::Load(const std::string& iniPath) {
  std::vector<std::string> errors;
  const InstallationSettings defaults;
  vcl::TIniFile ini(iniPath);
  ReadWord(ini, "CommitWord", CommitWord, errors);
  ReadWord(ini, "KeySerialCommitWord", KeySerialCommitWord, errors);
  ReadWord(ini, "DayHistoryOpenWord", DayHistoryOpenWord, errors);
  ReadWord(ini, "DayHistoryCloseWord", DayHistoryCloseWord, errors);
  ReadWord(ini, "MonthHistoryOpenWord", MonthHistoryOpenWord, errors);
  ReadWord(ini, "MonthHistoryCloseWord", MonthHistoryCloseWord, errors);
  // The guard words tell the inverter which transfer starts and ends: they must all differ.
  const std::set<uint16_t> words{DayHistoryOpenWord, DayHistoryCloseWord, MonthHistoryOpenWord,
                                 MonthHistoryCloseWord, CommitWord};
  if (words.size() != 5) {
    errors.push_back(
        "Installation settings DayHistoryOpenWord, DayHistoryCloseWord, MonthHistoryOpenWord, "
        "MonthHistoryCloseWord and CommitWord must all differ; their defaults are used");
    CommitWord = defaults.CommitWord;
    DayHistoryOpenWord = defaults.DayHistoryOpenWord;
    DayHistoryCloseWord = defaults.DayHistoryCloseWord;
    MonthHistoryOpenWord = defaults.MonthHistoryOpenWord;
    MonthHistoryCloseWord = defaults.MonthHistoryCloseWord;
  }
  ReadText(ini, "WifiModuleAddress", WifiModuleAddress, errors, false);
  ReadText(ini, "WifiModuleService", WifiModuleService, errors, false);
  ReadText(ini, "LegacyCodePage", LegacyCodePage, errors, false);
  ReadText(ini, "DesignModeName", DesignModeName, errors, false);
  ReadText(ini, "ResetModeName", ResetModeName, errors, false);
  ReadText(ini, "InitialLayoutFolder", InitialLayoutFolder, errors, true);
  if (InitialLayoutFolder.find("..") != std::string::npos || (!InitialLayoutFolder.empty() && InitialLayoutFolder[0] == '/')) {
    errors.push_back("Installation setting InitialLayoutFolder must lie under the base folder; the default is used");
    InitialLayoutFolder = defaults.InitialLayoutFolder;
  }
  for (char& c : InitialLayoutFolder)
    if (c == '\\') c = '/';
  if (!InitialLayoutFolder.empty() && InitialLayoutFolder.back() != '/') InitialLayoutFolder += '/';
  if (DesignModeName == ResetModeName) {
    errors.push_back("Installation settings DesignModeName and ResetModeName must differ; their defaults are used");
    DesignModeName = defaults.DesignModeName;
    ResetModeName = defaults.ResetModeName;
  }
  for (int i = 0; i < 3; ++i) {
    const std::string key = "AccessCode" + std::to_string(i + 1);
    AccessCodeLine[i] = ini.ValueExists(kInstallationSection, key);
    AccessCodeHash[i] = ini.ReadString(kInstallationSection, key, "");
  }
  return errors;
}
