#include "datafiles/NewFile.h"

#include <cstdio>
#include <filesystem>

std::string IncompleteFilePath(const std::string& path) {
  const std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + "_incomplete" + p.extension().string())).string();
}

bool ReplaceWithNewFile(const std::string& newPath, const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;  // rename would take an empty folder's place
  return std::rename(newPath.c_str(), path.c_str()) == 0;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

std::string FailedRunMessage(const std::string& what, const std::string& kept, const std::string& path,
                             bool earlierExisted) {
  std::string text = what + " did not complete: what it gathered is in \u201C" + kept + "\u201D; ";
  if (earlierExisted) return text + "the earlier \u201C" + path + "\u201D is unchanged.";
  return text + "there was no earlier \u201C" + path + "\u201D.";
}
