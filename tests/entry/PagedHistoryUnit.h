#pragma once
// A test inverter's paged energy history, answering beside the register map of its unit.
#include <cstdint>
#include <vector>

#include "sim/FrameHandler.h"
#include "sim/SimCrc.h"

namespace energysim {

// Wire addresses (register - 1) of the paged energy history.
constexpr int kDaySelect = 808, kMonthSelect = 809, kDayWindow = 2047, kMonthWindow = 2111;
constexpr int kTotalsIn = 1075, kTotalsOut = 44223, kSerial = 24831, kSave = 24664;

// An inverter's paged history: a page select picks the first day (month) of the window; reads
// (function 4) and writes (function 6) of the window go to the days (months) from there on.
class PagedHistoryUnit : public sim::FrameHandler {
 public:
  explicit PagedHistoryUnit(uint8_t unit) : unit_(unit) {}
  std::vector<int32_t> Day = std::vector<int32_t>(732, 0);
  std::vector<int32_t> Month = std::vector<int32_t>(240, 0);

  const char* Name() const override { return "paged-history"; }
  Scan Inspect(const uint8_t* d, size_t size, size_t& length) const override {
    if (size >= 1 && d[0] != unit_) return Scan::NotMine;
    if (size >= 2 && d[1] != 4 && d[1] != 6) return Scan::NotMine;
    if (size < 8) return Scan::NeedMore;
    const int a = (d[2] << 8) | d[3];
    const bool mine = a == kDaySelect || a == kMonthSelect || (a >= kDayWindow && a < kDayWindow + 64) ||
                      (a >= kMonthWindow && a < kMonthWindow + 48);
    if (!mine) return Scan::NotMine;
    length = 8;
    return Scan::Frame;
  }
  std::vector<uint8_t> Answer(const uint8_t* f, size_t length, sim::RegisterMap&, sim::RequestInfo& info) override {
    info.Unit = f[0];
    info.Function = f[1];
    info.CrcOk = sim::CrcOk(f, length);
    if (!info.CrcOk) return {};
    const int a = (f[2] << 8) | f[3];
    const int v = (f[4] << 8) | f[5];
    if (f[1] == 6) {
      if (a == kDaySelect) daySelect_ = v;
      else if (a == kMonthSelect) monthSelect_ = v;
      else if (a < kMonthWindow) Put(Day, 2 * daySelect_ + a - kDayWindow, v);
      else Put(Month, 2 * monthSelect_ + a - kMonthWindow, v);
      return std::vector<uint8_t>(f, f + 8);
    }
    std::vector<uint8_t> out = {f[0], 4, static_cast<uint8_t>(2 * v)};
    const bool day = a == kDayWindow;
    for (int i = 0; i < v; ++i) {
      const int k = (day ? 2 * daySelect_ : 2 * monthSelect_) + (a - (day ? kDayWindow : kMonthWindow)) + i;
      const auto& h = day ? Day : Month;
      const int32_t w = k < static_cast<int>(h.size()) ? h[static_cast<size_t>(k)] : 0;
      out.push_back(static_cast<uint8_t>(w >> 8));
      out.push_back(static_cast<uint8_t>(w & 0xFF));
    }
    sim::AppendCrc(out);
    return out;
  }

 private:
  static void Put(std::vector<int32_t>& h, int k, int v) {
    if (k >= 0 && k < static_cast<int>(h.size())) h[static_cast<size_t>(k)] = v;
  }
  uint8_t unit_;
  int daySelect_ = 0;
  int monthSelect_ = 0;
};

}  // namespace energysim
