// Group panels of customer and product pages, attached devices, user poll slots and masks.
// Each holds its full height in Tag; start-up collapses and hides them, the page layouts place them.
object Form_Main: TForm_Main
  object Group_ErrorEvent: TPanel
    Parent = Scroll_Page1
    Left = 616
    Top = 8984
    Width = 330
    Height = 330
    Tag = 330
    object Image_Title_ErrorEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_ErrorEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Error Event'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_DeratingRecordsOPV: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 9322
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsOPV: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsOPV: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Record - OPV'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_DeratingRecordsVin: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 9322
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsVin: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsVin: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Record - Vin'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_DeratingRecordsOPVLo: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 9322
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsOPVLo: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsOPVLo: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Record - OPV Low'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_DeratingRecordsThermal: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 9580
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsThermal: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsThermal: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Record - Thermal'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_JapanErrorList: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 9580
    Width = 330
    Height = 330
    Tag = 330
    object Image_Title_JapanErrorList: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanErrorList: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Error List (Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_JapanSet: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 15420
    Width = 330
    Height = 384
    Tag = 384
    object Image_Title_JapanSet: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanSet: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Japan Set'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox_JapanSwitch1: TGroupBox
      Left = 8
      Top = 36
      Width = 102
      Height = 40
      Caption = 'Remote'
      object Radio_StartON: TRadioButton
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_StartOFF: TRadioButton
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch2: TGroupBox
      Left = 114
      Top = 36
      Width = 102
      Height = 40
      Caption = 'StandAlone'
      object Radio_24577SA: TRadioButton
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'SA'
      end
      object Radio_24577GT: TRadioButton
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'GT'
      end
    end
    object GroupBox_JapanSwitch3: TGroupBox
      Left = 220
      Top = 36
      Width = 102
      Height = 40
      Caption = 'RCMU(24595)'
      object Radio_RCMU1ON: TRadioButton
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_RCMU1OFF: TRadioButton
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch4: TGroupBox
      Left = 8
      Top = 80
      Width = 102
      Height = 40
      Caption = 'Ground Curr.'
      object Radio_RCMU2ON: TRadioButton
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_RCMU2OFF: TRadioButton
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch5: TGroupBox
      Left = 114
      Top = 80
      Width = 102
      Height = 40
      Caption = 'Parll mode'
      object Radio_ParllModeON: TRadioButton
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_ParllModeOFF: TRadioButton
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch6: TGroupBox
      Left = 220
      Top = 80
      Width = 102
      Height = 40
      Caption = 'Thermal disable'
      object Radio_ThermalDisON: TRadioButton
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_ThermalDisOFF: TRadioButton
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch7: TGroupBox
      Left = 8
      Top = 124
      Width = 102
      Height = 40
      Caption = 'Return Default'
      object Radio_DefaultON: TRadioButton
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_DefaultOFF: TRadioButton
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch8: TGroupBox
      Left = 114
      Top = 124
      Width = 102
      Height = 40
      Caption = 'Repair'
      object Radio_RepairONJapan: TRadioButton
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_RepairOFFJapan: TRadioButton
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch9: TGroupBox
      Left = 220
      Top = 124
      Width = 102
      Height = 40
      Caption = 'Ground Fault'
      object Radio_GfONJapan: TRadioButton
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_GfOFFJapan: TRadioButton
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSetVersion: TGroupBox
      Left = 8
      Top = 170
      Width = 314
      Height = 128
      Caption = 'Version'
      // formrows begin GroupBox_JapanSetVersion
      object Label_JapanSetRating_Cap: TLabel
        Left = 8
        Top = 16
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'Rating'
      end
      object Label_Rating: TLabel
        Left = 102
        Top = 16
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetDSP_Cap: TLabel
        Left = 8
        Top = 34
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'DSP'
      end
      object Label_DSPVer: TLabel
        Left = 102
        Top = 34
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_DSPDate: TLabel
        Left = 214
        Top = 34
        Width = 92
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetRED_Cap: TLabel
        Left = 8
        Top = 52
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'RED'
      end
      object Label_RedVer: TLabel
        Left = 102
        Top = 52
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_RedDate: TLabel
        Left = 214
        Top = 52
        Width = 92
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetCOMM_Cap: TLabel
        Left = 8
        Top = 70
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'COMM'
      end
      object Label_CommVer: TLabel
        Left = 102
        Top = 70
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_CommDate: TLabel
        Left = 214
        Top = 70
        Width = 92
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetSN_Cap: TLabel
        Left = 8
        Top = 88
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'Serial Number'
      end
      object Label_ZantorSN1: TLabel
        Left = 102
        Top = 88
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetMN_Cap: TLabel
        Left = 8
        Top = 106
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'Model Name'
      end
      object Label_ModelName2: TLabel
        Left = 102
        Top = 106
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      // formrows end GroupBox_JapanSetVersion
    end
    object GroupBox_JapanSetState: TGroupBox
      Left = 8
      Top = 302
      Width = 314
      Height = 74
      Caption = 'State'
      // formrows begin GroupBox_JapanSetState
      object Label_JapanSetJapanState_Cap: TLabel
        Left = 8
        Top = 16
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'State'
      end
      object Label_JapanState: TLabel
        Left = 102
        Top = 16
        Width = 120
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetDeratingTime_Cap: TLabel
        Left = 8
        Top = 34
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'Derating Time'
      end
      object Label_DeratingTime: TLabel
        Left = 102
        Top = 34
        Width = 120
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetJapanCountdown_Cap: TLabel
        Left = 8
        Top = 52
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'Countdown'
      end
      object Label_JapanCountdown: TLabel
        Left = 102
        Top = 52
        Width = 120
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      // formrows end GroupBox_JapanSetState
    end
  end
  object Group_JapUserSet: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 9918
    Width = 410
    Height = 920
    Tag = 920
    object Image_Title_JapUserSet: TImage
      Left = 0
      Top = 0
      Width = 409
      Height = 30
    end
    object Label_JapanUserSet: TLabel
      Left = 6
      Top = 8
      Width = 398
      Height = 14
      AutoSize = False
      Caption = 'User Setting(Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_JapOVR_Name: TLabel
      Left = 6
      Top = 50
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#36942#38651#22311' OVR'
    end
    object Label_JapOVR: TLabel
      Left = 240
      Top = 50
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapOVR: TComboBox
      Left = 300
      Top = 48
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapUVR_Name: TLabel
      Left = 6
      Top = 81
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#19981#36275#38651#22311' UVR'
    end
    object Label_JapUVR: TLabel
      Left = 240
      Top = 81
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUVR: TComboBox
      Left = 300
      Top = 79
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapVST_Name: TLabel
      Left = 6
      Top = 111
      Width = 230
      Height = 14
      AutoSize = False
      Caption = 'OVR'#12539'UVR '#25972#23450#26178#38291
    end
    object Label_JapVST: TLabel
      Left = 240
      Top = 111
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapVST: TComboBox
      Left = 300
      Top = 109
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapOFR60_Name: TLabel
      Left = 6
      Top = 142
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#36942#21608#27874#25968' OFR (60Hz)'
    end
    object Label_JapOFR60: TLabel
      Left = 240
      Top = 142
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapOFR60: TComboBox
      Left = 300
      Top = 140
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '60.5'
        '60.6'
        '60.7'
        '60.8'
        '60.9'
        '61'
        '61.1'
        '61.2'
        '61.3'
        '61.4'
        '61.5'
        '61.6'
        '61.7'
        '61.8'
        '61.9'
        '62')
    end
    object Label_JapUFR60_Name: TLabel
      Left = 6
      Top = 173
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#19981#36275#21608#27874#25968' UFR  (60Hz)'
    end
    object Label_JapUFR60: TLabel
      Left = 240
      Top = 173
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUFR60: TComboBox
      Left = 300
      Top = 171
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '57'
        '57.1'
        '57.2'
        '57.3'
        '57.4'
        '57.5'
        '57.6'
        '57.7'
        '57.8'
        '57.9'
        '58'
        '58.1'
        '58.2'
        '58.3'
        '58.4'
        '58.5'
        '58.6'
        '58.7'
        '58.8'
        '58.9'
        '59'
        '59.1'
        '59.2'
        '59.3'
        '59.4'
        '59.5')
    end
    object Label_JapFST_Name: TLabel
      Left = 6
      Top = 203
      Width = 230
      Height = 14
      AutoSize = False
      Caption = 'OFR'#12539'UFR '#25972#23450#26178#38291
    end
    object Label_JapFST: TLabel
      Left = 240
      Top = 203
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapFST: TComboBox
      Left = 300
      Top = 201
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapRT_Name: TLabel
      Left = 6
      Top = 234
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #36899#31995#20445#35703#12522#12524#12540#24489#24112#26178#38291
    end
    object Label_JapRT: TLabel
      Left = 240
      Top = 234
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapRT: TComboBox
      Left = 300
      Top = 232
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapSuppVolt_Name: TLabel
      Left = 6
      Top = 265
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#38651#22311#19978#26119#25233#21046'('#26377#21177#38651#21147#21046#24481')'
    end
    object Label_JapSuppVolt: TLabel
      Left = 240
      Top = 265
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapSuppVolt: TComboBox
      Left = 300
      Top = 263
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapOFR50_Name: TLabel
      Left = 6
      Top = 296
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#36942#21608#27874#25968' OFR (50Hz)'
    end
    object Label_JapOFR50: TLabel
      Left = 240
      Top = 296
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapOFR50: TComboBox
      Left = 300
      Top = 294
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '50.5'
        '50.6'
        '50.7'
        '50.8'
        '50.9'
        '51'
        '51.1'
        '51.2'
        '51.3'
        '51.4'
        '51.5'
        '51.6'
        '51.7'
        '51.8'
        '51.9'
        '52')
    end
    object Label_JapUFR50_Name: TLabel
      Left = 6
      Top = 326
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#19981#36275#21608#27874#25968' UFR (50Hz)'
    end
    object Label_JapUFR50: TLabel
      Left = 240
      Top = 326
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUFR50: TComboBox
      Left = 300
      Top = 324
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '47'
        '47.1'
        '47.2'
        '47.3'
        '47.4'
        '47.5'
        '47.6'
        '47.7'
        '47.8'
        '47.9'
        '48'
        '48.1'
        '48.2'
        '48.3'
        '48.4'
        '48.5'
        '48.6'
        '48.7'
        '48.8'
        '48.9'
        '49'
        '49.1'
        '49.2'
        '49.3'
        '49.4'
        '49.5')
    end
    object Label_JapRCMU_Name: TLabel
      Left = 6
      Top = 357
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #22320#32097#38651#27969#26908#20986
    end
    object Label_JapRCMU: TLabel
      Left = 240
      Top = 357
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapRCMU: TComboBox
      Left = 300
      Top = 355
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapConstPF_Name: TLabel
      Left = 6
      Top = 388
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #21147#29575#19968#23450#21046#24481
    end
    object Label_JapConstPF: TLabel
      Left = 240
      Top = 388
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapConstPF: TComboBox
      Left = 300
      Top = 386
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapQU_PU_Name: TLabel
      Left = 6
      Top = 418
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#38651#22311#19978#26119#25233#21046'('#36914#30456#28961#21177#38651#21147#21046#24481#12289#26377#21177#38651#21147#21046#24481')'
    end
    object Label_JapQU_PU: TLabel
      Left = 240
      Top = 418
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapQU_PU: TComboBox
      Left = 300
      Top = 416
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapQU_PF_Name: TLabel
      Left = 6
      Top = 449
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #36914#30456#28961#21177#38651#21147#21046#24481#12398#36939#36578#21147#29575#25972#23450#20516
    end
    object Label_JapQU_PF: TLabel
      Left = 240
      Top = 449
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapQU_PF: TComboBox
      Left = 300
      Top = 447
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapPMM_Name: TLabel
      Left = 6
      Top = 480
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #20986#21147#21046#24481#27231#33021
    end
    object Label_JapPMM: TLabel
      Left = 240
      Top = 480
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapPMM: TComboBox
      Left = 300
      Top = 478
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapAPP_Name: TLabel
      Left = 6
      Top = 510
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #20986#21147#21046#24481#12398#35519#25972
    end
    object Label_JapAPP: TLabel
      Left = 240
      Top = 510
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapAPP: TEdit
      Left = 300
      Top = 508
      Width = 100
      Height = 20
      Text = ''
    end
    object Label_JapAPS_Name: TLabel
      Left = 6
      Top = 541
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #20986#21147#21046#24481#12398#26178#38291
    end
    object Label_JapAPS: TLabel
      Left = 240
      Top = 541
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapAPS: TComboBox
      Left = 300
      Top = 539
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapIDsetting_Name: TLabel
      Left = 6
      Top = 572
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #27231#22120' ID '#35373#23450
    end
    object Label_JapIDsetting: TLabel
      Left = 240
      Top = 572
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapIDsetting: TEdit
      Left = 300
      Top = 570
      Width = 100
      Height = 20
      Text = ''
    end
    object Label_JapRPRStandbyTime_Name: TLabel
      Left = 6
      Top = 602
      Width = 230
      Height = 14
      AutoSize = False
      Caption = 'RPR'#24453#27231#26178#38291
    end
    object Label_JapRPRStandbyTime: TLabel
      Left = 240
      Top = 602
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapRPRStandbyTime: TComboBox
      Left = 300
      Top = 600
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapGroundFault_Name: TLabel
      Left = 6
      Top = 633
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #23550#22320#32118#32257#25269#25239'('#12514#12472#12517#12540#12523#20596')'
    end
    object Label_JapGroundFault: TLabel
      Left = 240
      Top = 633
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapGroundFault: TComboBox
      Left = 300
      Top = 631
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapanSetMainLoadCal_Name: TLabel
      Left = 6
      Top = 664
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #20027#24185#36000#33655#35336#28204
    end
    object Label_JapanSetMainLoadCal: TLabel
      Left = 240
      Top = 664
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapanSetMainLoadCal: TComboBox
      Left = 300
      Top = 662
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapIslandPass_Name: TLabel
      Left = 6
      Top = 694
      Width = 230
      Height = 14
      AutoSize = False
      Caption = ' '#21336#29420#36939#36578#26908#20986#27231#33021'('#21463#21205#26041#24335')'
    end
    object Label_JapIslandPass: TLabel
      Left = 240
      Top = 694
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapIslandPass: TComboBox
      Left = 300
      Top = 692
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapSupLevel_Name: TLabel
      Left = 6
      Top = 725
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #20986#21147#21046#24481#12524#12505#12523
    end
    object Label_JapSupLevel: TLabel
      Left = 240
      Top = 725
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapSupLevel: TComboBox
      Left = 300
      Top = 723
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapInOutDoor_Name: TLabel
      Left = 6
      Top = 756
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #34920#31034#35373#23450#65288#23627#20869#29992#12539#23627#22806#29992#65289
    end
    object Label_JapInOutDoor: TLabel
      Left = 240
      Top = 756
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapInOutDoor: TComboBox
      Left = 300
      Top = 754
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapanCurrBackflowProtect_Name: TLabel
      Left = 6
      Top = 787
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #36870#38651#21147#38450#27490
    end
    object Label_JapanCurrBackflowProtect: TLabel
      Left = 240
      Top = 787
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapanCurrBackflowProtect: TComboBox
      Left = 300
      Top = 785
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapanTraceLoad_Name: TLabel
      Left = 6
      Top = 817
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #36000#33655#36861#24467
    end
    object Label_JapanTraceLoad: TLabel
      Left = 240
      Top = 817
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapanTraceLoad: TComboBox
      Left = 300
      Top = 815
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapUFRDelayTime_Name: TLabel
      Left = 6
      Top = 848
      Width = 230
      Height = 14
      AutoSize = False
      Caption = 'UFR '#25972#23450#26178#38291
    end
    object Label_JapUFRDelayTime: TLabel
      Left = 240
      Top = 848
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUFRDelayTime: TComboBox
      Left = 300
      Top = 846
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapanFreqFBGain_Name: TLabel
      Left = 6
      Top = 879
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #21608#27874#25968#12501#12451#12540#12489#12496#12483#12463#12466#12452#12531
    end
    object Label_JapanFreqFBGain: TLabel
      Left = 240
      Top = 879
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapanFreqFBGain: TEdit
      Left = 300
      Top = 877
      Width = 100
      Height = 20
      Text = ''
    end
    object Label_JapanMaxInjReactivePow_Name: TLabel
      Left = 6
      Top = 909
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #26368#22823#27880#20837#28961#21177#38651#21147
    end
    object Label_JapanMaxInjReactivePow: TLabel
      Left = 240
      Top = 909
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapanMaxInjReactivePow: TEdit
      Left = 300
      Top = 907
      Width = 100
      Height = 20
      Text = ''
    end
    object Label_JapanStandaloneOperation_Name: TLabel
      Left = 6
      Top = 940
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #33258#31435#36939#36681#36899#31995#35373#23450
    end
    object Label_JapanStandaloneOperation: TLabel
      Left = 240
      Top = 940
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapanStandaloneOperation: TComboBox
      Left = 300
      Top = 938
      Width = 100
      Height = 20
      Style = csDropDownList
    end
  end
  object Group_JapUserSet_Old: TPanel
    Parent = Scroll_Page1
    Left = 426
    Top = 9918
    Width = 410
    Height = 700
    Tag = 700
    object Image_Title_JapUserSet_Old: TImage
      Left = 0
      Top = 0
      Width = 409
      Height = 30
    end
    object Label_Title_JapUserSet_Old: TLabel
      Left = 6
      Top = 8
      Width = 398
      Height = 14
      AutoSize = False
      Caption = 'User Setting(Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_BT_Info: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 10846
    Width = 330
    Height = 290
    Tag = 290
    object Image_Title_BT_Info: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_BT_Info: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'BT Info'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_BT_CTRL: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 10846
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_BT_CTRL: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_BT_CTRL: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'BT Ctrl'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Subsidy: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 10846
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_Subsidy: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Subsidy: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Subsidy'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_LoadPower1: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 11144
    Width = 250
    Height = 170
    Tag = 170
    object Image_Title_LoadPower1: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_LoadPower1: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Load 1'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_LoadPower2: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 11144
    Width = 250
    Height = 170
    Tag = 170
    object Image_Title_LoadPower2: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_LoadPower2: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Load 2'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_LoadPower3: TPanel
    Parent = Scroll_Page1
    Left = 524
    Top = 11144
    Width = 250
    Height = 170
    Tag = 170
    object Image_Title_LoadPower3: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_LoadPower3: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Load 3'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Poll01: TPanel
    Parent = Scroll_Page1
    Left = 782
    Top = 11144
    Width = 250
    Height = 250
    Tag = 250
    object Image_Title_Poll01: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_Poll01: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Poll 01 (Unsigned)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Edit_PollAddr01: TEdit
      Left = 6
      Top = 32
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType01: TComboBox
      Left = 68
      Top = 32
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal01: TEdit
      Left = 126
      Top = 32
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal01: TLabel
      Left = 190
      Top = 34
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr02: TEdit
      Left = 6
      Top = 51
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType02: TComboBox
      Left = 68
      Top = 51
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal02: TEdit
      Left = 126
      Top = 51
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal02: TLabel
      Left = 190
      Top = 53
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr03: TEdit
      Left = 6
      Top = 70
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType03: TComboBox
      Left = 68
      Top = 70
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal03: TEdit
      Left = 126
      Top = 70
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal03: TLabel
      Left = 190
      Top = 72
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr04: TEdit
      Left = 6
      Top = 89
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType04: TComboBox
      Left = 68
      Top = 89
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal04: TEdit
      Left = 126
      Top = 89
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal04: TLabel
      Left = 190
      Top = 91
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr05: TEdit
      Left = 6
      Top = 108
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType05: TComboBox
      Left = 68
      Top = 108
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal05: TEdit
      Left = 126
      Top = 108
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal05: TLabel
      Left = 190
      Top = 110
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr06: TEdit
      Left = 6
      Top = 127
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType06: TComboBox
      Left = 68
      Top = 127
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal06: TEdit
      Left = 126
      Top = 127
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal06: TLabel
      Left = 190
      Top = 129
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr07: TEdit
      Left = 6
      Top = 146
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType07: TComboBox
      Left = 68
      Top = 146
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal07: TEdit
      Left = 126
      Top = 146
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal07: TLabel
      Left = 190
      Top = 148
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr08: TEdit
      Left = 6
      Top = 165
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType08: TComboBox
      Left = 68
      Top = 165
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal08: TEdit
      Left = 126
      Top = 165
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal08: TLabel
      Left = 190
      Top = 167
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr09: TEdit
      Left = 6
      Top = 184
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType09: TComboBox
      Left = 68
      Top = 184
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal09: TEdit
      Left = 126
      Top = 184
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal09: TLabel
      Left = 190
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr010: TEdit
      Left = 6
      Top = 203
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType010: TComboBox
      Left = 68
      Top = 203
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal010: TEdit
      Left = 126
      Top = 203
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal010: TLabel
      Left = 190
      Top = 205
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Btn_Poll1CleanAll: TButton
      Left = 126
      Top = 224
      Width = 80
      Height = 22
      Caption = 'Clean All'
      OnClick = Btn_Poll1CleanAllClick
    end
  end
  object Group_Poll02: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 11402
    Width = 250
    Height = 250
    Tag = 250
    object Image_Title_Poll02: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_Poll02: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Poll 02 (Unsigned)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Edit_PollAddr11: TEdit
      Left = 6
      Top = 32
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType11: TComboBox
      Left = 68
      Top = 32
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal11: TEdit
      Left = 126
      Top = 32
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal11: TLabel
      Left = 190
      Top = 34
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr12: TEdit
      Left = 6
      Top = 51
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType12: TComboBox
      Left = 68
      Top = 51
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal12: TEdit
      Left = 126
      Top = 51
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal12: TLabel
      Left = 190
      Top = 53
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr13: TEdit
      Left = 6
      Top = 70
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType13: TComboBox
      Left = 68
      Top = 70
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal13: TEdit
      Left = 126
      Top = 70
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal13: TLabel
      Left = 190
      Top = 72
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr14: TEdit
      Left = 6
      Top = 89
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType14: TComboBox
      Left = 68
      Top = 89
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal14: TEdit
      Left = 126
      Top = 89
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal14: TLabel
      Left = 190
      Top = 91
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr15: TEdit
      Left = 6
      Top = 108
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType15: TComboBox
      Left = 68
      Top = 108
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal15: TEdit
      Left = 126
      Top = 108
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal15: TLabel
      Left = 190
      Top = 110
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr16: TEdit
      Left = 6
      Top = 127
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType16: TComboBox
      Left = 68
      Top = 127
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal16: TEdit
      Left = 126
      Top = 127
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal16: TLabel
      Left = 190
      Top = 129
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr17: TEdit
      Left = 6
      Top = 146
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType17: TComboBox
      Left = 68
      Top = 146
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal17: TEdit
      Left = 126
      Top = 146
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal17: TLabel
      Left = 190
      Top = 148
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr18: TEdit
      Left = 6
      Top = 165
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType18: TComboBox
      Left = 68
      Top = 165
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal18: TEdit
      Left = 126
      Top = 165
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal18: TLabel
      Left = 190
      Top = 167
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr19: TEdit
      Left = 6
      Top = 184
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType19: TComboBox
      Left = 68
      Top = 184
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal19: TEdit
      Left = 126
      Top = 184
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal19: TLabel
      Left = 190
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr110: TEdit
      Left = 6
      Top = 203
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType110: TComboBox
      Left = 68
      Top = 203
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal110: TEdit
      Left = 126
      Top = 203
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal110: TLabel
      Left = 190
      Top = 205
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Btn_Poll2CleanAll: TButton
      Left = 126
      Top = 224
      Width = 80
      Height = 22
      Caption = 'Clean All'
      OnClick = Btn_Poll2CleanAllClick
    end
  end
  object Group_Poll03: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 11402
    Width = 250
    Height = 250
    Tag = 250
    object Image_Title_Poll03: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_Poll03: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Poll 03 (Signed)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Edit_PollAddr21: TEdit
      Left = 6
      Top = 32
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType21: TComboBox
      Left = 68
      Top = 32
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal21: TEdit
      Left = 126
      Top = 32
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal21: TLabel
      Left = 190
      Top = 34
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr22: TEdit
      Left = 6
      Top = 51
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType22: TComboBox
      Left = 68
      Top = 51
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal22: TEdit
      Left = 126
      Top = 51
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal22: TLabel
      Left = 190
      Top = 53
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr23: TEdit
      Left = 6
      Top = 70
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType23: TComboBox
      Left = 68
      Top = 70
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal23: TEdit
      Left = 126
      Top = 70
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal23: TLabel
      Left = 190
      Top = 72
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr24: TEdit
      Left = 6
      Top = 89
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType24: TComboBox
      Left = 68
      Top = 89
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal24: TEdit
      Left = 126
      Top = 89
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal24: TLabel
      Left = 190
      Top = 91
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr25: TEdit
      Left = 6
      Top = 108
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType25: TComboBox
      Left = 68
      Top = 108
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal25: TEdit
      Left = 126
      Top = 108
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal25: TLabel
      Left = 190
      Top = 110
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr26: TEdit
      Left = 6
      Top = 127
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType26: TComboBox
      Left = 68
      Top = 127
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal26: TEdit
      Left = 126
      Top = 127
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal26: TLabel
      Left = 190
      Top = 129
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr27: TEdit
      Left = 6
      Top = 146
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType27: TComboBox
      Left = 68
      Top = 146
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal27: TEdit
      Left = 126
      Top = 146
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal27: TLabel
      Left = 190
      Top = 148
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr28: TEdit
      Left = 6
      Top = 165
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType28: TComboBox
      Left = 68
      Top = 165
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal28: TEdit
      Left = 126
      Top = 165
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal28: TLabel
      Left = 190
      Top = 167
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr29: TEdit
      Left = 6
      Top = 184
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType29: TComboBox
      Left = 68
      Top = 184
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal29: TEdit
      Left = 126
      Top = 184
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal29: TLabel
      Left = 190
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr210: TEdit
      Left = 6
      Top = 203
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType210: TComboBox
      Left = 68
      Top = 203
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal210: TEdit
      Left = 126
      Top = 203
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal210: TLabel
      Left = 190
      Top = 205
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Btn_Poll3ClearAll: TButton
      Left = 126
      Top = 224
      Width = 80
      Height = 22
      Caption = 'Clean All'
      OnClick = Btn_Poll3ClearAllClick
    end
  end
  object Group_Poll04: TPanel
    Parent = Scroll_Page1
    Left = 524
    Top = 11402
    Width = 250
    Height = 250
    Tag = 250
    object Image_Title_Poll04: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_Poll04: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Poll 04 (Hex)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Edit_PollAddr31: TEdit
      Left = 6
      Top = 32
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType31: TComboBox
      Left = 68
      Top = 32
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal31: TEdit
      Left = 126
      Top = 32
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal31: TLabel
      Left = 190
      Top = 34
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr32: TEdit
      Left = 6
      Top = 51
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType32: TComboBox
      Left = 68
      Top = 51
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal32: TEdit
      Left = 126
      Top = 51
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal32: TLabel
      Left = 190
      Top = 53
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr33: TEdit
      Left = 6
      Top = 70
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType33: TComboBox
      Left = 68
      Top = 70
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal33: TEdit
      Left = 126
      Top = 70
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal33: TLabel
      Left = 190
      Top = 72
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr34: TEdit
      Left = 6
      Top = 89
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType34: TComboBox
      Left = 68
      Top = 89
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal34: TEdit
      Left = 126
      Top = 89
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal34: TLabel
      Left = 190
      Top = 91
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr35: TEdit
      Left = 6
      Top = 108
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType35: TComboBox
      Left = 68
      Top = 108
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal35: TEdit
      Left = 126
      Top = 108
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal35: TLabel
      Left = 190
      Top = 110
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr36: TEdit
      Left = 6
      Top = 127
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType36: TComboBox
      Left = 68
      Top = 127
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal36: TEdit
      Left = 126
      Top = 127
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal36: TLabel
      Left = 190
      Top = 129
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr37: TEdit
      Left = 6
      Top = 146
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType37: TComboBox
      Left = 68
      Top = 146
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal37: TEdit
      Left = 126
      Top = 146
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal37: TLabel
      Left = 190
      Top = 148
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr38: TEdit
      Left = 6
      Top = 165
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType38: TComboBox
      Left = 68
      Top = 165
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal38: TEdit
      Left = 126
      Top = 165
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal38: TLabel
      Left = 190
      Top = 167
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr39: TEdit
      Left = 6
      Top = 184
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType39: TComboBox
      Left = 68
      Top = 184
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal39: TEdit
      Left = 126
      Top = 184
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal39: TLabel
      Left = 190
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr310: TEdit
      Left = 6
      Top = 203
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType310: TComboBox
      Left = 68
      Top = 203
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal310: TEdit
      Left = 126
      Top = 203
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal310: TLabel
      Left = 190
      Top = 205
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Btn_Poll4ClearAll: TButton
      Left = 126
      Top = 224
      Width = 80
      Height = 22
      Caption = 'Clean All'
      OnClick = Btn_Poll4ClearAllClick
    end
  end
  object Group_ErrorCodes: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 11660
    Width = 250
    Height = 420
    Tag = 420
    object Image_Title_ErrorCodes: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_ErrorCodes: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Error Codes'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_ErrorCodes
    object Label_CodesTitle_F00: TLabel
      Left = 8
      Top = 36
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-00'
    end
    object Label_Codes_F00: TLabel
      Left = 52
      Top = 36
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F01: TLabel
      Left = 8
      Top = 54
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-01'
    end
    object Label_Codes_F01: TLabel
      Left = 52
      Top = 54
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F02: TLabel
      Left = 8
      Top = 72
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-02'
    end
    object Label_Codes_F02: TLabel
      Left = 52
      Top = 72
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F03: TLabel
      Left = 8
      Top = 90
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-03'
    end
    object Label_Codes_F03: TLabel
      Left = 52
      Top = 90
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F06: TLabel
      Left = 8
      Top = 108
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-06'
    end
    object Label_Codes_F06: TLabel
      Left = 52
      Top = 108
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F07: TLabel
      Left = 8
      Top = 126
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-07'
    end
    object Label_Codes_F07: TLabel
      Left = 52
      Top = 126
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F08: TLabel
      Left = 8
      Top = 144
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-08'
    end
    object Label_Codes_F08: TLabel
      Left = 52
      Top = 144
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F09: TLabel
      Left = 8
      Top = 162
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-09'
    end
    object Label_Codes_F09: TLabel
      Left = 52
      Top = 162
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_P11: TLabel
      Left = 8
      Top = 180
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'P-11'
    end
    object Label_Codes_P11: TLabel
      Left = 52
      Top = 180
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E15: TLabel
      Left = 128
      Top = 36
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-15'
    end
    object Label_Codes_E15: TLabel
      Left = 172
      Top = 36
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d15: TLabel
      Left = 128
      Top = 54
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-15'
    end
    object Label_Codes_d15: TLabel
      Left = 172
      Top = 54
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E16: TLabel
      Left = 128
      Top = 72
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-16'
    end
    object Label_Codes_E16: TLabel
      Left = 172
      Top = 72
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d16: TLabel
      Left = 128
      Top = 90
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-16'
    end
    object Label_Codes_d16: TLabel
      Left = 172
      Top = 90
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E17: TLabel
      Left = 128
      Top = 108
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-17'
    end
    object Label_Codes_E17: TLabel
      Left = 172
      Top = 108
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d17: TLabel
      Left = 128
      Top = 126
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-17'
    end
    object Label_Codes_d17: TLabel
      Left = 172
      Top = 126
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E18: TLabel
      Left = 128
      Top = 144
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-18'
    end
    object Label_Codes_E18: TLabel
      Left = 172
      Top = 144
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d19: TLabel
      Left = 128
      Top = 162
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-19'
    end
    object Label_Codes_d19: TLabel
      Left = 172
      Top = 162
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d20: TLabel
      Left = 128
      Top = 180
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-20'
    end
    object Label_Codes_d20: TLabel
      Left = 172
      Top = 180
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E21: TLabel
      Left = 128
      Top = 198
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-21'
    end
    object Label_Codes_E21: TLabel
      Left = 172
      Top = 198
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d21: TLabel
      Left = 128
      Top = 216
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-21'
    end
    object Label_Codes_d21: TLabel
      Left = 172
      Top = 216
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E22: TLabel
      Left = 128
      Top = 234
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-22'
    end
    object Label_Codes_E22: TLabel
      Left = 172
      Top = 234
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d22: TLabel
      Left = 128
      Top = 252
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-22'
    end
    object Label_Codes_d22: TLabel
      Left = 172
      Top = 252
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E23: TLabel
      Left = 128
      Top = 270
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-23'
    end
    object Label_Codes_E23: TLabel
      Left = 172
      Top = 270
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d23: TLabel
      Left = 128
      Top = 288
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-23'
    end
    object Label_Codes_d23: TLabel
      Left = 172
      Top = 288
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E26: TLabel
      Left = 128
      Top = 306
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-26'
    end
    object Label_Codes_E26: TLabel
      Left = 172
      Top = 306
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d26: TLabel
      Left = 128
      Top = 324
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-26'
    end
    object Label_Codes_d26: TLabel
      Left = 172
      Top = 324
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E27: TLabel
      Left = 128
      Top = 342
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-27'
    end
    object Label_Codes_E27: TLabel
      Left = 172
      Top = 342
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d27: TLabel
      Left = 128
      Top = 360
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-27'
    end
    object Label_Codes_d27: TLabel
      Left = 172
      Top = 360
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E28: TLabel
      Left = 128
      Top = 378
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-28'
    end
    object Label_Codes_E28: TLabel
      Left = 172
      Top = 378
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d40: TLabel
      Left = 128
      Top = 396
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-40'
    end
    object Label_Codes_d40: TLabel
      Left = 172
      Top = 396
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_ErrorCodes
  end
  object Group_OstraneMM: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 11660
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_OstraneMM: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_OstraneMM: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Power Conditioner'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Ost_ThermalEvent: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 11660
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_Ost_ThermalEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_ThermalEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Thermal Suppression'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Ost_OpvEvent: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 11918
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_Ost_OpvEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_OpvEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Output Voltage Suppression (High)'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Ost_VinEvent: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 11918
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_Ost_VinEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_VinEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Input Voltage Suppression (High)'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Ost_OpvloEvent: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 11918
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_Ost_OpvloEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_OpvloEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Output Voltage Suppression (Low)'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Ost_SetPoint: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 12136
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_Ost_SetPoint: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_SetPoint: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Set Point'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Ost_Energy: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 12136
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_Ost_Energy: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_Energy: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Power Conditioner Energy'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_CorvanaTest: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 12136
    Width = 300
    Height = 170
    Tag = 170
    object Image_Title_CorvanaTest: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaTest: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'CORVANA'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_EnergyClone: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 12354
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_EnergyClone: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_EnergyClone: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Energy Clone'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Btn_ReadEnergy: TButton
      Left = 8
      Top = 40
      Width = 90
      Height = 24
      Caption = 'Read'
      OnClick = Btn_ReadEnergyClick
    end
    object Btn_WriteEnergy: TButton
      Left = 106
      Top = 40
      Width = 90
      Height = 24
      Caption = 'Write'
      Enabled = False
      OnClick = Btn_WriteEnergyClick
    end
    object Label_EnergyDsp: TLabel
      Left = 8
      Top = 76
      Width = 314
      Height = 14
      AutoSize = False
      Caption = ''
    end
  end
  object Group_DryContactTest: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 12354
    Width = 250
    Height = 130
    Tag = 130
    object Image_Title_DryContactTest: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_DryContactTest: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Dry Contact Test'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_AustraliaSet: TPanel
    Parent = Scroll_Page1
    Left = 604
    Top = 12354
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_AustraliaSet: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_AustraliaSet: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'AU/NZ Setting'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_DRM_Name: TLabel
      Left = 6
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DRM'
    end
    object Label_DRM: TLabel
      Left = 158
      Top = 40
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object GroupBox_AustraliaUac2: TGroupBox
      Left = 6
      Top = 64
      Width = 318
      Height = 86
      Caption = 'Uac Protection 2'
      object Label_UHighOff2_Name: TLabel
        Left = 6
        Top = 18
        Width = 150
        Height = 14
        AutoSize = False
        Caption = 'U High Off:'
      end
      object Label_UHighOff2: TLabel
        Left = 158
        Top = 18
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_UHighOffTime2_Name: TLabel
        Left = 6
        Top = 40
        Width = 150
        Height = 14
        AutoSize = False
        Caption = 'U High Off Time:'
      end
      object Label_UHighOffTime2: TLabel
        Left = 158
        Top = 40
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_UHighOn2_Name: TLabel
        Left = 6
        Top = 62
        Width = 150
        Height = 14
        AutoSize = False
        Caption = 'U High On:'
      end
      object Label_UHighOn2: TLabel
        Left = 158
        Top = 62
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
    end
    object GroupBox_AustraliaPofU: TGroupBox
      Left = 6
      Top = 158
      Width = 318
      Height = 64
      Caption = 'P of U'
      object Label_PuStartVolt_Name: TLabel
        Left = 6
        Top = 18
        Width = 150
        Height = 14
        AutoSize = False
        Caption = 'Start Voltage:'
      end
      object Label_PuStartVolt: TLabel
        Left = 158
        Top = 18
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_PuStopVolt_Name: TLabel
        Left = 6
        Top = 40
        Width = 150
        Height = 14
        AutoSize = False
        Caption = 'Stop Voltage:'
      end
      object Label_PuStopVolt: TLabel
        Left = 158
        Top = 40
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
    end
  end
  object Group_Q8NSetting: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 12612
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_Q8NSetting: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Q8NSetting: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Q8N Setting'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_OnSiteRepair: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 12612
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_OnSiteRepair: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_OnSiteRepair: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'On-Site Repair'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_RPR_OVGR: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 12612
    Width = 330
    Height = 398
    Tag = 398
    object Image_Title_RPR_OVGR: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_PRP_OVGR: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'PRP/OVGR'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox42: TGroupBox
      Left = 6
      Top = 32
      Width = 318
      Height = 178
      Caption = '外部誘因1（D/I V1 to K5）'
      object Label_RPR1Status_Name: TLabel
        Left = 8
        Top = 20
        Width = 104
        Height = 14
        AutoSize = False
        Caption = '状態 ロック'
      end
      object Label_RPR1Status: TLabel
        Left = 116
        Top = 20
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Btn_RPR1TrigUnlock: TButton
        Left = 236
        Top = 16
        Width = 70
        Height = 22
        Caption = '解除'
        OnClick = Btn_RPR1TrigUnlockClick
      end
      object Label_RPR1CountdownTime_Name: TLabel
        Left = 8
        Top = 44
        Width = 104
        Height = 14
        AutoSize = False
        Caption = 'カウントダウン'
      end
      object Label_RPR1CountdownTime: TLabel
        Left = 116
        Top = 44
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_RPR1ReconnectTime_Name: TLabel
        Left = 8
        Top = 68
        Width = 104
        Height = 14
        AutoSize = False
        Caption = '再接続時間'
      end
      object Label_RPR1ReconnectTime: TLabel
        Left = 116
        Top = 68
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_RPR1ReconnectTime: TEdit
        Left = 236
        Top = 64
        Width = 70
        Height = 20
      end
      object Radio_RPR1Enabled: TRadioButton
        Left = 8
        Top = 92
        Width = 90
        Height = 17
        Caption = '有効'
        OnClick = Radio_RPR1EnabledClick
      end
      object Radio_RPR1Disabled: TRadioButton
        Left = 116
        Top = 92
        Width = 90
        Height = 17
        Caption = '無効'
        OnClick = Radio_RPR1DisabledClick
      end
      object GroupBox43: TGroupBox
        Left = 4
        Top = 114
        Width = 152
        Height = 58
        Caption = 'モード'
        object Radio_RPR1NormalOpen: TRadioButton
          Left = 6
          Top = 16
          Width = 140
          Height = 17
          Caption = 'ノーマルオープン'
          OnClick = Radio_RPR1NormalOpenClick
        end
        object Radio_RPR1NormalClose: TRadioButton
          Left = 6
          Top = 36
          Width = 140
          Height = 17
          Caption = 'クローズ'
          OnClick = Radio_RPR1NormalCloseClick
        end
      end
      object GroupBox44: TGroupBox
        Left = 162
        Top = 114
        Width = 152
        Height = 58
        Caption = '再接続タイプ'
        object Radio_RPR1ReconnectAuto: TRadioButton
          Left = 6
          Top = 16
          Width = 140
          Height = 17
          Caption = 'オート'
          OnClick = Radio_RPR1ReconnectAutoClick
        end
        object Radio_RPR1ReconnectManual: TRadioButton
          Left = 6
          Top = 36
          Width = 140
          Height = 17
          Caption = '手動'
          OnClick = Radio_RPR1ReconnectManualClick
        end
      end
    end
    object GroupBox45: TGroupBox
      Left = 6
      Top = 214
      Width = 318
      Height = 178
      Caption = '外部誘因2（D/I V1 to K6）'
      object Label_RPR2Status_Name: TLabel
        Left = 8
        Top = 20
        Width = 104
        Height = 14
        AutoSize = False
        Caption = '状態 ロック'
      end
      object Label_RPR2Status: TLabel
        Left = 116
        Top = 20
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Btn_RPR2TrigUnlock: TButton
        Left = 236
        Top = 16
        Width = 70
        Height = 22
        Caption = '解除'
        OnClick = Btn_RPR2TrigUnlockClick
      end
      object Label_RPR2CountdownTime_Name: TLabel
        Left = 8
        Top = 44
        Width = 104
        Height = 14
        AutoSize = False
        Caption = 'カウントダウン'
      end
      object Label_RPR2CountdownTime: TLabel
        Left = 116
        Top = 44
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_RPR2ReconnectTime_Name: TLabel
        Left = 8
        Top = 68
        Width = 104
        Height = 14
        AutoSize = False
        Caption = '再接続時間'
      end
      object Label_RPR2ReconnectTime: TLabel
        Left = 116
        Top = 68
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_RPR2ReconnectTime: TEdit
        Left = 236
        Top = 64
        Width = 70
        Height = 20
      end
      object Radio_RPR2Enabled: TRadioButton
        Left = 8
        Top = 92
        Width = 90
        Height = 17
        Caption = '有効'
        OnClick = Radio_RPR2EnabledClick
      end
      object Radio_RPR2Disabled: TRadioButton
        Left = 116
        Top = 92
        Width = 90
        Height = 17
        Caption = '無効'
        OnClick = Radio_RPR2DisabledClick
      end
      object GroupBox46: TGroupBox
        Left = 4
        Top = 114
        Width = 152
        Height = 58
        Caption = 'モード'
        object Radio_RPR2NormalOpen: TRadioButton
          Left = 6
          Top = 16
          Width = 140
          Height = 17
          Caption = 'ノーマルオープン'
          OnClick = Radio_RPR2NormalOpenClick
        end
        object Radio_RPR2NormalClose: TRadioButton
          Left = 6
          Top = 36
          Width = 140
          Height = 17
          Caption = 'クローズ'
          OnClick = Radio_RPR2NormalCloseClick
        end
      end
      object GroupBox47: TGroupBox
        Left = 162
        Top = 114
        Width = 152
        Height = 58
        Caption = '再接続タイプ'
        object Radio_RPR2ReconnectAuto: TRadioButton
          Left = 6
          Top = 16
          Width = 140
          Height = 17
          Caption = 'オート'
          OnClick = Radio_RPR2ReconnectAutoClick
        end
        object Radio_RPR2ReconnectManual: TRadioButton
          Left = 6
          Top = 36
          Width = 140
          Height = 17
          Caption = '手動'
          OnClick = Radio_RPR2ReconnectManualClick
        end
      end
    end
  end
  object Group_DcRelayAccTimes: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 12830
    Width = 330
    Height = 110
    Tag = 110
    object Image_Title_DcRelayAccTimes: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DcRelayAccTimes: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'DC Relay Accumulate Times'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_BT_Module1: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 12830
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_BT_Module1: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_BT_Module1: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'BT Module 1'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_BT_Module2: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 12830
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_BT_Module2: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_BT_Module2: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'BT Module 2'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_JapanSet3P: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 13088
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_JapanSet3P: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanSet3P: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Japan Set'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_JapanSet3P
    object Label_JapanSet3P_COMM_Cap: TLabel
      Left = 8
      Top = 40
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'COMM'
    end
    object Label_Version_COMM: TLabel
      Left = 112
      Top = 40
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Date_COMM: TLabel
      Left = 216
      Top = 40
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanSet3P_DSP_Cap: TLabel
      Left = 8
      Top = 60
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'DSP'
    end
    object Label_Version_DSP: TLabel
      Left = 112
      Top = 60
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Date_DSP: TLabel
      Left = 216
      Top = 60
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanSet3P_RED_Cap: TLabel
      Left = 8
      Top = 80
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'RED'
    end
    object Label_Version_RED: TLabel
      Left = 112
      Top = 80
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Date_RED: TLabel
      Left = 216
      Top = 80
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanSet3P_SN_Cap: TLabel
      Left = 8
      Top = 100
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Serial Number'
    end
    object Label_InvSN3: TLabel
      Left = 112
      Top = 100
      Width = 204
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanSet3P_MN_Cap: TLabel
      Left = 8
      Top = 120
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Model Name'
    end
    object Label_Japan3P_ModelName: TLabel
      Left = 112
      Top = 120
      Width = 204
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    // formrows end Group_JapanSet3P
  end
  object Group_UserSetJapan3P: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 15420
    Width = 560
    Height = 582
    Tag = 582
    object Image_Title_UserSetJapan3P: TImage
      Left = 0
      Top = 0
      Width = 559
      Height = 30
    end
    object Label_Title_UserSetJapan3P: TLabel
      Left = 6
      Top = 8
      Width = 548
      Height = 14
      AutoSize = False
      Caption = 'User Setting (Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox_Japan3P_Country: TGroupBox
      Left = 8
      Top = 36
      Width = 130
      Height = 42
      Caption = '国設定'
      object Radio_Japan3P_Country50Hz: TRadioButton
        Left = 6
        Top = 18
        Width = 56
        Height = 17
        Caption = '50Hz'
      end
      object Radio_Japan3P_Country60Hz: TRadioButton
        Left = 64
        Top = 18
        Width = 56
        Height = 17
        Caption = '60Hz'
      end
    end
    object GroupBox_Japan3P_Insulation: TGroupBox
      Left = 144
      Top = 36
      Width = 130
      Height = 42
      Caption = '絶縁設定'
      object Radio_Japan3P_InsulationON: TRadioButton
        Left = 6
        Top = 18
        Width = 56
        Height = 17
        Caption = 'ON'
      end
      object Radio_Japan3P_InsulationOFF: TRadioButton
        Left = 64
        Top = 18
        Width = 56
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_Japan3P_GroundCurrent: TGroupBox
      Left = 280
      Top = 36
      Width = 180
      Height = 42
      Caption = '漏れ電流の検出設定'
      object Radio_Japan3P_GroundCurrentON: TRadioButton
        Left = 6
        Top = 18
        Width = 56
        Height = 17
        Caption = 'ON'
      end
      object Radio_Japan3P_GroundCurrentOFF: TRadioButton
        Left = 64
        Top = 18
        Width = 56
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_Japan3P_Remote: TGroupBox
      Left = 8
      Top = 82
      Width = 130
      Height = 42
      Caption = '連系/自立モード'
      object Radio_Japan3P_RemoteON: TRadioButton
        Left = 6
        Top = 18
        Width = 56
        Height = 17
        Caption = 'ON'
      end
      object Radio_Japan3P_RemoteOFF: TRadioButton
        Left = 64
        Top = 18
        Width = 56
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_Japan3P_GridLock: TGroupBox
      Left = 144
      Top = 82
      Width = 236
      Height = 42
      Caption = '自動(OFF)/手動(ON)復帰設定'
      object Radio_Japan3P_GridLockON: TRadioButton
        Left = 6
        Top = 18
        Width = 56
        Height = 17
        Caption = 'ON'
      end
      object Radio_Japan3P_GridLockOFF: TRadioButton
        Left = 64
        Top = 18
        Width = 56
        Height = 17
        Caption = 'OFF'
      end
      object Btn_Japan3P_GridUnlock: TButton
        Left = 130
        Top = 14
        Width = 96
        Height = 24
        Caption = 'Grid unlock'
      end
    end
    object Combo_Japan3P_RunST_Mode: TComboBox
      Left = 446
      Top = 152
      Width = 104
      Height = 20
      Style = csDropDownList
      Items.Strings = ('OFF' '能動方式' '受動方式' '能動方式&&受動方式')
    end
    object Combo_Japan3P_ActivePowerMode: TComboBox
      Left = 446
      Top = 372
      Width = 104
      Height = 20
      Style = csDropDown
      Items.Strings = ('Disable' 'Enable')
    end
    object Combo_Japan3P_VoltageSuppressionMode: TComboBox
      Left = 446
      Top = 438
      Width = 104
      Height = 20
      Style = csDropDown
      Items.Strings = ('OFF' '力率一定制御' '系統電圧上昇抑制')
    end
    // formrows begin Group_UserSetJapan3P
    object Label_Japan3P_InvID_Name: TLabel
      Left = 6
      Top = 132
      Width = 300
      Height = 16
      AutoSize = False
      Caption = 'ID番号'
    end
    object Label_Japan3P_InvID: TLabel
      Left = 310
      Top = 132
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_InvID: TEdit
      Left = 446
      Top = 132
      Width = 104
      Height = 20
    end
    object Label_Japan3P_RunST_Mode_Name: TLabel
      Left = 6
      Top = 154
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '単独運転検出機能(能動方式と受動方式)'
    end
    object Label_Japan3P_RunST_Mode: TLabel
      Left = 310
      Top = 154
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Japan3P_UHighOff_Name: TLabel
      Left = 6
      Top = 176
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '系統過電圧OVR'
    end
    object Label_Japan3P_UHighOff: TLabel
      Left = 310
      Top = 176
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_UHighOff: TEdit
      Left = 446
      Top = 176
      Width = 104
      Height = 20
    end
    object Label_Japan3P_UHighOffTime_Name: TLabel
      Left = 6
      Top = 198
      Width = 300
      Height = 16
      AutoSize = False
      Caption = 'OVR整定時間'
    end
    object Label_Japan3P_UHighOffTime: TLabel
      Left = 310
      Top = 198
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_UHighOffTime: TEdit
      Left = 446
      Top = 198
      Width = 104
      Height = 20
    end
    object Label_Japan3P_ULowOff_Name: TLabel
      Left = 6
      Top = 220
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '系統不足電圧UVR'
    end
    object Label_Japan3P_ULowOff: TLabel
      Left = 310
      Top = 220
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ULowOff: TEdit
      Left = 446
      Top = 220
      Width = 104
      Height = 20
    end
    object Label_Japan3P_ULowOffTime_Name: TLabel
      Left = 6
      Top = 242
      Width = 300
      Height = 16
      AutoSize = False
      Caption = 'UVR整定時間'
    end
    object Label_Japan3P_ULowOffTime: TLabel
      Left = 310
      Top = 242
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ULowOffTime: TEdit
      Left = 446
      Top = 242
      Width = 104
      Height = 20
    end
    object Label_Japan3P_FHighOff_Name: TLabel
      Left = 6
      Top = 264
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '系統過周波数OFR'
    end
    object Label_Japan3P_FHighOff: TLabel
      Left = 310
      Top = 264
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_FHighOff: TEdit
      Left = 446
      Top = 264
      Width = 104
      Height = 20
    end
    object Label_Japan3P_FHighOffTime_Name: TLabel
      Left = 6
      Top = 286
      Width = 300
      Height = 16
      AutoSize = False
      Caption = 'OFR整定時間'
    end
    object Label_Japan3P_FHighOffTime: TLabel
      Left = 310
      Top = 286
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_FHighOffTime: TEdit
      Left = 446
      Top = 286
      Width = 104
      Height = 20
    end
    object Label_Japan3P_FLowOff_Name: TLabel
      Left = 6
      Top = 308
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '系統不足周波数UFR'
    end
    object Label_Japan3P_FLowOff: TLabel
      Left = 310
      Top = 308
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_FLowOff: TEdit
      Left = 446
      Top = 308
      Width = 104
      Height = 20
    end
    object Label_Japan3P_FLowOffTime_Name: TLabel
      Left = 6
      Top = 330
      Width = 300
      Height = 16
      AutoSize = False
      Caption = 'UFR整定時間'
    end
    object Label_Japan3P_FLowOffTime: TLabel
      Left = 310
      Top = 330
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_FLowOffTime: TEdit
      Left = 446
      Top = 330
      Width = 104
      Height = 20
    end
    object Label_Japan3P_ReclosureTime_Name: TLabel
      Left = 6
      Top = 352
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '連系保護リレー復帰時間'
    end
    object Label_Japan3P_ReclosureTime: TLabel
      Left = 310
      Top = 352
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ReclosureTime: TEdit
      Left = 446
      Top = 352
      Width = 104
      Height = 20
    end
    object Label_Japan3P_ActivePowerMode_Name: TLabel
      Left = 6
      Top = 374
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '出力制御機能'
    end
    object Label_Japan3P_ActivePowerMode: TLabel
      Left = 310
      Top = 374
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Japan3P_PowerManage_Name: TLabel
      Left = 6
      Top = 396
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '出力制御の調整'
    end
    object Label_Japan3P_PowerManage: TLabel
      Left = 310
      Top = 396
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_PowerManage: TEdit
      Left = 446
      Top = 396
      Width = 104
      Height = 20
    end
    object Label_Japan3P_PowerManageTime_Name: TLabel
      Left = 6
      Top = 418
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '出力制御の時間'
    end
    object Label_Japan3P_PowerManageTime: TLabel
      Left = 310
      Top = 418
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_PowerManageTime: TEdit
      Left = 446
      Top = 418
      Width = 104
      Height = 20
    end
    object Label_Japan3P_VoltageSuppressionMode_Name: TLabel
      Left = 6
      Top = 440
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '無效電力制御方式選択設定(系統電圧上昇抑制)'
    end
    object Label_Japan3P_VoltageSuppressionMode: TLabel
      Left = 310
      Top = 440
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Japan3P_ReactiveStartVoltage_Name: TLabel
      Left = 6
      Top = 462
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '無效電力注入開始電圧'
    end
    object Label_Japan3P_ReactiveStartVoltage: TLabel
      Left = 310
      Top = 462
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ReactiveStartVoltage: TEdit
      Left = 446
      Top = 462
      Width = 104
      Height = 20
    end
    object Label_Japan3P_ReactivePF_Name: TLabel
      Left = 6
      Top = 484
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '進相無效電力制御の運転力率'
    end
    object Label_Japan3P_ReactivePF: TLabel
      Left = 310
      Top = 484
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ReactivePF: TEdit
      Left = 446
      Top = 484
      Width = 104
      Height = 20
    end
    object Label_Japan3P_ReactiveSuppressVoltage_Name: TLabel
      Left = 6
      Top = 506
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '系統電圧上昇抑制'
    end
    object Label_Japan3P_ReactiveSuppressVoltage: TLabel
      Left = 310
      Top = 506
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ReactiveSuppressVoltage: TEdit
      Left = 446
      Top = 506
      Width = 104
      Height = 20
    end
    object Label_Japan3P_SuppressLevel_Name: TLabel
      Left = 6
      Top = 528
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '出力抑制レベル'
    end
    object Label_Japan3P_SuppressLevel: TLabel
      Left = 310
      Top = 528
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_SuppressLevel: TEdit
      Left = 446
      Top = 528
      Width = 104
      Height = 20
    end
    object Label_Japan3P_PowerSuppress_Name: TLabel
      Left = 6
      Top = 550
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '力率一定制御整定值'
    end
    object Label_Japan3P_PowerSuppress: TLabel
      Left = 310
      Top = 550
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_PowerSuppress: TEdit
      Left = 446
      Top = 550
      Width = 104
      Height = 20
    end
    // formrows end Group_UserSetJapan3P
  end
  object Group_Kz60Info: TPanel
    Parent = Scroll_Page1
    Left = 764
    Top = 13088
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_Kz60Info: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Kz60Info: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'KZ6.0'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_MasterDCB: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 13796
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_MasterDCB: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_MasterDCB: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Master DCB'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_SlaveDCB: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 13796
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_SlaveDCB: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_SlaveDCB: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Slave DCB'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_PowerMeterInfo: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 13796
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_PowerMeterInfo: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_PowerMeterInfo: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Power Meter'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Mask1: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14054
    Width = 150
    Height = 25
    Tag = 25
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask1: TLabel
      Left = 6
      Top = 5
      Width = 138
      Height = 14
      AutoSize = False
      Caption = 'Mask 1'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask2: TPanel
    Parent = Scroll_Page1
    Left = 166
    Top = 14054
    Width = 150
    Height = 25
    Tag = 25
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask2: TLabel
      Left = 6
      Top = 5
      Width = 138
      Height = 14
      AutoSize = False
      Caption = 'Mask 2'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask3: TPanel
    Parent = Scroll_Page1
    Left = 324
    Top = 14054
    Width = 150
    Height = 25
    Tag = 25
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask3: TLabel
      Left = 6
      Top = 5
      Width = 138
      Height = 14
      AutoSize = False
      Caption = 'Mask 3'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask4: TPanel
    Parent = Scroll_Page1
    Left = 482
    Top = 14054
    Width = 75
    Height = 25
    Tag = 25
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask4: TLabel
      Left = 6
      Top = 5
      Width = 63
      Height = 14
      AutoSize = False
      Caption = 'Mask 4'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask5: TPanel
    Parent = Scroll_Page1
    Left = 565
    Top = 14054
    Width = 75
    Height = 25
    Tag = 25
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask5: TLabel
      Left = 6
      Top = 5
      Width = 63
      Height = 14
      AutoSize = False
      Caption = 'Mask 5'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask6: TPanel
    Parent = Scroll_Page1
    Left = 648
    Top = 14054
    Width = 160
    Height = 50
    Tag = 50
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask6: TLabel
      Left = 6
      Top = 5
      Width = 148
      Height = 14
      AutoSize = False
      Caption = 'Mask 6'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask7: TPanel
    Parent = Scroll_Page1
    Left = 816
    Top = 14054
    Width = 160
    Height = 90
    Tag = 90
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask7: TLabel
      Left = 6
      Top = 5
      Width = 148
      Height = 14
      AutoSize = False
      Caption = 'Mask 7'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Japan_RemoteCtrl: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14152
    Width = 330
    Height = 70
    Tag = 70
    object Image_Title_Japan_RemoteCtrl: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Japan_RemoteCtrl: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Remote Ctrl'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_Japan_RemoteCtrlMode_Cap: TLabel
      Left = 8
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Mode'
    end
    object Label_Japan_RemoteCtrlMode: TLabel
      Left = 102
      Top = 40
      Width = 150
      Height = 16
      AutoSize = False
      Caption = '??'
    end
  end
  object Group_JapanProtectSet: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 14152
    Width = 330
    Height = 290
    Tag = 290
    object Image_Title_JapanProtectSet: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanProtectSet: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = '各保護機能のマスク設定'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_JapanVersion: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 14152
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_JapanVersion: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanVersion: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Version'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_JapanVersion
    object Label_JapanVersionCOM_Cap: TLabel
      Left = 8
      Top = 40
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'COM'
    end
    object Label_JapanVersionCOM: TLabel
      Left = 112
      Top = 40
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanVersionDSP_Cap: TLabel
      Left = 8
      Top = 60
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'DSP'
    end
    object Label_JapanVersionDSP: TLabel
      Left = 112
      Top = 60
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanVersionSBMS_Cap: TLabel
      Left = 8
      Top = 80
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'SBMS'
    end
    object Label_JapanVersionSBMS: TLabel
      Left = 112
      Top = 80
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanVersionRBMS_Cap: TLabel
      Left = 8
      Top = 100
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'RBMS'
    end
    object Label_JapanVersionRBMS: TLabel
      Left = 112
      Top = 100
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Japan1P_SN_Cap: TLabel
      Left = 8
      Top = 120
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Serial Number'
    end
    object Label_Japan1P_SN: TLabel
      Left = 112
      Top = 120
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Japan1P_MN_Cap: TLabel
      Left = 8
      Top = 140
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Model Name'
    end
    object Label_Japan1P_MN: TLabel
      Left = 112
      Top = 140
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    // formrows end Group_JapanVersion
  end
  object Group_StringCurrentSetting: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14450
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_StringCurrentSetting: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_StringCurrentSetting: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'String Current Setting'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_RippleControl: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 14450
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_RippleControl: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_RippleControl: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Ripple Control'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_CaptionRippleBandWidth: TLabel
      Left = 8
      Top = 42
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Bandwidth'
    end
    object Label_RippleBandWidth: TLabel
      Left = 92
      Top = 42
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_RippleBandWidth: TComboBox
      Left = 170
      Top = 39
      Width = 90
      Height = 20
      Style = csDropDown
      Items.Strings = (
        'OFF'
        '485Hz'
        '725Hz'
        '1025Hz')
    end
    object Label_CaptionRippleGain: TLabel
      Left = 8
      Top = 68
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Gain'
    end
    object Label_RippleGain: TLabel
      Left = 92
      Top = 68
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_RippleGain: TEdit
      Left = 170
      Top = 65
      Width = 90
      Height = 19
    end
    object Label_CaptionRipplePhase: TLabel
      Left = 8
      Top = 94
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Phase'
    end
    object Label_RipplePhase: TLabel
      Left = 92
      Top = 94
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_RipplePhase: TEdit
      Left = 170
      Top = 91
      Width = 90
      Height = 19
    end
  end
  object Group_AcCouplingTest: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 14450
    Width = 330
    Height = 166
    Tag = 166
    object Image_Title_AcCouplingTest: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_AcCouplingTest: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'AC Coupling Test'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_AcCoupling_DcMode_Name: TLabel
      Left = 8
      Top = 42
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'DC Source Mode'
    end
    object Combo_AcCoupling_DcMode: TComboBox
      Left = 186
      Top = 40
      Width = 72
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'OFF'
        'ON')
    end
    object Label_AcCoupling_DcMode: TLabel
      Left = 262
      Top = 42
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_AcCoupling_C87152TestMode_Name: TLabel
      Left = 8
      Top = 66
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'C8715-2 Test Mode'
    end
    object Combo_AcCoupling_C87152TestMode: TComboBox
      Left = 186
      Top = 64
      Width = 72
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'OFF'
        'ON')
    end
    object Label_AcCoupling_C87152TestMode: TLabel
      Left = 262
      Top = 66
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_AcCoupling_ReleasePermanentFault_Name: TLabel
      Left = 8
      Top = 90
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Release Permanent Fault'
    end
    object Combo_AcCoupling_ReleasePermanentFault: TComboBox
      Left = 186
      Top = 88
      Width = 72
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'OFF'
        'ON')
    end
    object Label_AcCoupling_ReleasePermanentFault: TLabel
      Left = 262
      Top = 90
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanPowerRating_Name: TLabel
      Left = 8
      Top = 114
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Power Rating'
    end
    object Combo_JapanPowerRating: TComboBox
      Left = 186
      Top = 112
      Width = 72
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'VK5.1J_AC'
        'VK10.2JAC')
    end
    object Label_JapanPowerRating: TLabel
      Left = 262
      Top = 114
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_ExtCommProtectMode_Name: TLabel
      Left = 8
      Top = 138
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Ext. Comm Protection Mode'
    end
    object Combo_ExtCommProtectMode: TComboBox
      Left = 186
      Top = 136
      Width = 72
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'OFF'
        'ON')
    end
    object Label_ExtCommProtectMode: TLabel
      Left = 262
      Top = 138
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
    end
  end
  object Group_VDE4110Rescue: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14668
    Width = 330
    Height = 172
    Tag = 172
    object Image_Title_VDE4110Rescue: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_VDE4110Rescue: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'VDE4110 Rescue Mode'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox20: TGroupBox
      Left = 6
      Top = 36
      Width = 318
      Height = 130
      Caption = 'Comm Protection'
      object Label_VDE4110RescueMode_Name: TLabel
        Left = 6
        Top = 18
        Width = 100
        Height = 14
        AutoSize = False
        Caption = 'Mode:'
      end
      object Label_VDE4110RescueMode: TLabel
        Left = 110
        Top = 18
        Width = 200
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_VDE4110RescueDisConnectTime_Name: TLabel
        Left = 6
        Top = 40
        Width = 100
        Height = 14
        AutoSize = False
        Caption = 'Max. Idle Time'
      end
      object Label_VDE4110RescueDisConnectTime: TLabel
        Left = 110
        Top = 40
        Width = 200
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_VDE4110RescueP_Name: TLabel
        Left = 6
        Top = 62
        Width = 100
        Height = 14
        AutoSize = False
        Caption = 'P(%):'
      end
      object Label_VDE4110RescueP: TLabel
        Left = 110
        Top = 62
        Width = 200
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_VDE4110RescueQ_Name: TLabel
        Left = 6
        Top = 84
        Width = 100
        Height = 14
        AutoSize = False
        Caption = 'Q(%):'
      end
      object Label_VDE4110RescueQ: TLabel
        Left = 110
        Top = 84
        Width = 200
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_VDE4110RescueCosphi_Name: TLabel
        Left = 6
        Top = 106
        Width = 100
        Height = 14
        AutoSize = False
        Caption = 'Cosphi:'
      end
      object Label_VDE4110RescueCosphi: TLabel
        Left = 110
        Top = 106
        Width = 200
        Height = 14
        AutoSize = False
        Caption = '??'
      end
    end
  end
  object Group_Version_BTDD: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 14668
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_Version_BTDD: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Version_BTDD: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'BT Version'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Version_EV: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 14668
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_Version_EV: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Version_EV: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'EV Version'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Information_EV: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14846
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_Information_EV: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Information_EV: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'EV Information'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_AntiIslandingSetting: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 14846
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_AntiIslandingSetting: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_AntiIslandingSetting: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Anti-islanding setting'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_JapanActivePower: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 14846
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_JapanActivePower: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanActivePower: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Active Power Control'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Combo_JapanPowerManage: TComboBox
      Left = 124
      Top = 40
      Width = 80
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'OFF'
        'RATED')
    end
    object Combo_JapanActivePercentage: TComboBox
      Left = 124
      Top = 64
      Width = 80
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '0'
        '1'
        '2'
        '3'
        '4'
        '5'
        '6'
        '7'
        '8'
        '9'
        '10'
        '11'
        '12'
        '13'
        '14'
        '15'
        '16'
        '17'
        '18'
        '19'
        '20'
        '21'
        '22'
        '23'
        '24'
        '25'
        '26'
        '27'
        '28'
        '29'
        '30'
        '31'
        '32'
        '33'
        '34'
        '35'
        '36'
        '37'
        '38'
        '39'
        '40'
        '41'
        '42'
        '43'
        '44'
        '45'
        '46'
        '47'
        '48'
        '49'
        '50'
        '51'
        '52'
        '53'
        '54'
        '55'
        '56'
        '57'
        '58'
        '59'
        '60'
        '61'
        '62'
        '63'
        '64'
        '65'
        '66'
        '67'
        '68'
        '69'
        '70'
        '71'
        '72'
        '73'
        '74'
        '75'
        '76'
        '77'
        '78'
        '79'
        '80'
        '81'
        '82'
        '83'
        '84'
        '85'
        '86'
        '87'
        '88'
        '89'
        '90'
        '91'
        '92'
        '93'
        '94'
        '95'
        '96'
        '97'
        '98'
        '99'
        '100')
    end
    object Combo_JapanActiveSlope: TComboBox
      Left = 124
      Top = 88
      Width = 80
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '60'
        '120'
        '180'
        '240'
        '300'
        '360'
        '420'
        '480'
        '540'
        '600')
    end
    object Label422_Cap: TLabel
      Left = 8
      Top = 114
      Width = 112
      Height = 14
      AutoSize = False
      Caption = 'Lockout Voltage(Vac)'
    end
    object Edit5: TEdit
      Left = 124
      Top = 112
      Width = 80
      Height = 18
    end
    object Label422: TLabel
      Left = 210
      Top = 114
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    // formrows begin Group_JapanActivePower
    object Label_JapanPowerManage_Cap: TLabel
      Left = 8
      Top = 42
      Width = 112
      Height = 14
      AutoSize = False
      Caption = 'Power Management'
    end
    object Label_JapanPowerManage: TLabel
      Left = 210
      Top = 42
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_JapanActivePercentage_Cap: TLabel
      Left = 8
      Top = 66
      Width = 112
      Height = 14
      AutoSize = False
      Caption = 'Percentage'
    end
    object Label_JapanActivePercentage: TLabel
      Left = 210
      Top = 66
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_JapanActiveSlope_Cap: TLabel
      Left = 8
      Top = 90
      Width = 112
      Height = 14
      AutoSize = False
      Caption = 'Slope'
    end
    object Label_JapanActiveSlope: TLabel
      Left = 210
      Top = 90
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    // formrows end Group_JapanActivePower
  end
  object Group_CorvanaDc1: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 15104
    Width = 300
    Height = 150
    Tag = 150
    object Image_Title_CorvanaDc1: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaDc1: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'Solar Input1'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_CorvanaDc2: TPanel
    Parent = Scroll_Page1
    Left = 316
    Top = 15104
    Width = 300
    Height = 150
    Tag = 150
    object Image_Title_CorvanaDc2: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaDc2: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'Solar Input2'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_CorvanaAc1: TPanel
    Parent = Scroll_Page1
    Left = 624
    Top = 15104
    Width = 300
    Height = 150
    Tag = 150
    object Image_Title_CorvanaAc1: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaAc1: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'Solar Output1'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_CorvanaAc2: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 15262
    Width = 300
    Height = 150
    Tag = 150
    object Image_Title_CorvanaAc2: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaAc2: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'Solar Output2'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_CorvanaAc3: TPanel
    Parent = Scroll_Page1
    Left = 316
    Top = 15262
    Width = 300
    Height = 150
    Tag = 150
    object Image_Title_CorvanaAc3: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaAc3: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'Solar Output3'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
end
