/*
 * Reads the Main page's operating status as one RegisterBlock of six rows and writes each reply
 * straight into components that StatusUi binds once. Each decoder handles one row. The remote coil
 * copies an on or off picture and records RemoteOn in the shared call state. The state code is
 * named from one of two tables, chosen by the state mode. Two lock sources share one label, and
 * they depend on row order: the bit row sets or clears the label, and the word row after it can
 * only set it.
 */
#include "blocks/OperatingStatus.h"

#include <cstdio>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "common/Format.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;

namespace {

constexpr int32_t kRemoteCoil = 24576;
constexpr int32_t kStateRegister = 1048;       // state code, then seconds to reconnection
constexpr int32_t kConstVoltRegister = 825;    // function word, ..., set point in 0.1 V (word 4)
constexpr int32_t kPowerLimitRegister = 33595;
constexpr int32_t kGridLockRegister = 25411;   // bit 0
constexpr int32_t kGridLockRegister2 = 48384;  // 1 = locked
// Compared with ==, so word 0 must be exactly 0x0400; any other pattern unticks the box.
constexpr uint16_t kConstVoltOn = 0x0400;
// Size of the picture area copied from the switch images.
constexpr int kSwitchWidth = 60, kSwitchHeight = 20;

struct TextEntry {
  uint16_t Code;
  const char* Text;
};

// Three-phase models.
constexpr TextEntry kStates3P[] = {
    {0, "Check DC"}, {1, "Countdown"}, {2, "On Grid"}, {3, "No Dc"}, {4, "Alarm"}, {6, "Stand alone"},
    {8, "Check PV Power"},
};

// Single-phase models.
constexpr TextEntry kStates1P[] = {
    {0, "Check DC"},
    {4, "Check DC"},
    {7, "OFF"},
    {8, "Countdown"},
    {10, "Relay Test"},
    {11, "Solar2 soft-start"},
    {13, "Solar2 soft-start"},
    {15, "Solar2 MPPT "},
    {17, "Solar2 MPPT "},
    {21, "Solar1 soft-start"},
    {23, "Solar1 soft-start"},
    {25, "Solar1 MPPT"},
    {27, "Solar1 MPPT"},
    {31, "Parallel MPPT"},
    {33, "Parallel MPPT"},
    {45, "Parallel MPPT"},
    {35, "Separate MPPT"},
    {37, "Separate MPPT"},
    {39, "Separate MPPT"},
    {41, "Separate MPPT"},
    {43, "Pseudo Para. MPPT"},
    {47, "Fixed Inv. Curr."},
    {49, "Italy self-test"},
    {50, "Stop"},
    {128, "Stop mode"},
    {129, "Count Down"},
    {130, "Soft-start"},
    {131, "Voltage mode"},
};

template <size_t N>
std::string Lookup(const TextEntry (&table)[N], uint16_t code) {
  // Linear scan that returns the first entry with the code. Codes are unique in both tables, and a
  // code that is absent, such as 5 in kStates3P, gives "Unknown".
  for (const TextEntry& e : table)
    if (e.Code == code) return e.Text;
  return "Unknown";
}

std::string Int(long long v) {
  char t[24];
  std::snprintf(t, sizeof t, "%lld", v);
  return t;
}

struct StatusUi {
  // Binds all nine components by name when the UI is built; the decoders then use the stored
  // pointers with no further lookups.
  explicit StatusUi(vcl::TForm& f)
      : InvRemote(f.Bind<vcl::TImage>("Image_InvRemote")),
        SwitchOn(f.Bind<vcl::TImage>("Image_StringSwitchON")),
        SwitchOff(f.Bind<vcl::TImage>("Image_StringSwitchOFF")),
        InvStatus(f.Bind<vcl::TLabel>("Label_InvStatus")),
        ReclosureT(f.Bind<vcl::TLabel>("Label_ReclosureT")),
        ConstVoltCheck(f.Bind<vcl::TCheckBox>("Check_ConstVolt")),
        ConstVolt(f.Bind<vcl::TLabel>("Label_ConstVolt")),
        MaxPower(f.Bind<vcl::TLabel>("Label_MaxPower")),
        WarningOccur(f.Bind<vcl::TLabel>("Label_WarningOccur")) {}

