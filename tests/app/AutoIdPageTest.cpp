// The auto-ID page in the window against a simulated bus of inverters that all answer at ID 1:
// opening the page, the four steps, their statuses and row results, and the failure paths.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/FormMain.h"
#include "blocks/WindowSimFixture.h"
#include "link/AutoId.h"
#include "sim/AutoIdBus.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"

namespace {

// Wire addresses (register number - 1) the page and the country fetch use.
constexpr uint16_t kTypeAddress = 25337;
constexpr uint16_t kCountryAddress = 48160;
constexpr uint16_t kRatingAddress = 24857;
constexpr uint16_t kCoilAAddress = 24592;
constexpr uint16_t kCoilBAddress = 24593;
constexpr uint16_t kMaskAddress = 41268;

const std::vector<std::string> kSerials = {"HV10K0000000001", "HV10K0000000002", "HV10K0000000003",
                                           "HV10K0000000004"};

class AutoIdPage : public polltest::WindowSimTest {
 protected:
  sim::AutoIdBus* Bus = nullptr;
  apptest::TempFolder Folder;

  void BeforeStart() override {
    auto bus = std::make_unique<sim::AutoIdBus>();
    Bus = bus.get();
    Sim.AddHandler(std::move(bus));
    // The inverter that keeps ID 1 answers every register there, as the others do at their new IDs.
    Sim.AddUnit(1);
  }

  void SetUp() override {
    polltest::WindowSimTest::SetUp();
    F->BaseFolder = Folder.Path() + "/";
    std::filesystem::create_directories(F->BaseFolder + "LogicCountry");
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Code" + std::to_string(i) + "\r\n";
    text.replace(text.find("Code2\r\n"), 7, "Taiwan\r\n");
    text.replace(text.find("Code28\r\n"), 8, "Brazil\r\n");
    std::ofstream(F->BaseFolder + "LogicCountry/LogicID.ZRV", std::ios::binary) << text;
  }

  // The registers an inverter brings to its new ID: its type code and a country mask offering
  // codes 2 (Taiwan) and 28 (Brazil).
  static sim::AutoIdBus::Registers Holding(uint16_t type) { return {{kTypeAddress, type}}; }
  static sim::AutoIdBus::Registers Input() {
    sim::AutoIdBus::Registers in;
    for (uint16_t j = 0; j < 20; ++j) in[static_cast<uint16_t>(kMaskAddress + j)] = 0;
    in[kMaskAddress] = 1 << 2;
    in[kMaskAddress + 1] = 1 << 12;
    return in;
  }
  void AddBus(size_t count, uint16_t type = 0x1107) {
    for (size_t i = 0; i < count; ++i) Bus->AddInverter(kSerials[i], 1, Holding(type), Input());
  }

  // The port held open for the page, as the poll cycle leaves it when the page opens.
  void OpenForPage() {
    OpenLinkDirect();
    F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled = false;
    F->Bind<vcl::TSpeedButton>("ClosePort")->Enabled = true;
    F->Image_AutoIDClick(nullptr);
  }

  template <typename T>
  T* C(const std::string& name) const { return F->Bind<T>(name.c_str()); }
  vcl::TButton* Btn(const char* name) const { return C<vcl::TButton>(name); }
  std::string Status() const { return C<vcl::TLabel>("Label_AutoID_Status")->Caption.Get(); }
  vcl::TColor StatusColour() const { return C<vcl::TLabel>("Label_AutoID_Status")->Font->Color.Get(); }
  vcl::TLabel* Check(int k) const { return C<vcl::TLabel>("Label_AutoID_Check" + std::to_string(k)); }
  vcl::TEdit* SnEdit(int k) const { return C<vcl::TEdit>("Edit_AutoID_InputSN" + std::to_string(k)); }
  vcl::TEdit* IdEdit(int k) const { return C<vcl::TEdit>("Edit_AutoID_InputID" + std::to_string(k)); }

