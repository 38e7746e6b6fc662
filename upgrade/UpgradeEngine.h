#pragma once
// The firmware-upgrade engine: one object for the whole run (UpgradeEngine), made at start-up
// before any form. For now it takes the files dropped on the main window; loading images and
// talking to bootloaders build on it.
#include <string>
#include <vector>

namespace vcl {
class TForm;
}

class upgradeTool {
 public:
  upgradeTool() = default;
  upgradeTool(const upgradeTool&) = delete;
  upgradeTool& operator=(const upgradeTool&) = delete;

  // Files dropped on `form`, names in full and as given (never passed through a shell).
  void OnDropFiles(vcl::TForm* form, const std::vector<std::string>& files);

  // The names of the last drop and how many drops arrived in this run.
  std::vector<std::string> DroppedFiles;
  int DropCount = 0;
};
