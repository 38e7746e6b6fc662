/*
 * Builds the main window: it registers the named handlers and the executor's command steps, loads
 * the form files, binds the frame components by name and wires the link's window outputs to them.
 * FormCreate then takes the single-instance lock, or, when another instance holds it, asks that
 * one to come forward and ends this start. While the lock is held, a timer polls for such
 * requests, and ReleaseSingleInstance or the destructor gives the lock up.
 */
#include "app/FormMain.h"
#include "app/UpgradeStart.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/CommandServices.h"
#include "app/ConfigSnapshot.h"
#include "app/OnSiteRepair.h"
#include "app/QuarterLog.h"
#include "app/Globals.h"
#include "app/InverterTree.h"
#include "app/TreeImages.h"
#include "app/PollCycle.h"
#include "entry/CommandCodes.h"
#include "entry/EntryHandlers.h"
#include "entry/Executor.h"
#include "platform/SingleInstance.h"
#include "profiles/DesignMode.h"
#include "profiles/PopupMenu.h"
#include "vcl/FormReader.h"

TForm_Main* Form_Main = nullptr;
std::string FormFilesFolder;

namespace {

// The folder of the running executable; the form files and the base folder live beside it.
std::string ExecutableFolder() {
  std::error_code ec;
  // When the link cannot be read, "." is used instead, so the form files are then sought in
  // ./forms.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

// How often the running instance looks for a second start asking to be raised.
constexpr int kRaisePollMs = 250;

}  // namespace

// Built once on first use. The group panels are listed with class TPanel, in the same order
// BindComponents binds them.
const std::vector<BoundComponent>& MainFormBindings() {
  static const std::vector<BoundComponent> bindings = [] {
    std::vector<BoundComponent> v;
#define HV_LIST_COMPONENT(cls, name) v.push_back({#name, #cls});
    HV_FRAME_COMPONENTS(HV_LIST_COMPONENT)
#undef HV_LIST_COMPONENT
#define HV_LIST_GROUP_PANEL(panel, section) v.push_back({#panel, "TPanel"});
    HV_GROUP_PANELS(HV_LIST_GROUP_PANEL)
#undef HV_LIST_GROUP_PANEL
    return v;
  }();
  return bindings;
}

std::vector<std::string> MainFormFiles(const std::string& folder) {
  std::vector<std::string> groups;
  std::error_code ec;
  // The error_code overloads make a missing or unreadable folder yield no group files rather than
  // throw; the three fixed files are still returned.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ec) && name.rfind("Groups", 0) == 0 && name.size() > 4 &&
        name.compare(name.size() - 4, 4, ".dfm") == 0)
      groups.push_back(name);
  }
  // The sort is plain string order, so Groups10.dfm loads before Groups2.dfm.
  std::sort(groups.begin(), groups.end());
  std::vector<std::string> files{folder + "/Main.dfm", folder + "/AutoID.dfm", folder + "/Upgrade.dfm"};
  for (const auto& g : groups) files.push_back(folder + "/" + g);
  return files;
}

// Handlers are registered before the files load. Components are bound only after the load, and the
// link's window pointers are set only once binding has filled those members.
TForm_Main::TForm_Main(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  Name = "Form_Main";
  RegisterHandlers();
  LoadFormFiles();
  BindComponents();
  AttachEntryControls();
  InstallDesignMode(*this, *this);
  InstallTopBar();
  InstallUpgradePage();
  DrawTreeImages(*ImageList);
  TreeView->NodesChanged();

  Link.Window.StatusBar = StatusBar;
  Link.Window.EventLog = List_Event;
  Link.Window.ValueForm = this;
  Link.Window.DebugGroup = Group_Debug;

  OnDropFiles = [this](vcl::TObject*, const std::vector<std::string>& files) { DispatchDropFiles(files); };
}

// The global is cleared only when it still names this window, so destroying another TForm_Main
// leaves it alone.
TForm_Main::~TForm_Main() {
  ReleaseSingleInstance();
  if (Form_Main == this) Form_Main = nullptr;
}

