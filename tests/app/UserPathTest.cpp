// The left panel and the port box used as a person uses them, on the window loaded from its form files,
// against the test inverter as helvion-sim sets it up: the port typed into the box, the range edits
// left, the scan button clicked while polling, a node double-clicked, and the auto-ID page's country list.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/TestInverter.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;

namespace fs = std::filesystem;

// The window shown over a copy of the shipped base folder, as the program starts.
class UserPaths : public polltest::WindowSimTest {
 protected:
  sim::TestInverterOptions Options;
  apptest::TempFolder Base;

  void SetUp() override {
    fs::copy(HELVION_SOURCE_DIR "/data", Base.Path(), fs::copy_options::recursive);
    BaseFolderAtStart = Base.Path();
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = "127.0.0.1";
    polltest::WindowSimTest::SetUp();
    F->Show();
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    polltest::WindowSimTest::TearDown();
    BaseFolderAtStart.clear();
    Installation() = InstallationSettings{};
  }

  void AfterPtyOpen() override {
    Sim.RemoveUnit(1);  // the fixture's strict unit: here the bus is what helvion-sim makes
    ASSERT_EQ(sim::SetUpTestInverter(Sim, Path, Options), "");
  }

  template <typename T>
  T* C(const char* name) const { return F->Bind<T>(name); }

  // Focus into the control, type, and leave it for `next` (as a click elsewhere does).
  void TypeAndLeave(vcl::TEdit* edit, const std::string& text, vcl::TWinControl* next) {
    edit->SetFocus();
    edit->Text = "";
    edit->TypeText(text);
    next->SetFocus();
  }
  // A monitor mode chosen and the pty's path typed into the port box, taken with Enter.
  void ChooseModeAndTypePort() {
    auto* mode = C<vcl::TComboBox>("Combo_SelectMode");
    const int monitor = mode->Items->IndexOf("Monitor");
    ASSERT_GE(monitor, 0);
    mode->SelectItem(monitor);
    ASSERT_TRUE(F->Group_Version->Visible.Get()) << "the Main page shows the identity panel";
    auto* com = C<vcl::TComboBox>("Combo_COM");
    com->SetFocus();
    com->TypeText(Path);
    com->KeyDown(vcl::VK_RETURN);
  }
  // Runs `action` in the first pump at which `cond` holds; gives up (closing the port) after many pumps
  // so a broken path fails instead of polling for ever.
  void When(std::function<bool()> cond, std::function<void()> action) {
    auto pumps = std::make_shared<int>(0);
    PostWhen([cond, pumps] { return cond() || ++*pumps > 20000; },
             [this, cond, action] {
               if (cond()) action();
               else C<vcl::TSpeedButton>("ClosePort")->Click();
             });
  }
  std::vector<std::string> Nodes() const {
    std::vector<std::string> texts;
    if (F->IdTreeRoot)
      for (int i = 0; i < F->IdTreeRoot->Count(); ++i) texts.push_back(F->IdTreeRoot->Item(i)->Text());
    return texts;
  }
  std::vector<int> Images() const {
    std::vector<int> images;
    for (int i = 0; i < F->IdTreeRoot->Count(); ++i) images.push_back(F->IdTreeRoot->Item(i)->ImageIndex);
    return images;
  }
  std::string SerialShown() const { return C<vcl::TLabel>("Label_ZantorSN")->Caption.Get(); }
  // Units the probes went to, and those that answered.
  std::set<int> Probed(bool answeredOnly) const {
    std::set<int> ids;
    for (const auto& r : Sim.Requests())
      if (r.Handler == "id-probe" && (!answeredOnly || r.Answered)) ids.insert(r.Unit);
    return ids;
  }
  // Units of the Modbus requests after the last probe.
  std::set<int> UnitsPolledAfterProbes() const {
    const auto all = Sim.Requests();
    size_t start = 0;
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].Handler == "id-probe") start = i + 1;
    std::set<int> units;
    for (size_t i = start; i < all.size(); ++i)
      if (all[i].Handler == "modbus-rtu") units.insert(all[i].Unit);
    return units;
  }
};

