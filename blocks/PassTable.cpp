/*
 * Holds the ordered, numbered steps of a read pass and attaches to each step the function its name
 * stands for. MakeSteps builds the list with the PassStep builders and then binds function
 * pointers by name, matching every step that has that name. Steps keeps the result in one
 * function-local static vector; BindPassStep can rebind entries in it, and ScopedPassStep can
 * restore what it saved. PassSteps and MissingPassSteps expose the list read-only, and
 * BindAllBlocks binds every block module's components to the form.
 */
#include "blocks/PassTable.h"

#include <cstring>
#include <type_traits>

#include "blocks/AcOutput.h"
#include "blocks/AdcTestValues.h"
#include "blocks/ConfigStatus.h"
#include "blocks/ConfigSwitches.h"
#include "blocks/EnergyTemperature.h"
#include "blocks/ClockHistory.h"
#include "blocks/ErrorCodes.h"
#include "blocks/ActivePower.h"
#include "blocks/GridSupport.h"
#include "blocks/EventLogs.h"
#include "blocks/GridLoadBattery.h"
#include "blocks/Records.h"
#include "blocks/Identification.h"
#include "blocks/JapanSet.h"
#include "blocks/JapanVersions.h"
#include "blocks/JapanProtect.h"
#include "blocks/JapanSetPoints.h"
#include "blocks/OemMonitor.h"
#include "blocks/CorvanaTest.h"
#include "blocks/OperatingStatus.h"
#include "blocks/PvArrayWiring.h"
#include "blocks/StringPanel.h"
#include "blocks/ProtectionLimits.h"
#include "blocks/CosPhiCurves.h"
#include "blocks/Identification.h"
#include "blocks/QCurves.h"
#include "blocks/RatingAcCoupling.h"
#include "blocks/ReactiveModes.h"
#include "blocks/RprOvgr.h"
#include "blocks/ServiceBlocks.h"
#include "blocks/DcInput.h"
#include "blocks/Identification.h"
#include "blocks/OperatingStatus.h"
#include "blocks/StringCurrents.h"
#include "blocks/UserPoll.h"

// Its Call text "keep-alive write" is not among the names bound in MakeSteps.
PassStep PassStep::KeepAlive(int n) {
  PassStep s;
  s.Number = n;
  s.Call = "keep-alive write";
  s.Kind = StepKind::KeepAlive;
  return s;
}

// Sets only Number and Call. Kind, Condition and the function fields keep PassStep's defaults
// until a builder or a bind changes them.
PassStep PassStep::BlockStep(int n, const char* call) {
  PassStep s;
  s.Number = n;
  s.Call = call;
  return s;
}

// Like BlockStep but with Kind set to Repaint; its function goes in the Repaint field and is bound
// with PassRepaint.
PassStep PassStep::RepaintStep(int n, const char* call) {
  PassStep s = BlockStep(n, call);
  s.Kind = StepKind::Repaint;
  return s;
}

// Each modifier is const and returns a changed copy, which lets calls chain in the table, as in
// RepaintStep(...).WhenVisible(...).ThenCloseWaitForm().
PassStep PassStep::When(StepCondition c) const {
  PassStep s = *this;
  s.Condition = c;
  return s;
}

// Sets both the PanelVisible condition and the panel name it tests; a later When would replace the
// condition but keep Panel.
PassStep PassStep::WhenVisible(const char* panel) const {
  PassStep s = When(StepCondition::PanelVisible);
  s.Panel = panel;
  return s;
}

// In this table, ReadCountry, ReadJapUserSet and ReadRelayFunction1 carry an argument, and all
// three are bound below with PassBlockArg.
PassStep PassStep::With(StepArgument a) const {
  PassStep s = *this;
  s.Argument = a;
  return s;
}

// Only step 116, ReadPowerMeterInfo, is marked.
PassStep PassStep::UnderPowerMeterId() const {
  PassStep s = *this;
  s.PowerMeterSlave = true;
  return s;
}

