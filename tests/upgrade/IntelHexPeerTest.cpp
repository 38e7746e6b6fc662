// Intel HEX files written by a writer nobody here wrote (Debian's python3-intelhex, under Debian's
// own interpreter) from random bytes with a meta block stage to exactly those bytes. Without the
// peer the test fails: it names the package to install.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "PeerPrograms.h"
#include "UpgradeFixture.h"

namespace {

using imagetest::kPython;
using imagetest::Meta;
using imagetest::RunProgram;
using upgradetest::UpgradeWindowTest;

// The raw image at `offset`, written as Intel HEX records of `byteCount` bytes.
constexpr const char* kWriteHex =
    "import sys\n"
    "from intelhex import IntelHex\n"
    "ih = IntelHex()\n"
    "ih.loadbin(sys.argv[1], offset=int(sys.argv[3], 0))\n"
    "ih.write_hex_file(sys.argv[2], byte_count=int(sys.argv[4]))\n";

// Name labels the case in test names and in failure output; Base is both the offset handed to the
// peer and the meta block's start; ProgramSize becomes Meta::Program, which sets the grid's row
// width; MetaAt is the meta block's offset in the raw bytes.
struct PeerCase {
  const char* Name;
  uint32_t Base;
  size_t Size;
  int RecordBytes;
  uint8_t ProgramSize;
  size_t MetaAt;
};
// gtest prints a failing parameter through this overload, so the case appears by its name rather
// than as raw struct bytes.
void PrintTo(const PeerCase& c, std::ostream* o) { *o << c.Name; }

class IntelHexPeer : public UpgradeWindowTest, public ::testing::WithParamInterface<PeerCase> {};

TEST_P(IntelHexPeer, StagesTheBytesItWrote) {
  // The import is checked first, so a missing package fails here with the install hint and not
  // later as a failed write.
  ASSERT_EQ(RunProgram({kPython, "-c", "import intelhex"}), 0)
      << kPython << " cannot import intelhex: install Debian's python3-intelhex (tools/install-deps.sh)";
  const PeerCase& c = GetParam();
  Meta m;
  m.Program = c.ProgramSize;
  // The seed 1234 + RecordBytes gives each case different bytes; ImageWithMeta also sets m.Start
  // to Base and m.Stop to Base + Size.
  const std::vector<uint8_t> image = imagetest::ImageWithMeta(m, c.Base, c.Size, c.MetaAt, 1234 + c.RecordBytes);
  const std::string bin = Write("raw.bin", image);
  const std::string hex = Files.Path() + "/peer.hex";
  char offset[16];
  // The peer script parses this with int(..., 0), which takes the 0x prefix: the first case passes
  // "0x1F800", and 0x1F800 + 4096 = 0x20800 crosses 0x20000, so the peer must write an
  // extended-address record mid-image.
  std::snprintf(offset, sizeof offset, "0x%X", c.Base);
  ASSERT_EQ(RunProgram({kPython, "-c", kWriteHex, bin, hex, offset, std::to_string(c.RecordBytes)}), 0);

  C<vcl::TEdit>("Edit_HEXPath")->Text = hex;
  ASSERT_EQ(LoadHexFile(F, Engine()), 0) << (UpgradeLog().empty() ? "" : UpgradeLog().back());
  // Rows are ProgramSize bytes wide from 64 up and 32 bytes wide otherwise: 4096 / 32 = 128 rows,
  // 8192 / 128 = 64, 2048 / 64 = 32.
  const int rowBytes = c.ProgramSize >= 64 ? c.ProgramSize : 32;
  const int rows = static_cast<int>(c.Size) / rowBytes;
  // Row 0 is not data, rows 1 to rows hold the image, and one more row follows with an empty
  // address cell.
  ASSERT_EQ(Grid()->RowCount.Get(), rows + 2);
  for (int r = 1; r <= rows; ++r) {
    char address[12];
    // Row r starts (r - 1) row widths past Base: in the first case, row 2 is 0x1F800 + 32 =
    // "0001F820".
    std::snprintf(address, sizeof address, "%08X", c.Base + static_cast<uint32_t>(rowBytes * (r - 1)));
    ASSERT_EQ(Cell(1, r), address);
    ASSERT_EQ(Cell(0, r), std::to_string(r));
    ASSERT_EQ(RowData(r, rowBytes), std::vector<uint8_t>(image.begin() + rowBytes * (r - 1), image.begin() + rowBytes * r))
        << "row " << r;
  }
  EXPECT_EQ(Cell(1, rows + 1), "");
  // The CRC runs over the whole raw image from 0xFFFF, and both staged CRCs must equal it.
  const uint16_t crc = imagetest::ReferenceCrc(image.data(), image.size());
  EXPECT_EQ(Engine().ImageInfo.Length10, static_cast<int>(c.Size));
  EXPECT_EQ(Engine().ImageInfo.Crc10, crc);
  EXPECT_EQ(Engine().ImageInfo.Crc20, crc);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntelHexPeer,
                         ::testing::Values(PeerCase{"across64KiB_16ByteRecords", 0x0001F800, 4096, 16, 32, 200},
                                           PeerCase{"highAddress_32ByteRecords", 0x08000000, 8192, 32, 128, 100},
                                           PeerCase{"lowAddress_rows64", 0x00000100, 2048, 16, 64, 1000}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
