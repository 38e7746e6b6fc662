// Pixel pictures: per-pixel access, lines, fills, copies and BMP files.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "VclFixture.h"
#include "vcl/ExtCtrls.h"

using namespace vcl;
using vcltest::VclTest;

namespace {

using Graphics = VclTest;

// Writes a BMP with the given pixels (rows top to bottom) as the program's picture files are kept.
std::string WriteBmp(const std::string& name, int w, int h, const std::vector<TColor>& px, int bpp, bool topDown) {
  // Bytes per pixel, then each row padded up to a multiple of 4 bytes as BMP rows are; with w = 3,
  // 24 bits gives 9 bytes, padded to (9 + 3) & ~3 = 12, and 32 bits gives 12 unchanged.
  const int bytes = bpp / 8;
  const int stride = (w * bytes + 3) & ~3;
  // 54 bytes of headers (the 14-byte file header and the 40-byte info header) come before the
  // pixels; the buffer starts all zero, so compression, padding and the spare fourth byte of a
  // 32-bit pixel stay zero.
  std::vector<unsigned char> b(54 + static_cast<size_t>(stride) * h, 0);
  // Stores v little-endian at byte offset at, as every BMP header field is laid out.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  // A negative height marks a BMP whose rows run top to bottom; a positive one stores the bottom
  // row first.
  put32(22, static_cast<uint32_t>(topDown ? -h : h));
  b[26] = 1;
  // Offset 28 holds the bits per pixel, the byte the bad-file test later overwrites.
  b[28] = static_cast<unsigned char>(bpp);
  for (int y = 0; y < h; ++y) {
    // Bottom-up files store the last row first: with h = 2, picture row 0 goes to file row 1.
    const int fileRow = topDown ? y : h - 1 - y;
    for (int x = 0; x < w; ++x) {
      const TColor c = px[static_cast<size_t>(y) * w + x];
      const size_t at = 54 + static_cast<size_t>(fileRow) * stride + static_cast<size_t>(x) * bytes;
      // BMP pixels are stored blue, green, red.
      b[at] = GetBValue(c);
      b[at + 1] = GetGValue(c);
      b[at + 2] = GetRValue(c);
    }
  }
  // Each call with the same name overwrites the earlier file, so the loop in the 24/32-bit test
  // reuses one path.
  const std::string path = ::testing::TempDir() + name;
  // The temporary stream is flushed and closed at the end of this statement, before the path is
  // handed to a loader.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  return path;
}

TEST_F(Graphics, PixelsReadBackWhatWasWrittenAndOutsideReadsInvalid) {
  auto* image = Make<TImage>(form.get(), "Image_AutoID");
  image->Width = 47;
  image->Height = 48;
  TCanvas* canvas = image->Canvas();  // an empty picture takes the control's size
  ASSERT_EQ(image->Picture->Bitmap->Width(), 47);
  ASSERT_EQ(image->Picture->Bitmap->Height(), 48);
  // A newly sized picture reads white everywhere.
  EXPECT_EQ(static_cast<TColor>(canvas->Pixels[0][0]), clWhite);
  canvas->Pixels[3][4] = RGB(200, 250, 255);
  canvas->Pixels[46][47] = clRed;
  EXPECT_EQ(static_cast<TColor>(canvas->Pixels[3][4]), RGB(200, 250, 255));
  EXPECT_EQ(static_cast<TColor>(canvas->Pixels[46][47]), clRed);
  // Column 47 is one past the last of 47 columns; an outside read gives all ones, which no 24-bit
  // colour can equal.
  EXPECT_EQ(static_cast<TColor>(canvas->Pixels[47][0]), 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<TColor>(canvas->Pixels[0][-1]), 0xFFFFFFFFu);
  canvas->Pixels[47][0] = clRed;  // ignored
  canvas->Pixels[1][1] = clBtnFace;  // a system colour lands as its RGB value
  // The value read back is the resolved RGB, not the system colour constant that was written.
  EXPECT_EQ(static_cast<TColor>(canvas->Pixels[1][1]), ColorToRGB(clBtnFace));
  // Adding to a captured colour may carry into the high byte; only the RGB part is kept.
  const TColor captured = canvas->Pixels[3][4];
  // The expectation masks the sum to 24 bits, so whatever spills above the RGB part must be
  // dropped by the setter.
  canvas->Pixels[3][4] = captured + 0x320000;
  EXPECT_EQ(static_cast<TColor>(canvas->Pixels[3][4]), (captured + 0x320000) & 0xFFFFFF);
}

TEST_F(Graphics, LineToStopsBeforeItsEndPoint) {
  TBitmap bmp;
  bmp.SetSize(10, 5);
  TCanvas& c = *bmp.Canvas;
  c.Pen.Color = clBlue;
  c.MoveTo(0, 2);
  // The end x = 10 is one past the last column, so columns 0 to 9 are all drawn.
  c.LineTo(10, 2);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(bmp.GetPixel(x, 2), clBlue) << x;
  EXPECT_EQ(bmp.GetPixel(0, 1), clWhite);
  c.Pen.Color = clRed;
  c.MoveTo(2, 0);
  // Rows 0, 1 and 2 are drawn; row 3, the end point, is not.
  c.LineTo(2, 3);
  EXPECT_EQ(bmp.GetPixel(2, 0), clRed);
  EXPECT_EQ(bmp.GetPixel(2, 1), clRed);
  EXPECT_EQ(bmp.GetPixel(2, 2), clRed);  // drawn over the blue line
  EXPECT_EQ(bmp.GetPixel(2, 3), clWhite);  // the end point itself stays
  // Both ends lie outside the 10-pixel width; only the part inside is drawn.
  c.MoveTo(-5, 4);
  c.LineTo(30, 4);  // clipped, no crash
  EXPECT_EQ(bmp.GetPixel(9, 4), clRed);
}

// A pen of width w covers w pixels across the line, from w/2 before it; width 1 and below one pixel.
TEST_F(Graphics, WiderPenCoversItsWidthAcrossTheLine) {
  // Each case gives a pen width and the rows a horizontal line at y = 5 must cover in column 4;
  // widths 0 and 1 cover only row 5.
  const struct {
    int Width;
    std::vector<int> Rows;  // the rows a horizontal line at y = 5 covers
  } cases[] = {{0, {5}}, {1, {5}}, {2, {4, 5}}, {3, {4, 5, 6}}};
  for (const auto& t : cases) {
    SCOPED_TRACE(t.Width);
    TBitmap bmp;
    bmp.SetSize(12, 12);
    TCanvas& c = *bmp.Canvas;
    // Width 0 is included to check it draws like width 1 rather than nothing.
    c.Pen.Width = t.Width;
    c.MoveTo(2, 5);
    c.LineTo(8, 5);
    for (int y = 0; y < 12; ++y) {
      const bool covered = std::find(t.Rows.begin(), t.Rows.end(), y) != t.Rows.end();
      EXPECT_EQ(bmp.GetPixel(4, y), covered ? clBlack : clWhite) << y;
    }
    // The line ends at x = 8, so column 8 is painted only when the pen is wide enough to reach it.
    EXPECT_EQ(bmp.GetPixel(8, 5), t.Width >= 3 ? clBlack : clWhite);  // the end point: only a wide pen's square
  }
  // At the bitmap's edge the square is clipped, no crash.
  TBitmap edge;
  edge.SetSize(4, 4);
  // A 5-pixel pen at (0,0) reaches into negative coordinates, which must be cut off.
  edge.Canvas->Pen.Width = 5;
  edge.Canvas->MoveTo(0, 0);
  edge.Canvas->LineTo(3, 3);
  EXPECT_EQ(edge.GetPixel(0, 0), clBlack);
}

TEST_F(Graphics, TitleStripGradientAsTheWindowPaintsIt) {
  auto* group = Make<TPanel>(form.get(), "Group_Version");
  group->Width = 330;
  auto* strip = Make<TImage>(group, "Image_Title");
  // The strip is 329 pixels wide, one less than the panel.
  strip->SetBounds(0, 0, group->Width - 1, 30);
  TCanvas* c = strip->Canvas();
  for (int j = 0; j < 30; ++j) {
    // Each row darkens red and green by 2: row 29 gets 200 - 58 = 142 and 250 - 58 = 192.
    c->Pen.Color = RGB(static_cast<uint8_t>(200 - 2 * j), static_cast<uint8_t>(250 - 2 * j), 255);
    c->MoveTo(0, j);
    // Ending at the width, one past the last column, paints columns 0 to 328.
    c->LineTo(strip->Width, j);
  }
  EXPECT_EQ(static_cast<TColor>(c->Pixels[0][0]), RGB(200, 250, 255));
  // Column 328, row 29 is the last pixel of the strip and shows the last row's colour.
  EXPECT_EQ(static_cast<TColor>(c->Pixels[328][29]), RGB(142, 192, 255));
}

TEST_F(Graphics, FillRectAndCopyRect) {
  TBitmap a, b;
  a.SetSize(8, 8);
  b.SetSize(8, 8);
  a.Canvas->Brush.Color = clLime;
  a.Canvas->FillRect(Rect(2, 2, 5, 4));  // right and bottom exclusive
  EXPECT_EQ(a.GetPixel(2, 2), clLime);
  EXPECT_EQ(a.GetPixel(4, 3), clLime);
  // Column 5 and row 4 are the exclusive right and bottom edges, so they stay white.
  EXPECT_EQ(a.GetPixel(5, 3), clWhite);
  EXPECT_EQ(a.GetPixel(4, 4), clWhite);

  // Source and target are both 3 by 2, so the lime block is copied without scaling.
  b.Canvas->CopyRect(Rect(0, 0, 3, 2), a.Canvas.get(), Rect(2, 2, 5, 4));
  EXPECT_EQ(b.GetPixel(0, 0), clLime);
  EXPECT_EQ(b.GetPixel(2, 1), clLime);
  // Column 3 lies just past the 3-pixel-wide target.
  EXPECT_EQ(b.GetPixel(3, 0), clWhite);

  // Overlapping copy within one bitmap reads the pixels as they were before.
  a.SetPixel(0, 0, clRed);
  // Shifts row 0 one pixel to the right in place; a copy that read pixels already overwritten
  // would carry red into column 2 and beyond.
  a.Canvas->CopyRect(Rect(1, 0, 8, 1), a.Canvas.get(), Rect(0, 0, 7, 1));
  EXPECT_EQ(a.GetPixel(1, 0), clRed);
  EXPECT_EQ(a.GetPixel(2, 0), clWhite);

  // Stretching doubles each pixel.
  TBitmap big;
  big.SetSize(4, 4);
  // A 2 by 2 source into a 4 by 4 target scales by 2, so source pixel (1,1) fills target pixels 2
  // to 3 in both directions.
  big.Canvas->CopyRect(Rect(0, 0, 4, 4), b.Canvas.get(), Rect(0, 0, 2, 2));
  EXPECT_EQ(big.GetPixel(3, 3), clLime);
}

TEST_F(Graphics, BitmapFilesOf24And32Bits) {
  // Six colours fill a 3 by 2 picture, row by row.
  const std::vector<TColor> px{clRed, clLime, clBlue, RGB(1, 2, 3), clWhite, clBlack};
  // Both row orders are covered at 24 bits, plus top-down at 32 bits.
  for (const auto& [bpp, topDown] : std::vector<std::pair<int, bool>>{{24, false}, {32, true}, {24, true}}) {
    SCOPED_TRACE(std::to_string(bpp) + (topDown ? " top-down" : " bottom-up"));
    const std::string path = WriteBmp("pic.bmp", 3, 2, px, bpp, topDown);
    auto* image = Make<TImage>(form.get());
    ASSERT_TRUE(image->LoadFromFile(path));
    const TBitmap& bmp = *image->Picture->Bitmap;
    ASSERT_EQ(bmp.Width(), 3);
    ASSERT_EQ(bmp.Height(), 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(bmp.GetPixel(x, y), px[static_cast<size_t>(y) * 3 + x]);
    ::unlink(path.c_str());
  }
}

TEST_F(Graphics, BadPictureFilesAreRefusedAndLeaveTheBitmap) {
  const std::vector<TColor> px(4 * 4, clRed);
  const std::string good = WriteBmp("good.bmp", 4, 4, px, 24, false);
  std::ifstream in(good, std::ios::binary);
  // The valid file's bytes are the base for the damaged variants below.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string path = ::testing::TempDir() + "bad.bmp";
  auto write = [&](const std::string& data) { std::ofstream(path, std::ios::binary) << data; };
  TBitmap bmp;
  // A 2 by 2 size acts as a marker: each refused load must leave it unchanged.
  bmp.SetSize(2, 2);
  // A file one byte short, a bare signature, plain text and an empty file.
  std::vector<std::string> cases{bytes.substr(0, bytes.size() - 1), "BM", "not a picture at all, not at all, no......"
                                 "..........................................",
                                 std::string()};
  std::string eightBit = bytes;
  // Offset 28 is the bits-per-pixel field; 8 bits is a depth the loader is expected to refuse.
  eightBit[28] = 8;
  cases.push_back(eightBit);
  for (const auto& c : cases) {
    write(c);
    EXPECT_FALSE(LoadBmpFile(path, bmp));
    EXPECT_EQ(bmp.Width(), 2);
  }
  EXPECT_FALSE(LoadBmpFile(::testing::TempDir() + "missing.bmp", bmp));
  ::unlink(path.c_str());
  ::unlink(good.c_str());
}

}  // namespace
