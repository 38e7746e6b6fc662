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
#include "profiles/GroupPanels.h"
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

int LoadControlLayout(const std::string& section, vcl::TPanel& panel, const vcl::TIniFile& ini) {
  const int h = DecodeLayoutHeight(TextToInt(ini.ReadString(section, "Height", "")), section);
  // A height that is not the full one only has to keep the panel hidden; a negative one would
  // reach the window system, so it stays at 0 (no group panel is 0 high).
  panel.Height = h < 0 ? 0 : h;
  if (h != CollapsedPanelHeight) {
    panel.Left = TextToInt(ini.ReadString(section, "Left", ""));
    panel.Top = TextToInt(ini.ReadString(section, "Top", ""));
  }
  return 0;
}

int SavePageLayoutFile(vcl::TForm& form, const std::string& path, const vcl::TScrollBox* page) {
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

int LoadPageLayoutFile(vcl::TForm& form, const std::string& path) {
  if (!FileExists(path)) return 1;
  const vcl::TIniFile ini(path);
  for (const auto& entry : GroupPanelTable) {
    if (!entry.Section) continue;
    if (vcl::TPanel* panel = FindPanel(form, entry.Panel)) LoadControlLayout(entry.Section, *panel, ini);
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
  try {
    SavePageLayoutFile(form, SettingFilePath, PageScrollBox(form, state.CurrentPage));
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
  if (LoadPageLayoutFile(form, SettingFilePath) == 1) {
    vcl::ShowMessage("No Found Setting File2");
    return 0;
  }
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
