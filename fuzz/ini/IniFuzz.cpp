// The INI reader on any bytes: every read must answer, and an update must change only its own key,
// both in memory and in the file as read again (or, when refused, leave the file as it was).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "FuzzSupport.h"
#include "vcl/IniFiles.h"

namespace {

std::string LowerTrimmed(std::string s) {
  const auto first = s.find_first_not_of(" \t");
  const auto last = s.find_last_not_of(" \t");
  s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

using Reads = std::map<std::pair<std::string, std::string>, std::string>;

Reads ReadEverything(const vcl::TIniFile& ini) {
  Reads reads;
  for (const auto& section : ini.ReadSections()) {
    (void)ini.SectionExists(section);
    for (const auto& key : ini.ReadSection(section)) {
      (void)ini.ValueExists(section, key);
      (void)ini.ReadInteger(section, key, -1);
      (void)ini.ReadFloat(section, key, 0.5);
      (void)ini.ReadBool(section, key, false);
      reads[{section, key}] = ini.ReadString(section, key, "\x01missing");
    }
  }
  return reads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteInput("fuzz.ini", data, size);
  const char* section = "FuzzSection";
  const char* key = "FuzzKey";
  Reads before;
  {
    vcl::TIniFile ini(path);
    before = ReadEverything(ini);
    try {
      ini.WriteString(section, key, "written");
    } catch (const vcl::Exception&) {
      // An update may be refused (a file the reader would not trust), but then the file stays whole.
      std::ifstream in(path, std::ios::binary);
      const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (now != std::string(reinterpret_cast<const char*>(data), size)) fuzz::Fail("a refused update changed the file");
      return 0;
    }
    if (ini.ReadString(section, key, "") != "written") fuzz::Fail("the update does not read back");
  }
  const vcl::TIniFile again(path);
  if (again.ReadString(section, key, "") != "written") fuzz::Fail("the update does not read back from the file");
  for (const auto& [where, value] : before) {
    if (LowerTrimmed(where.first) == "fuzzsection" && LowerTrimmed(where.second) == "fuzzkey") continue;
    if (again.ReadString(where.first, where.second, "\x01missing") != value)
      fuzz::Fail("the update changed [" + where.first + "] " + where.second);
  }
  return 0;
}