  void Scan(const std::string& expected) {
    C<vcl::TEdit>("Edit_AutoID_InvNum")->Text = expected;
    Btn("Btn_AutoID_ScanInv")->Click();
  }
  void SetIds() { Btn("Btn_AutoID_SetID")->Click(); }
  void SetCountry(int item) {
    C<vcl::TComboBox>("Combo_AutoID_SetCountry")->ItemIndex = item;
    Btn("Btn_AutoID_SetCountry")->Click();
  }
  void SetRating(int item) {
    C<vcl::TComboBox>("Combo_AutoID_MaxApparentPow")->ItemIndex = item;
    Btn("Btn_AutoID_MaxApparentPow")->Click();
  }
  // Scan for n, assign IDs 1..n and load the country list.
  void CommissionIds(size_t n) {
    Scan(std::to_string(n));
    ASSERT_EQ(Status(), "Next Step - Set Inverter ID");
    SetIds();
    ASSERT_TRUE(Btn("Btn_AutoID_SetCountry")->Enabled.Get()) << Status();
  }
  std::vector<sim::RequestRecord> RequestsOf(const char* handler) const {
    std::vector<sim::RequestRecord> out;
    for (const auto& r : Sim.Requests())
      if (r.Handler == handler) out.push_back(r);
    return out;
  }
  // Modbus requests to one unit with this function code and 1-based register.
  size_t CountWire(int unit, int function, int reg) const {
    size_t n = 0;
    for (const auto& w : Wire())
      if (w.Unit == unit && w.Function == function && w.Register == reg) ++n;
    return n;
  }
};

TEST_F(AutoIdPage, FourInvertersAtIdOneGetIdsCountryAndRating) {
  AddBus(4, 0x1202);
  OpenForPage();
  C<vcl::TComboBox>("Combo_AutoID_BR")->ItemIndex = 2;

  Scan("4");
  EXPECT_EQ(Bus->QueryCount(), 1);
  EXPECT_EQ(Sim.LineBaud(), 38400);
  EXPECT_EQ(Status(), "Next Step - Set Inverter ID");
  EXPECT_EQ(StatusColour(), vcl::clBlue);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(SnEdit(k)->Text.Get(), kSerials[static_cast<size_t>(k - 1)]);
    EXPECT_EQ(IdEdit(k)->Text.Get(), std::to_string(k));
    EXPECT_TRUE(SnEdit(k)->Visible.Get());
  }
  EXPECT_FALSE(SnEdit(5)->Visible.Get());
  EXPECT_FALSE(Check(5)->Visible.Get());

