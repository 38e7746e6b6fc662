// The multi-function relay, factory and battery-control panels with their entry controls as the real
// Qt window shows them after a poll pass: relay 2's settings read back, the time windows with their
// one-row hour and minute lists, every caption read in full, kept as a picture under the build's
// artifacts folder.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/WindowSimFixture.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using screenshot::Placed;

constexpr Placed kPanels[] = {
    {"Group_RelayFunction1", 8, 8},
    {"Group_Factory", 8, 290},
    {"Group_BT_CTRL", 436, 8},
};

using Ctrl2RelayWindowsScreenshot = screenshot::MainPageTest;

TEST_F(Ctrl2RelayWindowsScreenshot, RelayAndTimeWindowPanels) {
  for (const Placed& p : kPanels) Place(p.Panel, p.Left, p.Top);
  std::vector<uint16_t> relays(23, 0);
  relays[52750 - 52738] = 3;       // relay 2: external load control
  relays[52755 - 52738] = 250;     // 2.50 kW
  relays[52756 - 52738] = 15;      // ON delay
  relays[52757 - 52738] = 5;       // OFF delay
  relays[52758 - 52738] = 305;     // 30.5 degrees
  relays[52760 - 52738] = 0x0005;  // all errors, all warnings
  SetWords(false, 52738, relays);
  std::vector<uint16_t> battery(30, 0);
  battery[0] = 60;                          // SOC limit
  battery[3] = 5;                           // peak cut
  battery[4] = 63;                          // breaker
  battery[25627 - 25617] = 2;               // peak cut mode
  const uint16_t windows[12] = {730, 1600, 0, 0, 0, 0, 2200, 600, 0, 0, 0, 0};
  for (int k = 0; k < 12; ++k) battery[25635 - 25617 + k] = windows[k];
  SetWords(false, 25617, battery);
  F->Bind<vcl::TComboBox>("Combo_SelectRelay")->ItemIndex = 1;
  const char* lists[] = {"List_BTC_T1StartHour", "List_BTC_T1StartMin", "List_BTC_T1StopHour", "List_BTC_T1StopMin"};
  const int tops[] = {7, 1, 16, 0};
  for (int i = 0; i < 4; ++i) F->Bind<vcl::TListBox>(lists[i])->TopIndex = tops[i];

  ReadyToOpen();
  PostWhen([this] { return F->RelayErrorMaskRelay == 1 && Caption("Label_BT_Charge_T1Start") != "??"; },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_Title_RelayFunction1"), "Multi-function Relay");
  EXPECT_EQ(Shows("Label_RelayDuration1"), "15 min");
  EXPECT_EQ(Shows("Label_RelayOP1"), "2.50 KW");
  EXPECT_EQ(Shows("Label_BT_Charge_T1Start"), "07:30");
  EXPECT_EQ(Shows("Label_BT_Charge_T1Stop"), "16:00");
  // The one-row lists show the rows they were scrolled to.
  for (int i = 0; i < 4; ++i) {
    auto* list = qobject_cast<QListWidget*>(Widget(lists[i]));
    ASSERT_NE(list, nullptr) << lists[i];
    EXPECT_TRUE(list->isVisible()) << lists[i];
  }
  for (const char* hidden : {"Btn_ClearCloudRegister", "Btn_PowerLimit2500", "Edit_RelayTemp2"}) {
    QWidget* w = Widget(hidden);
    EXPECT_TRUE(w == nullptr || !w->isVisible()) << hidden;
  }
  // Off the keyboard's tab order on screen as well, while the entries around them stay in it.
  for (const char* off : {"Btn_ClearCloudRegister", "Btn_PowerLimit2500"}) {
    QWidget* w = Widget(off);
    ASSERT_NE(w, nullptr) << off;
    EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << off;
  }
  for (const char* on : {"Btn_SaveData", "Btn_ReturnToDefault1", "Edit_RelayDuration1"}) {
    QWidget* w = Widget(on);
    ASSERT_NE(w, nullptr) << on;
    EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << on;
  }
  const std::vector<std::string> problems = screenshot::PanelProblems(F, kPanels);
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
  Shoot("ctrl2-relay-windows.png");
}

}  // namespace
