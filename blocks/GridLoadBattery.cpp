/*
 * Reads six groups of inverter data into one form: the Q8N settings, three load outputs, subsidy
 * settings, battery control, battery information and the multi-function relays. Each group is a
 * FieldBlock built once as a static from field tables, and an exported Read function runs it with
 * the caller's stop byte. Replies fill the named labels and radios through the tables. Hooks
 * handle whatever the tables cannot express. The relay block passes the chosen relay from its
 * first read's When to both reads' RegisterFrom and Then through FieldUi::Memo, so its reads must
 * keep their order. BindGridLoadBatteryBlocks binds every component of all these blocks on a form.
 */
#include "blocks/GridLoadBattery.h"

#include <cstdio>
#include <string>

#include "blocks/FieldTable.h"
#include "blocks/PagedWindows.h"
#include "common/Format.h"
#include "common/InstallationSettings.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::FieldUi;
using blocks::Fmt;
using blocks::RadioPair;
using blocks::TextTable;

namespace {

// Used as the Field's Blue argument, so that a table entry says in words which labels turn blue.
constexpr bool kBlue = true;
constexpr const char* kDegreesC = " \xC2\xB0" "C";

// 24 characters hold any long long printed with "%lld": at most 19 digits, a sign and the
// terminator.
std::string Int(long long v) {
  char t[24];
  std::snprintf(t, sizeof t, "%lld", v);
  return t;
}

// Only sets the colour. Hooks use it for labels they fill themselves, or for labels the table
// fills without Blue.
void Paint(vcl::TLabel* label) { label->Font->Color = vcl::clBlue; }

// ---- Q8N settings ----

constexpr int32_t kParallelCoil = 24649;
constexpr int32_t kEfficiencyCoil = 24619;
constexpr int32_t kArcFaultAccessRegister = 832;
constexpr int32_t kArcFaultCountRegister = 1128;  // input register
constexpr int32_t kArcFaultRevisionRegister = 1046;  // input register
constexpr int32_t kShadowWindow = 48432;  // x2: mode, interval in tenths of a minute

// List maps 0..4 in order, so word 2 shows "Noon", and any word of 5 or more shows "Error".
const TextTable kShadowModes = TextTable::List({"Disable", "Morning", "Noon", "Evening", "All Day"}, "Error");

// The access word is read when the request goes out, so the installation setting governs it.
void ArcFaultAccessWord(BlockCall&, FieldUi&, blocks::NoScratch&, blocks::SendArgs& args) {
  // This is the SelectorValue of the arc-fault count read: the value written to
  // kArcFaultAccessRegister just before the count read goes out. It is fetched on every send, so a
  // change to the installation setting applies from the next pass on.
  args.CountOrValue = Installation().ArcFaultAccessWord;
}

// The interval's entry writes ten times the typed minutes, so the word shows back / 10.
const FieldBlock& Q8NBlock() {
  // Both coil reads pick their radio pair from data byte 0 with the default mask and OnValue, so
  // byte 1 checks ON and anything else checks OFF. The two arc-fault reads use input registers
  // (function 4), and only the count read writes the selector first.
  static const FieldBlock block(
      "EU Set...", {"Group_Q8NSetting"},
      {{.Function = 1, .Register = kParallelCoil, .Radios = {RadioPair{0, "Radio_EUParallelON", "Radio_EUParallelOFF"}}},
       {.Function = 1, .Register = kEfficiencyCoil, .Radios = {RadioPair{0, "Radio_EUEffON", "Radio_EUEffOFF"}}},
       {.Function = 4,
        .Register = kArcFaultCountRegister,
        .Fields = {{0, "Label_AFCICount", Fmt::U16, "", kBlue}},
        .Selector = kArcFaultAccessRegister,
        .SelectorValue = &ArcFaultAccessWord},
       {.Function = 4, .Register = kArcFaultRevisionRegister, .Fields = {{0, "Label_AFCIREV", Fmt::U16, "", kBlue}}},
       {.Register = kShadowWindow,
        .Count = 2,
        .Fields = {{0, "Label_EUShadowMode", Fmt::TextTable, "", kBlue, &kShadowModes},
                   {1, "Label_EUShadowInterval", Fmt::Deci, "", kBlue}}}});
  return block;
}

// ---- load outputs ----

constexpr int32_t kLoadPages[3] = {32, 33, 34};

// The load windows are used on their echo alone: the function code and the link's CRC verdict are
// not consulted, so the echo is tested here rather than as the read's validity. No label turns blue.
void ShowLoadPage(BlockCall& call, FieldUi& ui) {
  // Param is the read's Page (32..34). Because this runs as Always, it also sees invalid replies,
  // and it writes nothing unless the low byte of word 0 echoes the page. Example: page 33 echoed
  // gives n = 33 - 32 + 1 = "2", which fills Label_Vload2 through Label_Fload2.
  const int32_t page = call.Row.Param;
  if (call.Lo(0) != (page & 0xFF)) return;
  const std::string n = std::to_string(page - kLoadPages[0] + 1);
  ui.Find<vcl::TLabel>("Label_Vload" + n)->Caption = FormatDeci(call.Word(1)) + " V";
  ui.Find<vcl::TLabel>("Label_Iload" + n)->Caption = FormatCenti(call.Word(2)) + " A";
  ui.Find<vcl::TLabel>("Label_Pload" + n)->Caption = Int(call.Word(3)) + " W";
  ui.Find<vcl::TLabel>("Label_Fload" + n)->Caption = FormatCenti(call.Word(4)) + " Hz";
}

// output must be 1..3; it indexes kStatus, kGate and kLoadPages. The read has no Fields, so the
// four labels ShowLoadPage fills are named through Uses, which lets Bind find them and name a
// missing one.
FieldBlock LoadBlock(int output) {  // 1, 2, 3
  const std::string n = std::to_string(output);
  static const char* const kStatus[3] = {"Load1...", "Load2...", "Load3..."};
  static const char* const kGate[3] = {"Group_LoadPower1", "Group_LoadPower2", "Group_LoadPower3"};
  FieldRead read;
  read.Function = 4;
  read.Register = blocks::kMeasurementPageWindow;
  read.Count = 5;
  read.Selector = blocks::kMeasurementPageSelector;
  read.Page = kLoadPages[output - 1];
  read.Always = &ShowLoadPage;
  return FieldBlock(kStatus[output - 1], {kGate[output - 1]}, {read})
      .Uses<vcl::TLabel>("Label_Vload" + n)
      .Uses<vcl::TLabel>("Label_Iload" + n)
      .Uses<vcl::TLabel>("Label_Pload" + n)
      .Uses<vcl::TLabel>("Label_Fload" + n);
}

const FieldBlock& Load(int output) {
  // Built once, on the first call. After that the ReadLoadPowerN functions and the bind loop share
  // the same three blocks.
  static const FieldBlock blocks[3] = {LoadBlock(1), LoadBlock(2), LoadBlock(3)};
  return blocks[output - 1];
}

// ---- subsidy ----

constexpr int32_t kSubsidyWindow = 25632;  // x3: mode, PV capacity, feed-in percent

// Otherwise is null, so a mode word other than 0 or 1 leaves the label's text as it was.
const TextTable kOnOff{{{1, "ON"}, {0, "OFF"}}};

// Blue means read back: only a usable reply paints (a mode outside the list keeps its text but was
// still read back).
const FieldBlock& SubsidyBlock() {
  static const FieldBlock block("Subsidy...", {"Group_Subsidy"},
                                {{.Register = kSubsidyWindow,
                                  .Count = 3,
                                  .Fields = {{0, "Label_Subsidy_Mode", Fmt::TextTable, "", kBlue, &kOnOff},
                                             {1, "Label_PV_Capacity", Fmt::Deci, " KWh", kBlue},
                                             {2, "Label_Feedin_Percent", Fmt::U16, " %", kBlue}}}});
  return block;
}

// ---- battery control ----

constexpr int32_t kBatteryLimitWindow = 25617;  // x5: SOC limit, -, -, peak cut power, AC breaker
constexpr int32_t kBatteryModeRegister = 25627;
constexpr int32_t kBatteryWindowsWindow = 25635;  // x12: charge T1..T3 start/stop, then discharge

const TextTable kBatteryModes{{{0, "Standby"},
                               {1, "Selfconsumption"},
                               {2, "Peak Cut"},
                               {3, "Selling First"},
                               {4, "Charge First"},
                               {5, "Discharge First"},
                               {6, "Without Battery"},
                               {7, "Maintenance"},
                               {8, "Standalone"}}};

const char* const kWindowLabels[12] = {
    "Label_BT_Charge_T1Start", "Label_BT_Charge_T1Stop", "Label_BT_Charge_T2Start", "Label_BT_Charge_T2Stop",
    "Label_BT_Charge_T3Start", "Label_BT_Charge_T3Stop", "Label_BT_DCHG_T1Start",   "Label_BT_DCHG_T1Stop",
    "Label_BT_DCHG_T2Start",   "Label_BT_DCHG_T2Stop",   "Label_BT_DCHG_T3Start",   "Label_BT_DCHG_T3Stop"};

// A cleared window holds the commit word and goes through the same clock rule.
Decoded ShowBatteryWindows(BlockCall& call, FieldUi& ui) {
  // Word k of the 12-word reply goes to kWindowLabels[k], so the label order must follow the
  // register order: charge T1..T3 start/stop, then discharge.
  for (int k = 0; k < 12; ++k) {
    auto* label = ui.Find<vcl::TLabel>(kWindowLabels[k]);
    label->Caption = FormatClockDigits(call.Word(k));
    Paint(label);
  }
  // The first read fills these two labels without Blue. They turn blue only here, when the windows
  // read also returns a valid reply.
  Paint(ui.Find<vcl::TLabel>("Label_SOC_Limit"));
  Paint(ui.Find<vcl::TLabel>("Label_Peak_Cut_Power"));
  return Decoded::Next;
}

FieldBlock MakeBatteryControl() {
  FieldBlock block("BT CTRL...", {"Group_BT_CTRL"},
                   {{.Register = kBatteryLimitWindow,
                     .Count = 5,
                     .Fields = {{0, "Label_SOC_Limit", Fmt::U16, " %"},
                                {3, "Label_Peak_Cut_Power", Fmt::U16, " kW"},
                                {4, "Label_ExtAcBreakerCap", Fmt::U16, " A", kBlue}}},
                    {.Register = kBatteryModeRegister,
                     .Fields = {{0, "Label_BT_CtrlMode", Fmt::TextTable, "", kBlue, &kBatteryModes}}},
                    {.Register = kBatteryWindowsWindow, .Count = 12, .Then = &ShowBatteryWindows}});
  // Uses is callable only on an rvalue, hence std::move. It returns a reference to the same block
  // and nothing is moved out of it, so block keeps collecting names and is still whole when
  // returned.
  std::move(block).Uses<vcl::TLabel>("Label_SOC_Limit").Uses<vcl::TLabel>("Label_Peak_Cut_Power");
  // Naming the twelve labels here binds them along with the table's labels, so a missing one is
  // reported at Bind rather than when ShowBatteryWindows first runs.
  for (const char* name : kWindowLabels) std::move(block).Uses<vcl::TLabel>(name);
  return block;
}

const FieldBlock& BatteryControlBlock() {
  static const FieldBlock block = MakeBatteryControl();
  return block;
}

// ---- battery information ----

constexpr int32_t kBatteryStateWindow = 1536;   // input registers x19
constexpr int32_t kBatteryPowerWindow = 1564;   // input registers x4
constexpr int32_t kBatteryLimitsWindow = 25614;  // x2: max. charge and discharge current

// The signed words that no common format covers: RPR power in tens of watts, the current in
// hundredths, the power with the model's power scale.
Decoded ShowBatteryPower(BlockCall& call, FieldUi& ui) {
  // Words 0, 2 and 3 are read as signed, and the arithmetic is done in long long. Example: RPR
  // word -35 shows "-350 W"; power word -120 with ScalePower 10 shows "-1200 W".
  ui.Find<vcl::TLabel>("Label_BT_RPRPwr")->Caption = Int(static_cast<long long>(call.S16(0)) * 10) + " W";
  ui.Find<vcl::TLabel>("Label_BT_Current")->Caption = FormatCenti(call.S16(2)) + " A";
  ui.Find<vcl::TLabel>("Label_BT_Power")->Caption =
      Int(static_cast<long long>(call.S16(3)) * call.State.ScalePower) + " W";
  return Decoded::Next;
}

const FieldBlock& BatteryInfoBlock() {
  // The first read takes 19 input words from 1536 and fills only the listed words. The second read
  // fills the voltage from word 1 through the table, and ShowBatteryPower fills words 0, 2 and 3.
  // The third read uses holding registers (the default function 3).
  static const FieldBlock block =
      FieldBlock("BT Info...", {"Group_BT_Info"},
                 {{.Function = 4,
                   .Register = kBatteryStateWindow,
                   .Count = 19,
                   .Fields = {{0, "Label_BT_Status", Fmt::U16},
                              {2, "Label_BT_SOC", Fmt::Deci, " %"},
                              {3, "Label_BT_SOH", Fmt::U16, " %"},
                              {5, "Label_BT_Event", Fmt::U16},
                              {6, "Label_BT_MaxVolt", Fmt::U16, " mV"},
                              {8, "Label_BT_MinVolt", Fmt::U16, " mV"},
                              {9, "Label_BT_MaxT", Fmt::S16, kDegreesC},
                              {10, "Label_BT_MinT", Fmt::S16, kDegreesC},
                              {13, "Label_BT_Capacity", Fmt::Deci, " KWh"},
                              {16, "Label_BT_Mode", Fmt::U16},
                              {18, "Label_BT_RealSOC", Fmt::Deci, " %"}}},
                  {.Function = 4,
                   .Register = kBatteryPowerWindow,
                   .Count = 4,
                   .Fields = {{1, "Label_BT_Voltage", Fmt::Deci, " V"}},
                   .Then = &ShowBatteryPower},
                  {.Register = kBatteryLimitsWindow,
                   .Count = 2,
                   .Fields = {{0, "Label_BT_MCCL", Fmt::Tenths, " A"}, {1, "Label_BT_MDCL", Fmt::Tenths, " A"}}}})
          .Uses<vcl::TLabel>("Label_BT_RPRPwr")
          .Uses<vcl::TLabel>("Label_BT_Current")
          .Uses<vcl::TLabel>("Label_BT_Power");
  return block;
}

// ---- multi-function relays ----

constexpr int32_t kRelay1Base = 52738;
constexpr int32_t kRelay2Base = 52750;

const TextTable kRelayFunctions = TextTable::List(
    {"0: Disable", "1: Fault/Error/Warning", "2: Power Production", "3: External Load Control", "4: Control External Fans"},
    "??");
const TextTable kRelayEnable = TextTable::List({"0: Disable", "1: Enable"}, "??");

// An empty relay choice becomes "Relay 1"; the pass's index is ignored then.
bool ChooseRelay(BlockCall& call, FieldUi& ui) {
  auto* combo = ui.Find<vcl::TComboBox>("Combo_SelectRelay");
  // Extra is the relayIndex passed to ReadRelayFunction1.
  int32_t index = call.Extra;
  // When the combo has no selection, this selects its first item, copies that item's text into the
  // label, and reads relay 1 whatever index was passed.
  if (combo->ItemIndex == -1) {
    combo->ItemIndex = 0;
    ui.Find<vcl::TLabel>("Label_SelectRelay")->Caption = combo->Text.Get();
    index = 0;
  }
  // Only index 1 selects the second relay; 0, 2 or -1 all read relay 1. Returning true means the
  // first read always goes out, so Memo is set before both reads compute their registers.
  ui.Memo = index == 1 ? 1 : 0;
  return true;
}

void RelayRegister(BlockCall&, FieldUi& ui, blocks::NoScratch&, blocks::SendArgs& args) {
  // Shifts the table's register by kRelay2Base - kRelay1Base = 12 for the second relay, so the
  // first read moves from 52738 to 52750 and the second from 52742 to 52754.
  args.Register += (ui.Memo == 1 ? kRelay2Base : kRelay1Base) - kRelay1Base;
}

// The mask is kept whole, with the inverter and relay it came from.
Decoded ShowRelayOutput(BlockCall& call, FieldUi& ui) {
  // Word 4 of the second read (base + 8) is shown as a signed value in tenths.
  ui.Find<vcl::TLabel>("Label_Relay1Temp1")->Caption = FormatScaledRaw(call.Word(4), 10, 1) + kDegreesC;
  Paint(ui.Find<vcl::TLabel>("Label_Relay1Temp1"));
  Paint(ui.Find<vcl::TLabel>("Label_Relay1Temp2"));
  // Bits 0, 1 and 2 of word 6 check Error, Fault and Warning. Example: a mask of 5 checks Error
  // and Warning and clears Fault, all without running the boxes' click handlers.
  const uint16_t mask = call.Word(6);
  call.State.RelayErrorMask = mask;
  call.State.RelayErrorMaskSlaveId = call.Link.CurrentSlaveId;
  call.State.RelayErrorMaskRelay = ui.Memo;
  blocks::ShowReadBackCheck(*ui.Find<vcl::TCheckBox>("Check_Relay1AllError"), (mask & 1) != 0);
  blocks::ShowReadBackCheck(*ui.Find<vcl::TCheckBox>("Check_Relay1AllFault"), (mask & 2) != 0);
  blocks::ShowReadBackCheck(*ui.Find<vcl::TCheckBox>("Check_Relay1AllWarning"), (mask & 4) != 0);
  return Decoded::Next;
}

// Each read paints only the labels its usable reply filled, so a pending value whose read-back
// failed stays red.
const FieldBlock& RelayBlock() {
  // The first read covers words base..base+4, and the second starts at base + 4. The second goes
  // out only after a valid first reply, so its hook always sees the Memo that ChooseRelay set in
  // this call.
  static const FieldBlock block =
      FieldBlock("Relay...", {"Group_RelayFunction1"},
                 {{.Register = kRelay1Base,
                   .Count = 5,
                   .Fields = {{0, "Label_MultiRelay1", Fmt::TextTable, "", kBlue, &kRelayFunctions},
                              {1, "Label_Relay1_FEW1", Fmt::U16, "", kBlue},
                              {2, "Label_Relay1_FEW2", Fmt::U16, "", kBlue},
                              {3, "Label_Relay1_FEW3", Fmt::U16, "", kBlue}},
                   .When = &ChooseRelay,
                   .RegisterFrom = &RelayRegister},
                  {.Register = kRelay1Base + 4,
                   .Count = 7,
                   .Fields = {{0, "Label_PowerPro1", Fmt::TextTable, "", kBlue, &kRelayEnable},
                              {1, "Label_RelayOP1", Fmt::Centi, " KW", kBlue},
                              {2, "Label_RelayDuration1", Fmt::U16, " min", kBlue},
                              {3, "Label_RelayMD1", Fmt::U16, " min", kBlue}},
                   .Then = &ShowRelayOutput,
                   .When = &blocks::AfterValidRead,
                   .RegisterFrom = &RelayRegister}})
          .Uses<vcl::TComboBox>("Combo_SelectRelay")
          .Uses<vcl::TLabel>("Label_SelectRelay")
          .Uses<vcl::TLabel>("Label_Relay1Temp1")
          .Uses<vcl::TLabel>("Label_Relay1Temp2")
          .Uses<vcl::TCheckBox>("Check_Relay1AllError")
          .Uses<vcl::TCheckBox>("Check_Relay1AllFault")
          .Uses<vcl::TCheckBox>("Check_Relay1AllWarning");
  return block;
}

}  // namespace

