#include "upgrade/HexImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/Convert.h"
#include "common/LogView.h"
#include "link/Crc.h"
#include "upgrade/ImageGrid.h"
#include "upgrade/MetaBlock.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

// The staging buffer never grows past this: a span of addresses that would need more is not a
// firmware image this tool can show (the grid holds two characters per byte).
constexpr uint64_t kMaxStagedBytes = 16u << 20;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Hex8(uint32_t v) {
  char s[12];
  std::snprintf(s, sizeof s, "%08X", v);
  return s;
}

std::string Hex4(uint32_t v) {
  char s[8];
  std::snprintf(s, sizeof s, "%04X", v & 0xFFFFu);
  return s;
}

// Splits the file into lines: a CR before the line feed is dropped (text mode), and a line longer
// than the longest record comes in pieces of that length.
std::vector<std::string_view> SplitLines(const std::string& text) {
  std::vector<std::string_view> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    size_t stop = end;
    if (stop > pos && text[stop - 1] == '\r') --stop;
    std::string_view line(text.data() + pos, stop - pos);
    do {
      lines.push_back(line.substr(0, kHexLineLimit));
      line.remove_prefix(std::min(line.size(), kHexLineLimit));
    } while (!line.empty());
    pos = next;
  }
  return lines;
}

struct Refusal {
  UpgradePage& Page;
  int operator()(const std::string& why) const {
    LogLineRed(Page.UpgradeLog, why);
    return 1;
  }
};

}  // namespace

int ParseHexByte(std::string_view two) {
  if (two.size() >= 2) {
    const int hi = HexDigit(two[0]), lo = HexDigit(two[1]);
    if (hi >= 0 && lo >= 0) return hi * 16 + lo;
  } else if (two.size() == 1) {
    return std::max(HexDigit(two[0]), 0);  // the pair the line's end cuts short
  }
  return 0;
}

int HexRecordChecksumBad(std::string_view line) {
  int pairs = 0, sum = 0, last = -1;
  for (size_t p = 1; pairs < static_cast<int>(kHexRecordPairs) && p < line.size() && line[p] != '\n'; p += 2, ++pairs) {
    if (last >= 0) sum += last;
    last = ParseHexByte(line.substr(p, 2));
  }
  if (last < 0) return 1;  // no pair at all: nothing to check against
  return last == (256 - sum % 256) % 256 ? 0 : 1;
}

std::string ReadHexAddressField(std::string_view line) {
  return line.size() > 3 ? std::string(line.substr(3, 4)) : std::string();
}

void ParseHexDataRecord(HexStruct& record, std::string_view line) {
  const int n = ParseHexByte(line.substr(std::min<size_t>(1, line.size())));
  int i = 0;
  for (; i < n && 9 + 2 * static_cast<size_t>(i) + 1 < line.size(); ++i)
    record.Data[i] = static_cast<uint8_t>(ParseHexByte(line.substr(9 + 2 * static_cast<size_t>(i), 2)));
  record.Length = i;
}

int FindHexMetaBlock(const std::vector<HexStruct>& records) {
  const MarkerMatch e = FindMarker(records, HexEndMarker());
  const MarkerMatch s = FindMarker(records, HexStartMarker());
  if (s.Block < e.Block && e.Block <= s.Block + 4) return s.Block;
  // A record long enough to hold the whole meta block (up to 255 bytes) holds both markers.
  return s.Block > 0 && s.Block == e.Block && e.End > s.End ? s.Block : -1;
}

int DecodeHexMetaBlock(vcl::TForm* form, upgradeTool& engine, int s, const std::vector<HexStruct>& records) {
  if (s < 0) return 1;
  std::vector<uint8_t> bytes;
  for (size_t k = static_cast<size_t>(s); k < records.size() && k <= static_cast<size_t>(s) + 4; ++k)
    for (int i = 0; i < records[k].Length && bytes.size() < 512; ++i) bytes.push_back(records[k].Data[i]);
  const int m = FindLastMarker(bytes, HexEndMarker());
  if (m < 27) return 1;
  ReadMetaFields(bytes.data() + m - 27, false, engine.ImageInfo);
  UpgradePage page(form);
  ShowMetaBlock(page, engine.ImageInfo);
  return 0;
}

void HexImageTotals(vcl::TStringGrid* grid, int rowBytes, int32_t& length10, uint16_t& crc10, int32_t& length20,
                    uint16_t& crc20) {
  length10 = length20 = 0;
  crc10 = crc20 = 0xFFFF;
  ProgramBlock block;
  for (int r = 1; ReadGridBlockData(r, block, grid, rowBytes) == 0; ++r) {
    const uint8_t* data = block.Data.data();
    length10 += rowBytes;
    crc10 = Crc16ModbusFrom(data, rowBytes, static_cast<uint8_t>(crc10), static_cast<uint8_t>(crc10 >> 8));
    if (TextToInt(grid->Cell(0, r)) != 0) {
      length20 += rowBytes;
      crc20 = Crc16ModbusFrom(data, rowBytes, static_cast<uint8_t>(crc20), static_cast<uint8_t>(crc20 >> 8));
    }
  }
}

