#pragma once
// Program-wide objects: made once at start-up, before any form, and kept until the process ends.
#include <cstdint>
#include <string>

#include "common/ProgramPaths.h"
#include "upgrade/UpgradeEngine.h"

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
