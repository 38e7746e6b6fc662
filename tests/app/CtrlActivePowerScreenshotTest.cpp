// The active power control and grid support panels of the Ctrl page as the real Qt window shows them
// after one poll pass: every value read back in full in its label, kept as a picture under the
// build's artifacts folder.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScreenshotSupport.h"
#include "blocks/CtrlReadBackFixture.h"
#include "vcl/Buttons.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

class CtrlActivePowerScreenshot : public ctrltest::CtrlReadBack {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;

  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  // The rest of the app tests run without a window system.
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    CtrlReadBack::SetUp();
    F->Show();
    // The Ctrl page shown, as a mode's layout leaves it.
    F->TabSheet3->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet3;
    vcl::Application->ProcessMessages();
  }

  // The widget of a label as it is on screen: its text, or "<not shown>".
  QLabel* Widget(const std::string& name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(L(name));
    return p ? qobject_cast<QLabel*>(p->Widget()) : nullptr;
  }
  std::string Shows(const std::string& name) const {
    QLabel* label = Widget(name);
    return label && label->isVisible() ? label->text().toStdString() : "<not shown>";
  }
  // The text fits its label in the font the label is drawn with.
  bool ReadsInFull(const std::string& name) const {
    QLabel* label = Widget(name);
    return label && QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width();
  }
};

TEST_F(CtrlActivePowerScreenshot, PanelsAfterOnePass) {
  Give(ctrltest::BaselineRegs());
  struct Place {
    const char* Group;
    int Left, Top, Height;  // the short panels cut below their rows
  };
  const Place places[] = {
      {"Group_ActivePower", 8, 8, 164},        {"Group_PUFunction", 8, 180, 250},
      {"Group_VoltageSuppression", 8, 438, 140}, {"Group_PFCtrl", 346, 8, 330},
      {"Group_LVFR", 346, 346, 298},           {"Group_FSM", 754, 8, 140},
      {"Group_ROCOF", 754, 156, 116},          {"Group_Islanding", 754, 280, 70},
      {"Group_AntiIsland", 754, 358, 70},      {"Group_ARCTest", 754, 436, 128},
      {"Group_JapanActivePower", 8, 586, 140},
  };
  for (const Place& p : places) {
    auto* g = F->Bind<vcl::TPanel>(p.Group);
    g->Parent = F->Scroll_Page3;
    g->Left = p.Left;
    g->Top = p.Top;
    g->Height = p.Height;
    g->Visible = true;
  }
  F->WindowState = vcl::wsNormal;
  F->Width = 1260;
  F->Height = 900;
  PollUntilSeen(3, 25361);
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  ctrltest::Shown all;
  for (const ctrltest::Shown& part :
       {ctrltest::FsmRocofTexts(), ctrltest::ActivePowerTexts(), ctrltest::PUFunctionTexts(), ctrltest::LvrtTexts(),
        ctrltest::HvrtTexts(), ctrltest::VoltageSuppressionTexts(), ctrltest::IslandingTexts(),
        ctrltest::JapanActivePowerTexts()})
    all.insert(all.end(), part.begin(), part.end());
  for (const auto& [label, text] : ctrltest::PfCtrlWindowTexts())
    if (label != "Label_Statism" && label != "Label_PF_ReocveryTime_Under") all.push_back({label, text});
  all.push_back({"Label_FHighOFF1", "65.00 Hz"});
  all.push_back({"Label_ARC_FaultStatus", "Lock"});
  for (const auto& [label, text] : all) {
    EXPECT_EQ(Shows(label), text) << label;
    EXPECT_TRUE(ReadsInFull(label)) << label << " cut: " << text;
  }
  // The hidden rows are filled but not shown.
  EXPECT_EQ(Caption("Label_Statism"), "4.5 %");
  EXPECT_EQ(Shows("Label_Statism"), "<not shown>");
  EXPECT_EQ(Shows("Label_PF_ReocveryTime_Under"), "<not shown>");
  EXPECT_EQ(Shows("Label_ReDelayT1"), "??");
  auto* disable = qobject_cast<QRadioButton*>(vcl::qt::QtPeer::Of(F->Bind<vcl::TRadioButton>("Radio_ARC_Disable"))->Widget());
  ASSERT_NE(disable, nullptr);
  EXPECT_TRUE(disable->isChecked());

  screenshot::SaveShot(F, "ctrl-active-power.png");
}

}  // namespace
