#pragma once
// The upgrade runs behind the Upgrade page's start button: over RS-485 the serial procedures with
// their retries, the wait for the internal process and the version check; over TCP the module's
// flow, three times at most. Each run is framed in the upgrade log, ends with the result dialog
// and is saved as a log file.
class TForm_Main;
namespace vcl {
class TObject;
}

void Btn_UpgradeStartClick(TForm_Main& form, vcl::TObject* sender);
void RunRs485Upgrade(TForm_Main& form);
void RegisterUpgradeRunHandlers(TForm_Main& form);
