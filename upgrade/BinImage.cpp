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

int FindBinMetaBlock(const std::vector<HexStruct>& rows) {
  const int e = FindMarkerEnd(rows, BinMarker(HexEndMarker()));
  const int s = FindMarkerEnd(rows, BinMarker(HexStartMarker()));
  return e > 0 && e - s <= 4 ? s : -1;
}

int DecodeBinMetaBlock(vcl::TForm* form, upgradeTool& engine, int s, const std::vector<HexStruct>& rows) {
  if (s < 0) return 1;
  // Every row from S on: the end marker may lie anywhere after the start of row S.
  std::vector<uint8_t> bytes;
  for (size_t k = static_cast<size_t>(s); k < rows.size(); ++k)
    bytes.insert(bytes.end(), rows[k].Data, rows[k].Data + std::clamp(rows[k].Length, 0, 512));
  const int m = FindLastMarker(bytes, BinMarker(HexEndMarker()));
  if (m < 27) return 1;
  ReadMetaFields(bytes.data() + m - 27, true, engine.ImageInfo);
  UpgradePage page(form);
  ShowMetaBlock(page, engine.ImageInfo);
  return 0;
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
  // the last full row go into the row after it, which lies outside the image. The row list keeps
  // the full rows' bytes as read.
  grid->ColCount = kBinRowBytes + 2;
  const int fullRows = static_cast<int>(file.size() / kBinRowBytes);
  grid->ClearRow(fullRows + 1);
  static const char kDigits[] = "0123456789ABCDEF";
  std::string cell(2, '0');
  for (size_t k = 0; k < file.size(); ++k) {
    const auto byte = static_cast<uint8_t>(file[k]);
    cell[0] = kDigits[byte >> 4];
    cell[1] = kDigits[byte & 0xF];
    grid->SetCell(static_cast<int>(k % kBinRowBytes) + 2, static_cast<int>(k / kBinRowBytes) + 1, cell);
  }
  std::vector<HexStruct> rows(static_cast<size_t>(fullRows));
  char address[12];
  for (int n = 1; n <= fullRows; ++n) {
    const uint32_t at = kBinBaseAddress + static_cast<uint32_t>(kBinRowBytes) * static_cast<uint32_t>(n - 1);
    grid->Cells[0][n] = std::to_string(n);
    std::snprintf(address, sizeof address, "%08X", at);
    grid->Cells[1][n] = address;
    HexStruct& row = rows[static_cast<size_t>(n - 1)];
    row.Address = at;
    std::memcpy(row.Data, file.data() + static_cast<size_t>(kBinRowBytes) * static_cast<size_t>(n - 1), kBinRowBytes);
    row.Length = kBinRowBytes;
  }
  file = {};
  grid->RowCount = fullRows + 1;

  const int s = FindBinMetaBlock(rows);
  if (s < 0 || DecodeBinMetaBlock(form, engine, s, rows)) {
    ShowNoMetaBlock();
    return 1;
  }

  int32_t length20 = 0;
  uint16_t crc20 = 0xFFFF;
  BinImageTotals(grid, length20, crc20);
  char line[40];
  LogLine(page.UpgradeLog, "Hex Length: " + std::to_string(length20) + "(0x20)");
  std::snprintf(line, sizeof line, "Hex SUM CRC: 0x%04X(0x20)", crc20);
  LogLine(page.UpgradeLog, line);
  engine.ImageInfo.Length20 = length20;
  engine.ImageInfo.Crc20 = crc20;
  return 0;
}
