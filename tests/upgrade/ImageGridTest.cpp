// Grid_HEX as the image store: reading rows back as blocks, finding the row of an address, the
// page reset, the version text, the engine's tables, and the two ways of chaining row CRCs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "UpgradeFixture.h"

namespace {

using upgradetest::UpgradeWindowTest;

class ImageGrid : public UpgradeWindowTest {
 protected:
  // Rows of 32 bytes from `address` stepping by 0x20; rows in `empty` have a blank number.
  void Fill(int rows, uint32_t address, const std::vector<int>& empty = {}) {
    for (int r = 1; r <= rows; ++r) {
      const bool blank = std::find(empty.begin(), empty.end(), r) != empty.end();
      Grid()->Cells[0][r] = blank ? std::string() : std::to_string(r);
      char a[12];
      std::snprintf(a, sizeof a, "%08X", address + 0x20u * (r - 1));
      Grid()->Cells[1][r] = a;
      for (int i = 0; i < 32; ++i) {
        char b[4];
        std::snprintf(b, sizeof b, "%02X", (r * 7 + i) & 0xFF);
        Grid()->Cells[i + 2][r] = b;
      }
    }
    Grid()->RowCount = rows + 2;
  }
};

TEST_F(ImageGrid, BlankFirstAddressIsAnEmptyImage) {
  ProgramBlock block;
  EXPECT_EQ(ReadGridBlock(1, block, Grid(), 32, "0x3FFF"), 1);
  int32_t l10 = -1, l20 = -1;
  uint16_t c10 = 0, c20 = 0;
  HexImageTotals(Grid(), 32, l10, c10, l20, c20);
  EXPECT_EQ(l10, 0);
  EXPECT_EQ(l20, 0);
  // An image whose first row reads address 0 is empty too.
  Fill(2, 0);
  EXPECT_EQ(ReadGridBlock(1, block, Grid(), 32, "0x3FFF"), 1);
}

struct NextCase {
  const char* Name;
  int Row;
  std::vector<int> Empty;
  const char* Stop;
  uint32_t Next;
};

TEST_F(ImageGrid, NextAddressStepsOverEmptyBlocksAndEndsAtTheEvenStop) {
  const NextCase cases[] = {
      {"nextNumbered", 1, {}, "0x3FFF", 0x1020},
      {"overRows3And4", 2, {3, 4}, "0x3FFF", 0x1080},
      {"lastRowOddStop", 6, {}, "0x3FFF", 0x4000},
      {"lastRowEvenStop", 6, {}, "0x3FFE", 0x3FFE},
      {"emptyBlocksUpToTheEnd", 4, {5, 6}, "0x00003FFF", 0x4000},
  };
  for (const NextCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Grid()->ClearCells();
    Fill(6, 0x1000, c.Empty);
    ProgramBlock block;
    ASSERT_EQ(ReadGridBlock(c.Row, block, Grid(), 32, c.Stop), 0);
    EXPECT_EQ(block.Address, 0x1000u + 0x20u * (c.Row - 1));
    EXPECT_EQ(block.NextAddress, c.Next);
    ASSERT_EQ(block.Data.size(), 32u);
    EXPECT_EQ(block.Data[0], (c.Row * 7) & 0xFF);
    EXPECT_EQ(block.Data[31], (c.Row * 7 + 31) & 0xFF);
  }
  // A cell that is not hexadecimal reads as 0.
  Grid()->Cells[5][1] = "ZZ";
  ProgramBlock block;
  ASSERT_EQ(ReadGridBlock(1, block, Grid(), 32, "0x3FFF"), 0);
  EXPECT_EQ(block.Data[3], 0);
}

TEST_F(ImageGrid, RowOfAnAddress) {
  Fill(9, 0x2000);
  // The last row's block is as long as the others: an address inside it is that row's, one past it
  // none.
  const std::pair<uint32_t, int> cases[] = {
      {0x2000, 1}, {0x20C0, 7}, {0x20D3, 7}, {0x20DF, 7}, {0x20E0, 8}, {0x1FFF, 0}, {0x2100, 9}, {0x2101, 9},
      {0x211F, 9}, {0x2120, -1}, {0xFFFFFFFF, -1}};
  for (const auto& [address, row] : cases) EXPECT_EQ(FindGridRowByAddress(address, Grid()), row) << std::hex << address;
  // A single row holds its 32 data bytes.
  Grid()->ClearCells();
  Fill(1, 0x2000);
  for (const auto& [address, row] : {std::pair<uint32_t, int>{0x201F, 1}, {0x2020, -1}})
    EXPECT_EQ(FindGridRowByAddress(address, Grid()), row) << std::hex << address;
  Grid()->ClearCells();
  EXPECT_EQ(FindGridRowByAddress(0x2000, Grid()), -1);
}

TEST_F(ImageGrid, ResetEmptiesThePageAndWritesTheHeader) {
  Fill(3, 0x1000);
  C<vcl::TLabel>("L_CHECKSUM")->Caption = "0x1234";
  C<vcl::TComboBox>("Combo_Delay")->Text = "200";
  ResetUpgradePage(F);
  EXPECT_EQ(Cell(0, 1), "");
  EXPECT_EQ(Cell(1, 2), "");
  EXPECT_EQ(Cell(0, 0), "");
  EXPECT_EQ(Cell(1, 0), "Address");
  EXPECT_EQ(Cell(2, 0), "1");
  EXPECT_EQ(Cell(257, 0), "256");
  EXPECT_EQ(Grid()->ColWidth(0), 40);
  EXPECT_EQ(Grid()->ColWidth(1), 60);
  EXPECT_EQ(Grid()->ColWidth(2), 25);
  EXPECT_EQ(Label("L_CHECKSUM"), "");
  EXPECT_EQ(C<vcl::TComboBox>("Combo_Delay")->Text.Get(), "");
}

TEST(UpgradeVersion, MajorDotTensAndUnitsOfMinor) {
  const struct {
    int Major, Minor;
    const char* Text;
  } cases[] = {{2, 0, "2.00"}, {2, 7, "2.07"}, {1, 5, "1.05"}, {1, 23, "1.23"}, {0, 0, "0.00"}, {255, 99, "255.99"}};
  for (const auto& c : cases) EXPECT_EQ(FormatVersion(VersionPair{c.Major, c.Minor}), c.Text);
}

TEST(UpgradeEngineTables, OneEntryPerIdBelow254AndASlotPerProcessorByte) {
  upgradeTool engine;
  EXPECT_EQ(engine.DevListed.size(), 254u);
  EXPECT_EQ(engine.DevSerial[253].size(), 17u);
  EXPECT_EQ(engine.DevModelName[1].size(), 11u);
  ASSERT_EQ(engine.DevSwVersion.size(), 254u);
  // Processors 10 and above have slots of their own.
  engine.DevSwVersion[253][255] = VersionPair{3, 4};
  engine.DevHwVersion[1][10] = VersionPair{1, 2};
  EXPECT_EQ(engine.DevSwVersion[253][255].Minor, 4);
  EXPECT_EQ(engine.DevHwVersion[1][9].Major, 0);
  // Everything starts at zero.
  EXPECT_EQ(engine.ImageInfo.Length10, 0);
  EXPECT_EQ(engine.DevStepOk[5], 0);
  EXPECT_EQ(engine.EngineLink, nullptr);
}

// Two rows of 512 zero bytes: chained as a BIN image, 0xBB41 after the first row and 0x03A9 after
// the second; as one run of bytes (the HEX way) 0xD4BE.
TEST_F(ImageGrid, TwoZeroRowsChainedBothWays) {
  Grid()->ColCount = 514;
  for (int r = 1; r <= 2; ++r) {
    Grid()->Cells[0][r] = std::to_string(r);
    Grid()->Cells[1][r] = r == 1 ? "80000000" : "80000200";
    for (int i = 0; i < 512; ++i) Grid()->Cells[i + 2][r] = "00";
  }
  int32_t length = 0;
  uint16_t crc = 0;
  Grid()->Cells[1][2] = "";
  BinImageTotals(Grid(), length, crc);
  EXPECT_EQ(length, 512);
  EXPECT_EQ(crc, 0xBB41);
  Grid()->Cells[1][2] = "80000200";
  BinImageTotals(Grid(), length, crc);
  EXPECT_EQ(length, 1024);
  EXPECT_EQ(crc, 0x03A9);
  int32_t l10 = 0, l20 = 0;
  uint16_t c10 = 0, c20 = 0;
  HexImageTotals(Grid(), 512, l10, c10, l20, c20);
  EXPECT_EQ(l10, 1024);
  EXPECT_EQ(c10, 0xD4BE);
  EXPECT_EQ(c20, 0xD4BE);
  // An empty block counts for variant 0x10 only.
  Grid()->Cells[0][2] = "";
  HexImageTotals(Grid(), 512, l10, c10, l20, c20);
  EXPECT_EQ(l20, 512);
  EXPECT_EQ(c20, imagetest::ReferenceCrc(std::vector<uint8_t>(512, 0).data(), 512));
  EXPECT_EQ(c10, 0xD4BE);
}

}  // namespace

