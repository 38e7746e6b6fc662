#pragma once
// What the test inverter answers for the OEM monitor page (its Modbus registers) and for the test
// page of the older protocol (the STX/ETX command pairs), with values whose texts tests can name.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "sim/Simulator.h"
#include "sim/StxResponder.h"

namespace oemsim {

// An STX/ETX responder of the older protocol beside the Modbus units of `sim` (added before it starts).
inline sim::StxResponder* AddStxResponder(sim::Simulator& sim) {
  auto r = std::make_unique<sim::StxResponder>();
  sim::StxResponder* old = r.get();
  sim.AddHandler(std::move(r));
  return old;
}

inline void SetWords(sim::Simulator& sim, bool input, int reg, const std::vector<uint16_t>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    const auto a = static_cast<uint16_t>(reg - 1 + static_cast<int>(i));
    if (input) sim.SetInput(1, a, words[i]);
    else sim.SetHolding(1, a, words[i]);
  }
}

// Summary: 2 Hour 3 Min., start 2021/01/14, greatest input 412.3 V, greatest temperature 5,
// versions V01.23, V10.99, V00.00. Event logs: 16 records from 2021/01/14 08:25:36 an hour apart,
// each 01:02:05 long. Set points at 60 Hz. Present values, and energies 12.4 and 12.0.
inline void GiveOemRegisters(sim::Simulator& sim) {
  SetWords(sim, true, 53254, {7384, 0});
  SetWords(sim, true, 55808, {0x6000, 0x0000});
  SetWords(sim, true, 1114, {3000, 4123, 512, 4122, 2301});
  SetWords(sim, true, 1152, {0xFFF6, 0x0005, 0x0003, 0x0002});
  SetWords(sim, true, 1040, {0x0117, 0x0A63, 0x0000, 1, 2, 3});
  for (int window : {21056, 21120, 21184, 21248}) {
    std::vector<uint16_t> w(48, 0);
    for (int k = 0; k < 16; ++k) {
      const uint32_t t = 0x60000000u + static_cast<uint32_t>(k) * 3600u;
      w[static_cast<size_t>(3 * k)] = static_cast<uint16_t>(t & 0xFFFF);
      w[static_cast<size_t>(3 * k + 1)] = static_cast<uint16_t>(t >> 16);
      w[static_cast<size_t>(3 * k + 2)] = 3725;
    }
    SetWords(sim, true, window, w);
  }
  SetWords(sim, true, 3332, {6000});
  SetWords(sim, false, 25344, {5, 3, 3, 3, 10, 1, 4, 1, 1, 1, 5, 0, 0, 0, 1, 109, 5});
  SetWords(sim, true, 3360, {3501, 1234, 4300, 3502, 99, 0, 0, 0, 0, 10, 20, 30});
  SetWords(sim, true, 3328, {2301, 7, 1579, 3600, 5999});
  SetWords(sim, true, 1072, {1234, 0, 7384, 0});
  SetWords(sim, true, 1076, {1234, 0, 0, 1});
}

// Type "TYPE-1", serial "SN123456", SAP "SAP9", 15/3/2012 9:5:7; DC 1 350 V 12.3 A 4500 W iso 900,
// DC 2 351 V 12.4 A 4501 W iso 901, AC 1 2301 V 15.7 A 3600 W 50 Hz.
inline void GiveCorvanaAnswers(sim::StxResponder& old) {
  old.SetAnswer(0, 0, {'x', 'y', 'T', 'Y', 'P', 'E', '-', '1'});
  old.SetAnswer(0, 1, {'S', 'N', '1', '2', '3', '4', '5', '6'});
  old.SetAnswer(0, 9, {'S', 'A', 'P', '9'});
  old.SetAnswer(0, 32, {0, 3, 15, 12});
  old.SetAnswer(0, 33, {9, 5, 7});
  const std::pair<uint8_t, uint16_t> values[] = {{2, 350},  {1, 123},  {3, 4500},  {12, 900}, {5, 351},  {4, 124},
                                                 {6, 4501}, {13, 901}, {7, 2301},  {8, 157},  {9, 3600}, {10, 50}};
  for (const auto& [command, value] : values) old.SetValue(16, command, value);
}

}  // namespace oemsim
