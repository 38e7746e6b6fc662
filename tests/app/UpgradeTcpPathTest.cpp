// The whole TCP upgrade as a user goes through it in the real Qt window, clicked with the mouse:
// the WiFi transport chosen and the port opened with the open button (polling the module on
// 127.0.0.1), the firmware picture clicked while polling, a HEX image chosen in the load dialog,
// the start button clicked, and the result dialog read and closed. The module's bootloader then
// holds the image.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScreenshotSupport.h"
#include "app/ConfigSnapshot.h"
#include "app/FormMessage.h"
#include "blocks/WindowSimFixture.h"
#include "upgrade/TcpModuleFixture.h"
#include "upgrade/UpgradeRun.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using namespace upgradetest;

class UpgradeTcpUserPath : public TcpModuleTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  std::unique_ptr<TForm_Message> Message;
  std::vector<std::string> Seen;  // both lines of each result dialog shown
  vcl::TColor SeenColour = 0;
  apptest::TempFolder ProgramFolder;

  void SetUp() override {
    TcpModuleTest::SetUp();
    // The module's own unit, which takes the poll cycle's keep-alive.
    Module.AddUnit(255);
    // The link starts as a fresh window has it: the test chooses the transport through the form.
    F->Link.TransportMode = 1;
    Message = std::make_unique<TForm_Message>(nullptr);
    Form_Message = Message.get();
    // The user reads both lines on screen and clicks Close with the mouse.
    Message->OnShow = [this](vcl::TObject*) {
      SeenColour = Message->Label1->Font->Color.Get();
      vcl::Application->Post([this] {
        vcl::Application->ProcessMessages();
        Seen.push_back(screenshot::LabelShows(Message.get(), "Label1") + " / " +
                       screenshot::LabelShows(Message.get(), "Label2"));
        ClickWidget(screenshot::WidgetOf(Message.get(), "BitBtn1"));
        if (Message->Visible.Get()) {
          ADD_FAILURE() << "the mouse did not close the result dialog";
          Message->BitBtn1->UserClick();  // so the run can end
        }
      });
    };
    ConfigFilesFolder = ProgramFolder.Path();
    // Only what the upgrade needs polls: no group panel reads while the port is open.
    for (int i = 0; i < F->ComponentCount(); ++i) {
      vcl::TComponent* c = F->Components(i);
      if (c->ClassNameIs("TPanel") && c->Tag > 0) static_cast<vcl::TPanel*>(c)->Visible = false;
    }
    F->Show();
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
    vcl::Application->ProcessMessages();
    Dialogs.ClearRecords();  // showing reports the state file this test has no use for
  }
  void TearDown() override {
    ConfigFilesFolder.clear();
    Form_Message = nullptr;
    Message.reset();
    TcpModuleTest::TearDown();
  }

  // A HEX image for processor 9 written as a file, the bytes it programs kept in Image.
  std::string WriteImage(size_t size) {
    M.Processor = 9;
    M.Baud = 9600;
    M.Program = 32;
    M.Delay = 0;
    M.SwMajor = 1;
    M.SwMinor = 5;
    Image = imagetest::ImageWithMeta(M, kBase, size, 32, 7);
    imagetest::HexWriter w;
    w.Image(kBase, Image, 16);
    w.End();
    return Write("fw.hex", w.Text());
  }
  // A monitor mode chosen and the WiFi transport picked on the connection panel, as a user leaves them.
  void ChooseWifi() {
    auto* mode = C<vcl::TComboBox>("Combo_SelectMode");
    mode->Items->Add("Test");
    mode->ItemIndex = 0;
    C<vcl::TSpeedButton>("OpenPort")->Enabled = true;
    vcl::Application->ProcessMessages();
    Click("Radio_ComWifi");
  }
  QWidget* OnScreen(const std::string& name) const { return screenshot::WidgetOf(F, name); }
  // The mouse clicks the middle of the control's widget, which must show.
  void Click(const std::string& name) {
    QWidget* w = OnScreen(name);
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(w->isVisible()) << name;
    ClickWidget(w);
  }
  static void ClickWidget(QWidget* w) {
    ASSERT_NE(w, nullptr);
    const QPointF c = QRectF(w->rect()).center();
    const QPointF g = w->mapToGlobal(c);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const bool down = type == QEvent::MouseButtonPress;
      QMouseEvent e(type, c, g, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(w, &e);
    }
  }
  // The WiFi transport chosen, the port opened with the open button and the firmware picture
  // clicked while polling runs: the Upgrade page shows with the connection still open.
  void OpenUpgradePageOverWifi() {
    ChooseWifi();
    ASSERT_TRUE(C<vcl::TRadioButton>("Radio_ComWifi")->Checked.Get());

    // The firmware picture is clicked while polling runs; polling stops and the connection stays.
    // After many pumps without a keep-alive the port is closed instead, so a broken path fails
    // rather than polling for ever.
    auto pumps = std::make_shared<int>(0);
    auto polling = [this] { return F->PollCycleRunning == 1 && KeepAlives() >= 1; };
    polltest::PostWhen([polling, pumps] { return polling() || ++*pumps > 20000; }, [this, polling] {
      if (polling()) Click("Image_Firmware");
      if (F->ServicePageActive != 1) C<vcl::TSpeedButton>("ClosePort")->Click();
    });
    Click("OpenPort");
    vcl::Application->ProcessMessages();
    EXPECT_EQ(F->PollCycleRunning, 0);
    EXPECT_EQ(F->Link.TransportMode, 2);
    EXPECT_EQ(F->ServicePageActive, 1);
    EXPECT_TRUE(C<vcl::TSpeedButton>("ClosePort")->Enabled.Get()) << "still connected";
    EXPECT_FALSE(C<vcl::TSpeedButton>("OpenPort")->Enabled.Get());
    EXPECT_GE(KeepAlives(), 1);
    EXPECT_TRUE(F->Tab_Firmware->TabVisible.Get());
    EXPECT_EQ(F->PageControl->ActivePage.Get(), F->Tab_Firmware);
    // Over TCP the device list gives way to the log.
    EXPECT_FALSE(C<vcl::TStringGrid>("Grid_Dev")->Visible.Get());
    EXPECT_EQ(C<vcl::TRichEdit>("List_UpgradeEvent")->Top.Get(), 230);
    EXPECT_FALSE(OnScreen("Grid_Dev")->isVisible());
    EXPECT_TRUE(OnScreen("List_UpgradeEvent")->isVisible());
    EXPECT_EQ(OnScreen("List_UpgradeEvent")->geometry().top(), 230);
  }
  int KeepAlives() const {
    int n = 0;
    for (const sim::RequestRecord& r : Module.Requests())
      if (r.Bytes.size() >= 2 && r.Bytes[0] == 255 && r.Bytes[1] == 6) ++n;
    return n;
  }
};

