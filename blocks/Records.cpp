/*
 * Turns the register windows of the inverter's occurrence-time and derating tables, and of its
 * attached devices, into label texts on the form. Each table or device becomes a FieldBlock, built
 * once on first use from a list of FieldReads. Each read names a function code, a first register,
 * a word count and the fields it fills at word offsets in its reply. A field uses either a shared
 * format or one of this file's own text functions. The record blocks are built from RecordTables()
 * in its order, so the index each Read... wrapper passes to RecordBlock must match that table's
 * position. BindRecordBlocks binds all twenty blocks on a form.
 */
#include "blocks/Records.h"

#include <cstdio>
#include <utility>

#include "blocks/FieldTable.h"
#include "common/Format.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::Fmt;

namespace {

using Reads = std::vector<FieldRead>;

// Decimal text of a signed value; 16 bytes hold any int32_t with its sign.
std::string IntText(int32_t v) {
  char t[16];
  std::snprintf(t, sizeof t, "%i", v);
  return t;
}

// The device texts of these pages, as field formats of their own.
std::string SecondsText(const BlockCall& call, int k) { return NumberWithSuffix(call.Word(k), " sec"); }
// The current word is signed, so 0xFFCE reaches FormatCenti as -50.
std::string SignedCentiText(const BlockCall& call, int k) { return FormatCenti(call.S16(k)); }
std::string SignedHundredthsText(const BlockCall& call, int k) { return FormatScaled(call.S16(k), 100); }
std::string VersionText(const BlockCall& call, int k) { return DeviceVersionText(call.Word(k)); }
std::string DateCodeText(const BlockCall& call, int k) { return DeviceDateCodeText(call.Word(k)); }
std::string TemperatureText(const BlockCall& call, int k) { return DeviceTemperatureText(call.Word(k)); }
// Every data byte of the reply, whatever the word.
std::string SerialText(const BlockCall& call, int) {
  // Byte 2 of the reply frame gives the count of data bytes that follow. The whole reply is
  // therefore taken, whatever the field's word. An 8-word read gives 16 bytes, which
  // DeviceSerialText then filters.
  std::vector<uint8_t> bytes;
  for (int b = 0; b < call.Link.ReplyFrame[2]; ++b) bytes.push_back(call.Byte(b));
  return DeviceSerialText(bytes);
}

blocks::Field Cell(int word, std::string label, Fmt format, const char* suffix = "") {
  return {word, std::move(label), format, suffix};
}
// Fmt::Own tells the block to call Text with the reply and the field's word offset, instead of a
// shared format.
blocks::Field Own(int word, std::string label, std::string (*text)(const BlockCall&, int), const char* suffix = "") {
  blocks::Field f{word, std::move(label), Fmt::Own, suffix};
  f.Text = text;
  return f;
}
// A read of input (4) or holding (3) registers; onlyAfterValid: sent only when the read before it
// was usable.
FieldRead Read(int function, int32_t first, int32_t count, std::vector<blocks::Field> fields, bool onlyAfterValid = false) {
  // Fields hold word offsets into this read's reply, not register numbers.
  FieldRead r{.Function = function, .Register = first, .Count = count, .Fields = std::move(fields)};
  // AfterValidRead ties this read to whether the read just before it in the same block gave a
  // usable reply.
  if (onlyAfterValid) r.When = blocks::AfterValidRead;
  return r;
}

// ---- maximum-value occurrence times and derating records ----

std::string Two(int n) {
  char t[8];
  // Zero-pads the record number in label names to two digits, so 7 gives 07.
  std::snprintf(t, sizeof t, "%02d", n);
  return t;
}

// Builds fourteen labels, one per two-word time. The four quantities come for each of phases 1 to
// 3, then the DSP maximum and minimum frequency. Label k sits at word 2k, so
// Label_MaxOccurTime2_Pac is k 6 at word 12, and 14 times fill the output table's 28 words.
std::vector<std::string> OutputOccurLabels() {
  std::vector<std::string> l;
  for (int phase = 1; phase <= 3; ++phase)
    for (const char* q : {"Vac", "Iac", "Pac", "Fac"}) l.push_back("Label_MaxOccurTime" + IntText(phase) + "_" + q);
  l.push_back("Label_MaxOccurTimeDSP_MaxFac");
  l.push_back("Label_MaxOccurTimeDSP_MinFac");
  return l;
}

// Builds labels for six inputs starting at firstInput, with Vdc, Idc and Pdc for each. That gives
// 18 labels for a 36-word table. InputOccurLabels(7) runs from Label_MaxOccurTime_Vdc7 to
// Label_MaxOccurTime_Pdc12.
std::vector<std::string> InputOccurLabels(int firstInput) {
  std::vector<std::string> l;
  for (int n = firstInput; n < firstInput + 6; ++n)
    for (const char* q : {"Vdc", "Idc", "Pdc"}) l.push_back(std::string("Label_MaxOccurTime_") + q + IntText(n));
  return l;
}

constexpr int kRecords = 12;
// Each derating table is 36 words, twelve records of three. The tables sit 64 registers apart, so
// place 1 starts at 21120 and place 7 at 21056 + 448 = 21504.
constexpr int32_t kDeratingFirst = 21056, kDeratingStride = 64, kDeratingWords = 3 * kRecords;

// A derating table by its place in the register map (0 thermal ... 7 others).
RecordTable Derating(const char* call, const char* group, const char* status, int place, const char* x,
                     int (*read)(WindowContext&, uint8_t)) {
  // Labels holds only x, which DeratingLabel puts into every label of the table.
  return {call, group, status, kDeratingFirst + kDeratingStride * place, kDeratingWords, true, {x}, read};
}

// Every table is one input-register read over its whole window.
Reads ReadsOf(const RecordTable& t) {
  FieldRead r = Read(4, t.First, t.Count, {});
  if (t.Derating) {
    // Record rec starts at word 3(rec-1) with a UtcLowFirst time and keeps its duration at word
    // 3(rec-1)+2, so record 12 uses words 33 and 35. All start fields are listed before all
    // duration fields.
    for (int rec = 1; rec <= kRecords; ++rec) r.Fields.push_back(Cell(3 * (rec - 1), DeratingLabel(t, rec, false), Fmt::UtcLowFirst));
    for (int rec = 1; rec <= kRecords; ++rec) r.Fields.push_back(Own(3 * (rec - 1) + 2, DeratingLabel(t, rec, true), SecondsText));
  } else {
    // In an occurrence table, time k is at word 2k, so the length of the label list sets how many
    // times are shown.
    for (size_t k = 0; k < t.Labels.size(); ++k) r.Fields.push_back(Cell(2 * static_cast<int>(k), t.Labels[k], Fmt::UtcLowFirst));
  }
  return {r};
}

const FieldBlock& RecordBlock(size_t i) {
  // Built on the first call, with one block per RecordTables() entry in the same order. The vector
  // index is not range-checked, so i must be below the eleven tables.
  static const std::vector<FieldBlock> blocks = [] {
    std::vector<FieldBlock> b;
    for (const RecordTable& t : RecordTables()) b.emplace_back(t.Status, std::vector<const char*>{t.Group}, ReadsOf(t));
    return b;
  }();
  return blocks[i];
}

// ---- attached devices ----

Reads BatteryModule(int m) {
  // Module 1 reads registers 1600 to 1613 and its serial at 1666. Module 2 is 16 registers on, at
  // 1616 and 1682. Words 10 and 11 of the first window are not shown.
  const std::string p = "Label_BTM" + IntText(m) + "_";
  const int32_t off = 16 * (m - 1);
  return {Read(4, 1600 + off, 14,
               {Cell(0, p + "Status", Fmt::U16),
                Cell(1, p + "Alarm", Fmt::U16),
                Cell(2, p + "Error", Fmt::U16),
                Cell(3, p + "SOC", Fmt::Deci, " %"),
                Cell(4, p + "SOH", Fmt::Deci, " %"),
                Cell(5, p + "MaxVolt", Fmt::U16, " mV"),
                Cell(6, p + "MinVolt", Fmt::U16, " mV"),
                Own(7, p + "Current", SignedCentiText, " A"),
                Own(8, p + "MaxT", TemperatureText),
                Own(9, p + "MinT", TemperatureText),
                Cell(12, p + "InputCap", Fmt::U16, "kWh"),
                Cell(13, p + "OutputCap", Fmt::U16, "kWh")}),
          // Module 2 asks for its serial only after a usable first reply; module 1 always does.
          Read(4, 1666 + off, 8, {Own(0, p + "SN", SerialText)}, m == 2)};
}

// The slave battery uses the master's three windows shifted by off. With off at 128, the barcode
// is at 35337, the flags at 35250 and the values at 35267. Only the listed words of the 22-word
// window are shown.
Reads DcBattery(const std::string& who, int32_t off) {
  const std::string p = "Label_" + who + "_";
  return {Read(4, 35209 + off, 8, {Own(0, p + "BarcodeLabel", SerialText)}),
          Read(4, 35122 + off, 3,
               {Cell(0, p + "WarnFlags", Fmt::U16), Cell(1, p + "AlarmFlags", Fmt::U16),
                Cell(2, p + "ErrorFlags", Fmt::U16)}),
          Read(4, 35139 + off, 22,
               {Cell(0, p + "SOC", Fmt::U16),
                Cell(1, p + "SOH", Fmt::U16),
                Cell(2, p + "CycleCount", Fmt::U16),
                Cell(3, p + "DCBVolt", Fmt::U16),
                Cell(7, p + "MaxCellVolt", Fmt::U16),
                Cell(8, p + "MinCellVolt", Fmt::U16),
                Cell(14, p + "MaxCellTemper", Fmt::U16),
                Cell(15, p + "MinCellTemper", Fmt::U16),
                Cell(21, p + "OutputCapacity", Fmt::U16)})};
}

const FieldBlock& VersionBtdd() {
  // The four words alternate version and date code for the first converter, then for the second.
  static const FieldBlock b("DD Ver...", {"Group_Version_BTDD"},
                            {Read(4, 1792, 4,
                                  {Own(0, "Label_BTVersion_DD1", VersionText), Own(1, "Label_BTDate_DD1", DateCodeText),
                                   Own(2, "Label_BTVersion_DD2", VersionText), Own(3, "Label_BTDate_DD2", DateCodeText)})});
  return b;
}
const FieldBlock& VersionEv() {
  static const FieldBlock b("EV Ver...", {"Group_Version_EV"},
                            {Read(4, 1808, 2, {Own(0, "Label_Version_EV", VersionText), Own(1, "Label_Date_EV", DateCodeText)})});
  return b;
}
const FieldBlock& InformationEv() {
  // Shows voltage through Scaled10, current as signed hundredths and power as a signed word.
  static const FieldBlock b("EV Info...", {"Group_Information_EV"},
                            {Read(4, 1811, 3,
                                  {Cell(0, "Label_EVInformation_Volt", Fmt::Scaled10, " V"),
                                   Own(1, "Label_EVInformation_Curr", SignedHundredthsText, " A"),
                                   Cell(2, "Label_EVInformation_Power", Fmt::S16, " W")})});
  return b;
}
// Any m other than 1 gives module 2. Both statics are built on the first call, whichever module is
// asked for.
const FieldBlock& Module(int m) {
  static const FieldBlock one("BTM1...", {"Group_BT_Module1"}, BatteryModule(1));
  static const FieldBlock two("BTM2...", {"Group_BT_Module2"}, BatteryModule(2));
  return m == 1 ? one : two;
}
const FieldBlock& Kz60() {
  // Takes the serial from 8 holding registers and the firmware from two input registers. It then
  // reads a 26-word status window, of which eight words are shown.
  static const FieldBlock b("KZ60...", {"Group_Kz60Info"},
                            {Read(3, 24832, 8, {Own(0, "Label_KZ60_SN", SerialText)}),
                             Read(4, 1044, 2, {Own(0, "Label_KZ60_FwVersion", VersionText), Own(1, "Label_KZ60_FwDate", DateCodeText)}),
                             Read(4, 31026, 26,
                                  {Cell(0, "Label_KZ60_WarnFlags", Fmt::U16),
                                   Cell(1, "Label_KZ60_AlarmFlags", Fmt::U16),
                                   Cell(2, "Label_KZ60_ErrorFlags", Fmt::U16),
                                   Cell(17, "Label_KZ60_SOC", Fmt::U16),
                                   Cell(18, "Label_KZ60_SOH", Fmt::U16),
                                   Cell(20, "Label_KZ60_TotalVolt", Fmt::U16),
                                   Cell(24, "Label_KZ60_MaxCellVolt", Fmt::U16),
                                   Cell(25, "Label_KZ60_MinCellVolt", Fmt::U16)})});
  return b;
}
constexpr int32_t kSlaveDcbOffset = 128;
// Both blocks are built on the first call, whichever one is asked for.
const FieldBlock& Dcb(bool slave) {
  static const FieldBlock master("M_DCB...", {"Group_MasterDCB"}, DcBattery("MasterDCB", 0));
  static const FieldBlock other("S_DCB...", {"Group_SlaveDCB"}, DcBattery("SlaveDCB", kSlaveDcbOffset));
  return slave ? other : master;
}
const FieldBlock& PowerMeter() {
  // Takes the serial from seven holding registers, which is 14 data bytes before filtering.
  static const FieldBlock b("Meter...", {"Group_PowerMeterInfo"},
                            {Read(3, 3072, 7, {Own(0, "Label_PowerMeter_SN", SerialText)}),
                             Read(4, 258, 2,
                                  {Own(0, "Label_PowerMeter_FW_Version", VersionText),
                                   Own(1, "Label_PowerMeter_FW_Date", DateCodeText)})});
  return b;
}

}  // namespace

