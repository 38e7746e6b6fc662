#include "entry/ServiceHooks.h"

EntryServiceHooks& EntryServices() {
  static EntryServiceHooks hooks;
  return hooks;
}

ExecutorServiceHooks& ExecutorServices() {
  static ExecutorServiceHooks hooks;
  return hooks;
}
