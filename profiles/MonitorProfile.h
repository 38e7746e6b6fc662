#pragma once
// The monitor profile "MonitorSet.ZRV" of a monitor-mode folder: the user poll rows, the captions of
// the two temperature panels and the display options. 152 keys are read; the 145 outside the section
// "ScaleFactor" are written back, in design mode only.
#include <string>

#include "common/MainState.h"

namespace vcl {
class TForm;
}

inline constexpr const char* MonitorProfileFileName = "MonitorSet.ZRV";

// 1 when no file is at the path (nothing changes); otherwise every key is applied and 0 returned.
// Rows and captions go into the form's controls found by name; a control the form lacks is skipped.
int LoadMonitorProfile(vcl::TForm& form, MainState& state, const std::string& path);
// 1 and the message "No found Setting File" when no file is at the path; otherwise, with designMode 1,
// the 145 keys in one atomic replacement of the file, and 0. Keys of controls the form lacks are left
// as they are in the file. Throws vcl::Exception when the file cannot be written (the old file stays).
int SaveMonitorProfile(vcl::TForm& form, const MainState& state, const std::string& path, int designMode);
