#include "blocks/ErrorCodes.h"

#include <iterator>
#include <string>
#include <vector>

#include "blocks/FieldTable.h"

using blocks::Field;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::Fmt;

namespace {

// One counter per code, word i in register 1152 + i. The codes are not contiguous; their captions
// are fixed in the form beside each Label_Codes_<code>.
constexpr int32_t kErrorCounters = 1152;
constexpr const char* kCodes[] = {
    "F00", "F01", "F02", "F03", "F06", "F07", "F08", "F09", "P11", "E15",
    "d15", "E16", "d16", "E17", "d17", "E18", "d19", "d20", "E21", "d21",
    "E22", "d22", "E23", "d23", "E26", "d26", "E27", "d27", "E28", "d40",
};
constexpr int32_t kCodeCount = static_cast<int32_t>(std::size(kCodes));

std::vector<Field> CounterFields() {
  std::vector<Field> fields;
  for (int i = 0; i < kCodeCount; ++i) fields.push_back({i, std::string("Label_Codes_") + kCodes[i], Fmt::U16});
  return fields;
}

const FieldBlock& ErrorCodes() {
  static const FieldBlock block(
      "Error Codes...", {"Group_ErrorCodes"},
      {{.Function = 4, .Register = kErrorCounters, .Count = kCodeCount, .Fields = CounterFields(), .EndOnInvalid = true}});
  return block;
}

}  // namespace

int ReadErrorCodes(WindowContext& ctx, uint8_t stop) { return ErrorCodes().Run(ctx, stop); }

void BindErrorCodesBlocks(vcl::TForm& form) { ErrorCodes().Bind(form); }
