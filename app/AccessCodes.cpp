#include "app/AccessCodes.h"

#include <cstdint>
#include <filesystem>
#include <random>

#include "common/InstallationSettings.h"
#include "common/Sha256.h"
#include "vcl/Forms.h"
#include "vcl/IniFiles.h"

namespace {

// Hashes of the built-in defaults, documented in the README (the codes themselves are not kept here).
const char* const kDefaultHash[AccessLevelCount] = {
    "3b2ac5fb4ca8eff0$7b16d84b2e8fa982c0a3a34676a65ef8f62cce0b9ad47c28bc4f3f1aa56d0f87",
    "72b85fe9e9ffeac9$9f949d91595702e4de97e84fd46184ae0a02ed86c9a7c82d4c4f36227b535a83",
    "03b2609fb4653663$c20803ea4d7e33e7ce747afdb272720a8019945b6e02c18bacf19cd6175e3253",
};

bool IsHex(const std::string& s) {
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

// Compares without stopping at the first difference, so timing tells nothing about the digest.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

std::string HashAccessCode(const std::string& code, const std::string& salt) {
  return salt + "$" + Sha256Hex(salt + code);
}

std::string NewAccessCodeSalt() {
  std::random_device rd;
  static const char* digits = "0123456789abcdef";
  std::string salt;
  for (int i = 0; i < 4; ++i) {
    const uint32_t r = rd();
    for (int j = 0; j < 4; ++j) salt += digits[(r >> (4 * j)) & 15];
  }
  return salt;
}

bool IsAccessCodeHash(const std::string& stored) {
  const auto dollar = stored.find('$');
  if (dollar == std::string::npos || dollar == 0) return false;
  const std::string hex = stored.substr(dollar + 1);
  return hex.size() == 64 && IsHex(hex);
}

bool AccessCodeMatchesHash(const std::string& code, const std::string& stored) {
  if (!IsAccessCodeHash(stored)) return false;
  const auto dollar = stored.find('$');
  const std::string salt = stored.substr(0, dollar);
  return SameText(Sha256Hex(salt + code), Lower(stored.substr(dollar + 1)));
}

std::string AccessCodeHashOfLevel(int level) {
  if (level < 1 || level > AccessLevelCount) return {};
  const InstallationSettings& inst = Installation();
  if (!inst.AccessCodeLine[level - 1]) return kDefaultHash[level - 1];
  // A damaged line is returned as it is: it matches no code, so the level stays locked.
  return inst.AccessCodeHash[level - 1];
}

bool AccessLevelLocked(int level) {
  return level >= 1 && level <= AccessLevelCount && !IsAccessCodeHash(AccessCodeHashOfLevel(level));
}

int AccessLevelOfCode(const std::string& code) {
  if (code.empty()) return 0;
  for (int level = 1; level <= AccessLevelCount; ++level)
    if (AccessCodeMatchesHash(code, AccessCodeHashOfLevel(level))) return level;
  return 0;
}

std::vector<std::string> CheckAccessCodeHashes() {
  std::vector<std::string> errors;
  for (int level = 1; level <= AccessLevelCount; ++level) {
    if (!AccessLevelLocked(level)) continue;
    // The line's text is not repeated: it may be a code written in the clear.
    const std::string n = std::to_string(level);
    errors.push_back("Installation setting AccessCode" + n + " is not a salted hash, so access level " + n +
                     " is locked. An installer sets its code with: helvion --base <folder> --set-access-code " + n);
  }
  return errors;
}

std::string SetAccessCode(const std::string& iniPath, int level, const std::string& code) {
  if (level < 1 || level > AccessLevelCount) return "the access level must be 1, 2 or 3";
  if (code.size() != 4 || code.find_first_not_of("0123456789") != std::string::npos)
    return "an access code must be four digits";
  // The codes in force are those of the file (or the defaults where it has none).
  InstallationSettings current;
  current.Load(iniPath);
  for (int other = 1; other <= AccessLevelCount; ++other) {
    if (other == level) continue;
    // A level without a line has the default code; a damaged line is locked and takes no code.
    const std::string hash = current.AccessCodeLine[other - 1] ? current.AccessCodeHash[other - 1] : kDefaultHash[other - 1];
    if (AccessCodeMatchesHash(code, hash))
      return "the code is already the code of level " + std::to_string(other);
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(iniPath).parent_path(), ec);
  vcl::TIniFile ini(iniPath);
  ini.WriteString(kInstallationSection, "AccessCode" + std::to_string(level), HashAccessCode(code, NewAccessCodeSalt()));
  return {};
}

std::string AskAccessCode() {
  return vcl::InputBox("Input Password Please", "", "Password", true);
}
