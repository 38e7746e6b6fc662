#include "blocks/RprOvgr.h"

#include <string>
#include <vector>

#include "blocks/FieldTable.h"

using blocks::Field;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::Fmt;
using blocks::RadioPair;
using blocks::TextTable;

namespace {

// x6: trigger 1 flags, reconnect time, countdown; the same for trigger 2. Flag bits: 0 enabled,
// 1 normally open, 2 manual reconnect.
constexpr int32_t kTriggerWindow = 52672;
// Bit 3 trigger 1 locked, bit 4 trigger 2 locked; the other bits belong to other functions.
constexpr int32_t kLockRegister = 25411;

const TextTable kTrigger1Lock{{{0x0008, "ロック"}}, "ノーマル", 0x0008};
const TextTable kTrigger2Lock{{{0x0010, "ロック"}}, "ノーマル", 0x0010};

constexpr bool kBlue = true;

// The three choices of trigger n from its flag word; only bits 0 to 2 count.
std::vector<RadioPair> TriggerRadios(int word, const std::string& n) {
  const std::string r = "Radio_RPR" + n;
  return {RadioPair{word, r + "Enabled", r + "Disabled", 0x0001, 0x0001},
          RadioPair{word, r + "NormalOpen", r + "NormalClose", 0x0002, 0x0002},
          RadioPair{word, r + "ReconnectManual", r + "ReconnectAuto", 0x0004, 0x0004}};
}

std::vector<FieldRead> Reads() {
  std::vector<RadioPair> radios = TriggerRadios(0, "1");
  for (RadioPair& p : TriggerRadios(3, "2")) radios.push_back(p);
  // Each label turns blue only with a valid reply that fills it: blue says "read back", and an
  // invalid reply read nothing.
  return {{.Register = kTriggerWindow,
           .Count = 6,
           .Fields = {{1, "Label_RPR1ReconnectTime", Fmt::U16, " sec", kBlue},
                      {2, "Label_RPR1CountdownTime", Fmt::U16, " sec", kBlue},
                      {4, "Label_RPR2ReconnectTime", Fmt::U16, " sec", kBlue},
                      {5, "Label_RPR2CountdownTime", Fmt::U16, " sec", kBlue}},
           .Radios = std::move(radios)},
          {.Register = kLockRegister,
           .Fields = {{0, "Label_RPR1Status", Fmt::TextTable, "", kBlue, &kTrigger1Lock},
                      {0, "Label_RPR2Status", Fmt::TextTable, "", kBlue, &kTrigger2Lock}}}};
}

// The radios choose what the inverter holds without posting it: their click handlers belong to the
// user (see ShowReadBackChoice).
const FieldBlock& RprOvgrBlock() {
  static const FieldBlock block("RPR...", {"Group_RPR_OVGR"}, Reads());
  return block;
}

}  // namespace

int ReadRPR_OVGR(WindowContext& ctx, uint8_t stop) { return RprOvgrBlock().Run(ctx, stop); }

void BindRprOvgrBlocks(vcl::TForm& form) { RprOvgrBlock().Bind(form); }
