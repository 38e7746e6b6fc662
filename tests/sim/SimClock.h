#pragma once
// A virtual clock that keeps test inverters in step: every sleep moves virtual time on and then
// lets each simulator catch up, so a link waiting in virtual time sees answers exactly as a
// 40-ms step on the real line would, without the real wait.
#include <initializer_list>
#include <vector>

#include "vcl/Clock.h"

namespace sim {

class Simulator;

class SimClock : public vcl::VirtualClock {
public:
    explicit SimClock(std::initializer_list<Simulator*> sims);
    void SleepMs(int ms) override;
    void Add(Simulator* sim);

private:
    std::vector<Simulator*> sims_;
};

}  // namespace sim
