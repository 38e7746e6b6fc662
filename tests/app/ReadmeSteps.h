#pragma once
// The README's routes as the tests follow them: a section of its text, the words of the
// helvion-sim command the section gives, and the program bytes of the sample images it names.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

// The README from `from` up to the next `to` after it; "" when either is missing.
inline std::string ReadmeSection(const std::string& from, const std::string& to) {
  std::ifstream in(HELVION_SOURCE_DIR "/README.md", std::ios::binary);
  const std::string readme((std::istreambuf_iterator<char>(in)), {});
  const size_t start = readme.find(from);
  const size_t end = start == std::string::npos ? start : readme.find(to, start + from.size());
  return end == std::string::npos ? std::string() : readme.substr(start, end - start);
}

// The words of the first `build/helvion-sim ...` command in `text`, after the program's name.
inline std::vector<std::string> HelvionSimWords(const std::string& text) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex("`build/helvion-sim ([^`]*)`"))) return {};
  std::istringstream words(m[1].str());
  std::vector<std::string> out;
  for (std::string w; words >> w;) out.push_back(w);
  return out;
}

// The program bytes of an image file: a `.bin` file as it is, a HEX file its data records in order
// (the samples' records, which are contiguous).
inline std::vector<uint8_t> ImageProgramBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  if (path.size() > 4 && path.substr(path.size() - 4) == ".bin") return {text.begin(), text.end()};
  std::vector<uint8_t> bytes;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);)
    if (l.size() > 11 && l.substr(7, 2) == "00")
      for (size_t i = 9; i + 4 <= l.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(l.substr(i, 2), nullptr, 16)));
  return bytes;
}

}  // namespace apptest
