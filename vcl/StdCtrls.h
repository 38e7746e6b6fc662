#pragma once
// Standard controls: label, edit, button, check box, radio button, combo box, list box, group box, memo.
#include <string>

#include "vcl/Controls.h"

namespace vcl {

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
 public:
  VCL_CLASS(TLabel)
  explicit TLabel(TComponent* AOwner);
  Prop<TTextLayout> Layout{this, PropId::Alignment, tlTop};
  Prop<bool> AutoSize{this, PropId::AutoSize, true};
  Prop<bool> WordWrap{this, PropId::WordWrap, false};
  Prop<TAlignment> Alignment{this, PropId::Alignment, taLeftJustify};
};

class TCustomEdit : public TWinControl {
 public:
  VCL_CLASS(TCustomEdit)
  explicit TCustomEdit(TComponent* AOwner);
  Prop<std::string> Text{this, PropId::Text};
  Prop<bool> ReadOnly{this, PropId::ReadOnly, false};
  Prop<int> MaxLength{this, PropId::MaxLength, 0};
  Prop<char> PasswordChar{this, PropId::PasswordChar, '\0'};
  Prop<TAlignment> Alignment{this, PropId::Alignment, taLeftJustify};
  // Only digits can be typed.
  Prop<bool> NumbersOnly{this, PropId::Other, false};
  // The selection, in bytes of Text.
  int SelStart = 0;
  int SelLength = 0;
  void SelectAll();
  TNotifyEvent OnChange;
  // The user replaced the text: the text changes, then OnChange.
  virtual void TypeText(const std::string& s);
  void Clear() { Text = std::string(); }
  void PropertyChanged(PropId id, const void* old) override;
};

class TEdit : public TCustomEdit {
 public:
  VCL_CLASS(TEdit)
  explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};

class TMemo : public TCustomEdit {
 public:
  VCL_CLASS(TMemo)
  explicit TMemo(TComponent* AOwner);
  std::unique_ptr<TStringList> Lines;
};

class TButton : public TWinControl {
 public:
  VCL_CLASS(TButton)
  explicit TButton(TComponent* AOwner);
  Prop<int> ModalResult{this, PropId::Other, 0};
  Prop<bool> Default{this, PropId::Other, false};
  Prop<bool> Cancel{this, PropId::Other, false};
  // OnClick, then a nonzero ModalResult closes the modal form holding the button.
  void Click() override;
};

class TCheckBox : public TWinControl {
 public:
  VCL_CLASS(TCheckBox)
  explicit TCheckBox(TComponent* AOwner);
  // Setting it, from code or by the user, raises OnClick when the state changes.
  Prop<bool> Checked{this, PropId::Checked, false};
  void ClickAction() override { Checked = !Checked; }
  void PropertyChanged(PropId id, const void* old) override;
};

// Exclusive among the radio buttons of the same parent.
class TRadioButton : public TWinControl {
 public:
  VCL_CLASS(TRadioButton)
  explicit TRadioButton(TComponent* AOwner);
  Prop<bool> Checked{this, PropId::Checked, false};
  void ClickAction() override { Checked = true; }
  void PropertyChanged(PropId id, const void* old) override;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox : public TWinControl {
 public:
  VCL_CLASS(TComboBox)
  explicit TComboBox(TComponent* AOwner);
  std::unique_ptr<TStringList> Items;
  // -1 when no item is selected (or the typed text matches none).
  Prop<int> ItemIndex{this, PropId::ItemIndex, -1};
  Prop<std::string> Text{this, PropId::Text};
  Prop<TComboBoxStyle> Style{this, PropId::Style, csDropDown};
  Prop<int> DropDownCount{this, PropId::Other, 8};
  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  // The user picked item i from the list: ItemIndex and Text change, then OnClick, then OnSelect
  // (or OnChange when no OnSelect handler is set), as the library does.
  void SelectItem(int i);
  // The user typed text (csDropDown): ItemIndex follows the exact match or becomes -1, then OnChange.
  void TypeText(const std::string& s);
  void Clear();
  void PropertyChanged(PropId id, const void* old) override;
};

class TListBox : public TWinControl {
 public:
  VCL_CLASS(TListBox)
  explicit TListBox(TComponent* AOwner);
  std::unique_ptr<TStringList> Items;
  Prop<int> ItemIndex{this, PropId::ItemIndex, -1};
  Prop<int> TopIndex{this, PropId::TopIndex, 0};
  TNotifyEvent OnChange;
  void SelectItem(int i);
  void Clear() { Items->Clear(); }
  void PropertyChanged(PropId id, const void* old) override;
};

class TGroupBox : public TWinControl {
 public:
  VCL_CLASS(TGroupBox)
  explicit TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    Width.Raw() = 185;
    Height.Raw() = 105;
    TabStop.Raw() = false;
  }
};

}  // namespace vcl
