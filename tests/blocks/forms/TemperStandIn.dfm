// Maximum-temperature labels for a stand-in of the first temperature block, placed into its group.
object Form_Main: TForm_Main
  object Label_StandInMaxTemp11: TLabel
    Parent = Group_Temper1
    Left = 140
    Top = 38
    Width = 50
    Height = 14
    Caption = '??'
  end
  object Label_StandInMaxTemp12: TLabel
    Parent = Group_Temper1
    Left = 140
    Top = 60
    Width = 50
    Height = 14
    Caption = '??'
  end
  object Label_StandInMaxTemp13: TLabel
    Parent = Group_Temper1
    Left = 140
    Top = 82
    Width = 50
    Height = 14
    Caption = '??'
  end
  object Label_StandInMaxTemp14: TLabel
    Parent = Group_Temper1
    Left = 140
    Top = 104
    Width = 50
    Height = 14
    Caption = '??'
  end
end
