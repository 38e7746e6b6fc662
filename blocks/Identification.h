#pragma once
// The identification blocks: who the inverter is (protocol, firmware revisions and date codes,
// serial number, model name, type code, radio module), and the scale factors, SignedValues,
// PhaseCount and StringTotal that every later block of the pass uses.
#include <cstdint>
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}
namespace blocks {
class BlockCall;
}

// Group_Version: the first block of every pass. 1 when stopped or a request failed on the transport.
int ReadVersion(WindowContext& ctx, uint8_t stop);
// Group_CS_WriteSN: serial number and model name beside the edits that write them.
int ReadCS_WriteSN(WindowContext& ctx, uint8_t stop);

// Binds the components both blocks fill on this form (throws naming a missing one).
void BindIdentificationBlocks(vcl::TForm& form);

// Bytes of the last reply taken one character each (in `order` when given, else 0, 1, 2...): the
// text ends at a NUL, as the window shows it, and bytes of 0x80 and more are read in the legacy code
// page. Every block that shows inverter text (model names, serials) goes through it.
std::string ByteText(const blocks::BlockCall& call, const int* order, int count);

// Text forms of identification words.
std::string RevisionText(uint16_t word);  // V2.05
std::string DateCodeText(uint16_t word);  // Y15W07
// The bytes whose codes lie in 48..90 (digits, capitals and :;<=>?@), in order.
std::string FilteredSerial(const uint8_t* bytes, int count);
