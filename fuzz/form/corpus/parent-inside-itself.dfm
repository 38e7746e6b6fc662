object Fuzz: TForm
  Left = 0
  Top = 8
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
Parent = Panel1
    Captio''quot7979#35797
  end
end
