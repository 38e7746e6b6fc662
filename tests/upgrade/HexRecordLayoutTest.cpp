// Intel HEX images made at test time by writers nobody here wrote (srecord's srec_cat and Debian's
// python3-intelhex) with records of any length, aligned or not, and images whose data begins in the
// middle of a row: each stages the file's exact bytes at their own addresses, rows stepping by the
// row size whatever the records' length. Without the writers the test fails naming the package.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "PeerPrograms.h"
#include "UpgradeFixture.h"

namespace {

using imagetest::Meta;
using imagetest::ReferenceCrc;
using imagetest::RunProgram;
using upgradetest::UpgradeWindowTest;

enum class Writer { SrecCat, SrecCatAligned, IntelHex };

struct LayoutCase {
  const char* Name;
  Writer By;
  uint32_t Base;      // where the file's first byte lies
  int32_t StartShift; // the meta block's start address minus Base
  size_t Size;
  int RecordBytes;
  uint8_t ProgramSize;
  int32_t StopShift = 0;  // the stated stop minus the address after the file's last byte
};
void PrintTo(const LayoutCase& c, std::ostream* o) { *o << c.Name; }

std::string HexNumber(uint32_t v) {
  char s[16];
  std::snprintf(s, sizeof s, "0x%X", v);
  return s;
}

constexpr const char* kIntelHexWrite =
    "import sys\n"
    "from intelhex import IntelHex\n"
    "ih = IntelHex()\n"
    "ih.loadbin(sys.argv[1], offset=int(sys.argv[3], 0))\n"
    "ih.write_hex_file(sys.argv[2], byte_count=int(sys.argv[4]))\n";

class HexRecordLayout : public UpgradeWindowTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // Writes `raw` at `base` as Intel HEX with the case's writer; the file's path, "" on failure.
  std::string WriteHex(const LayoutCase& c, const std::string& raw) {
    const std::string hex = Files.Path() + "/made.hex";
    const std::string base = HexNumber(c.Base), count = std::to_string(c.RecordBytes);
    std::vector<std::string> args;
    if (c.By == Writer::IntelHex) {
      if (RunProgram({imagetest::kPython, "-c", "import intelhex"}) != 0) {
        ADD_FAILURE() << imagetest::kPython << " cannot import intelhex: install Debian's python3-intelhex";
        return "";
      }
      args = {imagetest::kPython, "-c", kIntelHexWrite, raw, hex, base, count};
    } else {
      args = {imagetest::kSrecCat, raw, "-binary", "-offset", base, "-o", hex, "-intel", "-output_block_size", count};
      if (c.By == Writer::SrecCatAligned) args.push_back("-output_block_alignment");
    }
    if (RunProgram(args) != 0) {
      ADD_FAILURE() << args[0] << " failed or is missing: install srecord and python3-intelhex (tools/install-deps.sh)";
      return "";
    }
    return hex;
  }
};

