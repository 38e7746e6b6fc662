#pragma once
// What the test inverter holds for the record tables and the attached devices, and a power meter as
// a unit of its own on the same bus.
#include <cstdint>
#include <string>
#include <vector>

#include "sim/Simulator.h"

namespace recordsim {

constexpr uint32_t kRecordBase = 1614953229;  // 2021/03/05 14:07:09 UTC

// Input registers from `first` (1-based), word by word.
inline void SetInputs(sim::Simulator& s, uint8_t unit, int first, const std::vector<uint16_t>& words) {
  for (size_t i = 0; i < words.size(); ++i) s.SetInput(unit, static_cast<uint16_t>(first - 1 + static_cast<int>(i)), words[i]);
}
inline void SetHoldings(sim::Simulator& s, uint8_t unit, int first, const std::vector<uint16_t>& words) {
  for (size_t i = 0; i < words.size(); ++i) s.SetHolding(unit, static_cast<uint16_t>(first - 1 + static_cast<int>(i)), words[i]);
}
inline std::vector<uint16_t> Packed(const std::string& text, size_t words) {
  std::vector<uint16_t> w(words, 0);
  for (size_t i = 0; i < text.size() && i / 2 < words; ++i)
    w[i / 2] |= static_cast<uint16_t>(static_cast<uint8_t>(text[i]) << (i % 2 ? 0 : 8));
  return w;
}

// Time k of an occurrence table: a day and k seconds after the base, low word first.
inline std::vector<uint16_t> OccurrenceWords(int times, uint32_t base) {
  std::vector<uint16_t> w;
  for (int k = 0; k < times; ++k) {
    const uint32_t t = base + static_cast<uint32_t>(k) * 86401u;
    w.push_back(static_cast<uint16_t>(t & 0xFFFF));
    w.push_back(static_cast<uint16_t>(t >> 16));
  }
  return w;
}
// Record r (1-12) began at base + r hours and lasted 60 r seconds.
inline std::vector<uint16_t> DeratingWords(uint32_t base) {
  std::vector<uint16_t> w;
  for (int r = 1; r <= 12; ++r) {
    const uint32_t t = base + static_cast<uint32_t>(r) * 3600u;
    w.push_back(static_cast<uint16_t>(t & 0xFFFF));
    w.push_back(static_cast<uint16_t>(t >> 16));
    w.push_back(static_cast<uint16_t>(60 * r));
  }
  return w;
}

// The eleven record tables of unit 1.
inline void ServeRecords(sim::Simulator& s, uint8_t unit = 1) {
  SetInputs(s, unit, 49280, OccurrenceWords(14, kRecordBase));
  SetInputs(s, unit, 45312, OccurrenceWords(18, kRecordBase + 1000));
  SetInputs(s, unit, 45348, OccurrenceWords(18, kRecordBase + 2000));
  for (int i = 0; i < 8; ++i) SetInputs(s, unit, 21056 + 64 * i, DeratingWords(kRecordBase + 100000u * static_cast<uint32_t>(i)));
}

// The devices behind unit 1, and the meter as `meter` (0: none). The runs from the registers in
// `leaveOut` stay unset, so that their reads get an exception reply.
inline void ServeDevices(sim::Simulator& s, uint8_t unit = 1, uint8_t meter = 253, std::vector<int> leaveOut = {}) {
  auto SetInputs = [&s, leaveOut](sim::Simulator&, uint8_t u, int first, const std::vector<uint16_t>& w) {
    for (int l : leaveOut)
      if (first == l) return;
    recordsim::SetInputs(s, u, first, w);
  };
  SetInputs(s, unit, 1792, {0x0117, 0x1507, 0x017B, 0x1632});
  SetInputs(s, unit, 1808, {0x0205, 0x1510});
  SetInputs(s, unit, 1811, {2305, 0xFF38, 0xF830});
  for (int m = 0; m < 2; ++m) {
    const uint16_t o = static_cast<uint16_t>(16 * m);
    SetInputs(s, unit, 1600 + o, {static_cast<uint16_t>(3 + m), 2, 1, 955, 1000, 3350, 3290, 0xFF38, 0xFF9C, 251, 7, 8, 12, 11});
    SetInputs(s, unit, 1666 + o, Packed(m == 0 ? "BTM-ONE:1" : "BTM-TWO:2", 8));
  }
  SetHoldings(s, unit, 24832, Packed("KZ60-x12345", 8));
  SetInputs(s, unit, 1044, {0x0312, 0x1701});
  std::vector<uint16_t> kz(26, 0);
  kz[0] = 1; kz[1] = 2; kz[2] = 3; kz[17] = 88; kz[18] = 97; kz[20] = 512; kz[24] = 3401; kz[25] = 3377;
  SetInputs(s, unit, 31026, kz);
  for (int slave = 0; slave < 2; ++slave) {
    const int o = 128 * slave;
    SetInputs(s, unit, 35209 + o, Packed(slave ? "SDCB 0002" : "MDCB 0001", 8));
    SetInputs(s, unit, 35122 + o, {static_cast<uint16_t>(10 + slave), 20, 30});
    std::vector<uint16_t> d(22, 0);
    d[0] = 80; d[1] = 99; d[2] = 412; d[3] = 4850; d[7] = 3400; d[8] = 3350; d[14] = 31; d[15] = 24;
    d[21] = static_cast<uint16_t>(5000 + slave);
    SetInputs(s, unit, 35139 + o, d);
  }
  if (meter) {
    SetHoldings(s, meter, 3072, Packed("PM-2023:77ab", 7));
    SetInputs(s, meter, 258, {0x0208, 0x1733});
  }
}

}  // namespace recordsim
