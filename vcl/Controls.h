#pragma once
// Controls: position, visibility, parent/children, fonts, mouse and key input, and the peer hook.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Graphics.h"

namespace vcl {

class TControl;
class TWinControl;
class TForm;
class TPopupMenu;

// The backend's widget for one control. Headless, controls have none.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Changed(PropId id) = 0;
};

// The window system behind the component model (Qt in the program, none in tests).
class Backend {
 public:
  virtual ~Backend() = default;
  // A peer for the control, or null when the control has no widget of its own.
  virtual std::unique_ptr<ControlPeer> CreatePeer(TControl* control) = 0;
  // Runs the window system's pending events once, without waiting.
  virtual void ProcessEvents() {}
  // Sleeps until the window system has an event or maxMs passed.
  virtual void WaitForEvents(int maxMs) { (void)maxMs; }
  // Wakes a WaitForEvents from another thread.
  virtual void Wake() {}
  // Sleeps until MonotonicMs() reaches `monotonicMs` or the window system has something to handle
  // (an event, a posted event, one of its own timers), whichever comes first. Returns when the
  // reason to end arose: `monotonicMs`, the due time of one of its timers, or the moment input was
  // seen (a late wake-up does not move it); -1, without sleeping, when it cannot tell, and the
  // caller then sleeps step by step.
  virtual int64_t SleepUntilInput(int64_t monotonicMs) {
    (void)monotonicMs;
    return -1;
  }
};
Backend* GetBackend();
void SetBackend(Backend* backend);

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Event types of the common controls, here so that forms can offer handlers of every kind.
class TTreeNode;
enum TGridDrawFlag : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

class TControl : public TComponent {
 public:
  VCL_CLASS(TControl)
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  Prop<TWinControl*> Parent{this, PropId::Parent, nullptr};
  Prop<int> Left{this, PropId::Left, 0};
  Prop<int> Top{this, PropId::Top, 0};
  Prop<int> Width{this, PropId::Width, 0};
  Prop<int> Height{this, PropId::Height, 0};
  Prop<bool> Visible{this, PropId::Visible, true};
  Prop<bool> Enabled{this, PropId::Enabled, true};
  Prop<std::string> Caption{this, PropId::Caption};
  Prop<std::string> Hint{this, PropId::Hint};
  Prop<bool> ShowHint{this, PropId::ShowHint, false};
  Prop<TColor> Color{this, PropId::Color, clBtnFace};
  Prop<TAlign> Align{this, PropId::Align, alNone};
  Prop<bool> Transparent{this, PropId::Transparent, false};
  Prop<int> Cursor{this, PropId::Cursor, 0};
  std::unique_ptr<TFont> Font;
  // Opened by a right click (the backend calls ContextPopup).
  TPopupMenu* PopupMenu = nullptr;
  // The menu a right click opens: the control's own, else the nearest parent's.
  TPopupMenu* EffectivePopupMenu() const;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // Raises OnClick (what the library's Click does).
  virtual void Click();
  virtual void DblClick();
  // User input, in the library's order. The backend and tests call these.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  // What a completed left click does to the control: a button clicks, a check box toggles...
  virtual void ClickAction() { Click(); }
  // A whole left click at (x, y): OnMouseDown, then the click's effect, then OnMouseUp.
  void UserClick(int x = 1, int y = 1);
  // A double click: a first click, then OnMouseDown with ssDouble, OnDblClick and OnMouseUp.
  void UserDblClick(int x = 1, int y = 1);
  // A right click at (x, y) in this control: OnMouseDown/Up with mbRight, then the popup menu, if any.
  void UserRightClick(int x = 1, int y = 1);

  void SetBounds(int l, int t, int w, int h);
  void BringToFront();
  void SendToBack();
  void Show() { Visible = true; }
  void Hide() { Visible = false; }
  // Visible itself and every parent up to the form.
  bool Showing() const;
  TForm* ParentForm() const;
  virtual int ClientWidth() const { return Width; }
  virtual int ClientHeight() const { return Height; }
  // Asks for a repaint (the peer repaints; headless nothing happens).
  void Invalidate() { Notify(PropId::Other); }
  void Repaint() { Invalidate(); }
  void Refresh() { Invalidate(); }

  ControlPeer* Peer() const { return peer_.get(); }
  void SetPeer(std::unique_ptr<ControlPeer> p) { peer_ = std::move(p); }
  void PropertyChanged(PropId id, const void* old) override;

 protected:
  // Tells the peer, if any, that a property changed.
  void Notify(PropId id) {
    if (peer_) peer_->Changed(id);
  }

 private:
  std::unique_ptr<ControlPeer> peer_;
};

class TWinControl : public TControl {
 public:
  VCL_CLASS(TWinControl)
  explicit TWinControl(TComponent* AOwner) : TControl(AOwner) {}
  ~TWinControl() override;

  // Children in z-order (last on top).
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int i) const { return controls_.at(static_cast<size_t>(i)); }
  bool Contains(const TControl* c) const;

  // Whether the keyboard's Tab stops here; containers are no stops themselves.
  Prop<bool> TabStop{this, PropId::TabStop, true};

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // A key pressed while this control has the focus: OnKeyDown, then OnKeyPress for a character.
  // Returns true when a handler consumed the key (set it to 0).
  virtual bool KeyDown(WORD key, TShiftState shift = 0);
  virtual void KeyPress(char key);
  // Focus moves here; the control that had it sees OnExit first.
  void SetFocus();
  bool Focused() const;
  // The control inside this one that Tab (goForward) or Shift+Tab moves the focus to from `current`:
  // the next tab stop in child order that is shown and enabled, as are its parents up to this one.
  // Wraps around; null when there is none.
  TWinControl* FindNextControl(TWinControl* current, bool goForward = true);
  virtual void DoEnter() { if (OnEnter) OnEnter(this); }
  virtual void DoExit() { if (OnExit) OnExit(this); }
  // Lays out the children whose Align is not alNone.
  void Realign();
  // The children's widgets wait until this control is first shown (it was hidden when its own
  // widget was made): most group panels of the window are never shown in a run.
  bool ChildWidgetsDeferred() const { return childWidgetsDeferred_; }
  void SetChildWidgetsDeferred(bool d) { childWidgetsDeferred_ = d; }

 protected:
  friend class TControl;
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);
  void MoveToFront(TControl* c);
  void MoveToBack(TControl* c);
  std::vector<TControl*> controls_;

 private:
  bool aligning_ = false;
  bool childWidgetsDeferred_ = false;
};

// A control that only draws (labels, images); it has no focus and no children.
class TGraphicControl : public TControl {
 public:
  VCL_CLASS(TGraphicControl)
  explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
};

}  // namespace vcl
