#pragma once
// The test inverter's event pages: a write of page p to the event page selector (register 801) puts
// page p into the code window (registers 1088-1098: the echo, then ten codes) and the time window
// (1184-1203: ten times in seconds since 1970, low word first). Wrong echoes are scripted with
// Simulator::ScriptWrongEcho(unit, kEventSelectorWire, page, kEventCodeWindowWire, echo).
#include <cstdint>
#include <functional>
#include <vector>

#include "sim/Simulator.h"

namespace eventsim {

constexpr uint16_t kEventSelectorWire = 800;  // wire addresses (register - 1)
constexpr uint16_t kEventCodeWindowWire = 1087;
constexpr uint16_t kEventTimeWindowWire = 1183;

// Pages first .. first + pages - 1 of `unit`: entry e (10 a page, in page order) has code(e) and
// time(e); word 0 of the code window echoes the page. The selector is made writable.
inline void ServeEventPages(sim::Simulator& sim, int first, int pages, const std::function<uint16_t(int)>& code,
                            const std::function<uint32_t(int)>& time, uint8_t unit = 1) {
  sim.SetHolding(unit, kEventSelectorWire, 0);
  for (int q = 0; q < pages; ++q) {
    const auto page = static_cast<uint16_t>(first + q);
    std::vector<uint16_t> codes{page}, times;
    for (int j = 0; j < 10; ++j) {
      const int e = 10 * q + j;
      codes.push_back(code(e));
      times.push_back(static_cast<uint16_t>(time(e)));
      times.push_back(static_cast<uint16_t>(time(e) >> 16));
    }
    sim.SetPagedWindow(unit, kEventSelectorWire, page, kEventCodeWindowWire, codes);
    sim.SetPagedWindow(unit, kEventSelectorWire, page, kEventTimeWindowWire, times);
  }
}

}  // namespace eventsim
