// The input calibration and the string-current gain check against the test inverter, performed by
// the executor: the channel choice, the low and high points of voltage, current and power with
// their registers and messages, readings that give no gain, and the check over the listed inverters
// with its log lines, its result and the pause before every read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryTestSupport.h"
#include "blocks/PagedWindows.h"
#include "common/InstallationSettings.h"
#include "entry/CalibrationCommands.h"
#include "entry/CommandCodes.h"
#include "entry/Executor.h"
#include "entry/FixedCommands.h"
#include "sim/ServiceScripts.h"
#include "vcl/ComCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using entrytest::WireReq;

namespace {

class CalibrationExecutor : public entrytest::ExecutorSim {
 protected:
  InstallationSettings SavedInstallation;
  vcl::TLabel* GainSelect = nullptr;
  vcl::TLabel* Result = nullptr;
  vcl::TRichEdit* Log = nullptr;

  void SetUp() override {
    ExecutorSim::SetUp();
    SavedInstallation = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";
    GainSelect = Make<vcl::TLabel>("Label_GainSelect");
    Result = Make<vcl::TLabel>("Label_ResultScGain");
    Result->Caption = "Result:";
    Log = Make<vcl::TRichEdit>("List_ScGain");
    RegisterFixedCommands();
  }
  void TearDown() override {
    for (const FixedStep& s : CalibrationSteps()) UnregisterCommandStep(s.Code);
    Installation() = SavedInstallation;
    ExecutorSim::TearDown();
  }
  int Run(int32_t code, int16_t v = 0) {
    Sim.ClearRequests();
    Window.Dialogs.ClearRecords();
    Post(code, 0, v);
    return ExecutePendingCommand(*Ctx);
  }
  void Raw(uint16_t vdc, uint16_t idc, uint16_t pdc, uint8_t unit = 1) { sim::SetRawAdc(Sim, unit, vdc, idc, pdc); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (int i = 0; i < Log->Lines->Count(); ++i) out.push_back(Log->Lines->Strings(i));
    return out;
  }
  // The lines a sound inverter gives.
  static std::vector<std::string> PassLines(int id) {
    std::vector<std::string> out{"Inverter ID: " + std::to_string(id)};
    for (int i = 0; i < 12; ++i)
      for (const char* part : {"_H", "_B", "_L"}) out.push_back(ScGainStepName(i) + part + ": Pass");
    return out;
  }
};

TEST_F(CalibrationExecutor, TheRawWindowIsTheOneTheAdcPageReads) {
  EXPECT_EQ(kCalibrationRawRegister, blocks::kRawAdcWindow);
  EXPECT_EQ(kCalibrationRawRegister, sim::kRawAdcRegister);
}

TEST_F(CalibrationExecutor, ChoosingAChannelWritesItAndShowsIt) {
  for (int16_t v : {0, 2, 5}) {
    SCOPED_TRACE(v);
    ASSERT_EQ(Run(cmd::CmdGainSelect, v), 0);
    const int code = v + 48;
    EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 6, 33535, code}, {1, 6, 799, code}}));
    EXPECT_EQ(Link->GainIndex, v);
    EXPECT_EQ(GainSelect->Caption.Get(), std::to_string(v));
    EXPECT_EQ(Link->PendingCommand, 0);
  }
  // A value that names no record is refused before anything is written.
  ASSERT_EQ(Run(cmd::CmdGainSelect, -1), 0);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Link->GainIndex, 5);
  EXPECT_EQ(Messages(), (std::vector<std::string>{kGainChannelInvalidText}));
}

