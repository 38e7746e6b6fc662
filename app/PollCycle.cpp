#include "app/PollCycle.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "app/FormMain.h"
#include "app/FormWait.h"
#include "blocks/AdcTestValues.h"
#include "blocks/BlockContract.h"
#include "blocks/PassTable.h"
#include "common/Convert.h"
#include "common/InstallationSettings.h"
#include "common/ProgramPaths.h"
#include "vcl/Clock.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "entry/Executor.h"

namespace {

// What a pass reads of the window besides the group panels: bound once per form. Optional
// controls that another page's design may not hold yet are looked up without throwing.
struct PassUi {
  explicit PassUi(vcl::TForm& form) {
    PowerMeterId = dynamic_cast<vcl::TComboBox*>(form.FindComponent("Combo_PowerMeter_ID"));
    SelectRelay = dynamic_cast<vcl::TComboBox*>(form.FindComponent("Combo_SelectRelay"));
    for (const PassStep& s : PassSteps())
      ConditionPanels.push_back(s.Panel ? dynamic_cast<vcl::TControl*>(form.FindComponent(s.Panel)) : nullptr);
  }
  vcl::TComboBox* PowerMeterId = nullptr;
  vcl::TComboBox* SelectRelay = nullptr;
  std::vector<vcl::TControl*> ConditionPanels;  // by step index
};

blocks::FormSlot<PassUi>& PassUiSlot() {
  static auto* slot = new blocks::FormSlot<PassUi>();
  return *slot;
}

PassUi& BoundPassUi(TForm_Main& form) {
  return PassUiSlot().Get(form, [](vcl::TForm& f) { return std::make_unique<PassUi>(f); });
}

// The power meter answers at its own unit ID; the list's default is 252.
uint8_t PowerMeterSlaveId(const PassUi& ui) {
  const std::string text = ui.PowerMeterId ? ui.PowerMeterId->Text.Get() : std::string("252");
  return static_cast<uint8_t>(TextToInt(text) & 0xFF);
}

bool ConditionHolds(const TForm_Main& form, const PassStep& step, const vcl::TControl* panel) {
  switch (step.Condition) {
    case StepCondition::Always:
      return true;
    case StepCondition::AcMode01:
      return form.ShowAcMode == 0 || form.ShowAcMode == 1;
    case StepCondition::AcMode2:
      return form.ShowAcMode == 2;
    case StepCondition::AcMode3:
      return form.ShowAcMode == 3;
    case StepCondition::PanelVisible:
      return panel && panel->Visible;
  }
  return false;
}

int32_t StepArgumentValue(TForm_Main& form, const PassUi& ui, StepArgument a) {
  switch (a) {
    case StepArgument::ProductId:
      // Over WiFi (ID 255) no probe fills it, so it reads 0.
      return form.Link.IdProductId[form.Link.CurrentSlaveId];
    case StepArgument::JapanUserSettingMode:
      return form.JapanUserSettingMode;
    case StepArgument::SelectRelayIndex:
      return ui.SelectRelay ? ui.SelectRelay->ItemIndex.Get() : -1;
    case StepArgument::None:
      break;
  }
  return 0;
}

int CallBlock(TForm_Main& form, const PassUi& ui, const PassStep& step) {
  // Each block gets the stop flag as it is at the moment of its call.
  if (step.Block) return step.Block(form.Context, form.StopRequested);
  return step.BlockArg(form.Context, StepArgumentValue(form, ui, step.Argument), form.StopRequested);
}

void SetPanel(TForm_Main& form, int panel, const std::string& text) { ShowLinkStatus(form.Link, panel, text); }

// No connection to the Wi-Fi module could be made since the link was opened: polling on would only
// count misses behind a start button that looks like a running link.
bool WifiModuleUnreachable(const Modbus& link) {
  return link.TransportMode == 2 && !link.TcpClient.HasConnected && !link.TcpClient.ConnectFailure.empty();
}

struct RunningFlag {
  explicit RunningFlag(TForm_Main& f) : form(f) { form.PollCycleRunning = 1; }
  ~RunningFlag() { form.PollCycleRunning = 0; }
  TForm_Main& form;
};

}  // namespace

uint16_t WifiKeepAliveWord() { return Installation().CommitWord; }

PollCycleHooks& PollHooks() {
  static PollCycleHooks hooks;
  return hooks;
}

std::string OptionsPanelText(const MainState& s) {
  std::string a = s.ReactiveSignFlag == 0 ? "Ind+ " : s.ReactiveSignFlag == 1 ? "Ind- " : "";
  std::string b = s.CosPhiResolutionFlag == 0 ? "1%" : s.CosPhiResolutionFlag == 1 ? "0.1%" : "";
  return a + b + " , " + (s.CommandLocked == 1 ? "Lock" : "Unlock");
}

