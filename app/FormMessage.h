#pragma once
// The picture message box that reports upgrade results. It has no start-up behaviour of its own;
// the upgrade fills and shows it.
#include "vcl/Forms.h"

class TForm_Message : public vcl::TForm {
 public:
  VCL_CLASS(TForm_Message)
  explicit TForm_Message(vcl::TComponent* AOwner);
};

extern TForm_Message* Form_Message;
