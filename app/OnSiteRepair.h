#pragma once
// The on-site repair file: one record of the connected unit appended to the shared
// ConfigLog/OnSiteRepair.csv, and the executor step of its command.
#include <cstdint>
#include <string>

class Modbus;
struct WindowContext;
namespace vcl { class TForm; }

// <folder>ConfigLog/OnSiteRepair.csv, the folder made first when missing.
std::string MakeOnSiteRepairPath();
// Appends the record (the header first when the file is missing or empty). The record is built
// whole before anything is written, so a failed date read leaves no half line. 0 when appended;
// 1 when the file cannot be opened or the date request failed at the transport level (then
// *noAnswer is set, when given).
int WriteOnSiteRepairLog(vcl::TForm& form, int32_t phaseCount, const std::string& path, Modbus& link,
                         bool* noAnswer = nullptr);

// The executor step of 440: the record, then "Done", or a message naming what failed.
int ExecuteOnSiteRepair(WindowContext& ctx);
