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
      Hint = 'When changing country setting, previously made settings will automatically return to default values.'
      ShowHint = True
      OnChange = Combo_CountryChange
    end
    object Button3: TButton
      Left = 212
      Top = 54
      Width = 70
      Height = 20
      Caption = 'Refresh'
      Visible = False
      OnClick = Btn_RefreshLogicIDClick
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
      OnChange = Combo_LanguageSelectChange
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
      OnKeyDown = Edit_ReclosureSetKeyDown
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
      OnKeyDown = Edit_InverterIDKeyDown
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
      OnChange = Combo_BaudrateChange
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
    // The high side of the second slow stage: each name above its value and entry edit.
    object GroupBox39: TGroupBox
      Left = 316
      Top = 36
      Width = 198
      Height = 150
      Caption = ''
      object Label_UHighOffSlow2_Name: TLabel
        Left = 6
        Top = 14
        Width = 186
        Height = 14
        AutoSize = False
        Tag = 1
        Caption = 'U High Off Slow 2:'
      end
      object Label_UHighOffSlowTime2_Name: TLabel
        Left = 6
        Top = 58
        Width = 186
        Height = 14
        AutoSize = False
        Tag = 1
        Caption = 'U High Off Slow Time 2:'
      end
      object Label_UHighOnSlow2_Name: TLabel
        Left = 6
        Top = 102
        Width = 186
        Height = 14
        AutoSize = False
        Tag = 1
        Caption = 'U High On Slow 2:'
      end
      object Label_UHighOFFSlow2: TLabel
        Left = 6
        Top = 36
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_UHighOFFSlow2: TEdit
        Left = 102
        Top = 33
        Width = 60
        Height = 21
        OnKeyDown = Edit_UHighOFFSlow2KeyDown
      end
      object Label_UHighOFFSlowTime2: TLabel
        Left = 6
        Top = 80
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_UHighOFFSlowTime2: TEdit
        Left = 102
        Top = 77
        Width = 60
        Height = 21
        OnKeyDown = Edit_UHighOFFSlowTime2KeyDown
      end
      object Label_UHighONSlow2: TLabel
        Left = 6
        Top = 124
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_UHighONSlow2: TEdit
        Left = 102
        Top = 121
        Width = 60
        Height = 21
        OnKeyDown = Edit_UHighONSlow2KeyDown
      end
    end
    // formrows begin Group_UacProtection
    object Label_UHighOFF: TLabel
      Left = 158
      Top = 40
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_UHighOFF: TEdit
      Left = 252
      Top = 37
      Width = 60
      Height = 21
      OnKeyDown = Edit_UHighOFFKeyDown
    end
    object Label_UHighOFFTime: TLabel
      Left = 158
      Top = 62
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_UHighOFFTime: TEdit
      Left = 252
      Top = 59
      Width = 60
      Height = 21
      OnKeyDown = Edit_UHighOFFTimeKeyDown
    end
    object Label_UHighON: TLabel
      Left = 158
      Top = 84
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_UHighON: TEdit
      Left = 252
      Top = 81
      Width = 60
      Height = 21
      OnKeyDown = Edit_UHighONKeyDown
    end
    object Label_UHighOFFSlow: TLabel
      Left = 158
      Top = 106
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_UHighOFFSlow: TEdit
      Left = 252
      Top = 103
      Width = 60
      Height = 21
      OnKeyDown = Edit_UHighOFFSlowKeyDown
    end
    object Label_UHighOFFSlowTime: TLabel
      Left = 158
      Top = 128
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_UHighOFFSlowTime: TEdit
      Left = 252
      Top = 125
      Width = 60
      Height = 21
      OnKeyDown = Edit_UHighOFFSlowTimeKeyDown
    end
    object Label_UHighONSlow: TLabel
      Left = 158
      Top = 150
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_UHighONSlow: TEdit
      Left = 252
      Top = 147
      Width = 60
      Height = 21
      OnKeyDown = Edit_UHighONSlowKeyDown
    end
    object Label_ULowOFF: TLabel
      Left = 158
      Top = 172
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_ULowOFF: TEdit
      Left = 252
      Top = 169
      Width = 60
      Height = 21
      OnKeyDown = Edit_ULowOFFKeyDown
    end
    object Label_ULowOFFTime: TLabel
      Left = 158
      Top = 194
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_ULowOFFTime: TEdit
      Left = 252
      Top = 191
      Width = 60
      Height = 21
      OnKeyDown = Edit_ULowOFFTimeKeyDown
    end
    object Label_ULowON: TLabel
      Left = 158
      Top = 216
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_ULowON: TEdit
      Left = 252
      Top = 213
      Width = 60
      Height = 21
      OnKeyDown = Edit_ULowONKeyDown
    end
    object Label_ULowOFFSlow: TLabel
      Left = 158
      Top = 238
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_ULowOFFSlow: TEdit
      Left = 252
      Top = 235
      Width = 60
      Height = 21
      OnKeyDown = Edit_ULowOFFSlowKeyDown
    end
    object Label_ULowOFFSlowTime: TLabel
      Left = 158
      Top = 260
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_ULowOFFSlowTime: TEdit
      Left = 252
      Top = 257
      Width = 60
      Height = 21
      OnKeyDown = Edit_ULowOFFSlowTimeKeyDown
    end
    object Label_ULowONSlow: TLabel
      Left = 158
      Top = 282
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_ULowONSlow: TEdit
      Left = 252
      Top = 279
      Width = 60
      Height = 21
      OnKeyDown = Edit_ULowONSlowKeyDown
    end
    object Label_ULowOFFSlow2: TLabel
      Left = 158
      Top = 304
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_ULowOFFSlow2: TEdit
      Left = 252
      Top = 301
      Width = 60
      Height = 21
      OnKeyDown = Edit_ULowOFFSlow2KeyDown
    end
    object Label_ULowOFFSlowTime2: TLabel
      Left = 158
      Top = 326
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_ULowOFFSlowTime2: TEdit
      Left = 252
      Top = 323
      Width = 60
      Height = 21
      OnKeyDown = Edit_ULowOFFSlowTime2KeyDown
    end
    object Label_ULowONSlow2: TLabel
      Left = 158
      Top = 348
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_ULowONSlow2: TEdit
      Left = 252
      Top = 345
      Width = 60
      Height = 21
      OnKeyDown = Edit_ULowONSlow2KeyDown
    end
    // formrows end Group_UacProtection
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
    // formrows begin Group_FreqProtection
    object Label_FHighOFF: TLabel
      Left = 158
      Top = 40
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FHighOFF: TEdit
      Left = 252
      Top = 37
      Width = 60
      Height = 21
      OnKeyDown = Edit_FHighOFFKeyDown
    end
    object Label_FHighOFFTime: TLabel
      Left = 158
      Top = 62
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FHighOFFTime: TEdit
      Left = 252
      Top = 59
      Width = 60
      Height = 21
      OnKeyDown = Edit_FHighOFFTimeKeyDown
    end
    object Label_FHighON: TLabel
      Left = 158
      Top = 84
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FHighON: TEdit
      Left = 252
      Top = 81
      Width = 60
      Height = 21
      OnKeyDown = Edit_FHighONKeyDown
    end
    object Label_FHighOFFSlow: TLabel
      Left = 158
      Top = 106
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FHighOFFSlow: TEdit
      Left = 252
      Top = 103
      Width = 60
      Height = 21
      OnKeyDown = Edit_FHighOFFSlowKeyDown
    end
    object Label_FHighOFFSlowTime: TLabel
      Left = 158
      Top = 128
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FHighOFFSlowTime: TEdit
      Left = 252
      Top = 125
      Width = 60
      Height = 21
      OnKeyDown = Edit_FHighOFFSlowTimeKeyDown
    end
    object Label_FHighONSlow: TLabel
      Left = 158
      Top = 150
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FHighONSlow: TEdit
      Left = 252
      Top = 147
      Width = 60
      Height = 21
      OnKeyDown = Edit_FHighONSlowKeyDown
    end
    object Label_FLowOFF: TLabel
      Left = 158
      Top = 172
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FLowOFF: TEdit
      Left = 252
      Top = 169
      Width = 60
      Height = 21
      OnKeyDown = Edit_FLowOFFKeyDown
    end
    object Label_FLowOFFTime: TLabel
      Left = 158
      Top = 194
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FLowOFFTime: TEdit
      Left = 252
      Top = 191
      Width = 60
      Height = 21
      OnKeyDown = Edit_FLowOFFTimeKeyDown
    end
    object Label_FLowON: TLabel
      Left = 158
      Top = 216
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FLowON: TEdit
      Left = 252
      Top = 213
      Width = 60
      Height = 21
      OnKeyDown = Edit_FLowONKeyDown
    end
    object Label_FLowOFFSlow: TLabel
      Left = 158
      Top = 238
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FLowOFFSlow: TEdit
      Left = 252
      Top = 235
      Width = 60
      Height = 21
      OnKeyDown = Edit_FLowOFFSlowKeyDown
    end
    object Label_FLowOFFSlowTime: TLabel
      Left = 158
      Top = 260
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FLowOFFSlowTime: TEdit
      Left = 252
      Top = 257
      Width = 60
      Height = 21
      OnKeyDown = Edit_FLowOFFSlowTimeKeyDown
    end
    object Label_FLowONSlow: TLabel
      Left = 158
      Top = 282
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FLowONSlow: TEdit
      Left = 252
      Top = 279
      Width = 60
      Height = 21
      OnKeyDown = Edit_FLowONSlowKeyDown
    end
    // formrows end Group_FreqProtection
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
    object Label_CaptionFanMode: TLabel
      Left = 8
      Top = 42
      Width = 50
      Height = 14
      AutoSize = False
      Caption = 'Mode'
    end
    object Radio_FanON: TRadioButton
      OnMouseDown = Radio_FanONMouseDown
      Left = 60
      Top = 40
      Width = 60
      Height = 17
      Caption = 'ON'
    end
    object Radio_FanOFF: TRadioButton
      OnMouseDown = Radio_FanOFFMouseDown
      Left = 124
      Top = 40
      Width = 60
      Height = 17
      Caption = 'OFF'
    end
    object Label_CaptionFanDuty: TLabel
      Left = 8
      Top = 70
      Width = 50
      Height = 14
      AutoSize = False
      Caption = 'Duty'
    end
    object Label_FanDuty: TLabel
      Left = 60
      Top = 70
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_FanDuty: TEdit
      OnKeyDown = Edit_FanDutyKeyDown
      Left = 124
      Top = 67
      Width = 60
      Height = 19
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
    object Radio_CommProtectionON: TRadioButton
      Left = 12
      Top = 42
      Width = 60
      Height = 17
      Caption = 'ON'
      OnMouseDown = Radio_CommProtectionONMouseDown
    end
    object Radio_CommProtectionOFF: TRadioButton
      Left = 90
      Top = 42
      Width = 60
      Height = 17
      Caption = 'OFF'
      OnMouseDown = Radio_CommProtectionOFFMouseDown
    end
    object Label_CommProDisTime_Name: TLabel
      Left = 6
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Disconnection time'
    end
    object Label_CommProDisTime: TLabel
      Left = 158
      Top = 72
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_CommProDisTime: TEdit
      Left = 252
      Top = 69
      Width = 60
      Height = 21
      OnKeyDown = Edit_CommProDisTimeKeyDown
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
      OnMouseDown = Radio_3P3WMouseDown
    end
    object Radio_3P4W: TRadioButton
      Left = 100
      Top = 44
      Width = 80
      Height = 17
      Caption = '3P4W'
      OnMouseDown = Radio_3P4WMouseDown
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
    object Label_IslandingMode_Cap: TLabel
      Left = 8
      Top = 42
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Mode'
    end
    object Combo_IslandingMode: TComboBox
      OnChange = Combo_IslandingModeChange
      Left = 108
      Top = 40
      Width = 80
      Height = 20
      Items.Strings = (
        'OFF'
        'ON')
    end
    object Label_IslandingMode: TLabel
      Left = 194
      Top = 42
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_IslandingActiveSlope_Cap: TLabel
      Left = 4
      Top = 68
      Width = 102
      Height = 14
      AutoSize = False
      Caption = 'Active Power Slope'
    end
    object Edit3: TEdit
      OnKeyDown = Edit3KeyDown
      Left = 108
      Top = 66
      Width = 80
      Height = 18
    end
    object Label_IslandingActiveSlope: TLabel
      Left = 194
      Top = 68
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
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
    object Label_AntiIslandMode_Cap: TLabel
      Left = 8
      Top = 42
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Mode (Japan)'
    end
    object Combo_AntiIslandMode: TComboBox
      OnChange = Combo_AntiIslandModeChange
      Left = 108
      Top = 40
      Width = 80
      Height = 20
      Items.Strings = (
        'OFF'
        'ON')
    end
    object Label_AntiIslandMode: TLabel
      Left = 194
      Top = 42
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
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
      OnChange = Combo_EPO1_ModeChange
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
      OnChange = Combo_EPO2_ModeChange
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
    object Radio_ARC_Enable: TRadioButton
      OnMouseDown = Radio_ARC_EnableMouseDown
      Left = 8
      Top = 40
      Width = 80
      Height = 17
      Caption = 'Enable'
    end
    object Radio_ARC_Disable: TRadioButton
      OnMouseDown = Radio_ARC_DisableMouseDown
      Left = 96
      Top = 40
      Width = 80
      Height = 17
      Caption = 'Disable'
    end
    object Label_ARC_FaultStatus_Cap: TLabel
      Left = 8
      Top = 70
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Fault Status'
    end
    object Label_ARC_FaultStatus: TLabel
      Left = 108
      Top = 70
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Btn_ARC_Unlock: TButton
      OnClick = Btn_ARC_UnlockClick
      Left = 8
      Top = 96
      Width = 88
      Height = 24
      Caption = 'Unlock'
    end
    object Btn_ARC_SelfTest: TButton
      OnClick = Btn_ARC_SelfTestClick
      Left = 104
      Top = 96
      Width = 88
      Height = 24
      Caption = 'Self-Test'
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
      Caption = 'Night Mode(JP)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Radio_NightModeON: TRadioButton
      Left = 12
      Top = 44
      Width = 80
      Height = 17
      Caption = 'Enable'
      OnMouseDown = Radio_NightModeONMouseDown
    end
    object Radio_NightModeOFF: TRadioButton
      Left = 100
      Top = 44
      Width = 80
      Height = 17
      Caption = 'Disable'
      OnMouseDown = Radio_NightModeOFFMouseDown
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
    object Combo_MaxApparentPowerN270KQ: TComboBox
      Left = 8
      Top = 40
      Width = 156
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '125KW/140KVA/135.0A'
        '125KW/132KVA/127.5A'
        '125KW/125KVA/120.0A')
      OnChange = Combo_MaxApparentPowerN270KQChange
    end
    object Label_MaxApparentPowerN270KQ: TLabel
      Left = 170
      Top = 42
      Width = 154
      Height = 14
      AutoSize = False
      Caption = '??'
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
    // formrows begin Group_InvRelayTimes
    object Label_TimesCapDCRelayP1: TLabel
      Left = 8
      Top = 34
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DC Relay P1 Times:'
    end
    object Label_TimesDCRelayP1: TLabel
      Left = 162
      Top = 34
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TimesCapDCRelayN1: TLabel
      Left = 8
      Top = 49
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DC Relay N1 Times:'
    end
    object Label_TimesDCRelayN1: TLabel
      Left = 162
      Top = 49
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TimesCapDCRelayP2: TLabel
      Left = 8
      Top = 64
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DC Relay P2 Times:'
    end
    object Label_TimesDCRelayP2: TLabel
      Left = 162
      Top = 64
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TimesCapDCRelayN2: TLabel
      Left = 8
      Top = 79
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DC Relay N2 Times:'
    end
    object Label_TimesDCRelayN2: TLabel
      Left = 162
      Top = 79
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TimesCapACRelay: TLabel
      Left = 8
      Top = 94
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'AC Relay Times:'
    end
    object Label_TimesACRelay: TLabel
      Left = 162
      Top = 94
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_InvRelayTimes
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
    object Radio_RapidShutdownON: TRadioButton
      OnMouseDown = Radio_RapidShutdownONMouseDown
      Left = 12
      Top = 44
      Width = 80
      Height = 17
      Caption = 'ON'
    end
    object Radio_RapidShutdownOFF: TRadioButton
      OnMouseDown = Radio_RapidShutdownOFFMouseDown
      Left = 100
      Top = 44
      Width = 80
      Height = 17
      Caption = 'OFF'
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
      Caption = 'Derating Records for PM'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DeratingRecordsPM
    object Label_RecordsPMHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Start Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsPMHeadAddUp: TLabel
      Left = 200
      Top = 38
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Add up Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsPMNo01: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_RecordsPMStart01: TLabel
      Left = 40
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp01: TLabel
      Left = 200
      Top = 56
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo02: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_RecordsPMStart02: TLabel
      Left = 40
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp02: TLabel
      Left = 200
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo03: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_RecordsPMStart03: TLabel
      Left = 40
      Top = 88
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp03: TLabel
      Left = 200
      Top = 88
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo04: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_RecordsPMStart04: TLabel
      Left = 40
      Top = 104
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp04: TLabel
      Left = 200
      Top = 104
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo05: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_RecordsPMStart05: TLabel
      Left = 40
      Top = 120
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp05: TLabel
      Left = 200
      Top = 120
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo06: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_RecordsPMStart06: TLabel
      Left = 40
      Top = 136
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp06: TLabel
      Left = 200
      Top = 136
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo07: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_RecordsPMStart07: TLabel
      Left = 40
      Top = 152
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp07: TLabel
      Left = 200
      Top = 152
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo08: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_RecordsPMStart08: TLabel
      Left = 40
      Top = 168
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp08: TLabel
      Left = 200
      Top = 168
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo09: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_RecordsPMStart09: TLabel
      Left = 40
      Top = 184
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp09: TLabel
      Left = 200
      Top = 184
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo10: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_RecordsPMStart10: TLabel
      Left = 40
      Top = 200
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp10: TLabel
      Left = 200
      Top = 200
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo11: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_RecordsPMStart11: TLabel
      Left = 40
      Top = 216
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp11: TLabel
      Left = 200
      Top = 216
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMNo12: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_RecordsPMStart12: TLabel
      Left = 40
      Top = 232
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPMAddUp12: TLabel
      Left = 200
      Top = 232
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_DeratingRecordsPM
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
      Caption = 'Derating Records for PF'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DeratingRecordsPF
    object Label_RecordsPFHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Start Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsPFHeadAddUp: TLabel
      Left = 200
      Top = 38
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Add up Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsPFNo01: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_RecordsPFStart01: TLabel
      Left = 40
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp01: TLabel
      Left = 200
      Top = 56
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo02: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_RecordsPFStart02: TLabel
      Left = 40
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp02: TLabel
      Left = 200
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo03: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_RecordsPFStart03: TLabel
      Left = 40
      Top = 88
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp03: TLabel
      Left = 200
      Top = 88
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo04: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_RecordsPFStart04: TLabel
      Left = 40
      Top = 104
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp04: TLabel
      Left = 200
      Top = 104
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo05: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_RecordsPFStart05: TLabel
      Left = 40
      Top = 120
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp05: TLabel
      Left = 200
      Top = 120
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo06: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_RecordsPFStart06: TLabel
      Left = 40
      Top = 136
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp06: TLabel
      Left = 200
      Top = 136
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo07: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_RecordsPFStart07: TLabel
      Left = 40
      Top = 152
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp07: TLabel
      Left = 200
      Top = 152
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo08: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_RecordsPFStart08: TLabel
      Left = 40
      Top = 168
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp08: TLabel
      Left = 200
      Top = 168
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo09: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_RecordsPFStart09: TLabel
      Left = 40
      Top = 184
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp09: TLabel
      Left = 200
      Top = 184
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo10: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_RecordsPFStart10: TLabel
      Left = 40
      Top = 200
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp10: TLabel
      Left = 200
      Top = 200
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo11: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_RecordsPFStart11: TLabel
      Left = 40
      Top = 216
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp11: TLabel
      Left = 200
      Top = 216
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFNo12: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_RecordsPFStart12: TLabel
      Left = 40
      Top = 232
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsPFAddUp12: TLabel
      Left = 200
      Top = 232
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_DeratingRecordsPF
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
      Caption = 'Derating Records for Ramp Up'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DeratingRecordsRampUp
    object Label_RecordsRampUpHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Start Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsRampUpHeadAddUp: TLabel
      Left = 200
      Top = 38
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Add up Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsRampUpNo01: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_RecordsRampUpStart01: TLabel
      Left = 40
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp01: TLabel
      Left = 200
      Top = 56
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo02: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_RecordsRampUpStart02: TLabel
      Left = 40
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp02: TLabel
      Left = 200
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo03: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_RecordsRampUpStart03: TLabel
      Left = 40
      Top = 88
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp03: TLabel
      Left = 200
      Top = 88
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo04: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_RecordsRampUpStart04: TLabel
      Left = 40
      Top = 104
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp04: TLabel
      Left = 200
      Top = 104
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo05: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_RecordsRampUpStart05: TLabel
      Left = 40
      Top = 120
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp05: TLabel
      Left = 200
      Top = 120
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo06: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_RecordsRampUpStart06: TLabel
      Left = 40
      Top = 136
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp06: TLabel
      Left = 200
      Top = 136
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo07: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_RecordsRampUpStart07: TLabel
      Left = 40
      Top = 152
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp07: TLabel
      Left = 200
      Top = 152
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo08: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_RecordsRampUpStart08: TLabel
      Left = 40
      Top = 168
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp08: TLabel
      Left = 200
      Top = 168
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo09: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_RecordsRampUpStart09: TLabel
      Left = 40
      Top = 184
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp09: TLabel
      Left = 200
      Top = 184
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo10: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_RecordsRampUpStart10: TLabel
      Left = 40
      Top = 200
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp10: TLabel
      Left = 200
      Top = 200
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo11: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_RecordsRampUpStart11: TLabel
      Left = 40
      Top = 216
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp11: TLabel
      Left = 200
      Top = 216
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpNo12: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_RecordsRampUpStart12: TLabel
      Left = 40
      Top = 232
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsRampUpAddUp12: TLabel
      Left = 200
      Top = 232
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_DeratingRecordsRampUp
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
      Caption = 'Derating Records for Others'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DeratingRecordsOthers
    object Label_RecordsOthersHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Start Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsOthersHeadAddUp: TLabel
      Left = 200
      Top = 38
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Add up Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsOthersNo01: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_RecordsOthersStart01: TLabel
      Left = 40
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp01: TLabel
      Left = 200
      Top = 56
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo02: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_RecordsOthersStart02: TLabel
      Left = 40
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp02: TLabel
      Left = 200
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo03: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_RecordsOthersStart03: TLabel
      Left = 40
      Top = 88
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp03: TLabel
      Left = 200
      Top = 88
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo04: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_RecordsOthersStart04: TLabel
      Left = 40
      Top = 104
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp04: TLabel
      Left = 200
      Top = 104
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo05: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_RecordsOthersStart05: TLabel
      Left = 40
      Top = 120
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp05: TLabel
      Left = 200
      Top = 120
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo06: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_RecordsOthersStart06: TLabel
      Left = 40
      Top = 136
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp06: TLabel
      Left = 200
      Top = 136
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo07: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_RecordsOthersStart07: TLabel
      Left = 40
      Top = 152
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp07: TLabel
      Left = 200
      Top = 152
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo08: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_RecordsOthersStart08: TLabel
      Left = 40
      Top = 168
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp08: TLabel
      Left = 200
      Top = 168
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo09: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_RecordsOthersStart09: TLabel
      Left = 40
      Top = 184
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp09: TLabel
      Left = 200
      Top = 184
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo10: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_RecordsOthersStart10: TLabel
      Left = 40
      Top = 200
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp10: TLabel
      Left = 200
      Top = 200
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo11: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_RecordsOthersStart11: TLabel
      Left = 40
      Top = 216
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp11: TLabel
      Left = 200
      Top = 216
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersNo12: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_RecordsOthersStart12: TLabel
      Left = 40
      Top = 232
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOthersAddUp12: TLabel
      Left = 200
      Top = 232
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_DeratingRecordsOthers
  end
  object Group_PVArrayWiring: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 4898
    Width = 260
    Height = 485
    Tag = 485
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
    object Label_PVArrayTripTimeTitle: TLabel
      Left = 8
      Top = 38
      Width = 56
      Height = 14
      AutoSize = False
      Caption = 'Trip Time'
    end
    object Label_PVArray_TripTime: TLabel
      Left = 66
      Top = 38
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Edit_PVArray_TripTime: TEdit
      Left = 122
      Top = 35
      Width = 44
      Height = 21
      OnKeyDown = Edit_PVArray_TripTimeKeyDown
    end
    object Btn_Wiring_T44G390: TButton
      Left = 172
      Top = 35
      Width = 80
      Height = 22
      Caption = 'T44G_390'
      OnClick = Btn_Wiring_T44G390Click
    end
    object Label_PvArrayWiringPos1: TLabel
      Left = 50
      Top = 63
      Width = 60
      Height = 14
      AutoSize = False
      Alignment = taCenter
      Tag = 201
      Caption = '1'
    end
    object Label_PvArrayWiringPos2: TLabel
      Left = 120
      Top = 63
      Width = 60
      Height = 14
      AutoSize = False
      Alignment = taCenter
      Tag = 202
      Caption = '2'
    end
    object Label_PvArrayWiringPos3: TLabel
      Left = 190
      Top = 63
      Width = 60
      Height = 14
      AutoSize = False
      Alignment = taCenter
      Tag = 203
      Caption = '3'
    end
    object Label_PvArrayWiringPos4: TLabel
      Left = 260
      Top = 63
      Width = 60
      Height = 14
      AutoSize = False
      Alignment = taCenter
      Tag = 204
      Caption = '4'
    end
    object Label_PvArrayWiringPos5: TLabel
      Left = 330
      Top = 63
      Width = 60
      Height = 14
      AutoSize = False
      Alignment = taCenter
      Tag = 205
      Caption = '5'
    end
    object Label_PvArrayWiringPos6: TLabel
      Left = 400
      Top = 63
      Width = 60
      Height = 14
      AutoSize = False
      Alignment = taCenter
      Tag = 206
      Caption = '6'
    end
    // formrows begin Group_PVArrayWiring
    object Label_WiringDC1: TLabel
      Left = 5
      Top = 80
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 101
      Caption = 'DC1'
    end
    object Label_WiringDC2: TLabel
      Left = 5
      Top = 105
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 102
      Caption = 'DC2'
    end
    object Label_WiringDC3: TLabel
      Left = 5
      Top = 130
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 103
      Caption = 'DC3'
    end
    object Label_WiringDC4: TLabel
      Left = 5
      Top = 155
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 104
      Caption = 'DC4'
    end
    object Label_WiringDC5: TLabel
      Left = 5
      Top = 180
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 105
      Caption = 'DC5'
    end
    object Label_WiringDC6: TLabel
      Left = 5
      Top = 205
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 106
      Caption = 'DC6'
    end
    object Label_WiringDC7: TLabel
      Left = 5
      Top = 230
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 107
      Caption = 'DC7'
    end
    object Label_WiringDC8: TLabel
      Left = 5
      Top = 255
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 108
      Caption = 'DC8'
    end
    object Label_WiringDC9: TLabel
      Left = 5
      Top = 280
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 109
      Caption = 'DC9'
    end
    object Label_WiringDC10: TLabel
      Left = 5
      Top = 305
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 110
      Caption = 'DC10'
    end
    object Label_WiringDC11: TLabel
      Left = 5
      Top = 330
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 111
      Caption = 'DC11'
    end
    object Label_WiringDC12: TLabel
      Left = 5
      Top = 355
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 112
      Caption = 'DC12'
    end
    object Label_WiringDC13: TLabel
      Left = 5
      Top = 380
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 113
      Caption = 'DC13'
    end
    object Label_WiringDC14: TLabel
      Left = 5
      Top = 405
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 114
      Caption = 'DC14'
    end
    object Label_WiringDC15: TLabel
      Left = 5
      Top = 430
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 115
      Caption = 'DC15'
    end
    object Label_WiringDC16: TLabel
      Left = 5
      Top = 455
      Width = 40
      Height = 14
      AutoSize = False
      Tag = 116
      Caption = 'DC16'
    end
    object Image_StringSwitch001: TImage
      Left = 50
      Top = 80
      Width = 60
      Height = 20
      Tag = 101
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch002: TImage
      Left = 50
      Top = 105
      Width = 60
      Height = 20
      Tag = 102
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch003: TImage
      Left = 50
      Top = 130
      Width = 60
      Height = 20
      Tag = 103
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch004: TImage
      Left = 50
      Top = 155
      Width = 60
      Height = 20
      Tag = 104
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch005: TImage
      Left = 50
      Top = 180
      Width = 60
      Height = 20
      Tag = 105
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch006: TImage
      Left = 50
      Top = 205
      Width = 60
      Height = 20
      Tag = 106
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch007: TImage
      Left = 50
      Top = 230
      Width = 60
      Height = 20
      Tag = 107
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch008: TImage
      Left = 50
      Top = 255
      Width = 60
      Height = 20
      Tag = 108
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch009: TImage
      Left = 50
      Top = 280
      Width = 60
      Height = 20
      Tag = 109
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch010: TImage
      Left = 50
      Top = 305
      Width = 60
      Height = 20
      Tag = 110
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch011: TImage
      Left = 50
      Top = 330
      Width = 60
      Height = 20
      Tag = 111
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch012: TImage
      Left = 50
      Top = 355
      Width = 60
      Height = 20
      Tag = 112
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch013: TImage
      Left = 50
      Top = 380
      Width = 60
      Height = 20
      Tag = 113
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch014: TImage
      Left = 50
      Top = 405
      Width = 60
      Height = 20
      Tag = 114
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch015: TImage
      Left = 50
      Top = 430
      Width = 60
      Height = 20
      Tag = 115
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch016: TImage
      Left = 50
      Top = 455
      Width = 60
      Height = 20
      Tag = 116
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch017: TImage
      Left = 120
      Top = 80
      Width = 60
      Height = 20
      Tag = 117
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch018: TImage
      Left = 120
      Top = 105
      Width = 60
      Height = 20
      Tag = 118
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch019: TImage
      Left = 120
      Top = 130
      Width = 60
      Height = 20
      Tag = 119
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch020: TImage
      Left = 120
      Top = 155
      Width = 60
      Height = 20
      Tag = 120
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch021: TImage
      Left = 120
      Top = 180
      Width = 60
      Height = 20
      Tag = 121
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch022: TImage
      Left = 120
      Top = 205
      Width = 60
      Height = 20
      Tag = 122
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch023: TImage
      Left = 120
      Top = 230
      Width = 60
      Height = 20
      Tag = 123
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch024: TImage
      Left = 120
      Top = 255
      Width = 60
      Height = 20
      Tag = 124
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch025: TImage
      Left = 120
      Top = 280
      Width = 60
      Height = 20
      Tag = 125
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch026: TImage
      Left = 120
      Top = 305
      Width = 60
      Height = 20
      Tag = 126
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch027: TImage
      Left = 120
      Top = 330
      Width = 60
      Height = 20
      Tag = 127
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch028: TImage
      Left = 120
      Top = 355
      Width = 60
      Height = 20
      Tag = 128
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch029: TImage
      Left = 120
      Top = 380
      Width = 60
      Height = 20
      Tag = 129
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch030: TImage
      Left = 120
      Top = 405
      Width = 60
      Height = 20
      Tag = 130
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch031: TImage
      Left = 120
      Top = 430
      Width = 60
      Height = 20
      Tag = 131
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch032: TImage
      Left = 120
      Top = 455
      Width = 60
      Height = 20
      Tag = 132
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch033: TImage
      Left = 190
      Top = 80
      Width = 60
      Height = 20
      Tag = 133
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch034: TImage
      Left = 190
      Top = 105
      Width = 60
      Height = 20
      Tag = 134
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch035: TImage
      Left = 190
      Top = 130
      Width = 60
      Height = 20
      Tag = 135
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch036: TImage
      Left = 190
      Top = 155
      Width = 60
      Height = 20
      Tag = 136
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch037: TImage
      Left = 190
      Top = 180
      Width = 60
      Height = 20
      Tag = 137
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch038: TImage
      Left = 190
      Top = 205
      Width = 60
      Height = 20
      Tag = 138
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch039: TImage
      Left = 190
      Top = 230
      Width = 60
      Height = 20
      Tag = 139
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch040: TImage
      Left = 190
      Top = 255
      Width = 60
      Height = 20
      Tag = 140
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch041: TImage
      Left = 190
      Top = 280
      Width = 60
      Height = 20
      Tag = 141
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch042: TImage
      Left = 190
      Top = 305
      Width = 60
      Height = 20
      Tag = 142
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch043: TImage
      Left = 190
      Top = 330
      Width = 60
      Height = 20
      Tag = 143
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch044: TImage
      Left = 190
      Top = 355
      Width = 60
      Height = 20
      Tag = 144
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch045: TImage
      Left = 190
      Top = 380
      Width = 60
      Height = 20
      Tag = 145
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch046: TImage
      Left = 190
      Top = 405
      Width = 60
      Height = 20
      Tag = 146
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch047: TImage
      Left = 190
      Top = 430
      Width = 60
      Height = 20
      Tag = 147
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch048: TImage
      Left = 190
      Top = 455
      Width = 60
      Height = 20
      Tag = 148
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch049: TImage
      Left = 260
      Top = 80
      Width = 60
      Height = 20
      Tag = 149
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch050: TImage
      Left = 260
      Top = 105
      Width = 60
      Height = 20
      Tag = 150
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch051: TImage
      Left = 260
      Top = 130
      Width = 60
      Height = 20
      Tag = 151
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch052: TImage
      Left = 260
      Top = 155
      Width = 60
      Height = 20
      Tag = 152
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch053: TImage
      Left = 260
      Top = 180
      Width = 60
      Height = 20
      Tag = 153
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch054: TImage
      Left = 260
      Top = 205
      Width = 60
      Height = 20
      Tag = 154
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch055: TImage
      Left = 260
      Top = 230
      Width = 60
      Height = 20
      Tag = 155
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch056: TImage
      Left = 260
      Top = 255
      Width = 60
      Height = 20
      Tag = 156
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch057: TImage
      Left = 260
      Top = 280
      Width = 60
      Height = 20
      Tag = 157
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch058: TImage
      Left = 260
      Top = 305
      Width = 60
      Height = 20
      Tag = 158
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch059: TImage
      Left = 260
      Top = 330
      Width = 60
      Height = 20
      Tag = 159
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch060: TImage
      Left = 260
      Top = 355
      Width = 60
      Height = 20
      Tag = 160
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch061: TImage
      Left = 260
      Top = 380
      Width = 60
      Height = 20
      Tag = 161
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch062: TImage
      Left = 260
      Top = 405
      Width = 60
      Height = 20
      Tag = 162
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch063: TImage
      Left = 260
      Top = 430
      Width = 60
      Height = 20
      Tag = 163
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    object Image_StringSwitch064: TImage
      Left = 260
      Top = 455
      Width = 60
      Height = 20
      Tag = 164
      Visible = False
      OnClick = Image_StringSwitchClick
    end
    // formrows end Group_PVArrayWiring
  end
  object Group_PVArrayDisplay: TPanel
    Parent = Scroll_Page1
    Left = 276
    Top = 4898
    Width = 250
    Height = 480
    Tag = 480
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
    // formrows begin Group_PVArrayDisplay
    object Label_PvArrayString1: TLabel
      Left = 30
      Top = 80
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 100
      Caption = 'F00'
      Font.Color = clSilver
    end
    object Label_PvArrayString2: TLabel
      Left = 30
      Top = 105
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 101
      Caption = 'F01'
      Font.Color = clSilver
    end
    object Label_PvArrayString3: TLabel
      Left = 30
      Top = 130
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 102
      Caption = 'F02'
      Font.Color = clSilver
    end
    object Label_PvArrayString4: TLabel
      Left = 30
      Top = 155
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 103
      Caption = 'F03'
      Font.Color = clSilver
    end
    object Label_PvArrayString5: TLabel
      Left = 30
      Top = 180
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 104
      Caption = 'F04'
      Font.Color = clSilver
    end
    object Label_PvArrayString6: TLabel
      Left = 30
      Top = 205
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 105
      Caption = 'F05'
      Font.Color = clSilver
    end
    object Label_PvArrayString7: TLabel
      Left = 30
      Top = 230
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 106
      Caption = 'F06'
      Font.Color = clSilver
    end
    object Label_PvArrayString8: TLabel
      Left = 30
      Top = 255
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 107
      Caption = 'F07'
      Font.Color = clSilver
    end
    object Label_PvArrayString9: TLabel
      Left = 30
      Top = 280
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 108
      Caption = 'F08'
      Font.Color = clSilver
    end
    object Label_PvArrayString10: TLabel
      Left = 30
      Top = 305
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 109
      Caption = 'F09'
      Font.Color = clSilver
    end
    object Label_PvArrayString11: TLabel
      Left = 30
      Top = 330
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 110
      Caption = 'F10'
      Font.Color = clSilver
    end
    object Label_PvArrayString12: TLabel
      Left = 30
      Top = 355
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 111
      Caption = 'F11'
      Font.Color = clSilver
    end
    object Label_PvArrayString13: TLabel
      Left = 30
      Top = 380
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 112
      Caption = 'F12'
      Font.Color = clSilver
    end
    object Label_PvArrayString14: TLabel
      Left = 30
      Top = 405
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 113
      Caption = 'F13'
      Font.Color = clSilver
    end
    object Label_PvArrayString15: TLabel
      Left = 30
      Top = 430
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 114
      Caption = 'F14'
      Font.Color = clSilver
    end
    object Label_PvArrayString16: TLabel
      Left = 30
      Top = 455
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 115
      Caption = 'F15'
      Font.Color = clSilver
    end
    object Label_PvArrayString17: TLabel
      Left = 80
      Top = 80
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 116
      Caption = 'F16'
      Font.Color = clSilver
    end
    object Label_PvArrayString18: TLabel
      Left = 80
      Top = 105
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 117
      Caption = 'F17'
      Font.Color = clSilver
    end
    object Label_PvArrayString19: TLabel
      Left = 80
      Top = 130
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 118
      Caption = 'F18'
      Font.Color = clSilver
    end
    object Label_PvArrayString20: TLabel
      Left = 80
      Top = 155
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 119
      Caption = 'F19'
      Font.Color = clSilver
    end
    object Label_PvArrayString21: TLabel
      Left = 80
      Top = 180
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 120
      Caption = 'F20'
      Font.Color = clSilver
    end
    object Label_PvArrayString22: TLabel
      Left = 80
      Top = 205
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 121
      Caption = 'F21'
      Font.Color = clSilver
    end
    object Label_PvArrayString23: TLabel
      Left = 80
      Top = 230
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 122
      Caption = 'F22'
      Font.Color = clSilver
    end
    object Label_PvArrayString24: TLabel
      Left = 80
      Top = 255
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 123
      Caption = 'F23'
      Font.Color = clSilver
    end
    object Label_PvArrayString25: TLabel
      Left = 80
      Top = 280
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 124
      Caption = 'F24'
      Font.Color = clSilver
    end
    object Label_PvArrayString26: TLabel
      Left = 80
      Top = 305
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 125
      Caption = 'F25'
      Font.Color = clSilver
    end
    object Label_PvArrayString27: TLabel
      Left = 80
      Top = 330
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 126
      Caption = 'F26'
      Font.Color = clSilver
    end
    object Label_PvArrayString28: TLabel
      Left = 80
      Top = 355
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 127
      Caption = 'F27'
      Font.Color = clSilver
    end
    object Label_PvArrayString29: TLabel
      Left = 80
      Top = 380
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 128
      Caption = 'F28'
      Font.Color = clSilver
    end
    object Label_PvArrayString30: TLabel
      Left = 80
      Top = 405
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 129
      Caption = 'F29'
      Font.Color = clSilver
    end
    object Label_PvArrayString31: TLabel
      Left = 80
      Top = 430
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 130
      Caption = 'F30'
      Font.Color = clSilver
    end
    object Label_PvArrayString32: TLabel
      Left = 80
      Top = 455
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 131
      Caption = 'F31'
      Font.Color = clSilver
    end
    object Label_PvArrayString33: TLabel
      Left = 130
      Top = 80
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 132
      Caption = 'F00'
      Font.Color = clSilver
    end
    object Label_PvArrayString34: TLabel
      Left = 130
      Top = 105
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 133
      Caption = 'F01'
      Font.Color = clSilver
    end
    object Label_PvArrayString35: TLabel
      Left = 130
      Top = 130
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 134
      Caption = 'F02'
      Font.Color = clSilver
    end
    object Label_PvArrayString36: TLabel
      Left = 130
      Top = 155
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 135
      Caption = 'F03'
      Font.Color = clSilver
    end
    object Label_PvArrayString37: TLabel
      Left = 130
      Top = 180
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 136
      Caption = 'F04'
      Font.Color = clSilver
    end
    object Label_PvArrayString38: TLabel
      Left = 130
      Top = 205
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 137
      Caption = 'F05'
      Font.Color = clSilver
    end
    object Label_PvArrayString39: TLabel
      Left = 130
      Top = 230
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 138
      Caption = 'F06'
      Font.Color = clSilver
    end
    object Label_PvArrayString40: TLabel
      Left = 130
      Top = 255
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 139
      Caption = 'F07'
      Font.Color = clSilver
    end
    object Label_PvArrayString41: TLabel
      Left = 130
      Top = 280
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 140
      Caption = 'F08'
      Font.Color = clSilver
    end
    object Label_PvArrayString42: TLabel
      Left = 130
      Top = 305
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 141
      Caption = 'F09'
      Font.Color = clSilver
    end
    object Label_PvArrayString43: TLabel
      Left = 130
      Top = 330
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 142
      Caption = 'F10'
      Font.Color = clSilver
    end
    object Label_PvArrayString44: TLabel
      Left = 130
      Top = 355
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 143
      Caption = 'F11'
      Font.Color = clSilver
    end
    object Label_PvArrayString45: TLabel
      Left = 130
      Top = 380
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 144
      Caption = 'F12'
      Font.Color = clSilver
    end
    object Label_PvArrayString46: TLabel
      Left = 130
      Top = 405
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 145
      Caption = 'F13'
      Font.Color = clSilver
    end
    object Label_PvArrayString47: TLabel
      Left = 130
      Top = 430
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 146
      Caption = 'F14'
      Font.Color = clSilver
    end
    object Label_PvArrayString48: TLabel
      Left = 130
      Top = 455
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 147
      Caption = 'F15'
      Font.Color = clSilver
    end
    object Label_PvArrayString49: TLabel
      Left = 180
      Top = 80
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 148
      Caption = 'F16'
      Font.Color = clSilver
    end
    object Label_PvArrayString50: TLabel
      Left = 180
      Top = 105
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 149
      Caption = 'F17'
      Font.Color = clSilver
    end
    object Label_PvArrayString51: TLabel
      Left = 180
      Top = 130
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 150
      Caption = 'F18'
      Font.Color = clSilver
    end
    object Label_PvArrayString52: TLabel
      Left = 180
      Top = 155
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 151
      Caption = 'F19'
      Font.Color = clSilver
    end
    object Label_PvArrayString53: TLabel
      Left = 180
      Top = 180
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 152
      Caption = 'F20'
      Font.Color = clSilver
    end
    object Label_PvArrayString54: TLabel
      Left = 180
      Top = 205
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 153
      Caption = 'F21'
      Font.Color = clSilver
    end
    object Label_PvArrayString55: TLabel
      Left = 180
      Top = 230
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 154
      Caption = 'F22'
      Font.Color = clSilver
    end
    object Label_PvArrayString56: TLabel
      Left = 180
      Top = 255
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 155
      Caption = 'F23'
      Font.Color = clSilver
    end
    object Label_PvArrayString57: TLabel
      Left = 180
      Top = 280
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 156
      Caption = 'F24'
      Font.Color = clSilver
    end
    object Label_PvArrayString58: TLabel
      Left = 180
      Top = 305
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 157
      Caption = 'F25'
      Font.Color = clSilver
    end
    object Label_PvArrayString59: TLabel
      Left = 180
      Top = 330
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 158
      Caption = 'F26'
      Font.Color = clSilver
    end
    object Label_PvArrayString60: TLabel
      Left = 180
      Top = 355
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 159
      Caption = 'F27'
      Font.Color = clSilver
    end
    object Label_PvArrayString61: TLabel
      Left = 180
      Top = 380
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 160
      Caption = 'F28'
      Font.Color = clSilver
    end
    object Label_PvArrayString62: TLabel
      Left = 180
      Top = 405
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 161
      Caption = 'F29'
      Font.Color = clSilver
    end
    object Label_PvArrayString63: TLabel
      Left = 180
      Top = 430
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 162
      Caption = 'F30'
      Font.Color = clSilver
    end
    object Label_PvArrayString64: TLabel
      Left = 180
      Top = 455
      Width = 46
      Height = 16
      AutoSize = False
      Tag = 163
      Caption = 'F31'
      Font.Color = clSilver
    end
    // formrows end Group_PVArrayDisplay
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
      Caption = 'Wi-Fi Function'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_CaptionWifiCountdown: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Countdown:'
    end
    object Label_WifiCountdown: TLabel
      Left = 92
      Top = 40
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_CaptionWifiEnabled: TLabel
      Left = 8
      Top = 62
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'WiFi:'
    end
    object Label_WifiEnabled: TLabel
      Left = 92
      Top = 62
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Btn_WifiReset: TButton
      Left = 8
      Top = 90
      Width = 96
      Height = 24
      Caption = 'Wi-Fi Reset'
      OnClick = Btn_WifiResetClick
    end
    object Btn_WifiReturnDefault: TButton
      Left = 110
      Top = 90
      Width = 120
      Height = 24
      Caption = 'Default password'
      OnClick = Btn_WifiReturnDefaultClick
    end
    object Btn_WifiEnabled: TButton
      Left = 236
      Top = 90
      Width = 86
      Height = 24
      Caption = 'ON / OFF'
      OnClick = Btn_WifiEnabledClick
    end
  end
  object Group_StringNumSet: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 5236
    Width = 330
    Height = 370
    Tag = 370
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
    object Label_StringNumSetTitle: TLabel
      Left = 8
      Top = 42
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'String Number'
    end
    object Label_StringNumSet: TLabel
      Left = 104
      Top = 42
      Width = 40
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Combo_StringNumSet: TComboBox
      Left = 150
      Top = 38
      Width = 70
      Height = 20
      Style = csDropDownList
      OnChange = Combo_StringNumSetChange
    end
    object Label_ConnectionTypeTitle: TLabel
      Left = 8
      Top = 96
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Connection Type:'
    end
    // Drawn on by the string-number refresh; a Tag of its own keeps it from the title-strip painting.
    object Image_StringNumSet: TImage
      Left = 40
      Top = 117
      Width = 145
      Height = 244
      Tag = 1
    end
    // formrows begin Group_StringNumSet
    object Label_StringNumDC1: TLabel
      Left = 8
      Top = 120
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 101
      Caption = 'DC1'
    end
    object Label_StringNumDC2: TLabel
      Left = 8
      Top = 140
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 102
      Caption = 'DC2'
    end
    object Label_StringNumDC3: TLabel
      Left = 8
      Top = 160
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 103
      Caption = 'DC3'
    end
    object Label_StringNumDC4: TLabel
      Left = 8
      Top = 180
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 104
      Caption = 'DC4'
    end
    object Label_StringNumDC5: TLabel
      Left = 8
      Top = 200
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 105
      Caption = 'DC5'
    end
    object Label_StringNumDC6: TLabel
      Left = 8
      Top = 220
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 106
      Caption = 'DC6'
    end
    object Label_StringNumDC7: TLabel
      Left = 8
      Top = 240
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 107
      Caption = 'DC7'
    end
    object Label_StringNumDC8: TLabel
      Left = 8
      Top = 260
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 108
      Caption = 'DC8'
    end
    object Label_StringNumDC9: TLabel
      Left = 8
      Top = 280
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 109
      Caption = 'DC9'
    end
    object Label_StringNumDC10: TLabel
      Left = 8
      Top = 300
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 110
      Caption = 'DC10'
    end
    object Label_StringNumDC11: TLabel
      Left = 8
      Top = 320
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 111
      Caption = 'DC11'
    end
    object Label_StringNumDC12: TLabel
      Left = 8
      Top = 340
      Width = 30
      Height = 14
      AutoSize = False
      Tag = 112
      Caption = 'DC12'
    end
    // formrows end Group_StringNumSet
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
