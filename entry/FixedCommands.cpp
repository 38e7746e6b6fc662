#include "entry/FixedCommands.h"

#include "entry/CommandCodes.h"

// Fixed sequences, in the order of the executor's chain.
const std::vector<FixedSequence>& FixedSequences() {
  static const std::vector<FixedSequence> table = {};
  return table;
}

// Read-modify-writes of one holding register, in the order of the executor's chain.
const std::vector<FixedReadModifyWrite>& FixedReadModifyWrites() {
  static const std::vector<FixedReadModifyWrite> table = {};
  return table;
}

void RegisterFixedCommands() {
  for (const FixedSequence& s : FixedSequences()) RegisterSequenceCommand(s.Code, s.Steps);
  for (const FixedReadModifyWrite& r : FixedReadModifyWrites()) RegisterReadModifyWrite(r.Code, r.Rmw);
}
