#pragma once
// The main window loaded headless from the form files, with the test inverter on a pty in virtual
// time: unit 1 answers only the registers a test sets (others get "illegal data address").
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/InverterTree.h"
#include "sim/SimClock.h"
#include "sim/Simulator.h"
#include "vcl/Forms.h"

namespace polltest {

// One request as the inverter took it: function, 1-based register, count or value.
struct WireRequest {
  int Unit;
  int Function;
  int Register;
  int Value;
  bool operator==(const WireRequest&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const WireRequest& r) {
  return o << "{unit " << r.Unit << " fn " << r.Function << " reg " << r.Register << " val " << r.Value << "}";
}

// Counts the tests that have ended: a PostWhen of an earlier test, whose condition never came to
// hold, is dropped instead of reading that test's simulator and window after they are gone.
inline int& EndedTests() {
  static int n = 0;
  return n;
}
namespace detail {
struct CountEndedTests : testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { ++EndedTests(); }
};
inline const bool kCountingEndedTests = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new CountEndedTests);
  return true;
}();
}  // namespace detail

// Runs the action in the first message pump at which the condition holds, within the same test.
inline void PostWhen(std::function<bool()> cond, std::function<void()> action) {
  vcl::Application->Post([cond, action, test = EndedTests()] {
    if (test != EndedTests()) return;
    if (cond()) action();
    else PostWhen(cond, action);
  });
}

class WindowSimTest : public apptest::MainWindowTest {
 protected:
  sim::Simulator Sim;
  std::string Path;
  TForm_Main* F = nullptr;
  std::unique_ptr<sim::SimClock> Clock;
  std::unique_ptr<vcl::ScopedClock> UseClock;
  vcl::ScriptedDialogs Dialogs;

  void SetUp() override {
    apptest::MainWindowTest::SetUp();
    Sim.AddUnit(1, true);
    BeforeStart();
    Path = Sim.OpenPty();
    AfterPtyOpen();
    Sim.Start();
    Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
    UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
    vcl::Application->SetDialogs(&Dialogs);
    F = MakeWindow();
    HideAllGroups();
  }
  void TearDown() override {
    if (F) {
      F->Link.SerialPort.Close();
      F->Link.TcpClient.Cleanup();
    }
    vcl::Application->ProcessMessages();
    vcl::Application->SetDialogs(nullptr);
    UseClock.reset();
    apptest::MainWindowTest::TearDown();
    Sim.Stop();
  }

  // Protocols the inverter answers besides Modbus RTU are added here, before it starts.
  virtual void BeforeStart() {}
  // What needs the pty's path (Path) is added here, before the inverter starts.
  virtual void AfterPtyOpen() {}

  void HideAllGroups() {
    for (int i = 0; i < F->ComponentCount(); ++i) {
      vcl::TComponent* c = F->Components(i);
      if (c->ClassNameIs("TPanel") && c->Tag > 0) static_cast<vcl::TPanel*>(c)->Visible = false;
    }
  }

  // The link open on the pty as the open button leaves it for unit 1.
  void OpenLinkDirect() {
    ASSERT_EQ(OpenSerialPort(F->Link, Path, F->StatusBar), 0);
    SetBaudShift(F->Link, 3);
    F->Link.CurrentSlaveId = 1;
  }

  // A monitor mode chosen, the pty in the port list, unit 1 known at baud shift 3.
  void ReadyToOpen() {
    auto* mode = F->Bind<vcl::TComboBox>("Combo_SelectMode");
    mode->Items->Add("Test");
    mode->ItemIndex = 0;
    auto* com = F->Bind<vcl::TComboBox>("Combo_COM");
    com->Items->Add(Path);
    com->ItemIndex = 0;
    com->Text = Path;
    F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled = true;
    F->FoundIds = FoundIdList{};
    F->FoundIds.Count = 1;
    F->FoundIds.Ids[0] = 1;
    F->FoundIds.BaudShifts[0] = 3;
    if (!F->IdTreeRoot) F->IdTreeRoot = F->TreeView->Items->Add(nullptr, "Inverters");
    BuildIdTree(*F);
  }

  void SetWords(bool input, int reg, const std::vector<uint16_t>& words, uint8_t unit = 1) {
    for (size_t i = 0; i < words.size(); ++i) {
      const auto a = static_cast<uint16_t>(reg - 1 + static_cast<int>(i));
      if (input) Sim.SetInput(unit, a, words[i]);
      else Sim.SetHolding(unit, a, words[i]);
    }
  }
  // Text packed two bytes a word, zero-filled to `words` words.
  static std::vector<uint16_t> TextWords(const std::string& text, size_t words) {
    std::vector<uint16_t> w(words, 0);
    for (size_t i = 0; i < text.size() && i / 2 < words; ++i)
      w[i / 2] |= static_cast<uint16_t>(static_cast<uint8_t>(text[i]) << (i % 2 ? 0 : 8));
    return w;
  }

  std::vector<WireRequest> Wire() const {
    std::vector<WireRequest> out;
    for (const sim::RequestRecord& r : Sim.Requests())
      if (r.Bytes.size() >= 6)
        out.push_back({r.Bytes[0], r.Bytes[1], ((r.Bytes[2] << 8) | r.Bytes[3]) + 1, (r.Bytes[4] << 8) | r.Bytes[5]});
    return out;
  }

  std::string Caption(const char* name) const { return F->Bind<vcl::TLabel>(name)->Caption.Get(); }
  bool Shown(const char* name) const {
    return dynamic_cast<vcl::TControl*>(F->FindComponent(name))->Visible.Get();
  }
  std::string Panel(int i) const { return F->StatusBar->PanelText(i); }
};

// The identity the tests give unit 1: Zantor protocol, revisions and dates, serial "AB-12 c",
// 12 strings, 3 phases, scale word 7588 (Idc 10, P 100, E 100, Iac 1, V 100), model
// "HV-10K-3PH-ABCDE", type 0x3107, radio module V1.02.
constexpr uint16_t kTestScaleWord = (2 << 1) | (4 << 3) | (6 << 6) | (3 << 10) | (1 << 12);

inline std::vector<uint16_t> IdentificationWords(uint16_t scaleWord = kTestScaleWord) {
  std::vector<uint16_t> w(33, 0);
  w[0] = 0x0205;
  w[1] = 0x0F07;
  w[2] = 0x0310;
  w[3] = 0x1001;
  w[4] = 0x017B;  // minor 123
  w[5] = 0x1102;
  w[6] = 0xFF00;  // no ARC processor
  w[8] = 0xFE00;  // SCM V254.00
  const char serial[14] = {'A', 'B', '-', '1', '2', ' ', 'c', 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 7; ++i)
    w[12 + i] = static_cast<uint16_t>(static_cast<uint8_t>(serial[2 * i]) << 8 | static_cast<uint8_t>(serial[2 * i + 1]));
  w[23] = 12;
  w[24] = 3;
  w[32] = scaleWord;
  return w;
}

}  // namespace polltest
