// The energy, temperature and protection groups as the real Qt window shows them after one poll
// pass against the test inverter, kept as a picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/EnergyTemperatureSim.h"
#include "blocks/WindowSimFixture.h"
#include "vcl/Buttons.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

// Fixture that shows the real Qt window on the Main page, with one Qt runtime for the whole suite.
class EnergyTemperatureScreenshot : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;

  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    // The base SetUp creates F, so showing the window and choosing the tab have to come after it.
    WindowSimTest::SetUp();
    F->Show();
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    // Lets the show and the tab change take effect on screen before a test moves groups.
    vcl::Application->ProcessMessages();
  }

  // What the label's widget on screen shows, not only its caption.
  std::string Shows(const char* name) const { return screenshot::LabelShows(F, name); }
};

TEST_F(EnergyTemperatureScreenshot, MainEnergyTemperatureAndProtectionGroups) {
  // The first word, 0xFFF6, is -10 as a signed 16-bit value, and with SignedValues set the test
  // expects Label_Temperature11 to show -10 °C.
  SetWords(true, 1080, {0xFFF6, 45, 47, 52});
  SetWords(true, 1152, {2, 61, 63, 70});
  SetWords(true, 1084, {55, 56, 54, 31});
  SetWords(true, 1156, {72, 73, 71, 44});
  SetWords(true, 1072, {0x86A0, 0x0001, 3725, 0, 0x0001, 0x0100, 0xE100, 0x0055});
  // Twenty zero words with only the listed slots set, written in one block at 26176.
  std::vector<uint16_t> meter(20, 0);
  meter[0] = 2300;
  meter[1] = 1234;
  meter[2] = 0x0064;
  meter[3] = 0x8000;
  meter[5] = 5001;
  meter[6] = 2310;
  meter[7] = 1087;
  meter[8] = 250;
  meter[11] = 4999;
  meter[12] = 12345;
  meter[14] = 17;
  meter[16] = 23456;
  meter[18] = 5;
  SetWords(true, 26176, meter);
  SetWords(false, 48165, {1550, 0xFFFF});
  Sim.SetCoil(1, 24640, true);
  SetWords(true, 53504, {9000, 1200, 8800, 1100});
  SetWords(false, 33584, {550});
  SetWords(false, 832, {0});
  SetWords(true, 1131, {0});
  // The value 4321 is the one Label_LeakageR1_Avg is expected to show.
  energytest::SelectLeakageByDiagnosticWrite(Sim, 4321);
  Sim.SetCoil(1, 24641, false);
  SetWords(false, 33593, {15, 2});
  SetWords(true, 1150, {31, 28});
  Sim.SetCoil(1, 24639, true);
  SetWords(false, 33576, {125, 5});
  F->ScaleEnergy = 10;
  F->ScalePower = 10;
  F->SignedValues = 1;
  F->InverterStateMode = 1;

  struct Place {
    const char* Group;
    int Left, Top;
  };
  const Place places[] = {
      {"Group_Temper1", 8, 8},       {"Group_Temper2", 216, 8},           {"Group_OutputPower", 424, 8},
      {"Group_RepoweringMode", 682, 8}, {"Group_Insulation", 8, 146},     {"Group_GroundCurr", 266, 146},
      {"Group_DcInj", 524, 146},     {"Group_InternalMeterPhaseU", 8, 264}, {"Group_InternalMeterPhaseW", 266, 264},
      {"Group_InternalMeterPhaseUW", 524, 264},
  };
  for (const Place& p : places) {
    auto* g = F->Bind<vcl::TPanel>(p.Group);
    g->Left = p.Left;
    g->Top = p.Top;
    // Each group's Tag holds the height it is given here before it is made visible.
    g->Height = g->Tag;
    g->Visible = true;
  }
  F->WindowState = vcl::wsNormal;
  F->Width = 1120;
  F->Height = 780;

  // One pass: temperatures 4, energy 1, meter 1, repowering 1, insulation 5, ground 3, DC injection 2.
  ReadyToOpen();
  auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
  // The port closes after the 17th request, the sum 4+1+1+1+5+3+2 of the blocks in one pass.
  PostWhen([this] { return Sim.RequestCount() >= 17; }, [close] { close->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  // Checks that no request beyond the pass was sent before the close took effect.
  EXPECT_EQ(Sim.RequestCount(), 17u);

  // A space, then the degree sign as UTF-8, then C; the literal is split so that the C is not read
  // as another hex digit of the escape.
  const std::string deg = " \xC2\xB0" "C";
  EXPECT_EQ(Shows("Label_Temperature11"), "-10" + deg);
  EXPECT_EQ(Shows("Label_MaxTemp24"), "44" + deg);
  EXPECT_EQ(Shows("Label_TemperTitle21"), "THS_R");
  EXPECT_EQ(Shows("Label_TodayWh"), "1000.000 KWh");
  EXPECT_EQ(Shows("Label_Runtime"), "1:2:5");
  EXPECT_EQ(Shows("Label_TotalWh"), "167772.170 KWh");
  EXPECT_EQ(Shows("Label_MaxApparentPower"), "-10 VA");
  EXPECT_EQ(Shows("Label_MaxIacPhase"), "15.50 A");
  EXPECT_EQ(Shows("Label_LeakageR1_Avg"), "4321");
  EXPECT_EQ(Shows("Label_LeakageR2_Max"), "8800");
  EXPECT_EQ(Shows("Label_RLimit"), "550");
  EXPECT_EQ(Shows("Label_GroundCurrAmp"), "1.5 A");
  EXPECT_EQ(Shows("Label_RCMU_AVG"), "28 mA");
  EXPECT_EQ(Shows("Label_DcInjTime"), "0.5 Sec");
  EXPECT_EQ(Shows("Label_IMU_Pac"), "-100 W");
  EXPECT_EQ(Shows("Label_IMUW_Pac"), "150 W");
  EXPECT_EQ(Shows("Label_IMUW_Vac"), "461.0 V");
  // The radio buttons show on/off states that were read, apart from the labels.
  EXPECT_TRUE(F->Bind<vcl::TRadioButton>("Radio_InsulatON")->Checked.Get());
  EXPECT_TRUE(F->Bind<vcl::TRadioButton>("Radio_GroundCurrOFF")->Checked.Get());

  // Saved only after every expectation above has been checked.
  screenshot::SaveShot(F, "main-energy-temperature.png");
}

}  // namespace