// Only step 32, the string panel repaint, sets this flag.
PassStep PassStep::ThenCloseWaitForm() const {
  PassStep s = *this;
  s.CloseWaitForm = true;
  return s;
}

namespace {

// Builds the list in pass order and then fills each step's function from the bind calls. The order
// of those calls does not matter, since each one searches the whole list by name.
std::vector<PassStep> MakeSteps() {
  // Step numbers run from 1 to 143 in list order. ReadAC1 appears twice, as step 7 under AcMode2
  // and step 10 under AcMode3, so one name can cover several steps with different conditions.
  std::vector<PassStep> steps{
      PassStep::KeepAlive(1),
      PassStep::BlockStep(2, "ReadVersion"),
      PassStep::BlockStep(3, "ReadTemper1"),
      PassStep::BlockStep(4, "ReadTemper2"),
      PassStep::BlockStep(5, "ReadOutputPower"),
      PassStep::BlockStep(6, "ReadAC").When(StepCondition::AcMode01),
      PassStep::BlockStep(7, "ReadAC1").When(StepCondition::AcMode2),
      PassStep::BlockStep(8, "ReadAC2").When(StepCondition::AcMode2),
      PassStep::BlockStep(9, "ReadAC3").When(StepCondition::AcMode2),
      PassStep::BlockStep(10, "ReadAC1").When(StepCondition::AcMode3),
      PassStep::BlockStep(11, "ReadMaxInputOccurTime1"),
      PassStep::BlockStep(12, "ReadMaxInputOccurTime2"),
      PassStep::BlockStep(13, "ReadInternalMeter"),
      PassStep::BlockStep(14, "ReadLN_ST"),
      PassStep::BlockStep(15, "ReadDC1to6"),
      PassStep::BlockStep(16, "ReadDC7to12"),
      PassStep::BlockStep(17, "ReadStringCurr"),
      PassStep::BlockStep(18, "ReadStringCurr2"),
      PassStep::BlockStep(19, "ReadStringNumSet"),
      PassStep::RepaintStep(20, "UpdateStringWiring").WhenVisible("Group_StringNumSet"),
      PassStep::BlockStep(21, "ReadADC"),
      PassStep::BlockStep(22, "ReadVbus"),
      PassStep::BlockStep(23, "ReadTotalBus"),
      PassStep::BlockStep(24, "ReadTotalPower"),
      PassStep::BlockStep(25, "ReadTestValue"),
      PassStep::BlockStep(26, "ReadTestValueSpecify"),
      PassStep::BlockStep(27, "ReadDcRelayAccTimes"),
      PassStep::BlockStep(28, "ReadAntiPid"),
      PassStep::BlockStep(29, "ReadWarnEvent"),
      PassStep::BlockStep(30, "ReadMPPTSwitch"),
      PassStep::BlockStep(31, "ReadPVArrayWiring"),
      PassStep::RepaintStep(32, "RefreshStringPanel").WhenVisible("Group_PVArrayWiring").ThenCloseWaitForm(),
      PassStep::BlockStep(33, "ReadCS_WriteSN"),
      PassStep::BlockStep(34, "ReadFSM"),
      PassStep::BlockStep(35, "ReadROCOF"),
      PassStep::BlockStep(36, "ReadMaxApparentPowerN270KQ"),
      PassStep::BlockStep(37, "ReadMaxMinFreqRecord"),
      PassStep::BlockStep(38, "ReadRepoweringMode"),
      PassStep::BlockStep(39, "ReadVersion_BTDD"),
      PassStep::BlockStep(40, "ReadVersion_EV"),
      PassStep::BlockStep(41, "ReadInformation_EV"),
      PassStep::BlockStep(42, "ReadDarkCurrent"),
      PassStep::BlockStep(43, "ReadInvRelayTimes"),
      PassStep::BlockStep(44, "ReadCountry").With(StepArgument::ProductId),
      PassStep::BlockStep(45, "ReadErrorEvent"),
      PassStep::BlockStep(46, "ReadExtendedErrorEvent"),
      PassStep::BlockStep(47, "ReadMaxOutputOccurTime"),
      PassStep::BlockStep(48, "ReadUacProtection"),
      PassStep::BlockStep(49, "ReadFreqProtection"),
      PassStep::BlockStep(50, "ReadAcTerminal"),
      PassStep::BlockStep(51, "ReadReactivePower"),
      PassStep::BlockStep(52, "ReadQUCtrl"),
      PassStep::BlockStep(53, "ReadCosPCtrl"),
      PassStep::BlockStep(54, "ReadExtendCosphiP"),
      PassStep::BlockStep(55, "ReadActivePower"),
      PassStep::BlockStep(56, "ReadPFCtrl"),
      PassStep::BlockStep(57, "ReadPUFunction"),
      PassStep::BlockStep(58, "ReadCosphiOfU"),
      PassStep::BlockStep(59, "ReadLVFR"),
      PassStep::BlockStep(60, "ReadVoltageSuppression"),
      PassStep::BlockStep(61, "ReadIslanding"),
      PassStep::BlockStep(62, "ReadAntiIsland"),
      PassStep::BlockStep(63, "ReadARCTest"),
      PassStep::BlockStep(64, "ReadFactory"),
      PassStep::BlockStep(65, "ReadVIPGain"),
      PassStep::BlockStep(66, "ReadFanTest"),
      PassStep::BlockStep(67, "ReadFanFail"),
      PassStep::BlockStep(68, "ReadNightTimeReactive"),
      PassStep::BlockStep(69, "ReadAcCouplingTest"),
      PassStep::BlockStep(70, "ReadRippleControl"),
      PassStep::BlockStep(71, "ReadDeratingRecords"),
      PassStep::BlockStep(72, "ReadEPO"),
      PassStep::BlockStep(73, "ReadStatus"),
      PassStep::BlockStep(74, "ReadInsulation"),
      PassStep::BlockStep(75, "ReadGroundCurr"),
      PassStep::BlockStep(76, "ReadDcInj"),
      PassStep::BlockStep(77, "ReadQ8NSetting"),
      PassStep::BlockStep(78, "ReadJapanSet"),
      PassStep::BlockStep(79, "ReadJapUserSet").With(StepArgument::JapanUserSettingMode),
      PassStep::BlockStep(80, "ReadJapUserSet_Old"),
      PassStep::BlockStep(81, "ReadJapan_RemoteCtrl"),
      PassStep::BlockStep(82, "ReadJapanProtectSet"),
      PassStep::BlockStep(83, "ReadJapanVersion"),
      PassStep::BlockStep(84, "ReadShipmentTest"),
      PassStep::BlockStep(85, "ReadBT_Info"),
      PassStep::BlockStep(86, "ReadBT_CTRL"),
      PassStep::BlockStep(87, "ReadSubsidy"),
      PassStep::BlockStep(88, "ReadBT_Module1"),
      PassStep::BlockStep(89, "ReadBT_Module2"),
      PassStep::BlockStep(90, "ReadLoadPower1"),
      PassStep::BlockStep(91, "ReadLoadPower2"),
      PassStep::BlockStep(92, "ReadLoadPower3"),
      PassStep::BlockStep(93, "ReadStandAlone3P"),
      PassStep::BlockStep(94, "ReadDeratingRecordsOPV"),
      PassStep::BlockStep(95, "ReadDeratingRecordsVin"),
      PassStep::BlockStep(96, "ReadDeratingRecordsOPVLo"),
      PassStep::BlockStep(97, "ReadDeratingRecordsThermal"),
      PassStep::BlockStep(98, "ReadDeratingRecordsPM"),
      PassStep::BlockStep(99, "ReadDeratingRecordsPF"),
      PassStep::BlockStep(100, "ReadDeratingRecordsRampUp"),
      PassStep::BlockStep(101, "ReadDeratingRecordsOthers"),
      PassStep::BlockStep(102, "ReadMaxOutputValue"),
      PassStep::BlockStep(103, "ReadMaxInputValue"),
      PassStep::BlockStep(104, "ReadInvTime"),
      PassStep::BlockStep(105, "ReadDryContact"),
      PassStep::BlockStep(106, "ReadWifiFunction"),
      PassStep::BlockStep(107, "ReadVDE4110Rescue"),
      PassStep::BlockStep(108, "ReadDailyEnergy"),
      PassStep::BlockStep(109, "ReadMonthlyEnergy"),
      PassStep::BlockStep(110, "ReadNightMode"),
      PassStep::BlockStep(111, "ReadAntiIslandingSetting"),
      PassStep::BlockStep(112, "ReadKz60Info"),
      PassStep::BlockStep(113, "ReadMasterDCB"),
      PassStep::BlockStep(114, "ReadSlaveDCB"),
      PassStep::BlockStep(115, "ReadRapidShutdown"),
      PassStep::BlockStep(116, "ReadPowerMeterInfo").UnderPowerMeterId(),
      PassStep::BlockStep(117, "ReadPoll01"),
      PassStep::BlockStep(118, "ReadPoll02"),
      PassStep::BlockStep(119, "ReadPoll03"),
      PassStep::BlockStep(120, "ReadPoll04"),
      PassStep::BlockStep(121, "ReadErrorCodes"),
      PassStep::BlockStep(122, "ReadJapanErrorList"),
      PassStep::BlockStep(123, "ReadJapanSet3P"),
      PassStep::BlockStep(124, "ReadUserSetJapan3P"),
      PassStep::BlockStep(125, "ReadOstraneMM"),
      PassStep::BlockStep(126, "ReadOst_ThermalEvent"),
      PassStep::BlockStep(127, "ReadOst_OpvEvent"),
      PassStep::BlockStep(128, "ReadOst_VinEvent"),
      PassStep::BlockStep(129, "ReadOst_OpvloEvent"),
      PassStep::BlockStep(130, "ReadOst_SetPoint"),
      PassStep::BlockStep(131, "ReadOst_Energy"),
      PassStep::BlockStep(132, "ReadRelayFunction1").With(StepArgument::SelectRelayIndex),
      PassStep::BlockStep(133, "ReadJapanActivePower"),
      PassStep::BlockStep(134, "ReadCorvanaTest"),
      PassStep::BlockStep(135, "ReadCorvanaDc1"),
      PassStep::BlockStep(136, "ReadCorvanaDc2"),
      PassStep::BlockStep(137, "ReadCorvanaAc1"),
      PassStep::BlockStep(138, "ReadCommProtection"),
      PassStep::BlockStep(139, "ReadAustraliaSet"),
      PassStep::BlockStep(140, "ReadQbyNight"),
      PassStep::BlockStep(141, "ReadQofP"),
      PassStep::BlockStep(142, "ReadQofP_247"),
      PassStep::BlockStep(143, "ReadRPR_OVGR"),
  };
  // The blocks built so far; each block's own work adds its line here.
  auto bind = [&](const char* call, auto fn) {
    // Every step with a matching name gets the function, so one ReadAC1 bind fills steps 7 and 10.
    // A name that matches no step is ignored without notice, unlike BindPassStep, which reports
    // it.
    for (PassStep& s : steps)
      if (std::strcmp(s.Call, call) == 0) {
        // The parameter's type picks the field at compile time: PassBlock goes to Block,
        // PassBlockArg to BlockArg, and any other type to Repaint.
        if constexpr (std::is_same_v<decltype(fn), PassBlock>) s.Block = fn;
        else if constexpr (std::is_same_v<decltype(fn), PassBlockArg>) s.BlockArg = fn;
        else s.Repaint = fn;
      }
  };
  bind("ReadVersion", PassBlock{&ReadVersion});
  bind("ReadCS_WriteSN", PassBlock{&ReadCS_WriteSN});
  bind("ReadStatus", PassBlock{&ReadStatus});
  bind("ReadAC", PassBlock{&ReadAC});
  // Fills both ReadAC1 steps, 7 and 10.
  bind("ReadAC1", PassBlock{&ReadAC1});
  bind("ReadAC2", PassBlock{&ReadAC2});
  bind("ReadAC3", PassBlock{&ReadAC3});
  bind("ReadStandAlone3P", PassBlock{&ReadStandAlone3P});
  bind("ReadLN_ST", PassBlock{&ReadLN_ST});
  bind("ReadMaxOutputValue", PassBlock{&ReadMaxOutputValue});
  bind("ReadTotalPower", PassBlock{&ReadTotalPower});
  bind("ReadTestValue", PassBlock{&ReadTestValue});
  bind("ReadTestValueSpecify", PassBlock{&ReadTestValueSpecify});
  bind("ReadMaxMinFreqRecord", PassBlock{&ReadMaxMinFreqRecord});
  bind("ReadTemper1", PassBlock{&ReadTemper1});
  bind("ReadTemper2", PassBlock{&ReadTemper2});
  bind("ReadOutputPower", PassBlock{&ReadOutputPower});
  bind("ReadInternalMeter", PassBlock{&ReadInternalMeter});
  bind("ReadRepoweringMode", PassBlock{&ReadRepoweringMode});
  bind("ReadInsulation", PassBlock{&ReadInsulation});
  bind("ReadGroundCurr", PassBlock{&ReadGroundCurr});
  bind("ReadDcInj", PassBlock{&ReadDcInj});
  bind("ReadDC1to6", PassBlock{&ReadDC1to6});
  bind("ReadDC7to12", PassBlock{&ReadDC7to12});
  bind("ReadMaxInputValue", PassBlock{&ReadMaxInputValue});
  bind("ReadVbus", PassBlock{&ReadVbus});
  bind("ReadTotalBus", PassBlock{&ReadTotalBus});
  bind("ReadStringCurr", PassBlock{&ReadStringCurr});
  bind("ReadStringCurr2", PassBlock{&ReadStringCurr2});
  bind("ReadADC", PassBlock{&ReadADC});
  bind("ReadFSM", PassBlock{&ReadFSM});
  bind("ReadROCOF", PassBlock{&ReadROCOF});
  bind("ReadActivePower", PassBlock{&ReadActivePower});
  bind("ReadPFCtrl", PassBlock{&ReadPFCtrl});
  bind("ReadPUFunction", PassBlock{&ReadPUFunction});
  bind("ReadLVFR", PassBlock{&ReadLVFR});
  bind("ReadVoltageSuppression", PassBlock{&ReadVoltageSuppression});
  bind("ReadIslanding", PassBlock{&ReadIslanding});
  bind("ReadAntiIsland", PassBlock{&ReadAntiIsland});
  bind("ReadARCTest", PassBlock{&ReadARCTest});
  bind("ReadJapanActivePower", PassBlock{&ReadJapanActivePower});
  bind("ReadPoll01", PassBlock{&ReadPoll01});
  bind("ReadPoll02", PassBlock{&ReadPoll02});
  bind("ReadPoll03", PassBlock{&ReadPoll03});
  bind("ReadPoll04", PassBlock{&ReadPoll04});
  // PassBlockArg, because step 44 passes the product id through With(StepArgument::ProductId).
  bind("ReadCountry", PassBlockArg{&ReadCountry});
  bind("ReadAcTerminal", PassBlock{&ReadAcTerminal});
  bind("ReadFanFail", PassBlock{&ReadFanFail});
  bind("ReadDeratingRecords", PassBlock{&ReadDeratingRecords});
  bind("ReadEPO", PassBlock{&ReadEPO});
  bind("ReadInvTime", PassBlock{&ReadInvTime});
  bind("ReadDailyEnergy", PassBlock{&ReadDailyEnergy});
  bind("ReadMonthlyEnergy", PassBlock{&ReadMonthlyEnergy});
  bind("ReadErrorCodes", PassBlock{&ReadErrorCodes});
  bind("ReadReactivePower", PassBlock{&ReadReactivePower});
  bind("ReadNightTimeReactive", PassBlock{&ReadNightTimeReactive});
  bind("ReadQbyNight", PassBlock{&ReadQbyNight});
  bind("ReadQofP", PassBlock{&ReadQofP});
  bind("ReadQofP_247", PassBlock{&ReadQofP_247});
  bind("ReadQUCtrl", PassBlock{&ReadQUCtrl});
  bind("ReadCosphiOfU", PassBlock{&ReadCosphiOfU});
  bind("ReadCosPCtrl", PassBlock{&ReadCosPCtrl});
  bind("ReadExtendCosphiP", PassBlock{&ReadExtendCosphiP});
  bind("ReadNightMode", PassBlock{&ReadNightMode});
  bind("ReadWifiFunction", PassBlock{&ReadWifiFunction});
  bind("ReadRapidShutdown", PassBlock{&ReadRapidShutdown});
  bind("ReadDryContact", PassBlock{&ReadDryContact});
  bind("ReadRippleControl", PassBlock{&ReadRippleControl});
  bind("ReadDarkCurrent", PassBlock{&ReadDarkCurrent});
  bind("ReadAntiPid", PassBlock{&ReadAntiPid});
  bind("ReadFanTest", PassBlock{&ReadFanTest});
  bind("ReadJapanSet", PassBlock{&ReadJapanSet});
  bind("ReadJapan_RemoteCtrl", PassBlock{&ReadJapan_RemoteCtrl});
  bind("ReadJapanVersion", PassBlock{&ReadJapanVersion});
  bind("ReadJapanSet3P", PassBlock{&ReadJapanSet3P});
  bind("ReadUserSetJapan3P", PassBlock{&ReadUserSetJapan3P});
  bind("ReadStringNumSet", PassBlock{&ReadStringNumSet});
  // PassRepaint for step 20, which is conditioned on Group_StringNumSet being visible.
  bind("UpdateStringWiring", PassRepaint{&UpdateStringWiring});
  bind("ReadPVArrayWiring", PassBlock{&ReadPVArrayWiring});
  // Step 32, which is also marked to close the wait form.
  bind("RefreshStringPanel", PassRepaint{&RefreshStringPanel});
  bind("ReadRPR_OVGR", PassBlock{&ReadRPR_OVGR});
  bind("ReadMaxApparentPowerN270KQ", PassBlock{&ReadMaxApparentPowerN270KQ});
  bind("ReadAcCouplingTest", PassBlock{&ReadAcCouplingTest});
  bind("ReadUacProtection", PassBlock{&ReadUacProtection});
  bind("ReadFreqProtection", PassBlock{&ReadFreqProtection});
  bind("ReadAustraliaSet", PassBlock{&ReadAustraliaSet});
  bind("ReadCommProtection", PassBlock{&ReadCommProtection});
  bind("ReadVDE4110Rescue", PassBlock{&ReadVDE4110Rescue});
  bind("ReadWarnEvent", PassBlock{&ReadWarnEvent});
  bind("ReadErrorEvent", PassBlock{&ReadErrorEvent});
  bind("ReadExtendedErrorEvent", PassBlock{&ReadExtendedErrorEvent});
  bind("ReadJapanErrorList", PassBlock{&ReadJapanErrorList});
  bind("ReadJapanProtectSet", PassBlock{&ReadJapanProtectSet});
  // Takes the JapanUserSettingMode argument of step 79; the old variant at step 80 has none and
  // uses PassBlock.
  bind("ReadJapUserSet", PassBlockArg{&ReadJapUserSet});
  bind("ReadJapUserSet_Old", PassBlock{&ReadJapUserSet_Old});
  bind("ReadAntiIslandingSetting", PassBlock{&ReadAntiIslandingSetting});
  bind("ReadQ8NSetting", PassBlock{&ReadQ8NSetting});
  bind("ReadLoadPower1", PassBlock{&ReadLoadPower1});
  bind("ReadLoadPower2", PassBlock{&ReadLoadPower2});
  bind("ReadLoadPower3", PassBlock{&ReadLoadPower3});
  bind("ReadSubsidy", PassBlock{&ReadSubsidy});
  bind("ReadBT_CTRL", PassBlock{&ReadBT_CTRL});
  bind("ReadBT_Info", PassBlock{&ReadBT_Info});
  // Takes the SelectRelayIndex argument of step 132.
  bind("ReadRelayFunction1", PassBlockArg{&ReadRelayFunction1});
  bind("ReadMaxInputOccurTime1", PassBlock{&ReadMaxInputOccurTime1});
  bind("ReadMaxInputOccurTime2", PassBlock{&ReadMaxInputOccurTime2});
  bind("ReadMaxOutputOccurTime", PassBlock{&ReadMaxOutputOccurTime});
  bind("ReadDeratingRecordsOPV", PassBlock{&ReadDeratingRecordsOPV});
  bind("ReadDeratingRecordsVin", PassBlock{&ReadDeratingRecordsVin});
  bind("ReadDeratingRecordsOPVLo", PassBlock{&ReadDeratingRecordsOPVLo});
  bind("ReadDeratingRecordsThermal", PassBlock{&ReadDeratingRecordsThermal});
  bind("ReadDeratingRecordsPM", PassBlock{&ReadDeratingRecordsPM});
  bind("ReadDeratingRecordsPF", PassBlock{&ReadDeratingRecordsPF});
  bind("ReadDeratingRecordsRampUp", PassBlock{&ReadDeratingRecordsRampUp});
  bind("ReadDeratingRecordsOthers", PassBlock{&ReadDeratingRecordsOthers});
  bind("ReadVersion_BTDD", PassBlock{&ReadVersion_BTDD});
  bind("ReadVersion_EV", PassBlock{&ReadVersion_EV});
  bind("ReadInformation_EV", PassBlock{&ReadInformation_EV});
  bind("ReadBT_Module1", PassBlock{&ReadBT_Module1});
  bind("ReadBT_Module2", PassBlock{&ReadBT_Module2});
  bind("ReadKz60Info", PassBlock{&ReadKz60Info});
  bind("ReadMasterDCB", PassBlock{&ReadMasterDCB});
  bind("ReadSlaveDCB", PassBlock{&ReadSlaveDCB});
  // Step 116 also carries the PowerMeterSlave flag, but the bind itself is the same as for any
  // block.
  bind("ReadPowerMeterInfo", PassBlock{&ReadPowerMeterInfo});
  // The seven OEM monitor reads fill steps 125 to 131, in table order.
  bind("ReadOstraneMM", PassBlock{&ReadOstraneMM});
  bind("ReadOst_ThermalEvent", PassBlock{&ReadOst_ThermalEvent});
  bind("ReadOst_OpvEvent", PassBlock{&ReadOst_OpvEvent});
  bind("ReadOst_VinEvent", PassBlock{&ReadOst_VinEvent});
  bind("ReadOst_OpvloEvent", PassBlock{&ReadOst_OpvloEvent});
  bind("ReadOst_SetPoint", PassBlock{&ReadOst_SetPoint});
  bind("ReadOst_Energy", PassBlock{&ReadOst_Energy});
  bind("ReadCorvanaTest", PassBlock{&ReadCorvanaTest});
  bind("ReadCorvanaDc1", PassBlock{&ReadCorvanaDc1});
  bind("ReadCorvanaDc2", PassBlock{&ReadCorvanaDc2});
  bind("ReadCorvanaAc1", PassBlock{&ReadCorvanaAc1});
  bind("ReadInvRelayTimes", PassBlock{&ReadInvRelayTimes});
  bind("ReadDcRelayAccTimes", PassBlock{&ReadDcRelayAccTimes});
  bind("ReadShipmentTest", PassBlock{&ReadShipmentTest});
  bind("ReadFactory", PassBlock{&ReadFactory});
  bind("ReadMPPTSwitch", PassBlock{&ReadMPPTSwitch});
  // Returned by value; Steps keeps this result as the one shared list.
  bind("ReadVIPGain", PassBlock{&ReadVIPGain});
  return steps;
}

}  // namespace

