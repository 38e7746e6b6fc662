#pragma once
// Page layout files: which group panels a monitor page shows, and where. One INI section per panel
// with its encoded height and, when placed, its position in the unscrolled page.
#include <string>
#include <vector>

#include "common/MainState.h"

namespace vcl {
class TForm;
class TIniFile;
class TPanel;
class TScrollBox;
}  // namespace vcl

// Each stored Height is the panel's full height plus this factor times the byte sum of its section
// name, so that a bare height typed into a file by hand never shows a panel. tools/layoutgen.py uses
// the same value: changing it invalidates every shipped layout.
inline constexpr int LayoutHeightFactor = 7;

// Number of monitor pages, their layout files "MonitorSet0.ZRV" to "MonitorSet6.ZRV".
inline constexpr int LayoutPageCount = 7;

// The layout file name of page n: "MonitorSet" + n + ".ZRV".
std::string LayoutFileName(int page);

// The section's height offset: the factor times the sum of the name's bytes in the legacy code page,
// each read as a signed byte.
int LayoutHeightOffset(const std::string& section);

// 40 unless the panel is on that scroll box with its full height (Height == Tag); else Height plus offset.
int EncodeLayoutHeight(const std::string& section, const vcl::TPanel& panel, const vcl::TScrollBox* page);
// 40 for a stored 40; otherwise the stored value less the offset (kept within the int range).
int DecodeLayoutHeight(int stored, const std::string& section);

// The largest Left and Top a layout may give (and its negation the smallest): a page is far smaller,
// and the window's sums of positions and sizes must not overflow.
inline constexpr int LayoutCoordinateLimit = 32767;
// A stored Height beyond this (either sign) is no height of any code: it is refused.
inline constexpr int LayoutStoredHeightLimit = 1000000;

// One section: Height always, Top and Left only with a Height other than 40. 0.
int SaveControlLayout(const std::string& section, const vcl::TPanel& panel, const vcl::TScrollBox* page,
                      vcl::TIniFile& ini);
// One section into the panel's Height (and Left, Top unless it reads 40). Visible and Parent stay. 0.
// A stored Height out of range leaves the panel hidden, a Left or Top out of range is clamped; each
// such key is added to `refused` ("[section] key=value") when one is given.
int LoadControlLayout(const std::string& section, vcl::TPanel& panel, const vcl::TIniFile& ini,
                      std::vector<std::string>* refused = nullptr);

// Writes the 159 sections of the form's group panels for that page in list order, in one atomic
// replacement of the file. 1 (and the message "No found Setting File") when no file is at the path:
// layout files are updated, never created. Throws vcl::Exception when the file cannot be written;
// the old file then stays whole.
int SavePageLayoutFile(vcl::TForm& form, const std::string& path, const vcl::TScrollBox* page);
// Reads the 159 sections into the form's group panels. 1 without a message when no file is there.
// 2 when the file could not be read: the panels stay as they were and a message says why. A damaged
// file, a file with values out of range and one written with another height code (no placed panel
// decodes to its full height) are read as they decode, each with a message, and are not saved over
// (one with another code only when its page is edited in design mode).
int LoadPageLayoutFile(vcl::TForm& form, const std::string& path);

// Scroll positions of Scroll_Page1 to Scroll_Page7 back to 0. 0.
int ResetPageScrollPositions(vcl::TForm& form);
// Leaving a page: scroll positions reset (with a mode selected), then in design mode the page
// CurrentPage is written into the design-mode folder's layout file; SettingFilePath names that file. 0.
int SaveCurrentPageLayout(vcl::TForm& form, MainState& state);
// Reads SettingFilePath and puts every group panel of full height on the scroll box of the current
// tab, hiding the others; a missing file shows "No Found Setting File2" and changes nothing. 0.
int LoadCurrentPageLayout(vcl::TForm& form);
