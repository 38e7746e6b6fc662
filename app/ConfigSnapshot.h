#pragma once
// Configuration snapshots (the settings of each listed inverter, read by the rows of the model
// table profile/ConfigModel.csv, into ConfigLog/Config_ID<id>.csv) and the upload of such a file
// back to every listed inverter, with the executor steps of both commands.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileHelpers.h"

class Modbus;
struct WindowContext;

// Where profile/ConfigModel.csv and ConfigLog/ are found (ending in '/'); empty means the
// executable's folder, whatever the base folder is. Tests point it at a folder of their own.
extern std::string ConfigFilesFolder;
// That folder, ending in '/' (the base of profile/, ConfigLog/ and DataLog/).
std::string ProgramFilesFolder();

// One row of the model table, in model order.
struct ConfigArch {
  std::string Name;
  std::string Address;  // the register number as the model writes it
  std::string Text;     // written in the value column when the address is not a register
};

// The line rule of the model table and of upload files: fields split at commas; outside double
// quotes a blank or control character (1 to 32) also ends a field; blanks around a field are
// skipped; a quoted field keeps commas and blanks, "" inside stands for one quote. A trailing
// comma gives a last, empty field. A line without any field gives none.
std::vector<std::string> SplitConfigLine(std::string_view line);
// A field as the line rule reads it back: quoted when it holds a comma, a quote, a blank or a
// control character, else as it is.
std::string QuoteConfigField(const std::string& field);

// The model's rows from the file; false when it cannot be read.
bool ReadConfigModel(const std::string& path, std::vector<ConfigArch>& rows);

// How one line of an upload file is taken.
struct UploadLine {
  enum class Kind { Skipped, Setting, Refused };
  Kind What = Kind::Skipped;
  std::string Name;
  int32_t Register = 0;  // 1 to 65536
  uint16_t Word = 0;     // what is written: the value's low 16 bits, or the masked-bit word
  bool Masked = false;   // "b..." value: the word's bit decides, TestBitSpec judges the match
  std::string Reason;    // why a line was refused
};
// Lines with fewer than three fields, or whose register field is empty, not a number or outside
// 1 to 65536, are skipped (headings, non-register rows). Otherwise the value must be a number
// from -32768 to 65535 or a masked-bit word "b<n>" with n from 0 to 65535 naming a bit in 0-14.
UploadLine CheckUploadLine(const std::vector<std::string>& fields);

// out := <folder>ConfigLog/Config_ID<id>.csv, the folder made first when missing. Always 0.
int MakeConfigLogPath(std::string& path, int32_t inverterId);
// The snapshot of the inverter CurrentSlaveId addresses, into `path` (replaced). 0 when the file
// is complete; 1 when the model is missing, the file cannot be made or the transport failed.
int SaveConfigSnapshot(const std::string& path, Modbus& link);
// Applies the file's settings to every inverter of the list, writing only where the register
// differs and reading each back after 100 ms. The whole file is checked first; a refused line
// writes nothing. 0 after "Done"; 1 when the file could not be read, a line was refused, or the
// upload stopped (each with its message).
int UploadSettingsFile(Modbus& link, const FoundIdList& ids, const std::string& path);

// The executor steps of 420 (a snapshot of every listed inverter) and 421 (upload of a chosen file).
int ExecuteSaveGridSet(WindowContext& ctx);
int ExecuteOpenGridSet(WindowContext& ctx);
