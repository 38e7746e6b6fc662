// ScrollPopMenu on the real window: its tree, the panel items that place a group panel where the
// mouse was on the page shown, the option items with their effect on the window, and that it opens
// only in design mode.
#include <set>
#include <string>
#include <vector>

#include "ProfilesFixture.h"
#include "profiles/DesignMode.h"
#include "profiles/PopupMenu.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace {

using namespace vcl;

// Runs on a window already in design mode; each test reaches ScrollPopMenu's items by tag and the
// window's panels by name.
class PopupMenuTest : public proftest::DesignModeWindowTest {
 protected:
  void SetUp() override {
    DesignModeWindowTest::SetUp();
    // The menu is found among the window's components by name; if it is absent, the ASSERT stops
    // the test before its body runs.
    menu = dynamic_cast<TPopupMenu*>(form->FindComponent("ScrollPopMenu"));
    ASSERT_NE(menu, nullptr);
  }
  // Looks an item up by tag anywhere in the tree; a missing tag is recorded as a failure and
  // nullptr is returned.
  TMenuItem* Item(int tag) const {
    TMenuItem* item = menu->Items()->FindByTag(tag);
    EXPECT_NE(item, nullptr) << tag;
    return item;
  }
  // Captions from the top of the menu down to the item.
  static std::vector<std::string> Path(const TMenuItem* item) {
    // Walks upward while the item has a parent and inserts each caption at the front, so the
    // result reads top down and leaves out the root. For tag 1011 this gives "Main Page", "1.
    // Version", "Show Date Code".
    std::vector<std::string> path;
    for (; item && item->Parent(); item = item->Parent()) path.insert(path.begin(), item->Caption.Get());
    return path;
  }
  // Null when no component has the name or the component is not a panel.
  TPanel* Panel(const char* name) const { return dynamic_cast<TPanel*>(form->FindComponent(name)); }
  // A control an option puts on screen; the window may not carry every one yet, so a test adds it.
  template <typename T>
  TControl* Ensure(const char* name, TWinControl* parent) {
    // An existing control of that name is reused, so the test keeps working once the window
    // carries the control.
    if (auto* c = dynamic_cast<TControl*>(form->FindComponent(name))) return c;
    // Created with the window as owner and given its name and parent, so FindComponent and the
    // option handlers reach it like a designed control.
    auto* c = new T(form);
    c->Name = name;
    c->Parent = parent;
    return c;
  }

  TPopupMenu* menu = nullptr;
};

TEST_F(PopupMenuTest, TreeHoldsTheEntriesInOrderWithTheirCaptions) {
  std::vector<std::string> top;
  // Only the root's direct children, with separators included as "-".
  for (int i = 0; i < menu->Items()->Count(); ++i) top.push_back(menu->Items()->Items(i)->Caption.Get());
  EXPECT_EQ(top, (std::vector<std::string>{"Main Page", "-", "Config Page", "-", "Ctrl Page", "-", "Calibration", "-",
                                           "Custom", "-", "Special"}));
  struct Where {
    int tag;
    std::vector<std::string> path;
  };
  // Each tag paired with the captions on the path to it, checked through Path.
  const Where where[] = {
      {1011, {"Main Page", "1. Version", "Show Date Code"}},
      {1025, {"Main Page", "2. Status", "Option", "Const Volt."}},
      {1021, {"Main Page", "2. Status", "1P"}},
      {1034, {"Main Page", "3.Output", "4. LN && ST"}},
      {1037, {"Main Page", "3.Output", "Option", "Title: VAB..."}},
      {10612, {"Main Page", "4. Input", "12. Input 12"}},
      {10663, {"Main Page", "4. Input", "11. Max Input Occur Time 2"}},
      {120, {"Main Page", "14. Stand Alone"}},
      {2022, {"Config Page", "2. Uac Protection", "Vac1 && Vac2"}},
      {213, {"Config Page", "13."}},
      {3001, {"Ctrl Page", "0. Option", "Ind- ; Cap+"}},
      {303, {"Ctrl Page", "3. cos(φ) of P Ctrl"}},
      {406, {"Calibration", "到貨檢查"}},
      {50214, {"Custom", "Japan 1P", "Japan User Setting", "Extend P37T"}},
      {50311, {"Custom", "Hybrid", "各保護機能のマスク設定"}},
      {5046, {"Custom", "Ostrane Monitor", "パワコン"}},
      {9987, {"Special", "Mask", "Mask 7 (160,90)"}},
      {999, {"Special", "Debug"}},
  };
  for (const auto& w : where) {
    // A tag that is not found has already been reported by Item, so the path check is skipped for
    // it.
    if (const TMenuItem* item = Item(w.tag)) {
      EXPECT_EQ(Path(item), w.path) << w.tag;
    }
  }
  // Separators inside the pages' submenus too.
  const TMenuItem* main = menu->Items()->Items(0);
  int lines = 0;
  // IsLine counts separator entries; the Main Page submenu holds exactly one.
  for (int i = 0; i < main->Count(); ++i) lines += main->Items(i)->IsLine();
  EXPECT_EQ(lines, 1);
}

