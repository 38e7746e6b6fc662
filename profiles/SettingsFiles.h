#pragma once
// What the program knows about the settings files it reads and later writes (monitor profiles, page
// layouts, the state file): the spelling to use for a name, and which files must not be saved over
// because this run could not read them whole. A save over such a file would replace what the user
// stored with defaults.
#include <string>

namespace vcl {
class TIniFile;
}

// The path to open for a settings file: its own spelling when it is there, else one that matches it
// without regard to letter case (an installation copied from Windows), else the path as given.
std::string SettingsFilePath(const std::string& path);

// Why a file is not to be saved over.
enum class NoSaveReason {
  None,
  Unreadable,   // it could not be read at all
  Damaged,      // it holds lines that are no INI text
  ForeignCode,  // a layout whose heights were written with another height code
  OutOfRange,   // a layout with values no page can hold
};

// Looks at a settings file just opened for reading. When it could not be read or is damaged, shows
// one message naming the file and why (the line, for a damaged one), remembers that it is not to be
// saved over, and returns false; otherwise forgets any earlier failure for it and returns true.
bool CheckSettingsFileRead(const vcl::TIniFile& ini);

// Marks a file as not to be saved over (with the text that says why), or forgets that.
void KeepSettingsFileUnsaved(const std::string& path, NoSaveReason reason, const std::string& why);
void AllowSettingsFileSave(const std::string& path);

// Why the file is not to be saved over this run; None when it may be. `why` receives the text.
NoSaveReason SettingsFileNoSave(const std::string& path, std::string* why = nullptr);

// Whether two paths name the same file.
bool SameSettingsFile(const std::string& a, const std::string& b);

// The message a save shows when it leaves such a file as it is.
std::string NotSavedMessage(const std::string& path, const std::string& why);