// Each quantity's low point: one raw read, then the reading and the ratio to its own two registers.
TEST_F(CalibrationExecutor, LowPointsWriteReadingAndRatio) {
  struct Case {
    const char* Name;
    int32_t Code;
    int K;
    int16_t V;
    uint16_t Reading;
    int RawReg, RatioReg, Ratio;
    std::vector<std::string> Messages;
  };
  const Case cases[] = {
      {"Vdc 230.0 V", cmd::CmdGainCaliVdcLow, 0, 2300, 1150, 33538, 33539, 8192, {"1150"}},
      {"Idc 5.00 A", cmd::CmdGainCaliIdcLow, 1, 500, 1000, 33541, 33542, 2048, {}},
      {"Pdc 1000 W", cmd::CmdGainCaliPdcLow, 2, 1000, 3000, 33544, 33545, 1365, {}},
      {"Pdc truncates toward zero", cmd::CmdGainCaliPdcLow, 2, -7, 3, 33544, 33545, -9557, {}},
  };
  Link->GainIndex = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    uint16_t raw[3] = {0, 0, 0};
    raw[c.K] = c.Reading;
    Raw(raw[0], raw[1], raw[2]);
    ASSERT_EQ(Run(c.Code, c.V), 0);
    EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 4, 1067 + c.K, 1},
                                                 {1, 6, c.RawReg - 1, c.Reading},
                                                 {1, 6, c.RatioReg - 1, c.Ratio & 0xFFFF}}));
    EXPECT_EQ(Messages(), c.Messages);
    EXPECT_EQ(Link->GainCali[3].RefLow[c.K], c.V);
    EXPECT_EQ(Link->GainCali[3].RawLow[c.K], c.Reading);
    EXPECT_EQ(Link->PendingCommand, 0);
  }
  // The other channels' points stay as they were.
  EXPECT_EQ(Link->GainCali[0].RawLow[0], 0);
}

// A reading of 0 stores 0 and writes nothing; a reply that is not an answer stores nothing at all.
TEST_F(CalibrationExecutor, LowPointWithoutAReadingWritesNothing) {
  Link->GainIndex = 1;
  Link->GainCali[1].RefLow[1] = 77;
  Link->GainCali[1].RawLow[1] = 99;
  Raw(0, 0, 0);
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
  ASSERT_EQ(Run(cmd::CmdGainCaliIdcLow, 500), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 4, 1068, 1}}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{kNoAdcText}));
  EXPECT_EQ(Link->GainCali[1].RawLow[1], 99);
  EXPECT_EQ(Link->GainCali[1].RefLow[1], 77);

  ASSERT_EQ(Run(cmd::CmdGainCaliIdcLow, 500), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 4, 1068, 1}}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{kNoAdcText}));
  EXPECT_EQ(Link->GainCali[1].RawLow[1], 0);
  EXPECT_EQ(Link->GainCali[1].RefLow[1], 77);
}

TEST_F(CalibrationExecutor, HighPointsWriteTheGain) {
  struct Case {
    const char* Name;
    int32_t LowCode, HighCode;
    int K;
    int16_t LowV;
    uint16_t LowReading;
    int16_t HighV;
    uint16_t HighReading;
    int GainReg, Gain;
  };
  const Case cases[] = {
      {"Vdc", cmd::CmdGainCaliVdcLow, cmd::CmdGainCaliVdcHigh, 0, 2300, 1150, 4600, 2300, 33537, 8192},
      {"Idc", cmd::CmdGainCaliIdcLow, cmd::CmdGainCaliIdcHigh, 1, 100, 200, 1100, 2200, 33540, 2048},
      {"Pdc falling", cmd::CmdGainCaliPdcLow, cmd::CmdGainCaliPdcHigh, 2, 2000, 4000, 1000, 1000, 33543, 1365},
      {"Pdc negative gain", cmd::CmdGainCaliPdcLow, cmd::CmdGainCaliPdcHigh, 2, 2000, 1000, 1000, 4000, 33543,
       -1365},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    uint16_t raw[3] = {0, 0, 0};
    raw[c.K] = c.LowReading;
    Raw(raw[0], raw[1], raw[2]);
    ASSERT_EQ(Run(c.LowCode, c.LowV), 0);
    raw[c.K] = c.HighReading;
    Raw(raw[0], raw[1], raw[2]);
    ASSERT_EQ(Run(c.HighCode, c.HighV), 0);
    EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 4, 1067 + c.K, 1}, {1, 6, c.GainReg - 1, c.Gain & 0xFFFF}}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Link->PendingCommand, 0);
  }
}

// A reply that is no answer to the raw read gives no gain: the message, and nothing written.
TEST_F(CalibrationExecutor, HighPointWithoutAValidReplyWritesNothing) {
  const std::pair<const char*, sim::Fault> faults[] = {{"exception", sim::Fault::Of(sim::FaultKind::Exception, 2)},
                                                       {"wrong CRC", sim::Fault::Of(sim::FaultKind::WrongCrc)},
                                                       {"short reply", sim::Fault::Of(sim::FaultKind::ShortReply, 5)}};
  Link->GainIndex = 0;
  Raw(1150, 0, 0);
  ASSERT_EQ(Run(cmd::CmdGainCaliVdcLow, 2300), 0);
  Raw(2300, 0, 0);
  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    Sim.PushFault(fault);
    ASSERT_EQ(Run(cmd::CmdGainCaliVdcHigh, 4600), 0);
    EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 4, 1067, 1}}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{kNoAdcText}));
    EXPECT_EQ(Link->GainCali[0].RawLow[0], 1150);
    EXPECT_EQ(Link->PendingCommand, 0);
  }
}

