#pragma once
// Settings of the installation, read once at start from profile/Installation.ini under the base folder.
// Every setting has a default, used when the file or the key is missing.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One entry of the firmware product table: the product IDs besides its own that an image of
// ImageProductId fits, as single IDs and as ranges (first and last included).
struct CompatibleProducts {
  uint32_t ImageProductId = 0;
  std::vector<uint32_t> Ids;
  std::vector<std::pair<uint32_t, uint32_t>> Ranges;
};

struct InstallationSettings {
  // The protocol's commit word: written to the save register after serial-number writes,
  // as the WiFi keep-alive and as the save guard word of the energy history.
  uint16_t CommitWord = 0xA55A;
  uint16_t KeySerialCommitWord = 0x5AA5;
  // Written to the arc-fault access register before the arc-fault counter is read.
  uint16_t ArcFaultAccessWord = 0x5AC0;
  uint16_t DayHistoryOpenWord = 0x5A01;
  uint16_t DayHistoryCloseWord = 0x5A02;
  uint16_t MonthHistoryOpenWord = 0x5A03;
  uint16_t MonthHistoryCloseWord = 0x5A04;
  std::string WifiModuleAddress = "10.10.100.254";
  std::string WifiModuleService = "5001";
  std::string LegacyCodePage = "WINDOWS-1252";
  std::string DesignModeName = "MoonRiver";
  std::string ResetModeName = "MoonTide-Clear";
  std::string InitialLayoutFolder = "MoonTide/Clear/";
  // The three AccessCodeN lines as written ("salt$hex digest" when sound). Only a level whose line
  // is missing takes the documented default; a line that is there but damaged locks its level.
  std::string AccessCodeHash[3];
  bool AccessCodeLine[3] = {false, false, false};
  // The 7-byte markers that open and close a firmware image's meta block, which are also the
  // bootloader's unlock payloads. No default: empty until the file sets both (14 hex digits each).
  std::vector<uint8_t> MetaStartMarker;
  std::vector<uint8_t> MetaEndMarker;
  // Which other products a firmware image fits (upgrade/ProductIds.h says how each upgrade path
  // uses it). Empty by default: every image fits only its own product. Written
  // "IMAGE:ID,FIRST-LAST,...;IMAGE:...", numbers decimal or hexadecimal after "0x"; a bad entry is
  // left out and named, the others are kept.
  std::vector<CompatibleProducts> CompatibleProductIds;

  // Reads the file; each refused value keeps its default and adds a message naming its key.
  std::vector<std::string> Load(const std::string& iniPath);
};

// The settings of this run (defaults until the start-up loads the file).
InstallationSettings& Installation();

constexpr const char* kInstallationSection = "Installation";
constexpr const char* kInstallationFile = "profile/Installation.ini";
