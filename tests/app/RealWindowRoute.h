#pragma once
// The real window under Qt, on a copy of the shipped base folder, with the real clock: for the tests
// that follow the README's routes against helvion-sim, another process that answers in real time.
// (A test may keep the virtual clock where its peer follows the requests, not the time.)
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "ScreenshotSupport.h"
#include "app/FormMessage.h"
#include "common/InstallationSettings.h"
#include "vcl/Clock.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace apptest {

// A port on 127.0.0.1 that nothing listens on: the system hands one out, and it is given back.
inline std::string FreeLocalPort() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    if (fd >= 0) close(fd);
    return "";
  }
  close(fd);
  return std::to_string(ntohs(addr.sin_port));
}

class RealWindowRouteTest : public MainWindowTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  vcl::RealClock real_;
  std::unique_ptr<vcl::ScopedClock> useReal_;
  TempFolder base_;
  vcl::ScriptedDialogs dialogs_;
  TForm_Main* F = nullptr;

  // The window's waits on the real clock; a test against a peer that follows the tool's requests
  // rather than the time may keep the fixture's virtual clock instead.
  virtual bool RealTime() const { return true; }
  // What the installer does to the base folder before the program starts (the window reads
  // Installation() as the program's start left it).
  virtual void BeforeWindow() {}

  void SetUp() override {
    MainWindowTest::SetUp();
    if (RealTime()) useReal_ = std::make_unique<vcl::ScopedClock>(&real_);
    std::filesystem::copy(HELVION_SOURCE_DIR "/data", base_.Path(), std::filesystem::copy_options::recursive);
    // Only 127.0.0.1 is ever dialled, as the README has the installer set it.
    std::ofstream(base_.Path() + "/profile/Installation.ini", std::ios::app) << "\nWifiModuleAddress=127.0.0.1\n";
    BaseFolderAtStart = base_.Path();
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = "127.0.0.1";
    BeforeWindow();
    vcl::Application->SetDialogs(&dialogs_);
    F = MakeWindow();
    F->UseSingleInstance = false;
    F->Show();
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    if (F) {
      F->Link.SerialPort.Close();
      F->Link.TcpClient.Cleanup();
    }
    vcl::Application->ProcessMessages();
    MainWindowTest::TearDown();
    vcl::Application->SetDialogs(nullptr);
    BaseFolderAtStart.clear();
    Installation() = InstallationSettings{};
    useReal_.reset();
  }

  void ChooseMonitorMode() {
    auto* mode = F->Bind<vcl::TComboBox>("Combo_SelectMode");
    const int monitor = mode->Items->IndexOf("Monitor");
    ASSERT_GE(monitor, 0);
    mode->SelectItem(monitor);
  }
  // The port typed into the emptied box and taken with Enter.
  void TypePort(const std::string& path) {
    auto* com = F->Bind<vcl::TComboBox>("Combo_COM");
    com->SetFocus();
    com->Text = "";
    com->TypeText(path);
    com->KeyDown(vcl::VK_RETURN);
    vcl::Application->ProcessMessages();
  }
  // End ID 1 typed and Scan clicked, as a user finds the one inverter on the bus.
  void ScanToId1() {
    F->Edit_EndID->SetFocus();
    F->Edit_EndID->Text = "";
    F->Edit_EndID->TypeText("1");
    F->TreeView->SetFocus();
    ClickOnScreen("Btn_ScanID");
  }
  // A step's wait for the window has passed its deadline (on the clock the window runs on).
  bool Late(int64_t deadline) const { return vcl::GetClock().MonotonicMs() > deadline; }
  QWidget* WidgetOf(const char* name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F->Bind<vcl::TControl>(name));
    return p ? p->Widget() : nullptr;
  }
  // A left click in the middle of the control's widget, as the mouse gives it.
  void ClickOnScreen(const char* name) {
    QWidget* w = WidgetOf(name);
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(w->isVisible()) << name;
    screenshot::ClickMiddle(w);
  }
  std::string LabelShows(const char* name) const {
    auto* l = qobject_cast<QLabel*>(WidgetOf(name));
    return l && l->isVisible() ? l->text().toStdString() : "<not shown>";
  }
};

// A route that ends in the upgrade's result dialog: the user reads both its lines and closes it with
// the mouse; the window is given a size that shows the whole Upgrade page.
class ResultDialogRouteTest : public RealWindowRouteTest {
 protected:
  std::unique_ptr<TForm_Message> Message;
  std::vector<std::string> Seen;  // both lines of each result dialog, as the screen shows them

  // When the dialog comes up, and once the user has read it (before the click that closes it).
  virtual void DialogShown() {}
  virtual void DialogRead() {}

  void SetUp() override {
    RealWindowRouteTest::SetUp();
    if (HasFatalFailure()) return;
    Message = std::make_unique<TForm_Message>(nullptr);
    Form_Message = Message.get();
    Message->OnShow = [this](vcl::TObject*) {
      DialogShown();
      vcl::Application->Post([this] {
        vcl::Application->ProcessMessages();
        Seen.push_back(screenshot::LabelShows(Message.get(), "Label1") + " / " +
                       screenshot::LabelShows(Message.get(), "Label2"));
        DialogRead();
        screenshot::ClickMiddle(screenshot::WidgetOf(Message.get(), "BitBtn1"));
        if (Message->Visible.Get()) {
          ADD_FAILURE() << "the mouse did not close the result dialog";
          Message->BitBtn1->UserClick();
        }
      });
    };
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    if (F) {
      F->Link.SerialPort.Close();
      F->Link.TcpClient.Cleanup();
    }
    Form_Message = nullptr;
    Message.reset();
    RealWindowRouteTest::TearDown();
  }
};

}  // namespace apptest
