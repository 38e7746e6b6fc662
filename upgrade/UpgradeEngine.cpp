#include "upgrade/UpgradeEngine.h"

void upgradeTool::OnDropFiles(vcl::TForm* form, const std::vector<std::string>& files) {
  (void)form;
  DroppedFiles = files;
  ++DropCount;
}
