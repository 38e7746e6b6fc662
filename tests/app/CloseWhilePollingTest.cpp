// Closing the real Qt window while the poll cycle runs against the test inverter: the close runs at
// once inside the cycle's message pump, the cycle ends after the block in progress, the link closes,
// the state file (and in design mode the profile) is saved, and the window is gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenshotSupport.h"
#include "app/Startup.h"
#include "blocks/WindowSimFixture.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

namespace fs = std::filesystem;
using polltest::IdentificationWords;
using polltest::PostWhen;

constexpr size_t kRequestsPerPass = 5;  // the identity block of a SunSpec model

class CloseWhilePolling : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() {
    Qt = screenshot::StartQt();
  }
  static void TearDownTestSuite() { Qt.reset(); }

  apptest::TempFolder base_;

  void SetUp() override {
    WindowSimTest::SetUp();
    fs::copy(HELVION_SOURCE_DIR "/data", base_.Path(), fs::copy_options::recursive);
    // The mode "Test" of ReadyToOpen, with a profile of its own.
    fs::create_directories(base_.Path() + "/Test");
    fs::copy_file(base_.Path() + "/Monitor/MonitorSet.ZRV", base_.Path() + "/Test/MonitorSet.ZRV");
    BaseFolderAtStart = base_.Path();
    SetWords(false, 802, {5});
    SetWords(true, 40963, IdentificationWords());
    SetWords(false, 44032, TextWords("SUNSPEC-8K-1PH", 8));
    SetWords(false, 25338, {0x3107});
    SetWords(false, 60673, {0x0102});
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    BaseFolderAtStart.clear();
  }

  // The window shown with the Main page and its identity panel, over the test's base folder.
  void ShowMainPage() {
    F->Show();
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    F->Group_Version->Height = F->Group_Version->Tag;
    F->Group_Version->Visible = true;
    vcl::Application->ProcessMessages();
    QApplication::setActiveWindow(Window());
    vcl::Application->ProcessMessages();
  }

  QWidget* Window() const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F);
    return p ? p->Widget() : nullptr;
  }
  std::string Read(const std::string& rel) const {
    std::ifstream in(base_.Path() + "/" + rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Holds(const std::string& rel, const std::string& line) const {
    return Read(rel).find(line) != std::string::npos;
  }
};

TEST_F(CloseWhilePolling, WindowGoesAtOnceAndTheCycleEndsAfterTheBlockInProgress) {
  struct Case {
    const char* how;
    bool designMode;
    std::function<void(QWidget*)> close;
  };
  const std::vector<Case> cases = {
      {"title bar", false, [](QWidget* w) { w->close(); }},
      {"title bar in design mode", true, [](QWidget* w) { w->close(); }},
      {"Alt+F4", false,
       [](QWidget* w) {
         // As the window system delivers a key: the window's shortcuts first.
         QWidget* focus = QApplication::focusWidget();
         qt_sendShortcutOverrideEvent(focus ? focus : w, 0, Qt::Key_F4, Qt::AltModifier);
       }},
      {"SIGTERM", false, [](QWidget*) { std::raise(SIGTERM); }},
  };
  CloseSignalWatch signalWatch(F);
  const auto originalOnClose = F->OnClose;
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Sim.ClearRequests();
    ShowMainPage();
    ReadyToOpen();
    auto* modes = F->Bind<vcl::TComboBox>("Combo_SelectMode");
    modes->ItemIndex = modes->Items->IndexOf("Test");  // listed from the base folder, not first
    F->DesignMode = c.designMode ? 1 : 0;
    // Values of this run that only the saves can have put into the files.
    const std::string startId = std::to_string(10 + run);
    const std::string rate = std::to_string(40 + run);
    F->ReclosureRate = 40 + run;
    ++run;
    F->Bind<vcl::TEdit>("Edit_StartID")->Text = startId;
    size_t requestsAtClose = 0;
    int closes = 0;
    F->OnClose = [&](vcl::TObject* s, vcl::TCloseAction& a) {
      ++closes;
      requestsAtClose = Sim.RequestCount();
      originalOnClose(s, a);
    };
    // The user closes during the second pass; a stop button press much later only keeps a failing
    // close from hanging the test.
    auto* closePort = F->Bind<vcl::TSpeedButton>("ClosePort");
    QWidget* window = Window();
    PostWhen([this] { return Sim.RequestCount() >= kRequestsPerPass + 2; }, [&c, window] { c.close(window); });
    PostWhen([this] { return Sim.RequestCount() >= 20 * kRequestsPerPass; }, [closePort] { closePort->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();  // returns when the cycle has ended

    EXPECT_EQ(closes, 1);
    EXPECT_EQ(F->StopRequested, 1);
    ASSERT_GT(requestsAtClose, 0u);
    // No pass starts after the close: at most the identity block that was running finishes.
    EXPECT_LE(requestsAtClose, 2 * kRequestsPerPass);
    EXPECT_LT(Sim.RequestCount() - requestsAtClose, kRequestsPerPass);
    EXPECT_EQ(Sim.RequestCount() % kRequestsPerPass, 0u);
    EXPECT_FALSE(F->Link.SerialPort.IsOpen());
    EXPECT_EQ(Panel(4), "COM Close");
    EXPECT_TRUE(F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get());
    EXPECT_FALSE(F->Visible.Get());
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(Holds("profile/PreviousSet.ZRV", "StartID=" + startId)) << Read("profile/PreviousSet.ZRV");
    EXPECT_EQ(Holds("Test/MonitorSet.ZRV", "[reclosureTime]\r\nRate=" + rate), c.designMode);
    for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
    EXPECT_EQ(closes, 1);
    for (const auto& r : Dialogs.Records()) ADD_FAILURE() << "dialog: " << r.text;
    Dialogs.ClearRecords();
  }
  F->OnClose = originalOnClose;
}

}  // namespace
