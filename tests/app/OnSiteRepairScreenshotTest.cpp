// The on-site repair group as the real Qt window shows it, with its RUN button, kept as a picture
// under the build's artifacts folder; the button on screen appends the record while polling.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ConfigSnapshot.h"
#include "app/ScreenshotSupport.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;

class OnSiteRepairScreenshot : public screenshot::MainPageTest {
 protected:
  apptest::TempFolder Base;  // ConfigLog/ goes here in place of the executable's folder
  void SetUp() override {
    MainPageTest::SetUp();
    ConfigFilesFolder = Base.Path() + "/";
  }
  void TearDown() override {
    ConfigFilesFolder.clear();
    MainPageTest::TearDown();
  }
};

TEST_F(OnSiteRepairScreenshot, GroupWithItsRunButton) {
  SetWords(true, 1168, {2019, 7, 23});
  const screenshot::Placed placed[] = {{"Group_OnSiteRepair", 8, 8}};
  for (const auto& p : placed) Place(p.Panel, p.Left, p.Top);
  vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_Title_OnSiteRepair"), "On-Site Repair");
  auto* button = qobject_cast<QAbstractButton*>(Widget("Btn_OnSiteRepair"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(button->text().toStdString(), "RUN");
  // The button lies inside its group, below the title strip.
  QWidget* group = Widget("Group_OnSiteRepair");
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->rect().contains(button->geometry()));
  EXPECT_GE(button->geometry().top(), 30);
  EXPECT_EQ(screenshot::PanelProblems(F, placed), std::vector<std::string>{});
  Shoot("onsite-repair.png");

  // The button on screen, pressed while polling: the executor appends the record and says so.
  Dialogs.ClearRecords();  // what showing the window said about its session file
  ReadyToOpen();
  auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
  bool pressed = false;
  PostWhen([close] { return close->Enabled.Get(); }, [button, &pressed] {
    screenshot::ClickMiddle(button);
    pressed = true;
  });
  PostWhen([this, &pressed] { return pressed && F->Link.PendingCommand == 0; }, [close] { close->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();

  ASSERT_TRUE(pressed);
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Done"});
  std::ifstream in(Base.Path() + "/ConfigLog/OnSiteRepair.csv", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.rfind("Zantor P/N,1P/3P,S/N,", 0), 0u) << text;
  EXPECT_NE(text.find(",2019/7/23,"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

}  // namespace
