#pragma once
// A headless window around a link on the test inverter's pty: the frame's Single/Broadcast radios,
// the window state, the listed IDs and the context the executor and handlers get. Time is virtual
// (the simulator follows it), so the executor's fixed pauses cost nothing.
#include <memory>
#include <string>
#include <vector>

#include "common/FileHelpers.h"
#include "common/MainState.h"
#include "entry/CommandCodes.h"
#include "entry/Executor.h"
#include "link/LinkTestSupport.h"
#include "link/WindowContext.h"
#include "sim/SimClock.h"
#include "vcl/Forms.h"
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

}  // namespace entrytest