TEST_F(PopupMenuTest, EveryClickableTagIsUniqueAndActsAlone) {
  std::set<int> tags;
  int clickable = 0;
  // Walks the row table the menu is built from; rows with tag 0 are not looked up.
  for (const PopupMenuRow& row : PopupMenuRows()) {
    if (row.Tag == 0) continue;
    // insert returns false for a tag already seen.
    EXPECT_TRUE(tags.insert(row.Tag).second) << "tag twice: " << row.Tag;
    // A row is clickable when it names a panel or has an option row for its tag; the next check
    // forbids both at once.
    const bool panel = row.Panel != nullptr;
    const bool option = PopupOptionOfTag(row.Tag) != nullptr;
    EXPECT_FALSE(panel && option) << row.Tag;
    const TMenuItem* item = Item(row.Tag);
    // An item has a click handler exactly when its row is a panel or an option, so headers and
    // empty slots react to nothing.
    EXPECT_EQ(static_cast<bool>(item->OnClick), panel || option) << row.Tag;
    clickable += panel || option;
    // A panel row must name a group panel, one whose Tag is above 0.
    if (panel) {
      const TPanel* p = Panel(row.Panel);
      ASSERT_NE(p, nullptr) << row.Panel;
      EXPECT_GT(p->Tag, 0) << row.Panel << " is a group panel";
    }
  }
  // Every option row is an item of the menu.
  for (const PopupOptionRow& row : PopupOptionRows()) EXPECT_TRUE(tags.count(row.Tag)) << row.Tag;
  // Tag 213 is in the table and in the tree but has neither a panel nor an option.
  EXPECT_FALSE(Item(213)->OnClick) << "13. has no handler";
  EXPECT_GT(clickable, 0);
}

TEST_F(PopupMenuTest, EveryPanelItemShowsItsPanelAtTheMouseOnThePageShown) {
  // Tab 1 shows Scroll_Page2.
  form->PageControl->SetActivePageIndex(1);
  // The page records the mouse at 150, 60, and every panel item then places its panel there.
  form->Scroll_Page2->MouseMove(0, 150, 60);
  for (const PopupMenuRow& row : PopupMenuRows()) {
    if (!row.Panel) continue;
    // Each panel is collapsed and hidden first, so its state after the click comes from the item.
    TPanel* p = Panel(row.Panel);
    p->Height = 40;
    p->Visible = false;
    Item(row.Tag)->Click();
    EXPECT_TRUE(p->Visible.Get()) << row.Caption;
    // Placed at full height, which is the panel's Tag.
    EXPECT_EQ(p->Height, p->Tag) << row.Caption;
    EXPECT_EQ(p->Parent.Get(), form->Scroll_Page2) << row.Caption;
    EXPECT_EQ(p->Left, 150) << row.Caption;
    EXPECT_EQ(p->Top, 60) << row.Caption;
  }
}

