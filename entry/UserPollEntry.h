#pragma once
// The write side of the user poll rows: Enter in a row's value edit posts a write of that row's
// register or coil, and each panel's "Clean All" button empties its rows.
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
class TObject;
}  // namespace vcl

// Enter in Edit_PollVal<suffix>: a holding-register row posts a register write (6), a coil row a
// coil write (5). Rows that cannot be written (input register, no type), an address that is not a
// positive number and a value that does not fit a register post nothing. True when posted.
bool PollValueEnter(WindowContext& ctx, const std::string& editName);
// Empties the addresses, types and values of panel 1..4; the value labels keep their texts.
void CleanPollPanel(vcl::TForm& form, int panel);

// Registers Edit_PollValWorkKeyDown and the four clear buttons' handlers with the form.
void RegisterUserPollHandlers(vcl::TForm& form, WindowContext& ctx);
