#pragma once
// The inverters' device-protocol product-ID query: 8 bytes [id][00][FF][FF][01][00][CRC] answered
// by [FF][FF][id][00][05][00][product ID, 4 bytes little-endian][CRC]. Each inverter answers only
// at the line rates it is configured for, read from the pty's own line settings, so a bus of
// inverters at mixed rates can be scanned.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "sim/FrameHandler.h"

namespace sim {

class IdProbeHandler : public FrameHandler {
public:
    // linePath: the pty slave whose line rate the link sets; opened here (before the link takes
    // the port exclusively) only to read that rate.
    explicit IdProbeHandler(const std::string& linePath);
    ~IdProbeHandler() override;
    IdProbeHandler(const IdProbeHandler&) = delete;
    IdProbeHandler& operator=(const IdProbeHandler&) = delete;

    // An inverter that answers the probe at the given rates (baud, e.g. 9600).
    void AddInverter(uint8_t id, uint32_t productId, std::set<int> bauds);
    void RemoveInverter(uint8_t id);
    // Every unit of the register map that has no inverter of its own above answers as this one
    // (units that appear later, such as an ID given by serial number, too).
    void AnswerEveryUnit(uint32_t productId, std::set<int> bauds);
    // The rate the line is at now, or -1.
    int LineBaud() const;

    const char* Name() const override { return "id-probe"; }
    Scan Inspect(const uint8_t* data, size_t size, size_t& length) const override;
    std::vector<uint8_t> Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info) override;

private:
    struct Inverter {
        uint32_t ProductId = 0;
        std::set<int> Bauds;
    };
    int fd_ = -1;
    mutable std::mutex mu_;
    std::map<uint8_t, Inverter> inverters_;
    bool everyUnit_ = false;
    Inverter unitDefault_;
};

}  // namespace sim
