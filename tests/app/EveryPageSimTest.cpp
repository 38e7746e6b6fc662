// Every page of every shipped monitor mode polled against the test inverter as helvion-sim runs it,
// through the real Qt window: the mode chosen, the page shown, the port opened and a full pass run.
// No label of a block that ran may be left at "??" or "???", no request may go unanswered, and each
// page is kept as a picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "common/ProgramPaths.h"
#include "sim/TestInverter.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

namespace fs = std::filesystem;
using polltest::PostWhen;

class EveryPageSim : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  apptest::TempFolder base_;
  std::string savedAddress_;

  void BeforeStart() override {
    fs::copy(HELVION_SOURCE_DIR "/data", base_.Path(), fs::copy_options::recursive);
    BaseFolderAtStart = base_.Path();
    savedAddress_ = Installation().WifiModuleAddress;
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = "127.0.0.1";
  }
  // The inverter helvion-sim runs, at unit 1.
  void AfterPtyOpen() override {
    sim::TestInverterOptions options;
    ASSERT_EQ(sim::SetUpTestInverter(Sim, Path, options), "");
  }
  void SetUp() override {
    WindowSimTest::SetUp();
    ShowWindow();
  }
  void ShowWindow() {
    F->WindowState = vcl::wsNormal;
    // Tall enough that each page's picture shows its panels whole.
    F->Width = 1280;
    F->Height = 2000;
    F->Show();
    vcl::Application->ProcessMessages();
  }
  // A new window, as a fresh start of the program gives: no text one mode showed is left for the next.
  void FreshWindow() {
    F->Link.SerialPort.Close();
    F->Link.TcpClient.Cleanup();
    vcl::Application->ProcessMessages();
    form_.reset();
    Form_Main = nullptr;
    F = MakeWindow();
    HideAllGroups();
    ShowWindow();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    BaseFolderAtStart.clear();
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = savedAddress_;
  }

  void Choose(const std::string& mode) {
    auto* modes = F->Bind<vcl::TComboBox>("Combo_SelectMode");
    const int i = modes->Items->IndexOf(mode);
    ASSERT_GE(i, 0) << mode;
    modes->SelectItem(i);
  }

  // Unit 1 known to the tree, the pty named in the port box.
  void ReadyPort() {
    F->FoundIds = FoundIdList{};
    F->FoundIds.Count = 1;
    F->FoundIds.Ids[0] = 1;
    F->FoundIds.BaudShifts[0] = 3;
    F->TreeView->Items->Clear();
    F->IdTreeRoot = F->TreeView->Items->Add(nullptr, "Inverters");
    BuildIdTree(*F);
    auto* com = F->Bind<vcl::TComboBox>("Combo_COM");
    com->Text = Path;
  }

  static vcl::TPanel* GroupOf(vcl::TControl* c) {
    for (vcl::TControl* p = c->Parent.Get(); p; p = p->Parent.Get())
      if (p->ClassNameIs("TPanel") && p->Tag > 0 && p->Name.Get().rfind("Group_", 0) == 0)
        return static_cast<vcl::TPanel*>(p);
    return nullptr;
  }

  // A label that no request of a pass fills: the response time of the P(U) group and the islanding
  // slope ("???"), which no block reads, and a user poll row without an address, which sends nothing.
  bool FilledByNoRequest(const std::string& name) const {
    if (name == "Label_ReDelayT1" || name == "Label_IslandingActiveSlope") return true;
    const std::string poll = "Label_PollVal";
    if (name.rfind(poll, 0) != 0) return false;
    auto* address = dynamic_cast<vcl::TEdit*>(F->FindComponent("Edit_PollAddr" + name.substr(poll.size())));
    return address && address->Text.Get().empty();
  }

  // The labels on screen that still read "??" (or the form's "???") although a request was to fill
  // them, by group panel.
  std::map<std::string, std::vector<std::string>> Unfilled() const {
    std::map<std::string, std::vector<std::string>> out;
    for (int i = 0; i < F->ComponentCount(); ++i) {
      vcl::TComponent* c = F->Components(i);
      if (!c->ClassNameIs("TLabel")) continue;
      auto* label = static_cast<vcl::TLabel*>(c);
      QWidget* w = screenshot::WidgetOf(F, label->Name.Get());
      if (!w || !w->isVisible()) continue;
      const std::string& text = label->Caption.Get();
      if ((text != "??" && text != "???") || FilledByNoRequest(label->Name.Get())) continue;
      vcl::TPanel* g = GroupOf(label);
      out[g ? g->Name.Get() : "<none>"].push_back(label->Name.Get());
    }
    return out;
  }

  // The Main page reads as a running inverter: versions, state, power, a clock and dated energies.
  // The output totals come from the combined phase read, or in the paged (engineer) view from the
  // total power block, each in its own format.
  void ExpectLiveMainPage(const std::string& shot, bool pagedView) const {
    SCOPED_TRACE(shot);
    auto shows = [this](const char* name) { return screenshot::LabelShows(F, name); };
    EXPECT_EQ(shows("Label_Display_Rev"), "V2.05");
    EXPECT_EQ(shows("Label_ARC_Rev"), "V1.04");
    EXPECT_EQ(shows("Label_InvStatus"), "On Grid(2)");
    EXPECT_EQ(shows("Label_TotalOutputPower"), pagedView ? "8233 W" : "8233W");
    EXPECT_EQ(shows("Label_TotalOutputCurrent"), pagedView ? "35.73 A" : "35.73A");
    EXPECT_EQ(shows("Label_TotalInputPower"), "8427W");
    EXPECT_EQ(shows("Label_PacR"), "2746 W");
    EXPECT_EQ(shows("Label_Pdc1"), "1409 W");
    EXPECT_EQ(shows("Label_TotalWh"), "45213.600 KWh");
    const std::string day0 = shows("Label_EnergyDay0");
    EXPECT_EQ(day0.rfind("20", 0), 0u) << day0;
    EXPECT_EQ(day0.find("1970"), std::string::npos) << day0;
    EXPECT_EQ(shows("Label_EventTime0").rfind("20", 0), 0u) << shows("Label_EventTime0");
    EXPECT_EQ(shows("Label_Event0"), "E09- No Grid");
  }

  // Opens the port and, once a whole pass has run with the page shown, looks, keeps the picture
  // and closes.
  void PollPage(const std::string& shot, bool mainPage = false, bool pagedView = false) {
    ReadyPort();
    Sim.ClearRequests();
    const uint32_t start = F->PassNumber;
    bool looked = false;
    auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
    PostWhen([this, start] { return F->PassNumber >= start + 3; },
             [&, close] {
               looked = true;
               for (const auto& [group, labels] : Unfilled()) {
                 std::string names;
                 for (const auto& l : labels) names += " " + l;
                 ADD_FAILURE() << shot << ": " << group << ":" << names;
               }
               if (mainPage) ExpectLiveMainPage(shot, pagedView);
               screenshot::SaveShot(F, shot);
               close->Click();
             });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    EXPECT_TRUE(looked) << shot << " status: " << Panel(2) << " dialogs: " << Dialogs.Records().size();
    for (const sim::RequestRecord& r : Sim.Requests())
      if (!r.Answered) {
        std::string bytes;
        for (uint8_t b : r.Bytes) {
          char t[4];
          std::snprintf(t, sizeof t, " %02X", b);
          bytes += t;
        }
        ADD_FAILURE() << shot << ": unanswered " << r.Handler << bytes;
      }
  }
};

