/*
 * Finds and decodes the meta block carried in a firmware image. The markers come from the
 * installation settings, and BinMarker derives the BIN pair from them. BlocksOf wraps HEX records
 * as ImageBlock views. FindMarker scans all block bytes as one stream to find where a marker ends.
 * CollectBlockBytes gathers bytes from a starting block, FindLastMarker locates the end marker in
 * them, and ReadMetaFields decodes the 27 field bytes at fixed offsets in either byte order.
 * ShowMetaBlock then writes the result to the labels, Combo_Delay and List_Event.
 */
#include "upgrade/MetaBlock.h"

#include <algorithm>

#include "common/InstallationSettings.h"
#include "common/LogView.h"
#include "upgrade/ImageGrid.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

const std::vector<uint8_t>& HexStartMarker() { return Installation().MetaStartMarker; }
const std::vector<uint8_t>& HexEndMarker() { return Installation().MetaEndMarker; }

std::vector<uint8_t> BinMarker(const std::vector<uint8_t>& m) {
  // Markers shorter than 6 bytes give an empty vector, which FindMarker and FindLastMarker treat
  // as no match.
  if (m.size() < 6) return {};
  // Adjacent pairs are swapped and the seventh byte is dropped: {a,b,c,d,e,f,g} becomes
  // {b,a,d,c,f,e}.
  return {m[1], m[0], m[3], m[2], m[5], m[4]};
}

int RefuseWithoutMarkers(UpgradePage& page) {
  // Each marker must be exactly 7 bytes; unset settings are empty and fail this check.
  if (HexStartMarker().size() == 7 && HexEndMarker().size() == 7) return 0;
  // Without the installation's own markers no image could be read, and an invented pair would
  // reach the devices as unlock payloads.
  const std::string text =
      "Meta block markers not set: set MetaStartMarker and MetaEndMarker (14 hex digits each) in " +
      std::string(kInstallationFile);
  LogLineRed(page.UpgradeLog, text);
  vcl::ShowMessage(text);
  return 1;
}

std::vector<ImageBlock> BlocksOf(const std::vector<HexStruct>& blocks) {
  std::vector<ImageBlock> views;
  views.reserve(blocks.size());
  // Each view points at the HexStruct's bytes instead of copying them, and Length is clamped to 0
  // to 512.
  for (const HexStruct& b : blocks) views.push_back({b.Address, b.Data, std::clamp(b.Length, 0, 512)});
  return views;
}

MarkerMatch FindMarker(std::span<const ImageBlock> blocks, const std::vector<uint8_t>& marker) {
  // An empty marker would make marker[0] out of range, so it returns "no match" at once.
  if (marker.empty()) return {};
  size_t count = 0;
  uint64_t position = 0;
  for (size_t k = 0; k < blocks.size(); ++k) {
    const ImageBlock& b = blocks[k];
    const int length = std::clamp(b.Length, 0, 512);
    for (int i = 0; i < length; ++i) {
      const uint8_t byte = b.Data[i];
      // Positions count from 1, so End is the count of stream bytes up to and including the
      // marker's last byte.
      ++position;
      if (byte == marker[count]) ++count;
      else count = byte == marker[0] ? 1 : 0;
      if (count == marker.size()) {
        if (k > 0) return {static_cast<int>(k), position};
        count = 0;  // a match in the first block does not count; look on afresh
      }
    }
  }
  // Block 0 here means "not found", since a real match in block 0 is skipped.
  return {};
}

int FindMarkerEnd(const std::vector<HexStruct>& blocks, const std::vector<uint8_t>& marker) {
  return FindMarker(BlocksOf(blocks), marker).Block;
}

std::vector<uint8_t> CollectBlockBytes(std::span<const ImageBlock> blocks, int s, size_t last, size_t limit) {
  std::vector<uint8_t> bytes;
  if (s < 0) return bytes;
  // The copy stops at `last`, at the end of the blocks, or at `limit`. The final block may be cut:
  // a limit of 34 with 16-byte blocks gives 16 + 16 + 2 bytes.
  for (size_t k = static_cast<size_t>(s); k < blocks.size() && k <= last && bytes.size() < limit; ++k) {
    const size_t n = std::min(static_cast<size_t>(std::clamp(blocks[k].Length, 0, 512)), limit - bytes.size());
    bytes.insert(bytes.end(), blocks[k].Data, blocks[k].Data + n);
  }
  return bytes;
}

int FindLastMarker(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& marker) {
  if (marker.empty() || bytes.size() < marker.size()) return -1;
  // Starts are tried from the highest downwards: 10 bytes and a 7-byte marker try 3, 2, 1, 0.
  for (size_t p = bytes.size() - marker.size() + 1; p-- > 0;)
    if (std::equal(marker.begin(), marker.end(), bytes.begin() + static_cast<std::ptrdiff_t>(p)))
      return static_cast<int>(p);
  return -1;
}

