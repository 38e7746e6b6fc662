// The main window object: its state when freshly made, its frame, and files dropped on it.
#include <gtest/gtest.h>

#include "AppFixture.h"

namespace {

using FormMain = apptest::MainWindowTest;

TEST_F(FormMain, FreshWindowStartsAtZero) {
  TForm_Main* form = MakeWindow();
  EXPECT_EQ(form->CurrentPage, 0);
  EXPECT_EQ(form->StopRequested, 0);
  EXPECT_EQ(form->DesignMode, 0);
  EXPECT_EQ(form->ServicePageActive, 0);
  // The six scale fields go into one initializer list, so a single loop checks that each starts at
  // zero.
  for (int32_t scale : {form->ScalePower, form->ScaleIdc, form->ScaleIac, form->ScaleVoltage, form->ScaleEnergy,
                        form->ScaleEnergyLog})
    EXPECT_EQ(scale, 0);
  EXPECT_EQ(form->IdTreeRoot, nullptr);
  EXPECT_TRUE(form->EnteredAccessCode.empty());
  EXPECT_TRUE(form->BaseFolder.empty());
  EXPECT_EQ(form->FoundIds.Count, 0);
  // The containers start sized rather than empty: 512 country entries and 47 rows of auto-id
  // pixels, with only the first row's width of 48 checked.
  EXPECT_EQ(form->CountryList.size(), 512u);
  EXPECT_EQ(form->LogicCountryNames.size(), 512u);
  for (const auto& s : form->LogicIdList) EXPECT_TRUE(s.empty());
  EXPECT_EQ(form->AutoIdImagePixels.size(), 47u);
  EXPECT_EQ(form->AutoIdImagePixels[0].size(), 48u);
  EXPECT_EQ(form->Link.PendingCommand, 0);
}

TEST_F(FormMain, FrameAsDesigned) {
  TForm_Main* form = MakeWindow();
  EXPECT_EQ(form->Caption.Get(), "Helvion V7.1");
  EXPECT_EQ(form->ClientWidth(), 1106);
  EXPECT_EQ(form->ClientHeight(), 741);
  EXPECT_EQ(form->WindowState, vcl::wsMaximized);
  EXPECT_EQ(form->Color, vcl::clWhite);
  EXPECT_EQ(form->Font->Name.Get(), "Tahoma");
  EXPECT_EQ(form->Font->Size, 8);
  ASSERT_EQ(form->StatusBar->PanelCount(), 11);
  // These are the expected panel widths in index order; the ASSERT above ends the test before any
  // index past the eleventh panel is read.
  const int widths[] = {45, 75, 85, 90, 100, 160, 250, 100, 120, 200, 50};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(form->StatusBar->Panels(i).Width, widths[i]) << "panel " << i;
  // The seven monitor pages each hold their scroll box.
  vcl::TTabSheet* sheets[] = {form->TabSheet1, form->TabSheet2, form->TabSheet3, form->TabSheet4,
                              form->TabSheet5, form->TabSheet6, form->TabSheet7};
  // Boxes and sheets pair by index, so box i must have sheet i as its parent.
  vcl::TScrollBox* boxes[] = {form->Scroll_Page1, form->Scroll_Page2, form->Scroll_Page3, form->Scroll_Page4,
                              form->Scroll_Page5, form->Scroll_Page6, form->Scroll_Page7};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(boxes[i]->Parent.Get(), sheets[i]) << boxes[i]->Name.Get();
  EXPECT_EQ(form->Scroll_AutoID->Parent.Get(), form->Tab_AutoID);
  // The link shows itself in this window.
  EXPECT_EQ(form->Link.Window.StatusBar, form->StatusBar);
  EXPECT_EQ(form->Link.Window.EventLog, form->List_Event);
  EXPECT_EQ(form->Link.Window.DebugGroup, form->Group_Debug);
}

TEST_F(FormMain, FormCreateSetsTheApplicationTitle) {
  TForm_Main* form = MakeWindow();
  // FormCreate is called directly, with the form as sender.
  form->FormCreate(form);
  EXPECT_EQ(vcl::Application->Title, "Helvion V7.1");
  EXPECT_FALSE(form->SecondInstance());
}

// Dropped names reach the upgrade engine whole, whatever they hold; nothing interprets them.
TEST_F(FormMain, DroppedFilesReachTheUpgradeEngineAsGiven) {
  TForm_Main* form = MakeWindow();
  form->FormCreate(form);
  // A 4000-character name checks that long names arrive without being cut.
  const std::string longName = "/tmp/" + std::string(4000, 'x') + ".hex";
  // Each inner vector is one drop; the second holds two names, which must arrive together and in
  // order.
  const std::vector<std::vector<std::string>> drops = {
      {"/home/user/firmware v1.2 (final).HEX"},
      {"/tmp/Überprüfung/ファームウェア.hex", "/tmp/second.bin"},
      {longName},
      {"/tmp/a'b\"c;$(touch pwned)`id`.hex"},
      {"/tmp/trailing blank .hex "},
  };
  // DropCount is read first, so each drop must raise it by exactly one whatever earlier drops
  // left.
  int count = UpgradeEngine->DropCount;
  for (const auto& names : drops) {
    form->DropFiles(names);
    EXPECT_EQ(UpgradeEngine->DroppedFiles, names);
    EXPECT_EQ(UpgradeEngine->DropCount, ++count);
  }
  // The fourth name holds quotes, a semicolon and substitution syntax that would create "pwned" if
  // a shell ran it; no such file shows the name was only passed on.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

// A drop posted through the message queue, as the window system delivers it, arrives the same way.
TEST_F(FormMain, DropThroughTheMessageQueue) {
  TForm_Main* form = MakeWindow();
  const std::vector<std::string> names{"/data/fw image.hex"};
  // Nothing runs at Post; the lambda runs when ProcessMessages drains the queue, with names
  // captured by value.
  vcl::Application->Post([form, names] { form->DropFiles(names); });
  vcl::Application->ProcessMessages();
  EXPECT_EQ(UpgradeEngine->DroppedFiles, names);
}

}  // namespace
