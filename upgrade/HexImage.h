#pragma once
// Intel HEX firmware images: reading the records, finding and decoding the meta block, staging
// the image in Grid_HEX as rows of the program size with the empty blocks marked, and the
// lengths and chained CRCs of both programming variants (0x10 every row, 0x20 numbered rows).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "upgrade/MetaBlock.h"
#include "upgrade/UpgradeEngine.h"

namespace vcl {
class TForm;
class TStringGrid;
}  // namespace vcl

// The longest record: ":" and 260 digit pairs (count, address, type, 255 data bytes, checksum).
// Longer lines are read in pieces of this length.
constexpr size_t kHexRecordPairs = 260;
constexpr size_t kHexLineLimit = 1 + 2 * kHexRecordPairs;

// Loads the image named in the form's Edit_HEXPath. 0 when it is staged; 1 when it is not (the
// reason in a message box or in List_UpgradeEvent; the Upgrade page then shows
// "Error - Load Hex File"). A refused image stages nothing.
int LoadHexFile(vcl::TForm* form, upgradeTool& engine);

// The totals of the staged rows: every row for variant 0x10, the numbered rows for 0x20, each
// CRC-16/MODBUS carried from row to row as over one run of bytes.
void HexImageTotals(vcl::TStringGrid* grid, int rowBytes, int32_t& length10, uint16_t& crc10, int32_t& length20,
                    uint16_t& crc20);

// 1 when the record's last digit pair is not the two's complement of the sum of the pairs before it.
int HexRecordChecksumBad(std::string_view line);
// The record's four address characters (fewer when the line is shorter).
std::string ReadHexAddressField(std::string_view line);
// The value of two hex digits; 0 when they are not two hex digits.
int ParseHexByte(std::string_view twoChars);
// Copies the record's data bytes (its byte count of them, from character 9) into `record`.
void ParseHexDataRecord(HexStruct& record, std::string_view line);
// The record in which the start marker ends when the end marker ends one to four records later, or
// after it in the same record; else -1.
int FindHexMetaBlock(std::span<const ImageBlock> records);
int FindHexMetaBlock(const std::vector<HexStruct>& records);
// Reads the meta block from records S to S + 4 into the engine's ImageInfo and shows it. 0, or 1
// when the end marker is missing or fewer than 27 bytes precede it.
int DecodeHexMetaBlock(vcl::TForm* form, upgradeTool& engine, int s, std::span<const ImageBlock> records);
int DecodeHexMetaBlock(vcl::TForm* form, upgradeTool& engine, int s, const std::vector<HexStruct>& records);
