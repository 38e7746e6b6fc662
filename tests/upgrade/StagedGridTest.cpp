// What a load leaves in Grid_HEX and in the totals, pinned as a digest of every cell (one row past
// the row count included, where a BIN image's partial row lies) for a table of images: a faster
// loader must stage the very same text, row counts and CRCs.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "UpgradeFixture.h"

namespace {

using imagetest::HexWriter;
using imagetest::Meta;
using upgradetest::UpgradeWindowTest;

// FNV-1a over the counts and every cell, each cell closed by a separator.
uint64_t GridDigest(vcl::TStringGrid* grid) {
  // h starts at the 64-bit FNV offset basis; each byte is XORed in and then multiplied by the
  // 64-bit FNV prime.
  uint64_t h = 1469598103934665603ull;
  auto add = [&](const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    // The 0x1F separator after each cell keeps "ab","c" and "a","bc" from hashing alike.
    h = (h ^ 0x1Fu) * 1099511628211ull;
  };
  // The dimensions are hashed first, so equal cell text in a grid of another shape gives another
  // digest.
  add(std::to_string(grid->RowCount.Get()) + "x" + std::to_string(grid->ColCount.Get()));
  for (int r = 0; r <= grid->RowCount.Get(); ++r)
    for (int c = 0; c < grid->ColCount.Get(); ++c) add(grid->Cell(c, r));
  return h;
}

// The Length and Crc fields are copied from HexInfo's 10 and 20 pairs.
struct Staged {
  uint64_t Digest;
  int32_t Length10, Crc10, Length20, Crc20;
};

struct GridCase {
  const char* Name;
  bool Bin;
  // Make runs only inside the test body, so each image, up to 1 MiB, is built just when its case
  // runs.
  std::function<std::vector<uint8_t>()> Make;
  Staged Expected;
};
void PrintTo(const GridCase& c, std::ostream* o) { *o << c.Name; }

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// `size` random bytes at `base` with the meta block at 40, written as records of `recordBytes`;
// `edit` may change the image (runs of FF) and the writer (gaps) before the text is made.
std::vector<uint8_t> HexImageText(uint32_t base, size_t size, size_t recordBytes, Meta m, uint32_t seed,
                                  uint32_t unit = 1, bool segment = false,
                                  const std::function<void(std::vector<uint8_t>&)>& edit = {}, size_t gapAt = 0,
                                  size_t gapLength = 0) {
  // The meta block sits at offset 40, and ImageWithMeta sets Start and Stop on this copy of m
  // only.
  std::vector<uint8_t> image = imagetest::ImageWithMeta(m, base, size, 40, seed, unit);
  // The edit runs after the meta block is written, so an edit reaching offset 40 would overwrite
  // it; FfRuns starts at 4096.
  if (edit) edit(image);
  HexWriter w;
  w.Segment = segment;
  for (size_t at = 0; at < image.size(); at += recordBytes) {
    // A record is skipped when its start offset lies in [gapAt, gapAt + gapLength): with 16-byte
    // records, 20000 to 6000 skips the records from 20000 through 25984, which is 375 records.
    if (gapLength && at >= gapAt && at < gapAt + gapLength) continue;
    const size_t n = std::min(recordBytes, image.size() - at);
    // With unit 2, each 16-byte record advances the address by 8.
    w.Data(base + static_cast<uint32_t>(at / unit),
           std::vector<uint8_t>(image.begin() + static_cast<std::ptrdiff_t>(at),
                                image.begin() + static_cast<std::ptrdiff_t>(at + n)));
  }
  w.End();
  return Bytes(w.Text());
}

Meta WithSizes(uint8_t program, uint8_t erase = 0, uint8_t fill = 0xFF) {
  Meta m;
  m.Program = program;
  m.Erase = erase;
  m.Fill = fill;
  return m;
}

void FfRuns(std::vector<uint8_t>& image) {
  // Runs of 3000 0xFF bytes start at 4096 and every 9000 bytes after it while one fits before the
  // end: a 64 KiB image gets seven, the last at 58096.
  for (size_t at = 4096; at + 3000 < image.size(); at += 9000) std::fill_n(image.begin() + at, 3000, 0xFF);
}

class StagedGrid : public UpgradeWindowTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(StagedGrid, SameCellsAndTotals) {
  const GridCase& c = GetParam();
  const std::vector<uint8_t> file = c.Make();
  ASSERT_EQ(c.Bin ? LoadBin(file) : LoadHex(std::string(file.begin(), file.end())), 0)
      << (UpgradeLog().empty() ? "" : UpgradeLog().back());
  const HexInfo& info = Engine().ImageInfo;
  const Staged got{GridDigest(Grid()), info.Length10, info.Crc10, info.Length20, info.Crc20};
  // The values are printed in the same initializer form as the table's Expected literals.
  char text[160];
  std::snprintf(text, sizeof text, "{0x%016llXull, %d, 0x%04X, %d, 0x%04X}",
                static_cast<unsigned long long>(got.Digest), got.Length10, got.Crc10, got.Length20, got.Crc20);
  EXPECT_EQ(got.Digest, c.Expected.Digest) << text;
  EXPECT_EQ(got.Length10, c.Expected.Length10) << text;
  EXPECT_EQ(got.Crc10, c.Expected.Crc10) << text;
  EXPECT_EQ(got.Length20, c.Expected.Length20) << text;
  EXPECT_EQ(got.Crc20, c.Expected.Crc20) << text;
}

// BIN cases expect Length10 and Crc10 to be 0. The HEX cases with FF runs or gaps expect Length20
// below Length10. For 3 * 512 + 300 bytes, Length20 is 1536: three full 512-byte rows, with the
// 300-byte tail outside that count.
INSTANTIATE_TEST_SUITE_P(
    Cases, StagedGrid,
    ::testing::Values(
        GridCase{"hex1MiB_16ByteRecords", false,
                 [] { return HexImageText(0x08000000, 1u << 20, 16, WithSizes(32), 42); },
                 {0x38D844551A20E4F8ull, 1048576, 0xB5F0, 1048576, 0xB5F0}},
        GridCase{"hex200KiB_32ByteRecords_rows64_erase200_ffRuns", false,
                 [] { return HexImageText(0x00010000, 200u << 10, 32, WithSizes(64, 200), 7, 1, false, FfRuns); },
                 {0x5AB350675B000A40ull, 204800, 0x0766, 143040, 0x3818}},
        GridCase{"hex64KiB_16ByteRecords_rows128_gapFilledFF", false,
                 [] { return HexImageText(0x00020000, 64u << 10, 16, WithSizes(128), 8, 1, false, {}, 20000, 6000); },
                 {0x6C18E65FFC107BCAull, 65536, 0x62A6, 59648, 0x6817}},
        GridCase{"hex64KiB_gapFilled00", false,
                 [] { return HexImageText(0x00030000, 64u << 10, 16, WithSizes(32, 0, 0x00), 9, 1, false, FfRuns, 30000, 8000); },
                 {0x672BFF391A95A7CDull, 65536, 0xA300, 48256, 0x5840}},
        GridCase{"hex16KiB_wordAddressed_rows64", false,
                 [] { return HexImageText(0x00004000, 16u << 10, 16, WithSizes(64), 10, 2); },
                 {0xBBF05963EE477D57ull, 16384, 0xB6BB, 16384, 0xB6BB}},
        GridCase{"hex8KiB_segmentAddresses", false,
                 [] { return HexImageText(0x00010000, 8u << 10, 16, WithSizes(32), 11, 1, true); },
                 {0x16DC6A19961AD609ull, 8192, 0x547B, 8192, 0x547B}},
        GridCase{"bin1MiB", true,
                 [] { Meta m; return imagetest::BinWithMeta(m, 1u << 20, 4096, 43); },
                 {0x46D0E67527C1424Full, 0, 0x0000, 1048576, 0x6F78}},
        GridCase{"bin3RowsAndATail", true,
                 [] { Meta m; return imagetest::BinWithMeta(m, 3 * 512 + 300, 600, 44); },
                 {0x57791B01FB107A70ull, 0, 0x0000, 1536, 0xDA3A}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
