// The Upgrade page: opening it from the top bar (polling stops, the port stays open for the
// engine), choosing or dropping an image, loading it and, over RS-485, finding the devices on the
// bus, checking the line and listening for another bus master; the device list's drawing and the
// double click that toggles a device.
#include <string>
#include <vector>

#include "app/FormMain.h"
#include "app/FormWait.h"
#include "app/Globals.h"
#include "common/LogView.h"
#include "upgrade/BinImage.h"
#include "upgrade/BootProtocol.h"
#include "upgrade/DeviceDiscovery.h"
#include "upgrade/HexImage.h"
#include "upgrade/ImageGrid.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

using vcl::Find;

constexpr int kListenReads = 20;
constexpr int kListenReadsDesign = 4;
constexpr int kListenIntervalMs = 500;
constexpr int kLogTopRs485 = 560;
constexpr int kLogTopTcp = 230;  // where the device grid stands
constexpr int kDevRowHeight = 28;

// The controls of the page the handlers use; any may be missing from a reduced form set.
struct PageViews {
  explicit PageViews(const TForm_Main& f)
      : Path(Find<vcl::TEdit>(f, "Edit_HEXPath")),
        Dev(Find<vcl::TStringGrid>(f, "Grid_Dev")),
        Start(Find<vcl::TControl>(f, "Btn_UpgradeStart")),
        Progress(Find<vcl::TProgressBar>(f, "ProgressBar")),
        Log(Find<vcl::TRichEdit>(f, "List_UpgradeEvent")),
        Dialog(Find<vcl::TOpenDialog>(f, "OpenDialog")),
        Tick1(Find<vcl::TImage>(f, "Image_Tick1")),
        Tick2(Find<vcl::TImage>(f, "Image_Tick2")) {}
  vcl::TEdit* Path;
  vcl::TStringGrid* Dev;
  vcl::TControl* Start;  // its class is the run's business; only its Enabled is the page's
  vcl::TProgressBar* Progress;
  vcl::TRichEdit* Log;
  vcl::TOpenDialog* Dialog;
  vcl::TImage* Tick1;
  vcl::TImage* Tick2;
  StepViews Steps() const {
    StepViews v;
    v.Log = Log;
    v.Dev = Dev;
    v.Progress = Progress;
    return v;
  }
  void EnableStart(bool on) const {
    if (Start) Start->Enabled = on;
  }
};

// Connected while a transport is open: the close button is on exactly then (the open button is
// also off before a monitor mode is chosen, so it cannot tell).
bool Connected(const TForm_Main& f) {
  auto* close = Find<vcl::TSpeedButton>(f, "ClosePort");
  return close && close->Enabled;
}

// The image is a BIN file only by the exact endings the loader's users write; "fw.Bin" is HEX.
bool IsBinName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  const std::string ext = path.substr(dot);
  return ext == ".BIN" || ext == ".bin";
}

void DrawPicture(vcl::TCanvas* canvas, int x, int y, const vcl::TImage* image) {
  if (!canvas || !image) return;
  vcl::TBitmap* bmp = image->Picture->Bitmap.get();
  if (bmp->Width() <= 0 || bmp->Height() <= 0) return;
  canvas->CopyRect(vcl::Rect(x, y, x + bmp->Width(), y + bmp->Height()), bmp->Canvas.get(),
                   vcl::Rect(0, 0, bmp->Width(), bmp->Height()));
}

// A tick mark of our own: a check in `ink` on the grid's white, 19 x 19.
void PaintTick(vcl::TImage* image, vcl::TColor ink, vcl::TColor frame) {
  if (!image) return;
  vcl::TBitmap& b = *image->Picture->Bitmap;
  constexpr int n = 19;
  b.SetSize(n, n);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const bool edge = x == 0 || y == 0 || x == n - 1 || y == n - 1;
      b.SetPixel(x, y, edge ? frame : vcl::clWhite);
    }
  auto dot = [&](int x, int y) {
    for (int dx = 0; dx < 2; ++dx)
      for (int dy = 0; dy < 2; ++dy)
        if (b.Contains(x + dx, y + dy)) b.SetPixel(x + dx, y + dy, ink);
  };
  for (int i = 0; i < 4; ++i) dot(4 + i, 9 + i);   // the short stroke down
  for (int i = 0; i < 8; ++i) dot(8 + i, 12 - i);  // the long stroke up
  b.Modified();
}

}  // namespace

