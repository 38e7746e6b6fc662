#pragma once
// Every entry handler of the window, registered by name before the form files are read (they bind
// their controls' events to these names).
#include <vector>

#include "entry/EntryBindings.h"
#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// The binding rows of the entry pages; each page's table adds its rows here.
const std::vector<EntryRow>& EntryPageRows();

void RegisterEntryHandlers(vcl::TForm& form, WindowContext& ctx);