// Binds each module's components in this fixed order. A module that throws stops the modules after
// it, since nothing here catches.
void BindAllBlocks(vcl::TForm& form) {
  BindIdentificationBlocks(form);
  BindOperatingStatusBlocks(form);
  BindAcOutputBlocks(form);
  BindEnergyTemperatureBlocks(form);
  BindDcInputBlocks(form);
  BindStringCurrentBlocks(form);
  BindAdcTestValueBlocks(form);
  BindActivePowerBlocks(form);
  BindGridSupportBlocks(form);
  BindUserPollBlocks(form);
  BindConfigStatusBlocks(form);
  BindClockHistoryBlocks(form);
  BindErrorCodesBlocks(form);
  BindReactiveModeBlocks(form);
  BindQCurveBlocks(form);
  BindCosPhiCurveBlocks(form);
  BindConfigSwitchBlocks(form);
  BindJapanSetBlocks(form);
  BindJapanVersionBlocks(form);
  BindPvArrayWiringBlocks(form);
  BindStringPanel(form);
  BindRprOvgrBlocks(form);
  BindRatingAcCouplingBlocks(form);
  BindProtectionLimitBlocks(form);
  BindEventLogBlocks(form);
  BindJapanProtectBlocks(form);
  BindJapanSetPointBlocks(form);
  BindGridLoadBatteryBlocks(form);
  BindRecordBlocks(form);
  // Binds all seven OEM monitor blocks, building each one on first use.
  BindOemMonitorBlocks(form);
  BindCorvanaBlocks(form);
  BindServiceBlocks(form);
}

