/*
 * Resolves colours, holds a bitmap as a row-major vector of TColor, draws into it (lines, filled
 * rectangles, scaled copies) and reads BMP files. Every pixel-changing operation ends in
 * TBitmap::Modified, which raises the revision and calls OnChange. Canvas operations write Data()
 * directly and call Modified once each, while SetPixel calls it for every pixel. The drawing paths
 * resolve system colours through ColorToRGB before storing them.
 */
#include "vcl/Graphics.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace vcl {

TColor ColorToRGB(TColor c) {
  // A colour whose high byte is not 0xFF just loses that byte: clNone 0x1FFFFFFF gives 0xFFFFFF
  // and clDefault 0x20000000 gives 0.
  if ((c & 0xFF000000u) != 0xFF000000u) return c & 0x00FFFFFFu;
  // For system colours the low byte selects the entry; any other value gives 0xC0C0C0.
  switch (c & 0xFFu) {
    case 0x05: return 0xFFFFFF;  // window
    case 0x08: return 0x000000;  // window text
    case 0x0D: return 0x6A240A;  // highlight
    case 0x0F: return 0xF0F0F0;  // button face
    default: return 0xC0C0C0;
  }
}

// Reads and writes go through GetPixel and SetPixel, which handle coordinates outside the bitmap.
TCanvas::PixelRef::operator TColor() const { return b_->GetPixel(x_, y_); }

TCanvas::PixelRef& TCanvas::PixelRef::operator=(TColor c) {
  b_->SetPixel(x_, y_, c);
  return *this;
}

void TBitmap::SetSize(int w, int h) {
  // Negative sizes become 0.
  w = std::max(0, w);
  h = std::max(0, h);
  if (w == width_ && h == height_) return;
  // The new buffer starts white and the overlap is copied using each buffer's own width. Example:
  // growing 2x2 to 3x2 moves pixel (1,1) from index 3 to index 4.
  std::vector<TColor> n(static_cast<size_t>(w) * static_cast<size_t>(h), clWhite);
  for (int y = 0; y < std::min(h, height_); ++y)
    for (int x = 0; x < std::min(w, width_); ++x)
      n[static_cast<size_t>(y) * w + x] = pixels_[static_cast<size_t>(y) * width_ + x];
  pixels_.swap(n);
  width_ = w;
  height_ = h;
  Modified();
}

