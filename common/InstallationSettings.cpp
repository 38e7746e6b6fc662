/*
 * Reads the installation INI file into the InstallationSettings object that Installation() hands
 * out. It checks each value and collects one message per refusal instead of stopping. Load reads
 * each key with a helper that leaves the member as it was when the key is absent or empty, and
 * also when the value is refused. Rules across keys run only after every key they compare has been
 * read: the guard words must all differ, the two mode names must differ, and the meta markers must
 * differ in their first six bytes. The product table is rebuilt from scratch, and the access-code
 * lines are taken as written.
 */
#include "common/InstallationSettings.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "common/Convert.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "vcl/IniFiles.h"

// A single instance for the whole run, built with the member defaults on the first call; Load
// fills it in place.
InstallationSettings& Installation() {
  static InstallationSettings settings;
  return settings;
}

namespace {

// Returns true when the key is absent or empty, and false when the value is refused; in both of
// those cases word is left unchanged.
bool ReadWord(const vcl::TIniFile& ini, const char* key, uint16_t& word, std::vector<std::string>& errors) {
  const std::string text = ini.ReadString(kInstallationSection, key, "");
  if (text.empty()) return true;
  const int32_t v = TextToInt(text);
  // A result of 0 is accepted only when the text holds nothing but blanks, '0', 'x' and '$' (such
  // as "0x0000"). Any other text that yields 0 is refused.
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
  // With allowSlash false the value must be a bare name: any '/' or ".." is refused. For example,
  // "cp/../x" keeps the previous value.
  if (!allowSlash && (text.find('/') != std::string::npos || text.find("..") != std::string::npos)) {
    errors.push_back("Installation setting " + std::string(key) + " = \"" + text +
                     "\" must be a plain name; the default is used");
    return;
  }
  value = text;
}

// Pairs a key name with a pointer to member, so that one loop can read and reset any of the five
// guard words.
struct GuardWord {
  const char* Key;
  uint16_t InstallationSettings::*Word;
};

// The words that tell the inverter which energy-history transfer starts and ends, and the commit
// word that saves it: each must differ from the others.
constexpr GuardWord kGuardWords[] = {
    {"DayHistoryOpenWord", &InstallationSettings::DayHistoryOpenWord},
    {"DayHistoryCloseWord", &InstallationSettings::DayHistoryCloseWord},
    {"MonthHistoryOpenWord", &InstallationSettings::MonthHistoryOpenWord},
    {"MonthHistoryCloseWord", &InstallationSettings::MonthHistoryCloseWord},
    {"CommitWord", &InstallationSettings::CommitWord},
};

// Each guard word that differs from its default and equals another guard word is refused, all
// such keys at once: they go back to their defaults and the other keys keep the file's words. A
// default that then meets another key's word refuses that key in the next round; the defaults all
// differ, so the rounds end.
void RefuseClashingGuardWords(InstallationSettings& s, const InstallationSettings& defaults,
                              std::vector<std::string>& errors) {
  // Each round collects every clashing key first and only then resets them. For example,
  // Open=0x1234, Close=0x1234 and MonthOpen=0x5A01 behave as follows. Round 1 refuses Open and
  // Close, which restores Open to 0x5A01. Round 2 refuses MonthOpen, which now equals Open. Round
  // 3 finds no clash.
  for (bool again = true; again;) {
    again = false;
    std::vector<const GuardWord*> refused;
    for (const GuardWord& a : kGuardWords) {
      // A word left at its default is never refused itself; only the non-default partner that
      // equals it is refused.
      if (s.*a.Word == defaults.*a.Word) continue;
      std::string with;
      for (const GuardWord& b : kGuardWords)
        if (&a != &b && s.*a.Word == s.*b.Word) with += std::string(with.empty() ? "" : ", ") + b.Key;
      if (with.empty()) continue;
      char word[8];
      // Eight bytes hold "0x", four hex digits and the terminating NUL.
      std::snprintf(word, sizeof word, "0x%04X", static_cast<unsigned>(s.*a.Word));
      errors.push_back("Installation setting " + std::string(a.Key) + " = " + word + " is also the word of " + with +
                       "; the guard words must all differ, so the default of " + a.Key + " is used");
      refused.push_back(&a);
    }
    for (const GuardWord* a : refused) s.*a->Word = defaults.*a->Word;
    // Each round moves at least one word back to its default, and a word never leaves its default
    // again, so the loop ends.
    again = !refused.empty();
  }
}

// A meta-block marker: exactly 14 hexadecimal digits (an "0x" before them is allowed).
void ReadMarker(const vcl::TIniFile& ini, const char* key, std::vector<uint8_t>& marker,
                std::vector<std::string>& errors) {
  const std::string text = ini.ReadString(kInstallationSection, key, "");
  if (text.empty()) return;
  std::string digits = text;
  // The "0x" is stripped only when characters follow it.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.erase(0, 2);
  std::vector<uint8_t> bytes;
  // The loop runs only when exactly 14 characters remain, so any other length leaves bytes short
  // and is refused below.
  for (size_t i = 0; digits.size() == 14 && i < 14; i += 2) {
    const std::optional<int32_t> v = ReadIntText("0x" + digits.substr(i, 2));
    // A pair that starts with a sign or a blank is refused, whatever ReadIntText makes of it. For
    // example, "0x0102030405060A" gives the bytes 01 02 03 04 05 06 0A.
    if (!v || digits[i] == '-' || digits[i] == '+' || digits[i] == ' ') break;
    bytes.push_back(static_cast<uint8_t>(*v));
  }
  if (bytes.size() != 7) {
    errors.push_back("Installation setting " + std::string(key) + " = \"" + text +
                     "\" is not 14 hexadecimal digits (7 bytes); it stays unset");
    return;
  }
  // The marker changes only when all seven bytes were read.
  marker = bytes;
}

// A product ID: decimal digits, or hexadecimal digits after "0x" (or "$"); 32 bits unsigned.
std::optional<uint32_t> ReadProductId(std::string text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  int base = 10;
  // The "0x" and "$" prefixes count only with at least one character after them; a bare "$" fails
  // as a decimal digit.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.erase(0, 2);
    base = 16;
  } else if (text.size() > 1 && text[0] == '$') {
    text.erase(0, 1);
    base = 16;
  }
  // At most ten digits keeps v within 64 bits: 16^10 is 2^40. The value is then capped at 32 bits,
  // so "4294967296" is refused while "0xFFFFFFFF" passes.
  if (text.empty() || text.size() > 10) return std::nullopt;
  uint64_t v = 0;
  for (char c : text) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
  }
  if (v > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(v);
}

