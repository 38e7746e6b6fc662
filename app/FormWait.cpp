/*
 * Shows a borderless three-frame spinner. Each frame is drawn once into its own image at
 * construction. A one-second timer, running from construction on, shows exactly one of the images
 * according to the shared WaitTickCount. On each show, the form's button-face colour is made
 * transparent so only the dots appear, and the form is placed over the main window.
 */
#include "app/FormWait.h"

#include <cmath>

int32_t WaitTickCount = 0;
TForm_wait* Form_wait = nullptr;

namespace {

// One frame of the animation: eight dots on a ring, three of them lit, turned one step per frame.
// The background is the form's transparent colour, so only the dots show.
void DrawWaitPicture(vcl::TImage* image, int frame) {
  vcl::TBitmap& bmp = *image->Picture->Bitmap;
  bmp.SetSize(TForm_wait::PictureWidth, TForm_wait::PictureHeight);
  const vcl::TColor background = vcl::ColorToRGB(vcl::clBtnFace);
  for (vcl::TColor& p : bmp.Data()) p = background;
  const double cx = TForm_wait::PictureWidth / 2.0;
  const double cy = TForm_wait::PictureHeight / 2.0;
  const double ring = 90.0;
  const double radius = 18.0;
  const double pi = 3.14159265358979323846;
  for (int dot = 0; dot < 8; ++dot) {
    // Frame 0 lights dots 0, 3 and 6, frame 1 lights dots 1, 4 and 7, and frame 2 lights dots 2
    // and 5; adding 9 keeps the left side non-negative for frames 0 to 2.
    const bool lit = (dot - frame + 9) % 3 == 0;
    const vcl::TColor colour = lit ? vcl::RGB(40, 110, 230) : vcl::RGB(180, 190, 205);
    const double angle = dot * pi / 4.0;
    const double dx = cx + ring * std::cos(angle);
    const double dy = cy + ring * std::sin(angle);
    // Walks the dot's bounding square and paints only the points within the radius; with centre
    // (128.5, 132.5) and ring 90, dot 0 reaches x 236.5, inside the 257-wide picture.
    for (int y = static_cast<int>(dy - radius); y <= static_cast<int>(dy + radius); ++y)
      for (int x = static_cast<int>(dx - radius); x <= static_cast<int>(dx + radius); ++x)
        if ((x - dx) * (x - dx) + (y - dy) * (y - dy) <= radius * radius) bmp.SetPixel(x, y, colour);
  }
  bmp.Modified();
}

vcl::TImage* MakePicture(TForm_wait* form, const char* name, int frame) {
  auto* image = new vcl::TImage(form);
  image->Name = name;
  image->SetBounds(20, 20, TForm_wait::PictureWidth, TForm_wait::PictureHeight);
  image->Parent = form;
  DrawWaitPicture(image, frame);
  return image;
}

}  // namespace

TForm_wait::TForm_wait(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  Name = "Form_wait";
  Caption = "Please wait";
  BorderStyle = vcl::bsNone;
  SetClientSize(300, 306);
  Color = vcl::clBtnFace;
  Font->Name = "Tahoma";
  Image_Wait1 = MakePicture(this, "Image_Wait1", 0);
  Image_Wait2 = MakePicture(this, "Image_Wait2", 1);
  Image_Wait3 = MakePicture(this, "Image_Wait3", 2);
  Image_Wait2->Visible = false;
  Image_Wait3->Visible = false;
  Timer_Wait = new vcl::TTimer(this);
  Timer_Wait->Name = "Timer_Wait";
  Timer_Wait->Interval = 1000;
  Timer_Wait->OnTimer = [this](vcl::TObject* s) { Timer_WaitTimer(s); };
  Timer_Wait->Enabled = true;
  OnShow = [this](vcl::TObject* s) { FormShow(s); };
}

void TForm_wait::FormShow(vcl::TObject*) {
  TransparentColorValue = vcl::clBtnFace;
  TransparentColor = true;
  // Over the centre of the main window, wherever that is now.
  if (vcl::TForm* main = vcl::Application->MainForm; main && main != this) {
    Left = main->Left + (main->Width - Width) / 2;
    Top = main->Top + (main->Height - Height) / 2;
  }
}

void TForm_wait::Timer_WaitTimer(vcl::TObject*) {
  // Image_Wait1 is visible from construction, so the first tick (k 0) changes nothing and the
  // second tick shows Image_Wait2.
  const int k = WaitTickCount % 3;
  Image_Wait1->Visible = k == 0;
  Image_Wait2->Visible = k == 1;
  Image_Wait3->Visible = k == 2;
  ++WaitTickCount;
}
