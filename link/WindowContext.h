#pragma once
// What register blocks, entry handlers and the command executor reach of the main window, without
// depending on the window class itself: the link, the state of the run, the IDs found, and the form
// whose components they bind by name.
#include "common/FileHelpers.h"
#include "common/MainState.h"
#include "link/Modbus.h"

namespace vcl {
class TForm;
}

struct WindowContext {
  Modbus& Link;
  MainState& State;
  FoundIdList& FoundIds;
  vcl::TForm& Form;
};
