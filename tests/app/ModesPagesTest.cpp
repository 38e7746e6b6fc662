// Showing the window, monitor modes, page tabs with their access levels, and closing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ModesPagesTestSupport.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Menus.h"
#include "profiles/DesignMode.h"

namespace {

using ModesPages = apptest::ShownWindowTest;
namespace fs = std::filesystem;

TEST_F(ModesPages, ShowListsModesAndShowsNoPage) {
  fs::create_directories(Base() + "AB");  // two characters: never a mode
  fs::copy_file(Base() + "Monitor/MonitorSet.ZRV", Base() + "AB/MonitorSet.ZRV");
  TForm_Main* f = Shown();
  EXPECT_EQ(f->CurrentPage, -1);
  EXPECT_EQ(f->StopRequested, 1);
  EXPECT_EQ(f->BaseFolder, Base());
  for (auto* s : {f->TabSheet1, f->TabSheet2, f->TabSheet3, f->TabSheet4, f->TabSheet5, f->TabSheet6, f->TabSheet7,
                  f->Tab_Firmware, f->Tab_AutoID})
    EXPECT_FALSE(s->TabVisible) << s->Name.Get();
  EXPECT_EQ(Modes()->Items->IndexOf("AB"), -1);
  for (const char* m : {"Engineer", "Monitor", "MoonRiver"}) EXPECT_GE(Modes()->Items->IndexOf(m), 0) << m;
  EXPECT_EQ(Modes()->ItemIndex, -1);
  EXPECT_EQ(f->ScalePower, 1);
  EXPECT_EQ(f->ScaleIdc, 100);
  EXPECT_EQ(f->ReclosureRate, 10);
  ASSERT_NE(f->IdTreeRoot, nullptr);
  EXPECT_EQ(f->IdTreeRoot->Text(), "Inverters");
  // Group panels collapsed and hidden; title strips painted line by line.
  EXPECT_FALSE(f->Group_Version->Visible);
  EXPECT_EQ(f->Group_Version->Height, 40);
  auto* strip = f->Bind<vcl::TImage>("Image_Title_Version");
  EXPECT_EQ(strip->Height, 30);
  EXPECT_EQ(strip->Width, f->Group_Version->Width - 1);
  EXPECT_EQ(strip->Picture->Bitmap->GetPixel(0, 0), vcl::RGB(200, 250, 255));
  EXPECT_EQ(strip->Picture->Bitmap->GetPixel(5, 29), vcl::RGB(142, 192, 255));
  // Command pictures keep theirs, and the hover snapshot holds the Auto ID picture.
  auto* autoId = f->Bind<vcl::TImage>("Image_AutoID");
  EXPECT_EQ(f->AutoIdImagePixels[20][20], static_cast<int32_t>(autoId->Picture->Bitmap->GetPixel(20, 20)));
  EXPECT_EQ(dialogs_.Messages().size(), 0u);
}

TEST_F(ModesPages, MissingStateFileAsksForAFolder) {
  fs::remove(Base() + "profile/PreviousSet.ZRV");
  dialogs_.PushText("", false);  // the folder prompt cancelled
  TForm_Main* f = Shown();
  ASSERT_EQ(dialogs_.Messages().size(), 1u);
  EXPECT_EQ(dialogs_.Messages()[0], "No Config File :" + Base() + "profile/PreviousSet.ZRV");
  EXPECT_EQ(Modes()->Items->Count(), 0);
  EXPECT_EQ(f->IdTreeRoot, nullptr);
}

TEST_F(ModesPages, AccessLevelChoosesTheLayoutFile) {
  struct Case {
    const char* Code;
    const char* Config;
    const char* Ctrl;
  };
  const Case cases[] = {{"1357", "Monitor/MonitorSet1.ZRV", "Monitor/MonitorSet2.ZRV"},
                        {"2468", "Monitor/MonitorSet3.ZRV", "Monitor/MonitorSet4.ZRV"},
                        {"9753", "Monitor/MonitorSet5.ZRV", "Monitor/MonitorSet6.ZRV"}};
  Shown();
  for (const auto& c : cases) {
    Choose("Monitor");  // forgets the code entered before
    EXPECT_EQ(Loaded(), "Monitor/MonitorSet0.ZRV");
    dialogs_.ClearRecords();
    dialogs_.PushText(c.Code);
    Tab(1);
    EXPECT_EQ(Loaded(), c.Config) << c.Code;
    Tab(2);
    EXPECT_EQ(Loaded(), c.Ctrl) << c.Code;
    Tab(1);
    Tab(0);
    EXPECT_EQ(Loaded(), "Monitor/MonitorSet0.ZRV");
    ASSERT_EQ(Prompts(), 1) << "one prompt per mode choice";
    const auto& prompt = dialogs_.Records()[0];
    EXPECT_EQ(prompt.caption, "Input Password Please");
    EXPECT_EQ(prompt.value, "Password");
    EXPECT_TRUE(prompt.masked);
  }
}

TEST_F(ModesPages, WrongOrCancelledCodeReturnsToMain) {
  TForm_Main* f = Shown();
  Choose("Monitor");
  for (bool cancel : {false, true}) {
    dialogs_.ClearRecords();
    if (cancel) dialogs_.PushText("", false);
    else dialogs_.PushText("1111");
    Tab(2);
    EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{"Password Error"});
    EXPECT_EQ(f->PageControl->TabIndex(), 0);
    EXPECT_EQ(f->CurrentPage, 0);
    EXPECT_EQ(Loaded(), "Monitor/MonitorSet0.ZRV");
    EXPECT_TRUE(f->EnteredAccessCode.empty());
  }
  // Asked again next time, and a right code then opens it.
  dialogs_.ClearRecords();
  dialogs_.PushText("1357");
  Tab(1);
  EXPECT_EQ(Prompts(), 1);
  EXPECT_EQ(Loaded(), "Monitor/MonitorSet1.ZRV");
}

