/*
 * Builds the test inverter on a Simulator from its options. For each unit it first collects
 * default register writes as "UNIT:KIND:REG=VALUE" strings (identity, logic-country mask, raw
 * converter words, running defaults), then appends the user's sets so they are applied later and
 * win. All of them go through one parser, and the pages, the running clock, an optional shared-ID
 * bus and the ID-probe handler are added after. The holding and input writes to the first unit are
 * collected during that pass, so the shared bus's inverters start from that unit's registers. It
 * also holds the number and list parsers used for the options.
 */
#include "sim/TestInverter.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <memory>

#include "sim/AutoIdBus.h"
#include "sim/DefaultRegisters.h"
#include "sim/IdProbeHandler.h"
#include "sim/ServiceScripts.h"

namespace sim {

namespace {

// The registers the inverters of a shared bus bring to their new IDs.
struct BusRegisters {
    // Only writes to this unit (the first of the options) are collected.
    uint8_t Unit = 0;
    AutoIdBus::Registers Holding;
    AutoIdBus::Registers Input;
};

// Example: "1:h:40001=0x10" writes 16 to holding address 40000 of unit 1. A negative value wraps
// in the 16-bit cast (-1 becomes 65535), and a coil is set when the value is non-zero. The '='
// must come after the second colon. Coil writes are not collected for the bus.
bool ApplySet(Simulator& sim, const std::string& setting, BusRegisters& bus)
{
    const size_t c1 = setting.find(':');
    const size_t c2 = c1 == std::string::npos ? c1 : setting.find(':', c1 + 1);
    const size_t eq = setting.find('=');
    if (c1 == std::string::npos || c2 == std::string::npos || eq == std::string::npos || eq < c2) return false;
    long unit = 0, reg = 0, value = 0;
    if (!ParseNumber(setting.substr(0, c1), 1, 254, unit) || !ParseNumber(setting.substr(c2 + 1, eq - c2 - 1), 1, 65536, reg) ||
        !ParseNumber(setting.substr(eq + 1), -32768, 65535, value))
        return false;
    const std::string kind = setting.substr(c1 + 1, c2 - c1 - 1);
    const auto u = static_cast<uint8_t>(unit);
    const auto address = static_cast<uint16_t>(reg - 1);
    if (kind == "h") sim.SetHolding(u, address, static_cast<uint16_t>(value));
    else if (kind == "i") sim.SetInput(u, address, static_cast<uint16_t>(value));
    else if (kind == "c") sim.SetCoil(u, address, value != 0);
    else return false;
    if (u == bus.Unit && kind == "h") bus.Holding[address] = static_cast<uint16_t>(value);
    if (u == bus.Unit && kind == "i") bus.Input[address] = static_cast<uint16_t>(value);
    return true;
}

// Text two bytes a word, high byte first, NUL-filled to `words` words, as "UNIT:KIND:REG=VALUE" sets.
void TextSets(uint8_t unit, const char* kind, int reg, const std::string& text, int words, std::vector<std::string>& sets)
{
    for (int i = 0; i < words; ++i) {
        const size_t k = static_cast<size_t>(2 * i);
        const int hi = k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
        const int lo = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0;
        sets.push_back(std::to_string(unit) + ":" + kind + ":" + std::to_string(reg + i) + "=" + std::to_string(hi * 256 + lo));
    }
}

// An identity for the Main page's identity panel: the maker's protocol, firmware revisions, the serial
// "SIM" and the unit ID, 12 strings, three phases, the model "HV-SIM-10K" and its type code. The serial
// holds only characters every page shows, so the Main page and the Upgrade page show the same one.
void IdentitySets(uint8_t unit, std::vector<std::string>& sets)
{
    const std::string u = std::to_string(unit);
    sets.push_back(u + ":h:802=0");
    const std::pair<int, int> words[] = {{0, 0x0205}, {1, 0x0F07}, {2, 0x0310}, {3, 0x1001}, {4, 0x017B}, {5, 0x1102},
                                         {6, 0xFF00}, {8, 0xFE00}, {23, 12},    {24, 3},
                                         // scale word: Idc 10, P 100, E 100, Iac 1, V 100
                                         {32, (2 << 1) | (4 << 3) | (6 << 6) | (3 << 10) | (1 << 12)}};
    // Offsets count from register 40963; the serial starts at offset 12.
    for (const auto& [offset, value] : words) sets.push_back(u + ":i:" + std::to_string(40963 + offset) + "=" + std::to_string(value));
    char serial[16];
    // Unit 5 gives "SIM005", which fits the 7 words written from it.
    std::snprintf(serial, sizeof serial, "SIM%03d", unit);
    TextSets(unit, "i", 40963 + 12, serial, 7, sets);
    TextSets(unit, "h", 44032, "HV-SIM-10K", 8, sets);
    sets.push_back(u + ":h:25338=" + std::to_string(0x3107));
    sets.push_back(u + ":h:60673=" + std::to_string(0x0102));
}

}  // namespace

// strtol with base 0 also reads a leading 0 as octal ("010" is 8) and skips leading spaces.
// Trailing characters fail the check on end, and an overflowing value is clamped by strtol to
// LONG_MAX or LONG_MIN and so fails the range.
bool ParseNumber(const std::string& text, long low, long high, long& out)
{
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 0);
    if (*end != '\0' || v < low || v > high) return false;
    out = v;
    return true;
}

