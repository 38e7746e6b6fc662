// Showing and closing the main window, the monitor-mode switch, the page tabs and the access levels.
#include <exception>
#include <string>

#include "app/AccessCodes.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "app/InverterTree.h"
#include "app/PollCycle.h"
#include "common/InstallationSettings.h"
#include "common/ProgramPaths.h"
#include "platform/Paths.h"
#include "profiles/Captions.h"
#include "profiles/CountryLists.h"
#include "profiles/LanguageTable.h"
#include "profiles/MonitorProfile.h"
#include "profiles/PageLayout.h"
#include "profiles/SessionFile.h"
#include "vcl/Buttons.h"
#include "vcl/Menus.h"

namespace {

using vcl::Find;

// The tab sheets in page-control order: TabSheet1..7, Tab_Firmware, Tab_AutoID.
std::array<vcl::TTabSheet*, 9> AllSheets(TForm_Main& f) {
  return {f.TabSheet1, f.TabSheet2, f.TabSheet3, f.TabSheet4, f.TabSheet5,
          f.TabSheet6, f.TabSheet7, f.Tab_Firmware, f.Tab_AutoID};
}

// Makes visible tab `index` the active page without raising the change event.
void SetTabIndex(vcl::TPageControl& pages, int index) {
  if (vcl::TTabSheet* sheet = pages.VisibleTab(index)) pages.ActivePage = sheet;
}

// The layout file of visible tab `tab` for an access level (0 none, 1..3) outside design mode.
int LayoutPageOfTab(int tab, int level) {
  if (tab == 0) return 0;
  return tab + 2 * (level - 1);  // Config: 1, 3, 5; Ctrl: 2, 4, 6
}

// Title strip lines: (red, green, blue) = (200 - 2j, 250 - 2j, 255) for line j of 30.
void PaintTitleStrip(vcl::TImage& image) {
  auto* parent = image.Parent.Get();
  if (!parent) return;
  const int w = std::max(0, parent->Width.Get() - 1);
  image.Left = 0;
  image.Top = 0;
  image.Width = w;
  image.Height = 30;
  vcl::TBitmap& bmp = *image.Picture->Bitmap;
  bmp.SetSize(w, 30);
  auto& px = bmp.Data();
  for (int j = 0; j < 30; ++j) {
    const vcl::TColor c = vcl::RGB(static_cast<uint8_t>(200 - 2 * j), static_cast<uint8_t>(250 - 2 * j), 255);
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(j) * w + x] = c;
  }
  bmp.Modified();
}

// Backgrounds of the top-bar groups: one line per row in (200 - j, 250 - j, 255), modulo 256.
void PaintGroupBackground(vcl::TImage& image) {
  auto* parent = image.Parent.Get();
  if (!parent) return;
  const int w = std::max(0, parent->Width.Get() - 4);
  const int h = std::max(0, parent->Height.Get() - 4);
  image.Left = 2;
  image.Top = 2;
  image.Width = w;
  image.Height = h;
  vcl::TBitmap& bmp = *image.Picture->Bitmap;
  bmp.SetSize(w, h);
  auto& px = bmp.Data();
  for (int j = 0; j < h; ++j) {
    const vcl::TColor c = vcl::RGB(static_cast<uint8_t>((200 - j) & 0xFF), static_cast<uint8_t>((250 - j) & 0xFF), 255);
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(j) * w + x] = c;
  }
  bmp.Modified();
}

void Snapshot(vcl::TImage* image, std::array<std::array<int32_t, 48>, 47>& into) {
  if (!image) return;
  const vcl::TBitmap& bmp = *image->Picture->Bitmap;
  const int w = std::min(image->Width.Get(), 47);
  const int h = std::min(image->Height.Get(), 48);
  for (int c = 0; c < w; ++c)
    for (int r = 0; r < h; ++r) into[c][r] = static_cast<int32_t>(bmp.GetPixel(c, r));
}

}  // namespace

std::string TForm_Main::MonitorMode() const {
  const auto* modes = dynamic_cast<vcl::TComboBox*>(FindComponent("Combo_SelectMode"));
  if (!modes || modes->ItemIndex < 0) return {};
  return modes->Text.Get();
}

