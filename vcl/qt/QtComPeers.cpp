// Peers of the common controls: tree view, status bar, rich edit, string grid, progress bar.
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QTimer>
#include <QIcon>
#include <QPixmap>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "vcl/ComCtrls.h"
#include "vcl/Grids.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtFieldPeer.h"

namespace vcl::qt {

namespace {

// ---- tree view ----

class TreePeer : public QtFieldPeer {
 public:
  using QtFieldPeer::QtFieldPeer;
  TTreeView* Tree() const { return static_cast<TTreeView*>(control_); }

 protected:
  QTreeWidget* View() const { return static_cast<QTreeWidget*>(widget_.data()); }
  QWidget* MakeWidget(QWidget* parent) override {
    auto* t = new QTreeWidget(parent);
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    t->setAcceptDrops(false);
    // A double click goes to the component, which opens or closes the node itself.
    t->setExpandsOnDoubleClick(false);
    Watch(t->viewport());
    QObject::connect(t, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
      if (syncing_ || backend_->InTeardown() || !item) return;
      TTreeNode* n = NodeOf(item);
      if (n) backend_->Dispatch([&] { Tree()->SetSelected(n); });
    });
    auto expand = [this](QTreeWidgetItem* item, bool open) {
      if (syncing_ || backend_->InTeardown()) return;
      TTreeNode* n = NodeOf(item);
      if (n && n->Expanded() != open) backend_->Dispatch([&] { open ? n->Expand() : n->Collapse(); });
    };
    QObject::connect(t, &QTreeWidget::itemExpanded, this, [expand](QTreeWidgetItem* i) { expand(i, true); });
    QObject::connect(t, &QTreeWidget::itemCollapsed, this, [expand](QTreeWidgetItem* i) { expand(i, false); });
    return t;
  }
  // The node an item shows, when that node still exists (items may lag behind a change).
  TTreeNode* NodeOf(QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    auto* n = reinterpret_cast<TTreeNode*>(item->data(0, Qt::UserRole).value<quintptr>());
    const int count = Tree()->Items->Count();
    for (int i = 0; i < count; ++i)
      if (Tree()->Items->Item(i) == n) return n;
    return nullptr;
  }
  TTreeNode* NodeAt(QWidget* w, QPoint controlPos) const {
    const QPoint vp = View()->viewport()->mapFrom(widget_.data(), controlPos);
    (void)w;
    return NodeOf(View()->itemAt(vp));
  }
  void Rebuild() {
    syncQueued_ = false;
    if (!widget_) return;
    const bool was = syncing_;
    syncing_ = true;
    QTreeWidget* t = View();
    const int scroll = t->verticalScrollBar()->value();
    t->clear();
    items_.clear();
    // The image list's pictures, converted once per rebuild (a tree has a handful of them).
    QVector<QIcon> icons;
    if (const TImageList* list = Tree()->Images) {
      t->setIconSize(QSize(list->Width, list->Height));
      for (int i = 0; i < list->Count(); ++i) icons.push_back(QIcon(QPixmap::fromImage(ToQImage(*list->Image(i), true))));
    }
    auto iconOf = [&](const TTreeNode* n) {
      const int i = n == Tree()->Selected() && n->SelectedIndex >= 0 ? n->SelectedIndex : n->ImageIndex;
      return i >= 0 && i < icons.size() ? icons[i] : QIcon();
    };
    std::function<void(TTreeNode*, QTreeWidgetItem*)> add = [&](TTreeNode* n, QTreeWidgetItem* parentItem) {
      auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(t);
      item->setText(0, ToQ(n->Text()));
      item->setIcon(0, iconOf(n));
      item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(n)));
      items_.insert(n, item);
      for (int i = 0; i < n->Count(); ++i) add(n->Item(i), item);
      item->setExpanded(n->Expanded());
    };
    for (int i = 0; i < Tree()->Items->RootCount(); ++i) add(Tree()->Items->Root(i), nullptr);
    SyncSelected();
    t->verticalScrollBar()->setValue(scroll);
    syncing_ = was;
  }
  void SyncSelected() {
    QTreeWidgetItem* item = items_.value(Tree()->Selected(), nullptr);
    if (View()->currentItem() != item) View()->setCurrentItem(item);
    if (!item) View()->clearSelection();
  }
  void ApplyAll() override {
    Rebuild();
    QtPeer::ApplyAll();
  }
  void Apply(PropId id) override {
    if (id == PropId::Nodes) {
      QueueSync([this] { Rebuild(); });
    } else if (id == PropId::Selected) {
      if (!syncQueued_) SyncSelected();
    } else {
      QtPeer::Apply(id);
    }
  }
  void ReleasedClick(QWidget* w, QPoint p) override { Tree()->ClickNode(NodeAt(w, p)); }
  void DoubleClicked(QWidget* w, QPoint p) override { Tree()->DblClickNode(NodeAt(w, p)); }

 private:
  QHash<TTreeNode*, QTreeWidgetItem*> items_;
};

