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
// system chooses), RTU frames over TCP; the lowest unit is also unit 255, the inverter the module
// sits on, with the same registers. Over the module that inverter takes the upgrade at ID 1 (a
// --boot device at ID 1 in its place); its progress follows the tool's queries, and it is back on the
// bus at the query that reads 100 %. --dongle PATH also serves the units through a Sub-1G radio
// dongle on a second pty, linked at PATH. Each transport keeps its own copy of the registers.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sim/SimProgram.h"

namespace {

volatile sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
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
    sim::SimProgramOptions options;
    if (!sim::ParseSimArguments(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fputs(sim::SimUsage(), stderr);
        return 2;
    }
    sim::SimProgram program;
    std::string error;
    if (const int failed = program.SetUp(options, error)) {
        std::fprintf(stderr, "helvion-sim: %s\n", error.c_str());
        if (failed == 2) std::fputs(sim::SimUsage(), stderr);
        return failed;
    }
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnSignal;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);

    program.Start();
    const std::string port = program.Port();
    // The first line is the path alone, for scripts; the second says what to do with it.
    std::printf("%s\n", port.c_str());
    std::printf("Type %s into the port box of Helvion (RS485) and press Enter.\n", port.c_str());
    if (sim::TcpServer* module = program.Module()) {
        const unsigned service = module->Port();
        std::printf("Wi-Fi module on 127.0.0.1 service %u: set WifiModuleAddress=127.0.0.1 and WifiModuleService=%u "
                    "in profile/Installation.ini, then choose Wi-Fi.\n",
                    service, service);
    }
    if (program.Radio())
        std::printf("Sub-1G dongle on %s: choose Sub1G (design mode), type %s into the port box and press Enter.\n",
                    options.DonglePath.c_str(), options.DonglePath.c_str());
    std::fflush(stdout);
    while (!g_stop) {
        // Wakes for new requests, or every 200 ms to notice a signal.
        program.Line().WaitForRequests(1, 200);
        for (sim::SimPeer* peer : program.Peers()) {
            const std::vector<sim::RequestRecord> records = peer->TakeRequests();
            if (!options.Quiet)
                for (const sim::RequestRecord& r : records) PrintRecord(r);
        }
    }
    program.Stop();
    return 0;
}
