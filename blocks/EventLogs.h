#pragma once
// The inverter's event log (three pages of ten), its extended event log (six pages of ten), the same
// event log with Japanese texts, and the active warnings.
#include <cstdint>
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

int ReadErrorEvent(WindowContext& ctx, uint8_t stop);
int ReadExtendedErrorEvent(WindowContext& ctx, uint8_t stop);
int ReadJapanErrorList(WindowContext& ctx, uint8_t stop);
int ReadWarnEvent(WindowContext& ctx, uint8_t stop);

// The Japanese list's line of entry `entry`: its number in two digits, a blank, the code's text.
std::string JapaneseEventLine(int entry, uint16_t code);

void BindEventLogBlocks(vcl::TForm& form);
