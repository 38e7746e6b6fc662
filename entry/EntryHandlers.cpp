/*
 * Collects the binding rows of every entry page into one list built once, registers their handlers
 * by name together with the user poll handlers and the fixed commands, and later attaches the same
 * rows to the controls.
 */
#include "entry/EntryHandlers.h"

#include "entry/BindingPages.h"
#include "entry/FixedCommands.h"
#include "entry/UserPollEntry.h"
#include "vcl/Forms.h"

const std::vector<EntryRow>& EntryPageRows() {
  // Built on the first call and kept; the page order decides which row registers a handler name
  // that several rows share.
  static const std::vector<EntryRow> rows = [] {
    std::vector<EntryRow> all;
    AddMainPageRows(all);
    AddConfig1Rows(all);
    AddCtrl1ActivePowerRows(all);
    AddCtrl1ReactiveRows(all);
    AddCtrl1QofPRows(all);
    AddCtrl1RideThroughRows(all);
    AddConfig2JapanUserRows(all);
    AddConfig2Japan3PRows(all);
    AddConfig2ServiceRows(all);
    AddConfig2RprRows(all);
    AddCtrl2GainsRows(all);
    AddCtrl2FactoryRows(all);
    AddConfig3BatteryRows(all);
    return all;
  }();
  return rows;
}

void RegisterEntryHandlers(vcl::TForm& form, WindowContext& ctx) {
  RegisterEntryRowHandlers(form, ctx, EntryPageRows());
  RegisterUserPollHandlers(form, ctx);
  RegisterFixedCommands();
}

std::vector<std::string> AttachEntryHandlers(vcl::TForm& form, WindowContext& ctx) {
  return AttachEntryRows(form, ctx, EntryPageRows());
}
