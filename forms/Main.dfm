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