struct ModeCase {
  const char* Mode;
  const char* Code;  // the access code that opens the Config and Ctrl pages
  bool Design;
  bool PagedView;  // the profile's AC view is the paged one (ShowAcMode 2)
};

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Monitor and Engineer show the pages of an access level at a time; the design mode MoonRiver shows
// all seven. The reset mode MoonTide-Clear loads the layouts of MoonTide/Clear, which are MoonRiver's.
// Each mode starts in a fresh window, so a value only another mode reads cannot pass for this one's.
TEST_F(EveryPageSim, NoLabelLeftUnfilledOnAnyPage) {
  for (int page = 0; page < 7; ++page) {
    const std::string name = "MonitorSet" + std::to_string(page) + ".ZRV";
    ASSERT_EQ(FileText(fs::path(HELVION_SOURCE_DIR "/data/MoonTide/Clear") / name),
              FileText(fs::path(HELVION_SOURCE_DIR "/data/MoonRiver") / name))
        << name << ": the reset mode's layouts differ from MoonRiver's; poll them too";
  }
  const ModeCase cases[] = {
      {"Monitor", "1357", false, false},  {"Monitor", "2468", false, false},  {"Monitor", "9753", false, false},
      {"Engineer", "1357", false, true},  {"Engineer", "2468", false, true},  {"Engineer", "9753", false, true},
      {"MoonRiver", "9753", true, true},
  };
  std::string lastMode;
  for (const ModeCase& c : cases) {
    if (!lastMode.empty() && lastMode != c.Mode) FreshWindow();
    lastMode = c.Mode;
    if (c.Design) Dialogs.PushText(c.Code);
    Choose(c.Mode);
    const int level = c.Code[0] == '1' ? 1 : c.Code[0] == '2' ? 2 : 3;
    std::vector<int> tabs = c.Design ? std::vector<int>{0, 1, 2, 3, 4, 5, 6} : std::vector<int>{0, 1, 2};
    if (!c.Design && level > 1) tabs = {1, 2};
    if (!c.Design) Dialogs.PushText(c.Code);
    for (int tab : tabs) {
      F->PageControl->SelectTab(tab);
      vcl::Application->ProcessMessages();
      const int file = c.Design || tab == 0 ? tab : tab + 2 * (level - 1);
      const std::string layout = std::string(c.Mode) + "/MonitorSet" + std::to_string(file) + ".ZRV";
      ASSERT_EQ(SettingFilePath, base_.Path() + "/" + layout) << c.Code;
      PollPage(std::string("every-page-") + c.Mode + "-" + std::to_string(file) + ".png", tab == 0, c.PagedView);
    }
  }
}

}  // namespace
