/*
 * Page control, tree view, image list, status bar, rich edit and progress bar. A sheet and its
 * page control stay in step through PropertyChanged: setting a sheet's PageControl or Parent joins
 * or leaves the control's pages, and the control shows only its active page. Tree nodes are owned
 * through unique_ptr by their parent or by the roots of TTreeNodes; edits report to the view
 * through NodesChanged, and NodeRemoved drops a selection inside a removed subtree.
 */
#include "vcl/ComCtrls.h"

#include <algorithm>
#include <functional>

#include "vcl/Forms.h"

namespace vcl {

// ---- tab sheets and page control ----

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  // A sheet shows only while it is the active page of its page control.
  Visible.Raw() = false;
  TabStop.Raw() = false;
}

// A page control that is being torn down is not called back; the link is cleared through Raw,
// which runs no handler.
TTabSheet::~TTabSheet() {
  TPageControl* pc = PageControl;
  if (pc && !pc->IsDestroying()) pc->RemovePage(this);
  PageControl.Raw() = nullptr;
}

// Position in the page list, hidden tabs included; -1 outside a page control.
int TTabSheet::PageIndex() const {
  TPageControl* pc = PageControl;
  if (!pc) return -1;
  auto it = std::find(pc->pages_.begin(), pc->pages_.end(), this);
  return it == pc->pages_.end() ? -1 : static_cast<int>(it - pc->pages_.begin());
}

void TTabSheet::PropertyChanged(PropId id, const void* old) {
  if (id == PropId::PageControl) {
    // old holds the previous pointer, so the sheet leaves that control before joining the new one.
    TPageControl* before = *static_cast<TPageControl* const*>(old);
    TPageControl* now = PageControl;
    if (before) before->RemovePage(this);
    if (now) now->InsertPage(this);
    // The sheet lives inside its page control.
    if (Parent.Get() != now) Parent = static_cast<TWinControl*>(now);
    Notify(id);
    return;
  }
  TWinControl::PropertyChanged(id, old);
  if (id == PropId::Parent) {
    // Placing a sheet into a page control by Parent joins it to that control's pages, too.
    auto* pc = dynamic_cast<TPageControl*>(Parent.Get());
    // Comparing first stops PageControl and Parent from setting each other without end; a parent
    // that is not a page control yields null and takes the sheet out of its pages.
    if (PageControl.Get() != pc) PageControl = pc;
  } else if (id == PropId::TabVisible) {
    if (TPageControl* pc = PageControl) {
      // Showing a tab makes it active only when no page is active.
      if (!TabVisible && pc->ActivePage.Get() == this) pc->ActiveTabHidden(this);
      else if (TabVisible) pc->TabShown(this);
      pc->Notify(PropId::TabVisible);
    }
  }
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  Width.Raw() = 289;
  Height.Raw() = 193;
}

TPageControl::~TPageControl() {
  destroying_ = true;
  // Sheets owned elsewhere must not reach back into a freed page control.
  for (TTabSheet* s : pages_) s->PageControl.Raw() = nullptr;
  pages_.clear();
}

// Duplicates are ignored; the first visible sheet becomes active, and later sheets are hidden by
// UpdateSheets.
void TPageControl::InsertPage(TTabSheet* s) {
  if (std::find(pages_.begin(), pages_.end(), s) != pages_.end()) return;
  pages_.push_back(s);
  PlaceSheet(s);
  if (!ActivePage.Get() && s->TabVisible) ActivePage = s;
  else UpdateSheets();
  Notify(PropId::Items);
}

void TPageControl::RemovePage(TTabSheet* s) {
  auto it = std::find(pages_.begin(), pages_.end(), s);
  if (it == pages_.end()) return;
  // The replacement is chosen while the sheet is still listed, and the iterator is looked up again
  // after that call.
  if (ActivePage.Get() == s) ActiveTabHidden(s);
  it = std::find(pages_.begin(), pages_.end(), s);
  pages_.erase(it);
  if (ActivePage.Get() == s) ActivePage.Raw() = nullptr;
  Notify(PropId::Items);
}

