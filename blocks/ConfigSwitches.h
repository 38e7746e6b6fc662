#pragma once
// The read-backs of the inverter's general switches and small settings: night mode, the WiFi
// module's function, rapid shutdown, the two dry contacts, ripple control, dark current (night-time
// conditioning of the PV panels), anti-PID and the fan test. Selecting a radio here queues nothing:
// their entry handlers hang on the mouse press.
#include <cstdint>
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Group_NightMode. 1 when stopped or a request failed on the transport.
int ReadNightMode(WindowContext& ctx, uint8_t stop);
// Group_WifiFunction.
int ReadWifiFunction(WindowContext& ctx, uint8_t stop);
// Group_RapidShutdown.
int ReadRapidShutdown(WindowContext& ctx, uint8_t stop);
// Group_DryContact.
int ReadDryContact(WindowContext& ctx, uint8_t stop);
// Group_RippleControl.
int ReadRippleControl(WindowContext& ctx, uint8_t stop);
// Group_DarkCurrent.
int ReadDarkCurrent(WindowContext& ctx, uint8_t stop);
// Group_AntiPid.
int ReadAntiPid(WindowContext& ctx, uint8_t stop);
// Group_FanTest.
int ReadFanTest(WindowContext& ctx, uint8_t stop);

// Binds the components of the eight blocks on this form (throws naming a missing one).
void BindConfigSwitchBlocks(vcl::TForm& form);

// The dark-current state text of a state code ("Unknown:" and the code for codes without a text).
std::string DarkCurrentStateText(uint16_t code);
// The dark-current energy label's text: the 32-bit count of 10 Wh, in watt-hours, without overflow.
std::string DarkCurrentEnergyText(uint32_t tensOfWh);
// A run time in seconds as hours:minutes:seconds, the hours not wrapped into days.
std::string DarkCurrentRuntimeText(uint32_t seconds);