std::string DeviceVersionText(uint16_t word) {
  // The high byte is the major number, and the low byte is split into tens and units. 0x0117 gives
  // 1 and 23, so V1.23. A low byte above 99 gives three digits, so 0x01FF gives V1.255.
  const int lo = word & 0xFF;
  return "V" + IntText(word >> 8) + "." + IntText(lo / 10) + IntText(lo % 10);
}

std::string DeviceDateCodeText(uint16_t word) {
  // Uses the same split: 0x1507 gives year 21 and week 07, and a low byte below 10 still keeps its
  // leading zero.
  const int lo = word & 0xFF;
  return "Y" + IntText(word >> 8) + "W" + IntText(lo / 10) + IntText(lo % 10);
}

std::string DeviceSerialText(const std::vector<uint8_t>& bytes) {
  std::string s;
  // Bytes outside 0x30-0x5A are dropped, not replaced. This covers zero padding, spaces and
  // lower-case letters, so "AB 12" comes out as AB12.
  for (uint8_t b : bytes)
    if (b >= 0x30 && b <= 0x5A) s.push_back(static_cast<char>(b));
  return s;
}

std::string DeviceTemperatureText(uint16_t word) {
  // The word is taken as signed, so 0xFFF6 is -10 tenths.
  return FormatDeci(static_cast<int16_t>(word)) + " \u00B0C";
}