  F->StatusBar->SetPanelText(0, "ID: 99");
  SetIds();
  EXPECT_EQ(Status(), "Completed - Set ID");
  // The country-list fetch addressed one of the new IDs: the bar names it.
  EXPECT_EQ(F->StatusBar->PanelText(0), "ID: " + std::to_string(F->Link.CurrentSlaveId));
  EXPECT_GE(F->Link.CurrentSlaveId, 1);
  EXPECT_LE(F->Link.CurrentSlaveId, 4);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(Bus->IdOf(kSerials[static_cast<size_t>(k - 1)]), k);
    EXPECT_EQ(Check(k)->Caption.Get(), "OK");
    EXPECT_EQ(Check(k)->Font->Color.Get(), vcl::clBlue);
  }
  // Each assignment frame went once, in slot order, addressed by its serial.
  const auto assigns = RequestsOf("auto-id");
  ASSERT_EQ(assigns.size(), 5u);  // the broadcast and four assignments
  for (int k = 1; k <= 4; ++k) {
    const auto& bytes = assigns[static_cast<size_t>(k)].Bytes;
    ASSERT_EQ(bytes.size(), 21u);
    EXPECT_EQ(bytes[2], k);
    EXPECT_EQ(std::string(bytes.begin() + 3, bytes.begin() + 18), kSerials[static_cast<size_t>(k - 1)]);
  }
  auto* country = C<vcl::TComboBox>("Combo_AutoID_SetCountry");
  ASSERT_EQ(country->Items->Count(), 2);
  EXPECT_FALSE(C<vcl::TGroupBox>("Group_AutoID_MaxApparentPow")->Visible.Get());

  Sim.ClearRequests();
  F->StatusBar->SetPanelText(0, "ID: 99");
  SetCountry(0);  // Brazil, code 28
  EXPECT_EQ(Status(), "Completed - Set Country");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(Sim.Holding(static_cast<uint8_t>(k), kCountryAddress), 28) << k;
    EXPECT_EQ(Check(k)->Caption.Get(), (*country->Items)[0]);
    EXPECT_EQ(CountWire(k, 6, 48161), 1u);
  }
  EXPECT_TRUE(C<vcl::TGroupBox>("Group_AutoID_MaxApparentPow")->Visible.Get());
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
  EXPECT_EQ(F->StatusBar->PanelText(0), "ID: 1");  // the bar names the inverter the step left current
  EXPECT_TRUE(Dialogs.Messages().empty()) << Dialogs.Messages().front();

  Sim.ClearRequests();
  F->StatusBar->SetPanelText(0, "ID: 99");
  SetRating(1);
  EXPECT_EQ(Status(), "Completed - Max. Apparent Power");
  for (int k = 1; k <= 4; ++k) {
    const auto unit = static_cast<uint8_t>(k);
    EXPECT_EQ(Sim.Holding(unit, kRatingAddress), 1242);
    EXPECT_TRUE(Sim.Coil(unit, kCoilAAddress));
    EXPECT_TRUE(Sim.Coil(unit, kCoilBAddress));
    EXPECT_EQ(Check(k)->Caption.Get(), "125KW/132KVA/127.5A");
  }
  // The rating of one inverter: type, coils off, rating, coils on, read back.
  std::vector<polltest::WireRequest> unit2;
  for (const auto& w : Wire())
    if (w.Unit == 2) unit2.push_back(w);
  const std::vector<polltest::WireRequest> expected = {
      {2, 3, 25338, 1},     {2, 5, 24593, 0},      {2, 5, 24594, 0}, {2, 6, 24858, 1242},
      {2, 5, 24593, 0xFF00}, {2, 5, 24594, 0xFF00}, {2, 3, 24858, 1}};
  EXPECT_EQ(unit2, expected);
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
  EXPECT_EQ(F->StatusBar->PanelText(0), "ID: 1");
}

