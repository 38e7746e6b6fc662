#pragma once
// The top bar's pictures: the command icons, the language flags, and the hover looks of the command
// images (a stored normal and highlighted picture for three of them, a drawn raised border for two).
#include <array>
#include <cstdint>

#include "vcl/Graphics.h"

namespace vcl {
class TImage;
}

// Pictures of Image_SyncClock (0), Image_DataLog (1) and Image_Firmware (2): 47 columns by 48 rows,
// stored column after column (the colour of pixel (x, y) is entry 48 * x + y).
struct TopBarPictures {
  static constexpr int Columns = 47;
  static constexpr int Rows = 48;
  using Table = std::array<vcl::TColor, Columns * Rows>;
  std::array<Table, 3> Normal{};
  std::array<Table, 3> Highlight{};
};

// Border colours of the raised look.
inline constexpr vcl::TColor HoverLightGrey = 0xC8C8C8;  // RGB(200, 200, 200)
inline constexpr vcl::TColor HoverGrey = 0x808080;       // RGB(128, 128, 128)

// Each channel raised by `amount` and held at 255, so no channel carries into the next.
vcl::TColor HighlightColour(vcl::TColor c, int amount);
// Each channel of `delta` added to that of `c`, held at 255 (the system-colour byte of c is kept).
vcl::TColor AddColour(vcl::TColor c, vcl::TColor delta);
// Copies the image's bitmap into a table and back (pixels outside the bitmap are skipped).
void CaptureTable(const vcl::TImage& image, TopBarPictures::Table& table);
void PaintTable(vcl::TImage& image, const TopBarPictures::Table& table);
// The raised border of a W x H picture in the two greys, corners untouched.
void PaintRaisedBorder(vcl::TImage& image);
// The border pixels back in the colour of the corner pixel (0, 0).
void RemoveRaisedBorder(vcl::TImage& image);