void TForm_Main::RegisterHandlers() {
  RegisterHandler("FormCreate", vcl::TNotifyEvent([this](vcl::TObject* s) { FormCreate(s); }));
  RegisterPollHandlers(*this);
  RegisterDataLogHandlers();
  RegisterEntryHandlers(*this, Context);
  InstallCommandServices();
  // When the context's form is not a TForm_Main, the step does nothing and returns 0.
  RegisterCommandStep(cmd::CmdScanIds, [](WindowContext& c) {
    auto* form = dynamic_cast<TForm_Main*>(&c.Form);
    return form ? ExecuteScanCommand(*form) : 0;
  });
  RegisterCommandStep(cmd::CmdSaveGridSet, ExecuteSaveGridSet);
  RegisterCommandStep(cmd::CmdOpenGridSet, ExecuteOpenGridSet);
  RegisterCommandStep(cmd::CmdQuarterLog, ExecuteQuarterLog);
  RegisterCommandStep(cmd::CmdOnSiteRepair, ExecuteOnSiteRepair);
  RegisterModeHandlers();
  RegisterFrameHandlers();
  RegisterAutoIdHandlers();
  RegisterUpgradePageHandlers();
  RegisterTreeHandlers(*this);
  RegisterUpgradeRunHandlers(*this);
  RegisterHandler("FormClose", vcl::TCloseEvent([this](vcl::TObject* s, vcl::TCloseAction& a) { FormClose(s, a); }));
}

void TForm_Main::AttachEntryControls() {
  EntryRowProblems = AttachEntryHandlers(*this, Context);
  // A table naming a control the forms lack is the program's own fault; say so where it shows.
  for (const std::string& p : EntryRowProblems) std::fprintf(stderr, "helvion: entry row unbound: %s\n", p.c_str());
}

void TForm_Main::RegisterNotify(const char* name, void (TForm_Main::*method)(vcl::TObject*)) {
  // The member pointer is captured with this, so one lambda type serves every plain notify method.
  RegisterHandler(name, vcl::TNotifyEvent([this, method](vcl::TObject* s) { (this->*method)(s); }));
}

void TForm_Main::LoadFormFiles() {
  const std::string folder = FormFilesFolder.empty() ? ExecutableFolder() + "/forms" : FormFilesFolder;
  vcl::LoadFormFiles(this, MainFormFiles(folder));
}

void TForm_Main::BindComponents() {
#define HV_BIND_COMPONENT(cls, name) name = Bind<vcl::cls>(#name);
  HV_FRAME_COMPONENTS(HV_BIND_COMPONENT)
#undef HV_BIND_COMPONENT
#define HV_BIND_GROUP_PANEL(panel, section) panel = Bind<vcl::TPanel>(#panel);
  HV_GROUP_PANELS(HV_BIND_GROUP_PANEL)
#undef HV_BIND_GROUP_PANEL
}

void TForm_Main::FormCreate(vcl::TObject*) {
  vcl::Application->Title = Caption.Get();
  // Returns when single-instance checking is off, or when a lock is already held, so a repeated
  // FormCreate never acquires twice.
  if (!UseSingleInstance || instance_) return;

  // Tests run several instances side by side, each under a key of its own.
  const char* keyOverride = std::getenv("HELVION_INSTANCE_KEY");
  // An empty HELVION_INSTANCE_KEY counts as unset, and the title is used as the key.
  const std::string key = keyOverride && *keyOverride ? keyOverride : vcl::Application->Title;
  instance_ = std::make_unique<platform::SingleInstance>();
  // This start lost the lock. It signals the running instance, drops its own object, hides the
  // main form and asks the application to end.
  if (!instance_->Acquire(key)) {
    secondInstance_ = true;
    instance_->NotifyRunning();
    instance_.reset();
    vcl::Application->ShowMainForm = false;
    vcl::Application->Terminate();
    return;
  }
  // Without a lock or a socket the program still runs; say why a second start may not be caught.
  if (!instance_->LastError().empty())
    std::fprintf(stderr, "helvion: single instance: %s\n", instance_->LastError().c_str());
  // The raise-request timer exists only when a listening descriptor does; without one, a second
  // start cannot raise this window.
  if (instance_->ListenFd() >= 0) {
    instanceTimer_ = new vcl::TTimer(this);
    instanceTimer_->Interval = kRaisePollMs;
    instanceTimer_->OnTimer = [this](vcl::TObject*) { PollRaiseRequest(); };
  }
}

void TForm_Main::PollRaiseRequest() {
  if (!instance_ || !instance_->PollRaiseRequest()) return;
  std::fprintf(stderr, "helvion: raised by a second start\n");
  BringWindowToFront();
}

void TForm_Main::ReleaseSingleInstance() {
  // The timer is disabled first, so no poll runs against the released instance.
  if (instanceTimer_) instanceTimer_->Enabled = false;
  if (instance_) instance_->Release();
}