int TPageControl::ActivePageIndex() const {
  TTabSheet* a = ActivePage;
  return a ? a->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int i) {
  ActivePage = i >= 0 && i < PageCount() ? pages_[static_cast<size_t>(i)] : nullptr;
}

// With A visible, B hidden and C visible and active, TabIndex is 1 while C's PageIndex is 2; a
// hidden active page gives -1.
int TPageControl::TabIndex() const {
  TTabSheet* a = ActivePage;
  if (!a || !a->TabVisible) return -1;
  int n = 0;
  for (TTabSheet* s : pages_) {
    if (s == a) return n;
    if (s->TabVisible) ++n;
  }
  return -1;
}

// i counts down only on visible sheets, through the short-circuit &&: VisibleTab(1) over A, hidden
// B, C returns C.
TTabSheet* TPageControl::VisibleTab(int i) const {
  if (i < 0) return nullptr;
  for (TTabSheet* s : pages_)
    if (s->TabVisible && i-- == 0) return s;
  return nullptr;
}

// The user's tab switch: nothing happens while disabled, for an index with no visible tab or for
// the active one; OnChanging may veto, and OnChange follows. Setting ActivePage directly fires
// neither.
void TPageControl::SelectTab(int tabIndex) {
  if (!Enabled) return;
  TTabSheet* s = VisibleTab(tabIndex);
  if (!s || s == ActivePage.Get()) return;
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return;
  ActivePage = s;
  if (OnChange) OnChange(this);
}

void TPageControl::ActiveTabHidden(TTabSheet* s) {
  // The tab at the same place among the remaining visible tabs, else the last one, as a tab control does.
  int pos = 0;
  for (TTabSheet* p : pages_) {
    if (p == s) break;
    if (p->TabVisible) ++pos;
  }
  std::vector<TTabSheet*> visible;
  for (TTabSheet* p : pages_)
    if (p != s && p->TabVisible) visible.push_back(p);
  // Example: visible A, B, C; hiding active B gives pos 1 over {A, C}, so C; hiding active C gives
  // pos 2, clamped to 1, so B.
  if (visible.empty()) ActivePage = nullptr;
  else ActivePage = visible[static_cast<size_t>(std::min(pos, static_cast<int>(visible.size()) - 1))];
}

void TPageControl::TabShown(TTabSheet* s) {
  if (!ActivePage.Get()) ActivePage = s;
}

void TPageControl::PlaceSheet(TTabSheet* s) {
  // The sheet fills the client area below the tabs.
  const int tabs = 24;
  // At the default 289 by 193 the sheet is at (4, 24) and 281 by 165; std::max keeps sizes from
  // going negative.
  s->SetBounds(4, tabs, std::max(0, Width - 8), std::max(0, Height - tabs - 4));
}

void TPageControl::UpdateSheets() {
  TTabSheet* a = ActivePage;
  for (TTabSheet* s : pages_) {
    const bool show = s == a;
    // Only sheets whose visibility differs are set, so the others raise no notification.
    if (s->Visible.Get() != show) s->Visible = show;
  }
}

void TPageControl::PropertyChanged(PropId id, const void* old) {
  if (id == PropId::ActivePage) {
    TTabSheet* a = ActivePage;
    if (a && a->PageControl.Get() != this) {
      // Only a sheet of this control can be its page.
      ActivePage.Raw() = *static_cast<TTabSheet* const*>(old);
      // Returning skips UpdateSheets and the base handler, so a refused page is not reported.
      return;
    }
    UpdateSheets();
  }
  TWinControl::PropertyChanged(id, old);
  if (id == PropId::Width || id == PropId::Height)
    for (TTabSheet* s : pages_) PlaceSheet(s);
}

// ---- tree view ----

void TTreeNode::SetText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  owner_->NodesChanged();
}

