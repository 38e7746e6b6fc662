object Form_Main: TForm_Main
  Left = 0
  Top = 0
  Caption = 'Helvion V7.1'
  ClientWidth = 1106
  ClientHeight = 741
  Color = clWhite
  Font.Color = clWindowText
  Font.Name = 'Tahoma'
  Font.Size = 8
  WindowState = wsMaximized
  OnCreate = FormCreate
  OnShow = FormShow
  OnClose = FormClose
  OnResize = FormResize
  OnShortCut = FormShortCut
  object Group_Top: TGroupBox
    Left = 0
    Top = 0
    Width = 1106
    Height = 75
    Align = alTop
    Color = clSkyBlue
    object Image_TopRight: TImage
      Left = 0
      Top = 0
      Width = 3000
      Height = 75
      Tag = 3
    end
    object GroupBox18: TGroupBox
      Left = 4
      Top = 2
      Width = 462
      Height = 70
      Color = clSkyBlue
      object Image_Back18: TImage
        Left = 2
        Top = 2
        Width = 458
        Height = 66
        Tag = 2
      end
      object Label_MonitorMode: TLabel
        Left = 6
        Top = 4
        Caption = 'Monitor Mode'
      end
      object Combo_SelectMode: TComboBox
        Left = 6
        Top = 20
        Width = 120
        Height = 21
        Style = csDropDownList
        OnChange = Combo_SelectModeChange
      end
      object GroupBox41: TGroupBox
        Left = 130
        Top = 0
        Width = 236
        Height = 68
        object Label_Communication: TLabel
          Left = 6
          Top = 4
          Caption = 'Communication'
        end
        object Radio_ComRS485: TRadioButton
          Left = 6
          Top = 20
          Width = 62
          Height = 17
          Caption = 'RS485'
          Checked = True
          OnClick = Radio_ComRS485Click
        end
        object Radio_ComWifi: TRadioButton
          Left = 70
          Top = 20
          Width = 56
          Height = 17
          Caption = 'Wi-Fi'
          OnClick = Radio_ComWifiClick
        end
        object Radio_ComSub1g: TRadioButton
          Left = 130
          Top = 20
          Width = 62
          Height = 17
          Caption = 'Sub1G'
          Visible = False
          OnClick = Radio_ComSub1gClick
        end
        object Combo_COM: TComboBox
          Left = 6
          Top = 42
          Width = 110
          Height = 21
          Style = csDropDown
          OnEnter = Combo_COMEnter
          OnExit = Combo_COMExit
          OnKeyDown = Combo_COMKeyDown
        end
        object OpenPort: TSpeedButton
          Left = 120
          Top = 40
          Width = 26
          Height = 25
          Caption = #9654
          Enabled = False
          Hint = 'start communication'
          ShowHint = True
          OnClick = OpenPortClick
        end
        object ClosePort: TSpeedButton
          Left = 148
          Top = 40
          Width = 26
          Height = 25
          Caption = #9632
          Enabled = False
          Hint = 'stop communication'
          ShowHint = True
          OnClick = ClosePortClick
        end
        object Edit_RolaNextFreq: TEdit
          Left = 180
          Top = 42
          Width = 50
          Height = 21
          Alignment = taRightJustify
          Text = '928.9'
          Visible = False
        end
        object Radio_Sub1GDef900M: TRadioButton
          Left = 120
          Top = 2
          Width = 56
          Height = 17
          Caption = '900M'
          Visible = False
          OnClick = Radio_Sub1GDef900MClick
        end
        object Radio_Sub1GDef400M: TRadioButton
          Left = 178
          Top = 2
          Width = 56
          Height = 17
          Caption = '470M'
          Visible = False
          OnClick = Radio_Sub1GDef400MClick
        end
      end
      object Label_SendCommand: TLabel
        Left = 370
        Top = 4
        Caption = 'Send Command'
      end
      object Radio_SendSingle: TRadioButton
        Left = 370
        Top = 22
        Width = 90
        Height = 17
        Caption = 'Single'
        Checked = True
      end
      object Radio_CmdBroadcast: TRadioButton
        Left = 370
        Top = 42
        Width = 90
        Height = 17
        Caption = 'Broadcast'
      end
    end
    // Two pixels higher and taller than its neighbours, so the protocol label fits below its pictures.
    object GroupBox14: TGroupBox
      Left = 470
      Top = 0
      Width = 322
      Height = 74
      Color = clSkyBlue
      object Image_Back14: TImage
        Left = 2
        Top = 2
        Width = 318
        Height = 66
        Tag = 2
      end
      object Image_SyncClock: TImage
        Left = 6
        Top = 4
        Width = 47
        Height = 48
        Tag = 1
        Hint = 'Sync Clock'
        ShowHint = True
        OnClick = Image_SyncClockClick
        OnMouseEnter = Image_SyncClockMouseEnter
        OnMouseLeave = Image_SyncClockMouseLeave
      end
      object Label_SyncClock: TLabel
        Left = 6
        Top = 52
        Caption = 'Sync Clock'
      end
      object Image_Firmware: TImage
        Left = 62
        Top = 4
        Width = 47
        Height = 48
        Tag = 1
        Hint = 'Firmware'
        ShowHint = True
        OnClick = Image_FirmwareClick
        OnMouseEnter = Image_FirmwareMouseEnter
        OnMouseLeave = Image_FirmwareMouseLeave
      end
      object Label_Firmware: TLabel
        Left = 66
        Top = 52
        Caption = 'Firmware'
      end
      object Image_Country_USA: TImage
        Left = 118
        Top = 8
        Width = 24
        Height = 16
        Tag = 1
        Hint = 'English'
        ShowHint = True
        OnClick = Image_Country_USAClick
      end
      object Image_Country_French: TImage
        Left = 146
        Top = 8
        Width = 24
        Height = 16
        Tag = 1
        Hint = 'French'
        ShowHint = True
        OnClick = Image_Country_FrenchClick
      end
      object Image_Country_Genman: TImage
        Left = 174
        Top = 8
        Width = 24
        Height = 16
        Tag = 1
        Hint = 'German'
        ShowHint = True
        OnClick = Image_Country_GenmanClick
      end
      object Label_SelectLanguage: TLabel
        Left = 130
        Top = 52
        Caption = 'English'
      end
      object Image_ZantorSun: TImage
        Left = 204
        Top = 0
        Width = 58
        Height = 58
        Tag = 1
        OnClick = Image_ZantorSunClick
        OnMouseEnter = Image_ZantorSunMouseEnter
        OnMouseLeave = Image_ZantorSunMouseLeave
      end
      object Image_SunZantor: TImage
        Left = 204
        Top = 0
        Width = 58
        Height = 58
        Tag = 1
        Visible = False
        OnClick = Image_SunZantorClick
        OnMouseEnter = Image_SunZantorMouseEnter
        OnMouseLeave = Image_SunZantorMouseLeave
      end
      // Below the 58-pixel protocol pictures, not over their bottom edge, which stays clickable.
      object Label_InvProtocol: TLabel
        Left = 212
        Top = 58
        Caption = '???'
      end
      object Image_AutoID: TImage
        Left = 268
        Top = 4
        Width = 47
        Height = 48
        Tag = 1
        Hint = 'Auto ID'
        ShowHint = True
        OnClick = Image_AutoIDClick
        OnMouseEnter = Image_AutoIDMouseEnter
        OnMouseLeave = Image_AutoIDMouseLeave
      end
      object Label_AutoID: TLabel
        Left = 274
        Top = 52
        Caption = 'Auto ID'
      end
      object Grid_MultiLang: TStringGrid
        Left = 0
        Top = 0
        Width = 10
        Height = 10
        Visible = False
      end
    end
    object GroupBox40: TGroupBox
      Left = 796
      Top = 2
      Width = 230
      Height = 70
      Color = clSkyBlue
      object Image_Back40: TImage
        Left = 2
        Top = 2
        Width = 226
        Height = 66
        Tag = 2
      end
      object Image_OpenGridSet: TImage
        Left = 8
        Top = 6
        Width = 40
        Height = 40
        Tag = 1
        Hint = 'Load File & Execute'
        ShowHint = True
        OnClick = Image_OpenGridSetClick
        OnMouseEnter = Image_OpenGridSetMouseEnter
        OnMouseLeave = Image_OpenGridSetMouseLeave
      end
      object Image_SaveGridSet: TImage
        Left = 62
        Top = 6
        Width = 40
        Height = 40
        Tag = 1
        Hint = 'Save Setting'
        ShowHint = True
        OnClick = Image_SaveGridSetClick
        OnMouseEnter = Image_SaveGridSetMouseEnter
        OnMouseLeave = Image_SaveGridSetMouseLeave
      end
      object Label_GridSetLog: TLabel
        Left = 6
        Top = 52
        Caption = 'Grid Set(Load/Save)'
      end
      object Image_DataLog: TImage
        Left = 116
        Top = 4
        Width = 47
        Height = 48
        Tag = 1
        Hint = 'Datalog'
        ShowHint = True
        OnClick = Image_DataLogClick
        OnMouseEnter = Image_DataLogMouseEnter
        OnMouseLeave = Image_DataLogMouseLeave
      end
      object Label_DataLog: TLabel
        Left = 120
        Top = 52
        Caption = 'Datalog'
      end
      object Image_QuarterLog: TImage
        Left = 172
        Top = 4
        Width = 47
        Height = 48
        Tag = 1
        Hint = 'Quarter log'
        ShowHint = True
        OnClick = Image_QuarterLogClick
        OnMouseEnter = Image_QuarterLogMouseEnter
        OnMouseLeave = Image_QuarterLogMouseLeave
      end
      object Label_QuarterLog: TLabel
        Left = 168
        Top = 52
        Caption = 'Quarter log'
      end
    end
    // Below the reach of the "_" label beside it, which would take the clicks on its upper part.
    object Btn_Help: TButton
      Left = 1034
      Top = 20
      Width = 24
      Height = 24
      Caption = '?'
      Hint = 'Quick start guide'
      ShowHint = True
      OnClick = Btn_HelpClick
    end
    object Label_TopRetract: TLabel
      Left = 1041
      Top = -20
      Caption = '_'
      Font.Size = 18
      OnClick = Label_TopRetractClick
    end
    object Label_LeftDownRetract: TLabel
      Left = 1066
      Top = 40
      Caption = '<<'
      Font.Style = [fsBold]
      OnClick = Label_LeftDownRetractClick
    end
  end
  object StatusBar: TStatusBar
    Left = 0
    Top = 722
    Width = 1106
    Height = 19
    Panels = <
      item
        Width = 45
      end
      item
        Width = 75
      end
      item
        Width = 85
      end
      item
        Width = 90
      end
      item
        Width = 100
      end
      item
        Width = 160
      end
      item
        Width = 250
      end
      item
        Width = 100
      end
      item
        Width = 120
      end
      item
        Width = 200
      end
      item
        Width = 50
      end
    >
  end
  object Panel_LeftDown: TPanel
    Left = 0
    Top = 75
    Width = 140
    Height = 647
    Align = alLeft
    BevelOuter = bvNone
    object Label_StartID: TLabel
      Left = 6
      Top = 8
      Caption = 'Start ID'
    end
    object Edit_StartID: TEdit
      Left = 56
      Top = 4
      Width = 40
      Height = 21
      NumbersOnly = True
      Text = '1'
      OnExit = Edit_StartIDExit
    end
    object Label_EndID: TLabel
      Left = 6
      Top = 36
      Caption = 'End ID'
    end
    object Edit_EndID: TEdit
      Left = 56
      Top = 32
      Width = 40
      Height = 21
      NumbersOnly = True
      Text = '32'
      OnExit = Edit_EndIDExit
    end
    object Btn_ScanID: TBitBtn
      Left = 100
      Top = 4
      Width = 36
      Height = 49
      Caption = 'Scan'
      Hint = 'scan the bus for inverters'
      ShowHint = True
      OnClick = Btn_ScanIDClick
    end
    object TreeView: TTreeView
      Left = 2
      Top = 96
      Width = 136
      Height = 540
      Font.Style = [fsBold]
      Images = ImageList
      ReadOnly = True
      OnDblClick = TreeViewDblClick
    end
  end
  object PageControl: TPageControl
    Left = 140
    Top = 75
    Width = 966
    Height = 647
    Align = alClient
    OnChange = PageControlChange
    OnMouseDown = PageControlMouseDown
    object TabSheet1: TTabSheet
      Caption = 'Main'
      object Scroll_Page1: TScrollBox
        Left = 0
        Top = 0
        Width = 958
        Height = 619
        Align = alClient
        Color = clWhite
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Config'
      object Scroll_Page2: TScrollBox
        Left = 0
        Top = 0
        Width = 958
        Height = 619
        Align = alClient
        Color = clWhite
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Ctrl'
      object Scroll_Page3: TScrollBox
        Left = 0
        Top = 0
        Width = 958
        Height = 619
        Align = alClient
        Color = clWhite
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Config2'
      object Scroll_Page4: TScrollBox
        Left = 0
        Top = 0
        Width = 958
        Height = 619
        Align = alClient
        Color = clWhite
      end
    end
    object TabSheet5: TTabSheet
      Caption = 'Ctrl2'
      object Scroll_Page5: TScrollBox
        Left = 0
        Top = 0
        Width = 958
        Height = 619
        Align = alClient
        Color = clWhite
      end
    end
    object TabSheet6: TTabSheet
      Caption = 'Config3'
      object Scroll_Page6: TScrollBox
        Left = 0
        Top = 0
        Width = 958
        Height = 619
        Align = alClient
        Color = clWhite
      end
    end
    object TabSheet7: TTabSheet
      Caption = 'Ctrl3'
      object Scroll_Page7: TScrollBox
        Left = 0
        Top = 0
        Width = 958
        Height = 619
        Align = alClient
        Color = clWhite
      end
    end
    object Tab_Firmware: TTabSheet
      Caption = 'Upgrade'
    end
    object Tab_AutoID: TTabSheet
      Caption = 'Auto ID'
      object Scroll_AutoID: TScrollBox
        Left = 0
        Top = 0
        Width = 958
        Height = 619
        Align = alClient
        Color = clWhite
      end
    end
  end
  object ImageList: TImageList
    Width = 25
    Height = 25
  end
  object Timer_Datalog: TTimer
    Enabled = False
    Interval = 1000
    OnTimer = Timer_DatalogTimer
  end
  object Timer_Record: TTimer
    Enabled = False
    Interval = 2000
    OnTimer = Timer_RecordTimer
  end
  object OpenDialog_OpenSetting: TOpenDialog
    Filter = '*.csv|*.csv'
  end
end
