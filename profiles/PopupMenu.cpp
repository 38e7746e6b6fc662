/*
 * Builds the design-mode popup menu from two constant tables and dispatches its clicks. MenuRows
 * gives the menu tree in display order, one depth per row. A leaf either names a group panel in
 * MenuRows or has its Tag in OptionRows. Pop_Click resolves a clicked item by its Tag alone: a
 * panel item hands the named panel to the PanelDesigner, and an option item may show a panel, then
 * sets one MainState member and runs one screen effect, in the order its EffectFirst flag picks.
 * The Tag lookup maps are built on first use and shared by the menu builder and the click handler.
 * InstallDesignMode ties the designer, the title labels and the menu to one form.
 */
#include "profiles/PopupMenu.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "profiles/Captions.h"
#include "profiles/DesignMode.h"
#include "profiles/JapanVariants.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"

namespace {

using M = OptionMember;
using E = OptionEffect;

// The menu, in order; options have Panel nullptr and a row in OptionRows below.
constexpr PopupMenuRow MenuRows[] = {
    {0, "Main Page", 0, nullptr},
    {1, "1. Version", 0, nullptr},
    {2, "No Date Code", 1010, nullptr},
    {2, "Show Date Code", 1011, nullptr},
    {1, "2. Status", 0, nullptr},
    {2, "Option", 0, nullptr},
    {3, "Const Volt.", 1025, nullptr},
    {3, "No Const Volt.", 1026, nullptr},
    {2, "3P", 1020, nullptr},
    {2, "1P", 1021, nullptr},
    {1, "3.Output", 0, nullptr},
    {2, "Option", 0, nullptr},
    {3, "Auto 3P(L-L/L-N)", 1030, nullptr},
    {3, "Engineer", 1032, nullptr},
    {3, "Title:Output", 1036, nullptr},
    {3, "Title: VAB...", 1037, nullptr},
    {3, "Single Phase", 1038, nullptr},
    {2, "1. Output 1", 103, "Group_GetAC1"},
    {2, "2. Output 2", 104, "Group_GetAC2"},
    {2, "3. Output 3", 105, "Group_GetAC3"},
    {2, "4. LN && ST", 1034, "Group_LN_ST"},
    {2, "5.Max Output", 1035, "Group_MaxOutputValue"},
    {2, "6. Max/Min Freq", 1039, "Group_MaxMinFreqRecord"},
    {2, "7. Repowering Mode", 10310, "Group_RepoweringMode"},
    {2, "8. Max Output Occur Time", 10311, "Group_MaxOutputOccurTime"},
    {1, "4. Input", 0, nullptr},
    {2, "1. Input 1", 1061, "Group_GetDC1"},
    {2, "2. Input 2", 1062, "Group_GetDC2"},
    {2, "3. Input 3", 1063, "Group_GetDC3"},
    {2, "4. Input 4", 1064, "Group_GetDC4"},
    {2, "5. Input 5", 1065, "Group_GetDC5"},
    {2, "6. Input 6", 1066, "Group_GetDC6"},
    {2, "7. Input 7", 1067, "Group_GetDC7"},
    {2, "8. Input 8", 1068, "Group_GetDC8"},
    {2, "9. Input 9", 1069, "Group_GetDC9"},
    {2, "10. Input 10", 10610, "Group_GetDC10"},
    {2, "11. Input 11", 10611, "Group_GetDC11"},
    {2, "12. Input 12", 10612, "Group_GetDC12"},
    {2, "7. String Current 1", 10650, "Group_StringCurr"},
    {2, "8. String Current 2", 10651, "Group_StringCurr2"},
    {2, "9. Max Input", 10660, "Group_MaxInputValue"},
    {2, "10. Max Input Occur Time 1", 10662, "Group_MaxInputOccurTime1"},
    {2, "11. Max Input Occur Time 2", 10663, "Group_MaxInputOccurTime2"},
    {1, "5.VBus", 0, nullptr},
    {2, "1. VBus", 110, "Group_GetVbus"},
    {2, "2. Total Bus", 1101, "Group_GetTotalBus"},
    {1, "6. Total Power", 111, "Group_TotalPower"},
    {1, "7. Temperature", 0, nullptr},
    {2, "Tempature1", 1120, nullptr},
    {2, "Tempature2", 1121, nullptr},
    {1, "8. Test Value", 0, nullptr},
    {2, "Normal", 1141, "Group_TestValue"},
    {2, "Specify", 1142, "Group_TestValueSpecify"},
    {1, "9. Energy", 0, nullptr},
    {2, "Today / Life", 1151, "Group_OutputPower"},
    {2, "Energy - Day", 1152, "Group_DailyEnergy"},
    {2, "Energy - Month", 1153, "Group_MonthlyEnergy"},
    {1, "-", 0, nullptr},
    {1, "10. Insulation", 116, "Group_Insulation"},
    {1, "11. DC Injection", 117, "Group_DcInj"},
    {1, "12. Ground Current", 118, "Group_GroundCurr"},
    {1, "13. Inv Time", 119, "Group_InvTime"},
    {1, "14. Stand Alone", 120, "Group_StandAlone3P"},
    {1, "15. Write Permission", 0, nullptr},
    {2, "Lock", 1210, nullptr},
    {2, "Unlock", 1211, nullptr},
    {1, "16. Internal Meter", 0, nullptr},
    {2, "Phase U", 1301, "Group_InternalMeterPhaseU"},
    {2, "Phase W", 1302, "Group_InternalMeterPhaseW"},
    {2, "Phase U+W", 1303, "Group_InternalMeterPhaseUW"},
    {0, "-", 0, nullptr},
    {0, "Config Page", 0, nullptr},
    {1, "1. Country Set", 0, nullptr},
    {2, "Language Selection", 2012, nullptr},
    {2, "No Language Selection", 2013, nullptr},
    {1, "2. Uac Protection", 0, nullptr},
    {2, "Vac1", 2021, nullptr},
    {2, "Vac1 && Vac2", 2022, nullptr},
    {2, "RULE 21", 2023, nullptr},
    {2, "HECO", 2024, nullptr},
    {1, "3. Freq. Protection", 0, nullptr},
    {2, "Display", 2030, nullptr},
    {2, "USA", 2031, nullptr},
    {2, "HECO", 2032, nullptr},
    {1, "-", 0, nullptr},
    {1, "4. Error Event", 204, "Group_ErrorEvent"},
    {1, "5. Extended Error Event", 205, "Group_ExtendedErrorEvent"},
    {1, "6. Error List(Japan)", 206, "Group_JapanErrorList"},
    {1, "7. Comm Protection", 207, "Group_CommProtection"},
    {1, "8. AC Terminal", 208, "Group_AcTerminal"},
    {1, "9. Derating Record", 0, nullptr},
    {2, "1. OPV", 2090, "Group_DeratingRecordsOPV"},
    {2, "2. Vin", 2091, "Group_DeratingRecordsVin"},
    {2, "3. OPV_Lo", 2092, "Group_DeratingRecordsOPVLo"},
    {2, "4. Thermal", 2093, "Group_DeratingRecordsThermal"},
    {2, "5. PM", 2094, "Group_DeratingRecordsPM"},
    {2, "6. PF", 2095, "Group_DeratingRecordsPF"},
    {2, "7. Ramp Up", 2096, "Group_DeratingRecordsRampUp"},
    {2, "8. Others", 2097, "Group_DeratingRecordsOthers"},
    {1, "10. EPO", 210, "Group_EPO"},
    {1, "11. Derating Reocrds", 211, "Group_DeratingRecords"},
    {1, "12. Rapid Shutdown", 212, "Group_RapidShutdown"},
    {1, "13.", 213, nullptr},  // an empty slot: no action
    {1, "14. Warning Event", 214, "Group_WarnEvent"},
    {1, "15.MaxApparentPower(N270KQ)", 215, "Group_MaxApparentPowerN270KQ"},
    {1, "16.Inv Relay Times", 216, "Group_InvRelayTimes"},
    {1, "17. PV Array Wiring", 0, nullptr},
    {2, "Switch", 2171, "Group_PVArrayWiring"},
    {2, "Display", 2172, "Group_PVArrayDisplay"},
    {1, "18. Fan Fail", 0, nullptr},
    {2, "F0 ~ F15", 2180, nullptr},
    {2, "F0 ~ F31", 2181, nullptr},
    {1, "19. WiFi Function", 219, "Group_WifiFunction"},
    {1, "20. String Number Setting", 220, "Group_StringNumSet"},
    {1, "21. Islanding", 221, "Group_Islanding"},
    {1, "22. Fan Test", 222, "Group_FanTest"},
    {1, "23. Anti-Islanding", 223, "Group_AntiIsland"},
    {1, "24. ARC", 224, "Group_ARCTest"},
    {1, "25. Night Mode(JP)", 225, "Group_NightMode"},
    {0, "-", 0, nullptr},
    {0, "Ctrl Page", 0, nullptr},
    {1, "0. Option", 0, nullptr},
    {2, "Ind+ ; Cap-", 3000, nullptr},
    {2, "Ind- ; Cap+", 3001, nullptr},
    {2, "cos-phi 1%", 3002, nullptr},
    {2, "cos-phi 0.1%", 3003, nullptr},
    {1, "1. Reactive Power", 0, nullptr},
    {2, "Normal", 3010, nullptr},
    {2, "Japan", 3011, nullptr},
    {1, "2. Q(U) Ctrl", 0, nullptr},
    {2, "Display", 3020, nullptr},
    {2, "HECO", 3021, nullptr},
    {1, "3. cos(φ) of P Ctrl", 303, "Group_CosPCtrl"},
    {1, "-", 0, nullptr},
    {1, "4. Active Power", 304, "Group_ActivePower"},
    {1, "5. P-F Ctrl", 305, "Group_PFCtrl"},
    {1, "6. P(U)Function", 306, "Group_PUFunction"},
    {1, "7. FRT(LVFR)", 307, "Group_LVFR"},
    {1, "-", 0, nullptr},
    {1, "8. Multi-Function Relay", 308, "Group_RelayFunction1"},
    {1, "9. Q by Night", 309, "Group_QbyNight"},
    {1, "10. Cosphi(U)", 310, "Group_CosphiOfU"},
    {1, "11. Q(P) Function Setting", 311, "Group_QofP"},
    {1, "12. Anti-PID", 312, "Group_AntiPid"},
    {1, "13. Dry Contact", 313, "Group_DryContact"},
    {1, "14. Extend Cosphi P", 314, "Group_ExtendCosphiP"},
    {1, "15. Q(P) 247 Function Setting", 315, "Group_QofP_247"},
    {1, "16. Voltage Suppression", 316, "Group_VoltageSuppression"},
    {1, "17. Dark Current", 317, "Group_DarkCurrent"},
    {1, "18. FSM", 318, "Group_FSM"},
    {1, "19. ROCOF", 319, "Group_ROCOF"},
    {1, "20. Night Time Reactive Power", 320, "Group_NightTimeReactive"},
    {0, "-", 0, nullptr},
    {0, "Calibration", 0, nullptr},
    {1, "Factory", 401, "Group_Factory"},
    {1, "V、I、P Gain", 402, "Group_VIPGain"},
    {1, "ADC count", 403, "Group_ADC"},
    {1, "Input", 404, "Group_CalibrateInput"},
    {1, "MPPT Switch", 405, "Group_MPPTSwitch"},
    {1, "到貨檢查", 406, "Group_ShipmentTest"},
    {1, "Write SN", 407, "Group_CS_WriteSN"},
    {0, "-", 0, nullptr},
    {0, "Custom", 0, nullptr},
    {1, "Japan 1P", 0, nullptr},
    {2, "Japan Set", 5020, "Group_JapanSet"},
    {2, "Active power control", 5022, "Group_JapanActivePower"},
    {2, "Daily Energy", 5023, "Group_DailyEnergy"},
    {2, "Japan User Setting", 0, nullptr},
    {3, "New PxT", 50210, nullptr},
    {3, "Old PxT", 50211, nullptr},
    {3, "AC Coupling", 50212, nullptr},
    {3, "ALL", 50213, nullptr},
    {3, "Extend P37T", 50214, nullptr},
    {2, "Japan User Setting(Old)", 5024, "Group_JapUserSet_Old"},
    {2, "Version", 5025, "Group_JapanVersion"},
    {2, "AC Coupling Test Mode", 5026, "Group_AcCouplingTest"},
    {1, "Hybrid", 0, nullptr},
    {2, "BT Info", 5030, "Group_BT_Info"},
    {2, "BT CTRL", 5031, "Group_BT_CTRL"},
    {2, "Load1", 5032, "Group_LoadPower1"},
    {2, "Load2", 5033, "Group_LoadPower2"},
    {2, "Load3", 5034, "Group_LoadPower3"},
    {2, "Subsidy", 5035, "Group_Subsidy"},
    {2, "BT Module1", 5036, "Group_BT_Module1"},
    {2, "BT Module2", 5037, "Group_BT_Module2"},
    {2, "KZ6.0", 5038, "Group_Kz60Info"},
    {2, "Master DCB", 5039, "Group_MasterDCB"},
    {2, "Slave DCB", 50310, "Group_SlaveDCB"},
    {2, "各保護機能のマスク設定", 50311, "Group_JapanProtectSet"},
    {1, "Ostrane Monitor", 0, nullptr},
    {2, "パワコン", 5040, "Group_OstraneMM"},
    {2, "温度抑制_高温", 5041, "Group_Ost_ThermalEvent"},
    {2, "電圧抑制_高圧", 5042, "Group_Ost_OpvEvent"},
    {2, "入力電圧抑制_高圧", 5043, "Group_Ost_VinEvent"},
    {2, "電圧抑制_低圧", 5044, "Group_Ost_OpvloEvent"},
    {2, "SetPoint", 5045, "Group_Ost_SetPoint"},
    {2, "パワコン", 5046, "Group_Ost_Energy"},
    {1, "Energy Clone", 506, "Group_EnergyClone"},
    {1, "Australia", 0, nullptr},
    {2, "Dry Contact Test", 5070, "Group_DryContactTest"},
    {2, "AU/NZ Setting", 5071, "Group_AustraliaSet"},
    {2, "Q8N Setting", 5072, "Group_Q8NSetting"},
    {1, "On-Site Repair", 508, "Group_OnSiteRepair"},
    {1, "3P Function", 0, nullptr},
    {2, "DC Relay Accumulate Times", 5091, "Group_DcRelayAccTimes"},
    {2, "String Current Setting", 5092, "Group_StringCurrentSetting"},
    {2, "Ripple Control", 5093, "Group_RippleControl"},
    {2, "VDE4110 Rescue", 5094, "Group_VDE4110Rescue"},
    {1, "Japan 3P", 0, nullptr},
    {2, "Japan Set", 5101, "Group_JapanSet3P"},
    {2, "User Setting(Japan)", 5102, "Group_UserSetJapan3P"},
    {2, "Remote Ctrl", 5103, "Group_Japan_RemoteCtrl"},
    {2, "Anti-Islanding Setting", 5104, "Group_AntiIslandingSetting"},
    {2, "RPR/OVGR", 5105, "Group_RPR_OVGR"},
    {1, "Power Meter", 511, "Group_PowerMeterInfo"},
    {1, "EV Charger", 0, nullptr},
    {2, "BT Version", 5121, "Group_Version_BTDD"},
    {2, "EV Version", 5122, "Group_Version_EV"},
    {2, "EV Information", 5123, "Group_Information_EV"},
    {0, "-", 0, nullptr},
    {0, "Special", 0, nullptr},
    {1, "Poll", 0, nullptr},
    {2, "Poll 01 (Unsigned)", 9010, "Group_Poll01"},
    {2, "Poll 02 (Unsigned)", 9011, "Group_Poll02"},
    {2, "Poll 03 (Signed)", 9012, "Group_Poll03"},
    {2, "Poll 04 (Hex)", 9013, "Group_Poll04"},
    {1, "Mask", 0, nullptr},
    {2, "Mask 1(150,25)", 9981, "Group_Mask1"},
    {2, "Mask 2 (150,25)", 9982, "Group_Mask2"},
    {2, "Mask 3 (150,25)", 9983, "Group_Mask3"},
    {2, "Mask 4 (75,25)", 9984, "Group_Mask4"},
    {2, "Mask 5 (75,25)", 9985, "Group_Mask5"},
    {2, "Mask 6 (160,50)", 9986, "Group_Mask6"},
    {2, "Mask 7 (160,90)", 9987, "Group_Mask7"},
    {1, "Debug", 999, "Group_Debug"},
};

// Option items: panel shown first, then the member, with the effect after it unless EffectFirst.
constexpr PopupOptionRow OptionRows[] = {
    {1010, "Group_Version", M::VersionShowDateCode, 0, E::None, 0, false},
    {1011, "Group_Version", M::VersionShowDateCode, 1, E::None, 0, false},
    {1020, "Group_Status", M::InverterStateMode, 0, E::None, 0, false},
    {1021, "Group_Status", M::InverterStateMode, 1, E::None, 0, false},
    {1025, nullptr, M::ShowConstVolt, 1, E::ConstVoltBox, 1, true},
    {1026, nullptr, M::ShowConstVolt, 0, E::ConstVoltBox, 0, true},
    {1030, nullptr, M::ShowAcMode, 0, E::VoltageLabels, -1, false},
    {1032, nullptr, M::ShowAcMode, 2, E::VoltageLabels, 2, false},
    {1038, nullptr, M::ShowAcMode, 3, E::VoltageLabels, -1, false},
    {1036, nullptr, M::ShowAcTitle, 0, E::AcOutputTitles, 0, false},
    {1037, nullptr, M::ShowAcTitle, 1, E::AcOutputTitles, 1, false},
    {1120, "Group_Temper1", M::None, 0, E::TemperatureTitles1, 0, false},
    {1121, "Group_Temper2", M::None, 0, E::TemperatureTitles2, 0, false},
    {1210, nullptr, M::CommandLocked, 1, E::None, 0, false},
    {1211, nullptr, M::CommandLocked, 0, E::None, 0, false},
    {2012, "Group_Country", M::ShowLanguageSelect, 1, E::LanguageRow, 1, true},
    {2013, "Group_Country", M::ShowLanguageSelect, 0, E::LanguageRow, 0, true},
    {2021, "Group_UacProtection", M::VacProtectSet, 0, E::VacProtect, 0, false},
    {2022, "Group_UacProtection", M::VacProtectSet, 1, E::VacProtect, 1, false},
    {2023, "Group_UacProtection", M::VacProtectSet, 2, E::VacProtect, 2, false},
    {2024, "Group_UacProtection", M::VacProtectSet, 3, E::VacProtect, 3, false},
    {2030, "Group_FreqProtection", M::ShowGsFacMode, 0, E::FreqProtectionLabels, 0, false},
    {2031, "Group_FreqProtection", M::ShowGsFacMode, 1, E::FreqProtectionLabels, 1, false},
    {2032, "Group_FreqProtection", M::ShowGsFacMode, 2, E::FreqProtectionLabels, 2, false},
    {2180, "Group_FanFail", M::FanFailOption, 0, E::FanFail, 0, false},
    {2181, "Group_FanFail", M::FanFailOption, 1, E::FanFail, 0, false},
    {3000, nullptr, M::ReactiveSignFlag, 0, E::None, 0, false},
    {3001, nullptr, M::ReactiveSignFlag, 1, E::None, 0, false},
    {3002, nullptr, M::CosPhiResolutionFlag, 0, E::None, 0, false},
    {3003, nullptr, M::CosPhiResolutionFlag, 1, E::None, 0, false},
    {3010, "Group_ReactivePower", M::ReactivePowerMode, 0, E::ReactiveCombos, 0, true},
    {3011, "Group_ReactivePower", M::ReactivePowerMode, 1, E::ReactiveCombos, 1, true},
    {3020, "Group_QUCtrl", M::ShowQofUMode, 0, E::QofULabels, 0, false},
    {3021, "Group_QUCtrl", M::ShowQofUMode, 1, E::QofULabels, 1, false},
    {50210, "Group_JapUserSet", M::JapanUserSettingMode, 0, E::JapanUserSetting, 0, true},
    {50211, "Group_JapUserSet", M::JapanUserSettingMode, 1, E::JapanUserSetting, 1, true},
    {50212, "Group_JapUserSet", M::JapanUserSettingMode, 2, E::JapanUserSetting, 2, true},
    {50213, "Group_JapUserSet", M::JapanUserSettingMode, 10, E::JapanUserSetting, 10, true},
    {50214, "Group_JapUserSet", M::JapanUserSettingMode, 3, E::JapanUserSetting, 3, true},
};

// Label component name and caption pairs that SetCaptions applies for the "Tempature1" item (tag
// 1120); there must be exactly four rows, because SetCaptions takes a reference to a four-row
// array.
constexpr const char* TemperatureTitles1[][2] = {{"Label_TemperTitle11", "Ambient"},
                                                 {"Label_TemperTitle12", "Boost-1"},
                                                 {"Label_TemperTitle13", "Boost-2"},
                                                 {"Label_TemperTitle14", "Inverter-S"}};
// The second caption set, applied for tag 1121 in the same way; it also needs exactly four rows to
// match SetCaptions.
constexpr const char* TemperatureTitles2[][2] = {{"Label_TemperTitle21", "THS_R"},
                                                 {"Label_TemperTitle22", "THS_S"},
                                                 {"Label_TemperTitle23", "THS_T"},
                                                 {"Label_TemperTitle24", "TAMB"}};

// The menu is set on the page control and the first five page scroll boxes; the other pages lie
// inside the page control and get it from there.
constexpr int MenuScrollBoxCount = 5;

// Writes v into the one member of the state that the option row chooses. M::None changes nothing;
// the temperature rows use it, since their only action is to set captions. The three flag members
// are narrowed to uint8_t, and the table gives them only 0 or 1.
void SetMember(MainState& s, OptionMember member, int v) {
  switch (member) {
    case M::None: break;
    case M::VersionShowDateCode: s.VersionShowDateCode = v; break;
    case M::InverterStateMode: s.InverterStateMode = v; break;
    case M::ShowConstVolt: s.ShowConstVolt = static_cast<uint8_t>(v); break;
    case M::ShowAcMode: s.ShowAcMode = v; break;
    case M::ShowAcTitle: s.ShowAcTitle = v; break;
    case M::CommandLocked: s.CommandLocked = static_cast<uint8_t>(v); break;
    case M::ShowLanguageSelect: s.ShowLanguageSelect = static_cast<uint8_t>(v); break;
    case M::VacProtectSet: s.VacProtectSet = v; break;
    case M::ShowGsFacMode: s.ShowGsFacMode = v; break;
    case M::FanFailOption: s.FanFailOption = v; break;
    case M::ReactiveSignFlag: s.ReactiveSignFlag = v; break;
    case M::CosPhiResolutionFlag: s.CosPhiResolutionFlag = v; break;
    case M::ReactivePowerMode: s.ReactivePowerMode = v; break;
    case M::ShowQofUMode: s.ShowQofUMode = v; break;
    case M::JapanUserSettingMode: s.JapanUserSettingMode = v; break;
  }
}

// Each row is {component name, caption}. A name that is not found, or that is not a TControl, is
// skipped without error, so the other labels still get their captions. Because of the
// array-reference parameter, a caption table of any other size fails to compile.
void SetCaptions(vcl::TForm& form, const char* const (&rows)[4][2]) {
  for (const auto& row : rows)
    if (auto* c = dynamic_cast<vcl::TControl*>(form.FindComponent(row[0]))) c->Caption = std::string(row[1]);
}

// Maps the row's effect to the matching Apply function, passing row.Arg. FanFail is the exception:
// it gets the state and reads FanFailOption from there, so its rows (tags 2180 and 2181, both with
// Arg 0) run the effect after the member is set. Running it first would show the previous option.
void RunEffect(PanelDesigner& designer, const PopupOptionRow& row) {
  vcl::TForm& form = designer.Form();
  switch (row.Effect) {
    case E::None: break;
    case E::ConstVoltBox: ApplyConstVolt(form, row.Arg); break;
    case E::VoltageLabels: ApplyVoltageLabels(form, row.Arg); break;
    case E::AcOutputTitles: ApplyAcOutputTitles(form, row.Arg); break;
    case E::TemperatureTitles1: SetCaptions(form, TemperatureTitles1); break;
    case E::TemperatureTitles2: SetCaptions(form, TemperatureTitles2); break;
    case E::LanguageRow: ApplyLanguageSelectRow(form, row.Arg); break;
    case E::VacProtect: ApplyVacProtectSet(form, row.Arg); break;
    case E::FreqProtectionLabels: ApplyFreqProtectionLabels(form, row.Arg); break;
    case E::FanFail: ApplyFanFailOption(form, designer.State()); break;
    case E::ReactiveCombos: ApplyReactivePowerMode(form, row.Arg); break;
    case E::QofULabels: ApplyQofULabels(form, row.Arg); break;
    case E::JapanUserSetting: ApplyJapanUserSettingMode(form, row.Arg); break;
  }
}

// A name that does not resolve to a TPanel does nothing. The panel's own Tag goes to ShowPanel;
// the layout code treats Tag as the panel's full height (Height == Tag).
void ShowNamedPanel(PanelDesigner& designer, const char* name) {
  if (auto* panel = dynamic_cast<vcl::TPanel*>(designer.Form().FindComponent(name)))
    designer.ShowPanel(*panel, panel->Tag);
}

}  // namespace

