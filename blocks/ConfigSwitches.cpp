/*
 * Eight read-back blocks, each a static FieldBlock built on first use that maps register windows
 * onto labels and ON/OFF radio pairs. Running a block reads its rows in order and fills the group.
 * Where a plain field or radio cannot show a value, a Then handler decodes the reply into labels
 * or into the power-on time radios. The dark-current handlers name their labels through Uses, so
 * binding checks them too. RapidShutdown and DryContact both read register 48173.
 */
#include "blocks/ConfigSwitches.h"

#include <cinttypes>
#include <cstdio>
#include <iterator>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "common/Format.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::FieldBlock;
using blocks::FieldUi;
using blocks::Fmt;
using blocks::RadioPair;
using blocks::TextTable;

namespace {

constexpr int32_t kNightModeRegister = 48158;     // bit 6: night mode enabled
constexpr int32_t kWifiCountdown = 60753;         // seconds
constexpr int32_t kWifiSwitch = 60417;            // bit 6: WiFi on
// Contact 1's mode is word 0 masked with 0x000F; word 0 = 0x0008 gives mode 8, "Rapid Shut-down",
// and sets the bit 3 that the rapid-shutdown radios test.
constexpr int32_t kDryContactModes = 48173;       // contact 1 (bit 3: rapid shutdown), contact 2
constexpr int32_t kRippleWindow = 48250;          // bandwidth, gain, phase
constexpr int32_t kDarkCurrentWindow = 48976;     // switches, state, string, current, power-on time
// Read with function 4; ShowDarkCurrentCounters joins words 0-1 and 2-3 with LowFirst.
constexpr int32_t kDarkCurrentCounters = 49255;   // energy, run time: 32 bits each, low word first
constexpr int32_t kDarkCurrentPowerOnTime = 48980;
constexpr int32_t kAntiPidWindow = 25419;         // trip time, state
constexpr int32_t kFanTestRegister = 824;         // low byte 32: fan test on
constexpr int32_t kFanDutyRegister = 807;         // low byte: duty

constexpr uint16_t kBit6 = 0x0040;
constexpr uint16_t kBit3 = 0x0008;
constexpr uint16_t kFanTestOn = 32;

// Output past 47 characters is cut off; the longest text here, 4294967295 seconds as
// "1193046:28:15", fits.
std::string Text(const char* format, auto... args) {
  char t[48];
  std::snprintf(t, sizeof t, format, args...);
  return t;
}

// ---- texts ----

// Mode 8 is the rapid-shutdown contact, offered on contact 1 only; 9 to 15 name nothing.
const TextTable kDryContact1Modes{{{0, "Disable"},
                                   {1, "On Grid"},
                                   {2, "Fan Fail"},
                                   {3, "Insulation"},
                                   {4, "Alarm"},
                                   {5, "Error"},
                                   {6, "Fault"},
                                   {7, "Warning"},
                                   {8, "Rapid Shut-down"}},
                                  nullptr,
                                  0x000F};
// Contact 2 shows a mode only while bit 3 is clear: modes 0 to 7.
const TextTable kDryContact2Modes{{{0, "Disable"},
                                   {1, "On Grid"},
                                   {2, "Fan Fail"},
                                   {3, "Insulation"},
                                   {4, "Alarm"},
                                   {5, "Error"},
                                   {6, "Fault"},
                                   {7, "Warning"}},
                                  nullptr,
                                  0x000F};

// The word is masked with bit 6: 0x0041 masks to 0x0040 and shows "ON", and a clear bit shows
// "OFF".
const TextTable kWifiOnOff{{{kBit6, "ON"}}, "OFF", kBit6};

// The inverter's own spelling, "Unknow" included; codes above 8 empty the label.
const TextTable kAntiPidStates =
    TextTable::List({"Ready", "Finished", "Relay_Test", "Stop", "In_Progress", "Unknow", "Relay_Test_Fail", "OCR_Fail",
                     "NO_DC_Fail"},
                    "");

// Codes 10 to 14 and above 16 have no text; DarkCurrentStateText shows them as "Unknown:" and the
// code.
const TextTable kDarkCurrentStates{{{0, "Dark Current Disable"},
                                    {1, "Dark Current Standby for Night"},
                                    {2, "Dark Current Standby for Power On"},
                                    {3, "Dark Current Softstart"},
                                    {4, "String Current Softstart(Uneven)"},
                                    {5, "String Number Error"},
                                    {6, "Dark Current achieve setting"},
                                    {7, "PV Panel abnormal"},
                                    {8, "Power On time up"},
                                    {9, "CS Communication Fail"},
                                    {15, "Other Fail"},
                                    {16, "No support Dark current Function"}}};

// A power-on time in seconds and the name of the radio that shows it.
struct PowerOnChoice {
  uint16_t Seconds;
  const char* Radio;
};
// Ascending, so the first kChoicesFromWindow entries are the 10, 20 and 30 minute choices.
constexpr PowerOnChoice kPowerOnChoices[] = {
    {600, "Radio_DarkCurrentTime10Min"},  {1200, "Radio_DarkCurrentTime20Min"}, {1800, "Radio_DarkCurrentTime30Min"},
    {3600, "Radio_DarkCurrentTime60Min"}, {5400, "Radio_DarkCurrentTime90Min"}, {7200, "Radio_DarkCurrentTime120Min"}};
// The window's copy of the time selects only the three shortest choices; the time's own register
// selects any of the six.
constexpr size_t kChoicesFromWindow = 3;

// Any other value selects nothing and leaves the current choice.
void SelectPowerOnTime(FieldUi& ui, uint16_t seconds, size_t choices) {
  // The seconds are unique, so at most one radio is selected: 3600 from the window matches none of
  // the first three, while 3600 from register 48980 selects Radio_DarkCurrentTime60Min.
  for (size_t i = 0; i < choices; ++i)
    if (kPowerOnChoices[i].Seconds == seconds) blocks::ShowReadBackChoice(*ui.Find<vcl::TRadioButton>(kPowerOnChoices[i].Radio));
}

// ---- night mode, WiFi, rapid shutdown, dry contacts ----

const FieldBlock& NightMode() {
  // The radio pair tests word 0 masked with bit 6 against bit 6.
  static const FieldBlock b("Night M...", {"Group_NightMode"},
                            {{.Register = kNightModeRegister,
                              .Count = 1,
                              .Radios = {RadioPair{0, "Radio_NightModeON", "Radio_NightModeOFF", kBit6, kBit6}}}});
  return b;
}

const FieldBlock& WifiFunction() {
  // The countdown and the switch lie far apart, so each takes a one-word request of its own.
  static const FieldBlock b("Wifi F...", {"Group_WifiFunction"},
                            {{.Register = kWifiCountdown, .Count = 1, .Fields = {{0, "Label_WifiCountdown", Fmt::U16, " sec"}}},
                             {.Register = kWifiSwitch,
                              .Count = 1,
                              .Fields = {{0, "Label_WifiEnabled", Fmt::TextTable, "", false, &kWifiOnOff}}}});
  return b;
}

const FieldBlock& RapidShutdown() {
  // The same word as contact 1's mode; only bit 3 decides the radios.
  static const FieldBlock b(
      "Rapid...", {"Group_RapidShutdown"},
      {{.Register = kDryContactModes,
        .Count = 1,
        .Radios = {RadioPair{0, "Radio_RapidShutdownON", "Radio_RapidShutdownOFF", kBit3, kBit3}}}});
  return b;
}

// Both labels turn blue after a valid reply, also when a mode without a text leaves one as it was.
const FieldBlock& DryContact() {
  // Word 0 is contact 1 and word 1 is contact 2, both masked with 0x000F: 0x0013 shows
  // "Insulation", and a contact-2 word of 0x0008 finds no text in kDryContact2Modes.
  static const FieldBlock b(
      "Dry Cont...", {"Group_DryContact"},
      {{.Register = kDryContactModes,
        .Count = 2,
        .Fields = {{0, "Label_DryContact1_Mode", Fmt::TextTable, "", true, &kDryContact1Modes},
                   {1, "Label_DryContact2_Mode", Fmt::TextTable, "", true, &kDryContact2Modes}}}});
  return b;
}

// ---- ripple control ----

// Blue only with a valid reply: after an invalid one a value still waiting for its write keeps its red.
const FieldBlock& RippleControl() {
  // Bandwidth, gain and phase are consecutive words, shown as plain unsigned numbers.
  static const FieldBlock b("Ripple...", {"Group_RippleControl"},
                            {{.Register = kRippleWindow,
                              .Count = 3,
                              .Fields = {{0, "Label_RippleBandWidth", Fmt::U16, "", true},
                                         {1, "Label_RippleGain", Fmt::U16, "", true},
                                         {2, "Label_RipplePhase", Fmt::U16, "", true}}}});
  return b;
}

// ---- dark current ----

Decoded ShowDarkCurrentWindow(BlockCall& call, FieldUi& ui) {
  // The state is written straight to the caption, with no ShowValue call.
  ui.Find<vcl::TLabel>("Label_DarkCurrentState")->Caption = DarkCurrentStateText(call.Word(1));
  // Word 3 is read signed, so a negative string current keeps its sign.
  blocks::ShowValue(ui.Find<vcl::TLabel>("Label_DarkCurrentStringCurrent"),
                    FormatScaledRaw(call.S16(3), 100, 1) + " A");
  // Word 4 is the window's copy of the power-on time.
  SelectPowerOnTime(ui, call.Word(4), kChoicesFromWindow);
  return Decoded::Next;
}

Decoded ShowDarkCurrentCounters(BlockCall& call, FieldUi& ui) {
  // Each counter is 32 bits made of two words, the low word first.
  ui.Find<vcl::TLabel>("Label_DarkCurrentEnergy")->Caption = DarkCurrentEnergyText(call.LowFirst(0));
  ui.Find<vcl::TLabel>("Label_DarkCurrentRuntime")->Caption = DarkCurrentRuntimeText(call.LowFirst(2));
  return Decoded::Next;
}

Decoded ShowPowerOnTime(BlockCall& call, FieldUi& ui) {
  // 48980 is word 4 of the 48976 window, so the same time is read twice; only this read can select
  // the 60, 90 and 120 minute radios.
  SelectPowerOnTime(ui, call.Word(0), std::size(kPowerOnChoices));
  return Decoded::Next;
}

const FieldBlock& DarkCurrent() {
  // Word 0 bit 0 drives enable/disable and bit 1 drives power on/off. Word 2 is the string select;
  // the Then handlers fill the rest. The counters row uses function 4.
  static const FieldBlock b =
      FieldBlock("Dark C...", {"Group_DarkCurrent"},
                 {{.Register = kDarkCurrentWindow,
                   .Count = 5,
                   .Fields = {{2, "Label_DarkCurrentStringSelect", Fmt::U16, "", true}},
                   .Radios = {RadioPair{0, "Radio_DarkCurrentEnable", "Radio_DarkCurrentDisable", 0x0001, 0x0001},
                              RadioPair{0, "Radio_DarkCurrentPowerON", "Radio_DarkCurrentPowerOFF", 0x0002, 0x0002}},
                   .Then = ShowDarkCurrentWindow},
                  {.Function = 4, .Register = kDarkCurrentCounters, .Count = 4, .Then = ShowDarkCurrentCounters},
                  {.Register = kDarkCurrentPowerOnTime, .Count = 1, .Then = ShowPowerOnTime}})
          .Uses<vcl::TLabel>("Label_DarkCurrentState")
          .Uses<vcl::TLabel>("Label_DarkCurrentStringCurrent")
          .Uses<vcl::TLabel>("Label_DarkCurrentEnergy")
          .Uses<vcl::TLabel>("Label_DarkCurrentRuntime")
          .Uses<vcl::TRadioButton>(kPowerOnChoices[0].Radio)
          .Uses<vcl::TRadioButton>(kPowerOnChoices[1].Radio)
          .Uses<vcl::TRadioButton>(kPowerOnChoices[2].Radio)
          .Uses<vcl::TRadioButton>(kPowerOnChoices[3].Radio)
          .Uses<vcl::TRadioButton>(kPowerOnChoices[4].Radio)
          .Uses<vcl::TRadioButton>(kPowerOnChoices[5].Radio);
  return b;
}

// ---- anti-PID, fan test ----

const FieldBlock& AntiPid() {
  // Word 0 is the trip time; word 1 indexes the state list, where code 9 or more empties the
  // label.
  static const FieldBlock b("PID...", {"Group_AntiPid"},
                            {{.Register = kAntiPidWindow,
                              .Count = 2,
                              .Fields = {{0, "Label_AntiPidTripTime", Fmt::U16, "", true},
                                         {1, "Label_AntiPidState", Fmt::TextTable, "", false, &kAntiPidStates}}}});
  return b;
}

Decoded ShowFanDuty(BlockCall& call, FieldUi& ui) {
  // Only the low byte of word 0 counts: 0x1A50 shows "80".
  blocks::ShowValue(ui.Find<vcl::TLabel>("Label_FanDuty"), Text("%i", call.Lo(0)));
  return Decoded::Next;
}

const FieldBlock& FanTest() {
  // The fan radios compare the whole low byte with 32: 0x0120 selects ON, while 0x0021 does not,
  // although bit 5 is set.
  static const FieldBlock b =
      FieldBlock("Fan Test...", {"Group_FanTest"},
                 {{.Register = kFanTestRegister,
                   .Count = 1,
                   .Radios = {RadioPair{0, "Radio_FanON", "Radio_FanOFF", 0x00FF, kFanTestOn}}},
                  {.Register = kFanDutyRegister, .Count = 1, .Then = ShowFanDuty}})
          .Uses<vcl::TLabel>("Label_FanDuty");
  return b;
}

}  // namespace

