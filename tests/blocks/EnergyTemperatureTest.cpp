// The energy, temperature and protection measurement blocks on the real window against the test
// inverter: decodings as tables of the register words, the insulation sources by model, the
// settings' colours, and whole poll passes through the open button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/EnergyTemperature.h"
#include "blocks/EnergyTemperatureSim.h"
#include "blocks/WindowSimFixture.h"
#include "entry/EntryBindings.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

// The unit suffix on every temperature caption. The literal is split because a hex escape takes
// every hex digit that follows it, and C is a hex digit, so "\xB0C" would become one escape.
const std::string kDeg = " \xC2\xB0" "C";

// Every test in this fixture starts with the link opened directly, not through the open button.
// Each block can then be called once by itself against unit 1 of the simulated inverter.
class EnergyTemperature : public polltest::WindowSimTest {
 protected:
  // The base setup runs first because the window F and the simulator Sim that OpenLinkDirect uses
  // come from it.
  void SetUp() override {
    WindowSimTest::SetUp();
    OpenLinkDirect();
  }
  // The blocks test their group's visibility on entry: with no group shown they send nothing, as
  // EntryTestsOfTheContract checks.
  void ShowGroup(const char* name, bool on = true) { F->Bind<vcl::TPanel>(name)->Visible = on; }
  // Blue is the colour a value label has after a valid read-back; red is what PaintPending leaves
  // on a setting still waiting for one.
  vcl::TColor Colour(const char* name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  bool Checked(const char* name) const { return F->Bind<vcl::TRadioButton>(name)->Checked.Get(); }
  // Words k (low) and k+1 (high) of a 32-bit counter.
  static std::vector<uint16_t> LowFirst(int64_t v) {
    // Casting to 32 bits keeps the two's-complement pattern of negative counts. For example, -1
    // gives {0xFFFF, 0xFFFF} and 1234567 gives {0xD687, 0x0012}.
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<uint16_t>(u & 0xFFFF), static_cast<uint16_t>(u >> 16)};
  }
  // Every read of unit 1 answers "illegal data address" from now on, every write is taken.
  void Forget() {
    // Removing and re-adding the unit drops every register value it held. Clearing the request log
    // afterwards means later counts cover only the block under test.
    Sim.RemoveUnit(1);
    Sim.AddUnit(1, true);
    Sim.ClearRequests();
  }
};

// ---- text helpers ----

TEST(EnergyTemperatureText, FixedPointRunTimeAndSignMagnitude) {
  // The 16777216 and 16777217 cases differ only in the last digit, which a float would lose.
  // INT64_MIN checks that the magnitude is formed without overflowing when the value is negated.
  struct Fixed {
    int64_t Value;
    int Decimals;
    const char* Text;
  };
  const Fixed fixed[] = {{1000000, 3, "1000.000"}, {16777216, 3, "16777.216"}, {16777217, 3, "16777.217"},
                         {-1, 3, "-0.001"},        {0, 3, "0.000"},           {-12345, 1, "-1234.5"},
                         {42, 0, "42"},            {INT64_MIN, 3, "-9223372036854775.808"}};
  for (const Fixed& f : fixed) EXPECT_EQ(FixedPointText(f.Value, f.Decimals), f.Text) << f.Value;

  struct Run {
    int32_t Seconds;
    const char* Text;
  };
  // Every field keeps the sign of the total, as with C++ truncating / and %. INT32_MIN is
  // 2147483648 s: 596523 h is 2147482800 s, and the remaining 848 s are 14 min 8 s.
  const Run runs[] = {{3725, "1:2:5"}, {-1, "0:0:-1"}, {0, "0:0:0"}, {-3725, "-1:-2:-5"}, {360000, "100:0:0"},
                      {INT32_MIN, "-596523:-14:-8"}};
  for (const Run& r : runs) EXPECT_EQ(RunTimeText(r.Seconds), r.Text) << r.Seconds;

  // The top bit is the sign and the low 31 bits are the magnitude. 0x80000064 gives -100, and
  // 0x80000000 (a negative zero) gives 0.
  EXPECT_EQ(SignMagnitude(0x80000064u), -100);
  EXPECT_EQ(SignMagnitude(0x80000000u), 0);
  EXPECT_EQ(SignMagnitude(0x7FFFFFFFu), 0x7FFFFFFF);
  // All ones is -0x7FFFFFFF, so the result range is symmetric and never reaches INT32_MIN.
  EXPECT_EQ(SignMagnitude(0xFFFFFFFFu), -0x7FFFFFFF);
}

// ---- ReadOutputPower ----

