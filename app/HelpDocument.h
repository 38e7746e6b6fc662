#pragma once
// The quick-start guide "Hvx_Guide.pdf": carried inside the program, written out when the copy on
// disk is missing or differs, and opened with the desktop's default viewer.
#include <string>
#include <string_view>

#include "platform/Shell.h"

inline constexpr const char* HelpDocumentName = "Hvx_Guide.pdf";

// The guide the program carries (made from docs/QuickStart.md when the program is built).
std::string_view EmbeddedGuide();

// Puts `guide` at exeFolder + "Hvx_Guide.pdf" unless an identical file is already there; when that
// folder cannot take it, at cacheFolder + "Hvx_Guide.pdf" (the folder is made). A file is replaced
// in one rename, so a reader never sees half a guide. Returns the path of the guide on disk, or ""
// with `error` set when neither place could take it. Both folders end in '/'.
std::string PlaceHelpDocument(const std::string& exeFolder, const std::string& cacheFolder, std::string_view guide,
                              std::string& error);

// Why the desktop's opener did not show the guide, in words for the user (xdg-open's exit codes).
std::string OpenFailureReason(const platform::OpenOutcome& r);