class ScanBus : public UserPaths {
 protected:
  // Request counts at the steps of a story; members, so a step still queued after a failure finds them.
  size_t beforeClick = 0, afterScan = 0, afterDoubleClick = 0;
  void SetUp() override {
    Options.Units = {3, 7};
    UserPaths::SetUp();
  }
};

// Scan while polling, then a double click on the second inverter: each step through the window's own
// controls, checked by what reached the inverters and what the tree shows.
TEST_F(ScanBus, ScanWhilePollingThenDoubleClickAnInverter) {
  ChooseModeAndTypePort();
  EXPECT_EQ(C<vcl::TComboBox>("Combo_COM")->Text.Get(), Path);
  TypeAndLeave(F->Edit_StartID, "1", F->Edit_EndID);
  TypeAndLeave(F->Edit_EndID, "8", F->TreeView);
  EXPECT_TRUE(Dialogs.Messages().empty());

  ASSERT_TRUE(C<vcl::TSpeedButton>("OpenPort")->Enabled.Get());
  // A fresh installation knows no inverter yet: the cycle runs, and the user scans.
  EXPECT_EQ(F->FoundIds.Count, 0);
  When([this] { return F->PollCycleRunning == 1; },
       [this] {
         beforeClick = Sim.RequestCount();
         F->Btn_ScanID->Click();
         EXPECT_EQ(F->Link.PendingCommand, 600) << "the scan waits for the end of the pass";
       });
  // The first inverter found is current and its identity fills the Main page; then the second one.
  When([this] { return Nodes().size() == 2 && SerialShown() == "SIM003"; },
       [this] {
         EXPECT_EQ(Images(), (std::vector<int>{2, 1}));
         afterScan = Sim.RequestCount();
         F->TreeView->DblClickNode(F->IdTreeRoot->Item(1));
       });
  When([this] { return afterScan > 0 && SerialShown() == "SIM007"; },
       [this] {
         afterDoubleClick = Sim.RequestCount();
         C<vcl::TSpeedButton>("ClosePort")->Click();
       });
  C<vcl::TSpeedButton>("OpenPort")->Click();

  for (const auto& r : Dialogs.Records()) ADD_FAILURE() << r.kind << ": " << r.text;
  // The scan probed IDs 1 to 8 at each of the three rates, and only 3 and 7 answered (at 9600 baud).
  EXPECT_EQ(beforeClick, 0u) << "nothing is polled before an inverter is known";
  EXPECT_EQ(Probed(false), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Probed(true), (std::set<int>{3, 7}));
  size_t probes = 0;
  for (const auto& r : Sim.Requests()) probes += r.Handler == "id-probe";
  // Two attempts at each silent ID and rate, one at each answer: 14 at 9600 baud, 16 at each other rate.
  EXPECT_EQ(probes, 46u);
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"ID:003", "ID:007"}));
  EXPECT_EQ(F->FoundIds.Count, 2);
  EXPECT_EQ(F->FoundIds.BaudShifts[0], 1);

  // After the double click, the passes read ID 7 only.
  ASSERT_GT(afterDoubleClick, 0u);
  EXPECT_EQ(Images(), (std::vector<int>{1, 2}));
  EXPECT_EQ(F->Link.CurrentSlaveId, 7);
  const auto all = Sim.Requests();
  std::set<int> unitsAfter;
  for (size_t i = afterScan + 1; i < all.size(); ++i)
    if (all[i].Handler == "modbus-rtu") unitsAfter.insert(all[i].Unit);
  EXPECT_EQ(unitsAfter, std::set<int>{7});
  EXPECT_TRUE(Dialogs.Messages().empty()) << Dialogs.Messages().front();
}

// Without a connection the button says so; a double click on the root changes nothing.
TEST_F(ScanBus, ScanWithoutConnectionAndDoubleClickOnTheRoot) {
  F->Btn_ScanID->Click();
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Please Connect to Inverters first"});
  EXPECT_EQ(Sim.RequestCount(), 0u);
  ASSERT_NE(F->IdTreeRoot, nullptr);
  F->Link.CurrentSlaveId = 9;
  F->TreeView->DblClickNode(F->IdTreeRoot);
  EXPECT_EQ(F->Link.CurrentSlaveId, 9);
}