TEST_F(AutoIdPage, OpeningNeedsAConnectionAndThenHoldsThePortOpen) {
  F->Image_AutoIDClick(nullptr);
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Please Connect to Inverters first"});
  EXPECT_EQ(F->ServicePageActive, 0);
  EXPECT_EQ(F->StopRequested, 0);

  // Opened while polling: the cycle ends and the port stays open for the page.
  ReadyToOpen();
  polltest::PostWhen([this] { return F->PollCycleRunning == 1; },
                     [this] { F->Bind<vcl::TImage>("Image_AutoID")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  EXPECT_EQ(F->PollCycleRunning, 0);
  EXPECT_TRUE(F->Link.SerialPort.IsOpen());
  EXPECT_TRUE(F->Bind<vcl::TSpeedButton>("ClosePort")->Enabled.Get());
  EXPECT_EQ(F->ServicePageActive, 1);
  for (auto* tab : {F->TabSheet1, F->TabSheet2, F->TabSheet7, F->Tab_Firmware}) EXPECT_FALSE(tab->TabVisible.Get());
  EXPECT_TRUE(F->Tab_AutoID->TabVisible.Get());
  EXPECT_EQ(F->PageControl->ActivePage.Get(), F->Tab_AutoID);
  EXPECT_EQ(F->Bind<vcl::TComboBox>("Combo_SelectMode")->ItemIndex.Get(), -1);
  EXPECT_FALSE(F->Bind<vcl::TTimer>("Timer_Datalog")->Enabled.Get());
}

struct ScanCase {
  const char* Expected;
  size_t OnBus;
  int Queries;
  int Rows;
  const char* Status;
  bool SetIdEnabled;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << "expect" << c.Expected << "_bus" << c.OnBus; }

class AutoIdScanCount : public AutoIdPage, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(AutoIdScanCount, RowsStatusAndAttempts) {
  const ScanCase& c = GetParam();
  AddBus(c.OnBus);
  OpenForPage();
  Scan(c.Expected);
  EXPECT_EQ(Bus->QueryCount(), c.Queries);
  EXPECT_EQ(Status(), c.Status);
  EXPECT_EQ(StatusColour(), c.SetIdEnabled ? vcl::clBlue : vcl::clRed);
  EXPECT_EQ(Btn("Btn_AutoID_SetID")->Enabled.Get(), c.SetIdEnabled);
  EXPECT_TRUE(Btn("Btn_AutoID_ScanInv")->Enabled.Get());
  for (int k = 1; k <= 32; ++k) {
    EXPECT_EQ(SnEdit(k)->Visible.Get(), k <= c.Rows) << k;
    EXPECT_EQ(IdEdit(k)->Visible.Get(), k <= c.Rows) << k;
    EXPECT_EQ(Check(k)->Visible.Get(), k <= c.Rows) << k;
  }
}

// Expected 3 with four answering: one broadcast. Expected 3 with two: six broadcasts, then the
// warning. Nothing expected: one broadcast, and step 2 opens even with no inverter.
INSTANTIATE_TEST_SUITE_P(Cases, AutoIdScanCount,
                         ::testing::Values(ScanCase{"3", 4, 1, 4, "Next Step - Set Inverter ID", true},
                                           ScanCase{"3", 2, 6, 2, "Warning - Inverter Number", false},
                                           ScanCase{"", 0, 1, 0, "Next Step - Set Inverter ID", true},
                                           ScanCase{"", 2, 1, 2, "Next Step - Set Inverter ID", true}));

TEST_F(AutoIdPage, SetIdReadsOnlyTheExpectedRows) {
  AddBus(4);
  OpenForPage();
  Scan("3");
  IdEdit(1)->Text = "7";
  IdEdit(4)->Text = "9";  // beyond the expected three: not sent
  SetIds();
  EXPECT_EQ(Bus->IdOf(kSerials[0]), 7);
  EXPECT_EQ(Bus->IdOf(kSerials[1]), 2);
  EXPECT_EQ(Bus->IdOf(kSerials[2]), 3);
  EXPECT_EQ(Bus->IdOf(kSerials[3]), 1);
  EXPECT_EQ(F->Link.AutoIdTarget[3], 0);
  EXPECT_EQ(Bus->AssignCount(), 3);
}

// One ID typed in two rows would make two inverters answer as one: nothing is sent and the
// message names the rows. Rows beyond the expected count are not read, so they never clash.
TEST_F(AutoIdPage, TheSameIdInTwoRowsIsRefusedNamingTheRows) {
  struct Case {
    const char* Expected;
    std::vector<std::string> Ids;  // rows 1..4
    std::string Message;           // empty: accepted
  };
  const Case cases[] = {
      {"3", {"2", "2", "3", "4"}, "Error - Inv ID: rows 1 and 2 have the same ID 2"},
      {"4", {"5", "7", "5", "7"}, "Error - Inv ID: rows 1 and 3 have the same ID 5; rows 2 and 4 have the same ID 7"},
      {"3", {"4", "4", "4", "1"}, "Error - Inv ID: rows 1, 2 and 3 have the same ID 4"},
      {"2", {"7", "007", "1", "2"}, "Error - Inv ID: rows 1 and 2 have the same ID 7"},
      {"3", {"6", "8", "9", "6"}, ""},
  };
  AddBus(4);
  OpenForPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    Scan(c.Expected);
    ASSERT_TRUE(Btn("Btn_AutoID_SetID")->Enabled.Get());
    for (int k = 1; k <= 4; ++k) IdEdit(k)->Text = c.Ids[static_cast<size_t>(k - 1)];
    Dialogs.ClearRecords();
    const int assignsBefore = Bus->AssignCount();
    SetIds();
    if (c.Message.empty()) {
      EXPECT_EQ(Status(), "Completed - Set ID");
      EXPECT_TRUE(Dialogs.Messages().empty());
      EXPECT_EQ(Bus->IdOf(kSerials[0]), 6);
      EXPECT_EQ(Bus->IdOf(kSerials[2]), 9);
      continue;
    }
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{c.Message});
    EXPECT_EQ(Status(), "Error - Inv ID");
    EXPECT_EQ(StatusColour(), vcl::clRed);
    EXPECT_EQ(Bus->AssignCount(), assignsBefore);
    for (int i = 0; i < kAutoIdSlots; ++i) EXPECT_EQ(F->Link.AutoIdTarget[i], 0) << i;
    EXPECT_FALSE(Btn("Btn_AutoID_SetID")->Enabled.Get());
    EXPECT_FALSE(Btn("Btn_AutoID_SetCountry")->Enabled.Get());
  }
}