// Both spans cover tables with static storage duration, so they stay valid for the whole program.
std::span<const PopupMenuRow> PopupMenuRows() { return MenuRows; }
std::span<const PopupOptionRow> PopupOptionRows() { return OptionRows; }

// Maps each Tag to the panel it shows, built once on the first call. Function-local static
// initialisation runs only once even when several threads call at the same time. Rows with Tag 0
// (submenus and separators) and rows without a Panel (option items and the empty slot 213) are
// left out. emplace keeps the first row for a Tag. For example, tag 103 gives "Group_GetAC1", and
// tag 1010 gives nullptr, so the caller goes on to the option lookup.
const char* PopupPanelOfTag(int tag) {
  static const auto byTag = [] {
    std::unordered_map<int, const char*> m;
    for (const auto& row : MenuRows)
      if (row.Tag != 0 && row.Panel) m.emplace(row.Tag, row.Panel);
    return m;
  }();
  auto it = byTag.find(tag);
  return it == byTag.end() ? nullptr : it->second;
}

// Maps each option Tag to its row. The pointers point into OptionRows, which is static, so they
// never dangle.
const PopupOptionRow* PopupOptionOfTag(int tag) {
  static const auto byTag = [] {
    std::unordered_map<int, const PopupOptionRow*> m;
    for (const auto& row : OptionRows) m.emplace(row.Tag, &row);
    return m;
  }();
  auto it = byTag.find(tag);
  return it == byTag.end() ? nullptr : it->second;
}

