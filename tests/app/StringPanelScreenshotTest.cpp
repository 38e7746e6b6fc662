// The DC string panels as the real Qt window shows them after one poll pass (switch pictures, string
// labels with a flagged string, the string number with its wiring picture), kept as a picture under
// the build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScreenshotSupport.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

class StringPanelScreenshot : public screenshot::MainPageTest {
 protected:
  bool PictureShown(const char* name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F->Bind<vcl::TImage>(name));
    return p && p->Widget()->isVisible();
  }
};

TEST_F(StringPanelScreenshot, ThreePanelsFilledByOnePass) {
  Place("Group_PVArrayWiring", 8, 8);
  Place("Group_PVArrayDisplay", 356, 8);
  Place("Group_StringNumSet", 614, 8);
  SetWords(true, 40987, {12});
  SetWords(false, 822, {4});  // three strings of four inputs
  SetWords(false, 25338, {0x3107});
  SetWords(false, 48931, {0x0404, 0x0004, 0, 0, 0, 0, 0, 0});  // three inputs of four strings
  SetWords(false, 48944, {0x0A3F, 0, 0, 0});
  SetWords(true, 53305, {0x0020, 0, 0, 0});  // string 5 (DC2_2) flagged
  SetWords(false, 48948, {20});

  ReadyToOpen();
  // One pass: the string number's two reads, then the wiring's five.
  PostWhen([this] { return Sim.RequestCount() >= 7 && Caption("Label_PVArray_TripTime") != "??"; },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_PVArray_TripTime"), "20 min");
  EXPECT_EQ(Shows("Label_StringNumSet"), "3");
  EXPECT_EQ(Shows("Label_WiringDC3"), "DC3");
  EXPECT_EQ(Shows("Label_WiringDC4"), "<not shown>");
  EXPECT_EQ(Shows("Label_PvArrayWiringPos5"), "5");
  EXPECT_EQ(Shows("Label_PvArrayString1"), "DC1_1");
  EXPECT_EQ(Shows("Label_PvArrayString6"), "DC2_2");
  EXPECT_EQ(Shows("Label_PvArrayString13"), "<not shown>");
  EXPECT_EQ(Shows("Label_StringNumDC12"), "DC12");
  EXPECT_TRUE(PictureShown("Image_StringSwitch012"));
  EXPECT_FALSE(PictureShown("Image_StringSwitch013"));
  EXPECT_TRUE(PictureShown("Image_StringNumSet"));
  EXPECT_EQ(F->Bind<vcl::TPanel>("Group_PVArrayWiring")->Width.Get(), 340);
  EXPECT_EQ(F->Bind<vcl::TComboBox>("Combo_StringNumSet")->Items->Count(), 6);

  Shoot("config-strings.png");
}

}  // namespace
