#include "blocks/UserPoll.h"

#include <array>
#include <cstdio>

#include "blocks/BlockContract.h"
#include "common/Convert.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

int ReadCell(Modbus& link, const std::string& addressText, int32_t typeIndex, vcl::TLabel* label, PollFormat format) {
  const int fc = PollTypeToCode(typeIndex);
  if (fc != 1 && fc != 3 && fc != 4) return 0;
  const int32_t reg = TextToInt(addressText);
  if (reg <= 0) return 0;
  if (SendRequest(link, reg, 1, fc) != 0) return 1;
  if (!label) return 0;
  if (link.ReplyFrame[1] != fc || link.ReplyOk != 1) {
    blocks::ShowValue(label, "Error");
    return 0;
  }
  char text[16];
  if (fc == 1) {
    std::snprintf(text, sizeof text, "%i", link.ReplyFrame[3]);
  } else {
    const uint16_t word = static_cast<uint16_t>(link.ReplyFrame[3] << 8 | link.ReplyFrame[4]);
    switch (format) {
      case PollFormat::Unsigned: std::snprintf(text, sizeof text, "%i", static_cast<int>(word)); break;
      case PollFormat::Signed: std::snprintf(text, sizeof text, "%hd", static_cast<short>(word)); break;
      case PollFormat::Hex: std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(word)); break;
    }
  }
  blocks::ShowValue(label, text);
  return 0;
}

struct PollRowUi {
  vcl::TEdit* Address = nullptr;
  vcl::TComboBox* Type = nullptr;
  vcl::TLabel* Value = nullptr;
};

template <int Panel>
struct PollPanelUi {
  std::array<PollRowUi, 10> Rows;
  blocks::BlockGate Gate;
  explicit PollPanelUi(vcl::TForm& form) {
    for (int r = 0; r < 10; ++r) {
      const std::string s = PollRowSuffix(Panel, r + 1);
      Rows[static_cast<size_t>(r)] = {form.Bind<vcl::TEdit>("Edit_PollAddr" + s), form.Bind<vcl::TComboBox>("Combo_PollType" + s),
                                      form.Bind<vcl::TLabel>("Label_PollVal" + s)};
    }
    char gate[16];
    std::snprintf(gate, sizeof gate, "Group_Poll0%d", Panel);
    Gate = blocks::BindGate(form, {gate});
  }
};

template <int Panel>
int ReadPollPanel(WindowContext& ctx, uint8_t stop, const char* status, PollFormat format) {
  if (stop == 1) return 1;
  if (ctx.Link.PendingCommand != 0) return 0;
  static blocks::FormSlot<PollPanelUi<Panel>> slot;
  auto& ui = slot.Get(ctx.Form, [](vcl::TForm& f) { return std::make_unique<PollPanelUi<Panel>>(f); });
  const int entered = blocks::EnterBlock(ctx, stop, ui.Gate, status);
  if (entered != blocks::kBlockGoesOn) return entered;
  for (const PollRowUi& row : ui.Rows)
    if (ReadCell(ctx.Link, row.Address->Text, row.Type->ItemIndex, row.Value, format) != 0) return 1;
  return 0;
}

}  // namespace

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

int ReadPoll01(WindowContext& ctx, uint8_t stop) { return ReadPollPanel<1>(ctx, stop, "Poll01...", PollFormat::Unsigned); }
int ReadPoll02(WindowContext& ctx, uint8_t stop) { return ReadPollPanel<2>(ctx, stop, "Poll02...", PollFormat::Unsigned); }
int ReadPoll03(WindowContext& ctx, uint8_t stop) { return ReadPollPanel<3>(ctx, stop, "Poll03...", PollFormat::Signed); }
int ReadPoll04(WindowContext& ctx, uint8_t stop) { return ReadPollPanel<4>(ctx, stop, "Poll04...", PollFormat::Hex); }
