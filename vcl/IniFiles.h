#pragma once
// INI files with the Windows semantics: case-insensitive sections and keys, defaults for anything
// missing, and an update that keeps every other byte of the file as it was.
#include <string>
#include <vector>

#include "vcl/Classes.h"

namespace vcl {

class TIniFile : public TObject {
 public:
  VCL_CLASS(TIniFile)
  // The file is read when the object is made; a missing file is an empty one.
  explicit TIniFile(const std::string& path);
  const std::string& FileName() const { return path_; }

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // Decimal or "0x" hexadecimal, as the library reads integers; anything else gives the default.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;
  double ReadFloat(const std::string& section, const std::string& key, double def) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSection(const std::string& section) const;

  // Each write updates the file at once (through a temporary file renamed over it, so a failure
  // leaves the old file whole). Throws Exception when the file cannot be written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void WriteBool(const std::string& section, const std::string& key, bool value);
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& key);

 private:
  void Load();
  void Save();
  // Raw lines of the file, with their line ends, so untouched lines stay byte for byte.
  std::vector<std::string> lines_;
  std::string path_;
  std::string eol_ = "\r\n";
};

}  // namespace vcl