int TTreeNode::Index() const {
  const auto& list = parent_ ? parent_->children_ : owner_->Items->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void TTreeNode::Expand(bool recurse) {
  expanded_ = true;
  if (recurse)
    for (auto& c : children_) c->Expand(true);
  owner_->NodesChanged();
}

void TTreeNode::Collapse(bool recurse) {
  expanded_ = false;
  if (recurse)
    for (auto& c : children_) c->Collapse(true);
  owner_->NodesChanged();
}

bool TTreeNode::Selected() const { return owner_->Selected() == this; }

void TTreeNode::SetSelected(bool s) {
  if (s) owner_->SetSelected(this);
  else if (Selected()) owner_->SetSelected(nullptr);
}

void TTreeNode::Delete() { owner_->Items->Delete(this); }

// Each round deletes the last child through TTreeNodes::Delete, so the selection and the flat
// cache follow.
void TTreeNode::DeleteChildren() {
  while (!children_.empty()) owner_->Items->Delete(children_.back().get());
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  // A new node goes last at the sibling's level.
  if (sibling && sibling->parent_) return AddChild(sibling->parent_, text);
  roots_.push_back(std::make_unique<TTreeNode>(owner_, nullptr, text));
  Invalidate();
  owner_->NodesChanged();
  return roots_.back().get();
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  if (!parent) return Add(nullptr, text);
  parent->children_.push_back(std::make_unique<TTreeNode>(owner_, parent, text));
  Invalidate();
  owner_->NodesChanged();
  return parent->children_.back().get();
}

void TTreeNodes::Clear() {
  if (roots_.empty()) return;
  // Null tells the view that every node goes, so the selection is dropped before the nodes are
  // freed.
  owner_->NodeRemoved(nullptr);
  roots_.clear();
  Invalidate();
  owner_->NodesChanged();
}

// Pre-order depth-first, collapsed branches included: root R with children a (holding x) and b
// gives R, a, x, b. The list is kept while flatValid_ is set, so Count and Item reuse it.
const std::vector<TTreeNode*>& TTreeNodes::Flat() const {
  if (flatValid_) return flat_;
  flat_.clear();
  std::function<void(const std::vector<std::unique_ptr<TTreeNode>>&)> walk =
      [&](const std::vector<std::unique_ptr<TTreeNode>>& list) {
        for (const auto& n : list) {
          flat_.push_back(n.get());
          walk(n->children_);
        }
      };
  walk(roots_);
  flatValid_ = true;
  return flat_;
}

int TTreeNodes::Count() const { return static_cast<int>(Flat().size()); }

TTreeNode* TTreeNodes::Item(int i) const {
  const auto& f = Flat();
  if (i < 0 || i >= static_cast<int>(f.size()))
    throw Exception("Tree node index out of bounds (" + std::to_string(i) + ")");
  return f[static_cast<size_t>(i)];
}

void TTreeNodes::Delete(TTreeNode* node) {
  if (!node) return;
  auto& list = node->parent_ ? node->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [node](const auto& p) { return p.get() == node; });
  if (it == list.end()) return;
  // The view hears of the removal before the subtree is freed, so a selection inside it is dropped
  // first.
  owner_->NodeRemoved(node);
  auto keep = std::move(*it);  // freed after it left the list
  list.erase(it);
  Invalidate();
  owner_->NodesChanged();
}

TTreeView::TTreeView(TComponent* AOwner) : TWinControl(AOwner), Items(std::make_unique<TTreeNodes>(this)) {
  Width.Raw() = 121;
  Height.Raw() = 97;
  Color.Raw() = clWindow;
}

TTreeView::~TTreeView() { selected_ = nullptr; }

void TTreeView::FullExpand() {
  for (int i = 0; i < Items->RootCount(); ++i) Items->Root(i)->Expand(true);
}

void TTreeView::FullCollapse() {
  for (int i = 0; i < Items->RootCount(); ++i) Items->Root(i)->Collapse(true);
}

void TTreeView::SetSelected(TTreeNode* node) {
  // Any real change, including one to null, fires OnChange.
  if (node == selected_) return;
  selected_ = node;
  Notify(PropId::Selected);
  if (OnChange) OnChange(this, node);
}

