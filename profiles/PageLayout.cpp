#include "profiles/PageLayout.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <filesystem>

#include "common/Convert.h"
#include "common/InstallationSettings.h"
#include "common/ProgramPaths.h"
#include "platform/CodePage.h"
#include "profiles/DesignMode.h"
#include "profiles/GroupPanels.h"
#include "profiles/SettingsFiles.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/IniFiles.h"
#include "vcl/StdCtrls.h"

namespace {

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec);
}

vcl::TPanel* FindPanel(const vcl::TForm& form, const char* name) {
  return dynamic_cast<vcl::TPanel*>(form.FindComponent(name));
}

vcl::TScrollBox* PageScrollBox(const vcl::TForm& form, int page) {
  if (page < 0 || page >= LayoutPageCount) return nullptr;
  return dynamic_cast<vcl::TScrollBox*>(form.FindComponent("Scroll_Page" + std::to_string(page + 1)));
}

bool IsGroupPanel(const vcl::TComponent* c) { return c->ClassNameIs("TPanel") && c->Tag > 0; }

// The layout file the page shown was loaded from.
std::string LastLoadedLayout;

// A few of the refused keys make the message; the rest are counted.
std::string RefusedList(const std::vector<std::string>& refused) {
  constexpr size_t Shown = 5;
  std::string text;
  for (size_t i = 0; i < refused.size() && i < Shown; ++i) text += (i ? ", " : "") + refused[i];
  if (refused.size() > Shown) text += " and " + std::to_string(refused.size() - Shown) + " more";
  return text;
}

}  // namespace

std::string LayoutFileName(int page) { return "MonitorSet" + std::to_string(page) + ".ZRV"; }

int LayoutHeightOffset(const std::string& section) {
  int sum = 0;
  bool ascii = true;
  for (unsigned char c : section) ascii = ascii && c < 0x80;
  if (ascii) {
    for (unsigned char c : section) sum += c;
  } else {
    // As many bytes as the name has characters, each a signed byte of the legacy code page.
    size_t chars = 0;
    for (unsigned char c : section) chars += (c & 0xC0) != 0x80;
    const std::string legacy = platform::Utf8ToLegacy(section);
    for (size_t i = 0; i < chars && i < legacy.size(); ++i) sum += static_cast<signed char>(legacy[i]);
  }
  return LayoutHeightFactor * sum;
}

int EncodeLayoutHeight(const std::string& section, const vcl::TPanel& panel, const vcl::TScrollBox* page) {
  const bool placed = page && panel.Parent.Get() == page && panel.Height == panel.Tag;
  if (!placed) return CollapsedPanelHeight;
  return panel.Height + LayoutHeightOffset(section);
}