// ---- status bar ----

class StatusWidget : public QWidget {
 public:
  StatusWidget(QWidget* parent, TStatusBar* bar) : QWidget(parent), bar_(bar) {
    repaintTimer_.setSingleShot(true);
    QObject::connect(&repaintTimer_, &QTimer::timeout, this, [this] { RepaintPending(); });
  }

  // Repaints only the cells whose text changed, and while the link keeps rewriting a panel or two at
  // every request, a cell at most every kRepaintGapMs: a paint costs far more than the request, and
  // nobody reads a counter faster. The first change after a quiet spell paints at once, the last one
  // always reaches the screen, and grabs and exposes draw the current texts.
  static constexpr int kRepaintGapMs = 200;
  void PanelsChanged() {
    const bool simple = bar_->SimplePanel || bar_->PanelCount() == 0;
    if (simple != simple_ || (!simple && static_cast<int>(texts_.size()) != bar_->PanelCount()) ||
        (!simple && WidthsChanged())) {
      Remember();
      update();
      return;
    }
    if (simple) {
      const std::string& text = bar_->SimplePanel ? bar_->SimpleText.Get() : bar_->Caption.Get();
      if (texts_.empty() || texts_[0] != text) {
        Remember();
        RepaintSoon(rect());
      }
      return;
    }
    for (int i = 0; i < bar_->PanelCount(); ++i) {
      const std::string& text = bar_->Panels(i).Text;
      if (texts_[static_cast<size_t>(i)] == text) continue;
      texts_[static_cast<size_t>(i)] = text;
      RepaintSoon(CellRect(i));
    }
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
    p.setPen(palette().color(QPalette::WindowText));
    auto cell = [&](QRect r, const std::string& text) {
      p.setPen(dark);
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(light);
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
      p.setPen(palette().color(QPalette::WindowText));
      const QRect tr = r.adjusted(3, 1, -3, -1);
      p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(ToQ(text), Qt::ElideRight, tr.width()));
    };
    Remember();
    if (simple_) {
      cell(rect().adjusted(0, 2, -1, -1), texts_[0]);
      return;
    }
    for (int i = 0; i < bar_->PanelCount(); ++i) {
      const QRect r = CellRect(i);
      if (e->rect().intersects(r.adjusted(0, 0, 1, 1))) cell(r, bar_->Panels(i).Text);
    }
  }

 private:
  bool WidthsChanged() const {
    if (widths_.size() != static_cast<size_t>(bar_->PanelCount())) return true;
    for (int i = 0; i < bar_->PanelCount(); ++i)
      if (widths_[static_cast<size_t>(i)] != bar_->Panels(i).Width) return true;
    return false;
  }
  // Kept in place: a paint copies the texts into buffers it already has.
  void Remember() {
    simple_ = bar_->SimplePanel || bar_->PanelCount() == 0;
    if (simple_) {
      texts_.resize(1);
      texts_[0] = bar_->SimplePanel ? bar_->SimpleText.Get() : bar_->Caption.Get();
      widths_.clear();
      return;
    }
    const auto n = static_cast<size_t>(bar_->PanelCount());
    texts_.resize(n);
    widths_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      texts_[i] = bar_->Panels(static_cast<int>(i)).Text;
      widths_[i] = bar_->Panels(static_cast<int>(i)).Width;
    }
  }
  QRect CellRect(int i) const {
    const QRect all = rect().adjusted(0, 2, -1, -1);
    int x = 0;
    for (int k = 0; k < i; ++k) x += bar_->Panels(k).Width;
    // The last panel reaches to the right edge, as the common control draws it.
    const int w = i == bar_->PanelCount() - 1 ? std::max(bar_->Panels(i).Width, all.right() - x) : bar_->Panels(i).Width;
    return QRect(x, all.top(), std::max(0, w - 2), all.height());
  }

  void RepaintSoon(const QRect& r) {
    pending_ += r;
    if (repaintTimer_.isActive()) return;
    const qint64 since = sinceRepaint_.isValid() ? sinceRepaint_.elapsed() : kRepaintGapMs;
    if (since >= kRepaintGapMs) RepaintPending();
    else repaintTimer_.start(static_cast<int>(kRepaintGapMs - since));
  }
  void RepaintPending() {
    update(pending_);
    pending_ = QRegion();
    sinceRepaint_.start();
  }

  TStatusBar* bar_;
  QTimer repaintTimer_;
  QElapsedTimer sinceRepaint_;
  QRegion pending_;
  bool simple_ = true;
  std::vector<std::string> texts_;  // as last painted or asked to be
  std::vector<int> widths_;
};

class StatusBarPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    return new StatusWidget(parent, static_cast<TStatusBar*>(control_));
  }
  bool FillsBackground() const override { return true; }
  void Apply(PropId id) override {
    if (id == PropId::Panels) static_cast<StatusWidget*>(widget_.data())->PanelsChanged();
    else QtPeer::Apply(id);
  }
};

// ---- rich edit ----

// A log view: each line in its own colour. Lines mostly come at the end (and leave at the front), so the
// document is updated by the difference rather than rebuilt.
class RichEditPeer : public QtFieldPeer {
 public:
  using QtFieldPeer::QtFieldPeer;
  TRichEdit* Rich() const { return static_cast<TRichEdit*>(control_); }

 protected:
  QTextEdit* Edit() const { return static_cast<QTextEdit*>(widget_.data()); }
  QWidget* MakeWidget(QWidget* parent) override {
    auto* e = new QTextEdit(parent);
    e->setAcceptDrops(false);
    e->setAcceptRichText(false);
    e->setReadOnly(true);  // the lines belong to the program
    e->setLineWrapMode(QTextEdit::NoWrap);
    Watch(e->viewport());
    return e;
  }
  struct Line {
    std::string text;
    TColor color;
    bool operator==(const Line& o) const { return color == o.color && text == o.text; }
  };
  void AppendLines(QTextCursor& c, size_t from) {
    const TRichEditStrings& lines = *Rich()->Lines;
    for (size_t i = from; i < static_cast<size_t>(lines.Count()); ++i) {
      const int n = static_cast<int>(i);
      QTextCharFormat fmt;
      fmt.setForeground(ToQColor(lines.LineColor(n)));
      if (!shown_.empty() || i > from || from > 0) c.insertBlock();
      c.insertText(ToQ(lines[n]), fmt);
      shown_.push_back(Line{lines[n], lines.LineColor(n)});
    }
  }
  void Sync() {
    syncQueued_ = false;
    if (!widget_) return;
    const TRichEditStrings& lines = *Rich()->Lines;
    const size_t count = static_cast<size_t>(lines.Count());
    auto same = [&](size_t shownAt, size_t lineAt) {
      const int n = static_cast<int>(lineAt);
      return shown_[shownAt].color == lines.LineColor(n) && shown_[shownAt].text == lines[n];
    };
    // Lines dropped from the front: find where the current first line sits among those shown.
    size_t dropped = 0;
    if (count > 0 && !shown_.empty()) {
      const size_t limit = std::min(shown_.size(), size_t(256));
      while (dropped < limit && !same(dropped, 0)) ++dropped;
      if (dropped == limit) dropped = shown_.size();
    } else {
      dropped = shown_.size();
    }
    size_t kept = 0;
    while (dropped + kept < shown_.size() && kept < count && same(dropped + kept, kept)) ++kept;
    QTextDocument* doc = Edit()->document();
    if (dropped + kept != shown_.size() || dropped == shown_.size()) {
      // Anything else than trimming the front and adding at the end: build anew.
      doc->clear();
      shown_.clear();
      QTextCursor c(doc);
      AppendLines(c, 0);
      return;
    }
    if (dropped > 0) {
      QTextCursor c(doc);
      c.movePosition(QTextCursor::Start);
      c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, static_cast<int>(dropped));
      c.removeSelectedText();
      shown_.erase(shown_.begin(), shown_.begin() + static_cast<long>(dropped));
    }
    if (count > shown_.size()) {
      QTextCursor c(doc);
      c.movePosition(QTextCursor::End);
      AppendLines(c, shown_.size());
    }
  }
  void ApplyAll() override {
    Sync();
    QtPeer::ApplyAll();
  }
  void Apply(PropId id) override {
    if (id == PropId::Lines) {
      QueueSync([this] { Sync(); });
    } else if (id == PropId::ScrollPos) {
      if (syncQueued_) Sync();
      Edit()->verticalScrollBar()->setValue(Edit()->verticalScrollBar()->maximum());
    } else {
      QtPeer::Apply(id);
    }
  }

 private:
  std::vector<Line> shown_;
};

// ---- string grid ----

