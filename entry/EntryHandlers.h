#pragma once
// Every entry handler of the window. RegisterEntryHandlers runs before the form files are read
// (they bind their controls' events to the handlers' names) and also registers the executor's
// table-made commands; AttachEntryHandlers runs after, giving the rows' handlers to the controls
// the form files left without one.
#include <string>
#include <vector>

#include "entry/EntryBindings.h"
#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// The binding rows of the entry pages, page by page (entry/Bindings*.cpp).
const std::vector<EntryRow>& EntryPageRows();

void RegisterEntryHandlers(vcl::TForm& form, WindowContext& ctx);
// One text per row whose control is missing or of the wrong kind; empty when every row is bound.
std::vector<std::string> AttachEntryHandlers(vcl::TForm& form, WindowContext& ctx);
