// The top bar: command pictures posting commands to the poll cycle, the protocol pictures, the
// language flags and the hover looks of the command images.
#include "app/TopBar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/FormMain.h"
#include "app/Globals.h"
#include "entry/CommandCodes.h"
#include "platform/Shell.h"
#include "profiles/LanguageTable.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

using vcl::Find;

// How much brighter the highlighted pictures are than the design pictures.
constexpr int kHighlightAmount = 48;
// The images whose look is swapped, in the order of TopBarPictures.
const char* const kSwapImages[3] = {"Image_SyncClock", "Image_DataLog", "Image_Firmware"};
// Background of every drawn command icon. Prepare floods each icon with it, and the icons keep it
// at their edge pixels, so RemoveRaisedBorder can read it back from corner (0, 0).
constexpr vcl::TColor kIconBack = 0xF0CAA6;  // the bar's sky blue

// Resizes the image's bitmap to w x h and sets every pixel to `back`. Any earlier picture is
// wiped, so each Draw function starts from a plain background of known size.
void Prepare(vcl::TImage& image, int w, int h, vcl::TColor back) {
  vcl::TBitmap& bmp = *image.Picture->Bitmap;
  bmp.SetSize(w, h);
  std::fill(bmp.Data().begin(), bmp.Data().end(), back);
}

// Clipped write: coordinates outside the bitmap are dropped, so the drawing helpers below may pass
// boxes or scans that reach past an edge.
void Set(vcl::TBitmap& bmp, int x, int y, vcl::TColor c) {
  if (bmp.Contains(x, y)) bmp.SetPixel(x, y, c);
}

// Half-open box: columns l to r-1 and rows t to b-1. For example, FillBox(b, 22, 11, 25, 25) fills
// a 3 x 14 bar at columns 22–24, rows 11–24.
void FillBox(vcl::TBitmap& bmp, int l, int t, int r, int b, vcl::TColor c) {
  for (int x = l; x < r; ++x)
    for (int y = t; y < b; ++y) Set(bmp, x, y, c);
}

// Scans the whole bitmap and colours each pixel whose distance from (cx, cy) lies in [r0, r1],
// both ends included. With r0 = 0 this gives a filled disc.
void Ring(vcl::TBitmap& bmp, int cx, int cy, double r0, double r1, vcl::TColor c) {
  for (int x = 0; x < bmp.Width(); ++x)
    for (int y = 0; y < bmp.Height(); ++y) {
      const double d = std::hypot(x - cx, y - cy);
      if (d >= r0 && d <= r1) Set(bmp, x, y, c);
    }
}

// Simple drawn icons stand in for artwork; what matters is that each has a look of its own.
void DrawClock(vcl::TImage& im) {
  // 47 x 48 is TopBarPictures' Columns x Rows. A smaller bitmap would leave table entries captured
  // as 0.
  Prepare(im, 47, 48, kIconBack);
  auto& b = *im.Picture->Bitmap;
  // The white face takes radius 0–17, then the blue rim 17–20. Pixels at exactly 17 fall in both
  // rings, and the rim wins because it is drawn second.
  Ring(b, 23, 24, 0, 17, vcl::clWhite);
  Ring(b, 23, 24, 17, 20, vcl::RGB(0, 70, 160));
  // Two black hands: a vertical one at columns 22–24, rows 11–24, and a horizontal one at columns
  // 22–32, rows 23–25.
  FillBox(b, 22, 11, 25, 25, vcl::clBlack);
  FillBox(b, 22, 23, 33, 26, vcl::clBlack);
}

void DrawDataLog(vcl::TImage& im) {
  Prepare(im, 47, 48, kIconBack);
  auto& b = *im.Picture->Bitmap;
  FillBox(b, 9, 4, 38, 44, vcl::clWhite);
  // y runs 10, 16, 22, 28, 34, giving five green lines, each 2 rows tall.
  for (int y = 10; y < 40; y += 6) FillBox(b, 13, y, 34, y + 2, vcl::RGB(0, 120, 60));
}

void DrawFirmware(vcl::TImage& im) {
  Prepare(im, 47, 48, kIconBack);
  auto& b = *im.Picture->Bitmap;
  FillBox(b, 10, 10, 37, 38, vcl::RGB(40, 40, 40));
  // i runs 12, 17, 22, 27, 32, giving five grey pins on each side, at columns 5–9 and 37–41.
  for (int i = 12; i < 36; i += 5) {
    FillBox(b, 5, i, 10, i + 2, vcl::RGB(180, 180, 180));
    FillBox(b, 37, i, 42, i + 2, vcl::RGB(180, 180, 180));
  }
  FillBox(b, 17, 17, 30, 31, vcl::RGB(200, 160, 0));
}

