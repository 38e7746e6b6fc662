#include "upgrade/HexImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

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

int FindHexMetaBlock(std::span<const ImageBlock> records) {
  const MarkerMatch e = FindMarker(records, HexEndMarker());
  const MarkerMatch s = FindMarker(records, HexStartMarker());
  if (s.Block < e.Block && e.Block <= s.Block + 4) return s.Block;
  // A record long enough to hold the whole meta block (up to 255 bytes) holds both markers.
  return s.Block > 0 && s.Block == e.Block && e.End > s.End ? s.Block : -1;
}

int FindHexMetaBlock(const std::vector<HexStruct>& records) { return FindHexMetaBlock(BlocksOf(records)); }

int DecodeHexMetaBlock(vcl::TForm* form, upgradeTool& engine, int s, std::span<const ImageBlock> records) {
  if (s < 0) return 1;
  const std::vector<uint8_t> bytes = CollectBlockBytes(records, s, static_cast<size_t>(s) + 4, 512);
  const int m = FindLastMarker(bytes, HexEndMarker());
  if (m < 27) return 1;
  ReadMetaFields(bytes.data() + m - 27, false, engine.ImageInfo);
  UpgradePage page(form);
  ShowMetaBlock(page, engine.ImageInfo);
  return 0;
}

int DecodeHexMetaBlock(vcl::TForm* form, upgradeTool& engine, int s, const std::vector<HexStruct>& records) {
  return DecodeHexMetaBlock(form, engine, s, BlocksOf(records));
}

