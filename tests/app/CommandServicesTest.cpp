// The hooks the window sets for the entry handlers and the executor reach the window of the context
// they are given: its access check, the wait form and the logic-country fetch.
#include <gtest/gtest.h>

#include <memory>

#include "AppFixture.h"
#include "app/FormWait.h"
#include "entry/ServiceHooks.h"
#include "vcl/Clock.h"

namespace {

class CommandServices : public apptest::MainWindowTest {
 protected:
  vcl::VirtualClock Clock;
  vcl::ScopedClock UseClock{&Clock};
  vcl::ScriptedDialogs Dialogs;
  std::unique_ptr<TForm_wait> Wait;

  void SetUp() override {
    MainWindowTest::SetUp();
    vcl::Application->SetDialogs(&Dialogs);
    Wait = std::make_unique<TForm_wait>(nullptr);
    Form_wait = Wait.get();
  }
  void TearDown() override {
    Form_wait = nullptr;
    Wait.reset();
    vcl::Application->SetDialogs(nullptr);
    MainWindowTest::TearDown();
  }
};

TEST_F(CommandServices, AccessCheckIsTheWindowsOwn) {
  TForm_Main* f = MakeWindow();
  ASSERT_TRUE(EntryServices().RequestAccessCode);
  struct Case {
    const char* Name;
    uint8_t DesignMode;
    const char* Entered;
    const char* Typed;  // nullptr: no input box expected
    int Result;
    std::vector<std::string> Messages;
  };
  const std::vector<Case> cases = {
      {"design mode", 1, "", nullptr, 1, {}},
      {"code entered before", 0, "2468", nullptr, 1, {}},
      {"right code typed", 0, "", "1357", 1, {}},
      {"wrong code typed", 0, "", "0000", 0, {"Password Error"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    f->DesignMode = c.DesignMode;
    f->EnteredAccessCode = c.Entered;
    Dialogs.ClearRecords();
    if (c.Typed) Dialogs.PushText(c.Typed);
    EXPECT_EQ(EntryServices().RequestAccessCode(f->Context), c.Result);
    EXPECT_EQ(Dialogs.Records().size(), (c.Typed ? 1u : 0u) + c.Messages.size());
    EXPECT_EQ(Dialogs.Messages(), c.Messages);
  }
  // A context whose form is not the main window gets no yes.
  vcl::TForm other(nullptr);
  WindowContext foreign{f->Link, *f, f->FoundIds, other};
  f->DesignMode = 1;
  EXPECT_EQ(EntryServices().RequestAccessCode(foreign), 0);
}

TEST_F(CommandServices, WaitFormAndCountryFetch) {
  TForm_Main* f = MakeWindow();
  ExecutorServices().ShowWaitForm();
  EXPECT_TRUE(Wait->Visible.Get());
  ExecutorServices().CloseWaitForm();
  EXPECT_FALSE(Wait->Visible.Get());
  // Without a transport the flags cannot be read: a failure, the country list as it was.
  auto* country = f->Bind<vcl::TComboBox>("Combo_Country");
  country->Items->Add("Kept");
  EXPECT_EQ(ExecutorServices().FetchLogicCountryList(f->Context, 0), 1);
  ASSERT_EQ(country->Items->Count(), 1);
  EXPECT_EQ(country->Items->Strings(0), "Kept");
}

}  // namespace