TEST_F(EnergyTemperature, OutputPowerCounters) {
  struct Case {
    const char* What;
    int64_t Today, TodayRun, Total, TotalRun;
    int32_t ScaleEnergy;
    const char *TodayText, *TodayRunText, *TotalText, *TotalRunText;
  };
  // Each counter is signed 32-bit, and each energy is shown as count × ScaleEnergy with three
  // decimals. For example, 100000 × 10 = 1000000 gives "1000.000 KWh", and 1234567 × 10 gives
  // "12345.670 KWh". The run times are not scaled.
  const Case cases[] = {
      {"everyday", 100000, 3725, 1234567, -1, 10, "1000.000 KWh", "1:2:5", "12345.670 KWh", "0:0:-1"},
      // Single precision would give 16777.217 KWh for both totals.
      {"last digit of a large total", 16777217, 0, 16777216, 0, 1, "16777.217 KWh", "0:0:0", "16777.216 KWh", "0:0:0"},
      // A signed 32-bit product would wrap to -1294967.296 KWh.
      {"product above 32 bits", 0, 0, 300000000, 0, 10, "0.000 KWh", "0:0:0", "3000000.000 KWh", "0:0:0"},
      {"negative counter", -5, -3725, 0x7FFFFFFF, 0, 1000, "-5.000 KWh", "-1:-2:-5", "2147483647.000 KWh", "0:0:0"},
  };
  ShowGroup("Group_OutputPower");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Set per case before the read, because the block applies the scale when it decodes the reply.
    F->ScaleEnergy = c.ScaleEnergy;
    std::vector<uint16_t> words;
    for (int64_t v : {c.Today, c.TodayRun, c.Total, c.TotalRun})
      for (uint16_t w : LowFirst(v)) words.push_back(w);
    // The first argument picks input registers (true, read with function 4) or holding registers
    // (false, function 3), as the expected wire requests show.
    SetWords(true, 1072, words);
    Sim.ClearRequests();
    ASSERT_EQ(ReadOutputPower(F->Context, 0), 0);
    // A request reads {unit, function, address, count}; for function 6 the last field is the value
    // written. Here there is one read of 8 words: four counters of two words each.
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 1072, 8}}));
    EXPECT_EQ(Panel(2), "OutP...");
    EXPECT_EQ(Caption("Label_TodayWh"), c.TodayText);
    EXPECT_EQ(Caption("Label_Runtime"), c.TodayRunText);
    EXPECT_EQ(Caption("Label_TotalWh"), c.TotalText);
    EXPECT_EQ(Caption("Label_TotalRuntime"), c.TotalRunText);
    // Only the lifetime total is recoloured by a valid reply. The other three captions keep their
    // colour.
    EXPECT_EQ(Colour("Label_TotalWh"), vcl::clBlue);
  }
}

// Replaces "an invalid reply still turns Label_TotalWh blue": without a read-back the lifetime
// energy keeps its colour, so a value still pending stays red.
TEST_F(EnergyTemperature, OutputPowerInvalidReplyKeepsTextsAndColour) {
  ShowGroup("Group_OutputPower");
  // Total words {200, 0} with scale 1 give 0.200 KWh. A valid read is needed first so that there
  // is a caption to keep.
  SetWords(true, 1072, {100, 0, 60, 0, 200, 0, 3600, 0});
  F->ScaleEnergy = 1;
  ASSERT_EQ(ReadOutputPower(F->Context, 0), 0);
  ASSERT_EQ(Caption("Label_TotalWh"), "0.200 KWh");
  PaintPending(*F, "Label_TotalWh");
  // After Forget the single read goes out and fails. The count of 1 shows the block neither
  // retries nor reads anything further.
  Forget();
  ASSERT_EQ(ReadOutputPower(F->Context, 0), 0);
  EXPECT_EQ(Sim.RequestCount(), 1u);
  EXPECT_EQ(Caption("Label_TodayWh"), "0.100 KWh");
  EXPECT_EQ(Caption("Label_TotalRuntime"), "1:0:0");
  EXPECT_EQ(Caption("Label_TotalWh"), "0.200 KWh");
  EXPECT_EQ(Colour("Label_TotalWh"), vcl::clRed);
}

// ---- ReadTemper1, ReadTemper2 ----

