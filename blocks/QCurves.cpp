/*
 * Reads the reactive power curves into their panels: Q(P), the same Q(P) layout at a second window
 * for Group_QofP_247, and Q(U) with its response delay and reference voltage settings. Each block
 * is a FieldBlock built once from reads that map reply words to labels, formats and units. Work
 * that no field table covers, such as fixed labels and a box shown on demand, goes into Then and
 * Always callbacks. Uses names the components those callbacks look up so that Bind covers them.
 */
#include "blocks/QCurves.h"

#include <cstdio>
#include <string>
#include <vector>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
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

constexpr int32_t kQofPWindow = 48826;     // mode, set points, ten (P, Q) points
constexpr int32_t kQofP247Window = 48865;  // the same layout
// Mode, set point, then a (P, Q) pair per point: 2 + 2 × 10 = 22 words.
constexpr int32_t kQofPWords = 22;
constexpr int kQofPPoints = 10;
constexpr int32_t kQofUWindow = 33624;  // 33624, 33625, 33633 to 33635 belong to other settings
constexpr int32_t kQofUWords = 14;
constexpr int32_t kResponseDelayRegister = 33638;  // hundredths of a second
constexpr int32_t kVrefWindow = 48888;             // mode (1 = on), time in seconds

// A value of 0 shows "Rated" and any other value "Actual", the second argument being the text for
// values not listed; kVrefMode shows "ON" only for 1.
const blocks::TextTable kRatedActual{{{0, "Rated"}}, "Actual"};
const blocks::TextTable kVrefMode{{{1, "ON"}}, "OFF"};

std::string Int(int v) {
  char t[16];
  std::snprintf(t, sizeof t, "%i", v);
  return t;
}

// ---- ReadQofP, ReadQofP_247 ----

// All ten points are shown whatever the number of set points says.
std::vector<FieldRead> QofPReads(int32_t first) {
  std::vector<Field> fields{{0, "Label_QofP_Mode", Fmt::TextTable, "", true, &kRatedActual},
                            {1, "Label_QofP_SetPoint", Fmt::S16, "", true}};
  for (int i = 0; i < kQofPPoints; ++i) {
    // Point i takes words 2 + 2i and 3 + 2i, so point 9 uses words 20 and 21, the last two of the
    // 22 read.
    fields.push_back({2 + 2 * i, "Label_QofP_P" + Int(i), Fmt::Tenths, "%", true});
    fields.push_back({3 + 2 * i, "Label_QofP_Q" + Int(i), Fmt::IndCapCurve, "", true});
  }
  return {{.Register = first, .Count = kQofPWords, .Fields = std::move(fields), .EndOnInvalid = true}};
}

const FieldBlock& QofP() {
  static const FieldBlock block("Q(P)...", {"Group_QofP"}, QofPReads(kQofPWindow));
  return block;
}

const FieldBlock& QofP247() {
  // Same reads at the second window; only the "_247" argument and the panel name differ from QofP.
  static const FieldBlock block("Q(P) 247...", {"Group_QofP_247"}, QofPReads(kQofP247Window), "_247");
  return block;
}

// ---- ReadQUCtrl ----

// The middle points of the four-point curve are fixed zeros with no register behind them.
Decoded ShowFixedMiddlePoints(BlockCall&, FieldUi& ui) {
  ui.Find<vcl::TLabel>("Label_QofU_Q2")->Caption = Int(0);
  ui.Find<vcl::TLabel>("Label_QofU_Q3")->Caption = Int(0);
  return Decoded::Next;
}

// The response delay box is shown only while the inverter answers for it.
void ShowResponseDelay(BlockCall& call, FieldUi& ui) {
  auto* box = ui.Find<vcl::TGroupBox>("Item_ResponseDelay");
  // Shown only after a valid read and hidden again after a refused one.
  box->Visible = call.LastReadValid;
  if (call.LastReadValid)
    blocks::ShowValue(ui.Find<vcl::TLabel>("Label_ResponseDelay"), Int(call.Word(0) / 100) + " sec");
}

const FieldBlock& QUCtrl() {
  static const FieldBlock block =
      FieldBlock("Q(U)...", {"Group_QUCtrl"},
                 {{.Register = kQofUWindow,
                   .Count = kQofUWords,
                   .Fields = {{2, "Label_KvarUp", Fmt::IndCapPercent, "", true},
                              {3, "Label_KvarLow", Fmt::IndCapPercent, "", true},
                              {4, "Label_UacMin", Fmt::Deci, " V", true},
                              {5, "Label_UacMax", Fmt::Deci, " V", true},
                              {6, "Label_UacLow", Fmt::Deci, " V", true},
                              {7, "Label_UacUp", Fmt::Deci, " V", true},
                              {8, "Label_Hystersis", Fmt::Deci, " V", true},
                              {12, "Label_UacLockIn", Fmt::U16, " %", true},
                              {13, "Label_UacLockOut", Fmt::U16, " %", true}},
                   .Then = ShowFixedMiddlePoints},
                  {.Register = kResponseDelayRegister, .Count = 1, .Always = ShowResponseDelay},
                  {.Register = kVrefWindow,
                   .Count = 2,
                   .Fields = {{0, "Label_QofU_Vref_Mode", Fmt::TextTable, "", true, &kVrefMode},
                              {1, "Label_QofU_Vref_Val", Fmt::U16, "sec", true}},
                   .EndOnInvalid = true}})
          .Uses<vcl::TLabel>("Label_QofU_Q2")
          .Uses<vcl::TLabel>("Label_QofU_Q3")
          .Uses<vcl::TGroupBox>("Item_ResponseDelay")
          .Uses<vcl::TLabel>("Label_ResponseDelay");
  return block;
}

}  // namespace

// Each Read runs its block against the window context, with stop passed through to Run.
int ReadQofP(WindowContext& ctx, uint8_t stop) { return QofP().Run(ctx, stop); }
int ReadQofP_247(WindowContext& ctx, uint8_t stop) { return QofP247().Run(ctx, stop); }
int ReadQUCtrl(WindowContext& ctx, uint8_t stop) { return QUCtrl().Run(ctx, stop); }

void BindQCurveBlocks(vcl::TForm& form) {
  QofP().Bind(form);
  QofP247().Bind(form);
  QUCtrl().Bind(form);
}
