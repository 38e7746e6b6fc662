#pragma once
// The country list of a monitor mode ("CountryList.ZRV") and the logic-ID list
// ("LogicCountry/LogicID.ZRV"): 8-bit text in the installation's legacy code page, one entry per line
// of at most 99 bytes with its line feed, at most 512 entries. Line n of the logic-ID list names
// logic-country code n; the inverter's 320-flag mask says which codes it supports, and the kept names,
// grouped by first character, become the items of Combo_Country and Combo_AutoID_SetCountry.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/MainState.h"

namespace vcl {
class TForm;
class TRichEdit;
}  // namespace vcl

inline constexpr int ListFileEntries = 512;
inline constexpr int ListEntryBytes = 99;  // line feed included
inline constexpr int LogicCountryFlagCount = 320;
inline constexpr const char* CountryListFileName = "CountryList.ZRV";
inline constexpr const char* LogicIdFileName = "LogicID.ZRV";
inline constexpr const char* LogicCountryFolder = "LogicCountry";
// The entry 0 of a list whose file cannot be opened.
inline constexpr const char* ListFileMissing = "NONE";
// LogicCountryCodes of an item that stands for no country (the "NONE" of a missing list).
inline constexpr int32_t NoLogicCountryCode = -1;

// Holding register of the ID probe, its "not ready" reply, and the mask's 20 input registers.
inline constexpr int32_t LogicCountryProbeRegister = 25338;
inline constexpr uint16_t LogicCountryProbeBusy = 0x4000;
inline constexpr int32_t LogicCountryMaskRegister = 41269;
inline constexpr int32_t LogicCountryMaskWords = 20;
inline constexpr int32_t LogicCountryMaskAttempts = 5;

// One list file split as the program always read it. Opened is false when the file cannot be
// opened. Each line longer than 98 characters (so split into several entries, which shifts the
// codes of every later line) is listed in LongLines by its 1-based line number.
struct ListFile {
  bool Opened = false;
  std::vector<std::string> Entries;  // UTF-8, each with its line feed but a last line without one
  std::vector<int> LongLines;
};
ListFile ReadListFile(const std::string& path);

// The entry is a name: longer than one character (counted as the window counts, in UTF-16 units).
bool IsListName(const std::string& entry);

// folder + "/CountryList.ZRV" into CountryList and CountryListIndex. Long lines are reported in the
// event log (null: not reported). 0.
int LoadCountryList(const std::string& folder, MainState& state, vcl::TRichEdit* eventLog);
// folder + "/LogicID.ZRV" into LogicIdList and LogicIdIndex, keeping the lines whose flag is set.
// Sets *opened (when given) to whether the file could be opened. 0.
int LoadLogicIdList(const std::string& folder, MainState& state, vcl::TRichEdit* eventLog, bool* opened = nullptr);

// The 20 mask words into LogicCountryFlags: flag 16j + b is bit b of word j.
void DecodeLogicCountryMask(const uint16_t* words, MainState& state);

// Refills both country combo boxes from LogicIdList: the names up to an "END" entry, grouped by
// their first character ("0" to "y", file order inside a group), with LogicCountryCodes beside
// them. With listMissing, the single "NONE" item gets NoLogicCountryCode.
void RebuildLogicCountryCombos(vcl::TForm& form, MainState& state, bool listMissing);

// The logic-country code of item `itemIndex` of either country combo box, or NoLogicCountryCode
// for no item (-1), an index past the items or the "NONE" item of a missing list.
int32_t LogicCountryCodeOfItem(const MainState& state, int itemIndex);
// LogicIdList[code], or empty text for a code outside the list.
std::string LogicIdName(const MainState& state, int32_t code);

// What the fetch needs of the inverter link, so that the list code stays below it.
struct LogicCountryLink {
  // Makes `id` current and reads LogicCountryProbeRegister (function 3, one register). 1 when the
  // request failed; otherwise 0 with the reply's function code and first word (-1 without a reply).
  std::function<int(int32_t id, int& function, int& word)> Probe;
  // Reads the 20 mask words (function 4, LogicCountryMaskAttempts attempts). 1 when the request
  // failed or the reply is not a valid function-4 reply.
  std::function<int(uint16_t* words)> ReadMask;
};

// Probe (with probe 1, over the 32 auto-ID targets), mask read, logic-ID list from
// base + "LogicCountry", both combo boxes. 0 when rebuilt; 1 when a request failed or the mask
// reply was not valid, and then flags, lists and combo boxes keep what they held.
int FetchLogicCountryList(vcl::TForm& form, MainState& state, const LogicCountryLink& link,
                          const int32_t (&autoIdTargets)[32], int probe, const std::string& baseFolder,
                          vcl::TRichEdit* eventLog);
