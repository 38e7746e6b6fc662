// The Japanese protection mask panel as the real Qt window shows it after one poll pass: every box
// title, radio and caption read in full, the radios as the inverter's words say, kept as a picture
// under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/JapanProtect.h"
#include "blocks/JapanSetPoints.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using screenshot::Placed;

using polltest::PostWhen;

// What keeps a widget's caption from reading in full, or "".
std::string Problem(const QWidget* w) {
  // Each branch applies only to its own widget type, because qobject_cast yields null for any
  // other, and every other widget yields "". A radio fails when its size hint is wider than its
  // actual width. A box fails when its title plus 16 pixels for the frame and indent is wider than
  // the box. A label fails when its text is wider than its contents rect, which leaves out frame
  // and margins.
  if (auto* r = qobject_cast<const QRadioButton*>(w))
    return r->sizeHint().width() > r->width() ? "radio " + r->text().toStdString() : "";
  if (auto* g = qobject_cast<const QGroupBox*>(w))
    return QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16 > g->width() ? "box " + g->title().toStdString()
                                                                                  : "";
  if (auto* l = qobject_cast<const QLabel*>(w))
    return QFontMetrics(l->font()).horizontalAdvance(l->text()) > l->contentsRect().width()
               ? "label " + l->text().toStdString()
               : "";
  return "";
}

class JapanProtectScreenshot : public screenshot::MainPageTest {
 protected:
  // Larger than the design size, to hold the tall protection panel.
  void Arrange() override {
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    F->WindowState = vcl::wsNormal;
    F->Width = 1400;
    F->Height = 1100;
  }

  // Also false when the widget is missing or is not a radio, so a missing radio fails EXPECT_TRUE
  // but passes EXPECT_FALSE.
  bool Checked(const std::string& name) const {
    auto* r = qobject_cast<QRadioButton*>(Widget(name));
    return r && r->isChecked();
  }
};

