// The upgrade result dialog: its components, its size, the three looks the runs give it, and
// closing by its button or Esc while it is shown modally.
#include <gtest/gtest.h>

#include <memory>

#include "app/FormMessage.h"
#include "vcl/Forms.h"

namespace {

TEST(FormMessageDialog, ComponentsSizeAndTheThreeLooks) {
  auto form = std::make_unique<TForm_Message>(nullptr);
  EXPECT_EQ(form->Width.Get(), 536);
  EXPECT_EQ(form->Height.Get(), 216);
  EXPECT_EQ(form->BorderStyle.Get(), vcl::bsDialog);
  for (const char* name : {"Image_Pass", "Label1", "Label2", "BitBtn1", "Label_Fail", "Button1"})
    EXPECT_NE(form->FindComponent(name), nullptr) << name;
  EXPECT_EQ(form->Label1->Width.Get(), 480);
  EXPECT_EQ(form->Label1->Caption.Get(), "FIRMWARE UPGRADE");
  EXPECT_EQ(form->Label2->Caption.Get(), "COMPLETED");
  EXPECT_EQ(form->BitBtn1->Caption.Get(), "Close");
  EXPECT_FALSE(form->Button1->Visible.Get());
  EXPECT_TRUE(form->Image_Pass->Stretch.Get());

  struct Look {
    UpgradeOutcome Kind;
    const char* Line1;
    const char* Line2;
    vcl::TColor Colour;
    int Size2;
  };
  // The failed look leaves the size of the second line as the look before left it.
  const Look looks[] = {
      {UpgradeOutcome::Uncertain, "Uncertain Results", "(Please confirm the selected version has been correctly updated?)",
       vcl::clBlack, 10},
      {UpgradeOutcome::Failed, "Failed", "", vcl::RGB(180, 0, 0), 10},
      {UpgradeOutcome::Completed, "FIRMWARE UPGRADE", "COMPLETED", vcl::RGB(0, 128, 0), 28},
      {UpgradeOutcome::Failed, "Failed", "", vcl::RGB(180, 0, 0), 28},
  };
  for (const Look& l : looks) {
    SCOPED_TRACE(l.Line1);
    form->ShowOutcome(l.Kind);
    EXPECT_EQ(form->Label1->Caption.Get(), l.Line1);
    EXPECT_EQ(form->Label2->Caption.Get(), l.Line2);
    EXPECT_EQ(form->Label1->Font->Color.Get(), l.Colour);
    EXPECT_EQ(form->Label2->Font->Color.Get(), l.Colour);
    EXPECT_EQ(form->Label2->Font->Size.Get(), l.Size2);
  }
}

TEST(FormMessageDialog, CloseButtonAndEscCloseTheShownDialog) {
  auto form = std::make_unique<TForm_Message>(nullptr);
  for (bool byEsc : {false, true}) {
    SCOPED_TRACE(byEsc ? "Esc" : "Close");
    form->Show();
    form->SetModalResult(0);
    ASSERT_TRUE(form->Visible.Get());
    // Esc reaches the dialog's key preview from the focused button.
    if (byEsc) form->BitBtn1->KeyDown(27);
    else form->BitBtn1->UserClick();
    EXPECT_EQ(form->ModalResult(), vcl::IDCANCEL);
    EXPECT_FALSE(form->Visible.Get());
  }
}

}  // namespace
