// The load output, subsidy and battery panels with the Q8N and relay panels as the real Qt window
// shows them after one poll pass, every caption and value read in full, kept as a picture under the
// build's artifacts folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/PagedWindows.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

using screenshot::CaptionProblem;
using screenshot::Placed;

// Each panel's name with the left and top it is placed at. PlacePanels puts them there and
// PanelProblems checks them, so both always work on the same eight panels, set out in rows at tops
// 8, 286 and 464.
constexpr Placed kPanels[] = {
    {"Group_BT_Info", 8, 8},         {"Group_BT_CTRL", 346, 8},       {"Group_Subsidy", 684, 8},
    {"Group_LoadPower1", 8, 286},    {"Group_LoadPower2", 266, 286},  {"Group_LoadPower3", 524, 286},
    {"Group_Q8NSetting", 8, 464},    {"Group_RelayFunction1", 346, 464},
};

class StorageScreenshot : public screenshot::MainPageTest {
 protected:
  // Reads the caption problems of every panel in kPanels, so it checks exactly the panels the test
  // placed.
  std::vector<std::string> Problems() const { return screenshot::PanelProblems(F, kPanels); }
};

TEST_F(StorageScreenshot, LoadAndBatteryPanelsFilledByOnePass) {
  screenshot::PlacePanels(F, kPanels);
  F->Height = 1000;
  F->ScalePower = 10;
  SetWords(false, blocks::kMeasurementPageSelector, {0});
  // Fills the measurement window of pages 32, 33 and 34. The second word is 2300 plus the page:
  // page 32 gives 2332, which Label_Vload1 shows as "233.2 V". The last word is 5001, which
  // Label_Fload3 shows as "50.01 Hz".
  for (uint16_t page : {32, 33, 34})
    Sim.SetPagedWindow(1, blocks::kMeasurementPageSelector - 1, page, blocks::kMeasurementPageWindow - 1,
                       {page, static_cast<uint16_t>(2300 + page), 512, 1180, 5001});
  Sim.SetCoil(1, 24649 - 1, true);
  Sim.SetCoil(1, 24619 - 1, false);
  SetWords(false, 832, {0});
  SetWords(true, 1128, {17});
  SetWords(true, 1046, {3});
  SetWords(false, 48432, {4, 300});
  SetWords(false, 25632, {1, 123, 70});
  SetWords(false, 25617, {80, 0, 0, 5, 63});
  SetWords(false, 25627, {1});
  SetWords(false, 25635, {0, 2359, 945, 1200, 1300, 1400, 100, 200, 300, 400, 500, 600});
  std::vector<uint16_t> state(19, 0);
  // Words above 0x7FFF stand for negative 16-bit values: 0xFFF6 is -10, which matches the "-10 °C"
  // expected on Label_BT_MaxT.
  state[0] = 2, state[2] = 855, state[3] = 98, state[5] = 12, state[6] = 3345, state[8] = 3301;
  state[9] = 0xFFF6, state[10] = 215, state[13] = 102, state[16] = 4, state[18] = 861;
  SetWords(true, 1536, state);
  SetWords(true, 1564, {0xFFFB, 5123, 0xFF38, 0xFFF6});
  SetWords(false, 25614, {250, 0xFF9C});
  SetWords(false, 52738, {4, 101, 102, 103, 1, 150, 5, 6, 0xFF06, 0, 5});
  F->Bind<vcl::TComboBox>("Combo_SelectRelay")->ItemIndex = 0;

  // The fixture is made ready before the step is posted and before OpenPort is clicked, so the
  // posted step is already waiting when polling starts.
  ReadyToOpen();
  // The relay is the last of these blocks in a pass.
  PostWhen([this] { return F->RelayErrorMask == 5; }, [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  // The click runs the poll. The posted step clicks ClosePort as soon as RelayErrorMask reaches 5,
  // so exactly one pass fills the panels before the labels are read.
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  // Extra pumps let the messages queued by the close be handled before anything on screen is read.
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_Vload1"), "233.2 V");
  EXPECT_EQ(Shows("Label_Fload3"), "50.01 Hz");
  EXPECT_EQ(Shows("Label_PFload2"), "??");
  EXPECT_EQ(Shows("Label_BT_CtrlMode"), "Selfconsumption");
  EXPECT_EQ(Shows("Label_BT_Charge_T1Stop"), "23:59");
  EXPECT_EQ(Shows("Label_BT_Power"), "-100 W");
  EXPECT_EQ(Shows("Label_BT_MaxT"), "-10 \xC2\xB0" "C");
  EXPECT_EQ(Shows("Label_PV_Capacity"), "12.3 KWh");
  EXPECT_EQ(Shows("Label_EUShadowMode"), "All Day");
  EXPECT_EQ(Shows("Label_MultiRelay1"), "4: Control External Fans");
  // "<not shown>" means the label is hidden, not that it is empty.
  EXPECT_EQ(Shows("Label_Relay1Temp2"), "<not shown>");
  for (const char* r : {"Radio_EUParallelON", "Radio_EUEffOFF"})
    EXPECT_TRUE(qobject_cast<QRadioButton*>(Widget(r))->isChecked()) << r;

  std::vector<std::string> problems = Problems();
  // On failure, the listed problems are printed with the message.
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);

  // The picture is taken only after the checks above, so it shows the state they verified.
  Shoot("config3-load-battery.png");

  // The longest texts the blocks can show fit their labels as well.
  const std::pair<const char*, std::vector<std::string>> longest[] = {
      {"Label_BT_CtrlMode", {"Selfconsumption", "Discharge First", "Without Battery"}},
      {"Label_MultiRelay1", {"1: Fault/Error/Warning", "4: Control External Fans"}},
      {"Label_BT_Power", {"-327680 W"}},
      {"Label_BT_MaxT", {"-32768 \xC2\xB0" "C"}},
      {"Label_BT_Capacity", {"6553.5 KWh"}},
      {"Label_PV_Capacity", {"6553.5 KWh"}},
      {"Label_Pload1", {"65535 W"}},
      {"Label_Fload1", {"655.35 Hz"}},
      {"Label_Relay1Temp1", {"-3276.8 \xC2\xB0" "C"}},
      {"Label_RelayOP1", {"655.35 KW"}},
      {"Label_BT_DCHG_T3Stop", {"655:35", "423:30"}},
  };
  for (const auto& [label, texts] : longest)
    for (const std::string& t : texts) {
      // Each text is written straight into the caption, with no poll, to try the widest strings
      // the formats can produce, such as the 16-bit extremes.
      F->Bind<vcl::TLabel>(label)->Caption = t;
      // The pump lets the Qt widget take the new caption before it is measured.
      vcl::Application->ProcessMessages();
      // An empty CaptionProblem means the whole text fits the label.
      EXPECT_EQ(CaptionProblem(Widget(label)), "") << label << " " << t;
    }
}

}  // namespace
