#pragma once
// Peers of controls drawn as input fields (edits, memos, lists, trees, the log view).
#include <QMetaObject>

#include <functional>
#include <utility>

#include "vcl/qt/QtBackend.h"

namespace vcl::qt {

class QtFieldPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  // Color fills the field's base and Font->Color is its text; the widget gets the mouse after the
  // component (caret, selection, scrolling).
  bool FillsBackground() const override { return true; }
  QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole TextRole() const override { return QPalette::Text; }
  bool PassesMouse(QObject*) const override { return true; }

  // Lists, trees and logs are filled item by item: the widget follows once, after the handler.
  // The sync clears syncQueued_ itself, so a direct call also counts.
  void QueueSync(std::function<void()> sync) {
    if (syncQueued_) return;
    syncQueued_ = true;
    QMetaObject::invokeMethod(this, std::move(sync), Qt::QueuedConnection);
  }

  bool syncQueued_ = false;
};

}  // namespace vcl::qt
