#include "blocks/CosPhiCurves.h"

#include <string>
#include <vector>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "blocks/IndCapText.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::Field;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::FieldUi;
using blocks::Fmt;

namespace {

constexpr int32_t kCosphiOfUWindow = 48817;  // two limits in thousandths, four voltages, two powers
constexpr int32_t kCosPWindow = 33619;       // two limits in hundredths, then the power points P2, P1
constexpr int32_t kFineCosPLimits = 48796;   // the two limits in thousandths
constexpr int32_t kCosPLockVoltages = 48786; // lock-in, lock-out; read by both cos phi(P) panels
constexpr int32_t kExtendCosPWindow = 48848; // set points, then eight (P, cos phi) points
constexpr int kExtendPoints = 8;

// ---- ReadCosphiOfU ----

const FieldBlock& CosphiOfU() {
  static const FieldBlock block("Cosphi(U)...", {"Group_CosphiOfU"},
                                {{.Register = kCosphiOfUWindow,
                                  .Count = 8,
                                  .Fields = {{0, "Label_CosphiOfU_UpperLimit", Fmt::IndCapCos1000, "", true},
                                             {1, "Label_CosphiOfU_LowerLimit", Fmt::IndCapCos1000, "", true},
                                             {2, "Label_CosphiOfU_Vmin", Fmt::Deci, " V", true},
                                             {3, "Label_CosphiOfU_Vmax", Fmt::Deci, " V", true},
                                             {4, "Label_CosphiOfU_V1", Fmt::Deci, " V", true},
                                             {5, "Label_CosphiOfU_V2", Fmt::Deci, " V", true},
                                             {6, "Label_CosphiOfU_Lockin", Fmt::U16, " %", true},
                                             {7, "Label_CosphiOfU_Lockout", Fmt::U16, " %", true}},
                                  .EndOnInvalid = true}});
  return block;
}

// ---- ReadCosPCtrl ----

// The limits in hundredths count only under the coarse resolution; under the fine one they are
// read, shown and painted from their own registers, so a label never turns blue unread.
Decoded ShowCoarseLimits(BlockCall& call, FieldUi& ui) {
  if (call.State.CosPhiResolutionFlag != 0) return Decoded::Next;
  const int32_t sign = call.State.ReactiveSignFlag;
  blocks::ShowValue(ui.Find<vcl::TLabel>("Label_CosUp"), IndCapText(call.S16(0), IndCapForm::CosPhi100, sign));
  blocks::ShowValue(ui.Find<vcl::TLabel>("Label_CosLow"), IndCapText(call.S16(1), IndCapForm::CosPhi100, sign));
  return Decoded::Next;
}

bool FineResolution(BlockCall& call, FieldUi&) { return call.State.CosPhiResolutionFlag == 1; }

const FieldBlock& CosPCtrl() {
  static const FieldBlock block =
      FieldBlock("Cos P...", {"Group_CosPCtrl"},
                 {{.Register = kCosPWindow,
                   .Count = 4,
                   .Fields = {{2, "Label_PowerLow", Fmt::S16, " %", true}, {3, "Label_PowerUp", Fmt::S16, " %", true}},
                   .Then = ShowCoarseLimits},
                  {.Register = kFineCosPLimits,
                   .Count = 2,
                   .Fields = {{0, "Label_CosUp", Fmt::IndCapCos1000, "", true},
                              {1, "Label_CosLow", Fmt::IndCapCos1000, "", true}},
                   .When = FineResolution},
                  {.Register = kCosPLockVoltages,
                   .Count = 2,
                   .Fields = {{0, "Label_CosLockInVolt", Fmt::Deci, " V", true},
                              {1, "Label_CosLockOutVolt", Fmt::Deci, " V", true}},
                   .EndOnInvalid = true}})
          .Uses<vcl::TLabel>("Label_CosUp")
          .Uses<vcl::TLabel>("Label_CosLow");
  return block;
}

// ---- ReadExtendCosphiP ----

// All eight points are shown whatever the number of set points says; the 17 labels turn blue only
// once the lock voltages' request has gone through.
std::vector<Field> ExtendCurveFields() {
  std::vector<Field> fields{{0, "Label_ExtendCosphiP_SetPoint", Fmt::S16, ""}};
  for (int k = 1; k <= kExtendPoints; ++k) {
    const std::string n = std::to_string(k);
    fields.push_back({2 * k - 1, "Label_ExtendCosphiP_P" + n, Fmt::Tenths, "%"});
    fields.push_back({2 * k, "Label_ExtendCosphiP_CosP" + n, Fmt::IndCapCurve, ""});
  }
  return fields;
}

void PaintCurveBlue(BlockCall&, FieldUi& ui) {
  for (size_t i = 0; i < 2 * kExtendPoints + 1; ++i) ui.Label(0, i)->Font->Color = vcl::clBlue;
}

const FieldBlock& ExtendCosphiP() {
  static const FieldBlock block(
      "Ext. CosP..", {"Group_ExtendCosphiP"},
      {{.Register = kExtendCosPWindow, .Count = 17, .Fields = ExtendCurveFields(), .EndOnInvalid = true},
       {.Register = kCosPLockVoltages,
        .Count = 2,
        .Fields = {{0, "Label_CosLockInVolt_Ext", Fmt::Deci, " V", true},
                   {1, "Label_CosLockOutVolt_Ext", Fmt::Deci, " V", true}}}},
      "", PaintCurveBlue);
  return block;
}

}  // namespace

int ReadCosphiOfU(WindowContext& ctx, uint8_t stop) { return CosphiOfU().Run(ctx, stop); }
int ReadCosPCtrl(WindowContext& ctx, uint8_t stop) { return CosPCtrl().Run(ctx, stop); }
int ReadExtendCosphiP(WindowContext& ctx, uint8_t stop) { return ExtendCosphiP().Run(ctx, stop); }

void BindCosPhiCurveBlocks(vcl::TForm& form) {
  CosphiOfU().Bind(form);
  CosPCtrl().Bind(form);
  ExtendCosphiP().Bind(form);
}
