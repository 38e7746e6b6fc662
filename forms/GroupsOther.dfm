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
    Left = 684
    Top = 9580
    Width = 330
    Height = 330
    Tag = 330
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
  end
  object Group_ErrorCodes: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 11660
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_ErrorCodes: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_ErrorCodes: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Error Codes'
      Font.Style = [fsBold]
      Transparent = True
    end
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
    Height = 210
    Tag = 210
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
    Height = 330
    Tag = 330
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
      Caption = 'Japan Set (3P)'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_UserSetJapan3P: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 13088
    Width = 410
    Height = 700
    Tag = 700
    object Image_Title_UserSetJapan3P: TImage
      Left = 0
      Top = 0
      Width = 409
      Height = 30
    end
    object Label_Title_UserSetJapan3P: TLabel
      Left = 6
      Top = 8
      Width = 398
      Height = 14
      AutoSize = False
      Caption = 'User Setting (Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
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
    Height = 170
    Tag = 170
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
      Caption = 'Version (Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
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
  end
  object Group_AcCouplingTest: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 14450
    Width = 330
    Height = 130
    Tag = 130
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
  end
  object Group_VDE4110Rescue: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14668
    Width = 330
    Height = 150
    Tag = 150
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