TEST_F(ModesPages, HideTabLeavesMainAlone) {
  TForm_Main* f = Shown();
  f->HideTab = 1;
  Choose("Monitor");
  EXPECT_TRUE(f->TabSheet1->TabVisible);
  EXPECT_FALSE(f->TabSheet2->TabVisible);
  EXPECT_FALSE(f->TabSheet3->TabVisible);
}

TEST_F(ModesPages, DesignModeNeedsTheLevel3CodeOnce) {
  TForm_Main* f = Shown();
  Choose("Monitor");
  const int monitor = Modes()->ItemIndex;
  dialogs_.PushText("1357");  // a level-1 code does not open design mode
  Choose("MoonRiver");
  EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{"Password Error"});
  EXPECT_EQ(f->DesignMode, 0);
  EXPECT_EQ(Modes()->ItemIndex, monitor);
  EXPECT_FALSE(f->TabSheet4->TabVisible);

  dialogs_.ClearRecords();
  dialogs_.PushText("9753");
  Choose("MoonRiver");
  EXPECT_EQ(f->DesignMode, 1);
  EXPECT_EQ(Prompts(), 1);
  const char* captions[] = {"Main", "Config1", "Ctrl1", "Config2", "Ctrl2", "Config3", "Ctrl3"};
  vcl::TTabSheet* sheets[] = {f->TabSheet1, f->TabSheet2, f->TabSheet3, f->TabSheet4,
                              f->TabSheet5, f->TabSheet6, f->TabSheet7};
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(sheets[i]->TabVisible);
    EXPECT_EQ(sheets[i]->Caption.Get(), captions[i]);
  }
  EXPECT_FALSE(f->Tab_AutoID->TabVisible);
  EXPECT_TRUE(f->Bind<vcl::TPopupMenu>("ScrollPopMenu")->AutoPopup);
  EXPECT_TRUE(f->Bind<vcl::TRadioButton>("Radio_ComSub1g")->Visible);
  for (int tab = 1; tab <= 6; ++tab) {
    Tab(tab);
    EXPECT_EQ(Loaded(), "MoonRiver/MonitorSet" + std::to_string(tab) + ".ZRV");
  }
  EXPECT_EQ(Prompts(), 1) << "no prompt on any design page";
  // Commands need no code either.
  f->Image_SaveGridSetClick(nullptr);
  EXPECT_EQ(f->Link.PendingCommand, 420);
  EXPECT_EQ(Prompts(), 1);

  // Leaving design mode turns its menu and the radio choice off again.
  Choose("Monitor");
  EXPECT_EQ(f->DesignMode, 0);
  EXPECT_FALSE(f->Bind<vcl::TPopupMenu>("ScrollPopMenu")->AutoPopup);
  EXPECT_FALSE(f->TabSheet4->TabVisible);
}

TEST_F(ModesPages, EnteringDesignModeDoesNotSaveTheLeftPage) {
  Shown();
  Choose("Monitor");
  for (int p = 0; p < 7; ++p) Age("MoonRiver/MonitorSet" + std::to_string(p) + ".ZRV");
  dialogs_.PushText("9753");
  Choose("MoonRiver");
  for (int p = 0; p < 7; ++p) EXPECT_FALSE(Rewritten("MoonRiver/MonitorSet" + std::to_string(p) + ".ZRV")) << p;
  // Inside design mode, leaving a page saves it into the design folder.
  Tab(3);
  EXPECT_TRUE(Rewritten("MoonRiver/MonitorSet0.ZRV"));
}