struct IdCase {
  const char* Id;
  bool Accepted;
};

void PrintTo(const IdCase& c, std::ostream* os) { *os << "id" << c.Id; }

class AutoIdTypedId : public AutoIdPage, public ::testing::WithParamInterface<IdCase> {};

TEST_P(AutoIdTypedId, OnlyOneTo249IsSent) {
  const IdCase& c = GetParam();
  AddBus(2);
  OpenForPage();
  Scan("2");
  IdEdit(1)->Text = "100";  // row 1 proposes ID 1, which the case may give row 2
  IdEdit(2)->Text = c.Id;
  SetIds();
  if (c.Accepted) {
    EXPECT_EQ(Bus->IdOf(kSerials[1]), std::stoi(c.Id));
    EXPECT_EQ(Status(), "Completed - Set ID");
  } else {
    EXPECT_EQ(Status(), "Error - Inv ID");
    EXPECT_EQ(StatusColour(), vcl::clRed);
    EXPECT_EQ(Bus->AssignCount(), 0);
    EXPECT_FALSE(Btn("Btn_AutoID_SetID")->Enabled.Get());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoIdTypedId,
                         ::testing::Values(IdCase{"250", false}, IdCase{"0", false}, IdCase{"", false},
                                           IdCase{"249", true}, IdCase{"1", true}));

TEST_F(AutoIdPage, SerialWithBytesOutsideTheShownRangeIsShownWithoutThemAndSentUnchanged) {
  const std::string odd = std::string("AB-12") + "\x7E" "Z\xA0" "99";
  Bus->AddInverter(odd, 1, Holding(0x1107), Input());
  Bus->AddInverter("AB-13", 1, Holding(0x1107), Input());  // same prefix as the first
  OpenForPage();
  Scan("2");
  EXPECT_EQ(SnEdit(1)->Text.Get(), "AB12Z99");
  EXPECT_EQ(SnEdit(2)->Text.Get(), "AB13");
  SetIds();
  EXPECT_EQ(Bus->IdOf(odd), 1);
  EXPECT_EQ(Bus->IdOf("AB-13"), 2);
  EXPECT_EQ(Check(1)->Caption.Get(), "OK");
  EXPECT_EQ(Check(2)->Caption.Get(), "OK");
}

TEST_F(AutoIdPage, InverterThatNeverAcknowledgesShowsErrorInItsRow) {
  AddBus(3);
  Bus->IgnoreAssignments(kSerials[1], -1);
  OpenForPage();
  Scan("3");
  SetIds();
  EXPECT_EQ(Status(), "Completed - Set ID");
  EXPECT_EQ(Check(1)->Caption.Get(), "OK");
  EXPECT_EQ(Check(2)->Caption.Get(), "Error");
  EXPECT_EQ(Check(2)->Font->Color.Get(), vcl::clRed);
  EXPECT_EQ(Check(3)->Caption.Get(), "OK");
  EXPECT_EQ(Bus->AssignCount(), 1 + kAutoIdAssignAttempts + 1);
}

TEST_F(AutoIdPage, PortFailuresGiveComErrorAndRs485Error) {
  AddBus(2);
  OpenForPage();
  // The serial port the frames use is gone (as over WiFi, where it is never open).
  F->Link.SerialPort.Close();
  Scan("2");
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"COM Error"});
  EXPECT_TRUE(Btn("Btn_AutoID_ScanInv")->Enabled.Get());
  EXPECT_FALSE(Btn("Btn_AutoID_SetID")->Enabled.Get());
  EXPECT_FALSE(Btn("Btn_AutoID_SetCountry")->Enabled.Get());

  ASSERT_EQ(OpenSerialPort(F->Link, Path, F->StatusBar), 0);
  Scan("2");
  ASSERT_EQ(Status(), "Next Step - Set Inverter ID");
  F->Link.SerialPort.Close();
  SetIds();
  EXPECT_EQ(Status(), "Error - RS485");
  EXPECT_FALSE(Btn("Btn_AutoID_SetCountry")->Enabled.Get());
  EXPECT_EQ(Check(1)->Caption.Get(), "...");
}