// Senders that are not components are ignored.
void Pop_Click(PanelDesigner& designer, vcl::TObject* Sender) {
  const auto* item = dynamic_cast<vcl::TComponent*>(Sender);
  if (!item) return;
  const int tag = item->Tag;
  // The panel lookup runs first, so a Tag that names a panel in MenuRows never reaches the option
  // path. Tags 1120 and 1121 have no Panel in MenuRows, so they do reach the option path, and
  // their panel comes from the option row instead.
  if (const char* panel = PopupPanelOfTag(tag)) {
    ShowNamedPanel(designer, panel);
    return;
  }
  // A Tag found in neither table does nothing; tag 213 is one such empty slot.
  const PopupOptionRow* row = PopupOptionOfTag(tag);
  if (!row) return;
  // The panel is placed before the member and the effect, so the effect's labels are already on
  // the page. Trace for tag 1025: there is no panel, and EffectFirst is true, so
  // ApplyConstVolt(form, 1) runs and then ShowConstVolt becomes 1. Trace for tag 2022:
  // Group_UacProtection is shown, VacProtectSet becomes 1, and then ApplyVacProtectSet(form, 1)
  // runs.
  if (row->Panel) ShowNamedPanel(designer, row->Panel);
  if (row->EffectFirst) RunEffect(designer, *row);
  SetMember(designer.State(), row->Member, row->Value);
  if (!row->EffectFirst) RunEffect(designer, *row);
}

