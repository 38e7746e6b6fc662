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

// The path itself when something is there; otherwise, when each missing file or folder name of it
// matches one entry of its folder without regard to ASCII letter case ("Profile/monitorset3.zrv"
// for "profile/MonitorSet3.ZRV", as a copy from Windows may spell it), that entry's path; otherwise
// the path unchanged. Among several such entries the first by name is taken.
std::string FindPathIgnoringCase(const std::string& path);

}  // namespace platform
