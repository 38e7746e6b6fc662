#include "blocks/ClockHistory.h"

#include <array>
#include <string>

#include "blocks/BlockContract.h"
#include "blocks/EnergyTemperature.h"
#include "common/Format.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;

namespace {

constexpr int32_t kCalendarClock = 1033;  // IR: year, month, day, hour, minute, second
constexpr int32_t kInstallDate = 1168;    // IR: year, month, day
constexpr int32_t kSecondsClock = 784;    // HR: seconds since 1970, high word first
constexpr int32_t kDailyEnergy = 2048;    // IR: 32 days of two words, low word first
constexpr int32_t kMonthlyEnergy = 2112;  // IR: 24 months of two words, low word first
constexpr int kDays = 32;
constexpr int kDaysPerRead = 16;
constexpr int kMonths = 24;
constexpr int32_t kSecondsPerDay = 86400;
constexpr uint16_t kNoInstallYear = 1970;  // what an inverter never installed reports
// Shown in place of a month the block could not read in this pass.
const char* const kUnknownDate = "??";

std::string DateText(uint16_t year, uint16_t month, uint16_t day) {
  return std::to_string(year) + "/" + TwoDigitField(month) + "/" + TwoDigitField(day);
}

template <size_t N>
std::array<vcl::TLabel*, N> BindNumbered(vcl::TForm& f, const std::string& prefix) {
  std::array<vcl::TLabel*, N> labels{};
  for (size_t k = 0; k < N; ++k) labels[k] = f.Bind<vcl::TLabel>(prefix + std::to_string(k));
  return labels;
}

// ---- ReadInvTime ----

struct InvTimeUi {
  explicit InvTimeUi(vcl::TForm& f)
      : InvYMD(f.Bind<vcl::TLabel>("Label_InvYMD")),
        InvHMS(f.Bind<vcl::TLabel>("Label_InvHMS")),
        InstallYMD(f.Bind<vcl::TLabel>("Label_InstallYMD")) {}
  vcl::TLabel *InvYMD, *InvHMS, *InstallYMD;
};
using InvTimeRow = blocks::RequestRow<InvTimeUi>;

Decoded DecodeClock(BlockCall& call, InvTimeUi& ui, blocks::NoScratch&) {
  ui.InvYMD->Caption = DateText(call.Word(0), call.Word(1), call.Word(2));
  ui.InvHMS->Caption = TwoDigitField(call.Word(3)) + ":" + TwoDigitField(call.Word(4)) + ":" + TwoDigitField(call.Word(5));
  return Decoded::Next;
}

Decoded DecodeInstallDate(BlockCall& call, InvTimeUi& ui, blocks::NoScratch&) {
  ui.InstallYMD->Caption = call.Word(0) == kNoInstallYear ? std::string() : DateText(call.Word(0), call.Word(1), call.Word(2));
  return Decoded::Next;
}

const blocks::RegisterBlock<InvTimeUi>& InvTimeBlock() {
  static const auto* block = new blocks::RegisterBlock<InvTimeUi>(
      "Inv Time...", {"Group_InvTime"},
      {
          InvTimeRow{4, kCalendarClock, 6, DecodeClock},
          InvTimeRow{4, kInstallDate, 3, DecodeInstallDate, nullptr, true},
      });
  return *block;
}

// ---- ReadDailyEnergy ----

struct DailyUi {
  explicit DailyUi(vcl::TForm& f) : Days(BindNumbered<kDays>(f, "Label_EnergyDay")) {}
  std::array<vcl::TLabel*, kDays> Days;
};
struct DailyScratch {
  uint32_t Clock = 0;  // the inverter's seconds since 1970 in this pass
  std::string Text;    // one buffer for every day's line of the run
};
using DailyRow = blocks::RequestRow<DailyUi, DailyScratch>;

Decoded DecodeSecondsClock(BlockCall& call, DailyUi&, DailyScratch& scratch) {
  scratch.Clock = static_cast<uint32_t>(call.Word(0)) << 16 | call.Word(1);
  return Decoded::Next;
}

// One read holds 16 days; the row's Param is the first of them. Each day is dated back from the
// inverter's own count of seconds, in UTC, whatever zone this computer or the inverter keeps.
Decoded DecodeDays(BlockCall& call, DailyUi& ui, DailyScratch& scratch) {
  const int first = call.Row.Param;
  for (int i = 0; i < kDaysPerRead; ++i) {
    const int k = first + i;
    const std::string date = FormatUtcDate(static_cast<int32_t>(scratch.Clock), -kSecondsPerDay * k);
    SetEnergyHistoryText(scratch.Text, date, call.LowFirst(2 * i), call.State.ScaleEnergyLog);
    ui.Days[k]->Caption = scratch.Text;  // an unchanged caption is neither copied nor repainted
  }
  return Decoded::Next;
}

const blocks::RegisterBlock<DailyUi, DailyScratch>& DailyBlock() {
  static const auto* block = new blocks::RegisterBlock<DailyUi, DailyScratch>(
      "Daily Energy...", {"Group_DailyEnergy"},
      {
          // Without the clock no day can be dated: the energies are not asked for.
          DailyRow{3, kSecondsClock, 2, DecodeSecondsClock, nullptr, true},
          DailyRow{.Function = 4, .Register = kDailyEnergy, .CountOrValue = 2 * kDaysPerRead, .OnValid = DecodeDays,
                   .Param = 0},
          DailyRow{.Function = 4,
                   .Register = kDailyEnergy + 2 * kDaysPerRead,
                   .CountOrValue = 2 * kDaysPerRead,
                   .OnValid = DecodeDays,
                   .EndOnInvalid = true,
                   .Param = kDaysPerRead},
      });
  return *block;
}

// ---- ReadMonthlyEnergy ----

struct MonthlyUi {
  explicit MonthlyUi(vcl::TForm& f) : Months(BindNumbered<kMonths>(f, "Label_EnergyMonth")) {}
  std::array<vcl::TLabel*, kMonths> Months;
};
struct MonthlyScratch {
  bool HaveMonth = false;  // a valid year and month came in this pass
  int32_t Year = 0;
  int32_t Month = 0;
  std::string Text;  // one buffer for every month's line of the run
};
using MonthlyRow = blocks::RequestRow<MonthlyUi, MonthlyScratch>;

Decoded DecodeYearMonth(BlockCall& call, MonthlyUi&, MonthlyScratch& scratch) {
  scratch.HaveMonth = true;
  scratch.Year = call.Word(0);
  scratch.Month = call.Word(1);
  return Decoded::Next;
}

// Without this pass's year and month the energies still show, but never under an invented or an
// earlier pass's month.
Decoded DecodeMonths(BlockCall& call, MonthlyUi& ui, MonthlyScratch& scratch) {
  for (int k = 0; k < kMonths; ++k) {
    const std::string date = scratch.HaveMonth ? FormatYearMonth(scratch.Year, scratch.Month, -k) : kUnknownDate;
    SetEnergyHistoryText(scratch.Text, date, call.LowFirst(2 * k), call.State.ScaleEnergyLog);
    ui.Months[k]->Caption = scratch.Text;
  }
  return Decoded::Next;
}

const blocks::RegisterBlock<MonthlyUi, MonthlyScratch>& MonthlyBlock() {
  static const auto* block = new blocks::RegisterBlock<MonthlyUi, MonthlyScratch>(
      "Month Energy...", {"Group_MonthlyEnergy"},
      {
          MonthlyRow{4, kCalendarClock, 2, DecodeYearMonth},
          MonthlyRow{4, kMonthlyEnergy, 2 * kMonths, DecodeMonths, nullptr, true},
      });
  return *block;
}

}  // namespace

