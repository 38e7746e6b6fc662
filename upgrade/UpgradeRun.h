#pragma once
// What every upgrade run shares: its frame in the upgrade log (banner, start, end and total
// times), the TCP flow repeated up to three times, and the upgrade log saved as a file.
#include <cstdint>
#include <string>

#include "upgrade/TcpUpgrade.h"

namespace vcl {
class TRichEdit;
}

// The local time of the program's clock.
struct RunClock {
  int32_t Year = 0, Month = 0, Day = 0;
  int32_t Hour = 0, Minute = 0, Second = 0;
  int32_t SecondsOfDay() const { return Hour * 3600 + Minute * 60 + Second; }
};
RunClock RunClockNow();

constexpr const char* kProgrammingBegin =
    "||-----------------------------------------Programming Begin---------------------------------------||";

// Logs the banner and "Start Time: h:m:s"; the start as the program's clock had it.
RunClock LogRunStart(vcl::TRichEdit* log);
// Logs "End Time: h:m:s" and "Total Time: n S" (a run past midnight counts on); the end.
RunClock LogRunEnd(vcl::TRichEdit* log, const RunClock& start);
// Seconds from start to end within a day: negative differences wrap past midnight.
int32_t TotalRunSeconds(int32_t startSecondsOfDay, int32_t endSecondsOfDay);

// RunTcpUpgrade up to three times, "Retry..." and a 2-s pause after each failure. The last result.
int RunTcpUpgradeTries(upgradeTool& engine, const TcpViews& views);

// The log view as rich text (RTF): every line in its own colour, red lines included.
std::string UpgradeLogRichText(const vcl::TRichEdit& view);
// "Log" + yyyymmdd + "_" + n + ".txt".
std::string UpgradeLogName(const RunClock& day, int n);
// Saves the view into folder/UpgradeLog (created when missing) under the first free name of the
// day, n from 1 to 999. The path written; empty when every name of the day is taken or the
// file could not be written (`error` says which).
std::string SaveUpgradeLog(const vcl::TRichEdit& view, const std::string& programFolder, const RunClock& day,
                           std::string& error);