// Each reader passes stop through and returns what Run returns.
int ReadQ8NSetting(WindowContext& ctx, uint8_t stop) { return Q8NBlock().Run(ctx, stop); }
int ReadLoadPower1(WindowContext& ctx, uint8_t stop) { return Load(1).Run(ctx, stop); }
int ReadLoadPower2(WindowContext& ctx, uint8_t stop) { return Load(2).Run(ctx, stop); }
int ReadLoadPower3(WindowContext& ctx, uint8_t stop) { return Load(3).Run(ctx, stop); }
int ReadSubsidy(WindowContext& ctx, uint8_t stop) { return SubsidyBlock().Run(ctx, stop); }
int ReadBT_CTRL(WindowContext& ctx, uint8_t stop) { return BatteryControlBlock().Run(ctx, stop); }
int ReadBT_Info(WindowContext& ctx, uint8_t stop) { return BatteryInfoBlock().Run(ctx, stop); }
// relayIndex reaches ChooseRelay as call.Extra.
int ReadRelayFunction1(WindowContext& ctx, int32_t relayIndex, uint8_t stop) {
  return RelayBlock().Run(ctx, relayIndex, stop);
}

// Binds every block on this form up front, the three load blocks one by one. Bind throws naming
// the first component the form lacks.
void BindGridLoadBatteryBlocks(vcl::TForm& form) {
  Q8NBlock().Bind(form);
  for (int i = 1; i <= 3; ++i) Load(i).Bind(form);
  SubsidyBlock().Bind(form);
  BatteryControlBlock().Bind(form);
  BatteryInfoBlock().Bind(form);
  RelayBlock().Bind(form);
}
