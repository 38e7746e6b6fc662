// The README's route without hardware, followed in the real Qt window: helvion-sim started as the README
// says, the monitor mode chosen, the path it prints typed into the port box as a user types it (a click
// into the box, the keys, Enter), the start button and the scan button clicked on screen, until the
// simulated inverter's values show; then the Engineer mode, the Config page with the level-1 code and
// one setting typed and read back, its write seen in the simulator's output. The window is kept as a
// picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RealWindowRoute.h"
#include "ScreenshotSupport.h"
#include "SimProcess.h"
#include "AppFixture.h"
#include "app/TreeImages.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/Clock.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"


namespace {

namespace fs = std::filesystem;
using polltest::PostWhen;

using apptest::SimProcess;

class NoHardwareRoute : public apptest::RealWindowRouteTest {
 protected:
  // What the steps saw; members, so a step still queued after a failure finds them.
  bool scanned = false;
  std::string shown, idPanel;
  QColor LabelColour(const char* name) const {
    auto* l = qobject_cast<QLabel*>(WidgetOf(name));
    return l ? l->palette().color(QPalette::WindowText) : QColor();
  }
  // The machine's port list as the user in the issue had it: one serial port, ttyS0, which the box
  // shows first once the user enters it.
  void OneSerialPort() {
    const fs::path tty = fs::path(base_.Path()) / "sys/class/tty/ttyS0";
    fs::create_directories(tty / "device/driver");
    std::ofstream(tty / "type") << "4\n";
    fs::create_directories(fs::path(base_.Path()) / "dev");
    F->SerialSysRoot = base_.Path() + "/sys";
    F->SerialDevRoot = base_.Path() + "/dev";
  }
  // README step 3 as a user does it: a click into the port box, the path typed key by key, Enter.
  void TypePortPath(const std::string& path) {
    auto* box = qobject_cast<QComboBox*>(WidgetOf("Combo_COM"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEditable());
    QLineEdit* edit = box->lineEdit();
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    vcl::Application->ProcessMessages();
    // Entering the box listed the ports and showed the first; the click left that text selected.
    EXPECT_EQ(box->currentText().toStdString(), "ttyS0");
    EXPECT_EQ(edit->selectedText().toStdString(), "ttyS0");
    QTest::keyClicks(edit, QString::fromStdString(path));
    QTest::keyClick(edit, Qt::Key_Return);
    vcl::Application->ProcessMessages();
    EXPECT_EQ(box->currentText().toStdString(), path);
    EXPECT_EQ(F->Bind<vcl::TComboBox>("Combo_COM")->Text.Get(), path);
  }
  // A click on a tab of the page control, where the user clicks it.
  void ClickTab(const std::string& caption) {
    QTabBar* bar = WidgetOf("PageControl") ? WidgetOf("PageControl")->findChild<QTabBar*>() : nullptr;
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < bar->count(); ++i)
      if (bar->tabText(i).toStdString() == caption && bar->isTabVisible(i)) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
        return;
      }
    ADD_FAILURE() << "no tab " << caption;
  }
  // A value typed into an edit on screen and taken with Enter.
  void TypeInto(const char* name, const std::string& text) {
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(name));
    ASSERT_NE(edit, nullptr) << name;
    ASSERT_TRUE(edit->isVisible()) << name;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    QTest::keyClicks(edit, QString::fromStdString(text));
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void Shoot(const char* name) {
    vcl::Application->ProcessMessages();
    const fs::path dir = HELVION_BINARY_DIR "/artifacts";
    fs::create_directories(dir);
    const fs::path file = dir / name;
    fs::remove(file);
    EXPECT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(F, file.string()));
    EXPECT_GT(fs::file_size(file), 1000u);
  }
};

