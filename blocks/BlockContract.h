#pragma once
// What every register block shares: the entry tests (stop flag, pending command, gate panels), the
// status text, the request loop with its validity test, and the per-form cache of the components a
// block fills. A regular block is a table of requests with a decoder per row; irregular rows use
// the hooks (before a request, on an invalid reply, follow-up requests from a decoder, work after
// the last request). Paged windows are in blocks/PagedWindows.h; blocks that only put words into
// labels and radio buttons are written as field tables (blocks/FieldTable.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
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

// What a read's first word must echo for the reply to count as valid (paged windows): nothing, its
// low byte, or the whole word, compared with the row's Param.
enum class Echo { None, LowByte, Word };

// What a decoder tells the request loop: go on with the next row, end the block with 0 now, or a
// follow-up request failed on the transport (the block returns 1).
enum class Decoded { Next, End, TransportFailed };

// The row being worked on, as its hooks see it: its place in the block, what was sent, its Param.
struct RowView {
  int Index = -1;
  int Function = 0;
  int32_t Register = 0;
  int32_t CountOrValue = 0;
  int32_t Param = 0;
};

// The requests of one block run and the reply of the last one.
class BlockCall {
 public:
  explicit BlockCall(WindowContext& ctx, int32_t extra = 0) : Ctx(ctx), Link(ctx.Link), State(ctx.State), Extra(extra) {}

  WindowContext& Ctx;
  Modbus& Link;
  MainState& State;
  // The pass's extra argument of the blocks that take one (product ID, Japan mode, relay index).
  const int32_t Extra;
  // The row being worked on (table-driven blocks).
  RowView Row;
  // Whether the last read of this call was valid (echo included): rows sent "only when the earlier
  // reply was valid" test it in their When (AfterValidRead).
  bool LastReadValid = false;

  // One request through SendRequest; 1 when the transport failed (the block then returns 1).
  int Send(int function, int32_t reg, int32_t countOrValue);
  // The last reply answers the last read: its function code matches and the link accepted it.
  bool Valid() const;
  // Valid, and word 0 echoes `expected` as `echo` asks.
  bool Valid(Echo echo, int32_t expected) const;

  uint16_t Word(int k) const;
  int16_t S16(int k) const { return static_cast<int16_t>(Word(k)); }
  uint8_t Hi(int k) const { return Byte(2 * k); }
  uint8_t Lo(int k) const { return Byte(2 * k + 1); }
  uint8_t Byte(int b) const;
  // Words k (low) and k + 1 (high) as one 32-bit value, the order of the inverter's counters.
  uint32_t LowFirst(int k) const { return Word(k) | static_cast<uint32_t>(Word(k + 1)) << 16; }

  // A status bar panel of the window, when it has one.
  void SetPanel(int panel, const std::string& text) const;

 private:
  int lastFunction_ = 0;
};

// The label shows the value, painted pure blue (what the link's "??" marking recognises).
void ShowValue(vcl::TLabel* label, const std::string& text);

// `repeats` times: sleep `ms` on the program's clock, then run pending window messages once (the
// window does not answer during each sleep).
void SleepAndPump(int ms, int repeats);

// ---- table-driven blocks ----
//
// How a block file is written (blocks/Identification.cpp is one):
//   1. the register constants of its page group;
//   2. a struct of the components it fills, built from the form once (`Ui(vcl::TForm&)`, names bound
//      with form.Bind<T>), or no struct at all when blocks/FieldTable.h can decode it;
//   3. optionally a Scratch struct that one call carries from row to row (starts value-initialised);
//   4. the rows: RequestRow{function, register, count or value, OnValid, OnInvalid, EndOnInvalid,
//      Before, Param, When, ValueFrom, Accept, Always, WaitMs, WaitRepeats}, in wire order, with
//      designated initialisers where a row needs the later members;
//   5. the block as a function-local static RegisterBlock, and its public `int ReadX(WindowContext&,
//      uint8_t stop)` (or `(WindowContext&, int32_t extra, uint8_t stop)`) calling Run;
//   6. `void Bind...Blocks(vcl::TForm&)` binding every block of the file, and one bind("ReadX", ...)
//      line per block in MakeSteps() (blocks/PassTable.cpp). Nothing registers itself.
//
// Order of one row in Run: When (false: the row is skipped whole) -> Before -> ValueFrom -> the
// request (a transport failure returns 1) -> for a read, OnValid when valid (Accept compares word 0
// with Param), else OnInvalid and EndOnInvalid -> Always (valid or not, also when the row ends the
// block with 0) -> WaitMs x WaitRepeats -> next row. Writes (5, 6) are never judged: only Always and
// the wait follow them. Every hook sees the row in call.Row.

struct NoScratch {};

// A request as it will be sent; ValueFrom may change any part of it (a user's poll row chooses
// even the function).
struct SendArgs {
  int Function = 3;
  int32_t Register = 0;
  int32_t CountOrValue = 0;
};

template <typename Ui, typename Scratch = NoScratch>
struct RequestRow {
  using Decode = Decoded (*)(BlockCall&, Ui&, Scratch&);
  using Hook = void (*)(BlockCall&, Ui&, Scratch&);
  using Test = bool (*)(BlockCall&, Ui&, Scratch&);
  using Compute = void (*)(BlockCall&, Ui&, Scratch&, SendArgs&);

