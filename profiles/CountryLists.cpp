/*
 * Reads the country and logic-ID list files into MainState and builds the two country combo boxes
 * from the logic-ID list. ReadListFile splits a file into entries converted to UTF-8, and the
 * loaders copy those entries by position while indexing which ones are names.
 * FetchLogicCountryList runs the whole logic-country chain in this order: probe, mask read,
 * DecodeLogicCountryMask, LoadLogicIdList, RebuildLogicCountryCombos. The flags must be decoded
 * before the list is loaded, because the loader filters the lines by them.
 */
#include "profiles/CountryLists.h"

#include <cstdio>
#include <memory>

#include "common/LogView.h"
#include "platform/CodePage.h"
#include "profiles/SettingsFiles.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// UTF-16 units of a UTF-8 text: one per code point, two for those beyond the BMP.
size_t Utf16Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) {
    // Every byte that is not a continuation byte starts a code point, and a lead byte of 0xF0 or
    // more adds one more unit for the surrogate pair. Example: "é" (C3 A9) gives 1, and a
    // four-byte character gives 2.
    if ((c & 0xC0) != 0x80) ++n;
    if (c >= 0xF0) ++n;
  }
  return n;
}

// The first UTF-16 unit of a UTF-8 text (0 for empty text).
uint32_t FirstUtf16Unit(const std::string& s) {
  if (s.empty()) return 0;
  // Bytes past the end read as 0, so a truncated sequence never reads out of range.
  const auto b = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
  const unsigned c = b(0);
  if (c < 0x80) return c;
  if (c < 0xE0) return ((c & 0x1F) << 6) | (b(1) & 0x3F);
  if (c < 0xF0) return ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  const uint32_t cp = ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  // Example: U+1F600 gives 0xD83D.
  return 0xD800 + ((cp - 0x10000) >> 10);  // the high surrogate
}

// The grouping key of an item: the low 8 bits of its first character as a signed byte.
int ItemKey(const std::string& item) { return static_cast<int8_t>(FirstUtf16Unit(item) & 0xFF); }

void ReportLongLines(const ListFile& list, const std::string& path, vcl::TRichEdit* eventLog) {
  if (!eventLog) return;
  for (int line : list.LongLines)
    LogEvent(eventLog, path + " line " + std::to_string(line) + ": longer than " +
                           std::to_string(ListEntryBytes - 1) + " characters, read as several entries");
}

}  // namespace

ListFile ReadListFile(const std::string& path) {
  ListFile list;
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
  if (!f) return list;
  list.Opened = true;
  std::string entry;
  int lineNumber = 1;
  bool lineSplit = false;  // the current line already gave an entry
  const auto finish = [&]() {
    list.Entries.push_back(platform::LegacyToUtf8(entry));
    entry.clear();
  };
  int c;
  // Reading stops at 512 entries, and the rest of a longer file is ignored.
  while (static_cast<int>(list.Entries.size()) < ListFileEntries && (c = std::fgetc(f.get())) != EOF) {
    if (c == '\r') {
      // Text mode: a carriage return right before a line feed is dropped.
      const int next = std::fgetc(f.get());
      // Any other character after a carriage return is pushed back and read next, and a carriage
      // return at the end of the file is kept.
      if (next == '\n') c = '\n';
      else if (next != EOF) std::ungetc(next, f.get());
    }
    // The line feed stays in the entry, so a blank line gives the one-character entry "\n", which
    // is not a name.
    entry.push_back(static_cast<char>(c));
    if (c == '\n') {
      finish();
      if (lineSplit) list.LongLines.push_back(lineNumber);
      lineSplit = false;
      ++lineNumber;
    } else if (static_cast<int>(entry.size()) == ListEntryBytes) {
      // A full entry without its line feed: the rest of the line, even a lone line feed, is the next.
      finish();
      // Example: a 150-character line gives a 99-byte entry and a 51-character one that ends with
      // the line feed, and the line goes into LongLines when that line feed is read.
      lineSplit = true;
    }
  }
  // A last line without a line feed still becomes an entry, unless the entry cap has already been
  // reached.
  if (!entry.empty() && static_cast<int>(list.Entries.size()) < ListFileEntries) {
    finish();
    if (lineSplit) list.LongLines.push_back(lineNumber);
  }
  return list;
}

bool IsListName(const std::string& entry) { return Utf16Length(entry) > 1; }

int LoadCountryList(const std::string& folder, MainState& state, vcl::TRichEdit* eventLog) {
  const std::string path = SettingsFilePath(folder + "/" + CountryListFileName);
  const ListFile list = ReadListFile(path);
  if (!list.Opened) {
    state.CountryList[0] = ListFileMissing;
    return 0;
  }
  ReportLongLines(list, path, eventLog);
  size_t k = 0;
  for (size_t n = 0; n < list.Entries.size(); ++n) {
    // Entries keep their file position, so CountryListIndex[k] is the 0-based line of the k-th
    // name.
    state.CountryList[n] = list.Entries[n];
    if (IsListName(list.Entries[n])) state.CountryListIndex[k++] = static_cast<int32_t>(n);
  }
  return 0;
}