void TForm_Main::FormShow(vcl::TObject*) {
  StopRequested = 1;
  CurrentPage = -1;
  PageControl->ActivePage = TabSheet1;
  for (auto* sheet : AllSheets(*this))
    if (sheet) sheet->TabVisible = false;

  ReclosureRate = 10;
  ReactiveSignFlag = 0;
  ScalePower = 1;
  ScaleEnergy = 10;
  ScaleVoltage = 10;
  ScaleIdc = 100;
  ScaleIac = 100;

  ResetPageScrollPositions(*this);
  if (auto* menu = Find<vcl::TPopupMenu>(*this, "ScrollPopMenu")) menu->AutoPopup = false;

  std::string base = BaseFolderAtStart.empty() ? platform::ExecutableFolder() : BaseFolderAtStart;
  if (!base.empty() && base.back() != '/') base += '/';
  if (OpenSessionFolder(*this, *this, {Link.IdFound, Link.IdBaudShift}, FoundIds, base) == 1) return;

  if (LanguageIndex > 0) {
    LanguageChange(*this, LanguageIndex, BaseFolder);
    ShowSelectedLanguage(*this, LanguageIndex);
  }

  TreeView->Items->Clear();
  IdTreeRoot = TreeView->Items->Add(nullptr, "Inverters");
  IdTreeRoot->ImageIndex = 0;
  BuildIdTree(*this);

  // Group panels start collapsed and hidden; the page layouts show them.
  const int count = ComponentCount();
  for (int i = 0; i < count; ++i) {
    auto* panel = dynamic_cast<vcl::TPanel*>(Components(i));
    if (!panel || panel->Tag == 0) continue;
    panel->Visible = false;
    panel->Height = 40;
  }

  FillMonitorModeList(*this, BaseFolder);

  for (int i = 0; i < count; ++i) {
    auto* image = dynamic_cast<vcl::TImage*>(Components(i));
    if (!image) continue;
    if (image->Tag == 0) PaintTitleStrip(*image);
    else if (image->Tag == 2) PaintGroupBackground(*image);
  }

  if (auto* c = Find<vcl::TControl>(*this, "Group_PVArrayWiring")) c->Width = 260;
  if (auto* c = Find<vcl::TControl>(*this, "Label_PvArrayTitle")) c->Width = 260;
  if (auto* c = Find<vcl::TControl>(*this, "Group_PVArrayDisplay")) c->Width = 250;
  if (auto* c = Find<vcl::TControl>(*this, "Label_PvArrayDisplay")) c->Width = 250;

  Snapshot(Find<vcl::TImage>(*this, "Image_AutoID"), AutoIdImagePixels);
  Snapshot(Find<vcl::TImage>(*this, "Image_QuarterLog"), QuarterLogImagePixels);
}

void TForm_Main::Combo_SelectModeChange(vcl::TObject*) {
  auto* modes = Find<vcl::TComboBox>(*this, "Combo_SelectMode");
  if (!modes) return;
  const std::string mode = modes->Text.Get();
  const InstallationSettings& inst = Installation();

  // Design mode lifts the access levels and the command lock: it needs the level-3 code once. A
  // refused choice leaves the window as it was, its reporting timers included.
  if (mode == inst.DesignModeName && DesignMode != 1 && AccessLevelOfCode(AskAccessCode()) != 3) {
    vcl::ShowMessage("Password Error");
    modes->ItemIndex = selectedModeIndex_;
    return;
  }

  if (auto* t = Find<vcl::TTimer>(*this, "Timer_Datalog")) t->Enabled = false;
  if (auto* t = Find<vcl::TTimer>(*this, "Timer_Record")) t->Enabled = false;

  if (mode == inst.ResetModeName) {
    // The page on screen gets its initial layout back; the mode itself stays as it was.
    if (CurrentPage >= 0 && CurrentPage < LayoutPageCount) {
      SettingFilePath = BaseFolder + inst.InitialLayoutFolder + LayoutFileName(CurrentPage);
      LoadCurrentPageLayout(*this);
    }
    const int design = modes->Items->IndexOf(inst.DesignModeName);
    if (design >= 0) modes->ItemIndex = design;
    selectedModeIndex_ = modes->ItemIndex;
    return;
  }

  selectedModeIndex_ = modes->ItemIndex;

  // Leaving design mode (or choosing it again) reloads the layouts: what was edited on the page and
  // in the profile is saved first, as a tab change or closing the window saves it.
  if (DesignMode == 1) {
    SaveCurrentPageLayout(*this, *this);
    const std::string designProfile = BaseFolder + inst.DesignModeName + "/" + MonitorProfileFileName;
    vcl::Application->Guard([&] { SaveMonitorProfile(*this, *this, designProfile, DesignMode); });
  }

  SettingFilePath = BaseFolder + mode + "/" + MonitorProfileFileName;
  if (LoadMonitorProfile(*this, *this, SettingFilePath) == 1) vcl::ShowMessage("No Found Setting File1");
  ApplyProfileOptions(*this, *this);
  LoadCountryList(BaseFolder + mode, *this, List_Event);

  const uint8_t oldDesignMode = DesignMode;
  auto* menu = Find<vcl::TPopupMenu>(*this, "ScrollPopMenu");
  auto* sub1g = Find<vcl::TRadioButton>(*this, "Radio_ComSub1g");
  if (mode == inst.DesignModeName) {
    DesignMode = 1;
    static const char* captions[7] = {"Main", "Config1", "Ctrl1", "Config2", "Ctrl2", "Config3", "Ctrl3"};
    const auto sheets = AllSheets(*this);
    for (int i = 0; i < 7; ++i) {
      sheets[i]->Caption = captions[i];
      sheets[i]->TabVisible = true;
    }
    Tab_AutoID->TabVisible = false;
    if (sub1g) sub1g->Visible = true;
  } else {
    DesignMode = 0;
    TabSheet1->Caption = "Main";
    TabSheet1->TabVisible = true;
    TabSheet2->Caption = "Config";
    TabSheet3->Caption = "Ctrl";
    TabSheet2->TabVisible = HideTab != 1;
    TabSheet3->TabVisible = HideTab != 1;
    for (auto* s : {TabSheet4, TabSheet5, TabSheet6, TabSheet7, Tab_AutoID}) s->TabVisible = false;
    if (sub1g) sub1g->Visible = false;
  }
  if (menu) menu->AutoPopup = DesignMode == 1;
  Tab_Firmware->TabVisible = false;
  SetTabIndex(*PageControl, 0);

  // Entering design mode must not save the page being left into the design-mode folder.
  if (oldDesignMode == 0 && DesignMode == 1) {
    DesignMode = 0;
    PageControlChange(PageControl);
    DesignMode = 1;
  } else {
    PageControlChange(PageControl);
  }

  ApplyAcOutputTitles(*this, ShowAcTitle);
  ExeSelectInv(*this, 0);
  Link.PendingCommand = 0;
  EnteredAccessCode.clear();

  auto* open = Find<vcl::TSpeedButton>(*this, "OpenPort");
  auto* close = Find<vcl::TSpeedButton>(*this, "ClosePort");
  // ClosePort is on exactly while a transport is open (polling or held open by a service page).
  const bool transportOpen = close && close->Enabled;
  if (!transportOpen) {
    // With a mode chosen the port may be opened.
    if (open) open->Enabled = true;
    return;
  }
  if (PollCycleRunning == 0) PollCycle(*this);
}

