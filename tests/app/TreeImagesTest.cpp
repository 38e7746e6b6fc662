// The inverter tree's pictures on the window loaded from its form files: the bus, an inverter and the
// current inverter, each 25 x 25 and told apart at a glance.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "AppFixture.h"
#include "app/InverterTree.h"
#include "app/TreeImages.h"

namespace {

using TreeImages = apptest::MainWindowTest;

// Pixels that are not the picture's transparent colour (its bottom-left corner).
int Drawn(const vcl::TBitmap& b) {
  const vcl::TColor key = b.GetPixel(0, b.Height() - 1);
  int n = 0;
  for (vcl::TColor c : b.Data()) n += c != key;
  return n;
}

TEST_F(TreeImages, TheTreeHasItsThreePictures) {
  TForm_Main* f = MakeWindow();
  ASSERT_EQ(f->TreeView->Images, f->ImageList);
  const vcl::TImageList& list = *f->ImageList;
  EXPECT_EQ(list.Width, TreeImageSize);
  EXPECT_EQ(list.Height, TreeImageSize);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Image(3), nullptr);
  EXPECT_EQ(list.Image(-1), nullptr);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const vcl::TBitmap& b = *list.Image(i);
    EXPECT_EQ(b.Width(), 25);
    EXPECT_EQ(b.Height(), 25);
    // Something is drawn, and the transparent colour is left around it.
    EXPECT_GT(Drawn(b), 100);
    EXPECT_LT(Drawn(b), 25 * 25 - 50);
  }
  // All three differ; the current inverter's picture has a colour the plain one does not.
  EXPECT_NE(list.Image(0)->Data(), list.Image(1)->Data());
  EXPECT_NE(list.Image(1)->Data(), list.Image(2)->Data());
  const auto& plain = list.Image(TreeImageInverter)->Data();
  const std::set<vcl::TColor> plainColours(plain.begin(), plain.end());
  int marked = 0;
  for (vcl::TColor c : list.Image(TreeImageCurrent)->Data()) marked += !plainColours.count(c);
  EXPECT_GT(marked, 50);
}

// The nodes name these pictures: the root the bus, the current inverter its own picture.
TEST_F(TreeImages, NodesUseThePicturesOfTheList) {
  apptest::TempFolder base;
  std::filesystem::copy(HELVION_SOURCE_DIR "/data", base.Path(), std::filesystem::copy_options::recursive);
  BaseFolderAtStart = base.Path();
  TForm_Main* f = MakeWindow();
  f->Show();
  BaseFolderAtStart.clear();
  ASSERT_NE(f->IdTreeRoot, nullptr);
  EXPECT_EQ(f->IdTreeRoot->ImageIndex, TreeImageBus);
  f->Link.TransportMode = 1;
  f->FoundIds = FoundIdList{};
  f->Link.IdFound[4] = 4;
  f->Link.IdFound[9] = 9;
  CollectFoundIds(f->FoundIds, f->Link.IdFound, f->Link.IdBaudShift);
  BuildIdTree(*f);
  ASSERT_EQ(f->IdTreeRoot->Count(), 2);
  EXPECT_EQ(f->IdTreeRoot->Item(0)->ImageIndex, TreeImageCurrent);
  EXPECT_EQ(f->IdTreeRoot->Item(1)->ImageIndex, TreeImageInverter);
  f->TreeView->DblClickNode(f->IdTreeRoot->Item(1));
  EXPECT_EQ(f->IdTreeRoot->Item(0)->ImageIndex, TreeImageInverter);
  EXPECT_EQ(f->IdTreeRoot->Item(1)->SelectedIndex, TreeImageCurrent);
  EXPECT_EQ(f->Link.CurrentSlaveId, 9);
}

}  // namespace
