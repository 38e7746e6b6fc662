#pragma once
// An installer types an access code at the console, never on the command line (where shell history
// and the process list would keep it).
#include <string>

// Reads the code of `level` from `inFd`: from a terminal it is asked twice with `promptFd` and not
// echoed; from anything else one line is read. "" with `code` set, or why no code was read.
std::string ReadAccessCode(int inFd, int promptFd, int level, std::string& code);
