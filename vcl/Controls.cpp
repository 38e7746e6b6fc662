#include "vcl/Controls.h"

#include <algorithm>

#include "vcl/Forms.h"
#include "vcl/Menus.h"

namespace vcl {

namespace {
Backend* g_backend = nullptr;
}

Backend* GetBackend() { return g_backend; }
void SetBackend(Backend* backend) { g_backend = backend; }

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), Font(std::make_unique<TFont>(this)) {}

TControl::~TControl() {
  peer_.reset();
  TWinControl* p = Parent;
  if (p && !p->IsDestroying()) p->RemoveControl(this);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::UserClick(int x, int y) {
  if (!Enabled) return;
  MouseDown(mbLeft, ssLeft, x, y);
  ClickAction();
  MouseUp(mbLeft, 0, x, y);
}

void TControl::UserDblClick(int x, int y) {
  if (!Enabled) return;
  UserClick(x, y);
  MouseDown(mbLeft, ssLeft | ssDouble, x, y);
  DblClick();
  MouseUp(mbLeft, 0, x, y);
}

void TControl::UserRightClick(int x, int y) {
  if (!Enabled) return;
  MouseDown(mbRight, ssRight, x, y);
  MouseUp(mbRight, 0, x, y);
  // A control without a menu of its own shows its parent's, as the library does.
  TPopupMenu* menu = EffectivePopupMenu();
  if (menu && menu->AutoPopup) {
    menu->PopupComponent = this;
    menu->Popup(x, y);
  }
}

TPopupMenu* TControl::EffectivePopupMenu() const {
  for (const TControl* c = this; c; c = c->Parent.Get())
    if (c->PopupMenu) return c->PopupMenu;
  return nullptr;
}

void TControl::SetBounds(int l, int t, int w, int h) {
  Left = l;
  Top = t;
  Width = w;
  Height = h;
}

void TControl::BringToFront() {
  if (Parent.Get()) Parent.Get()->MoveToFront(this);
  Notify(PropId::ZOrder);
}

void TControl::SendToBack() {
  if (Parent.Get()) Parent.Get()->MoveToBack(this);
  Notify(PropId::ZOrder);
}

bool TControl::Showing() const {
  const TControl* c = this;
  while (c) {
    if (!c->Visible) return false;
    c = c->Parent.Get();
  }
  return true;
}

TForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->Parent.Get()) c = c->Parent.Get();
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::PropertyChanged(PropId id, const void* old) {
  TComponent::PropertyChanged(id, old);
  if (id == PropId::Parent) {
    TWinControl* before = *static_cast<TWinControl* const*>(old);
    TWinControl* now = Parent;
    // A control inside itself would make every walk up its parents endless.
    for (const TControl* c = now; c; c = c->Parent.Get()) {
      if (c != this) continue;
      Parent.Raw() = before;
      throw Exception("Control '" + Name.Get() + "' cannot be its own parent" +
                      (now == this ? std::string() : " (" + now->Name.Get() + " lies inside it)"));
    }
    if (before) before->RemoveControl(this);
    if (now) now->InsertControl(this);
    // A control placed into a window that already has widgets gets its own.
    if (now && now->Peer() && !now->ChildWidgetsDeferred() && !Peer() && GetBackend()) Application->RealizeControl(this);
    Notify(id);
    // Only aligned controls change their parent's layout; skipping the rest keeps loading linear.
    if (Align != alNone) {
      if (before) before->Realign();
      if (now) now->Realign();
    }
    return;
  }
  // Shown for the first time: the children's widgets are made before the control's own shows.
  if (id == PropId::Visible && Visible && Peer() && GetBackend())
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->ChildWidgetsDeferred()) Application->RealizeControl(this);
  Notify(id);
  if (TWinControl* p = Parent) {
    if ((id == PropId::Align || id == PropId::Visible || id == PropId::Width || id == PropId::Height) &&
        (Align != alNone || id == PropId::Align))
      p->Realign();
  }
  if ((id == PropId::Width || id == PropId::Height) && dynamic_cast<TWinControl*>(this))
    static_cast<TWinControl*>(this)->Realign();
}

TWinControl::~TWinControl() {
  // A focused control that goes must not stay the form's active control.
  if (TForm* form = ParentForm(); form && form->ActiveControl.Get() == this) form->ActiveControl.Raw() = nullptr;
  destroying_ = true;
  // Children owned elsewhere outlive us only as orphans.
  for (TControl* c : controls_) c->Parent.Raw() = nullptr;
  controls_.clear();
}