void TForm_Main::RegisterUpgradePageHandlers() {
  RegisterNotify("Image_FirmwareClick", &TForm_Main::Image_FirmwareClick);
  RegisterNotify("Btn_LoadHEXClick", &TForm_Main::Btn_LoadHEXClick);
  RegisterNotify("Grid_DevDblClick", &TForm_Main::Grid_DevDblClick);
  RegisterHandler("Grid_DevDrawCell",
                  vcl::TDrawCellEvent([this](vcl::TObject* s, int c, int r, vcl::TRect rect, vcl::TGridDrawState st) {
                    Grid_DevDrawCell(s, c, r, rect, st);
                  }));
}

void TForm_Main::InstallUpgradePage() {
  const PageViews ui(*this);
  PaintTick(ui.Tick1, vcl::clGray, vcl::clGray);
  PaintTick(ui.Tick2, vcl::RGB(0, 150, 0), vcl::clGray);
  if (ui.Dev) {
    ui.Dev->DefaultRowHeight = kDevRowHeight;
    ui.Dev->CentredText = true;
    ui.Dev->FixedFontColor = vcl::clBlack;  // headers and row numbers in black, the devices in blue
  }
  if (ui.Start) ui.Start->Enabled = false;
}

void TForm_Main::Image_FirmwareClick(vcl::TObject*) {
  if (!OpenServicePage(Tab_Firmware)) return;

  if (UpgradeEngine) AttachEnginePort(*UpgradeEngine, Link);

  const PageViews ui(*this);
  if (Link.TransportMode == 1) {
    if (ui.Dev) ui.Dev->Visible = true;
    if (ui.Log) ui.Log->Top = kLogTopRs485;
  } else if (Link.TransportMode == 2) {
    if (ui.Dev) ui.Dev->Visible = false;
    if (ui.Log) ui.Log->Top = kLogTopTcp;
  }
}

void TForm_Main::Btn_LoadHEXClick(vcl::TObject*) {
  const ServiceWork work(*this);  // the scan and the load are one piece of work
  const PageViews ui(*this);
  if (!ui.Dialog || !ui.Dialog->Execute()) {
    ui.EnableStart(false);
    return;
  }
  if (ui.Path) ui.Path->Text = ui.Dialog->FileName;
  // Over RS-485 with the port held open the scan runs at once, so the found-ID tables are fresh.
  Btn_ScanID->Click();
  LoadFirmwareFile();
}

bool TForm_Main::UpgradePageOpen() const {
  return ServicePageActive == 1 && Tab_Firmware && Tab_Firmware->TabVisible;
}

void TForm_Main::DispatchDropFiles(const std::vector<std::string>& files) {
  if (!UpgradeEngine) return;
  UpgradeEngine->OnDropFiles(this, files);
  // Dropped elsewhere than on an open Upgrade page, discovery would run on the poll cycle's port.
  if (!UpgradePageOpen()) return;
  const std::string name = DroppedHexName(files);
  if (name.empty()) return;
  const PageViews ui(*this);
  if (ui.Path) ui.Path->Text = name;
  LoadFirmwareFile();
}