TEST_F(EnergyTemperature, TemperaturesAndMaxima) {
  // Now and Max are the first input registers of four present values and four maxima. Digit
  // selects the label set, e.g. Label_Temperature2k for ReadTemper2.
  struct Case {
    const char* Group;
    int (*Block)(WindowContext&, uint8_t);
    const char* Status;
    int Now, Max, Digit;
    const char* Titles[4];
  };
  const Case cases[] = {
      {"Group_Temper1", &ReadTemper1, "Temper1...", 1080, 1152, 1, {"Ambient", "Boost-1", "Boost-2", "Inverter-S"}},
      {"Group_Temper2", &ReadTemper2, "Temper2...", 1084, 1156, 2, {"THS_R", "THS_S", "THS_T", "T_AMB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Group);
    HideAllGroups();
    ShowGroup(c.Group);
    SetWords(true, c.Now, {0xFFF6, 0, 25, 0x7FFF});
    SetWords(true, c.Max, {0x8000, 65, 66, 67});
    Sim.ClearRequests();
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    // Two separate reads go out, present values first and then maxima.
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, c.Now, 4}, {1, 4, c.Max, 4}}));
    EXPECT_EQ(Panel(2), c.Status);
    const std::string d = std::to_string(c.Digit);
    const std::vector<std::string> now{"-10" + kDeg, "0" + kDeg, "25" + kDeg, "32767" + kDeg};
    const std::vector<std::string> max{"-32768" + kDeg, "65" + kDeg, "66" + kDeg, "67" + kDeg};
    for (int k = 0; k < 4; ++k) {
      // A label name is the digit followed by the position. For example, the third label of
      // ReadTemper2 is Label_Temperature23.
      const std::string n = d + std::to_string(k + 1);
      EXPECT_EQ(Caption(("Label_Temperature" + n).c_str()), now[k]);
      EXPECT_EQ(Caption(("Label_MaxTemp" + n).c_str()), max[k]);
      EXPECT_EQ(Caption(("Label_TemperTitle" + n).c_str()), c.Titles[k]);
      EXPECT_EQ(Colour(("Label_Temperature" + n).c_str()), vcl::clBlue);  // the form's value colour
    }

    // Present values gone: they stay, the maxima are still read.
    Forget();
    // Only the maxima are put back after Forget. The failed first read does not end the block:
    // both requests go out and only the maxima captions change.
    SetWords(true, c.Max, {1, 2, 3, 4});
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(Sim.RequestCount(), 2u);
    EXPECT_EQ(Caption(("Label_Temperature" + d + "1").c_str()), "-10" + kDeg);
    EXPECT_EQ(Caption(("Label_MaxTemp" + d + "4").c_str()), "4" + kDeg);
  }
}

// ---- ReadRepoweringMode ----

