#pragma once
// The test inverter's memory: coils, holding and input registers for each unit ID on the bus.
// Addresses are the 0-based numbers on the wire (the program's register number minus one).
#include <cstdint>
#include <map>
#include <vector>

namespace sim {

struct UnitMap {
    std::map<uint16_t, bool> Coils;
    std::map<uint16_t, uint16_t> Holding;
    std::map<uint16_t, uint16_t> Input;
    // Unset addresses read as 0, or, when strict, answer "illegal data address".
    bool StrictAddresses = false;
};

class RegisterMap {
public:
    UnitMap& AddUnit(uint8_t id) { return units_[id]; }
    void RemoveUnit(uint8_t id) { units_.erase(id); }
    UnitMap* Unit(uint8_t id)
    {
        auto it = units_.find(id);
        return it == units_.end() ? nullptr : &it->second;
    }
    const UnitMap* Unit(uint8_t id) const
    {
        auto it = units_.find(id);
        return it == units_.end() ? nullptr : &it->second;
    }
    std::vector<uint8_t> Units() const
    {
        std::vector<uint8_t> ids;
        for (const auto& [id, unit] : units_) ids.push_back(id);
        return ids;
    }

private:
    std::map<uint8_t, UnitMap> units_;
};

}  // namespace sim