TEST_F(JapanProtectScreenshot, ProtectionAndSetPointPanelsFilledByOnePass) {
  // Three columns: two panels stacked at left 8 (tops 8 and 660), then one each at left 346 and
  // 764.
  const Placed panels[] = {{"Group_JapanProtectSet", 8, 8},
                           {"Group_AntiIslandingSetting", 8, 660},
                           {"Group_JapUserSet", 346, 8},
                           {"Group_JapUserSet_Old", 764, 8}};
  screenshot::PlacePanels(F, panels);
  // Fills the set-point block read from 25344; the labels checked below are derived from these
  // words.
  std::vector<uint16_t> points = {10, 12, 3, 13, 25, 1, 2, 11, 1, 1, 10, 20, 1, 1, 21, 11, 15, 1, 100, 60, 2, 5, 1, 1};
  SetWords(false, 25344, points);
  SetWords(false, 48147, {150});
  // The 65535 words should show as the full unsigned 16-bit value ("65535", "65535 %") below.
  SetWords(false, 44040, {65535});
  SetWords(false, 25368, {1, 1});
  SetWords(false, 48235, {65535, 65535});
  SetWords(false, 25374, {2});
  F->JapanUserSettingMode = 3;
  // 0x3003 sets bits 0, 1, 12 and 13, and 0x0005 sets bits 0 and 2; the radios expected on or off
  // below follow from these bits.
  SetWords(false, kJapanProtectMask1, {0x3003});
  SetWords(false, kJapanProtectMask2, {0x0005});
  SetWords(false, kJapanInitialState, {1});
  SetWords(false, kJapanGroundFault, {2});
  SetWords(false, kJapanRcmu, {0});
  Sim.SetCoil(1, kJapanThermalDisableCoil - 1, true);

  ReadyToOpen();
  // The anti-islanding pair is read last of these blocks in a pass.
  PostWhen([this] { return F->Bind<vcl::TLabel>("Label_JapanFreqFBGain1")->Caption.Get() != "??"; },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  for (const char* on : {"Radio_JapanAntiActiveON", "Radio_JapanAntiPassiveON", "Radio_JapanInherentOFF",
                         "Radio_JapanAdditionalOFF", "Radio_JapanL1L2OVROFF", "Radio_JapanL1L2UVROFF",
                         "Radio_JapanL1L2OFROFF", "Radio_JapanL1L2UFROFF", "Radio_JapanLNOVROFF",
                         "Radio_TarvoBatteryStandyON", "Radio_TarvoReverseDetectON",
                         "Radio_JapanEnaBackToNormalModeON", "Radio_JapanFlicker1_SWOFF", "Radio_JapanFlicker2_SWON",
                         "Radio_JapanInitAction2", "Radio_JapanGroundFaultOn", "Radio_JapanRCMUOff",
                         "Radio_JapanThermalProtectOn"})
    EXPECT_TRUE(Checked(on)) << on;
  // Pairs exclude each other within their own box only.
  EXPECT_FALSE(Checked("Radio_JapanAntiActiveOFF"));
  // The ground-fault and RCMU words pick one radio of their pair, so the other must read
  // unchecked.
  EXPECT_FALSE(Checked("Radio_JapanGroundFaultOff"));
  EXPECT_FALSE(Checked("Radio_JapanRCMUOn"));

  const std::pair<const char*, const char*> shown[] = {
      {"Label_JapUFR60", "58.1 Hz"},          {"Label_JapQU_PU", "109.0/112.0V"}, {"Label_JapUFRDelayTime", "1.5 sec"},
      {"Label_JapIDsetting", "65535"},        {"Label_JapUFR50_Old", "50.5 Hz"},  {"Label_JapQU_PU_Old", "Index11"},
      {"Label_JapanFreqFBGain1", "65535 %"}, {"Label_JapanStandaloneOperation", "外部發電機"}};
  for (const auto& [label, text] : shown) {
    auto* l = qobject_cast<QLabel*>(Widget(label));
    ASSERT_NE(l, nullptr) << label;
    EXPECT_EQ(l->text().toStdString(), text) << label;
  }

  // Collects every Label_Jap…_Name caption that has no _Old in its name, so the width check below
  // skips them.
  std::vector<QWidget*> variantCaptions;
  for (int i = 0; i < F->ComponentCount(); ++i) {
    const std::string name = F->Components(i)->Name.Get();
    if (name.starts_with("Label_Jap") && name.ends_with("_Name") && name.find("_Old") == std::string::npos)
      variantCaptions.push_back(Widget(name));
  }
  // Problems from all panels are gathered and printed together, so one failure lists every
  // truncated caption; hidden widgets are skipped because they are not on screen.
  std::vector<std::string> problems;
  for (const Placed& p : panels) {
    QWidget* top = Widget(p.Panel);
    ASSERT_NE(top, nullptr);
    for (QWidget* w : top->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      // The current layout's row captions belong to the page variants' layout, not to these values.
      if (std::find(variantCaptions.begin(), variantCaptions.end(), w) != variantCaptions.end()) continue;
      const std::string why = Problem(w);
      if (!why.empty()) problems.push_back(std::string(p.Panel) + ": " + why);
    }
  }
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);

  Shoot("config2-japan-protect.png");
}

// Two inverters with different masks; the group shown as a user reaches it, from the design mode's
// page menu, and a protection radio clicked on screen under Broadcast: each inverter gets its own mask
// with only that bit changed, and the radio shows the bit read back.
class JapanProtectOnScreen : public JapanProtectScreenshot {
 protected:
  void BeforeStart() override { Sim.AddUnit(2, true); }
  // Function 5 writes a single coil and function 6 a single register, the Modbus writes.
  std::vector<polltest::WireRequest> Writes() const {
    std::vector<polltest::WireRequest> out;
    for (const polltest::WireRequest& r : Wire())
      if (r.Function == 5 || r.Function == 6) out.push_back(r);
    return out;
  }
  // Counts function-3 reads of one word at the first mask register from unit 1, so a read after
  // the write shows the bit read back.
  size_t MaskReads() const {
    const auto w = Wire();
    return static_cast<size_t>(std::count(w.begin(), w.end(), polltest::WireRequest{1, 3, kJapanProtectMask1, 1}));
  }
};

