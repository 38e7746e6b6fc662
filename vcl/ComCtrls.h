#pragma once
// Common controls: page control and tab sheets, tree view, status bar, rich edit, progress bar.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Controls.h"

namespace vcl {

class TPageControl;

class TTabSheet : public TWinControl {
 public:
  VCL_CLASS(TTabSheet)
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;
  // Setting it moves the sheet into that page control (and makes it the sheet's parent).
  Prop<TPageControl*> PageControl{this, PropId::PageControl, nullptr};
  Prop<bool> TabVisible{this, PropId::TabVisible, true};
  // Index among all sheets of the page control.
  int PageIndex() const;
  void PropertyChanged(PropId id, const void* old) override;
};

class TPageControl : public TWinControl {
 public:
  VCL_CLASS(TPageControl)
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int i) const { return pages_.at(static_cast<size_t>(i)); }
  Prop<TTabSheet*> ActivePage{this, PropId::ActivePage, nullptr};
  int ActivePageIndex() const;
  void SetActivePageIndex(int i);
  // Index of the active page among the visible tabs (-1 when the active page's tab is hidden).
  int TabIndex() const;
  // The sheet of the visible tab at index i, or null.
  TTabSheet* VisibleTab(int i) const;
  TNotifyEvent OnChange;
  using TTabChangingEvent = vcl::TTabChangingEvent;
  TTabChangingEvent OnChanging;
  // The user clicked the visible tab at index i: OnChanging may refuse; then the page changes and OnChange.
  void SelectTab(int tabIndex);
  void PropertyChanged(PropId id, const void* old) override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* s);
  void RemovePage(TTabSheet* s);
  // Shows the active sheet, hides the others and lays them out in the client area.
  void UpdateSheets();
  void PlaceSheet(TTabSheet* s);
  // The tab of the active sheet was hidden: the nearest visible tab becomes active.
  void ActiveTabHidden(TTabSheet* s);
  void TabShown(TTabSheet* s);
  std::vector<TTabSheet*> pages_;
};

class TTreeView;

class TTreeNode {
 public:
  TTreeNode(TTreeView* owner, TTreeNode* parent, std::string text) : owner_(owner), parent_(parent), text_(std::move(text)) {}
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t);
  TTreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  TTreeNode* Item(int i) const { return children_.at(static_cast<size_t>(i)).get(); }
  TTreeNode* GetFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
  bool HasChildren() const { return !children_.empty(); }
  // Position among the parent's children.
  int Index() const;
  int Level() const { return parent_ ? parent_->Level() + 1 : 0; }
  bool Expanded() const { return expanded_; }
  void Expand(bool recurse = false);
  void Collapse(bool recurse = false);
  bool Selected() const;
  void SetSelected(bool s);
  void Delete();
  void DeleteChildren();
  intptr_t Data = 0;
  int ImageIndex = -1;
  int SelectedIndex = -1;
  int StateIndex = -1;

 private:
  friend class TTreeNodes;
  TTreeView* owner_;
  TTreeNode* parent_;
  std::string text_;
  bool expanded_ = false;
  std::vector<std::unique_ptr<TTreeNode>> children_;
};

class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView* owner) : owner_(owner) {}
  // Adds a node last at the level of `sibling` (top level when it is null or a root node).
  TTreeNode* Add(TTreeNode* sibling, const std::string& text);
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  void Clear();
  // All nodes in display order (depth first).
  int Count() const;
  TTreeNode* Item(int i) const;
  TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }
  int RootCount() const { return static_cast<int>(roots_.size()); }
  TTreeNode* Root(int i) const { return roots_.at(static_cast<size_t>(i)).get(); }
  void Delete(TTreeNode* node);

 private:
  friend class TTreeNode;
  TTreeView* owner_;
  std::vector<std::unique_ptr<TTreeNode>> roots_;
  // Depth-first list, rebuilt on demand so walking Item(i) stays linear.
  const std::vector<TTreeNode*>& Flat() const;
  void Invalidate() { flatValid_ = false; }
  mutable std::vector<TTreeNode*> flat_;
  mutable bool flatValid_ = false;
};

