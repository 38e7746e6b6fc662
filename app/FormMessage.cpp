/*
 * Builds the result dialog entirely in code: a painted background image that fills the client
 * area, two large centred labels, a blank extra label, a Close button and a hidden button. SetLook
 * rewrites only the two large labels' texts, colours and size, so a caller picks the look before
 * showing the form, and that look stays until the next SetLook. Close, and Esc through the form's
 * key preview, both end the show with IDCANCEL.
 */
#include "app/FormMessage.h"

TForm_Message* Form_Message = nullptr;

namespace {

constexpr int kLabelWidth = 480;
constexpr int kLabelHeight = 37;
constexpr int kEscape = 27;
const vcl::TColor kPassGreen = vcl::RGB(0, 128, 0);
const vcl::TColor kFailRed = vcl::RGB(180, 0, 0);

vcl::TLabel* ResultLabel(vcl::TForm* form, const char* name, int top, const char* caption) {
  auto* l = new vcl::TLabel(form);
  l->Name = name;
  l->Parent = form;
  l->AutoSize = false;
  l->Alignment = vcl::taCenter;
  // Centres the label: (536 - 480) / 2 puts its left edge at 28, the same left edge Label_Fail
  // uses.
  l->SetBounds((TForm_Message::kClientWidth - kLabelWidth) / 2, top, kLabelWidth, kLabelHeight);
  l->Font->Name = "Tahoma";
  l->Font->Style = vcl::fsBold;
  l->Font->Size = 28;
  l->Font->Color = kPassGreen;
  l->Caption = caption;
  return l;
}

// A plain picture of our own behind the texts: white with a soft band at the top.
void PaintBackground(vcl::TImage* image) {
  vcl::TBitmap& b = *image->Picture->Bitmap;
  b.SetSize(TForm_Message::kClientWidth, TForm_Message::kClientHeight);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, y < 8 ? vcl::RGB(0, 128, 0) : vcl::clWhite);
  b.Modified();
}

}  // namespace

TForm_Message::TForm_Message(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  Name = "Form_Message";
  Caption = "Message";
  BorderStyle = vcl::bsDialog;
  Position = vcl::poMainFormCenter;
  SetClientSize(kClientWidth, kClientHeight);
  Color = vcl::clWhite;
  Font->Name = "Tahoma";
  // Lets the form's OnKeyDown see Esc before the focused control does.
  KeyPreview = true;

  Image_Pass = new vcl::TImage(this);
  Image_Pass->Name = "Image_Pass";
  Image_Pass->Parent = this;
  Image_Pass->SetBounds(0, 0, kClientWidth, kClientHeight);
  Image_Pass->Stretch = true;
  Image_Pass->Tag = 1;  // a picture, not a group's title strip
  PaintBackground(Image_Pass);

  Label1 = ResultLabel(this, "Label1", 40, "FIRMWARE UPGRADE");
  Label2 = ResultLabel(this, "Label2", 96, "COMPLETED");

  Label_Fail = new vcl::TLabel(this);
  Label_Fail->Name = "Label_Fail";
  Label_Fail->Parent = this;
  Label_Fail->SetBounds(28, 150, 200, 16);
  Label_Fail->Caption = "";

  BitBtn1 = new vcl::TBitBtn(this);
  BitBtn1->Name = "BitBtn1";
  BitBtn1->Parent = this;
  // Sits 100 pixels in from the right and 42 up from the bottom, giving left 436 and top 174.
  BitBtn1->SetBounds(kClientWidth - 100, kClientHeight - 42, 84, 30);
  BitBtn1->Caption = "Close";
  BitBtn1->ModalResult = vcl::IDCANCEL;
  BitBtn1->OnClick = [this](vcl::TObject* s) { BitBtn1Click(s); };

  Button1 = new vcl::TButton(this);
  Button1->Name = "Button1";
  Button1->Parent = this;
  Button1->SetBounds(16, kClientHeight - 42, 75, 25);
  Button1->Caption = "Button1";
  Button1->Visible = false;

  OnShow = [this](vcl::TObject* s) { FormShow(s); };
  // BitBtn1 is the dialog's cancel button: Esc presses it.
  OnKeyDown = [this](vcl::TObject*, vcl::WORD& key, vcl::TShiftState) {
    if (key != kEscape) return;
    // Clearing the key keeps the focused control from also acting on Esc.
    key = 0;
    BitBtn1->Click();
  };
}

TForm_Message::~TForm_Message() = default;

void TForm_Message::FormShow(vcl::TObject*) {}

void TForm_Message::BitBtn1Click(vcl::TObject*) {
  // Sets the result before closing, so a modal caller reads IDCANCEL.
  SetModalResult(vcl::IDCANCEL);
  Close();
}

void TForm_Message::SetLook(MessageLook look) {
  switch (look) {
    case MessageLook::Completed:
      Label1->Caption = "FIRMWARE UPGRADE";
      Label2->Caption = "COMPLETED";
      Label1->Font->Color = kPassGreen;
      Label2->Font->Color = kPassGreen;
      // Restores the size that the Uncertain look shrinks to 10; Failed sets no size, so after
      // Uncertain, Label2 stays at 10.
      Label2->Font->Size = 28;
      break;
    case MessageLook::Uncertain:
      Label1->Caption = "Uncertain Results";
      Label2->Caption = "(Please confirm the selected version has been correctly updated?)";
      Label1->Font->Color = vcl::clBlack;
      Label2->Font->Color = vcl::clBlack;
      Label2->Font->Size = 10;
      break;
    case MessageLook::Failed:
      Label1->Caption = "Failed";
      Label2->Caption = "";
      Label1->Font->Color = kFailRed;
      Label2->Font->Color = kFailRed;
      break;
  }
}
