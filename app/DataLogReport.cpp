// The data-log report on the window: the top bar's picture starts and stops it, the poll cycle
// writes a row after each pass, and Timer_Datalog animates the picture while it runs.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ConfigSnapshot.h"
#include "app/FormMain.h"
#include "app/PollCycle.h"
#include "common/ProgramPaths.h"
#include "datafiles/DataLog.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using vcl::Find;

constexpr int kFrameWidth = 47;
constexpr int kFrameHeight = 48;
using Frame = std::array<vcl::TColor, kFrameWidth * kFrameHeight>;

// Three pictures of a sheet being filled: a green pen line moves down the page. Stored column by
// column: the colour of pixel (x, y) is entry x * 48 + y.
const std::array<Frame, 3>& AnimationFrames() {
  static const std::array<Frame, 3> frames = [] {
    std::array<Frame, 3> f{};
    const vcl::TColor back = 0xF0CAA6, paper = vcl::clWhite, rule = vcl::RGB(0, 120, 60),
                      pen = vcl::RGB(220, 60, 0);
    for (int k = 0; k < 3; ++k)
      for (int x = 0; x < kFrameWidth; ++x)
        for (int y = 0; y < kFrameHeight; ++y) {
          vcl::TColor c = back;
          if (x >= 9 && x < 38 && y >= 4 && y < 44) c = paper;
          const int row = (y - 10) / 6;
          if (x >= 13 && x < 34 && y >= 10 && y < 40 && (y - 10) % 6 < 2) c = row <= 1 + k * 2 ? rule : paper;
          if (x >= 34 && x < 40 && y >= 10 + k * 12 && y < 14 + k * 12) c = pen;
          f[static_cast<size_t>(k)][static_cast<size_t>(x * kFrameHeight + y)] = c;
        }
    return f;
  }();
  return frames;
}

void SetReportTimers(TForm_Main& form, bool on) {
  if (auto* t = Find<vcl::TTimer>(form, "Timer_Record")) t->Enabled = on;
  if (auto* t = Find<vcl::TTimer>(form, "Timer_Datalog")) t->Enabled = on;
}

vcl::TTabSheet* MonitorTab(TForm_Main& form, int i) {
  vcl::TTabSheet* tabs[7] = {form.TabSheet1, form.TabSheet2, form.TabSheet3, form.TabSheet4,
                             form.TabSheet5, form.TabSheet6, form.TabSheet7};
  return tabs[i];
}

// The monitor mode's tabs again: all seven in design mode, the first three otherwise.
void ShowMonitorTabs(TForm_Main& form) {
  const int count = form.DesignMode == 1 ? 7 : 3;
  for (int i = 0; i < count; ++i)
    if (auto* t = MonitorTab(form, i)) t->TabVisible = true;
}

void StopReporting(TForm_Main& form) {
  DataLogActive = false;
  SetReportTimers(form, false);
  ShowMonitorTabs(form);
}

}  // namespace

void TForm_Main::Image_DataLogClick(vcl::TObject*) {
  if (DesignMode == 0) {
    if (auto* open = Find<vcl::TControl>(*this, "OpenPort"); open && open->Enabled) {
      vcl::ShowMessage("You have to communicate with Inverters first");
      return;
    }
    if (!TabSheet1->TabVisible) {
      vcl::ShowMessage("Please Select Monitor Mode");
      return;
    }
  }
  if (DataLogActive) {
    StopReporting(*this);
    return;
  }
  // The name comes first: with every name of the day taken nothing starts and no report is
  // written over.
  // DataLog/ beside the executable, where the quarter-hour logs go too.
  const std::string folder = ProgramFilesFolder() + "DataLog/";
  std::string path = DataLogFilePath;
  if (MakeDataLogFileName(folder, path) == 1) {
    vcl::ShowMessage("Cannot start reporting: all 998 report names of today exist in " + folder);
    return;
  }
  DataLogActive = true;
  int page = PageControl->ActivePageIndex();
  if (DesignMode == 0) {
    PageControl->SetActivePageIndex(0);
    PageControlChange(PageControl);
    page = PageControl->ActivePageIndex();
  }
  for (int i = 0; i < 7; ++i)
    if (auto* t = MonitorTab(*this, i)) t->TabVisible = i == page;
  vcl::ShowMessage("Start reporting");
  DataLogRowCount = 0;
  DataLogLostRowCount = 0;
  SetReportTimers(*this, true);
  // A file that appeared at the chosen name while the box was open is left alone: the header
  // goes to the next free name.
  int header = WriteDataLogHeader(*this, path);
  for (int tries = 0; header == 1 && tries < 5 && std::filesystem::exists(path); ++tries) {
    if (MakeDataLogFileName(folder, path) == 1) break;
    header = WriteDataLogHeader(*this, path);
  }
  DataLogFilePath = path;
  if (header == 1) {
    StopReporting(*this);
    vcl::ShowMessage("Cannot write the report file " + DataLogFilePath + "; reporting is off");
  }
}

void TForm_Main::Timer_DatalogTimer(vcl::TObject*) {
  auto* timer = Find<vcl::TTimer>(*this, "Timer_Datalog");
  if (!timer) return;
  if (StopRequested == 1) timer->Enabled = false;
  timer->Tag = timer->Tag + 1;
  auto* image = Find<vcl::TImage>(*this, "Image_DataLog");
  if (!image) return;
  const Frame& frame = AnimationFrames()[static_cast<size_t>(((timer->Tag % 3) + 3) % 3)];
  vcl::TBitmap& bmp = *image->Picture->Bitmap;
  if (bmp.Width() != kFrameWidth || bmp.Height() != kFrameHeight) bmp.SetSize(kFrameWidth, kFrameHeight);
  for (int x = 0; x < kFrameWidth; ++x)
    for (int y = 0; y < kFrameHeight; ++y) bmp.SetPixel(x, y, frame[static_cast<size_t>(x * kFrameHeight + y)]);
  image->Invalidate();
}

// Runs together with Timer_Datalog and has no work of its own.
void TForm_Main::Timer_RecordTimer(vcl::TObject*) {}

void TForm_Main::RegisterDataLogHandlers() {
  RegisterNotify("Image_DataLogClick", &TForm_Main::Image_DataLogClick);
  RegisterNotify("Timer_DatalogTimer", &TForm_Main::Timer_DatalogTimer);
  RegisterNotify("Timer_RecordTimer", &TForm_Main::Timer_RecordTimer);
  PollHooks().WriteDataLogRow = [](TForm_Main& form) {
    const int r = WriteDataLogRow(form, DataLogFilePath, form.Link.CurrentSlaveId);
    if (r != 0) {
      // Only this row is lost (a short lock by another program must not end the report): said
      // once, after the pass, and counted beside the rows in the status bar.
      if (++DataLogLostRowCount == 1) {
        const std::string path = DataLogFilePath;
        vcl::Application->Post([path] {
          vcl::ShowMessage("A row could not be written to the report file " + path +
                           " and is lost; reporting goes on, and the status bar counts the lost rows.");
        });
      }
    }
    if (DataLogLostRowCount > 0)
      ShowLinkStatus(form.Link, 9,
                     "Report: " + std::to_string(DataLogRowCount) + ", lost: " + std::to_string(DataLogLostRowCount));
    return r;
  };
}
