object Fuzz: TForm
  Left = 0
  Top = 0
  Caption = 'Fuzz ''quoted'''
  ClientWidth = 400
  ClientHeight = 300
  Color = clWhite
  Font.Color = clWindowText
  Font.Name = 'Tahoma'
  Font.Size = 8
  Font.Style = [fsBold]
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 200
    Height = 100
    Tag = 100
    object Label1: TLabel
      Left = 4
      Top = 4
      Caption = 'V0.00'
      Font.Color = clRed
    end
    object Combo1: TComboBox
      Left = 4
      Top = 20
      Style = csDropDownList
      Items.Strings = (
        '9600'
        '19200')
      ItemIndex = 1
    end
  end
  object Status: TStatusBar
    Panels = <
      item
        Width = 45
      end
      item
        Width = 75
        Text = 'x'
      end>
  end
  object Log: TRichEdit
    Left = 0
    Top = 200
    Lines.Strings = (
      'one'
      'two')
  end
  object Label2: TLabel
    Parent = Panel1
    Caption = #27979#35797
  end
end
