// The Qt dialogs of the program (message boxes, the input box, the exception box) are wide enough for
// the window frame to show their whole title, however short their text.
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>

#include "QtFixture.h"
#include "vcl/qt/QtRuntime.h"

using namespace vcl;
using qttest::QtBackend;

namespace {

struct Seen {
  QString title;
  int width = 0;
  bool masked = false;
};

// Looks at the modal dialog once it is on screen, then cancels it as a user closing it would.
void InspectAndClose(std::shared_ptr<Seen> seen) {
  Application->Post([seen] {
    QWidget* w = QApplication::activeModalWidget();
    auto* dlg = qobject_cast<QDialog*>(w);
    if (!dlg || !dlg->isVisible()) {
      InspectAndClose(seen);
      return;
    }
    seen->title = dlg->windowTitle();
    seen->width = dlg->width();
    if (auto* edit = dlg->findChild<QLineEdit*>()) seen->masked = edit->echoMode() == QLineEdit::Password;
    dlg->reject();
  });
}

// What a title bar needs: the title in a bold face, plus room for the frame's icon and buttons.
int TitleNeeds(const QString& title) {
  QFont f = QApplication::font();
  f.setBold(true);
  return QFontMetrics(f).horizontalAdvance(title) + 100;
}

TEST_F(QtBackend, DialogsAreWideEnoughForTheirTitles) {
  std::unique_ptr<DialogProvider> qtDialogs = qt::MakeQtDialogs();
  const std::string title = Application->Title;
  Application->Title = "Helvion V7.1";
  Application->SetDialogs(qtDialogs.get());
  ShowForm();
  struct Case {
    const char* what;
    const char* title;
    std::function<void()> open;
    bool masked;
  };
  const Case cases[] = {
      {"message", "Helvion V7.1", [] { Application->MessageBox("Password Error", "Helvion V7.1", MB_OK); }, false},
      {"question", "Warning",
       [] { Application->MessageBox("Are you sure to change protocol?", "Warning", MB_YESNO); }, false},
      {"input box", "Input Password Please",
       [] {
         std::string value = "Password";
         EXPECT_FALSE(Application->Dialogs().InputQuery("Input Password Please", "", value, true));
         EXPECT_EQ(value, "Password");  // cancelled: unchanged
       },
       true},
      {"long title", "Please Select a Hvx Folder and more words in a long title",
       [] { Application->MessageBox("x", "Please Select a Hvx Folder and more words in a long title", MB_OK); },
       false},
      {"exception", "Helvion V7.1", [] { Application->Dialogs().ShowException("Invalid number"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto seen = std::make_shared<Seen>();
    InspectAndClose(seen);
    c.open();
    EXPECT_EQ(seen->title.toStdString(), c.title);
    EXPECT_GE(seen->width, TitleNeeds(seen->title)) << seen->title.toStdString();
    EXPECT_EQ(seen->masked, c.masked);
  }
  Application->SetDialogs(&dialogs);
  Application->Title = title;
}

}  // namespace
