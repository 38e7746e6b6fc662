/*
 * Reads the Japanese-market inverters' remote-control mode, firmware revisions, date codes, serial
 * number and model name, and the three-phase grid settings, and shows them on the form. Each of
 * the four FieldBlocks is built once on first use and lists its Modbus reads in order. Plain
 * fields and radio pairs are described in the table, while texts that need more work go through
 * Then callbacks that decode words of the reply. The public Read functions run one block each, and
 * BindJapanVersionBlocks checks all of their components on a form.
 */
#include "blocks/JapanVersions.h"

#include <cstdio>
#include <string>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "blocks/Identification.h"
#include "common/Format.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::Field;
using blocks::FieldBlock;
using blocks::FieldUi;
using blocks::Fmt;

namespace {

constexpr int32_t kRemoteCtrlModeRegister = 25409;  // bits 0-1
constexpr int32_t kIdentificationWindow = 40963;    // its first 20 words
constexpr int32_t kIdentificationWords = 20;
constexpr int32_t kModelNameRegister = 44032;
constexpr int32_t kSbmsRevisionRegister = 25665;
constexpr int32_t kRbmsRevisionRegister = 1615;
constexpr int32_t kDetectionCoils = 24641;          // 24641 insulation, 24642 leakage current
constexpr int32_t kIslandingRegister = 33648;       // bit 0 active, bit 1 passive
constexpr int32_t kRemoteStartCoil = 24576;
constexpr int32_t kRelayWindow = 48154;             // return time, return mode (word 4), ID (word 9)
constexpr int32_t kGridUnlockRegister = 25411;      // bit 0: a grid unlock is possible
constexpr int32_t kRelayLevelWindow = 33552;        // OVR, UVR, OFR, UFR levels and times
constexpr int32_t kCountryWindow = 797;             // country, output control, its adjustment
constexpr int32_t kOutputControlTimeRegister = 48514;
constexpr int32_t kReactiveMethodRegister = 33616;
constexpr int32_t kReactiveWindow = 48790;
constexpr int32_t kPowerFactorRegister = 48769;
constexpr int kModelNameLength = 13;
// Byte 24 is the high byte of word 12, and the 14 bytes end at the low byte of word 18.
constexpr int kSerialFirstByte = 24;  // words 12 to 18 of the identification window
constexpr int kSerialLength = 14;
// These are compared with the byte sum of the country word, not with the raw word.
constexpr int kCountry50Hz = 45, kCountry60Hz = 46;

std::string Int(int v) {
  char t[16];
  std::snprintf(t, sizeof t, "%i", v);
  return t;
}

// Adds the high and low bytes of word k: 0x002D gives 45, and so does 0x1C11 (28 + 17).
int ByteSum(const BlockCall& call, int k) { return call.Hi(k) + call.Lo(k); }

// Show sets only the caption. ShowBlue leaves the display to blocks::ShowValue.
void Show(FieldUi& ui, const char* name, const std::string& text) { ui.Find<vcl::TLabel>(name)->Caption = text; }
void ShowBlue(FieldUi& ui, const char* name, const std::string& text) {
  blocks::ShowValue(ui.Find<vcl::TLabel>(name), text);
}

// The serial number's own 14 bytes, filtered as the identification block does.
std::string Serial(const BlockCall& call) {
  // Copies the bytes out so that FilteredSerial gets one contiguous array of exactly kSerialLength
  // bytes.
  uint8_t serial[kSerialLength];
  for (int i = 0; i < kSerialLength; ++i) serial[i] = call.Byte(kSerialFirstByte + i);
  return FilteredSerial(serial, kSerialLength);
}

// Takes kModelNameLength bytes of text from a reply that holds 16.
std::string ModelName(const BlockCall& call) { return ByteText(call, nullptr, kModelNameLength); }

// ---- ReadJapan_RemoteCtrl ----

// Mode 3 names nothing and leaves the text.
const blocks::TextTable kRemoteModes{{{0, "OFF"}, {1, "ON Grid"}, {2, "Stand Alone"}}, nullptr, 0x0003};

const FieldBlock& RemoteCtrl() {
  static const FieldBlock block("RC J...", {"Group_Japan_RemoteCtrl"},
                                {{.Register = kRemoteCtrlModeRegister,
                                  .Fields = {{0, "Label_Japan_RemoteCtrlMode", Fmt::TextTable, "", true, &kRemoteModes}},
                                  .EndOnInvalid = true}});
  return block;
}

// ---- ReadJapanVersion ----

Decoded ShowVersion1P(BlockCall& call, FieldUi& ui) {
  // Word 0 is the communication processor's revision and word 2 the DSP's. The serial number comes
  // from words 12 to 18 of the same reply.
  Show(ui, "Label_JapanVersionCOM", RevisionText(call.Word(0)));
  Show(ui, "Label_JapanVersionDSP", RevisionText(call.Word(2)));
  Show(ui, "Label_Japan1P_SN", Serial(call));
  return Decoded::Next;
}
Decoded ShowModel1P(BlockCall& call, FieldUi& ui) {
  Show(ui, "Label_Japan1P_MN", ModelName(call));
  return Decoded::Next;
}
// The SBMS revision uses the default read function, while the RBMS read uses function 4; both are
// formatted by RevisionText.
Decoded ShowSbms(BlockCall& call, FieldUi& ui) {
  Show(ui, "Label_JapanVersionSBMS", RevisionText(call.Word(0)));
  return Decoded::Next;
}
Decoded ShowRbms(BlockCall& call, FieldUi& ui) {
  Show(ui, "Label_JapanVersionRBMS", RevisionText(call.Word(0)));
  return Decoded::Next;
}

// Function 4 reads the identification window and the RBMS revision; the other two reads use the
// default function. Only the last read ends the block on an invalid reply.
const FieldBlock& JapanVersion() {
  static const FieldBlock block =
      FieldBlock("Jap1 V...", {"Group_JapanVersion"},
                 {
                     {.Function = 4, .Register = kIdentificationWindow, .Count = kIdentificationWords,
                      .Then = ShowVersion1P},
                     {.Register = kModelNameRegister, .Count = 8, .Then = ShowModel1P},
                     {.Register = kSbmsRevisionRegister, .Then = ShowSbms},
                     {.Function = 4, .Register = kRbmsRevisionRegister, .EndOnInvalid = true, .Then = ShowRbms},
                 })
          .Uses<vcl::TLabel>("Label_JapanVersionCOM")
          .Uses<vcl::TLabel>("Label_JapanVersionDSP")
          .Uses<vcl::TLabel>("Label_Japan1P_SN")
          .Uses<vcl::TLabel>("Label_Japan1P_MN")
          .Uses<vcl::TLabel>("Label_JapanVersionSBMS")
          .Uses<vcl::TLabel>("Label_JapanVersionRBMS");
  return block;
}

// ---- ReadJapanSet3P ----

Decoded ShowVersion3P(BlockCall& call, FieldUi& ui) {
  // Even words are revisions and odd words their date codes, for the communication, DSP and RED
  // processors in turn.
  Show(ui, "Label_Version_COMM", RevisionText(call.Word(0)));
  Show(ui, "Label_Date_COMM", DateCodeText(call.Word(1)));
  Show(ui, "Label_Version_DSP", RevisionText(call.Word(2)));
  Show(ui, "Label_Date_DSP", DateCodeText(call.Word(3)));
  Show(ui, "Label_Version_RED", RevisionText(call.Word(4)));
  Show(ui, "Label_Date_RED", DateCodeText(call.Word(5)));
  Show(ui, "Label_InvSN3", Serial(call));
  return Decoded::Next;
}
Decoded ShowModel3P(BlockCall& call, FieldUi& ui) {
  Show(ui, "Label_Japan3P_ModelName", ModelName(call));
  return Decoded::Next;
}

// Two reads; an invalid model-name reply ends the block.
const FieldBlock& JapanSet3P() {
  static const FieldBlock block =
      FieldBlock("Jap3...", {"Group_JapanSet3P"},
                 {
                     {.Function = 4, .Register = kIdentificationWindow, .Count = kIdentificationWords,
                      .Then = ShowVersion3P},
                     {.Register = kModelNameRegister, .Count = 8, .EndOnInvalid = true, .Then = ShowModel3P},
                 })
          .Uses<vcl::TLabel>("Label_Version_COMM")
          .Uses<vcl::TLabel>("Label_Date_COMM")
          .Uses<vcl::TLabel>("Label_Version_DSP")
          .Uses<vcl::TLabel>("Label_Date_DSP")
          .Uses<vcl::TLabel>("Label_Version_RED")
          .Uses<vcl::TLabel>("Label_Date_RED")
          .Uses<vcl::TLabel>("Label_InvSN3")
          .Uses<vcl::TLabel>("Label_Japan3P_ModelName");
  return block;
}

// ---- ReadUserSetJapan3P ----

// The doubled ampersand is kept as written; the label shows it as one "&".
const blocks::TextTable kIslandingMethods =
    blocks::TextTable{{{0, "OFF"}, {1, "能動方式"}, {2, "受動方式"}, {3, "能動方式&&受動方式"}}, nullptr, 0x0003};
// Only 0 is listed; the second argument gives the text for every other value.
const blocks::TextTable kDisableEnable{{{0, "Disable"}}, "Enable"};

// Relay return time in whole seconds, the return mode, and the inverter ID as a byte sum.
Decoded ShowRelay(BlockCall& call, FieldUi& ui) {
  // Integer division drops the fraction: a read of 1550 shows "15 sec".
  ShowBlue(ui, "Label_Japan3P_ReclosureTime", Int(call.Word(0) / 100) + " sec");
  ShowBlue(ui, "Label_Japan3P_InvID", Int(ByteSum(call, 9)));
  return Decoded::Next;
}

Decoded ShowGridUnlock(BlockCall& call, FieldUi& ui) {
  // The button is disabled again whenever bit 0 is clear, not only enabled when it is set.
  ui.Find<vcl::TButton>("Btn_Japan3P_GridUnlock")->Enabled = (call.Word(0) & 1) != 0;
  return Decoded::Next;
}

// Country by the byte sum of its word: 45 is 50 Hz, 46 is 60 Hz, any other checks neither.
Decoded ShowCountry(BlockCall& call, FieldUi& ui) {
  // Any other sum calls neither radio, so both keep their state.
  const int country = ByteSum(call, 0);
  if (country == kCountry50Hz) blocks::ShowReadBackChoice(*ui.Find<vcl::TRadioButton>("Radio_Japan3P_Country50Hz"));
  else if (country == kCountry60Hz) blocks::ShowReadBackChoice(*ui.Find<vcl::TRadioButton>("Radio_Japan3P_Country60Hz"));
  return Decoded::Next;
}

// The method by the byte sum of its word; a method not listed leaves the text but is painted.
Decoded ShowReactiveMethod(BlockCall& call, FieldUi& ui) {
  auto* label = ui.Find<vcl::TLabel>("Label_Japan3P_VoltageSuppressionMode");
  switch (ByteSum(call, 0)) {
    case 0: label->Caption = "OFF"; break;
    case 1: label->Caption = "力率一定制御"; break;
    case 8: label->Caption = "系統電圧上昇抑"; break;
    default: break;
  }
  label->Font->Color = vcl::clBlue;
  return Decoded::Next;
}

// Positive inductive, negative capacitive; zero reads as inductive.
Decoded ShowPowerFactor(BlockCall& call, FieldUi& ui) {
  // S16 reads the word as signed: -95 takes the capacitive branch and formats 95.
  const int v = call.S16(0);
  ShowBlue(ui, "Label_Japan3P_PowerSuppress",
           v >= 0 ? "Ind " + FormatCenti(static_cast<float>(v)) : "Cap " + FormatCenti(static_cast<float>(-v)));
  return Decoded::Next;
}

const FieldBlock& UserSetJapan3P() {
  // Function 1 reads coils 24641 and 24642 as bits 0 and 1 of word 0, and each bit drives its own
  // ON/OFF radio pair by mask. Word 4 of the relay window drives the grid-lock pair by mask
  // 0x0002. The level window shows only words 0, 1, 3, 4, 16, 17, 19 and 20. The country window's
  // word 0 goes to ShowCountry and its words 1 and 2 to labels. Only the final power-factor read
  // ends the block on an invalid reply.
  static const FieldBlock block =
      FieldBlock("J.U 3P...", {"Group_UserSetJapan3P"},
                 {
                     {.Function = 1,
                      .Register = kDetectionCoils,
                      .Count = 2,
                      .Radios = {{0, "Radio_Japan3P_InsulationON", "Radio_Japan3P_InsulationOFF", 0x01, 0x01},
                                 {0, "Radio_Japan3P_GroundCurrentON", "Radio_Japan3P_GroundCurrentOFF", 0x02, 0x02}}},
                     {.Register = kIslandingRegister,
                      .Fields = {{0, "Label_Japan3P_RunST_Mode", Fmt::TextTable, "", true, &kIslandingMethods}}},
                     {.Function = 1,
                      .Register = kRemoteStartCoil,
                      .Radios = {{0, "Radio_Japan3P_RemoteON", "Radio_Japan3P_RemoteOFF"}}},
                     {.Register = kRelayWindow,
                      .Count = 10,
                      .Radios = {{4, "Radio_Japan3P_GridLockON", "Radio_Japan3P_GridLockOFF", 0x0002, 0x0002}},
                      .Then = ShowRelay},
                     {.Register = kGridUnlockRegister, .Then = ShowGridUnlock},
                     {.Register = kRelayLevelWindow,
                      .Count = 21,
                      .Fields = {{0, "Label_Japan3P_UHighOff", Fmt::Deci, " V", true},
                                 {1, "Label_Japan3P_UHighOffTime", Fmt::Centi, " Sec", true},
                                 {3, "Label_Japan3P_ULowOff", Fmt::Deci, " V", true},
                                 {4, "Label_Japan3P_ULowOffTime", Fmt::Centi, " Sec", true},
                                 {16, "Label_Japan3P_FHighOff", Fmt::Centi, " Hz", true},
                                 {17, "Label_Japan3P_FHighOffTime", Fmt::Centi, " Sec", true},
                                 {19, "Label_Japan3P_FLowOff", Fmt::Centi, " Hz", true},
                                 {20, "Label_Japan3P_FLowOffTime", Fmt::Centi, " Sec", true}}},
                     {.Register = kCountryWindow,
                      .Count = 3,
                      .Fields = {{1, "Label_Japan3P_ActivePowerMode", Fmt::TextTable, "", true, &kDisableEnable},
                                 {2, "Label_Japan3P_PowerManage", Fmt::S16, " %", true}},
                      .Then = ShowCountry},
                     {.Register = kOutputControlTimeRegister,
                      .Fields = {{0, "Label_Japan3P_PowerManageTime", Fmt::U16, " sec", true}}},
                     {.Register = kReactiveMethodRegister, .Then = ShowReactiveMethod},
                     {.Register = kReactiveWindow,
                      .Count = 4,
                      .Fields = {{0, "Label_Japan3P_ReactiveStartVoltage", Fmt::Scaled10, " V", true},
                                 {1, "Label_Japan3P_ReactivePF", Fmt::Centi, "", true},
                                 {2, "Label_Japan3P_ReactiveSuppressVoltage", Fmt::Scaled10, " V", true},
                                 {3, "Label_Japan3P_SuppressLevel", Fmt::U16, "%", true}}},
                     {.Register = kPowerFactorRegister, .EndOnInvalid = true, .Then = ShowPowerFactor},
                 })
          .Uses<vcl::TLabel>("Label_Japan3P_ReclosureTime")
          .Uses<vcl::TLabel>("Label_Japan3P_InvID")
          .Uses<vcl::TButton>("Btn_Japan3P_GridUnlock")
          .Uses<vcl::TRadioButton>("Radio_Japan3P_Country50Hz")
          .Uses<vcl::TRadioButton>("Radio_Japan3P_Country60Hz")
          .Uses<vcl::TLabel>("Label_Japan3P_VoltageSuppressionMode")
          .Uses<vcl::TLabel>("Label_Japan3P_PowerSuppress");
  return block;
}

}  // namespace

int ReadJapan_RemoteCtrl(WindowContext& ctx, uint8_t stop) { return RemoteCtrl().Run(ctx, stop); }
int ReadJapanVersion(WindowContext& ctx, uint8_t stop) { return JapanVersion().Run(ctx, stop); }
int ReadJapanSet3P(WindowContext& ctx, uint8_t stop) { return JapanSet3P().Run(ctx, stop); }
int ReadUserSetJapan3P(WindowContext& ctx, uint8_t stop) { return UserSetJapan3P().Run(ctx, stop); }

// Binds in order. A throw from one block leaves the blocks after it unbound.
void BindJapanVersionBlocks(vcl::TForm& form) {
  RemoteCtrl().Bind(form);
  JapanVersion().Bind(form);
  JapanSet3P().Bind(form);
  UserSetJapan3P().Bind(form);
}