class GridWidget : public QAbstractScrollArea {
 public:
  GridWidget(QWidget* parent, QtBackend* b, TStringGrid* g) : QAbstractScrollArea(parent), backend_(b), grid_(g) {
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
  }
  void Relayout() {
    int w = 0, h = 0;
    for (int c = 0; c < grid_->ColCount; ++c) w += grid_->ColWidth(c) + 1;
    for (int r = 0; r < grid_->RowCount; ++r) h += grid_->RowHeight(r) + 1;
    horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
  }
  bool CellAt(QPoint vp, int& col, int& row) const {
    const Edges e = MakeEdges();
    for (int r : e.Rows)
      for (int c : e.Cols)
        if (OnScreen(e, c, r).contains(vp)) {
          col = c;
          row = r;
          return true;
        }
    return false;
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    Relayout();
  }
  void scrollContentsBy(int, int) override { viewport()->update(); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(viewport());
    const QRect view = viewport()->rect();
    const bool owner = static_cast<bool>(grid_->OnDrawCell);
    // Only the cells on screen are visited, so a grid of a million cells paints as fast as a small one.
    const Edges e = MakeEdges();
    QImage canvas;
    if (owner) {
      // The program draws its cells on the grid's canvas; that picture goes under the texts.
      backend_->Dispatch([&] {
        for (int r : e.Rows)
          for (int c : e.Cols)
            if (OnScreen(e, c, r).intersects(view)) grid_->DrawCell(c, r);
      });
      canvas = ToQImage(*grid_->Canvas()->Bitmap());
    }
    const QColor line = palette().color(QPalette::Mid);
    for (int r : e.Rows) {
      for (int c : e.Cols) {
        const QRect q = OnScreen(e, c, r);
        if (!q.intersects(view)) continue;
        const bool fixed = c < grid_->FixedCols || r < grid_->FixedRows;
        const bool selected = !fixed && c == grid_->Col && r == grid_->Row;
        QColor text = palette().color(QPalette::Text);
        if (fixed) {
          p.fillRect(q, ToQColor(grid_->FixedColor));
          if (grid_->FixedFontColor != clDefault) text = ToQColor(grid_->FixedFontColor);
        }
        else if (selected) {
          p.fillRect(q, palette().color(QPalette::Highlight));
          text = palette().color(QPalette::HighlightedText);
        }
        // The handler paints fixed cells too (the default drawing has already filled them there).
        if (owner) {
          const QRect s(e.X[static_cast<size_t>(c)], e.Y[static_cast<size_t>(r)], q.width(), q.height());
          if (canvas.rect().contains(s)) p.drawImage(q, canvas, s);
        }
        p.setPen(line);
        p.drawLine(q.right() + 1, q.top(), q.right() + 1, q.bottom() + 1);
        p.drawLine(q.left(), q.bottom() + 1, q.right() + 1, q.bottom() + 1);
        const std::string& t = grid_->Cell(c, r);
        if (!t.empty()) {
          p.setPen(text);
          const Qt::Alignment across = grid_->CentredText ? Qt::AlignHCenter : Qt::AlignLeft;
          p.drawText(q.adjusted(2, 0, -2, 0), across | Qt::AlignVCenter | Qt::TextSingleLine, ToQ(t));
        }
      }
    }
  }

 private:
  // The grid's cell edges (one-pixel lines between cells, as CellRect has them) and the columns
  // and rows that can show: the fixed ones and the scrolled ones inside the viewport.
  struct Edges {
    std::vector<int> X, Y;  // X[c] is column c's left edge, X[ColCount] the right end
    std::vector<int> Cols, Rows;
  };
  static std::vector<int> Starts(int count, const std::function<int(int)>& size) {
    std::vector<int> v(static_cast<size_t>(count) + 1, 0);
    for (int i = 0; i < count; ++i) v[static_cast<size_t>(i) + 1] = v[static_cast<size_t>(i)] + size(i) + 1;
    return v;
  }
  // The fixed indexes, then the scrolled ones whose span meets [scroll, scroll + extent).
  static std::vector<int> Shown(const std::vector<int>& edges, int fixed, int scroll, int extent) {
    const int count = static_cast<int>(edges.size()) - 1;
    fixed = std::clamp(fixed, 0, count);
    std::vector<int> out;
    for (int i = 0; i < fixed; ++i) out.push_back(i);
    const auto first = std::upper_bound(edges.begin() + fixed + 1, edges.end(), scroll) - edges.begin() - 1;
    const auto end = std::lower_bound(edges.begin() + fixed, edges.end() - 1, scroll + extent) - edges.begin();
    for (auto i = first; i < end; ++i) out.push_back(static_cast<int>(i));
    return out;
  }
  Edges MakeEdges() const {
    Edges e;
    e.X = Starts(grid_->ColCount, [this](int c) { return grid_->ColWidth(c); });
    e.Y = Starts(grid_->RowCount, [this](int r) { return grid_->RowHeight(r); });
    const int fx = grid_->FixedCols, fy = grid_->FixedRows;
    const int left = e.X[static_cast<size_t>(std::clamp(fx, 0, static_cast<int>(e.X.size()) - 1))];
    const int top = e.Y[static_cast<size_t>(std::clamp(fy, 0, static_cast<int>(e.Y.size()) - 1))];
    e.Cols = Shown(e.X, fx, horizontalScrollBar()->value() + left, std::max(0, viewport()->width() - left));
    e.Rows = Shown(e.Y, fy, verticalScrollBar()->value() + top, std::max(0, viewport()->height() - top));
    return e;
  }
  QRect OnScreen(const Edges& e, int col, int row) const {
    QRect q(e.X[static_cast<size_t>(col)], e.Y[static_cast<size_t>(row)], grid_->ColWidth(col), grid_->RowHeight(row));
    if (col >= grid_->FixedCols) q.translate(-horizontalScrollBar()->value(), 0);
    if (row >= grid_->FixedRows) q.translate(0, -verticalScrollBar()->value());
    return q;
  }