int LoadHexFile(vcl::TForm* form, upgradeTool& engine) {
  UpgradePage page(form);
  const Refusal refuse{page};
  if (RefuseWithoutMarkers(page)) return 1;
  if (!page.Grid) return refuse("The Upgrade page has no Grid_HEX");

  std::string text;
  const std::string path = page.HexPath ? page.HexPath->Text.Get() : std::string();
  if (!ReadImageFile(path, text)) return refuse("Cannot read the file " + path);

  // Reading: every data record in file order, at the extended address in force.
  const std::vector<std::string_view> lines = SplitLines(text);
  std::vector<HexStruct> records;
  records.reserve(lines.size());  // one move-free pass: a record is 520 bytes
  uint32_t extended = 0;
  for (std::string_view line : lines) {
    if (line.empty() || line[0] != ':') continue;
    if (HexRecordChecksumBad(line)) {
      LogLineRed(page.UpgradeLog, "CheckSUM Error: " + ReadHexAddressField(line));
      return 1;
    }
    const int n = ParseHexByte(line.substr(1));
    if (line.size() < 11 + 2 * static_cast<size_t>(n))
      return refuse("Record Length Error: " + ReadHexAddressField(line));
    const std::string field = ReadHexAddressField(line);
    if (!std::all_of(field.begin(), field.end(), [](char c) { return HexDigit(c) >= 0; }))
      return refuse("Address Error: " + field);
    const uint32_t address = static_cast<uint32_t>(TextToInt("0x" + field));
    const int type = ParseHexByte(line.substr(7));
    if (type == 1) break;
    if (type == 0) {
      records.emplace_back();
      ParseHexDataRecord(records.back(), line);
      records.back().Address = address + extended;
    } else if (type == 2 || type == 4) {
      uint32_t v = 0;
      for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<uint32_t>(ParseHexByte(line.substr(9 + 2 * i, 2)));
      extended = type == 2 ? v << 4 : v << 16;
    }
  }

  const int s = FindHexMetaBlock(records);
  if (s < 0 || DecodeHexMetaBlock(form, engine, s, records)) {
    ShowNoMetaBlock();
    return 1;
  }
  HexInfo& info = engine.ImageInfo;

  // Staging: the rows of the program size from the start address, up to the last byte of the
  // records that start below the stated stop.
  const uint32_t start = AddressFromText(info.StartAddressText);
  const uint32_t statedStop = AddressFromText(info.StopAddressText);
  // Address 0 cannot be programmed: a row there reads as the end of the image, and a device asking
  // for address 0 again means it asks for nothing.
  if (start == 0)
    return refuse("Image refused: it starts at address 0x00000000. A first row at address 0 reads as an empty "
                  "image and the bootloader takes address 0 as no request; link the image above address 0");
  uint32_t stop = 0;
  bool anyBelow = false;
  for (const HexStruct& r : records)
    if (r.Address < statedStop && (!anyBelow || r.Address > stop)) {
      stop = r.Address;
      anyBelow = true;
    }
  if (stop == 0) return refuse("Image refused: no record starts above 0 and below the stop address " + info.StopAddressText);
  if (stop < start)
    return refuse("Image refused: the last record below the stop address (0x" + Hex8(stop) +
                  ") lies below the start address " + info.StartAddressText);
  const uint8_t fill = static_cast<uint8_t>(AddressFromText(info.FillValueText) & 0xFF);
  const int rowBytes = info.ProgramSize >= 64 ? info.ProgramSize : 32;

  // Addressing unit: the first pair of records in which the first reaches the next one above it.
  size_t pair = records.size();
  for (size_t i = 0; i + 1 < records.size(); ++i) {
    const int64_t d = static_cast<int64_t>(records[i + 1].Address) - static_cast<int64_t>(records[i].Address);
    if (d > 0 && records[i].Length >= d) {
      pair = i;
      break;
    }
  }
  if (pair == records.size())
    return refuse("Image refused: no record reaches the next one, so the address unit is unknown");
  const uint32_t ratio =
      static_cast<uint32_t>(records[pair].Length) / (records[pair + 1].Address - records[pair].Address);
  // A row steps by its bytes in address units; the record length plays no part.
  if (rowBytes % ratio != 0)
    return refuse("Image refused: rows of " + std::to_string(rowBytes) + " bytes do not hold whole addresses of " +
                  std::to_string(ratio) + " bytes");
  const uint32_t rowStep = static_cast<uint32_t>(rowBytes) / ratio;

  // The rows run to the last address a staged record fills, so a record that ends past the row of
  // its first byte is staged whole.
  uint64_t last = stop;
  for (const HexStruct& r : records)
    if (r.Address <= stop && r.Length > 0)
      last = std::max<uint64_t>(last, static_cast<uint64_t>(r.Address) + static_cast<uint64_t>(r.Length - 1) / ratio);
  if (last > 0xFFFFFFFFu)
    return refuse("Image refused: a record below the stop address runs past the address 0xFFFFFFFF");
  const uint64_t rows64 = (last - start) / rowStep + 1;
  if (rows64 * static_cast<uint64_t>(rowBytes) > kMaxStagedBytes)
    return refuse("Image refused: addresses " + info.StartAddressText + " to 0x" + Hex8(static_cast<uint32_t>(last)) +
                  " span more than 16 MiB");
  const int rows = static_cast<int>(rows64);
  std::vector<uint8_t> buffer(static_cast<size_t>(rows) * static_cast<size_t>(rowBytes), fill);

  // Each record's bytes from the start address on go where its address says; records that give
  // one address two different values leave no right image to stage.
  std::vector<size_t> order(records.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return records[a].Address < records[b].Address; });
  uint64_t filledTo = 0;  // buffer offset up to which staged records have written
  for (size_t i : order) {
    const HexStruct& r = records[i];
    if (r.Address > stop || r.Length <= 0) continue;
    const uint64_t first = static_cast<uint64_t>(r.Address) * ratio;
    const uint64_t end = first + static_cast<uint64_t>(r.Length);
    const uint64_t base = static_cast<uint64_t>(start) * ratio;
    if (end <= base) continue;
    const uint64_t from = std::max(first, base);
    const uint8_t* bytes = r.Data + (from - first);
    const size_t at = static_cast<size_t>(from - base);
    if (at >= buffer.size()) continue;
    const size_t count = std::min(static_cast<size_t>(end - from), buffer.size() - at);
    if (at < filledTo) {
      const size_t overlap = std::min<size_t>(count, static_cast<size_t>(filledTo - at));
      if (std::memcmp(buffer.data() + at, bytes, overlap) != 0)
        return refuse("Image refused: records overlapping at 0x" + Hex8(static_cast<uint32_t>(from / ratio)) +
                      " hold different bytes");
    }
    std::memcpy(buffer.data() + at, bytes, count);
    filledTo = std::max<uint64_t>(filledTo, at + count);
  }

  // Empty blocks: W - 1 cells of "FF" from a row's first data cell on, across the rows below;
  // cells past the last row read blank. One backward pass counts the run of FF at every cell.
  const int window = std::max(info.EraseSize, 128);
  std::vector<bool> empty(static_cast<size_t>(rows) + 1, false);
  {
    int run = 0;
    for (int64_t p = static_cast<int64_t>(rows) * rowBytes - 1; p >= 0; --p) {
      run = buffer[static_cast<size_t>(p)] == 0xFF ? run + 1 : 0;
      if (p % rowBytes == 0 && run >= window - 1) empty[static_cast<size_t>(p / rowBytes) + 1] = true;
    }
  }

  vcl::TStringGrid* grid = page.Grid;
  static const char kDigits[] = "0123456789ABCDEF";
  std::string cell(2, '0');
  for (int r = 1; r <= rows; ++r) {
    grid->Cells[0][r] = empty[static_cast<size_t>(r)] ? std::string() : std::to_string(r);
    grid->Cells[1][r] = Hex8(static_cast<uint32_t>(start + static_cast<uint64_t>(r - 1) * rowStep));
    const uint8_t* data = buffer.data() + static_cast<size_t>(r - 1) * static_cast<size_t>(rowBytes);
    for (int i = 0; i < rowBytes; ++i) {
      cell[0] = kDigits[data[i] >> 4];
      cell[1] = kDigits[data[i] & 0xF];
      grid->SetCell(i + 2, r, cell);
    }
  }
  grid->ClearRow(rows + 1);  // the blank row that ends the image
  grid->RowCount = rows + 2;
  grid->ColCount = rowBytes + 3;
  buffer = {};

  int32_t length10 = 0, length20 = 0;
  uint16_t crc10 = 0xFFFF, crc20 = 0xFFFF;
  HexImageTotals(grid, rowBytes, length10, crc10, length20, crc20);
  LogLine(page.UpgradeLog, "Hex Length: " + std::to_string(length10) + "(0x10) / " + std::to_string(length20) + "(0x20)");
  LogLine(page.UpgradeLog, "Hex SUM CRC: 0x" + Hex4(crc10) + "(0x10) / " + Hex4(crc20) + "(0x20)");
  info.Length10 = length10;
  info.Crc10 = crc10;
  info.Length20 = length20;
  info.Crc20 = crc20;
  return 0;
}
