/*
 * Describes the Japanese protection read-back as one FieldBlock of six reads. Two mask words drive
 * one radio pair per bit, one word picks the initial state, and three switches cover ground fault,
 * RCMU and thermal protection. After each mask read a hook stores the word and the slave id in
 * MainState. The initial-state hook checks one of three radios that no pair names, so Uses
 * declares them for Bind.
 */
#include "blocks/JapanProtect.h"

#include <iterator>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::FieldUi;
using blocks::RadioPair;

namespace {

RadioPair Bit(const char* name, int bit) {
  // Bit 2 gives mask 0x0004 and the radios Radio_JapanInherentON and Radio_JapanInherentOFF; the
  // ON radio, first in the pair, is chosen when word & 0x0004 equals 0x0004.
  const auto mask = static_cast<uint16_t>(1u << bit);
  return RadioPair{0, std::string(name) + "ON", std::string(name) + "OFF", mask, mask};
}

// On for any value but 0: the pair's first radio is the one chosen by 0.
RadioPair NonZero(const char* on, const char* off, uint16_t mask = 0xFFFF) {
  // The mask narrows the test; the thermal coil passes 0xFF so that only the low byte counts.
  return RadioPair{0, off, on, mask, 0};
}

// The word is kept with the inverter it was read from, so a toggle never builds on another's mask.
Decoded KeepWord1(BlockCall& call, FieldUi&) {
  call.State.JapanProtectWord1 = call.Word(0);
  call.State.JapanProtectWordId1 = call.Link.CurrentSlaveId;
  return Decoded::Next;
}
Decoded KeepWord2(BlockCall& call, FieldUi&) {
  call.State.JapanProtectWord2 = call.Word(0);
  call.State.JapanProtectWordId2 = call.Link.CurrentSlaveId;
  return Decoded::Next;
}

constexpr const char* kInitActions[] = {"Radio_JapanInitAction1", "Radio_JapanInitAction2", "Radio_JapanInitAction3"};

// 0, 1, 2 check their radio; any other state checks none and leaves the radios as they were.
Decoded ShowInitialState(BlockCall& call, FieldUi& ui) {
  const uint16_t state = call.Word(0);
  // std::size bounds the index to the three names: state 2 checks Radio_JapanInitAction3, and
  // state 3 checks nothing.
  if (state < std::size(kInitActions)) blocks::ShowReadBackChoice(*ui.Find<vcl::TRadioButton>(kInitActions[state]));
  return Decoded::Next;
}

const FieldBlock& JapanProtectSet() {
  // Mask word 1 is register 33648, the same word GridSupport reads for its anti-islanding bits 0
  // and 1. Here bits 0 to 8, 12 and 13 each get a pair. Only the thermal coil read ends the block
  // on an invalid reply.
  static const FieldBlock b =
      FieldBlock("Protect...", {"Group_JapanProtectSet"},
                 {FieldRead{.Register = kJapanProtectMask1,
                            .Count = 1,
                            .Radios = {Bit("Radio_JapanAntiActive", 0), Bit("Radio_JapanInherent", 2),
                                       Bit("Radio_JapanAdditional", 3), Bit("Radio_JapanAntiPassive", 1),
                                       Bit("Radio_JapanL1L2OVR", 4), Bit("Radio_JapanL1L2UVR", 5),
                                       Bit("Radio_JapanL1L2OFR", 6), Bit("Radio_JapanL1L2UFR", 7),
                                       Bit("Radio_JapanLNOVR", 8), Bit("Radio_TarvoBatteryStandy", 12),
                                       Bit("Radio_TarvoReverseDetect", 13)},
                            .Then = KeepWord1},
                  FieldRead{.Register = kJapanProtectMask2,
                            .Count = 1,
                            .Radios = {Bit("Radio_JapanEnaBackToNormalMode", 0), Bit("Radio_JapanFlicker1_SW", 1),
                                       Bit("Radio_JapanFlicker2_SW", 2)},
                            .Then = KeepWord2},
                  FieldRead{.Register = kJapanInitialState, .Count = 1, .Then = ShowInitialState},
                  FieldRead{.Register = kJapanGroundFault,
                            .Count = 1,
                            .Radios = {NonZero("Radio_JapanGroundFaultOn", "Radio_JapanGroundFaultOff")}},
                  FieldRead{.Register = kJapanRcmu, .Count = 1,
                            .Radios = {NonZero("Radio_JapanRCMUOn", "Radio_JapanRCMUOff")}},
                  FieldRead{.Function = 1,
                            .Register = kJapanThermalDisableCoil,
                            .Count = 1,
                            .Radios = {NonZero("Radio_JapanThermalProtectOn", "Radio_JapanThermalProtectOff", 0xFF)},
                            .EndOnInvalid = true}})
          .Uses<vcl::TRadioButton>(kInitActions[0])
          .Uses<vcl::TRadioButton>(kInitActions[1])
          .Uses<vcl::TRadioButton>(kInitActions[2]);
  return b;
}

}  // namespace

int ReadJapanProtectSet(WindowContext& ctx, uint8_t stop) { return JapanProtectSet().Run(ctx, stop); }

// Binds the radios of all six reads and the three initial-state radios.
void BindJapanProtectBlocks(vcl::TForm& form) { JapanProtectSet().Bind(form); }