// Creates the menu owned by the form. The menu pops up by itself only while DesignMode is nonzero.
vcl::TPopupMenu* BuildScrollPopMenu(vcl::TForm& form, MainState& state, const vcl::TNotifyEvent& onClick) {
  auto* menu = new vcl::TPopupMenu(&form);
  menu->Name = "ScrollPopMenu";
  menu->AutoPopup = state.DesignMode != 0;
  // The last item added at each depth: the parent of the rows one level deeper.
  std::vector<vcl::TMenuItem*> parents{menu->Items()};
  // Rows are added strictly in table order, so the menu shows them in the same order and nesting
  // as the table.
  for (const PopupMenuRow& row : MenuRows) {
    auto* item = new vcl::TMenuItem(menu);
    item->Caption = std::string(row.Caption);
    item->Tag = row.Tag;
    // Only items with an action get the handler. Submenu entries, separators and the empty slot
    // 213 have no OnClick, so clicking them does nothing.
    if (row.Tag != 0 && (row.Panel || PopupOptionOfTag(row.Tag))) item->OnClick = onClick;
    // parents[d] is the item that receives rows of depth d, and parents[0] is the menu root.
    // Trace: "Main Page" (depth 0) goes under the root, leaving [root, Main Page]. "1. Version"
    // (depth 1) goes under Main Page, leaving [root, Main Page, 1. Version]. "No Date Code" (depth
    // 2) goes under 1. Version. "2. Status" (depth 1) again takes parents[1], which is Main Page.
    const auto depth = static_cast<size_t>(row.Depth);
    // at() throws std::out_of_range when a row is more than one level deeper than the row before
    // it, or when the first row is not at depth 0; the table must keep that order.
    parents.at(depth)->Add(item);
    // Cutting the stack back to depth + 1 drops the deeper parents of the previous submenu, so a
    // later row cannot attach to an item inside a submenu that has already ended. The new item is
    // then pushed as the parent for depth + 1.
    parents.resize(depth + 1);
    parents.push_back(item);
  }
  // Missing controls are skipped. The pages beyond the fifth scroll box get the menu through
  // PageControl, as MenuScrollBoxCount notes.
  if (auto* pages = dynamic_cast<vcl::TControl*>(form.FindComponent("PageControl"))) pages->PopupMenu = menu;
  for (int i = 1; i <= MenuScrollBoxCount; ++i)
    if (auto* box = dynamic_cast<vcl::TControl*>(form.FindComponent("Scroll_Page" + std::to_string(i))))
      box->PopupMenu = menu;
  return menu;
}

// Returns the existing designer when the form already has one, so a second call neither adds a
// second menu nor adds handlers twice.
PanelDesigner& InstallDesignMode(vcl::TForm& form, MainState& state) {
  // Installed once per form: the window does it when it is made.
  if (auto* existing = dynamic_cast<PanelDesigner*>(form.FindComponent("PanelDesigner"))) return *existing;
  auto* designer = new PanelDesigner(form, state);
  // The name must be set here: it is what the FindComponent check above uses to find this designer
  // on a later call.
  designer->Name = "PanelDesigner";
  // The title labels are bound before the menu exists, so no item can act on a designer that is
  // only partly set up.
  designer->BindTitleLabels();
  // The closure holds the designer pointer, so every item acts on this form's designer and its
  // state. The returned menu is not kept, because the form owns it and it can be found again by
  // its name.
  BuildScrollPopMenu(form, state, [designer](vcl::TObject* Sender) { Pop_Click(*designer, Sender); });
  return *designer;
}
