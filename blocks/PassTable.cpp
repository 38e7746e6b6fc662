#include "blocks/PassTable.h"

#include <cstring>
#include <type_traits>

#include "blocks/Identification.h"
#if __has_include("blocks/UserPoll.h")
#include "blocks/UserPoll.h"
#define HV_HAVE_USER_POLL 1
#endif

PassStep PassStep::KeepAlive(int n) {
  PassStep s;
  s.Number = n;
  s.Call = "keep-alive write";
  s.Kind = StepKind::KeepAlive;
  return s;
}

PassStep PassStep::Block_(int n, const char* call) {
  PassStep s;
  s.Number = n;
  s.Call = call;
  return s;
}

PassStep PassStep::Repaint_(int n, const char* call) {
  PassStep s = Block_(n, call);
  s.Kind = StepKind::Repaint;
  return s;
}

PassStep PassStep::When(StepCondition c) const {
  PassStep s = *this;
  s.Condition = c;
  return s;
}

PassStep PassStep::WhenVisible(const char* panel) const {
  PassStep s = When(StepCondition::PanelVisible);
  s.Panel = panel;
  return s;
}

PassStep PassStep::With(StepArgument a) const {
  PassStep s = *this;
  s.Argument = a;
  return s;
}

PassStep PassStep::UnderPowerMeterId() const {
  PassStep s = *this;
  s.PowerMeterSlave = true;
  return s;
}

PassStep PassStep::ThenCloseWaitForm() const {
  PassStep s = *this;
  s.CloseWaitForm = true;
  return s;
}

