// The Japan entry panels of the level-2 Config page as the real Qt window shows them: the user
// settings of both register layouts with their lists, the anti-islanding pair and the service
// switches with their buttons, every caption read in full, kept as a picture under the build's
// artifacts folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "vcl/StdCtrls.h"

namespace {

class Config2JapanEntryScreenshot : public screenshot::MainPageTest {
 protected:
  void Arrange() override {
    F->TabSheet4->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet4;
    F->WindowState = vcl::wsNormal;
    F->Width = 1400;
    F->Height = 1000;
  }
  void PlaceOnPage(const screenshot::Placed& p) {
    F->Bind<vcl::TPanel>(p.Panel)->Parent = F->Bind<vcl::TScrollBox>("Scroll_Page4");
    Place(p.Panel, p.Left, p.Top);
  }
};

TEST_F(Config2JapanEntryScreenshot, JapanEntryPanelsReadInFull) {
  const std::vector<screenshot::Placed> panels = {{"Group_JapUserSet", 8, 8},
                                                  {"Group_JapUserSet_Old", 426, 8},
                                                  {"Group_AntiIslandingSetting", 426, 716},
                                                  {"Group_JapanSet", 844, 8}};
  for (const auto& p : panels) PlaceOnPage(p);
  // A choice in some lists, as a user leaves them.
  const std::pair<const char*, const char*> chosen[] = {{"Combo_JapOVR", "112"},
                                                        {"Combo_JapRPRStandbyTime", "1200"},
                                                        {"Combo_JapQU_PU", "109.0/112.0"},
                                                        {"Combo_JapConstPF_Old", "Cap 0.80"}};
  for (const auto& [name, item] : chosen) {
    auto* c = F->Bind<vcl::TComboBox>(name);
    c->ItemIndex = c->Items->IndexOf(item);
  }
  // The longest texts the read-back puts beside the lists.
  const std::pair<const char*, const char*> readBack[] = {{"Label_JapQU_PU", "109.0/112.0V"},
                                                          {"Label_JapQU_PU_Old", "Index11"},
                                                          {"Label_JapConstPF_Old", "Cap 0.80"},
                                                          {"Label_JapUFR60_Old", "59.4 Hz"}};
  for (const auto& [name, text] : readBack) F->Bind<vcl::TLabel>(name)->Caption = std::string(text);
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(screenshot::PanelProblems(F, panels), std::vector<std::string>{});
  const std::pair<const char*, const char*> shown[] = {
      {"Label_JapOVR_Name", "系統過電圧 OVR"},
      {"Label_JapRPRStandbyTime_Name", "RPR待機時間"},
      {"Label_JapConstPF_Old_Name", "Constant power factor(OFF))"},
      {"Label_ReturnToDefault_Old_Name", "Return to Default"},
      {"Label_JapanFreqFBGain1_Name", "周波数フィードバックゲイン"},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(Shows(name), text) << name;
  for (const auto& [name, item] : chosen) {
    auto* box = qobject_cast<QComboBox*>(Widget(name));
    ASSERT_NE(box, nullptr) << name;
    EXPECT_TRUE(box->isVisible()) << name;
    EXPECT_EQ(box->currentText().toStdString(), item) << name;
  }
  // Out of the panel's area and out of the keyboard's way.
  QWidget* hidden = Widget("Combo_JapActiveIslanding");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_FALSE(hidden->isVisibleTo(Widget("Group_JapUserSet")));

  Shoot("config2-japan-entry.png");
}

}  // namespace