const std::vector<RecordTable>& RecordTables() {
  // This order is the pass order and also sets the index each Read wrapper passes to RecordBlock.
  // The thermal table is at index 6, although its place in the register map is 0.
  static const std::vector<RecordTable> t = {
      {"ReadMaxInputOccurTime1", "Group_MaxInputOccurTime1", "Max Occ1...", 45312, 36, false, InputOccurLabels(1),
       &ReadMaxInputOccurTime1},
      {"ReadMaxInputOccurTime2", "Group_MaxInputOccurTime2", "Max Occ2...", 45348, 36, false, InputOccurLabels(7),
       &ReadMaxInputOccurTime2},
      {"ReadMaxOutputOccurTime", "Group_MaxOutputOccurTime", "Max Occ...", 49280, 28, false, OutputOccurLabels(),
       &ReadMaxOutputOccurTime},
      Derating("ReadDeratingRecordsOPV", "Group_DeratingRecordsOPV", "D_OPV...", 1, "OPV", &ReadDeratingRecordsOPV),
      Derating("ReadDeratingRecordsVin", "Group_DeratingRecordsVin", "D_Vin...", 2, "Vin", &ReadDeratingRecordsVin),
      Derating("ReadDeratingRecordsOPVLo", "Group_DeratingRecordsOPVLo", "OPVLo...", 3, "OPVLo",
               &ReadDeratingRecordsOPVLo),
      Derating("ReadDeratingRecordsThermal", "Group_DeratingRecordsThermal", "D_Thermal...", 0, "Thermal",
               &ReadDeratingRecordsThermal),
      Derating("ReadDeratingRecordsPM", "Group_DeratingRecordsPM", "D_PM...", 4, "PM", &ReadDeratingRecordsPM),
      Derating("ReadDeratingRecordsPF", "Group_DeratingRecordsPF", "D_PF...", 5, "PF", &ReadDeratingRecordsPF),
      Derating("ReadDeratingRecordsRampUp", "Group_DeratingRecordsRampUp", "D_Ramp...", 6, "RampUp",
               &ReadDeratingRecordsRampUp),
      Derating("ReadDeratingRecordsOthers", "Group_DeratingRecordsOthers", "D_Others...", 7, "Others",
               &ReadDeratingRecordsOthers),
  };
  return t;
}

