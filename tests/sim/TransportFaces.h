#pragma once
// The test inverter behind the tool's other transports, as helvion-sim offers them: the WiFi module
// in front of it (RTU frames over TCP on 127.0.0.1) and a Sub-1G radio dongle on a pty of its own
// with the inverters in radio range. Each face keeps its own copy of the units' registers, so an
// upgrade or a setting made through one does not show through another.
#include <cstdint>
#include <string>

#include "sim/RadioDongleSim.h"
#include "sim/Simulator.h"
#include "sim/TcpServer.h"
#include "sim/TestInverter.h"

namespace sim {

// The unit ID the tool addresses through the WiFi module: the inverter the module sits on.
inline constexpr uint8_t kWifiModuleUnit = 255;

// The tool follows a module's upgrade by progress queries a second apart; the module's devices
// report progress by those queries, so that a tool on a virtual clock meets them as the program
// does: the bank ready at the 4th query, the internal process over at the 10th, when the device
// restarts in its new firmware and is back on the bus before the tool shows its result.
inline constexpr int kWifiBankReadyQueries = 3;
inline constexpr int kWifiProcessQueries = 10;

// Every unit of `inverter` on the module as well, copied as they are now; the first one is also
// unit 255, one inverter with one set of registers under both IDs. The module's devices: the
// units' normal firmware, which answers the upgrade's probes and takes the upgrade, and a device
// of `options.BootDevices` at ID 1 (the only ID the tool upgrades over the module), with no line
// of their own. Returns "" or what is wrong; `bootloader` (when given) receives their handler.
std::string ServeUnitsOverWifi(const SimPeer& inverter, TcpServer& module, const TestInverterOptions& options,
                               BootloaderHandler** bootloader = nullptr);

// Every unit of `inverter` on `radio` (a simulator on a pty of its own) behind a dongle at its
// power-up frequency; the inverters answer there first and then follow the frequency each request
// carries, so a tool set to another frequency in the band reaches them after its first request.
RadioDongleSim& ServeUnitsOverRadio(const SimPeer& inverter, Simulator& radio);

}  // namespace sim