TEST_F(EnergyTemperature, RepoweringLimits) {
  struct Case {
    uint8_t SignedValues;
    int32_t ScalePower;
    uint16_t Current, Power;
    const char *CurrentText, *PowerText;
  };
  // Current is in hundredths of an ampere. 0xFF9C is -100 (-1.00 A) when signed and 65436 (654.36
  // A) when not. Power is the word × ScalePower: 0xFFFF gives -1 × 10 = -10 VA signed and 65535 ×
  // 10 = 655350 VA unsigned.
  const Case cases[] = {
      {1, 10, 1550, 0xFFFF, "15.50 A", "-10 VA"},
      {0, 10, 1550, 0xFFFF, "15.50 A", "655350 VA"},
      {1, 1, 0xFF9C, 5000, "-1.00 A", "5000 VA"},
      {0, 1000, 0xFF9C, 0x7FFF, "654.36 A", "32767000 VA"},
  };
  ShowGroup("Group_RepoweringMode");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.PowerText);
    F->SignedValues = c.SignedValues;
    F->ScalePower = c.ScalePower;
    // Holding registers 48165 and 48166 are fetched in one function-3 read of two words.
    SetWords(false, 48165, {c.Current, c.Power});
    // Both labels are painted red before each case, so a blue label afterwards proves that this
    // read-back turned it blue.
    PaintPending(*F, "Label_MaxIacPhase");
    PaintPending(*F, "Label_MaxApparentPower");
    Sim.ClearRequests();
    ASSERT_EQ(ReadRepoweringMode(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48165, 2}}));
    EXPECT_EQ(Panel(2), "Repower...");
    EXPECT_EQ(Caption("Label_MaxIacPhase"), c.CurrentText);
    EXPECT_EQ(Caption("Label_MaxApparentPower"), c.PowerText);
    EXPECT_EQ(Colour("Label_MaxIacPhase"), vcl::clBlue);
    EXPECT_EQ(Colour("Label_MaxApparentPower"), vcl::clBlue);
  }
  // No reply: both keep text and colour.
  PaintPending(*F, "Label_MaxIacPhase");
  Forget();
  ASSERT_EQ(ReadRepoweringMode(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_MaxIacPhase"), "654.36 A");
  EXPECT_EQ(Colour("Label_MaxIacPhase"), vcl::clRed);
}

// ---- ReadInternalMeter ----

TEST_F(EnergyTemperature, InternalMeterPhasesAndSums) {
  struct Case {
    const char* What;
    std::vector<uint16_t> PowerU, PowerW;  // words low, high
    int64_t InU, OutU, InW, OutW;
    const char *PacU, *PacW, *PacUW, *InUW, *OutUW, *InUText, *OutUText;
  };
  // In the first case, power is -100 W + 250 W = 150 W in the sum group. The sum's energy in is
  // 12345 + 55 = 12400, shown as 1240.0 kWh; energy out is 7 + (-8) = -1, shown as -0.1 kWh. In
  // the third case, energy out is -2147483648 + -1 = -2147483649 tenths.
  const Case cases[] = {
      {"sign and magnitude", {0x0064, 0x8000}, {250, 0}, 12345, 7, 55, -8, "-100 W", "250 W", "150 W", "1240.0 kWh",
       "-0.1 kWh", "1234.5 kWh", "0.7 kWh"},
      {"negative zero", {0x0000, 0x8000}, {0, 0}, 0, 0, 0, 0, "0 W", "0 W", "0 W", "0.0 kWh", "0.0 kWh", "0.0 kWh", "0.0 kWh"},
      // Sums of 32 bits would wrap to -2 W and -0.2 kWh.
      {"largest readings", {0xFFFF, 0x7FFF}, {0xFFFF, 0x7FFF}, 0x7FFFFFFF, -0x7FFFFFFF - 1, 0x7FFFFFFF, -1,
       "2147483647 W", "2147483647 W", "4294967294 W", "429496729.4 kWh", "-214748364.9 kWh", "214748364.7 kWh",
       "-214748364.8 kWh"},
      // Through single precision the energy would show 1677721.2 kWh.
      {"tenths beyond single precision", {0, 0}, {0, 0}, 16777213, 0, 0, 0, "0 W", "0 W", "0 W", "1677721.3 kWh",
       "0.0 kWh", "1677721.3 kWh", "0.0 kWh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The reply holds 20 words. Words 0 to 5 are phase U: voltage in tenths, current in
    // hundredths, two power words, and frequency in hundredths at word 5. Words 6 to 11 repeat
    // that layout for phase W. Words 12 to 19 hold the four energies.
    std::vector<uint16_t> w(20, 0);
    w[0] = 2300;
    w[1] = 1234;
    w[2] = c.PowerU[0];
    w[3] = c.PowerU[1];
    w[5] = 5001;
    w[6] = 2310;
    w[7] = 1;
    w[8] = c.PowerW[0];
    w[9] = c.PowerW[1];
    w[11] = 4999;
    const int64_t energies[] = {c.InU, c.OutU, c.InW, c.OutW};
    for (int i = 0; i < 4; ++i) {
      const auto pair = LowFirst(energies[i]);
      w[12 + 2 * i] = pair[0];
      w[13 + 2 * i] = pair[1];
    }
    SetWords(true, 26176, w);
    // Only the sum group shows; the phases' own groups are still filled.
    HideAllGroups();
    ShowGroup("Group_InternalMeterPhaseUW");
    Sim.ClearRequests();
    ASSERT_EQ(ReadInternalMeter(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 26176, 20}}));
    EXPECT_EQ(Panel(2), "Meter...");
    struct Shown {
      const char* Label;
      std::string Text;
    };
    // The sum group adds voltages (230.0 + 231.0 = 461.0 V), powers and energies. For current and
    // frequency it shows phase U's values, not a sum.
    const Shown shown[] = {
        {"Label_IMU_Vac", "230.0 V"},   {"Label_IMW_Vac", "231.0 V"},   {"Label_IMUW_Vac", "461.0 V"},
        {"Label_IMU_Iac", "12.34 A"},   {"Label_IMUW_Iac", "12.34 A"},  {"Label_IMW_Iac", "0.01 A"},
        {"Label_IMU_Fac", "50.01 Hz"},  {"Label_IMUW_Fac", "50.01 Hz"}, {"Label_IMW_Fac", "49.99 Hz"},
        {"Label_IMU_Pac", c.PacU},      {"Label_IMW_Pac", c.PacW},      {"Label_IMUW_Pac", c.PacUW},
        {"Label_IMUW_WacIn", c.InUW},   {"Label_IMUW_WacOut", c.OutUW},
        {"Label_IMU_WacIn", c.InUText}, {"Label_IMU_WacOut", c.OutUText},
    };
    for (const Shown& s : shown) EXPECT_EQ(Caption(s.Label), s.Text) << s.Label;
  }

  // Any one of the three groups opens the gate; none sends nothing; no reply ends the block.
  for (const char* g : {"Group_InternalMeterPhaseU", "Group_InternalMeterPhaseW"}) {
    HideAllGroups();
    ShowGroup(g);
    Sim.ClearRequests();
    ASSERT_EQ(ReadInternalMeter(F->Context, 0), 0);
    EXPECT_EQ(Sim.RequestCount(), 1u) << g;
  }
  HideAllGroups();
  Sim.ClearRequests();
  ASSERT_EQ(ReadInternalMeter(F->Context, 0), 0);
  EXPECT_EQ(Sim.RequestCount(), 0u);
  // The failed read leaves the captions from the last case, such as 230.0 V.
  ShowGroup("Group_InternalMeterPhaseU");
  Forget();
  ASSERT_EQ(ReadInternalMeter(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_IMU_Vac"), "230.0 V");
}

// ---- ReadInsulation ----

TEST_F(EnergyTemperature, InsulationSourcesByModel) {
  struct Case {
    int32_t Mode;
    uint8_t Coil;
    std::vector<WireRequest> Wire;
    const char *R1, *R2, *On;
  };
  // Every insulation pass starts with a read of coil 24641 and ends with the leakage extremes and
  // the limit. The averages between them depend on the model.
  const std::vector<WireRequest> tail{{1, 4, 53504, 4}, {1, 3, 33584, 1}};
  auto wire = [&](std::vector<WireRequest> head) {
    head.insert(head.begin(), WireRequest{1, 1, 24641, 1});
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // Mode 0 reads five words and takes R1 from word 0 and R2 from word 4. Mode 1 writes 1111 to 832
  // and reads 1131, where the hook puts 4321, and it blanks R2. Mode 2 reads no averages, so the
  // old captions stay.
  const Case cases[] = {
      {0, 1, wire({{1, 4, 53288, 5}}), "5000", "6000", "Radio_InsulatON"},
      {1, 0, wire({{1, 6, 832, 1111}, {1, 4, 1131, 1}}), "4321", "", "Radio_InsulatOFF"},
      {2, 1, wire({}), "kept", "kept", "Radio_InsulatON"},
  };
  ShowGroup("Group_Insulation");
  SetWords(true, 53288, {5000, 1, 2, 3, 6000});
  // The words are R1 max, R1 min, R2 max and R2 min, shown unsigned, so 65535 stays 65535.
  SetWords(true, 53504, {9000, 100, 65535, 0});
  SetWords(false, 33584, {550});
  SetWords(true, 1131, {0});
  SetWords(false, 832, {0});
  // The hook is installed once and serves all three cases.
  energytest::SelectLeakageByDiagnosticWrite(Sim, 4321);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    F->InverterStateMode = c.Mode;
    // Register 832 is cleared for each case, so the final check sees only this case's write.
    SetWords(false, 832, {0});
    // Simulator indices are one below wire addresses: index 24640 is coil 24641 on the wire, and
    // Holding(1, 831) is register 832.
    Sim.SetCoil(1, 24640, c.Coil != 0);
    F->Bind<vcl::TLabel>("Label_LeakageR1_Avg")->Caption = "kept";
    F->Bind<vcl::TLabel>("Label_LeakageR2_Avg")->Caption = "kept";
    // The opposite radio is checked first, so the expected radio can only end up checked because
    // the coil was read.
    F->Bind<vcl::TRadioButton>(c.Coil ? "Radio_InsulatOFF" : "Radio_InsulatON")->Checked = true;
    PaintPending(*F, "Label_RLimit");
    Sim.ClearRequests();
    ASSERT_EQ(ReadInsulation(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Panel(2), "Insulation...");
    EXPECT_EQ(Caption("Label_LeakageR1_Avg"), c.R1);
    EXPECT_EQ(Caption("Label_LeakageR2_Avg"), c.R2);
    EXPECT_EQ(Caption("Label_LeakageR1_Max"), "9000");
    EXPECT_EQ(Caption("Label_LeakageR1_Min"), "100");
    EXPECT_EQ(Caption("Label_LeakageR2_Max"), "65535");
    EXPECT_EQ(Caption("Label_LeakageR2_Min"), "0");
    EXPECT_EQ(Caption("Label_RLimit"), "550");
    EXPECT_EQ(Colour("Label_RLimit"), vcl::clBlue);
    EXPECT_TRUE(Checked(c.On));
    EXPECT_EQ(Sim.Holding(1, 831), c.Mode == 1 ? 1111 : 0);
  }
}

// Replaces "Label_RLimit turns blue whether the last reply was valid or not": a limit still pending
// stays red until it is read back.
TEST_F(EnergyTemperature, InsulationLimitUnreadKeepsItsColour) {
  ShowGroup("Group_Insulation");
  // Mode 1 is chosen so that the selector write is part of the path under test. Forget still
  // accepts writes and fails only the reads.
  F->InverterStateMode = 1;
  SetWords(false, 33584, {550});
  ASSERT_EQ(ReadInsulation(F->Context, 0), 0);
  ASSERT_EQ(Caption("Label_RLimit"), "550");
  PaintPending(*F, "Label_RLimit");
  Forget();
  F->Bind<vcl::TLabel>("Label_LeakageR2_Avg")->Caption = "kept";
  ASSERT_EQ(ReadInsulation(F->Context, 0), 0);
  // Every read unanswered: the write still goes, nothing changes, the block ends normally.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{
                        {1, 1, 24641, 1}, {1, 6, 832, 1111}, {1, 4, 1131, 1}, {1, 4, 53504, 4}, {1, 3, 33584, 1}}));
  EXPECT_EQ(Caption("Label_RLimit"), "550");
  EXPECT_EQ(Colour("Label_RLimit"), vcl::clRed);
  // With the leakage read unanswered, R2's caption is not blanked as it is after a valid mode-1
  // read.
  EXPECT_EQ(Caption("Label_LeakageR2_Avg"), "kept");
}

