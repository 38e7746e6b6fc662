// The application: posted messages, the exception handler, dialogs, timers on the virtual clock.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "VclFixture.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

using namespace vcl;
using vcltest::VclTest;

namespace {

// vcl::Application is spelled out below: the suite is named after it.
using Application = VclTest;
using Timers = VclTest;

// What a wait of the program does: 10-ms steps, each followed by one pass of the pump.
void DelaySteps(int ms) {
  // Integer division drops any remainder: DelaySteps(995) runs 99 steps (990 ms), and a value
  // under 10 runs none.
  for (int i = 0; i < ms / 10; ++i) {
    GetClock().SleepMs(10);
    // The pump after each step lets a timer fire as soon as it is due. A 1000-ms timer fires in
    // the pass after the 100th step.
    vcl::Application->ProcessMessages();
  }
}

TEST_F(Application, PostedInputRunsInOrderOnTheNextPump) {
  auto* button = Make<TButton>(form.get(), "OpenPort");
  auto* combo = Make<TComboBox>(form.get(), "Combo_SelectMode");
  combo->Items->Assign(std::vector<std::string>{"MoonRiver", "Standard"});
  auto* edit = Make<TEdit>(form.get(), "Edit_MaxPower");
  std::vector<std::string> log;
  button->OnClick = [&](TObject*) {
    log.push_back("click");
    // A message posted by a handler waits for the next pass.
    vcl::Application->Post([&] { log.push_back("posted by handler"); });
  };
  combo->OnChange = [&](TObject*) { log.push_back("mode " + combo->Text.Get()); };
  edit->OnKeyDown = [&](TObject*, WORD& k, TShiftState) { log.push_back("key " + std::to_string(k)); };
  form->OnDropFiles = [&](TObject*, const std::vector<std::string>& files) { log.push_back("drop " + files.at(0)); };

  // Posting only queues these four messages; none of them runs until the pump is called.
  vcl::Application->Post([=] { button->UserClick(); });
  vcl::Application->Post([=] { combo->SelectItem(1); });
  vcl::Application->Post([=] { edit->KeyDown(VK_RETURN); });
  vcl::Application->Post([this] { form->DropFiles({"/tmp/fw.hex"}); });
  EXPECT_TRUE(log.empty());
  // One pass runs the four queued messages in posting order. The message posted by the click
  // handler is missing from the first log and appears only after the second pass.
  vcl::Application->ProcessMessages();
  // VK_RETURN is logged through std::to_string of the WORD key.
  EXPECT_EQ(log, (std::vector<std::string>{"click", "mode Standard", "key 13", "drop /tmp/fw.hex"}));
  vcl::Application->ProcessMessages();
  EXPECT_EQ(log.back(), "posted by handler");
}

TEST_F(Application, EscapedExceptionsAreShownAndTheLoopGoesOn) {
  std::vector<std::string> log;
  // There are three kinds of throw: the library's Exception, a std::exception subclass and a bare
  // int. The pump catches each one and records it as one dialog.
  vcl::Application->Post([] { throw Exception("'abc' is not a valid integer value"); });
  vcl::Application->Post([] { throw std::runtime_error("plain"); });
  vcl::Application->Post([] { throw 42; });
  // This message is queued after the three throwing ones and still runs in the same pass, so an
  // escaped exception does not drop the rest of the queue.
  vcl::Application->Post([&] { log.push_back("still running"); });
  vcl::Application->ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"still running"}));
  // The ASSERT guards the indexed reads below, which would go out of range with fewer records.
  ASSERT_EQ(dialogs.Records().size(), 3u);
  EXPECT_EQ(dialogs.Records()[0].kind, "Exception");
  EXPECT_EQ(dialogs.Records()[0].text, "'abc' is not a valid integer value");
  // A std::runtime_error is shown with its what() text.
  EXPECT_EQ(dialogs.Records()[1].text, "plain");
  EXPECT_EQ(dialogs.Records()[2].text, "");  // any other thrown object: an empty message
}