TEST_F(ModesPages, ResetModeReloadsTheInitialLayoutOfThePageShown) {
  fs::create_directories(Base() + "MoonTide-Clear");
  fs::copy_file(Base() + "Monitor/MonitorSet.ZRV", Base() + "MoonTide-Clear/MonitorSet.ZRV", fs::copy_options::overwrite_existing);
  TForm_Main* f = Shown();
  Choose("Monitor");
  dialogs_.PushText("1357");
  Tab(2);
  ASSERT_EQ(f->CurrentPage, 2);
  Choose("MoonTide-Clear");
  EXPECT_EQ(Loaded(), "MoonTide/Clear/MonitorSet2.ZRV");
  EXPECT_EQ(Modes()->Text.Get(), "MoonRiver");
  EXPECT_EQ(f->DesignMode, 0);
  EXPECT_EQ(f->PageControl->TabIndex(), 2);
  EXPECT_EQ(Prompts(), 1);
}

TEST_F(ModesPages, ModeChangeForgetsCodeAndCommandAndAllowsOpening) {
  TForm_Main* f = Shown();
  auto* open = f->Bind<vcl::TSpeedButton>("OpenPort");
  EXPECT_FALSE(open->Enabled);
  Choose("Monitor");
  EXPECT_TRUE(open->Enabled);
  dialogs_.PushText("2468");
  Tab(1);
  f->Link.PendingCommand = 400;
  Choose("Engineer");
  EXPECT_TRUE(f->EnteredAccessCode.empty());
  EXPECT_EQ(f->Link.PendingCommand, 0);
  EXPECT_EQ(f->PageControl->TabIndex(), 0);
  EXPECT_EQ(Loaded(), "Engineer/MonitorSet0.ZRV");
}

TEST_F(ModesPages, CommandsAskForACodeUnlessOneIsValid) {
  TForm_Main* f = Shown();
  Choose("Monitor");
  dialogs_.PushText("0000");
  f->Image_OpenGridSetClick(nullptr);
  EXPECT_EQ(f->Link.PendingCommand, 0);
  EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{"Password Error"});
  dialogs_.PushText("2468");
  f->Image_OpenGridSetClick(nullptr);
  EXPECT_EQ(f->Link.PendingCommand, 421);
  f->Image_SaveGridSetClick(nullptr);
  EXPECT_EQ(f->Link.PendingCommand, 420);
  EXPECT_EQ(Prompts(), 2);
}

TEST_F(ModesPages, ClosingSavesProfileAndLayoutOnlyInDesignMode) {
  for (bool design : {false, true}) {
    TForm_Main* f = Shown();
    Choose("Monitor");
    if (design) {
      dialogs_.PushText("9753");
      Choose("MoonRiver");
    }
    for (const char* rel : {"Monitor/MonitorSet.ZRV", "Monitor/MonitorSet0.ZRV", "MoonRiver/MonitorSet.ZRV",
                            "MoonRiver/MonitorSet0.ZRV", "profile/PreviousSet.ZRV"})
      Age(rel);
    f->Close();
    EXPECT_EQ(f->StopRequested, 1);
    EXPECT_FALSE(Rewritten("Monitor/MonitorSet.ZRV"));
    EXPECT_FALSE(Rewritten("Monitor/MonitorSet0.ZRV"));
    EXPECT_EQ(Rewritten("MoonRiver/MonitorSet.ZRV"), design);
    EXPECT_EQ(Rewritten("MoonRiver/MonitorSet0.ZRV"), design);
    EXPECT_TRUE(Rewritten("profile/PreviousSet.ZRV"));
  }
}

