// Waits of the window thread under Qt: steps at whose end the pump would find nothing are slept
// through in one sleep, and anything that arrives wakes the thread at the end of its step, so every
// pump point stays where it was.
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "QtFixture.h"
#include "vcl/Clock.h"
#include "vcl/ExtCtrls.h"

using namespace vcl;
using qttest::QtBackend;

namespace {

long VoluntarySwitches() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_nvcsw;
}

// Lets everything already pending run, so a wait starts with nothing to do.
void Settle() {
  for (int i = 0; i < 5; ++i) Application->ProcessMessages();
}

}  // namespace

TEST_F(QtBackend, IdleStepsAreSleptThroughInOneSleep) {
  ShowForm();
  Settle();
  QElapsedTimer t;
  t.start();
  const long switches = VoluntarySwitches();
  const int steps = Application->SleepSteps(50, 10);
  const long slept = VoluntarySwitches() - switches;
  EXPECT_EQ(steps, 50);
  EXPECT_GE(t.elapsed(), 499) << "the steps count from the millisecond the wait began in";
  EXPECT_LE(slept, 5) << "an idle wait of 50 steps woke the thread " << slept << " times";
}

// Each source of work ends the sleep with the step it comes in, not before its step's end and not
// later; what it brings is handled by the pump after the wait, not inside it.
TEST_F(QtBackend, WhatArrivesDuringAnIdleWaitEndsItWithItsStep) {
  ShowForm();
  struct Case {
    const char* what;
    int atMs;
    std::function<std::thread(std::atomic<int>& ran)> arrange;  // a thread it starts, if any
  };
  const Case cases[] = {
      {"an event posted from another thread", 60,
       [](std::atomic<int>& ran) {
         return std::thread([&ran] {
           std::this_thread::sleep_for(std::chrono::milliseconds(60));
           QMetaObject::invokeMethod(qApp, [&ran] { ++ran; }, Qt::QueuedConnection);
         });
       }},
      {"a Qt timer", 45,
       [](std::atomic<int>& ran) {
         QTimer::singleShot(45, qApp, [&ran] { ++ran; });
         return std::thread();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settle();
    std::atomic<int> ran{0};
    QElapsedTimer t;
    t.start();
    std::thread poster = c.arrange(ran);
    // Waits as DelayMs does; a window system's own events may end a sleep sooner, never later.
    int slept = 0;
    bool handledInsideAWait = false;
    while (ran.load() == 0 && slept < 100) {
      slept += Application->SleepSteps(100 - slept, 10);
      handledInsideAWait = handledInsideAWait || ran.load() != 0;
      Application->ProcessMessages();
    }
    const qint64 woke = t.elapsed();
    EXPECT_FALSE(handledInsideAWait) << "nothing is handled inside the wait";
    EXPECT_GE(slept * 10, c.atMs) << "the sleep ends at the end of the step the work came in";
    EXPECT_LT(slept, 100) << "the work woke the thread";
    EXPECT_GE(woke, slept * 10 - 1);
    if (poster.joinable()) poster.join();
    for (int i = 0; i < 3 && ran.load() == 0; ++i) Application->ProcessMessages();
    EXPECT_EQ(ran.load(), 1) << "the pump after the wait handles it";
  }
}

TEST_F(QtBackend, AWaitWithWorkAlreadyPendingSleepsOneStep) {
  ShowForm();
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"a queued message", [] { Application->Post([] {}); }},
      {"a repaint asked for", [this] { W(form)->update(); }},
      {"a zero Qt timer", [] { QTimer::singleShot(0, qApp, [] {}); }},
      {"an overdue timer",
       [this] {
         auto* timer = new TTimer(form);
         timer->Interval = 1;
         timer->OnTimer = [timer](TObject*) { timer->Enabled = false; };
         std::this_thread::sleep_for(std::chrono::milliseconds(5));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settle();
    c.arrange();
    EXPECT_EQ(Application->SleepSteps(50, 10), 1);
  }
  Settle();
}

TEST_F(QtBackend, ATimerFiresAtTheFirstPumpAfterItIsDue) {
  ShowForm();
  Settle();
  QElapsedTimer t;
  t.start();
  auto* timer = new TTimer(form);
  timer->Interval = 35;
  qint64 firedAt = -1;
  timer->OnTimer = [&](TObject*) {
    firedAt = t.elapsed();
    timer->Enabled = false;
  };
  // Waits as DelayMs does; other events (a window system's own) may end a sleep sooner, never later.
  int slept = 0;
  while (firedAt < 0 && slept < 100) {
    slept += Application->SleepSteps(100 - slept, 10);
    Application->ProcessMessages();
  }
  EXPECT_GE(firedAt, 34) << "not before it is due (on the millisecond clock)";
  EXPECT_LE(slept, 5) << "due after 35 ms: the wait ends with the step that reaches it";
}

// Under a virtual clock nothing can be slept through: time moves only by the steps themselves.
TEST_F(QtBackend, UnderAVirtualClockEveryStepIsSlept) {
  VirtualClock clock;
  ScopedClock scoped(&clock);
  const int64_t start = clock.MonotonicMs();
  EXPECT_EQ(Application->SleepSteps(50, 10), 1);
  EXPECT_EQ(clock.MonotonicMs() - start, 10);
}
