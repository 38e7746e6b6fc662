#pragma once
// One poll pass as data: its 143 steps in order, each naming what it calls and when. A step whose
// block is not built yet has no function and does nothing in a pass; MissingPassSteps lists them.
// A new block file adds, in PassTable.cpp, one bind("ReadX", ...) line per block to MakeSteps() and
// its Bind...Blocks call to BindAllBlocks(); nothing registers itself (the libraries are static and
// the linker would drop a file that only registers).
#include <cstdint>
#include <functional>
#include <vector>

#include "link/WindowContext.h"

using PassBlock = int (*)(WindowContext& ctx, uint8_t stop);
using PassBlockArg = int (*)(WindowContext& ctx, int32_t extra, uint8_t stop);
using PassRepaint = int (*)(WindowContext& ctx);

enum class StepKind { KeepAlive, Block, Repaint };
enum class StepCondition { Always, AcMode01, AcMode2, AcMode3, PanelVisible };
enum class StepArgument { None, ProductId, JapanUserSettingMode, SelectRelayIndex };

struct PassStep {
  int Number = 0;
  const char* Call = "";
  StepKind Kind = StepKind::Block;
  StepCondition Condition = StepCondition::Always;
  const char* Panel = nullptr;  // the panel of a PanelVisible condition
  StepArgument Argument = StepArgument::None;
  bool PowerMeterSlave = false;  // runs with CurrentSlaveId set to the power meter's ID
  bool CloseWaitForm = false;    // the wait form is closed after the call
  PassBlock Block = nullptr;
  PassBlockArg BlockArg = nullptr;
  PassRepaint Repaint = nullptr;

  bool Built() const { return Kind == StepKind::KeepAlive || Block || BlockArg || Repaint; }

  static PassStep KeepAlive(int n);
  static PassStep BlockStep(int n, const char* call);
  static PassStep RepaintStep(int n, const char* call);
  PassStep When(StepCondition c) const;
  PassStep WhenVisible(const char* panel) const;
  PassStep With(StepArgument a) const;
  PassStep UnderPowerMeterId() const;
  PassStep ThenCloseWaitForm() const;
};

namespace vcl {
class TForm;
}

// Every block file's Bind...Blocks on this form: binds the components of every built block at once
// (throws naming the first missing one).
void BindAllBlocks(vcl::TForm& form);

// The steps in pass order, with the functions of the blocks built so far.
const std::vector<PassStep>& PassSteps();
// The steps that call something not built yet.
std::vector<const PassStep*> MissingPassSteps();

// Puts a function into every step that calls `call` (for blocks built outside this folder, and for
// tests); false when no step calls it. The ScopedPassStep form restores the earlier functions.
bool BindPassStep(const char* call, PassBlock fn);
bool BindPassStep(const char* call, PassBlockArg fn);
bool BindPassStep(const char* call, PassRepaint fn);

class ScopedPassStep {
 public:
  template <typename Fn>
  ScopedPassStep(const char* call, Fn fn) : call_(call), saved_(Save(call)) {
    BindPassStep(call, fn);
  }
  ~ScopedPassStep();
  ScopedPassStep(const ScopedPassStep&) = delete;
  ScopedPassStep& operator=(const ScopedPassStep&) = delete;

 private:
  struct Saved {
    PassBlock Block;
    PassBlockArg BlockArg;
    PassRepaint Repaint;
  };
  static std::vector<Saved> Save(const char* call);
  const char* call_;
  std::vector<Saved> saved_;
};