TEST_F(UpgradeTcpUserPath, OpenedOverWifiLoadedAndUpgradedThroughTheWindow) {
  AddDevice(M.ProductId, 1, 2);
  const std::string image = WriteImage(2048);
  OpenUpgradePageOverWifi();
  if (HasFatalFailure()) return;

  auto* start = C<vcl::TButton>("Btn_UpgradeStart");
  EXPECT_FALSE(start->Enabled.Get());
  const size_t beforeLoad = Module.Requests().size();
  Dialogs.PushText(image);
  Click("Btn_LoadHEX");
  vcl::Application->ProcessMessages();
  EXPECT_TRUE(Dialogs.Messages().empty()) << Dialogs.Messages().front();
  EXPECT_EQ(C<vcl::TEdit>("Edit_HEXPath")->Text.Get(), image);
  EXPECT_EQ(Label("L_SVERSION"), "1.05");
  EXPECT_TRUE(start->Enabled.Get());
  EXPECT_TRUE(OnScreen("Btn_UpgradeStart")->isEnabled());
  EXPECT_EQ(screenshot::LabelShows(F, "L_SVERSION"), "1.05");
  // No discovery, line check or listening over TCP: the module heard nothing from the load.
  EXPECT_EQ(Module.Requests().size(), beforeLoad);

  Click("Btn_UpgradeStart");
  vcl::Application->ProcessMessages();
  ASSERT_EQ(Seen, std::vector<std::string>{"FIRMWARE UPGRADE / COMPLETED"}) << Dump();
  EXPECT_EQ(SeenColour, vcl::RGB(0, 128, 0));
  EXPECT_FALSE(Message->Visible.Get());
  EXPECT_EQ(FlashOf(1), Image);
  EXPECT_FALSE(start->Enabled.Get());
  EXPECT_FALSE(OnScreen("Btn_UpgradeStart")->isEnabled());
  const auto log = UpgradeLog();
  EXPECT_TRUE(Has(log, "Upgrade Finish")) << Dump();
  EXPECT_EQ(Count(log, "Retry..."), 0);
  EXPECT_EQ(vcl::Find<vcl::TProgressBar>(*F, "ProgressBar")->Position.Get(), 100);
  EXPECT_TRUE(Dialogs.Messages().empty());
  // The run's log is kept as one file in the program's folder.
  int saved = 0;
  for (const auto& e : std::filesystem::directory_iterator(ProgramFolder.Path() + "/UpgradeLog"))
    saved += e.path().filename().string().rfind("Log", 0) == 0 ? 1 : 0;
  EXPECT_EQ(saved, 1);
}

