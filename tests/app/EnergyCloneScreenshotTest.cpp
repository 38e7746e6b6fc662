// The energy clone panel as the real Qt window shows it after "Read" on the test inverter: both
// buttons enabled again and the progress label at the last month, kept as a picture under the
// build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScreenshotSupport.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "entry/PagedHistoryUnit.h"
#include "link/EnergyHistory.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

// Fixture that runs the real Qt window against the sim with an energy history handler at unit 1,
// restoring the installation settings after each test.
class EnergyCloneScreenshot : public polltest::WindowSimTest {
 protected:
  // One Qt runtime for the whole suite: made before the first test and reset after the last.
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  // Copy of the installation settings taken before SetUp changes the WiFi address, and written
  // back in TearDown.
  InstallationSettings Saved;
  // Non-owning pointer into the handler that Sim owns after the move in BeforeStart; the tests use
  // it to fill the history tables.
  energysim::PagedHistoryUnit* History = nullptr;

  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  void BeforeStart() override {
    // The raw pointer is taken before std::move hands ownership to Sim, because afterwards h is
    // empty.
    auto h = std::make_unique<energysim::PagedHistoryUnit>(1);
    History = h.get();
    Sim.AddHandler(std::move(h));
  }
  void SetUp() override {
    // Must come before the address is changed, or the test's address would be the one restored.
    Saved = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";  // never the module's own address
    WindowSimTest::SetUp();
    ReadyToOpen();
    // Day entries cycle through 0..399 and month entries rise by 7 (entry 3 holds 21), so the read
    // copies varied, mostly nonzero data.
    for (size_t k = 0; k < History->Day.size(); ++k) History->Day[k] = static_cast<int32_t>(k % 400);
    for (size_t k = 0; k < History->Month.size(); ++k) History->Month[k] = static_cast<int32_t>(k * 7);
    for (int i = 0; i < 4; ++i) Sim.SetInput(1, static_cast<uint16_t>(energysim::kTotalsIn + i), 0);
    for (int i = 0; i < 7; ++i) Sim.SetHolding(1, static_cast<uint16_t>(energysim::kSerial + i), 0x4142);
    SetWords(false, 802, {0});
    SetWords(true, 40963, polltest::IdentificationWords());
    SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
    SetWords(false, 25338, {0x3107});
    SetWords(false, 60673, {0x0102});
    F->Group_Version->Visible = true;
    F->Show();
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    auto* g = F->Bind<vcl::TPanel>("Group_EnergyClone");
    g->Left = 8;
    g->Top = 8;
    g->Visible = true;
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation() = Saved;
  }

  template <typename Q>
  Q* OnScreen(const char* name) const {
    // Returns null when the name is not a component, is not a control, has no Qt peer or has a
    // widget of another type.
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(dynamic_cast<vcl::TControl*>(F->FindComponent(name)));
    auto* w = p ? qobject_cast<Q*>(p->Widget()) : nullptr;
    // A hidden widget also gives null, so any check on it fails at once.
    return w && w->isVisible() ? w : nullptr;
  }
};

TEST_F(EnergyCloneScreenshot, PanelAfterARead) {
  QPushButton* write = OnScreen<QPushButton>("Btn_WriteEnergy");
  ASSERT_NE(write, nullptr);
  EXPECT_FALSE(write->isEnabled());  // nothing read yet

  bool posted = false;
  // Fires once the sim has seen two requests, so the port is open and polling before Read is
  // clicked; posted records that the click queued command 410.
  polltest::PostWhen([this] { return Sim.RequestCount() >= 2; }, [this, &posted] {
    dynamic_cast<vcl::TControl*>(F->FindComponent("Btn_ReadEnergy"))->Click();
    posted = F->Link.PendingCommand == 410;
  });
  // posted is checked too because PendingCommand is already 0 before Read is clicked; only after
  // the queued read clears does the port close.
  polltest::PostWhen([this, &posted] { return posted && F->Link.PendingCommand == 0; },
                     [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  // The open click runs the polling, and both posted actions fire during it.
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_TRUE(posted);
  EXPECT_TRUE(EnergyCopyComplete(F->Link));
  // Both buttons must be usable again once the copy is complete, including Write, which was
  // disabled before.
  EXPECT_TRUE(OnScreen<QPushButton>("Btn_ReadEnergy")->isEnabled());
  EXPECT_TRUE(OnScreen<QPushButton>("Btn_WriteEnergy")->isEnabled());
  QLabel* progress = OnScreen<QLabel>("Label_EnergyDsp");
  ASSERT_NE(progress, nullptr);
  EXPECT_FALSE(progress->text().isEmpty());

  screenshot::SaveShot(F, "energy-clone.png");
}

}  // namespace
