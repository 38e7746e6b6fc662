#pragma once
// The quarter-hour log: 32 days of an inverter's 96 quarter-hour values into
// DataLog/Quarter Log ID<id>_<MMDD>.csv, and the executor step of its command.
#include <cstdint>
#include <ctime>
#include <string>

class Modbus;
struct WindowContext;
namespace vcl { class TComboBox; }

struct QuarterLogDate {
  int Year = 0, Month = 0, Day = 0;
};
// Day d's local calendar date: the base moment minus d whole days.
QuarterLogDate QuarterLogDay(std::time_t base, int d);
// "Quarter Log ID<id>_<MMDD>.csv", the date being day 0's.
std::string QuarterLogFileName(int32_t id, std::time_t base);

// The whole download for the link's current inverter into <folder>DataLog/, written beside the log
// and moved into its place only when complete. 0 when done or no monitor mode is chosen, and when
// the file cannot be made (after a message naming it, nothing sent); 1 on a transport failure or
// five invalid replies in a row: the earlier log is left as it was, IncompleteFilePath(log) keeps
// the complete days before and the failing day's date line, and a message names both files.
int DownloadQuarterLog(Modbus& link, const vcl::TComboBox* modes, std::time_t base);

// The executor step of 808: the wait form, the download, "COMM Error" when it failed.
int ExecuteQuarterLog(WindowContext& ctx);
