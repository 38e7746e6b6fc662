#include "app/CommandServices.h"

#include "app/FormMain.h"
#include "app/FormWait.h"
#include "entry/ServiceHooks.h"

// The fetch is called by its name alone; its header is not needed for one call.
int FetchLogicCountryList(WindowContext& context, int probe);

void InstallCommandServices() {
  EntryServices().RequestAccessCode = [](WindowContext& c) {
    auto* form = dynamic_cast<TForm_Main*>(&c.Form);
    return form ? form->RequestAccessCode() : 0;
  };
  ExecutorServices().ShowWaitForm = [] {
    if (Form_wait) Form_wait->Show();
  };
  ExecutorServices().CloseWaitForm = [] {
    if (Form_wait) Form_wait->Close();
  };
  ExecutorServices().FetchLogicCountryList = [](WindowContext& c, int probe) { return FetchLogicCountryList(c, probe); };
}
