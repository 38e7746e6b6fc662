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
  object Group_Top: TGroupBox
    Left = 0
    Top = 0
    Width = 1106
    Height = 75
    Align = alTop
    Color = clSkyBlue
    object GroupBox18: TGroupBox
      Left = 4
      Top = 2
      Width = 420
      Height = 70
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
      end
      object GroupBox41: TGroupBox
        Left = 132
        Top = 0
        Width = 284
        Height = 68
        object Label_Communication: TLabel
          Left = 6
          Top = 4
          Caption = 'Communication'
        end
        object Radio_ComRS485: TRadioButton
          Left = 6
          Top = 20
          Width = 56
          Height = 17
          Caption = 'RS485'
          Checked = True
        end
        object Radio_ComWifi: TRadioButton
          Left = 64
          Top = 20
          Width = 56
          Height = 17
          Caption = 'Wi-Fi'
        end
        object Radio_ComSub1g: TRadioButton
          Left = 122
          Top = 20
          Width = 56
          Height = 17
          Caption = 'Sub1G'
          Visible = False
        end
        object Combo_COM: TComboBox
          Left = 6
          Top = 42
          Width = 110
          Height = 21
          Style = csDropDownList
        end
        object OpenPort: TSpeedButton
          Left = 120
          Top = 40
          Width = 26
          Height = 25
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
      end
    end
    object GroupBox14: TGroupBox
      Left = 428
      Top = 2
      Width = 70
      Height = 70
      object Image_ZantorSun: TImage
        Left = 6
        Top = 2
        Width = 58
        Height = 58
      end
      object Image_SunZantor: TImage
        Left = 6
        Top = 2
        Width = 58
        Height = 58
        Visible = False
      end
      object Label_InvProtocol: TLabel
        Left = 6
        Top = 56
        Caption = '???'
      end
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
    end
    object Btn_ScanID: TBitBtn
      Left = 100
      Top = 4
      Width = 36
      Height = 49
    end
    object TreeView: TTreeView
      Left = 2
      Top = 96
      Width = 136
      Height = 540
      Font.Style = [fsBold]
      ReadOnly = True
    end
  end
  object PageControl: TPageControl
    Left = 140
    Top = 75
    Width = 966
    Height = 647
    Align = alClient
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
end
