#pragma once
// What the entry handlers and the executor need of the window, as hooks the window sets when it is
// made: this library sits below the window and must not reach up into it. The hooks get the
// window through the context they are given and never capture a window themselves (the hooks
// outlive windows; tests make many). An unset hook is treated as the safe answer noted below.
#include <functional>

#include "link/WindowContext.h"

struct EntryServiceHooks {
  // 1 when the user may go on (design mode, or a right access code entered now or earlier); the
  // window asks for the code and shows its own refusal. Unset: 0, nothing posted.
  std::function<int(WindowContext&)> RequestAccessCode;

  // Calls through the hook, with the answer above when it is unset.
  int AskAccess(WindowContext& ctx) const;
};
EntryServiceHooks& EntryServices();

struct ExecutorServiceHooks {
  // Shows the wait form without blocking; the poll cycle or the command closes it. Unset: nothing.
  std::function<void()> ShowWaitForm;
  // Closes the wait form. Unset: nothing.
  std::function<void()> CloseWaitForm;
  // Reads the inverter's logic-country flags and reloads the country lists; with probe 1 the listed
  // IDs are probed first. 0, or 1 on failure. Unset: 1.
  std::function<int(WindowContext&, int probe)> FetchLogicCountryList;

  // Calls through the hooks, with the answers above when they are unset.
  void ShowWait() const;
  void CloseWait() const;
  int FetchCountries(WindowContext& ctx, int probe) const;
};
ExecutorServiceHooks& ExecutorServices();
