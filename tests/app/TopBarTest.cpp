// The top bar: command pictures, protocol pictures, and the hover looks of the command images.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "app/TopBar.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using TopBar = apptest::MainWindowTest;

// Copies the image's bitmap data, so the result can be compared later with the picture after hover
// events.
std::vector<vcl::TColor> Pixels(vcl::TForm& f, const char* name) {
  return f.Bind<vcl::TImage>(name)->Picture->Bitmap->Data();
}

TEST(TopBarColour, HighlightSaturatesEachChannel) {
  struct Case {
    vcl::TColor In;
    int Amount;
    vcl::TColor Out;
  };
  // HighlightColour adds Amount to each channel and clamps the result to 0..255. For 0x00F0FF +
  // 48, the channels go 0x00→0x30, 0xF0→0xFF (clamped) and 0xFF→0xFF, giving 0x30FFFF. For
  // 0x102030 - 32, they give 0x00, 0x00 and 0x10.
  const Case cases[] = {
      {0x000000, 48, 0x303030}, {0xFFFFFF, 48, 0xFFFFFF}, {0x00F0FF, 48, 0x30FFFF},
      {0xFF00F0, 16, 0xFF10FF}, {0x102030, -32, 0x000010}, {0x80D0FF, 200, 0xFFFFFF},
  };
  for (const auto& c : cases) EXPECT_EQ(HighlightColour(c.In, c.Amount), c.Out) << std::hex << c.In;
}

TEST_F(TopBar, HoverRoundTripRestoresEveryPixel) {
  TForm_Main* f = MakeWindow();
  for (const char* name : {"Image_SyncClock", "Image_DataLog", "Image_Firmware", "Image_OpenGridSet",
                           "Image_SaveGridSet"}) {
    auto* image = f->Bind<vcl::TImage>(name);
    const auto before = Pixels(*f, name);
    ASSERT_FALSE(before.empty()) << name;
    // A leave without an enter changes nothing.
    image->OnMouseLeave(image);
    EXPECT_EQ(Pixels(*f, name), before) << name;
    // Three rounds show that hovering leaves no drift behind.
    for (int i = 0; i < 3; ++i) {
      image->OnMouseEnter(image);
      EXPECT_NE(Pixels(*f, name), before) << name << " looks different under the mouse";
      // A second enter before the leave must not stack the highlight, since the single leave that
      // follows has to restore every pixel.
      image->OnMouseEnter(image);
      image->OnMouseLeave(image);
      EXPECT_EQ(Pixels(*f, name), before) << name << " round " << i;
    }
  }
}

TEST_F(TopBar, RaisedBorderLeavesTheCorners) {
  TForm_Main* f = MakeWindow();
  auto* image = f->Bind<vcl::TImage>("Image_SaveGridSet");
  const vcl::TBitmap& bmp = *image->Picture->Bitmap;
  // The corner is read before the hover, so the later checks prove the border skips the corners of
  // the 40 x 40 picture.
  const vcl::TColor corner = bmp.GetPixel(0, 0);
  image->OnMouseEnter(image);
  EXPECT_EQ(bmp.GetPixel(0, 0), corner);
  EXPECT_EQ(bmp.GetPixel(39, 39), corner);
  // The raised look is light grey along the top and left edges and grey along the bottom and right
  // edges.
  EXPECT_EQ(bmp.GetPixel(1, 0), HoverLightGrey);
  EXPECT_EQ(bmp.GetPixel(0, 38), HoverLightGrey);
  EXPECT_EQ(bmp.GetPixel(38, 39), HoverGrey);
  EXPECT_EQ(bmp.GetPixel(39, 1), HoverGrey);
}

TEST_F(TopBar, SwapPicturesAreTheStoredTables) {
  TForm_Main* f = MakeWindow();
  auto* image = f->Bind<vcl::TImage>("Image_DataLog");
  image->OnMouseEnter(image);
  const vcl::TBitmap& bmp = *image->Picture->Bitmap;
  for (int x : {0, 10, 46})
    for (int y : {0, 20, 47})
      EXPECT_EQ(bmp.GetPixel(x, y), f->HoverPictures.Highlight[1][static_cast<size_t>(48 * x + y)]) << x << "," << y;
}

TEST_F(TopBar, CommandPicturesPostCommands) {
  TForm_Main* f = MakeWindow();
  struct Case {
    const char* Image;
    int Command;
    const char* Label;
  };
  const Case cases[] = {{"Image_SyncClock", 400, "Label_SyncClock"},
                        {"Image_ZantorSun", 800, "Label_InvProtocol"},
                        {"Image_SunZantor", 801, "Label_InvProtocol"}};
  for (const auto& c : cases) {
    auto* label = f->Bind<vcl::TLabel>(c.Label);
    // The label is set to blue first, so the red seen after the click must come from the click.
    label->Font->Color = vcl::clBlue;
    // PendingCommand is cleared so the value checked must come from this click.
    f->Link.PendingCommand = 0;
    f->Bind<vcl::TImage>(c.Image)->Click();
    EXPECT_EQ(f->Link.PendingCommand, c.Command) << c.Image;
    EXPECT_EQ(label->Font->Color, vcl::clRed) << c.Image;
  }
  auto* proto = f->Bind<vcl::TImage>("Image_ZantorSun");
  proto->OnMouseEnter(proto);
  // Hovering a protocol picture makes its label bold, and leaving sets the style back to no flags.
  EXPECT_EQ(f->Bind<vcl::TLabel>("Label_InvProtocol")->Font->Style, static_cast<vcl::TFontStyles>(vcl::fsBold));
  proto->OnMouseLeave(proto);
  EXPECT_EQ(f->Bind<vcl::TLabel>("Label_InvProtocol")->Font->Style, 0u);
}

}  // namespace
