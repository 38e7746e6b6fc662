#pragma once
// What the test inverter answers for the operating status and AC output panels: every register the
// blocks read, with values whose texts a test can name, and the measurement pages 0-2 and 16-18
// behind the page selector.
#include <cstdint>
#include <vector>

#include "sim/Simulator.h"

namespace statusac {

constexpr uint16_t kPageSelector = 799;  // wire addresses (register - 1)
constexpr uint16_t kPageWindow = 1055;

inline void SetInputs(sim::Simulator& sim, int reg, const std::vector<uint16_t>& words) {
  for (size_t i = 0; i < words.size(); ++i) sim.SetInput(1, static_cast<uint16_t>(reg - 1 + static_cast<int>(i)), words[i]);
}
inline void SetHoldings(sim::Simulator& sim, int reg, const std::vector<uint16_t>& words) {
  for (size_t i = 0; i < words.size(); ++i) sim.SetHolding(1, static_cast<uint16_t>(reg - 1 + static_cast<int>(i)), words[i]);
}
inline void SetCoilAt(sim::Simulator& sim, int coil, bool on) { sim.SetCoil(1, static_cast<uint16_t>(coil - 1), on); }

// Grid side of phase p (pages 0-2): echo, voltage, current, power, frequency, -, redundant voltage
// and frequency. Output side (pages 16-18): echo, voltage, -, -, -, -, redundant voltage.
inline std::vector<uint16_t> GridPage(int p) {
  const auto q = static_cast<uint16_t>(p);
  return {q, static_cast<uint16_t>(2300 + q), static_cast<uint16_t>(1000 + q), static_cast<uint16_t>(2000 + q),
          static_cast<uint16_t>(5000 + q), 0, static_cast<uint16_t>(2310 + q), static_cast<uint16_t>(4990 + q)};
}
inline std::vector<uint16_t> OutputPage(int p) {
  const auto q = static_cast<uint16_t>(p);
  return {static_cast<uint16_t>(16 + q), static_cast<uint16_t>(2320 + q), 0, 0, 0, 0, static_cast<uint16_t>(2330 + q)};
}

inline void GivePages(sim::Simulator& sim) {
  sim.SetHolding(1, kPageSelector, 0);
  for (int p = 0; p < 3; ++p) {
    sim.SetPagedWindow(1, kPageSelector, static_cast<uint16_t>(p), kPageWindow, GridPage(p));
    sim.SetPagedWindow(1, kPageSelector, static_cast<uint16_t>(16 + p), kPageWindow, OutputPage(p));
  }
}

// The combined window: total 3000, phases R S T, the stand-alone outputs U-W, U-O, W-O at words
// 15-26 (the stand-alone window is the same registers from 49167), line-to-line voltages at 27-29.
inline std::vector<uint16_t> AcWindow() {
  std::vector<uint16_t> w(30, 0);
  w[0] = 3000;
  const uint16_t phases[3][4] = {{2301, 1234, 1000, 5000}, {2302, 1235, 1001, 5001}, {2303, 1236, 1002, 4999}};
  for (int p = 0; p < 3; ++p)
    for (int k = 0; k < 4; ++k) w[static_cast<size_t>(1 + 4 * p + k)] = phases[p][k];
  const uint16_t standAlone[12] = {2300, 0xFF9C, 0xFFF6, 5000, 1150, 100, 50, 5001, 1151, 101, 51, 5002};
  for (int k = 0; k < 12; ++k) w[static_cast<size_t>(15 + k)] = standAlone[k];
  w[27] = 3990;
  w[28] = 3991;
  w[29] = 3992;
  return w;
}

inline void GiveStatusAndAc(sim::Simulator& sim) {
  // Status: remote ON, On Grid with 30 s to go, constant voltage on at 230.0 V, limit 101, lock by
  // the second source only.
  SetCoilAt(sim, 24576, true);
  SetInputs(sim, 1048, {2, 30});
  SetHoldings(sim, 825, {0x0400, 0, 0, 0, 2300});
  SetHoldings(sim, 33595, {101});
  SetHoldings(sim, 25411, {0});
  SetHoldings(sim, 48384, {1});
  // AC output: four-wire terminal.
  SetCoilAt(sim, 24649, false);
  SetInputs(sim, 49152, AcWindow());
  SetInputs(sim, 49182, {0});  // the last word of the stand-alone window, beyond the combined one
  SetInputs(sim, 3328, {4000, 2300, 0, 0, 0, 3995});
  SetInputs(sim, 49215, {2500, 2000, 3000, 5100, 2510, 2010, 3010, 5110, 2520, 2020, 3020, 5120});
  SetInputs(sim, 45056, {5000});
  SetInputs(sim, 49248, {0xFA24, 0xFFA1});
  SetInputs(sim, 49227, {5012, 4988});
  SetInputs(sim, 49304, {0xF100, 0x6553, 0, 1});  // 1700000000 s, then 65536 s
  GivePages(sim);
}

}  // namespace statusac
