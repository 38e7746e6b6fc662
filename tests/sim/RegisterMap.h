#pragma once
// The test inverter's memory: coils, holding and input registers for each unit ID on the bus.
// Addresses are the 0-based numbers on the wire (the program's register number minus one).
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace sim {

struct UnitMap;

// What a window of input registers holds while a page is selected: a write of Page to the holding
// register Selector copies Words into the input registers from Window on (word 0 included, so a
// window that echoes its page carries the echo in Words[0]).
struct PagedWindow {
    uint16_t Selector = 0;
    uint16_t Page = 0;
    uint16_t Window = 0;
    std::vector<uint16_t> Words;
};

// The next Times selections of Page put Echo into word 0 of Window instead (a page the inverter
// did not switch to, a stale window).
struct WrongEcho {
    uint16_t Selector = 0;
    uint16_t Page = 0;
    uint16_t Window = 0;
    uint16_t Echo = 0;
    int Times = 1;
};

// Runs on the simulator's thread, under its lock, after each written coil (function 5, 15) or
// register (6, 16) has been stored: side effects of a write on the map. It must not replace itself.
using WriteHook = std::function<void(UnitMap& unit, int function, uint16_t address, uint16_t value)>;

struct UnitMap {
    std::map<uint16_t, bool> Coils;
    std::map<uint16_t, uint16_t> Holding;
    std::map<uint16_t, uint16_t> Input;
    // Unset addresses read as 0, or, when strict, answer "illegal data address".
    bool StrictAddresses = false;
    // A coil read answers one data byte per coil (0 or 1) instead of packed bits, as some models do.
    bool OneBytePerCoil = false;
    // In one-byte mode, a coil's data byte other than 0 or 1 (what some models send for "on").
    std::map<uint16_t, uint8_t> CoilBytes;
    std::vector<PagedWindow> PagedWindows;
    std::vector<WrongEcho> WrongEchoes;
    WriteHook OnWrite;

    // Applies the paged windows, the scripted echoes and the write hook after a stored write.
    void AfterWrite(int function, uint16_t address, uint16_t value)
    {
        // A written coil answers its stored state again.
        if (function == 5 || function == 15) CoilBytes.erase(address);
        if (function == 6 || function == 16) {
            for (const PagedWindow& w : PagedWindows) {
                if (w.Selector != address || w.Page != value) continue;
                for (size_t i = 0; i < w.Words.size(); ++i) Input[static_cast<uint16_t>(w.Window + i)] = w.Words[i];
            }
            for (auto it = WrongEchoes.begin(); it != WrongEchoes.end();) {
                if (it->Selector == address && it->Page == value) {
                    Input[it->Window] = it->Echo;
                    if (--it->Times <= 0) {
                        it = WrongEchoes.erase(it);
                        continue;
                    }
                }
                ++it;
            }
        }
        if (OnWrite) OnWrite(*this, function, address, value);
    }
};

class RegisterMap {
public:
    // An alias answers with its target's registers, and only while the target is on the map.
    UnitMap& AddUnit(uint8_t id) { return units_[Resolve(id)]; }
    void RemoveUnit(uint8_t id)
    {
        if (aliases_.erase(id) == 0) units_.erase(id);
    }
    UnitMap* Unit(uint8_t id)
    {
        auto it = units_.find(Resolve(id));
        return it == units_.end() ? nullptr : &it->second;
    }
    const UnitMap* Unit(uint8_t id) const
    {
        auto it = units_.find(Resolve(id));
        return it == units_.end() ? nullptr : &it->second;
    }
    // The units themselves, without their aliases.
    std::vector<uint8_t> Units() const
    {
        std::vector<uint8_t> ids;
        for (const auto& [id, unit] : units_) ids.push_back(id);
        return ids;
    }
    // From now on `alias` is another ID of `target`: one inverter that answers under both (the unit
    // a WiFi module answers for as well as its own ID). Replaces a unit of that ID.
    void AliasUnit(uint8_t alias, uint8_t target)
    {
        if (alias == target) return;
        units_.erase(alias);
        aliases_[alias] = Resolve(target);
    }

private:
    uint8_t Resolve(uint8_t id) const
    {
        auto it = aliases_.find(id);
        return it == aliases_.end() ? id : it->second;
    }

    std::map<uint8_t, UnitMap> units_;
    std::map<uint8_t, uint8_t> aliases_;
};

}  // namespace sim
