/*
 * Fills the reactive-power labels of the form from three blocks, each built once on its first use
 * and run by its Read... function. The mode block is a RegisterBlock with its own decode callbacks
 * that share a per-pass scratch. The mode reply names the mode. When the device state's cos phi
 * resolution flag is 0, that reply also shows the cos phi in hundredths; flag 1 sends a second
 * read for it in thousandths. The fixed Q window is read after that. The night-mode and Q-by-night
 * blocks are plain field tables that map reply words to labels.
 */
#include "blocks/ReactiveModes.h"

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "blocks/IndCapText.h"
#include "common/Format.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::Field;
using blocks::FieldBlock;
using blocks::Fmt;

namespace {

constexpr int32_t kReactiveModeRegister = 33616;  // mode, then the fixed cos phi in hundredths
constexpr int32_t kFineFixedCosRegister = 48795;  // the fixed cos phi in thousandths
constexpr int32_t kFixedQWindow = 33624;          // fixed Q, ..., response time at word 9
constexpr int32_t kNightModeRegister = 48766;
constexpr int32_t kQbyNightWindow = 48798;

// The block's own names; the entry list names items 12 and 15 differently.
const blocks::TextTable kModeNames = blocks::TextTable::List({
    "Disable", "Constant cos(φ)", "cos(φ) of P Control", "Constant Q", "Q(U) Control", "Q(U) CEI021 B",
    "Q(U) Class B", "Q(U) Class C", "Voltage suppression", "Cosphi(U)", "Q(P)", "Extend Cos(φ) of P Control",
    "Q(P) 24/7", "Fixed Kvar 24/7", "Q(U) 24/7", "Q of Pac 24/7"});

// Only the low four bits count; 1 to 12 name no night mode and leave the text.
const blocks::TextTable kNightModes{
    {{0, "Disable"}, {13, "Fixed Kvar 24/7"}, {14, "Q(U) 24/7"}, {15, "Q of Pac 24/7"}}, nullptr, 0x000F};

// Only a word of 0 shows Disable; any other value shows Enable.
const blocks::TextTable kDisableEnable{{{0, "Disable"}}, "Enable"};

// ---- ReadReactivePower ----

struct ReactiveUi {
  // Looks up, by their form names, the four labels the mode callbacks write.
  explicit ReactiveUi(vcl::TForm& f)
      : Mode(f.Bind<vcl::TLabel>("Label_ReactiveMode")),
        FixCos(f.Bind<vcl::TLabel>("Label_FixCos")),
        FixKvar(f.Bind<vcl::TLabel>("Label_FixKvar")),
        ReDelayT(f.Bind<vcl::TLabel>("Label_ReDelayT")) {}
  vcl::TLabel *Mode, *FixCos, *FixKvar, *ReDelayT;
};

// Whether this pass's mode reply was valid: only then may the mode label turn blue.
struct ReactiveScratch {
  bool ModeRead = false;
};

using ReactiveRow = blocks::RequestRow<ReactiveUi, ReactiveScratch>;

// Runs on a valid reply to the two-word mode read. Word 0 is the mode code, looked up in
// kModeNames, and a code with no entry keeps the caption. Word 1 is the signed cos phi in
// hundredths.
Decoded ShowMode(BlockCall& call, ReactiveUi& ui, ReactiveScratch& scratch) {
  // Set before anything else so that ShowFineCos, which runs later in the same pass, knows this
  // reply arrived.
  scratch.ModeRead = true;
  if (const auto name = kModeNames.Find(call.Word(0))) ui.Mode->Caption = *name;
  // With flag 0 the cos phi comes from this reply and the mode is shown as read now. Flag 1 leaves
  // both to ShowFineCos. Any other flag value shows no cos phi and leaves the mode label's colour
  // as it was.
  if (call.State.CosPhiResolutionFlag == 0) {
    blocks::ShowValue(ui.FixCos, IndCapText(call.S16(1), IndCapForm::CosPhi100, call.State.ReactiveSignFlag));
    ui.Mode->Font->Color = vcl::clBlue;
  }
  return Decoded::Next;
}

// Gates the second row, so only flag 1 sends the thousandths read.
bool FineCosPhi(BlockCall& call, ReactiveUi&, ReactiveScratch&) { return call.State.CosPhiResolutionFlag == 1; }

Decoded ShowFineCos(BlockCall& call, ReactiveUi& ui, ReactiveScratch& scratch) {
  blocks::ShowValue(ui.FixCos, IndCapText(call.S16(0), IndCapForm::CosPhi1000, call.State.ReactiveSignFlag));
  // A mode label whose own reply failed in this pass is not shown as read.
  if (scratch.ModeRead) ui.Mode->Font->Color = vcl::clBlue;
  return Decoded::Next;
}

// Of the ten-word window only two words are shown. Word 0 is the signed fixed Q, shown as a
// percentage. Word 9 is the response time, read unsigned and passed through FormatCenti. Words 1
// to 8 are not shown.
Decoded ShowFixedQ(BlockCall& call, ReactiveUi& ui, ReactiveScratch&) {
  blocks::ShowValue(ui.FixKvar, IndCapText(call.S16(0), IndCapForm::Percent, call.State.ReactiveSignFlag));
  blocks::ShowValue(ui.ReDelayT, FormatCenti(static_cast<float>(call.Word(9))) + " sec");
  return Decoded::Next;
}

const blocks::RegisterBlock<ReactiveUi, ReactiveScratch>& ReactivePower() {
  // The rows run in this order. If the mode reply is invalid, ModeRead stays false, so a later
  // valid fine cos phi reply still fills the cos phi but leaves the mode label's colour alone.
  static const blocks::RegisterBlock<ReactiveUi, ReactiveScratch> block(
      "Reactive...", {"Group_ReactivePower"},
      {ReactiveRow{.Function = 3, .Register = kReactiveModeRegister, .CountOrValue = 2, .OnValid = ShowMode},
       ReactiveRow{.Function = 3, .Register = kFineFixedCosRegister, .CountOrValue = 1, .OnValid = ShowFineCos,
                   .When = FineCosPhi},
       ReactiveRow{.Function = 3,
                   .Register = kFixedQWindow,
                   .CountOrValue = 10,
                   .OnValid = ShowFixedQ,
                   .EndOnInvalid = true}});
  return block;
}

// ---- ReadNightTimeReactive ----

const FieldBlock& NightTimeReactive() {
  // The reply word goes through kNightModes under the mask 0x000F. For example, 0x001D gives 13,
  // shown as Fixed Kvar 24/7. A word of 0x0005 gives 5, which names no night mode and leaves the
  // label as it was.
  static const FieldBlock block(
      "Night T...", {"Group_NightTimeReactive"},
      {{.Register = kNightModeRegister,
        .Count = 1,
        .Fields = {{0, "Label_ReactiveNightMode", Fmt::TextTable, "", true, &kNightModes}},
        .EndOnInvalid = true}});
  return block;
}

// ---- ReadQbyNight ----

const FieldBlock& QbyNight() {
  // Reads eighteen consecutive words from 48798, and word k fills the label listed with k.
  // Percentages are signed words, voltages go through Scaled10, and the response delay goes
  // through Scaled100.
  static const FieldBlock block("Q Nig...", {"Group_QbyNight"},
                                {{.Register = kQbyNightWindow,
                                  .Count = 18,
                                  .Fields =
                                      {
                                          {0, "Label_QTMode", Fmt::TextTable, "", true, &kDisableEnable},
                                          {1, "Label_ConstQ_Percent", Fmt::S16, " %", true},
                                          {2, "Label_QP_Q_Upper", Fmt::S16, " %", true},
                                          {3, "Label_QP_Q_Lower", Fmt::S16, " %", true},
                                          {4, "Label_QP_Upper_Limit", Fmt::S16, " %", true},
                                          {5, "Label_QP_Lower_Limit", Fmt::S16, " %", true},
                                          {6, "Label_QP_Lockin_V", Fmt::Scaled10, "V", true},
                                          {7, "Label_QP_Lockout_V", Fmt::Scaled10, "V", true},
                                          {8, "Label_QU_Upper_Limit", Fmt::S16, " %", true},
                                          {9, "Label_QU_Lower_Limit", Fmt::S16, " %", true},
                                          {10, "Label_QU_Vmin", Fmt::Scaled10, "V", true},
                                          {11, "Label_QU_Vmax", Fmt::Scaled10, "V", true},
                                          {12, "Label_QU_V1", Fmt::Scaled10, "V", true},
                                          {13, "Label_QU_V2", Fmt::Scaled10, "V", true},
                                          {14, "Label_QU_P_Lock_in", Fmt::S16, " %", true},
                                          {15, "Label_QU_P_Lock_out", Fmt::S16, " %", true},
                                          {16, "Label_QU_Hysteresis", Fmt::Scaled10, "V", true},
                                          {17, "Label_Response_Delay", Fmt::Scaled100, " sec", true},
                                      },
                                  .EndOnInvalid = true}});
  return block;
}

}  // namespace

// Each runs its block with the caller's stop flag and returns 1 when stopped or when a request
// failed on the transport, else 0.
int ReadReactivePower(WindowContext& ctx, uint8_t stop) { return ReactivePower().Run(ctx, stop); }
int ReadNightTimeReactive(WindowContext& ctx, uint8_t stop) { return NightTimeReactive().Run(ctx, stop); }
int ReadQbyNight(WindowContext& ctx, uint8_t stop) { return QbyNight().Run(ctx, stop); }

// Each call also builds its block if no read has built it yet.
void BindReactiveModeBlocks(vcl::TForm& form) {
  ReactivePower().Bind(form);
  NightTimeReactive().Bind(form);
  QbyNight().Bind(form);
}
