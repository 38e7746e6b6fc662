// English event texts, indexed by the low byte of an event code (generated table).
#include "common/EventTexts.h"

// Entry k is the text for an event whose low byte is k, and entry 0 is empty. Entries 1 to 128 are
// faults F01 to F128, and 129 to 175 are E01 to E47, so index 138 is "E10- AC Volt Low". Entries
// 176 to 208 are F129 to F161, and 209 to 256 are W01 to W48, so entry 208+n names Wn. Many
// entries end at the dash with no description, such as "F116-". Giving fewer initialisers than
// EventTextsEnCount would leave the rest as empty views, and giving more would not compile.
const std::array<std::string_view, EventTextsEnCount> EventTextsEn = {
    "",  // 0
    "F01-DC Injection",  // 1
    "F02-DC Injection",  // 2
    "F03-DC Injection",  // 3
    "F04-DC Injection",  // 4
    "F05-Temperature High",  // 5
    "F06-Amb Temp Fault",  // 6
    "F07-Temperature Low",  // 7
    "F08-Boost Temp Fault",  // 8
    "F09-Bidir. Temp Fault",  // 9
    "F10-Inveter Temp Fault",  // 10
    "F11-Choke Temp High",  // 11
    "F12-Load RLY Fault",  // 12
    "F13-AC RLY Fault",  // 13
    "F14-FW Unmatch",  // 14
    "F15-AC Sensor Fault",  // 15
    "F16-Vdc Sensor Fault",  // 16
    "F17-Idc Sensor Fault",  // 17
    "F18-AC Sensor Fault",  // 18
    "F19-Idc Sensor Fault",  // 19
    "F20-Eff. Abnormal",  // 20
    "F21-Fan Fail",  // 21
    "F22-Red COMM Fault",  // 22
    "F23-DSP COMM Fault",  // 23
    "F24-Ground Cur. High",  // 24
    "F25-Insulation",  // 25
    "F26-Iac Unbalance",  // 26
    "F27-RCMU Fault",  // 27
    "F28-AC RLY Short",  // 28
    "F29-AC RLY Open",  // 29
    "F30-Bus Unbalance",  // 30
    "F31-Bus Voltage High",  // 31
    "F32-Bus Voltage Low",  // 32
    "F33-Bus Voltage High",  // 33
    "F34-Bus Voltage Low",  // 34
    "F35-Bus Voltage High",  // 35
    "F36-AC Current High",  // 36
    "F37-AC Current High",  // 37
    "F38-AC Current High",  // 38
    "F39-AC Current High",  // 39
    "F40-AC Current High",  // 40
    "F41-AC Current High",  // 41
    "F42-AC CT Fault",  // 42
    "F43-AC CT Fault",  // 43
    "F44-AC CT Fault",  // 44
    "F45-AC Current High",  // 45
    "F46--",  // 46
    "F47-SA Voltage High",  // 47
    "F48-SA Over Load",  // 48
    "F49--",  // 49
    "F50-ZC Circuit Fault",  // 50
    "F51-Inv Circuit Fault",  // 51
    "F52-Boost Circuit Fault",  // 52
    "F53-GFDI Circuit Fault",  // 53
    "F54-GFDI Fuse Fault",  // 54
    "F55-Thermal Fuse Fault",  // 55
    "F56-HW Ver. Unmatch",  // 56
    "F57-AC Aux Fault",  // 57
    "F58-Arc Circuit Fault",  // 58
    "F59-Arc Fault",  // 59
    "F60-DC Current High",  // 60
    "F61-DC Current High",  // 61
    "F62-DC Current High",  // 62
    "F63-DC Current High",  // 63
    "F64-DC Current High",  // 64
    "F65-DC Current High",  // 65
    "F66--",  // 66
    "F67--",  // 67
    "F68--",  // 68
    "F69--",  // 69
    "F70-DC Current High",  // 70
    "F71-DC Current High",  // 71
    "F72-DC Current High",  // 72
    "F73-DC Current High",  // 73
    "F74-Ext COMM. Fault",  // 74
    "F75-SA Fuse Abnormal",  // 75
    "F76-DC RLY Fault",  // 76
    "F77-Grid CT Fault",  // 77
    "F78-Reverse Power",  // 78
    "F79--",  // 79
    "F80-DC RLY Short",  // 80
    "F81-DC RLY Open",  // 81
    "F82-BT RLY Fault",  // 82
    "F83-BT RLY Short",  // 83
    "F84-BT RLY Open",  // 84
    "F85-ATS Grid RLY Fault",  // 85
    "F86-ATS Grid RLY Short",  // 86
    "F87-ATS Grid RLY Open",  // 87
    "F88-ATS Load RLY Fault",  // 88
    "F89-ATS Load RLY Short",  // 89
    "F90-ATS Load RLY Open",  // 90
    "F91-ATS AC Current High",  // 91
    "F92-ATS Temperature High",  // 92
    "F93-ATS Temperature Low",  // 93
    "F94-Temp. Sensor Fault",  // 94
    "F95-ATS AC Sensor Fault",  // 95
    "F96-ATS COMM. Fault",  // 96
    "F97-Battery Over Voltage",  // 97
    "F98-Battery Under Voltage",  // 98
    "F99-Battery Over Temperature",  // 99
    "F100-Battery Under Temperature",  // 100
    "F101-Battery Over Current",  // 101
    "F102-Battery Cell Voltage Imbalancing",  // 102
    "F103-Battery Temporary Failure",  // 103
    "F104-Battery Permanent Failure",  // 104
    "F105-BMS Vdc Fault",  // 105
    "F106-BMS HW Ver. Unmatch",  // 106
    "F107--",  // 107
    "F108--",  // 108
    "F109--",  // 109
    "F110--",  // 110
    "F111--",  // 111
    "F112-Battery Communication Fail",  // 112
    "F113-Battery End of Life",  // 113
    "F114-Failsafe",  // 114
    "F115-Hard Export Limit",  // 115
    "F116-",  // 116
    "F117-",  // 117
    "F118-",  // 118
    "F119-",  // 119
    "F120-",  // 120
    "F121-",  // 121
    "F122-",  // 122
    "F123-",  // 123
    "F124-",  // 124
    "F125- VSG COMM. Fault",  // 125
    "F126- VSG Wrong Wiring",  // 126
    "F127- VSG SyncSignal Fault",  // 127
    "F128-",  // 128
    "E01- AC Freq High",  // 129
    "E02- AC Freq Low",  // 130
    "E03- Island",  // 131
    "E04- Island",  // 132
    "E05- Island",  // 133
    "E06- AC phase jump",  // 134
    "E07- Grid Quality",  // 135
    "E08- AC phase abnormal",  // 136
    "E09- No Grid",  // 137
    "E10- AC Volt Low",  // 138
    "E11- AC Volt High",  // 139
    "E12- AC Volt High",  // 140
    "E13- AC Volt High",  // 141
    "E14- AC Volt High",  // 142
    "E15- AC Volt Low",  // 143
    "E16- AC Volt High",  // 144
    "E17- AC Volt High",  // 145
    "E18- AC Volt High",  // 146
    "E19-",  // 147
    "E20- AC Volt Low",  // 148
    "E21- AC Volt High",  // 149
    "E22- AC Volt High",  // 150
    "E23- AC Volt High",  // 151
    "E24-",  // 152
    "E25- EPO",  // 153
    "E26- AC Freq High",  // 154
    "E27- AC Freq Low",  // 155
    "E28- AC Volt Low",  // 156
    "E29- DC Voltage High",  // 157
    "E30- DC Voltage High",  // 158
    "E31- DC  Voltage High",  // 159
    "E32-",  // 160
    "E33-",  // 161
    "E34- Insulation Fault",  // 162
    "E35- OVGR",  // 163
    "E36- Remote OFF",  // 164
    "E37-",  // 165
    "E38-",  // 166
    "E39-",  // 167
    "E40-",  // 168
    "E41-",  // 169
    "E42-",  // 170
    "E43-",  // 171
    "E44-",  // 172
    "E45-",  // 173
    "E46-",  // 174
    "E47-",  // 175
    "F129-EVPS Temperature High",  // 176
    "F130-EVPS Amb Temp Fault",  // 177
    "F131-EVPS Temperature Low",  // 178
    "F132-EVPS D2D Temp Fault",  // 179
    "F133-EVPS LLC Temp Fault",  // 180
    "F134-EVPS Vdc Sensor Fault",  // 181
    "F135-EVPS Idc Sensor Fault",  // 182
    "F136-EVPS DC RLY Short",  // 183
    "F137-EVPS DC RLY Open",  // 184
    "F138-EVPS Bus Voltage High",  // 185
    "F139-EVPS HW Ver. Unmatch",  // 186
    "F140-EVPS Battery Over Current",  // 187
    "F141-EVPS Insulation Fault",  // 188
    "F142-EVPS Short Circuit Fault",  // 189
    "F143-EVPS Self Insulation Fault",  // 190
    "F144-EVPS Latch Lock Fail",  // 191
    "F145-EVPS 12Vev Voltage Fail",  // 192
    "F146-EVPS Emergency Button",  // 193
    "F147-EVPS Canb Fault",  // 194
    "F148-EVPS Time Out Error",  // 195
    "F149-EV CAN Error",  // 196
    "F150-EV Voltage Over",  // 197
    "F151-EV Voltae Low",  // 198
    "F152-EV Current Deviation",  // 199
    "F153-EV Temp Over",  // 200
    "F154-EV Voltage Deviation",  // 201
    "F155-EV Error",  // 202
    "F156-EVPS Error",  // 203
    "F157-",  // 204
    "F158-",  // 205
    "F159-",  // 206
    "F160-",  // 207
    "F161-",  // 208
    "W01-DC  Voltage Low",  // 209
    "W02-DC  Voltage Low",  // 210
    "W03-",  // 211
    "W04-PID RLY Fault",  // 212
    "W05-PID Current High",  // 213
    "W06-",  // 214
    "W07-Derating",  // 215
    "W08-String Fault",  // 216
    "W09-Inner Fan Fail",  // 217
    "W10-Door Opened",  // 218
    "W11-Fan Fail",  // 219
    "W12-",  // 220
    "W13-",  // 221
    "W14-EPO Button",  // 222
    "W15-SPD",  // 223
    "W16-",  // 224
    "W17-DC SPD Fault",  // 225
    "W18-AC SPD Fault",  // 226
    "W19-Aux Power Fault",  // 227
    "W20-SA Night Mode Shut Down",  // 228
    "W21-",  // 229
    "W22-String COMM Fault",  // 230
    "W23-String Current Low",  // 231
    "W24-External Fault 1",  // 232
    "W25-External Fault 2",  // 233
    "W26-Battery Alarm",  // 234
    "W27-Battery Derating",  // 235
    "W28-",  // 236
    "W29-",  // 237
    "W30-Boost Circuit Fault",  // 238
    "W31-DC SW Fault 1",  // 239
    "W32-DC SW Fault 2",  // 240
    "W33-",  // 241
    "W34-",  // 242
    "W35-",  // 243
    "W36-",  // 244
    "W37-",  // 245
    "W38-",  // 246
    "W39-",  // 247
    "W40-",  // 248
    "W41-",  // 249
    "W42-",  // 250
    "W43-",  // 251
    "W44-",  // 252
    "W45-",  // 253
    "W46-",  // 254
    "W47-",  // 255
    "W48-",  // 256
};
