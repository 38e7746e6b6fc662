// BIN images loaded into the Upgrade page of the window from the form files: 512-byte rows at
// 0x80000000 upward, the big-endian meta block between the 6-byte markers, and the 0x20 totals
// chained row by row.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "UpgradeFixture.h"

namespace {

using imagetest::BinWithMeta;
using imagetest::Meta;
using imagetest::ReferenceCrc;
using upgradetest::UpgradeWindowTest;

// The chaining of a BIN image: each row from the previous result with its bytes exchanged.
uint16_t ChainedCrc(const std::vector<uint8_t>& bytes, size_t rows) {
  uint16_t crc = 0xFFFF;
  for (size_t r = 0; r < rows; ++r) {
    const uint16_t swapped = static_cast<uint16_t>((crc >> 8) | (crc << 8));
    crc = ReferenceCrc(bytes.data() + 512 * r, 512, swapped);
  }
  return crc;
}

std::string Hex4(uint32_t v) {
  char s[8];
  std::snprintf(s, sizeof s, "%04X", v);
  return s;
}

class BinImage : public UpgradeWindowTest {};

struct RowsCase {
  const char* Name;
  size_t Size;
  size_t MetaAt;
  int Loaded;  // LoadBinFile's result
  int FullRows;
};
void PrintTo(const RowsCase& c, std::ostream* o) { *o << c.Name; }

class BinRows : public BinImage, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(BinRows, FullRowsOnlyAtFixedAddresses) {
  const RowsCase& c = GetParam();
  Meta m;
  const std::vector<uint8_t> file = BinWithMeta(m, c.Size, c.MetaAt, 31);
  Engine().ImageInfo.Length10 = 777;  // a BIN load leaves the 0x10 totals as they were
  Engine().ImageInfo.Crc10 = 0x1357;
  ASSERT_EQ(LoadBin(file), c.Loaded);

  EXPECT_EQ(Grid()->ColCount.Get(), 514);
  EXPECT_EQ(Grid()->RowCount.Get(), c.FullRows + 1);
  for (int n = 1; n <= c.FullRows; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Cell(0, n), std::to_string(n));
    char address[12];
    std::snprintf(address, sizeof address, "%08X", 0x80000000u + 512u * (n - 1));
    EXPECT_EQ(Cell(1, n), address);
    EXPECT_EQ(RowData(n, 512), std::vector<uint8_t>(file.begin() + 512 * (n - 1), file.begin() + 512 * n));
  }
  // The bytes after the last full row sit in the next row's cells, outside the image.
  const int tail = static_cast<int>(c.Size % 512);
  EXPECT_EQ(Cell(0, c.FullRows + 1), "");
  EXPECT_EQ(Cell(1, c.FullRows + 1), "");
  EXPECT_EQ(RowData(c.FullRows + 1, tail), std::vector<uint8_t>(file.end() - tail, file.end()));
  ProgramBlock block;
  EXPECT_EQ(ReadGridBlock(c.FullRows + 1, block, Grid(), 512, "0xF0000000"), 1);

