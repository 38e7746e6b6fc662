#pragma once
// The reading and writing rules of the model table profile/ConfigModel.csv, of configuration
// snapshots and of upload files: how a file becomes lines, a line fields, and a field a number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of the model table, in model order.
struct ConfigArch {
  std::string Name;
  std::string Address;  // the register number as the model writes it
  std::string Text;     // written in the value column when the address is not a register
};

// The file's lines, split at LF (a CR before it stays and is trimmed as a blank by the field rule).
// A UTF-8 byte-order mark at the start is skipped: spreadsheets write one before "CSV UTF-8".
std::vector<std::string> SplitConfigFileLines(std::string_view text);

// The line rule: fields split at commas; blanks and control characters (1 to 32) around a field
// are trimmed, those inside it kept, so an unquoted name such as Grid Voltage stays one field. A
// field that starts with a double quote runs to the closing one ("" inside stands for one quote)
// and keeps commas and blanks; text after the closing quote up to the comma belongs to it. A
// trailing comma gives a last, empty field. A line without any field gives none.
std::vector<std::string> SplitConfigLine(std::string_view line);
// A field as the line rule reads it back: quoted only when it holds a comma or a double quote, or
// starts or ends with a blank or control character; otherwise as it is.
std::string QuoteConfigField(const std::string& field);
// The part of a register or value field that counts: the text up to its first blank or control
// character, so "6000 sec" reads as 6000.
std::string_view ConfigNumberText(std::string_view field);

// The model's rows from the file's text.
std::vector<ConfigArch> ParseConfigModel(std::string_view text);
// The model's rows from the file; false when it cannot be read.
bool ReadConfigModel(const std::string& path, std::vector<ConfigArch>& rows);
// The whole file as bytes; false when it cannot be read (a folder included).
bool ReadConfigFileText(const std::string& path, std::string& text);

// How one line of an upload file is taken.
struct UploadLine {
  enum class Kind { Skipped, Setting, Refused };
  Kind What = Kind::Skipped;
  std::string Name;
  int32_t Register = 0;  // 1 to 65536
  uint16_t Word = 0;     // what is written: the value's low 16 bits, or the masked-bit word
  bool Masked = false;   // "b..." value: the word's bit decides, TestBitSpec judges the match
  std::string Reason;    // why a line was refused
};
// Headings and section lines are skipped: a register field that is empty or a word, or a number
// below 1 or above 65536 (the non-register rows of a snapshot). A register field that starts with
// a digit but is no whole number (33552.0, 3.36E+04) is refused, and so is a setting without a
// value or whose value is not a number from -32768 to 65535 or a masked-bit word "b<n>" with n
// from 0 to 65535 naming a bit in 0-14.
UploadLine CheckUploadLine(const std::vector<std::string>& fields);