int LoadLogicIdList(const std::string& folder, MainState& state, vcl::TRichEdit* eventLog, bool* opened) {
  for (auto& e : state.LogicIdList) e.clear();
  const std::string path = SettingsFilePath(folder + "/" + LogicIdFileName);
  const ListFile list = ReadListFile(path);
  if (opened) *opened = list.Opened;
  if (!list.Opened) {
    state.LogicIdList[0] = ListFileMissing;
    return 0;
  }
  ReportLongLines(list, path, eventLog);
  size_t k = 0;
  for (size_t n = 0; n < list.Entries.size(); ++n) {
    // Lines 320 and later have no flag and are never kept.
    const bool supported = n < LogicCountryFlagCount && state.LogicCountryFlags[n] == 1;
    state.LogicIdList[n] = supported ? list.Entries[n] : std::string();
    // Example: lines "AU", blank, "DE" with flags 0 and 2 set give LogicIdIndex {0, 2}.
    if (IsListName(state.LogicIdList[n])) state.LogicIdIndex[k++] = static_cast<int32_t>(n);
  }
  return 0;
}

void DecodeLogicCountryMask(const uint16_t* words, MainState& state) {
  for (int j = 0; j < LogicCountryMaskWords; ++j)
    for (int b = 0; b < 16; ++b) state.LogicCountryFlags[16 * j + b] = (words[j] >> b) & 1;
}

void RebuildLogicCountryCombos(vcl::TForm& form, MainState& state, bool listMissing) {
  auto* autoId = dynamic_cast<vcl::TComboBox*>(form.FindComponent("Combo_AutoID_SetCountry"));
  auto* country = dynamic_cast<vcl::TComboBox*>(form.FindComponent("Combo_Country"));

  std::vector<std::string> items;
  for (const auto& entry : state.LogicIdList) {
    // Names are taken in the same order as LogicIdIndex, so LogicIdIndex[i] is the line of
    // items[i].
    if (entry == "END") break;
    if (IsListName(entry)) items.push_back(entry);
  }

  for (auto& name : state.LogicCountryNames) name.clear();
  // Buckets by key keep the grouping stable without walking the items once per key.
  std::vector<size_t> bucket[128];
  for (size_t i = 0; i < items.size(); ++i) {
    const int key = ItemKey(items[i]);
    // Keys outside '0' to 'y' are dropped, such as that of a first character whose low byte is
    // 0x80 or more. U+0141 has low byte 0x41, so it joins the 'A' group.
    if (key >= '0' && key <= 'y') bucket[key].push_back(i);
  }
  size_t k = 0;
  // Example: "de", "AU", "at" come out as "AU", "at", "de", because the keys follow character
  // codes and capitals come before lower case.
  for (int key = '0'; key <= 'y'; ++key)
    for (size_t i : bucket[key]) {
      state.LogicCountryNames[k] = items[i];
      // With a missing list, the "NONE" entry counts as a name and becomes the only item.
      state.LogicCountryCodes[k] = listMissing ? NoLogicCountryCode : state.LogicIdIndex[i];
      ++k;
    }

  for (auto* combo : {autoId, country}) {
    if (!combo) continue;
    combo->Clear();
    for (size_t i = 0; i < k; ++i) combo->Items->Add(state.LogicCountryNames[i]);
  }
}

int32_t LogicCountryCodeOfItem(const MainState& state, int itemIndex) {
  if (itemIndex < 0 || itemIndex >= ListFileEntries) return NoLogicCountryCode;
  // Names are cleared before each rebuild, so an index at or past the item count reads as empty.
  if (state.LogicCountryNames[itemIndex].empty()) return NoLogicCountryCode;
  return state.LogicCountryCodes[itemIndex];
}

std::string LogicIdName(const MainState& state, int32_t code) {
  if (code < 0 || code >= ListFileEntries) return std::string();
  return state.LogicIdList[code];
}

int FetchLogicCountryList(vcl::TForm& form, MainState& state, const LogicCountryLink& link,
                          const int32_t (&autoIdTargets)[32], int probe, const std::string& baseFolder,
                          vcl::TRichEdit* eventLog) {
  // The probe stops at the first function-3 reply that is not the busy word. If all 32 targets
  // stay busy or give no reply, the mask is read anyway.
  if (probe == 1) {
    for (int32_t id : autoIdTargets) {
      int function = -1, word = -1;
      if (link.Probe(id, function, word) != 0) return 1;
      if (function == 3 && word != LogicCountryProbeBusy) break;
    }
  }
  uint16_t words[LogicCountryMaskWords] = {};
  // A failed read returns before decoding, so the previous flags stay.
  if (link.ReadMask(words) != 0) return 1;
  DecodeLogicCountryMask(words, state);
  bool opened = false;
  LoadLogicIdList(baseFolder + LogicCountryFolder, state, eventLog, &opened);
  RebuildLogicCountryCombos(form, state, !opened);
  return 0;
}
