#include "link/ClockSync.h"

#include <chrono>
#include <ctime>

#include "common/FileHelpers.h"
#include "common/LogView.h"
#include "link/Modbus.h"
#include "vcl/Clock.h"
#include "vcl/Forms.h"

namespace {

constexpr int32_t kClockHigh = 784;
constexpr int32_t kClockLow = 785;
constexpr int32_t kClockRead = 1033;  // 1033..1038; hours, minutes, seconds in the last three
constexpr int32_t kClockReadCount = 6;
constexpr int kLeadSeconds = 3;
constexpr int kAfterWriteMs = 500;
constexpr int kBeforeReadMs = 200;
// Daylight saving shows as the inverter lagging by an hour less the lead and the exchange time.
constexpr int32_t kLagLow = 3590;
constexpr int32_t kLagHigh = 3610;
constexpr uint32_t kCorrectionSeconds = 3603;
constexpr int64_t kSummerShiftSeconds = 3600;

bool WriteEchoed(const Modbus& link)
{
    return link.ReplyOk == 1 && link.ReplyFrame[1] == 6;
}

// Low word first, then high word. 1 on a transport failure; `taken` tells whether both writes
// were acknowledged.
int WriteClockValue(Modbus& link, uint32_t value, bool& taken)
{
    if (SendRequest(link, kClockLow, static_cast<int32_t>(value & 0xFFFF), 6) != 0) return 1;
    const bool low = WriteEchoed(link);
    if (SendRequest(link, kClockHigh, static_cast<int32_t>(value >> 16), 6) != 0) return 1;
    taken = low && WriteEchoed(link);
    return 0;
}

// Writes the value, pauses without pumping messages, writes it again. Taken when either round
// was acknowledged in full.
int WriteClockTwice(Modbus& link, uint32_t value, bool& taken)
{
    bool first = false, second = false;
    if (WriteClockValue(link, value, first) != 0) return 1;
    vcl::GetClock().SleepMs(kAfterWriteMs);
    if (WriteClockValue(link, value, second) != 0) return 1;
    taken = first || second;
    return 0;
}

// The shift n of a rate of 4800 x 2^n, or -1 for any other rate (a port never set).
int32_t BaudShiftOf(int32_t rate)
{
    for (int32_t n = 0; n <= 10; ++n)
        if (rate == (4800 << n)) return n;
    return -1;
}

int32_t ReplyWord(const Modbus& link, int i)
{
    return (link.ReplyFrame[3 + 2 * i] << 8) | link.ReplyFrame[4 + 2 * i];
}

}  // namespace

uint32_t InverterClockValue(int64_t t)
{
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm utc{};
    gmtime_r(&tt, &utc);
    utc.tm_isdst = 0;  // the UTC fields read back as local standard time
    const int64_t asLocal = static_cast<int64_t>(std::mktime(&utc));
    const int64_t standard = t - asLocal;
    std::tm local{};
    localtime_r(&tt, &local);
    const int64_t wall = local.tm_gmtoff;
    // Summer time an hour ahead of standard time is what the read-back's correction puts right.
    // Any other difference (a zone whose data marks winter as daylight time behind its standard
    // time, or a half-hour shift) would never be corrected: such a zone gets its wall time at once.
    const int64_t offset = wall - standard == kSummerShiftSeconds ? standard : wall;
    return static_cast<uint32_t>(t + offset + kLeadSeconds);
}

int32_t LocalSecondsOfDay(int64_t t)
{
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&tt, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

int SyncInverterClock(Modbus& link)
{
    const int64_t t = std::chrono::system_clock::to_time_t(vcl::GetClock().WallNow());
    const uint32_t value = InverterClockValue(t);
    bool taken = false;
    if (WriteClockTwice(link, value, taken) != 0) return 1;
    vcl::GetClock().SleepMs(kBeforeReadMs);
    if (SendRequest(link, kClockRead, kClockReadCount, 4) != 0) return 1;
    const bool readBack = link.ReplyOk == 1 && link.ReplyFrame[1] == 4 && link.ReplyFrame[2] == 2 * kClockReadCount;
    if (!readBack) return 1;
    const int32_t inverterDay = ReplyWord(link, 3) * 3600 + ReplyWord(link, 4) * 60 + ReplyWord(link, 5);
    const int32_t lag = LocalSecondsOfDay(t) - inverterDay;
    if (lag > kLagLow && lag < kLagHigh) {
        bool corrected = false;
        if (WriteClockTwice(link, value + kCorrectionSeconds, corrected) != 0) return 1;
        if (!corrected) return 1;
    }
    return taken ? 0 : 1;
}

int SyncListedClocks(Modbus& link, const FoundIdList& ids)
{
    auto fail = [&] {
        vcl::ShowMessage("Sync Clock Fail");
        return 1;
    };
    if (link.TransportMode == 2) return SyncInverterClock(link) != 0 ? fail() : 0;
    if (link.TransportMode != 1) {
        // The radio has no broadcast of the time and nothing is sent: that is not a success.
        vcl::ShowMessage("Sync Clock is not available over the radio dongle");
        return 1;
    }
    if (ids.Count <= 0) {
        vcl::ShowMessage("Sync Clock: no inverter listed, scan the bus first");
        return 1;
    }
    const uint8_t previous = link.CurrentSlaveId;
    // The port comes back to the rate it had, which the found-ID table may not know (ID 1 after
    // the auto-ID page has no entry there).
    const int32_t previousShift = BaudShiftOf(link.SerialPort.BaudRate);
    int result = 0;
    for (int32_t k = 0; k < ids.Count && k < 255; ++k) {
        link.CurrentSlaveId = static_cast<uint8_t>(ids.Ids[k]);
        SetBaudShift(link, ids.BaudShifts[k]);
        if (SyncInverterClock(link) != 0) {
            LogEvent(link.Window.EventLog, "Sync Clock Fail: ID " + std::to_string(ids.Ids[k]));
            result = fail();
        }
    }
    link.CurrentSlaveId = previous;
    SetBaudShift(link, previousShift >= 0 ? previousShift : link.IdBaudShift[previous]);
    return result;
}
