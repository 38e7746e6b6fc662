/*
 * Declares each group panel once through the HV_GROUP_PANELS X-macro, pairing the control's name
 * with the layout-file section it is saved under. That list is expanded into GroupPanelTable at
 * compile time. The order matters: the sectioned panels come first in layout-file order, and the
 * eight panels without a section sit at the end, so the first LayoutSectionCount entries are
 * exactly those with sections. Section names need not match panel names (Group_GetAC1 is saved as
 * "Output1"), and a renamed section no longer matches layout files already written under the old
 * name.
 */
#pragma once
// The window's group panels: the TPanels named Group_ plus their purpose whose Tag holds their full
// height. A page layout file drives each panel through a section of its own; eight panels have none.
#include <array>

// X(panel, layout section or nullptr): the 159 panels with a section in the order the layout files
// are written, then the eight without one.
#define HV_GROUP_PANELS(X) \
  X(Group_Version, "Version") \
  X(Group_Status, "Status") \
  X(Group_GetAC1, "Output1") \
  X(Group_GetAC2, "Output2") \
  X(Group_GetAC3, "Output3") \
  X(Group_LN_ST, "LN_ST") \
  X(Group_StandAlone3P, "SA3P") \
  X(Group_GetDC7, "Input7") \
  X(Group_GetDC8, "Input8") \
  X(Group_GetDC9, "Input9") \
  X(Group_GetDC10, "Input10") \
  X(Group_GetDC11, "Input11") \
  X(Group_GetDC12, "Input12") \
  X(Group_GetDC1, "Input1") \
  X(Group_GetDC2, "Input2") \
  X(Group_GetDC3, "Input3") \
  X(Group_GetDC4, "Input4") \
  X(Group_GetDC5, "Input5") \
  X(Group_GetDC6, "Input6") \
  X(Group_GetVbus, "VBus") \
  X(Group_GetTotalBus, "TotalBus") \
  X(Group_TotalPower, "TotPow") \
  X(Group_Temper1, "Temper1") \
  X(Group_Temper2, "Temper2") \
  X(Group_TestValue, "TestValue") \
  X(Group_OutputPower, "OutputEnergy") \
  X(Group_Country, "Country") \
  X(Group_UacProtection, "UacProtect") \
  X(Group_FreqProtection, "FreqProtect") \
  X(Group_ErrorEvent, "ErrorEvent") \
  X(Group_DeratingRecordsOPV, "RecordOPV") \
  X(Group_DeratingRecordsVin, "RecordVin") \
  X(Group_DeratingRecordsOPVLo, "RecordOPVLo") \
  X(Group_DeratingRecordsThermal, "RecordThermal") \
  X(Group_JapanErrorList, "JapanErrorEvent") \
  X(Group_Insulation, "Insulation") \
  X(Group_GroundCurr, "GroundCurrent") \
  X(Group_DcInj, "DCInject") \
  X(Group_ReactivePower, "ReactivePower") \
  X(Group_PUFunction, "PUFunction") \
  X(Group_QUCtrl, "QUCtrl") \
  X(Group_CosPCtrl, "CosPCtrl") \
  X(Group_ActivePower, "ActivePower") \
  X(Group_PFCtrl, "PFCtrl") \
  X(Group_FanTest, "FanTest") \
  X(Group_FanFail, "FanFail") \
  X(Group_Factory, "Factory") \
  X(Group_VIPGain, "VIPGain") \
  X(Group_ADC, "ADC") \
  X(Group_LVFR, "FRT") \
  X(Group_DailyEnergy, "DailyEnergy") \
  X(Group_JapanSet, "JapanSet") \
  X(Group_JapUserSet, "JapUserSet") \
  X(Group_JapUserSet_Old, "JapUserSetOld") \
  X(Group_BT_Info, "BTINFO") \
  X(Group_BT_CTRL, "BTCTRL") \
  X(Group_Subsidy, "Subsidy") \
  X(Group_LoadPower1, "LoadPower") \
  X(Group_LoadPower2, "LoadPower2") \
  X(Group_LoadPower3, "LoadPower3") \
  X(Group_Poll01, "Poll01") \
  X(Group_Poll02, "Poll02") \
  X(Group_Poll03, "Poll03") \
  X(Group_Poll04, "Poll04") \
  X(Group_InvTime, "InvTime") \
  X(Group_ErrorCodes, "ErrorCodes") \
  X(Group_OstraneMM, "OstraneMM") \
  X(Group_Ost_ThermalEvent, "Ost_Thm") \
  X(Group_Ost_OpvEvent, "Ost_OPV") \
  X(Group_Ost_VinEvent, "Ost_Vin") \
  X(Group_Ost_OpvloEvent, "Ost_OPVLO") \
  X(Group_Ost_SetPoint, "Ost_SetPnt") \
  X(Group_Ost_Energy, "Ost_Energy") \
  X(Group_RelayFunction1, "MultiRelay") \
  X(Group_CorvanaTest, "CorvanaTest") \
  X(Group_EnergyClone, "EnergyClone") \
  X(Group_DryContactTest, "DryContactTest") \
  X(Group_CommProtection, "CommProtection") \
  X(Group_AcTerminal, "AcTerminal") \
  X(Group_Islanding, "Islanding") \
  X(Group_AntiIsland, "AntiIsland") \
  X(Group_AustraliaSet, "AustraliaSet") \
  X(Group_Q8NSetting, "Q8NSetting") \
  X(Group_OnSiteRepair, "OnSiteRepair") \
  X(Group_QbyNight, "QbyNight") \
  X(Group_StringCurr, "StringCurr") \
  X(Group_StringCurr2, "StringCurr2") \
  X(Group_MaxOutputValue, "MaxOutputVal") \
  X(Group_MaxInputValue, "MaxInputVal") \
  X(Group_CosphiOfU, "CosphiOfU") \
  X(Group_RPR_OVGR, "RPR_OVGR") \
  X(Group_QofP, "QofP") \
  X(Group_DcRelayAccTimes, "DcRelayAccTimes") \
  X(Group_AntiPid, "AntiPid") \
  X(Group_EPO, "EPO") \
  X(Group_DeratingRecords, "DeratingRecords") \
  X(Group_MonthlyEnergy, "MonthlyEnergy") \
  X(Group_ARCTest, "ARCTest") \
  X(Group_DryContact, "DryContact") \
  X(Group_WarnEvent, "WarnEvent") \
  X(Group_NightMode, "NightMode") \
  X(Group_ExtendCosphiP, "ExtendCosphiP") \
  X(Group_BT_Module1, "BTModule1") \
  X(Group_BT_Module2, "BTModule2") \
  X(Group_CalibrateInput, "CalibrateInput") \
  X(Group_MPPTSwitch, "MPPTSwitch") \
  X(Group_QofP_247, "QofP_247") \
  X(Group_InternalMeterPhaseU, "InternalMeterPhaseU") \
  X(Group_InternalMeterPhaseW, "InternalMeterPhaseW") \
  X(Group_InternalMeterPhaseUW, "InternalMeterPhaseUW") \
  X(Group_VoltageSuppression, "VoltageSuppression") \
  X(Group_JapanSet3P, "JapanSet3P") \
  X(Group_UserSetJapan3P, "UserSetJapan3P") \
  X(Group_Kz60Info, "KZ60") \
  X(Group_MasterDCB, "MasterDCB") \
  X(Group_SlaveDCB, "SlaveDCB") \
  X(Group_PowerMeterInfo, "PowerMeterInfo") \
  X(Group_Mask1, "Mask1") \
  X(Group_Mask2, "Mask2") \
  X(Group_Mask3, "Mask3") \
  X(Group_Mask4, "Mask4") \
  X(Group_Mask5, "Mask5") \
  X(Group_Mask6, "Mask6") \
  X(Group_Mask7, "Mask7") \
  X(Group_DarkCurrent, "DarkCurrent") \
  X(Group_ShipmentTest, "ShipmentTest") \
  X(Group_Japan_RemoteCtrl, "JapanRemoteCtrl") \
  X(Group_JapanProtectSet, "JapanProtectSet") \
  X(Group_JapanVersion, "JapanVersion") \
  X(Group_MaxApparentPowerN270KQ, "MaxApparentPowerN270KQ") \
  X(Group_InvRelayTimes, "InvRelayTimes") \
  X(Group_RapidShutdown, "RapidShutdown") \
  X(Group_DeratingRecordsPM, "DerateRecordPM") \
  X(Group_DeratingRecordsPF, "DerateRecordPF") \
  X(Group_DeratingRecordsRampUp, "DerateRecordRampUp") \
  X(Group_DeratingRecordsOthers, "DerateRecordOthers") \
  X(Group_StringCurrentSetting, "StringCurrentSetting") \
  X(Group_RippleControl, "RippleControl") \
  X(Group_PVArrayWiring, "PVArrayWiring") \
  X(Group_PVArrayDisplay, "PVArrayDisplay") \
  X(Group_AcCouplingTest, "AcCouplingTest") \
  X(Group_WifiFunction, "WifiFunction") \
  X(Group_VDE4110Rescue, "VDE4110Rescue") \
  X(Group_MaxMinFreqRecord, "MaxMinFreqRecord") \
  X(Group_RepoweringMode, "RepoweringMode") \
  X(Group_Version_BTDD, "BTDDVersion") \
  X(Group_Version_EV, "EVVersion") \
  X(Group_Information_EV, "EVInformation") \
  X(Group_StringNumSet, "StringNumSet") \
  X(Group_AntiIslandingSetting, "AntiIslandingSet") \
  X(Group_ExtendedErrorEvent, "ExtendedErrorEvent") \
  X(Group_TestValueSpecify, "TestValueFix") \
  X(Group_MaxOutputOccurTime, "MaxOutputOccurTime") \
  X(Group_MaxInputOccurTime1, "MaxIntputOccurTime1") \
  X(Group_MaxInputOccurTime2, "MaxIntputOccurTime2") \
  X(Group_FSM, "FSM_PofF") \
  X(Group_ROCOF, "ROCOF_Island") \
  X(Group_CS_WriteSN, "CSWriteSN") \
  X(Group_NightTimeReactive, "NightTimeReactive") \
  X(Group_JapanActivePower, nullptr) \
  X(Group_FanOperate, nullptr) \
  X(Group_Debug, nullptr) \
  X(Group_CorvanaDc1, nullptr) \
  X(Group_CorvanaDc2, nullptr) \
  X(Group_CorvanaAc1, nullptr) \
  X(Group_CorvanaAc2, nullptr) \
  X(Group_CorvanaAc3, nullptr)

// One row of the table: the panel's component name and its layout section.
struct GroupPanelEntry {
  // The macro argument turned into text, so the table's names come straight from the list.
  const char* Panel;
  const char* Section;  // nullptr: never written or read by a layout file
};

// Stringizes the first argument, and the trailing comma lets the whole expansion serve directly as
// an initializer list.
#define HV_GROUP_PANEL_ENTRY(panel, section) GroupPanelEntry{#panel, section},
// Element type and size are deduced from the initializers, so adding a row grows the table with no
// edit here. The counts below still have to be changed to match.
inline constexpr std::array GroupPanelTable = {HV_GROUP_PANELS(HV_GROUP_PANEL_ENTRY)};
#undef HV_GROUP_PANEL_ENTRY

// Must be changed along with the list, or the static_assert fails the build.
inline constexpr int GroupPanelCount = 167;
// Not checked by the static_assert. It holds only while the eight null-section rows stay last, so
// adding a sectioned row means raising both this and GroupPanelCount by one.
inline constexpr int LayoutSectionCount = 159;
static_assert(GroupPanelTable.size() == GroupPanelCount);

// Full height of a collapsed group panel; no panel's own height is this.
inline constexpr int CollapsedPanelHeight = 40;
