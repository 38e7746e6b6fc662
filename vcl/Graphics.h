#pragma once
// Colours, fonts and pixel bitmaps.
#include <cstdint>
#include <string>
#include <vector>

#include "vcl/Classes.h"

namespace vcl {

// 0x00BBGGRR, as the library stores it; system colours have the high byte set.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clHighlight = 0xFF00000D;

// A system colour resolved to its RGB value (the classic Windows scheme).
TColor ColorToRGB(TColor c);
inline uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
inline uint8_t GetGValue(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
inline uint8_t GetBValue(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }
inline TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A font belongs to a control and reports its changes to it.
class TFont : public TObject, public PropertyHost {
 public:
  VCL_CLASS(TFont)
  explicit TFont(PropertyHost* owner) : owner_(owner) {}
  Prop<TColor> Color{this, PropId::FontColor, clWindowText};
  Prop<int> Size{this, PropId::FontSize, 8};
  Prop<std::string> Name{this, PropId::FontName, "Tahoma"};
  Prop<TFontStyles> Style{this, PropId::FontStyle, 0};
  void PropertyChanged(PropId id, const void* old) override {
    if (owner_) owner_->PropertyChanged(id, old);
  }

 private:
  PropertyHost* owner_;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};
inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }

class TBitmap;

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};
struct TBrush {
  TColor Color = clWhite;
};

// Drawing on a bitmap. Pixels outside the bitmap read as 0xFFFFFFFF, as the library's invalid colour;
// writes there are ignored.
class TCanvas : public TObject {
  TBitmap* bmp_;  // first, so Pixels below can be bound to it

 public:
  VCL_CLASS(TCanvas)
  explicit TCanvas(TBitmap* bmp) : bmp_(bmp) {}

  TPen Pen;
  TBrush Brush;

  class PixelRef {
   public:
    PixelRef(TBitmap* b, int x, int y) : b_(b), x_(x), y_(y) {}
    operator TColor() const;
    PixelRef& operator=(TColor c);
    PixelRef& operator=(const PixelRef& o) { return *this = static_cast<TColor>(o); }
   private:
    TBitmap* b_;
    int x_, y_;
  };
  class PixelColumn {
   public:
    PixelColumn(TBitmap* b, int x) : b_(b), x_(x) {}
    PixelRef operator[](int y) const { return PixelRef(b_, x_, y); }
   private:
    TBitmap* b_;
    int x_;
  };
  class PixelAccess {
   public:
    explicit PixelAccess(TBitmap* b) : b_(b) {}
    PixelColumn operator[](int x) const { return PixelColumn(b_, x); }
   private:
    TBitmap* b_;
  };
  PixelAccess Pixels{bmp_};

  void MoveTo(int x, int y) { penX_ = x; penY_ = y; }
  // Draws from the pen position up to, not including, (x, y), as the library does.
  void LineTo(int x, int y);
  void FillRect(const TRect& r);
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& src);
  void Rectangle(int l, int t, int r, int b);
  void TextOut(int x, int y, const std::string& text);
  TBitmap* Bitmap() const { return bmp_; }

 private:
  int penX_ = 0, penY_ = 0;
};

// A 24-bit picture held as one TColor per pixel.
class TBitmap : public TObject {
 public:
  VCL_CLASS(TBitmap)
  TBitmap() : Canvas(std::make_unique<TCanvas>(this)) {}
  TBitmap(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int w, int h);
  void SetWidth(int w) { SetSize(w, height_); }
  void SetHeight(int h) { SetSize(width_, h); }

  TColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  const std::vector<TColor>& Data() const { return pixels_; }
  std::vector<TColor>& Data() { return pixels_; }
  void Assign(const TBitmap& other);
  // Tells the owner (an image control) that the pixels changed.
  void Modified();
  std::function<void()> OnChange;
  // Counts every change, so a peer can tell whether it must repaint.
  uint64_t Revision() const { return revision_; }

  std::unique_ptr<TCanvas> Canvas;

 private:
  int width_ = 0, height_ = 0;
  std::vector<TColor> pixels_;
  uint64_t revision_ = 0;
};

// Reads an uncompressed 24- or 32-bit BMP file into the bitmap; false (bitmap unchanged) when it cannot.
bool LoadBmpFile(const std::string& path, TBitmap& bmp);

class TPicture : public TObject {
 public:
  VCL_CLASS(TPicture)
  TPicture() : Bitmap(std::make_unique<TBitmap>()) {}
  std::unique_ptr<TBitmap> Bitmap;
};

}  // namespace vcl
