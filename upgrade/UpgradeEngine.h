#pragma once
// The firmware-upgrade engine: one object for the whole run (UpgradeEngine), made at start-up
// before any form, and the records the image loaders and the bootloader steps share. The image
// bytes live in the Upgrade page's grid Grid_HEX, one programming row per grid row; the engine
// keeps what the image says about itself and what it knows of each device on the bus.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "link/Tcomm.h"

namespace vcl {
class TForm;
}
class Modbus;

// A version as major and minor; shown as Major "." Minor/10 Minor%10 (1 and 5 show as 1.05).
struct VersionPair {
  int32_t Major = 0;
  int32_t Minor = 0;
};
std::string FormatVersion(int32_t major, int32_t minor);
inline std::string FormatVersion(const VersionPair& v) { return FormatVersion(v.Major, v.Minor); }

// What the loaded image says of itself (its meta block) and the totals of the staged rows.
struct HexInfo {
  uint8_t MetaVersionMajor = 0;
  uint8_t MetaVersionMinor = 0;
  std::string ProductIdText;     // "0x" and 8 uppercase hex digits
  int32_t Processor = 0;
  int32_t HwMajor = 0;
  int32_t HwMinor = 0;
  int32_t SwMajor = 0;
  int32_t SwMinor = 0;
  std::string StartAddressText;  // "0x" and 8 hex digits
  std::string StopAddressText;   // "0x" and 8 hex digits
  int32_t EraseSize = 0;
  int32_t ProgramSize = 0;
  std::string FillValueText;     // "0x" and 2 hex digits
  std::string ChecksumText;      // "0x" and 4 hex digits; shown, never compared
  int32_t FrameDelay = 0;        // ms, from the meta block
  int32_t EffectiveDelay = 0;    // ms after each programming frame, set by a run
  int32_t ImageBaudRate = 0;
  int32_t Length10 = 0;          // data bytes of all rows (programming variant 0x10)
  int32_t Crc10 = 0;             // chained CRC over all rows
  int32_t Length20 = 0;          // data bytes of the numbered rows (variant 0x20)
  int32_t Crc20 = 0;             // chained CRC over the numbered rows
};

// One block of image bytes as a loader collects it: a HEX data record or a 512-byte BIN row.
struct HexStruct {
  uint32_t Address = 0;
  uint8_t Data[512] = {};
  int32_t Length = 0;  // valid bytes in Data, 0 to 512
};

// One Grid_HEX row as the programming step sends it.
struct ProgramBlock {
  uint32_t Address = 0;
  uint32_t NextAddress = 0;   // the next numbered row's address, or the even stop after the last
  std::vector<uint8_t> Data;  // the row's data bytes
};

// Per-ID tables have one entry per bus ID 0..253 (0 unused; 254 and 255 have none). Version
// tables have a slot for every value of the image's processor byte.
constexpr int kUpgradeIds = 254;
constexpr int kProcessorSlots = 256;

class upgradeTool {
 public:
  upgradeTool() = default;
  upgradeTool(const upgradeTool&) = delete;
  upgradeTool& operator=(const upgradeTool&) = delete;

  HexInfo ImageInfo;
  Modbus* EngineLink = nullptr;
  Tcomm EnginePort;  // a copy of the link's port: the same descriptor, buffers of its own
  // Bootloader frames are built here, not in EnginePort's TxFrame: the longest (a 0x20 frame of a
  // 512-byte block) is 528 bytes, more than the port's frame holds.
  static constexpr int32_t kFrameBufferSize = 528;
  uint8_t FrameBuffer[kFrameBufferSize] = {};
  std::array<uint8_t, kUpgradeIds> DevListed{};
  std::array<int32_t, kUpgradeIds> DevGridRow{};
  std::array<uint8_t, kUpgradeIds> DevSelected{};
  std::array<uint8_t, kUpgradeIds> DevStepOk{};
  std::array<uint8_t, kUpgradeIds> DevFinished{};
  int32_t CurrentId = 0;
  int32_t Failures = 0;
  int32_t Tries = 0;
  int32_t ForeignReads = 0;
  int32_t FrameLength = 0;
  int32_t ProgressId = 0;
  std::array<int32_t, kUpgradeIds> DevMode{};
  std::array<int32_t, kUpgradeIds> DevBootVersion{};
  // [ID][processor]
  std::vector<std::array<VersionPair, kProcessorSlots>> DevHwVersion =
      std::vector<std::array<VersionPair, kProcessorSlots>>(kUpgradeIds);
  std::vector<std::array<VersionPair, kProcessorSlots>> DevSwVersion =
      std::vector<std::array<VersionPair, kProcessorSlots>>(kUpgradeIds);
  std::array<std::array<char, 17>, kUpgradeIds> DevSerial{};
  std::array<std::array<char, 11>, kUpgradeIds> DevModelName{};
  std::array<int32_t, kUpgradeIds> DevProductId{};
  std::array<int32_t, kUpgradeIds> DevBaudIndex{};
  std::array<int32_t, kUpgradeIds> DevRetryCount{};
  uint32_t RetryAddress = 0;
  int32_t SentLength = 0;

  // Files dropped on `form`, names in full and as given (never passed through a shell).
  void OnDropFiles(vcl::TForm* form, const std::vector<std::string>& files);

  // The names of the last drop and how many drops arrived in this run.
  std::vector<std::string> DroppedFiles;
  int DropCount = 0;
};

// The dropped file the Upgrade page loads: the first one, when its name ends in "hex" in any mix of
// letter cases; "" when there is none.
std::string DroppedHexName(const std::vector<std::string>& files);
