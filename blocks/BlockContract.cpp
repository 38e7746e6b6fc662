/*
 * Keeps each block's per-form binding cache alive only as long as its form, through one hidden
 * component that the form owns, and supplies the steps every block shares: the gate test, the
 * entry checks, sending a request and judging its reply. Send records the function code so that
 * Valid can match it against the reply's function byte. Byte and Word read the reply's data
 * starting at frame index 3.
 */
#include "blocks/BlockContract.h"

#include <utility>

#include "vcl/Clock.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace blocks {

namespace {

// Owned by the form, so it goes when the form goes and takes the cached bindings with it. It is
// no control and has no name: walks over the form's labels and panels pass it by.
class BlockCacheHolder : public vcl::TComponent {
 public:
  VCL_CLASS(BlockCacheHolder)
  explicit BlockCacheHolder(vcl::TForm* form) : vcl::TComponent(form), form_(form) {}
  // When the form is destroyed, each slot that is still alive gets reset with this form, so its
  // FormSlot forgets the value. Slots already freed fail the lock and are skipped.
  ~BlockCacheHolder() override {
    for (auto& [slot, reset] : slots_)
      if (auto live = slot.lock()) reset(live.get(), form_);
  }
  void Add(std::weak_ptr<void> slot, SlotReset reset) { slots_.emplace_back(std::move(slot), reset); }

 private:
  const vcl::TForm* form_;
  std::vector<std::pair<std::weak_ptr<void>, SlotReset>> slots_;
};

// Searches from the last component down and returns the first holder it finds. Null makes
// WatchFormLifetime create one, so each form keeps a single holder.
BlockCacheHolder* FindHolder(vcl::TForm& form) {
  // Looked up only when a slot binds, which happens once per block and form.
  for (int i = form.ComponentCount() - 1; i >= 0; --i)
    if (auto* h = dynamic_cast<BlockCacheHolder*>(form.Components(i))) return h;
  return nullptr;
}

}  // namespace

void WatchFormLifetime(vcl::TForm& form, std::weak_ptr<void> slot, SlotReset reset) {
  BlockCacheHolder* holder = FindHolder(form);
  if (!holder) holder = new BlockCacheHolder(&form);
  holder->Add(std::move(slot), reset);
}

bool BlockGate::Open() const {
  for (const vcl::TPanel* p : Panels)
    if (p->Visible) return true;
  return false;
}

BlockGate BindGate(vcl::TForm& form, const std::vector<const char*>& names) {
  BlockGate gate;
  gate.Panels.reserve(names.size());
  for (const char* n : names) gate.Panels.push_back(form.Bind<vcl::TPanel>(n));
  return gate;
}

// The pending-command check comes before the gate, so a busy link returns 0 without writing the
// status text to panel 2.
int EnterBlock(WindowContext& ctx, uint8_t stop, const BlockGate& gate, const char* statusText) {
  if (stop == 1) return 1;
  if (ctx.Link.PendingCommand != 0) return 0;
  if (!gate.Open()) return 0;
  ShowLinkStatus(ctx.Link, 2, statusText);
  return kBlockGoesOn;
}

int BlockCall::Send(int function, int32_t reg, int32_t countOrValue) {
  lastFunction_ = function;
  return SendRequest(Link, reg, countOrValue, function);
}

bool BlockCall::Valid() const { return Link.ReplyOk == 1 && Link.ReplyFrame[1] == lastFunction_; }

bool BlockCall::Valid(Echo echo, int32_t expected) const {
  if (!Valid()) return false;
  switch (echo) {
    case Echo::None: return true;
    // Only word 0 is compared: with an expected value of 0x1234, LowByte accepts any reply whose
    // word 0 has the low byte 0x34.
    case Echo::LowByte: return Lo(0) == (expected & 0xFF);
    case Echo::Word: return Word(0) == (expected & 0xFFFF);
  }
  return false;
}

uint8_t BlockCall::Byte(int b) const {
  const int i = 3 + b;
  // Any index outside the reply frame reads as 0 rather than reading past it.
  return i >= 0 && i < Modbus::kReplySize ? Link.ReplyFrame[i] : 0;
}

// Big-endian: byte 2k is the high half and byte 2k+1 the low half.
uint16_t BlockCall::Word(int k) const { return static_cast<uint16_t>(Byte(2 * k) << 8 | Byte(2 * k + 1)); }

void BlockCall::SetPanel(int panel, const std::string& text) const { ShowLinkStatus(Link, panel, text); }

void SleepAndPump(int ms, int repeats) {
  for (int i = 0; i < repeats; ++i) {
    vcl::GetClock().SleepMs(ms);
    vcl::Application->ProcessMessages();
  }
}

void ShowValue(vcl::TLabel* label, const std::string& text) {
  label->Caption = text;
  label->Font->Color = vcl::clBlue;
}

}  // namespace blocks