int DecodeLayoutHeight(int stored, const std::string& section) {
  if (stored == CollapsedPanelHeight) return CollapsedPanelHeight;
  // A stored value near the ends of the range must not wrap into a height some panel has.
  const int64_t h = static_cast<int64_t>(stored) - LayoutHeightOffset(section);
  return static_cast<int>(std::clamp<int64_t>(h, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SaveControlLayout(const std::string& section, const vcl::TPanel& panel, const vcl::TScrollBox* page,
                      vcl::TIniFile& ini) {
  const int h = EncodeLayoutHeight(section, panel, page);
  ini.WriteString(section, "Height", std::to_string(h));
  if (h != CollapsedPanelHeight) {
    ini.WriteString(section, "Top", std::to_string(panel.Top.Get()));
    ini.WriteString(section, "Left", std::to_string(panel.Left.Get()));
  }
  return 0;
}

int LoadControlLayout(const std::string& section, vcl::TPanel& panel, const vcl::TIniFile& ini,
                      std::vector<std::string>* refused) {
  const std::string heightText = ini.ReadString(section, "Height", "");
  const int stored = TextToInt(heightText);
  int h = DecodeLayoutHeight(stored, section);
  if (stored > LayoutStoredHeightLimit || stored < -LayoutStoredHeightLimit) {
    if (refused) refused->push_back("[" + section + "] Height=" + heightText);
    h = 0;
  }
  // A height that is not the full one only has to keep the panel hidden; a negative one (or one no
  // panel has) would reach the window system, so it stays at 0 (no group panel is 0 high).
  panel.Height = h < 0 || h > LayoutCoordinateLimit ? 0 : h;
  if (h != CollapsedPanelHeight) {
    // Positions far outside any page would overflow the window's sums of position and size.
    auto position = [&](const char* key) {
      const std::string text = ini.ReadString(section, key, "");
      const int v = TextToInt(text);
      const int kept = std::clamp(v, -LayoutCoordinateLimit, LayoutCoordinateLimit);
      if (kept != v && refused) refused->push_back("[" + section + "] " + key + "=" + text);
      return kept;
    };
    panel.Left = position("Left");
    panel.Top = position("Top");
  }
  return 0;
}

int SavePageLayoutFile(vcl::TForm& form, const std::string& named, const vcl::TScrollBox* page) {
  const std::string path = SettingsFilePath(named);
  if (!FileExists(path)) {
    vcl::ShowMessage("No found Setting File");
    return 1;
  }
  vcl::TIniFile ini(path);
  // All sections go to disk in one replacement: closing never leaves half a layout behind.
  ini.BeginUpdate();
  for (const auto& entry : GroupPanelTable) {
    if (!entry.Section) continue;
    if (const vcl::TPanel* panel = FindPanel(form, entry.Panel)) SaveControlLayout(entry.Section, *panel, page, ini);
  }
  ini.EndUpdate();
  return 0;
}

int LoadPageLayoutFile(vcl::TForm& form, const std::string& named) {
  const std::string path = SettingsFilePath(named);
  if (!FileExists(path)) return 1;
  const vcl::TIniFile ini(path);
  const bool whole = CheckSettingsFileRead(ini);
  if (!ini.ReadError().empty()) return 2;
  std::vector<std::string> refused;
  int placed = 0, fitting = 0;
  for (const auto& entry : GroupPanelTable) {
    if (!entry.Section) continue;
    vcl::TPanel* panel = FindPanel(form, entry.Panel);
    if (!panel) continue;
    LoadControlLayout(entry.Section, *panel, ini, &refused);
    const std::string stored = ini.ReadString(entry.Section, "Height", "");
    if (!stored.empty() && TextToInt(stored) != CollapsedPanelHeight) {
      ++placed;
      fitting += panel->Height == panel->Tag;
    }
  }
  if (!refused.empty()) {
    vcl::ShowMessage("The layout file " + path + " holds values out of range: " + RefusedList(refused) +
                     ". Those panels are hidden or kept inside the page, and the file is left as it is.");
    if (whole) KeepSettingsFileUnsaved(path, NoSaveReason::OutOfRange, "it holds values out of range");
  } else if (whole && placed > 0 && fitting == 0) {
    // Heights of another code decode to nothing; saving the page as shown would collapse them all.
    vcl::ShowMessage("The layout file " + path +
                     " was written with another height code: none of its panels fits this program, so "
                     "the page shows none of them. The file is left as it is unless this page is "
                     "changed in design mode.");
    KeepSettingsFileUnsaved(path, NoSaveReason::ForeignCode, "it was written with another height code");
  }
  return 0;
}

int ResetPageScrollPositions(vcl::TForm& form) {
  for (int page = 0; page < LayoutPageCount; ++page) {
    if (vcl::TScrollBox* box = PageScrollBox(form, page)) {
      box->HorzScrollBar->SetPosition(0);
      box->VertScrollBar->SetPosition(0);
    }
  }
  return 0;
}

int SaveCurrentPageLayout(vcl::TForm& form, MainState& state) {
  const auto* modes = dynamic_cast<vcl::TComboBox*>(form.FindComponent("Combo_SelectMode"));
  if (!modes || modes->ItemIndex < 0 || state.CurrentPage == -1) return 0;
  ResetPageScrollPositions(form);
  if (state.DesignMode != 1) return 0;
  SettingFilePath = state.BaseFolder + Installation().DesignModeName + "/" + LayoutFileName(state.CurrentPage);
  if (state.CurrentPage < 0 || state.CurrentPage >= LayoutPageCount) return 0;
  // The page was arranged on purpose: edited in design mode, or given another file's layout (the
  // reset mode).
  const bool deliberate = LayoutEditedSinceLoad() || !SameSettingsFile(LastLoadedLayout, SettingFilePath);
  std::string why;
  switch (SettingsFileNoSave(SettingsFilePath(SettingFilePath), &why)) {
    case NoSaveReason::None:
      break;
    case NoSaveReason::ForeignCode:
    case NoSaveReason::OutOfRange:
      // The page as now arranged replaces what this program cannot show.
      if (deliberate) break;
      return 0;
    case NoSaveReason::Unreadable:
    case NoSaveReason::Damaged:
      if (deliberate) vcl::ShowMessage(NotSavedMessage(SettingFilePath, why));
      return 0;
  }
  try {
    if (SavePageLayoutFile(form, SettingFilePath, PageScrollBox(form, state.CurrentPage)) == 0)
      AllowSettingsFileSave(SettingsFilePath(SettingFilePath));
  } catch (const std::exception& e) {
    // The page change (or the closing) goes on; the old layout file is still whole.
    vcl::Application->HandleException(e);
  }
  return 0;
}

int LoadCurrentPageLayout(vcl::TForm& form) {
  const auto* pages = dynamic_cast<vcl::TPageControl*>(form.FindComponent("PageControl"));
  vcl::TScrollBox* target = pages ? PageScrollBox(form, pages->TabIndex()) : nullptr;
  if (!target) return 0;
  ClearLayoutEdited();
  const int loaded = LoadPageLayoutFile(form, SettingFilePath);
  if (loaded == 1) vcl::ShowMessage("No Found Setting File2");
  if (loaded != 0) return 0;
  LastLoadedLayout = SettingFilePath;
  const int count = form.ComponentCount();
  for (int i = 0; i < count; ++i) {
    if (auto* c = form.Components(i); IsGroupPanel(c)) static_cast<vcl::TPanel*>(c)->Visible = false;
  }
  for (int i = 0; i < count; ++i) {
    auto* c = form.Components(i);
    if (!IsGroupPanel(c)) continue;
    auto* panel = static_cast<vcl::TPanel*>(c);
    if (panel->Height != panel->Tag) continue;
    if (panel->Parent.Get() != target) panel->Parent = target;
    panel->Visible = true;
  }
  return 0;
}
