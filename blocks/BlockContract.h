#pragma once
// What every register block shares: the entry tests (stop flag, pending command, gate panels), the
// status text, the request loop with its validity test, and the per-form cache of the components a
// block fills. A regular block is a table of requests with a decoder per row; irregular rows use
// the hooks (before a request, on an invalid reply, follow-up requests from a decoder, work after
// the last request).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "link/WindowContext.h"

namespace vcl {
class TComponent;
class TForm;
class TLabel;
class TPanel;
}  // namespace vcl

namespace blocks {

// ---- per-form cache ----

// Called for each watched slot when its form goes away (the slot's type is erased there).
using SlotReset = void (*)(void* state, const vcl::TForm* form);
// Forgets a slot's value when its form goes away, so a later form at the same address binds anew.
void WatchFormLifetime(vcl::TForm& form, std::weak_ptr<void> slot, SlotReset reset);

// One value bound to one form at a time (the block's components), made on first use and kept for
// every later pass on that form: a pass costs a pointer compare, not a name lookup.
template <typename T>
class FormSlot {
 public:
  template <typename Make>
  T& Get(vcl::TForm& form, Make&& make) {
    if (state_->Form == &form && state_->Value) return *state_->Value;
    state_->Value = make(form);
    state_->Form = &form;
    WatchFormLifetime(form, std::static_pointer_cast<void>(state_), [](void* p, const vcl::TForm* gone) {
      auto* s = static_cast<State*>(p);
      if (s->Form != gone) return;
      s->Value.reset();
      s->Form = nullptr;
    });
    return *state_->Value;
  }

  struct State {
    vcl::TForm* Form = nullptr;
    std::unique_ptr<T> Value;
  };

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// ---- one call of a block ----

// A block's gate: one or more group panels; open when any of them is Visible (its own flag, not
// whether its page is being shown).
struct BlockGate {
  std::vector<vcl::TPanel*> Panels;
  bool Open() const;
};
BlockGate BindGate(vcl::TForm& form, const std::vector<const char*>& names);

// Steps 1 to 4 of every block. 1: stop requested; 0: command pending or gate closed; otherwise the
// status text is in panel 2 and kBlockGoesOn comes back.
constexpr int kBlockGoesOn = -1;
int EnterBlock(WindowContext& ctx, uint8_t stop, const BlockGate& gate, const char* statusText);

// The requests of one block run and the reply of the last one.
class BlockCall {
 public:
  explicit BlockCall(WindowContext& ctx) : Ctx(ctx), Link(ctx.Link), State(ctx.State) {}

  WindowContext& Ctx;
  Modbus& Link;
  MainState& State;

  // One request through SendRequest; 1 when the transport failed (the block then returns 1).
  int Send(int function, int32_t reg, int32_t countOrValue);
  // The last reply answers the last read: its function code matches and the link accepted it.
  bool Valid() const;

  uint16_t Word(int k) const;
  int16_t S16(int k) const { return static_cast<int16_t>(Word(k)); }
  uint8_t Hi(int k) const { return Byte(2 * k); }
  uint8_t Lo(int k) const { return Byte(2 * k + 1); }
  uint8_t Byte(int b) const;

  // A status bar panel of the window, when it has one.
  void SetPanel(int panel, const std::string& text) const;

 private:
  int lastFunction_ = 0;
};

// The label shows the value, painted pure blue (what the link's "??" marking recognises).
void ShowValue(vcl::TLabel* label, const std::string& text);

// ---- table-driven blocks ----

struct NoScratch {};

template <typename Ui, typename Scratch = NoScratch>
struct RequestRow {
  using Decode = int (*)(BlockCall&, Ui&, Scratch&);
  using Hook = void (*)(BlockCall&, Ui&, Scratch&);

  int Function = 3;           // 1, 3, 4 reads; 5, 6 writes (whose replies are never judged)
  int32_t Register = 0;       // 1-based
  int32_t CountOrValue = 1;
  Decode OnValid = nullptr;   // may send follow-up requests: 1 when one failed on the transport
  Hook OnInvalid = nullptr;   // default: skip
  bool EndOnInvalid = false;  // invalid -> the block returns 0 at once
  Hook Before = nullptr;      // work just before the request goes out
};

// A register block as data: status text, gate panels, requests in order, work after the last one.
// Ui is the struct of the components it fills, built once per form from Ui(vcl::TForm&).
template <typename Ui, typename Scratch = NoScratch>
class RegisterBlock {
 public:
  using Row = RequestRow<Ui, Scratch>;
  using Hook = void (*)(BlockCall&, Ui&, Scratch&);

  RegisterBlock(const char* statusText, std::vector<const char*> gates, std::vector<Row> rows, Hook after = nullptr)
      : status_(statusText), gates_(std::move(gates)), rows_(std::move(rows)), after_(after) {}

  int Run(WindowContext& ctx, uint8_t stop) const {
    if (stop == 1) return 1;
    if (ctx.Link.PendingCommand != 0) return 0;
    Bound& bound = slot_.Get(ctx.Form, [this](vcl::TForm& f) { return std::make_unique<Bound>(f, gates_); });
    const int entered = EnterBlock(ctx, stop, bound.Gate, status_);
    if (entered != kBlockGoesOn) return entered;

    BlockCall call(ctx);
    Scratch scratch{};
    for (const Row& row : rows_) {
      if (row.Before) row.Before(call, bound.Components, scratch);
      if (call.Send(row.Function, row.Register, row.CountOrValue) != 0) return 1;
      if (row.Function == 5 || row.Function == 6) continue;
      if (call.Valid()) {
        if (row.OnValid && row.OnValid(call, bound.Components, scratch) != 0) return 1;
      } else {
        if (row.OnInvalid) row.OnInvalid(call, bound.Components, scratch);
        if (row.EndOnInvalid) return 0;
      }
    }
    if (after_) after_(call, bound.Components, scratch);
    return 0;
  }

  // Binds the components on this form now (a check that every name exists with its class).
  void Bind(vcl::TForm& form) const {
    slot_.Get(form, [this](vcl::TForm& f) { return std::make_unique<Bound>(f, gates_); });
  }

 private:
  struct Bound {
    Bound(vcl::TForm& form, const std::vector<const char*>& gates) : Gate(BindGate(form, gates)), Components(form) {}
    BlockGate Gate;
    Ui Components;
  };

  const char* status_;
  std::vector<const char*> gates_;
  std::vector<Row> rows_;
  Hook after_;
  mutable FormSlot<Bound> slot_;
};

}  // namespace blocks
