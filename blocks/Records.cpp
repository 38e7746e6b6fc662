#include "blocks/Records.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "blocks/BlockContract.h"
#include "common/Format.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::NoScratch;

namespace {

// How one word (or, for a serial, the whole reply) becomes a label's text.
enum class Show {
  Time,         // this word and the next: seconds since 1970, low word first
  Seconds,      // the number and " sec", empty for 0
  Int,          // "%i" of the word
  S16,          // "%hd" of the word
  Deci,         // word x 0.1, one decimal
  Scaled10,     // word / 10, one decimal
  Centi,        // signed word x 0.01, two decimals
  Scaled100,    // signed word / 100, two decimals
  Version,
  DateCode,
  Serial,       // every data byte of the reply
  Temperature,  // signed tenths and " °C"
};

struct Cell {
  int Word;
  std::string Label;
  Show As;
  const char* Suffix = "";
};

struct Read {
  int Function;
  int32_t Register;
  int32_t Count;
  std::vector<Cell> Cells;
  bool OnlyAfterValid = false;  // sent only when the read before it was usable
};

using Reads = std::vector<Read>;

std::string IntText(int32_t v) {
  char t[16];
  std::snprintf(t, sizeof t, "%i", v);
  return t;
}

std::string CellText(const BlockCall& call, const Read& read, const Cell& c) {
  const int w = c.Word;
  switch (c.As) {
    case Show::Time:
      return FormatUtcTime(call.Byte(2 * w), call.Byte(2 * w + 1), call.Byte(2 * w + 2), call.Byte(2 * w + 3), 0);
    case Show::Seconds:
      return NumberWithSuffix(call.Word(w), c.Suffix);
    case Show::Int:
      return IntText(call.Word(w)) + c.Suffix;
    case Show::S16: {
      char t[16];
      std::snprintf(t, sizeof t, "%hd", call.S16(w));
      return std::string(t) + c.Suffix;
    }
    case Show::Deci:
      return FormatDeci(call.Word(w)) + c.Suffix;
    case Show::Scaled10:
      return FormatScaled(call.Word(w), 10) + c.Suffix;
    case Show::Centi:
      return FormatCenti(call.S16(w)) + c.Suffix;
    case Show::Scaled100:
      return FormatScaled(call.S16(w), 100) + c.Suffix;
    case Show::Version:
      return DeviceVersionText(call.Word(w));
    case Show::DateCode:
      return DeviceDateCodeText(call.Word(w));
    case Show::Serial: {
      std::vector<uint8_t> bytes;
      for (int b = 0; b < 2 * read.Count; ++b) bytes.push_back(call.Byte(b));
      return DeviceSerialText(bytes);
    }
    case Show::Temperature:
      return DeviceTemperatureText(call.Word(w));
  }
  return {};
}

// The labels of every read, bound once per form.
struct TableUi {
  std::shared_ptr<const Reads> Table;
  std::vector<std::vector<vcl::TLabel*>> Labels;
};

Decoded Fill(BlockCall& call, TableUi& ui, NoScratch&) {
  const auto i = static_cast<size_t>(call.Row.Index);
  const Read& read = (*ui.Table)[i];
  for (size_t c = 0; c < read.Cells.size(); ++c) ui.Labels[i][c]->Caption = CellText(call, read, read.Cells[c]);
  return Decoded::Next;
}

using TableBlock = blocks::RegisterBlock<TableUi>;

std::unique_ptr<TableBlock> MakeBlock(const char* status, const char* group, Reads reads) {
  auto table = std::make_shared<const Reads>(std::move(reads));
  std::vector<blocks::RowGroup<TableUi>> rows;
  for (const Read& r : *table) {
    TableBlock::Row row{r.Function, r.Register, r.Count, &Fill};
    if (r.OnlyAfterValid) row.When = &blocks::AfterValidRead<TableUi, NoScratch>;
    rows.emplace_back(row);
  }
  return std::make_unique<TableBlock>(status, std::vector<const char*>{group}, std::move(rows), nullptr,
                                      [table](vcl::TForm& form) {
                                        TableUi ui{table, {}};
                                        for (const Read& r : *table) {
                                          ui.Labels.emplace_back();
                                          for (const Cell& c : r.Cells)
                                            ui.Labels.back().push_back(form.Bind<vcl::TLabel>(c.Label));
                                        }
                                        return ui;
                                      });
}

// ---- maximum-value occurrence times and derating records ----

std::string Two(int n) {
  char t[8];
  std::snprintf(t, sizeof t, "%02d", n);
  return t;
}

std::vector<std::string> OutputOccurLabels() {
  std::vector<std::string> l;
  for (int phase = 1; phase <= 3; ++phase)
    for (const char* q : {"Vac", "Iac", "Pac", "Fac"}) l.push_back("Label_MaxOccurTime" + IntText(phase) + "_" + q);
  l.push_back("Label_MaxOccurTimeDSP_MaxFac");
  l.push_back("Label_MaxOccurTimeDSP_MinFac");
  return l;
}

std::vector<std::string> InputOccurLabels(int firstInput) {
  std::vector<std::string> l;
  for (int n = firstInput; n < firstInput + 6; ++n)
    for (const char* q : {"Vdc", "Idc", "Pdc"}) l.push_back(std::string("Label_MaxOccurTime_") + q + IntText(n));
  return l;
}

constexpr int kRecords = 12;
constexpr int32_t kDeratingFirst = 21056, kDeratingStride = 64, kDeratingWords = 3 * kRecords;

// A derating table by its place in the register map (0 thermal ... 7 others).
RecordTable Derating(const char* call, const char* group, const char* status, int place, const char* x,
                     int (*read)(WindowContext&, uint8_t)) {
  return {call, group, status, kDeratingFirst + kDeratingStride * place, kDeratingWords, true, {x}, read};
}

Reads ReadsOf(const RecordTable& t) {
  Read r{4, t.First, t.Count, {}};
  if (t.Derating) {
    for (int rec = 1; rec <= kRecords; ++rec) r.Cells.push_back({3 * (rec - 1), DeratingLabel(t, rec, false), Show::Time});
    for (int rec = 1; rec <= kRecords; ++rec)
      r.Cells.push_back({3 * (rec - 1) + 2, DeratingLabel(t, rec, true), Show::Seconds, " sec"});
  } else {
    for (size_t k = 0; k < t.Labels.size(); ++k) r.Cells.push_back({2 * static_cast<int>(k), t.Labels[k], Show::Time});
  }
  return {r};
}

const TableBlock& RecordBlock(size_t i) {
  static const std::vector<std::unique_ptr<TableBlock>> blocks = [] {
    std::vector<std::unique_ptr<TableBlock>> b;
    for (const RecordTable& t : RecordTables()) b.push_back(MakeBlock(t.Status, t.Group, ReadsOf(t)));
    return b;
  }();
  return *blocks[i];
}

// ---- attached devices ----

Reads BatteryModule(int m) {
  const std::string p = "Label_BTM" + IntText(m) + "_";
  const int32_t off = 16 * (m - 1);
  return {{4, 1600 + off, 14,
           {{0, p + "Status", Show::Int},
            {1, p + "Alarm", Show::Int},
            {2, p + "Error", Show::Int},
            {3, p + "SOC", Show::Deci, " %"},
            {4, p + "SOH", Show::Deci, " %"},
            {5, p + "MaxVolt", Show::Int, " mV"},
            {6, p + "MinVolt", Show::Int, " mV"},
            {7, p + "Current", Show::Centi, " A"},
            {8, p + "MaxT", Show::Temperature},
            {9, p + "MinT", Show::Temperature},
            {12, p + "InputCap", Show::Int, "kWh"},
            {13, p + "OutputCap", Show::Int, "kWh"}}},
          // Module 2 asks for its serial only after a usable first reply; module 1 always does.
          {4, 1666 + off, 8, {{0, p + "SN", Show::Serial}}, m == 2}};
}

Reads DcBattery(const std::string& who, int32_t off) {
  const std::string p = "Label_" + who + "_";
  return {{4, 35209 + off, 8, {{0, p + "BarcodeLabel", Show::Serial}}},
          {4, 35122 + off, 3, {{0, p + "WarnFlags", Show::Int}, {1, p + "AlarmFlags", Show::Int}, {2, p + "ErrorFlags", Show::Int}}},
          {4, 35139 + off, 22,
           {{0, p + "SOC", Show::Int},
            {1, p + "SOH", Show::Int},
            {2, p + "CycleCount", Show::Int},
            {3, p + "DCBVolt", Show::Int},
            {7, p + "MaxCellVolt", Show::Int},
            {8, p + "MinCellVolt", Show::Int},
            {14, p + "MaxCellTemper", Show::Int},
            {15, p + "MinCellTemper", Show::Int},
            {21, p + "OutputCapacity", Show::Int}}}};
}

const TableBlock& VersionBtdd() {
  static const auto b = MakeBlock("DD Ver...", "Group_Version_BTDD",
                                  {{4, 1792, 4,
                                    {{0, "Label_BTVersion_DD1", Show::Version},
                                     {1, "Label_BTDate_DD1", Show::DateCode},
                                     {2, "Label_BTVersion_DD2", Show::Version},
                                     {3, "Label_BTDate_DD2", Show::DateCode}}}});
  return *b;
}
const TableBlock& VersionEv() {
  static const auto b = MakeBlock(
      "EV Ver...", "Group_Version_EV",
      {{4, 1808, 2, {{0, "Label_Version_EV", Show::Version}, {1, "Label_Date_EV", Show::DateCode}}}});
  return *b;
}
const TableBlock& InformationEv() {
  static const auto b = MakeBlock("EV Info...", "Group_Information_EV",
                                  {{4, 1811, 3,
                                    {{0, "Label_EVInformation_Volt", Show::Scaled10, " V"},
                                     {1, "Label_EVInformation_Curr", Show::Scaled100, " A"},
                                     {2, "Label_EVInformation_Power", Show::S16, " W"}}}});
  return *b;
}
const TableBlock& Module(int m) {
  static const auto one = MakeBlock("BTM1...", "Group_BT_Module1", BatteryModule(1));
  static const auto two = MakeBlock("BTM2...", "Group_BT_Module2", BatteryModule(2));
  return m == 1 ? *one : *two;
}
const TableBlock& Kz60() {
  static const auto b = MakeBlock("KZ60...", "Group_Kz60Info",
                                  {{3, 24832, 8, {{0, "Label_KZ60_SN", Show::Serial}}},
                                   {4, 1044, 2, {{0, "Label_KZ60_FwVersion", Show::Version}, {1, "Label_KZ60_FwDate", Show::DateCode}}},
                                   {4, 31026, 26,
                                    {{0, "Label_KZ60_WarnFlags", Show::Int},
                                     {1, "Label_KZ60_AlarmFlags", Show::Int},
                                     {2, "Label_KZ60_ErrorFlags", Show::Int},
                                     {17, "Label_KZ60_SOC", Show::Int},
                                     {18, "Label_KZ60_SOH", Show::Int},
                                     {20, "Label_KZ60_TotalVolt", Show::Int},
                                     {24, "Label_KZ60_MaxCellVolt", Show::Int},
                                     {25, "Label_KZ60_MinCellVolt", Show::Int}}}});
  return *b;
}
constexpr int32_t kSlaveDcbOffset = 128;
const TableBlock& Dcb(bool slave) {
  static const auto master = MakeBlock("M_DCB...", "Group_MasterDCB", DcBattery("MasterDCB", 0));
  static const auto other = MakeBlock("S_DCB...", "Group_SlaveDCB", DcBattery("SlaveDCB", kSlaveDcbOffset));
  return slave ? *other : *master;
}
const TableBlock& PowerMeter() {
  static const auto b = MakeBlock("Meter...", "Group_PowerMeterInfo",
                                  {{3, 3072, 7, {{0, "Label_PowerMeter_SN", Show::Serial}}},
                                   {4, 258, 2,
                                    {{0, "Label_PowerMeter_FW_Version", Show::Version},
                                     {1, "Label_PowerMeter_FW_Date", Show::DateCode}}}});
  return *b;
}

}  // namespace

