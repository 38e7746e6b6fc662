// The RPR and OVGR triggers, the model rating and the AC coupling groups as the real Qt window shows
// them after a poll pass: one radio of each pair chosen, times and lock states in blue, kept as a
// picture under the build's artifacts folder.
#include <gtest/gtest.h>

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

class Config2RprScreenshot : public ctrltest::CtrlReadBack {
 protected:
  // The Qt runtime the whole suite shares: started once before the first test and dropped after
  // the last, so every test's window draws through the same backend.
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;

  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  // The three groups are placed at fixed points on the Main page before the first pump, so the
  // picture and the widget lookups see the same layout in every run.
  void SetUp() override {
    CtrlReadBack::SetUp();
    F->Show();
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    const struct {
      const char* Group;
      int Left, Top;
    } places[] = {{"Group_RPR_OVGR", 8, 8}, {"Group_AcCouplingTest", 346, 8}, {"Group_MaxApparentPowerN270KQ", 346, 186}};
    for (const auto& p : places) {
      auto* g = F->Bind<vcl::TPanel>(p.Group);
      g->Left = p.Left;
      g->Top = p.Top;
      g->Visible = true;
    }
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
    // One pump lets the Qt peers take the new size and positions before the test polls.
    vcl::Application->ProcessMessages();
  }

  // Finds the named component's Qt widget and gives it only when it is of kind Q and visible; a
  // missing peer, another widget kind or a hidden widget all give null.
  template <typename Q>
  Q* OnScreen(const char* name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(dynamic_cast<vcl::TControl*>(F->FindComponent(name)));
    auto* w = p ? qobject_cast<Q*>(p->Widget()) : nullptr;
    return w && w->isVisible() ? w : nullptr;
  }
  // A hidden label reads as "<not shown>", so an expected text can never match a label the user
  // cannot see.
  std::string Shows(const char* name) const {
    QLabel* l = OnScreen<QLabel>(name);
    return l ? l->text().toStdString() : "<not shown>";
  }
  // An unshown label gives an invalid colour, which never equals the expected blue.
  QColor TextColour(const char* name) const {
    QLabel* l = OnScreen<QLabel>(name);
    return l ? l->palette().color(l->foregroundRole()) : QColor();
  }
  bool RadioOn(const char* name) const {
    QRadioButton* r = OnScreen<QRadioButton>(name);
    return r && r->isChecked();
  }
};

TEST_F(Config2RprScreenshot, FilledPanels) {
  Give({{'h', 52672, {0x0005, 300, 45, 0x0002, 60, 0}},
        {'h', 25411, {0x0008}},
        {'h', 24858, {0x04DA}},
        {'c', 24594, {1}},
        {'h', 25675, {0x0800}},
        {'h', 33597, {45220}},
        {'h', 25412, {1}}});
  PollUntilSeen(3, 25411);
  // Three pumps let the labels that the read-back changed reach their Qt widgets before they are
  // read.
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  // Each radio is checked through its Qt widget, so a choice the window does not show does not
  // count as on.
  for (const char* on : {"Radio_RPR1Enabled", "Radio_RPR1NormalClose", "Radio_RPR1ReconnectManual",
                         "Radio_RPR2Disabled", "Radio_RPR2NormalOpen", "Radio_RPR2ReconnectAuto"})
    EXPECT_TRUE(RadioOn(on)) << on;
  for (const char* off : {"Radio_RPR1Disabled", "Radio_RPR1NormalOpen", "Radio_RPR2Enabled", "Radio_RPR2ReconnectManual"})
    EXPECT_FALSE(RadioOn(off)) << off;
  EXPECT_EQ(Shows("Label_RPR1ReconnectTime"), "300 sec");
  EXPECT_EQ(Shows("Label_RPR1CountdownTime"), "45 sec");
  EXPECT_EQ(Shows("Label_RPR1Status"), "ロック");
  EXPECT_EQ(Shows("Label_RPR2Status"), "ノーマル");
  EXPECT_EQ(TextColour("Label_RPR2Status"), QColor(0, 0, 255));
  EXPECT_EQ(Shows("Label_MaxApparentPowerN270KQ"), "125KW/132KVA/127.5A");
  EXPECT_EQ(Shows("Label_AcCoupling_DcMode"), "OFF");
  EXPECT_EQ(Shows("Label_AcCoupling_C87152TestMode"), "ON");
  EXPECT_EQ(Shows("Label_AcCoupling_ReleasePermanentFault"), "OFF");
  EXPECT_EQ(Shows("Label_JapanPowerRating"), "VK10.2JAC");
  EXPECT_EQ(Shows("Label_ExtCommProtectMode"), "ON");
  EXPECT_EQ(TextColour("Label_JapanPowerRating"), QColor(0, 0, 255));
  // No command is left waiting once the pass is done.
  EXPECT_EQ(F->Link.PendingCommand, 0);

  screenshot::SaveShot(F, "config2-rpr.png");
}

}  // namespace
