/*
 * Reads the program's wall clock as local time and frames each upgrade run in the upgrade log with
 * its start, end and total time. It also repeats the TCP flow up to three times and turns the log
 * view into RTF. SaveUpgradeLog writes that RTF under the first free daily name in an UpgradeLog
 * folder. Each log line keeps its own colour through a colour table that is built in order of
 * first use.
 */
#include "upgrade/UpgradeRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstring>

#include "common/FileHelpers.h"
#include "common/LogView.h"
#include "platform/CodePage.h"
#include "common/Wait.h"
#include "vcl/Clock.h"
#include "vcl/ComCtrls.h"

RunClock RunClockNow()
{
    // The time_t is broken down in the local zone; tm_year counts from 1900 and tm_mon from 0,
    // hence the offsets below.
    const std::time_t t = std::chrono::system_clock::to_time_t(vcl::GetClock().WallNow());
    std::tm tm{};
    localtime_r(&t, &tm);
    RunClock c;
    c.Year = tm.tm_year + 1900;
    c.Month = tm.tm_mon + 1;
    c.Day = tm.tm_mday;
    c.Hour = tm.tm_hour;
    c.Minute = tm.tm_min;
    c.Second = tm.tm_sec;
    return c;
}

namespace {

std::string ClockText(const RunClock& c)
{
    // No zero padding: 9 h 5 min 3 s shows as "9:5:3".
    return std::to_string(c.Hour) + ":" + std::to_string(c.Minute) + ":" + std::to_string(c.Second);
}

bool Exists(const std::string& path)
{
    struct stat st {};
    // lstat does not follow links, so a name held by a dangling link also counts as taken.
    return ::lstat(path.c_str(), &st) == 0;
}

// RTF escapes: the control characters of the format, and every byte above 127 (the text is in the
// installation's code page) as \'hh, so the file stays 7-bit clean whatever the text holds.
void AppendEscaped(std::string& out, const std::string& text)
{
    char buf[8];
    for (unsigned char ch : text) {
        if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch >= 0x80 || ch < 0x20) {
            // Byte 0xE9 becomes \'e9, and a tab becomes \'09; the two-digit form always fits the
            // 8-byte buffer.
            std::snprintf(buf, sizeof buf, "\\'%02x", ch);
            out += buf;
        } else {
            out += static_cast<char>(ch);
        }
    }
}

}  // namespace

int32_t TotalRunSeconds(int32_t startSecondsOfDay, int32_t endSecondsOfDay)
{
    int32_t d = endSecondsOfDay - startSecondsOfDay;
    // Start 23:59:50 (86390) and end 00:00:10 (10) give -86380, which becomes 20 seconds; a run
    // longer than a day cannot be told apart.
    if (d < 0) d += 86400;
    return d;
}

RunClock LogRunStart(vcl::TRichEdit* log)
{
    LogLine(log, kProgrammingBegin);
    const RunClock start = RunClockNow();
    LogLine(log, "Start Time: " + ClockText(start));
    return start;
}

RunClock LogRunEnd(vcl::TRichEdit* log, const RunClock& start)
{
    const RunClock end = RunClockNow();
    LogLine(log, "End Time: " + ClockText(end));
    LogLine(log, "Total Time: " + std::to_string(TotalRunSeconds(start.SecondsOfDay(), end.SecondsOfDay())) + " S");
    return end;
}

int RunTcpUpgradeTries(upgradeTool& engine, const TcpViews& views)
{
    int result = 1;
    // Each try is a whole RunTcpUpgrade from its first stage, and the 2-s pause also follows the
    // third failure.
    for (int tries = 0; tries < 3; ++tries) {
        result = RunTcpUpgrade(engine, views);
        if (result == 0) break;
        LogLine(views.Log, "Retry...");
        DelayMs(2000);
    }
    return result;
}

std::string UpgradeLogRichText(const vcl::TRichEdit& view)
{
    // One colour table entry per colour used, in the order of first use.
    std::vector<vcl::TColor> colours;
    std::vector<size_t> index;
    const int count = view.Lines->Count();
    for (int i = 0; i < count; ++i) {
        // Each colour is resolved to plain RGB before the linear search, so lines of the same
        // shade share one table entry.
        const vcl::TColor c = vcl::ColorToRGB(view.Lines->LineColor(i));
        size_t k = 0;
        while (k < colours.size() && colours[k] != c) ++k;
        if (k == colours.size()) colours.push_back(c);
        index.push_back(k);
    }
    // The colour table opens with an empty entry (";"), which is the default colour, so the k-th
    // colour found is referred to as \cf(k+1) below.
    std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}}{\\colortbl ;";
    char buf[64];
    for (vcl::TColor c : colours) {
        const auto v = static_cast<uint32_t>(c);
        // The low byte of a TColor is red, the next byte green and the third blue, so 0x0000FF
        // writes \red255\green0\blue0.
        std::snprintf(buf, sizeof buf, "\\red%u\\green%u\\blue%u;", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
        out += buf;
    }
    // \fs counts half-points, so 16 is 8-point text, and \b sets every line bold.
    out += "}\r\n\\f0\\fs16\\b ";
    for (int i = 0; i < count; ++i) {
        out += "\\cf" + std::to_string(index[static_cast<size_t>(i)] + 1) + " ";
        // The UTF-8 line is first converted to the legacy code page, and the escaping then turns
        // its high bytes into \'hh.
        AppendEscaped(out, platform::Utf8ToLegacy(view.Lines->Strings(i)));
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

std::string UpgradeLogName(const RunClock& day, int n)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "Log%04d%02d%02d_%d.txt", day.Year, day.Month, day.Day, n);
    return buf;
}

std::string SaveUpgradeLog(const vcl::TRichEdit& view, const std::string& programFolder, const RunClock& day,
                           std::string& error)
{
    error.clear();
    std::string folder = programFolder;
    // A slash is added only when it is missing; an empty programFolder gives the relative folder
    // "UpgradeLog".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    folder += "UpgradeLog";
    // If the folder still cannot be used, open below fails and its errno text is reported.
    EnsureDirectory(folder);
    const std::string text = UpgradeLogRichText(view);
    // Names run _1, _2, ...; with _1 and _2 of the day present, the log goes to _3.
    for (int n = 1; n <= 999; ++n) {
        const std::string path = folder + "/" + UpgradeLogName(day, n);
        if (Exists(path)) continue;
        // Made new or not at all: a file that appeared since the look is never written over.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Another writer took the name between the look and the open; the next number is tried.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            error = "Cannot write " + path + ": " + std::strerror(errno);
            return {};
        }
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
            // An interrupted write is retried; a zero-byte write or any other error ends the loop
            // with done short.
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) break;
            done += static_cast<size_t>(w);
        }
        const bool closed = ::close(fd) == 0;
        // The name counts as written only when every byte went out and close succeeded; otherwise
        // the file stays on disk and an empty path is returned.
        if (done < text.size() || !closed) {
            error = "Cannot write " + path;
            return {};
        }
        return path;
    }
    // Reached only after names 1 to 999 were all skipped.
    error = "The upgrade log was not saved: every log name of the day is taken in " + folder;
    return {};
}
