#pragma once
// The three access levels: codes are kept only as salted hashes ("salt$hex", the hex being SHA-256
// of salt followed by the code), either in profile/Installation.ini or, when a level has no line
// there, the built-in default's hash. A damaged line locks its level rather than falling back to a
// published default. Nothing here logs or stores a typed code.
#include <string>
#include <vector>

struct MainState;

inline constexpr int AccessLevelCount = 3;

// "salt$" + SHA-256(salt + code) in hex.
std::string HashAccessCode(const std::string& code, const std::string& salt);
// A fresh random salt (16 hex digits).
std::string NewAccessCodeSalt();
// True when the code hashes to the stored "salt$hex" (a malformed hash matches nothing).
bool AccessCodeMatchesHash(const std::string& code, const std::string& storedHash);
// True for "salt$" followed by 64 hex digits.
bool IsAccessCodeHash(const std::string& storedHash);
// The hash in force for level 1..3: the installation's line (a damaged one as written), or the
// built-in default's when the installation has no line for the level.
std::string AccessCodeHashOfLevel(int level);
// True when the installation's line of the level is damaged (not "salt$hex"): no code opens it.
bool AccessLevelLocked(int level);
// The level (1..3) whose code this is, or 0 (empty text and wrong codes alike).
int AccessLevelOfCode(const std::string& code);
// One message for each locked level (its line is not of the "salt$hex" form), saying how to set a code.
std::vector<std::string> CheckAccessCodeHashes();
// Writes the salted hash of `code` for `level` into the INI file (AccessCode1..3 of the section
// "Installation"), keeping the rest of the file. The code must be four digits and differ from the
// other two levels' codes in force. "" on success, else why it was refused.
std::string SetAccessCode(const std::string& iniPath, int level, const std::string& code);

// The prompt: a masked input box "Input Password Please" with the default text "Password"; its
// result (the default when cancelled).
std::string AskAccessCode();
