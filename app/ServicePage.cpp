// Opening a service page (auto-ID, Upgrade) from the top bar: polling stops with the port held open
// for the page, every other page is hidden and no monitor mode stays chosen.
#include "app/FormMain.h"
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
  return true;
}