TEST_F(Application, RunLoopsUntilTerminateSleepingOnlyWhenIdle) {
  // An application of its own: the shared one must not stay terminated for the other tests.
  TApplication app;
  // The clock counts its sleeps and terminates the app on the fourth one, which gives Run an end.
  // Without it, Run would keep sleeping forever.
  struct CountingClock : VirtualClock {
    TApplication* app = nullptr;
    int sleeps = 0;
    void SleepMs(int ms) override {
      VirtualClock::SleepMs(ms);
      if (++sleeps == 4) app->Terminate();
    }
  } counting;
  counting.app = &app;
  // Run sleeps on counting while use is in scope, as the sleep count and time checked at the end
  // show.
  ScopedClock use(&counting);
  int ran = 0;
  app.Post([&] {
    ++ran;
    app.Post([&] { ++ran; });  // queued work runs before any sleep
  });
  // The exception is shown in a dialog, and Run still goes on until the fourth sleep.
  app.Post([] { throw Exception("shown, not fatal"); });
  app.Run();
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(counting.sleeps, 4);
  // Four idle sleeps of 50 ms each make 200 ms on the monotonic clock.
  EXPECT_EQ(counting.MonotonicMs(), 4 * 50);  // idle sleeps of at most 50 ms
}

TEST_F(Application, MessageBoxesAreRecordedAndAnsweredFromTheScript) {
  // The title becomes the caption of the ShowMessage dialog, as record 0 shows.
  vcl::Application->Title = "Helvion V7.1";
  ShowMessage("No Found Setting File2");
  // The queued answer is consumed by the next message box only.
  dialogs.PushResult(IDNO);
  EXPECT_EQ(vcl::Application->MessageBox("Are you sure to change protocol?", "Warning", MB_YESNO), IDNO);
  // No answer queued: the default button.
  EXPECT_EQ(vcl::Application->MessageBox("Again?", "Warning", MB_YESNO | MB_ICONQUESTION), IDYES);
  // Messages() gives the texts of all three dialogs in call order, and the ShowMessage dialog is
  // included.
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{"No Found Setting File2", "Are you sure to change protocol?", "Again?"}));
  EXPECT_EQ(dialogs.Records()[0].caption, "Helvion V7.1");
  EXPECT_EQ(dialogs.Records()[1].caption, "Warning");
  // Flags are recorded as passed, icon bits included.
  EXPECT_EQ(dialogs.Records()[2].flags, MB_YESNO | MB_ICONQUESTION);
}

TEST_F(Application, InputBoxIsMaskedAndGivesTheDefaultWhenCancelled) {
  dialogs.PushText("1234");
  EXPECT_EQ(InputBox("Input Password Please", "", "Password", true), "1234");
  // false queues a cancel, so its text is dropped and InputBox returns its default "Password".
  dialogs.PushText("ignored", false);
  EXPECT_EQ(InputBox("Input Password Please", "", "Password", true), "Password");
  EXPECT_EQ(InputBox("Input Password Please", "", "Password", true), "Password");  // nothing queued: cancelled
  ASSERT_EQ(dialogs.Records().size(), 3u);
  // All three calls are recorded, the cancelled ones too, each with the mask flag and the default
  // value.
  for (const auto& r : dialogs.Records()) {
    EXPECT_EQ(r.kind, "InputQuery");
    EXPECT_TRUE(r.masked);
    EXPECT_EQ(r.value, "Password");
  }
}

TEST_F(Application, FolderAndFileDialogs) {
  std::string folder;
  dialogs.PushText("/opt/hvx");
  // It returns true and writes the queued folder into the out parameter.
  EXPECT_TRUE(SelectDirectory("Please Select a Hvx Folder", folder));
  EXPECT_EQ(folder, "/opt/hvx");
  // With nothing queued, it returns false and leaves folder as it was.
  EXPECT_FALSE(SelectDirectory("Please Select a Hvx Folder", folder));
  EXPECT_EQ(folder, "/opt/hvx");

  auto* open = Make<TOpenDialog>(nullptr, "OpenDialog");
  open->Filter = "*.hex;*.bin|*.hex;*.bin";
  dialogs.PushText("/data/fw.hex");
  ASSERT_TRUE(open->Execute());
  EXPECT_EQ(open->FileName, "/data/fw.hex");
  // This queues a cancel: Execute returns false and FileName keeps the earlier choice.
  dialogs.PushText("", false);
  EXPECT_FALSE(open->Execute());
  EXPECT_EQ(open->FileName, "/data/fw.hex");
  // Records 0 and 1 are the two SelectDirectory calls, so record 2 is the first Execute; the
  // dialog's filter is stored as its text.
  EXPECT_EQ(dialogs.Records()[2].kind, "OpenFile");
  EXPECT_EQ(dialogs.Records()[2].text, "*.hex;*.bin|*.hex;*.bin");
}

