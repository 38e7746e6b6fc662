#include "app/FormMessage.h"

TForm_Message* Form_Message = nullptr;

namespace {

// A white card with a soft green frame, stretched behind the text.
void DrawPassPicture(vcl::TImage* image) {
  vcl::TBitmap& bmp = *image->Picture->Bitmap;
  const int w = TForm_Message::ClientWidth;
  const int h = TForm_Message::ClientHeight;
  bmp.SetSize(w, h);
  const vcl::TColor white = vcl::RGB(255, 255, 255);
  const vcl::TColor frame = vcl::RGB(200, 228, 200);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp.SetPixel(x, y, (x < 6 || y < 6 || x >= w - 6 || y >= h - 6) ? frame : white);
  bmp.Modified();
}

vcl::TLabel* MakeLine(TForm_Message* form, const char* name, int top, const char* caption) {
  auto* label = new vcl::TLabel(form);
  label->Name = name;
  label->AutoSize = false;
  label->Alignment = vcl::taCenter;
  label->SetBounds((TForm_Message::ClientWidth - 480) / 2, top, 480, 50);
  label->Font->Name = "Tahoma";
  label->Font->Style = vcl::fsBold;
  label->Font->Size = 28;
  label->Font->Color = vcl::RGB(0, 128, 0);
  label->Caption = caption;
  label->Parent = form;
  return label;
}

}  // namespace

TForm_Message::TForm_Message(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  Name = "Form_Message";
  Caption = "Message";
  BorderStyle = vcl::bsDialog;
  SetClientSize(ClientWidth, ClientHeight);
  Position = vcl::poMainFormCenter;
  Color = vcl::clWhite;
  Font->Name = "Tahoma";

  Image_Pass = new vcl::TImage(this);
  Image_Pass->Name = "Image_Pass";
  Image_Pass->Tag = 3;
  Image_Pass->SetBounds(0, 0, ClientWidth, ClientHeight);
  Image_Pass->Stretch = true;
  Image_Pass->Parent = this;
  DrawPassPicture(Image_Pass);

  Label1 = MakeLine(this, "Label1", 40, "FIRMWARE UPGRADE");
  Label2 = MakeLine(this, "Label2", 100, "COMPLETED");

  Label_Fail = new vcl::TLabel(this);
  Label_Fail->Name = "Label_Fail";
  Label_Fail->SetBounds(16, 150, 10, 13);
  Label_Fail->Parent = this;

  BitBtn1 = new vcl::TBitBtn(this);
  BitBtn1->Name = "BitBtn1";
  BitBtn1->Caption = "Close";
  BitBtn1->SetBounds((ClientWidth - 75) / 2, 172, 75, 25);
  BitBtn1->ModalResult = vcl::IDCANCEL;
  BitBtn1->Parent = this;
  BitBtn1->OnClick = [this](vcl::TObject* s) { BitBtn1Click(s); };

  Button1 = new vcl::TButton(this);
  Button1->Name = "Button1";
  Button1->Caption = "Button1";
  Button1->SetBounds(440, 172, 75, 25);
  Button1->Visible = false;
  Button1->Parent = this;

  OnShow = [this](vcl::TObject* s) { FormShow(s); };
  // Esc presses the Close button.
  KeyPreview = true;
  OnKeyDown = [this](vcl::TObject*, vcl::WORD& key, vcl::TShiftState) {
    if (key != vcl::VK_ESCAPE) return;
    key = 0;
    BitBtn1->Click();
  };
}

void TForm_Message::FormShow(vcl::TObject*) {}

void TForm_Message::BitBtn1Click(vcl::TObject*) {
  SetModalResult(vcl::IDCANCEL);
  Close();
}

void TForm_Message::ShowOutcome(UpgradeOutcome outcome) {
  switch (outcome) {
    case UpgradeOutcome::Completed:
      Label1->Caption = "FIRMWARE UPGRADE";
      Label2->Caption = "COMPLETED";
      Label1->Font->Color = Label2->Font->Color = vcl::RGB(0, 128, 0);
      Label2->Font->Size = 28;
      break;
    case UpgradeOutcome::Uncertain:
      Label1->Caption = "Uncertain Results";
      Label2->Caption = "(Please confirm the selected version has been correctly updated?)";
      Label1->Font->Color = Label2->Font->Color = vcl::RGB(0, 0, 0);
      Label2->Font->Size = 10;
      break;
    case UpgradeOutcome::Failed:
      Label1->Caption = "Failed";
      Label2->Caption = "";
      Label1->Font->Color = Label2->Font->Color = vcl::RGB(180, 0, 0);
      break;
  }
}
