#pragma once
// Buttons with a picture: the speed buttons and glyph buttons of the window.
#include <memory>

#include "vcl/Controls.h"

namespace vcl {

// A flat button that takes no focus; its picture (glyph) is drawn by the peer.
class TSpeedButton : public TGraphicControl {
 public:
  VCL_CLASS(TSpeedButton)
  explicit TSpeedButton(TComponent* AOwner);
  std::unique_ptr<TBitmap> Glyph;
  Prop<bool> Flat{this, PropId::Other, false};
  Prop<bool> Down{this, PropId::Checked, false};
  Prop<int> GroupIndex{this, PropId::Other, 0};
};

class TBitBtn : public TWinControl {
 public:
  VCL_CLASS(TBitBtn)
  explicit TBitBtn(TComponent* AOwner);
  std::unique_ptr<TBitmap> Glyph;
  Prop<int> ModalResult{this, PropId::Other, 0};
};

}  // namespace vcl
