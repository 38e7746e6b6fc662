// The inverter tree in the real Qt window: two inverters of the test inverter found by a scan, the
// second one double-clicked with the mouse on its row; the pictures on screen follow the current one
// and the Main page shows its values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ScreenshotSupport.h"
#include "app/TreeImages.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/TestInverter.h"
#include "vcl/Buttons.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

namespace fs = std::filesystem;
using polltest::PostWhen;

class TreeOnScreen : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() {
    Qt = screenshot::StartQt();
  }
  static void TearDownTestSuite() { Qt.reset(); }

  apptest::TempFolder Base;
  bool clicked = false;  // a member, so a step still queued after a failure finds it

  void AfterPtyOpen() override {
    Sim.RemoveUnit(1);
    sim::TestInverterOptions options;
    options.Units = {2, 5};
    ASSERT_EQ(sim::SetUpTestInverter(Sim, Path, options), "");
  }
  void SetUp() override {
    fs::copy(HELVION_SOURCE_DIR "/data", Base.Path(), fs::copy_options::recursive);
    BaseFolderAtStart = Base.Path();
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    F->UseSingleInstance = false;
    F->Show();
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    BaseFolderAtStart.clear();
    Installation() = InstallationSettings{};
  }

  // Runs `action` in the first pump at which `cond` holds; after many pumps it closes the port instead,
  // so a broken path fails rather than polling for ever.
  void When(std::function<bool()> cond, std::function<void()> action) {
    auto pumps = std::make_shared<int>(0);
    PostWhen([cond, pumps] { return cond() || ++*pumps > 20000; }, [this, cond, action] {
      if (cond()) action();
      else F->Bind<vcl::TSpeedButton>("ClosePort")->Click();
    });
  }
  QTreeWidget* Tree() const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F->TreeView);
    return p ? qobject_cast<QTreeWidget*>(p->Widget()) : nullptr;
  }
  std::string SerialShown() const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F->Bind<vcl::TLabel>("Label_ZantorSN"));
    auto* l = p ? qobject_cast<QLabel*>(p->Widget()) : nullptr;
    return l && l->isVisible() ? l->text().toStdString() : "<not shown>";
  }
  // A double click with the mouse on a row of the tree, as Qt delivers it.
  void DoubleClickRow(QTreeWidgetItem* item) {
    QTreeWidget* t = Tree();
    QWidget* vp = t->viewport();
    const QPointF c = QRectF(t->visualItemRect(item)).center();
    const QPointF g = vp->mapToGlobal(c);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                      QEvent::MouseButtonRelease}) {
      const bool down = type != QEvent::MouseButtonRelease;
      QMouseEvent e(type, c, g, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(vp, &e);
    }
  }
  // The picture an item shows, as an image to compare with the list's.
  static QImage Shown(QTreeWidgetItem* item) {
    return item->icon(0).pixmap(TreeImageSize, TreeImageSize).toImage().convertToFormat(QImage::Format_ARGB32);
  }
  QImage Picture(int index) const {
    return vcl::qt::ToQImage(*F->ImageList->Image(index), true).convertToFormat(QImage::Format_ARGB32);
  }
};

TEST_F(TreeOnScreen, DoubleClickingARowMakesThatInverterCurrent) {
  auto* mode = F->Bind<vcl::TComboBox>("Combo_SelectMode");
  mode->SelectItem(mode->Items->IndexOf("Monitor"));
  auto* com = F->Bind<vcl::TComboBox>("Combo_COM");
  com->SetFocus();
  com->TypeText(Path);
  com->KeyDown(vcl::VK_RETURN);
  F->Edit_EndID->Text = "6";

  When([this] { return F->PollCycleRunning == 1; }, [this] { F->Btn_ScanID->Click(); });
  When([this] { return SerialShown() == "SIM002"; },
           [this] {
             vcl::Application->ProcessMessages();
             QTreeWidgetItem* root = Tree()->topLevelItem(0);
             ASSERT_EQ(root->childCount(), 2);
             EXPECT_EQ(Shown(root->child(0)), Picture(TreeImageCurrent));
             EXPECT_EQ(Shown(root->child(1)), Picture(TreeImageInverter));
             DoubleClickRow(root->child(1));
             clicked = true;
           });
  When([this] { return clicked && SerialShown() == "SIM005"; },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  vcl::Application->ProcessMessages();

  EXPECT_EQ(F->Link.CurrentSlaveId, 5);
  QTreeWidgetItem* root = Tree()->topLevelItem(0);
  ASSERT_EQ(root->childCount(), 2);
  EXPECT_EQ(root->child(1)->text(0).toStdString(), "ID:005");
  EXPECT_EQ(Shown(root), Picture(TreeImageBus));
  EXPECT_EQ(Shown(root->child(0)), Picture(TreeImageInverter));
  EXPECT_EQ(Shown(root->child(1)), Picture(TreeImageCurrent));
  EXPECT_TRUE(Dialogs.Messages().empty());
}

}  // namespace
