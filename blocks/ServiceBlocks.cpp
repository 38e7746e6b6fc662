/*
 * Six blocks are each built once as a function-static FieldBlock, run by a Read wrapper and bound
 * to a form by BindServiceBlocks. Two blocks decode the same counter window with their own
 * callbacks, one showing the counts unsigned and one signed. Coil reads (function 1) and register
 * reads set radio pairs or labels through field tables. The gain block shows twelve words through
 * its field table, then hands word 0 and word 1 to GainChannelText for the channel label.
 */
#include "blocks/ServiceBlocks.h"

#include <array>
#include <string>

#include "blocks/FieldTable.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::FieldBlock;
using blocks::FieldUi;
using blocks::Fmt;
using blocks::RadioPair;

namespace {

// Both counter blocks start here: the inverter block reads 10 words (five counters), the DC block
// 8 words, so its four counters are the first four of the inverter block's five.
constexpr int32_t kRelayCounterWindow = 23050;
constexpr int32_t kLedTestCoil = 24627;
constexpr int32_t kRepairCoil = 24609;
constexpr int32_t kMpptParallelCoil = 24693;
constexpr int32_t kSaveDataRegister = 24665;
constexpr int32_t kGridLockRegister = 48158;
constexpr uint16_t kGridLockBit = 0x0002;
constexpr int32_t kFirstMpptSwitchCoil = 24578;
constexpr int32_t kGainWindow = 33536;
constexpr int kGainWords = 13;

constexpr bool kBlue = true;

// Counters are 32-bit, two registers each with the low word first.
uint32_t Counter(const BlockCall& call, size_t k) { return call.LowFirst(2 * static_cast<int>(k)); }

// Label k shows counter k, built from words 2k and 2k+1, so the fifth label (k = 4) takes words 8
// and 9 and needs the full Count of 10.
const std::array<const char*, 5> kInvRelayLabels{"Label_TimesDCRelayP1", "Label_TimesDCRelayN1", "Label_TimesDCRelayP2",
                                                 "Label_TimesDCRelayN2", "Label_TimesACRelay"};
const std::array<const char*, 4> kDcRelayLabels{"Label_DCRelayTimesP1", "Label_DCRelayTimesN1", "Label_DCRelayTimesP2",
                                                "Label_DCRelayTimesN2"};

// The configuration page shows the counts unsigned.
Decoded ShowInvRelayTimes(BlockCall& call, FieldUi& ui) {
  for (size_t k = 0; k < kInvRelayLabels.size(); ++k)
    ui.Find<vcl::TLabel>(kInvRelayLabels[k])->Caption = std::to_string(Counter(call, k));
  return Decoded::Next;
}

// The battery page shows the same counts as signed 32-bit numbers, so from 2^31 up they read negative.
Decoded ShowDcRelayTimes(BlockCall& call, FieldUi& ui) {
  // The cast reinterprets the same 32 bits, so a counter of 4294967295 shows as -1 here but as
  // 4294967295 on the configuration page.
  for (size_t k = 0; k < kDcRelayLabels.size(); ++k)
    ui.Find<vcl::TLabel>(kDcRelayLabels[k])->Caption =
        std::to_string(static_cast<int32_t>(Counter(call, k)));
  return Decoded::Next;
}

const FieldBlock& InvRelayTimesBlock() {
  // The Uses calls name the labels the Then callback looks up with Find, since they appear in no
  // Fields entry; Bind can then check them along with the rest.
  static const FieldBlock block =
      FieldBlock("Relay...", {"Group_InvRelayTimes"},
                 {{.Function = 4, .Register = kRelayCounterWindow, .Count = 10, .Then = ShowInvRelayTimes}})
          .Uses<vcl::TLabel>(kInvRelayLabels[0])
          .Uses<vcl::TLabel>(kInvRelayLabels[1])
          .Uses<vcl::TLabel>(kInvRelayLabels[2])
          .Uses<vcl::TLabel>(kInvRelayLabels[3])
          .Uses<vcl::TLabel>(kInvRelayLabels[4]);
  return block;
}

const FieldBlock& DcRelayAccTimesBlock() {
  static const FieldBlock block =
      FieldBlock("DC Relay...", {"Group_DcRelayAccTimes"},
                 {{.Function = 4, .Register = kRelayCounterWindow, .Count = 8, .Then = ShowDcRelayTimes}})
          .Uses<vcl::TLabel>(kDcRelayLabels[0])
          .Uses<vcl::TLabel>(kDcRelayLabels[1])
          .Uses<vcl::TLabel>(kDcRelayLabels[2])
          .Uses<vcl::TLabel>(kDcRelayLabels[3]);
  return block;
}

// Any odd byte turns the LED test on; the factory coils below are on only at exactly 1.
const FieldBlock& ShipmentTestBlock() {
  static const FieldBlock block(
      "Ship...", {"Group_ShipmentTest"},
      {{.Function = 1,
        .Register = kLedTestCoil,
        .Radios = {RadioPair{0, "Radio_LEDTestON", "Radio_LEDTestOFF", 0x0001, 1}}}});
  return block;
}

// Four reads judged apart: a rejected reply skips only its own controls.
const FieldBlock& FactoryBlock() {
  // The grid lock read tests only bit 0x0002 of its register, and its pair is two labels rather
  // than radio buttons.
  static const FieldBlock block(
      "Factory...", {"Group_Factory"},
      {{.Function = 1, .Register = kRepairCoil, .Radios = {RadioPair{0, "Radio_RepairON", "Radio_RepairOFF"}}},
       {.Function = 1,
        .Register = kMpptParallelCoil,
        .Radios = {RadioPair{0, "Radio_MpptParallelON", "Radio_MpptParallelOFF"}}},
       {.Register = kSaveDataRegister, .Fields = {{0, "Label_SaveData", Fmt::U16, "", kBlue}}},
       {.Register = kGridLockRegister,
        .Radios = {RadioPair{0, "Label_GridLockON", "Label_GridLockOFF", kGridLockBit, kGridLockBit}}}});
  return block;
}

// Pair k reads coil offset k of the six-coil read, while its component names count from 1 (offset
// 0 drives Radio_MPPTSwitchON1 and Radio_MPPTSwitchOFF1).
std::vector<RadioPair> MpptSwitchPairs() {
  std::vector<RadioPair> pairs;
  for (int k = 0; k < 6; ++k)
    pairs.push_back(RadioPair{k, "Radio_MPPTSwitchON" + std::to_string(k + 1),
                              "Radio_MPPTSwitchOFF" + std::to_string(k + 1)});
  return pairs;
}

const FieldBlock& MpptSwitchBlock() {
  static const FieldBlock block(
      "MPPT...", {"Group_MPPTSwitch"},
      {{.Function = 1, .Register = kFirstMpptSwitchCoil, .Count = 6, .Radios = MpptSwitchPairs()}});
  return block;
}

// Word 0 is the channel code and word 1 the first gain; the gain index label gets only their
// combined text.
Decoded ShowGainIndex(BlockCall& call, FieldUi& ui) {
  blocks::ShowValue(ui.Find<vcl::TLabel>("Label_GainIndex"), GainChannelText(call.Word(0), call.Word(1)));
  return Decoded::Next;
}

// The twelve labelled fields take words 1 to 12 of the 13-word window; word 0 has no field of its
// own and reaches the screen only through ShowGainIndex.
const FieldBlock& VipGainBlock() {
  static const FieldBlock block =
      FieldBlock("Gain...", {"Group_VIPGain"},
                 {{.Register = kGainWindow,
                   .Count = kGainWords,
                   .Fields = {{1, "Label_VoltHighGain", Fmt::U16, "", kBlue},
                              {2, "Label_VoltBoundary", Fmt::U16, "", kBlue},
                              {3, "Label_VoltLowGain", Fmt::U16, "", kBlue},
                              {4, "Label_CurrHighGain", Fmt::U16, "", kBlue},
                              {5, "Label_CurrBoundary", Fmt::U16, "", kBlue},
                              {6, "Label_CurrLowGain", Fmt::U16, "", kBlue},
                              {7, "Label_PowerHighGain", Fmt::U16, "", kBlue},
                              {8, "Label_PowertBoundary", Fmt::U16, "", kBlue},
                              {9, "Label_PowerLowGain", Fmt::U16, "", kBlue},
                              {10, "Label_VoltHighGainRed", Fmt::U16, "", kBlue},
                              {11, "Label_VoltBoundaryRed", Fmt::U16, "", kBlue},
                              {12, "Label_VoltLowGainRed", Fmt::U16, "", kBlue}},
                   .EndOnInvalid = true,
                   .Then = ShowGainIndex}})
          .Uses<vcl::TLabel>("Label_GainIndex");
  return block;
}

}  // namespace

