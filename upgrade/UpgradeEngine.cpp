/*
 * Records the files of each drop on the engine, and picks from a drop its first file when that
 * name ends in "hex".
 */
#include "upgrade/UpgradeEngine.h"

void upgradeTool::OnDropFiles(vcl::TForm* form, const std::vector<std::string>& files) {
  (void)form;
  DroppedFiles = files;
  ++DropCount;
}

std::string DroppedHexName(const std::vector<std::string>& files) {
  if (files.empty()) return {};
  const std::string& name = files.front();
  if (name.size() < 3) return {};
  std::string tail = name.substr(name.size() - 3);
  // Only ASCII capitals are lowered, so "a.HEX" and "a.Hex" both pass.
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == "hex" ? name : std::string();
}
