// The inverter's identity as the real Qt window shows it after a poll pass, for two kinds of model,
// each kept as a picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "blocks/WindowSimFixture.h"
#include "vcl/Buttons.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::IdentificationWords;
using polltest::PostWhen;

class IdentityScreenshot : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;

  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    Qt = std::make_unique<vcl::qt::QtRuntime>(argc, argv);
  }
  // The rest of the app tests run without a window system.
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    WindowSimTest::SetUp();
    F->Show();
    // Showing hides every tab until a mode is chosen; the Main page and its identity panel come back
    // at full height, as a mode's layout leaves them.
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    F->Group_Version->Height = F->Group_Version->Tag;
    F->Group_Version->Visible = true;
    vcl::Application->ProcessMessages();
  }

  // Identity words with the serial "serial" (up to 14 bytes) in place of the default one.
  static std::vector<uint16_t> WordsWithSerial(const std::string& serial) {
    std::vector<uint16_t> w = IdentificationWords();
    const std::vector<uint16_t> s = TextWords(serial, 7);
    std::copy(s.begin(), s.end(), w.begin() + 12);
    return w;
  }

  // One version pass through the open button, closed by a click once `requests` requests arrived.
  void PollOnePass(size_t requests) {
    ReadyToOpen();
    auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
    PostWhen([this, requests] { return Sim.RequestCount() >= requests; }, [close] { close->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  }

  // What the label's widget on screen shows, not only its caption.
  std::string Shows(const char* name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F->Bind<vcl::TLabel>(name));
    auto* label = p ? qobject_cast<QLabel*>(p->Widget()) : nullptr;
    return label && label->isVisible() ? label->text().toStdString() : "<not shown>";
  }

  void Shoot(const std::string& model) {
    const std::filesystem::path dir = HELVION_BINARY_DIR "/artifacts";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / ("identity-" + model + ".png");
    std::filesystem::remove(file);
    ASSERT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(F, file.string()));
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
  }
};

TEST_F(IdentityScreenshot, Type1107WithSwappedSerial) {
  SetWords(false, 802, {0});
  SetWords(true, 40963, IdentificationWords());
  SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
  SetWords(false, 25338, {0x1107});
  SetWords(false, 60673, {0x0102});
  // The first byte alone, the pairs after it swapped.
  SetWords(false, 24832, TextWords("Ax1B32547698BA", 7));
  PollOnePass(6);

  EXPECT_EQ(Caption("Label_ZantorSN"), "AB123456789AB");
  EXPECT_EQ(Shows("Label_ZantorSN"), "AB123456789AB");
  EXPECT_EQ(Shows("Label_ModelName"), "HV-10K-3PH-AB");
  EXPECT_EQ(Caption("Label_InvProtocol"), "Zantor");
  EXPECT_EQ(Caption("Label_DSP_Rev"), "V3.16");
  EXPECT_EQ(Panel(7), "Type:0x1107");
  Shoot("1107");
}

TEST_F(IdentityScreenshot, SunSpecModel) {
  SetWords(false, 802, {5});
  SetWords(true, 40963, WordsWithSerial("SS-98765"));
  SetWords(false, 44032, TextWords("SUNSPEC-8K-1PH", 8));
  SetWords(false, 25338, {0x3107});
  SetWords(false, 60673, {0x0102});
  PollOnePass(5);

  EXPECT_EQ(Caption("Label_ZantorSN"), "SS98765");
  EXPECT_EQ(Shows("Label_ZantorSN"), "SS98765");
  EXPECT_EQ(Shows("Label_ModelName"), "SUNSPEC-8K-1P");
  EXPECT_EQ(Caption("Label_InvProtocol"), "SunSpec");
  EXPECT_EQ(Caption("Label_ThisSunSpec"), "SunSpec");
  EXPECT_EQ(Panel(7), "Type:0x3107");
  Shoot("sunspec");
}

}  // namespace
