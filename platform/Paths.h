#pragma once
// Where the program and its per-user files live.
#include <string>

namespace platform {

// Folder of the running executable, ending in '/'; empty when it cannot be read.
std::string ExecutableFolder();
// $XDG_CACHE_HOME (or ~/.cache) + "helvion/", ending in '/'; empty when there is no home.
// The folder is not created here.
std::string UserCacheFolder();
// A Windows-style path with '/' for every '\'; case and spelling are kept as they are.
std::string ToPosixPath(const std::string& windowsStylePath);

}  // namespace platform
