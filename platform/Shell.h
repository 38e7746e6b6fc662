#pragma once
// Starting other programs: the desktop's open action, and the program's own restart.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Opens a document with the desktop's default application ("xdg-open", or the program
// named by $HELVION_OPEN_COMMAND). The path is passed as one argument, never through a
// shell. False when the path is empty or the opener cannot be started; what the opener
// does with the file afterwards is not awaited.
bool ShellOpen(const std::string& path);

// What became of an open request whose opener was waited for.
struct OpenOutcome {
    enum Result { NotStarted, Opened, Failed, StillRunning };
    Result Kind = NotStarted;
    int ExitCode = 0;    // Failed: the opener's exit status (128 + signal when a signal ended it)
    std::string Opener;  // the program asked to open it
};

// As ShellOpen, but waits for the opener's exit status (xdg-open: 0 opened, 3 no viewer for the
// file, 4 the viewer failed), calling `pump` between waits of at most 10 ms so the window stays
// responsive. An opener still running after timeoutMs (a viewer run in the foreground) has opened
// the document; it is reaped in the background.
OpenOutcome ShellOpenAndWait(const std::string& path, const std::function<void()>& pump, int timeoutMs = 5000);

// Starts this program's own executable again with `args` (not counting argv[0]), in a
// session of its own, and returns at once. Release the single-instance lock before, or
// the new instance will find the old one still running. False when it cannot be started.
bool RelaunchSelf(const std::vector<std::string>& args);

}  // namespace platform
