#pragma once
// INI files with the Windows semantics: case-insensitive sections and keys, defaults for anything
// missing, and an update that keeps every other byte of the file as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vcl/Classes.h"

namespace vcl {

// 8-bit text of files written in a Windows code page. The program installs its code page here;
// without one, each byte is the character of the same number (Latin-1).
struct IniTextCodec {
  std::string Name;
  // 8-bit text to UTF-8 (a byte without a character becomes U+FFFD).
  std::function<std::string(const std::string&)> ToUtf8;
  // UTF-8 to 8-bit text; false when a character has no byte in the code page.
  std::function<bool(const std::string& utf8, std::string& out)> FromUtf8;
};
void SetIniTextCodec(IniTextCodec codec);
const IniTextCodec& IniCodec();

// How a file's text is stored. New and changed lines are written the way the file came.
enum class TIniEncoding { Utf8, CodePage, Utf16LE, Utf16BE };

class TIniFile : public TObject {
 public:
  VCL_CLASS(TIniFile)
  // The file is read when the object is made (and again when it changed on disk); a missing file is an empty one.
  explicit TIniFile(const std::string& path);
  ~TIniFile() override;
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;
  const std::string& FileName() const { return path_; }

  // Empty when the file was read or is missing; otherwise why it could not be read. Such a file
  // reads as empty and every write to it fails: it is never replaced by what little was known.
  const std::string& ReadError() const { return readError_; }
  // 0 when every line is a section header, key=value, comment or blank; otherwise the first line
  // (counted from 1) that is none of these: the file is damaged there.
  int DamagedLine() const { return damagedLine_; }
  TIniEncoding Encoding() const { return encoding_; }

  // Values come trimmed of surrounding blanks, and of one pair of matching quotes around them.
  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // Decimal with an optional sign, or hexadecimal after "0x" or "$", as the library reads integers;
  // anything else (also a number out of range) gives the default.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;
  double ReadFloat(const std::string& section, const std::string& key, double def) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSection(const std::string& section) const;

  // Each write updates the file at once (through a temporary file renamed over it, so a failure
  // leaves the old file whole). Throws Exception when the file cannot be written (also when it is
  // read-only to this user or could not be read), and for a section, key or value that the file
  // could not hold (line breaks, '=' in a key, ']' in a section, a character its code page lacks).
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void WriteBool(const std::string& section, const std::string& key, bool value);
  void WriteFloat(const std::string& section, const std::string& key, double value);
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& key);

  // Between these, writes collect in memory and EndUpdate writes the file once (many keys, one fsync).
  void BeginUpdate();
  void EndUpdate();
  // Writes what BeginUpdate collected now.
  void UpdateFile();

 private:
  struct Line {
    int section = -1;     // index of the section this line belongs to (-1 before the first section)
    int keyStart = -1;    // for key lines: the byte where the value's text begins (after '=')
    std::string key;      // lower-case key, empty when the line holds no key
  };
  struct Section {
    std::string name;     // as written
    int header = 0;       // line of "[name]"
  };
  void Load() const;
  void Split(const std::string& bytes) const;
  std::string Encode(const std::string& utf8) const;
  void CheckEncodable(const std::string& text) const;
  // Reloads when the file changed on disk since it was read or written.
  void Refresh() const;
  // Builds the index again from line `from` on (0: the whole file).
  void Index(size_t from = 0) const;
  void Save();
  // The lines from `indexFrom` on are new or changed; the index of those before still holds.
  void Changed(size_t indexFrom = 0);
  int FindSection(const std::string& section) const;
  int FindKey(int sectionIndex, const std::string& key) const;
  std::string LineText(size_t i) const;  // the line without its line end
  std::string LineEnd(size_t i) const;
  int SectionEnd(int sectionIndex) const;  // first line after the section's lines

  // Lines of the file as UTF-8 text, with their line ends.
  mutable std::vector<std::string> lines_;
  // The bytes each line had in the file, so untouched lines stay byte for byte; empty for a line
  // that is new or changed, which is encoded when the file is written.
  mutable std::vector<std::string> raw_;
  mutable std::string readError_;
  mutable int damagedLine_ = 0;
  mutable TIniEncoding encoding_ = TIniEncoding::Utf8;
  mutable std::vector<Line> parsed_;
  mutable std::vector<Section> sections_;
  mutable std::unordered_map<std::string, int> sectionIndex_;  // lower-case name -> first section
  mutable std::unordered_map<std::string, int> keyIndex_;      // section "\n" key -> first key line
  mutable std::string eol_ = "\r\n";
  mutable int64_t stamp_[4] = {-1, -1, -1, -1};  // size, mtime s, mtime ns, inode of what was read
  std::string path_;
  int updating_ = 0;
  bool dirty_ = false;
};

}  // namespace vcl