std::string DarkCurrentStateText(uint16_t code) {
  // Code 15 gives "Other Fail" and code 12 gives "Unknown:12".
  return kDarkCurrentStates.Find(code).value_or(Text("Unknown:%i", code));
}

std::string DarkCurrentEnergyText(uint32_t tensOfWh) {
  // Widened before multiplying: 4294967295 × 10 = 42949672950 would overflow 32 bits.
  return Text("%" PRIu64, static_cast<uint64_t>(tensOfWh) * 10u);
}

std::string DarkCurrentRuntimeText(uint32_t seconds) {
  // Fields are not zero-padded: 3725 seconds give "1:2:5".
  return Text("%" PRIu32 ":%" PRIu32 ":%" PRIu32, seconds / 3600u, seconds % 3600u / 60u, seconds % 60u);
}

// Each wrapper builds its block on its first call and returns what Run returns.
int ReadNightMode(WindowContext& ctx, uint8_t stop) { return NightMode().Run(ctx, stop); }
int ReadWifiFunction(WindowContext& ctx, uint8_t stop) { return WifiFunction().Run(ctx, stop); }
int ReadRapidShutdown(WindowContext& ctx, uint8_t stop) { return RapidShutdown().Run(ctx, stop); }
int ReadDryContact(WindowContext& ctx, uint8_t stop) { return DryContact().Run(ctx, stop); }
int ReadRippleControl(WindowContext& ctx, uint8_t stop) { return RippleControl().Run(ctx, stop); }
int ReadDarkCurrent(WindowContext& ctx, uint8_t stop) { return DarkCurrent().Run(ctx, stop); }
int ReadAntiPid(WindowContext& ctx, uint8_t stop) { return AntiPid().Run(ctx, stop); }
int ReadFanTest(WindowContext& ctx, uint8_t stop) { return FanTest().Run(ctx, stop); }

// No exception is caught here, so if one block throws on a missing component, the blocks after it
// stay unbound.
void BindConfigSwitchBlocks(vcl::TForm& form) {
  NightMode().Bind(form);
  WifiFunction().Bind(form);
  RapidShutdown().Bind(form);
  DryContact().Bind(form);
  RippleControl().Bind(form);
  DarkCurrent().Bind(form);
  AntiPid().Bind(form);
  FanTest().Bind(form);
}