// 40 x 40, unlike the other command icons. `save` picks the blue, grey and white blocks; otherwise
// two yellow blocks are drawn. No block reaches the outer pixel ring, so the hover border can be
// painted and removed cleanly.
void DrawFolder(vcl::TImage& im, bool save) {
  Prepare(im, 40, 40, kIconBack);
  auto& b = *im.Picture->Bitmap;
  if (save) {
    FillBox(b, 6, 6, 34, 34, vcl::RGB(30, 60, 140));
    FillBox(b, 11, 6, 29, 15, vcl::RGB(220, 220, 220));
    FillBox(b, 10, 21, 30, 34, vcl::clWhite);
  } else {
    FillBox(b, 5, 10, 18, 14, vcl::RGB(230, 180, 40));
    FillBox(b, 5, 14, 35, 33, vcl::RGB(250, 205, 70));
  }
}

void DrawAutoId(vcl::TImage& im) {
  Prepare(im, 47, 48, kIconBack);
  auto& b = *im.Picture->Bitmap;
  // Three bars at columns 6–15, 19–28 and 32–41, each on rows 14–33.
  for (int i = 0; i < 3; ++i) FillBox(b, 6 + 13 * i, 14, 16 + 13 * i, 34, vcl::RGB(0, 90, 180));
}

void DrawQuarterLog(vcl::TImage& im) {
  Prepare(im, 47, 48, kIconBack);
  auto& b = *im.Picture->Bitmap;
  Ring(b, 23, 24, 0, 18, vcl::clWhite);
  // x runs from the centre column 23 rightwards and y from 6 (= 24 - 18) down to the centre row.
  // Only the upper-right quarter of the white disc turns green.
  for (int x = 23; x < 42; ++x)
    for (int y = 6; y < 25; ++y)
      if (std::hypot(x - 23, y - 24) <= 18) Set(b, x, y, vcl::RGB(0, 150, 80));
}

void DrawFlag(vcl::TImage& im, int language) {
  // Sized from the image control itself, at least 1 x 1, on white. Integer thirds split h = 20
  // into rows 0–5, 6–12 and 13–19.
  Prepare(im, std::max(1, im.Width.Get()), std::max(1, im.Height.Get()), vcl::clWhite);
  auto& b = *im.Picture->Bitmap;
  const int w = b.Width(), h = b.Height();
  if (language == 0) {  // stripes and a blue canton
    for (int y = 0; y < h; y += 4) FillBox(b, 0, y, w, y + 2, vcl::RGB(190, 20, 40));
    FillBox(b, 0, 0, w / 2, h / 2, vcl::RGB(20, 40, 110));
  } else if (language == 1) {  // three horizontal bands
    FillBox(b, 0, 0, w, h / 3, vcl::clBlack);
    FillBox(b, 0, h / 3, w, 2 * h / 3, vcl::RGB(220, 0, 0));
    FillBox(b, 0, 2 * h / 3, w, h, vcl::RGB(255, 205, 0));
  } else {  // three vertical bands
    FillBox(b, 0, 0, w / 3, h, vcl::RGB(0, 40, 150));
    // The middle third keeps the white background.
    FillBox(b, 2 * w / 3, 0, w, h, vcl::RGB(230, 30, 50));
  }
}

// 58 x 58. The two pictures are mirrors: with toSunSpec the yellow disc is centred at x = 40 and
// the blue box covers columns 4–25; otherwise the disc is at x = 18 and the box covers 32–53.
void DrawProtocol(vcl::TImage& im, bool toSunSpec) {
  Prepare(im, 58, 58, kIconBack);
  auto& b = *im.Picture->Bitmap;
  Ring(b, toSunSpec ? 40 : 18, 29, 0, 13, vcl::RGB(255, 190, 0));
  FillBox(b, toSunSpec ? 4 : 32, 22, toSunSpec ? 26 : 54, 36, vcl::RGB(0, 90, 160));
}

// Compares the sender pointer with the components named in kSwapImages. The result indexes
// HoverPictures; -1 means any other image, which gets the drawn border instead.
int SwapIndex(TForm_Main& form, vcl::TObject* sender) {
  for (int i = 0; i < 3; ++i)
    if (sender == form.FindComponent(kSwapImages[i])) return i;
  return -1;
}

}  // namespace

