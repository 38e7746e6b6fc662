#pragma once
// The picture message box that reports upgrade results: a fixed dialog with a picture behind two
// centred lines and a Close button. The runs put it into one of three looks and show it modally.
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

enum class UpgradeOutcome { Completed, Uncertain, Failed };

class TForm_Message : public vcl::TForm {
 public:
  VCL_CLASS(TForm_Message)
  explicit TForm_Message(vcl::TComponent* AOwner);

  vcl::TImage* Image_Pass;
  vcl::TLabel* Label1;
  vcl::TLabel* Label2;
  vcl::TBitBtn* BitBtn1;
  vcl::TLabel* Label_Fail;
  vcl::TButton* Button1;

  void FormShow(vcl::TObject* Sender);
  void BitBtn1Click(vcl::TObject* Sender);
  // Puts the labels into the look of the outcome.
  void ShowOutcome(UpgradeOutcome outcome);

  static constexpr int ClientWidth = 536;
  static constexpr int ClientHeight = 216;
};

extern TForm_Message* Form_Message;
