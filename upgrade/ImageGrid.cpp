/*
 * Reads and resets the Grid_HEX image store and converts between bytes and hex text. UpgradePage
 * looks up the page's controls by name. ReadGridBlockData and ReadGridBlock turn one grid row into
 * a ProgramBlock, taking the address from column 1 and the bytes from columns 2 on.
 * FindGridRowByAddress and IsEmptyBlockRow locate rows, and ResetUpgradePage clears the labels and
 * grid and writes the header. ReadGridBlock keeps a static record of its last row scan, tied to
 * the grid and its cell revision, so it is cheap only when rows are read in ascending order.
 */
#include "upgrade/ImageGrid.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/Convert.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

std::string FormatVersion(int32_t major, int32_t minor) {
  // The minor number is split into tens and units: major 2 with minor 5 gives "2.05", and minor 15
  // gives "2.15".
  return std::to_string(major) + "." + std::to_string(minor / 10) + std::to_string(minor % 10);
}

UpgradePage::UpgradePage(vcl::TForm* form) {
  // A null form leaves every control null, so callers test each pointer before use.
  if (!form) return;
  HexPath = vcl::Find<vcl::TEdit>(*form, "Edit_HEXPath");
  Grid = vcl::Find<vcl::TStringGrid>(*form, "Grid_HEX");
  UpgradeLog = vcl::Find<vcl::TRichEdit>(*form, "List_UpgradeEvent");
  EventLog = vcl::Find<vcl::TRichEdit>(*form, "List_Event");
  Delay = vcl::Find<vcl::TComboBox>(*form, "Combo_Delay");
  MetaVersion = vcl::Find<vcl::TLabel>(*form, "L_METAVERSION");
  ProductId = vcl::Find<vcl::TLabel>(*form, "L_PRODUCTID");
  Processor = vcl::Find<vcl::TLabel>(*form, "L_PROCESSOR");
  HwVersion = vcl::Find<vcl::TLabel>(*form, "L_HVERSION");
  SwVersion = vcl::Find<vcl::TLabel>(*form, "L_SVERSION");
  StartAddress = vcl::Find<vcl::TLabel>(*form, "L_STARTADDR");
  StopAddress = vcl::Find<vcl::TLabel>(*form, "L_STOPADDR");
  EraseSize = vcl::Find<vcl::TLabel>(*form, "L_ERASESIZE");
  FillValue = vcl::Find<vcl::TLabel>(*form, "L_FILLVALUE");
  Checksum = vcl::Find<vcl::TLabel>(*form, "L_CHECKSUM");
  BaudRate = vcl::Find<vcl::TLabel>(*form, "L_BAUDRATE");
  ProgramSize = vcl::Find<vcl::TLabel>(*form, "L_PROGRAMSIZE");
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // -1 marks a non-digit, so CellByte can tell a well-formed two-digit cell from one that needs
  // TextToInt.
  return -1;
}

// The address of a row: "0x" + its column-1 text.
uint32_t RowAddress(vcl::TStringGrid* grid, int row) {
  return static_cast<uint32_t>(TextToInt("0x" + grid->Cell(1, row)));
}

}  // namespace

uint8_t CellByte(const std::string& text) {
  // The staged cells are two digits; anything else goes the long way with the same result.
  if (text.size() == 2) {
    // Fast path: "ab" gives 10 * 16 + 11 = 171.
    const int hi = HexDigit(text[0]), lo = HexDigit(text[1]);
    if (hi >= 0 && lo >= 0) return static_cast<uint8_t>(hi * 16 + lo);
  }
  // Longer text keeps only its low byte: "1FF" gives 0xFF.
  return static_cast<uint8_t>(TextToInt("0x" + text) & 0xFF);
}

std::string HexText(const uint8_t* bytes, int count) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string s = "0x";
  // High nibble first: {0x12, 0xAB} gives "0x12AB".
  for (int i = 0; i < count; ++i) {
    s += kDigits[bytes[i] >> 4];
    s += kDigits[bytes[i] & 0xF];
  }
  return s;
}

bool ReadImageFile(const std::string& path, std::string& bytes) {
  std::error_code ec;
  // The error_code overload keeps a missing or inaccessible path from throwing; `bytes` is
  // replaced only on success.
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) return false;
  bytes = std::move(all).str();
  return true;
}

uint32_t AddressFromText(const std::string& text) { return static_cast<uint32_t>(TextToInt(text)); }