// The top byte comes from `c` only; delta's top byte is ignored. Each low channel is summed in
// unsigned arithmetic and capped, so 0xF0 + 0x20 = 0x110 gives 0xFF, not a carry.
vcl::TColor AddColour(vcl::TColor c, vcl::TColor delta) {
  vcl::TColor out = c & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned ch = ((c >> shift) & 0xFF) + ((delta >> shift) & 0xFF);
    out |= static_cast<vcl::TColor>(std::min(ch, 255u)) << shift;
  }
  return out;
}

// `amount` may be negative (clamped at 0). For kIconBack 0xF0CAA6 with 48: 0xA6 → 0xD6, 0xCA →
// 0xFA, 0xF0 → 288, held at 0xFF, giving 0xFFFAD6.
vcl::TColor HighlightColour(vcl::TColor c, int amount) {
  vcl::TColor out = c & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const int ch = static_cast<int>((c >> shift) & 0xFF) + amount;
    out |= static_cast<vcl::TColor>(std::clamp(ch, 0, 255)) << shift;
  }
  return out;
}

// Column-major: pixel (2, 5) goes to entry 48 * 2 + 5 = 101. Cells outside the bitmap are stored
// as 0.
void CaptureTable(const vcl::TImage& image, TopBarPictures::Table& table) {
  const vcl::TBitmap& bmp = *image.Picture->Bitmap;
  for (int x = 0; x < TopBarPictures::Columns; ++x)
    for (int y = 0; y < TopBarPictures::Rows; ++y)
      table[static_cast<size_t>(TopBarPictures::Rows * x + y)] = bmp.Contains(x, y) ? bmp.GetPixel(x, y) : 0;
}

// Writes are limited three ways: by the image control's size, by the table's 47 x 48, and by the
// bitmap itself through Contains.
void PaintTable(vcl::TImage& image, const TopBarPictures::Table& table) {
  vcl::TBitmap& bmp = *image.Picture->Bitmap;
  // The table holds 47 x 48 pixels: an image larger than that keeps its pixels beyond.
  const int w = std::min(image.Width.Get(), TopBarPictures::Columns);
  const int h = std::min(image.Height.Get(), TopBarPictures::Rows);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (bmp.Contains(x, y)) bmp.SetPixel(x, y, table[static_cast<size_t>(TopBarPictures::Rows * x + y)]);
  bmp.Modified();
}

namespace {

// x and y run from 1 to size-2, so the four corners are never written. The top row and left column
// get `topLeft`; the bottom row and right column get `bottomRight`.
void PaintBorder(vcl::TImage& image, vcl::TColor topLeft, vcl::TColor bottomRight) {
  vcl::TBitmap& bmp = *image.Picture->Bitmap;
  const int w = image.Width, h = image.Height;
  for (int x = 1; x <= w - 2; ++x) {
    Set(bmp, x, 0, topLeft);
    Set(bmp, x, h - 1, bottomRight);
  }
  for (int y = 1; y <= h - 2; ++y) {
    Set(bmp, 0, y, topLeft);
    Set(bmp, w - 1, y, bottomRight);
  }
  bmp.Modified();
}

}  // namespace

// Light grey on top and left, dark grey on bottom and right.
void PaintRaisedBorder(vcl::TImage& image) { PaintBorder(image, HoverLightGrey, HoverGrey); }

void RemoveRaisedBorder(vcl::TImage& image) {
  // The corner survives PaintBorder untouched, so it still holds the icon's background. An empty
  // bitmap falls back to white.
  const vcl::TColor corner = image.Picture->Bitmap->Contains(0, 0) ? image.Picture->Bitmap->GetPixel(0, 0) : vcl::clWhite;
  PaintBorder(image, corner, corner);
}