void TTreeView::ClickNode(TTreeNode* node) {
  if (!Enabled) return;
  // A null node keeps the selection but still counts as a click.
  if (node) SetSelected(node);
  Click();
}

TBitmap& TImageList::Add() {
  images_.push_back(std::make_unique<TBitmap>());
  // Sized to the list's Width and Height at the time of adding; the bitmap is held by unique_ptr,
  // so the reference survives later Adds.
  images_.back()->SetSize(Width, Height);
  return *images_.back();
}

const TBitmap* TImageList::Image(int i) const {
  return i >= 0 && i < Count() ? images_[static_cast<size_t>(i)].get() : nullptr;
}

void TTreeView::DblClickNode(TTreeNode* node) {
  if (!Enabled) return;
  ClickNode(node);
  DblClick();
  // The tree's own answer to a double click: the node opens or closes.
  if (node && node->HasChildren()) {
    if (node->Expanded()) node->Collapse();
    else node->Expand();
  }
}

void TTreeView::NodeRemoved(TTreeNode* node) {
  if (!selected_) return;
  // Null means every node goes.
  bool inside = node == nullptr;
  // Walks up from the selection: removing it or any ancestor clears it, reported by Notify only,
  // without OnChange.
  for (TTreeNode* n = selected_; n && !inside; n = n->Parent()) inside = n == node;
  if (!inside) return;
  selected_ = nullptr;
  Notify(PropId::Selected);
}

// ---- status bar ----

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {
  TabStop.Raw() = false;
  Align.Raw() = alBottom;
  Height.Raw() = 19;
  Width.Raw() = 200;
}

TStatusPanel& TStatusBar::AddPanel(int width) {
  panels_.push_back(TStatusPanel{std::string(), width});
  Notify(PropId::Panels);
  return panels_.back();
}

void TStatusBar::ClearPanels() {
  panels_.clear();
  Notify(PropId::Panels);
}

TStatusPanel& TStatusBar::Panels(int i) {
  if (i < 0 || i >= PanelCount()) throw Exception("List index out of bounds (" + std::to_string(i) + ")");
  return panels_[static_cast<size_t>(i)];
}

const TStatusPanel& TStatusBar::Panels(int i) const {
  if (i < 0 || i >= PanelCount()) throw Exception("List index out of bounds (" + std::to_string(i) + ")");
  return panels_[static_cast<size_t>(i)];
}

void TStatusBar::SetPanelText(int i, const std::string& text) {
  TStatusPanel& p = Panels(i);
  if (p.Text == text) return;
  p.Text = text;
  Notify(PropId::Panels);
}

// ---- rich edit ----

TRichEdit::TRichEdit(TComponent* AOwner)
    : TWinControl(AOwner), Lines(std::make_unique<TRichEditStrings>(&SelAttributes)) {
  Width.Raw() = 185;
  Height.Raw() = 89;
  Color.Raw() = clWindow;
  Lines->OnChange = [this] { Notify(PropId::Lines); };
}

void TRichEdit::ScrollToEnd() {
  // 0 for an empty edit.
  scrolledTo_ = std::max(0, Lines->Count() - 1);
  Notify(PropId::ScrollPos);
}

void TRichEdit::PostScrollToEnd() {
  std::weak_ptr<int> alive = alive_;
  // Runs later from the application's queue, and only while the weak copy of alive_ has not
  // expired.
  Application->Post([this, alive] {
    if (!alive.expired()) ScrollToEnd();
  });
}

// ---- progress bar ----

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner) {
  TabStop.Raw() = false;
  Width.Raw() = 150;
  Height.Raw() = 17;
}

void TProgressBar::PropertyChanged(PropId id, const void* old) {
  if (id == PropId::Min || id == PropId::Max) {
    // Max below Min is taken as Min, as the control does.
    if (Max < Min) Max.Raw() = Min;
  }
  if (id == PropId::Min || id == PropId::Max || id == PropId::Position)
    Position.Raw() = std::clamp(Position.Get(), Min.Get(), Max.Get());
  TWinControl::PropertyChanged(id, old);
}

}  // namespace vcl
