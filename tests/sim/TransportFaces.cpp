#include "sim/TransportFaces.h"

#include <memory>
#include <utility>
#include <vector>

namespace sim {

void ServeUnitsOverWifi(const SimPeer& inverter, TcpServer& module)
{
    const std::vector<uint8_t> units = inverter.UnitIds();
    for (uint8_t u : units) module.CopyUnitFrom(inverter, u, u);
    if (!units.empty()) module.CopyUnitFrom(inverter, units.front(), kWifiModuleUnit);
}

RadioDongleSim& ServeUnitsOverRadio(const SimPeer& inverter, Simulator& radio)
{
    for (uint8_t u : inverter.UnitIds()) radio.CopyUnitFrom(inverter, u, u);
    auto dongle = std::make_unique<RadioDongleSim>();
    dongle->SetFollowRequestFreq(true);
    RadioDongleSim& d = *dongle;
    radio.AddHandler(std::move(dongle));
    return d;
}

}  // namespace sim