bool ParseUnitList(const std::string& text, std::vector<uint8_t>& units)
{
    // Empty text splits into one empty piece, which fails ParseNumber; "1,,2" fails the same way,
    // while duplicates are kept.
    units.clear();
    for (const std::string& piece : SplitList(text)) {
        long id = 0;
        if (!ParseNumber(piece, 1, 254, id)) return false;
        units.push_back(static_cast<uint8_t>(id));
    }
    return !units.empty();
}

std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // "a,,b" gives "a", "" and "b"; "a," ends with an empty piece; "" gives one empty piece.
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

std::string SetUpTestInverter(Simulator& sim, const std::string& portPath, const TestInverterOptions& options,
                              BootloaderHandler** bootloader)
{
    if (options.Units.empty()) return "no unit";
    for (const std::string& sn : options.Serials)
        if (sn.empty() || sn.size() > 16) return "bad serial number " + sn;

    BusRegisters bus;
    bus.Unit = options.Units.front();
    // Defaults first, so a --set of the same register wins.
    std::vector<std::string> sets;
    for (uint8_t u : options.Units) {
        IdentitySets(u, sets);
        for (int j = 0; j < kLogicCountryMaskWords; ++j)
            sets.push_back(std::to_string(u) + ":i:" + std::to_string(kLogicCountryMaskRegister + j) + "=65535");
        // Raw converter words for the input calibration: 230.0 V, 5.00 A and 1150 W read as these.
        const std::pair<int, int> raw[] = {{kRawAdcRegister, 1150}, {kRawAdcRegister + 1, 500}, {kRawAdcRegister + 2, 2300}};
        for (const auto& [reg, value] : raw) sets.push_back(std::to_string(u) + ":i:" + std::to_string(reg) + "=" + std::to_string(value));
        const std::vector<std::string> running = DefaultRegisterSets(u, std::time(nullptr));
        sets.insert(sets.end(), running.begin(), running.end());
    }
    sets.insert(sets.end(), options.Sets.begin(), options.Sets.end());

    for (uint8_t u : options.Units) {
        // Every unit is added before any set is applied.
        sim.AddUnit(u);
        // A sound inverter passes the string-current gain check.
        ScriptScGainCheck(sim, u, ScGainAllGood());
    }
    // The first bad set stops setup with the units already partly written.
    for (const std::string& s : sets)
        if (!ApplySet(sim, s, bus)) return "bad --set " + s;
    for (uint8_t u : options.Units) AddDefaultPages(sim, u, std::time(nullptr));
    AddRunningClock(sim);

    // Every serial is added under the first unit's ID with the holding and input values collected
    // from the sets, defaults and user sets alike.
    if (!options.Serials.empty()) {
        auto shared = std::make_unique<AutoIdBus>();
        for (const std::string& sn : options.Serials) shared->AddInverter(sn, bus.Unit, bus.Holding, bus.Input);
        sim.AddHandler(std::move(shared));
    }
    auto probe = std::make_unique<IdProbeHandler>(portPath);
    probe->AnswerEveryUnit(options.ProductId, {options.ProbeBaud});
    for (const std::string& text : options.BootDevices) {
        BootDevice device;
        if (!ParseBootDevice(text, options.ProbeBaud, device)) return "bad --boot " + text;
        device.ProductId = options.ProductId;
        AddBootDevice(sim, *probe, device);
    }
    // The pointer is taken before the move, since probe is null afterwards.
    if (bootloader) *bootloader = probe.get();
    sim.AddHandler(std::move(probe));
    return "";
}

}  // namespace sim
