#include "blocks/RatingAcCoupling.h"

#include "blocks/FieldTable.h"

using blocks::FieldBlock;
using blocks::Fmt;
using blocks::TextTable;

namespace {

constexpr int32_t kRatingRegister = 24858;
constexpr int32_t kDcSourceOffCoil = 24594;       // set: the DC source mode is off
constexpr int32_t kTestModeRegister = 25675;      // bit 11 C8715-2 test mode, bit 15 release of permanent fault
constexpr int32_t kStorageRatingRegister = 33597;
constexpr int32_t kExtCommProtectRegister = 25412;

// Codes outside these lists leave the label's text.
const TextTable kRatings{{{0x04D9, "125KW/140KVA/135.0A"}, {0x04DA, "125KW/132KVA/127.5A"}, {0x04DB, "125KW/125KVA/120.0A"}}};
const TextTable kStorageRatings{{{30210, "VK5.1J_AC"}, {45220, "VK10.2JAC"}}};
// The coil is inverted on the wire: clear means on.
const TextTable kOnWhenClear{{{0, "ON"}}, "OFF"};
const TextTable kTestMode{{{0x0800, "ON"}}, "OFF", 0x0800};
const TextTable kReleaseFault{{{0x8000, "ON"}}, "OFF", 0x8000};
const TextTable kOnOnlyAtOne{{{1, "ON"}}, "OFF"};

constexpr bool kBlue = true;

// Blue after a valid reply, also for a code the list lacks.
const FieldBlock& MaxApparentPowerBlock() {
  static const FieldBlock block(
      "Appa...", {"Group_MaxApparentPowerN270KQ"},
      {{.Register = kRatingRegister,
        .Fields = {{0, "Label_MaxApparentPowerN270KQ", Fmt::TextTable, "", kBlue, &kRatings}}}});
  return block;
}

// Each label turns blue only with the valid reply that fills it; an invalid reply leaves the label
// as it was, colour included, and the next read still goes.
const FieldBlock& AcCouplingBlock() {
  static const FieldBlock block(
      "AC C...", {"Group_AcCouplingTest"},
      {{.Function = 1,
        .Register = kDcSourceOffCoil,
        .Fields = {{0, "Label_AcCoupling_DcMode", Fmt::TextTable, "", kBlue, &kOnWhenClear}}},
       {.Register = kTestModeRegister,
        .Fields = {{0, "Label_AcCoupling_C87152TestMode", Fmt::TextTable, "", kBlue, &kTestMode},
                   {0, "Label_AcCoupling_ReleasePermanentFault", Fmt::TextTable, "", kBlue, &kReleaseFault}}},
       {.Register = kStorageRatingRegister,
        .Fields = {{0, "Label_JapanPowerRating", Fmt::TextTable, "", kBlue, &kStorageRatings}}},
       {.Register = kExtCommProtectRegister,
        .Fields = {{0, "Label_ExtCommProtectMode", Fmt::TextTable, "", kBlue, &kOnOnlyAtOne}}}});
  return block;
}

}  // namespace

int ReadMaxApparentPowerN270KQ(WindowContext& ctx, uint8_t stop) { return MaxApparentPowerBlock().Run(ctx, stop); }
int ReadAcCouplingTest(WindowContext& ctx, uint8_t stop) { return AcCouplingBlock().Run(ctx, stop); }

void BindRatingAcCouplingBlocks(vcl::TForm& form) {
  MaxApparentPowerBlock().Bind(form);
  AcCouplingBlock().Bind(form);
}
