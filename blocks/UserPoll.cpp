/*
 * Reads what the user typed into four poll panels of ten rows each, where a row gives an address
 * and a read type. RowFunction turns a row into a function code and register, and leaves the row
 * out unless both are usable. ReadCell does a single read for a caller-supplied label. PollBlock
 * builds one RegisterBlock per panel: each row is sent only when RowTyped accepts it, takes its
 * request from RowRequest, and shows its value through ShowCell or "Error" through ShowError.
 * Panels 1 and 2 show words unsigned, panel 3 signed and panel 4 in hex.
 */
#include "blocks/UserPoll.h"

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "blocks/BlockContract.h"
#include "common/Convert.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

using blocks::BlockCall;
using blocks::Decoded;

// The function code of a typed row, or 0 when the row is left alone (no type, no positive address).
int RowFunction(const std::string& addressText, int32_t typeIndex, int32_t& reg) {
  // Only read functions 1, 3 and 4 pass; any other code from the type index leaves the row alone.
  const int fc = PollTypeToCode(typeIndex);
  if (fc != 1 && fc != 3 && fc != 4) return 0;
  // An address that converts to zero or less also leaves the row alone, and the function code is
  // returned only alongside a positive register.
  reg = TextToInt(addressText);
  return reg > 0 ? fc : 0;
}

// The value of a valid reply to a one-register or one-coil read of function fc.
std::string CellText(const Modbus& link, int fc, PollFormat format) {
  char text[16];
  if (fc == 1) {
    // In a coil reply, byte 3 is the first data byte, and the whole byte is printed, not just its
    // lowest bit.
    std::snprintf(text, sizeof text, "%i", link.ReplyFrame[3]);
    return text;
  }
  // A register reply carries its word big-endian in bytes 3 and 4, so 0xFF 0xFE reads as 65534
  // unsigned, -2 signed or FFFE in hex.
  const uint16_t word = static_cast<uint16_t>(link.ReplyFrame[3] << 8 | link.ReplyFrame[4]);
  switch (format) {
    case PollFormat::Unsigned: std::snprintf(text, sizeof text, "%i", static_cast<int>(word)); break;
    case PollFormat::Signed: std::snprintf(text, sizeof text, "%hd", static_cast<short>(word)); break;
    case PollFormat::Hex: std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(word)); break;
  }
  return text;
}

int ReadCell(Modbus& link, const std::string& addressText, int32_t typeIndex, vcl::TLabel* label, PollFormat format) {
  int32_t reg = 0;
  const int fc = RowFunction(addressText, typeIndex, reg);
  if (fc == 0) return 0;
  // A transport failure returns 1 before the label is touched, so it keeps its previous text.
  if (SendRequest(link, reg, 1, fc) != 0) return 1;
  // A null label still sends the request and only skips the display.
  if (!label) return 0;
  // The reply counts only if it echoes the requested function code and the link marked it good;
  // otherwise the label shows "Error".
  const bool valid = link.ReplyFrame[1] == fc && link.ReplyOk == 1;
  blocks::ShowValue(label, valid ? CellText(link, fc, format) : "Error");
  return 0;
}

// ---- the four panels as blocks: ten rows each, whose request the user typed ----

struct PollRowUi {
  vcl::TEdit* Address = nullptr;
  vcl::TComboBox* Type = nullptr;
  vcl::TLabel* Value = nullptr;
};

struct PollPanelUi {
  std::array<PollRowUi, 10> Rows;
  PollFormat Format = PollFormat::Unsigned;
  // Param holds the row index 0 to 9, given to each row when its panel is built.
  const PollRowUi& Row(const BlockCall& call) const { return Rows[static_cast<size_t>(call.Row.Param)]; }
};
using PollRow = blocks::RequestRow<PollPanelUi>;

bool RowTyped(BlockCall& call, PollPanelUi& ui, blocks::NoScratch&) {
  int32_t reg = 0;
  const PollRowUi& row = ui.Row(call);
  return RowFunction(row.Address->Text, row.Type->ItemIndex, reg) != 0;
}

// RowFunction runs again here, after RowTyped, and reads the edit and combo a second time to fill
// the function and register of a one-item read.
void RowRequest(BlockCall& call, PollPanelUi& ui, blocks::NoScratch&, blocks::SendArgs& args) {
  const PollRowUi& row = ui.Row(call);
  args.Function = RowFunction(row.Address->Text, row.Type->ItemIndex, args.Register);
  args.CountOrValue = 1;
}

