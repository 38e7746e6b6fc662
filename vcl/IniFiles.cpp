/*
 * Reads and writes an INI-style settings file and keeps every line it does not change byte for
 * byte. Load reads the whole file, Split cuts it into lines that keep their own ends and decodes
 * them to UTF-8 (UTF-16 by byte-order mark, otherwise through the replaceable code-page codec when
 * not all lines are UTF-8), and Index builds the section and key lookups. Reads call Refresh,
 * which reloads only when the file's size, modification time or inode changed. Writes reload first
 * outside BeginUpdate/EndUpdate, edit lines_, empty the raw_ entries of lines that must be
 * re-encoded, reindex from the first moved line and then Save. Save writes a temporary file in the
 * same folder, syncs it and renames it over the target.
 */
#include "vcl/IniFiles.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {

namespace {

// Only A–Z are lowered, so section and key names compare case-insensitively in ASCII alone.
std::string Lower(std::string s) {
  for (auto& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Only space and tab count as blanks; Trim leaves CR and LF in place.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// "settings.ini" gives ".", "/a.ini" gives "/" and "/etc/app/a.ini" gives "/etc/app".
std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Section 2 with key "width" gives "2\nwidth"; the '\n' keeps the number and the key apart, since
// lines are split at every LF.
std::string KeyOf(int section, const std::string& lowerKey) { return std::to_string(section) + '\n' + lowerKey; }

// Length of the UTF-8 sequence at i and its code point in cp; 0 when the bytes there are not UTF-8.
size_t Utf8At(const std::string& s, size_t i, unsigned& cp) {
  // For "é", C3 A9: cp starts as 0x03, then becomes 0x03 << 6 | 0x29 = 0xE9, and the length is 2.
  const unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = 0;
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 and above would lie past
  // U+10FFFF, so these ranges leave them out.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the string is not UTF-8.
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const unsigned char t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (t & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

bool IsUtf8(const std::string& s) {
  unsigned cp = 0;
  for (size_t i = 0, n = 0; i < s.size(); i += n)
    if ((n = Utf8At(s, i, cp)) == 0) return false;
  return true;
}

// Callers pass code points up to U+10FFFF; lone surrogates are replaced before they get here.
void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A lone surrogate or an odd last byte becomes U+FFFD.
std::string Utf16ToUtf8(const std::string& bytes, bool bigEndian) {
  std::string out;
  const size_t units = bytes.size() / 2;
  auto unit = [&](size_t k) {
    const unsigned a = static_cast<unsigned char>(bytes[2 * k]), b = static_cast<unsigned char>(bytes[2 * k + 1]);
    return bigEndian ? (a << 8 | b) : (a | b << 8);
  };
  for (size_t k = 0; k < units; ++k) {
    const unsigned u = unit(k);
    // A high surrogate followed by a low one is one code point: D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
      // Skips the low surrogate just used.
      ++k;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  if (bytes.size() % 2) AppendUtf8(out, 0xFFFD);
  return out;
}

// Bytes that are not UTF-8 become U+FFFD, one per byte.
std::string Utf8ToUtf16(const std::string& text, bool bigEndian) {
  std::string out;
  auto put = [&](unsigned u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  for (size_t i = 0; i < text.size();) {
    unsigned cp = 0;
    const size_t n = Utf8At(text, i, cp);
    if (n == 0) {
      put(0xFFFD);
      // Moving on by one byte gives one U+FFFD per bad byte and resynchronises at the next one.
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      // The reverse of the pairing above: 0x1F600 is written as D83D DE00.
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      put(cp);
    }
    i += n;
  }
  return out;
}

IniTextCodec Latin1Codec() {
  IniTextCodec c;
  c.Name = "ISO-8859-1";
  c.ToUtf8 = [](const std::string& bytes) {
    std::string out;
    // Each byte is its own code point up to U+00FF, so decoding never fails.
    for (unsigned char b : bytes) AppendUtf8(out, b);
    return out;
  };
  c.FromUtf8 = [](const std::string& utf8, std::string& out) {
    const std::string u16 = Utf8ToUtf16(utf8, true);
    out.clear();
    bool ok = IsUtf8(utf8);
    for (size_t k = 0; k + 1 < u16.size(); k += 2) {
      const unsigned u = static_cast<unsigned char>(u16[k]) << 8 | static_cast<unsigned char>(u16[k + 1]);
      if (u > 0xFF) {
        ok = false;
        out += '?';
      } else {
        out += static_cast<char>(u);
      }
    }
    return ok;
  };
  return c;
}

IniTextCodec& CodecStorage() {
  // Created on first use and shared by every TIniFile in the process; Latin-1 until
  // SetIniTextCodec replaces it.
  static IniTextCodec codec = Latin1Codec();
  return codec;
}

}  // namespace

void SetIniTextCodec(IniTextCodec codec) {
  // A codec lacking either direction is replaced by Latin-1, so both functions can always be
  // called.
  if (!codec.ToUtf8 || !codec.FromUtf8) codec = Latin1Codec();
  // Files already loaded keep the lines they decoded; their changed lines are encoded with the new
  // codec when saved.
  CodecStorage() = std::move(codec);
}

const IniTextCodec& IniCodec() { return CodecStorage(); }

namespace {

// Not a line this format has: control characters (what is left of a binary or truncated file), a
// header without its bracket, or text that is neither a comment nor key=value.
bool IsDamaged(const std::string& t) {
  // Any control character except tab, or DEL, makes the line damaged wherever it stands.
  for (unsigned char c : t)
    if ((c < 0x20 && c != '\t') || c == 0x7F) return true;
  if (t.empty() || t[0] == ';' || t[0] == '#') return false;
  if (t[0] == '[') return t.find(']') == std::string::npos;
  const size_t eq = t.find('=');
  // A line with no '=', or with '=' first (no key), is damaged.
  return eq == std::string::npos || eq == 0;
}

[[noreturn]] void WriteError(const std::string& path, const std::string& what) {
  throw Exception("Cannot write the settings file " + path + ": " + what);
}

}  // namespace

// A read failure does not throw here; it is kept in readError_ and makes Save refuse.
TIniFile::TIniFile(const std::string& path) : path_(path) { Load(); }

TIniFile::~TIniFile() {
  // Writes still held by an unfinished BeginUpdate go out now; a destructor cannot report a failure.
  if (dirty_) {
    try {
      Save();
    } catch (...) {
    }
  }
}

// Every cache is reset before reading, so a failed read leaves an empty view with readError_ set.
void TIniFile::Load() const {
  lines_.clear();
  raw_.clear();
  readError_.clear();
  damagedLine_ = 0;
  encoding_ = TIniEncoding::Utf8;
  // -1 stands for "no file"; Refresh builds the same -1 values for a missing file, so a file that
  // stays missing is not reloaded.
  stamp_[0] = stamp_[1] = stamp_[2] = stamp_[3] = -1;
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) {
    // Only a file that is not there reads as empty; one that cannot be looked at is an error.
    if (errno != ENOENT && errno != ENOTDIR) readError_ = std::strerror(errno);
  } else if (S_ISREG(st.st_mode)) {
    // Size, seconds, nanoseconds and inode: the inode catches a file replaced by a rename even
    // when size and time match.
    stamp_[0] = st.st_size;
    stamp_[1] = st.st_mtim.tv_sec;
    stamp_[2] = st.st_mtim.tv_nsec;
    stamp_[3] = static_cast<int64_t>(st.st_ino);
    std::string bytes;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      readError_ = std::strerror(errno);
    } else {
      char buffer[65536];
      // Reads until the end of the file, retrying on EINTR and stopping at any other error.
      for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
          bytes.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
          break;
        } else if (errno != EINTR) {
          readError_ = std::strerror(errno);
          break;
        }
      }
      ::close(fd);
    }
    // After a read error nothing is split, so the view stays empty.
    if (readError_.empty()) Split(bytes);
  }
  // CR LF is used for new lines when the file has no line end; otherwise the first end found is
  // used: "a=1\n[b]" gives "\n".
  eol_ = "\r\n";
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string e = LineEnd(i);
    if (!e.empty()) {
      eol_ = e;
      break;
    }
  }
  Index();
}

void TIniFile::Split(const std::string& bytes) const {
  // FF FE or FE FF at the start marks UTF-16.
  const bool le = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                  static_cast<unsigned char>(bytes[1]) == 0xFE;
  const bool be = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
                  static_cast<unsigned char>(bytes[1]) == 0xFF;
  if (le || be) {
    encoding_ = le ? TIniEncoding::Utf16LE : TIniEncoding::Utf16BE;
    auto unit = [&](size_t i) {
      const unsigned a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
      return le ? (a | b << 8) : (a << 8 | b);
    };
    size_t start = 0;
    while (start < bytes.size()) {
      size_t i = start;
      while (i + 1 < bytes.size() && unit(i) != '\n' && unit(i) != '\r') i += 2;
      // No line end before the last unit: the rest, an odd byte included, is the last line.
      if (i + 1 >= bytes.size()) {
        i = bytes.size();  // the last line, an odd byte included
      } else if (unit(i) == '\r' && i + 3 < bytes.size() && unit(i + 2) == '\n') {
        i += 4;
      } else {
        i += 2;
      }
      raw_.push_back(bytes.substr(start, i - start));
      // The byte-order mark stays in the first raw line; decoded, U+FEFF becomes EF BB BF, which
      // LineText strips like a UTF-8 mark.
      lines_.push_back(Utf16ToUtf8(raw_.back(), be));
      start = i;
    }
    return;
  }
  // Lines keep their own ends: LF, CR LF or a lone CR.
  size_t start = 0;
  while (start < bytes.size()) {
    size_t i = start;
    while (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r') ++i;
    if (i < bytes.size()) {
      // CR LF is consumed as one end; a lone CR or LF as one byte.
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') i += 2;
      else i += 1;
    }
    raw_.push_back(bytes.substr(start, i - start));
    start = i;
  }
  // Text that is not UTF-8 was written in the Windows code page; a UTF-8 byte-order mark says otherwise.
  const bool utf8Bom = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
  bool allUtf8 = true;
  for (const auto& r : raw_) allUtf8 = allUtf8 && IsUtf8(r);
  // One line that is not UTF-8 turns the whole file to the code page; with a UTF-8 mark only the
  // bad lines go through the codec below.
  if (!allUtf8 && !utf8Bom) encoding_ = TIniEncoding::CodePage;
  const IniTextCodec& codec = IniCodec();
  for (const auto& r : raw_)
    lines_.push_back(encoding_ == TIniEncoding::CodePage || !IsUtf8(r) ? codec.ToUtf8(r) : r);
}

// Gives the bytes for a line changed since reading; unchanged lines are written from raw_ instead.
std::string TIniFile::Encode(const std::string& utf8) const {
  switch (encoding_) {
    case TIniEncoding::Utf16LE:
      return Utf8ToUtf16(utf8, false);
    case TIniEncoding::Utf16BE:
      return Utf8ToUtf16(utf8, true);
    case TIniEncoding::CodePage: {
      std::string out;
      IniCodec().FromUtf8(utf8, out);  // checked before the change was made
      return out;
    }
    case TIniEncoding::Utf8:
      break;
  }
  return utf8;
}

void TIniFile::CheckEncodable(const std::string& text) const {
  // UTF-8 and UTF-16 files hold any code point; only a code-page file can refuse text.
  if (encoding_ != TIniEncoding::CodePage) return;
  std::string out;
  // One check covers section, key and value together, before any line changes.
  if (!IniCodec().FromUtf8(text, out))
    WriteError(path_, "\"" + text + "\" cannot be written in the code page " + IniCodec().Name + " of the file");
}

void TIniFile::Refresh() const {
  if (updating_ > 0 || dirty_) return;  // collected writes are newer than the file
  struct stat st {};
  const bool exists = ::stat(path_.c_str(), &st) == 0;
  const int64_t now[4] = {exists ? st.st_size : -1, exists ? st.st_mtim.tv_sec : -1,
                          exists ? st.st_mtim.tv_nsec : -1, exists ? static_cast<int64_t>(st.st_ino) : -1};
  // All four match: the view is current; a missing file matches the -1 stamps Load set.
  if (std::equal(std::begin(now), std::end(now), std::begin(stamp_))) return;
  Load();
}

std::string TIniFile::LineEnd(size_t i) const {
  const std::string& l = lines_[i];
  // CR LF is tested first, so "a\r\n" reports "\r\n" and not "\n".
  if (l.size() >= 2 && l.compare(l.size() - 2, 2, "\r\n") == 0) return "\r\n";
  if (!l.empty() && (l.back() == '\n' || l.back() == '\r')) return std::string(1, l.back());
  return {};
}

std::string TIniFile::LineText(size_t i) const {
  std::string t = lines_[i].substr(0, lines_[i].size() - LineEnd(i).size());
  // A UTF-8 byte-order mark at the very start is not part of the first line's text.
  if (i == 0 && t.compare(0, 3, "\xEF\xBB\xBF") == 0) t.erase(0, 3);
  return t;
}

void TIniFile::Index(size_t from) const {
  // from = 0 or beyond parsed_ rebuilds everything; otherwise entries for lines before from are
  // kept and parsing resumes in the section of line from - 1. Callers pass the first line whose
  // place or content changed.
  if (from == 0 || from > parsed_.size()) {
    from = 0;
    parsed_.clear();
    sections_.clear();
    sectionIndex_.clear();
    keyIndex_.clear();
    damagedLine_ = 0;
  }
  parsed_.resize(lines_.size(), Line{});
  int current = from == 0 ? -1 : parsed_[from - 1].section;
  for (size_t i = from; i < lines_.size(); ++i) {
    parsed_[i] = Line{};
    const std::string text = LineText(i);
    const std::string t = Trim(text);
    // An end-of-file mark (Ctrl-Z) that old Windows editors left on the last line is no damage.
    const bool endMark = i + 1 == lines_.size() && t == "\x1A";
    // damagedLine_ is 1-based, 0 means none, and only the first damaged line is kept.
    if (damagedLine_ == 0 && !endMark && IsDamaged(t)) damagedLine_ = static_cast<int>(i) + 1;
    if (!t.empty() && t[0] == '[') {
      // "[name]"; a header without its closing bracket names what follows the '['.
      const size_t close = t.find(']');
      // "[ab" gives "ab" and "[ a ]x" gives "a".
      const std::string name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      sections_.push_back({name, static_cast<int>(i)});
      current = static_cast<int>(sections_.size()) - 1;
      // emplace keeps the first entry: a repeated header still opens its own section in sections_,
      // but lookups by name reach only the first.
      sectionIndex_.emplace(Lower(name), current);  // the first section of a name wins
      parsed_[i].section = current;
      continue;
    }
    parsed_[i].section = current;
    if (current < 0 || t.empty() || t[0] == ';') continue;  // keys before any section and comments are not read
    // '=' is found in the untrimmed text, so keyStart is an offset into LineText.
    const size_t eq = text.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = Lower(Trim(text.substr(0, eq)));
    if (key.empty()) continue;
    parsed_[i].key = key;
    size_t v = eq + 1;
    while (v < text.size() && IsBlank(text[v])) ++v;
    // "width = 5" puts keyStart at 8, the '5', past the blank after '='.
    parsed_[i].keyStart = static_cast<int>(v);
    keyIndex_.emplace(KeyOf(current, key), static_cast<int>(i));  // the first of duplicate keys wins
  }
}

int TIniFile::FindSection(const std::string& section) const {
  // Names are trimmed and lowered: " Main " finds [main].
  auto it = sectionIndex_.find(Lower(Trim(section)));
  return it == sectionIndex_.end() ? -1 : it->second;
}

int TIniFile::FindKey(int sectionIndex, const std::string& key) const {
  if (sectionIndex < 0) return -1;
  auto it = keyIndex_.find(KeyOf(sectionIndex, Lower(Trim(key))));
  return it == keyIndex_.end() ? -1 : it->second;
}

int TIniFile::SectionEnd(int sectionIndex) const {
  // A section runs from its header to the next header, or to the end of the file, with blanks and
  // comments included.
  if (sectionIndex + 1 < static_cast<int>(sections_.size())) return sections_[static_cast<size_t>(sectionIndex) + 1].header;
  return static_cast<int>(lines_.size());
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  Refresh();
  const int line = FindKey(FindSection(section), key);
  if (line < 0) return def;
  const std::string text = LineText(static_cast<size_t>(line));
  std::string value = Trim(text.substr(static_cast<size_t>(parsed_[static_cast<size_t>(line)].keyStart)));
  // Only matching quotes on both ends are removed: "\"a b\"" gives a b; a single quote character
  // stays as it is.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  // A missing key reads as "" and gives def at the length check below.
  const std::string s = ReadString(section, key, std::string());
  size_t i = 0;
  bool negative = false;
  // A sign comes before a '$' or 0x prefix: "-$10" gives -16.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= s.size()) return def;
  uint64_t v = 0;
  const char* first = s.data() + i;
  const char* last = s.data() + s.size();
  auto [end, ec] = std::from_chars(first, last, v, base);
  // Parsing an unsigned value refuses a second sign, and end != last refuses trailing text such as
  // "12px".
  if (ec != std::errc() || end != last) return def;
  if (base == 16) {
    // Hexadecimal fills the 32 bits: $FFFFFFFF is -1.
    if (v > 0xFFFFFFFFull) return def;
    uint32_t u = static_cast<uint32_t>(v);
    // "$FFFFFFFF" gives 0xFFFFFFFF, read as -1; "-$1" negates 1 to 0xFFFFFFFF, also -1.
    if (negative) u = 0u - u;
    return static_cast<int>(u);
  }
  // -2147483648 is accepted; 2147483648 gives def.
  if (negative ? v > static_cast<uint64_t>(INT_MAX) + 1 : v > static_cast<uint64_t>(INT_MAX)) return def;
  // Negating in 64 bits keeps INT_MAX + 1 from overflowing.
  return negative ? static_cast<int>(-static_cast<int64_t>(v)) : static_cast<int>(v);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  // Any non-zero integer is true; text such as "yes" is no integer and gives def.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key, double def) const {
  const std::string s = ReadString(section, key, std::string());
  if (s.empty()) return def;
  const char* first = s.data();
  // A leading '+' is skipped because from_chars does not take one.
  if (*first == '+') ++first;
  double v = 0;
  auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return def;
  return v;
}

bool TIniFile::SectionExists(const std::string& section) const {
  Refresh();
  return FindSection(section) >= 0;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  Refresh();
  return FindKey(FindSection(section), key) >= 0;
}

std::vector<std::string> TIniFile::ReadSections() const {
  Refresh();
  std::vector<std::string> out;
  for (size_t s = 0; s < sections_.size(); ++s)
    if (sectionIndex_.at(Lower(sections_[s].name)) == static_cast<int>(s)) out.push_back(sections_[s].name);
  return out;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  Refresh();
  std::vector<std::string> out;
  const int s = FindSection(section);
  if (s < 0) return out;
  for (int i = sections_[static_cast<size_t>(s)].header + 1; i < SectionEnd(s); ++i) {
    const Line& l = parsed_[static_cast<size_t>(i)];
    // Only the first of duplicate keys is listed, spelled as in the file rather than lowered.
    if (l.key.empty() || keyIndex_.at(KeyOf(s, l.key)) != i) continue;
    const std::string text = LineText(static_cast<size_t>(i));
    out.push_back(Trim(text.substr(0, text.find('='))));
  }
  return out;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  // What the file cannot hold would change its structure (a new line, a different key or section).
  auto hasBreak = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
  const std::string sec = Trim(section), k = Trim(key);
  // A ']' would end the header early and a line break would start a new line.
  if (sec.empty() || hasBreak(sec) || sec.find(']') != std::string::npos)
    throw Exception("Invalid section name \"" + section + "\" for " + path_);
  // An '=' would split the line elsewhere; a leading '[' reads as a header and ';' as a comment.
  if (k.empty() || hasBreak(k) || k.find('=') != std::string::npos || k[0] == '[' || k[0] == ';')
    throw Exception("Invalid key name \"" + key + "\" in section [" + sec + "] of " + path_);
  if (hasBreak(value)) throw Exception("The value of " + k + " in [" + sec + "] holds a line break: " + path_);

  if (updating_ == 0) Load();  // write over what the file holds now, not over an older copy
  // The check comes before any line changes, so a refused write leaves the view as loaded.
  CheckEncodable(sec + k + value);
  const int s = FindSection(sec);
  // The first line whose place or meaning changed: the index is built again from there.
  size_t changedFrom = 0;
  if (s < 0) {
    // A new section goes at the end of the file.
    changedFrom = lines_.size();
    if (!lines_.empty() && LineEnd(lines_.size() - 1).empty()) {
      // A last line without an end gets one so the header starts its own line; its raw_ entry is
      // emptied so it is encoded again.
      lines_.back() += eol_;
      raw_.back().clear();
    }
    lines_.push_back("[" + sec + "]" + eol_);
    lines_.push_back(k + "=" + value + eol_);
    raw_.resize(lines_.size());
  } else if (const int line = FindKey(s, k); line >= 0) {
    // Only the value changes; the key's spelling and the blanks around '=' stay.
    const size_t at = static_cast<size_t>(line);
    const std::string end = LineEnd(at);
    const size_t bom = at == 0 && lines_[0].compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Everything after the blanks that follow '=' is replaced; the original line end is kept.
    lines_[at] = lines_[at].substr(0, bom + static_cast<size_t>(parsed_[at].keyStart)) + value + end;
    raw_[at].clear();
    changedFrom = lines_.size();  // the line keeps its key and place: saving many keys stays linear
  } else {
    // A new key goes after the section's last non-blank line.
    int insert = sections_[static_cast<size_t>(s)].header + 1;
    // Trailing blank lines stay after the new key: header at 4, "a=1" at 5, a blank at 6 and the
    // next header at 7 insert at 6.
    for (int i = SectionEnd(s) - 1; i > sections_[static_cast<size_t>(s)].header; --i) {
      if (!Trim(LineText(static_cast<size_t>(i))).empty()) {
        insert = i + 1;
        break;
      }
    }
    // The line before the new one may be the file's last, without an end; it gets eol_ first.
    if (LineEnd(static_cast<size_t>(insert - 1)).empty()) {
      lines_[static_cast<size_t>(insert - 1)] += eol_;
      raw_[static_cast<size_t>(insert - 1)].clear();
    }
    lines_.insert(lines_.begin() + insert, k + "=" + value + eol_);
    raw_.insert(raw_.begin() + insert, std::string());
  }
  // An inserted key moves every later line, so changedFrom 0 rebuilds the whole index.
  Changed(changedFrom);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteFloat(const std::string& section, const std::string& key, double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  // to_chars writes the shortest form that reads back to the same double, so 0.1 is stored as
  // "0.1".
  WriteString(section, key, ec == std::errc() ? std::string(buf, end) : std::string("0"));
}

void TIniFile::EraseSection(const std::string& section) {
  if (updating_ == 0) Load();
  const int s = FindSection(section);
  if (s < 0) return;
  // Header, keys, comments and blanks up to the next header go; with repeated names only the first
  // section.
  lines_.erase(lines_.begin() + sections_[static_cast<size_t>(s)].header, lines_.begin() + SectionEnd(s));
  raw_.erase(raw_.begin() + sections_[static_cast<size_t>(s)].header, raw_.begin() + SectionEnd(s));
  Changed();
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  if (updating_ == 0) Load();
  const int line = FindKey(FindSection(section), key);
  if (line < 0) return;
  lines_.erase(lines_.begin() + line);
  raw_.erase(raw_.begin() + line);
  Changed();
}

void TIniFile::Changed(size_t indexFrom) {
  // In-place value changes pass the line count while parsed_ already covers every line, so no
  // reindex runs.
  if (indexFrom < lines_.size() || indexFrom != parsed_.size()) Index(indexFrom);
  dirty_ = true;
  // Outside an update each write is saved at once.
  if (updating_ == 0) Save();
}

void TIniFile::BeginUpdate() {
  // Only the outermost BeginUpdate reloads, and not over writes still unsaved.
  if (updating_++ == 0 && !dirty_) Load();
}

void TIniFile::EndUpdate() {
  if (updating_ == 0) return;
  // Extra EndUpdate calls are ignored; only the outermost one saves.
  if (--updating_ == 0 && dirty_) Save();
}

void TIniFile::UpdateFile() {
  // Saves held writes at once, even inside an update.
  if (dirty_) Save();
}

void TIniFile::Save() {
  // What could not be read is unknown: writing would replace it with the little that was changed.
  if (!readError_.empty()) WriteError(path_, readError_ + " when it was read; it is left as it is");
  // A link is followed, so the file it names is replaced and the link stays.
  std::string target = path_;
  // realpath fails for a file not yet there; path_ is then used as given.
  if (char* real = ::realpath(path_.c_str(), nullptr)) {
    target = real;
    ::free(real);
  }
  const std::string folder = Folder(target);
  struct stat dirSt {};
  // A missing folder is an error; it is not created.
  if (::stat(folder.c_str(), &dirSt) != 0 || !S_ISDIR(dirSt.st_mode))
    WriteError(path_, "the folder " + folder + " does not exist");

  mode_t mode;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    // The rename needs only the folder: a file this user may not write must not be replaced.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) WriteError(path_, std::strerror(errno));
    // The replacement keeps the old file's permission bits.
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // umask can only be read by setting it, so it is restored at once; umask 022 gives 0644.
    mode = 0666 & ~mask;
  }

  std::string tmp = target + ".XXXXXX";
  // The temporary file sits next to the target, in the same folder, so the rename does not cross
  // file systems.
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) WriteError(path_, std::strerror(errno));
  // Closes and removes the temporary file before throwing; the target is left untouched.
  auto fail = [&](const std::string& what) {
    ::close(fd);
    ::unlink(tmp.c_str());
    WriteError(path_, what);
  };
  std::string data;
  // Unchanged lines go out as the bytes read; lines whose raw_ entry was emptied are encoded.
  for (size_t i = 0; i < lines_.size(); ++i) data += raw_[i].empty() ? Encode(lines_[i]) : raw_[i];
  size_t done = 0;
  // Partial writes continue where they stopped; EINTR is retried.
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(std::strerror(errno));
    }
    done += static_cast<size_t>(n);
  }
  // The mode is set on the temporary file, so the target has it from the moment of the rename.
  if (::fchmod(fd, mode) != 0) fail(std::strerror(errno));
  // The data reaches the disk before the rename, so the target holds either the old or the
  // complete new text.
  if (::fsync(fd) != 0) fail(std::strerror(errno));
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    WriteError(path_, std::strerror(errno));
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    WriteError(path_, why);
  }
  // The rename itself reaches the disk with the folder.
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  dirty_ = false;
  struct stat st {};
  // The stamps are taken from path_ so the next Refresh does not reload this object's own write.
  if (::stat(path_.c_str(), &st) == 0) {
    stamp_[0] = st.st_size;
    stamp_[1] = st.st_mtim.tv_sec;
    stamp_[2] = st.st_mtim.tv_nsec;
    stamp_[3] = static_cast<int64_t>(st.st_ino);
  }
}

}  // namespace vcl