  int Function = 3;           // 1, 3, 4 reads; 5, 6 writes (whose replies are never judged)
  int32_t Register = 0;       // 1-based
  int32_t CountOrValue = 1;
  Decode OnValid = nullptr;   // may send follow-up requests
  Hook OnInvalid = nullptr;   // default: skip
  bool EndOnInvalid = false;  // invalid -> the block returns 0 (after Always)
  Hook Before = nullptr;      // work just before the request goes out
  int32_t Param = 0;          // free for the hooks; the expected echo when Accept is set
  Test When = nullptr;        // false: this row is skipped whole (inner gates, mode choices)
  Compute ValueFrom = nullptr;  // register, value (or function) made at send time
  Echo Accept = Echo::None;   // a read is valid only when word 0 echoes Param so
  Hook Always = nullptr;      // after the valid and the invalid path alike
  int WaitMs = 0;             // after the row: WaitRepeats times sleep WaitMs, then pump once
  int WaitRepeats = 0;
};

// A When for a row that goes out only after a valid reply to the read before it.
template <typename Ui, typename Scratch>
bool AfterValidRead(BlockCall& call, Ui&, Scratch&) {
  return call.LastReadValid;
}

// A row or a run of rows (PagedRead gives two), so that a block lists them in one braced list.
template <typename Ui, typename Scratch = NoScratch>
struct RowGroup {
  using Row = RequestRow<Ui, Scratch>;
  RowGroup(const Row& row) : Rows{row} {}  // NOLINT: implicit on purpose
  RowGroup(std::vector<Row> rows) : Rows(std::move(rows)) {}  // NOLINT
  std::vector<Row> Rows;
};

// A register block as data: status text, gate panels, requests in order, work after the last one.
// Ui is the struct of the components it fills, built once per form from Ui(vcl::TForm&) or by the
// maker given.
template <typename Ui, typename Scratch = NoScratch>
class RegisterBlock {
 public:
  using Row = RequestRow<Ui, Scratch>;
  using Hook = void (*)(BlockCall&, Ui&, Scratch&);
  using MakeUi = std::function<Ui(vcl::TForm&)>;

  RegisterBlock(const char* statusText, std::vector<const char*> gates, std::vector<RowGroup<Ui, Scratch>> rows,
                Hook after = nullptr, MakeUi make = nullptr)
      : status_(statusText), gates_(std::move(gates)), after_(after), make_(std::move(make)) {
    for (auto& group : rows)
      for (auto& row : group.Rows) rows_.push_back(std::move(row));
  }

  int Run(WindowContext& ctx, uint8_t stop) const { return Run(ctx, 0, stop); }

  int Run(WindowContext& ctx, int32_t extra, uint8_t stop) const {
    if (stop == 1) return 1;
    if (ctx.Link.PendingCommand != 0) return 0;
    Bound& bound = BoundOn(ctx.Form);
    const int entered = EnterBlock(ctx, stop, bound.Gate, status_);
    if (entered != kBlockGoesOn) return entered;

    BlockCall call(ctx, extra);
    Scratch scratch{};
    Ui& ui = bound.Components;
    for (size_t i = 0; i < rows_.size(); ++i) {
      const Row& row = rows_[i];
      call.Row = RowView{static_cast<int>(i), row.Function, row.Register, row.CountOrValue, row.Param};
      if (row.When && !row.When(call, ui, scratch)) continue;
      if (row.Before) row.Before(call, ui, scratch);
      SendArgs args{row.Function, row.Register, row.CountOrValue};
      if (row.ValueFrom) row.ValueFrom(call, ui, scratch, args);
      call.Row.Function = args.Function;
      call.Row.Register = args.Register;
      call.Row.CountOrValue = args.CountOrValue;
      if (call.Send(args.Function, args.Register, args.CountOrValue) != 0) return 1;
      bool end = false;
      if (args.Function != 5 && args.Function != 6) {
        call.LastReadValid = call.Valid(row.Accept, row.Param);
        if (call.LastReadValid) {
          const Decoded d = row.OnValid ? row.OnValid(call, ui, scratch) : Decoded::Next;
          if (d == Decoded::TransportFailed) return 1;
          end = d == Decoded::End;
        } else {
          if (row.OnInvalid) row.OnInvalid(call, ui, scratch);
          end = row.EndOnInvalid;
        }
      }
      if (row.Always) row.Always(call, ui, scratch);
      if (end) return 0;
      if (row.WaitRepeats > 0) SleepAndPump(row.WaitMs, row.WaitRepeats);
    }
    if (after_) after_(call, ui, scratch);
    return 0;
  }

  // Binds the components on this form now (a check that every name exists with its class).
  void Bind(vcl::TForm& form) const { BoundOn(form); }

 private:
  struct Bound {
    Bound(vcl::TForm& form, const std::vector<const char*>& gates, const MakeUi& make)
        : Gate(BindGate(form, gates)), Components(MakeComponents(form, make)) {}
    BlockGate Gate;
    Ui Components;
  };

  static Ui MakeComponents(vcl::TForm& form, const MakeUi& make) {
    if constexpr (std::is_constructible_v<Ui, vcl::TForm&>) {
      if (!make) return Ui(form);
    }
    return make(form);
  }

  Bound& BoundOn(vcl::TForm& form) const {
    return slot_.Get(form, [this](vcl::TForm& f) { return std::make_unique<Bound>(f, gates_, make_); });
  }

  const char* status_;
  std::vector<const char*> gates_;
  std::vector<Row> rows_;
  Hook after_;
  MakeUi make_;
  mutable FormSlot<Bound> slot_;
};

}  // namespace blocks
