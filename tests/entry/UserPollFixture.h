/*
 * Test fixture for the main window's poll panels. SetUp starts unit 1 of the simulator on a pty,
 * makes a virtual clock over that simulator and installs it, records dialogs, and opens the
 * window's link on the pty at baud shift 3 for slave 1. TearDown closes the port, stops the
 * simulator, pumps leftover messages and detaches the dialogs, then runs the base teardown before
 * the clock is removed. The helpers find a row's controls by a name built from the panel and row
 * numbers.
 */
#pragma once
// The main window loaded from the form files, its link open on the test inverter's pty (unit 1),
// virtual time that the simulator follows, and recorded dialogs.
#include <memory>
#include <string>

#include "app/AppFixture.h"
#include "link/Modbus.h"
#include "sim/SimClock.h"
#include "sim/Simulator.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace polltest {

class UserPollWindow : public apptest::MainWindowTest {
 protected:
  sim::Simulator Sim;
  std::unique_ptr<sim::SimClock> Clock;
  std::unique_ptr<vcl::ScopedClock> UseClock;
  vcl::ScriptedDialogs Dialogs;
  TForm_Main* F = nullptr;

  void SetUp() override {
    apptest::MainWindowTest::SetUp();
    Sim.AddUnit(1);
    const std::string path = Sim.OpenPty();
    Sim.Start();
    Clock = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Sim});
    UseClock = std::make_unique<vcl::ScopedClock>(Clock.get());
    vcl::Application->SetDialogs(&Dialogs);
    F = MakeWindow();
    ASSERT_EQ(OpenSerialPort(F->Link, path, F->StatusBar), 0);
    SetBaudShift(F->Link, 3);
    F->Link.IdBaudShift[1] = 3;
    F->Link.CurrentSlaveId = 1;
  }
  void TearDown() override {
    // F stays null if SetUp stopped before the window was made, so the port is closed only when
    // there is one.
    if (F) F->Link.SerialPort.Close();
    Sim.Stop();
    vcl::Application->ProcessMessages();
    vcl::Application->SetDialogs(nullptr);
    apptest::MainWindowTest::TearDown();
    UseClock.reset();
  }
  template <typename T>
  T* C(const std::string& name) {
    return F->Bind<T>(name);
  }
  // Row `row` (1..10) of panel 1..4: address, type item (-1 none), value text.
  void SetRow(int panel, int row, const std::string& address, int type, const std::string& value = "") {
    // Panel 1 row 3 gives "03" and so "Edit_PollAddr03"; panel 3 row 10 gives "210".
    const std::string s = std::to_string(panel - 1) + std::to_string(row);
    C<vcl::TEdit>("Edit_PollAddr" + s)->Text = address;
    auto* combo = C<vcl::TComboBox>("Combo_PollType" + s);
    // A negative type clears the selection instead of selecting an item.
    if (type >= 0) combo->SelectItem(type);
    else combo->ItemIndex = -1;
    C<vcl::TEdit>("Edit_PollVal" + s)->Text = value;
  }
  vcl::TLabel* Value(int panel, int row) {
    return C<vcl::TLabel>("Label_PollVal" + std::to_string(panel - 1) + std::to_string(row));
  }
  vcl::TEdit* ValueEdit(int panel, int row) {
    return C<vcl::TEdit>("Edit_PollVal" + std::to_string(panel - 1) + std::to_string(row));
  }
};

}  // namespace polltest
