// The Config page status groups as the real Qt window shows them after a poll pass: flagged fans
// and derating causes in red, the country and EPO read-backs in blue, kept as a picture under the
// build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScreenshotSupport.h"
#include "blocks/ConfigStatus.h"
#include "blocks/ConfigStatusFixture.h"
#include "vcl/Buttons.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

class ConfigStatusScreenshot : public polltest::ConfigStatusTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;

  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    ConfigStatusTest::SetUp();
    F->Show();
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    ShowGroups();
    // Side by side at the top of the page, as a layout could place them.
    const struct {
      const char* Group;
      int Left, Top;
    } places[] = {{"Group_Country", 8, 8},
                  {"Group_EPO", 346, 8},
                  {"Group_AcTerminal", 346, 126},
                  {"Group_FanFail", 684, 8},
                  {"Group_DeratingRecords", 8, 206}};
    for (const auto& p : places) {
      auto* g = F->Bind<vcl::TPanel>(p.Group);
      g->Left = p.Left;
      g->Top = p.Top;
    }
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
    vcl::Application->ProcessMessages();
  }

  QLabel* OnScreen(const char* name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F->Bind<vcl::TLabel>(name));
    auto* label = p ? qobject_cast<QLabel*>(p->Widget()) : nullptr;
    return label && label->isVisible() ? label : nullptr;
  }
  std::string Shows(const char* name) const {
    QLabel* l = OnScreen(name);
    return l ? l->text().toStdString() : "<not shown>";
  }
  QColor TextColour(const char* name) const {
    QLabel* l = OnScreen(name);
    return l ? l->palette().color(l->foregroundRole()) : QColor();
  }
};

TEST_F(ConfigStatusScreenshot, FlaggedFansCountryAndEpo) {
  ServeSettings(2);
  ServeMask();
  F->LogicIdList[2] = "Taiwan";
  SetWords(true, 53297, {0x0021, 0x8000, 0x0001, 0x0300});
  ReadyToOpen();
  ShowGroups();
  // One pass of the five blocks is ten requests.
  PostWhen([this] { return Sim.RequestCount() >= 10; }, [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_Country"), "Taiwan");
  EXPECT_EQ(TextColour("Label_Country"), QColor(0, 0, 255));
  EXPECT_EQ(Shows("Label_EPO1_Mode"), "Normal Open");
  EXPECT_EQ(Shows("Label_EPO2_Mode"), "Normal Close");
  EXPECT_EQ(Shows("Label_ReclosureSet"), "600 sec");
  EXPECT_EQ(Shows("Label_Baudrate"), "19200");
  EXPECT_EQ(Shows("Label_FanInt31"), "F31");
  EXPECT_EQ(TextColour("Label_FanInt31"), QColor(250, 0, 0));
  EXPECT_EQ(TextColour("Label_FanExt00"), QColor(250, 0, 0));
  EXPECT_EQ(TextColour("Label_DerateRecord8"), QColor(250, 0, 0));
  EXPECT_NE(TextColour("Label_FanInt01"), QColor(250, 0, 0));
  auto* radio = qobject_cast<QRadioButton*>(vcl::qt::QtPeer::Of(F->Bind<vcl::TRadioButton>("Radio_3P3W"))->Widget());
  ASSERT_NE(radio, nullptr);
  EXPECT_TRUE(radio->isChecked());

  screenshot::SaveShot(F, "config-status.png");
}

}  // namespace
