#pragma once
// ScrollPopMenu, the design-mode menu of the monitor pages: its items place a group panel on the page
// shown (at the last mouse position) or switch a display option of the monitor profile and put it on
// screen. Every item acts on its Tag alone; the menu pops up only while AutoPopup is on, which the
// monitor-mode switch keeps equal to DesignMode.
#include <span>

#include "common/MainState.h"
#include "vcl/Classes.h"

namespace vcl {
class TForm;
class TPopupMenu;
}  // namespace vcl

class PanelDesigner;

// One row of the menu tree in display order. Depth 0 is a top-level entry; a row is a submenu of the
// rows of greater depth below it. Caption "-" is a separator. Tag 0 marks a submenu entry (opening it
// does nothing); a leaf either names the group panel it shows or has a row in PopupOptionRows.
struct PopupMenuRow {
  int Depth;
  const char* Caption;
  int Tag;
  const char* Panel;
};

// The display option member an option item sets.
enum class OptionMember {
  None,
  VersionShowDateCode,
  InverterStateMode,
  ShowConstVolt,
  ShowAcMode,
  ShowAcTitle,
  CommandLocked,
  ShowLanguageSelect,
  VacProtectSet,
  ShowGsFacMode,
  FanFailOption,
  ReactiveSignFlag,
  CosPhiResolutionFlag,
  ReactivePowerMode,
  ShowQofUMode,
  JapanUserSettingMode,
};

// What an option item puts on screen besides setting its member.
enum class OptionEffect {
  None,
  ConstVoltBox,          // Group_ConstVolt shown for Arg 1, hidden for 0 (before the member)
  VoltageLabels,         // ApplyVoltageLabels(Arg)
  AcOutputTitles,        // ApplyAcOutputTitles(Arg)
  TemperatureTitles1,    // Label_TemperTitle11..14 captions
  TemperatureTitles2,    // Label_TemperTitle21..24 captions
  LanguageRow,           // the language row shown for Arg 1, hidden for 0 (before the member)
  VacProtect,            // ApplyVacProtectSet(Arg)
  FreqProtectionLabels,  // ApplyFreqProtectionLabels(Arg)
  FanFail,               // ApplyFanFailOption (reads the member)
  ReactiveCombos,        // ApplyReactivePowerMode(Arg) (before the member)
  QofULabels,            // ApplyQofULabels(Arg)
  JapanUserSetting,      // ApplyJapanUserSettingMode(Arg) (before the member)
};

struct PopupOptionRow {
  int Tag;
  const char* Panel;  // shown first, or nullptr
  OptionMember Member;
  int Value;
  OptionEffect Effect;
  int Arg;
  bool EffectFirst;  // the effect runs before the member is set
};

std::span<const PopupMenuRow> PopupMenuRows();
std::span<const PopupOptionRow> PopupOptionRows();
// The panel a panel item shows, or nullptr; the option row of an option item, or nullptr.
const char* PopupPanelOfTag(int tag);
const PopupOptionRow* PopupOptionOfTag(int tag);

// Builds ScrollPopMenu (owned by the form, named so) from the rows, with onClick on every item that
// has an action, and sets it as the popup menu of PageControl and Scroll_Page1 to Scroll_Page5.
// AutoPopup starts equal to DesignMode.
vcl::TPopupMenu* BuildScrollPopMenu(vcl::TForm& form, MainState& state, const vcl::TNotifyEvent& onClick);

// The click handler of every item: the action of the item's Tag; a Tag without one does nothing.
void Pop_Click(PanelDesigner& designer, vcl::TObject* Sender);

// Design mode for a window: the panel designer (owned by the form), the title labels and page
// scroll boxes bound to it, and ScrollPopMenu built and attached. Call once, after the form files
// are loaded.
PanelDesigner& InstallDesignMode(vcl::TForm& form, MainState& state);