std::string DeratingLabel(const RecordTable& t, int r, bool duration) {
  // Labels.at(0) is the table's X, so the duration of record 3 in the OPV table is
  // Label_RecordsOPVAddUp03. at throws if Labels is empty.
  return "Label_Records" + t.Labels.at(0) + (duration ? "AddUp" : "Start") + Two(r);
}

// Each index is the table's position in RecordTables().
int ReadMaxInputOccurTime1(WindowContext& ctx, uint8_t stop) { return RecordBlock(0).Run(ctx, stop); }
int ReadMaxInputOccurTime2(WindowContext& ctx, uint8_t stop) { return RecordBlock(1).Run(ctx, stop); }
int ReadMaxOutputOccurTime(WindowContext& ctx, uint8_t stop) { return RecordBlock(2).Run(ctx, stop); }
int ReadDeratingRecordsOPV(WindowContext& ctx, uint8_t stop) { return RecordBlock(3).Run(ctx, stop); }
int ReadDeratingRecordsVin(WindowContext& ctx, uint8_t stop) { return RecordBlock(4).Run(ctx, stop); }
int ReadDeratingRecordsOPVLo(WindowContext& ctx, uint8_t stop) { return RecordBlock(5).Run(ctx, stop); }
int ReadDeratingRecordsThermal(WindowContext& ctx, uint8_t stop) { return RecordBlock(6).Run(ctx, stop); }
int ReadDeratingRecordsPM(WindowContext& ctx, uint8_t stop) { return RecordBlock(7).Run(ctx, stop); }
int ReadDeratingRecordsPF(WindowContext& ctx, uint8_t stop) { return RecordBlock(8).Run(ctx, stop); }
int ReadDeratingRecordsRampUp(WindowContext& ctx, uint8_t stop) { return RecordBlock(9).Run(ctx, stop); }
int ReadDeratingRecordsOthers(WindowContext& ctx, uint8_t stop) { return RecordBlock(10).Run(ctx, stop); }

