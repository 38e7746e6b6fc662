#pragma once
// The DC string panel: the switch picture of every string in one row per MPPT input (a click on a
// picture switches that string), a label per string that turns red while the inverter flags it, and
// the picture of how the DC inputs are joined into strings beside the string-number choice. The
// routines send no request: they draw what ReadPVArrayWiring and ReadStringNumSet read in the pass.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
class TImage;
}  // namespace vcl

// Group_PVArrayWiring and Group_PVArrayDisplay from TypeCode, StringsPerMppt, StringSwitchOn and
// StringAlarm. 0 always (the pass ignores it); the pass closes the wait form after it.
int RefreshStringPanel(WindowContext& ctx);
// Input i (0-based) with n strings, its first picture of Tag t: pictures and labels placed in row i.
void PlaceStringGroup(WindowContext& ctx, int n, int i, int t);
// The layout of type code 0x4000: up to 18 strings in six columns of three.
void PlaceStringGroupsWide(WindowContext& ctx);
// The ON or OFF artwork copied onto a string picture.
void PaintSwitchPicture(vcl::TForm& form, vcl::TImage* picture, bool on);

// Group_StringNumSet: the combo's divisors of StringTotal, the "DC" labels in use, and the wiring
// picture of StringsPerGroup strings. 0 always.
int UpdateStringWiring(WindowContext& ctx);

// Binds the components of both routines on this form (throws naming a missing one).
void BindStringPanel(vcl::TForm& form);
