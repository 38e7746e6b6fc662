#pragma once
// The test inverter's meta-block markers, which its bootloader also takes as the unlock payloads
// of modes 1 and 2. Tests set the installation's MetaStartMarker and MetaEndMarker to these.
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

inline const std::vector<uint8_t> kMetaStartMarker = {0x4D, 0xE7, 0x21, 0x9A, 0x3C, 0x58, 0xB6};
inline const std::vector<uint8_t> kMetaEndMarker = {0xB6, 0x2E, 0x71, 0xD4, 0x0F, 0x93, 0x6A};
// The same as the installation file writes them.
inline const char* const kMetaStartMarkerText = "4DE7219A3C58B6";
inline const char* const kMetaEndMarkerText = "B62E71D40F936A";

}  // namespace sim
