#pragma once
// Program-wide paths and data-log state, shared by the window, the profiles and the data files.
#include <cstdint>
#include <string>

// The path of the current data-log file; empty until data logging starts.
extern std::string DataLogFilePath;
// The INI file the next profile, layout or state-file reader or writer works on; callers set it first.
extern std::string SettingFilePath;
// Data logging on, and the rows written to the data-log file so far.
extern bool DataLogActive;
extern int32_t DataLogRowCount;