int ReadVersion_BTDD(WindowContext& ctx, uint8_t stop) { return VersionBtdd().Run(ctx, stop); }
int ReadVersion_EV(WindowContext& ctx, uint8_t stop) { return VersionEv().Run(ctx, stop); }
int ReadInformation_EV(WindowContext& ctx, uint8_t stop) { return InformationEv().Run(ctx, stop); }
int ReadBT_Module1(WindowContext& ctx, uint8_t stop) { return Module(1).Run(ctx, stop); }
int ReadBT_Module2(WindowContext& ctx, uint8_t stop) { return Module(2).Run(ctx, stop); }
int ReadKz60Info(WindowContext& ctx, uint8_t stop) { return Kz60().Run(ctx, stop); }
int ReadMasterDCB(WindowContext& ctx, uint8_t stop) { return Dcb(false).Run(ctx, stop); }
int ReadSlaveDCB(WindowContext& ctx, uint8_t stop) { return Dcb(true).Run(ctx, stop); }
int ReadPowerMeterInfo(WindowContext& ctx, uint8_t stop) { return PowerMeter().Run(ctx, stop); }

void BindRecordBlocks(vcl::TForm& form) {
  // Binds the eleven record blocks, then nine device blocks. Module(2) and Dcb(true) are blocks of
  // their own, distinct from Module(1) and Dcb(false).
  for (size_t i = 0; i < RecordTables().size(); ++i) RecordBlock(i).Bind(form);
  for (const FieldBlock* b : {&VersionBtdd(), &VersionEv(), &InformationEv(), &Module(1), &Module(2), &Kz60(),
                              &Dcb(false), &Dcb(true), &PowerMeter()})
    b->Bind(form);
}
