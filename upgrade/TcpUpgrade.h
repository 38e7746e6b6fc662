#pragma once
// The upgrade through the inverter's WiFi module: one device, unit ID 1, reached on socket slot 1
// of the link's TCP client (a connection of its own beside the one polling uses). Every exchange
// waits for its own answer, read by the bootloader frame's completion rule; every programming
// frame must be acknowledged before the next goes. Lost connections are made anew between tries.
// Every operation returns 0 on success and 1 on failure.
#include <cstdint>

#include "upgrade/UpgradeEngine.h"
#include "upgrade/UpgradeSteps.h"

namespace vcl {
class TRichEdit;
class TStringGrid;
class TStatusBar;
class TProgressBar;
}  // namespace vcl

// What the TCP steps write to: the upgrade log, the debug log (List_Event, for the reconnect
// messages), the staged image and the progress shown. Any may be null but Hex for programming.
struct TcpViews {
  vcl::TRichEdit* Log = nullptr;    // List_UpgradeEvent
  vcl::TRichEdit* Debug = nullptr;  // List_Event
  vcl::TStringGrid* Hex = nullptr;  // Grid_HEX
  vcl::TStatusBar* Status = nullptr;
  vcl::TProgressBar* Progress = nullptr;
};

// Receive time-outs of the exchanges, in seconds.
constexpr int kTcpAnswerSeconds = 5;
constexpr int kTcpSelectProcessorSeconds = 15;
constexpr int kTcpProgressSeconds = 1;

// Connects the slot to the WiFi module (WifiModuleAddress, WifiModuleService) and waits until the
// connection stands. 0 connected.
int ConnectModuleTcp(upgradeTool& engine, int32_t slot);

int CheckPidTcp(upgradeTool& engine, int32_t slot, vcl::TRichEdit* log);
int EnterBootMode1Tcp(upgradeTool& engine, int32_t slot, vcl::TRichEdit* log);
int EnterBootMode2Tcp(upgradeTool& engine, int32_t slot, vcl::TRichEdit* log);
int SelectProcessorTcp(upgradeTool& engine, int32_t slot, int32_t processor, vcl::TRichEdit* log);
int SelectBankTcp(upgradeTool& engine, int32_t slot, uint32_t startAddress, vcl::TRichEdit* log);
// One 0x20 frame and its acknowledgement (0xA0 with the frame's own address).
int SendProgramFrameTcp(upgradeTool& engine, int32_t slot, uint32_t address, uint32_t nextAddress,
                        const uint8_t* data, int32_t n, vcl::TRichEdit* log);
// Every numbered row of Grid_HEX, three tries per frame with a new connection between tries.
int ProgramImageTcp(upgradeTool& engine, int32_t slot, const TcpViews& views);
int CloseBankTcp(upgradeTool& engine, int32_t slot, vcl::TRichEdit* log);
int FinishDeviceTcp(upgradeTool& engine, int32_t slot, vcl::TRichEdit* log);
// Logs nothing on failure.
int QueryProgressTcp(upgradeTool& engine, int32_t slot, int32_t& percent, vcl::TRichEdit* log);

// The whole flow in eight stages; 0 when the device reported 100 % after "done".
int RunTcpUpgrade(upgradeTool& engine, const TcpViews& views);
