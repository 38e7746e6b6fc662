#pragma once
// The engineering and service blocks: relay operation counters, the LED test, the factory switches,
// the MPPT switches and the calibration gains. The switches and gains are written by the entry
// handlers of the same panels; these blocks read them back.
#include <cstdint>
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each is a block of the pass: 1 when stopped or a request failed on the transport, else 0.
int ReadInvRelayTimes(WindowContext& ctx, uint8_t stop);    // Group_InvRelayTimes
int ReadDcRelayAccTimes(WindowContext& ctx, uint8_t stop);  // Group_DcRelayAccTimes
int ReadShipmentTest(WindowContext& ctx, uint8_t stop);     // Group_ShipmentTest
int ReadFactory(WindowContext& ctx, uint8_t stop);          // Group_Factory
int ReadMPPTSwitch(WindowContext& ctx, uint8_t stop);       // Group_MPPTSwitch
int ReadVIPGain(WindowContext& ctx, uint8_t stop);          // Group_VIPGain

// The text of a calibration channel code; `firstGain` names an unknown code.
std::string GainChannelText(uint16_t code, uint16_t firstGain);

// Binds the components of every block of this file on this form (throws naming a missing one).
void BindServiceBlocks(vcl::TForm& form);