int RunPollPass(TForm_Main& form) {
  Modbus& link = form.Link;
  const std::vector<PassStep>& steps = PassSteps();
  PassUi& ui = BoundPassUi(form);
  ++form.PassNumber;
  bool owedChecked = false;
  for (size_t i = 0; i < steps.size(); ++i) {
    const PassStep& step = steps[i];
    if (!step.Built() || !ConditionHolds(form, step, ui.ConditionPanels[i])) continue;
    if (step.Kind != StepKind::KeepAlive && !owedChecked) {
      owedChecked = true;
      // A power limit left at a test selector by an earlier pass goes back before any block reads.
      if (form.StopRequested == 0 && RestoreOwedPowerLimit(form.Context) != 0) return 1;
    }
    switch (step.Kind) {
      case StepKind::KeepAlive:
        if (link.TransportMode == 2 && SendRequest(link, WifiKeepAliveRegister, WifiKeepAliveWord(), 6) != 0)
          return 1;
        break;
      case StepKind::Repaint:
        step.Repaint(form.Context);
        if (step.CloseWaitForm && Form_wait) Form_wait->Close();
        break;
      case StepKind::Block:
        if (step.PowerMeterSlave) {
          const uint8_t inverter = link.CurrentSlaveId;
          link.CurrentSlaveId = PowerMeterSlaveId(ui);
          int r = 1;
          try {
            r = CallBlock(form, ui, step);
          } catch (...) {
            link.CurrentSlaveId = inverter;
            throw;
          }
          // The inverter is current again whatever the meter did.
          link.CurrentSlaveId = inverter;
          if (r != 0) return 1;
        } else if (CallBlock(form, ui, step) != 0) {
          return 1;
        }
        break;
    }
    if (WifiModuleUnreachable(link)) return 1;
  }
  return 0;
}

int PollCycle(TForm_Main& form) {
  Modbus& link = form.Link;
  form.StopRequested = 0;
  form.ServicePageActive = 0;
  {
    RunningFlag running(form);
    try {
      for (;;) {
        if (RunPollPass(form) != 0) break;
        vcl::Application->ProcessMessages();
        // One sleep, not WaitTenMs's 2-ms steps: an idle cycle wakes once per pass.
        vcl::GetClock().SleepMs(10);
        if (link.PendingCommand > 0) {
          if (ExecutePendingCommand(form.Context) == 1) break;
        }
        if (DataLogActive) {
          ++DataLogRowCount;
          char count[32];
          std::snprintf(count, sizeof count, "%i", DataLogRowCount);
          SetPanel(form, 9, std::string("Report: ") + count);
          if (PollHooks().WriteDataLogRow) PollHooks().WriteDataLogRow(form);
        }
        if (form.StopRequested == 1) {
          DataLogActive = false;
          break;
        }
        // What is left is dropped; the executor may keep one posted while it ran, for the next pass.
        ClearPendingCommand(form.Context);
        SetPanel(form, 8, OptionsPanelText(form));
      }
    } catch (const std::exception& e) {
      // A block or command that throws must not leave the link open with nothing polling it.
      vcl::Application->HandleException(e);
    } catch (...) {
      vcl::Application->HandleException(std::string("Unknown error in the poll cycle"));
    }
  }
  // No later pass repaints the string panel: a string switch's wait form goes with the cycle.
  if (Form_wait && Form_wait->Visible) Form_wait->Close();
  if (form.ServicePageActive == 1) return 0;
  // A port that went away mid-poll is said, and the values shown no longer pass for live ones.
  std::string lost, unreachable;
  if (form.StopRequested != 1 && link.TransportMode != 2) lost = link.SerialPort.LostReason;
  if (form.StopRequested != 1 && WifiModuleUnreachable(link)) unreachable = link.TcpClient.ConnectFailure;
  CloseCommunication(form);
  if (!lost.empty()) {
    MarkValuesSilent(link);
    vcl::ShowMessage("Communication lost: " + Tcomm::DevicePath(link.PortName) + ": " + lost +
                     "\nPolling stopped.");
  }
  if (!unreachable.empty()) {
    MarkValuesSilent(link);
    vcl::ShowMessage("Cannot connect to the Wi-Fi module at " + Installation().WifiModuleAddress + ", service " +
                     Installation().WifiModuleService + ": " + unreachable + "\nPolling stopped.");
  }
  return 1;
}
