/*
 * Reads the Japan settings group: nine switch coils as radio pairs, the rating, model name,
 * serial, firmware versions, derating time, run state and countdown. All rows run in order in one
 * FieldBlock. Hooks fill named labels, which Uses declares so that Bind resolves them. The run
 * state takes two coil reads: the remote-start read stores its byte in ui.Memo, and the
 * stand-alone read combines that byte with its own.
 */
#include "blocks/JapanSet.h"

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "blocks/Identification.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::FieldUi;
using blocks::Fmt;

namespace {

constexpr int32_t kRemoteStartCoil = 24576;  // ON runs the inverter
constexpr int32_t kStandAloneCoil = 24577;   // ON stand-alone, OFF grid-tied
constexpr int32_t kRcmuCoil = 24595;
constexpr int32_t kGroundCurrentCoil = 24642;
constexpr int32_t kParallelModeCoil = 24649;
constexpr int32_t kThermalDisableCoil = 24617;
constexpr int32_t kReturnDefaultCoil = 24626;
constexpr int32_t kRepairCoil = 24609;
constexpr int32_t kGroundFaultCoil = 24641;
constexpr int32_t kRatingRegister = 33597;
constexpr int32_t kModelNameRegister = 44032;
// Seven words by function 4, the same registers the identification window holds at offsets 12 to
// 18.
constexpr int32_t kSerialWindow = 40975;    // 14 characters, high byte first
// Six words: even offsets are revisions and odd offsets date codes, in the order DSP, redundant,
// communication.
constexpr int32_t kVersionWindow = 1040;    // version and date of DSP, redundant, communication
constexpr int32_t kDeratingTimeRegister = 20840;
constexpr int32_t kCountdownRegister = 1049;
constexpr int kModelNameLength = 13;
constexpr int kSerialLength = 14;

// A state coil read that was not valid (its byte is not known).
constexpr int32_t kNotRead = -1;

// A switch: its coil, ON for byte 1 (anything else OFF).
FieldRead Switch(int32_t coil, const char* on, const char* off) {
  return {.Function = 1, .Register = coil, .Radios = {{0, on, off}}};
}

Decoded ShowModelName(BlockCall& call, FieldUi& ui) {
  // Same 13-character cut as the Version block, written to both model name labels.
  const std::string name = ByteText(call, nullptr, kModelNameLength);
  ui.Find<vcl::TLabel>("Label_ModelName")->Caption = name;
  ui.Find<vcl::TLabel>("Label_ModelName2")->Caption = name;
  return Decoded::Next;
}

// The serial as the inverter holds it, unfiltered; the Main page's label keeps this text too.
Decoded ShowSerial(BlockCall& call, FieldUi& ui) {
  // Unlike the Version block's filtered serial, this keeps every byte up to a NUL, so characters
  // outside 48..90 show here.
  const std::string serial = ByteText(call, nullptr, kSerialLength);
  ui.Find<vcl::TLabel>("Label_ZantorSN")->Caption = serial;
  ui.Find<vcl::TLabel>("Label_ZantorSN1")->Caption = serial;
  return Decoded::Next;
}

Decoded ShowVersions(BlockCall& call, FieldUi& ui) {
  static const char* const labels[] = {"Label_DSPVer",  "Label_DSPDate",  "Label_RedVer",
                                       "Label_RedDate", "Label_CommVer", "Label_CommDate"};
  for (int k = 0; k < 6; ++k)
    ui.Find<vcl::TLabel>(labels[k])->Caption = k % 2 ? DateCodeText(call.Word(k)) : RevisionText(call.Word(k));
  return Decoded::Next;
}

// An invalid read maps to -1, so ShowState can tell it apart from OFF.
int32_t StateByte(const BlockCall& call) { return call.LastReadValid ? call.Byte(0) : kNotRead; }

// Runs on every remote-start read, valid or not, so the memo never keeps a byte from an earlier
// pass.
void KeepRemoteState(BlockCall& call, FieldUi& ui) { ui.Memo = StateByte(call); }

// The state from the two second reads; a pair that was not read in full is not guessed at.
void ShowState(BlockCall& call, FieldUi& ui) {
  const int32_t a = ui.Memo, b = StateByte(call);
  const char* state = "??";
  if (a != kNotRead && b != kNotRead) {
    if (a == 1 && b == 1) state = "Stand alone";
    else if (a == 0) state = "Stop";
    else if (a == 1 && b == 0) state = "On Grid";
  }
  ui.Find<vcl::TLabel>("Label_JapanState")->Caption = state;
}

const FieldBlock& JapanSet() {
  // The stand-alone pair lists GT first with mask 0xFFFF and match 0, so Radio_24577GT is checked
  // only for byte 0. The remote-start and stand-alone coils are each read twice, once for their
  // radios and once near the end for the state. The KeepRemoteState row must stay before
  // ShowState, which reads the memo that row leaves.
  static const FieldBlock block =
      FieldBlock("Japan...", {"Group_JapanSet"},
                 {
                     Switch(kRemoteStartCoil, "Radio_StartON", "Radio_StartOFF"),
                     // Stand-alone for any byte but 0.
                     {.Function = 1,
                      .Register = kStandAloneCoil,
                      .Radios = {{0, "Radio_24577GT", "Radio_24577SA", 0xFFFF, 0}}},
                     Switch(kRcmuCoil, "Radio_RCMU1ON", "Radio_RCMU1OFF"),
                     Switch(kGroundCurrentCoil, "Radio_RCMU2ON", "Radio_RCMU2OFF"),
                     Switch(kParallelModeCoil, "Radio_ParllModeON", "Radio_ParllModeOFF"),
                     Switch(kThermalDisableCoil, "Radio_ThermalDisON", "Radio_ThermalDisOFF"),
                     Switch(kReturnDefaultCoil, "Radio_DefaultON", "Radio_DefaultOFF"),
                     Switch(kRepairCoil, "Radio_RepairONJapan", "Radio_RepairOFFJapan"),
                     Switch(kGroundFaultCoil, "Radio_GfONJapan", "Radio_GfOFFJapan"),
                     {.Register = kRatingRegister, .Fields = {{0, "Label_Rating", Fmt::U16, "", true}}},
                     {.Register = kModelNameRegister, .Count = 8, .Then = ShowModelName},
                     {.Function = 4, .Register = kSerialWindow, .Count = 7, .Then = ShowSerial},
                     {.Function = 4, .Register = kVersionWindow, .Count = 6, .Then = ShowVersions},
                     {.Function = 4,
                      .Register = kDeratingTimeRegister,
                      .Fields = {{0, "Label_DeratingTime", Fmt::U16, " min"}}},
                     {.Function = 1, .Register = kRemoteStartCoil, .Always = KeepRemoteState},
                     {.Function = 1, .Register = kStandAloneCoil, .Always = ShowState},
                     {.Function = 4,
                      .Register = kCountdownRegister,
                      .Fields = {{0, "Label_JapanCountdown", Fmt::U16, " s"}},
                      .EndOnInvalid = true},
                 })
          .Uses<vcl::TLabel>("Label_ModelName")
          .Uses<vcl::TLabel>("Label_ModelName2")
          .Uses<vcl::TLabel>("Label_ZantorSN")
          .Uses<vcl::TLabel>("Label_ZantorSN1")
          .Uses<vcl::TLabel>("Label_DSPVer")
          .Uses<vcl::TLabel>("Label_DSPDate")
          .Uses<vcl::TLabel>("Label_RedVer")
          .Uses<vcl::TLabel>("Label_RedDate")
          .Uses<vcl::TLabel>("Label_CommVer")
          .Uses<vcl::TLabel>("Label_CommDate")
          .Uses<vcl::TLabel>("Label_JapanState");
  return block;
}

}  // namespace

// Passes the stop flag through and returns the block's result unchanged.
int ReadJapanSet(WindowContext& ctx, uint8_t stop) { return JapanSet().Run(ctx, stop); }

void BindJapanSetBlocks(vcl::TForm& form) { JapanSet().Bind(form); }
