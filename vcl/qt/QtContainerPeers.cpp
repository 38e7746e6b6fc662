// Peers of the containers: forms, scroll boxes, page controls and their tab sheets.
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include "vcl/ComCtrls.h"
#include "vcl/qt/QtBackend.h"

namespace vcl::qt {

namespace {

// ---- scroll box ----

// The children live in the scroll area's content widget at their position plus the scroll position,
// because the component shifts its children when it scrolls, as the library does.
class ScrollBoxPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;
  TScrollBox* Box() const { return static_cast<TScrollBox*>(control_); }
  QWidget* Container() const override { return content_; }
  // TargetRect adds this offset to each child's Left/Top. Scrolled to 40, the component has moved
  // a child from Left 10 to -30, and -30 + 40 puts it back at x 10 in the content widget; the
  // scroll area then shows the scrolled view.
  QPoint ChildOffset() const override {
    return QPoint(Box()->HorzScrollBar->Position(), Box()->VertScrollBar->Position());
  }
  void ChildGeometryChanged() override {
    // Only one UpdateExtent is pending at a time; UpdateExtent clears the flag first, so a change
    // after it runs queues a new measurement.
    if (extentQueued_) return;
    extentQueued_ = true;
    // Children move in batches (a layout, a scroll): the extent is measured once afterwards.
    QMetaObject::invokeMethod(this, [this] { UpdateExtent(); }, Qt::QueuedConnection);
  }

 protected:
  // widget_ is always the QScrollArea made by MakeWidget.
  QScrollArea* Area() const { return static_cast<QScrollArea*>(widget_.data()); }
  // The content widget is not resized by the area, so its size is the scroll range that
  // UpdateExtent sets; it stays 0x0 until the first measurement. The viewport and the content
  // widget are both watched, so mouse events on either reach this peer's filter.
  QWidget* MakeWidget(QWidget* parent) override {
    auto* a = new QScrollArea(parent);
    a->setWidgetResizable(false);
    content_ = new QWidget();
    content_->setAutoFillBackground(true);
    content_->resize(0, 0);
    a->setWidget(content_);
    a->viewport()->setBackgroundRole(QPalette::Window);
    Watch(a->viewport());
    Watch(content_);
    for (QScrollBar* bar : {a->horizontalScrollBar(), a->verticalScrollBar()}) {
      const bool horizontal = bar == a->horizontalScrollBar();
      QObject::connect(bar, &QScrollBar::valueChanged, this, [this, horizontal](int v) {
        // syncing_ stops the echo: when SyncBars moves a bar from the component's position,
        // valueChanged fires here and must not write that value back.
        if (syncing_ || backend_->InTeardown()) return;
        // The user scrolled: the component's scroll position (and so its children's places) follows.
        syncing_ = true;
        backend_->Dispatch([&] { (horizontal ? Box()->HorzScrollBar : Box()->VertScrollBar)->SetPosition(v); });
        syncing_ = false;
      });
    }
    return a;
  }
  bool FillsBackground() const override { return true; }
  // After the base properties, the extent is measured once the queued call runs.
  void ApplyAll() override {
    QtPeer::ApplyAll();
    ChildGeometryChanged();
  }
  // A scroll position change only moves the bars. A size change goes through the base geometry and
  // then re-measures the extent.
  void Apply(PropId id) override {
    if (id == PropId::ScrollPos) {
      SyncBars();
    } else {
      QtPeer::Apply(id);
      if (id == PropId::Width || id == PropId::Height) ChildGeometryChanged();
    }
  }
  // The content is sized to the component's scroll ranges, but never below 1x1: ranges of 800 and
  // 0 give an 800x1 content widget. The old syncing_ is restored rather than cleared, so a
  // measurement inside another sync keeps that sync's flag.
  void UpdateExtent() {
    extentQueued_ = false;
    if (!widget_ || !content_) return;
    const QSize size(std::max(Box()->HorzScrollBar->Range(), 1), std::max(Box()->VertScrollBar->Range(), 1));
    if (content_->size() != size) content_->resize(size);
    const bool was = syncing_;
    syncing_ = true;
    SyncBars();
    syncing_ = was;
  }
  // A bar is set only when its value differs, so unchanged positions emit no valueChanged.
  void SyncBars() {
    QScrollBar* h = Area()->horizontalScrollBar();
    QScrollBar* v = Area()->verticalScrollBar();
    if (h->value() != Box()->HorzScrollBar->Position()) h->setValue(Box()->HorzScrollBar->Position());
    if (v->value() != Box()->VertScrollBar->Position()) v->setValue(Box()->VertScrollBar->Position());
  }

 private:
  // The pointer becomes null once Qt deletes the content widget, which the queued UpdateExtent
  // checks for.
  QPointer<QWidget> content_;
  bool extentQueued_ = false;
};

// ---- page control and tab sheets ----

constexpr int kTabHeight = 24;  // where the component places its sheets

// Draws the page frame below the tabs: light on the top and left, dark on the bottom and right.
class PageWidget : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The frame starts 2 pixels above kTabHeight so the tab bar covers its top line. In a 200x150
    // widget it runs from y 22 to 149 and from x 0 to 199.
    const QRect r = rect().adjusted(0, kTabHeight - 2, -1, -1);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.topLeft(), r.topRight());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
};