std::string DeviceVersionText(uint16_t word) {
  const int lo = word & 0xFF;
  return "V" + IntText(word >> 8) + "." + IntText(lo / 10) + IntText(lo % 10);
}

std::string DeviceDateCodeText(uint16_t word) {
  const int lo = word & 0xFF;
  return "Y" + IntText(word >> 8) + "W" + IntText(lo / 10) + IntText(lo % 10);
}

std::string DeviceSerialText(const std::vector<uint8_t>& bytes) {
  std::string s;
  for (uint8_t b : bytes)
    if (b >= 0x30 && b <= 0x5A) s.push_back(static_cast<char>(b));
  return s;
}

std::string DeviceTemperatureText(uint16_t word) {
  return FormatDeci(static_cast<int16_t>(word)) + " \u00B0C";
}

const std::vector<RecordTable>& RecordTables() {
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
  return "Label_Records" + t.Labels.at(0) + (duration ? "AddUp" : "Start") + Two(r);
}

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
  for (size_t i = 0; i < RecordTables().size(); ++i) RecordBlock(i).Bind(form);
  for (const TableBlock* b : {&VersionBtdd(), &VersionEv(), &InformationEv(), &Module(1), &Module(2), &Kz60(),
                              &Dcb(false), &Dcb(true), &PowerMeter()})
    b->Bind(form);
}