TEST_F(NoHardwareRoute, FromStartingTheSimulatorToValuesOnScreen) {
  // 1. Start the simulator; it prints the path to type.
  const std::string link = base_.Path() + "/ttyHV0";
  SimProcess sim({"--units", "1", "--link", link});
  const std::string path = sim.Line(10000);
  ASSERT_EQ(path, link);
  EXPECT_NE(sim.Line(2000).find("Type " + link), std::string::npos);

  // 2. Choose the monitor mode "Monitor".
  ChooseMonitorMode();

  // 3. Click into the port box, type the path and press Enter.
  OneSerialPort();
  TypePortPath(path);

  // 4. Start communication; 5. set End ID to 1 and click Scan; the values appear.
  const int64_t deadline = vcl::GetClock().MonotonicMs() + 30000;
  auto late = [deadline] { return vcl::GetClock().MonotonicMs() > deadline; };
  PostWhen([this, late] { return F->PollCycleRunning == 1 || late(); },
           [this] {
             ScanToId1();
             scanned = true;
           });
  PostWhen([this, late, &sim] { sim.Drain(); return LabelShows("Label_ZantorSN") == "SIM001" || late(); },
           [this] {
             shown = LabelShows("Label_ZantorSN");
             idPanel = F->StatusBar->PanelText(0);
             Shoot("no-hardware-route.png");  // the tree's widget catches up with its nodes first
             ClickOnScreen("ClosePort");
           });
  ClickOnScreen("OpenPort");

  EXPECT_TRUE(scanned);
  EXPECT_EQ(shown, "SIM001");
  EXPECT_EQ(idPanel, "ID: 1");  // the inverter polled, not the last ID the scan probed
  EXPECT_EQ(LabelShows("Label_ModelName"), "HV-SIM-10K");
  EXPECT_FALSE(F->Link.SerialPort.IsOpen());
  EXPECT_TRUE(dialogs_.Records().empty()) << dialogs_.Records().front().text;

  // The tree shows the inverter found, marked as the current one by its picture.
  auto* tree = qobject_cast<QTreeWidget*>(WidgetOf("TreeView"));
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree->topLevelItem(0);
  EXPECT_EQ(root->text(0).toStdString(), "Inverters");
  EXPECT_FALSE(root->icon(0).isNull());
  ASSERT_EQ(root->childCount(), 1);
  QTreeWidgetItem* node = root->child(0);
  EXPECT_EQ(node->text(0).toStdString(), "ID:001");
  ASSERT_FALSE(node->icon(0).isNull());
  const QImage onScreen = node->icon(0).pixmap(TreeImageSize, TreeImageSize).toImage();
  const QImage current = vcl::qt::ToQImage(*F->ImageList->Image(TreeImageCurrent), true);
  EXPECT_EQ(onScreen.convertToFormat(QImage::Format_ARGB32), current.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(NoHardwareRoute, EngineerWritesOneSettingAndReadsItBack) {
  // README steps 1 to 4.
  const std::string link = base_.Path() + "/ttyHV0";
  SimProcess sim({"--units", "1", "--link", link});
  const std::string path = sim.Line(10000);
  ASSERT_EQ(path, link);
  auto* mode = F->Bind<vcl::TComboBox>("Combo_SelectMode");
  ASSERT_GE(mode->Items->IndexOf("Monitor"), 0);
  ASSERT_GE(mode->Items->IndexOf("Engineer"), 0);
  mode->SelectItem(mode->Items->IndexOf("Monitor"));
  OneSerialPort();
  TypePortPath(path);

  const int64_t deadline = vcl::GetClock().MonotonicMs() + 60000;
  auto late = [deadline] { return vcl::GetClock().MonotonicMs() > deadline; };
  auto until = [&sim, late](std::function<bool()> cond) {
    return [&sim, late, cond] {
      sim.Drain();
      return cond() || late();
    };
  };
  bool typed = false, readBack = false;
  std::string pending, pendingColour;
  PostWhen(until([this] { return F->PollCycleRunning == 1; }), [this] {
    ScanToId1();
  });
  // 5. Choose "Engineer", open Config with the level-1 code of a fresh installation.
  PostWhen(until([this] { return LabelShows("Label_ZantorSN") == "SIM001"; }), [this, mode] {
    mode->SelectItem(mode->Items->IndexOf("Engineer"));
    dialogs_.PushText("1357");
    ClickTab("Config");
  });
  // Once the Uac Protection panel shows the simulator's value, type 253 beside "U High Off:".
  PostWhen(until([this] {
             const std::string v = LabelShows("Label_UHighOFF");
             return v != "<not shown>" && v != "??" && LabelColour("Label_UHighOFF") == QColor(Qt::blue);
           }),
           [&, this] {
             TypeInto("Edit_UHighOFF", "253");
             typed = true;
             pending = LabelShows("Label_UHighOFF");
             pendingColour = LabelColour("Label_UHighOFF").name().toStdString();
           });
  PostWhen(until([&, this] {
             return typed && LabelShows("Label_UHighOFF") == "253.0 V" &&
                    LabelColour("Label_UHighOFF") == QColor(Qt::blue);
           }),
           [&, this] {
             readBack = LabelShows("Label_UHighOFF") == "253.0 V";
             Shoot("no-hardware-route-write.png");
             ClickOnScreen("ClosePort");
           });
  ClickOnScreen("OpenPort");
  sim.Drain();

  EXPECT_FALSE(F->Link.SerialPort.IsOpen());
  EXPECT_EQ(mode->Text.Get(), "Engineer");
  EXPECT_EQ(F->CommandLocked, 0);
  ASSERT_TRUE(typed) << "the Config page never showed the Uac Protection value";
  EXPECT_EQ(pendingColour, QColor(Qt::red).name().toStdString()) << pending;  // waiting to be written
  EXPECT_TRUE(readBack) << LabelShows("Label_UHighOFF");
  EXPECT_TRUE(dialogs_.Messages().empty()) << dialogs_.Messages().front();
  // The simulator printed the write as the README quotes it: function 6 to unit 1, register 33552
  // (0x830F on the wire) := 2530.
  bool written = false;
  for (const std::string& line : sim.Printed())
    if (line.rfind("modbus-rtu unit 1 fc 6: 01 06 83 0F 09 E2", 0) == 0) written = true;
  EXPECT_TRUE(written) << sim.Printed().size() << " lines printed";
}

}  // namespace