namespace {

std::vector<PassStep>& Steps() {
  // Built on first use and kept for the life of the program. Every lookup, rebind and restore
  // below works on this one vector, and nothing here resizes it, so pointers into it stay valid.
  static std::vector<PassStep> steps = MakeSteps();
  return steps;
}

template <typename Fn>
bool Bind(const char* call, Fn fn, Fn PassStep::*member) {
  bool found = false;
  for (PassStep& s : Steps())
    if (std::strcmp(s.Call, call) == 0) {
      // Writes every matching step, as the lambda in MakeSteps does.
      s.*member = fn;
      found = true;
    }
  // false means no step has that name and nothing was changed.
  return found;
}

}  // namespace

// Read-only view of the same static vector.
const std::vector<PassStep>& PassSteps() { return Steps(); }

// Collects, in pass order, pointers to the steps whose Built() is false; the pointers stay valid
// because the vector is never resized here.
std::vector<const PassStep*> MissingPassSteps() {
  std::vector<const PassStep*> missing;
  for (const PassStep& s : Steps())
    if (!s.Built()) missing.push_back(&s);
  return missing;
}

// One overload per function type, so the argument's type picks the field to set.
bool BindPassStep(const char* call, PassBlock fn) { return Bind(call, fn, &PassStep::Block); }
bool BindPassStep(const char* call, PassBlockArg fn) { return Bind(call, fn, &PassStep::BlockArg); }
bool BindPassStep(const char* call, PassRepaint fn) { return Bind(call, fn, &PassStep::Repaint); }

// Records the three functions of every step named call, in list order; for ReadAC1 that gives two
// entries, step 7 then step 10.
std::vector<ScopedPassStep::Saved> ScopedPassStep::Save(const char* call) {
  std::vector<Saved> saved;
  for (const PassStep& s : Steps())
    if (std::strcmp(s.Call, call) == 0) saved.push_back({s.Block, s.BlockArg, s.Repaint});
  return saved;
}

// Restores what Save recorded for call_, pairing the n-th matching step with the n-th saved entry,
// so each of several same-named steps gets back its own functions.
ScopedPassStep::~ScopedPassStep() {
  size_t i = 0;
  for (PassStep& s : Steps())
    if (std::strcmp(s.Call, call_) == 0 && i < saved_.size()) {
      s.Block = saved_[i].Block;
      s.BlockArg = saved_[i].BlockArg;
      s.Repaint = saved_[i].Repaint;
      ++i;
    }
}
