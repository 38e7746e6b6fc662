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

std::string Lower(std::string s) {
  for (auto& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string KeyOf(int section, const std::string& lowerKey) { return std::to_string(section) + '\n' + lowerKey; }

[[noreturn]] void WriteError(const std::string& path, const std::string& what) {
  throw Exception("Cannot write the settings file " + path + ": " + what);
}

}  // namespace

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

void TIniFile::Load() const {
  lines_.clear();
  stamp_[0] = stamp_[1] = stamp_[2] = stamp_[3] = -1;
  struct stat st {};
  if (::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    std::ifstream in(path_, std::ios::binary);
    if (in) {
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string text = ss.str();
      // Lines keep their own ends: LF, CR LF or a lone CR.
      size_t start = 0;
      while (start < text.size()) {
        size_t i = start;
        while (i < text.size() && text[i] != '\n' && text[i] != '\r') ++i;
        if (i < text.size()) {
          if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') i += 2;
          else i += 1;
        }
        lines_.push_back(text.substr(start, i - start));
        start = i;
      }
      stamp_[0] = st.st_size;
      stamp_[1] = st.st_mtim.tv_sec;
      stamp_[2] = st.st_mtim.tv_nsec;
      stamp_[3] = static_cast<int64_t>(st.st_ino);
    }
  }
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

void TIniFile::Refresh() const {
  if (updating_ > 0 || dirty_) return;  // collected writes are newer than the file
  struct stat st {};
  const bool exists = ::stat(path_.c_str(), &st) == 0;
  const int64_t now[4] = {exists ? st.st_size : -1, exists ? st.st_mtim.tv_sec : -1,
                          exists ? st.st_mtim.tv_nsec : -1, exists ? static_cast<int64_t>(st.st_ino) : -1};
  if (std::equal(std::begin(now), std::end(now), std::begin(stamp_))) return;
  Load();
}

std::string TIniFile::LineEnd(size_t i) const {
  const std::string& l = lines_[i];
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
  if (from == 0 || from > parsed_.size()) {
    from = 0;
    parsed_.clear();
    sections_.clear();
    sectionIndex_.clear();
    keyIndex_.clear();
  }
  parsed_.resize(lines_.size(), Line{});
  int current = from == 0 ? -1 : parsed_[from - 1].section;
  for (size_t i = from; i < lines_.size(); ++i) {
    parsed_[i] = Line{};
    const std::string text = LineText(i);
    const std::string t = Trim(text);
    if (!t.empty() && t[0] == '[') {
      // "[name]"; a header without its closing bracket names what follows the '['.
      const size_t close = t.find(']');
      const std::string name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      sections_.push_back({name, static_cast<int>(i)});
      current = static_cast<int>(sections_.size()) - 1;
      sectionIndex_.emplace(Lower(name), current);  // the first section of a name wins
      parsed_[i].section = current;
      continue;
    }
    parsed_[i].section = current;
    if (current < 0 || t.empty() || t[0] == ';') continue;  // keys before any section and comments are not read
    const size_t eq = text.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = Lower(Trim(text.substr(0, eq)));
    if (key.empty()) continue;
    parsed_[i].key = key;
    size_t v = eq + 1;
    while (v < text.size() && IsBlank(text[v])) ++v;
    parsed_[i].keyStart = static_cast<int>(v);
    keyIndex_.emplace(KeyOf(current, key), static_cast<int>(i));  // the first of duplicate keys wins
  }
}

int TIniFile::FindSection(const std::string& section) const {
  auto it = sectionIndex_.find(Lower(Trim(section)));
  return it == sectionIndex_.end() ? -1 : it->second;
}

int TIniFile::FindKey(int sectionIndex, const std::string& key) const {
  if (sectionIndex < 0) return -1;
  auto it = keyIndex_.find(KeyOf(sectionIndex, Lower(Trim(key))));
  return it == keyIndex_.end() ? -1 : it->second;
}

int TIniFile::SectionEnd(int sectionIndex) const {
  if (sectionIndex + 1 < static_cast<int>(sections_.size())) return sections_[static_cast<size_t>(sectionIndex) + 1].header;
  return static_cast<int>(lines_.size());
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  Refresh();
  const int line = FindKey(FindSection(section), key);
  if (line < 0) return def;
  const std::string text = LineText(static_cast<size_t>(line));
  std::string value = Trim(text.substr(static_cast<size_t>(parsed_[static_cast<size_t>(line)].keyStart)));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  const std::string s = ReadString(section, key, std::string());
  size_t i = 0;
  bool negative = false;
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
  if (ec != std::errc() || end != last) return def;
  if (base == 16) {
    // Hexadecimal fills the 32 bits: $FFFFFFFF is -1.
    if (v > 0xFFFFFFFFull) return def;
    uint32_t u = static_cast<uint32_t>(v);
    if (negative) u = 0u - u;
    return static_cast<int>(u);
  }
  if (negative ? v > static_cast<uint64_t>(INT_MAX) + 1 : v > static_cast<uint64_t>(INT_MAX)) return def;
  return negative ? static_cast<int>(-static_cast<int64_t>(v)) : static_cast<int>(v);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key, double def) const {
  const std::string s = ReadString(section, key, std::string());
  if (s.empty()) return def;
  const char* first = s.data();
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
  if (sec.empty() || hasBreak(sec) || sec.find(']') != std::string::npos)
    throw Exception("Invalid section name \"" + section + "\" for " + path_);
  if (k.empty() || hasBreak(k) || k.find('=') != std::string::npos || k[0] == '[' || k[0] == ';')
    throw Exception("Invalid key name \"" + key + "\" in section [" + sec + "] of " + path_);
  if (hasBreak(value)) throw Exception("The value of " + k + " in [" + sec + "] holds a line break: " + path_);

  if (updating_ == 0) Load();  // write over what the file holds now, not over an older copy
  const int s = FindSection(sec);
  // The first line whose place or meaning changed: the index is built again from there.
  size_t changedFrom = 0;
  if (s < 0) {
    // A new section goes at the end of the file.
    changedFrom = lines_.size();
    if (!lines_.empty() && LineEnd(lines_.size() - 1).empty()) lines_.back() += eol_;
    lines_.push_back("[" + sec + "]" + eol_);
    lines_.push_back(k + "=" + value + eol_);
  } else if (const int line = FindKey(s, k); line >= 0) {
    // Only the value changes; the key's spelling and the blanks around '=' stay.
    const size_t at = static_cast<size_t>(line);
    const std::string end = LineEnd(at);
    const size_t bom = at == 0 && lines_[0].compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    lines_[at] = lines_[at].substr(0, bom + static_cast<size_t>(parsed_[at].keyStart)) + value + end;
    changedFrom = lines_.size();  // the line keeps its key and place: saving many keys stays linear
  } else {
    // A new key goes after the section's last non-blank line.
    int insert = sections_[static_cast<size_t>(s)].header + 1;
    for (int i = SectionEnd(s) - 1; i > sections_[static_cast<size_t>(s)].header; --i) {
      if (!Trim(LineText(static_cast<size_t>(i))).empty()) {
        insert = i + 1;
        break;
      }
    }
    if (LineEnd(static_cast<size_t>(insert - 1)).empty()) lines_[static_cast<size_t>(insert - 1)] += eol_;
    lines_.insert(lines_.begin() + insert, k + "=" + value + eol_);
  }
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
  WriteString(section, key, ec == std::errc() ? std::string(buf, end) : std::string("0"));
}

void TIniFile::EraseSection(const std::string& section) {
  if (updating_ == 0) Load();
  const int s = FindSection(section);
  if (s < 0) return;
  lines_.erase(lines_.begin() + sections_[static_cast<size_t>(s)].header, lines_.begin() + SectionEnd(s));
  Changed();
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  if (updating_ == 0) Load();
  const int line = FindKey(FindSection(section), key);
  if (line < 0) return;
  lines_.erase(lines_.begin() + line);
  Changed();
}

void TIniFile::Changed(size_t indexFrom) {
  if (indexFrom < lines_.size() || indexFrom != parsed_.size()) Index(indexFrom);
  dirty_ = true;
  if (updating_ == 0) Save();
}

void TIniFile::BeginUpdate() {
  if (updating_++ == 0 && !dirty_) Load();
}

void TIniFile::EndUpdate() {
  if (updating_ == 0) return;
  if (--updating_ == 0 && dirty_) Save();
}

void TIniFile::UpdateFile() {
  if (dirty_) Save();
}

void TIniFile::Save() {
  // A link is followed, so the file it names is replaced and the link stays.
  std::string target = path_;
  if (char* real = ::realpath(path_.c_str(), nullptr)) {
    target = real;
    ::free(real);
  }
  const std::string folder = Folder(target);
  struct stat dirSt {};
  if (::stat(folder.c_str(), &dirSt) != 0 || !S_ISDIR(dirSt.st_mode))
    WriteError(path_, "the folder " + folder + " does not exist");

  mode_t mode;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  std::string tmp = target + ".XXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) WriteError(path_, std::strerror(errno));
  auto fail = [&](const std::string& what) {
    ::close(fd);
    ::unlink(tmp.c_str());
    WriteError(path_, what);
  };
  std::string data;
  for (const auto& l : lines_) data += l;
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(std::strerror(errno));
    }
    done += static_cast<size_t>(n);
  }
  if (::fchmod(fd, mode) != 0) fail(std::strerror(errno));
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
  if (::stat(path_.c_str(), &st) == 0) {
    stamp_[0] = st.st_size;
    stamp_[1] = st.st_mtim.tv_sec;
    stamp_[2] = st.st_mtim.tv_nsec;
    stamp_[3] = static_cast<int64_t>(st.st_ino);
  }
}

}  // namespace vcl