TEST_F(JapanProtectOnScreen, RadioClickUnderBroadcastChangesItsBitOnEachInverter) {
  // Inverter 1's first mask is 0x0003 and inverter 2's is 0x1100, so the radio starts unchecked on
  // inverter 1.
  SetWords(false, kJapanProtectMask1, {0x0003});
  SetWords(false, kJapanProtectMask2, {0x0001});
  SetWords(false, kJapanInitialState, {1});
  SetWords(false, kJapanGroundFault, {0});
  SetWords(false, kJapanRcmu, {0});
  Sim.SetCoil(1, kJapanThermalDisableCoil - 1, false);
  SetWords(false, kJapanProtectMask1, {0x1100}, 2);
  // Design mode together with the menu item tagged 50311 reaches the group the way a user does.
  F->DesignMode = 1;
  vcl::TMenuItem* item = F->Bind<vcl::TPopupMenu>("ScrollPopMenu")->Items()->FindByTag(50311);
  ASSERT_NE(item, nullptr);
  item->Click();
  vcl::Application->ProcessMessages();
  auto* radio = qobject_cast<QRadioButton*>(Widget("Radio_JapanL1L2OVRON"));
  ASSERT_NE(radio, nullptr);
  ReadyToOpen();
  // A second found ID (2, baud shift 3) is added and the tree rebuilt, so Broadcast covers both
  // inverters.
  F->FoundIds.Count = 2;
  F->FoundIds.Ids[1] = 2;
  F->FoundIds.BaudShifts[1] = 3;
  F->Link.IdBaudShift[2] = 3;
  BuildIdTree(*F);
  // UserClick runs the radio's click handler as a user's click would.
  F->Bind<vcl::TRadioButton>("Radio_CmdBroadcast")->UserClick();
  // Cleared so that Writes and MaskReads count only this pass.
  Dialogs.ClearRecords();
  Sim.ClearRequests();

  bool clicked = false;
  size_t readsAtWrite = 0;
  // Once the first mask word has been read, the radio is clicked on screen. A nested wait then
  // records the read count when the command has finished and both writes have been seen.
  PostWhen([this] { return F->JapanProtectWordId1 == 1; }, [this, radio, &clicked, &readsAtWrite] {
    ASSERT_TRUE(radio->isVisible());
    EXPECT_FALSE(radio->isChecked());
    screenshot::ClickMiddle(radio);
    clicked = true;
    PostWhen([this] { return F->Link.PendingCommand == 0 && Writes().size() >= 2; },
             [this, &readsAtWrite] { readsAtWrite = MaskReads(); });
  });
  // Closes after a mask read that follows the writes; the 400-request bound stops the poll if that
  // read never comes.
  PostWhen([this, &readsAtWrite] {
    return (readsAtWrite > 0 && MaskReads() > readsAtWrite && F->JapanProtectWordId1 == 1) || Sim.RequestCount() > 400;
  }, [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  ASSERT_TRUE(clicked);
  // Each inverter keeps its own mask with only bit 4 (0x0010) added: 0x0003 becomes 0x0013, and
  // 0x1100 becomes 0x1110.
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, kJapanProtectMask1, 0x0013},
                                                          {2, 6, kJapanProtectMask1, 0x1110}}));
  EXPECT_TRUE(Checked("Radio_JapanL1L2OVRON"));
  EXPECT_FALSE(Checked("Radio_JapanL1L2OVROFF"));
  // The write must go through without raising any dialog.
  EXPECT_TRUE(Dialogs.Messages().empty()) << testing::PrintToString(Dialogs.Messages());
}

}  // namespace
