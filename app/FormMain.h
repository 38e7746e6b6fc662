#pragma once
// The main window: owns every component of the user interface, the inverter link and the state of
// the run, which the rest of the program reads and writes through Form_Main.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GroupPanels.h"
#include "app/TopBar.h"
#include "common/FileHelpers.h"
#include "link/Modbus.h"
#include "link/WindowContext.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "common/MainState.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace platform {
class SingleInstance;
}

// X(class, name): the frame components the code reaches by name; each is bound at load and must
// exist in the form files with exactly that class.
#define HV_FRAME_COMPONENTS(X) \
  X(TGroupBox, Group_Top) \
  X(TPanel, Panel_LeftDown) \
  X(TEdit, Edit_StartID) \
  X(TEdit, Edit_EndID) \
  X(TBitBtn, Btn_ScanID) \
  X(TTreeView, TreeView) \
  X(TImageList, ImageList) \
  X(TPageControl, PageControl) \
  X(TTabSheet, TabSheet1) \
  X(TTabSheet, TabSheet2) \
  X(TTabSheet, TabSheet3) \
  X(TTabSheet, TabSheet4) \
  X(TTabSheet, TabSheet5) \
  X(TTabSheet, TabSheet6) \
  X(TTabSheet, TabSheet7) \
  X(TScrollBox, Scroll_Page1) \
  X(TScrollBox, Scroll_Page2) \
  X(TScrollBox, Scroll_Page3) \
  X(TScrollBox, Scroll_Page4) \
  X(TScrollBox, Scroll_Page5) \
  X(TScrollBox, Scroll_Page6) \
  X(TScrollBox, Scroll_Page7) \
  X(TTabSheet, Tab_AutoID) \
  X(TScrollBox, Scroll_AutoID) \
  X(TTabSheet, Tab_Firmware) \
  X(TStatusBar, StatusBar) \
  X(TOpenDialog, OpenDialog_OpenSetting) \
  X(TRichEdit, List_Event)

struct BoundComponent {
  const char* Name;
  const char* ClassName;
};

class TForm_Main : public vcl::TForm, public MainState {
 public:
  VCL_CLASS(TForm_Main)
  explicit TForm_Main(vcl::TComponent* AOwner);
  ~TForm_Main() override;

  // ---- components ----
#define HV_DECLARE_COMPONENT(cls, name) vcl::cls* name = nullptr;
  HV_FRAME_COMPONENTS(HV_DECLARE_COMPONENT)
#undef HV_DECLARE_COMPONENT
#define HV_DECLARE_GROUP_PANEL(panel, section) vcl::TPanel* panel = nullptr;
  HV_GROUP_PANELS(HV_DECLARE_GROUP_PANEL)
#undef HV_DECLARE_GROUP_PANEL

  // ---- the link and the IDs known to answer ----
  Modbus Link;
  FoundIdList FoundIds{};
  // What blocks, handlers and the executor see of this window.
  WindowContext Context{Link, *this, FoundIds, *this};