// Shows a QTabBar across the top of the page control. The sheets are component controls placed by
// the component itself.
class PageControlPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;
  TPageControl* Pages() const { return static_cast<TPageControl*>(control_); }

  // Tabs follow the sheets: one per sheet, hidden where the sheet's tab is, the active one current.
  void SyncTabs() {
    if (!widget_ || !bar_) return;
    // The old syncing_ is saved and set, so the currentChanged signals from adding, removing or
    // selecting tabs here are not taken as the user's choice.
    const bool was = syncing_;
    syncing_ = true;
    TPageControl* pc = Pages();
    while (bar_->count() > pc->PageCount()) bar_->removeTab(bar_->count() - 1);
    while (bar_->count() < pc->PageCount()) bar_->addTab(QString());
    // Text and visibility are set only when they differ, which avoids needless relayouts of the
    // bar.
    for (int i = 0; i < pc->PageCount(); ++i) {
      TTabSheet* s = pc->Pages(i);
      const QString text = ToQ(s->Caption);  // tabs take "&" as the library does
      if (bar_->tabText(i) != text) bar_->setTabText(i, text);
      if (bar_->isTabVisible(i) != s->TabVisible.Get()) bar_->setTabVisible(i, s->TabVisible);
    }
    const int active = pc->ActivePageIndex();
    // The active sheet becomes current only if its tab is visible. With a hidden active sheet, the
    // bar keeps its current tab.
    if (active >= 0 && bar_->isTabVisible(active) && bar_->currentIndex() != active) bar_->setCurrentIndex(active);
    // The bar is shown only when the component reports a tab index or a visible tab at position 0.
    bar_->setVisible(pc->TabIndex() >= 0 || pc->VisibleTab(0));
    syncing_ = was;
  }

 protected:
  // The tab bar is a child of the page widget and is watched, so presses on it reach AfterPress.
  // It draws no base line, does not stretch its tabs, never elides their text, and scrolls when
  // the tabs overflow.
  QWidget* MakeWidget(QWidget* parent) override {
    auto* w = new PageWidget(parent);
    bar_ = new QTabBar(w);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setElideMode(Qt::ElideNone);
    bar_->setUsesScrollButtons(true);
    Watch(bar_);
    QObject::connect(bar_, &QTabBar::currentChanged, this, [this](int i) {
      // i is -1 when the bar becomes empty.
      if (syncing_ || backend_->InTeardown() || i < 0) return;
      // Keyboard changes of the tab: the component decides, the bar shows its decision.
      QPointer<QtPeer> self(this);
      const int vis = VisibleIndexOf(i);
      backend_->Dispatch([&] { Pages()->SelectTab(vis); });
      if (self) SyncTabs();
    });
    return w;
  }
  // Turns a bar index into a count of the visible sheets before it. With sheets visible, hidden
  // and visible, tab 2 gives 1.
  int VisibleIndexOf(int tab) const {
    int n = 0;
    for (int i = 0; i < tab && i < Pages()->PageCount(); ++i)
      if (Pages()->Pages(i)->TabVisible) ++n;
    return n;
  }
  // p is in the page widget's coordinates and is mapped into the bar's. A press outside every tab
  // selects nothing.
  void AfterPress(QWidget* w, QPoint p) override {
    if (w != bar_) return;
    const int tab = bar_->tabAt(bar_->mapFrom(widget_.data(), p));
    if (tab < 0) return;
    QPointer<QtPeer> self(this);
    Pages()->SelectTab(VisibleIndexOf(tab));
    if (self) SyncTabs();
  }
  bool ClicksOnRelease() const override { return false; }
  bool FillsBackground() const override { return true; }
  void ApplyAll() override {
    QtPeer::ApplyAll();
    SyncTabs();
  }
  // The bar spans the control's width at the top, kTabHeight tall, and a negative width is clamped
  // to 0.
  void ApplyGeometry() override {
    QtPeer::ApplyGeometry();
    if (bar_) bar_->setGeometry(0, 0, std::max(0, control_->Width.Get()), kTabHeight);
  }
  // Sheet, visibility and active page changes rebuild the tabs instead of going to the base Apply.
  void Apply(PropId id) override {
    if (id == PropId::Items || id == PropId::TabVisible || id == PropId::ActivePage) SyncTabs();
    else QtPeer::Apply(id);
  }

 private:
  QPointer<QTabBar> bar_;
};

// A sheet's caption and tab visibility live on its page control's bar, so those changes are
// forwarded to that control's peer.
class TabSheetPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  QWidget* MakeWidget(QWidget* parent) override { return new QWidget(parent); }
  bool FillsBackground() const override { return true; }
  void ApplyCaption() override { SyncOwner(); }
  void Apply(PropId id) override {
    if (id == PropId::TabVisible || id == PropId::PageControl) SyncOwner();
    if (id != PropId::TabVisible && id != PropId::PageControl) QtPeer::Apply(id);
  }
  void SyncOwner() {
    auto* sheet = static_cast<TTabSheet*>(control_);
    // Nothing happens when the sheet has no page control or that control has no page control peer.
    if (auto* p = dynamic_cast<PageControlPeer*>(Of(sheet->PageControl.Get()))) p->SyncTabs();
  }
};

}  // namespace

// Returns null for any control that is none of these four kinds.
std::unique_ptr<QtPeer> MakeContainerPeer(QtBackend* b, TControl* c) {
  if (dynamic_cast<TForm*>(c)) return std::make_unique<QtFormPeer>(b, c);
  if (dynamic_cast<TScrollBox*>(c)) return std::make_unique<ScrollBoxPeer>(b, c);
  if (dynamic_cast<TPageControl*>(c)) return std::make_unique<PageControlPeer>(b, c);
  if (dynamic_cast<TTabSheet*>(c)) return std::make_unique<TabSheetPeer>(b, c);
  return nullptr;
}

}  // namespace vcl::qt
