/*
 * Keeps one process-wide set of entry hooks and one of executor hooks as function-local statics,
 * made on first use, and calls each hook only when it is set.
 */
#include "entry/ServiceHooks.h"

EntryServiceHooks& EntryServices() {
  static EntryServiceHooks hooks;
  return hooks;
}

ExecutorServiceHooks& ExecutorServices() {
  static ExecutorServiceHooks hooks;
  return hooks;
}

int EntryServiceHooks::AskAccess(WindowContext& ctx) const { return RequestAccessCode ? RequestAccessCode(ctx) : 0; }

void ExecutorServiceHooks::ShowWait() const {
  if (ShowWaitForm) ShowWaitForm();
}

void ExecutorServiceHooks::CloseWait() const {
  if (CloseWaitForm) CloseWaitForm();
}

int ExecutorServiceHooks::FetchCountries(WindowContext& ctx, int probe) const {
  return FetchLogicCountryList ? FetchLogicCountryList(ctx, probe) : 1;
}
