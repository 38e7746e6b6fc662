#include "app/QuarterLog.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/ConfigSnapshot.h"
#include "app/FormMain.h"
#include "app/TopBar.h"
#include "entry/CommandCodes.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "app/FormWait.h"
#include "common/FileHelpers.h"
#include "datafiles/NewFile.h"
#include "vcl/Clock.h"
#include "entry/Executor.h"
#include "link/Modbus.h"
#include "link/WindowContext.h"
#include "platform/CodePage.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int32_t kDaySelector = 808;
constexpr int32_t kValuesStart = 2160;
constexpr int kValues = 96;
constexpr int kDays = 32;
constexpr int kSends = 5;
constexpr int kResendMs = 200;

enum class Send { Valid, Invalid, Transport };

// Up to five sends, 200 ms apart, until a valid reply with the function code comes back.
Send SendChecked(Modbus& link, int32_t reg, int32_t value, int32_t fc, int minData) {
  for (int i = 0; i < kSends; ++i) {
    // A plain sleep like the executor's other waits: no handler runs between a resend and the
    // day it belongs to.
    if (i > 0) vcl::GetClock().SleepMs(kResendMs);
    if (SendRequest(link, reg, value, fc) != 0) return Send::Transport;
    if (link.ReplyOk == 1 && link.ReplyFrame[1] == fc && link.ReplyLength >= minData) return Send::Valid;
  }
  return Send::Invalid;
}

}  // namespace

QuarterLogDate QuarterLogDay(std::time_t base, int d) {
  const std::time_t t = base - static_cast<std::time_t>(d) * 86400;
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::string QuarterLogFileName(int32_t id, std::time_t base) {
  const QuarterLogDate d = QuarterLogDay(base, 0);
  char mmdd[8];
  std::snprintf(mmdd, sizeof mmdd, "%02d%02d", d.Month % 100, d.Day % 100);
  return "Quarter Log ID" + std::to_string(id) + "_" + mmdd + ".csv";
}

int DownloadQuarterLog(Modbus& link, const vcl::TComboBox* modes, std::time_t base) {
  if (!modes || modes->ItemIndex == -1) {
    vcl::ShowMessage("Please Select Mode of Monitor");
    return 0;
  }
  const std::string folder = ProgramFilesFolder() + "DataLog";
  EnsureDirectory(folder);
  const std::string path = folder + "/" + QuarterLogFileName(link.CurrentSlaveId, base);
  // The run writes a file of its own and takes the log's place only when complete, so a rerun on
  // a bad link never destroys a complete log.
  NewFile out(path);
  // Tested before anything is sent: readings with nowhere to go would be lost unseen.
  if (!out.Open()) {
    vcl::ShowMessage(out.OpenFailedMessage());
    return 0;
  }
  if (out.InPlace()) vcl::ShowMessage(out.InPlaceMessage());
  const auto writeFailed = [&] {
    out.Discard();
    vcl::ShowMessage(out.WriteFailedMessage(path));
    return 0;
  };
  const auto failed = [&] {
    out.Close();
    vcl::ShowMessage(FailedRunMessage("The quarter-hour log of inverter ID" + std::to_string(link.CurrentSlaveId),
                                      out.WorkPath(), out.InPlace() ? out.WorkPath() : path, FileExists(path)));
    return 1;
  };
  for (int d = 0; d < kDays; ++d) {
    const QuarterLogDate date = QuarterLogDay(base, d);
    if (!out.Write(std::to_string(date.Year) + '/' + std::to_string(date.Month) + '/' + std::to_string(date.Day) +
                   "\r\n") ||
        !out.Flush())
      return writeFailed();
    // Five invalid replies end the download like a lost link: a day whose selection was never
    // confirmed, or whose values never arrived, is not written from a stale buffer.
    if (SendChecked(link, kDaySelector, d, 6, 8) != Send::Valid) return failed();
    if (SendChecked(link, kValuesStart, kValues, 4, 3 + 2 * kValues + 2) != Send::Valid ||
        link.ReplyFrame[2] < 2 * kValues)
      return failed();
    std::string day;
    for (int j = 0; j < kValues; ++j) {
      const unsigned v = link.ReplyFrame[3 + 2 * j] << 8 | link.ReplyFrame[4 + 2 * j];
      day += "Quarter" + std::to_string(j) + ',' + std::to_string(v) + "\r\n";
    }
    if (!out.Write(day + "\r\n") || !out.Flush()) return writeFailed();
  }
  if (out.Commit()) return 0;
  if (!out.ReplaceFailed()) return writeFailed();
  vcl::ShowMessage("Cannot replace \u201C" + path + "\u201D (" + out.Reason() + "); the log read now is in \u201C" +
                   out.WorkPath() + "\u201D.");
  return 0;
}

int ExecuteQuarterLog(WindowContext& ctx) {
  if (Form_wait) Form_wait->Show();
  const auto* modes = dynamic_cast<const vcl::TComboBox*>(ctx.Form.FindComponent("Combo_SelectMode"));
  if (DownloadQuarterLog(ctx.Link, modes, std::time(nullptr)) != 0) vcl::ShowMessage("COMM Error");
  if (Form_wait) Form_wait->Close();
  RunningCommand(ctx.Link).Command = 0;
  return 0;
}

namespace {

// The green channel alone brightens and saturates at 255; it never carries into blue.
constexpr vcl::TColor kQuarterLogHover = 0x500;

void PaintQuarterLogPicture(vcl::TImage& image, const std::array<std::array<int32_t, 48>, 47>& pixels,
                            vcl::TColor add) {
  vcl::TBitmap& bmp = *image.Picture->Bitmap;
  const int w = std::min(image.Width.Get(), 47);
  const int h = std::min(image.Height.Get(), 48);
  for (int c = 0; c < w; ++c)
    for (int r = 0; r < h; ++r)
      if (bmp.Contains(c, r))
        bmp.SetPixel(c, r, AddColour(static_cast<vcl::TColor>(pixels[static_cast<size_t>(c)][static_cast<size_t>(r)]), add));
  bmp.Modified();
}

}  // namespace

void TForm_Main::Image_QuarterLogClick(vcl::TObject*) { Link.PendingCommand = cmd::CmdQuarterLog; }

void TForm_Main::Image_QuarterLogMouseEnter(vcl::TObject* Sender) {
  if (auto* image = dynamic_cast<vcl::TImage*>(Sender)) PaintQuarterLogPicture(*image, QuarterLogImagePixels, kQuarterLogHover);
}

void TForm_Main::Image_QuarterLogMouseLeave(vcl::TObject* Sender) {
  if (auto* image = dynamic_cast<vcl::TImage*>(Sender)) PaintQuarterLogPicture(*image, QuarterLogImagePixels, 0);
}
