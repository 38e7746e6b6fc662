#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "LinkTestSupport.h"
#include "sim/SimClock.h"

namespace {

using linktest::SimLinkTest;

// A label of another class that looks like one: never marked.
class TValueLabel : public vcl::TLabel {
public:
    VCL_CLASS(TValueLabel)
    explicit TValueLabel(vcl::TComponent* owner) : vcl::TLabel(owner) {}
};

class Dispatch : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        Blue = Window.AddLabel("230.1", vcl::clBlue);
        Red = Window.AddLabel("50.00", vcl::clRed);
        Black = Window.AddLabel("Voltage", vcl::clBlack);
        Navy = Window.AddLabel("1.5", vcl::clNavy);
        Other = new TValueLabel(Window.Form.get());
        Other->Caption = std::string("7");
        Other->Font->Color = vcl::clBlue;
        Edit = new vcl::TEdit(Window.Form.get());
        Edit->Font->Color = vcl::clBlue;
        Edit->Caption = std::string("5");
        Sim.SetHolding(1, 0, 1234);
    }
    // Requests to unit 1 with the inverter silent (true) or answering (false).
    void Requests(int count, bool silent)
    {
        for (int i = 0; i < count; ++i) {
            if (silent) Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence));
            ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
        }
    }
    vcl::TLabel* Blue = nullptr;
    vcl::TLabel* Red = nullptr;
    vcl::TLabel* Black = nullptr;
    vcl::TLabel* Navy = nullptr;
    TValueLabel* Other = nullptr;
    vcl::TEdit* Edit = nullptr;
};

TEST_F(Dispatch, UnitZeroSendsNothingAndLeavesNoReply)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Requests(1, false);
    ASSERT_EQ(Link->ReplyOk, 1);
    const int32_t tx = Link->TxCount;

    Link->CurrentSlaveId = 0;
    const int64_t start = clock.MonotonicMs();
    EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    EXPECT_EQ(clock.MonotonicMs() - start, 500);
    EXPECT_EQ(Link->ReplyOk, 0);
    EXPECT_EQ(Link->ReplyLength, 0);
    EXPECT_EQ(Link->TxCount, tx);
    EXPECT_EQ(Link->MissRun, 0);
    EXPECT_EQ(Link->NoReplyCount, 0);
    EXPECT_EQ(Link->CrcErrorCount, 0);
    EXPECT_EQ(Sim.RequestCount(), 1u);
    EXPECT_EQ(WriteLongRegister(*Link, 1, 1), 0);
    EXPECT_EQ(Sim.RequestCount(), 1u);
}

TEST_F(Dispatch, TenthMissMarksBlueLabelsOnly)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Window.Bar->SetPanelText(0, "ID: 1");
    Requests(9, true);
    EXPECT_EQ(Link->MissRun, 9);
    EXPECT_EQ(Blue->Caption.Get(), "230.1");
    EXPECT_EQ(Window.Panel(0), "ID: 1");

    Requests(1, true);
    EXPECT_EQ(Link->MissRun, 10);
    EXPECT_EQ(Link->NoReplyCount, 10);
    EXPECT_EQ(Blue->Caption.Get(), "??");
    EXPECT_EQ(Blue->Font->Color.Get(), vcl::clRed);
    EXPECT_EQ(Window.Panel(0), "");
    // Red (pending) and other colours, other classes: untouched.
    EXPECT_EQ(Red->Caption.Get(), "50.00");
    EXPECT_EQ(Black->Caption.Get(), "Voltage");
    EXPECT_EQ(Navy->Caption.Get(), "1.5");
    EXPECT_EQ(Other->Caption.Get(), "7");
    EXPECT_EQ(Edit->Caption.Get(), "5");

    // The 11th to 19th misses mark nothing more.
    Blue->Caption = std::string("230.2");
    Blue->Font->Color = vcl::clBlue;
    Window.Bar->SetPanelText(0, "ID: 1");
    Requests(9, true);
    EXPECT_EQ(Link->MissRun, 19);
    EXPECT_EQ(Blue->Caption.Get(), "230.2");
    EXPECT_EQ(Window.Panel(0), "ID: 1");
}

TEST_F(Dispatch, GoodReplyAfterLongRunTurnsRedLabelsToBlueMarks)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Requests(12, true);
    ASSERT_EQ(Blue->Font->Color.Get(), vcl::clRed);
    ASSERT_EQ(Window.Panel(0), "");
    Requests(1, false);
    EXPECT_EQ(Link->MissRun, 0);
    // Contact is back: the bar names the inverter polled again.
    EXPECT_EQ(Window.Panel(0), "ID: " + std::to_string(Link->CurrentSlaveId));
    for (vcl::TLabel* l : {Blue, Red}) {
        EXPECT_EQ(l->Caption.Get(), "??");
        EXPECT_EQ(l->Font->Color.Get(), vcl::clBlue);
    }
    EXPECT_EQ(Black->Caption.Get(), "Voltage");

    // A good reply after a short run marks nothing.
    Red->Caption = std::string("60.00");
    Red->Font->Color = vcl::clRed;
    Requests(9, true);
    Requests(1, false);
    EXPECT_EQ(Red->Caption.Get(), "60.00");
    EXPECT_EQ(Link->MissRun, 0);
}