// ---- ReadGroundCurr, ReadDcInj ----

TEST_F(EnergyTemperature, GroundCurrentAndDcInjection) {
  struct Case {
    const char* Group;
    int (*Block)(WindowContext&, uint8_t);
    const char* Status;
    int Coil;
    int Limits;
    std::vector<uint16_t> LimitWords;
    std::vector<WireRequest> Wire;
    std::vector<std::pair<const char*, const char*>> Shown;
    const char *On, *Off;
  };
  // Ground current limits are in tenths (15 gives 1.5 A, 2 gives 0.2 Sec), and the RCMU words are
  // read unsigned. DC injection amps are in hundredths (125 gives 1.25 A) and its block reads no
  // measurement.
  const Case cases[] = {
      {"Group_GroundCurr", &ReadGroundCurr, "GroundCurr...", 24642, 33593, {15, 2}, 
       {{1, 1, 24642, 1}, {1, 3, 33593, 2}, {1, 4, 1150, 2}},
       {{"Label_GroundCurrAmp", "1.5 A"}, {"Label_GroundCurrTime", "0.2 Sec"}, {"Label_RCMU_RMS", "31 mA"},
        {"Label_RCMU_AVG", "65535 mA"}},
       "Radio_GroundCurrON", "Radio_GroundCurrOFF"},
      {"Group_DcInj", &ReadDcInj, "Dc Inj...", 24640, 33576, {125, 5}, {{1, 1, 24640, 1}, {1, 3, 33576, 2}},
       {{"Label_DcInjAmp", "1.25 A"}, {"Label_DcInjTime", "0.5 Sec"}}, "Radio_DcInjON", "Radio_DcInjOFF"},
  };
  SetWords(true, 1150, {31, 65535});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Group);
    HideAllGroups();
    ShowGroup(c.Group);
    SetWords(false, c.Limits, c.LimitWords);
    for (bool on : {true, false}) {
      // The coil number is taken as a wire address, so 1 is subtracted to get the simulator index.
      Sim.SetCoil(1, static_cast<uint16_t>(c.Coil - 1), on);
      // Every shown label is painted red first, so the colours afterwards show which labels the
      // block recolours.
      for (const auto& s : c.Shown) F->Bind<vcl::TLabel>(s.first)->Font->Color = vcl::clRed;
      Sim.ClearRequests();
      ASSERT_EQ(c.Block(F->Context, 0), 0);
      EXPECT_EQ(Wire(), c.Wire);
      EXPECT_EQ(Panel(2), c.Status);
      for (const auto& s : c.Shown) {
        EXPECT_EQ(Caption(s.first), s.second);
        // The settings turn blue; the measured currents keep the form's colour.
        const bool setting = std::string(s.first).find("RCMU") == std::string::npos;
        EXPECT_EQ(Colour(s.first), setting ? vcl::clBlue : vcl::clRed) << s.first;
      }
      EXPECT_EQ(Checked(c.On), on);
      EXPECT_EQ(Checked(c.Off), !on);
    }
    // Unanswered reads: nothing changes, the radios stay.
    Forget();
    // After Forget the full list of requests still goes out: an unanswered coil read does not stop
    // the block from reading the limits.
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(Sim.RequestCount(), c.Wire.size());
    EXPECT_EQ(Caption(c.Shown[0].first), c.Shown[0].second);
    // The last loop pass had the coil off, so OFF stays checked when the coil read fails.
    EXPECT_TRUE(Checked(c.Off));
    SetWords(true, 1150, {31, 65535});
  }
}

