// The reactive-power curve panels as the real Qt window shows them after one poll pass, kept as a
// picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

class ReactiveScreenshot : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;

  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    Qt = std::make_unique<vcl::qt::QtRuntime>(argc, argv);
  }
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    F->Show();
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }

  // The panel at full height where the page's layout could have put it.
  void Place(const char* name, int left, int top) {
    auto* p = F->Bind<vcl::TPanel>(name);
    p->Left = left;
    p->Top = top;
    p->Height = p->Tag;
    p->Visible = true;
  }

  std::string Shows(const char* name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F->Bind<vcl::TLabel>(name));
    auto* label = p ? qobject_cast<QLabel*>(p->Widget()) : nullptr;
    return label && label->isVisible() ? label->text().toStdString() : "<not shown>";
  }

 private:
  std::string savedAddress_;
};

TEST_F(ReactiveScreenshot, CurvePanelsFilledByOnePass) {
  Place("Group_QofP", 8, 8);
  Place("Group_ExtendCosphiP", 416, 8);
  Place("Group_QUCtrl", 8, 346);
  Place("Group_QofP_247", 416, 446);
  std::vector<uint16_t> q{1, 4};
  for (int i = 0; i < 10; ++i) {
    q.push_back(static_cast<uint16_t>(100 * i));
    q.push_back(static_cast<uint16_t>(i == 0 ? 0 : (i % 2 ? 55 * i : -55 * i)));
  }
  SetWords(false, 48826, q);
  SetWords(false, 48865, q);
  std::vector<uint16_t> ext{8};
  for (int k = 1; k <= 8; ++k) ext.insert(ext.end(), {static_cast<uint16_t>(125 * k), static_cast<uint16_t>(k % 2 ? 950 : -950)});
  SetWords(false, 48848, ext);
  SetWords(false, 48786, {2300, 2500});
  SetWords(false, 33624, {0, 0, 10, static_cast<uint16_t>(-10), 2070, 2530, 2200, 2400, 25, 0, 0, 0, 20, 5});
  SetWords(false, 33638, {300});
  SetWords(false, 48888, {1, 30});

  ReadyToOpen();
  // One pass: Q(U) 3 requests, extended cos phi(P) 2, the two Q(P) curves 1 each.
  PostWhen([this] { return Sim.RequestCount() >= 7 && Caption("Label_QofP_Q9_247") != "??"; },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_QofP_Mode"), "Actual");
  EXPECT_EQ(Shows("Label_QofP_Q0"), "Cap 0");
  EXPECT_EQ(Shows("Label_QofP_Q1"), "Ind  5.5%");
  EXPECT_EQ(Shows("Label_QofP_Q2_247"), "Cap  11.0%");
  EXPECT_EQ(Shows("Label_ExtendCosphiP_CosP1"), "Ind  95.0%");
  EXPECT_EQ(Shows("Label_CosLockInVolt_Ext"), "230.0 V");
  EXPECT_EQ(Shows("Label_KvarLow"), "Cap 10%");
  EXPECT_EQ(Shows("Label_QofU_Q2"), "0");
  EXPECT_EQ(Shows("Label_ResponseDelay"), "3 sec");
  EXPECT_EQ(Shows("Label_QofU_Vref_Mode"), "ON");

  const std::filesystem::path dir = HELVION_BINARY_DIR "/artifacts";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "ctrl-reactive.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(F, file.string()));
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
