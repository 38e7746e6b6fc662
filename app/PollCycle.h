#pragma once
// Opening and closing the link and the poll cycle: OpenPortClick opens the chosen transport and
// runs PollCycle inside its own handler until the cycle ends; every user action runs in the cycle's
// message pumping. ClosePortClick only asks the cycle to stop.
#include <cstdint>
#include <functional>
#include <string>

class TForm_Main;
struct MainState;
namespace vcl {
class TObject;
}

// The WiFi module's keep-alive holding register, written at the start of every pass over TCP.
constexpr int32_t WifiKeepAliveRegister = 60515;
// The guard word written there: the installation's commit word.
uint16_t WifiKeepAliveWord();

// Passes until a stop, a failed request or a failed command. 0 when a service page holds the
// transport open (ServicePageActive), 1 after the transport was closed. An exception escaping a
// block or a command is shown by the application's handler and ends the cycle as a failure does.
int PollCycle(TForm_Main& form);
// One pass of the steps in order: 0 when all ran, 1 when a step ended the cycle.
int RunPollPass(TForm_Main& form);
// Closes the current transport and puts the buttons back to Idle. Always 0.
int CloseCommunication(TForm_Main& form);

void OpenPortClick(TForm_Main& form, vcl::TObject* Sender);
void ClosePortClick(TForm_Main& form, vcl::TObject* Sender);
// Offers OpenPortClick and ClosePortClick to the form files (before they load).
void RegisterPollHandlers(TForm_Main& form);

// Status panel 8: "Ind+ " or "Ind- ", "1%" or "0.1%", " , ", "Lock" or "Unlock".
std::string OptionsPanelText(const MainState& state);

// Work of other parts of the program that runs inside a pass; empty hooks do nothing.
struct PollCycleHooks {
  // One data-log row after each pass while data logging is on (its result is not used).
  std::function<int(TForm_Main&)> WriteDataLogRow;
};
PollCycleHooks& PollHooks();