Decoded ShowCell(BlockCall& call, PollPanelUi& ui, blocks::NoScratch&) {
  blocks::ShowValue(ui.Row(call).Value, CellText(call.Link, call.Row.Function, ui.Format));
  return Decoded::Next;
}

void ShowError(BlockCall& call, PollPanelUi& ui, blocks::NoScratch&) { blocks::ShowValue(ui.Row(call).Value, "Error"); }

const blocks::RegisterBlock<PollPanelUi>& PollBlock(int panel) {
  // The lambda runs once, on the first call, and builds all four panels together.
  static const auto panels = [] {
    static const char* const status[] = {"Poll01...", "Poll02...", "Poll03...", "Poll04..."};
    static const char* const gate[] = {"Group_Poll01", "Group_Poll02", "Group_Poll03", "Group_Poll04"};
    static const PollFormat format[] = {PollFormat::Unsigned, PollFormat::Unsigned, PollFormat::Signed, PollFormat::Hex};
    std::vector<std::unique_ptr<blocks::RegisterBlock<PollPanelUi>>> list;
    for (int p = 1; p <= 4; ++p) {
      std::vector<blocks::RowGroup<PollPanelUi>> rows;
      for (int r = 0; r < 10; ++r)
        rows.emplace_back(PollRow{.OnValid = ShowCell, .OnInvalid = ShowError, .Param = r, .When = RowTyped,
                                  .ValueFrom = RowRequest});
      const PollFormat f = format[p - 1];
      list.push_back(std::make_unique<blocks::RegisterBlock<PollPanelUi>>(
          status[p - 1], std::vector<const char*>{gate[p - 1]}, std::move(rows), nullptr, [p, f](vcl::TForm& form) {
            PollPanelUi ui;
            ui.Format = f;
            for (int r = 0; r < 10; ++r) {
              // The suffix is the panel index then the row number, so panel 1 row 1 gives "01" and
              // panel 2 row 10 gives "110".
              const std::string s = PollRowSuffix(p, r + 1);
              ui.Rows[static_cast<size_t>(r)] = {form.Bind<vcl::TEdit>("Edit_PollAddr" + s),
                                                 form.Bind<vcl::TComboBox>("Combo_PollType" + s),
                                                 form.Bind<vcl::TLabel>("Label_PollVal" + s)};
            }
            return ui;
          }));
    }
    return list;
  }();
  // The panel must be 1 to 4; it indexes the list at panel - 1.
  return *panels[static_cast<size_t>(panel - 1)];
}

}  // namespace

// The result has no padding, so row 10 gives a suffix one character longer than rows 1 to 9.
std::string PollRowSuffix(int panel, int row) { return std::to_string(panel - 1) + std::to_string(row); }

int ReadPollCell(Modbus& link, const std::string& addressText, int32_t typeIndex, vcl::TLabel* label) {
  return ReadCell(link, addressText, typeIndex, label, PollFormat::Unsigned);
}
int ReadPollCellSigned(Modbus& link, const std::string& addressText, int32_t typeIndex, vcl::TLabel* label) {
  return ReadCell(link, addressText, typeIndex, label, PollFormat::Signed);
}
int ReadPollCellHex(Modbus& link, const std::string& addressText, int32_t typeIndex, vcl::TLabel* label) {
  return ReadCell(link, addressText, typeIndex, label, PollFormat::Hex);
}

int ReadPoll01(WindowContext& ctx, uint8_t stop) { return PollBlock(1).Run(ctx, stop); }
int ReadPoll02(WindowContext& ctx, uint8_t stop) { return PollBlock(2).Run(ctx, stop); }
int ReadPoll03(WindowContext& ctx, uint8_t stop) { return PollBlock(3).Run(ctx, stop); }
int ReadPoll04(WindowContext& ctx, uint8_t stop) { return PollBlock(4).Run(ctx, stop); }

void BindUserPollBlocks(vcl::TForm& form) {
  // The panels are bound in order 1 to 4.
  for (int panel = 1; panel <= 4; ++panel) PollBlock(panel).Bind(form);
}