// A coil that reads back is shown by checking a radio; the radios act on a mouse press, which
// checking them from a block does not raise, so nothing is queued.
TEST_F(EnergyTemperature, RadiosSetByABlockQueueNothing) {
  // Counts mouse presses on every insulation, ground-current and DC-injection radio.
  int pressed = 0;
  const char* radios[] = {"Radio_InsulatON", "Radio_InsulatOFF", "Radio_GroundCurrON", "Radio_GroundCurrOFF",
                          "Radio_DcInjON", "Radio_DcInjOFF"};
  for (const char* r : radios)
    F->Bind<vcl::TRadioButton>(r)->OnMouseDown = [&pressed](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int,
                                                            int) { ++pressed; };
  for (const char* g : {"Group_Insulation", "Group_GroundCurr", "Group_DcInj"}) ShowGroup(g);
  // Mode 2 is used so the insulation block sends no selector write that could be mistaken for a
  // queued command.
  F->InverterStateMode = 2;
  for (bool on : {true, false}) {
    // Coils 24640 to 24642 on the wire drive the insulation, ground-current and DC-injection
    // radios. ON radios sit at even positions in the radios array.
    for (int coil : {24640, 24641, 24642}) Sim.SetCoil(1, static_cast<uint16_t>(coil - 1), on);
    ASSERT_EQ(ReadInsulation(F->Context, 0), 0);
    ASSERT_EQ(ReadGroundCurr(F->Context, 0), 0);
    ASSERT_EQ(ReadDcInj(F->Context, 0), 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Checked(radios[i]), (i % 2 == 0) == on) << radios[i];
  }
  // Handlers that might have been queued by checking the radios are run before the count is
  // checked.
  vcl::Application->ProcessMessages();
  EXPECT_EQ(pressed, 0);
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

TEST_F(EnergyTemperature, EntryTestsOfTheContract) {
  for (const char* g : {"Group_OutputPower", "Group_Temper1", "Group_Temper2", "Group_RepoweringMode",
                        "Group_InternalMeterPhaseU", "Group_Insulation", "Group_GroundCurr", "Group_DcInj"})
    ShowGroup(g);
  int (*const blocks[])(WindowContext&, uint8_t) = {&ReadOutputPower,    &ReadTemper1,       &ReadTemper2,
                                                    &ReadRepoweringMode, &ReadInternalMeter, &ReadInsulation,
                                                    &ReadGroundCurr,     &ReadDcInj};
  F->StatusBar->SetPanelText(2, "before");
  // A nonzero stop argument makes every block return 1 at once.
  for (auto* b : blocks) EXPECT_EQ(b(F->Context, 1), 1);
  F->Link.PendingCommand = 6;
  // A pending command makes every block return 0 without sending anything.
  for (auto* b : blocks) EXPECT_EQ(b(F->Context, 0), 0);
  F->Link.PendingCommand = 0;
  HideAllGroups();
  // With every group hidden, every block also returns 0. In all three cases nothing reaches the
  // wire and the status panel keeps its text.
  for (auto* b : blocks) EXPECT_EQ(b(F->Context, 0), 0);
  EXPECT_EQ(Sim.RequestCount(), 0u);
  EXPECT_EQ(Panel(2), "before");
}

// ---- whole passes through the open button ----

class EnergyTemperaturePass : public EnergyTemperature {
 protected:
  // The direct-open setup is skipped, so the link is opened by the open button. The registers read
  // by both insulation models are filled, with the insulation coil on.
  void SetUp() override {
    WindowSimTest::SetUp();
    ReadyToOpen();
    SetWords(true, 53288, {5000, 0, 0, 0, 6000});
    SetWords(true, 53504, {9000, 100, 8000, 90});
    SetWords(false, 33584, {550});
    SetWords(false, 832, {0});
    SetWords(true, 1131, {0});
    Sim.SetCoil(1, 24640, true);
    energytest::SelectLeakageByDiagnosticWrite(Sim, 4321);
  }
  // Each test checks its results right after this call. The click therefore runs the polling until
  // the close queued by CloseAfterRequests stops it.
  void Open() { F->Bind<vcl::TSpeedButton>("OpenPort")->Click(); }
  // Posts a close-button click once n requests have gone out, which ends the pass.
  void CloseAfterRequests(size_t n) {
    PostWhen([this, n] { return Sim.RequestCount() >= n; },
             [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  }
};

// Ten requests are two passes of five, and each pass writes the selector again before reading
// 1131.
TEST_F(EnergyTemperaturePass, SinglePhaseModelSelectsBeforeEveryRead) {
  F->InverterStateMode = 1;
  ShowGroup("Group_Insulation");
  CloseAfterRequests(10);
  Open();
  const std::vector<WireRequest> pass{
      {1, 1, 24641, 1}, {1, 6, 832, 1111}, {1, 4, 1131, 1}, {1, 4, 53504, 4}, {1, 3, 33584, 1}};
  std::vector<WireRequest> two = pass;
  two.insert(two.end(), pass.begin(), pass.end());
  EXPECT_EQ(Wire(), two);
  EXPECT_EQ(Caption("Label_LeakageR1_Avg"), "4321");
  EXPECT_EQ(Caption("Label_LeakageR2_Avg"), "");
  EXPECT_TRUE(Checked("Radio_InsulatON"));
}

// Closing the port fails the write, so the poll stops and one "Communication lost" message is
// shown. Register 832 is never set and R1 is never read.
TEST_F(EnergyTemperaturePass, FailedSelectorWriteEndsTheBlockBeforeTheRead) {
  F->InverterStateMode = 1;
  ShowGroup("Group_Insulation");
  F->Bind<vcl::TLabel>("Label_LeakageR1_Avg")->Caption = "kept";
  // The line goes right after the coil's reply, so the selector write is the request that fails.
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { Sim.ClosePort(); });
  Open();
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24641, 1}}));
  EXPECT_FALSE(F->Link.SerialPort.IsOpen());
  EXPECT_EQ(F->PollCycleRunning, 0);
  EXPECT_NE(Caption("Label_LeakageR1_Avg"), "4321");
  EXPECT_EQ(Sim.Holding(1, 831), 0);
  ASSERT_EQ(Dialogs.Messages().size(), 1u);
  EXPECT_EQ(Dialogs.Messages()[0].rfind("Communication lost: ", 0), 0u) << Dialogs.Messages()[0];
}

