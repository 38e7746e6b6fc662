/*
 * Defines the shared data-log and setting-file state; everything starts empty or off.
 */
#include "common/ProgramPaths.h"

std::string DataLogFilePath;
std::string SettingFilePath;
bool DataLogActive = false;
int32_t DataLogRowCount = 0;
