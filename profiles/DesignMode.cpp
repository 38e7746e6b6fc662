/*
 * Implements design-mode panel editing around one PanelDragState per window. BindTitleLabels wires
 * each group panel's title label, and the first four page scroll boxes, to PanelDesigner's
 * handlers. A press on a title label raises its panel and records the drag start, and moves in
 * design mode shift the panel by the offset from that start. Release, hide and show reset the
 * start to (0, 0). Scroll-box moves keep the last mouse position, where ShowPanel places a panel,
 * and every move, hide or show sets the file-wide layout-edited flag.
 */
#include "profiles/DesignMode.h"

#include <string>


#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// The auto-ID page's box whose title label edits like a group panel's.
constexpr const char* AutoIdMaxPowerBox = "Group_AutoID_MaxApparentPow";
// Only the first four pages report mouse moves: the position a panel is shown at comes from them.
constexpr int TrackedPageCount = 4;
// Pages 0 to 6 map to Scroll_Page1 to Scroll_Page7.
constexpr int PageCount = 7;

// A Tag above 0 marks a group panel, and that Tag holds the panel's full height.
bool IsGroupPanel(const vcl::TComponent* c) { return c->ClassNameIs("TPanel") && c->Tag > 0; }

}  // namespace

vcl::TLabel* FindTitleLabel(const vcl::TControl& panel) {
  const auto* box = dynamic_cast<const vcl::TWinControl*>(&panel);
  if (!box) return nullptr;
  vcl::TLabel* title = nullptr;
  for (int i = 0; i < box->ControlCount(); ++i) {
    auto* label = dynamic_cast<vcl::TLabel*>(box->Controls(i));
    // Only direct children are checked, and the strict comparison keeps the first label when two
    // labels share a top.
    if (label && (!title || label->Top < title->Top)) title = label;
  }
  return title;
}

PanelDesigner::PanelDesigner(vcl::TForm& form, MainState& state) : vcl::TComponent(&form), form_(form), state_(state) {}

vcl::TScrollBox* PanelDesigner::PageScrollBox(int page) const {
  if (page < 0 || page >= PageCount) return nullptr;
  // Example: page 0 looks up "Scroll_Page1".
  return dynamic_cast<vcl::TScrollBox*>(form_.FindComponent("Scroll_Page" + std::to_string(page + 1)));
}

vcl::TControl* PanelDesigner::PanelOf(vcl::TObject* label) {
  auto* c = dynamic_cast<vcl::TControl*>(label);
  return c ? c->Parent.Get() : nullptr;
}

void PanelDesigner::Label_MouseDown(vcl::TObject* Sender, vcl::TMouseButton, vcl::TShiftState, int X, int Y) {
  if (vcl::TControl* panel = PanelOf(Sender)) panel->BringToFront();
  // The drag start is recorded even outside design mode, but the move handler ignores it there.
  BeginPanelDrag(X, Y);
}

void PanelDesigner::Label_MouseMove(vcl::TObject* Sender, vcl::TShiftState, int X, int Y) {
  if (state_.DesignMode == 0) return;
  if (vcl::TControl* panel = PanelOf(Sender)) MovePanel(*panel, X, Y);
}

void PanelDesigner::Label_MouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
  Drag.DragStartX = 0;
  Drag.DragStartY = 0;
}

void PanelDesigner::Label_DblClick(vcl::TObject* Sender) {
  if (state_.DesignMode == 0) return;
  if (vcl::TControl* panel = PanelOf(Sender)) HidePanel(*panel);
}

void PanelDesigner::Scroll_PageMouseMove(vcl::TObject*, vcl::TShiftState, int X, int Y) {
  Drag.LastMouseX = X;
  Drag.LastMouseY = Y;
}

int PanelDesigner::BeginPanelDrag(int X, int Y) {
  Drag.DragStartX = X;
  Drag.DragStartY = Y;
  return 0;
}

namespace {
// Shared by every designer in the process, and reset only by ClearLayoutEdited.
bool LayoutEdited = false;
}  // namespace

bool LayoutEditedSinceLoad() { return LayoutEdited; }
void NoteLayoutEdited() { LayoutEdited = true; }
void ClearLayoutEdited() { LayoutEdited = false; }