// In mode 0 the pass is four requests, with the five-word average read in place of the write and
// the 1131 read.
TEST_F(EnergyTemperaturePass, ThreePhaseModelSendsNoWrite) {
  F->InverterStateMode = 0;
  ShowGroup("Group_Insulation");
  CloseAfterRequests(4);
  Open();
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24641, 1}, {1, 4, 53288, 5}, {1, 4, 53504, 4}, {1, 3, 33584, 1}}));
  EXPECT_EQ(Caption("Label_LeakageR1_Avg"), "5000");
  EXPECT_EQ(Caption("Label_LeakageR2_Avg"), "6000");
}

// The sum group alone reads all 20 words and fills the phase captions. The U power words decode to
// -100 W, so the sum is -100 + 250 = 150 W.
TEST_F(EnergyTemperaturePass, SumGroupAloneFillsThePhaseGroups) {
  std::vector<uint16_t> w(20, 0);
  w[0] = 2300;
  w[6] = 2310;
  w[2] = 0x0064;
  w[3] = 0x8000;
  w[8] = 250;
  SetWords(true, 26176, w);
  ShowGroup("Group_InternalMeterPhaseUW");
  CloseAfterRequests(1);
  Open();
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 26176, 20}}));
  EXPECT_EQ(Caption("Label_IMU_Vac"), "230.0 V");
  EXPECT_EQ(Caption("Label_IMW_Vac"), "231.0 V");
  EXPECT_EQ(Caption("Label_IMU_Pac"), "-100 W");
  EXPECT_EQ(Caption("Label_IMUW_Pac"), "150 W");
}