std::string TwoDigitField(uint16_t value) { return std::to_string(value / 10) + std::to_string(value % 10); }

void SetEnergyHistoryText(std::string& out, const std::string& date, uint32_t raw, int32_t scale) {
  // The count reads as signed, as the inverter's counters are meant; the product in watt-hours is
  // formed in 64 bits and shown exactly, as the lifetime counters are, so it neither wraps nor
  // loses digits.
  const int64_t wattHours = static_cast<int64_t>(static_cast<int32_t>(raw)) * scale;
  out.assign(date);
  out += ":  ";
  out += FixedPointText(wattHours, 3);
  out += " KWh";
}

std::string EnergyHistoryText(const std::string& date, uint32_t raw, int32_t scale) {
  std::string text;
  SetEnergyHistoryText(text, date, raw, scale);
  return text;
}

int ReadInvTime(WindowContext& ctx, uint8_t stop) { return InvTimeBlock().Run(ctx, stop); }
int ReadDailyEnergy(WindowContext& ctx, uint8_t stop) { return DailyBlock().Run(ctx, stop); }
int ReadMonthlyEnergy(WindowContext& ctx, uint8_t stop) { return MonthlyBlock().Run(ctx, stop); }

void BindClockHistoryBlocks(vcl::TForm& form) {
  InvTimeBlock().Bind(form);
  DailyBlock().Bind(form);
  MonthlyBlock().Bind(form);
}
