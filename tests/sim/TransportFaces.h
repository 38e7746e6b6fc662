#pragma once
// The test inverter behind the tool's other transports, as helvion-sim offers them: the WiFi module
// in front of it (RTU frames over TCP on 127.0.0.1) and a Sub-1G radio dongle on a pty of its own
// with the inverters in radio range. Each face keeps its own copy of the units' registers.
#include <cstdint>

#include "sim/RadioDongleSim.h"
#include "sim/Simulator.h"
#include "sim/TcpServer.h"

namespace sim {

// The unit ID the tool addresses through the WiFi module: the inverter the module sits on.
inline constexpr uint8_t kWifiModuleUnit = 255;

// Every unit of `inverter` on the module as well, the first one also as unit 255.
void ServeUnitsOverWifi(const SimPeer& inverter, TcpServer& module);

// Every unit of `inverter` on `radio` (a simulator on a pty of its own) behind a dongle at its
// power-up frequency; the inverters answer there first and then follow the frequency each request
// carries, so a tool set to another frequency in the band reaches them after its first request.
RadioDongleSim& ServeUnitsOverRadio(const SimPeer& inverter, Simulator& radio);

}  // namespace sim
