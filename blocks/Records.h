#pragma once
// The inverter's maximum-value occurrence times and derating records, and the devices behind it:
// battery DC-DC converters, EV charger, battery modules, KZ60 pack, DC batteries and the power meter.
#include <cstdint>
#include <string>
#include <vector>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

int ReadMaxOutputOccurTime(WindowContext& ctx, uint8_t stop);
int ReadMaxInputOccurTime1(WindowContext& ctx, uint8_t stop);
int ReadMaxInputOccurTime2(WindowContext& ctx, uint8_t stop);
int ReadDeratingRecordsOPV(WindowContext& ctx, uint8_t stop);
int ReadDeratingRecordsVin(WindowContext& ctx, uint8_t stop);
int ReadDeratingRecordsOPVLo(WindowContext& ctx, uint8_t stop);
int ReadDeratingRecordsThermal(WindowContext& ctx, uint8_t stop);
int ReadDeratingRecordsPM(WindowContext& ctx, uint8_t stop);
int ReadDeratingRecordsPF(WindowContext& ctx, uint8_t stop);
int ReadDeratingRecordsRampUp(WindowContext& ctx, uint8_t stop);
int ReadDeratingRecordsOthers(WindowContext& ctx, uint8_t stop);

int ReadVersion_BTDD(WindowContext& ctx, uint8_t stop);
int ReadVersion_EV(WindowContext& ctx, uint8_t stop);
int ReadInformation_EV(WindowContext& ctx, uint8_t stop);
int ReadBT_Module1(WindowContext& ctx, uint8_t stop);
int ReadBT_Module2(WindowContext& ctx, uint8_t stop);
int ReadKz60Info(WindowContext& ctx, uint8_t stop);
int ReadMasterDCB(WindowContext& ctx, uint8_t stop);
int ReadSlaveDCB(WindowContext& ctx, uint8_t stop);
int ReadPowerMeterInfo(WindowContext& ctx, uint8_t stop);

// The texts of the device pages.
std::string DeviceVersionText(uint16_t word);   // "V1.23" from 0x0117
std::string DeviceDateCodeText(uint16_t word);  // "Y21W07" from 0x1507
// Only the bytes 0x30-0x5A (digits, upper-case letters and the signs between them) are kept.
std::string DeviceSerialText(const std::vector<uint8_t>& bytes);
std::string DeviceTemperatureText(uint16_t word);  // tenths of the signed word, " °C"

// One record table as the form and the test inverter lay it out.
struct RecordTable {
  const char* Call;
  const char* Group;
  const char* Status;
  int32_t First;  // first input register
  int32_t Count;
  bool Derating;  // records of three words, else times of two
  // Occurrence tables: the label of time k. Derating tables: X of Label_Records<X>Start01.
  std::vector<std::string> Labels;
  int (*Read)(WindowContext&, uint8_t);
};
// The eleven tables in pass order.
const std::vector<RecordTable>& RecordTables();
// Label of record r (1-12) of a derating table: its start time or its duration.
std::string DeratingLabel(const RecordTable& t, int r, bool duration);

void BindRecordBlocks(vcl::TForm& form);
