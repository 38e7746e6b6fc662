// The firmware-image loaders on any bytes, as a file dropped on the Upgrade page: the same file is
// loaded as an Intel HEX image and as a BIN image onto a cleared page, and its bytes, cut into
// blocks of a length the input chooses, go through both meta-block searches. A load answers 0 or
// 1; a refused HEX image stages nothing; a loaded image has whole rows at rising addresses from its
// start address, and the totals it reports are those of the cells it staged.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/InstallationSettings.h"
#include "tests/sim/BootMarkers.h"
#include "upgrade/BinImage.h"
#include "upgrade/HexImage.h"
#include "upgrade/ImageGrid.h"
#include "upgrade/UpgradeEngine.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

// The Upgrade page's controls the loaders use, found by name as on the real window.
struct Page {
  Page() : form(nullptr) {
    Add<vcl::TEdit>("Edit_HEXPath");
    grid = Add<vcl::TStringGrid>("Grid_HEX");
    upgradeLog = Add<vcl::TRichEdit>("List_UpgradeEvent");
    eventLog = Add<vcl::TRichEdit>("List_Event");
    Add<vcl::TComboBox>("Combo_Delay");
    for (const char* name : {"L_METAVERSION", "L_PRODUCTID", "L_PROCESSOR", "L_HVERSION", "L_SVERSION", "L_STARTADDR",
                             "L_STOPADDR", "L_ERASESIZE", "L_FILLVALUE", "L_CHECKSUM", "L_BAUDRATE", "L_PROGRAMSIZE"})
      Add<vcl::TLabel>(name);
    Installation().MetaStartMarker = sim::kMetaStartMarker;
    Installation().MetaEndMarker = sim::kMetaEndMarker;
    vcl::Application->SetDialogs(&dialogs);
  }
  template <typename T>
  T* Add(const std::string& name) {
    auto* c = new T(&form);
    c->Name = name;
    c->Parent = &form;
    return c;
  }
  // The page as the Upgrade page leaves it before a load.
  void Reset(const std::string& path) {
    ResetUpgradePage(&form);
    upgradeLog->Clear();
    eventLog->Clear();
    dialogs.ClearRecords();
    vcl::Find<vcl::TEdit>(form, "Edit_HEXPath")->Text = path;
    engine.ImageInfo = HexInfo{};
  }
  vcl::TForm form;
  vcl::TStringGrid* grid = nullptr;
  vcl::TRichEdit* upgradeLog = nullptr;
  vcl::TRichEdit* eventLog = nullptr;
  vcl::ScriptedDialogs dialogs;
  upgradeTool engine;
};

Page& ThePage() {
  static Page* page = new Page();  // kept for the whole run: the fuzzer may end without destructors
  return *page;
}

uint32_t RowAddress(vcl::TStringGrid* grid, int row) {
  return AddressFromText("0x" + grid->Cell(1, row));
}

bool TwoHexDigits(const std::string& s) {
  auto digit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
  return s.size() == 2 && digit(s[0]) && digit(s[1]);
}

// Rows 1..rows have rowBytes cells of two digits each and addresses rising from `first`.
void CheckRows(vcl::TStringGrid* grid, int rows, int rowBytes, uint32_t first, const char* kind) {
  uint32_t previous = 0;
  for (int r = 1; r <= rows; ++r) {
    const uint32_t address = RowAddress(grid, r);
    if (r == 1 && address != first) fuzz::Fail(std::string(kind) + ": row 1 is not at the start address");
    if (address == 0 || (r > 1 && address <= previous)) fuzz::Fail(std::string(kind) + ": row addresses do not rise");
    previous = address;
    for (int i = 0; i < rowBytes; ++i)
      if (!TwoHexDigits(grid->Cell(i + 2, r))) fuzz::Fail(std::string(kind) + ": a data cell is not two hex digits");
  }
}

