#include "app/UpgradeStart.h"

#include <string>

#include "app/ConfigSnapshot.h"
#include "app/FormMain.h"
#include "app/FormMessage.h"
#include "app/Globals.h"
#include "common/Convert.h"
#include "common/LogView.h"
#include "common/Wait.h"
#include "upgrade/BootProtocol.h"
#include "upgrade/DeviceDiscovery.h"
#include "upgrade/TcpUpgrade.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/UpgradeSteps.h"
#include "vcl/ComCtrls.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int kTransportRs485 = 1;
constexpr int kTransportTcp = 2;

struct Page {
  vcl::TRichEdit* Log = nullptr;
  vcl::TButton* Start = nullptr;
  vcl::TStringGrid* Dev = nullptr;
  StepViews Steps;
  TcpViews Tcp;
};

Page PageOf(TForm_Main& form) {
  Page p;
  p.Log = vcl::Find<vcl::TRichEdit>(form, "List_UpgradeEvent");
  p.Start = vcl::Find<vcl::TButton>(form, "Btn_UpgradeStart");
  p.Dev = vcl::Find<vcl::TStringGrid>(form, "Grid_Dev");
  auto* hex = vcl::Find<vcl::TStringGrid>(form, "Grid_HEX");
  auto* progress = vcl::Find<vcl::TProgressBar>(form, "ProgressBar");
  p.Steps = StepViews{p.Log, hex, p.Dev, form.StatusBar, progress};
  p.Tcp = TcpViews{p.Log, form.List_Event, hex, form.StatusBar, progress};
  return p;
}

void Disable(const Page& p) {
  if (p.Start) p.Start->Enabled = false;
}

bool IsBinImage(TForm_Main& form) {
  auto* path = vcl::Find<vcl::TEdit>(form, "Edit_HEXPath");
  const std::string name = path ? path->Text.Get() : std::string();
  return name.size() >= 4 && (name.compare(name.size() - 4, 4, ".BIN") == 0 || name.compare(name.size() - 4, 4, ".bin") == 0);
}

void ShowResult(UpgradeOutcome outcome) {
  if (!Form_Message) return;
  Form_Message->ShowOutcome(outcome);
  Form_Message->ShowModal();
}

// The run's end: the dialog, the start button left disabled and the log saved. A log that cannot
// be saved (every name of the day taken, a folder not writable) is said, never lost unnoticed.
void FinishRun(const Page& p, UpgradeOutcome outcome, const RunClock& end) {
  ShowResult(outcome);
  Disable(p);
  if (p.Dev) p.Dev->Invalidate();
  if (!p.Log) return;
  std::string error;
  if (SaveUpgradeLog(*p.Log, ProgramFilesFolder(), end, error).empty()) vcl::ShowMessage(error);
}

bool AnySelected(const upgradeTool& e) {
  for (int32_t id = 1; id < kUpgradeIds; ++id)
    if (e.DevSelected[static_cast<size_t>(id)] == 1) return true;
  return false;
}

// A device of the version-3 set that dropped out of a step while staying selected.
bool SomeDeviceDroppedOut(const upgradeTool& e) {
  for (int32_t id = 1; id < kUpgradeIds; ++id) {
    const auto i = static_cast<size_t>(id);
    if (e.DevSelected[i] == 1 && e.DevListed[i] == id && e.DevStepOk[i] == 0) return true;
  }
  return false;
}

// A procedure tried three times with 20 ms more per frame each time. 0 when one try succeeded.
template <class Procedure>
int ThreeTries(upgradeTool& e, const Page& p, Procedure run, int pauseAfterFailMs) {
  for (int t = 0; t < 3; ++t) {
    e.ImageInfo.EffectiveDelay = e.ImageInfo.FrameDelay + 20 * t;
    if (run(e, p.Steps) == 0) return 0;
    LogLineRed(p.Log, "Procedure Fail");
    if (pauseAfterFailMs > 0) DelayMs(pauseAfterFailMs);
  }
  return 1;
}

}  // namespace