void TForm_Main::LoadFirmwareFile() {
  if (!Connected(*this)) {
    vcl::ShowMessage("Please Connect to Inverters first");
    return;
  }
  if (!UpgradeEngine) return;
  // The load pumps messages for seconds; a second load (a click or a drop meanwhile) would talk on
  // the same port in the middle of this one's exchanges.
  if (firmwareLoadRunning_) return;
  const ServiceWork work(*this);
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(firmwareLoadRunning_);
  upgradeTool& engine = *UpgradeEngine;
  const PageViews ui(*this);
  ResetUpgradePage(this);
  vcl::Application->ProcessMessages();

  // A failed load has already cleared the page and staged part of the new image: a start now
  // would program a mix, so every failure disables the start.
  const std::string path = ui.Path ? ui.Path->Text.Get() : std::string();
  if (IsBinName(path)) {
    if (LoadBinFile(this, engine) != 0) {
      ui.EnableStart(false);
      vcl::ShowMessage(kLoadBinFailed);
      return;
    }
    ui.EnableStart(true);
    return;
  }

  const StepViews steps = ui.Steps();
  if (Link.TransportMode == 1) {
    InitDeviceTable(engine);
    QueryBootVersion(engine, steps);
    if (LoadHexFile(this, engine) != 0) {
      ui.EnableStart(false);
      vcl::ShowMessage(kLoadHexFailed);
      return;
    }
    vcl::Application->ProcessMessages();
    GetDeviceInfo(engine, steps);
    // Chosen before the rows are written, so a device found without firmware already reads "Boot".
    PreselectDevices(engine, ui.Log);
    FillDeviceGrid(engine, ui.Dev);
    if (ui.Dev) ui.Dev->Invalidate();
    LogGridRows(ui.Dev, ui.Log);
  } else if (Link.TransportMode == 2) {
    if (LoadHexFile(this, engine) != 0) {
      ui.EnableStart(false);
      vcl::ShowMessage(kLoadHexFailed);
      return;
    }
    vcl::Application->ProcessMessages();
  } else {
    // Over the radio no image is loaded: the page was just cleared, so there is nothing to start.
    ui.EnableStart(false);
    return;
  }
  ui.EnableStart(true);
  if (Link.TransportMode != 1) return;

  double quality = 0;
  if (!LineQuality(engine, quality)) {
    // No device was asked: there is no quality to judge and nobody to upgrade.
    ui.EnableStart(false);
    vcl::ShowMessage(kNoDeviceAnswered);
    return;
  }
  if (quality <= kLineQualityLimit) {
    vcl::ShowMessage(LineQualityMessage(quality));
    ui.EnableStart(false);
    return;
  }
  if (Form_wait) Form_wait->Show();
  ListenBus(engine, DesignMode ? kListenReadsDesign : kListenReads, kListenIntervalMs, List_Event);
  if (Form_wait) Form_wait->Close();
  if (engine.ForeignReads >= kForeignReadLimit) {
    vcl::Application->MessageBox(kOtherMasterText, kOtherMasterCaption, vcl::MB_OK | vcl::MB_ICONWARNING);
    ui.EnableStart(false);
  }
}

void TForm_Main::Grid_DevDrawCell(vcl::TObject* Sender, int ACol, int ARow, vcl::TRect Rect,
                                  vcl::TGridDrawState State) {
  auto* grid = dynamic_cast<vcl::TStringGrid*>(Sender);
  if (!grid) return;
  const PageViews ui(*this);
  vcl::TCanvas* canvas = grid->Canvas();
  const vcl::TRect header = grid->CellRect(1, 0);
  DrawPicture(canvas, header.Left + 5, header.Top + 2, ui.Tick1);
  const std::string& text = grid->Cell(ACol, ARow);
  if (ARow == 0 || ACol == 0) {
    canvas->Brush.Color = grid->FixedColor;
    canvas->FillRect(Rect);
    canvas->TextOut(Rect.Left, Rect.Top, text);
    return;
  }
  const bool selected = (State & vcl::gdSelected) != 0;
  if (selected) {
    LastSelCol = ACol;
    LastSelRow = ARow;
  }
  if (!UpgradeEngine) return;
  const upgradeTool& engine = *UpgradeEngine;
  if (engine.ImageInfo.SwMajor == 0 && engine.ImageInfo.SwMinor == 0) return;
  bool selectedDevice = false;
  for (int32_t id = 1; id < kUpgradeIds; ++id) {
    const size_t i = static_cast<size_t>(id);
    if (!engine.DevSelected[i]) continue;
    const int row = engine.DevGridRow[i];
    const vcl::TRect tick = grid->CellRect(devgrid::kTick, row);
    DrawPicture(canvas, tick.Left + 3, tick.Top + 2, ui.Tick2);
    if (row == ARow && row > 0) selectedDevice = true;
  }
  if (ACol == devgrid::kSw && selectedDevice) {
    canvas->Brush.Color = text == "0.00" ? vcl::clRed : text == "Done" ? vcl::clLime : vcl::clYellow;
    canvas->FillRect(Rect);
    canvas->TextOut(Rect.Left, Rect.Top, text);
  }
  if (!selected && ACol != devgrid::kTick) {
    canvas->FillRect(Rect);
    canvas->TextOut(Rect.Left, Rect.Top, text);
  }
}

void TForm_Main::Grid_DevDblClick(vcl::TObject*) {
  if (LastSelCol != devgrid::kTick || LastSelRow <= 0 || !UpgradeEngine) return;
  const PageViews ui(*this);
  ToggleDevice(*UpgradeEngine, ui.Dev, LastSelRow);
  if (ui.Dev) ui.Dev->Invalidate();
}
