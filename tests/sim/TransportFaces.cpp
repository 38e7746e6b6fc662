/*
 * Puts the test inverter's units behind the other transports: the registers of each unit are
 * copied to the WiFi module's peer, with the first unit also reachable as 255 and a bootloader
 * handler for devices at ID 1, or copied to a radio simulator behind a dongle handler.
 */
#include "sim/TransportFaces.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/BootloaderHandler.h"

namespace sim {

std::string ServeUnitsOverWifi(const SimPeer& inverter, TcpServer& module, const TestInverterOptions& options,
                               BootloaderHandler** bootloader)
{
    const std::vector<uint8_t> units = inverter.UnitIds();
    // A snapshot: later changes on `inverter` do not reach the module.
    for (uint8_t u : units) module.CopyUnitFrom(inverter, u, u);
    if (!units.empty()) module.AliasUnit(kWifiModuleUnit, units.front());

    auto devices = std::make_unique<BootloaderHandler>("");
    devices->AnswerEveryUnit(options.ProductId, {});
    devices->FollowQueries(kWifiBankReadyQueries, kWifiProcessQueries);
    // With no line of their own the devices take every rate, so the bus rates of --boot do not matter.
    for (const std::string& text : options.BootDevices) {
        BootDevice device;
        if (!ParseBootDevice(text, options.ProbeBaud, device)) return "bad --boot " + text;
        // A --boot device at any other ID is skipped without an error.
        if (device.Id != 1) continue;
        device.ProductId = options.ProductId;
        AddBootDevice(module, *devices, device);
    }
    if (bootloader) *bootloader = devices.get();
    module.AddHandler(std::move(devices));
    return "";
}

RadioDongleSim& ServeUnitsOverRadio(const SimPeer& inverter, Simulator& radio)
{
    for (uint8_t u : inverter.UnitIds()) radio.CopyUnitFrom(inverter, u, u);
    auto dongle = std::make_unique<RadioDongleSim>();
    dongle->SetFollowRequestFreq(true);
    // The reference is taken before `radio` takes ownership of the dongle.
    RadioDongleSim& d = *dongle;
    radio.AddHandler(std::move(dongle));
    return d;
}

}  // namespace sim
