#pragma once
// Design-mode panel editing: a group panel is dragged by its title label, hidden by a double-click
// on it, and brought back (by the page menu) where the mouse last was over the first four pages.
// Outside design mode a press on a title label only raises its panel.
#include <cstdint>

#include "common/MainState.h"
#include "profiles/GroupPanels.h"
#include "vcl/Classes.h"

namespace vcl {
class TControl;
class TForm;
class TLabel;
class TPageControl;
class TScrollBox;
class TTabSheet;
}  // namespace vcl

// One record for the whole window. A drag start of (0, 0) means no drag is under way, so a press
// at a title label's own top-left pixel starts none.
struct PanelDragState {
  int32_t DragStartX = 0;
  int32_t DragStartY = 0;
  // The last position seen over Scroll_Page1 to Scroll_Page4, in that scroll box's client pixels.
  int32_t LastMouseX = 0;
  int32_t LastMouseY = 0;
};

// A dragged panel's left stays below the page width less this, its top below the height less the next.
inline constexpr int DragRightMargin = 50;
inline constexpr int DragBottomMargin = 80;

// The drag state and the handlers of the title labels and page scroll boxes of one window. Owned by
// the window (as a component), so its handlers live exactly as long as the labels that call them.
class PanelDesigner : public vcl::TComponent {
 public:
  VCL_CLASS(PanelDesigner)
  PanelDesigner(vcl::TForm& form, MainState& state);

  PanelDragState Drag;

  // Handlers of the title labels.
  void Label_MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  void Label_MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void Label_MouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  void Label_DblClick(vcl::TObject* Sender);
  // Handler of Scroll_Page1 to Scroll_Page4.
  void Scroll_PageMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);

  // Operations on the drag state; each returns 0.
  int BeginPanelDrag(int X, int Y);
  // Moves the panel by the mouse's offset from the drag start, each axis kept inside the page apart.
  int MovePanel(vcl::TControl& panel, int X, int Y);
  // Collapses and hides the panel (parent and position stay) and ends the drag.
  int HidePanel(vcl::TControl& panel);
  // Shows the panel with that height at the last mouse position, on the auto-ID page while its tab
  // is shown, else on the page at the current tab index; ends the drag.
  int ShowPanel(vcl::TControl& panel, int height);

  // Binds the title label of every group panel (a TPanel with a Tag above 0) and of the auto-ID
  // page's maximum-power box to the label handlers, and Scroll_Page1 to Scroll_Page4 to the move
  // handler. Returns how many title labels were bound.
  int BindTitleLabels();

  vcl::TForm& Form() const { return form_; }
  MainState& State() const { return state_; }

 private:
  // The scroll box of page n (0 to 6), or null.
  vcl::TScrollBox* PageScrollBox(int page) const;
  // The label's panel: its parent control.
  static vcl::TControl* PanelOf(vcl::TObject* label);
  void BindLabel(vcl::TLabel* label);

  vcl::TForm& form_;
  MainState& state_;
};

// Whether the page shown was edited in design mode (a panel moved, hidden or placed) since its layout
// was loaded: leaving the page then saves it even over a layout written with another height code.
bool LayoutEditedSinceLoad();
void NoteLayoutEdited();
void ClearLayoutEdited();

// The title label of a panel: its topmost label child (the first one on a tie), or null.
vcl::TLabel* FindTitleLabel(const vcl::TControl& panel);
