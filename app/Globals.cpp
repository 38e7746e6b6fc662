#include "app/Globals.h"

std::string DataLogFilePath;
std::string SettingFilePath;
bool DataLogActive = false;
int32_t DataLogRowCount = 0;
std::string BaseFolderAtStart;
upgradeTool* UpgradeEngine = nullptr;

void CreateProgramObjects() {
  if (!UpgradeEngine) UpgradeEngine = new upgradeTool();
}

void DestroyProgramObjects() {
  delete UpgradeEngine;
  UpgradeEngine = nullptr;
}
