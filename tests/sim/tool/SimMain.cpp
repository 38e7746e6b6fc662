// helvion-sim: a test inverter on a pty, to try the tool without hardware.
//
//   helvion-sim [--units 1,2,3] [--link /tmp/ttyHV0] [--set UNIT:KIND:REG=VALUE]...
//               [--serials SN1,SN2,...] [--product ID] [--boot ID:VERSION[:boot]]...
//               [--late MS] [--wifi PORT] [--dongle PATH] [--quiet]
//
// Prints the pty's path (give it to the tool as its port), answers Modbus RTU requests for the
// listed unit IDs and prints each request until interrupted. --link also makes a symbolic link
// with a stable name to the pty. --set fills a register: KIND is h (holding), i (input) or c
// (coil), REG the register number as the tool shows it (1-based). --serials puts inverters with these
// serial numbers (up to 16 characters) on the bus, all at the first listed unit ID, for the auto-ID
// page: they answer its serial query and take new IDs by serial, each bringing the holding and input
// registers --set gives the first unit. Every unit answers a bus scan's product-ID probe at 9600 baud
// (with --product as its product ID, 1 by default), has an identity (model "HV-SIM-10K", serial
// "SIM001" for unit 1), supports every country of the tool's list and runs as an inverter on the
// grid producing power (tests/sim/DefaultRegisters.h), its clock starting at the host's local time.
// Its normal firmware answers the Upgrade page's discovery (bootloader protocol 2, hardware and
// software 1.00 of processor 9) and takes the firmware upgrade; tests/sim/sample-firmware.hex is an
// image for it. An upgraded unit restarts on its own 15 s after its "done" answer and answers polling
// again, its communication processor's revision (register 40963) now the image's software version.
// --boot ID:VERSION[:boot] (repeatable) puts a device with a bootloader of protocol VERSION (2 or 3)
// at that ID, in its normal firmware or, with ":boot", already in its bootloader; it takes the
// tool's firmware upgrade (unlock payloads as the test inverter's meta-block markers, processor 9;
// unlocked, the bootloader follows the line to the image's rate).
// --late sends every answer MS milliseconds late (an inverter that answers after the tool gave up
// on its request).
// --wifi PORT also serves the units through a WiFi module on 127.0.0.1 at that TCP port (0: one the
// system chooses), RTU frames over TCP; the module answers unit 255 as the lowest unit. --dongle PATH
// also serves them through a Sub-1G radio dongle on a second pty, linked at PATH. Each transport keeps
// its own copy of the registers.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "sim/Simulator.h"
#include "sim/TestInverter.h"
#include "sim/TransportFaces.h"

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
                 "                   [--serials SN1,SN2,...] [--product ID] [--boot ID:VERSION[:boot]]...\n"
                 "                   [--late MS] [--wifi PORT] [--dongle PATH] [--quiet]\n"
                 "  KIND: h holding register, i input register, c coil; REG is 1-based\n"
                 "  --boot: a device with a bootloader of protocol VERSION (2 or 3); :boot starts it there\n"
                 "  --wifi: a WiFi module on 127.0.0.1 at TCP port PORT (0: any free one)\n"
                 "  --dongle: a Sub-1G radio dongle on a second pty, linked at PATH\n");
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
    sim::TestInverterOptions options;
    std::string linkPath;
    bool quiet = false;
    long lateMs = 0;
    long wifiPort = -1;
    std::string donglePath;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        long number = 0;
        if (a == "--units" && hasValue) {
            if (!sim::ParseUnitList(argv[++i], options.Units)) return Usage();
        } else if (a == "--link" && hasValue) {
            linkPath = argv[++i];
        } else if (a == "--set" && hasValue) {
            options.Sets.push_back(argv[++i]);
        } else if (a == "--serials" && hasValue) {
            options.Serials = sim::SplitList(argv[++i]);
        } else if (a == "--product" && hasValue) {
            if (!ParseNumber(argv[++i], 0, 0xFFFFFFFFL, number)) return Usage();
            options.ProductId = static_cast<uint32_t>(number);
        } else if (a == "--boot" && hasValue) {
            options.BootDevices.push_back(argv[++i]);
        } else if (a == "--late" && hasValue) {
            if (!ParseNumber(argv[++i], 0, 60000, lateMs)) return Usage();
        } else if (a == "--wifi" && hasValue) {
            if (!ParseNumber(argv[++i], 0, 65535, wifiPort)) return Usage();
        } else if (a == "--dongle" && hasValue) {
            donglePath = argv[++i];
        } else if (a == "--quiet") {
            quiet = true;
        } else {
            return Usage();
        }
    }

    sim::Simulator sim;
    const std::string path = sim.OpenPty();
    const std::string wrong = sim::SetUpTestInverter(sim, path, options);
    if (!wrong.empty()) {
        std::fprintf(stderr, "helvion-sim: %s\n", wrong.c_str());
        return Usage();
    }
    if (lateMs > 0) sim.PushFault(sim::Fault::Late(static_cast<int>(lateMs)).Repeat(-1));
    if (!linkPath.empty()) {
        ::unlink(linkPath.c_str());
        if (::symlink(path.c_str(), linkPath.c_str()) != 0) {
            std::perror("helvion-sim: symlink");
            return 1;
        }
    }
    // The other transports serve copies of the units as they are now.
    std::unique_ptr<sim::TcpServer> module;
    if (wifiPort >= 0) {
        try {
            module = std::make_unique<sim::TcpServer>(static_cast<uint16_t>(wifiPort));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "helvion-sim: %s\n", e.what());
            return 1;
        }
        sim::ServeUnitsOverWifi(sim, *module);
    }
    std::unique_ptr<sim::Simulator> radio;
    if (!donglePath.empty()) {
        radio = std::make_unique<sim::Simulator>();
        const std::string radioPty = radio->OpenPty();
        sim::ServeUnitsOverRadio(sim, *radio);
        ::unlink(donglePath.c_str());
        if (::symlink(radioPty.c_str(), donglePath.c_str()) != 0) {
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
    const std::string port = linkPath.empty() ? path : linkPath;
    // The first line is the path alone, for scripts; the second says what to do with it.
    std::printf("%s\n", port.c_str());
    std::printf("Type %s into the port box of Helvion (RS485) and press Enter.\n", port.c_str());
    if (module) {
        module->Start();
        std::printf("Wi-Fi module on 127.0.0.1 service %u: set WifiModuleAddress=127.0.0.1 and WifiModuleService=%u "
                    "in profile/Installation.ini, then choose Wi-Fi.\n",
                    static_cast<unsigned>(module->Port()), static_cast<unsigned>(module->Port()));
    }
    if (radio) {
        radio->Start();
        std::printf("Sub-1G dongle on %s: choose Sub1G (design mode), type %s into the port box and press Enter.\n",
                    donglePath.c_str(), donglePath.c_str());
    }
    std::fflush(stdout);
    std::vector<sim::SimPeer*> peers{&sim};
    if (module) peers.push_back(module.get());
    if (radio) peers.push_back(radio.get());
    while (!g_stop) {
        // Wakes for new requests, or every 200 ms to notice a signal.
        sim.WaitForRequests(1, 200);
        for (sim::SimPeer* peer : peers) {
            const std::vector<sim::RequestRecord> records = peer->TakeRequests();
            if (!quiet)
                for (const sim::RequestRecord& r : records) PrintRecord(r);
        }
    }
    if (radio) radio->Stop();
    if (module) module->Stop();
    sim.Stop();
    if (!linkPath.empty()) ::unlink(linkPath.c_str());
    if (!donglePath.empty()) ::unlink(donglePath.c_str());
    return 0;
}