void TForm_Main::PageControlChange(vcl::TObject*) {
  const std::string mode = MonitorMode();
  if (mode.empty()) return;
  SaveCurrentPageLayout(*this, *this);
  const int tab = PageControl->TabIndex();
  CurrentPage = tab;
  if ((DesignMode != 1 && tab == 3) || (DesignMode == 1 && tab == 7)) return;

  int page = tab;
  if (DesignMode != 1 && tab > 0) {
    int level = AccessLevelOfCode(EnteredAccessCode);
    if (level == 0) {
      EnteredAccessCode = AskAccessCode();
      level = AccessLevelOfCode(EnteredAccessCode);
      if (level == 0) {
        EnteredAccessCode.clear();
        vcl::ShowMessage("Password Error");
        SetTabIndex(*PageControl, 0);
        PageControlChange(PageControl);
        return;
      }
    }
    page = LayoutPageOfTab(tab, level);
  }
  if (page < 0 || page >= LayoutPageCount) return;
  SettingFilePath = BaseFolder + mode + "/" + LayoutFileName(page);
  LoadCurrentPageLayout(*this);
  ApplyAcOutputTitles(*this, ShowAcTitle);
}

int TForm_Main::RequestAccessCode() {
  if (DesignMode == 1) return 1;
  if (AccessLevelOfCode(EnteredAccessCode) != 0) return 1;
  EnteredAccessCode = AskAccessCode();
  if (AccessLevelOfCode(EnteredAccessCode) != 0) return 1;
  EnteredAccessCode.clear();
  vcl::ShowMessage("Password Error");
  return 0;
}

void TForm_Main::FormClose(vcl::TObject*, vcl::TCloseAction&) {
  Hide();
  ResetPageScrollPositions(*this);
  // A running poll cycle ends at its next check and closes the transport itself.
  StopRequested = 1;
  const std::string mode = MonitorMode();
  if (!mode.empty()) {
    vcl::Application->Guard([&] {
      SaveCurrentPageLayout(*this, *this);
      SettingFilePath = BaseFolder + mode + "/" + MonitorProfileFileName;
      SaveMonitorProfile(*this, *this, SettingFilePath, DesignMode);
    });
  }
  if (!BaseFolder.empty()) {
    vcl::Application->Guard([&] {
      SettingFilePath = SessionFilePath(BaseFolder);
      SaveSessionFile(*this, *this, {Link.IdFound, Link.IdBaudShift}, SettingFilePath);
    });
  }
  ReleaseSingleInstance();
}

void TForm_Main::RegisterModeHandlers() {
  RegisterNotify("FormShow", &TForm_Main::FormShow);
  RegisterNotify("Combo_SelectModeChange", &TForm_Main::Combo_SelectModeChange);
  RegisterNotify("PageControlChange", &TForm_Main::PageControlChange);
  RegisterHandler("PageControlMouseDown",
                  vcl::TMouseEvent([](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {}));
}
