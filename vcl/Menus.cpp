/*
 * Keeps a tree of menu items in which each item holds raw pointers to its sub-items and to its
 * parent. Add, Remove and the destructor keep both directions in step. A popup menu raises
 * OnPopup, counts each opening and passes itself to the static backend hook when one is set.
 */
#include "vcl/Menus.h"

#include <algorithm>

namespace vcl {

std::function<void(TPopupMenu*, int, int)> TPopupMenu::ShowHook;

TMenuItem::~TMenuItem() {
  // Unhook both ways, so neither the parent nor the sub-items keep a pointer to a freed item.
  if (parent_) parent_->Remove(this);
  for (TMenuItem* i : items_) i->parent_ = nullptr;
  items_.clear();
}

TMenuItem* TMenuItem::FindByTag(int tag) const {
  for (TMenuItem* i : items_) {
    if (i->Tag == tag) return i;
    // Depth first: an item's whole subtree is searched before its later siblings, so the first
    // match in that order wins.
    if (TMenuItem* deeper = i->FindByTag(tag)) return deeper;
  }
  return nullptr;
}

void TMenuItem::Add(TMenuItem* item) {
  if (item == this) throw Exception("A menu item cannot contain itself");
  // Detaching from the old parent first keeps an item under at most one parent; adding an item to
  // its own parent again moves it to the end.
  if (item->parent_) item->parent_->Remove(item);
  item->parent_ = this;
  items_.push_back(item);
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
}

void TMenuItem::Click() {
  if (Enabled && OnClick) OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(this)) {}

void TPopupMenu::Popup(int x, int y) {
  PopupX = x;
  PopupY = y;
  if (OnPopup) OnPopup(this);
  ++popupCount_;
  if (ShowHook) ShowHook(this, x, y);
}

}  // namespace vcl
