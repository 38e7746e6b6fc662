#include "entry/EntryHandlers.h"

#include "entry/UserPollEntry.h"
#include "vcl/Forms.h"

const std::vector<EntryRow>& EntryPageRows() {
  static const std::vector<EntryRow> rows;
  return rows;
}

void RegisterEntryHandlers(vcl::TForm& form, WindowContext& ctx) {
  BindEntryRows(form, ctx, EntryPageRows());
  RegisterUserPollHandlers(form, ctx);
}
