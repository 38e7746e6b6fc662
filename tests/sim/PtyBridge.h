#pragma once
// Two pty pairs joined back to back, like a null-modem cable: a program on one slave path and a
// program on the other talk to each other. Used to put a peer that opens a device by its path
// (libmodbus) at the far end of the link.
#include <memory>
#include <string>
#include <thread>

#include "sim/PtyPair.h"

namespace sim {

class PtyBridge {
public:
    PtyBridge();
    ~PtyBridge();
    PtyBridge(const PtyBridge&) = delete;
    PtyBridge& operator=(const PtyBridge&) = delete;

    const std::string& PathA() const { return a_.SlavePath(); }
    const std::string& PathB() const { return b_.SlavePath(); }

private:
    void Run();
    PtyPair a_;
    PtyPair b_;
    int wakeFd_ = -1;
    std::thread thread_;
};

}  // namespace sim
