#pragma once
// The Japanese-market pages' remote-control mode, the versions, serial and model of the single- and
// three-phase inverters, and the three-phase user settings of the Japanese grid code.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Group_Japan_RemoteCtrl. 1 when stopped or a request failed on the transport.
int ReadJapan_RemoteCtrl(WindowContext& ctx, uint8_t stop);
// Group_JapanVersion.
int ReadJapanVersion(WindowContext& ctx, uint8_t stop);
// Group_JapanSet3P.
int ReadJapanSet3P(WindowContext& ctx, uint8_t stop);
// Group_UserSetJapan3P.
int ReadUserSetJapan3P(WindowContext& ctx, uint8_t stop);

// Binds the components the four blocks fill on this form (throws naming a missing one).
void BindJapanVersionBlocks(vcl::TForm& form);
