// The Ctrl level 1 page on the real Qt window after the user's entries reached the test inverter:
// each written value read back in blue, kept as a picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;

class Ctrl1EntryScreenshot : public screenshot::MainPageTest {
 protected:
  void Arrange() override {
    F->TabSheet3->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet3;
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
  }
  void PlaceOnPage(const std::string& name, int left, int top) {
    auto* p = F->Bind<vcl::TPanel>(name);
    p->Parent = F->Scroll_Page3;
    screenshot::PlacePanel(F, name, left, top);
  }
  // Polls from the open button until a posted condition clicks ClosePort.
  void PollUntilClosed() {
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  }
  std::vector<polltest::WireRequest> Writes() const {
    std::vector<polltest::WireRequest> writes;
    for (const polltest::WireRequest& r : Wire())
      if (r.Function == 6) writes.push_back(r);
    return writes;
  }
  int Reads(int reg) const {
    int n = 0;
    for (const polltest::WireRequest& r : Wire()) n += r.Function == 3 && r.Register == reg;
    return n;
  }
  // The colour the label's widget paints its text with.
  QColor Paints(const std::string& name) const {
    auto* label = qobject_cast<QLabel*>(Widget(name));
    return label ? label->palette().color(QPalette::WindowText) : QColor();
  }
};

// Three entries fired as a user does, one per pass: each reaches the inverter, and the next pass
// reads it back blue.
TEST_F(Ctrl1EntryScreenshot, WrittenValuesReadBackBlue) {
  PlaceOnPage("Group_ReactivePower", 8, 8);
  PlaceOnPage("Group_QUCtrl", 416, 8);
  PlaceOnPage("Group_ROCOF", 8, 330);
  SetWords(false, 33616, {1, 90});
  SetWords(false, 33624, {0, 0, 10, 10, 2070, 2530, 2200, 2400, 25, 0, 0, 0, 20, 5});
  SetWords(false, 33638, {300});
  SetWords(false, 48888, {1, 30});
  SetWords(false, 48238, {0, 10, 100});
  F->ReactiveSignFlag = 0;
  F->CosPhiResolutionFlag = 0;
  ReadyToOpen();
  Dialogs.ClearRecords();  // what showing the window said; only the entries' own messages count here

  auto writtenAndRead = [this](int reg, uint16_t value) {
    return Sim.Holding(1, static_cast<uint16_t>(reg - 1)) == value && F->Link.PendingCommand == 0;
  };
  auto marks = std::make_shared<std::vector<int>>();
  PostWhen([this] { return Reads(33616) >= 1 && Shown("Item_ResponseDelay"); },
           [this] {
             F->Bind<vcl::TListBox>("List_CosRange")->TopIndex = 1;  // "Cap"
             auto* edit = F->Bind<vcl::TEdit>("Edit_FixCos");
             edit->TypeText("0.95");
             edit->KeyDown(vcl::VK_RETURN);
           });
  PostWhen([=] { return writtenAndRead(33617, 0xFFA1); },
           [this] {
             auto* combo = F->Bind<vcl::TComboBox>("Combo_ROCOF_Mode");
             combo->SelectItem(combo->Items->IndexOf("Invalid"));
           });
  PostWhen([=] { return writtenAndRead(48238, 0xFFFF); },
           [this] { F->Bind<vcl::TComboBox>("Combo_ResponseDelay")->TypeText("12"); });
  PostWhen([=] { return writtenAndRead(33638, 1200); },
           [this, marks] { *marks = {Reads(33616), Reads(48238), Reads(33638)}; });
  PostWhen([this, marks] {
             return (!marks->empty() && Reads(33616) > (*marks)[0] && Reads(48238) > (*marks)[1] &&
                     Reads(33638) > (*marks)[2]) ||
                    Sim.RequestCount() > 400;
           },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  PollUntilClosed();
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, 33617, 0xFFA1}, {1, 6, 48238, 0xFFFF}, {1, 6, 33638, 1200}}));
  struct Want {
    const char* Label;
    const char* Text;
  };
  const Want wants[] = {
      {"Label_FixCos", "Cap 0.95"},
      {"Label_ROCOF_Mode", "Enable"},  // the block names every mode but 0 so
      {"Label_ResponseDelay", "12 sec"},
  };
  for (const Want& w : wants) {
    EXPECT_EQ(Shows(w.Label), w.Text) << w.Label;
    EXPECT_EQ(F->Bind<vcl::TLabel>(w.Label)->Font->Color.Get(), vcl::clBlue) << w.Label;
    EXPECT_EQ(Paints(w.Label), QColor(Qt::blue)) << w.Label;
  }
  const screenshot::Placed panels[] = {{"Group_ReactivePower", 8, 8}, {"Group_QUCtrl", 416, 8}, {"Group_ROCOF", 8, 330}};
  EXPECT_EQ(screenshot::PanelProblems(F, panels), std::vector<std::string>{});
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{});
  Shoot("ctrl1-entries-read-back.png");
  F->Bind<vcl::TListBox>("List_CosRange")->TopIndex = 0;
}