TEST_F(AutoIdPage, CountryMaskThatCannotBeReadKeepsStepThreeOff) {
  // The inverters bring no mask: the strict unit 1 refuses the read.
  for (size_t i = 0; i < 2; ++i) Bus->AddInverter(kSerials[i], 1, {}, {});
  OpenForPage();
  Scan("2");
  IdEdit(1)->Text = "5";
  IdEdit(2)->Text = "6";
  Sim.AddUnit(5, true);
  Sim.AddUnit(6, true);
  SetIds();
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Error - Load Logic Country Mask"});
  EXPECT_FALSE(Btn("Btn_AutoID_SetCountry")->Enabled.Get());
}

TEST_F(AutoIdPage, CountryStepSkipsTheLeftAloneModelAndFailsUnreadableSlots) {
  Bus->AddInverter(kSerials[0], 1, Holding(0x1107), Input());
  Bus->AddInverter(kSerials[1], 1, Holding(0x4000), Input());
  Bus->AddInverter(kSerials[2], 1, Holding(0x1206), Input());
  OpenForPage();
  CommissionIds(3);
  auto* country = C<vcl::TComboBox>("Combo_AutoID_SetCountry");
  const std::string taiwan = (*country->Items)[1];

  // Unit 3's type read gets no answer: its model is unknown, so nothing is written to it.
  sim::Fault silent = sim::Fault::Of(sim::FaultKind::Silence).Repeat(-1);
  silent.Unit = 3;
  silent.Function = 3;
  Sim.PushFault(silent);
  Sim.ClearRequests();
  SetCountry(1);
  EXPECT_EQ(Sim.Holding(1, kCountryAddress), 2);
  EXPECT_EQ(CountWire(2, 6, 48161), 0u);
  EXPECT_EQ(CountWire(3, 6, 48161), 0u);
  EXPECT_EQ(Check(1)->Caption.Get(), taiwan);
  EXPECT_EQ(Check(2)->Caption.Get(), taiwan);
  EXPECT_EQ(Check(3)->Caption.Get(), "Error");
  EXPECT_EQ(Status(), "Fail - Set Country");
  EXPECT_EQ(StatusColour(), vcl::clRed);
  EXPECT_FALSE(C<vcl::TGroupBox>("Group_AutoID_MaxApparentPow")->Visible.Get());
  EXPECT_TRUE(Btn("Btn_AutoID_SetCountry")->Enabled.Get());
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);

  // Answering again, the 0x1206 model offers step 4.
  Sim.ClearFaults();
  SetCountry(1);
  EXPECT_EQ(Status(), "Completed - Set Country");
  EXPECT_EQ(Sim.Holding(3, kCountryAddress), 2);
  EXPECT_TRUE(C<vcl::TGroupBox>("Group_AutoID_MaxApparentPow")->Visible.Get());
}

