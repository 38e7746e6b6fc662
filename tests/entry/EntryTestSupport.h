#pragma once
// A headless window around a link on the test inverter's pty: the frame's Single/Broadcast radios,
// the window state, the listed IDs and the context the executor and handlers get. Time is virtual
// (the simulator follows it), so the executor's fixed pauses cost nothing.
#include <memory>
#include <string>
#include <vector>

#include "blocks/WindowSimFixture.h"
#include "common/FileHelpers.h"
#include "common/InstallationSettings.h"
#include "common/MainState.h"
#include "entry/CommandCodes.h"
#include "entry/Executor.h"
#include "link/LinkTestSupport.h"
#include "link/WindowContext.h"
#include "sim/SimClock.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace entrytest {

struct WireReq {
  int Unit;
  int Function;
  int Address;  // on the wire: register - 1
  int Value;    // value or count
  bool operator==(const WireReq&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const WireReq& w) {
  return os << "{u" << w.Unit << " fc" << w.Function << " @" << w.Address << " =" << w.Value << "}";
}

class ExecutorSim : public linktest::SimLinkTest {
 protected:
  std::unique_ptr<sim::SimClock> Clock;
  std::unique_ptr<vcl::ScopedClock> UseClock;
  MainState State;
  FoundIdList Ids{};
  vcl::TRadioButton* Single = nullptr;
  vcl::TRadioButton* Broadcast = nullptr;
  std::unique_ptr<WindowContext> Ctx;
  CommandStep SavedScan;

  void SetUp() override {
    Sim.AddUnit(2);
    Sim.AddUnit(3);
    linktest::SimLinkTest::SetUp();
    Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
    UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
    Single = Make<vcl::TRadioButton>("Radio_SendSingle");
    Broadcast = Make<vcl::TRadioButton>("Radio_CmdBroadcast");
    Single->Checked = true;
    for (int id = 1; id <= 3; ++id) Link->IdBaudShift[id] = 3;
    Ctx = std::make_unique<WindowContext>(WindowContext{*Link, State, Ids, *Window.Form});
    // Steps a window registered belong to windows; this plain form starts with none of them.
    SavedScan = FindCommandStep(cmd::CmdScanIds);
    UnregisterCommandStep(cmd::CmdScanIds);
  }
  void TearDown() override {
    if (SavedScan) RegisterCommandStep(cmd::CmdScanIds, SavedScan);
    else UnregisterCommandStep(cmd::CmdScanIds);
    UseClock.reset();
    linktest::SimLinkTest::TearDown();
  }

  template <typename T>
  T* Make(const std::string& name) {
    auto* c = new T(Window.Form.get());
    c->Name = name;
    return c;
  }
  void List(std::vector<int> ids) {
    Ids.Count = static_cast<int32_t>(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
      Ids.Ids[i] = ids[i];
      Ids.BaudShifts[i] = 3;
    }
  }
  void Post(int32_t code, int32_t a = 0, int16_t v = 0, int16_t v2 = 0) {
    Link->PendingAddress = a;
    Link->PendingValue = v;
    Link->PendingValue2 = v2;
    Link->PendingCommand = code;
  }
  std::vector<WireReq> Requests() const {
    std::vector<WireReq> out;
    for (const sim::RequestRecord& r : Sim.Requests())
      if (r.Bytes.size() >= 6) out.push_back({r.Bytes[0], r.Bytes[1], (r.Bytes[2] << 8) | r.Bytes[3], (r.Bytes[4] << 8) | r.Bytes[5]});
    return out;
  }
  std::vector<std::string> Messages() const { return Window.Dialogs.Messages(); }
};

// The main window loaded from the form files on the test inverter, with the WiFi module's address
// on this machine; the installation settings come back as they were after each test.
class EntryWindowTest : public polltest::WindowSimTest {
 protected:
  InstallationSettings SavedInstallation;
  // A pending field's value an entry that posts nothing leaves alone.
  static constexpr int32_t kUntouched = 4242;

  void SetUp() override {
    SavedInstallation = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";
    Configure(Installation());
    WindowSimTest::SetUp();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation() = SavedInstallation;
  }
  // More settings of the test's own, made before the window is.
  virtual void Configure(InstallationSettings&) {}

  // The Version panel answered by unit 1 and shown, so each pass polls it (five requests).
  void GiveVersionPanel() {
    SetWords(false, 802, {0});
    SetWords(true, 40963, polltest::IdentificationWords());
    SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
    SetWords(false, 25338, {0x3107});
    SetWords(false, 60673, {0x0102});
    F->Group_Version->Visible = true;
  }
  // Unit 2 listed after unit 1, both at baud shift 3, as a bus scan lists them.
  void ListUnitTwo() {
    F->FoundIds.Count = 2;
    F->FoundIds.Ids[1] = 2;
    F->FoundIds.BaudShifts[1] = 3;
    F->Link.IdBaudShift[2] = 3;
  }
  // A user's entry: text typed then Enter in an edit, an item chosen by its text in a combo box,
  // or (where `clicks`) a click on anything else; any other control fails the test.
  void UserEntry(const std::string& control, const std::string& text = {}, bool clicks = true) {
    auto* c = F->FindComponent(control);
    if (auto* edit = dynamic_cast<vcl::TEdit*>(c)) {
      edit->TypeText(text);
      edit->KeyDown(vcl::VK_RETURN);
    } else if (auto* combo = dynamic_cast<vcl::TComboBox*>(c)) {
      const int i = combo->Items->IndexOf(text);
      ASSERT_GE(i, 0) << control << " has no item '" << text << "'";
      combo->SelectItem(i);
    } else if (auto* ctl = clicks ? dynamic_cast<vcl::TControl*>(c) : nullptr) {
      ctl->UserClick();
    } else {
      FAIL() << "no control " << control;
    }
  }
  // The pending fields as an earlier entry left them (`command` still pending, or none), no message.
  void ResetPending(int32_t command = 0) {
    F->Link.PendingAddress = kUntouched;
    F->Link.PendingValue = kUntouched;
    F->Link.PendingValue2 = 0;
    F->Link.PendingCommand = command;
    Dialogs.ClearRecords();
  }
  vcl::TColor Colour(const std::string& label) const { return F->Bind<vcl::TLabel>(label)->Font->Color.Get(); }
  // A group panel opened as its check box opens it.
  void ShowGroup(const char* group) {
    auto* p = F->Bind<vcl::TPanel>(group);
    p->Height = p->Tag;
    p->Visible = true;
  }
  // The requests with any of the functions given, in order.
  std::vector<polltest::WireRequest> WiresOf(std::initializer_list<int> functions) const {
    std::vector<polltest::WireRequest> out;
    for (const polltest::WireRequest& r : Wire())
      for (int f : functions)
        if (r.Function == f) {
          out.push_back(r);
          break;
        }
    return out;
  }
  void OpenPort() { F->Bind<vcl::TSpeedButton>("OpenPort")->Click(); }
  void ClosePort() { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); }
};

}  // namespace entrytest