TEST_F(PopupMenuTest, PanelShownOnLaterPagesTakesThePositionSeenOnTheFirstFour) {
  TPanel* p = form->Group_Insulation;
  // Already shown on page 1, so the item has to move the panel, not just show it.
  Place(p, form->Scroll_Page1, 5, 5);  // already placed elsewhere: it moves
  // The last position seen on page 4.
  form->Scroll_Page4->MouseMove(0, 222, 111);
  for (int tab = 4; tab <= 6; ++tab) {
    SCOPED_TRACE(tab);
    form->PageControl->SetActivePageIndex(tab);
    // Mouse moves on tabs 4 to 6 do not change the placement: the panel still lands at 222, 111
    // from page 4.
    static_cast<TControl*>(form->FindComponent("Scroll_Page" + std::to_string(tab + 1)))->MouseMove(0, 9, 9);
    // A drag in progress is ended by the item, so its start resets to 0.
    designer->BeginPanelDrag(4, 4);
    // Item 116 places Group_Insulation.
    Item(116)->Click();
    // The panel goes to the page shown: Scroll_Page5 to Scroll_Page7 for tabs 4 to 6.
    EXPECT_EQ(p->Parent.Get(), form->FindComponent("Scroll_Page" + std::to_string(tab + 1)));
    EXPECT_EQ(p->Left, 222);
    EXPECT_EQ(p->Top, 111);
    EXPECT_EQ(designer->Drag.DragStartX, 0) << "the drag ends";
  }
  // With the AutoID tab shown, item 9981 puts Group_Mask1 on Scroll_AutoID at its full height of
  // 25, still at Left 222.
  form->Tab_AutoID->TabVisible = true;
  Item(9981)->Click();
  EXPECT_EQ(form->Group_Mask1->Parent.Get(), form->Scroll_AutoID);
  EXPECT_EQ(form->Group_Mask1->Height, 25);
  EXPECT_EQ(form->Group_Mask1->Left, 222);
}

TEST_F(PopupMenuTest, SubmenuEntriesAndTheEmptySlotDoNothing) {
  // A copy of the window's option values before any click.
  const MainState before = *form;
  for (const char* caption : {"1. Version", "2. Status", "18. Fan Fail", "1. Reactive Power"}) {
    TMenuItem* found = nullptr;
    // Searches the menu's owned components by caption. These are submenu headers, so each one must
    // have children.
    for (int i = 0; i < menu->ComponentCount(); ++i) {
      auto* it = dynamic_cast<TMenuItem*>(menu->Components(i));
      if (it && it->Caption.Get() == caption) found = it;
    }
    ASSERT_NE(found, nullptr) << caption;
    EXPECT_GT(found->Count(), 0);
    found->Click();
  }
  // Tag 213 is clicked through its item and then passed to Pop_Click directly; neither path places
  // a panel or changes an option.
  Item(213)->Click();
  Pop_Click(*designer, Item(213));
  // None of these clicks made a group panel visible.
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* p = dynamic_cast<TPanel*>(form->Components(i));
    if (p && p->Tag > 0) {
      EXPECT_FALSE(p->Visible.Get()) << p->Name.Get();
    }
  }
  EXPECT_EQ(form->VersionShowDateCode, before.VersionShowDateCode);
  EXPECT_EQ(form->FanFailOption, before.FanFailOption);
}

// What an option item must leave on screen: a control's caption, width or visibility.
struct Effect {
  // The item to click. At most one of member and flag is set, and value is what it must hold
  // afterwards.
  int tag;
  int32_t MainState::*member;  // nullptr: the member is a byte flag checked by the next field
  // Byte-flag option set by the item, or nullptr.
  uint8_t MainState::*flag;
  // Expected value of member or flag after the click.
  int value;
  const char* panel;       // shown by the item, or nullptr
  const char* control;     // what it changes, or nullptr
  const char* caption;     // expected caption, or nullptr
  int width;               // expected width, or 0
  int visible;             // 1 shown, 0 hidden, -1 not checked
};

// The twelve integer options; after each click, all except the item's own must be unchanged.
constexpr int32_t MainState::*kIntOptions[] = {
    &MainState::VersionShowDateCode, &MainState::InverterStateMode, &MainState::ShowAcMode,
    &MainState::ShowAcTitle,         &MainState::VacProtectSet,     &MainState::ShowGsFacMode,
    &MainState::FanFailOption,       &MainState::ReactiveSignFlag,  &MainState::CosPhiResolutionFlag,
    &MainState::ReactivePowerMode,   &MainState::ShowQofUMode,      &MainState::JapanUserSettingMode};
