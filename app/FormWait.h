#pragma once
// The wait form: a small borderless animation that long operations show while they work.
#include <cstdint>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

// Timer ticks of the wait animation over the whole run; the picture shown follows it.
extern int32_t WaitTickCount;

class TForm_wait : public vcl::TForm {
 public:
  VCL_CLASS(TForm_wait)
  explicit TForm_wait(vcl::TComponent* AOwner);

  vcl::TImage* Image_Wait1;
  vcl::TImage* Image_Wait2;
  vcl::TImage* Image_Wait3;
  vcl::TTimer* Timer_Wait;

  void FormShow(vcl::TObject* Sender);
  void Timer_WaitTimer(vcl::TObject* Sender);

  static constexpr int PictureWidth = 257;
  static constexpr int PictureHeight = 265;
};

extern TForm_wait* Form_wait;