// A Q(P) point typed with "Cap" shown: written as its negative, read back blue in its row.
TEST_F(Ctrl1EntryScreenshot, QofPPointAfterTheWrite) {
  PlaceOnPage("Group_QofP", 8, 8);
  std::vector<uint16_t> q{1, 4};
  for (int i = 0; i < 10; ++i) {
    q.push_back(static_cast<uint16_t>(100 * i));
    q.push_back(static_cast<uint16_t>(i % 2 ? 55 * i : -55 * i));
  }
  SetWords(false, 48826, q);
  F->ReactiveSignFlag = 0;
  ReadyToOpen();
  auto mark = std::make_shared<int>(0);
  PostWhen([this] { return Reads(48826) >= 1; },
           [this] {
             F->Bind<vcl::TLabel>("Label_QofP_Q3")->Font->Color = vcl::clBlack;  // shows the change below
             F->Bind<vcl::TListBox>("List_QofP_RangeQ3")->TopIndex = 1;         // "Cap"
             auto* edit = F->Bind<vcl::TEdit>("Edit_QofP_Q3");
             edit->TypeText("30");
             edit->KeyDown(vcl::VK_RETURN);
           });
  PostWhen([this] { return Sim.Holding(1, 48835 - 1) == 0xFED4 && F->Link.PendingCommand == 0; },
           [this, mark] { *mark = Reads(48826); });
  PostWhen([this, mark] { return (*mark > 0 && Reads(48826) > *mark) || Sim.RequestCount() > 300; },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  PollUntilClosed();
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, 48835, 0xFED4}}));
  EXPECT_EQ(Shows("Label_QofP_Q3"), "Cap  30.0%");
  EXPECT_EQ(Paints("Label_QofP_Q3"), QColor(Qt::blue));
  EXPECT_EQ(Shows("Label_QofP_Q2"), "Cap  11.0%");
  const screenshot::Placed panels[] = {{"Group_QofP", 8, 8}};
  EXPECT_EQ(screenshot::PanelProblems(F, panels), std::vector<std::string>{});
  EXPECT_EQ(F->Bind<vcl::TListBox>("List_QofP_RangeQ3")->TopIndex.Get(), 1);
  Shoot("ctrl1-qofp-after-write.png");
}

