#include "vcl/Menus.h"

#include <algorithm>

namespace vcl {

std::function<void(TPopupMenu*, int, int)> TPopupMenu::ShowHook;

void TMenuItem::Add(TMenuItem* item) {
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
