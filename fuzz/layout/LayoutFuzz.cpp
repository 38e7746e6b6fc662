// The page layout decoder on any bytes: the file is loaded onto a page of a form holding every group
// panel, the page is scrolled through its whole range, saved into the same file and loaded again.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/ProgramPaths.h"
#include "profiles/GroupPanels.h"
#include "profiles/PageLayout.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace {

struct LayoutForm {
  LayoutForm() : form(nullptr) {
    pages = new vcl::TPageControl(&form);
    pages->Name = "PageControl";
    pages->Parent = &form;
    for (int page = 0; page < LayoutPageCount; ++page) {
      auto* sheet = new vcl::TTabSheet(&form);
      sheet->Name = "TabSheet" + std::to_string(page + 1);
      sheet->PageControl = pages;
      auto* box = new vcl::TScrollBox(&form);
      box->Name = "Scroll_Page" + std::to_string(page + 1);
      box->Parent = sheet;
      box->Width = 1000;
      box->Height = 700;
      boxes.push_back(box);
    }
    holder = new vcl::TPanel(&form);
    holder->Name = "Holder";
    holder->Parent = &form;
    int index = 0;
    for (const auto& entry : GroupPanelTable) {
      auto* panel = new vcl::TPanel(&form);
      panel->Name = entry.Panel;
      panel->Tag = 60 + 7 * index++;  // the full height
      panel->Height = 40;
      panel->Visible = false;
      panel->Parent = holder;
      panels.push_back(panel);
    }
    pages->SetActivePageIndex(0);
  }
  vcl::TForm form;
  vcl::TPageControl* pages = nullptr;
  vcl::TPanel* holder = nullptr;
  std::vector<vcl::TScrollBox*> boxes;
  std::vector<vcl::TPanel*> panels;
};

void ScrollThrough(vcl::TScrollBox* box) {
  for (auto* bar : {box->HorzScrollBar.get(), box->VertScrollBar.get()}) {
    const int range = bar->Range();
    bar->SetPosition(range);
    bar->SetPosition(range / 2);
    bar->SetPosition(0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A form of its own for every input, so that nothing one input did is left for the next.
  LayoutForm layout;
  const std::string path = fuzz::WriteInput("MonitorSet1.ZRV", data, size);
  SettingFilePath = path;
  LoadCurrentPageLayout(layout.form);
  ScrollThrough(layout.boxes[0]);
  ResetPageScrollPositions(layout.form);
  try {
    SavePageLayoutFile(layout.form, path, layout.boxes[0]);
  } catch (const vcl::Exception&) {
    // A layout that cannot be written is reported by the caller; the old file stays whole.
  }
  LoadCurrentPageLayout(layout.form);
  ScrollThrough(layout.boxes[0]);
  return 0;
}
