// Every control a user types into, chooses from or clicks on the pages lies inside its panel and is not
// covered by a control drawn over it, in the real Qt window: on every shipped page of every mode, and
// with every group panel placed on a page under each display option, Japan variant and string count
// that changes where its controls stand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <filesystem>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenshotSupport.h"
#include "app/ModesPagesTestSupport.h"
#include "blocks/StringPanel.h"
#include "profiles/Captions.h"
#include "profiles/JapanVariants.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/IniFiles.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

// Controls a user works: edits, lists, buttons, check and radio boxes, and pictures that do something
// when clicked.
bool IsInput(const vcl::TControl* c) {
  if (dynamic_cast<const vcl::TCustomEdit*>(c) || dynamic_cast<const vcl::TComboBox*>(c) ||
      dynamic_cast<const vcl::TButton*>(c) || dynamic_cast<const vcl::TSpeedButton*>(c) ||
      dynamic_cast<const vcl::TCheckBox*>(c) || dynamic_cast<const vcl::TRadioButton*>(c))
    return true;
  if (auto* image = dynamic_cast<const vcl::TImage*>(c)) return static_cast<bool>(image->OnClick);
  return false;
}

QWidget* WidgetOf(const vcl::TControl* c) {
  vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(c);
  return p ? p->Widget() : nullptr;
}

// A page's scrolled content is reached by scrolling: clipping stops there.
bool IsPageViewport(const QWidget* w) { return w->objectName() == QLatin1String("qt_scrollarea_viewport"); }

// The control a widget shows, for the messages.
std::string NameOf(const QWidget* w) {
  const QVariant v = w->property("vclName");
  return v.isValid() ? v.toString().toStdString() : std::string(w->metaObject()->className());
}

// What keeps a user from the control, or "" when nothing does. A control that lies wholly outside
// its panel is left out of the variant on purpose (moved below or beside the panel, never hidden),
// so it is nobody's to use; one that is partly inside is cut.
std::string Problem(const QWidget* w, const QWidget* top) {
  const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
  std::ostringstream why;
  for (const QWidget* c = w; c && c != top; c = c->parentWidget()) {
    const QWidget* parent = c->parentWidget();
    if (!parent || IsPageViewport(parent)) break;
    const QRect inParent(parent->mapTo(top, QPoint(0, 0)), parent->size());
    if (!inParent.intersects(r)) return {};
    if (!inParent.contains(r)) {
      why << "cut by its parent " << NameOf(parent) << " (" << r.width() << "x" << r.height()
          << " at " << r.x() - inParent.x() << "," << r.y() - inParent.y() << " in " << inParent.width() << "x"
          << inParent.height() << ")";
      return why.str();
    }
    bool above = false;
    for (QObject* o : parent->children()) {
      if (o == c) {
        above = true;
        continue;
      }
      auto* s = qobject_cast<QWidget*>(o);
      if (!above || !s || s->isWindow() || !s->isVisible()) continue;
      const QRect sr(s->mapTo(top, QPoint(0, 0)), s->size());
      if (sr.intersects(r)) {
        why << "covered by " << NameOf(s) << " at " << sr.x() - r.x() << "," << sr.y() - r.y() << " "
            << sr.width() << "x" << sr.height() << " over " << r.width() << "x" << r.height();
        return why.str();
      }
    }
  }
  return {};
}

