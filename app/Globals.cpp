/*
 * Creation makes the engine only when it is missing; destruction nulls the pointer so it can be
 * made again.
 */
#include "app/Globals.h"

std::string BaseFolderAtStart;
upgradeTool* UpgradeEngine = nullptr;

void CreateProgramObjects() {
  if (!UpgradeEngine) UpgradeEngine = new upgradeTool();
}

void DestroyProgramObjects() {
  delete UpgradeEngine;
  UpgradeEngine = nullptr;
}
