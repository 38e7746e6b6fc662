// The inverter tree and the bus scan on the main window loaded from its form files, with the test
// inverter on a pty for the scans.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/InverterTree.h"
#include "entry/Executor.h"
#include "sim/IdProbeHandler.h"
#include "sim/SimClock.h"
#include "sim/Simulator.h"

namespace {

class InverterTree : public apptest::MainWindowTest {
 protected:
  TForm_Main* F = nullptr;
  vcl::TLabel* Red = nullptr;
  vcl::TLabel* Blue = nullptr;
  vcl::ScriptedDialogs Dialogs;

  void SetUp() override {
    apptest::MainWindowTest::SetUp();
    vcl::Application->SetDialogs(&Dialogs);
    F = MakeWindow();
    if (!F->IdTreeRoot) F->IdTreeRoot = F->TreeView->Items->Add(nullptr, "Inverters");
    Red = AddLabel("12.5", vcl::clRed);
    Blue = AddLabel("230", vcl::clBlue);
  }
  void TearDown() override {
    vcl::Application->SetDialogs(nullptr);
    apptest::MainWindowTest::TearDown();
  }
  vcl::TLabel* AddLabel(const std::string& caption, vcl::TColor color) {
    auto* l = new vcl::TLabel(F);
    l->Caption = caption;
    l->Font->Color = color;
    return l;
  }
  void List(std::vector<std::pair<int, int>> idShifts) {
    F->FoundIds = FoundIdList{};
    for (auto [id, shift] : idShifts) {
      F->Link.IdFound[id] = id;
      F->Link.IdBaudShift[id] = shift;
    }
    CollectFoundIds(F->FoundIds, F->Link.IdFound, F->Link.IdBaudShift);
  }
  std::vector<std::string> Nodes() const {
    std::vector<std::string> texts;
    for (int i = 0; i < F->IdTreeRoot->Count(); ++i) texts.push_back(F->IdTreeRoot->Item(i)->Text());
    return texts;
  }
  std::vector<int> Images() const {
    std::vector<int> images;
    for (int i = 0; i < F->IdTreeRoot->Count(); ++i) {
      vcl::TTreeNode* n = F->IdTreeRoot->Item(i);
      EXPECT_EQ(n->ImageIndex, n->StateIndex);
      EXPECT_EQ(n->ImageIndex, n->SelectedIndex);
      images.push_back(n->ImageIndex);
    }
    return images;
  }
  std::vector<std::string> Messages() const { return Dialogs.Messages(); }
};

TEST(InverterTreeText, NodeTextIsThreeDigits) {
  EXPECT_EQ(IdNodeText(5), "ID:005");
  EXPECT_EQ(IdNodeText(17), "ID:017");
  EXPECT_EQ(IdNodeText(123), "ID:123");
  EXPECT_EQ(IdNodeText(254), "ID:254");
}

TEST_F(InverterTree, BuildListsEveryIdAndSelectsTheFirst) {
  F->Link.TransportMode = 1;
  List({{3, 2}, {17, 1}});
  BuildIdTree(*F);
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"ID:003", "ID:017"}));
  EXPECT_EQ(Images(), (std::vector<int>{2, 1}));
  EXPECT_TRUE(F->IdTreeRoot->Expanded());
  EXPECT_EQ(F->Link.CurrentSlaveId, 3);
  EXPECT_EQ(F->Link.SerialPort.BaudRate, 19200);
  EXPECT_EQ(F->StatusBar->PanelText(0), "ID: 3");
  // A value typed for the previous inverter is stale; values read from it stay as they are.
  EXPECT_EQ(Red->Caption.Get(), "??");
  EXPECT_EQ(Red->Font->Color, vcl::clBlue);
  EXPECT_EQ(Blue->Caption.Get(), "230");

  // Over the radio the dongle's rate, not the inverter's.
  F->Link.TransportMode = 3;
  ExeSelectInv(*F, 0);
  EXPECT_EQ(F->Link.SerialPort.BaudRate, 38400);
}

TEST_F(InverterTree, SelectingBeyondTheListChangesNothing) {
  F->Link.CurrentSlaveId = 9;
  ExeSelectInv(*F, 0);  // empty list
  List({{4, 1}});
  BuildIdTree(*F);
  Red->Caption = "1.0";
  Red->Font->Color = vcl::clRed;
  ExeSelectInv(*F, 1);
  EXPECT_EQ(F->Link.CurrentSlaveId, 4);
  EXPECT_EQ(Red->Caption.Get(), "1.0");
  EXPECT_EQ(Red->Font->Color, vcl::clRed);
}

TEST_F(InverterTree, DoubleClickMakesThatNodesInverterCurrent) {
  F->Link.TransportMode = 1;
  List({{3, 1}, {17, 2}, {254, 3}});
  BuildIdTree(*F);
  struct Case {
    int Node;  // -1: the root
    int Id;
    int Baud;
  };
  const Case cases[] = {{1, 17, 19200}, {-1, 17, 19200}, {2, 254, 38400}, {0, 3, 9600}};
  for (const Case& c : cases) {
    Blue->Caption = "230";
    F->StatusBar->SetPanelText(0, "ID: 99");  // what a probe or another route left there
    F->TreeView->SetSelected(c.Node < 0 ? F->IdTreeRoot : F->IdTreeRoot->Item(c.Node));
    F->TreeView->UserDblClick();
    EXPECT_EQ(F->Link.CurrentSlaveId, c.Id) << c.Node;
    EXPECT_EQ(F->Link.SerialPort.BaudRate, c.Baud) << c.Node;
    // The bar names the inverter now polled at once; a click that changes nothing leaves it.
    EXPECT_EQ(F->StatusBar->PanelText(0), c.Node < 0 ? "ID: 99" : "ID: " + std::to_string(c.Id)) << c.Node;
    if (c.Node >= 0) {
      std::vector<int> images(3, 1);
      images[static_cast<size_t>(c.Node)] = 2;
      EXPECT_EQ(Images(), images);
      EXPECT_EQ(Blue->Caption.Get(), "??");  // values of the previous inverter
      EXPECT_EQ(Blue->Font->Color, vcl::clBlue);
    } else {
      EXPECT_EQ(Blue->Caption.Get(), "230");
    }
  }
  // Over WiFi the module has one inverter only.
  F->Link.TransportMode = 2;
  F->TreeView->SetSelected(F->IdTreeRoot->Item(1));
  F->TreeView->UserDblClick();
  EXPECT_EQ(F->Link.CurrentSlaveId, 3);
}

