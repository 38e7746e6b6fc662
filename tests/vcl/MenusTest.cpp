// Popup menus: nested items, tags, clicks, and which menu a right click opens.
#include <string>
#include <vector>

#include "VclFixture.h"
#include "vcl/ComCtrls.h"
#include "vcl/Menus.h"

using namespace vcl;
using vcltest::VclTest;

namespace {

using Menus = VclTest;

TMenuItem* Item(TComponent* owner, TMenuItem* parent, const std::string& caption, int tag) {
  auto* i = new TMenuItem(owner);
  i->Caption = caption;
  i->Tag = tag;
  parent->Add(i);
  return i;
}

TEST_F(Menus, NestedItemsShareOneHandlerThatReadsTheTag) {
  auto* menu = Make<TPopupMenu>(nullptr, "ScrollPopMenu");
  TMenuItem* main = Item(form.get(), menu->Items(), "Main Page", 0);
  TMenuItem* output = Item(form.get(), main, "3.Output", 0);
  TMenuItem* out1 = Item(form.get(), output, "1. Output 1", 103);
  TMenuItem* line = Item(form.get(), main, "-", 0);
  TMenuItem* off = Item(form.get(), main, "13.", 213);
  std::vector<int> tags;
  TNotifyEvent popClick = [&](TObject* sender) { tags.push_back(static_cast<TMenuItem*>(sender)->Tag); };
  out1->OnClick = popClick;
  output->OnClick = popClick;
  out1->Click();
  output->Click();
  off->Click();  // no handler: nothing
  EXPECT_EQ(tags, (std::vector<int>{103, 0}));
  EXPECT_TRUE(line->IsLine());
  EXPECT_EQ(menu->Items()->FindByTag(103), out1);
  EXPECT_EQ(out1->Parent(), output);
  EXPECT_EQ(main->Count(), 3);
  out1->Enabled = false;
  out1->Click();
  EXPECT_EQ(tags.size(), 2u);

  // Freeing an item takes it out of its parent; freeing a parent orphans its items.
  delete line;
  EXPECT_EQ(main->Count(), 2);
  delete output;
  EXPECT_EQ(out1->Parent(), nullptr);
  EXPECT_EQ(main->Count(), 1);
  EXPECT_THROW(main->Add(main), Exception);
}

TEST_F(Menus, RightClickOpensTheNearestMenuWhenAutoPopupIsOn) {
  auto* menu = Make<TPopupMenu>(nullptr, "ScrollPopMenu");
  auto* pc = Make<TPageControl>(form.get(), "PageControl");
  auto* sheet = Make<TTabSheet>(pc, "TabSheet6");
  auto* page = Make<TScrollBox>(sheet, "Scroll_Page6");
  pc->PopupMenu = menu;
  int popups = 0;
  menu->OnPopup = [&](TObject*) { ++popups; };

  menu->AutoPopup = false;  // outside design mode the menu never opens
  page->UserRightClick(20, 30);
  EXPECT_EQ(popups, 0);
  menu->AutoPopup = true;
  page->UserRightClick(20, 30);  // the page has no menu of its own: its parents' menu opens
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(menu->PopupComponent, page);
  EXPECT_EQ(menu->PopupX, 20);
  EXPECT_EQ(menu->PopupCount(), 1);
  page->UserClick();  // a left click opens nothing
  EXPECT_EQ(popups, 1);
}

}  // namespace
