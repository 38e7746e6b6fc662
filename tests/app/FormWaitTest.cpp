// The wait form's animation: one picture per second, in a cycle that survives hiding and showing.
#include <gtest/gtest.h>

#include <memory>

#include "app/FormWait.h"
#include "vcl/Clock.h"

namespace {

class FormWait : public ::testing::Test {
 protected:
  void SetUp() override {
    WaitTickCount = 0;
    form_ = std::make_unique<TForm_wait>(nullptr);
  }
  // Which picture shows: 1, 2 or 3, or 0 when not exactly one does.
  int Shown() const {
    const bool v[] = {form_->Image_Wait1->Visible, form_->Image_Wait2->Visible, form_->Image_Wait3->Visible};
    if (v[0] + v[1] + v[2] != 1) return 0;
    return v[0] ? 1 : v[1] ? 2 : 3;
  }
  void Tick() {
    clock_.Advance(1000);
    vcl::Application->ProcessMessages();
  }

  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_{&clock_};
  std::unique_ptr<TForm_wait> form_;
};

TEST_F(FormWait, LaidOutAsDesigned) {
  EXPECT_EQ(form_->BorderStyle, vcl::bsNone);
  EXPECT_EQ(form_->ClientWidth(), 300);
  EXPECT_EQ(form_->ClientHeight(), 306);
  EXPECT_EQ(form_->Color, vcl::clBtnFace);
  for (vcl::TImage* image : {form_->Image_Wait1, form_->Image_Wait2, form_->Image_Wait3}) {
    EXPECT_EQ(image->Left, 20);
    EXPECT_EQ(image->Top, 20);
    EXPECT_EQ(image->Width, 257);
    EXPECT_EQ(image->Height, 265);
    EXPECT_EQ(image->Picture->Bitmap->Width(), 257);
    EXPECT_EQ(image->Picture->Bitmap->Height(), 265);
  }
  // Three different pictures, so the cycle is visible.
  EXPECT_NE(form_->Image_Wait1->Picture->Bitmap->Data(), form_->Image_Wait2->Picture->Bitmap->Data());
  EXPECT_NE(form_->Image_Wait2->Picture->Bitmap->Data(), form_->Image_Wait3->Picture->Bitmap->Data());
  EXPECT_EQ(form_->Timer_Wait->Interval, 1000);
  EXPECT_TRUE(form_->Timer_Wait->Enabled);
}

TEST_F(FormWait, PicturesCycleOnePerSecondAcrossShowing) {
  const int expected[] = {1, 2, 3, 1, 2, 3, 1};
  form_->Show();
  for (int i = 0; i < 4; ++i) {
    clock_.Advance(999);
    vcl::Application->ProcessMessages();
    EXPECT_EQ(WaitTickCount, i) << "no tick before a full second";
    clock_.Advance(1);
    vcl::Application->ProcessMessages();
    EXPECT_EQ(Shown(), expected[i]) << "tick " << i;
  }
  // Closed and shown again the cycle goes on where it was; the timer ticks while hidden too.
  form_->Close();
  Tick();
  EXPECT_EQ(Shown(), expected[4]);
  form_->Show();
  Tick();
  EXPECT_EQ(Shown(), expected[5]);
  EXPECT_EQ(WaitTickCount, 6);
}

TEST_F(FormWait, ShowingMakesTheBackgroundTransparentOverTheMainWindowCentre) {
  vcl::TForm main(nullptr);
  main.SetBounds(100, 50, 1106, 741);
  vcl::TForm* previous = vcl::Application->MainForm;
  vcl::Application->MainForm = &main;
  form_->Show();
  vcl::Application->MainForm = previous;
  EXPECT_TRUE(form_->TransparentColor);
  EXPECT_EQ(form_->TransparentColorValue, vcl::clBtnFace);
  EXPECT_EQ(form_->Left, 100 + (1106 - 300) / 2);
  EXPECT_EQ(form_->Top, 50 + (741 - 306) / 2);
}

}  // namespace