// Each of the three swap images is drawn before it is captured. Capturing first would store the
// old picture as both looks. A missing image keeps zero-filled tables.
void TForm_Main::InstallTopBar() {
  for (int i = 0; i < 3; ++i) {
    auto* image = Find<vcl::TImage>(*this, kSwapImages[i]);
    if (!image) continue;
    if (i == 0) DrawClock(*image);
    if (i == 1) DrawDataLog(*image);
    if (i == 2) DrawFirmware(*image);
    CaptureTable(*image, HoverPictures.Normal[i]);
    // All 2256 entries of one picture are brightened by kHighlightAmount.
    for (size_t k = 0; k < HoverPictures.Normal[i].size(); ++k)
      HoverPictures.Highlight[i][k] = HighlightColour(HoverPictures.Normal[i][k], kHighlightAmount);
  }
  if (auto* im = Find<vcl::TImage>(*this, "Image_OpenGridSet")) DrawFolder(*im, false);
  if (auto* im = Find<vcl::TImage>(*this, "Image_SaveGridSet")) DrawFolder(*im, true);
  if (auto* im = Find<vcl::TImage>(*this, "Image_AutoID")) DrawAutoId(*im);
  if (auto* im = Find<vcl::TImage>(*this, "Image_QuarterLog")) DrawQuarterLog(*im);
  if (auto* im = Find<vcl::TImage>(*this, "Image_ZantorSun")) DrawProtocol(*im, true);
  if (auto* im = Find<vcl::TImage>(*this, "Image_SunZantor")) DrawProtocol(*im, false);
  if (auto* im = Find<vcl::TImage>(*this, "Image_Country_USA")) DrawFlag(*im, 0);
  if (auto* im = Find<vcl::TImage>(*this, "Image_Country_Genman")) DrawFlag(*im, 1);
  if (auto* im = Find<vcl::TImage>(*this, "Image_Country_French")) DrawFlag(*im, 2);
}

void TForm_Main::Image_SyncClockClick(vcl::TObject*) {
  // PendingCommand is a single slot. A later click before the poll cycle takes it replaces this
  // command. The red label marks a command waiting.
  Link.PendingCommand = cmd::CmdSyncClock;
  if (auto* l = Find<vcl::TLabel>(*this, "Label_SyncClock")) l->Font->Color = vcl::clRed;
}

void TForm_Main::Image_SaveGridSetClick(vcl::TObject*) {
  // Any result other than 1 leaves the pending command as it was.
  if (RequestAccessCode() == 1) Link.PendingCommand = cmd::CmdSaveGridSet;
}

void TForm_Main::Image_OpenGridSetClick(vcl::TObject*) {
  if (RequestAccessCode() == 1) Link.PendingCommand = cmd::CmdOpenGridSet;
}

void TForm_Main::Image_ZantorSunClick(vcl::TObject*) {
  // Image_ZantorSun posts the SunSpec command; Image_SunZantor below posts the other one. Both
  // redden the same label.
  Link.PendingCommand = cmd::CmdProtocolSunSpec;
  if (auto* l = Find<vcl::TLabel>(*this, "Label_InvProtocol")) l->Font->Color = vcl::clRed;
}

void TForm_Main::Image_SunZantorClick(vcl::TObject*) {
  Link.PendingCommand = cmd::CmdProtocolZantor;
  if (auto* l = Find<vcl::TLabel>(*this, "Label_InvProtocol")) l->Font->Color = vcl::clRed;
}

void TForm_Main::Image_ProtocolMouseEnter(vcl::TObject*) {
  if (auto* l = Find<vcl::TLabel>(*this, "Label_InvProtocol")) l->Font->Style = vcl::fsBold;
}

void TForm_Main::Image_ProtocolMouseLeave(vcl::TObject*) {
  // Style 0 clears every font style, not only bold.
  if (auto* l = Find<vcl::TLabel>(*this, "Label_InvProtocol")) l->Font->Style = 0;
}

void TForm_Main::Image_HoverEnter(vcl::TObject* Sender) {
  auto* image = dynamic_cast<vcl::TImage*>(Sender);
  if (!image) return;
  const int i = SwapIndex(*this, Sender);
  // Swap images get their stored highlight picture; the others get the raised border. Non-image
  // senders are ignored above.
  if (i >= 0) PaintTable(*image, HoverPictures.Highlight[static_cast<size_t>(i)]);
  else PaintRaisedBorder(*image);
}

void TForm_Main::Image_HoverLeave(vcl::TObject* Sender) {
  auto* image = dynamic_cast<vcl::TImage*>(Sender);
  if (!image) return;
  const int i = SwapIndex(*this, Sender);
  if (i >= 0) PaintTable(*image, HoverPictures.Normal[static_cast<size_t>(i)]);
  else RemoveRaisedBorder(*image);
}

