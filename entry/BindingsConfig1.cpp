// Entry bindings of the Config level 1 page: voltage and frequency protection, country, language,
// ID and baud rate, communication protection, AC terminal, EPO, night mode, AC-coupling test,
// WiFi, string number and PV-array wiring.
#include "entry/BindingPages.h"

#include "entry/CommandCodes.h"
#include "vcl/Classes.h"

namespace {

// A string picture posts its string, numbered from 0 by the pictures' Tags from 101; the executor
// finds the register from it, so the pending address stays as it was.
std::optional<EntryValue> ClickedString(WindowContext&, vcl::TObject* sender) {
  const auto* picture = dynamic_cast<vcl::TComponent*>(sender);
  if (!picture) return std::nullopt;
  return EntryValue{.Value = picture->Tag - 101};
}

}  // namespace

void AddConfig1Rows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {
      // Group_PVArrayWiring: the 64 string pictures name this handler in the form.
      {.Handler = "Image_StringSwitchClick",
       .Event = EntryEvent::Click,
       .Rule = ValueRule::Custom,
       .Register = 0,
       .Command = cmd::CmdStringSwitch,
       .Label = "-",
       .Compute = ClickedString},
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
