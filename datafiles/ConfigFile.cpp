/*
 * Turns the text of the model table, snapshots and upload files into lines, lines into fields, and
 * fields into register numbers and words. SplitConfigFileLines feeds SplitConfigLine, whose fields
 * ParseConfigModel maps to three-column rows and CheckUploadLine judges as a setting, a refused
 * line or a skipped one. QuoteConfigField writes a field so that SplitConfigLine reads it back
 * unchanged. ReadConfigModel reads a file through ReadConfigFileText before parsing it.
 */
#include "datafiles/ConfigFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/Convert.h"

namespace {

// Byte 0 is not a blank, so it stays inside a field, while every byte from 1 to space is trimmed
// or ends a number.
bool IsBlank(unsigned char c) { return c >= 1 && c <= 32; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && IsBlank(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::string> SplitConfigFileLines(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  std::vector<std::string> lines;
  // An LF at the very end empties text and ends the loop, so it adds no empty last line: "a\nb\n"
  // gives two lines, "a\n\nb" three with an empty middle one.
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> SplitConfigLine(std::string_view line) {
  std::vector<std::string> fields;
  // A blank-only line gives no fields, where the loop below would give one empty field.
  if (TrimBlanks(line).empty()) return fields;
  size_t i = 0;
  const size_t n = line.size();
  for (;;) {
    while (i < n && IsBlank(static_cast<unsigned char>(line[i]))) ++i;
    std::string f;
    if (i < n && line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < n) {
        if (line[i] == '"') {
          // Two quotes inside a quoted field stand for one: "a""b" reads as a"b.
          if (i + 1 < n && line[i + 1] == '"') {
            f += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        f += line[i++];
      }
      // Without a closing quote, i is already n and the field keeps everything to the line's end,
      // trailing blanks included.
      if (closed) {  // text right after the closing quote belongs to the same field
        const size_t comma = std::min(line.find(',', i), n);
        f += TrimBlanks(line.substr(i, comma - i));
        i = comma;
      }
    } else {
      // find gives npos when no comma follows; min turns that into n so the substring runs to the
      // end.
      const size_t comma = std::min(line.find(',', i), n);
      f = TrimBlanks(line.substr(i, comma - i));
      i = comma;
    }
    fields.push_back(std::move(f));
    if (i >= n) break;
    ++i;  // the comma; one at the very end gives a last, empty field
  }
  return fields;
}

std::string QuoteConfigField(const std::string& field) {
  // Quoting happens only where the reader would otherwise change the field: a comma would split
  // it, a leading quote would start quoting, and outer blanks would be trimmed. Example: a"b holds
  // a quote and is written "a""b", which SplitConfigLine reads back as a"b.
  const bool quote = field.find_first_of(",\"") != std::string::npos ||
                     (!field.empty() && (IsBlank(static_cast<unsigned char>(field.front())) ||
                                         IsBlank(static_cast<unsigned char>(field.back()))));
  if (!quote) return field;
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string_view ConfigNumberText(std::string_view field) {
  field = TrimBlanks(field);
  size_t end = 0;
  while (end < field.size() && !IsBlank(static_cast<unsigned char>(field[end]))) ++end;
  return field.substr(0, end);
}

std::vector<ConfigArch> ParseConfigModel(std::string_view text) {
  std::vector<ConfigArch> rows;
  for (const std::string& line : SplitConfigFileLines(text)) {
    std::vector<std::string> f = SplitConfigLine(line);
    if (f.empty()) continue;
    // Short lines are padded with empty fields so every row has a name, an address and a text;
    // fields after the third are ignored.
    f.resize(std::max<size_t>(f.size(), 3));
    rows.push_back({f[0], f[1], f[2]});
  }
  return rows;
}

bool ReadConfigFileText(const std::string& path, std::string& text) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;  // opens, but holds no lines
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  // bad() catches a read error partway through the file; an empty file still gives true and empty
  // text.
  if (in.bad()) return false;
  text = std::move(s).str();
  return true;
}

bool ReadConfigModel(const std::string& path, std::vector<ConfigArch>& rows) {
  // Cleared first, so a failed read leaves no rows from an earlier call.
  rows.clear();
  std::string text;
  if (!ReadConfigFileText(path, text)) return false;
  rows = ParseConfigModel(text);
  return true;
}

UploadLine CheckUploadLine(const std::vector<std::string>& fields) {
  UploadLine r;
  // Without a register column the line is skipped, and its name is left empty.
  if (fields.size() < 2) return r;
  r.Name = fields[0];
  // Marks r as refused and returns a copy that keeps the name and any register already set.
  auto refuse = [&](std::string why) {
    r.What = UploadLine::Kind::Refused;
    r.Reason = std::move(why);
    return r;
  };
  const std::string_view regText = ConfigNumberText(fields[1]);
  const std::optional<int32_t> reg = ReadIntText(regText);
  if (!reg) {
    // A number a spreadsheet reformatted (33552.0, 3.36E+04) is a setting that cannot be read.
    if (!regText.empty() && IsDigit(regText[0])) return refuse("the register is not a whole number");
    // An empty or word register field marks a heading or section line, which is skipped rather
    // than refused.
    return r;
  }
  if (*reg < 1 || *reg > 65536) return r;
  r.Register = *reg;
  if (fields.size() < 3) return refuse("the line has no value");
  const std::string v(ConfigNumberText(fields[2]));
  if (v.empty()) return refuse("the value is empty");
  if (v[0] == 'b' || v[0] == 'B') {
    const std::string digits = v.substr(1);
    // Only plain decimal digits are taken after the b, so a sign, a hex digit or a blank makes the
    // word unreadable.
    const bool decimal = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
    const std::optional<int32_t> word = decimal ? ReadIntText(digits) : std::nullopt;
    if (!word) return refuse("a masked-bit word needs a decimal number after the b");
    if (*word > 65535) return refuse("the masked-bit word is above 65535");
    // Bit 15 alone names no bit from 0 to 14: b32768 is refused, while b32769 (bits 15 and 0) is
    // accepted.
    if ((*word & 0x7FFF) == 0) return refuse("the masked-bit word names no bit from 0 to 14");
    r.What = UploadLine::Kind::Setting;
    r.Masked = true;
    r.Word = static_cast<uint16_t>(*word);
    return r;
  }
  const std::optional<int32_t> value = ReadIntText(v);
  if (!value) {
    // A snapshot writes Error for a register it could not read, so that value gets its own reason.
    if (v == "Error") return refuse("the snapshot could not read this register");
    return refuse("the value is not a number");
  }
  // Negative values keep their low 16 bits: -1 is written as 65535 and -32768 as 32768.
  if (*value < -32768 || *value > 65535) return refuse("the value is outside -32768 to 65535");
  r.What = UploadLine::Kind::Setting;
  r.Word = static_cast<uint16_t>(*value & 0xFFFF);
  return r;
}