TColor TBitmap::GetPixel(int x, int y) const {
  if (!Contains(x, y)) return 0xFFFFFFFFu;  // the library's CLR_INVALID
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void TBitmap::SetPixel(int x, int y, TColor c) {
  if (!Contains(x, y)) return;
  // Stores the resolved colour and calls Modified once per pixel.
  pixels_[static_cast<size_t>(y) * width_ + x] = ColorToRGB(c);
  Modified();
}

void TBitmap::Assign(const TBitmap& other) {
  width_ = other.width_;
  height_ = other.height_;
  // The other bitmap's OnChange is not copied.
  pixels_ = other.pixels_;
  Modified();
}

void TBitmap::Modified() {
  ++revision_;
  if (OnChange) OnChange();
}

void TCanvas::LineTo(int x, int y) {
  // Bresenham from the pen position; the end point itself is not drawn.
  int x0 = penX_, y0 = penY_;
  // Bresenham with an error term; dy is kept negative.
  const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  const TColor c = ColorToRGB(Pen.Color);
  // A wider pen covers a square of its width around each point (from w/2 before it).
  const int w = std::max(1, Pen.Width), lo = -(w / 2), hi = lo + w;
  // The loop stops on reaching the end point before plotting it. A zero-length line draws nothing,
  // yet still moves the pen and calls Modified.
  while (!(x0 == x && y0 == y)) {
    for (int py = y0 + lo; py < y0 + hi; ++py)
      for (int px = x0 + lo; px < x0 + hi; ++px)
        if (bmp_->Contains(px, py)) bmp_->Data()[static_cast<size_t>(py) * bmp_->Width() + px] = c;
    const int e2 = 2 * err;
    // When both tests pass, x and y both step, giving a diagonal move.
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
  penX_ = x;
  penY_ = y;
  bmp_->Modified();
}

void TCanvas::FillRect(const TRect& r) {
  const TColor c = ColorToRGB(Brush.Color);
  // Clipped to the bitmap with right and bottom exclusive; an empty or inverted rect draws nothing
  // but still calls Modified.
  for (int y = std::max(0, r.Top); y < std::min(bmp_->Height(), r.Bottom); ++y)
    for (int x = std::max(0, r.Left); x < std::min(bmp_->Width(), r.Right); ++x)
      bmp_->Data()[static_cast<size_t>(y) * bmp_->Width() + x] = c;
  bmp_->Modified();
}

void TCanvas::Rectangle(int l, int t, int r, int b) {
  // Filled with the brush, outlined with the pen, right and bottom edges exclusive.
  FillRect(Rect(l, t, r, b));
  // Because LineTo leaves out its end point, each edge's last pixel is drawn by the next edge, and
  // the final edge ends at the pixel the first one drew.
  MoveTo(l, t);
  LineTo(r - 1, t);
  LineTo(r - 1, b - 1);
  LineTo(l, b - 1);
  LineTo(l, t);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& src) {
  // Same-size copy pixel for pixel; a different size is scaled by nearest neighbour.
  TBitmap* from = source->bmp_;
  const int dw = dest.Width(), dh = dest.Height(), sw = src.Width(), sh = src.Height();
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  // Copying first lets an overlapping copy within one bitmap read the original pixels.
  std::vector<TColor> copy = from->Data();  // source may be this bitmap
  const int fw = from->Width();
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      // Example: a source width of 4 and a destination width of 2 map x 0 to 0 and x 1 to 2.
      const int sx = src.Left + x * sw / dw, sy = src.Top + y * sh / dh;
      const int tx = dest.Left + x, ty = dest.Top + y;
      // Pixels outside either bitmap are skipped.
      if (!from->Contains(sx, sy) || !bmp_->Contains(tx, ty)) continue;
      bmp_->Data()[static_cast<size_t>(ty) * bmp_->Width() + tx] = copy[static_cast<size_t>(sy) * fw + sx];
    }
  bmp_->Modified();
}

void TCanvas::TextOut(int, int, const std::string&) {
  // Text is drawn by the window's peer; headless bitmaps keep no glyphs.
  bmp_->Modified();
}

namespace {
uint32_t Le32(const std::vector<unsigned char>& b, size_t at) {
  // Assembles four bytes in little-endian order.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
}  // namespace

bool LoadBmpFile(const std::string& path, TBitmap& bmp) {
  // Uncompressed 24- and 32-bit BMP files, the kind the program's pictures are kept in.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 54 bytes is the 14-byte file header plus the 40-byte info header.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t offset = Le32(b, 10);
  const int32_t w = static_cast<int32_t>(Le32(b, 18));
  int32_t h = static_cast<int32_t>(Le32(b, 22));
  const int bpp = b[28] | (b[29] << 8);
  const uint32_t compression = Le32(b, 30);
  if ((bpp != 24 && bpp != 32) || (compression != 0 && compression != 3) || w <= 0 || h == 0 || w > 16384 ||
      h > 16384 || h < -16384)
    return false;
  // A positive height stores rows bottom-up and a negative one top-down.
  const bool bottomUp = h > 0;
  if (h < 0) h = -h;
  // Rows are padded to 4 bytes: width 3 at 24 bits is 9 bytes, stored as 12.
  const size_t stride = ((static_cast<size_t>(w) * (bpp / 8)) + 3) & ~size_t(3);
  // The whole pixel area must fit in the file; otherwise this returns before the bitmap is
  // touched.
  if (offset + stride * static_cast<size_t>(h) > b.size()) return false;
  bmp.SetSize(w, h);
  for (int y = 0; y < h; ++y) {
    const size_t row = offset + stride * static_cast<size_t>(bottomUp ? h - 1 - y : y);
    for (int x = 0; x < w; ++x) {
      const size_t p = row + static_cast<size_t>(x) * (bpp / 8);
      // Each pixel is stored as B, G, R; the fourth byte of 32-bit pixels is ignored.
      bmp.Data()[static_cast<size_t>(y) * w + x] = RGB(b[p + 2], b[p + 1], b[p]);
    }
  }
  bmp.Modified();
  return true;
}

}  // namespace vcl
