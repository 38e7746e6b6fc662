#pragma once
// Popup menus with nested items.
#include <memory>
#include <string>
#include <vector>

#include "vcl/Controls.h"

namespace vcl {

class TMenuItem : public TComponent {
 public:
  VCL_CLASS(TMenuItem)
  explicit TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}
  ~TMenuItem() override;
  Prop<bool> RadioItem{this, PropId::Other, false};
  Prop<int> GroupIndex{this, PropId::Other, 0};
  // Finds the item at any depth below this one whose Tag is `tag`, or null.
  TMenuItem* FindByTag(int tag) const;
  Prop<std::string> Caption{this, PropId::Caption};
  Prop<bool> Visible{this, PropId::Visible, true};
  Prop<bool> Enabled{this, PropId::Enabled, true};
  Prop<bool> Checked{this, PropId::Checked, false};
  TNotifyEvent OnClick;
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(static_cast<size_t>(i)); }
  TMenuItem* Parent() const { return parent_; }
  // Adds a sub-item; the item must be owned by some component (usually the form).
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  bool IsLine() const { return Caption.Get() == "-"; }
  // Chosen by the user (or a test): raises OnClick.
  void Click();

 private:
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TComponent {
 public:
  VCL_CLASS(TPopupMenu)
  explicit TPopupMenu(TComponent* AOwner);
  // The invisible root item whose children are the menu.
  TMenuItem* Items() const { return items_; }
  TNotifyEvent OnPopup;
  // Whether a right click opens the menu by itself.
  bool AutoPopup = true;
  // Where the menu was last opened, in screen coordinates, and on which control.
  int PopupX = 0, PopupY = 0;
  TControl* PopupComponent = nullptr;
  // Opens the menu at screen (x, y): OnPopup, then the backend shows it (headless: recorded in PopupCount).
  void Popup(int x, int y);
  int PopupCount() const { return popupCount_; }
  // Shows the menu through the backend; set by the Qt backend.
  static std::function<void(TPopupMenu*, int, int)> ShowHook;

 private:
  TMenuItem* items_;
  int popupCount_ = 0;
};

}  // namespace vcl
