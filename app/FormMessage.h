#pragma once
// The picture message box that reports an upgrade's result: one instance for the whole run, shown
// modally by the runs after they have given it one of its three looks.
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

enum class MessageLook {
  Completed,  // "FIRMWARE UPGRADE" / "COMPLETED" in green
  Uncertain,  // "Uncertain Results" and a plea to check the version, in black
  Failed,     // "Failed" in dark red
};

class TForm_Message : public vcl::TForm {
 public:
  VCL_CLASS(TForm_Message)
  explicit TForm_Message(vcl::TComponent* AOwner);
  ~TForm_Message() override;

  vcl::TImage* Image_Pass = nullptr;
  vcl::TLabel* Label1 = nullptr;
  vcl::TLabel* Label2 = nullptr;
  vcl::TBitBtn* BitBtn1 = nullptr;
  vcl::TLabel* Label_Fail = nullptr;
  vcl::TButton* Button1 = nullptr;

  // Does nothing: the runs set the look before showing the dialog.
  void FormShow(vcl::TObject* Sender);
  // Closes the dialog (also Esc).
  void BitBtn1Click(vcl::TObject* Sender);
  // The labels' texts and colours of one result; the failed look leaves Label2's size as it was.
  void SetLook(MessageLook look);

  static constexpr int kClientWidth = 536;
  static constexpr int kClientHeight = 216;
};

extern TForm_Message* Form_Message;
