#pragma once
// The device protocol as a bus scan meets it: the product-ID query 8 bytes
// [id][00][FF][FF][01][00][CRC] answered by [FF][FF][id][00][05][00][product ID, 4 bytes LE][CRC],
// each inverter only at the line rates it is configured for (AddInverter, AnswerEveryUnit). The
// whole device protocol (bootloader devices included) is BootloaderHandler's; this is that handler
// under the name the scan tests record.
#include <string>

#include "sim/BootloaderHandler.h"

namespace sim {

class IdProbeHandler : public BootloaderHandler {
public:
    explicit IdProbeHandler(const std::string& linePath) : BootloaderHandler(linePath) {}
    const char* Name() const override { return "id-probe"; }
};

}  // namespace sim
