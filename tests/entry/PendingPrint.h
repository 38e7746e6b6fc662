#pragma once
// Readable pending fields in test failures.
#include <ostream>

#include "entry/Executor.h"

inline void PrintTo(const PendingFields& f, std::ostream* os) {
  *os << "{A " << f.Address << ", V " << f.Value << ", V2 " << f.Value2 << ", code " << f.Command << "}";
}