// A channel that never had a low point computes from zero, as a fresh start does.
TEST_F(CalibrationExecutor, HighPointWithoutLowPointStartsFromZero) {
  Link->GainIndex = 4;
  Raw(2300, 0, 0);
  ASSERT_EQ(Run(cmd::CmdGainCaliVdcHigh, 4600), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 4, 1067, 1}, {1, 6, 33536, 8192}}));
}

// A high reading equal to the low one gives no gain: nothing is written and the message says why.
TEST_F(CalibrationExecutor, HighPointEqualToLowPointWritesNothing) {
  struct Case {
    const char* Name;
    bool LowFirst;
    uint16_t Reading;
  };
  const Case cases[] = {{"after a low point", true, 1150}, {"no low point and a reading of 0", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Link->GainCali[0] = GainCaliPoint{};
    Link->GainIndex = 0;
    Raw(1150, 0, 0);
    if (c.LowFirst) {
      ASSERT_EQ(Run(cmd::CmdGainCaliVdcLow, 2300), 0);
    }
    Raw(c.Reading, 0, 0);
    ASSERT_EQ(Run(cmd::CmdGainCaliVdcHigh, 4600), 0);
    EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 4, 1067, 1}}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{kHighEqualsLowText}));
    EXPECT_EQ(Link->PendingCommand, 0);
  }
}

// A low point that read 0 after a good one leaves its old reference without a reading: the high
// point is refused until a new low point succeeds, and then uses that one.
TEST_F(CalibrationExecutor, FailedLowPointBlocksTheHighPointUntilANewOne) {
  Link->GainIndex = 2;
  Raw(0, 200, 0);
  ASSERT_EQ(Run(cmd::CmdGainCaliIdcLow, 100), 0);
  Raw(0, 0, 0);
  ASSERT_EQ(Run(cmd::CmdGainCaliIdcLow, 100), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{kNoAdcText}));

  Raw(0, 2200, 0);
  ASSERT_EQ(Run(cmd::CmdGainCaliIdcHigh, 1100), 0);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Messages(), (std::vector<std::string>{kLowPointFailedText}));
  // The other quantities and channels are not affected.
  Raw(1150, 2200, 0);
  ASSERT_EQ(Run(cmd::CmdGainCaliVdcHigh, 4600), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 4, 1067, 1}, {1, 6, 33536, 16384}}));

  Raw(0, 200, 0);
  ASSERT_EQ(Run(cmd::CmdGainCaliIdcLow, 100), 0);
  Raw(0, 2200, 0);
  ASSERT_EQ(Run(cmd::CmdGainCaliIdcHigh, 1100), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 4, 1068, 1}, {1, 6, 33539, 2048}}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CalibrationExecutor, ATransportFailureEndsTheRun) {
  for (int32_t code : {cmd::CmdGainSelect, cmd::CmdGainCaliVdcLow, cmd::CmdGainCaliPdcHigh, cmd::CmdCheckScGain}) {
    SCOPED_TRACE(code);
    List({1});
    Raw(1150, 500, 2300);
    Link->SerialPort.Close();
    EXPECT_EQ(Run(code, 1), 1);
    EXPECT_EQ(Link->PendingCommand, code) << "the code stays for the cycle to end on";
    ASSERT_EQ(OpenSerialPort(*Link, Path, Window.Bar), 0);
    SetBaudShift(*Link, 3);
  }
  EXPECT_EQ(Result->Caption.Get(), "Test");
}

class ScGainCheck : public CalibrationExecutor {};