namespace {

// Every control the loaders look up by name is on the window loaded from the form files, with the
// class they expect, and on the Upgrade page (List_Event excepted: it is the window's event log).
TEST_F(ImageGrid, LoadersFindEveryPageControlOnTheWindow) {
  const UpgradePage page(F);
  const std::pair<const char*, const vcl::TControl*> controls[] = {
      {"Edit_HEXPath", page.HexPath},       {"Grid_HEX", page.Grid},           {"List_UpgradeEvent", page.UpgradeLog},
      {"List_Event", page.EventLog},        {"Combo_Delay", page.Delay},       {"L_METAVERSION", page.MetaVersion},
      {"L_PRODUCTID", page.ProductId},      {"L_PROCESSOR", page.Processor},   {"L_HVERSION", page.HwVersion},
      {"L_SVERSION", page.SwVersion},       {"L_STARTADDR", page.StartAddress}, {"L_STOPADDR", page.StopAddress},
      {"L_ERASESIZE", page.EraseSize},      {"L_FILLVALUE", page.FillValue},   {"L_CHECKSUM", page.Checksum},
      {"L_BAUDRATE", page.BaudRate},        {"L_PROGRAMSIZE", page.ProgramSize}};
  for (const auto& [name, control] : controls) {
    SCOPED_TRACE(name);
    ASSERT_NE(control, nullptr);
    if (std::string(name) == "List_Event") continue;
    const vcl::TControl* c = control;
    while (c && c != F->Tab_Firmware) c = c->Parent.Get();
    EXPECT_EQ(c, F->Tab_Firmware);
  }
  auto* delay = C<vcl::TComboBox>("Combo_Delay");
  ASSERT_EQ(delay->Items->Count(), 5);
  EXPECT_EQ(delay->Items->Strings(0), "100");
  EXPECT_EQ(delay->Items->Strings(4), "300");
  EXPECT_TRUE(C<vcl::TEdit>("Edit_HEXPath")->ReadOnly.Get());
  // Before the first load the value labels read "??"; each has its caption on its left.
  EXPECT_EQ(MetaVersionAtStart, "??");
  auto* caption = C<vcl::TLabel>("Label_MetaChecksum");
  EXPECT_EQ(caption->Caption.Get(), "Checksum: ");
  EXPECT_EQ(caption->Top.Get(), page.Checksum->Top.Get());
  EXPECT_LT(caption->Left.Get(), page.Checksum->Left.Get());
}

}  // namespace

