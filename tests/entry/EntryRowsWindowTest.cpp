// Entry rows on the main window loaded from the form files: every shipped row finds its control,
// a row whose control is missing or of the wrong kind is reported, and sample rows and a sample
// command sequence run end to end: typed or clicked on the window, pending, performed by the executor
// at the end of a poll pass on the test inverter.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "common/InstallationSettings.h"
#include "EntryTestSupport.h"
#include "entry/CommandCodes.h"
#include "entry/CommandSequences.h"
#include "entry/EntryBindings.h"
#include "entry/EntryHandlers.h"
#include "entry/Executor.h"
#include "entry/ServiceHooks.h"
#include "PendingPrint.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

class EntryRowsWindow : public entrytest::EntryWindowTest {
 protected:
  // A control of the test's own, placed in one of the window's group panels.
  template <typename T>
  T* Place(const std::string& name, vcl::TPanel* panel) {
    auto* c = new T(F);
    c->Name = name;
    c->Parent = panel;
    return c;
  }
  void GiveIdentity() {
    SetWords(false, 802, {0});
    SetWords(true, 40963, polltest::IdentificationWords());
    SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
    SetWords(false, 25338, {0x3107});
    SetWords(false, 60673, {0x0102});
    const std::vector<uint16_t> id = polltest::IdentificationWords();
    SetWords(true, 40975, std::vector<uint16_t>(id.begin() + 12, id.begin() + 19));
  }
  void CloseAfterRequests(size_t requests) {
    PostWhen([this, requests] { return Sim.RequestCount() >= requests; },
             [this] { ClosePort(); });
  }
};

// The requests of the Version panel's block in one pass.
const std::vector<WireRequest> kVersionPass = {
    {1, 3, 802, 1}, {1, 4, 40963, 33}, {1, 3, 44032, 8}, {1, 3, 25338, 1}, {1, 3, 60673, 1}};

// The handler's kind for each event, as the form files bind it.
bool HandlerFitsEvent(const vcl::THandler& h, EntryEvent e) {
  switch (e) {
    case EntryEvent::Enter: return std::holds_alternative<vcl::TKeyEvent>(h);
    case EntryEvent::MouseDown: return std::holds_alternative<vcl::TMouseEvent>(h);
    case EntryEvent::Change:
    case EntryEvent::Click: return std::holds_alternative<vcl::TNotifyEvent>(h);
  }
  return false;
}

TEST_F(EntryRowsWindow, EveryRowFindsItsControl) {
  EXPECT_EQ(F->EntryRowProblems, std::vector<std::string>{});
  EXPECT_EQ(AttachEntryHandlers(*F, F->Context), std::vector<std::string>{});
  std::set<std::string> handlers;
  for (const EntryRow& row : EntryPageRows()) {
    SCOPED_TRACE(row.Handler);
    const vcl::THandler* h = F->FindHandler(row.Handler);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(HandlerFitsEvent(*h, row.Event));
    // One row per handler: a control sharing it is named by AlsoBoundTo, so form files that bind the
    // name and the controls the row binds run the same handler.
    EXPECT_TRUE(handlers.insert(row.Handler).second) << "a second row for " << row.Handler;
  }
}