namespace {

// The totals as rows are added in grid order.
struct HexTotals {
  int32_t Length10 = 0, Length20 = 0;
  uint16_t Crc10 = 0xFFFF, Crc20 = 0xFFFF;
  void Add(const uint8_t* data, int rowBytes, bool numbered) {
    Length10 += rowBytes;
    Crc10 = Crc16ModbusFrom(data, rowBytes, static_cast<uint8_t>(Crc10), static_cast<uint8_t>(Crc10 >> 8));
    if (!numbered) return;
    Length20 += rowBytes;
    Crc20 = Crc16ModbusFrom(data, rowBytes, static_cast<uint8_t>(Crc20), static_cast<uint8_t>(Crc20 >> 8));
  }
};

// The data records as read: their bytes in one store, each record a view into it, so a record
// costs its own bytes and a view, whatever its length.
struct RecordList {
  std::vector<uint8_t> Bytes;
  std::vector<ImageBlock> Records;
};

// One record line's digit pairs from character 1, as HexRecordChecksumBad and ParseHexByte read
// them (a digit that is not hexadecimal reads as 0, a pair the line's end cuts short as its one
// digit); their count in `count`.
void ReadPairs(std::string_view line, uint8_t (&pairs)[kHexRecordPairs], size_t& count) {
  count = 0;
  for (size_t p = 1; count < kHexRecordPairs && p < line.size() && line[p] != '\n'; p += 2) {
    if (p + 1 < line.size()) {
      const int hi = HexDigit(line[p]), lo = HexDigit(line[p + 1]);
      pairs[count++] = hi >= 0 && lo >= 0 ? static_cast<uint8_t>(hi * 16 + lo) : 0;
    } else {
      pairs[count++] = static_cast<uint8_t>(std::max(HexDigit(line[p]), 0));
    }
  }
}

// Reads one line (CR before its line feed dropped) into the record list. 1 when the load ends with
// a refusal (logged), 0 to go on; `ended` is set by the end-of-file record.
int ReadRecordLine(std::string_view whole, RecordList& list, uint32_t& extended, bool& ended, const Refusal& refuse,
                   UpgradePage& page) {
  uint8_t pairs[kHexRecordPairs];
  // A line longer than the longest record comes in pieces; each piece is a line of its own.
  for (bool first = true; first || !whole.empty(); first = false) {
    const std::string_view line = whole.substr(0, kHexLineLimit);
    whole.remove_prefix(line.size());
    if (line.empty() || line[0] != ':') continue;
    size_t count = 0;
    ReadPairs(line, pairs, count);
    int sum = 0;
    for (size_t i = 0; i + 1 < count; ++i) sum += pairs[i];
    if (count == 0 || pairs[count - 1] != (256 - sum % 256) % 256) {
      LogLineRed(page.UpgradeLog, "CheckSUM Error: " + ReadHexAddressField(line));
      return 1;
    }
    const int n = pairs[0];
    if (line.size() < 11 + 2 * static_cast<size_t>(n)) return refuse("Record Length Error: " + ReadHexAddressField(line));
    const std::string_view field = line.substr(3, 4);
    if (field.size() < 4 || !std::all_of(field.begin(), field.end(), [](char c) { return HexDigit(c) >= 0; }))
      return refuse("Address Error: " + std::string(field));
    const uint32_t address = static_cast<uint32_t>(pairs[1]) << 8 | pairs[2];
    const int type = pairs[3];
    if (type == 1) {
      ended = true;
      return 0;
    }
    if (type == 0) {
      list.Bytes.insert(list.Bytes.end(), pairs + 4, pairs + 4 + n);
      list.Records.push_back({address + extended, nullptr, n});  // Data set once the store stops growing
    } else if (type == 2 || type == 4) {
      uint32_t v = 0;
      for (int i = 0; i < n; ++i) v = (v << 8) | pairs[4 + i];
      extended = type == 2 ? v << 4 : v << 16;
    }
  }
  return 0;
}

// Reads the file's records in pieces of 64 KiB, so the file's text is never held whole. 1 when the
// load ends (the reason logged), else 0.
int ReadRecords(const std::string& path, RecordList& list, const Refusal& refuse, UpgradePage& page) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return refuse("Cannot read the file " + path);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return refuse("Cannot read the file " + path);
  // Every data byte takes two characters of the file.
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec) list.Bytes.reserve(static_cast<size_t>(std::min<uintmax_t>(size / 2 + 1, uintmax_t{64} << 20)));
  uint32_t extended = 0;
  bool ended = false;
  std::vector<char> chunk(64 * 1024);
  std::string line;  // a line that runs past the end of a chunk
  for (;;) {
    const size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get());
    if (got == 0) {
      if (std::ferror(file.get())) return refuse("Cannot read the file " + path);
      break;
    }
    std::string_view rest(chunk.data(), got);
    while (!ended) {
      const size_t feed = rest.find('\n');
      if (feed == std::string_view::npos) {
        line.append(rest);
        break;
      }
      std::string_view whole = rest.substr(0, feed);
      rest.remove_prefix(feed + 1);
      if (!line.empty()) {
        line.append(whole);
        whole = line;
      }
      if (!whole.empty() && whole.back() == '\r') whole.remove_suffix(1);
      if (ReadRecordLine(whole, list, extended, ended, refuse, page)) return 1;
      line.clear();
    }
    if (ended) break;
  }
  if (!ended && !line.empty()) {
    std::string_view whole = line;
    if (whole.back() == '\r') whole.remove_suffix(1);
    if (ReadRecordLine(whole, list, extended, ended, refuse, page)) return 1;
  }
  const uint8_t* at = list.Bytes.data();
  for (ImageBlock& r : list.Records) {
    r.Data = at;
    at += r.Length;
  }
  return 0;
}

// Two uppercase digits of each byte, written straight into the grid's cells.
void StageRows(vcl::TStringGrid* grid, const std::vector<uint8_t>& buffer, const std::vector<bool>& empty, int rows,
               int rowBytes, uint32_t start, uint32_t rowStep) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string cell(2, '0');
  // Last row and last column first: each row of the grid takes its full width at once.
  for (int r = rows; r >= 1; --r) {
    const uint8_t* data = buffer.data() + static_cast<size_t>(r - 1) * static_cast<size_t>(rowBytes);
    for (int i = rowBytes - 1; i >= 0; --i) {
      cell[0] = kDigits[data[i] >> 4];
      cell[1] = kDigits[data[i] & 0xF];
      grid->SetCell(i + 2, r, cell);
    }
    grid->SetCell(1, r, Hex8(static_cast<uint32_t>(start + static_cast<uint64_t>(r - 1) * rowStep)));
    grid->SetCell(0, r, empty[static_cast<size_t>(r)] ? std::string() : std::to_string(r));
  }
}

}  // namespace