TEST_F(Timers, TimerFiresFromTheMessagePumpWhenDueOnTheClock) {
  auto* timer = Make<TTimer>(nullptr, "Timer_Wait");
  ASSERT_EQ(timer->Interval.Get(), 1000);
  std::vector<int> pictures;
  int tick = 0;
  // tick++ % 3 + 1 maps ticks 0, 1, 2, 3 to pictures 1, 2, 3, 1.
  timer->OnTimer = [&](TObject*) { pictures.push_back(tick++ % 3 + 1); };
  // These 99 steps end at 990 ms, short of the 1000-ms interval.
  DelaySteps(990);
  EXPECT_TRUE(pictures.empty());
  // The 100th step reaches 1000 ms, and its pump fires the timer.
  DelaySteps(10);
  EXPECT_EQ(pictures, (std::vector<int>{1}));
  // Another 300 steps reach 4000 ms and add ticks at 2000, 3000 and 4000.
  DelaySteps(3000);
  EXPECT_EQ(pictures, (std::vector<int>{1, 2, 3, 1}));
  // A pump after a long sleep ticks once, not once per missed interval.
  clock.Advance(10000);
  vcl::Application->ProcessMessages();
  // 10000 ms passed, yet only one entry was added.
  EXPECT_EQ(pictures.size(), 5u);
}

TEST_F(Timers, DisablingRestartingAndFreeingInsideTheHandler) {
  auto* a = Make<TTimer>(nullptr);
  auto* b = Make<TTimer>(nullptr);
  a->Interval = 50;
  b->Interval = 50;
  int aTicks = 0, bTicks = 0;
  a->OnTimer = [&](TObject*) {
    ++aTicks;
    delete b;  // a handler may free another timer that is due in the same pass
    b = nullptr;
  };
  b->OnTimer = [&](TObject*) { ++bTicks; };
  // Both timers are due at 50 ms. a's handler runs first and frees b, so b's handler never runs in
  // that pass.
  clock.Advance(50);
  vcl::Application->ProcessMessages();
  EXPECT_EQ(aTicks, 1);
  EXPECT_EQ(bTicks, 0);

  // A disabled timer stays silent however much time passes.
  a->Enabled = false;
  clock.Advance(500);
  vcl::Application->ProcessMessages();
  EXPECT_EQ(aTicks, 1);
  a->Enabled = true;  // restarts the interval
  // 49 ms after re-enabling is one short of the interval, which counts from the restart.
  clock.Advance(49);
  vcl::Application->ProcessMessages();
  EXPECT_EQ(aTicks, 1);
  clock.Advance(1);
  vcl::Application->ProcessMessages();
  EXPECT_EQ(aTicks, 2);
  // After firing, the timer's next due time is a full interval away.
  EXPECT_EQ(vcl::Application->MsToNextTimer(), 50);
}

TEST_F(Timers, VirtualClockMakesLongWaitsFree) {
  const auto wallBefore = clock.WallNow();
  // These are 120000 steps of 10 ms each, all on the virtual clock with no real waiting.
  DelaySteps(20 * 60 * 1000);  // a 20-minute wait
  EXPECT_EQ(clock.MonotonicMs(), 20 * 60 * 1000);
  // The wall time moved by the same 20 minutes as the monotonic time.
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(clock.WallNow() - wallBefore).count(), 20);
}

}  // namespace
