#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/Wait.h"
#include "vcl/Clock.h"
#include "vcl/Forms.h"

namespace {

// A virtual clock that remembers each sleep it was asked for.
class RecordingClock : public vcl::VirtualClock {
public:
    void SleepMs(int ms) override
    {
        Sleeps.push_back(ms);
        vcl::VirtualClock::SleepMs(ms);
    }
    std::vector<int> Sleeps;
};

// Counts message-pump passes: a message that posts itself again runs once per pass.
class PumpCounter {
public:
    PumpCounter() { Post(); }
    ~PumpCounter()
    {
        alive_ = false;
        vcl::Application->ProcessMessages();
    }
    int Passes = 0;

private:
    void Post()
    {
        vcl::Application->Post([this] {
            if (!alive_) return;
            ++Passes;
            Post();
        });
    }
    bool alive_ = true;
};

TEST(Wait, WaitTenMsSleepsOnceToTheStepsEndAndPumpsNothing)
{
    RecordingClock clock;
    vcl::ScopedClock use(&clock);
    PumpCounter pumps;
    EXPECT_EQ(WaitTenMs(), 1);
    EXPECT_EQ(clock.MonotonicMs(), 10);
    EXPECT_EQ(clock.Sleeps, std::vector<int>{10});
    EXPECT_EQ(pumps.Passes, 0);

    // A 40-ms delay is four such sleeps, each followed by its pump pass.
    clock.Sleeps.clear();
    DelayMs(40);
    EXPECT_EQ(clock.Sleeps, (std::vector<int>{10, 10, 10, 10}));
    EXPECT_EQ(pumps.Passes, 4);

    // Near a second boundary the wait is still a whole 10 ms.
    clock.Advance(995 - clock.MonotonicMs() % 1000);
    const int64_t start = clock.MonotonicMs();
    WaitTenMs();
    EXPECT_EQ(clock.MonotonicMs() - start, 10);
}

TEST(Wait, DelayMsStepsAndPumps)
{
    struct Case {
        int32_t Ms;
        int64_t Waited;
        int Pumps;
    };
    const Case cases[] = {{-25, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {9, 0, 0}, {10, 10, 1}, {19, 10, 1}, {25, 20, 2}, {40, 40, 4}, {1000, 1000, 100}};
    for (const Case& c : cases) {
        vcl::VirtualClock clock;
        vcl::ScopedClock use(&clock);
        PumpCounter pumps;
        EXPECT_EQ(DelayMs(c.Ms), 0);
        EXPECT_EQ(clock.MonotonicMs(), c.Waited) << c.Ms;
        EXPECT_EQ(pumps.Passes, c.Pumps) << c.Ms;
    }
}

TEST(Wait, HandlersRunInsideTheDelay)
{
    vcl::VirtualClock clock;
    vcl::ScopedClock use(&clock);
    int64_t ranAt = -1;
    vcl::Application->Post([&] { ranAt = clock.MonotonicMs(); });
    DelayMs(30);
    EXPECT_EQ(ranAt, 10);  // after the first step, before the delay ends
}

}  // namespace
