#include "app/TreeImages.h"

#include "vcl/ComCtrls.h"
#include "vcl/Graphics.h"

namespace {

// The corner pixel's colour is transparent in the tree; nothing drawn uses it.
const vcl::TColor kClear = vcl::RGB(255, 0, 255);
const vcl::TColor kOutline = vcl::RGB(55, 60, 70);
const vcl::TColor kCase = vcl::RGB(205, 210, 215);
const vcl::TColor kCaseCurrent = vcl::RGB(255, 205, 60);
const vcl::TColor kDisplay = vcl::RGB(20, 40, 90);
const vcl::TColor kWave = vcl::RGB(120, 230, 120);
const vcl::TColor kMarker = vcl::RGB(0, 160, 0);
const vcl::TColor kBus = vcl::RGB(40, 90, 170);

void Fill(vcl::TBitmap& b, int x0, int y0, int x1, int y1, vcl::TColor c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) b.SetPixel(x, y, c);
}

void Frame(vcl::TBitmap& b, int x0, int y0, int x1, int y1, vcl::TColor c) {
  Fill(b, x0, y0, x1, y0, c);
  Fill(b, x0, y1, x1, y1, c);
  Fill(b, x0, y0, x0, y1, c);
  Fill(b, x1, y0, x1, y1, c);
}

// A box with a display showing a sine and cooling slots, inside the given corners.
void Inverter(vcl::TBitmap& b, int x0, int y0, int x1, int y1, vcl::TColor body) {
  Fill(b, x0, y0, x1, y1, body);
  Frame(b, x0, y0, x1, y1, kOutline);
  const int w = x1 - x0;
  if (w < 8) return;
  const int dx0 = x0 + 2, dx1 = x1 - 2, dy0 = y0 + 2, dy1 = y0 + 7;
  Fill(b, dx0, dy0, dx1, dy1, kDisplay);
  // One period of a sine across the display: high, middle, low, middle.
  static const int wave[] = {0, -1, -2, -2, -1, 0, 1, 2, 2, 1};
  const int mid = (dy0 + dy1) / 2;
  for (int x = dx0 + 1, i = 0; x < dx1; ++x, ++i) b.SetPixel(x, mid + wave[i % 10], kWave);
  for (int y = dy1 + 3; y < y1 - 1; y += 2) Fill(b, x0 + 3, y, x1 - 3, y, kOutline);
}

void DrawBus(vcl::TBitmap& b) {
  for (int k = 0; k < 3; ++k) {
    const int x0 = 1 + 8 * k;
    Inverter(b, x0, 3, x0 + 6, 13, kCase);
    Fill(b, x0 + 3, 14, x0 + 3, 19, kBus);
  }
  Fill(b, 1, 19, 23, 20, kBus);
}

void DrawCurrent(vcl::TBitmap& b) {
  Inverter(b, 7, 1, 22, 22, kCaseCurrent);
  // A marker pointing at the inverter from the left.
  for (int i = 0; i < 5; ++i) Fill(b, i, 7 + i, i, 17 - i, kMarker);
}

}  // namespace

void DrawTreeImages(vcl::TImageList& list) {
  list.Clear();
  for (int k = 0; k < 3; ++k) {
    vcl::TBitmap& b = list.Add();
    Fill(b, 0, 0, b.Width() - 1, b.Height() - 1, kClear);
    if (k == TreeImageBus) DrawBus(b);
    else if (k == TreeImageInverter) Inverter(b, 5, 1, 20, 22, kCase);
    else DrawCurrent(b);
    b.Modified();
  }
}