// The three byte-flag options, checked the same way.
constexpr uint8_t MainState::*kFlagOptions[] = {&MainState::ShowConstVolt, &MainState::CommandLocked,
                                                &MainState::ShowLanguageSelect};

TEST_F(PopupMenuTest, EachOptionSetsItsMemberAndPutsItOnScreen) {
  // The controls the options touch, where the window's design does not yet carry them.
  TPanel* status = form->Group_Status;
  // Group_ConstVolt sits inside Group_Status; items 1025 and 1026 show and hide it.
  Ensure<TPanel>("Group_ConstVolt", status);
  Ensure<TLabel>("Label_ShowLang", form->Group_Country);
  Ensure<TLabel>("Label_LanguageSelect", form->Group_Country);
  Ensure<TComboBox>("Combo_LanguageSelect", form->Group_Country);
  Ensure<TComboBox>("Combo_ReactiveMode", form->Group_ReactivePower);
  Ensure<TComboBox>("Combo_ReactiveModeForJapan", form->Group_ReactivePower);
  Ensure<TLabel>("Label_UacProtection", form->Group_UacProtection);
  Ensure<TLabel>("Label71", form->Group_UacProtection);
  Ensure<TLabel>("Label76", form->Group_FreqProtection);
  Ensure<TLabel>("Label63", form->Group_QUCtrl);
  Ensure<TLabel>("Label_FanFailTitle", form->Group_FanFail);
  Ensure<TLabel>("Label19", form->Group_GetAC1);
  Ensure<TLabel>("Label_VacR_Out", form->Group_GetAC1);
  Ensure<TLabel>("Label_GetAC1", form->Group_GetAC1);

  using S = MainState;
  // Items 1120 and 1121 set no member but place a panel and change a caption; items 1210 and 1211
  // change only CommandLocked.
  const Effect effects[] = {
      {1010, &S::VersionShowDateCode, nullptr, 0, "Group_Version", nullptr, nullptr, 0, -1},
      {1011, &S::VersionShowDateCode, nullptr, 1, "Group_Version", nullptr, nullptr, 0, -1},
      {1020, &S::InverterStateMode, nullptr, 0, "Group_Status", nullptr, nullptr, 0, -1},
      {1021, &S::InverterStateMode, nullptr, 1, "Group_Status", nullptr, nullptr, 0, -1},
      {1025, nullptr, &S::ShowConstVolt, 1, nullptr, "Group_ConstVolt", nullptr, 0, 1},
      {1026, nullptr, &S::ShowConstVolt, 0, nullptr, "Group_ConstVolt", nullptr, 0, 0},
      {1030, &S::ShowAcMode, nullptr, 0, nullptr, "Label19", "Voltage", 0, -1},
      {1032, &S::ShowAcMode, nullptr, 2, nullptr, "Label_VacR_Out", nullptr, 0, 1},
      {1038, &S::ShowAcMode, nullptr, 3, nullptr, "Label_VacR_Out", nullptr, 0, 0},
      {1036, &S::ShowAcTitle, nullptr, 0, nullptr, "Label_GetAC1", "Output 1", 0, -1},
      {1037, &S::ShowAcTitle, nullptr, 1, nullptr, "Label_GetAC1", "VAB", 0, -1},
      {1120, nullptr, nullptr, 0, "Group_Temper1", "Label_TemperTitle14", "Inverter-S", 0, -1},
      {1121, nullptr, nullptr, 0, "Group_Temper2", "Label_TemperTitle21", "THS_R", 0, -1},
      {1210, nullptr, &S::CommandLocked, 1, nullptr, nullptr, nullptr, 0, -1},
      {1211, nullptr, &S::CommandLocked, 0, nullptr, nullptr, nullptr, 0, -1},
      {2012, nullptr, &S::ShowLanguageSelect, 1, "Group_Country", "Combo_LanguageSelect", nullptr, 0, 1},
      {2013, nullptr, &S::ShowLanguageSelect, 0, "Group_Country", "Label_ShowLang", nullptr, 0, 0},
      {2021, &S::VacProtectSet, nullptr, 0, "Group_UacProtection", "Group_UacProtection", nullptr, 316, -1},
      {2022, &S::VacProtectSet, nullptr, 1, "Group_UacProtection", "Label_UacProtection", nullptr, 520, -1},
      {2023, &S::VacProtectSet, nullptr, 2, "Group_UacProtection", "Label71", "HV2", 0, -1},
      {2024, &S::VacProtectSet, nullptr, 3, "Group_UacProtection", "Label71", "OV2", 0, -1},
      {2030, &S::ShowGsFacMode, nullptr, 0, "Group_FreqProtection", "Label76", "F High Off:", 0, -1},
      {2031, &S::ShowGsFacMode, nullptr, 1, "Group_FreqProtection", "Label76", "HF2", 0, -1},
      {2032, &S::ShowGsFacMode, nullptr, 2, "Group_FreqProtection", "Label76", "OF2", 0, -1},
      {2180, &S::FanFailOption, nullptr, 0, "Group_FanFail", "Group_FanFail", nullptr, 150, -1},
      {2181, &S::FanFailOption, nullptr, 1, "Group_FanFail", "Label_FanFailTitle", nullptr, 280, -1},
      {3000, &S::ReactiveSignFlag, nullptr, 0, nullptr, nullptr, nullptr, 0, -1},
      {3001, &S::ReactiveSignFlag, nullptr, 1, nullptr, nullptr, nullptr, 0, -1},
      {3002, &S::CosPhiResolutionFlag, nullptr, 0, nullptr, nullptr, nullptr, 0, -1},
      {3003, &S::CosPhiResolutionFlag, nullptr, 1, nullptr, nullptr, nullptr, 0, -1},
      {3010, &S::ReactivePowerMode, nullptr, 0, "Group_ReactivePower", "Combo_ReactiveModeForJapan", nullptr, 0, 0},
      {3011, &S::ReactivePowerMode, nullptr, 1, "Group_ReactivePower", "Combo_ReactiveModeForJapan", nullptr, 0, 1},
      {3020, &S::ShowQofUMode, nullptr, 0, "Group_QUCtrl", "Label63", "Q_Vmax", 0, -1},
      {3021, &S::ShowQofUMode, nullptr, 1, "Group_QUCtrl", "Label63", "Q4", 0, -1},
      {50210, &S::JapanUserSettingMode, nullptr, 0, "Group_JapUserSet", nullptr, nullptr, 0, -1},
      {50211, &S::JapanUserSettingMode, nullptr, 1, "Group_JapUserSet", nullptr, nullptr, 0, -1},
      {50212, &S::JapanUserSettingMode, nullptr, 2, "Group_JapUserSet", nullptr, nullptr, 0, -1},
      {50213, &S::JapanUserSettingMode, nullptr, 10, "Group_JapUserSet", nullptr, nullptr, 0, -1},
      {50214, &S::JapanUserSettingMode, nullptr, 3, "Group_JapUserSet", nullptr, nullptr, 0, -1},
  };
  // The caption and member tables must name the same items.
  EXPECT_EQ(std::size(effects), PopupOptionRows().size());
  // Every panel an option item places should land on page 1 at Left 30.
  form->Scroll_Page1->MouseMove(0, 30, 40);
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.tag);
    // All group panels are collapsed each turn, so the count below sees only this click's panel.
    CollapseAll();
    // Start each member away from the value, so that only the item can have set it.
    if (e.member) form->*e.member = 77;
    // 77 is not a value any option takes, so the expected value can only come from the click.
    if (e.flag) form->*e.flag = 77;
    // The snapshot is taken after the 77s, so the comparisons below cover every other member.
    const MainState before = *form;
    Item(e.tag)->Click();
    if (e.member) {
      EXPECT_EQ(form->*e.member, e.value);
    }
    if (e.flag) {
      EXPECT_EQ(form->*e.flag, e.value);
    }
    if (e.panel) {
      TPanel* p = Panel(e.panel);
      EXPECT_TRUE(p->Visible.Get());
      EXPECT_EQ(p->Height, p->Tag);
      EXPECT_EQ(p->Left, 30);
      EXPECT_EQ(p->Parent.Get(), form->Scroll_Page1);
    }
    // Counts the group panels now shown.
    int shown = 0;
    for (int i = 0; i < form->ComponentCount(); ++i) {
      auto* p = dynamic_cast<TPanel*>(form->Components(i));
      shown += p && p->Tag > 0 && p->Visible;
    }
    EXPECT_EQ(shown, e.panel ? 1 : 0) << "only the item's own panel is placed";
    if (e.control) {
      auto* c = dynamic_cast<TControl*>(form->FindComponent(e.control));
      ASSERT_NE(c, nullptr) << e.control;
      if (e.caption) {
        EXPECT_EQ(c->Caption.Get(), e.caption);
      }
      if (e.width) {
        EXPECT_EQ(c->Width, e.width);
      }
      if (e.visible >= 0) {
        EXPECT_EQ(c->Visible.Get(), e.visible == 1);
      }
    }
    // Nothing else of the state moved.
    for (auto m : kIntOptions)
      if (m != e.member) {
        // Each integer option other than the item's own must still equal the snapshot.
        EXPECT_EQ(form->*m, before.*m);
      }
    for (auto f : kFlagOptions)
      if (f != e.flag) {
        // The same check for each byte flag other than the item's own.
        EXPECT_EQ(form->*f, before.*f);
      }
  }
}

