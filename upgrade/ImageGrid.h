#pragma once
// Grid_HEX as the image store: row 0 the header, then one programming row per grid row (column 0
// the row number, blank for an empty block; column 1 the address in 8 hex digits; columns 2 on
// the data bytes in 2 hex digits each). The image ends at the first row whose address is blank or 0.
#include <cstdint>
#include <string>

#include "upgrade/UpgradeEngine.h"

namespace vcl {
class TComboBox;
class TEdit;
class TForm;
class TLabel;
class TRichEdit;
class TStringGrid;
}  // namespace vcl

// The Upgrade page's controls, found by name on the form the engine is given (null when the
// form has none of that name).
struct UpgradePage {
  explicit UpgradePage(vcl::TForm* form);
  vcl::TEdit* HexPath = nullptr;            // Edit_HEXPath
  vcl::TStringGrid* Grid = nullptr;         // Grid_HEX
  vcl::TRichEdit* UpgradeLog = nullptr;     // List_UpgradeEvent
  vcl::TRichEdit* EventLog = nullptr;       // List_Event
  vcl::TComboBox* Delay = nullptr;          // Combo_Delay
  vcl::TLabel* MetaVersion = nullptr;       // L_METAVERSION
  vcl::TLabel* ProductId = nullptr;         // L_PRODUCTID
  vcl::TLabel* Processor = nullptr;         // L_PROCESSOR
  vcl::TLabel* HwVersion = nullptr;         // L_HVERSION
  vcl::TLabel* SwVersion = nullptr;         // L_SVERSION
  vcl::TLabel* StartAddress = nullptr;      // L_STARTADDR
  vcl::TLabel* StopAddress = nullptr;       // L_STOPADDR
  vcl::TLabel* EraseSize = nullptr;         // L_ERASESIZE
  vcl::TLabel* FillValue = nullptr;         // L_FILLVALUE
  vcl::TLabel* Checksum = nullptr;          // L_CHECKSUM
  vcl::TLabel* BaudRate = nullptr;          // L_BAUDRATE
  vcl::TLabel* ProgramSize = nullptr;       // L_PROGRAMSIZE
};

// The messages the Upgrade page shows when a load returns 1.
constexpr const char* kLoadHexFailed = "Error - Load Hex File";
constexpr const char* kLoadBinFailed = "Error - Load BIN File";

// Fills `block` from grid row `row` (its address, the next numbered row's address or the even
// stop after the last, and `rowBytes` data bytes). 0, or 1 when the row lies past the image.
int ReadGridBlock(int row, ProgramBlock& block, vcl::TStringGrid* grid, int rowBytes, const std::string& stopText);

// As ReadGridBlock without NextAddress: the row's address and data bytes only.
int ReadGridBlockData(int row, ProgramBlock& block, vcl::TStringGrid* grid, int rowBytes);

// The grid row whose block holds `address`, or -1 when the image has none (0 when the address lies
// before the first row). The last row's block spans the row step of the rows before it, or its
// data bytes when it is the only row.
int FindGridRowByAddress(uint32_t address, vcl::TStringGrid* grid);
// An empty block: a row with an address whose row-number cell is blank (its bytes are all fill).
bool IsEmptyBlockRow(vcl::TStringGrid* grid, int row);

// Empties the meta labels, Combo_Delay's text and every cell of Grid_HEX (its counts stay), then
// writes the header: "Address" over column 1 and "1" to "256" over columns 2 to 257.
void ResetUpgradePage(vcl::TForm* form);

// A cell's text as a byte: the low byte of "0x" + text, 0 for text that is not hexadecimal.
uint8_t CellByte(const std::string& text);
// The whole file as bytes; false when it is no regular file or cannot be read.
bool ReadImageFile(const std::string& path, std::string& bytes);
// "0x" + the bytes as uppercase hex digits, most significant (the first given) first.
std::string HexText(const uint8_t* bytes, int count);
// The value as `digits` uppercase hex digits (more when it needs them), no prefix.
std::string HexDigits(uint32_t value, int digits);
// An address text ("0x" + hex digits) as an unsigned value; 0 for bad text.
uint32_t AddressFromText(const std::string& text);