namespace {

std::vector<PassStep> MakeSteps() {
  std::vector<PassStep> steps{
      PassStep::KeepAlive(1),
      PassStep::Block_(2, "ReadVersion"),
      PassStep::Block_(3, "ReadTemper1"),
      PassStep::Block_(4, "ReadTemper2"),
      PassStep::Block_(5, "ReadOutputPower"),
      PassStep::Block_(6, "ReadAC").When(StepCondition::AcMode01),
      PassStep::Block_(7, "ReadAC1").When(StepCondition::AcMode2),
      PassStep::Block_(8, "ReadAC2").When(StepCondition::AcMode2),
      PassStep::Block_(9, "ReadAC3").When(StepCondition::AcMode2),
      PassStep::Block_(10, "ReadAC1").When(StepCondition::AcMode3),
      PassStep::Block_(11, "ReadMaxInputOccurTime1"),
      PassStep::Block_(12, "ReadMaxInputOccurTime2"),
      PassStep::Block_(13, "ReadInternalMeter"),
      PassStep::Block_(14, "ReadLN_ST"),
      PassStep::Block_(15, "ReadDC1to6"),
      PassStep::Block_(16, "ReadDC7to12"),
      PassStep::Block_(17, "ReadStringCurr"),
      PassStep::Block_(18, "ReadStringCurr2"),
      PassStep::Block_(19, "ReadStringNumSet"),
      PassStep::Repaint_(20, "UpdateStringWiring").WhenVisible("Group_StringNumSet"),
      PassStep::Block_(21, "ReadADC"),
      PassStep::Block_(22, "ReadVbus"),
      PassStep::Block_(23, "ReadTotalBus"),
      PassStep::Block_(24, "ReadTotalPower"),
      PassStep::Block_(25, "ReadTestValue"),
      PassStep::Block_(26, "ReadTestValueSpecify"),
      PassStep::Block_(27, "ReadDcRelayAccTimes"),
      PassStep::Block_(28, "ReadAntiPid"),
      PassStep::Block_(29, "ReadWarnEvent"),
      PassStep::Block_(30, "ReadMPPTSwitch"),
      PassStep::Block_(31, "ReadPVArrayWiring"),
      PassStep::Repaint_(32, "RefreshStringPanel").WhenVisible("Group_PVArrayWiring").ThenCloseWaitForm(),
      PassStep::Block_(33, "ReadCS_WriteSN"),
      PassStep::Block_(34, "ReadFSM"),
      PassStep::Block_(35, "ReadROCOF"),
      PassStep::Block_(36, "ReadMaxApparentPowerN270KQ"),
      PassStep::Block_(37, "ReadMaxMinFreqRecord"),
      PassStep::Block_(38, "ReadRepoweringMode"),
      PassStep::Block_(39, "ReadVersion_BTDD"),
      PassStep::Block_(40, "ReadVersion_EV"),
      PassStep::Block_(41, "ReadInformation_EV"),
      PassStep::Block_(42, "ReadDarkCurrent"),
      PassStep::Block_(43, "ReadInvRelayTimes"),
      PassStep::Block_(44, "ReadCountry").With(StepArgument::ProductId),
      PassStep::Block_(45, "ReadErrorEvent"),
      PassStep::Block_(46, "ReadExtendedErrorEvent"),
      PassStep::Block_(47, "ReadMaxOutputOccurTime"),
      PassStep::Block_(48, "ReadUacProtection"),
      PassStep::Block_(49, "ReadFreqProtection"),
      PassStep::Block_(50, "ReadAcTerminal"),
      PassStep::Block_(51, "ReadReactivePower"),
      PassStep::Block_(52, "ReadQUCtrl"),
      PassStep::Block_(53, "ReadCosPCtrl"),
      PassStep::Block_(54, "ReadExtendCosphiP"),
      PassStep::Block_(55, "ReadActivePower"),
      PassStep::Block_(56, "ReadPFCtrl"),
      PassStep::Block_(57, "ReadPUFunction"),
      PassStep::Block_(58, "ReadCosphiOfU"),
      PassStep::Block_(59, "ReadLVFR"),
      PassStep::Block_(60, "ReadVoltageSuppression"),
      PassStep::Block_(61, "ReadIslanding"),
      PassStep::Block_(62, "ReadAntiIsland"),
      PassStep::Block_(63, "ReadARCTest"),
      PassStep::Block_(64, "ReadFactory"),
      PassStep::Block_(65, "ReadVIPGain"),
      PassStep::Block_(66, "ReadFanTest"),
      PassStep::Block_(67, "ReadFanFail"),
      PassStep::Block_(68, "ReadNightTimeReactive"),
      PassStep::Block_(69, "ReadAcCouplingTest"),
      PassStep::Block_(70, "ReadRippleControl"),
      PassStep::Block_(71, "ReadDeratingRecords"),
      PassStep::Block_(72, "ReadEPO"),
      PassStep::Block_(73, "ReadStatus"),
      PassStep::Block_(74, "ReadInsulation"),
      PassStep::Block_(75, "ReadGroundCurr"),
      PassStep::Block_(76, "ReadDcInj"),
      PassStep::Block_(77, "ReadQ8NSetting"),
      PassStep::Block_(78, "ReadJapanSet"),
      PassStep::Block_(79, "ReadJapUserSet").With(StepArgument::JapanUserSettingMode),
      PassStep::Block_(80, "ReadJapUserSet_Old"),
      PassStep::Block_(81, "ReadJapan_RemoteCtrl"),
      PassStep::Block_(82, "ReadJapanProtectSet"),
      PassStep::Block_(83, "ReadJapanVersion"),
      PassStep::Block_(84, "ReadShipmentTest"),
      PassStep::Block_(85, "ReadBT_Info"),
      PassStep::Block_(86, "ReadBT_CTRL"),
      PassStep::Block_(87, "ReadSubsidy"),
      PassStep::Block_(88, "ReadBT_Module1"),
      PassStep::Block_(89, "ReadBT_Module2"),
      PassStep::Block_(90, "ReadLoadPower1"),
      PassStep::Block_(91, "ReadLoadPower2"),
      PassStep::Block_(92, "ReadLoadPower3"),
      PassStep::Block_(93, "ReadStandAlone3P"),
      PassStep::Block_(94, "ReadDeratingRecordsOPV"),
      PassStep::Block_(95, "ReadDeratingRecordsVin"),
      PassStep::Block_(96, "ReadDeratingRecordsOPVLo"),
      PassStep::Block_(97, "ReadDeratingRecordsThermal"),
      PassStep::Block_(98, "ReadDeratingRecordsPM"),
      PassStep::Block_(99, "ReadDeratingRecordsPF"),
      PassStep::Block_(100, "ReadDeratingRecordsRampUp"),
      PassStep::Block_(101, "ReadDeratingRecordsOthers"),
      PassStep::Block_(102, "ReadMaxOutputValue"),
      PassStep::Block_(103, "ReadMaxInputValue"),
      PassStep::Block_(104, "ReadInvTime"),
      PassStep::Block_(105, "ReadDryContact"),
      PassStep::Block_(106, "ReadWifiFunction"),
      PassStep::Block_(107, "ReadVDE4110Rescue"),
      PassStep::Block_(108, "ReadDailyEnergy"),
      PassStep::Block_(109, "ReadMonthlyEnergy"),
      PassStep::Block_(110, "ReadNightMode"),
      PassStep::Block_(111, "ReadAntiIslandingSetting"),
      PassStep::Block_(112, "ReadKz60Info"),
      PassStep::Block_(113, "ReadMasterDCB"),
      PassStep::Block_(114, "ReadSlaveDCB"),
      PassStep::Block_(115, "ReadRapidShutdown"),
      PassStep::Block_(116, "ReadPowerMeterInfo").UnderPowerMeterId(),
      PassStep::Block_(117, "ReadPoll01"),
      PassStep::Block_(118, "ReadPoll02"),
      PassStep::Block_(119, "ReadPoll03"),
      PassStep::Block_(120, "ReadPoll04"),
      PassStep::Block_(121, "ReadErrorCodes"),
      PassStep::Block_(122, "ReadJapanErrorList"),
      PassStep::Block_(123, "ReadJapanSet3P"),
      PassStep::Block_(124, "ReadUserSetJapan3P"),
      PassStep::Block_(125, "ReadOstraneMM"),
      PassStep::Block_(126, "ReadOst_ThermalEvent"),
      PassStep::Block_(127, "ReadOst_OpvEvent"),
      PassStep::Block_(128, "ReadOst_VinEvent"),
      PassStep::Block_(129, "ReadOst_OpvloEvent"),
      PassStep::Block_(130, "ReadOst_SetPoint"),
      PassStep::Block_(131, "ReadOst_Energy"),
      PassStep::Block_(132, "ReadRelayFunction1").With(StepArgument::SelectRelayIndex),
      PassStep::Block_(133, "ReadJapanActivePower"),
      PassStep::Block_(134, "ReadCorvanaTest"),
      PassStep::Block_(135, "ReadCorvanaDc1"),
      PassStep::Block_(136, "ReadCorvanaDc2"),
      PassStep::Block_(137, "ReadCorvanaAc1"),
      PassStep::Block_(138, "ReadCommProtection"),
      PassStep::Block_(139, "ReadAustraliaSet"),
      PassStep::Block_(140, "ReadQbyNight"),
      PassStep::Block_(141, "ReadQofP"),
      PassStep::Block_(142, "ReadQofP_247"),
      PassStep::Block_(143, "ReadRPR_OVGR"),
  };
  // The blocks built so far; each block's own work adds its line here.
  auto bind = [&](const char* call, auto fn) {
    for (PassStep& s : steps)
      if (std::strcmp(s.Call, call) == 0) {
        if constexpr (std::is_same_v<decltype(fn), PassBlock>) s.Block = fn;
        else if constexpr (std::is_same_v<decltype(fn), PassBlockArg>) s.BlockArg = fn;
        else s.Repaint = fn;
      }
  };
  bind("ReadVersion", PassBlock{&ReadVersion});
  bind("ReadCS_WriteSN", PassBlock{&ReadCS_WriteSN});
#ifdef HV_HAVE_USER_POLL
  bind("ReadPoll01", PassBlock{&ReadPoll01});
  bind("ReadPoll02", PassBlock{&ReadPoll02});
  bind("ReadPoll03", PassBlock{&ReadPoll03});
  bind("ReadPoll04", PassBlock{&ReadPoll04});
#endif
  return steps;
}

std::vector<PassStep>& Steps() {
  static std::vector<PassStep> steps = MakeSteps();
  return steps;
}

template <typename Fn>
bool Bind(const char* call, Fn fn, Fn PassStep::*member) {
  bool found = false;
  for (PassStep& s : Steps())
    if (std::strcmp(s.Call, call) == 0) {
      s.*member = fn;
      found = true;
    }
  return found;
}

}  // namespace

const std::vector<PassStep>& PassSteps() { return Steps(); }

std::vector<const PassStep*> MissingPassSteps() {
  std::vector<const PassStep*> missing;
  for (const PassStep& s : Steps())
    if (!s.Built()) missing.push_back(&s);
  return missing;
}

bool BindPassStep(const char* call, PassBlock fn) { return Bind(call, fn, &PassStep::Block); }
bool BindPassStep(const char* call, PassBlockArg fn) { return Bind(call, fn, &PassStep::BlockArg); }
bool BindPassStep(const char* call, PassRepaint fn) { return Bind(call, fn, &PassStep::Repaint); }

std::vector<ScopedPassStep::Saved> ScopedPassStep::Save(const char* call) {
  std::vector<Saved> saved;
  for (const PassStep& s : Steps())
    if (std::strcmp(s.Call, call) == 0) saved.push_back({s.Block, s.BlockArg, s.Repaint});
  return saved;
}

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
