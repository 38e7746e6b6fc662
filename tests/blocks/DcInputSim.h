#pragma once
// What the test inverter answers for the DC side of the Main page: the twelve inputs with their
// total power, the input maxima, the bus pages 64, 65 and 66 behind the page selector, and the
// currents of 48 strings, with values whose texts a test can name.
#include <cstdint>
#include <vector>

#include "sim/Simulator.h"

namespace dcinput {

constexpr uint16_t kPageSelector = 799;  // wire addresses (register - 1)
constexpr uint16_t kPageWindow = 1055;

inline void SetInputs(sim::Simulator& sim, int reg, const std::vector<uint16_t>& words) {
  for (size_t i = 0; i < words.size(); ++i) sim.SetInput(1, static_cast<uint16_t>(reg - 1 + static_cast<int>(i)), words[i]);
}

// Input n (1-12): voltage 300.n V, current 1.0n A (with the scales 10 and 100), power 1000 + n W.
inline uint16_t InputVolt(int n) { return static_cast<uint16_t>(3000 + n); }
inline uint16_t InputCurrent(int n) { return static_cast<uint16_t>(100 + n); }
inline uint16_t InputPower(int n) { return static_cast<uint16_t>(1000 + n); }

// The window of inputs from `first` to `last`, three words each, after `lead` words.
inline std::vector<uint16_t> InputWords(int first, int last, std::vector<uint16_t> lead = {}) {
  std::vector<uint16_t> w = std::move(lead);
  for (int n = first; n <= last; ++n) {
    w.push_back(InputVolt(n));
    w.push_back(InputCurrent(n));
    w.push_back(InputPower(n));
  }
  return w;
}

// Every current word of inputs 1 to 12 set to `word`.
inline void SetAllCurrents(sim::Simulator& sim, uint16_t word) {
  for (int n = 1; n <= 6; ++n) SetInputs(sim, 45056 + 3 * n - 1, {word});
  for (int n = 7; n <= 12; ++n) SetInputs(sim, 45093 + 3 * (n - 7) + 1, {word});
}

// Page 66: echo, total bus 759.0 V, words 2-11 read and not shown, word 12 the plain count 1234.
inline std::vector<uint16_t> TotalBusPage() {
  std::vector<uint16_t> w(14, 0);
  w[0] = 66;
  w[1] = 7590;
  for (int k = 2; k <= 11; ++k) w[static_cast<size_t>(k)] = static_cast<uint16_t>(9000 + k);
  w[12] = 1234;
  w[13] = 9013;
  return w;
}

inline void GiveDcSide(sim::Simulator& sim) {
  SetInputs(sim, 45056, InputWords(1, 6, {5000}));
  SetInputs(sim, 45093, InputWords(7, 12));
  // Maxima: voltage 400.n V, current 2.0n A, power 2000 + n W.
  std::vector<uint16_t> maxima;
  for (int n = 1; n <= 8; ++n) {
    maxima.push_back(static_cast<uint16_t>(4000 + n));
    maxima.push_back(static_cast<uint16_t>(200 + n));
    maxima.push_back(static_cast<uint16_t>(2000 + n));
  }
  SetInputs(sim, 45075, std::vector<uint16_t>(maxima.begin(), maxima.begin() + 18));
  SetInputs(sim, 45111, std::vector<uint16_t>(maxima.begin() + 18, maxima.end()));
  sim.SetHolding(1, kPageSelector, 0);
  sim.SetPagedWindow(1, kPageSelector, 64, kPageWindow, {64, 3800});
  sim.SetPagedWindow(1, kPageSelector, 65, kPageWindow, {65, 3790});
  sim.SetPagedWindow(1, kPageSelector, 66, kPageWindow, TotalBusPage());
  // Strings 1-24: 1.00 A up to 1.23 A; strings 25-48: -0.10 A down to -2.40 A.
  std::vector<uint16_t> strings, strings2;
  for (int k = 0; k < 24; ++k) {
    strings.push_back(static_cast<uint16_t>(100 + k));
    strings2.push_back(static_cast<uint16_t>(-10 * (k + 1)));
  }
  SetInputs(sim, 53776, strings);
  SetInputs(sim, 53800, strings2);
}

}  // namespace dcinput