TEST_F(InverterTree, RangeEditsStayWithinBusIds) {
  struct Case {
    const char* Start;
    const char* End;
    bool LeaveEnd;
    std::string Message;  // empty: none
    std::string Text;     // the left edit's text afterwards
  };
  const Case cases[] = {
      {"0", "32", false, "ID Range 1~254", "1"},
      {"255", "32", false, "ID Range 1~254", "1"},
      {"x", "32", false, "ID Range 1~254", "1"},
      {"254", "32", false, "", "254"},
      {"20", "10", true, "Error: End ID < Start ID", "21"},
      {"20", "0", true, "ID Range 1~254", "32"},
      {"300", "255", true, "ID Range 1~254", "32"},
      {"254", "200", true, "Error: End ID < Start ID", "254"},  // never 255
      {"5", "5", true, "", "5"},
  };
  for (const Case& c : cases) {
    Dialogs.ClearRecords();
    F->Edit_StartID->Text = c.Start;
    F->Edit_EndID->Text = c.End;
    // The user leaves the edit for the tree.
    (c.LeaveEnd ? F->Edit_EndID : F->Edit_StartID)->SetFocus();
    F->TreeView->SetFocus();
    const std::vector<std::string> expected = c.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Message};
    EXPECT_EQ(Messages(), expected) << c.Start << ".." << c.End;
    EXPECT_EQ((c.LeaveEnd ? F->Edit_EndID : F->Edit_StartID)->Text.Get(), c.Text) << c.Start << ".." << c.End;
  }
}

TEST_F(InverterTree, ScanButtonPostsOrRefuses) {
  F->Edit_StartID->Text = "2";
  F->Edit_EndID->Text = "9";
  F->Link.TransportMode = 2;
  F->StopRequested = 0;
  F->Btn_ScanID->Click();
  EXPECT_EQ(F->Link.PendingCommand, 0);

  F->Link.TransportMode = 1;
  F->StopRequested = 1;
  Dialogs.ClearRecords();
  F->Btn_ScanID->Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Please Connect to Inverters first"});
  EXPECT_EQ(F->Link.PendingCommand, 0);

  // While polling the scan waits for the end of the pass; the pending register stays as it was.
  F->StopRequested = 0;
  F->Link.PendingAddress = 777;
  F->Btn_ScanID->Click();
  EXPECT_EQ(F->Link.PendingCommand, 600);
  EXPECT_EQ(F->Link.PendingAddress, 777);
  EXPECT_EQ(F->Link.ScanFirstId, 2);
  EXPECT_EQ(F->Link.ScanLastId, 9);
}

TEST_F(InverterTree, ScanFillsTheTreeFromTheBus) {
  sim::Simulator bus;
  const std::string path = bus.OpenPty();
  auto handler = std::make_unique<sim::IdProbeHandler>(path);
  sim::IdProbeHandler* probe = handler.get();
  bus.AddHandler(std::move(handler));
  bus.Start();
  sim::SimClock clock{&bus};
  vcl::ScopedClock use(&clock);
  probe->AddInverter(3, 0x11, {9600});
  probe->AddInverter(7, 0x22, {38400});
  ASSERT_EQ(OpenSerialPort(F->Link, path, F->StatusBar), 0);
  F->Edit_StartID->Text = "1";
  F->Edit_EndID->Text = "8";
  F->ServicePageActive = 1;  // the port is held open: the scan runs at once
  List({{40, 1}});
  BuildIdTree(*F);

  F->Btn_ScanID->Click();
  EXPECT_EQ(Nodes(), (std::vector<std::string>{"ID:003", "ID:007"}));
  EXPECT_EQ(F->FoundIds.Count, 2);
  EXPECT_EQ(F->FoundIds.BaudShifts[1], 3);
  EXPECT_EQ(F->Link.CurrentSlaveId, 3);
  EXPECT_EQ(F->Link.SerialPort.BaudRate, 9600);
  // The probes wrote each ID they asked; the bar ends naming the inverter now polled.
  EXPECT_EQ(F->StatusBar->PanelText(0), "ID: 3");

  // Posted as a command: the same, and the command is done.
  probe->RemoveInverter(3);
  probe->RemoveInverter(7);
  F->Link.PendingCommand = 600;
  EXPECT_EQ(ExecutePendingCommand(F->Context), 0);
  EXPECT_EQ(F->Link.PendingCommand, 0);
  EXPECT_TRUE(Nodes().empty());
  EXPECT_EQ(F->FoundIds.Count, 0);
  // Nobody answered: the slave polled before stays, and the bar says so rather than the last probe.
  EXPECT_EQ(F->Link.CurrentSlaveId, 3);
  EXPECT_EQ(F->StatusBar->PanelText(0), "ID: 3");
  F->Link.SerialPort.Close();
  bus.Stop();
}

}  // namespace
