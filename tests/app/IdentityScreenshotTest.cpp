// The inverter's identity as the real Qt window shows it after a poll pass, for two kinds of model,
// and the auto-ID page after commissioning a simulated bus, each kept as a picture under the build's
// artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/StatusAcSim.h"
#include "blocks/WindowSimFixture.h"
#include "sim/AutoIdBus.h"
#include "vcl/Buttons.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::IdentificationWords;
using polltest::PostWhen;

class IdentityScreenshot : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;

  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  // The rest of the app tests run without a window system.
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    WindowSimTest::SetUp();
    F->Show();
    // Showing hides every tab until a mode is chosen; the Main page and its identity panel come back
    // at full height, as a mode's layout leaves them.
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    F->Group_Version->Height = F->Group_Version->Tag;
    F->Group_Version->Visible = true;
    vcl::Application->ProcessMessages();
  }

  // Identity words with the serial "serial" (up to 14 bytes) in place of the default one.
  static std::vector<uint16_t> WordsWithSerial(const std::string& serial) {
    std::vector<uint16_t> w = IdentificationWords();
    const std::vector<uint16_t> s = TextWords(serial, 7);
    std::copy(s.begin(), s.end(), w.begin() + 12);
    return w;
  }

  // One version pass through the open button, closed by a click once `requests` requests arrived.
  void PollOnePass(size_t requests) {
    ReadyToOpen();
    auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
    PostWhen([this, requests] { return Sim.RequestCount() >= requests; }, [close] { close->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  }

  // What the label's widget on screen shows, not only its caption.
  std::string Shows(const char* name) const { return screenshot::LabelShows(F, name); }

  void Shoot(const std::string& model) { ShootAs("identity-" + model + ".png"); }
  void ShootAs(const std::string& name) {
    screenshot::SaveShot(F, name);
  }
};

TEST_F(IdentityScreenshot, Type1107WithSwappedSerial) {
  SetWords(false, 802, {0});
  SetWords(true, 40963, IdentificationWords());
  SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
  SetWords(false, 25338, {0x1107});
  SetWords(false, 60673, {0x0102});
  // The first byte alone, the pairs after it swapped.
  SetWords(false, 24832, TextWords("Ax1B32547698BA", 7));
  PollOnePass(6);

  EXPECT_EQ(Caption("Label_ZantorSN"), "AB123456789AB");
  EXPECT_EQ(Shows("Label_ZantorSN"), "AB123456789AB");
  EXPECT_EQ(Shows("Label_ModelName"), "HV-10K-3PH-AB");
  EXPECT_EQ(Caption("Label_InvProtocol"), "Zantor");
  EXPECT_EQ(Caption("Label_DSP_Rev"), "V3.16");
  EXPECT_EQ(Panel(7), "Type:0x1107");
  Shoot("1107");
}

TEST_F(IdentityScreenshot, SunSpecModel) {
  SetWords(false, 802, {5});
  SetWords(true, 40963, WordsWithSerial("SS-98765"));
  SetWords(false, 44032, TextWords("SUNSPEC-8K-1PH", 8));
  SetWords(false, 25338, {0x3107});
  SetWords(false, 60673, {0x0102});
  PollOnePass(5);

  EXPECT_EQ(Caption("Label_ZantorSN"), "SS98765");
  EXPECT_EQ(Shows("Label_ZantorSN"), "SS98765");
  EXPECT_EQ(Shows("Label_ModelName"), "SUNSPEC-8K-1P");
  EXPECT_EQ(Caption("Label_InvProtocol"), "SunSpec");
  EXPECT_EQ(Caption("Label_ThisSunSpec"), "SunSpec");
  EXPECT_EQ(Panel(7), "Type:0x3107");
  Shoot("sunspec");
}

// The status and AC output groups of the Main page after one pass, side by side at their full
// heights (the AC panels cut to their rows).
TEST_F(IdentityScreenshot, MainStatusAndAcGroups) {
  statusac::GiveStatusAndAc(Sim);
  F->ScaleVoltage = 10;
  F->ScaleIac = 100;
  F->ScalePower = 1;
  F->ShowAcMode = 0;
  F->Group_Version->Visible = false;
  struct Place {
    const char* Group;
    int Left, Top, Height;
  };
  const Place places[] = {
      {"Group_Status", 8, 8, 200},          {"Group_StandAlone3P", 8, 216, 224},
      {"Group_MaxOutputValue", 8, 448, 126}, {"Group_GetAC1", 346, 8, 140},
      {"Group_GetAC2", 346, 156, 140},      {"Group_GetAC3", 346, 304, 140},
      {"Group_TotalPower", 346, 452, 122},  {"Group_LN_ST", 604, 8, 110},
      {"Group_MaxMinFreqRecord", 604, 126, 100},
  };
  for (const Place& p : places) {
    auto* g = F->Bind<vcl::TPanel>(p.Group);
    g->Left = p.Left;
    g->Top = p.Top;
    g->Height = p.Height;
    g->Visible = true;
  }
  F->Bind<vcl::TPanel>("Group_ConstVolt")->Visible = true;
  F->WindowState = vcl::wsNormal;
  F->Width = 1120;
  F->Height = 780;
  PollOnePass(16);

  EXPECT_EQ(Shows("Label_InvStatus"), "On Grid(2)");
  EXPECT_EQ(Shows("Label_MaxPower"), "101 W");
  EXPECT_EQ(Shows("Label_ConstVolt"), "230.0V");
  EXPECT_EQ(Shows("Label19"), "Voltage(L-N)");
  EXPECT_EQ(Shows("Label_VacR_Grid"), "230.1 V");
  EXPECT_EQ(Shows("Label_VacR_Out"), "<not shown>");
  EXPECT_EQ(Shows("Label_TotalOutputCurrent"), "37.05A");
  EXPECT_EQ(Shows("Label_Q_Sum"), "Cap 1500 Var");
  EXPECT_EQ(Shows("Label_UW_current"), "-1.00 A");
  EXPECT_EQ(Shows("Label_MaxVac3"), "252.0 V");
  EXPECT_EQ(Shows("Label_MaxFreqOccurTime"), "2023/11/14 22:13:20");
  EXPECT_EQ(Shows("Label_WarningOccur"), "Lock");
  EXPECT_EQ(F->RemoteOn, 1);
  ShootAs("main-status-ac.png");
}

// Four inverters that all answer at ID 1, commissioned through the page in the real window.
class AutoIdScreenshot : public IdentityScreenshot {
 protected:
  sim::AutoIdBus* Bus = nullptr;
  void BeforeStart() override {
    auto bus = std::make_unique<sim::AutoIdBus>();
    Bus = bus.get();
    Sim.AddHandler(std::move(bus));
    Sim.AddUnit(1);
  }
  std::string EditShows(const std::string& name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F->Bind<vcl::TEdit>(name.c_str()));
    auto* edit = p ? qobject_cast<QLineEdit*>(p->Widget()) : nullptr;
    return edit && edit->isVisible() ? edit->text().toStdString() : "<not shown>";
  }
};