void TForm_Main::RegisterFrameHandlers() {
  // Binds handler names to member functions. Key events cannot go through `notify`, whose
  // signature takes only the sender, so they are wrapped in TKeyEvent lambdas.
  auto notify = [this](const char* name, void (TForm_Main::*fn)(vcl::TObject*)) { RegisterNotify(name, fn); };
  notify("Radio_ComWifiClick", &TForm_Main::Radio_ComWifiClick);
  notify("Radio_ComRS485Click", &TForm_Main::Radio_ComRS485Click);
  notify("Radio_ComSub1gClick", &TForm_Main::Radio_ComSub1gClick);
  notify("Radio_Sub1GDef900MClick", &TForm_Main::Radio_Sub1GDef900MClick);
  notify("Radio_Sub1GDef400MClick", &TForm_Main::Radio_Sub1GDef400MClick);
  notify("Combo_COMEnter", &TForm_Main::Combo_COMEnter);
  notify("Combo_COMExit", &TForm_Main::Combo_COMExit);
  RegisterHandler("Combo_COMKeyDown", vcl::TKeyEvent([this](vcl::TObject* s, vcl::WORD& k, vcl::TShiftState sh) {
                    Combo_COMKeyDown(s, k, sh);
                  }));
  notify("FormResize", &TForm_Main::FormResize);
  notify("Label_TopRetractClick", &TForm_Main::Label_TopRetractClick);
  notify("Label_LeftDownRetractClick", &TForm_Main::Label_LeftDownRetractClick);
  RegisterHandler("FormShortCut", vcl::TKeyEvent([this](vcl::TObject* s, vcl::WORD& k, vcl::TShiftState sh) {
                    FormShortCut(s, k, sh);
                  }));
  notify("Image_SyncClockClick", &TForm_Main::Image_SyncClockClick);
  notify("Image_SaveGridSetClick", &TForm_Main::Image_SaveGridSetClick);
  notify("Image_OpenGridSetClick", &TForm_Main::Image_OpenGridSetClick);
  notify("Image_QuarterLogClick", &TForm_Main::Image_QuarterLogClick);
  notify("Image_QuarterLogMouseEnter", &TForm_Main::Image_QuarterLogMouseEnter);
  notify("Image_QuarterLogMouseLeave", &TForm_Main::Image_QuarterLogMouseLeave);
  notify("Image_ZantorSunClick", &TForm_Main::Image_ZantorSunClick);
  notify("Image_SunZantorClick", &TForm_Main::Image_SunZantorClick);
  for (const char* n : {"Image_ZantorSunMouseEnter", "Image_SunZantorMouseEnter"})
    notify(n, &TForm_Main::Image_ProtocolMouseEnter);
  for (const char* n : {"Image_ZantorSunMouseLeave", "Image_SunZantorMouseLeave"})
    notify(n, &TForm_Main::Image_ProtocolMouseLeave);
  // Five images share one enter and one leave handler; SwapIndex inside tells them apart.
  for (const char* n : {"Image_SyncClockMouseEnter", "Image_DataLogMouseEnter", "Image_FirmwareMouseEnter",
                        "Image_OpenGridSetMouseEnter", "Image_SaveGridSetMouseEnter"})
    notify(n, &TForm_Main::Image_HoverEnter);
  for (const char* n : {"Image_SyncClockMouseLeave", "Image_DataLogMouseLeave", "Image_FirmwareMouseLeave",
                        "Image_OpenGridSetMouseLeave", "Image_SaveGridSetMouseLeave"})
    notify(n, &TForm_Main::Image_HoverLeave);
  notify("Btn_HelpClick", &TForm_Main::Btn_HelpClick);

  // The flags choose the language and start the program again with it.
  const char* flags[3] = {"Image_Country_USAClick", "Image_Country_GenmanClick", "Image_Country_FrenchClick"};
  // `language` is captured by value for each flag. Its 0–2 order matches DrawFlag's codes.
  for (int language = 0; language < 3; ++language) {
    RegisterHandler(flags[language], vcl::TNotifyEvent([this, language](vcl::TObject*) {
                      SelectLanguageAndRestart(*this, *this, language, [this] {
                        // Released before relaunching, so the new start is not taken for a second
                        // instance, which ends silently.
                        ReleaseSingleInstance();
                        std::vector<std::string> args;
                        // The base folder is passed on only if one was given at start; otherwise
                        // the new run picks its own.
                        if (!BaseFolderAtStart.empty()) args = {"--base", BaseFolderAtStart};
                        platform::RelaunchSelf(args);
                      });
                    }));
  }
  // Wrapped because Btn_PrintLabelClick takes the form, not the sender.
  RegisterHandler("Btn_PrintLabelClick", vcl::TNotifyEvent([this](vcl::TObject*) { Btn_PrintLabelClick(*this); }));
}
