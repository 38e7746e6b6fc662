#pragma once
// Program-wide objects: made once at start-up, before any form, and kept until the process ends.
#include <cstdint>
#include <string>

#include "upgrade/UpgradeEngine.h"

// The path of the current data-log file; empty until data logging starts.
extern std::string DataLogFilePath;
// The INI file the next profile, layout or state-file reader or writer works on; callers set it first.
extern std::string SettingFilePath;
// Data logging on, and the rows written to the data-log file so far.
extern bool DataLogActive;
extern int32_t DataLogRowCount;
// The base folder chosen at start: the executable's folder unless another was named ('/' separators,
// no trailing one). The window takes it as its BaseFolder when first shown.
extern std::string BaseFolderAtStart;
// The one firmware-upgrade engine.
extern upgradeTool* UpgradeEngine;

// Makes the program-wide objects (again only when they are missing); the event-text tables are
// constants and need no step here.
void CreateProgramObjects();
// Frees them at the very end, after every form is gone.
void DestroyProgramObjects();