class ControlReach : public apptest::ShownWindowTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() {
    Qt = screenshot::StartQt();
  }
  static void TearDownTestSuite() { Qt.reset(); }

  TForm_Main* ShowWindow() {
    F = MakeWindow();
    F->WindowState = vcl::wsNormal;
    F->Show();
    Settle();
    return F;
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  }
  // Every input control of the window's visible pages that a user cannot reach, one line each.
  std::vector<std::string> Unreachable() const {
    Settle();
    for (int i = 0; i < F->ComponentCount(); ++i)
      if (auto* c = dynamic_cast<vcl::TControl*>(F->Components(i)))
        if (QWidget* w = WidgetOf(c)) w->setProperty("vclName", QString::fromStdString(c->Name.Get()));
    std::vector<std::string> out;
    QWidget* top = WidgetOf(F);
    for (int i = 0; i < F->ComponentCount(); ++i) {
      auto* c = dynamic_cast<vcl::TControl*>(F->Components(i));
      if (!c || !IsInput(c)) continue;
      QWidget* w = WidgetOf(c);
      if (!w || !w->isVisibleTo(top) || w->window() != top) continue;
      const std::string p = Problem(w, top);
      if (!p.empty()) out.push_back(c->Name.Get() + ": " + p);
    }
    return out;
  }
  static std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "\n  " + l;
    return s;
  }
  // Sets keys of a mode's profile before the mode is chosen, as an installer edits it.
  void SetProfile(const std::string& mode, const std::vector<std::array<std::string, 3>>& keys) {
    vcl::TIniFile ini(Base() + mode + "/MonitorSet.ZRV");
    for (const auto& [section, key, value] : keys) ini.WriteString(section, key, value);
  }
  // The scroll box of the page on screen.
  vcl::TScrollBox* CurrentPage() const {
    vcl::TTabSheet* sheet = F->PageControl->ActivePage.Get();
    for (int i = 0; sheet && i < sheet->ControlCount(); ++i)
      if (auto* box = dynamic_cast<vcl::TScrollBox*>(sheet->Controls(i))) return box;
    return nullptr;
  }
  // Every group panel of the window, wherever its form file put it.
  std::vector<vcl::TPanel*> GroupPanels() const {
    std::vector<vcl::TPanel*> panels;
    for (int i = 0; i < F->ComponentCount(); ++i)
      if (auto* p = dynamic_cast<vcl::TPanel*>(F->Components(i)); p && p->Tag != 0 && p->Name.Get().rfind("Group_", 0) == 0)
        panels.push_back(p);
    return panels;
  }
  // One panel alone at the top of the page shown, at its full height, as design mode places it.
  void PlaceAlone(vcl::TPanel* panel, vcl::TScrollBox* page) {
    for (vcl::TPanel* p : GroupPanels()) p->Visible = false;
    panel->Parent = page;
    panel->Left = 8;
    panel->Top = 8;
    panel->Height = panel->Tag;
    panel->Visible = true;
  }

  TForm_Main* F = nullptr;
};

TEST_F(ControlReach, EveryShippedPageInEachVoltageProtectionLayout) {
  ShowWindow();
  int pages = 0;
  for (int vac = 0; vac <= 3; ++vac) {
    for (const char* mode : {"Monitor", "Engineer"}) {
      // The other options at their non-default values on the way, so both settings of each show.
      const std::string other = vac % 2 ? "1" : "0";
      SetProfile(mode, {{{"VacProtect", "set", std::to_string(vac)},
                         {"Write", "ReactivePowerMode", other},
                         {"Language", "Select", other},
                         {"ConstVlot", "show", other},
                         {"Write", "FanFailOption", other},
                         {"Write", "ShowGsFacMode", std::to_string(vac % 3)},
                         {"Write", "ShowQofUMode", other},
                         {"Write", "ShowAcTitle", other}}});
      for (const char* code : {"1357", "2468", "9753"}) {
        SCOPED_TRACE(std::string(mode) + " level code " + code + " Vac set " + std::to_string(vac));
        Choose(mode);
        dialogs_.PushText(code);
        for (int tab = 0; tab < 3; ++tab) {
          Tab(tab);
          ++pages;
          const std::vector<std::string> p = Unreachable();
          EXPECT_TRUE(p.empty()) << "tab " << tab << ": " << p.size() << " controls out of reach:" << Join(p);
        }
      }
    }
  }
  EXPECT_EQ(pages, 4 * 2 * 3 * 3);
  EXPECT_TRUE(dialogs_.Messages().empty()) << dialogs_.Messages().front();
}

