#pragma once
// BIN firmware images: the file in 512-byte rows at 0x80000000 upward, the big-endian meta block
// between the 6-byte markers, and the length and chained CRC of programming variant 0x20.
#include <cstdint>
#include <span>
#include <vector>

#include "upgrade/MetaBlock.h"
#include "upgrade/UpgradeEngine.h"

namespace vcl {
class TForm;
class TStringGrid;
}  // namespace vcl

// Loads the file named in the form's Edit_HEXPath. 0 when loaded; 1 when its meta block cannot be
// found or read or the file cannot be read (the Upgrade page then shows "Error - Load BIN File").
// Sets Length20 and Crc20 of the engine's ImageInfo; Length10 and Crc10 keep their values.
int LoadBinFile(vcl::TForm* form, upgradeTool& engine);
// The variant 0x20 totals of the staged 512-byte rows: each row's CRC-16/MODBUS starts from the
// previous row's result with its two bytes exchanged (the first from 0xFFFF).
void BinImageTotals(vcl::TStringGrid* grid, int32_t& length20, uint16_t& crc20);
// The row (from 0, grid row 1) in which the start marker ends when the end marker ends in a row
// at most four rows after it (or in it, or before it); else -1.
int FindBinMetaBlock(std::span<const ImageBlock> rows);
int FindBinMetaBlock(const std::vector<HexStruct>& rows);
// Reads the meta block from the rows from S on into ImageInfo and shows it. 0, or 1 when the end
// marker is missing or fewer than 27 bytes precede it.
int DecodeBinMetaBlock(vcl::TForm* form, upgradeTool& engine, int s, std::span<const ImageBlock> rows);
int DecodeBinMetaBlock(vcl::TForm* form, upgradeTool& engine, int s, const std::vector<HexStruct>& rows);