TEST_F(ScGainCheck, ListedInvertersAreCheckedStepByStep) {
  struct Case {
    const char* Name;
    std::vector<int> Ids;
    int BadUnit = 0, BadStep = 0, BadWord = 0;
    bool Pass;
  };
  const Case cases[] = {
      {"two sound inverters", {2, 3}, 0, 0, 0, true},
      {"one L reading off", {2, 3}, 3, 5, 2, false},
      {"one H reading off", {3}, 3, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (uint8_t u : {2, 3}) {
      std::vector<sim::ScGainReadings> steps = sim::ScGainAllGood();
      if (u == c.BadUnit) steps[c.BadStep][c.BadWord] += 1;
      sim::ScriptScGainCheck(Sim, u, steps);
    }
    List(c.Ids);
    Link->CurrentSlaveId = 1;
    ASSERT_EQ(Run(cmd::CmdCheckScGain), 0);

    std::vector<std::string> expected;
    std::vector<WireReq> wire;
    for (int id : c.Ids) {
      std::vector<std::string> lines = PassLines(id);
      if (id == c.BadUnit) {
        const char* parts[] = {"_H", "_B", "_L"};
        lines[1 + 3 * c.BadStep + c.BadWord] = ScGainStepName(c.BadStep) + parts[c.BadWord] + ": Fail";
      }
      expected.insert(expected.end(), lines.begin(), lines.end());
      for (int i = 0; i < 12; ++i) {
        wire.push_back({id, 6, 48927, i});
        wire.push_back({id, 4, 53759, 3});
      }
    }
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(Requests(), wire);
    EXPECT_EQ(Result->Caption.Get(), c.Pass ? "Pass" : "Fail");
    EXPECT_EQ(Result->Font->Color.Get(), c.Pass ? vcl::clBlue : vcl::clRed);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Done"}));
    EXPECT_EQ(Link->CurrentSlaveId, 1) << "the kept ID is current again";
    EXPECT_EQ(Link->PendingCommand, 0);
  }
}

// Every step waits 500 ms after selecting before it reads, holding the window still.
TEST_F(ScGainCheck, EachStepSettlesBeforeItsRead) {
  sim::ScriptScGainCheck(Sim, 2, sim::ScGainAllGood());
  List({2});
  ASSERT_EQ(Run(cmd::CmdCheckScGain), 0);
  const auto records = Sim.Requests();
  ASSERT_EQ(records.size(), 24u);
  // The pause lies between a step's selection and its read, not between a read and the next step
  // (an exchange takes well under 500 virtual ms).
  for (size_t i = 0; i + 1 < records.size(); ++i) {
    SCOPED_TRACE(i);
    const int64_t gap = records[i + 1].TimeMs - records[i].TimeMs;
    if (i % 2 == 0) {
      EXPECT_GE(gap, 500);
    } else {
      EXPECT_LT(gap, 500);
    }
    EXPECT_LT(gap, 1000);
  }
}

// No inverter to check, or one that never answered a read: the check cannot pass.
TEST_F(ScGainCheck, NothingComparedIsAFailure) {
  List({});
  ASSERT_EQ(Run(cmd::CmdCheckScGain), 0);
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Result->Caption.Get(), "Fail");
  EXPECT_EQ(Result->Font->Color.Get(), vcl::clRed);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Done"}));

  // Every read of unit 2 answered with an exception.
  sim::ScriptScGainCheck(Sim, 2, sim::ScGainAllGood());
  sim::Fault f = sim::Fault::Of(sim::FaultKind::Exception, 2).Repeat(12);
  f.Function = 4;
  Sim.PushFault(f);
  List({2});
  ASSERT_EQ(Run(cmd::CmdCheckScGain), 0);
  std::vector<std::string> expected{"Inverter ID: 2"};
  for (int i = 0; i < 12; ++i) expected.push_back(ScGainStepName(i) + "_NoData");
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(Result->Caption.Get(), "Fail");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Done"}));
}

// A line that fails in the middle leaves the inverter being checked current and "Test" shown.
TEST_F(ScGainCheck, ATransportFailureStopsOnTheInverterBeingChecked) {
  sim::ScriptScGainCheck(Sim, 2, sim::ScGainAllGood());
  sim::ScriptScGainCheck(Sim, 3, sim::ScGainAllGood());
  List({2, 3});
  Link->CurrentSlaveId = 1;
  // The port goes once the second inverter's first step was selected.
  std::function<void()> watch = [&] {
    if (Sim.RequestCount() >= 25) Link->SerialPort.Close();
    else vcl::Application->Post(watch);
  };
  vcl::Application->Post(watch);
  EXPECT_EQ(Run(cmd::CmdCheckScGain), 1);
  EXPECT_EQ(Link->CurrentSlaveId, 3);
  EXPECT_EQ(Result->Caption.Get(), "Test");
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