namespace {

// "0x" and the bytes most significant first.
std::string FieldText(const uint8_t* f, int count, bool bigEndian) {
  // At most 4 bytes fit, and the callers pass counts of 1, 2 and 4.
  uint8_t ordered[4];
  // Little-endian fields are reversed for display: bytes 34 12 give "0x1234".
  for (int i = 0; i < count; ++i) ordered[i] = bigEndian ? f[i] : f[count - 1 - i];
  return HexText(ordered, count);
}

uint32_t FieldValue(const uint8_t* f, int count, bool bigEndian) {
  uint32_t v = 0;
  // Same byte order as FieldText, accumulated as a number.
  for (int i = 0; i < count; ++i) v = (v << 8) | (bigEndian ? f[i] : f[count - 1 - i]);
  return v;
}

}  // namespace

void ReadMetaFields(const uint8_t* f, bool be, HexInfo& info) {
  // Versions: HEX images keep minor before major, BIN images major before minor.
  const int major = be ? 0 : 1, minor = be ? 1 : 0;
  info.MetaVersionMajor = f[0 + major];
  info.MetaVersionMinor = f[0 + minor];
  // Field offsets: 0-1 meta version, 2-5 product ID, 6 processor, 7-8 hardware, 9-10 software,
  // 11-12 baud rate, 13-16 start, 17-20 stop, 21 erase size, 22 program size, 23 frame delay, 24
  // fill value, 25-26 checksum: 27 bytes in all.
  info.ProductIdText = FieldText(f + 2, 4, be);
  info.Processor = f[6];
  info.HwMajor = f[7 + major];
  info.HwMinor = f[7 + minor];
  info.SwMajor = f[9 + major];
  info.SwMinor = f[9 + minor];
  info.ImageBaudRate = static_cast<int32_t>(FieldValue(f + 11, 2, be));
  info.StartAddressText = FieldText(f + 13, 4, be);
  info.StopAddressText = FieldText(f + 17, 4, be);
  info.EraseSize = f[21];
  info.ProgramSize = f[22];
  info.FrameDelay = f[23];
  info.FillValueText = FieldText(f + 24, 1, be);
  info.ChecksumText = FieldText(f + 25, 2, be);
}

void ShowMetaBlock(UpgradePage& page, const HexInfo& info) {
  const std::string metaVersion = FormatVersion(info.MetaVersionMajor, info.MetaVersionMinor);
  // The product ID is shown in signed decimal, parsed from its "0x" text: "0x000000FF" shows as
  // "255".
  const std::string productId = std::to_string(static_cast<int32_t>(AddressFromText(info.ProductIdText)));
  const std::string processor = std::to_string(info.Processor);
  const std::string hw = FormatVersion(info.HwMajor, info.HwMinor);
  const std::string sw = FormatVersion(info.SwMajor, info.SwMinor);
  const std::string erase = std::to_string(info.EraseSize);
  const std::string baud = std::to_string(info.ImageBaudRate);
  const std::string program = std::to_string(info.ProgramSize);
  const std::pair<vcl::TLabel*, std::string> shown[] = {
      {page.MetaVersion, metaVersion},       {page.ProductId, productId},   {page.Processor, processor},
      {page.HwVersion, hw},                  {page.SwVersion, sw},          {page.StartAddress, info.StartAddressText},
      {page.StopAddress, info.StopAddressText}, {page.EraseSize, erase},    {page.FillValue, info.FillValueText},
      {page.Checksum, info.ChecksumText},    {page.BaudRate, baud},         {page.ProgramSize, program}};
  for (const auto& [label, text] : shown)
    if (label) label->Caption = text;
  if (page.Delay) page.Delay->Text = std::to_string(info.FrameDelay);
  // The logged delay is read back from Combo_Delay after it is set. Without the combo, the image's
  // own frame delay is logged.
  const std::string delay = page.Delay ? page.Delay->Text.Get() : std::to_string(info.FrameDelay);

  // The load dump goes to List_Event, not to the upgrade log.
  vcl::TRichEdit* log = page.EventLog;
  LogLine(log, "||----------------------------------Load Hex File-------------------------------||");
  LogLine(log, "MetaBlock Version: " + metaVersion);
  LogLine(log, "Product ID: " + productId);
  LogLine(log, "Processor: " + processor);
  LogLine(log, "Hardware Version: " + hw);
  LogLine(log, "Software Version: " + sw);
  LogLine(log, "Start Address: " + info.StartAddressText);
  LogLine(log, "Stop Address: " + info.StopAddressText);
  LogLine(log, "Erase Size: " + erase);
  LogLine(log, "Fill Value: " + info.FillValueText);
  LogLine(log, "Checksum: " + info.ChecksumText);
  LogLine(log, "Baud Rate: " + baud);
  LogLine(log, "Program Size: " + program);
  LogLine(log, "Delay: " + delay);
}

void ShowNoMetaBlock() { vcl::ShowMessage("No Meta Block"); }