// A BIN image over WiFi. The serial BIN procedure runs first and sets the BIN values (512-byte
// blocks at 0x80000000, processor 9); with no serial port its exchanges fail at once and it ends
// with "Procedure Stop". It names no device unfinished: the module's flow that follows programs the
// device and its outcome is the run's.
TEST_F(UpgradeTcpUserPath, BinImageOverWifiCompletesWithNoDeviceNamedUnfinished) {
  M.Processor = 9;
  const std::vector<uint8_t> bin = imagetest::BinWithMeta(M, 2048, 600, 23);
  const std::string image = Write("fw.BIN", bin);
  AddDevice(M.ProductId, 1, 2, sim::BootChecksum::SeedChained);
  OpenUpgradePageOverWifi();
  if (HasFatalFailure()) return;

  Dialogs.PushText(image);
  Click("Btn_LoadHEX");
  vcl::Application->ProcessMessages();
  ASSERT_TRUE(Dialogs.Messages().empty()) << Dialogs.Messages().front();
  ASSERT_TRUE(OnScreen("Btn_UpgradeStart")->isEnabled());
  C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear();
  Click("Btn_UpgradeStart");
  vcl::Application->ProcessMessages();
  ASSERT_EQ(Seen, std::vector<std::string>{"FIRMWARE UPGRADE / COMPLETED"}) << Dump();
  EXPECT_EQ(Boot->ProcessorSelected(1), 9);
  std::vector<uint8_t> flash;
  for (const auto& [address, bytes] : Boot->Flash(1)) flash.insert(flash.end(), bytes.begin(), bytes.end());
  EXPECT_EQ(flash, bin);
  const auto log = UpgradeLog();
  // The procedure's own lines, then its stop, before the module's flow begins.
  const auto procedure = std::find(log.begin(), log.end(), "In BIN Procedure");
  const auto stop = std::find(log.begin(), log.end(), "Procedure Stop");
  const auto begin = std::find(log.begin(), log.end(), std::string(kProgrammingBegin));
  ASSERT_NE(procedure, log.end()) << Dump();
  ASSERT_NE(stop, log.end()) << Dump();
  EXPECT_LT(procedure, stop);
  EXPECT_LT(stop, begin);
  EXPECT_EQ(Count(log, "Procedure Stop"), 1);
  EXPECT_EQ(ColourOf("Procedure Stop"), vcl::ColorToRGB(vcl::clRed));
  for (const std::string& line : log) EXPECT_EQ(line.find("Not Finished"), std::string::npos) << line;
  EXPECT_TRUE(Has(log, "Upgrade Finish")) << Dump();
}

}  // namespace
