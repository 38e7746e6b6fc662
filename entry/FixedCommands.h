#pragma once
// The executor's fixed commands as tables: sequences of writes and pauses, and read-modify-writes of
// one register, each under its command code (entry/CommandSequences.h says how a row runs).
// RegisterFixedCommands makes every row the executor's step for its code; the window calls it,
// with the entry handlers, whenever it is made.
#include <cstdint>
#include <vector>

#include "entry/CommandSequences.h"

struct FixedSequence {
  int32_t Code = 0;
  std::vector<SeqStep> Steps;
};

struct FixedReadModifyWrite {
  int32_t Code = 0;
  ReadModifyWrite Rmw;
};

const std::vector<FixedSequence>& FixedSequences();
const std::vector<FixedReadModifyWrite>& FixedReadModifyWrites();

void RegisterFixedCommands();