TEST_F(ControlReach, EveryGroupPanelPlacedOnAPageInEachOption) {
  ShowWindow();
  dialogs_.PushText("9753");
  Choose("MoonRiver");
  ASSERT_EQ(F->DesignMode, 1);
  Tab(1);
  vcl::TScrollBox* page = CurrentPage();
  ASSERT_NE(page, nullptr);

  // The options that move or hide controls, each with the panels it concerns.
  struct Option {
    std::string Name;
    std::set<std::string> Panels;
    std::function<void()> Apply;
  };
  std::vector<Option> options = {{"defaults", {}, [] {}}};
  for (int vac = 0; vac <= 3; ++vac)
    options.push_back({"VacProtectSet " + std::to_string(vac), {"Group_UacProtection"},
                       [this, vac] { ApplyVacProtectSet(*F, vac); }});
  for (int mode : {JapanVariantN, JapanVariantO, JapanVariantAc, JapanVariantE, JapanVariantA})
    options.push_back({"Japan variant " + std::to_string(mode), {"Group_JapUserSet"},
                       [this, mode] { ApplyJapanUserSettingMode(*F, mode); }});
  for (int v = 0; v <= 1; ++v) {
    options.push_back({"FanFailOption " + std::to_string(v), {"Group_FanFail"}, [this, v] {
                         F->FanFailOption = v;
                         ApplyFanFailOption(*F, *F);
                       }});
    options.push_back({"ReactivePowerMode " + std::to_string(v), {"Group_ReactivePower"},
                       [this, v] { ApplyReactivePowerMode(*F, v); }});
    options.push_back({"ShowLanguageSelect " + std::to_string(v), {"Group_Country"},
                       [this, v] { ApplyLanguageSelectRow(*F, v); }});
    options.push_back({"ShowConstVolt " + std::to_string(v), {"Group_Status"}, [this, v] { ApplyConstVolt(*F, v); }});
  }
  // The DC string panel with up to twelve strings on an input, and the wide layout of its one model.
  const std::vector<std::vector<int>> stringCounts = {{2, 2}, {6, 4}, {7}, {9, 3}, {12, 12, 12, 12, 12}, {1, 12}};
  for (const auto& counts : stringCounts) {
    std::string name = "strings";
    for (int n : counts) name += " " + std::to_string(n);
    options.push_back({name, {"Group_PVArrayWiring", "Group_PVArrayDisplay"}, [this, counts] {
                         F->TypeCode = 0;
                         F->StringsPerMppt.fill(0);
                         for (size_t i = 0; i < counts.size(); ++i) F->StringsPerMppt[i] = counts[i];
                         RefreshStringPanel(F->Context);
                       }});
  }
  options.push_back({"wide string layout, 18 strings", {"Group_PVArrayWiring"}, [this] {
                       F->TypeCode = 0x4000;
                       F->StringsPerMppt.fill(0);
                       F->StringsPerMppt[0] = 18;
                       RefreshStringPanel(F->Context);
                     }});

  int placed = 0;
  const std::vector<vcl::TPanel*> panels = GroupPanels();
  ASSERT_GT(panels.size(), 100u);
  for (const Option& option : options) {
    option.Apply();
    for (vcl::TPanel* panel : panels) {
      if (!option.Panels.empty() && !option.Panels.count(panel->Name.Get())) continue;
      SCOPED_TRACE(panel->Name.Get() + ", " + option.Name);
      PlaceAlone(panel, page);
      ++placed;
      const std::vector<std::string> p = Unreachable();
      EXPECT_TRUE(p.empty()) << p.size() << " controls out of reach:" << Join(p);
    }
  }
  EXPECT_GE(placed, static_cast<int>(panels.size()));
}

}  // namespace