bool TWinControl::Contains(const TControl* c) const {
  return std::find(controls_.begin(), controls_.end(), c) != controls_.end();
}

void TWinControl::InsertControl(TControl* c) { controls_.push_back(c); }

void TWinControl::RemoveControl(TControl* c) {
  // Searched from the back: removals mostly hit recent children.
  auto it = std::find(controls_.rbegin(), controls_.rend(), c);
  if (it != controls_.rend()) controls_.erase(std::next(it).base());
}

void TWinControl::MoveToFront(TControl* c) {
  RemoveControl(c);
  controls_.push_back(c);
}

void TWinControl::MoveToBack(TControl* c) {
  RemoveControl(c);
  controls_.insert(controls_.begin(), c);
}

bool TWinControl::KeyDown(WORD key, TShiftState shift) {
  if (!Enabled) return false;
  WORD k = key;
  // The library offers a key to the form's shortcut handler first (a key set to 0 is consumed there),
  // then to the form's own OnKeyDown when it previews keys, then to the control.
  if (TForm* form = ParentForm()) {
    if (form->OnShortCut) {
      form->OnShortCut(form, k, shift);
      if (k == 0) return true;
    }
    if (form != this && form->KeyPreview && form->OnKeyDown) {
      form->OnKeyDown(form, k, shift);
      if (k == 0) return true;
    }
  }
  if (OnKeyDown) OnKeyDown(this, k, shift);
  if (k == 0) return true;
  if (k >= 32 && k < 127 && !(shift & ssCtrl)) KeyPress(static_cast<char>(k));
  else if (k == VK_RETURN) KeyPress('\r');
  return false;
}

void TWinControl::KeyPress(char key) {
  char k = key;
  if (OnKeyPress) OnKeyPress(this, k);
}

void TWinControl::SetFocus() {
  TForm* form = ParentForm();
  if (!form) return;
  TWinControl* before = form->ActiveControl;
  if (before == this) return;
  form->ActiveControl.Raw() = this;
  if (before) before->DoExit();
  DoEnter();
  Notify(PropId::Focus);
}

namespace {

// Preorder walk of the tab stops that Tab can reach: hidden or disabled controls and their children
// are passed over.
void CollectTabStops(TWinControl* w, std::vector<TWinControl*>& out) {
  for (int i = 0; i < w->ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(w->Controls(i));
    if (!child || !child->Visible || !child->Enabled) continue;
    if (child->TabStop) out.push_back(child);
    CollectTabStops(child, out);
  }
}

}  // namespace

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward) {
  std::vector<TWinControl*> stops;
  CollectTabStops(this, stops);
  if (stops.empty()) return nullptr;
  const auto at = std::find(stops.begin(), stops.end(), current);
  if (at == stops.end()) return goForward ? stops.front() : stops.back();
  const size_t i = static_cast<size_t>(at - stops.begin());
  const size_t n = stops.size();
  return stops[goForward ? (i + 1) % n : (i + n - 1) % n];
}

bool TWinControl::Focused() const {
  TForm* form = ParentForm();
  return form && form->ActiveControl.Get() == this;
}

void TWinControl::Realign() {
  int l = 0, t = 0, r = ClientWidth(), b = ClientHeight();
  auto place = [&](TAlign which) {
    for (TControl* c : controls_) {
      if (c->Align != which || !c->Visible) continue;
      switch (which) {
        case alTop: c->SetBounds(l, t, r - l, c->Height); t += c->Height; break;
        case alBottom: c->SetBounds(l, b - c->Height, r - l, c->Height); b -= c->Height; break;
        case alLeft: c->SetBounds(l, t, c->Width, b - t); l += c->Width; break;
        case alRight: c->SetBounds(r - c->Width, t, c->Width, b - t); r -= c->Width; break;
        case alClient: c->SetBounds(l, t, std::max(0, r - l), std::max(0, b - t)); break;
        default: break;
      }
    }
  };
  if (aligning_) return;  // SetBounds of a child re-enters through the child's own change
  if (std::none_of(controls_.begin(), controls_.end(), [](TControl* c) { return c->Align != alNone; })) return;
  aligning_ = true;
  place(alTop);
  place(alBottom);
  place(alLeft);
  place(alRight);
  place(alClient);
  aligning_ = false;
}

}  // namespace vcl
