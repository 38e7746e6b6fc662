/*
 * Loads the translated caption table and applies one language column to the form. LanguageChange
 * reads the file as raw bytes, ReadUtf16Lines turns them into UTF-8 lines, and SplitCells cuts
 * each line at TABs. The cells are copied into Grid_MultiLang, then each tagged label or radio
 * button is looked up by its current caption in column 0. The remaining functions are small form
 * handlers: the language name label, a dump of label captions to the event log, and a language
 * switch that closes and relaunches.
 */
#include "profiles/LanguageTable.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "common/LogView.h"
#include "profiles/SettingsFiles.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

// Beyond these a table is not a caption table; the rest of it is ignored rather than stored.
constexpr size_t MaxTableLines = 1000000;
// Lines past MaxTableLines are not decoded at all; once a line reaches MaxTableColumns cells, the
// rest of it is dropped.
constexpr size_t MaxTableColumns = 1000;

// Encodes one code point as 1 to 4 UTF-8 bytes, so 0x3042 becomes E3 81 82. Callers pass at most
// 0x10FFFF, and lone surrogates arrive already replaced by 0xFFFD.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::vector<std::vector<std::string>> SplitCells(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(lines.size());
  for (const auto& line : lines) {
    // Every line starts with one cell, so an empty line yields one empty cell and rows[r][0] is
    // always valid; "a", TAB, "b", TAB gives the cells "a", "b" and "".
    std::vector<std::string> cells(1);
    for (char c : line) {
      if (c == '\t') {
        // Reaching the limit ends the scan of this line, so the TAB and everything after it are
        // dropped.
        if (cells.size() >= MaxTableColumns) break;
        cells.emplace_back();
      } else {
        cells.back().push_back(c);
      }
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

using vcl::Find;

}  // namespace

std::vector<std::string> ReadUtf16Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool pendingLine = false;  // something since the last line end
  size_t i = 0;
  // Only the FF FE byte-order mark is skipped; any other start is read as the first unit.
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    i = 2;
  const auto unit = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
  };
  bool afterCr = false;
  // Two bytes per unit, low byte first; an odd last byte is ignored.
  for (; i + 1 < bytes.size() && lines.size() < MaxTableLines; i += 2) {
    uint32_t cp = unit(i);
    // An LF right after a CR is skipped, so CR LF ends one line, not two.
    if (cp == '\n' && afterCr) {
      afterCr = false;
      continue;
    }
    afterCr = cp == '\r';
    if (cp == '\r' || cp == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      pendingLine = false;
      continue;
    }
    // A high surrogate followed by a low one is combined: D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600. A high surrogate in the last unit falls to the branch below.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
      const uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      } else {
        // The unit after it is not consumed and is read on its own in the next step.
        cp = 0xFFFD;
      }
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    AppendUtf8(line, cp);
    pendingLine = true;
  }
  // Text after the last line end becomes a final line; a trailing line end adds none.
  if (pendingLine && lines.size() < MaxTableLines) lines.push_back(std::move(line));
  return lines;
}

void LanguageChange(vcl::TForm& form, int language, const std::string& baseFolder) {
  // Language 0 is column 0, the captions the form already shows, so there is nothing to replace.
  if (language <= 0) return;
  const std::string path = SettingsFilePath(baseFolder + "profile/" + LanguageTableFileName);
  std::error_code ec;
  // The error_code overload makes a missing path return quietly instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return;
  std::ifstream file(path, std::ios::binary);
  if (!file) return;
  std::stringstream content;
  content << file.rdbuf();
  const auto rows = SplitCells(ReadUtf16Lines(content.str()));

  if (auto* grid = Find<vcl::TStringGrid>(form, "Grid_MultiLang")) {
    grid->ClearCells();
    // Rows may have different cell counts, so each cell is set one at a time.
    grid->RowCount = static_cast<int>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) grid->SetCell(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
  }

  // Column 0 to the first row holding it (row 0 is the header and never matches).
  std::unordered_map<std::string, size_t> rowOfKey;
  // emplace leaves an existing key in place, so a duplicate caption maps to its first row.
  for (size_t r = 1; r < rows.size(); ++r) rowOfKey.emplace(rows[r][0], r);

  auto* eventLog = Find<vcl::TRichEdit>(form, "List_Event");
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* control = dynamic_cast<vcl::TControl*>(form.Components(i));
    if (!control || control->Tag != 1) continue;
    // ClassNameIs matches exact classes, so subclasses of TLabel or TRadioButton are not
    // translated.
    if (!control->ClassNameIs("TLabel") && !control->ClassNameIs("TRadioButton")) continue;
    const std::string caption = control->Caption;
    const auto found = rowOfKey.find(caption);
    if (found == rowOfKey.end()) {
      LogEvent(eventLog, caption + " Search Error");
      continue;
    }
    const auto& cells = rows[found->second];
    // A row with fewer cells than the language index blanks the caption.
    control->Caption = static_cast<size_t>(language) < cells.size() ? cells[static_cast<size_t>(language)] : std::string();
  }
}

void ShowSelectedLanguage(vcl::TForm& form, int language) {
  auto* label = Find<vcl::TLabel>(form, "Label_SelectLanguage");
  if (!label) return;
  if (language == 1) label->Caption = std::string("German");
  if (language == 2) label->Caption = std::string("French");
}

void Btn_PrintLabelClick(vcl::TForm& form) {
  auto* eventLog = Find<vcl::TRichEdit>(form, "List_Event");
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* c = form.Components(i);
    // The cast is valid because the exact class name was checked; labels with any Tag are listed.
    if (c->ClassNameIs("TLabel")) LogEvent(eventLog, static_cast<vcl::TLabel*>(c)->Caption.Get());
  }
}

void SelectLanguageAndRestart(vcl::TForm& form, MainState& state, int language,
                              const std::function<void()>& relaunch) {
  // The index is stored before Close so the state saved on closing carries the new language.
  state.LanguageIndex = language;
  form.Close();
  // With an empty relaunch, the language is only set and the window closed.
  if (relaunch) relaunch();
}