// The groups with the new entry controls read in full; anti-islanding chosen "ON" over a word that
// holds other bits reads back "ON" with those bits kept. The pass that holds the write skips every
// later block, so the port closes only after the next pass has come past the last placed group
// (rapid shutdown), and the fan test and rescue mode show what the inverter holds.
TEST_F(Ctrl1EntryScreenshot, RideThroughAndDeviceGroupsAfterAWrite) {
  const screenshot::Placed panels[] = {
      {"Group_Islanding", 8, 8},         {"Group_AntiIsland", 8, 166},     {"Group_VDE4110Rescue", 8, 324},
      {"Group_Japan_RemoteCtrl", 8, 532}, {"Group_DryContactTest", 346, 8}, {"Group_FanTest", 346, 198},
      {"Group_AntiPid", 346, 356},       {"Group_RapidShutdown", 346, 494}, {"Group_ARCTest", 604, 8},
      {"Group_DarkCurrent", 604, 186},   {"Group_DryContact", 604, 494},
  };
  for (const screenshot::Placed& p : panels) PlaceOnPage(p.Panel, p.Left, p.Top);
  F->Height = 900;
  SetWords(false, 33648, {0x1231});
  SetWords(false, 33580, {0xFFFF});
  std::vector<uint16_t> rescue(13, 0);
  rescue[0] = 3;
  rescue[1] = 600;
  rescue[10] = 80;
  rescue[11] = static_cast<uint16_t>(-30);
  rescue[12] = 950;
  SetWords(false, 25412, rescue);
  SetWords(false, 807, {0x8032});
  SetWords(false, 824, {32});
  SetWords(false, 48173, {0x0008, 2});  // rapid shutdown on (dry contact 1's mode 8), contact 2 "Fan Fail"
  ReadyToOpen();
  Dialogs.ClearRecords();
  // Anti-islanding, fan test, rescue mode; dry contact and rapid shutdown both read 48173.
  const std::vector<int> readBack{33648, 824, 807, 25412};
  auto marks = std::make_shared<std::vector<int>>();
  PostWhen([this] { return Reads(33648) >= 1; },
           [this] {
             auto* combo = F->Bind<vcl::TComboBox>("Combo_AntiIslandMode");
             combo->SelectItem(combo->Items->IndexOf("ON"));
           });
  PostWhen([this] { return Sim.Holding(1, 33648 - 1) == 0x1233 && F->Link.PendingCommand == 0; },
           [this, marks, readBack] {
             for (int reg : readBack) marks->push_back(Reads(reg));
             marks->push_back(Reads(48173));
           });
  PostWhen([this, marks, readBack] {
             if (Sim.RequestCount() > 400) return true;
             if (marks->empty()) return false;
             for (size_t i = 0; i < readBack.size(); ++i)
               if (Reads(readBack[i]) <= (*marks)[i]) return false;
             return Reads(48173) >= marks->back() + 2;
           },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  PollUntilClosed();
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, 33648, 0x1233}}));
  EXPECT_EQ(Shows("Label_AntiIslandMode"), "ON");
  EXPECT_EQ(Paints("Label_AntiIslandMode"), QColor(Qt::blue));
  EXPECT_EQ(Shows("Label_IslandingMode"), "ON");
  struct Want {
    const char* Label;
    const char* Text;
  };
  const Want wants[] = {
      {"Label_VDE4110RescueMode", "P% & Q% (Manual unlock)"},
      {"Label_VDE4110RescueDisConnectTime", "600 sec"},
      {"Label_VDE4110RescueP", "80 %"},
      {"Label_VDE4110RescueQ", "-30 %"},
      {"Label_VDE4110RescueCosphi", "0.950"},
      {"Label_FanDuty", "50"},  // the low byte of 0x8032
      {"Label_DryContact1_Mode", "Rapid Shut-down"},
      {"Label_DryContact2_Mode", "Fan Fail"},
  };
  for (const Want& w : wants) EXPECT_EQ(Shows(w.Label), w.Text) << w.Label;
  for (const char* l : {"Label_VDE4110RescueMode", "Label_VDE4110RescueDisConnectTime", "Label_VDE4110RescueP",
                        "Label_VDE4110RescueQ", "Label_VDE4110RescueCosphi"})
    EXPECT_EQ(Paints(l), QColor(Qt::blue)) << l;
  for (const char* r : {"Radio_FanON", "Radio_RapidShutdownON"}) {
    auto* radio = qobject_cast<QRadioButton*>(Widget(r));
    ASSERT_NE(radio, nullptr) << r;
    EXPECT_TRUE(radio->isChecked()) << r;
  }
  EXPECT_EQ(screenshot::PanelProblems(F, panels), std::vector<std::string>{});
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{});
  Shoot("ctrl1-ride-through-devices.png");
}

}  // namespace
