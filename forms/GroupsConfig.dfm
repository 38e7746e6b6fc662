// Group panels of the configuration pages: settings, events, derating records and the PV array.
// Each holds its full height in Tag; start-up collapses and hides them, the page layouts place them.
object Form_Main: TForm_Main
  object Group_Country: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 2864
    Width = 330
    Height = 190
    Tag = 190
    object Image_Title_Country: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Country: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Country'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_UacProtection: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 3062
    Width = 520
    Height = 400
    Tag = 400
    object Image_Title_UacProtection: TImage
      Left = 0
      Top = 0
      Width = 519
      Height = 30
    end
    object Label_UacProtection: TLabel
      Left = 6
      Top = 8
      Width = 508
      Height = 14
      AutoSize = False
      Caption = 'Uac Protection'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_FreqProtection: TPanel
    Parent = Scroll_Page1
    Left = 536
    Top = 3062
    Width = 330
    Height = 330
    Tag = 330
    object Image_Title_FreqProtection: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_FreqProtection: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Freq. Protection'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_FanTest: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 3470
    Width = 250
    Height = 150
    Tag = 150
    object Image_Title_FanTest: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_FanTest: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Fan Test'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_FanFail: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 3470
    Width = 280
    Height = 150
    Tag = 150
    object Image_Title_FanFail: TImage
      Left = 0
      Top = 0
      Width = 279
      Height = 30
    end
    object Label_FanFailTitle: TLabel
      Left = 6
      Top = 8
      Width = 268
      Height = 14
      AutoSize = False
      Caption = 'Fan Fail'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_CommProtection: TPanel
    Parent = Scroll_Page1
    Left = 554
    Top = 3470
    Width = 330
    Height = 130
    Tag = 130
    object Image_Title_CommProtection: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_CommProtection: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Comm Protection'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_AcTerminal: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 3628
    Width = 330
    Height = 130
    Tag = 130
    object Image_Title_AcTerminal: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_AcTerminal: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'AC Terminal'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_Islanding: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 3628
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_Islanding: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Islanding: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Islanding'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_AntiIsland: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 3628
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_AntiIsland: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_AntiIsland: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Anti-Islanding'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_EPO: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 3786
    Width = 250
    Height = 110
    Tag = 110
    object Image_Title_EPO: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_EPO: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'EPO'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_DeratingRecords: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 3786
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecords: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecords: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Records'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_ARCTest: TPanel
    Parent = Scroll_Page1
    Left = 604
    Top = 3786
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_ARCTest: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_ARCTest: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'ARC'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_WarnEvent: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 4044
    Width = 330
    Height = 330
    Tag = 330
    object Image_Title_WarnEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_WarnEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Warning Event'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_NightMode: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 4044
    Width = 250
    Height = 110
    Tag = 110
    object Image_Title_NightMode: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_NightMode: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Night Mode (Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_MaxApparentPowerN270KQ: TPanel
    Parent = Scroll_Page1
    Left = 604
    Top = 4044
    Width = 330
    Height = 110
    Tag = 110
    object Image_Title_MaxApparentPowerN270KQ: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_MaxApparentPowerN270KQ: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Max. Apparent Power Setting'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_InvRelayTimes: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 4382
    Width = 330
    Height = 110
    Tag = 110
    object Image_Title_InvRelayTimes: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_InvRelayTimes: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Inverter Relay Times'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_RapidShutdown: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 4382
    Width = 250
    Height = 110
    Tag = 110
    object Image_Title_RapidShutdown: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_RapidShutdown: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Rapid Shut-down'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_DeratingRecordsPM: TPanel
    Parent = Scroll_Page1
    Left = 604
    Top = 4382
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsPM: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsPM: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Record - PM'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_DeratingRecordsPF: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 4640
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsPF: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsPF: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Record - PF'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_DeratingRecordsRampUp: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 4640
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsRampUp: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsRampUp: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Record - Ramp Up'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_DeratingRecordsOthers: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 4640
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsOthers: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsOthers: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Record - Others'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_PVArrayWiring: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 4898
    Width = 260
    Height = 330
    Tag = 330
    object Image_Title_PVArrayWiring: TImage
      Left = 0
      Top = 0
      Width = 259
      Height = 30
    end
    object Label_PvArrayTitle: TLabel
      Left = 6
      Top = 8
      Width = 248
      Height = 14
      AutoSize = False
      Caption = 'PV Array Wiring'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_PVArrayDisplay: TPanel
    Parent = Scroll_Page1
    Left = 276
    Top = 4898
    Width = 250
    Height = 250
    Tag = 250
    object Image_Title_PVArrayDisplay: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_PvArrayDisplay: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'PV Array Display'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_WifiFunction: TPanel
    Parent = Scroll_Page1
    Left = 534
    Top = 4898
    Width = 330
    Height = 130
    Tag = 130
    object Image_Title_WifiFunction: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_WifiFunction: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'WiFi Function'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_StringNumSet: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 5236
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_StringNumSet: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_StringNumSet: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'String Number Setting'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_ExtendedErrorEvent: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 5236
    Width = 330
    Height = 330
    Tag = 330
    object Image_Title_ExtendedErrorEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_ExtendedErrorEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Extended Error Event'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_FanOperate: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 5236
    Width = 250
    Height = 110
    Tag = 110
    object Image_Title_FanOperate: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_FanOperate: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Fan Operation'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
end