  vcl::TImage *InvRemote, *SwitchOn, *SwitchOff;
  vcl::TLabel *InvStatus, *ReclosureT;
  vcl::TCheckBox* ConstVoltCheck;
  vcl::TLabel *ConstVolt, *MaxPower, *WarningOccur;
};

using StatusRow = blocks::RequestRow<StatusUi>;

Decoded DecodeRemote(BlockCall& call, StatusUi& ui, blocks::NoScratch&) {
  // Only a byte of exactly 1 counts as on; any other value shows the off picture.
  const bool on = call.Byte(0) == 1;
  const vcl::TRect r = vcl::Rect(0, 0, kSwitchWidth, kSwitchHeight);
  ui.InvRemote->Canvas()->CopyRect(r, (on ? ui.SwitchOn : ui.SwitchOff)->Canvas(), r);
  // Stored in the shared call state, where code outside this decoder can read it.
  call.State.RemoteOn = on ? 1 : 0;
  return Decoded::Next;
}

Decoded DecodeState(BlockCall& call, StatusUi& ui, blocks::NoScratch&) {
  const uint16_t code = call.Word(0);
  // The code follows its text, so mode 0 with code 2 gives "On Grid(2)" and a code absent from the
  // table gives "Unknown(5)".
  ui.InvStatus->Caption = InverterStateText(call.State.InverterStateMode, code) + "(" + Int(code) + ")";
  ui.ReclosureT->Caption = Int(call.Word(1)) + " s";
  return Decoded::Next;
}

Decoded DecodeConstVolt(BlockCall& call, StatusUi& ui, blocks::NoScratch&) {
  // The box reacts to a mouse press only, so ticking it here queues nothing.
  blocks::ShowReadBackCheck(*ui.ConstVoltCheck, call.Word(0) == kConstVoltOn);
  blocks::ShowValue(ui.ConstVolt, FormatScaled(static_cast<float>(call.Word(4)), 10) + "V");
  return Decoded::Next;
}

Decoded DecodePowerLimit(BlockCall& call, StatusUi& ui, blocks::NoScratch&) {
  // The word is widened to 64 bits before ScalePower multiplies it: 5000 × 10 = 50000 shows
  // "50,000 W".
  blocks::ShowValue(ui.MaxPower, PowerLimitText(static_cast<int64_t>(call.Word(0)) * call.State.ScalePower) + " W");
  return Decoded::Next;
}

Decoded DecodeLockBit(BlockCall& call, StatusUi& ui, blocks::NoScratch&) {
  // This row runs before DecodeLockWord's row, so it is the one that clears the label. Only bit 0
  // counts: 0x0003 shows Lock, and 0x0002 clears it.
  ui.WarningOccur->Caption = (call.Word(0) & 1) ? "Lock" : "";
  return Decoded::Next;
}

// The second source only adds a lock; it never clears what the first one showed.
Decoded DecodeLockWord(BlockCall& call, StatusUi& ui, blocks::NoScratch&) {
  if (call.Word(0) == 1) ui.WarningOccur->Caption = "Lock";
  return Decoded::Next;
}

const blocks::RegisterBlock<StatusUi>& StatusBlock() {
  // Created once with new and never deleted, so the block is not destroyed at program exit. Each
  // row gives the function, register, count and decoder.
  static const auto* block = new blocks::RegisterBlock<StatusUi>(
      "Status...", {"Group_Status"},
      {
          StatusRow{1, kRemoteCoil, 1, DecodeRemote},
          StatusRow{4, kStateRegister, 2, DecodeState},
          StatusRow{3, kConstVoltRegister, 5, DecodeConstVolt},
          StatusRow{3, kPowerLimitRegister, 1, DecodePowerLimit},
          StatusRow{3, kGridLockRegister, 1, DecodeLockBit},
          StatusRow{3, kGridLockRegister2, 1, DecodeLockWord},
      });
  return *block;
}

}  // namespace

std::string InverterStateText(int32_t stateMode, uint16_t code) {
  // Any mode other than 0 or 1 gives an empty text, not "Unknown".
  if (stateMode == 0) return Lookup(kStates3P, code);
  if (stateMode == 1) return Lookup(kStates1P, code);
  return "";
}

std::string PowerLimitText(int64_t watts) {
  // Up to 1000 there is no comma. Above that, the remainder is printed as three digits: 12345
  // splits into 12 and 345 for "12,345", and 1005 gives "1,005".
  if (watts <= 1000) return Int(watts);
  const long long w = watts;
  const long long rest = w % 1000;
  return Int(w / 1000) + "," + Int(rest / 100) + Int(rest / 10 % 10) + Int(rest % 10);
}

int ReadStatus(WindowContext& ctx, uint8_t stop) { return StatusBlock().Run(ctx, stop); }

void BindOperatingStatusBlocks(vcl::TForm& form) { StatusBlock().Bind(form); }
