// Opening a service page (auto-ID, Upgrade) from the top bar: polling stops with the port held open
// for the page, every other page is hidden and no monitor mode stays chosen.
#include "app/FormMain.h"
#include "app/PollCycle.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

bool TForm_Main::OpenServicePage(vcl::TTabSheet* page) {
  // ClosePort is on exactly while a transport is open (polling or held open by a service page); the
  // open button is also off before a monitor mode is chosen, so it cannot tell.
  auto* close = vcl::Find<vcl::TSpeedButton>(*this, "ClosePort");
  if (!close || !close->Enabled) {
    vcl::ShowMessage("Please Connect to Inverters first");
    return false;
  }
  // The running poll cycle ends at its next check and keeps the port open for the page.
  ServicePageActive = 1;
  StopRequested = 1;
  if (auto* t = vcl::Find<vcl::TTimer>(*this, "Timer_Datalog")) t->Enabled = false;
  if (auto* t = vcl::Find<vcl::TTimer>(*this, "Timer_Record")) t->Enabled = false;
  for (vcl::TTabSheet* tab :
       {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5, TabSheet6, TabSheet7, Tab_AutoID, Tab_Firmware})
    if (tab != page) tab->TabVisible = false;
  page->TabVisible = true;
  PageControl->ActivePage = page;
  if (auto* modes = vcl::Find<vcl::TComboBox>(*this, "Combo_SelectMode")) modes->ItemIndex = -1;
  selectedModeIndex_ = -1;  // a refused mode choice goes back to no mode, as the list now shows
  WatchServicePort();
  return true;
}

// ---- the port a service page holds ----
// No poll cycle runs then, so nothing else would notice a port that went away or close it on ■.

namespace {
constexpr int kServicePortWatchMs = 500;
}

TForm_Main::ServiceWork::ServiceWork(TForm_Main& f) : form(f) { ++form.serviceWork_; }

TForm_Main::ServiceWork::~ServiceWork() {
  if (--form.serviceWork_ > 0) return;
  if (form.ServicePageActive != 1 || form.PollCycleRunning == 1) {
    form.closeAfterServiceWork_ = false;
    return;
  }
  try {
    const std::string lost = form.Link.TransportMode != 2 ? form.Link.SerialPort.LostReason : std::string();
    if (!lost.empty() || form.closeAfterServiceWork_) form.EndServicePort(lost);
  } catch (...) {
    // Closing is best effort here; the watch tries again.
  }
}

void TForm_Main::CloseServicePort() {
  if (ServicePageActive != 1 || PollCycleRunning == 1) return;
  // A step half done would leave the inverters half set: the port closes when the work ends.
  if (serviceWork_ > 0) {
    closeAfterServiceWork_ = true;
    return;
  }
  EndServicePort("");
}

void TForm_Main::EndServicePort(const std::string& lostReason) {
  closeAfterServiceWork_ = false;
  ServicePageActive = 0;
  StopRequested = 1;
  if (servicePortWatch_) servicePortWatch_->Enabled = false;
  CloseCommunication(*this);
  if (lostReason.empty()) return;
  MarkValuesSilent(Link);
  vcl::ShowMessage("Communication lost: " + Tcomm::DevicePath(Link.PortName) + ": " + lostReason +
                   "\nThe port is closed.");
}

void TForm_Main::ServicePortWatchTimer(vcl::TObject*) {
  if (ServicePageActive != 1 || Link.TransportMode == 2 || !Link.SerialPort.IsOpen()) {
    servicePortWatch_->Enabled = false;
    return;
  }
  // A cycle still ending, or the page's work, meets the port itself; the work's end says a loss.
  if (PollCycleRunning == 1 || serviceWork_ > 0) return;
  Link.SerialPort.BytesWaiting();  // finds a device that has gone
  if (!Link.SerialPort.LostReason.empty()) EndServicePort(Link.SerialPort.LostReason);
}

void TForm_Main::WatchServicePort() {
  if (!servicePortWatch_) {
    servicePortWatch_ = new vcl::TTimer(this);
    servicePortWatch_->Enabled = false;
    servicePortWatch_->Interval = kServicePortWatchMs;
    servicePortWatch_->OnTimer = [this](vcl::TObject* s) { ServicePortWatchTimer(s); };
  }
  servicePortWatch_->Enabled = true;
}
