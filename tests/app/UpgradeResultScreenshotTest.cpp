// The result dialog of a completed TCP upgrade as the real Qt window shows it: both lines on
// screen in full, kept as a picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "ScreenshotSupport.h"
#include "app/FormMessage.h"
#include "upgrade/TcpModuleFixture.h"

namespace {

using namespace upgradetest;

class UpgradeResultScreenshot : public TcpModuleTest {
 protected:
  // One Qt runtime serves the whole suite: started before its first test and released after its
  // last, so the real window can be grabbed.
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }
};

TEST_F(UpgradeResultScreenshot, CompletedRunShowsTheDialog) {
  Stage(1024);
  AddDevice(M.ProductId, 1, 2);
  auto message = std::make_unique<TForm_Message>(nullptr);
  // The run shows its result in this dialog; the global is cleared right after the run so it never
  // outlives the owning pointer.
  Form_Message = message.get();
  std::vector<std::string> shown, problems;
  bool shot = false;
  message->OnShow = [&](vcl::TObject*) {
    // Posted instead of done in OnShow, so the labels are read and the picture saved only after
    // pending messages have laid the shown dialog out.
    vcl::Application->Post([&] {
      vcl::Application->ProcessMessages();
      for (const char* name : {"Label1", "Label2"}) {
        shown.push_back(screenshot::LabelShows(message.get(), name));
        const std::string p = screenshot::CaptionProblem(screenshot::WidgetOf(message.get(), name));
        if (!p.empty()) problems.push_back(p);
      }
      screenshot::SaveShot(message.get(), "upgrade-result-completed.png");
      shot = true;
      // Closes the dialog, as the final check expects it hidden.
      message->BitBtn1->UserClick();
    });
  };
  auto* start = C<vcl::TButton>("Btn_UpgradeStart");
  // Enabled by hand so the click is taken.
  start->Enabled = true;
  start->UserClick();
  Form_Message = nullptr;
  EXPECT_TRUE(shot);
  EXPECT_EQ(shown, (std::vector<std::string>{"FIRMWARE UPGRADE", "COMPLETED"})) << Dump();
  // front() is only read when the list is not empty, since the message is built only on failure.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_FALSE(message->Visible.Get());
}

}  // namespace