TEST_F(AutoIdScreenshot, FourInvertersCommissioned) {
  for (int k = 1; k <= 4; ++k) {
    sim::AutoIdBus::Registers input;
    input[41268] = 1 << 2;  // the country mask offers code 2
    Bus->AddInverter("HV10K000000000" + std::to_string(k), 1, {{25337, 0x1202}}, input);
  }
  F->BaseFolder = HELVION_SOURCE_DIR "/data/";  // the shipped logic-ID list names the codes
  OpenLinkDirect();
  F->Bind<vcl::TSpeedButton>("ClosePort")->Enabled = true;
  F->Bind<vcl::TImage>("Image_AutoID")->Click();
  F->Bind<vcl::TEdit>("Edit_AutoID_InvNum")->Text = "4";
  F->Bind<vcl::TButton>("Btn_AutoID_ScanInv")->Click();
  F->Bind<vcl::TButton>("Btn_AutoID_SetID")->Click();
  F->Bind<vcl::TComboBox>("Combo_AutoID_SetCountry")->ItemIndex = 0;
  F->Bind<vcl::TButton>("Btn_AutoID_SetCountry")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(EditShows("Edit_AutoID_InputSN3"), "HV10K0000000003");
  EXPECT_EQ(EditShows("Edit_AutoID_InputID3"), "3");
  EXPECT_EQ(EditShows("Edit_AutoID_InputSN5"), "<not shown>");
  EXPECT_EQ(Shows("Label_AutoID_Status"), "Completed - Set Country");
  EXPECT_NE(Shows("Label_AutoID_MaxApparentPow"), "<not shown>");
  // At the window's design size (the offscreen screen is smaller than a maximised window would be).
  F->WindowState = vcl::wsNormal;
  F->Width = 1120;
  F->Height = 780;
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  ShootAs("autoid-page.png");
}

}  // namespace
