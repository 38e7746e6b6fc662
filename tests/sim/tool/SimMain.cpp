// helvion-sim: a test inverter on a pty, to try the tool without hardware.
//
//   helvion-sim [--units 1,2,3] [--link /tmp/ttyHV0] [--set UNIT:KIND:REG=VALUE]...
//               [--serials SN1,SN2,...] [--late MS] [--quiet]
//
// Prints the pty's path (give it to the tool as its port), answers Modbus RTU requests for the
// listed unit IDs and prints each request until interrupted. --link also makes a symbolic link
// with a stable name to the pty. --set fills a register: KIND is h (holding), i (input) or c
// (coil), REG the register number as the tool shows it (1-based). --serials puts inverters with these
// serial numbers (up to 16 characters) on the bus, all at the first listed unit ID, for the auto-ID
// page: they answer its serial query and take new IDs by serial, each bringing the holding and input
// registers --set gives the first unit. --late sends every answer MS milliseconds late (an
// inverter that answers after the tool gave up on its request).
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sim/AutoIdBus.h"
#include "sim/Simulator.h"

namespace {

volatile sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: helvion-sim [--units 1,2,3] [--link PATH] [--set UNIT:KIND:REG=VALUE]...\n"
                 "                   [--serials SN1,SN2,...] [--late MS] [--quiet]\n"
                 "  KIND: h holding register, i input register, c coil; REG is 1-based\n");
    return 2;
}

bool ParseNumber(const std::string& text, long low, long high, long& out)
{
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 0);
    if (*end != '\0' || v < low || v > high) return false;
    out = v;
    return true;
}

bool ParseUnits(const std::string& text, std::vector<uint8_t>& units)
{
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        long id = 0;
        if (!ParseNumber(piece, 1, 254, id)) return false;
        units.push_back(static_cast<uint8_t>(id));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return !units.empty();
}

// The registers the inverters of a shared bus bring to their new IDs.
struct BusRegisters {
    uint8_t Unit = 0;
    sim::AutoIdBus::Registers Holding;
    sim::AutoIdBus::Registers Input;
};

std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

bool ApplySet(sim::Simulator& sim, const std::string& setting, BusRegisters& bus)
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

void PrintRecord(const sim::RequestRecord& r)
{
    std::printf("%s unit %d fc %d%s%s:", r.Handler.c_str(), r.Unit, r.Function, r.CrcOk ? "" : " bad-crc",
                r.Answered ? "" : " (no answer)");
    for (uint8_t b : r.Bytes) std::printf(" %02X", b);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<uint8_t> units;
    std::vector<std::string> sets;
    std::vector<std::string> serials;
    std::string linkPath;
    bool quiet = false;
    long lateMs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--units" && hasValue) {
            if (!ParseUnits(argv[++i], units)) return Usage();
        } else if (a == "--link" && hasValue) {
            linkPath = argv[++i];
        } else if (a == "--set" && hasValue) {
            sets.push_back(argv[++i]);
        } else if (a == "--serials" && hasValue) {
            serials = SplitList(argv[++i]);
            for (const std::string& sn : serials)
                if (sn.empty() || sn.size() > 16) return Usage();
        } else if (a == "--late" && hasValue) {
            if (!ParseNumber(argv[++i], 0, 60000, lateMs)) return Usage();
        } else if (a == "--quiet") {
            quiet = true;
        } else {
            return Usage();
        }
    }
    if (units.empty()) units.push_back(1);

    sim::Simulator sim;
    for (uint8_t u : units) sim.AddUnit(u);
    BusRegisters busRegisters;
    busRegisters.Unit = units.front();
    for (const std::string& s : sets)
        if (!ApplySet(sim, s, busRegisters)) {
            std::fprintf(stderr, "helvion-sim: bad --set %s\n", s.c_str());
            return Usage();
        }
    if (!serials.empty()) {
        auto bus = std::make_unique<sim::AutoIdBus>();
        for (const std::string& sn : serials) bus->AddInverter(sn, busRegisters.Unit, busRegisters.Holding, busRegisters.Input);
        sim.AddHandler(std::move(bus));
    }
    if (lateMs > 0) sim.PushFault(sim::Fault::Late(static_cast<int>(lateMs)).Repeat(-1));
    const std::string path = sim.OpenPty();
    if (!linkPath.empty()) {
        ::unlink(linkPath.c_str());
        if (::symlink(path.c_str(), linkPath.c_str()) != 0) {
            std::perror("helvion-sim: symlink");
            return 1;
        }
    }
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnSignal;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);

    sim.Start();
    std::printf("%s\n", linkPath.empty() ? path.c_str() : linkPath.c_str());
    std::fflush(stdout);
    while (!g_stop) {
        // Wakes for new requests, or every 200 ms to notice a signal.
        sim.WaitForRequests(1, 200);
        const std::vector<sim::RequestRecord> records = sim.TakeRequests();
        if (!quiet)
            for (const sim::RequestRecord& r : records) PrintRecord(r);
    }
    sim.Stop();
    if (!linkPath.empty()) ::unlink(linkPath.c_str());
    return 0;
}
