/*
 * Each picture button starts at its default size, and any change to its glyph is reported as a
 * Picture change of the button.
 */
#include "vcl/Buttons.h"

namespace vcl {

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), Glyph(std::make_unique<TBitmap>()) {
  Width.Raw() = 23;
  Height.Raw() = 22;
  Glyph->OnChange = [this] { Notify(PropId::Picture); };
}

TBitBtn::TBitBtn(TComponent* AOwner) : TWinControl(AOwner), Glyph(std::make_unique<TBitmap>()) {
  Width.Raw() = 75;
  Height.Raw() = 25;
  Glyph->OnChange = [this] { Notify(PropId::Picture); };
}

}  // namespace vcl