int ReadGridBlockData(int row, ProgramBlock& block, vcl::TStringGrid* grid, int rowBytes) {
  // Row 0 is the header, and an address of 0 marks the end of the image, so both report 1.
  if (!grid || row < 1) return 1;
  block.Address = RowAddress(grid, row);
  if (block.Address == 0) return 1;
  // A negative rowBytes leaves Data empty and reads no cells.
  block.Data.resize(rowBytes > 0 ? static_cast<size_t>(rowBytes) : 0);
  for (int i = 0; i < rowBytes; ++i) block.Data[static_cast<size_t>(i)] = CellByte(grid->Cell(i + 2, row));
  return 0;
}

int ReadGridBlock(int row, ProgramBlock& block, vcl::TStringGrid* grid, int rowBytes, const std::string& stopText) {
  if (ReadGridBlockData(row, block, grid, rowBytes)) return 1;
  // Empty blocks are stepped over: the next address is that of the next numbered row (or of the
  // blank row that ends the image). The programming step reads the rows in order, so the row found
  // for one row holds for the empty blocks after it while the cells stay as they were: a long run of
  // empty blocks is walked once, not once per row.
  static struct {
    const vcl::TStringGrid* Grid = nullptr;
    uint64_t Revision = 0;
    int From = 0, Next = 0;
  } seen;
  int next = row + 1;
  // The cache holds only for the same grid with unchanged cells, and for a row strictly between
  // the cached From and Next. With From 5 and Next 9, rows 6, 7 and 8 reuse row 9 without
  // scanning.
  if (seen.Grid == grid && seen.Revision == grid->CellRevision() && seen.From < row && row < seen.Next)
    next = seen.Next;
  else
    while (!(RowAddress(grid, next) == 0 || !grid->Cell(0, next).empty())) ++next;
  seen = {grid, grid->CellRevision(), row, next};
  block.NextAddress = RowAddress(grid, next);
  // A smaller next address means the scan reached the end row. The meta stop address then ends the
  // block, rounded up to even: 0x1FFFF becomes 0x20000.
  if (block.NextAddress < block.Address) {
    block.NextAddress = AddressFromText(stopText);
    if (block.NextAddress & 1u) block.NextAddress += 1;
  }
  return 0;
}

int FindGridRowByAddress(uint32_t address, vcl::TStringGrid* grid) {
  if (!grid) return -1;
  int r = 1;
  // Linear scan in row order. It returns an exact match, or the row before the first larger
  // address, which is 0 when the address precedes row 1.
  for (; r < grid->RowCount; ++r) {
    if (grid->Cell(1, r).empty()) break;
    const uint32_t a = RowAddress(grid, r);
    if (a == address) return r;
    if (address < a) return r - 1;
  }
  // Above every row's address: the last row holds it when it falls inside that row's block.
  const int last = r - 1;
  if (last < 1) return -1;
  const uint32_t start = RowAddress(grid, last);
  uint32_t span = 0;
  if (last >= 2) {
    // With rows at 0x1000 and 0x1040 the span is 0x40, so 0x107F maps to the last row and 0x1080
    // gives -1.
    span = start - RowAddress(grid, last - 1);
  } else {
    // A single row's span is its count of non-blank data cells, starting at column 2.
    for (int c = 2; c < grid->ColCount && !grid->Cell(c, last).empty(); ++c) ++span;
  }
  // The loop only gets here when the address is at least `start`, so the unsigned difference
  // cannot wrap.
  return address - start < span ? last : -1;
}

bool IsEmptyBlockRow(vcl::TStringGrid* grid, int row) {
  return grid && row >= 1 && row < grid->RowCount && grid->Cell(0, row).empty() && !grid->Cell(1, row).empty();
}

std::string HexDigits(uint32_t value, int digits) {
  char b[16];
  // Zero-padded to `digits`: 0xAB with 4 gives "00AB". Eight digits fit the 16-byte buffer.
  std::snprintf(b, sizeof b, "%0*X", digits, value);
  return b;
}

void ResetUpgradePage(vcl::TForm* form) {
  UpgradePage page(form);
  for (vcl::TLabel* l : {page.MetaVersion, page.ProductId, page.Processor, page.HwVersion, page.SwVersion,
                         page.StartAddress, page.StopAddress, page.EraseSize, page.ProgramSize, page.FillValue,
                         page.Checksum, page.BaudRate})
    if (l) l->Caption = "";
  if (page.Delay) page.Delay->Text = "";
  if (!page.Grid) return;
  page.Grid->EmptyCells();
  page.Grid->Cells[1][0] = "Address";
  // Columns 2 to 257 get the headers "1" to "256", one per data byte a row can hold.
  for (int c = 2; c <= 257; ++c) page.Grid->Cells[c][0] = std::to_string(c - 1);
  page.Grid->SetColWidth(0, 40);
  page.Grid->SetColWidth(1, 60);
}
