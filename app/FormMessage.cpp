#include "app/FormMessage.h"

TForm_Message* Form_Message = nullptr;

TForm_Message::TForm_Message(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  Name = "Form_Message";
  Caption = "Message";
  BorderStyle = vcl::bsDialog;
  SetClientSize(420, 260);
  Color = vcl::clWhite;
  Font->Name = "Tahoma";
}