// Codes 0 to 2 give Output1 to Output3, 16 to 18 give Output1(out) to Output3(out), 48 to 59 give
// Input1 to Input12, 64 to 66 name the buses, and any other code shows the first gain, so code 20
// with a gain of 500 yields "Error(500)".
std::string GainChannelText(uint16_t code, uint16_t firstGain) {
  if (code <= 2) return "Output" + std::to_string(code + 1);
  if (code >= 16 && code <= 18) return "Output" + std::to_string(code - 15) + "(out)";
  if (code >= 48 && code <= 59) return "Input" + std::to_string(code - 47);
  if (code == 64) return "Pbus";
  if (code == 65) return "Nbus";
  if (code == 66) return "Total Bus";
  return "Error(" + std::to_string(firstGain) + ")";
}

// Each wrapper returns its block's Run result unchanged.
int ReadInvRelayTimes(WindowContext& ctx, uint8_t stop) { return InvRelayTimesBlock().Run(ctx, stop); }
int ReadDcRelayAccTimes(WindowContext& ctx, uint8_t stop) { return DcRelayAccTimesBlock().Run(ctx, stop); }
int ReadShipmentTest(WindowContext& ctx, uint8_t stop) { return ShipmentTestBlock().Run(ctx, stop); }
int ReadFactory(WindowContext& ctx, uint8_t stop) { return FactoryBlock().Run(ctx, stop); }
int ReadMPPTSwitch(WindowContext& ctx, uint8_t stop) { return MpptSwitchBlock().Run(ctx, stop); }
int ReadVIPGain(WindowContext& ctx, uint8_t stop) { return VipGainBlock().Run(ctx, stop); }

// Each block is bound in turn, so the first block with a missing component stops the binding of
// those after it.
void BindServiceBlocks(vcl::TForm& form) {
  InvRelayTimesBlock().Bind(form);
  DcRelayAccTimesBlock().Bind(form);
  ShipmentTestBlock().Bind(form);
  FactoryBlock().Bind(form);
  MpptSwitchBlock().Bind(form);
  VipGainBlock().Bind(form);
}
