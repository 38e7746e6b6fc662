// The reactive-power curve panels as the real Qt window shows them after one poll pass, kept as a
// picture under the build's artifacts folder.
#include <gtest/gtest.h>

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

// Adds nothing to MainPageTest; the test uses its Place, SetWords, Shows and Shoot.
class ReactiveScreenshot : public screenshot::MainPageTest {};

TEST_F(ReactiveScreenshot, CurvePanelsFilledByOnePass) {
  Place("Group_QofP", 8, 8);
  Place("Group_ExtendCosphiP", 416, 8);
  Place("Group_QUCtrl", 8, 346);
  Place("Group_QofP_247", 416, 446);
  // Two leading words, then ten pairs: x = 100*i, and y is 0 for i = 0, 55*i for odd i and -55*i
  // for even i. So i = 1 gives 55, shown as "Ind  5.5%", and i = 2 gives -110 (stored as 65426),
  // shown as "Cap  11.0%".
  std::vector<uint16_t> q{1, 4};
  for (int i = 0; i < 10; ++i) {
    q.push_back(static_cast<uint16_t>(100 * i));
    q.push_back(static_cast<uint16_t>(i == 0 ? 0 : (i % 2 ? 55 * i : -55 * i)));
  }
  SetWords(false, 48826, q);
  // The same words go to the second Q(P) curve, so its labels are expected to match the first
  // curve's.
  SetWords(false, 48865, q);
  std::vector<uint16_t> ext{8};
  // A count of 8, then eight pairs (125*k, ±950). Odd k gives 950, so k = 1 is expected as "Ind
  // 95.0%".
  for (int k = 1; k <= 8; ++k) ext.insert(ext.end(), {static_cast<uint16_t>(125 * k), static_cast<uint16_t>(k % 2 ? 950 : -950)});
  SetWords(false, 48848, ext);
  SetWords(false, 48786, {2300, 2500});
  SetWords(false, 33624, {0, 0, 10, static_cast<uint16_t>(-10), 2070, 2530, 2200, 2400, 25, 0, 0, 0, 20, 5});
  SetWords(false, 33638, {300});
  SetWords(false, 48888, {1, 30});

  ReadyToOpen();
  // One pass: Q(U) 3 requests, extended cos phi(P) 2, the two Q(P) curves 1 each.
  PostWhen([this] { return Sim.RequestCount() >= 7 && Caption("Label_QofP_Q9_247") != "??"; },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_QofP_Mode"), "Actual");
  EXPECT_EQ(Shows("Label_QofP_Q0"), "Cap 0");
  EXPECT_EQ(Shows("Label_QofP_Q1"), "Ind  5.5%");
  EXPECT_EQ(Shows("Label_QofP_Q2_247"), "Cap  11.0%");
  EXPECT_EQ(Shows("Label_ExtendCosphiP_CosP1"), "Ind  95.0%");
  EXPECT_EQ(Shows("Label_CosLockInVolt_Ext"), "230.0 V");
  EXPECT_EQ(Shows("Label_KvarLow"), "Cap 10%");
  EXPECT_EQ(Shows("Label_QofU_Q2"), "0");
  EXPECT_EQ(Shows("Label_ResponseDelay"), "3 sec");
  EXPECT_EQ(Shows("Label_QofU_Vref_Mode"), "ON");

  Shoot("ctrl-reactive.png");
}

}  // namespace
