#pragma once
// Starting other programs: the desktop's open action, and the program's own restart.
#include <string>
#include <vector>

namespace platform {

// Opens a document with the desktop's default application ("xdg-open", or the program
// named by $HELVION_OPEN_COMMAND). The path is passed as one argument, never through a
// shell. False when the path is empty or the opener cannot be started; what the opener
// does with the file afterwards is not awaited.
bool ShellOpen(const std::string& path);

// Starts this program's own executable again with `args` (not counting argv[0]), in a
// session of its own, and returns at once. Release the single-instance lock before, or
// the new instance will find the old one still running. False when it cannot be started.
bool RelaunchSelf(const std::vector<std::string>& args);

}  // namespace platform
