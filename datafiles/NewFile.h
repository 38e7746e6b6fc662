#pragma once
// A file that a run rewrites whole (a quarter-hour log, a configuration snapshot) is written under
// a name of its own beside it and takes the file's place only when the run succeeded, so a run
// that fails never destroys a complete file; what it gathered stays under that other name.
#include <string>

// "<folder>/<stem>_incomplete<extension>" for "<folder>/<stem><extension>".
std::string IncompleteFilePath(const std::string& path);
// Moves the new file over the earlier one in one step; false (both left as they are) when it cannot.
bool ReplaceWithNewFile(const std::string& newPath, const std::string& path);
// True when something exists at the path.
bool FileExists(const std::string& path);
// The message after a failed run: "<what> did not complete: what it gathered is in “<kept>”;"
// then either the earlier file is unchanged or there was none.
std::string FailedRunMessage(const std::string& what, const std::string& kept, const std::string& path,
                             bool earlierExisted);