// Labels marked silent when the port or module was lost, then the link opened again (which resets
// the run): the first good reply repaints them, once; a later value waiting to be written stays red.
TEST_F(Dispatch, LabelsMarkedSilentBeforeAnOpeningComeBackWithItsFirstGoodReply)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Window.Bar->SetPanelText(0, "ID: 1");
    MarkValuesSilent(*Link);
    ASSERT_EQ(Blue->Font->Color.Get(), vcl::clRed);
    ASSERT_EQ(Blue->Caption.Get(), "??");
    Link->MissRun = 0;  // as the opening leaves it
    Requests(1, true);
    EXPECT_EQ(Blue->Font->Color.Get(), vcl::clRed) << "no reply, nothing repainted";
    Requests(1, false);
    EXPECT_EQ(Link->MissRun, 0);
    for (vcl::TLabel* l : {Blue, Red}) {
        EXPECT_EQ(l->Caption.Get(), "??");
        EXPECT_EQ(l->Font->Color.Get(), vcl::clBlue);
    }
    EXPECT_EQ(Black->Caption.Get(), "Voltage");
    EXPECT_EQ(Other->Font->Color.Get(), vcl::clBlue);
    EXPECT_EQ(Window.Panel(0), "ID: 1");

    Red->Caption = std::string("60.00");
    Red->Font->Color = vcl::clRed;
    Requests(1, false);
    EXPECT_EQ(Red->Caption.Get(), "60.00");
    EXPECT_EQ(Red->Font->Color.Get(), vcl::clRed);
}

TEST_F(Dispatch, FailedCheckInARunCountsOnlyAsError)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Requests(9, true);
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::WrongCrc));
    Requests(1, false);
    EXPECT_EQ(Link->CrcErrorCount, 1);
    EXPECT_EQ(Link->MissRun, 9);
    EXPECT_EQ(Blue->Caption.Get(), "230.1");

    Requests(1, true);
    ASSERT_EQ(Blue->Caption.Get(), "??");
    // With the run standing at 10, a failed check marks the blue labels again.
    Blue->Caption = std::string("230.3");
    Blue->Font->Color = vcl::clBlue;
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::ShortReply, 4));
    Requests(1, false);
    EXPECT_EQ(Link->CrcErrorCount, 2);
    EXPECT_EQ(Link->MissRun, 10);
    EXPECT_EQ(Blue->Caption.Get(), "??");
    EXPECT_EQ(Blue->Font->Color.Get(), vcl::clRed);
    EXPECT_EQ(Window.Panel(5), "NoRx/Error:10/1");
}

TEST_F(Dispatch, LongSilenceReopensThePortEveryTwentyRequests)
{
    for (bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "20th answered" : "20th silent");
        sim::SimClock clock{&Sim};
        vcl::ScopedClock use(&clock);
        Link->MissRun = 0;
        Link->IdBaudShift[1] = 1;  // the unit was found at 9600 baud
        SetBaudShift(*Link, 3);
        Requests(19, true);
        EXPECT_EQ(Sim.LineBaud(), 38400);
        Requests(1, !answered);
        // Reopened by its name, at 4800 baud, then set to the unit's own rate.
        EXPECT_EQ(Sim.LineBaud(), 9600);
        EXPECT_EQ(Link->SerialPort.BaudRate, 9600);
        EXPECT_EQ(Window.Panel(1), "9600");
        EXPECT_EQ(Link->MissRun, answered ? 0 : 20);
        EXPECT_TRUE(Link->SerialPort.IsOpen());
        if (answered) continue;
        // The run goes on: the next reopen follows the 40th request.
        SetBaudShift(*Link, 3);
        Requests(19, true);
        EXPECT_EQ(Sim.LineBaud(), 38400);
        Requests(1, true);
        EXPECT_EQ(Sim.LineBaud(), 9600);
        EXPECT_EQ(Link->MissRun, 40);
    }
}

TEST_F(Dispatch, FailedReopenEndsWithTransportFailure)
{
    sim::SimClock clock{&Sim};
    vcl::ScopedClock use(&clock);
    Requests(19, true);
    Link->PortName = "/dev/helvion-adapter-gone";
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence));
    EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 1);
    EXPECT_FALSE(Link->SerialPort.IsOpen());
    ASSERT_FALSE(Window.Dialogs.Messages().empty());
    EXPECT_EQ(Window.Dialogs.Messages().back(),
              "COM Can't Open\n/dev/helvion-adapter-gone: No such file or directory");
}

// A clock whose 10-ms wait steps fail a given number of times, as a port error inside the wait would.
class FailingClock : public sim::SimClock {
public:
    FailingClock(sim::Simulator* s, int failures) : sim::SimClock{s}, failures_(failures) {}
    void SleepMs(int ms) override
    {
        if (ms == 10 && failures_ != 0) {
            if (failures_ > 0) --failures_;
            throw std::runtime_error("port error");
        }
        sim::SimClock::SleepMs(ms);
    }

private:
    int failures_;
};

TEST_F(Dispatch, SerialExceptionIsRetriedOnceAfterAPause)
{
    {
        FailingClock clock(&Sim, 1);
        vcl::ScopedClock use(&clock);
        const int64_t start = clock.MonotonicMs();
        EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 0);
        EXPECT_EQ(clock.MonotonicMs() - start, 1000 + 70);
        EXPECT_EQ(Link->ReplyOk, 1);
        EXPECT_EQ(Sim.RequestCount(), 1u);
    }
    {
        FailingClock clock(&Sim, -1);
        vcl::ScopedClock use(&clock);
        EXPECT_EQ(SendRequest(*Link, 1, 1, 3), 1);
        EXPECT_EQ(Sim.RequestCount(), 1u);
    }
}

}  // namespace
