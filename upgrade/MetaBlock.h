#pragma once
// The meta block a firmware image carries between a start and an end marker: 27 bytes of fields
// before the end marker. Intel HEX images hold it little-endian with 7-byte markers, BIN images
// big-endian with 6-byte markers made from the HEX ones.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "upgrade/UpgradeEngine.h"

struct UpgradePage;

// The markers of this installation (MetaStartMarker, MetaEndMarker); empty until both are set.
const std::vector<uint8_t>& HexStartMarker();
const std::vector<uint8_t>& HexEndMarker();
// The 6-byte BIN markers: HEX marker bytes 2, 1, 4, 3, 6, 5 (counting from 1), in this order.
std::vector<uint8_t> BinMarker(const std::vector<uint8_t>& hexMarker);
// 1 (after a message box and a log line naming the two settings) when the markers are not set.
int RefuseWithoutMarkers(UpgradePage& page);

// A run of image bytes at an address as the meta-block search reads it: a HEX record or a BIN row,
// its bytes held by the loader (Length 0 to 512).
struct ImageBlock {
  uint32_t Address = 0;
  const uint8_t* Data = nullptr;
  int32_t Length = 0;
};
// Views of the blocks of a HexStruct list.
std::vector<ImageBlock> BlocksOf(const std::vector<HexStruct>& blocks);

// The first match of `marker` in the blocks' bytes, matched across block boundaries: the index of
// the block in which it ends (0 when there is none; a match ending in block 0 does not count) and
// its end as a position in all the blocks' bytes.
struct MarkerMatch {
  int Block = 0;
  uint64_t End = 0;
};
MarkerMatch FindMarker(std::span<const ImageBlock> blocks, const std::vector<uint8_t>& marker);
// FindMarker's block.
int FindMarkerEnd(const std::vector<HexStruct>& blocks, const std::vector<uint8_t>& marker);

// Blocks S to `last` (the last one that exists at most), their bytes in order, at most `limit`.
std::vector<uint8_t> CollectBlockBytes(std::span<const ImageBlock> blocks, int s, size_t last, size_t limit);

// The position of the first byte of the last occurrence of `marker` in `bytes`, or -1.
int FindLastMarker(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& marker);

// Reads the 27 field bytes at `fields` into `info` (BIN images: big-endian, major before minor).
void ReadMetaFields(const uint8_t* fields, bool bigEndian, HexInfo& info);

// Shows the fields in the meta labels and Combo_Delay, and appends the load dump to List_Event.
void ShowMetaBlock(UpgradePage& page, const HexInfo& info);

// "No Meta Block" in a message box.
void ShowNoMetaBlock();