TEST_P(HexRecordLayout, StagesTheFileBytesAtTheirAddresses) {
  const LayoutCase& c = GetParam();
  Meta m;
  m.Program = c.ProgramSize;
  m.Start = c.Base + static_cast<uint32_t>(c.StartShift);
  m.Stop = c.Base + static_cast<uint32_t>(static_cast<int64_t>(c.Size) + c.StopShift);
  std::vector<uint8_t> image = imagetest::RandomBytes(c.Size, 600 + c.RecordBytes + c.ProgramSize);
  const std::vector<uint8_t> block = imagetest::MetaBlock(m, false);
  std::copy(block.begin(), block.end(), image.begin() + 300);
  const std::string hex = WriteHex(c, Write("raw.bin", image));
  ASSERT_FALSE(hex.empty());

  C<vcl::TEdit>("Edit_HEXPath")->Text = hex;
  ASSERT_EQ(LoadHexFile(F, Engine()), 0) << (UpgradeLog().empty() ? "" : UpgradeLog().back());

  // Rows from the start address to the file's last byte, but none from the stated stop on, each
  // holding the file's bytes at its addresses and the fill value where the file has none.
  const int rowBytes = c.ProgramSize >= 64 ? c.ProgramSize : 32;
  const uint32_t last = std::min(c.Base + static_cast<uint32_t>(c.Size) - 1, m.Stop - 1);
  const int rows = static_cast<int>((last - m.Start) / static_cast<uint32_t>(rowBytes)) + 1;
  ASSERT_EQ(Grid()->RowCount.Get(), rows + 2);
  ASSERT_EQ(Grid()->ColCount.Get(), rowBytes + 3);
  std::vector<uint8_t> staged, numbered;
  for (int r = 1; r <= rows; ++r) {
    const uint32_t address = m.Start + static_cast<uint32_t>(rowBytes) * static_cast<uint32_t>(r - 1);
    char text[12];
    std::snprintf(text, sizeof text, "%08X", address);
    ASSERT_EQ(Cell(1, r), text) << "row " << r;
    std::vector<uint8_t> want(static_cast<size_t>(rowBytes), m.Fill);
    for (int i = 0; i < rowBytes; ++i) {
      const int64_t at = static_cast<int64_t>(address) + i - c.Base;
      if (at >= 0 && at < static_cast<int64_t>(c.Size)) want[static_cast<size_t>(i)] = image[static_cast<size_t>(at)];
    }
    ASSERT_EQ(RowData(r, rowBytes), want) << "row " << r;
    staged.insert(staged.end(), want.begin(), want.end());
    if (!Cell(0, r).empty()) numbered.insert(numbered.end(), want.begin(), want.end());
  }
  EXPECT_EQ(Cell(1, rows + 1), "");
  const HexInfo& info = Engine().ImageInfo;
  EXPECT_EQ(info.Length10, rows * rowBytes);
  EXPECT_EQ(info.Crc10, ReferenceCrc(staged.data(), staged.size()));
  EXPECT_EQ(info.Length20, static_cast<int>(numbered.size()));
  EXPECT_EQ(info.Crc20, ReferenceCrc(numbered.data(), numbered.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexRecordLayout,
    ::testing::Values(
        LayoutCase{"srec8", Writer::SrecCat, 0x08000000, 0, 4096, 8, 32},
        LayoutCase{"srec12", Writer::SrecCat, 0x08000000, 0, 4096, 12, 32},
        LayoutCase{"srec16_program200", Writer::SrecCat, 0x08000000, 0, 4000, 16, 200},
        LayoutCase{"srec16_program255", Writer::SrecCat, 0x08000000, 0, 5000, 16, 255},
        LayoutCase{"srec32_program64", Writer::SrecCat, 0x00010000, 0, 4096, 32, 64},
        LayoutCase{"srec255_program128", Writer::SrecCat, 0x08000000, 0, 5000, 255, 128},
        LayoutCase{"srec255_program255_across64KiB", Writer::SrecCat, 0x0001F000, 0, 9000, 255, 255},
        LayoutCase{"srecAligned12_oddBase", Writer::SrecCatAligned, 0x08000007, 0, 4096, 12, 32},
        LayoutCase{"srecAligned16_program200", Writer::SrecCatAligned, 0x0800000B, 0, 4000, 16, 200},
        LayoutCase{"srecAligned32_program255", Writer::SrecCatAligned, 0x08000005, 0, 6000, 32, 255},
        // The data begins 24 bytes into the first row, or the start address cuts a record in two.
        LayoutCase{"dataStartsMidRow", Writer::SrecCat, 0x08000018, -24, 4096, 16, 32},
        LayoutCase{"startInsideARecord", Writer::SrecCat, 0x08000000, 8, 4096, 16, 64},
        LayoutCase{"intelhex12_program200", Writer::IntelHex, 0x08000000, 0, 4096, 12, 200},
        LayoutCase{"intelhex255_program64", Writer::IntelHex, 0x00004000, 0, 5000, 255, 64},
        // The stated stop inside the long last record (which starts 4845 bytes in): the record is
        // staged whole in the rows below the stop, and no row starts at or above it.
        LayoutCase{"srec255_program128_stopInsideLastRecord", Writer::SrecCat, 0x08000000, 0, 5000, 255, 128, -130},
        LayoutCase{"srec255_program64_stopOnARowStart", Writer::SrecCat, 0x08000000, 0, 5000, 255, 64, -72},
        LayoutCase{"srec255_program32_stopAfterTheRecordsFirstRow", Writer::SrecCat, 0x08000000, 0, 5000, 255, 32, -100},
        LayoutCase{"intelhex255_program64_stopInsideLastRecord", Writer::IntelHex, 0x00004000, 0, 5000, 255, 64, -100}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