int PanelDesigner::MovePanel(vcl::TControl& panel, int X, int Y) {
  const auto* pages = dynamic_cast<vcl::TPageControl*>(form_.FindComponent("PageControl"));
  const int index = pages ? pages->TabIndex() : 0;
  // A tab index outside 1 to 6 is measured against page 0, and only the page's size is used.
  const vcl::TScrollBox* page = PageScrollBox(index >= 1 && index <= 6 ? index : 0);
  if (!page) return 0;
  const int w = page->Width;
  const int h = page->Height;
  if (Drag.DragStartX == 0 && Drag.DragStartY == 0) return 0;
  // Each axis is kept apart, so at a border the panel still slides along the other one.
  const int left = panel.Left + X - Drag.DragStartX;
  const int top = panel.Top + Y - Drag.DragStartY;
  // X and the start are both in the label's coordinates, and the label moves with its panel, so
  // each event shifts the panel by the new offset only. Example: on an 800-pixel-wide page, a left
  // of 750 or more is refused and that axis stays unchanged.
  const bool moveLeft = left > 0 && left < w - DragRightMargin && left != panel.Left;
  const bool moveTop = top > 0 && top < h - DragBottomMargin && top != panel.Top;
  if (moveLeft) panel.Left = left;
  if (moveTop) panel.Top = top;
  if (moveLeft || moveTop) NoteLayoutEdited();
  return 0;
}

int PanelDesigner::HidePanel(vcl::TControl& panel) {
  // The collapsed height of 40 is one that no panel has of its own.
  panel.Height = CollapsedPanelHeight;
  panel.Visible = false;
  NoteLayoutEdited();
  Drag.DragStartX = 0;
  Drag.DragStartY = 0;
  return 0;
}

int PanelDesigner::ShowPanel(vcl::TControl& panel, int height) {
  panel.Height = height;
  panel.Visible = true;
  // Set before the parent changes, so they are positions in the new parent.
  panel.Left = Drag.LastMouseX;
  panel.Top = Drag.LastMouseY;
  const auto* autoIdTab = dynamic_cast<vcl::TTabSheet*>(form_.FindComponent("Tab_AutoID"));
  vcl::TWinControl* target = nullptr;
  if (autoIdTab && autoIdTab->TabVisible) {
    target = dynamic_cast<vcl::TScrollBox*>(form_.FindComponent("Scroll_AutoID"));
  } else if (const auto* pages = dynamic_cast<vcl::TPageControl*>(form_.FindComponent("PageControl"))) {
    target = PageScrollBox(pages->TabIndex());
  }
  // If no target is found, the panel stays on its current parent at the new position.
  if (target && panel.Parent.Get() != target) panel.Parent = target;
  NoteLayoutEdited();
  Drag.DragStartX = 0;
  Drag.DragStartY = 0;
  return 0;
}

void PanelDesigner::BindLabel(vcl::TLabel* label) {
  label->OnMouseDown = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
    Label_MouseDown(s, b, sh, x, y);
  };
  label->OnMouseMove = [this](vcl::TObject* s, vcl::TShiftState sh, int x, int y) { Label_MouseMove(s, sh, x, y); };
  label->OnMouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
    Label_MouseUp(s, b, sh, x, y);
  };
  label->OnDblClick = [this](vcl::TObject* s) { Label_DblClick(s); };
}

int PanelDesigner::BindTitleLabels() {
  int bound = 0;
  for (int i = 0; i < form_.ComponentCount(); ++i) {
    auto* c = form_.Components(i);
    if (!IsGroupPanel(c)) continue;
    // The static_cast holds because IsGroupPanel has already checked the class name.
    if (vcl::TLabel* title = FindTitleLabel(*static_cast<vcl::TControl*>(c))) {
      BindLabel(title);
      ++bound;
    }
  }
  const auto* box = dynamic_cast<vcl::TControl*>(form_.FindComponent(AutoIdMaxPowerBox));
  // The maximum-power box is bound here only when it is not already a group panel, so its title is
  // never bound twice.
  if (box && !IsGroupPanel(box)) {
    if (vcl::TLabel* title = FindTitleLabel(*box)) {
      BindLabel(title);
      ++bound;
    }
  }
  // Only the first four scroll boxes track the mouse, so ShowPanel on a later page uses the last
  // position seen over one of them.
  for (int page = 0; page < TrackedPageCount; ++page) {
    if (vcl::TScrollBox* scroll = PageScrollBox(page)) {
      scroll->OnMouseMove = [this](vcl::TObject* s, vcl::TShiftState sh, int x, int y) {
        Scroll_PageMouseMove(s, sh, x, y);
      };
    }
  }
  return bound;
}