void RunRs485Upgrade(TForm_Main& form) {
  upgradeTool& e = *UpgradeEngine;
  const Page p = PageOf(form);
  if (e.ImageInfo.Length10 < 1000 && e.ImageInfo.Length20 < 1000) {
    vcl::ShowMessage("Please Load Hex File First");
    return;
  }
  if (!AnySelected(e)) {
    vcl::ShowMessage("Please Select least one inverter");
    return;
  }
  Disable(p);
  // Only a device finished in this run is asked for its internal process.
  e.ProgressId = 0;
  const RunClock start = LogRunStart(p.Log);
  bool failed = ThreeTries(e, p, RunBootProcedure, 20000) != 0;
  if (!failed) failed = ThreeTries(e, p, RunV02Procedure, 0) != 0;
  if (!failed) {
    bool done = false;
    for (int t = 0; t < 3 && !done && !failed; ++t) {
      e.ImageInfo.EffectiveDelay = e.ImageInfo.FrameDelay + 20 * t;
      if (RunV03Procedure(e, p.Steps) != 0) {
        LogLineRed(p.Log, "Procedure Stop");
        failed = true;
      } else {
        done = !SomeDeviceDroppedOut(e);
      }
    }
    if (!done) failed = true;
  }
  const int32_t processor = e.ImageInfo.Processor;
  if (!failed && processor >= 8 && processor <= 11) {
    LogLine(p.Log, "Waiting for Internal Process");
    for (int round = 0; round < 400; ++round) {
      int32_t percent = 0;
      if (QueryProgress(e, percent, p.Log) != 0) {
        LogLineRed(p.Log, "Procedure Stop");
        failed = true;
        break;
      }
      if (p.Steps.Progress) p.Steps.Progress->Position = percent;
      if (form.StatusBar && form.StatusBar->PanelCount() > 8)
        form.StatusBar->SetPanelText(8, "Processing: " + std::to_string(percent) + "%");
      if (percent == 100) break;
      DelayMs(3000);
    }
  }
  bool uncertain = false;
  if (!failed) {
    for (int i = 0; i < 3; ++i) {
      DelayMs(5000);
      vcl::Application->ProcessMessages();
    }
    const int32_t expected = e.ImageInfo.SwMajor * 100 + e.ImageInfo.SwMinor;
    for (int32_t id = 1; id < kUpgradeIds && !uncertain; ++id)
      if (e.DevFinished[static_cast<size_t>(id)] == 1 && CheckSoftwareVersion(e, id, expected, processor, p.Log) != 0)
        uncertain = true;
  }
  // The versions read back go into the device list, whatever the outcome.
  if (p.Dev) FillDeviceGrid(e, p.Dev);
  const RunClock end = LogRunEnd(p.Log, start);
  FinishRun(p, failed ? UpgradeOutcome::Failed : uncertain ? UpgradeOutcome::Uncertain : UpgradeOutcome::Completed,
            end);
}

void Btn_UpgradeStartClick(TForm_Main& form, vcl::TObject*) {
  if (!UpgradeEngine) return;
  const TForm_Main::ServiceWork work(form);
  upgradeTool& e = *UpgradeEngine;
  // Opening the page hands the link to the engine; a start without it would talk to nothing.
  if (!e.EngineLink) AttachEnginePort(e, form.Link);
  const Page p = PageOf(form);
  auto* delay = vcl::Find<vcl::TComboBox>(form, "Combo_Delay");
  e.ImageInfo.FrameDelay = TextToInt(delay ? delay->Text.Get() : std::string());
  const int transport = form.Link.TransportMode;
  if (IsBinImage(form)) {
    // The BIN procedure is the whole RS-485 run; over TCP it only sets the image values (its
    // serial exchanges fail at once) and the module's flow follows.
    RunClock start;
    e.ProgressId = 0;
    if (transport == kTransportRs485) {
      Disable(p);
      start = LogRunStart(p.Log);
    }
    const int r = RunBinProcedure(e, p.Steps);
    if (r != 0) LogLineRed(p.Log, "Procedure Stop");
    if (transport == kTransportRs485) {
      const RunClock end = LogRunEnd(p.Log, start);
      FinishRun(p, r == 0 ? UpgradeOutcome::Completed : UpgradeOutcome::Failed, end);
      return;
    }
  }
  if (transport == kTransportRs485) {
    RunRs485Upgrade(form);
  } else if (transport == kTransportTcp) {
    Disable(p);
    const RunClock start = LogRunStart(p.Log);
    const int r = RunTcpUpgradeTries(e, p.Tcp);
    const RunClock end = LogRunEnd(p.Log, start);
    FinishRun(p, r == 0 ? UpgradeOutcome::Completed : UpgradeOutcome::Failed, end);
  }
}

void RegisterUpgradeRunHandlers(TForm_Main& form) {
  TForm_Main* f = &form;
  form.RegisterHandler("Btn_UpgradeStartClick",
                       vcl::TNotifyEvent([f](vcl::TObject* s) { Btn_UpgradeStartClick(*f, s); }));
}
