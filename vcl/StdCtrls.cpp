/*
 * Constructors set default sizes and colors through Raw, so construction raises no notifications.
 * After that, controls react in PropertyChanged: edits raise OnChange, check and radio buttons
 * click, and combo and list boxes keep ItemIndex, Text and TopIndex consistent with Items.
 * TypeText and SelectItem act for the user by checking Enabled and then assigning properties.
 */
#include "vcl/StdCtrls.h"

#include <algorithm>

#include "vcl/Forms.h"

namespace vcl {

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  Width.Raw() = 65;
  Height.Raw() = 13;
  Transparent.Raw() = true;
}

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  Width.Raw() = 121;
  Height.Raw() = 21;
  Color.Raw() = clWindow;
}

void TCustomEdit::TypeText(const std::string& s) {
  if (ReadOnly || !Enabled) return;
  // The whole text is rejected, not filtered, when any byte is not an ASCII digit; an empty string
  // passes.
  if (NumbersOnly && s.find_first_not_of("0123456789") != std::string::npos) return;
  std::string t = s;
  // MaxLength 0 means no limit; with MaxLength 3, typing "12345" stores "123".
  if (MaxLength > 0 && static_cast<int>(t.size()) > MaxLength) t.resize(static_cast<size_t>(MaxLength));
  Text = t;  // OnChange comes from the change itself
  SelStart = static_cast<int>(t.size());
  SelLength = 0;
}

void TCustomEdit::SelectAll() {
  SelStart = 0;
  SelLength = static_cast<int>(Text.Get().size());
  // SelStart and SelLength are plain ints, so nothing learns of the new selection without this
  // explicit notification.
  Notify(PropId::Other);
}

void TCustomEdit::PropertyChanged(PropId id, const void* old) {
  TWinControl::PropertyChanged(id, old);
  // The library raises OnChange for every change of the text, from code or from the user.
  if (id == PropId::Text && OnChange) OnChange(this);
}

TMemo::TMemo(TComponent* AOwner) : TCustomEdit(AOwner), Lines(std::make_unique<TStringList>()) {
  Width.Raw() = 185;
  Height.Raw() = 89;
  Lines->OnChange = [this] { Notify(PropId::Lines); };
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  Width.Raw() = 75;
  Height.Raw() = 25;
}

void TButton::Click() {
  TWinControl::Click();
  if (ModalResult != 0)
    if (TForm* form = ParentForm()) form->SetModalResult(ModalResult);
}

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
  Width.Raw() = 97;
  Height.Raw() = 17;
}

void TCheckBox::PropertyChanged(PropId id, const void* old) {
  TWinControl::PropertyChanged(id, old);
  // Prop's assignment returns early on an equal value, so Click runs once per real change, whether
  // from code or from ClickAction.
  if (id == PropId::Checked) Click();
}

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
  Width.Raw() = 113;
  Height.Raw() = 17;
}

void TRadioButton::PropertyChanged(PropId id, const void* old) {
  TWinControl::PropertyChanged(id, old);
  if (id != PropId::Checked || !Checked) return;
  // Only a button turning on clears its siblings and clicks.
  if (TWinControl* p = Parent) {
    for (int i = 0; i < p->ControlCount(); ++i) {
      auto* other = dynamic_cast<TRadioButton*>(p->Controls(i));
      if (other && other != this && other->Checked) {
        // Raw bypasses Prop's assignment, which would run the sibling's own PropertyChanged.
        other->Checked.Raw() = false;
        other->Notify(PropId::Checked);
      }
    }
  }
  Click();
}

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner), Items(std::make_unique<TStringList>()) {
  Width.Raw() = 145;
  Height.Raw() = 21;
  Color.Raw() = clWindow;
  Items->OnChange = [this] {
    // If Items shrinks below the selection, the selection drops to -1; for example, ItemIndex 3 in
    // a list cut to 2 items becomes -1.
    if (ItemIndex >= Items->Count()) {
      ItemIndex.Raw() = -1;
      if (Style == csDropDownList) Text.Raw().clear();
    }
    Notify(PropId::Items);
  };
}

void TComboBox::SelectItem(int i) {
  if (!Enabled || i < 0 || i >= Items->Count()) return;
  ItemIndex = i;
  Click();
  if (OnSelect) OnSelect(this);
  else if (OnChange) OnChange(this);
}

void TComboBox::TypeText(const std::string& s) {
  if (!Enabled || Style == csDropDownList) return;
  Text = s;
  // OnChange is raised here even when the text was unchanged and the assignment notified nothing.
  if (OnChange) OnChange(this);
}

void TComboBox::Clear() {
  Items->Clear();
  // Clearing Items first lets its OnChange handler reset ItemIndex; these assignments then also
  // clear typed text.
  ItemIndex = -1;
  Text = std::string();
}

void TComboBox::PropertyChanged(PropId id, const void* old) {
  if (id == PropId::ItemIndex) {
    // Out-of-range values become -1 before Text is copied; ItemIndex 5 with 3 items gives -1 and
    // empty text.
    if (ItemIndex < -1 || ItemIndex >= Items->Count()) ItemIndex.Raw() = -1;
    Text.Raw() = ItemIndex >= 0 ? (*Items)[ItemIndex] : std::string();
    Notify(PropId::Text);
  } else if (id == PropId::Text) {
    // Text changes select the index IndexOf finds in Items, or -1.
    ItemIndex.Raw() = Items->IndexOf(Text);
    // A drop-down list shows only its items: the item's own spelling, or nothing.
    if (Style == csDropDownList) Text.Raw() = ItemIndex >= 0 ? (*Items)[ItemIndex] : std::string();
    Notify(PropId::ItemIndex);
  }
  // The base runs after the values are consistent, so it sees the corrected ItemIndex and Text.
  TWinControl::PropertyChanged(id, old);
}

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner), Items(std::make_unique<TStringList>()) {
  Width.Raw() = 121;
  Height.Raw() = 97;
  Color.Raw() = clWindow;
  Items->OnChange = [this] {
    if (ItemIndex >= Items->Count()) ItemIndex.Raw() = -1;
    // TopIndex is clamped to the last item, or 0 when the list is empty.
    if (TopIndex >= Items->Count()) TopIndex.Raw() = std::max(0, Items->Count() - 1);
    Notify(PropId::Items);
  };
}

void TListBox::SelectItem(int i) {
  if (!Enabled || i < 0 || i >= Items->Count()) return;
  ItemIndex = i;
  Click();
  if (OnChange) OnChange(this);
}

void TListBox::PropertyChanged(PropId id, const void* old) {
  if (id == PropId::ItemIndex && (ItemIndex < -1 || ItemIndex >= Items->Count())) ItemIndex.Raw() = -1;
  if (id == PropId::TopIndex) {
    const int last = std::max(0, Items->Count() - 1);
    // With 10 items, TopIndex 15 becomes 9; with none, any value becomes 0.
    TopIndex.Raw() = std::clamp(TopIndex.Get(), 0, last);
  }
  TWinControl::PropertyChanged(id, old);
}

}  // namespace vcl