// A setting typed in (its label red while the write waits) turns blue at the next valid read of its
// register, in the pass order of the blocks.
TEST_F(EnergyTemperaturePass, PendingRedTurnsBlueAtTheNextReadBack) {
  // Mode 0 makes insulation four requests, which gives the 11 counted in the pass order.
  F->InverterStateMode = 0;
  F->ScaleEnergy = 10;
  // The total words {0x86A0, 1} are 100000; with scale 10 that is shown as 1000.000 KWh.
  SetWords(true, 1072, {0x86A0, 1, 0, 0, 0x86A0, 1, 0, 0});
  SetWords(false, 48165, {1550, 100});
  SetWords(false, 33593, {15, 2});
  SetWords(true, 1150, {1, 2});
  SetWords(false, 33576, {125, 5});
  for (const char* g : {"Group_OutputPower", "Group_RepoweringMode", "Group_Insulation", "Group_GroundCurr", "Group_DcInj"})
    ShowGroup(g);
  const char* settings[] = {"Label_TotalWh",       "Label_MaxIacPhase",    "Label_MaxApparentPower",
                            "Label_RLimit",        "Label_GroundCurrAmp",  "Label_GroundCurrTime",
                            "Label_DcInjAmp",      "Label_DcInjTime"};
  for (const char* s : settings) PaintPending(*F, s);
  // The pass: output power 1, repowering 1, insulation 4, ground current 3, DC injection 2.
  CloseAfterRequests(11);
  Open();
  EXPECT_EQ(Sim.RequestCount(), 11u);
  // Every pending setting is back to blue, so each block recolours its settings on its own valid
  // read.
  for (const char* s : settings) EXPECT_EQ(Colour(s), vcl::clBlue) << s;
  EXPECT_EQ(Caption("Label_TotalWh"), "1000.000 KWh");
  EXPECT_EQ(Caption("Label_RLimit"), "550");
  EXPECT_EQ(Caption("Label_DcInjTime"), "0.5 Sec");
}

}  // namespace