TEST_F(PopupMenuTest, ModeZeroOfEachCaptionOptionRestoresTheDesignWording) {
  auto* freq = Ensure<TLabel>("Label76", form->Group_FreqProtection);
  auto* qofu = Ensure<TLabel>("Label63", form->Group_QUCtrl);
  auto* title = Ensure<TLabel>("Label_GetAC1", form->Group_GetAC1);
  // Non-zero modes first, then the zero mode of each of the three options, which must put back the
  // captions as designed.
  for (int tag : {2032, 3021, 1037, 2030, 3020, 1036}) Item(tag)->Click();
  EXPECT_EQ(freq->Caption.Get(), "F High Off:");
  EXPECT_EQ(qofu->Caption.Get(), "Q_Vmax");
  EXPECT_EQ(title->Caption.Get(), "Output 1");
}

// Installed outside design mode, as the window starts.
class PopupMenuClosedTest : public proftest::MainWindowProfilesTest {};

TEST_F(PopupMenuClosedTest, OpensOnlyInDesignMode) {
  form->DesignMode = 0;
  // InstallDesignMode creates ScrollPopMenu even outside design mode.
  InstallDesignMode(*form, *form);
  auto* menu = dynamic_cast<TPopupMenu*>(form->FindComponent("ScrollPopMenu"));
  ASSERT_NE(menu, nullptr);
  form->Group_Version->Parent = form->Scroll_Page1;
  // Right clicks on the page control, on three pages and on a placed panel.
  for (TControl* c : std::initializer_list<TControl*>{form->PageControl, form->Scroll_Page1, form->Scroll_Page5,
                                                      form->Scroll_Page7, form->Group_Version})
    c->UserRightClick(5, 5);
  // Outside design mode none of these clicks opens the menu.
  EXPECT_EQ(menu->PopupCount(), 0);
  // The monitor-mode switch into design mode turns the automatic popup on; every page then opens it.
  form->DesignMode = 1;
  // Sets AutoPopup the way the switch into design mode does.
  menu->AutoPopup = form->DesignMode != 0;
  form->Scroll_Page7->UserRightClick(5, 5);
  EXPECT_EQ(menu->PopupCount(), 1);
  // PopupComponent names the control that was right-clicked.
  EXPECT_EQ(menu->PopupComponent, form->Scroll_Page7);
  form->Group_Version->UserRightClick(5, 5);
  // A right click on a group panel opens the menu too.
  EXPECT_EQ(menu->PopupCount(), 2);
}

}  // namespace