// The range edits corrected as the user leaves them; the scan then probes exactly the range shown.
TEST_F(ScanBus, LeavingTheRangeEditsKeepsTheScannedRangeValid) {
  struct Case {
    const char* Start;
    const char* End;
    std::vector<std::string> Messages;
    int First, Last;  // the range probed afterwards
  };
  const Case cases[] = {
      {"0", "5", {"ID Range 1~254"}, 1, 5},
      {"4", "2", {"Error: End ID < Start ID"}, 4, 5},
      {"6", "300", {"ID Range 1~254"}, 6, 32},
      {"2", "9", {}, 2, 9},
  };
  // The port held open for a service page: the scan runs at once.
  OpenLinkDirect();
  F->ServicePageActive = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Start) + ".." + c.End);
    Dialogs.ClearRecords();
    Sim.ClearRequests();
    TypeAndLeave(F->Edit_StartID, c.Start, F->Edit_EndID);
    TypeAndLeave(F->Edit_EndID, c.End, F->TreeView);
    EXPECT_EQ(Dialogs.Messages(), c.Messages);
    F->Btn_ScanID->Click();
    const std::set<int> probed = Probed(false);
    ASSERT_FALSE(probed.empty());
    EXPECT_EQ(*probed.begin(), c.First);
    EXPECT_EQ(*probed.rbegin(), c.Last);
    std::vector<std::string> expected;
    for (int id : {3, 7})
      if (id >= c.First && id <= c.Last) expected.push_back(IdNodeText(id));
    EXPECT_EQ(Nodes(), expected);
  }
}

// Two new inverters sharing ID 1, as `helvion-sim --serials` puts them on the bus: the auto-ID page
// gives them IDs, fills its country list from their mask and the shipped list, and a scan then finds them.
class SharedIdBus : public UserPaths {
 protected:
  void SetUp() override {
    Options.Units = {1};
    Options.Serials = {"HV10K0000000001", "HV10K0000000002"};
    UserPaths::SetUp();
  }
};

TEST_F(SharedIdBus, AutoIdPageListsEveryCountryAndTheScanFindsTheNewIds) {
  ChooseModeAndTypePort();
  When([this] { return F->PollCycleRunning == 1; }, [this] { C<vcl::TImage>("Image_AutoID")->Click(); });
  C<vcl::TSpeedButton>("OpenPort")->Click();
  ASSERT_EQ(F->ServicePageActive, 1);

  C<vcl::TEdit>("Edit_AutoID_InvNum")->Text = "2";
  C<vcl::TButton>("Btn_AutoID_ScanInv")->Click();
  ASSERT_EQ(C<vcl::TLabel>("Label_AutoID_Status")->Caption.Get(), "Next Step - Set Inverter ID");
  C<vcl::TButton>("Btn_AutoID_SetID")->Click();
  EXPECT_TRUE(C<vcl::TButton>("Btn_AutoID_SetCountry")->Enabled.Get());

  // Every name of the shipped list is offered (the inverter supports them all).
  std::ifstream list(HELVION_SOURCE_DIR "/data/LogicCountry/LogicID.ZRV");
  int names = 0;
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "END") break;
    if (line.size() > 1) ++names;
  }
  auto* country = C<vcl::TComboBox>("Combo_AutoID_SetCountry");
  EXPECT_GT(names, 10);
  EXPECT_EQ(country->Items->Count(), names);
  bool maskRead = false;
  for (const auto& w : Wire()) maskRead |= w.Function == 4 && w.Register == sim::kLogicCountryMaskRegister && w.Value == 20;
  EXPECT_TRUE(maskRead);

  // The new IDs answer a scan from the tree.
  Sim.ClearRequests();
  TypeAndLeave(F->Edit_StartID, "1", F->Edit_EndID);
  TypeAndLeave(F->Edit_EndID, "4", F->TreeView);
  F->Btn_ScanID->Click();
  EXPECT_EQ(Probed(true), (std::set<int>{1, 2}));
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"ID:001", "ID:002"}));
}

}  // namespace