void HexImageTotals(vcl::TStringGrid* grid, int rowBytes, int32_t& length10, uint16_t& crc10, int32_t& length20,
                    uint16_t& crc20) {
  HexTotals totals;
  ProgramBlock block;
  for (int r = 1; ReadGridBlockData(r, block, grid, rowBytes) == 0; ++r)
    totals.Add(block.Data.data(), rowBytes, TextToInt(grid->Cell(0, r)) != 0);
  length10 = totals.Length10;
  crc10 = totals.Crc10;
  length20 = totals.Length20;
  crc20 = totals.Crc20;
}

int LoadHexFile(vcl::TForm* form, upgradeTool& engine) {
  UpgradePage page(form);
  const Refusal refuse{page};
  if (RefuseWithoutMarkers(page)) return 1;
  if (!page.Grid) return refuse("The Upgrade page has no Grid_HEX");

  // Reading: every data record in file order, at the extended address in force.
  const std::string path = page.HexPath ? page.HexPath->Text.Get() : std::string();
  RecordList list;
  if (ReadRecords(path, list, refuse, page)) return 1;
  const std::vector<ImageBlock>& records = list.Records;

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
  for (const ImageBlock& r : records)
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
  // its first byte is staged whole; but no row starts at or above the stated stop, which a
  // bootloader may take as the end of its flash.
  uint64_t last = stop;
  for (const ImageBlock& r : records)
    if (r.Address <= stop && r.Length > 0)
      last = std::max<uint64_t>(last, static_cast<uint64_t>(r.Address) + static_cast<uint64_t>(r.Length - 1) / ratio);
  if (last > 0xFFFFFFFFu)
    return refuse("Image refused: a record below the stop address runs past the address 0xFFFFFFFF");
  last = std::min<uint64_t>(last, static_cast<uint64_t>(statedStop) - 1);
  const uint64_t rows64 = (last - start) / rowStep + 1;
  if (rows64 * static_cast<uint64_t>(rowBytes) > kMaxStagedBytes)
    return refuse("Image refused: addresses " + info.StartAddressText + " to 0x" + Hex8(static_cast<uint32_t>(last)) +
                  " span more than 16 MiB");
  const int rows = static_cast<int>(rows64);
  std::vector<uint8_t> buffer(static_cast<size_t>(rows) * static_cast<size_t>(rowBytes), fill);

  // Each record's bytes from the start address on go where its address says; records that give
  // one address two different values leave no right image to stage.
  std::vector<uint32_t> order;
  const bool inOrder = std::is_sorted(records.begin(), records.end(),
                                      [](const ImageBlock& a, const ImageBlock& b) { return a.Address < b.Address; });
  if (!inOrder) {
    order.resize(records.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return records[a].Address < records[b].Address; });
  }
  const uint64_t base = static_cast<uint64_t>(start) * ratio;
  uint64_t filledTo = 0;  // buffer offset up to which staged records have written
  for (size_t k = 0; k < records.size(); ++k) {
    const ImageBlock& r = records[inOrder ? k : order[k]];
    if (r.Address > stop || r.Length <= 0) continue;
    const uint64_t first = static_cast<uint64_t>(r.Address) * ratio;
    const uint64_t end = first + static_cast<uint64_t>(r.Length);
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
  list = {};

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
  StageRows(grid, buffer, empty, rows, rowBytes, start, rowStep);
  grid->ClearRow(rows + 1);  // the blank row that ends the image
  grid->RowCount = rows + 2;
  grid->ColCount = rowBytes + 3;

  // The totals of the rows just staged, from the bytes their cells show.
  HexTotals totals;
  for (int r = 1; r <= rows; ++r)
    totals.Add(buffer.data() + static_cast<size_t>(r - 1) * static_cast<size_t>(rowBytes), rowBytes,
               !empty[static_cast<size_t>(r)]);
  buffer = {};
  LogLine(page.UpgradeLog, "Hex Length: " + std::to_string(totals.Length10) + "(0x10) / " +
                               std::to_string(totals.Length20) + "(0x20)");
  LogLine(page.UpgradeLog, "Hex SUM CRC: 0x" + Hex4(totals.Crc10) + "(0x10) / " + Hex4(totals.Crc20) + "(0x20)");
  info.Length10 = totals.Length10;
  info.Crc10 = totals.Crc10;
  info.Length20 = totals.Length20;
  info.Crc20 = totals.Crc20;
  return 0;
}