  QtBackend* backend_;
  TStringGrid* grid_;
};

class GridPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;
  TStringGrid* Grid() const { return static_cast<TStringGrid*>(control_); }

 protected:
  GridWidget* View() const { return static_cast<GridWidget*>(widget_.data()); }
  QWidget* MakeWidget(QWidget* parent) override {
    auto* g = new GridWidget(parent, backend_, Grid());
    Watch(g->viewport());
    return g;
  }
  void AfterPress(QWidget* w, QPoint) override {
    if (w != View()->viewport() || !lastPress_.has_value()) return;
    int c = 0, r = 0;
    if (!View()->CellAt(*lastPress_, c, r)) return;
    TStringGrid* g = Grid();
    g->SelectCell(c, r);
    // The program's draw handler learns which cell is selected when it draws it (the device list
    // keeps that cell for its double click). A double click can follow before the queued repaint,
    // so the newly selected cell is drawn now, as the window's paint between two clicks would.
    if (g->OnDrawCell && g->Col == c && g->Row == r) g->DrawCell(c, r);
  }
  bool MousePress(QWidget* w, QMouseEvent* e) override {
    lastPress_ = e->position().toPoint();
    return QtPeer::MousePress(w, e);
  }
  bool ClicksOnRelease() const override { return false; }  // selecting a cell clicks
  void ApplyAll() override {
    QtPeer::ApplyAll();
    View()->Relayout();
  }
  void Apply(PropId id) override {
    if (id == PropId::Cells || id == PropId::Selected) View()->viewport()->update();
    else if (id == PropId::RowCount || id == PropId::ColCount || id == PropId::Other) View()->Relayout();
    else QtPeer::Apply(id);
  }
  bool FillsBackground() const override { return true; }
  QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole TextRole() const override { return QPalette::Text; }

 private:
  std::optional<QPoint> lastPress_;
};

// ---- progress bar ----

class ProgressPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* p = new QProgressBar(parent);
    p->setTextVisible(false);
    return p;
  }
  void ApplyAll() override {
    Apply(PropId::Position);
    QtPeer::ApplyAll();
  }
  void Apply(PropId id) override {
    if (id == PropId::Min || id == PropId::Max || id == PropId::Position) {
      auto* p = static_cast<QProgressBar*>(widget_.data());
      auto* bar = static_cast<TProgressBar*>(control_);
      p->setRange(bar->Min, bar->Max);
      p->setValue(bar->Position);
    } else {
      QtPeer::Apply(id);
    }
  }
};

}  // namespace

std::unique_ptr<QtPeer> MakeComPeer(QtBackend* b, TControl* c) {
  if (dynamic_cast<TTreeView*>(c)) return std::make_unique<TreePeer>(b, c);
  if (dynamic_cast<TStatusBar*>(c)) return std::make_unique<StatusBarPeer>(b, c);
  if (dynamic_cast<TRichEdit*>(c)) return std::make_unique<RichEditPeer>(b, c);
  if (dynamic_cast<TStringGrid*>(c)) return std::make_unique<GridPeer>(b, c);
  if (dynamic_cast<TProgressBar*>(c)) return std::make_unique<ProgressPeer>(b, c);
  return nullptr;
}

}  // namespace vcl::qt