  EXPECT_EQ(Engine().ImageInfo.Length10, 777);
  EXPECT_EQ(Engine().ImageInfo.Crc10, 0x1357);
  if (c.Loaded == 0) {
    const uint16_t crc = ChainedCrc(file, static_cast<size_t>(c.FullRows));
    EXPECT_EQ(Engine().ImageInfo.Length20, 512 * c.FullRows);
    EXPECT_EQ(Engine().ImageInfo.Crc20, crc);
    EXPECT_EQ(UpgradeLog(), (std::vector<std::string>{"Hex Length: " + std::to_string(512 * c.FullRows) + "(0x20)",
                                                      "Hex SUM CRC: 0x" + Hex4(crc) + "(0x20)"}));
    EXPECT_TRUE(Dialogs.Messages().empty());
    // The last row's next address is the fixed stop.
    ASSERT_EQ(ReadGridBlock(c.FullRows, block, Grid(), 512, "0xF0000000"), 0);
    EXPECT_EQ(block.NextAddress, 0xF0000000u);
  } else {
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"No Meta Block"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinRows,
    ::testing::Values(RowsCase{"threeRowsMetaInRow2", 1536, 600, 0, 3},
                      RowsCase{"metaSpanningRows2And3", 1536, 1000, 0, 3},
                      RowsCase{"partialRowAfterTwo", 1300, 520, 0, 2},
                      RowsCase{"thousandBytesIsOneRow", 1000, 600, 1, 1},
                      RowsCase{"metaInTheFirstRowOnly", 1536, 100, 1, 3},
                      RowsCase{"shorterThanARow", 400, 10, 1, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BinImage, MetaFieldsBigEndianMajorFirst) {
  Meta m;
  m.MetaMajor = 2, m.MetaMinor = 5, m.ProductId = 0x00A1B2C3, m.Processor = 11;
  m.HwMajor = 4, m.HwMinor = 1, m.SwMajor = 7, m.SwMinor = 30, m.Baud = 9600;
  m.Start = 0x80000000, m.Stop = 0x80000600, m.Erase = 64, m.Program = 255, m.Delay = 250, m.Fill = 0x00;
  m.Checksum = 0x1234;  // bytes 0x12, 0x34 in file order
  ASSERT_EQ(LoadBin(BinWithMeta(m, 1536, 700, 41)), 0);
  const std::vector<std::pair<const char*, std::string>> labels = {
      {"L_METAVERSION", "2.05"},    {"L_PRODUCTID", "10597059"},   {"L_PROCESSOR", "11"},
      {"L_HVERSION", "4.01"},       {"L_SVERSION", "7.30"},        {"L_STARTADDR", "0x80000000"},
      {"L_STOPADDR", "0x80000600"}, {"L_ERASESIZE", "64"},         {"L_FILLVALUE", "0x00"},
      {"L_CHECKSUM", "0x1234"},     {"L_BAUDRATE", "9600"},        {"L_PROGRAMSIZE", "255"}};
  for (const auto& [name, text] : labels) EXPECT_EQ(Label(name), text) << name;
  EXPECT_EQ(C<vcl::TComboBox>("Combo_Delay")->Text.Get(), "250");
  const std::vector<std::string> log = EventLog();
  ASSERT_EQ(log.size(), 14u);
  EXPECT_EQ(log[0], "||----------------------------------Load Hex File-------------------------------||");
  EXPECT_EQ(log[10], "Checksum: 0x1234");
  EXPECT_EQ(log[13], "Delay: 250");
}

// The same checksum bytes in a HEX meta block read little-endian.
TEST_F(BinImage, ChecksumBytesReadByEachFormatsOrder) {
  const uint8_t bytes[2] = {0x12, 0x34};
  Meta bin;
  bin.Checksum = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
  const std::vector<uint8_t> binFields = imagetest::MetaFields(bin, true);
  ASSERT_EQ(binFields[25], 0x12);
  ASSERT_EQ(binFields[26], 0x34);
  ASSERT_EQ(LoadBin(BinWithMeta(bin, 1024, 520, 5)), 0);
  EXPECT_EQ(Label("L_CHECKSUM"), "0x1234");

  Meta hex;
  hex.Checksum = static_cast<uint16_t>(bytes[1] << 8 | bytes[0]);
  std::vector<uint8_t> image = imagetest::ImageWithMeta(hex, 0x1000, 128, 16, 5);
  ASSERT_EQ(imagetest::MetaFields(hex, false)[25], 0x12);
  imagetest::HexWriter w;
  w.Image(0x1000, image, 16);
  w.End();
  C<vcl::TEdit>("Edit_HEXPath")->Text = Write("image.hex", w.Text());
  ASSERT_EQ(LoadHexFile(F, Engine()), 0);
  EXPECT_EQ(Label("L_CHECKSUM"), "0x3412");
}

TEST_F(BinImage, UnsetMarkersOrUnreadableFileRefuse) {
  Meta m;
  const std::vector<uint8_t> file = BinWithMeta(m, 1024, 520, 5);
  Installation().MetaEndMarker.clear();
  ASSERT_EQ(LoadBin(file), 1);
  ASSERT_EQ(Dialogs.Messages().size(), 1u);
  EXPECT_NE(Dialogs.Messages()[0].find("MetaStartMarker and MetaEndMarker"), std::string::npos);
  EXPECT_TRUE(NothingStaged());

  Installation().MetaEndMarker = sim::kMetaEndMarker;
  C<vcl::TEdit>("Edit_HEXPath")->Text = Files.Path();  // a folder, not a file
  EXPECT_EQ(LoadBinFile(F, Engine()), 1);
  EXPECT_TRUE(NothingStaged());
  EXPECT_NE(UpgradeLog().back().find("Cannot read the file"), std::string::npos);
}

// The end marker found last counts; the start marker's row is where the decoder begins.
TEST_F(BinImage, LocatorAndDecoderRows) {
  Meta m;
  m.Processor = 4;
  std::vector<uint8_t> file = BinWithMeta(m, 2048, 512 + 40, 9);
  std::vector<HexStruct> rows(4);
  for (size_t r = 0; r < 4; ++r) {
    std::copy(file.begin() + 512 * r, file.begin() + 512 * (r + 1), rows[r].Data);
    rows[r].Length = 512;
  }
  EXPECT_EQ(FindBinMetaBlock(rows), 1);
  // A second end marker in row 4 makes the decoder read the 27 bytes before it.
  Meta later = m;
  later.Processor = 8;
  const std::vector<uint8_t> block = imagetest::MetaBlock(later, true);
  std::copy(block.begin() + 6, block.end(), rows[3].Data + 100);
  EXPECT_EQ(FindBinMetaBlock(rows), 1);
  ASSERT_EQ(DecodeBinMetaBlock(F, Engine(), 1, rows), 0);
  EXPECT_EQ(Engine().ImageInfo.Processor, 8);
  // Decoding from row 4 reads the second block alone.
  EXPECT_EQ(DecodeBinMetaBlock(F, Engine(), 3, rows), 0);
  std::vector<HexStruct> none(rows.begin(), rows.begin() + 1);
  EXPECT_EQ(FindBinMetaBlock(none), -1);
}

}  // namespace
