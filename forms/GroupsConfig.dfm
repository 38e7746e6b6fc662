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
    object Label_Country: TLabel
      Left = 6
      Top = 36
      Width = 318
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_Country: TComboBox
      Left = 6
      Top = 54
      Width = 200
      Height = 20
      Style = csDropDownList
    end
    object Button3: TButton
      Left = 212
      Top = 54
      Width = 70
      Height = 20
      Caption = 'Refresh'
      Visible = False
    end
    object Label_ShowLang: TLabel
      Left = 6
      Top = 82
      Width = 80
      Height = 14
      AutoSize = False
      Tag = 1
      Caption = 'Language'
    end
    object Label_LanguageSelect: TLabel
      Left = 90
      Top = 82
      Width = 60
      Height = 14
      AutoSize = False
      Tag = 1
      Caption = 'Select'
    end
    object Combo_LanguageSelect: TComboBox
      Left = 156
      Top = 80
      Width = 120
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'English'
        'German'
        'French'
        'Italian'
        'Spanish'
        'Nederlands')
    end
    object Label_CaptionReclosure: TLabel
      Left = 6
      Top = 108
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Reclosure:'
    end
    object Label_ReclosureSet: TLabel
      Left = 90
      Top = 108
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_ReclosureSet: TEdit
      Left = 156
      Top = 106
      Width = 80
      Height = 20
    end
    object Label_CaptionInverterID: TLabel
      Left = 6
      Top = 132
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Inverter ID:'
    end
    object Label_InverterID: TLabel
      Left = 90
      Top = 132
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_InverterID: TEdit
      Left = 156
      Top = 130
      Width = 80
      Height = 20
    end
    object Label_CaptionBaudrate: TLabel
      Left = 6
      Top = 156
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Baud rate:'
    end
    object Label_Baudrate: TLabel
      Left = 90
      Top = 156
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_Baudrate: TComboBox
      Left = 156
      Top = 154
      Width = 80
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '9600'
        '19200'
        '38400')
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
    object Label71: TLabel
      Left = 6
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U High Off:'
    end
    object Label78: TLabel
      Left = 6
      Top = 62
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U High Off Time:'
    end
    object Label82: TLabel
      Left = 6
      Top = 84
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U High On:'
    end
    object Label87: TLabel
      Left = 6
      Top = 106
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U High Off Slow:'
    end
    object Label90: TLabel
      Left = 6
      Top = 128
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U High Off Slow Time:'
    end
    object Label92: TLabel
      Left = 6
      Top = 150
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U High On Slow:'
    end
    object Label94: TLabel
      Left = 6
      Top = 172
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U Low Off:'
    end
    object Label95: TLabel
      Left = 6
      Top = 194
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U Low Off Time:'
    end
    object Label96: TLabel
      Left = 6
      Top = 216
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U Low On:'
    end
    object Label97: TLabel
      Left = 6
      Top = 238
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U Low Off Slow:'
    end
    object Label98: TLabel
      Left = 6
      Top = 260
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U Low Off Slow Time:'
    end
    object Label99: TLabel
      Left = 6
      Top = 282
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U Low On Slow:'
    end
    object Label594: TLabel
      Left = 6
      Top = 304
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U Low Off Slow 2:'
    end
    object Label601: TLabel
      Left = 6
      Top = 326
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U Low Off Slow Time 2:'
    end
    object Label603: TLabel
      Left = 6
      Top = 348
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'U Low On Slow 2:'
    end
    object GroupBox39: TGroupBox
      Left = 255
      Top = 36
      Width = 260
      Height = 90
      Caption = ''
      object Label_UHighOffSlow2_Name: TLabel
        Left = 6
        Top = 14
        Width = 150
        Height = 14
        AutoSize = False
        Tag = 1
        Caption = 'U High Off Slow 2:'
      end
      object Label_UHighOffSlowTime2_Name: TLabel
        Left = 6
        Top = 36
        Width = 150
        Height = 14
        AutoSize = False
        Tag = 1
        Caption = 'U High Off Slow Time 2:'
      end
      object Label_UHighOnSlow2_Name: TLabel
        Left = 6
        Top = 58
        Width = 150
        Height = 14
        AutoSize = False
        Tag = 1
        Caption = 'U High On Slow 2:'
      end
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
    object Label76: TLabel
      Left = 6
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F High Off:'
    end
    object Label80: TLabel
      Left = 6
      Top = 62
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F High Off Time:'
    end
    object Label85: TLabel
      Left = 6
      Top = 84
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F High On:'
    end
    object Label103: TLabel
      Left = 6
      Top = 106
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F High Off Slow:'
    end
    object Label113: TLabel
      Left = 6
      Top = 128
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F High Off Slow Time:'
    end
    object Label114: TLabel
      Left = 6
      Top = 150
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F High On Slow:'
    end
    object Label100: TLabel
      Left = 6
      Top = 172
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F Low Off:'
    end
    object Label101: TLabel
      Left = 6
      Top = 194
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F Low Off Time:'
    end
    object Label102: TLabel
      Left = 6
      Top = 216
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F Low On:'
    end
    object Label108: TLabel
      Left = 6
      Top = 238
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F Low Off Slow:'
    end
    object Label111: TLabel
      Left = 6
      Top = 260
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F Low Off Slow Time:'
    end
    object Label116: TLabel
      Left = 6
      Top = 282
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'F Low On Slow:'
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
    object Group_FanInt: TGroupBox
      Left = 6
      Top = 32
      Width = 265
      Height = 56
      Caption = 'Internal'
      object Label_FanInt00: TLabel
        Left = 10
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F00'
      end
      object Label_FanInt01: TLabel
        Left = 40
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F01'
      end
      object Label_FanInt02: TLabel
        Left = 70
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F02'
      end
      object Label_FanInt03: TLabel
        Left = 100
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F03'
      end
      object Label_FanInt04: TLabel
        Left = 10
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F04'
      end
      object Label_FanInt05: TLabel
        Left = 40
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F05'
      end
      object Label_FanInt06: TLabel
        Left = 70
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F06'
      end
      object Label_FanInt07: TLabel
        Left = 100
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F07'
      end
      object Label_FanInt08: TLabel
        Left = 10
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F08'
      end
      object Label_FanInt09: TLabel
        Left = 40
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F09'
      end
      object Label_FanInt10: TLabel
        Left = 70
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F10'
      end
      object Label_FanInt11: TLabel
        Left = 100
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F11'
      end
      object Label_FanInt12: TLabel
        Left = 10
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F12'
      end
      object Label_FanInt13: TLabel
        Left = 40
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F13'
      end
      object Label_FanInt14: TLabel
        Left = 70
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F14'
      end
      object Label_FanInt15: TLabel
        Left = 100
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F15'
      end
      object Label_FanInt16: TLabel
        Left = 146
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F16'
      end
      object Label_FanInt17: TLabel
        Left = 176
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F17'
      end
      object Label_FanInt18: TLabel
        Left = 206
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F18'
      end
      object Label_FanInt19: TLabel
        Left = 236
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F19'
      end
      object Label_FanInt20: TLabel
        Left = 146
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F20'
      end
      object Label_FanInt21: TLabel
        Left = 176
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F21'
      end
      object Label_FanInt22: TLabel
        Left = 206
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F22'
      end
      object Label_FanInt23: TLabel
        Left = 236
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F23'
      end
      object Label_FanInt24: TLabel
        Left = 146
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F24'
      end
      object Label_FanInt25: TLabel
        Left = 176
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F25'
      end
      object Label_FanInt26: TLabel
        Left = 206
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F26'
      end
      object Label_FanInt27: TLabel
        Left = 236
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F27'
      end
      object Label_FanInt28: TLabel
        Left = 146
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F28'
      end
      object Label_FanInt29: TLabel
        Left = 176
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F29'
      end
      object Label_FanInt30: TLabel
        Left = 206
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F30'
      end
      object Label_FanInt31: TLabel
        Left = 236
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F31'
      end
    end
    object Group_FanOut: TGroupBox
      Left = 6
      Top = 90
      Width = 265
      Height = 56
      Caption = 'External'
      object Label_FanExt00: TLabel
        Left = 10
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F00'
      end
      object Label_FanExt01: TLabel
        Left = 40
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F01'
      end
      object Label_FanExt02: TLabel
        Left = 70
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F02'
      end
      object Label_FanExt03: TLabel
        Left = 100
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F03'
      end
      object Label_FanExt04: TLabel
        Left = 10
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F04'
      end
      object Label_FanExt05: TLabel
        Left = 40
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F05'
      end
      object Label_FanExt06: TLabel
        Left = 70
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F06'
      end
      object Label_FanExt07: TLabel
        Left = 100
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F07'
      end
      object Label_FanExt08: TLabel
        Left = 10
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F08'
      end
      object Label_FanExt09: TLabel
        Left = 40
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F09'
      end
      object Label_FanExt10: TLabel
        Left = 70
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F10'
      end
      object Label_FanExt11: TLabel
        Left = 100
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F11'
      end
      object Label_FanExt12: TLabel
        Left = 10
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F12'
      end
      object Label_FanExt13: TLabel
        Left = 40
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F13'
      end
      object Label_FanExt14: TLabel
        Left = 70
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F14'
      end
      object Label_FanExt15: TLabel
        Left = 100
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F15'
      end
      object Label_FanExt16: TLabel
        Left = 146
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F16'
      end
      object Label_FanExt17: TLabel
        Left = 176
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F17'
      end
      object Label_FanExt18: TLabel
        Left = 206
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F18'
      end
      object Label_FanExt19: TLabel
        Left = 236
        Top = 14
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F19'
      end
      object Label_FanExt20: TLabel
        Left = 146
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F20'
      end
      object Label_FanExt21: TLabel
        Left = 176
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F21'
      end
      object Label_FanExt22: TLabel
        Left = 206
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F22'
      end
      object Label_FanExt23: TLabel
        Left = 236
        Top = 24
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F23'
      end
      object Label_FanExt24: TLabel
        Left = 146
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F24'
      end
      object Label_FanExt25: TLabel
        Left = 176
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F25'
      end
      object Label_FanExt26: TLabel
        Left = 206
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F26'
      end
      object Label_FanExt27: TLabel
        Left = 236
        Top = 34
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F27'
      end
      object Label_FanExt28: TLabel
        Left = 146
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F28'
      end
      object Label_FanExt29: TLabel
        Left = 176
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F29'
      end
      object Label_FanExt30: TLabel
        Left = 206
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F30'
      end
      object Label_FanExt31: TLabel
        Left = 236
        Top = 44
        Width = 28
        Height = 14
        AutoSize = False
        Caption = 'F31'
      end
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
    object Radio_3P3W: TRadioButton
      Left = 12
      Top = 44
      Width = 80
      Height = 17
      Caption = '3P3W'
    end
    object Radio_3P4W: TRadioButton
      Left = 100
      Top = 44
      Width = 80
      Height = 17
      Caption = '3P4W'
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
    object Label_CaptionEPO1: TLabel
      Left = 6
      Top = 42
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'EPO1:'
    end
    object Label_EPO1_Mode: TLabel
      Left = 50
      Top = 42
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_EPO1_Mode: TComboBox
      Left = 144
      Top = 40
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'Normal Close'
        'Normal Open')
    end
    object Label_CaptionEPO2: TLabel
      Left = 6
      Top = 72
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'EPO2:'
    end
    object Label_EPO2_Mode: TLabel
      Left = 50
      Top = 72
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_EPO2_Mode: TComboBox
      Left = 144
      Top = 70
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'Normal Close'
        'Normal Open')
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
    // formrows begin Group_DeratingRecords
    object Label_DerateRecord1: TLabel
      Left = 12
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Thermal'
    end
    object Label_DerateRecord2: TLabel
      Left = 12
      Top = 62
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'OPV'
    end
    object Label_DerateRecord3: TLabel
      Left = 12
      Top = 84
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Vin'
    end
    object Label_DerateRecord4: TLabel
      Left = 12
      Top = 106
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'OPV_Lo'
    end
    object Label_DerateRecord5: TLabel
      Left = 12
      Top = 128
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'PM'
    end
    object Label_DerateRecord6: TLabel
      Left = 12
      Top = 150
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'P(F)'
    end
    object Label_DerateRecord7: TLabel
      Left = 12
      Top = 172
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Ramp up'
    end
    object Label_DerateRecord8: TLabel
      Left = 12
      Top = 194
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Others'
    end
    // formrows end Group_DeratingRecords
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
    Height = 150
    Tag = 150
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
    // formrows begin Group_WarnEvent
    object Label_WarnEvent01: TLabel
      Left = 8
      Top = 40
      Width = 314
      Height = 14
      AutoSize = False
      Caption = ''
      Font.Color = clBlack
    end
    object Label_WarnEvent02: TLabel
      Left = 8
      Top = 60
      Width = 314
      Height = 14
      AutoSize = False
      Caption = ''
      Font.Color = clBlack
    end
    object Label_WarnEvent03: TLabel
      Left = 8
      Top = 80
      Width = 314
      Height = 14
      AutoSize = False
      Caption = ''
      Font.Color = clBlack
    end
    object Label_WarnEvent04: TLabel
      Left = 8
      Top = 100
      Width = 314
      Height = 14
      AutoSize = False
      Caption = ''
      Font.Color = clBlack
    end
    object Label_WarnEvent05: TLabel
      Left = 8
      Top = 120
      Width = 314
      Height = 14
      AutoSize = False
      Caption = ''
      Font.Color = clBlack
    end
    // formrows end Group_WarnEvent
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
    // The two pictures of a string switch; never shown here, copied where a switch is drawn.
    object Image_StringSwitchON: TImage
      Tag = 100
      Left = 8
      Top = 36
      Width = 60
      Height = 20
      Picture.FileName = 'pictures/StringSwitchON.bmp'
      Visible = False
    end
    object Image_StringSwitchOFF: TImage
      Tag = 100
      Left = 72
      Top = 36
      Width = 60
      Height = 20
      Picture.FileName = 'pictures/StringSwitchOFF.bmp'
      Visible = False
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
    Width = 400
    Height = 904
    Tag = 904
    object Image_Title_ExtendedErrorEvent: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_ExtendedErrorEvent: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'Extended Error Event'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_ExtendedErrorEvent
    object Label_EventExtendHeadTime: TLabel
      Left = 34
      Top = 34
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Time'
      Font.Style = [fsBold]
    end
    object Label_EventExtendHeadCode: TLabel
      Left = 158
      Top = 34
      Width = 236
      Height = 14
      AutoSize = False
      Caption = 'Code'
      Font.Style = [fsBold]
    end
    object Label_EventExtendNo00: TLabel
      Left = 6
      Top = 54
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '00.'
    end
    object Label_EventTimeExtend00: TLabel
      Left = 34
      Top = 54
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend00: TLabel
      Left = 158
      Top = 54
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo01: TLabel
      Left = 6
      Top = 68
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_EventTimeExtend01: TLabel
      Left = 34
      Top = 68
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend01: TLabel
      Left = 158
      Top = 68
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo02: TLabel
      Left = 6
      Top = 82
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_EventTimeExtend02: TLabel
      Left = 34
      Top = 82
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend02: TLabel
      Left = 158
      Top = 82
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo03: TLabel
      Left = 6
      Top = 96
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_EventTimeExtend03: TLabel
      Left = 34
      Top = 96
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend03: TLabel
      Left = 158
      Top = 96
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo04: TLabel
      Left = 6
      Top = 110
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_EventTimeExtend04: TLabel
      Left = 34
      Top = 110
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend04: TLabel
      Left = 158
      Top = 110
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo05: TLabel
      Left = 6
      Top = 124
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_EventTimeExtend05: TLabel
      Left = 34
      Top = 124
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend05: TLabel
      Left = 158
      Top = 124
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo06: TLabel
      Left = 6
      Top = 138
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_EventTimeExtend06: TLabel
      Left = 34
      Top = 138
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend06: TLabel
      Left = 158
      Top = 138
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo07: TLabel
      Left = 6
      Top = 152
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_EventTimeExtend07: TLabel
      Left = 34
      Top = 152
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend07: TLabel
      Left = 158
      Top = 152
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo08: TLabel
      Left = 6
      Top = 166
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_EventTimeExtend08: TLabel
      Left = 34
      Top = 166
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend08: TLabel
      Left = 158
      Top = 166
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo09: TLabel
      Left = 6
      Top = 180
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_EventTimeExtend09: TLabel
      Left = 34
      Top = 180
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend09: TLabel
      Left = 158
      Top = 180
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo10: TLabel
      Left = 6
      Top = 194
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_EventTimeExtend10: TLabel
      Left = 34
      Top = 194
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend10: TLabel
      Left = 158
      Top = 194
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo11: TLabel
      Left = 6
      Top = 208
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_EventTimeExtend11: TLabel
      Left = 34
      Top = 208
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend11: TLabel
      Left = 158
      Top = 208
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo12: TLabel
      Left = 6
      Top = 222
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_EventTimeExtend12: TLabel
      Left = 34
      Top = 222
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend12: TLabel
      Left = 158
      Top = 222
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo13: TLabel
      Left = 6
      Top = 236
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '13.'
    end
    object Label_EventTimeExtend13: TLabel
      Left = 34
      Top = 236
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend13: TLabel
      Left = 158
      Top = 236
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo14: TLabel
      Left = 6
      Top = 250
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '14.'
    end
    object Label_EventTimeExtend14: TLabel
      Left = 34
      Top = 250
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend14: TLabel
      Left = 158
      Top = 250
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo15: TLabel
      Left = 6
      Top = 264
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '15.'
    end
    object Label_EventTimeExtend15: TLabel
      Left = 34
      Top = 264
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend15: TLabel
      Left = 158
      Top = 264
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo16: TLabel
      Left = 6
      Top = 278
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '16.'
    end
    object Label_EventTimeExtend16: TLabel
      Left = 34
      Top = 278
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend16: TLabel
      Left = 158
      Top = 278
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo17: TLabel
      Left = 6
      Top = 292
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '17.'
    end
    object Label_EventTimeExtend17: TLabel
      Left = 34
      Top = 292
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend17: TLabel
      Left = 158
      Top = 292
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo18: TLabel
      Left = 6
      Top = 306
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '18.'
    end
    object Label_EventTimeExtend18: TLabel
      Left = 34
      Top = 306
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend18: TLabel
      Left = 158
      Top = 306
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo19: TLabel
      Left = 6
      Top = 320
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '19.'
    end
    object Label_EventTimeExtend19: TLabel
      Left = 34
      Top = 320
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend19: TLabel
      Left = 158
      Top = 320
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo20: TLabel
      Left = 6
      Top = 334
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '20.'
    end
    object Label_EventTimeExtend20: TLabel
      Left = 34
      Top = 334
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend20: TLabel
      Left = 158
      Top = 334
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo21: TLabel
      Left = 6
      Top = 348
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '21.'
    end
    object Label_EventTimeExtend21: TLabel
      Left = 34
      Top = 348
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend21: TLabel
      Left = 158
      Top = 348
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo22: TLabel
      Left = 6
      Top = 362
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '22.'
    end
    object Label_EventTimeExtend22: TLabel
      Left = 34
      Top = 362
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend22: TLabel
      Left = 158
      Top = 362
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo23: TLabel
      Left = 6
      Top = 376
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '23.'
    end
    object Label_EventTimeExtend23: TLabel
      Left = 34
      Top = 376
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend23: TLabel
      Left = 158
      Top = 376
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo24: TLabel
      Left = 6
      Top = 390
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '24.'
    end
    object Label_EventTimeExtend24: TLabel
      Left = 34
      Top = 390
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend24: TLabel
      Left = 158
      Top = 390
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo25: TLabel
      Left = 6
      Top = 404
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '25.'
    end
    object Label_EventTimeExtend25: TLabel
      Left = 34
      Top = 404
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend25: TLabel
      Left = 158
      Top = 404
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo26: TLabel
      Left = 6
      Top = 418
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '26.'
    end
    object Label_EventTimeExtend26: TLabel
      Left = 34
      Top = 418
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend26: TLabel
      Left = 158
      Top = 418
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo27: TLabel
      Left = 6
      Top = 432
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '27.'
    end
    object Label_EventTimeExtend27: TLabel
      Left = 34
      Top = 432
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend27: TLabel
      Left = 158
      Top = 432
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo28: TLabel
      Left = 6
      Top = 446
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '28.'
    end
    object Label_EventTimeExtend28: TLabel
      Left = 34
      Top = 446
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend28: TLabel
      Left = 158
      Top = 446
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo29: TLabel
      Left = 6
      Top = 460
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '29.'
    end
    object Label_EventTimeExtend29: TLabel
      Left = 34
      Top = 460
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend29: TLabel
      Left = 158
      Top = 460
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo30: TLabel
      Left = 6
      Top = 474
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '30.'
    end
    object Label_EventTimeExtend30: TLabel
      Left = 34
      Top = 474
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend30: TLabel
      Left = 158
      Top = 474
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo31: TLabel
      Left = 6
      Top = 488
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '31.'
    end
    object Label_EventTimeExtend31: TLabel
      Left = 34
      Top = 488
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend31: TLabel
      Left = 158
      Top = 488
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo32: TLabel
      Left = 6
      Top = 502
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '32.'
    end
    object Label_EventTimeExtend32: TLabel
      Left = 34
      Top = 502
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend32: TLabel
      Left = 158
      Top = 502
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo33: TLabel
      Left = 6
      Top = 516
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '33.'
    end
    object Label_EventTimeExtend33: TLabel
      Left = 34
      Top = 516
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend33: TLabel
      Left = 158
      Top = 516
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo34: TLabel
      Left = 6
      Top = 530
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '34.'
    end
    object Label_EventTimeExtend34: TLabel
      Left = 34
      Top = 530
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend34: TLabel
      Left = 158
      Top = 530
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo35: TLabel
      Left = 6
      Top = 544
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '35.'
    end
    object Label_EventTimeExtend35: TLabel
      Left = 34
      Top = 544
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend35: TLabel
      Left = 158
      Top = 544
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo36: TLabel
      Left = 6
      Top = 558
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '36.'
    end
    object Label_EventTimeExtend36: TLabel
      Left = 34
      Top = 558
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend36: TLabel
      Left = 158
      Top = 558
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo37: TLabel
      Left = 6
      Top = 572
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '37.'
    end
    object Label_EventTimeExtend37: TLabel
      Left = 34
      Top = 572
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend37: TLabel
      Left = 158
      Top = 572
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo38: TLabel
      Left = 6
      Top = 586
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '38.'
    end
    object Label_EventTimeExtend38: TLabel
      Left = 34
      Top = 586
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend38: TLabel
      Left = 158
      Top = 586
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo39: TLabel
      Left = 6
      Top = 600
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '39.'
    end
    object Label_EventTimeExtend39: TLabel
      Left = 34
      Top = 600
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend39: TLabel
      Left = 158
      Top = 600
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo40: TLabel
      Left = 6
      Top = 614
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '40.'
    end
    object Label_EventTimeExtend40: TLabel
      Left = 34
      Top = 614
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend40: TLabel
      Left = 158
      Top = 614
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo41: TLabel
      Left = 6
      Top = 628
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '41.'
    end
    object Label_EventTimeExtend41: TLabel
      Left = 34
      Top = 628
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend41: TLabel
      Left = 158
      Top = 628
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo42: TLabel
      Left = 6
      Top = 642
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '42.'
    end
    object Label_EventTimeExtend42: TLabel
      Left = 34
      Top = 642
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend42: TLabel
      Left = 158
      Top = 642
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo43: TLabel
      Left = 6
      Top = 656
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '43.'
    end
    object Label_EventTimeExtend43: TLabel
      Left = 34
      Top = 656
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend43: TLabel
      Left = 158
      Top = 656
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo44: TLabel
      Left = 6
      Top = 670
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '44.'
    end
    object Label_EventTimeExtend44: TLabel
      Left = 34
      Top = 670
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend44: TLabel
      Left = 158
      Top = 670
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo45: TLabel
      Left = 6
      Top = 684
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '45.'
    end
    object Label_EventTimeExtend45: TLabel
      Left = 34
      Top = 684
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend45: TLabel
      Left = 158
      Top = 684
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo46: TLabel
      Left = 6
      Top = 698
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '46.'
    end
    object Label_EventTimeExtend46: TLabel
      Left = 34
      Top = 698
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend46: TLabel
      Left = 158
      Top = 698
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo47: TLabel
      Left = 6
      Top = 712
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '47.'
    end
    object Label_EventTimeExtend47: TLabel
      Left = 34
      Top = 712
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend47: TLabel
      Left = 158
      Top = 712
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo48: TLabel
      Left = 6
      Top = 726
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '48.'
    end
    object Label_EventTimeExtend48: TLabel
      Left = 34
      Top = 726
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend48: TLabel
      Left = 158
      Top = 726
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo49: TLabel
      Left = 6
      Top = 740
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '49.'
    end
    object Label_EventTimeExtend49: TLabel
      Left = 34
      Top = 740
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend49: TLabel
      Left = 158
      Top = 740
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo50: TLabel
      Left = 6
      Top = 754
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '50.'
    end
    object Label_EventTimeExtend50: TLabel
      Left = 34
      Top = 754
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend50: TLabel
      Left = 158
      Top = 754
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo51: TLabel
      Left = 6
      Top = 768
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '51.'
    end
    object Label_EventTimeExtend51: TLabel
      Left = 34
      Top = 768
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend51: TLabel
      Left = 158
      Top = 768
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo52: TLabel
      Left = 6
      Top = 782
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '52.'
    end
    object Label_EventTimeExtend52: TLabel
      Left = 34
      Top = 782
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend52: TLabel
      Left = 158
      Top = 782
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo53: TLabel
      Left = 6
      Top = 796
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '53.'
    end
    object Label_EventTimeExtend53: TLabel
      Left = 34
      Top = 796
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend53: TLabel
      Left = 158
      Top = 796
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo54: TLabel
      Left = 6
      Top = 810
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '54.'
    end
    object Label_EventTimeExtend54: TLabel
      Left = 34
      Top = 810
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend54: TLabel
      Left = 158
      Top = 810
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo55: TLabel
      Left = 6
      Top = 824
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '55.'
    end
    object Label_EventTimeExtend55: TLabel
      Left = 34
      Top = 824
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend55: TLabel
      Left = 158
      Top = 824
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo56: TLabel
      Left = 6
      Top = 838
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '56.'
    end
    object Label_EventTimeExtend56: TLabel
      Left = 34
      Top = 838
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend56: TLabel
      Left = 158
      Top = 838
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo57: TLabel
      Left = 6
      Top = 852
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '57.'
    end
    object Label_EventTimeExtend57: TLabel
      Left = 34
      Top = 852
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend57: TLabel
      Left = 158
      Top = 852
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo58: TLabel
      Left = 6
      Top = 866
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '58.'
    end
    object Label_EventTimeExtend58: TLabel
      Left = 34
      Top = 866
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend58: TLabel
      Left = 158
      Top = 866
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtendNo59: TLabel
      Left = 6
      Top = 880
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '59.'
    end
    object Label_EventTimeExtend59: TLabel
      Left = 34
      Top = 880
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventExtend59: TLabel
      Left = 158
      Top = 880
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_ExtendedErrorEvent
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