namespace {

// Rows read in order, out of order and after a cell changed all give the next numbered row as a
// fresh walk over the grid finds it.
TEST_F(ImageGrid, NextAddressFollowsChangesWhateverTheReadingOrder) {
  Fill(40, 0x1000, {3, 4, 5, 6, 7, 8, 20, 21, 22, 39, 40});
  // The next numbered row after each row, found by looking at the cells.
  auto expected = [&](int row) {
    int r = row + 1;
    while (!Cell(1, r).empty() && Cell(0, r).empty()) ++r;
    return Cell(1, r).empty() ? 0x4000u : 0x1000u + 0x20u * (r - 1);
  };
  std::vector<int> order;
  for (int r = 1; r <= 40; ++r) order.push_back(r);
  for (int r = 40; r >= 1; --r) order.push_back(r);
  for (int r : {5, 2, 6, 21, 3, 20, 39, 38}) order.push_back(r);
  ProgramBlock block;
  for (int r : order) {
    ASSERT_EQ(ReadGridBlock(r, block, Grid(), 32, "0x3FFF"), 0);
    EXPECT_EQ(block.NextAddress, expected(r)) << r;
  }
  // Row 6 gets its number back: rows 3 to 5 now lead to it.
  ASSERT_EQ(ReadGridBlock(3, block, Grid(), 32, "0x3FFF"), 0);
  Grid()->Cells[0][6] = "6";
  for (int r : {4, 5, 3, 2, 6, 7}) {
    ASSERT_EQ(ReadGridBlock(r, block, Grid(), 32, "0x3FFF"), 0);
    EXPECT_EQ(block.NextAddress, expected(r)) << r;
  }
  EXPECT_EQ(expected(4), 0x10A0u);
  // Row 9 loses its number: row 7 now leads past it.
  Grid()->Cells[0][9] = "";
  ASSERT_EQ(ReadGridBlock(7, block, Grid(), 32, "0x3FFF"), 0);
  EXPECT_EQ(block.NextAddress, expected(7));
}

}  // namespace
