// Intel HEX images loaded into the Upgrade page of the window from the form files: records and
// extended addresses, the meta block and its markers, staging by program size, empty blocks, word
// addressing, the totals, and the images refused before anything is staged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "sim/BootMarkers.h"

namespace {

using imagetest::HexWriter;
using imagetest::ImageWithMeta;
using imagetest::Meta;
using imagetest::ReferenceCrc;
using upgradetest::UpgradeWindowTest;

// Formats a value as eight upper-case hex digits, zero padded, so 0x8080 gives "00008080"; the
// buffer of 12 holds the eight digits and the terminator. It builds the expected address cells and
// the start and stop label texts.
std::string Hex8(uint32_t v) {
  char s[12];
  std::snprintf(s, sizeof s, "%08X", v);
  return s;
}
// Four zero-padded upper-case hex digits, the form the checksum-error log and the CRC totals use;
// a bad record at 0x1000 + 16 * 7 logs as "1070".
std::string Hex4(uint32_t v) {
  char s[8];
  std::snprintf(s, sizeof s, "%04X", v);
  return s;
}

// The HEX text of `image` at `base` in records of `recordBytes`.
std::string HexOf(uint32_t base, const std::vector<uint8_t>& image, size_t recordBytes = 16, bool segment = false,
                  uint32_t unit = 1) {
  // Segment makes the writer emit type-2 segment records in place of type-4 linear ones, and unit
  // is the number of bytes per address: 2 gives the word-addressed image of
  // WordAddressedRowsStepByHalf.
  HexWriter w;
  w.Segment = segment;
  w.Image(base, image, recordBytes, unit);
  // The end-of-file record goes last, so the loader sees a complete file.
  w.End();
  return w.Text();
}

// Fixture for the loading tests: the upgrade page of the window, plus a check that the staged grid
// holds exactly a given image.
class HexImage : public UpgradeWindowTest {
 protected:
  // Every staged row holds the image's bytes in order, numbered, at base + row step.
  void ExpectRows(uint32_t base, const std::vector<uint8_t>& image, int rowBytes, uint32_t step) {
    // Integer division drops a partial last row, so callers pass only the bytes whole rows hold.
    // The grid has one row more than the header and the data rows, and its address cell must read
    // blank, as the last check below requires.
    const int rows = static_cast<int>(image.size()) / rowBytes;
    ASSERT_EQ(Grid()->RowCount.Get(), rows + 2);
    // Beyond the data cells there are three columns: the number in column 0, the address in column
    // 1, and one more, which the program-size test finds blank on row 1.
    ASSERT_EQ(Grid()->ColCount.Get(), rowBytes + 3);
    for (int r = 1; r <= rows; ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(Cell(0, r), std::to_string(r));
      // Row r starts at base + (r - 1) * step. The step equals the row's byte count for byte
      // addressing and half of it for word addressing: base 0x4000, step 16, row 3 gives
      // "00004020".
      EXPECT_EQ(Cell(1, r), Hex8(base + static_cast<uint32_t>(r - 1) * step));
      const auto first = image.begin() + static_cast<std::ptrdiff_t>((r - 1) * rowBytes);
      EXPECT_EQ(RowData(r, rowBytes), std::vector<uint8_t>(first, first + rowBytes));
    }
    EXPECT_EQ(Cell(1, rows + 1), "");
  }
};

// One extended-address case: the image's base, whether segment records carry it, and the text the
// file must begin with.
struct AddressCase {
  const char* Name;
  uint32_t Base;
  bool Segment;
  const char* FirstRecordLines[2];  // the extended record and the first data record's head
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const AddressCase& c, std::ostream* o) { *o << c.Name; }


class HexExtendedAddress : public HexImage, public ::testing::WithParamInterface<AddressCase> {};

// A 256-byte image is written at the case's base, and its rows must land at the full address the
// extended record and the record offset add up to.
TEST_P(HexExtendedAddress, RecordsStageAtTheirFullAddress) {
  const AddressCase& c = GetParam();
  Meta m;
  const std::vector<uint8_t> image = ImageWithMeta(m, c.Base, 256, 32, 7);
  const std::string text = HexOf(c.Base, image, 16, c.Segment);
  // The file holds the records the case names.
  ASSERT_EQ(text.rfind(c.FirstRecordLines[0], 0), 0u) << text.substr(0, 40);
  // The first data record must follow a CRLF line end, which shows the writer ends its lines with
  // "\r\n".
  ASSERT_NE(text.find(std::string("\r\n") + c.FirstRecordLines[1]), std::string::npos);

  ASSERT_EQ(LoadHex(text), 0);
  // With the default program size, rows hold 32 bytes and addresses step by 32.
  ExpectRows(c.Base, image, 32, 32);
  EXPECT_EQ(Engine().ImageInfo.StartAddressText, "0x" + Hex8(c.Base));
  // The stop text is one past the last byte: base + 256.
  EXPECT_EQ(Engine().ImageInfo.StopAddressText, "0x" + Hex8(c.Base + 256));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexExtendedAddress,
    ::testing::Values(AddressCase{"type4_0x20100", 0x20100, false, {":020000040002F8", ":10010000"}},
                      AddressCase{"type2_0x10000", 0x10000, true, {":020000021000EC", ":10000000"}},
                      AddressCase{"noExtension_0x1000", 0x1000, false, {":020000040000FA", ":10100000"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A meta block with every field set, checked in the labels, in the event log dump and in the image
// info, loaded as one image of 128 bytes at 0x8000.
TEST_F(HexImage, MetaValuesShownDumpedAndTotalsLogged) {
  Meta m;
  m.MetaMajor = 1, m.MetaMinor = 2, m.ProductId = 0x80012345, m.Processor = 9;
  m.HwMajor = 3, m.HwMinor = 0, m.SwMajor = 2, m.SwMinor = 17, m.Baud = 38400;
  m.Erase = 0, m.Program = 32, m.Delay = 150, m.Fill = 0xFF;
  m.Checksum = 0xBEEF;  // differs from anything computed: shown, never compared
  const std::vector<uint8_t> image = ImageWithMeta(m, 0x8000, 128, 16, 11);
  ASSERT_EQ(LoadHex(HexOf(0x8000, image)), 0);

  // The product id 0x80012345 is shown as a signed 32-bit number, 0x80012345 - 2^32 = -2147409083,
  // while ProductIdText keeps the hex form. Versions show the minor with two digits, so 1 and 2
  // give "1.02".
  const std::vector<std::pair<const char*, std::string>> labels = {
      {"L_METAVERSION", "1.02"},     {"L_PRODUCTID", "-2147409083"}, {"L_PROCESSOR", "9"},
      {"L_HVERSION", "3.00"},        {"L_SVERSION", "2.17"},         {"L_STARTADDR", "0x00008000"},
      {"L_STOPADDR", "0x00008080"},  {"L_ERASESIZE", "0"},           {"L_FILLVALUE", "0xFF"},
      {"L_CHECKSUM", "0xBEEF"},      {"L_BAUDRATE", "38400"},        {"L_PROGRAMSIZE", "32"}};
  for (const auto& [name, text] : labels) EXPECT_EQ(Label(name), text) << name;
  EXPECT_EQ(C<vcl::TComboBox>("Combo_Delay")->Text.Get(), "150");

  // The load writes a banner and then one line per meta field, in this order, to the event log.
  const std::vector<std::string> dump = {
      "||----------------------------------Load Hex File-------------------------------||",
      "MetaBlock Version: 1.02", "Product ID: -2147409083", "Processor: 9", "Hardware Version: 3.00",
      "Software Version: 2.17", "Start Address: 0x00008000", "Stop Address: 0x00008080", "Erase Size: 0",
      "Fill Value: 0xFF", "Checksum: 0xBEEF", "Baud Rate: 38400", "Program Size: 32", "Delay: 150"};
  EXPECT_EQ(EventLog(), dump);

  const HexInfo& info = Engine().ImageInfo;
  EXPECT_EQ(info.MetaVersionMajor, 1);
  EXPECT_EQ(info.MetaVersionMinor, 2);
  EXPECT_EQ(info.ProductIdText, "0x80012345");
  EXPECT_EQ(info.Processor, 9);
  EXPECT_EQ(info.SwMinor, 17);
  EXPECT_EQ(info.ImageBaudRate, 38400);
  EXPECT_EQ(info.FrameDelay, 150);
  EXPECT_EQ(info.ChecksumText, "0xBEEF");
  // Both totals cover all 128 bytes and give the same CRC here, because no run of FF bytes turns a
  // row into an empty block.
  const uint16_t crc = ReferenceCrc(image.data(), image.size());
  EXPECT_EQ(info.Length10, 128);
  EXPECT_EQ(info.Length20, 128);
  EXPECT_EQ(info.Crc10, crc);
  EXPECT_EQ(info.Crc20, crc);
  // The upgrade log gives each total as its 0x10 figure (every staged byte) and its 0x20 figure
  // (numbered rows only).
  EXPECT_EQ(UpgradeLog(), (std::vector<std::string>{"Hex Length: 128(0x10) / 128(0x20)",
                                                    "Hex SUM CRC: 0x" + Hex4(crc) + "(0x10) / " + Hex4(crc) + "(0x20)"}));
  // A good load opens no dialog.
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// Two numbered rows of 32 bytes: both totals are the plain CRC-16/MODBUS of the 64 bytes.
TEST_F(HexImage, TwoNumberedRowsGiveEqualTotals) {
  // 64 bytes at 0x4000 make two rows of 32, and neither reads as empty.
  Meta m;
  const std::vector<uint8_t> image = ImageWithMeta(m, 0x4000, 64, 16, 3);
  ASSERT_EQ(LoadHex(HexOf(0x4000, image)), 0);
  ExpectRows(0x4000, image, 32, 32);
  EXPECT_EQ(Engine().ImageInfo.Length10, 64);
  EXPECT_EQ(Engine().ImageInfo.Length20, 64);
  EXPECT_EQ(Engine().ImageInfo.Crc10, ReferenceCrc(image.data(), 64));
  EXPECT_EQ(Engine().ImageInfo.Crc20, Engine().ImageInfo.Crc10);
}

// Where a bad checksum goes in a 16-record file, and how far it is off.
struct ChecksumCase {
  const char* Name;
  int Record;  // which data record carries the bad checksum
  // The value handed to the writer with that record, which shifts its checksum byte away from the
  // correct one.
  int Delta;
};
void PrintTo(const ChecksumCase& c, std::ostream* o) { *o << c.Name; }


class HexBadChecksum : public HexImage, public ::testing::WithParamInterface<ChecksumCase> {};

// Sixteen 16-byte records at 0x1000; only the record numbered c.Record carries the wrong checksum.
TEST_P(HexBadChecksum, StopsTheLoadAndStagesNothing) {
  const ChecksumCase& c = GetParam();
  Meta m;
  const std::vector<uint8_t> image = ImageWithMeta(m, 0x1000, 256, 32, 5);
  HexWriter w;
  for (int k = 0; k < 16; ++k)
    w.Data(0x1000 + 16u * k, std::vector<uint8_t>(image.begin() + 16 * k, image.begin() + 16 * (k + 1)),
           k == c.Record ? c.Delta : 0);
  w.End();
  ASSERT_EQ(LoadHex(w.Text()), 1);
  // The log names the bad record by its four-digit address field: record 7 is 0x1000 + 0x70,
  // logged as "CheckSUM Error: 1070".
  EXPECT_EQ(UpgradeLog(), std::vector<std::string>{"CheckSUM Error: " + Hex4(0x1000 + 16u * c.Record)});
  EXPECT_EQ(C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->LineColor(0), vcl::clRed);
  // Even when the bad record is the last one, the rows and the meta labels stay empty: the failure
  // stops the load before anything is shown.
  EXPECT_TRUE(NothingStaged());
  EXPECT_EQ(Label("L_METAVERSION"), "");
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// First, middle and last record, with both signs of error, so the check does not depend on where
// reading stops.
INSTANTIATE_TEST_SUITE_P(Cases, HexBadChecksum,
                         ::testing::Values(ChecksumCase{"firstPlusOne", 0, 1}, ChecksumCase{"middleMinusOne", 7, -1},
                                           ChecksumCase{"lastPlusOne", 15, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Where the markers lie among 16-byte records: the end marker must end one to four records after
// the start marker, and either may span two records.
struct MarkerCase {
  // MetaAt is the block's byte offset in the image, and Gap goes to MetaBlock, so a larger Gap
  // pushes the end marker further on, as the EndRecord figures show.
  const char* Name;
  size_t MetaAt;
  size_t Gap;
  bool StartMarker;  // false: the start marker's bytes are spoiled
  // Record indexes among the 16-byte records in which the 7-byte start marker and the whole block
  // end.
  int StartRecord, EndRecord;  // where the markers end (checked against the image)
  int Found;                   // FindHexMetaBlock's answer
};
void PrintTo(const MarkerCase& c, std::ostream* o) { *o << c.Name; }


class HexMarkers : public HexImage, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(HexMarkers, FoundOnlyWithinFourRecords) {
  const MarkerCase& c = GetParam();
  Meta m;
  m.Start = 0x2000, m.Stop = 0x2000 + 512;
  std::vector<uint8_t> image = imagetest::RandomBytes(512, 21);
  std::vector<uint8_t> block = imagetest::MetaBlock(m, false, c.Gap);
  // Changes one byte inside the start marker's seven bytes, so that marker never matches.
  if (!c.StartMarker) block[3] ^= 0xFF;
  std::copy(block.begin(), block.end(), image.begin() + static_cast<std::ptrdiff_t>(c.MetaAt));
  // Guards the table: the start marker fills the block's first seven bytes, so it ends in record
  // (MetaAt + 6) / 16; at 28 that is bytes 28 to 34, split over records 1 and 2.
  ASSERT_EQ(static_cast<int>((c.MetaAt + 6) / 16), c.StartRecord);
  ASSERT_EQ(static_cast<int>((c.MetaAt + block.size() - 1) / 16), c.EndRecord);

  // Thirty-two records of 16 bytes at 0x2000, built in memory so the search can be called without
  // loading a file.
  std::vector<HexStruct> records(32);
  for (int k = 0; k < 32; ++k) {
    records[k].Address = 0x2000 + 16u * k;
    std::copy(image.begin() + 16 * k, image.begin() + 16 * (k + 1), records[k].Data);
    records[k].Length = 16;
  }
  EXPECT_EQ(FindHexMetaBlock(records), c.Found);

  const int result = LoadHex(HexOf(0x2000, image));
  // When the search fails, the load opens a "No Meta Block" dialog and stages nothing.
  if (c.Found < 0) {
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"No Meta Block"});
    EXPECT_TRUE(NothingStaged());
  } else {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Label("L_STARTADDR"), "0x00002000");
    EXPECT_EQ(Label("L_STOPADDR"), "0x00002200");
    // A found block lets 512 bytes stage as 16 rows of 32, plus two grid rows.
    EXPECT_EQ(Grid()->RowCount.Get(), 512 / 32 + 2);
  }
}

// The answer is the start marker's record, and the end must end at most four records later. In
// bothMarkersSplit the end lies in 4 ≤ 2 + 4, so it is found at 2, while endFiveRecordsLater's 7 >
// 6 is refused. Without a usable start marker the count runs from record 0: an end in 3 is found
// at 0, an end in 5 is not. A start marker in record 0 counts the same as none.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexMarkers,
    ::testing::Values(MarkerCase{"bothMarkersSplit", 28, 0, true, 2, 4, 2},
                      MarkerCase{"endFourRecordsLater", 28, 28, true, 2, 6, 2},
                      MarkerCase{"endFiveRecordsLater", 28, 44, true, 2, 7, -1},
                      MarkerCase{"startInFirstRecordOnly", 0, 0, true, 0, 2, 0},
                      MarkerCase{"noStartMarker", 40, 0, false, 2, 5, -1},
                      MarkerCase{"noStartMarkerEndInRecord3", 8, 0, false, 0, 3, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Records of 128 bytes hold a whole meta block: found when both markers lie in one record after
// the first, the end marker after the start marker.
TEST_F(HexImage, MetaBlockWithinOneLongRecord) {
  // The same search on 128-byte records, each long enough to hold the whole block.
  struct Case {
    const char* Name;
    size_t MetaAt;
    bool Reversed;  // the end marker placed before the start marker
    int Found;
  };
  // MetaAt 140 lies in record 1 (bytes 128 to 255), and 3 * 128 + 20 in record 3. A block in
  // record 0 is not found, and neither is one whose end marker comes first.
  const Case cases[] = {{"inRecord1", 140, false, 1}, {"inRecord3", 3 * 128 + 20, false, 3},
                        {"inRecord0", 10, false, -1}, {"endBeforeStart", 140, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Meta m;
    m.Start = 0x2000, m.Stop = 0x2000 + 1024;
    std::vector<uint8_t> image = imagetest::RandomBytes(1024, 5);
    std::vector<uint8_t> block = imagetest::MetaBlock(m, false);
    // Moves the block's last seven bytes, the end marker, to its front, so the end marker precedes
    // the start marker in the same record.
    if (c.Reversed) std::rotate(block.begin(), block.end() - 7, block.end());
    std::copy(block.begin(), block.end(), image.begin() + static_cast<std::ptrdiff_t>(c.MetaAt));
    std::vector<HexStruct> records(8);
    for (int k = 0; k < 8; ++k) {
      records[k].Address = 0x2000 + 128u * k;
      std::copy(image.begin() + 128 * k, image.begin() + 128 * (k + 1), records[k].Data);
      records[k].Length = 128;
    }
    EXPECT_EQ(FindHexMetaBlock(records), c.Found);
  }
}

// A program size from the meta block and the row width it should give.
struct ProgramSizeCase {
  const char* Name;
  uint8_t ProgramSize;
  int RowBytes;
};
void PrintTo(const ProgramSizeCase& c, std::ostream* o) { *o << c.Name; }


class HexProgramSize : public HexImage, public ::testing::WithParamInterface<ProgramSizeCase> {};

// Program sizes below 64 stage as 32-byte rows, and 64 or more as rows of that size: size63 gives
// 32 rows of 32 and size128 gives 8 rows of 128.
TEST_P(HexProgramSize, RowsHoldTheProgramSizeOr32) {
  const ProgramSizeCase& c = GetParam();
  Meta m;
  m.Program = c.ProgramSize;
  const std::vector<uint8_t> image = ImageWithMeta(m, 0x10000, 1024, 40, 9);
  ASSERT_EQ(LoadHex(HexOf(0x10000, image)), 0);
  const int rows = 1024 / c.RowBytes;
  // The last row starts at or below the last record, which starts at 0x103F0.
  ExpectRows(0x10000, std::vector<uint8_t>(image.begin(), image.begin() + rows * c.RowBytes), c.RowBytes,
             static_cast<uint32_t>(c.RowBytes));
  // The column right after the data cells stays blank.
  EXPECT_EQ(Cell(c.RowBytes + 2, 1), "");
  // 1024 divides by every width here, so the total is always 1024 bytes.
  EXPECT_EQ(Engine().ImageInfo.Length10, rows * c.RowBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, HexProgramSize,
                         ::testing::Values(ProgramSizeCase{"size16", 16, 32}, ProgramSizeCase{"size48", 48, 32},
                                           ProgramSizeCase{"size63", 63, 32}, ProgramSizeCase{"size64", 64, 64},
                                           ProgramSizeCase{"size128", 128, 128}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Rows whose data cells and the following ones read "FF" for the erase window lose their number.
struct EmptyCase {
  const char* Name;
  uint8_t Erase;
  uint8_t Fill;
  size_t RunAt, RunLength;  // a run of FF bytes in the image
  size_t GapAt, GapLength;  // bytes no record holds
  std::vector<int> EmptyRows;
};
void PrintTo(const EmptyCase& c, std::ostream* o) { *o << c.Name; }


class HexEmptyBlocks : public HexImage, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(HexEmptyBlocks, MarkedByTheEraseWindow) {
  const EmptyCase& c = GetParam();
  Meta m;
  m.Erase = c.Erase;
  m.Fill = c.Fill;
  // The run is written over the generated image, and records are then written at every 16-byte
  // step outside the gap; gaps lie on 16-byte bounds.
  std::vector<uint8_t> image = ImageWithMeta(m, 0x3000, 1024, 0, 13);
  std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(c.RunAt), c.RunLength, 0xFF);
  HexWriter w;
  for (size_t at = 0; at < image.size(); at += 16)
    if (at < c.GapAt || at >= c.GapAt + c.GapLength)
      w.Data(0x3000 + static_cast<uint32_t>(at), std::vector<uint8_t>(image.begin() + at, image.begin() + at + 16));
  w.End();
  ASSERT_EQ(LoadHex(w.Text()), 0);

  // 32 rows of 32 bytes at 0x3000; each row's data is checked, and rows with a blank number cell
  // are collected as empty.
  std::vector<uint8_t> staged = image;  // what the rows show: the gap holds the fill value
  std::fill_n(staged.begin() + static_cast<std::ptrdiff_t>(c.GapAt), c.GapLength, c.Fill);
  std::vector<int> empty;
  std::vector<uint8_t> numbered;
  for (int r = 1; r <= 32; ++r) {
    EXPECT_EQ(Cell(1, r), Hex8(0x3000 + 32u * (r - 1)));
    EXPECT_EQ(RowData(r, 32), std::vector<uint8_t>(staged.begin() + 32 * (r - 1), staged.begin() + 32 * r)) << r;
    if (Cell(0, r).empty()) empty.push_back(r);
    else numbered.insert(numbered.end(), staged.begin() + 32 * (r - 1), staged.begin() + 32 * r);
  }
  EXPECT_EQ(empty, c.EmptyRows);
  const HexInfo& info = Engine().ImageInfo;
  // The 0x10 total covers all 1024 staged bytes, empty rows too, while the 0x20 total covers only
  // the bytes of numbered rows.
  EXPECT_EQ(info.Length10, 1024);
  EXPECT_EQ(info.Crc10, ReferenceCrc(staged.data(), staged.size()));
  EXPECT_EQ(info.Length20, static_cast<int>(numbered.size()));
  EXPECT_EQ(info.Crc20, ReferenceCrc(numbered.data(), numbered.size()));
}

// run200 puts FF at bytes 256 to 455. Rows 9, 10 and 11 start at 256, 288 and 320, and each is
// followed by 127 FF cells, since 320 + 126 = 446 ≤ 455; row 12, at 352, would need FF up to 478.
// The FF-filled gap, bytes 320 to 575, empties rows 11 to 15, whose starts are at most 449.
// runToTheEnd empties rows 28 and 29 but not row 30, whose window passes byte 1023.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexEmptyBlocks,
    ::testing::Values(
        // Erase size 0: the window is 128 cells, so 127 cells of FF from a row's first cell on.
        EmptyCase{"run127", 0, 0xFF, 256, 127, 0, 0, {9}},
        EmptyCase{"run126", 0, 0xFF, 256, 126, 0, 0, {}},
        EmptyCase{"run200", 0, 0xFF, 256, 200, 0, 0, {9, 10, 11}},
        EmptyCase{"eraseBelow128KeepsTheMinimum", 100, 0xFF, 256, 126, 0, 0, {}},
        EmptyCase{"erase200Needs199", 200, 0xFF, 256, 199, 0, 0, {9}},
        EmptyCase{"erase200With198", 200, 0xFF, 256, 198, 0, 0, {}},
        // A gap filled with FF makes empty blocks; filled with 00 it never does.
        EmptyCase{"gapFilledFF", 0, 0xFF, 0, 0, 320, 256, {11, 12, 13, 14, 15}},
        EmptyCase{"gapFilled00", 0, 0x00, 0, 0, 320, 256, {}},
        // The last rows: cells past the image read blank.
        EmptyCase{"runToTheEnd", 0, 0xFF, 1024 - 160, 160, 0, 0, {28, 29}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Word-addressed images: one address holds two bytes, so rows step by half their byte count.
TEST_F(HexImage, WordAddressedRowsStepByHalf) {
  // 512 bytes at two bytes per address: 16 rows of 32 bytes stepping by 16, with the stop at
  // 0x4000 + 256 = 0x4100.
  Meta m;
  const std::vector<uint8_t> image = ImageWithMeta(m, 0x4000, 512, 32, 17, 2);
  ASSERT_EQ(LoadHex(HexOf(0x4000, image, 16, false, 2)), 0);
  ExpectRows(0x4000, image, 32, 16);
  EXPECT_EQ(Label("L_STOPADDR"), "0x00004100");
  EXPECT_EQ(Engine().ImageInfo.Length10, 512);
}

// Records out of address order, or repeated with the same bytes, still give one image: it stages
// at its addresses.
TEST_F(HexImage, RecordsOutOfOrderOrRepeatedStageAtTheirAddresses) {
  // Sixteen rows of 32 bytes from 0x1000, written as 16-byte records in mixed order.
  Meta m;
  const std::vector<uint8_t> image = ImageWithMeta(m, 0x1000, 512, 40, 23);
  auto slice = [&](size_t at, size_t n) {
    return std::vector<uint8_t>(image.begin() + static_cast<std::ptrdiff_t>(at),
                                image.begin() + static_cast<std::ptrdiff_t>(at + n));
  };
  HexWriter w;
  // Records 31 down to 16 come first, then record 0 twice with the same bytes.
  for (int k = 31; k >= 16; --k) w.Data(0x1000 + 16u * k, slice(16u * k, 16));
  w.Data(0x1000, slice(0, 16));
  w.Data(0x1000, slice(0, 16));
  for (int k = 1; k < 16; ++k) w.Data(0x1000 + 16u * k, slice(16u * k, 16));
  // A 24-byte record at 0x1008 repeats bytes 8 to 31, crossing records 0 and 1 with the same
  // values, so the overlap is accepted.
  w.Data(0x1008, slice(8, 24));
  w.End();
  // On failure, the last upgrade log line tells why.
  ASSERT_EQ(LoadHex(w.Text()), 0) << (UpgradeLog().empty() ? "" : UpgradeLog().back());
  ExpectRows(0x1000, image, 32, 32);
}

// Images the staging rules cannot place are refused before a row is written, the reason logged.
struct RefusalCase {
  // Make builds the file's text and may change the Meta it is given; Reason must appear in the
  // single logged line.
  const char* Name;
  std::function<std::string(Meta&)> Make;
  const char* Reason;  // part of the logged reason
};
void PrintTo(const RefusalCase& c, std::ostream* o) { *o << c.Name; }


// Copies n bytes from index `at`.
std::vector<uint8_t> Slice(const std::vector<uint8_t>& v, size_t at, size_t n) {
  return std::vector<uint8_t>(v.begin() + static_cast<std::ptrdiff_t>(at), v.begin() + static_cast<std::ptrdiff_t>(at + n));
}

class HexRefused : public HexImage, public ::testing::WithParamInterface<RefusalCase> {};

// A refused image stages nothing and logs exactly one red line naming the reason.
TEST_P(HexRefused, StagesNothing) {
  const RefusalCase& c = GetParam();
  Meta m;
  const std::string text = c.Make(m);
  ASSERT_EQ(LoadHex(text), 1);
  EXPECT_TRUE(NothingStaged());
  const std::vector<std::string> log = UpgradeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(c.Reason), std::string::npos) << log[0];
  EXPECT_EQ(C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->LineColor(0), vcl::clRed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexRefused,
    ::testing::Values(
        RefusalCase{"twoRecordsAtOneAddressDiffering",
                    [](Meta& m) {
                      // Eight bytes at 0x1000, then sixteen A5 bytes at 0x1008, and after them the
                      // real image, whose bytes at 0x1008 differ from A5.
                      const auto image = ImageWithMeta(m, 0x1000, 256, 32, 1);
                      HexWriter w;
                      w.Data(0x1000, Slice(image, 0, 8));
                      w.Data(0x1008, std::vector<uint8_t>(16, 0xA5));
                      w.Image(0x1000, image, 16);
                      w.End();
                      return w.Text();
                    },
                    "records overlapping at 0x00001008 hold different bytes"},
        RefusalCase{"wordAddressedOddRows",
                    [](Meta& m) {
                      // With 2-byte addresses, a 65-byte row would end in the middle of an
                      // address.
                      m.Program = 65;
                      return HexOf(0x1000, ImageWithMeta(m, 0x1000, 512, 32, 1, 2), 16, false, 2);
                    },
                    "rows of 65 bytes do not hold whole addresses of 2 bytes"},
        RefusalCase{"recordPastTheLastAddress",
                    [](Meta& m) {
                      // The image sits just below the top of the 32-bit address range, with the
                      // stop raised so that a record at 0xFFFFFFF8 lies below it.
                      auto image = ImageWithMeta(m, 0xFFFFF000, 4088, 32, 1);
                      m.Stop = 0xFFFFFFFF;
                      const auto block = imagetest::MetaBlock(m, false);
                      std::copy(block.begin(), block.end(), image.begin() + 32);
                      HexWriter w;
                      w.Image(0xFFFFF000, image, 16);
                      // Sixteen bytes from 0xFFFFFFF8 would need addresses beyond 0xFFFFFFFF.
                      w.Data(0xFFFFFFF8, std::vector<uint8_t>(16, 0x33));
                      w.End();
                      return w.Text();
                    },
                    "runs past the address 0xFFFFFFFF"},
        RefusalCase{"gapsBetweenAllRecords",
                    [](Meta& m) {
                      const auto image = ImageWithMeta(m, 0x1000, 256, 32, 1);
                      HexWriter w;
                      // Records start every 32 addresses but hold only 16 bytes each, so no record
                      // reaches the next one.
                      for (int k = 0; k < 16; ++k) w.Data(0x1000 + 32u * k, Slice(image, 16u * k, 16));
                      w.End();
                      return w.Text();
                    },
                    "no record reaches the next one"},
        RefusalCase{"statedStopZero",
                    [](Meta& m) {
                      auto image = imagetest::RandomBytes(256, 1);
                      // A stop of 0 leaves no record below it.
                      m.Start = 0x1000, m.Stop = 0;
                      const auto block = imagetest::MetaBlock(m, false);
                      std::copy(block.begin(), block.end(), image.begin() + 32);
                      return HexOf(0x1000, image);
                    },
                    "below the stop address 0x00000000"},
        RefusalCase{"startsAtAddressZero",
                    [](Meta& m) { return HexOf(0x0000, ImageWithMeta(m, 0x0000, 512, 32, 1)); },
                    "it starts at address 0x00000000. A first row at address 0 reads as an empty image and the "
                    "bootloader takes address 0 as no request"},
        RefusalCase{"stopBelowStart",
                    [](Meta& m) {
                      auto image = imagetest::RandomBytes(256, 1);
                      // The records run from 0x1000 to 0x10F0, so the highest record below the
                      // stop 0x1100 is still below the start 0x1800.
                      m.Start = 0x1800, m.Stop = 0x1100;
                      const auto block = imagetest::MetaBlock(m, false);
                      std::copy(block.begin(), block.end(), image.begin() + 32);
                      return HexOf(0x1000, image);
                    },
                    "lies below the start address 0x00001800"},
        RefusalCase{"spanOver16MiB",
                    [](Meta& m) {
                      auto image = ImageWithMeta(m, 0x1000, 256, 32, 1);
                      // A record at 0x08000000 below a stop of 0x09000000 would make the rows from
                      // 0x1000 cover far more than 16 MiB.
                      m.Stop = 0x09000000;
                      const auto block = imagetest::MetaBlock(m, false);
                      std::copy(block.begin(), block.end(), image.begin() + 32);
                      HexWriter w;
                      w.Image(0x1000, image, 16);
                      w.Data(0x08000000, Slice(image, 0, 16));
                      w.End();
                      return w.Text();
                    },
                    "span more than 16 MiB"},
        RefusalCase{"addressNotHex",
                    [](Meta& m) {
                      HexWriter w;
                      w.Image(0x0000, ImageWithMeta(m, 0x0000, 256, 32, 1), 16);
                      w.End();
                      // "ZZ" reads as 0 in the checksum, as "00" did.
                      w.Lines[1].replace(3, 4, "00ZZ");
                      return w.Text();
                    },
                    "Address Error: 00ZZ"},
        RefusalCase{"recordShorterThanItsCount",
                    [](Meta& m) {
                      HexWriter w;
                      w.Image(0x1000, ImageWithMeta(m, 0x1000, 256, 32, 1), 16);
                      // Raises the byte count to 0x10 while the record holds only two data bytes.
                      w.Record(0, 0x2000, {0x10, 0x20});
                      w.Lines.back().replace(1, 2, "10");  // claims 16 bytes, holds 2
                      const std::string& l = w.Lines.back();
                      unsigned sum = 0;
                      // Sums the byte pairs after the colon and before the checksum, which takes
                      // the last two characters.
                      for (size_t p = 1; p + 2 < l.size(); p += 2) sum += std::stoul(l.substr(p, 2), nullptr, 16);
                      char cs[3];
                      // The two's complement of the sum's low byte: a sum of 0x1F gives "E1", and
                      // a low byte of 0 gives "00". With it, only the length check can catch the
                      // record.
                      std::snprintf(cs, sizeof cs, "%02X", (256u - sum % 256u) % 256u);
                      w.Lines.back().replace(l.size() - 2, 2, cs);
                      w.End();
                      return w.Text();
                    },
                    "Record Length Error: 2000"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each pass clears one marker, the start marker first, then the end marker, and keeps the other at
// its simulator value.
TEST_F(HexImage, UnsetMarkersRefuseTheLoadNamingTheSettings) {
  Meta m;
  const std::string text = HexOf(0x1000, ImageWithMeta(m, 0x1000, 256, 32, 1));
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    // Either marker missing gives one dialog naming both settings, with nothing staged and no meta
    // labels.
    Installation().MetaStartMarker = which == 0 ? std::vector<uint8_t>{} : sim::kMetaStartMarker;
    Installation().MetaEndMarker = which == 1 ? std::vector<uint8_t>{} : sim::kMetaEndMarker;
    Dialogs.ClearRecords();
    ASSERT_EQ(LoadHex(text), 1);
    ASSERT_EQ(Dialogs.Messages().size(), 1u);
    EXPECT_NE(Dialogs.Messages()[0].find("MetaStartMarker and MetaEndMarker"), std::string::npos);
    EXPECT_TRUE(NothingStaged());
    EXPECT_EQ(Label("L_METAVERSION"), "");
  }
}

TEST_F(HexImage, MissingFileOrLinesOtherThanRecords) {
  // A path to an absent file makes the load fail with nothing staged.
  C<vcl::TEdit>("Edit_HEXPath")->Text = Files.Path() + "/absent.hex";
  EXPECT_EQ(LoadHexFile(F, Engine()), 1);
  EXPECT_TRUE(NothingStaged());

  // Lines that do not begin with ":" are ignored; nothing after the end record is read.
  Meta m;
  const std::vector<uint8_t> image = ImageWithMeta(m, 0x1000, 128, 16, 2);
  HexWriter w;
  w.Image(0x1000, image, 16);
  w.End();
  // A record with a wrong checksum after the end record; the load succeeds only because reading
  // stops at the end record.
  w.Record(0, 0x1080, std::vector<uint8_t>(16, 0x55), 1);  // a bad record after the end
  // A comment line, a blank line and trailing words outside the records are ignored.
  const std::string text = "; a comment\n\n" + w.Text() + "trailing words\n";
  ASSERT_EQ(LoadHex(text), 0);
  ExpectRows(0x1000, image, 32, 32);
}

// The longest record (255 data bytes) is a line of 521 characters and loads; a line holding more
// than its record fails its checksum.
TEST_F(HexImage, LongestRecordsLoadAndLongerLinesFailTheirChecksum) {
  Meta m;
  m.Program = 128;
  // 255-byte records with 128-byte rows: the line is 1 + 2 * (1 + 2 + 1 + 255 + 1) = 521
  // characters.
  const std::vector<uint8_t> image = ImageWithMeta(m, 0x1000, 2048, 300, 1);
  HexWriter w;
  w.Image(0x1000, image, 255);
  w.End();
  ASSERT_EQ(w.Lines[1].size(), 521u);
  ASSERT_EQ(LoadHex(w.Text()), 0) << (UpgradeLog().empty() ? "" : UpgradeLog().back());
  ExpectRows(0x1000, image, 128, 128);

  HexWriter longer;
  longer.Image(0x1000, image, 16);
  longer.Record(0, 0x1800, std::vector<uint8_t>(250, 0x5A));
  // A 250-byte record line has 511 characters; twelve more make 523, so the last pair read no
  // longer matches the record's checksum.
  longer.Lines.back() += "5A5A5A5A5A5A";  // 523 characters
  longer.End();
  // Clearing the page and the log keeps only the second load's line in the log.
  ResetUpgradePage(F);
  F->Bind<vcl::TRichEdit>("List_UpgradeEvent")->Clear();
  ASSERT_EQ(LoadHex(longer.Text()), 1);
  EXPECT_EQ(UpgradeLog(), std::vector<std::string>{"CheckSUM Error: 1800"});
}

struct ChecksumLineCase {
  const char* Line;
  int Bad;
};

// Rows of line and expected result. ":" has no checksum and is bad, ":00" sums to zero and is
// good, and ":01" is bad. The address field is characters 3 to 6, empty when the line is shorter,
// and a pair that is not hex reads as 0.
TEST(HexRecordChecksum, Table) {
  const ChecksumLineCase cases[] = {
      {":00000001FF", 0}, {":00000001FE", 1}, {":020000040002F8", 0}, {":020000040002F9", 1},
      {":0300300002337A1E", 0}, {":0300300002337A1F", 1}, {":", 1}, {":00", 0}, {":01", 1},
      {":10010000214601360121470136007EFE09D2190140", 0}, {":10010000214601360121470136007EFE09D2190141", 1}};
  for (const auto& c : cases) EXPECT_EQ(HexRecordChecksumBad(c.Line), c.Bad) << c.Line;
  EXPECT_EQ(ReadHexAddressField(":10010000214601"), "0100");
  EXPECT_EQ(ReadHexAddressField(":10"), "");
  EXPECT_EQ(ParseHexByte("7A"), 0x7A);
  EXPECT_EQ(ParseHexByte("fe"), 0xFE);
  EXPECT_EQ(ParseHexByte("G1"), 0);
  HexStruct r;
  ParseHexDataRecord(r, ":0300300002337A1E");
  EXPECT_EQ(r.Length, 3);
  EXPECT_EQ(r.Data[0], 0x02);
  EXPECT_EQ(r.Data[2], 0x7A);
}

}  // namespace

namespace {

// What the loading rules make of a HEX text, worked out record by record: 1 when the load refuses
// it, 0 when it stages it. Reading: a line from ":" on is a record; a bad checksum, a line shorter
// than its byte count says, or an address that is not hexadecimal ends the load; the end-of-file
// record ends the reading. Then the meta block must be found and read, and the records must place:
// a start address above 0, a record below the stop, one that reaches the next (the address unit),
// and no two records giving one address different bytes.
int ExpectedLoad(const std::string& text) {
  // Records are collected in file order, with the extended base already added to each address.
  struct Rec {
    uint32_t Address;
    std::vector<uint8_t> Bytes;
  };
  // Value of one hex digit, or -1 for any other character.
  auto digit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) ? std::stoi(std::string(1, c), nullptr, 16) : -1; };
  std::vector<Rec> recs;
  uint32_t extended = 0;
  size_t from = 0;
  // The `<=` also reads a last line that has no newline; after it, from moves past the end and the
  // loop stops.
  while (from <= text.size()) {
    size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    std::string line = text.substr(from, to - from);
    from = to + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] != ':') continue;
    std::vector<int> pairs;
    // Splits the line into byte pairs. A pair with a non-hex digit reads as 0, and a lone trailing
    // digit reads as its own value, or 0 if it is not hex.
    for (size_t p = 1; p < line.size(); p += 2) {
      const int hi = digit(line[p]), lo = p + 1 < line.size() ? digit(line[p + 1]) : -2;
      pairs.push_back(lo == -2 ? std::max(hi, 0) : (hi < 0 || lo < 0 ? 0 : hi * 16 + lo));
    }
    int sum = 0;
    for (size_t i = 0; i + 1 < pairs.size(); ++i) sum += pairs[i];
    // The last pair must equal the two's complement of the others' sum, so a line longer than its
    // record fails here.
    if (pairs.empty() || pairs.back() != (256 - sum % 256) % 256) return 1;
    const int n = pairs[0];
    // Eleven characters are the colon, count, address, type and checksum: a 16-byte record needs
    // at least 43.
    if (line.size() < 11 + 2 * static_cast<size_t>(n)) return 1;
    // The four address characters must all be hex digits, even when their pair reads as 0; the
    // length check above keeps these indexes within the line.
    for (size_t p = 3; p < 7; ++p)
      if (digit(line[p]) < 0) return 1;
    const uint32_t address = static_cast<uint32_t>(pairs[1] << 8 | pairs[2]);
    const int type = pairs[3];
    if (type == 1) break;
    if (type == 0) recs.push_back({address + extended, std::vector<uint8_t>(pairs.begin() + 4, pairs.begin() + 4 + n)});
    if (type == 2 || type == 4) {
      uint32_t v = 0;
      for (int i = 0; i < n; ++i) v = v << 8 | static_cast<uint32_t>(pairs[4 + static_cast<size_t>(i)]);
      // Segment values shift left by 4 and linear values by 16: type 2 with 0x1000 gives 0x10000.
      extended = type == 2 ? v << 4 : v << 16;
    }
  }
  // The record in which a marker's first match ends, the record 0 left out; 0 when none.
  auto ending = [&](const std::vector<uint8_t>& marker) {
    size_t count = 0;
    for (size_t k = 0; k < recs.size(); ++k)
      for (uint8_t b : recs[k].Bytes) {
        count = b == marker[count] ? count + 1 : (b == marker[0] ? 1 : 0);
        if (count == marker.size()) {
          if (k > 0) return static_cast<int>(k);
          count = 0;
        }
      }
    return 0;
  };
  const int e = ending(sim::kMetaEndMarker), st = ending(sim::kMetaStartMarker);
  // The end must lie one to four records after the start: st 2 with e 6 passes, e 7 is refused.
  // With no start marker outside record 0, st is 0.
  if (!(st < e && e <= st + 4)) return 1;
  std::vector<uint8_t> meta;
  for (size_t k = static_cast<size_t>(st); k <= static_cast<size_t>(st) + 4 && k < recs.size(); ++k)
    meta.insert(meta.end(), recs[k].Bytes.begin(), recs[k].Bytes.end());
  const std::vector<uint8_t>& end = sim::kMetaEndMarker;
  int m = -1;
  for (size_t p = 0; p + end.size() <= meta.size(); ++p)
    if (std::equal(end.begin(), end.end(), meta.begin() + static_cast<std::ptrdiff_t>(p))) m = static_cast<int>(p);
  // The field block takes the 27 bytes before the last end marker in the gathered records, so a
  // marker nearer the front leaves no fields.
  if (m < 27) return 1;
  const uint8_t* f = meta.data() + m - 27;
  auto le32 = [](const uint8_t* b) { return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24; };
  // Fields are read little-endian: the start at byte 13 of the field block, the stated stop at 17,
  // the program size at 22.
  const uint32_t start = le32(f + 13), statedStop = le32(f + 17);
  const int rowBytes = f[22] >= 64 ? f[22] : 32;
  if (start == 0) return 1;
  uint32_t stop = 0;
  // The real stop is the highest record address below the stated stop; 0 means no such record.
  for (const Rec& r : recs)
    if (r.Address < statedStop) stop = std::max(stop, r.Address);
  if (stop == 0 || stop < start) return 1;
  // The address unit comes from the first pair of records, in file order, where the first record
  // reaches the next one's address.
  size_t pair = recs.size();
  for (size_t i = 0; i + 1 < recs.size() && pair == recs.size(); ++i) {
    const int64_t d = int64_t(recs[i + 1].Address) - int64_t(recs[i].Address);
    if (d > 0 && static_cast<int64_t>(recs[i].Bytes.size()) >= d) pair = i;
  }
  if (pair == recs.size()) return 1;
  // Bytes per address: 16 bytes with the next record 8 addresses on give 2, and 16 addresses on
  // give 1.
  const uint32_t ratio = static_cast<uint32_t>(recs[pair].Bytes.size()) / (recs[pair + 1].Address - recs[pair].Address);
  if (rowBytes % static_cast<int>(ratio) != 0) return 1;
  uint64_t last = stop;
  for (const Rec& r : recs)
    if (r.Address <= stop && !r.Bytes.empty()) last = std::max<uint64_t>(last, r.Address + (r.Bytes.size() - 1) / ratio);
  if (last > 0xFFFFFFFFu) return 1;
  last = std::min<uint64_t>(last, uint64_t(statedStop) - 1);
  const uint64_t rowStep = static_cast<uint64_t>(rowBytes) / ratio;
  // Whole rows from start to last: start 0x1000, last 0x11FF, 32-byte rows at one byte per address
  // give (0x1FF / 32 + 1) * 32 = 512 bytes.
  const uint64_t staged = ((last - start) / rowStep + 1) * static_cast<uint64_t>(rowBytes);
  if (staged > (16u << 20)) return 1;
  // Each staged byte once: two records that give one of them different values leave no image.
  std::map<uint64_t, uint8_t> bytes;
  for (const Rec& r : recs) {
    if (r.Address > stop) continue;
    for (size_t i = 0; i < r.Bytes.size(); ++i) {
      // Byte positions count bytes, not addresses; only positions inside the staged rows are
      // checked for conflicts.
      const uint64_t at = uint64_t(r.Address) * ratio + i;
      if (at < uint64_t(start) * ratio || at - uint64_t(start) * ratio >= staged) continue;
      const auto [it, fresh] = bytes.emplace(at, r.Bytes[i]);
      if (!fresh && it->second != r.Bytes[i]) return 1;
    }
  }
  return 0;
}

// Damaged files: characters changed, lines cut short, dropped or repeated. Each load ends as the
// loading rules decide for that file, and a load that fails has staged nothing.
TEST_F(HexImage, DamagedFilesLoadWholeOrNotAtAll) {
  Meta m;
  HexWriter w;
  w.Image(0x1000, ImageWithMeta(m, 0x1000, 512, 40, 77), 16);
  w.End();
  // A fixed seed makes the 300 damaged files the same on every run.
  std::mt19937 gen(2024);
  // Besides hex digits the alphabet has a colon, a non-hex letter, a space and a newline; a
  // newline splits a line in two.
  const std::string alphabet = ":0123456789ABCDEFZ \n";
  int loaded = 0, refused = 0;
  for (int i = 0; i < 300; ++i) {
    std::vector<std::string> lines = w.Lines;
    const int damages = 1 + static_cast<int>(gen() % 3);
    for (int d = 0; d < damages; ++d) {
      std::string& line = lines[gen() % lines.size()];
      // Each damage changes one character, cuts a line short, drops a line or repeats one.
      switch (gen() % 4) {
        case 0: if (!line.empty()) line[gen() % line.size()] = alphabet[gen() % alphabet.size()]; break;
        case 1: line.resize(gen() % (line.size() + 1)); break;
        case 2: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(gen() % lines.size())); break;
        default: lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(gen() % lines.size()), line); break;
      }
      // Keeps at least one line, so the line index stays in range.
      if (lines.empty()) lines.push_back(":");
    }
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    ResetUpgradePage(F);
    const int result = LoadHex(text);
    // The loader and ExpectedLoad must agree on every file; on failure the file's text and the
    // last log line are shown.
    ASSERT_EQ(result, ExpectedLoad(text)) << i << "\n" << text << (UpgradeLog().empty() ? "" : UpgradeLog().back());
    if (result == 1) {
      ++refused;
      ASSERT_TRUE(NothingStaged()) << i << "\n" << text;
    } else {
      ++loaded;
      // A loaded file stages whole rows only, so the 0x10 total is the data rows times the row
      // width.
      const int rowBytes = Grid()->ColCount.Get() - 3;
      ASSERT_EQ(Engine().ImageInfo.Length10, (Grid()->RowCount.Get() - 2) * rowBytes) << i;
    }
  }
  // Both outcomes occur, so the damage reaches the loader's checks and its staging.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