TEST_F(EntryRowsWindow, ARowWithoutItsControlIsReported) {
  struct Case {
    const char* Name;
    EntryRow Row;
    std::vector<std::string> Problems;
  };
  const std::vector<Case> cases = {
      {"control missing", EnterRow("Edit_NoSuchSetting", ValueRule::Int, 33552),
       {"Edit_NoSuchSettingKeyDown: no control Edit_NoSuchSetting"}},
      {"an edit has no change event", ComboRow("Edit_StartID", ValueRule::Index, 33552),
       {"Edit_StartIDChange: Edit_StartID is a TEdit, which raises no change event for it"}},
      {"a label takes no keys", EnterRow("Label_ZantorSN", ValueRule::Int, 33552),
       {"Label_ZantorSNKeyDown: Label_ZantorSN is a TLabel, which raises no key-down event for it"}},
      {"second control missing", RadioRow("Radio_SendSingle", ValueRule::CoilOn, 24641).AlsoBoundTo("Radio_NoSuchTwin"),
       {"Radio_SendSingleMouseDown: no control Radio_NoSuchTwin"}},
      {"a combo box of the window", ComboRow("Combo_LanguageSelect", ValueRule::Index, 48162), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(AttachEntryRows(*F, F->Context, {c.Row}), c.Problems);
  }
}

TEST_F(EntryRowsWindow, TypedSettingIsWrittenAtTheEndOfAPass) {
  ReadyToOpen();
  GiveIdentity();
  F->Group_Version->Visible = true;
  auto* edit = Place<vcl::TEdit>("Edit_SampleVolt", F->Group_UacProtection);
  Place<vcl::TLabel>("Label_SampleVolt", F->Group_UacProtection);
  ASSERT_EQ(BindEntryRows(*F, F->Context, {EnterRow("Edit_SampleVolt", ValueRule::Real, 33552, 10)}),
            std::vector<std::string>{});
  Sim.SetHolding(1, 33551, 0);

  // Typed while the first pass waits for its first reply, as a user does.
  PendingFields seen;
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [&] {
    edit->TypeText("230.5");
    edit->KeyDown(vcl::VK_RETURN);
    seen = LivePending(F->Link);
  });
  CloseAfterRequests(7);
  OpenPort();

  EXPECT_EQ(seen, (PendingFields{33552, 2305, 0, cmd::CmdWriteRegister}));
  const std::vector<WireRequest> wire = Wire();
  ASSERT_GE(wire.size(), 7u);
  EXPECT_EQ(std::vector<WireRequest>(wire.begin(), wire.begin() + 5), kVersionPass);
  EXPECT_EQ(wire[5], (WireRequest{1, 6, 33552, 2305}));
  EXPECT_EQ(wire[6], kVersionPass[0]);  // the next pass
  EXPECT_EQ(Sim.Holding(1, 33551), 2305);
  EXPECT_EQ(F->Link.PendingCommand, 0);
  // Red until the setting's block reads it back.
  EXPECT_EQ(Colour("Label_SampleVolt"), vcl::clRed);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

TEST_F(EntryRowsWindow, AccessCheckedEntryAsksOnceAndScalesForOneInverterOnly) {
  auto* edit = Place<vcl::TEdit>("Edit_SamplePower", F->Group_Status);
  Place<vcl::TLabel>("Label_SamplePower", F->Group_Status);
  ASSERT_EQ(BindEntryRows(*F, F->Context,
                          {EnterRow("Edit_SamplePower", ValueRule::Int, 33595).WithAccessCheck().DividedWhenSingle(
                              cmd::CmdMaxPowerAll)}),
            std::vector<std::string>{});
  F->DesignMode = 0;
  F->EnteredAccessCode.clear();
  F->ScalePower = 10;
  auto enter = [&](const std::string& text) {
    F->Link.PendingAddress = 4242;
    F->Link.PendingValue = 4242;
    F->Link.PendingCommand = 0;
    F->Bind<vcl::TLabel>("Label_SamplePower")->Font->Color = vcl::clBlue;
    Dialogs.ClearRecords();
    edit->Text = text;
    edit->KeyDown(vcl::VK_RETURN);
  };

  Dialogs.PushText("0000");
  enter("5000");
  EXPECT_EQ(LivePending(F->Link), (PendingFields{4242, 4242, 0, 0}));
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Password Error"});
  EXPECT_EQ(Colour("Label_SamplePower"), vcl::clBlue);

  Dialogs.PushText("1357");
  enter("5000");
  ASSERT_EQ(Dialogs.Records().size(), 1u);
  EXPECT_EQ(Dialogs.Records()[0].kind, "InputQuery");
  EXPECT_EQ(LivePending(F->Link), (PendingFields{33595, 500, 0, cmd::CmdWriteRegister}));
  EXPECT_EQ(Colour("Label_SamplePower"), vcl::clRed);

  // The code is remembered; under Broadcast the executor scales for each inverter itself.
  F->Bind<vcl::TRadioButton>("Radio_CmdBroadcast")->Checked = true;
  enter("5000");
  EXPECT_TRUE(Dialogs.Records().empty());
  EXPECT_EQ(LivePending(F->Link), (PendingFields{33595, 5000, 0, cmd::CmdMaxPowerAll}));

  // Without the window's check nobody gets through.
  const auto saved = EntryServices().RequestAccessCode;
  EntryServices().RequestAccessCode = nullptr;
  enter("5000");
  EntryServices().RequestAccessCode = saved;
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

// A sample command, registered here only: a button of the test's own posts it with V, and the
// executor performs its sequence at the end of the pass.
TEST_F(EntryRowsWindow, ClickedSequenceRunsAtTheEndOfAPass) {
  constexpr int32_t kSampleCode = cmd::CmdResetProtocol;  // a code of the executor's chain
  const CommandStep saved = FindCommandStep(kSampleCode);
  RegisterSequenceCommand(kSampleCode,
                          {SeqCoil(24628, true), SeqPause(500), SeqRegisterFrom(827, [](const PendingFields& c) {
                             return std::optional<int32_t>(c.Value);
                           }),
                           SeqCommitWord(24665)});
  Installation().CommitWord = 0x1234;  // read when the step runs, not when it was registered

  ReadyToOpen();
  GiveIdentity();
  F->Group_Version->Visible = true;
  auto* button = Place<vcl::TButton>("Btn_SampleSequence", F->Group_Factory);
  ASSERT_EQ(BindEntryRows(*F, F->Context,
                          {ClickRow("Btn_SampleSequence", ValueRule::Const, 0, 77).Posting(kSampleCode)}),
            std::vector<std::string>{});
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [button] { button->UserClick(); });
  CloseAfterRequests(9);
  OpenPort();
  if (saved) RegisterCommandStep(kSampleCode, saved);
  else UnregisterCommandStep(kSampleCode);

  const std::vector<WireRequest> wire = Wire();
  ASSERT_GE(wire.size(), 9u);
  EXPECT_EQ(std::vector<WireRequest>(wire.begin(), wire.begin() + 5), kVersionPass);
  EXPECT_EQ(std::vector<WireRequest>(wire.begin() + 5, wire.begin() + 8),
            (std::vector<WireRequest>{{1, 5, 24628, 0xFF00}, {1, 6, 827, 77}, {1, 6, 24665, 0x1234}}));
  EXPECT_EQ(wire[8], kVersionPass[0]);
  const auto records = Sim.Requests();
  EXPECT_GE(records[6].TimeMs - records[5].TimeMs, 500);
  EXPECT_EQ(F->Link.PendingCommand, 0);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

}  // namespace