// A panel dragged in design mode is kept when the user leaves design mode through the mode list,
// as on a tab change or close; so is the profile edited there.
TEST_F(ModesPages, LeavingDesignModeThroughTheListKeepsItsEdits) {
  for (const char* next : {"Monitor", "MoonRiver"}) {
    SCOPED_TRACE(next);
    TForm_Main* f = Shown();
    dialogs_.PushText("9753");
    Choose("MoonRiver");
    ASSERT_EQ(f->DesignMode, 1);
    ASSERT_TRUE(f->Group_Version->Visible.Get());
    const int left = f->Group_Version->Left, top = f->Group_Version->Top;
    vcl::TLabel* title = FindTitleLabel(*f->Group_Version);
    ASSERT_NE(title, nullptr);
    title->MouseDown(vcl::mbLeft, vcl::ssLeft, 10, 5);
    title->MouseMove(vcl::ssLeft, 50, 30);
    title->MouseUp(vcl::mbLeft, 0, 50, 30);
    ASSERT_EQ(f->Group_Version->Left, left + 40);
    f->ReclosureRate = 37;
    Choose(next);

    std::ifstream layout(Base() + "MoonRiver/MonitorSet0.ZRV");
    const std::string saved((std::istreambuf_iterator<char>(layout)), {});
    EXPECT_NE(saved.find("[Version]\r\nHeight=5424\r\nTop=" + std::to_string(top + 25) + "\r\nLeft=" +
                         std::to_string(left + 40)),
              std::string::npos)
        << saved.substr(0, 80);
    std::ifstream profile(Base() + "MoonRiver/MonitorSet.ZRV");
    const std::string savedProfile((std::istreambuf_iterator<char>(profile)), {});
    EXPECT_NE(savedProfile.find("Rate=37"), std::string::npos);
    if (std::string(next) == "MoonRiver") {
      // Chosen again: the page comes back as it was left.
      EXPECT_EQ(f->Group_Version->Left, left + 40);
      EXPECT_EQ(f->ReclosureRate, 37);
    }
    EXPECT_TRUE(dialogs_.Messages().empty());
  }
}

// A design-mode choice refused for a wrong code leaves the window as it was: reporting goes on and
// the list shows what it showed (no mode after the auto-ID page cleared it).
TEST_F(ModesPages, RefusedDesignModeChoiceChangesNothing) {
  for (bool afterAutoId : {false, true}) {
    SCOPED_TRACE(afterAutoId ? "after the auto-ID page" : "from a mode");
    TForm_Main* f = Shown();
    Choose("Monitor");
    auto* datalog = f->Bind<vcl::TTimer>("Timer_Datalog");
    auto* record = f->Bind<vcl::TTimer>("Timer_Record");
    if (afterAutoId) {
      f->Bind<vcl::TSpeedButton>("ClosePort")->Enabled = true;  // as while a port is open
      f->Bind<vcl::TImage>("Image_AutoID")->Click();
    }
    datalog->Enabled = true;  // a report being written
    record->Enabled = true;
    const int shown = Modes()->ItemIndex;
    ASSERT_EQ(shown, afterAutoId ? -1 : Modes()->Items->IndexOf("Monitor"));
    dialogs_.ClearRecords();
    dialogs_.PushText("1357");
    Choose("MoonRiver");
    EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{"Password Error"});
    EXPECT_EQ(f->DesignMode, 0);
    EXPECT_EQ(Modes()->ItemIndex, shown);
    EXPECT_TRUE(datalog->Enabled.Get());
    EXPECT_TRUE(record->Enabled.Get());
  }
}

TEST_F(ModesPages, ClosingWithAReadOnlyProfileStillSavesTheStateFile) {
  TForm_Main* f = Shown();
  dialogs_.PushText("9753");
  Choose("MoonRiver");
  // A folder in place of the profile's temporary file makes the save fail.
  fs::remove(Base() + "MoonRiver/MonitorSet.ZRV");
  fs::create_directories(Base() + "MoonRiver/MonitorSet.ZRV");
  Age("profile/PreviousSet.ZRV");
  f->Close();
  EXPECT_TRUE(Rewritten("profile/PreviousSet.ZRV"));
}

}  // namespace

namespace {

// A port held open with no cycle running (a service page ended it): choosing a mode polls again.
// The restarted cycle pumps messages between passes; a posted stop ends it and it closes the port.
TEST_F(ModesPages, ModeChoiceRestartsACycleOnlyOnAHeldOpenPort) {
  TForm_Main* f = Shown();
  auto* open = f->Bind<vcl::TSpeedButton>("OpenPort");
  auto* close = f->Bind<vcl::TSpeedButton>("ClosePort");
  Choose("Monitor");
  // A cycle that runs just goes on: nothing is started inside the change.
  open->Enabled = false;
  close->Enabled = true;
  f->PollCycleRunning = 1;
  Choose("Engineer");
  EXPECT_TRUE(close->Enabled);
  EXPECT_FALSE(open->Enabled);
  // Held open, no cycle: one starts here.
  f->PollCycleRunning = 0;
  f->Link.TransportMode = 1;
  bool pumped = false;
  vcl::Application->Post([&] {
    pumped = f->PollCycleRunning == 1;
    close->Click();
  });
  Choose("Monitor");
  EXPECT_TRUE(pumped);
  EXPECT_FALSE(close->Enabled);
  EXPECT_TRUE(open->Enabled);
  EXPECT_EQ(f->PollCycleRunning, 0);
}

}  // namespace