// "IMAGE:ID,FIRST-LAST,..." into an entry; false when any part is not a product ID or a range.
bool ReadProductEntry(const std::string& text, CompatibleProducts& entry) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  const std::optional<uint32_t> image = ReadProductId(text.substr(0, colon));
  if (!image) return false;
  // On a false return the entry may be left partly filled; the caller then discards it.
  entry = CompatibleProducts{};
  entry.ImageProductId = *image;
  const std::string list = text.substr(colon + 1);
  size_t at = 0;
  for (;;) {
    const size_t comma = list.find(',', at);
    const std::string item = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    // A '-' that is not the first character separates a range.
    const size_t dash = item.find('-', item.find_first_not_of(" \t") + 1);
    if (dash == std::string::npos) {
      const std::optional<uint32_t> id = ReadProductId(item);
      if (!id) return false;
      entry.Ids.push_back(*id);
    } else {
      const std::optional<uint32_t> firstId = ReadProductId(item.substr(0, dash));
      const std::optional<uint32_t> lastId = ReadProductId(item.substr(dash + 1));
      // A reversed range such as "20-10" spoils the entry.
      if (!firstId || !lastId || *firstId > *lastId) return false;
      entry.Ranges.emplace_back(*firstId, *lastId);
    }
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return true;
}

// Entries separated by ';'. Each bad entry, and each repeat of an image product ID, is left out
// with a message naming it; the good entries are kept.
void ReadCompatibleProducts(const vcl::TIniFile& ini, std::vector<CompatibleProducts>& table,
                            std::vector<std::string>& errors) {
  const std::string text = ini.ReadString(kInstallationSection, "CompatibleProductIds", "");
  table.clear();
  size_t at = 0;
  // The test is "<=" so that the piece after the last ';' is examined; setting at to one past the
  // end then stops the loop.
  while (at <= text.size()) {
    const size_t semi = text.find(';', at);
    const std::string item = text.substr(at, semi == std::string::npos ? std::string::npos : semi - at);
    at = semi == std::string::npos ? text.size() + 1 : semi + 1;
    // Blank pieces, such as those from ";;" or a trailing ';', are skipped without a message.
    if (item.find_first_not_of(" \t") == std::string::npos) continue;
    CompatibleProducts entry;
    if (!ReadProductEntry(item, entry)) {
      errors.push_back("Installation setting CompatibleProductIds: the entry \"" + item +
                       "\" is not IMAGE:ID,FIRST-LAST,... of product IDs; it is left out");
      continue;
    }
    // The first entry for an image ID is kept, and each later one is refused.
    const bool repeated = std::any_of(table.begin(), table.end(), [&](const CompatibleProducts& e) {
      return e.ImageProductId == entry.ImageProductId;
    });
    if (repeated) {
      errors.push_back("Installation setting CompatibleProductIds: the entry \"" + item +
                       "\" names an image product ID that an earlier entry has; it is left out");
      continue;
    }
    table.push_back(std::move(entry));
  }
}

}  // namespace