  // ---- handlers ----
  // Drop acceptance, application title and the single-instance check.
  void FormCreate(vcl::TObject* Sender);
  // Closing stops the poll cycle, saves the layout and profile (design mode) and the state file,
  // and gives up the single-instance lock, so a relaunch comes up.
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);

  // ---- showing, monitor modes, pages and access levels (ModesPages.cpp) ----
  void FormShow(vcl::TObject* Sender);
  void Combo_SelectModeChange(vcl::TObject* Sender);
  void PageControlChange(vcl::TObject* Sender);
  // 1 when the current user may use the configuration commands (asks for a code when needed).
  int RequestAccessCode();
  // The chosen monitor mode, or "" before one is chosen.
  std::string MonitorMode() const;

  // ---- connection panel and window frame (ConnectionPanel.cpp) ----
  void Radio_ComWifiClick(vcl::TObject* Sender);
  void Radio_ComRS485Click(vcl::TObject* Sender);
  void Radio_ComSub1gClick(vcl::TObject* Sender);
  void Radio_Sub1GDef900MClick(vcl::TObject* Sender);
  void Radio_Sub1GDef400MClick(vcl::TObject* Sender);
  void Combo_COMEnter(vcl::TObject* Sender);
  // Enter in the port box, or leaving it, takes the typed port (a path such as a simulator's pty).
  void Combo_COMKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
  void Combo_COMExit(vcl::TObject* Sender);
  void FormResize(vcl::TObject* Sender);
  void Label_TopRetractClick(vcl::TObject* Sender);
  void Label_LeftDownRetractClick(vcl::TObject* Sender);
  void FormShortCut(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
  // Where the serial-port list is read from in place of "/sys" (tests); empty means "/sys".
  std::string SerialSysRoot;
  // Where the adapters' stable links are read from in place of "/dev" (tests); empty means "/dev".
  std::string SerialDevRoot;
  // Ports typed into the port box that were there when typed; each refill keeps them listed.
  std::vector<std::string> TypedPorts;

  // ---- top bar: commands, language flags, hover pictures (TopBar.cpp) and help (HelpDocument.cpp) ----
  void Image_SyncClockClick(vcl::TObject* Sender);
  // The data-log report: start and stop by the top bar's picture, and its animation.
  void Image_DataLogClick(vcl::TObject* Sender);
  void Timer_DatalogTimer(vcl::TObject* Sender);
  void Timer_RecordTimer(vcl::TObject* Sender);
  void RegisterDataLogHandlers();
  void Image_SaveGridSetClick(vcl::TObject* Sender);
  void Image_OpenGridSetClick(vcl::TObject* Sender);
  void Image_ZantorSunClick(vcl::TObject* Sender);
  void Image_SunZantorClick(vcl::TObject* Sender);
  void Image_ProtocolMouseEnter(vcl::TObject* Sender);
  void Image_ProtocolMouseLeave(vcl::TObject* Sender);
  void Image_HoverEnter(vcl::TObject* Sender);
  void Image_HoverLeave(vcl::TObject* Sender);
  void Btn_HelpClick(vcl::TObject* Sender);
  // The quarter-hour log picture (QuarterLog.cpp): the click posts its command; hover brightens.
  void Image_QuarterLogClick(vcl::TObject* Sender);
  void Image_QuarterLogMouseEnter(vcl::TObject* Sender);
  void Image_QuarterLogMouseLeave(vcl::TObject* Sender);
  // The stored normal and highlighted pictures of Image_SyncClock, Image_DataLog, Image_Firmware.
  TopBarPictures HoverPictures;

  // ---- the auto-ID page (AutoIdPage.cpp) ----
  void Image_AutoIDClick(vcl::TObject* Sender);
  void Image_AutoIDMouseEnter(vcl::TObject* Sender);
  void Image_AutoIDMouseLeave(vcl::TObject* Sender);
  void Btn_AutoID_ScanInvClick(vcl::TObject* Sender);
  void Edit_AutoID_InvNumKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
  void Btn_AutoID_SetIDClick(vcl::TObject* Sender);
  void Btn_AutoID_SetCountryClick(vcl::TObject* Sender);
  void Btn_AutoID_MaxApparentPowClick(vcl::TObject* Sender);

  // ---- the Upgrade page (UpgradePage.cpp) ----
  void Image_FirmwareClick(vcl::TObject* Sender);
  void Btn_LoadHEXClick(vcl::TObject* Sender);
  // Loads the image named in Edit_HEXPath and, over RS-485, prepares the devices on the bus.
  void LoadFirmwareFile();
  void Grid_DevDrawCell(vcl::TObject* Sender, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State);
  void Grid_DevDblClick(vcl::TObject* Sender);
  // True while the Upgrade page is open with the port held for it.
  bool UpgradePageOpen() const;
  // The work of a service page (an auto-ID step, an image load, an upgrade run, a scan) while the
  // page holds the port open: ClosePort waits for it, and a port lost meanwhile is said when it ends.
  struct ServiceWork {
    explicit ServiceWork(TForm_Main& f);
    ~ServiceWork();
    ServiceWork(const ServiceWork&) = delete;
    ServiceWork& operator=(const ServiceWork&) = delete;
    TForm_Main& form;
  };
  // ClosePort while a service page holds the port and no cycle runs: the port closes now, or when
  // the page's work in progress ends.
  void CloseServicePort();
  // The Grid_Dev cell last drawn selected: a double click toggles the device of that row.
  int32_t LastSelCol = 0;
  int32_t LastSelRow = 0;

  // Window messages of its own: a file dropped on the window goes to the upgrade engine with the
  // names in full, as given.
  void DispatchDropFiles(const std::vector<std::string>& files);
  // Gives up the single-instance lock (closing, or before the program starts itself again).
  void ReleaseSingleInstance();
  // True when FormCreate found another instance running (the program then ends at once).
  bool SecondInstance() const { return secondInstance_; }
  // Off for tool runs (a screenshot) that must not count as the user's running instance.
  bool UseSingleInstance = true;
  // 1 while PollCycle runs (a monitor-mode change restarts it only when none runs).
  uint8_t PollCycleRunning = 0;
  // The entry rows whose control the form files lack or give the wrong class (empty when all bound).
  std::vector<std::string> EntryRowProblems;

 private:
  void RegisterHandlers();
  void AttachEntryControls();
  void RegisterModeHandlers();
  void RegisterFrameHandlers();
  void RegisterAutoIdHandlers();
  void RegisterUpgradePageHandlers();
  // The page's own pictures and looks that the form files cannot carry.
  void InstallUpgradePage();
  // Shows a service page (Tab_AutoID, Tab_Firmware) alone, with polling stopped and the port held
  // open for it; false, after telling the user, when no transport is open.
  bool OpenServicePage(vcl::TTabSheet* page);
  bool firmwareLoadRunning_ = false;
  // Service-page work in progress, a close asked meanwhile, and the watch on the held port.
  int serviceWork_ = 0;
  bool closeAfterServiceWork_ = false;
  vcl::TTimer* servicePortWatch_ = nullptr;
  void ServicePortWatchTimer(vcl::TObject*);
  void WatchServicePort();
  // Closes the port a service page held; a reason says it was lost.
  void EndServicePort(const std::string& lostReason);
  // Binds a handler name of the form files to a plain notify method of this window.
  void RegisterNotify(const char* name, void (TForm_Main::*method)(vcl::TObject*));
  // Pictures and events of the top bar that the form files cannot carry.
  void InstallTopBar();
  // Combo_SelectMode's item before the current choice (a refused design-mode choice goes back to it).
  int selectedModeIndex_ = -1;
  void LoadFormFiles();
  void BindComponents();
  void PollRaiseRequest();
  void TakeTypedPort(vcl::TObject* Sender);

  std::unique_ptr<platform::SingleInstance> instance_;
  vcl::TTimer* instanceTimer_ = nullptr;
  bool secondInstance_ = false;
};

extern TForm_Main* Form_Main;

// The caption of the main window, also the application title and the single-instance key.
inline constexpr const char* MainWindowCaption = "Helvion V7.1";

// The components the main window binds by name, with their exact classes (for the form-file check).
const std::vector<BoundComponent>& MainFormBindings();

// Where the form files are read from: set it before creating the main window; empty means the
// "forms" folder beside the executable.
extern std::string FormFilesFolder;
// The form files of the main window in load order: Main.dfm, AutoID.dfm, Upgrade.dfm, then every Groups*.dfm by name.
std::vector<std::string> MainFormFiles(const std::string& folder);
