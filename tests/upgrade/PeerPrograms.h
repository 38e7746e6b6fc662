#pragma once
// Runs the image writers nobody here wrote (srecord's srec_cat, python3-intelhex under Debian's own
// interpreter) as child processes, never through a shell.
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace imagetest {

constexpr const char* kSrecCat = "/usr/bin/srec_cat";
constexpr const char* kPython = "/usr/bin/python3";

// Runs the program and gives its exit code; -1 when it could not run.
inline int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace imagetest
