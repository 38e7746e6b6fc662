#pragma once
// helvion-sim as a program: its command line and everything it sets up from it (the test inverter
// on a pty, the WiFi module, the radio dongle). The program's main and the tests that try what a
// person runs share these, so a test meets the same inverter the program serves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/RadioDongleSim.h"
#include "sim/Simulator.h"
#include "sim/TcpServer.h"
#include "sim/TestInverter.h"

namespace sim {

class BootloaderHandler;

struct SimProgramOptions {
    TestInverterOptions Inverter;
    std::string LinkPath;    // --link: a stable name for the pty
    bool Quiet = false;      // --quiet: no request printed
    int LateMs = 0;          // --late: every answer this much late
    int WifiPort = -1;       // --wifi: the module's TCP port (0: any free one); -1: no module
    std::string DonglePath;  // --dongle: the radio dongle's pty, linked here
};

// The arguments after the program's name into `options`; false on any it does not take.
bool ParseSimArguments(const std::vector<std::string>& args, SimProgramOptions& options);
// What the usage text says, for the program to print.
const char* SimUsage();

class SimProgram {
public:
    SimProgram() = default;
    ~SimProgram();
    SimProgram(const SimProgram&) = delete;
    SimProgram& operator=(const SimProgram&) = delete;

    // Opens the pty and sets up every face the options ask for. 0 when done; else `error` says what
    // failed: 2 for options that are wrong (the program then prints its usage), 1 for the system.
    int SetUp(const SimProgramOptions& options, std::string& error);
    // Starts answering on every face; Stop ends that and removes the links SetUp made.
    void Start();
    void Stop();

    // The port to give the tool: the link, or the pty's own path.
    std::string Port() const;
    Simulator& Line() { return line_; }
    // The faces the options asked for, or nullptr.
    TcpServer* Module() { return module_.get(); }
    Simulator* Radio() { return radio_.get(); }
    // The device protocols of the line and of the module (their bootloaders and the units' firmware).
    BootloaderHandler* LineDevices() { return lineDevices_; }
    BootloaderHandler* ModuleDevices() { return moduleDevices_; }
    // Every face, the line first: their requests, for the program to print.
    std::vector<SimPeer*> Peers();

private:
    SimProgramOptions options_;
    Simulator line_;
    std::string pty_;
    std::unique_ptr<TcpServer> module_;
    std::unique_ptr<Simulator> radio_;
    BootloaderHandler* lineDevices_ = nullptr;
    BootloaderHandler* moduleDevices_ = nullptr;
    std::vector<std::string> links_;  // made by SetUp, removed by Stop
    bool started_ = false;
};

}  // namespace sim