// Step 3 sets each new inverter's clock before its country: the time written twice, the clock read
// back, then the model and the country. A clock that cannot be set is reported and the country is
// still written.
TEST_F(AutoIdPage, EachNewInverterClockIsSetBeforeItsCountry) {
  const char* savedTz = std::getenv("TZ");
  const std::string tzBefore = savedTz ? savedTz : "";
  setenv("TZ", "UTC0", 1);
  tzset();
  AddBus(2);
  OpenForPage();
  CommissionIds(2);
  Clock->SetWall(std::chrono::system_clock::from_time_t(1768478400));  // 12:00:00 UTC
  const int64_t before = std::chrono::system_clock::to_time_t(Clock->WallNow());
  // Unit 2's clock cannot be read back: the sync of that inverter fails.
  sim::Fault noClock = sim::Fault::Of(sim::FaultKind::Silence).Repeat(-1);
  noClock.Unit = 2;
  noClock.Function = 4;
  Sim.PushFault(noClock);
  Sim.ClearRequests();

  SetCountry(0);
  const int64_t after = std::chrono::system_clock::to_time_t(Clock->WallNow());
  Sim.ClearFaults();
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Sync Clock Fail"});
  for (uint8_t unit : {1, 2}) {
    SCOPED_TRACE(unit);
    std::vector<polltest::WireRequest> wire;
    for (const auto& w : Wire())
      if (w.Unit == unit) wire.push_back(w);
    const uint32_t value = (uint32_t{Sim.Holding(unit, 783)} << 16) | Sim.Holding(unit, 784);
    EXPECT_GE(value, before + 3);
    EXPECT_LE(value, after + 3);
    const int lo = static_cast<int>(value & 0xFFFF), hi = static_cast<int>(value >> 16);
    const std::vector<polltest::WireRequest> expected = {
        {unit, 6, 785, lo}, {unit, 6, 784, hi},  {unit, 6, 785, lo},    {unit, 6, 784, hi},
        {unit, 4, 1033, 6}, {unit, 3, 25338, 1}, {unit, 6, 48161, 28}, {unit, 3, 48161, 1}};
    EXPECT_EQ(wire, expected);
    EXPECT_EQ(Sim.Holding(unit, kCountryAddress), 28);
    EXPECT_EQ(Check(unit)->Caption.Get(), (*C<vcl::TComboBox>("Combo_AutoID_SetCountry")->Items)[0]);
  }
  EXPECT_EQ(Status(), "Completed - Set Country");
  if (savedTz) setenv("TZ", tzBefore.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST_F(AutoIdPage, CountryValueThatDoesNotReadBackFailsItsRow) {
  AddBus(2);
  OpenForPage();
  CommissionIds(2);
  // Unit 2 takes the write but its register is back at the old value before the read-back.
  polltest::PostWhen([this] { return CountWire(2, 6, 48161) > 0; }, [this] { Sim.SetHolding(2, kCountryAddress, 99); });
  SetCountry(0);
  EXPECT_EQ(Check(1)->Caption.Get(), (*C<vcl::TComboBox>("Combo_AutoID_SetCountry")->Items)[0]);
  EXPECT_EQ(Check(2)->Caption.Get(), "Error");
  EXPECT_EQ(Status(), "Fail - Set Country");
  EXPECT_EQ(Sim.Holding(1, kCountryAddress), 28);
}

TEST_F(AutoIdPage, NothingToWriteWithoutACountryOrACountryTable) {
  AddBus(1);
  OpenForPage();
  CommissionIds(1);
  Sim.ClearRequests();
  SetCountry(-1);
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Please Select 'Country'"});
  EXPECT_EQ(Sim.RequestCount(), 0u);
  EXPECT_TRUE(Btn("Btn_AutoID_SetCountry")->Enabled.Get());

  Dialogs.ClearRecords();
  F->LogicIdList[0] = "NONE";
  SetCountry(0);
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Error - No Country table!"});
  EXPECT_EQ(Sim.RequestCount(), 0u);
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
}

TEST_F(AutoIdPage, RatingStepNeedsAChoiceAndSkipsTheLeftAloneModel) {
  Bus->AddInverter(kSerials[0], 1, Holding(0x1202), Input());
  Bus->AddInverter(kSerials[1], 1, Holding(0x4000), Input());
  OpenForPage();
  CommissionIds(2);
  Sim.ClearRequests();
  SetRating(-1);
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Please Select 'Apparent Power' Mode"});
  EXPECT_TRUE(Btn("Btn_AutoID_MaxApparentPow")->Enabled.Get());
  EXPECT_EQ(Sim.RequestCount(), 0u);

  SetRating(2);
  EXPECT_EQ(Sim.Holding(1, kRatingAddress), 1243);
  EXPECT_EQ(CountWire(2, 6, 24858), 0u);
  EXPECT_EQ(Check(2)->Caption.Get(), "125KW/125KVA/120.0A");
  EXPECT_EQ(Status(), "Completed - Max. Apparent Power");
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);

  // A rating the inverter will not hold: the coils still come back on and the row fails.
  sim::Fault refused = sim::Fault::Of(sim::FaultKind::Exception, 3).Repeat(1);
  refused.Unit = 1;
  refused.Function = 6;
  Sim.PushFault(refused);
  Sim.SetHolding(1, kRatingAddress, 0);
  polltest::PostWhen([this] { return CountWire(1, 6, 24858) > 0; }, [this] { Sim.SetHolding(1, kRatingAddress, 0); });
  Sim.ClearRequests();
  SetRating(0);
  EXPECT_TRUE(Sim.Coil(1, kCoilAAddress));
  EXPECT_TRUE(Sim.Coil(1, kCoilBAddress));
  EXPECT_EQ(Check(1)->Caption.Get(), "Error");
  EXPECT_EQ(Status(), "Fail - Max. Apparent Power");
}

TEST_F(AutoIdPage, EnterInTheCountFieldScansAndTheHoverHighlightsBlue) {
  AddBus(1);
  OpenForPage();
  auto* count = C<vcl::TEdit>("Edit_AutoID_InvNum");
  count->Text = "1";
  vcl::WORD other = 'A';
  F->Edit_AutoID_InvNumKeyDown(count, other, 0);
  EXPECT_EQ(Bus->QueryCount(), 0);
  vcl::WORD enter = 13;
  F->Edit_AutoID_InvNumKeyDown(count, enter, 0);
  EXPECT_EQ(Bus->QueryCount(), 1);

  auto* image = F->Bind<vcl::TImage>("Image_AutoID");
  vcl::TBitmap& bmp = *image->Picture->Bitmap;
  bmp.SetPixel(0, 0, 0xF01020);
  bmp.SetPixel(46, 47, 0x102030);
  // The colours as the window takes them when it is shown.
  for (int c = 0; c < 47; ++c)
    for (int r = 0; r < 48; ++r) F->AutoIdImagePixels[c][r] = static_cast<int32_t>(bmp.GetPixel(c, r));
  const auto before = bmp.Data();
  F->Image_AutoIDMouseEnter(image);
  EXPECT_EQ(bmp.GetPixel(0, 0), 0xFF1020u);  // blue held at 255
  EXPECT_EQ(bmp.GetPixel(46, 47), 0x422030u);
  F->Image_AutoIDMouseLeave(image);
  EXPECT_EQ(bmp.Data(), before);
}

TEST_F(AutoIdPage, StopDuringAStepClosesThePortOnceTheStepEnds) {
  AddBus(2);
  OpenForPage();
  auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
  // ■ while the serial query is out: the step runs to its end, then the port closes.
  polltest::PostWhen([this] { return Sim.RequestCount() >= 1; }, [close] { close->Click(); });
  Scan("2");
  EXPECT_EQ(Status(), "Next Step - Set Inverter ID");
  EXPECT_FALSE(F->Link.SerialPort.IsOpen());
  EXPECT_TRUE(F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get());
  EXPECT_FALSE(close->Enabled.Get());
  EXPECT_EQ(F->ServicePageActive, 0);
  EXPECT_TRUE(Dialogs.Records().empty());
  // The next step finds the port closed.
  SetIds();
  EXPECT_EQ(Status(), "Error - RS485");
}

}  // namespace
