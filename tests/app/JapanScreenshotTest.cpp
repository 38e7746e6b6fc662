// The Japanese-market panels of the level-2 Config page as the real Qt window shows them after one
// poll pass: the Japanese captions and the filled values read in full, kept as a picture under the
// build's artifacts folder.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;
using Words = std::vector<uint16_t>;

// Places the Japanese panels of the Config2 page by hand inside that page's scroll box, then
// checks them after one poll pass for their exact texts and for captions that fit their widths.
class JapanScreenshot : public screenshot::MainPageTest {
 protected:
  // The level-2 Config page, taller than the design size.
  void Arrange() override {
    // The sheet is made visible before it is made the active page, and the window is kept in its
    // normal state at 1120 by 920.
    F->TabSheet4->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet4;
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 920;
  }

  // The panel on the level-2 Config page at full height, where a layout could have put it.
  void Place(const char* name, int left, int top) {
    // The panel is moved into the page's scroll box first, so the base Place sets its left and top
    // inside that box.
    F->Bind<vcl::TPanel>(name)->Parent = F->Bind<vcl::TScrollBox>("Scroll_Page4");
    MainPageTest::Place(name, left, top);
  }

  // Returns the width in pixels of the text as it is drawn. For a QLabel this is its own text in
  // its own font; otherwise it is the component's Caption in its widget's font. It returns -1 when
  // either the widget or the component is missing. For example, a group box with a 100-pixel title
  // needs a width of at least 116 to pass ReadsInFull.
  int TextWidth(const char* name) const {
    QWidget* w = Widget(name);
    if (auto* l = qobject_cast<QLabel*>(w)) return QFontMetrics(l->font()).horizontalAdvance(l->text());
    auto* c = dynamic_cast<vcl::TControl*>(F->FindComponent(name));
    return w && c ? QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(c->Caption.Get())) : -1;
  }
  // The label's text, in the font it is drawn with, fits its width.
  bool ReadsInFull(const char* name) const {
    QWidget* w = Widget(name);
    if (auto* l = qobject_cast<QLabel*>(w)) return QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width();
    // A group box's title is drawn between margins of 8 on both sides.
    return w && TextWidth(name) + 16 <= w->width();
    return false;
  }
};

TEST_F(JapanScreenshot, Config2JapanPanelsFilledByOnePass) {
  Place("Group_JapanSet", 8, 8);
  Place("Group_UserSetJapan3P", 346, 8);
  Place("Group_JapanSet3P", 8, 456);
  Place("Group_JapanVersion", 8, 614);

  // Each listed coil number is written to unit 1 at one less, so 24576 goes to 24575. Coils in the
  // first list are switched on and those in the second are switched off.
  for (int coil : {24576, 24595, 24649, 24626, 24641}) Sim.SetCoil(1, static_cast<uint16_t>(coil - 1), true);
  for (int coil : {24577, 24642, 24617, 24609}) Sim.SetCoil(1, static_cast<uint16_t>(coil - 1), false);
  SetWords(false, 33597, {5500});
  // The text is given as 15 characters in 8 words, yet Label_ModelName2 is expected to read only
  // the 13-character "HV-5.5K-JP3PH".
  SetWords(false, 44032, TextWords("HV-5.5K-JP3PH-A", 8));
  // A block of 20 words: the first six are set by hand, the 14-character serial fills indexes 12
  // to 18 as 7 words, and the rest stay zero.
  Words id(20, 0);
  id[0] = 0x010A;
  id[1] = 0x1301;
  id[2] = 0x0205;
  id[3] = 0x121B;
  id[4] = 0x0A00;
  id[5] = 0x0F07;
  const Words serial = TextWords("JP21K0012345AB", 7);
  for (int i = 0; i < 7; ++i) id[12 + i] = serial[i];
  SetWords(true, 40963, id);
  // These are the same six values as id[0] to id[5], in a different order.
  SetWords(true, 1040, {0x0205, 0x121B, 0x0A00, 0x1301, 0x010A, 0x0F07});
  SetWords(true, 20840, {90});
  SetWords(true, 1049, {300});
  SetWords(false, 25665, {0x0103});
  SetWords(true, 1615, {0x0104});
  SetWords(false, 33648, {3});
  Words relay(10, 0);
  relay[0] = 30000;
  relay[4] = 0x0002;
  relay[9] = 0x0005;
  SetWords(false, 48154, relay);
  SetWords(false, 25411, {1});
  Words levels(21, 0);
  levels[0] = 1150;
  levels[1] = 100;
  levels[3] = 800;
  levels[4] = 200;
  levels[16] = 6150;
  levels[17] = 50;
  levels[19] = 5850;
  levels[20] = 300;
  SetWords(false, 33552, levels);
  SetWords(false, 797, {0x002E, 0, 0x0014});
  SetWords(false, 48514, {600});
  SetWords(false, 33616, {8});
  SetWords(false, 48790, {1070, 95, 1090, 50});
  // Converting -95 to uint16_t wraps modulo 65536, so the word written is 65441.
  SetWords(false, 48769, {static_cast<uint16_t>(-95)});

  // The posted check clicks ClosePort once the suppression label reads "Cap 0.95", and the
  // OpenPort click polls until then. Three more message passes follow before any widget is read.
  ReadyToOpen();
  PostWhen([this] { return Caption("Label_Japan3P_PowerSuppress") == "Cap 0.95"; },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  const std::pair<const char*, const char*> shown[] = {
      {"Label_Rating", "5500"},
      {"Label_ZantorSN1", "JP21K0012345AB"},
      {"Label_ModelName2", "HV-5.5K-JP3PH"},
      {"Label_JapanState", "On Grid"},
      {"Label_JapanCountdown", "300 s"},
      {"Label_InvSN3", "JP21K0012345AB"},
      {"Label_Date_COMM", "Y19W01"},
      {"Label_JapanVersionSBMS", "V1.03"},
      {"Label_Japan1P_MN", "HV-5.5K-JP3PH"},
      {"Label_Japan3P_InvID_Name", "ID番号"},
      {"Label_Japan3P_VoltageSuppressionMode_Name", "無效電力制御方式選択設定(系統電圧上昇抑制)"},
      {"Label_Japan3P_VoltageSuppressionMode", "系統電圧上昇抑"},
      {"Label_Japan3P_ReclosureTime", "300 sec"},
      {"Label_Japan3P_PowerSuppress", "Cap 0.95"},
      {"Label_Japan3P_ReactiveStartVoltage", "107.0 V"},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(Shows(name), text) << name;
  // The doubled ampersand is drawn as one.
  EXPECT_EQ(Caption("Label_Japan3P_RunST_Mode"), "能動方式&&受動方式");

  // Labels and group boxes are checked alike, and a failure reports the measured text width
  // against the widget's width.
  for (const char* name : {"Label_Japan3P_RunST_Mode_Name", "Label_Japan3P_VoltageSuppressionMode_Name",
                           "Label_Japan3P_ReactivePF_Name", "Label_Japan3P_RunST_Mode",
                           "Label_Japan3P_VoltageSuppressionMode", "Label_ZantorSN1", "Label_Japan1P_SN",
                           "GroupBox_Japan3P_GridLock", "GroupBox_Japan3P_GroundCurrent", "GroupBox_JapanSwitch6",
                           "Label_JapanState", "Label_Japan3P_PowerSuppress"})
    EXPECT_TRUE(ReadsInFull(name)) << name << ": " << TextWidth(name) << " in " << Widget(name)->width();

  // The picture is saved even when an EXPECT above has failed, because those checks do not stop
  // the test.
  Shoot("config2-japan.png");
}

}  // namespace