// Pictures of one size for tree nodes, by index. The pixel colour of each picture's bottom-left
// corner is its transparent colour.
class TImageList : public TComponent {
 public:
  VCL_CLASS(TImageList)
  explicit TImageList(TComponent* AOwner) : TComponent(AOwner) {}
  Prop<int> Width{this, PropId::Width, 16};
  Prop<int> Height{this, PropId::Height, 16};
  int Count() const { return static_cast<int>(images_.size()); }
  // A new picture of the list's size, last; the caller draws on it.
  TBitmap& Add();
  // Picture i, or nullptr outside the list.
  const TBitmap* Image(int i) const;
  void Clear() { images_.clear(); }

 private:
  std::vector<std::unique_ptr<TBitmap>> images_;
};

class TTreeView : public TWinControl {
 public:
  VCL_CLASS(TTreeView)
  explicit TTreeView(TComponent* AOwner);
  ~TTreeView() override;
  std::unique_ptr<TTreeNodes> Items;
  TImageList* Images = nullptr;
  Prop<bool> ReadOnly{this, PropId::ReadOnly, false};
  // Every node expanded.
  void FullExpand();
  void FullCollapse();
  TTreeNode* Selected() const { return selected_; }
  void SetSelected(TTreeNode* node);
  using TTVChangedEvent = vcl::TTVChangedEvent;
  TTVChangedEvent OnChange;
  // The user clicked a node: it becomes selected (OnChange), then OnClick.
  void ClickNode(TTreeNode* node);
  // The user double-clicked a node.
  void DblClickNode(TTreeNode* node);
  // Nodes changed: the peer rebuilds.
  void NodesChanged() { Notify(PropId::Nodes); }
  void NodeRemoved(TTreeNode* node);

 private:
  TTreeNode* selected_ = nullptr;
};

class TStatusPanel {
 public:
  std::string Text;
  int Width = 50;
};

class TStatusBar : public TWinControl {
 public:
  VCL_CLASS(TStatusBar)
  explicit TStatusBar(TComponent* AOwner);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  // Adds a panel at the right; references to earlier panels stay valid.
  TStatusPanel& AddPanel(int width);
  void ClearPanels();
  // Panel i; an index past the panels is an error of the library's kind.
  TStatusPanel& Panels(int i);
  const TStatusPanel& Panels(int i) const;
  // Sets a panel's text and repaints it.
  void SetPanelText(int i, const std::string& text);
  const std::string& PanelText(int i) const { return Panels(i).Text; }
  Prop<bool> SimplePanel{this, PropId::Panels, false};
  Prop<std::string> SimpleText{this, PropId::Panels};

 private:
  std::deque<TStatusPanel> panels_;
};

// Attributes applied to text inserted at the selection (the end of a log view).
struct TTextAttributes {
  TColor Color = clWindowText;
};

// Lines of a rich edit: each line keeps the colour it was added in.
class TRichEditStrings : public TStringList {
 public:
  explicit TRichEditStrings(TTextAttributes* attrs) : attrs_(attrs) {}
  int Add(const std::string& s) override { return AddObject(s, static_cast<intptr_t>(attrs_->Color)); }
  TColor LineColor(int i) const { return static_cast<TColor>(Objects(i)); }

 private:
  TTextAttributes* attrs_;
};

class TRichEdit : public TWinControl {
 public:
  VCL_CLASS(TRichEdit)
  explicit TRichEdit(TComponent* AOwner);
  TTextAttributes SelAttributes;
  std::unique_ptr<TRichEditStrings> Lines;
  Prop<bool> ReadOnly{this, PropId::ReadOnly, false};
  // Scrolls to the last line (a posted scroll runs this from the message queue).
  void ScrollToEnd();
  // Posts the scroll to the end to the message queue, as the program's log views do.
  void PostScrollToEnd();
  int ScrolledToLine() const { return scrolledTo_; }
  void Clear() { Lines->Clear(); }

 private:
  int scrolledTo_ = 0;
  // Expires with the control, so a scroll still queued for a freed log view does nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class TProgressBar : public TWinControl {
 public:
  VCL_CLASS(TProgressBar)
  explicit TProgressBar(TComponent* AOwner);
  Prop<int> Min{this, PropId::Min, 0};
  Prop<int> Max{this, PropId::Max, 100};
  Prop<int> Position{this, PropId::Position, 0};
  void PropertyChanged(PropId id, const void* old) override;
};

}  // namespace vcl
