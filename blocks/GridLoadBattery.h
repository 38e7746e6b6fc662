#pragma once
// The storage and load blocks: the Q8N model settings and the multi-function relays on the Ctrl
// level 2 page; the three load outputs, the subsidy (feed-in limit), battery control and battery
// information on the Config level 3 page.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each is a block of the pass: 1 when stopped or a request failed on the transport, else 0.
int ReadQ8NSetting(WindowContext& ctx, uint8_t stop);  // Group_Q8NSetting
int ReadLoadPower1(WindowContext& ctx, uint8_t stop);  // Group_LoadPower1, measurement page 32
int ReadLoadPower2(WindowContext& ctx, uint8_t stop);  // Group_LoadPower2, page 33
int ReadLoadPower3(WindowContext& ctx, uint8_t stop);  // Group_LoadPower3, page 34
int ReadSubsidy(WindowContext& ctx, uint8_t stop);     // Group_Subsidy
int ReadBT_CTRL(WindowContext& ctx, uint8_t stop);     // Group_BT_CTRL
int ReadBT_Info(WindowContext& ctx, uint8_t stop);     // Group_BT_Info
// relayIndex: the item index of Combo_SelectRelay (1 reads relay 2, anything else relay 1).
int ReadRelayFunction1(WindowContext& ctx, int32_t relayIndex, uint8_t stop);  // Group_RelayFunction1

// Binds the components of every block of this file on this form (throws naming a missing one).
void BindGridLoadBatteryBlocks(vcl::TForm& form);
