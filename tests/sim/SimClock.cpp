/*
 * Puts each simulator on virtual time at the clock's current value, and after every virtual sleep
 * settles each one at the new time.
 */
#include "sim/SimClock.h"

#include "sim/Simulator.h"

namespace sim {

SimClock::SimClock(std::initializer_list<Simulator*> sims)
{
    for (Simulator* s : sims) Add(s);
}

void SimClock::Add(Simulator* sim)
{
    sim->UseVirtualTime(MonotonicMs());
    sims_.push_back(sim);
}

void SimClock::SleepMs(int ms)
{
    vcl::VirtualClock::SleepMs(ms);
    for (Simulator* s : sims_) s->Settle(MonotonicMs());
}

}  // namespace sim
