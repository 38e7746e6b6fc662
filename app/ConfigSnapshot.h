#pragma once
// Configuration snapshots (the settings of each listed inverter, read by the rows of the model
// table profile/ConfigModel.csv, into ConfigLog/Config_ID<id>.csv) and the upload of such a file
// back to every listed inverter, with the executor steps of both commands.
#include <cstdint>
#include <string>

#include "common/FileHelpers.h"
#include "datafiles/ConfigFile.h"

class Modbus;
struct WindowContext;

// Where profile/ConfigModel.csv and ConfigLog/ are found (ending in '/'); empty means the
// executable's folder, whatever the base folder is. Tests point it at a folder of their own.
extern std::string ConfigFilesFolder;
// That folder, ending in '/' (the base of profile/, ConfigLog/ and DataLog/).
std::string ProgramFilesFolder();

// out := <folder>ConfigLog/Config_ID<id>.csv, the folder made first when missing. Always 0.
int MakeConfigLogPath(std::string& path, int32_t inverterId);
// Why a snapshot ended with 1.
enum class SnapshotFailure { None, NoModel, File, FileInUse, Inverter };
// The snapshot of the inverter CurrentSlaveId addresses, written beside `path` and moved into its
// place only when the run succeeded (see NewFile); each row reaches the file before the next read.
// 0 then; 1 when the model is missing, the file cannot be made or written (a message names it and
// the system's reason), the transport failed or no register read got a valid reply (the earlier
// file is left as it was, what was read stays in IncompleteFilePath(path), and a message says why
// and names both). `why`, when given, receives the cause.
int SaveConfigSnapshot(const std::string& path, Modbus& link, SnapshotFailure* why = nullptr);
// Applies the file's settings to every inverter of the list, writing only where the register
// differs and reading each back after 100 ms. The whole file is checked first; a refused line
// writes nothing. 0 after "Done", which means every setting line reached every listed inverter;
// 1 when the file could not be read, held no setting, no inverter is listed, a line was refused,
// or the upload stopped (each with its message).
int UploadSettingsFile(Modbus& link, const FoundIdList& ids, const std::string& path);

// The executor steps of 420 (a snapshot of every listed inverter) and 421 (upload of a chosen file).
int ExecuteSaveGridSet(WindowContext& ctx);
int ExecuteOpenGridSet(WindowContext& ctx);
