// The port box after "COM Can't Open", in the real Qt window with the program's own Qt message box:
// the box still has the focus when the box closes, and the user's click into it must select the name
// shown, so that the name typed next replaces it instead of going in at the caret.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

#include "RealWindowRoute.h"
#include "SimProcess.h"
#include "blocks/WindowSimFixture.h"
#include "vcl/Buttons.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using apptest::SimProcess;
using polltest::PostWhen;

class PortBoxAfterError : public apptest::RealWindowRouteTest {
 protected:
  std::unique_ptr<vcl::DialogProvider> qtDialogs_;
  std::string boxText;  // the message box's text, as the user read it

  void SetUp() override {
    apptest::RealWindowRouteTest::SetUp();
    // No port of this machine joins the list when the box is entered.
    std::filesystem::create_directories(base_.Path() + "/sys/class/tty");
    std::filesystem::create_directories(base_.Path() + "/dev");
    F->SerialSysRoot = base_.Path() + "/sys";
    F->SerialDevRoot = base_.Path() + "/dev";
    qtDialogs_ = vcl::qt::MakeQtDialogs();
    vcl::Application->SetDialogs(qtDialogs_.get());
  }
  void TearDown() override {
    vcl::Application->SetDialogs(&dialogs_);
    apptest::RealWindowRouteTest::TearDown();
  }
  QLineEdit* PortEdit() const {
    auto* box = qobject_cast<QComboBox*>(WidgetOf("Combo_COM"));
    return box && box->isEditable() ? box->lineEdit() : nullptr;
  }
  // Once the message box is up, its text is read and its OK button clicked, as the user does.
  void ReadAndCloseTheMessageBox() {
    vcl::Application->Post([this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) {
        ReadAndCloseTheMessageBox();
        return;
      }
      boxText = box->text().toStdString();
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (ok) QTest::mouseClick(ok, Qt::LeftButton);
      else box->reject();
    });
  }
};

TEST_F(PortBoxAfterError, AClickIntoTheFocusedBoxSelectsSoTheTypedNameReplacesIt) {
  const std::string port = base_.Path() + "/ttyHV0";
  SimProcess sim({"--units", "1", "--link", port, "--quiet"});
  ASSERT_EQ(sim.Line(10000), port);
  auto* mode = F->Bind<vcl::TComboBox>("Combo_SelectMode");
  mode->SelectItem(mode->Items->IndexOf("Monitor"));
  QLineEdit* edit = PortEdit();
  ASSERT_NE(edit, nullptr);

  // A name that is no port, typed into the box, and ▶.
  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
  vcl::Application->ProcessMessages();
  QTest::keyClicks(edit, "ttyNOPE");
  ReadAndCloseTheMessageBox();
  ClickOnScreen("OpenPort");
  vcl::Application->ProcessMessages();
  EXPECT_EQ(boxText.rfind("COM Can't Open", 0), 0u) << boxText;
  ASSERT_TRUE(F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get());

  // The window manager activates the window again when the box is gone (the offscreen platform has
  // none to do it); the focus is back in the box, with the caret in the name and nothing selected.
  QWidget* window = vcl::qt::QtPeer::Of(F)->Widget();
  if (QApplication::activeWindow() != window) {
    window->activateWindow();
    QApplication::processEvents();
  }
  vcl::Application->ProcessMessages();
  QWidget* focused = QApplication::focusWidget();
  ASSERT_TRUE(focused == edit || focused == WidgetOf("Combo_COM")) << (focused ? focused->metaObject()->className() : "none");
  ASSERT_EQ(edit->text().toStdString(), "ttyNOPE");
  ASSERT_FALSE(edit->hasSelectedText());

  // A click into the box, then the right name typed and Enter.
  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() / 4, edit->height() / 2));
  vcl::Application->ProcessMessages();
  EXPECT_EQ(edit->selectedText().toStdString(), "ttyNOPE");
  QTest::keyClicks(edit, QString::fromStdString(port));
  QTest::keyClick(edit, Qt::Key_Return);
  vcl::Application->ProcessMessages();
  // A corrupted name would only bring the message box up again.
  ASSERT_EQ(F->Bind<vcl::TComboBox>("Combo_COM")->Text.Get(), port);

  // ▶ now opens that port and polls.
  bool polled = false;
  PostWhen([this] { return F->PollCycleRunning == 1; },
           [this, &polled] {
             polled = F->Link.SerialPort.IsOpen();
             ClickOnScreen("ClosePort");
           });
  ClickOnScreen("OpenPort");
  EXPECT_TRUE(polled);
  EXPECT_EQ(boxText.rfind("COM Can't Open", 0), 0u);
  EXPECT_FALSE(F->Link.SerialPort.IsOpen());
}

}  // namespace