void LoadAsHex(Page& page, const std::string& path) {
  page.Reset(path);
  const int result = LoadHexFile(&page.form, page.engine);
  if (result != 0 && result != 1) fuzz::Fail("LoadHexFile answered neither 0 nor 1");
  vcl::TStringGrid* grid = page.grid;
  if (result == 1) {
    if (!grid->Cell(0, 1).empty() || !grid->Cell(1, 1).empty()) fuzz::Fail("a refused HEX image staged rows");
    return;
  }
  const HexInfo& info = page.engine.ImageInfo;
  const int rowBytes = grid->ColCount.Get() - 3;
  const int rows = grid->RowCount.Get() - 2;
  if (rowBytes != (info.ProgramSize >= 64 ? info.ProgramSize : 32)) fuzz::Fail("HEX rows are not of the row size");
  if (rows < 1) fuzz::Fail("a loaded HEX image has no row");
  CheckRows(grid, rows, rowBytes, AddressFromText(info.StartAddressText), "HEX");
  if (!grid->Cell(1, rows + 1).empty()) fuzz::Fail("no blank row ends the HEX image");
  int32_t length10 = 0, length20 = 0;
  uint16_t crc10 = 0, crc20 = 0;
  HexImageTotals(grid, rowBytes, length10, crc10, length20, crc20);
  if (length10 != rows * rowBytes || length10 != info.Length10 || crc10 != info.Crc10 || length20 != info.Length20 ||
      crc20 != info.Crc20)
    fuzz::Fail("the HEX totals are not those of the staged cells");
}

void LoadAsBin(Page& page, const std::string& path, size_t size) {
  page.Reset(path);
  const int result = LoadBinFile(&page.form, page.engine);
  if (result != 0 && result != 1) fuzz::Fail("LoadBinFile answered neither 0 nor 1");
  if (result == 1) return;
  vcl::TStringGrid* grid = page.grid;
  const int rows = static_cast<int>(size / 512);
  if (grid->RowCount.Get() != rows + 1 || grid->ColCount.Get() != 514) fuzz::Fail("BIN rows miscounted");
  CheckRows(grid, rows, 512, 0x80000000u, "BIN");
  int32_t length20 = 0;
  uint16_t crc20 = 0;
  BinImageTotals(grid, length20, crc20);
  if (length20 != rows * 512 || length20 != page.engine.ImageInfo.Length20 || crc20 != page.engine.ImageInfo.Crc20)
    fuzz::Fail("the BIN totals are not those of the staged cells");
}

// The bytes after the first, in blocks of 1 to 512 bytes (the first byte chooses), through both
// meta-block searches and, where one is found, its decoder.
void SearchMetaBlocks(Page& page, const uint8_t* data, size_t size) {
  if (size < 2) return;
  const size_t length = static_cast<size_t>(data[0]) * 2 + 1;
  std::vector<HexStruct> blocks;
  for (size_t at = 1; at < size && blocks.size() < 256; at += length) {
    HexStruct& b = blocks.emplace_back();
    b.Address = static_cast<uint32_t>(at);
    b.Length = static_cast<int32_t>(std::min(length, size - at));
    for (int i = 0; i < b.Length; ++i) b.Data[i] = data[at + static_cast<size_t>(i)];
  }
  const int n = static_cast<int>(blocks.size());
  const int hex = FindHexMetaBlock(blocks);
  const int bin = FindBinMetaBlock(blocks);
  if (hex < -1 || hex >= n || bin < -1 || bin >= n) fuzz::Fail("a meta-block search answered a block it was not given");
  page.Reset("");
  if (hex >= 0 && DecodeHexMetaBlock(&page.form, page.engine, hex, blocks) > 1) fuzz::Fail("HEX decoder answered > 1");
  if (bin >= 0 && DecodeBinMetaBlock(&page.form, page.engine, bin, blocks) > 1) fuzz::Fail("BIN decoder answered > 1");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Page& page = ThePage();
  const std::string path = fuzz::WriteInput("image", data, size);
  LoadAsHex(page, path);
  LoadAsBin(page, path, size);
  SearchMetaBlocks(page, data, size);
  vcl::Application->ProcessMessages();
  return 0;
}
