#include "upgrade/BinImage.h"

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <string>

#include "common/LogView.h"
#include "link/Crc.h"
#include "upgrade/ImageGrid.h"
#include "upgrade/MetaBlock.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int kBinRowBytes = 512;
constexpr uint32_t kBinBaseAddress = 0x80000000u;
// Every byte becomes a grid cell of its own: a file past this is no firmware image to show.
constexpr size_t kMaxBinBytes = 16u << 20;

}  // namespace

int FindBinMetaBlock(std::span<const ImageBlock> rows) {
  const int e = FindMarker(rows, BinMarker(HexEndMarker())).Block;
  const int s = FindMarker(rows, BinMarker(HexStartMarker())).Block;
  return e > 0 && e - s <= 4 ? s : -1;
}

int FindBinMetaBlock(const std::vector<HexStruct>& rows) { return FindBinMetaBlock(BlocksOf(rows)); }

int DecodeBinMetaBlock(vcl::TForm* form, upgradeTool& engine, int s, std::span<const ImageBlock> rows) {
  if (s < 0) return 1;
  // Every row from S on: the end marker may lie anywhere after the start of row S.
  const std::vector<uint8_t> bytes = CollectBlockBytes(rows, s, rows.size(), rows.size() * 512);
  const int m = FindLastMarker(bytes, BinMarker(HexEndMarker()));
  if (m < 27) return 1;
  ReadMetaFields(bytes.data() + m - 27, true, engine.ImageInfo);
  UpgradePage page(form);
  ShowMetaBlock(page, engine.ImageInfo);
  return 0;
}

int DecodeBinMetaBlock(vcl::TForm* form, upgradeTool& engine, int s, const std::vector<HexStruct>& rows) {
  return DecodeBinMetaBlock(form, engine, s, BlocksOf(rows));
}

void BinImageTotals(vcl::TStringGrid* grid, int32_t& length20, uint16_t& crc20) {
  length20 = 0;
  crc20 = 0xFFFF;
  ProgramBlock block;
  for (int r = 1; ReadGridBlockData(r, block, grid, kBinRowBytes) == 0; ++r) {
    if (grid->Cell(0, r).empty()) continue;
    length20 += kBinRowBytes;
    crc20 = Crc16ModbusSeed(block.Data.data(), kBinRowBytes, crc20);
  }
}

int LoadBinFile(vcl::TForm* form, upgradeTool& engine) {
  UpgradePage page(form);
  if (RefuseWithoutMarkers(page)) return 1;
  vcl::TStringGrid* grid = page.Grid;
  if (!grid) {
    LogLineRed(page.UpgradeLog, "The Upgrade page has no Grid_HEX");
    return 1;
  }
  const std::string path = page.HexPath ? page.HexPath->Text.Get() : std::string();
  std::string file;
  if (!ReadImageFile(path, file)) {
    LogLineRed(page.UpgradeLog, "Cannot read the file " + path);
    return 1;
  }
  if (file.size() > kMaxBinBytes) {
    LogLineRed(page.UpgradeLog, "Image refused: " + path + " is larger than 16 MiB");
    return 1;
  }

  // Staging: every byte into its row's cells, the rows numbered and addressed; the bytes after
  // the last full row go into the row after it, which lies outside the image. Last row and last
  // column first, so each row of the grid takes its full width at once.
  grid->ColCount = kBinRowBytes + 2;
  const int fullRows = static_cast<int>(file.size() / kBinRowBytes);
  // The page is empty already but for its header; rows kept from a HEX image are too narrow to
  // reuse, so their storage goes back for these wider rows.
  std::vector<std::string> header;
  for (int c = 0; c < std::max(grid->ColCount.Get(), 258); ++c) header.push_back(grid->Cell(c, 0));
  grid->ClearCells();
  for (int c = static_cast<int>(header.size()); c-- > 0;) grid->SetCell(c, 0, header[static_cast<size_t>(c)]);
  static const char kDigits[] = "0123456789ABCDEF";
  std::string cell(2, '0');
  char address[12];
  for (size_t k = file.size(); k-- > 0;) {
    const auto byte = static_cast<uint8_t>(file[k]);
    cell[0] = kDigits[byte >> 4];
    cell[1] = kDigits[byte & 0xF];
    const int n = static_cast<int>(k / kBinRowBytes) + 1;
    grid->SetCell(static_cast<int>(k % kBinRowBytes) + 2, n, cell);
    if (k % kBinRowBytes == 0 && n <= fullRows) {
      std::snprintf(address, sizeof address, "%08X", kBinBaseAddress + static_cast<uint32_t>(kBinRowBytes) * (n - 1));
      grid->SetCell(1, n, address);
      grid->SetCell(0, n, std::to_string(n));
    }
  }
  grid->RowCount = fullRows + 1;

  // The full rows as loaded, for the meta-block search and the totals.
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  std::vector<ImageBlock> rows(static_cast<size_t>(fullRows));
  for (int n = 0; n < fullRows; ++n)
    rows[static_cast<size_t>(n)] = {kBinBaseAddress + static_cast<uint32_t>(kBinRowBytes * n),
                                     bytes + static_cast<size_t>(kBinRowBytes) * static_cast<size_t>(n), kBinRowBytes};
  const int s = FindBinMetaBlock(rows);
  if (s < 0 || DecodeBinMetaBlock(form, engine, s, rows)) {
    ShowNoMetaBlock();
    return 1;
  }

  int32_t length20 = 0;
  uint16_t crc20 = 0xFFFF;
  for (const ImageBlock& row : rows) {
    length20 += kBinRowBytes;
    crc20 = Crc16ModbusSeed(row.Data, kBinRowBytes, crc20);
  }
  char line[40];
  LogLine(page.UpgradeLog, "Hex Length: " + std::to_string(length20) + "(0x20)");
  std::snprintf(line, sizeof line, "Hex SUM CRC: 0x%04X(0x20)", crc20);
  LogLine(page.UpgradeLog, line);
  engine.ImageInfo.Length20 = length20;
  engine.ImageInfo.Crc20 = crc20;
  return 0;
}