std::vector<std::string> InstallationSettings::Load(const std::string& iniPath) {
  std::vector<std::string> errors;
  // A fresh object, used as the source of the defaults that refused values are set back to.
  const InstallationSettings defaults;
  vcl::TIniFile ini(platform::FindPathIgnoringCase(iniPath));
  // A read error or a damaged line is only reported; every key is still read from whatever the ini
  // object holds.
  if (!ini.ReadError().empty())
    errors.push_back("The installation settings file " + ini.FileName() + " could not be read: " + ini.ReadError() +
                     "; every setting keeps its default");
  else if (ini.DamagedLine() > 0)
    errors.push_back("The installation settings file " + ini.FileName() + " is damaged at line " +
                     std::to_string(ini.DamagedLine()) + "; settings it lacks keep their defaults");
  ReadWord(ini, "CommitWord", CommitWord, errors);
  ReadWord(ini, "KeySerialCommitWord", KeySerialCommitWord, errors);
  ReadWord(ini, "ArcFaultAccessWord", ArcFaultAccessWord, errors);
  ReadWord(ini, "DayHistoryOpenWord", DayHistoryOpenWord, errors);
  ReadWord(ini, "DayHistoryCloseWord", DayHistoryCloseWord, errors);
  ReadWord(ini, "MonthHistoryOpenWord", MonthHistoryOpenWord, errors);
  ReadWord(ini, "MonthHistoryCloseWord", MonthHistoryCloseWord, errors);
  // Runs after all five guard words have been read, so that a clash can be judged between any two
  // of them.
  RefuseClashingGuardWords(*this, defaults, errors);
  ReadText(ini, "WifiModuleAddress", WifiModuleAddress, errors, false);
  ReadText(ini, "WifiModuleService", WifiModuleService, errors, false);
  ReadText(ini, "LegacyCodePage", LegacyCodePage, errors, false);
  if (!platform::IsKnownCodePage(LegacyCodePage)) {
    errors.push_back("Installation setting LegacyCodePage = \"" + LegacyCodePage +
                     "\" is no code page this system knows; the default is used");
    LegacyCodePage = defaults.LegacyCodePage;
  }
  ReadText(ini, "DesignModeName", DesignModeName, errors, false);
  ReadText(ini, "ResetModeName", ResetModeName, errors, false);
  ReadText(ini, "InitialLayoutFolder", InitialLayoutFolder, errors, true);
  if (InitialLayoutFolder.find("..") != std::string::npos || (!InitialLayoutFolder.empty() && InitialLayoutFolder[0] == '/')) {
    errors.push_back("Installation setting InitialLayoutFolder must lie under the base folder; the default is used");
    InitialLayoutFolder = defaults.InitialLayoutFolder;
  }
  // Backslashes become '/', and a trailing '/' is added to a non-empty folder, so "Layouts\A" ends
  // as "Layouts/A/".
  for (char& c : InitialLayoutFolder)
    if (c == '\\') c = '/';
  if (!InitialLayoutFolder.empty() && InitialLayoutFolder.back() != '/') InitialLayoutFolder += '/';
  // When the two names are equal, both are reset rather than just one, since neither can be said
  // to be the wrong one.
  if (DesignModeName == ResetModeName) {
    errors.push_back("Installation settings DesignModeName and ResetModeName must differ; their defaults are used");
    DesignModeName = defaults.DesignModeName;
    ResetModeName = defaults.ResetModeName;
  }
  ReadMarker(ini, "MetaStartMarker", MetaStartMarker, errors);
  ReadMarker(ini, "MetaEndMarker", MetaEndMarker, errors);
  // Equal markers (or markers equal in the six bytes a BIN image uses) would find no meta block.
  if (!MetaStartMarker.empty() && !MetaEndMarker.empty() &&
      std::equal(MetaStartMarker.begin(), MetaStartMarker.begin() + 6, MetaEndMarker.begin())) {
    errors.push_back("Installation settings MetaStartMarker and MetaEndMarker must differ (also in their first "
                     "six bytes); both stay unset");
    MetaStartMarker.clear();
    MetaEndMarker.clear();
  }
  ReadCompatibleProducts(ini, CompatibleProductIds, errors);
  for (int i = 0; i < 3; ++i) {
    const std::string key = "AccessCode" + std::to_string(i + 1);
    // A line such as "AccessCode2=" counts as present with an empty hash, which is not the same as
    // a missing line.
    AccessCodeLine[i] = ini.ValueExists(kInstallationSection, key);
    AccessCodeHash[i] = ini.ReadString(kInstallationSection, key, "");
  }
  return errors;
}
