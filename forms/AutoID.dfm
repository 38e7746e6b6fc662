// The auto-ID page: 32 rows of serial number, ID and result in two columns, and the four steps.
// The handlers find a row's controls by class and Tag: serial edits 1-32, ID edits 101-132,
// result labels 1-32; the headings carry Tag 0.
object Form_Main: TForm_Main
  object Group_AutoID_FillID: TGroupBox
    Parent = Scroll_AutoID
    Left = 8
    Top = 8
    Width = 560
    Height = 604
    object Label_AutoID_Heading1: TLabel
      Left = 10
      Top = 16
      Caption = 'SN                          ID'
      Font.Style = [fsBold]
    end
    object Label_AutoID_Heading2: TLabel
      Left = 286
      Top = 16
      Caption = 'SN                          ID'
      Font.Style = [fsBold]
    end
    object Edit_AutoID_InputSN1: TEdit
      Left = 10
      Top = 36
      Width = 150
      Height = 21
      Tag = 1
    end
    object Edit_AutoID_InputID1: TEdit
      Left = 166
      Top = 36
      Width = 40
      Height = 21
      Tag = 101
      NumbersOnly = True
    end
    object Label_AutoID_Check1: TLabel
      Left = 212
      Top = 39
      Tag = 1
      Caption = '...'
    end
    object Edit_AutoID_InputSN2: TEdit
      Left = 10
      Top = 71
      Width = 150
      Height = 21
      Tag = 2
    end
    object Edit_AutoID_InputID2: TEdit
      Left = 166
      Top = 71
      Width = 40
      Height = 21
      Tag = 102
      NumbersOnly = True
    end
    object Label_AutoID_Check2: TLabel
      Left = 212
      Top = 74
      Tag = 2
      Caption = '...'
    end
    object Edit_AutoID_InputSN3: TEdit
      Left = 10
      Top = 106
      Width = 150
      Height = 21
      Tag = 3
    end
    object Edit_AutoID_InputID3: TEdit
      Left = 166
      Top = 106
      Width = 40
      Height = 21
      Tag = 103
      NumbersOnly = True
    end
    object Label_AutoID_Check3: TLabel
      Left = 212
      Top = 109
      Tag = 3
      Caption = '...'
    end
    object Edit_AutoID_InputSN4: TEdit
      Left = 10
      Top = 141
      Width = 150
      Height = 21
      Tag = 4
    end
    object Edit_AutoID_InputID4: TEdit
      Left = 166
      Top = 141
      Width = 40
      Height = 21
      Tag = 104
      NumbersOnly = True
    end
    object Label_AutoID_Check4: TLabel
      Left = 212
      Top = 144
      Tag = 4
      Caption = '...'
    end
    object Edit_AutoID_InputSN5: TEdit
      Left = 10
      Top = 176
      Width = 150
      Height = 21
      Tag = 5
    end
    object Edit_AutoID_InputID5: TEdit
      Left = 166
      Top = 176
      Width = 40
      Height = 21
      Tag = 105
      NumbersOnly = True
    end
    object Label_AutoID_Check5: TLabel
      Left = 212
      Top = 179
      Tag = 5
      Caption = '...'
    end
    object Edit_AutoID_InputSN6: TEdit
      Left = 10
      Top = 211
      Width = 150
      Height = 21
      Tag = 6
    end
    object Edit_AutoID_InputID6: TEdit
      Left = 166
      Top = 211
      Width = 40
      Height = 21
      Tag = 106
      NumbersOnly = True
    end
    object Label_AutoID_Check6: TLabel
      Left = 212
      Top = 214
      Tag = 6
      Caption = '...'
    end
    object Edit_AutoID_InputSN7: TEdit
      Left = 10
      Top = 246
      Width = 150
      Height = 21
      Tag = 7
    end
    object Edit_AutoID_InputID7: TEdit
      Left = 166
      Top = 246
      Width = 40
      Height = 21
      Tag = 107
      NumbersOnly = True
    end
    object Label_AutoID_Check7: TLabel
      Left = 212
      Top = 249
      Tag = 7
      Caption = '...'
    end
    object Edit_AutoID_InputSN8: TEdit
      Left = 10
      Top = 281
      Width = 150
      Height = 21
      Tag = 8
    end
    object Edit_AutoID_InputID8: TEdit
      Left = 166
      Top = 281
      Width = 40
      Height = 21
      Tag = 108
      NumbersOnly = True
    end
    object Label_AutoID_Check8: TLabel
      Left = 212
      Top = 284
      Tag = 8
      Caption = '...'
    end
    object Edit_AutoID_InputSN9: TEdit
      Left = 10
      Top = 316
      Width = 150
      Height = 21
      Tag = 9
    end
    object Edit_AutoID_InputID9: TEdit
      Left = 166
      Top = 316
      Width = 40
      Height = 21
      Tag = 109
      NumbersOnly = True
    end
    object Label_AutoID_Check9: TLabel
      Left = 212
      Top = 319
      Tag = 9
      Caption = '...'
    end
    object Edit_AutoID_InputSN10: TEdit
      Left = 10
      Top = 351
      Width = 150
      Height = 21
      Tag = 10
    end
    object Edit_AutoID_InputID10: TEdit
      Left = 166
      Top = 351
      Width = 40
      Height = 21
      Tag = 110
      NumbersOnly = True
    end
    object Label_AutoID_Check10: TLabel
      Left = 212
      Top = 354
      Tag = 10
      Caption = '...'
    end
    object Edit_AutoID_InputSN11: TEdit
      Left = 10
      Top = 386
      Width = 150
      Height = 21
      Tag = 11
    end
    object Edit_AutoID_InputID11: TEdit
      Left = 166
      Top = 386
      Width = 40
      Height = 21
      Tag = 111
      NumbersOnly = True
    end
    object Label_AutoID_Check11: TLabel
      Left = 212
      Top = 389
      Tag = 11
      Caption = '...'
    end
    object Edit_AutoID_InputSN12: TEdit
      Left = 10
      Top = 421
      Width = 150
      Height = 21
      Tag = 12
    end
    object Edit_AutoID_InputID12: TEdit
      Left = 166
      Top = 421
      Width = 40
      Height = 21
      Tag = 112
      NumbersOnly = True
    end
    object Label_AutoID_Check12: TLabel
      Left = 212
      Top = 424
      Tag = 12
      Caption = '...'
    end
    object Edit_AutoID_InputSN13: TEdit
      Left = 10
      Top = 456
      Width = 150
      Height = 21
      Tag = 13
    end
    object Edit_AutoID_InputID13: TEdit
      Left = 166
      Top = 456
      Width = 40
      Height = 21
      Tag = 113
      NumbersOnly = True
    end
    object Label_AutoID_Check13: TLabel
      Left = 212
      Top = 459
      Tag = 13
      Caption = '...'
    end
    object Edit_AutoID_InputSN14: TEdit
      Left = 10
      Top = 491
      Width = 150
      Height = 21
      Tag = 14
    end
    object Edit_AutoID_InputID14: TEdit
      Left = 166
      Top = 491
      Width = 40
      Height = 21
      Tag = 114
      NumbersOnly = True
    end
    object Label_AutoID_Check14: TLabel
      Left = 212
      Top = 494
      Tag = 14
      Caption = '...'
    end
    object Edit_AutoID_InputSN15: TEdit
      Left = 10
      Top = 526
      Width = 150
      Height = 21
      Tag = 15
    end
    object Edit_AutoID_InputID15: TEdit
      Left = 166
      Top = 526
      Width = 40
      Height = 21
      Tag = 115
      NumbersOnly = True
    end
    object Label_AutoID_Check15: TLabel
      Left = 212
      Top = 529
      Tag = 15
      Caption = '...'
    end
    object Edit_AutoID_InputSN16: TEdit
      Left = 10
      Top = 561
      Width = 150
      Height = 21
      Tag = 16
    end
    object Edit_AutoID_InputID16: TEdit
      Left = 166
      Top = 561
      Width = 40
      Height = 21
      Tag = 116
      NumbersOnly = True
    end
    object Label_AutoID_Check16: TLabel
      Left = 212
      Top = 564
      Tag = 16
      Caption = '...'
    end
    object Edit_AutoID_InputSN17: TEdit
      Left = 286
      Top = 36
      Width = 150
      Height = 21
      Tag = 17
    end
    object Edit_AutoID_InputID17: TEdit
      Left = 442
      Top = 36
      Width = 40
      Height = 21
      Tag = 117
      NumbersOnly = True
    end
    object Label_AutoID_Check17: TLabel
      Left = 488
      Top = 39
      Tag = 17
      Caption = '...'
    end
    object Edit_AutoID_InputSN18: TEdit
      Left = 286
      Top = 71
      Width = 150
      Height = 21
      Tag = 18
    end
    object Edit_AutoID_InputID18: TEdit
      Left = 442
      Top = 71
      Width = 40
      Height = 21
      Tag = 118
      NumbersOnly = True
    end
    object Label_AutoID_Check18: TLabel
      Left = 488
      Top = 74
      Tag = 18
      Caption = '...'
    end
    object Edit_AutoID_InputSN19: TEdit
      Left = 286
      Top = 106
      Width = 150
      Height = 21
      Tag = 19
    end
    object Edit_AutoID_InputID19: TEdit
      Left = 442
      Top = 106
      Width = 40
      Height = 21
      Tag = 119
      NumbersOnly = True
    end
    object Label_AutoID_Check19: TLabel
      Left = 488
      Top = 109
      Tag = 19
      Caption = '...'
    end
    object Edit_AutoID_InputSN20: TEdit
      Left = 286
      Top = 141
      Width = 150
      Height = 21
      Tag = 20
    end
    object Edit_AutoID_InputID20: TEdit
      Left = 442
      Top = 141
      Width = 40
      Height = 21
      Tag = 120
      NumbersOnly = True
    end
    object Label_AutoID_Check20: TLabel
      Left = 488
      Top = 144
      Tag = 20
      Caption = '...'
    end
    object Edit_AutoID_InputSN21: TEdit
      Left = 286
      Top = 176
      Width = 150
      Height = 21
      Tag = 21
    end
    object Edit_AutoID_InputID21: TEdit
      Left = 442
      Top = 176
      Width = 40
      Height = 21
      Tag = 121
      NumbersOnly = True
    end
    object Label_AutoID_Check21: TLabel
      Left = 488
      Top = 179
      Tag = 21
      Caption = '...'
    end
    object Edit_AutoID_InputSN22: TEdit
      Left = 286
      Top = 211
      Width = 150
      Height = 21
      Tag = 22
    end
    object Edit_AutoID_InputID22: TEdit
      Left = 442
      Top = 211
      Width = 40
      Height = 21
      Tag = 122
      NumbersOnly = True
    end
    object Label_AutoID_Check22: TLabel
      Left = 488
      Top = 214
      Tag = 22
      Caption = '...'
    end
    object Edit_AutoID_InputSN23: TEdit
      Left = 286
      Top = 246
      Width = 150
      Height = 21
      Tag = 23
    end
    object Edit_AutoID_InputID23: TEdit
      Left = 442
      Top = 246
      Width = 40
      Height = 21
      Tag = 123
      NumbersOnly = True
    end
    object Label_AutoID_Check23: TLabel
      Left = 488
      Top = 249
      Tag = 23
      Caption = '...'
    end
    object Edit_AutoID_InputSN24: TEdit
      Left = 286
      Top = 281
      Width = 150
      Height = 21
      Tag = 24
    end
    object Edit_AutoID_InputID24: TEdit
      Left = 442
      Top = 281
      Width = 40
      Height = 21
      Tag = 124
      NumbersOnly = True
    end
    object Label_AutoID_Check24: TLabel
      Left = 488
      Top = 284
      Tag = 24
      Caption = '...'
    end
    object Edit_AutoID_InputSN25: TEdit
      Left = 286
      Top = 316
      Width = 150
      Height = 21
      Tag = 25
    end
    object Edit_AutoID_InputID25: TEdit
      Left = 442
      Top = 316
      Width = 40
      Height = 21
      Tag = 125
      NumbersOnly = True
    end
    object Label_AutoID_Check25: TLabel
      Left = 488
      Top = 319
      Tag = 25
      Caption = '...'
    end
    object Edit_AutoID_InputSN26: TEdit
      Left = 286
      Top = 351
      Width = 150
      Height = 21
      Tag = 26
    end
    object Edit_AutoID_InputID26: TEdit
      Left = 442
      Top = 351
      Width = 40
      Height = 21
      Tag = 126
      NumbersOnly = True
    end
    object Label_AutoID_Check26: TLabel
      Left = 488
      Top = 354
      Tag = 26
      Caption = '...'
    end
    object Edit_AutoID_InputSN27: TEdit
      Left = 286
      Top = 386
      Width = 150
      Height = 21
      Tag = 27
    end
    object Edit_AutoID_InputID27: TEdit
      Left = 442
      Top = 386
      Width = 40
      Height = 21
      Tag = 127
      NumbersOnly = True
    end
    object Label_AutoID_Check27: TLabel
      Left = 488
      Top = 389
      Tag = 27
      Caption = '...'
    end
    object Edit_AutoID_InputSN28: TEdit
      Left = 286
      Top = 421
      Width = 150
      Height = 21
      Tag = 28
    end
    object Edit_AutoID_InputID28: TEdit
      Left = 442
      Top = 421
      Width = 40
      Height = 21
      Tag = 128
      NumbersOnly = True
    end
    object Label_AutoID_Check28: TLabel
      Left = 488
      Top = 424
      Tag = 28
      Caption = '...'
    end
    object Edit_AutoID_InputSN29: TEdit
      Left = 286
      Top = 456
      Width = 150
      Height = 21
      Tag = 29
    end
    object Edit_AutoID_InputID29: TEdit
      Left = 442
      Top = 456
      Width = 40
      Height = 21
      Tag = 129
      NumbersOnly = True
    end
    object Label_AutoID_Check29: TLabel
      Left = 488
      Top = 459
      Tag = 29
      Caption = '...'
    end
    object Edit_AutoID_InputSN30: TEdit
      Left = 286
      Top = 491
      Width = 150
      Height = 21
      Tag = 30
    end
    object Edit_AutoID_InputID30: TEdit
      Left = 442
      Top = 491
      Width = 40
      Height = 21
      Tag = 130
      NumbersOnly = True
    end
    object Label_AutoID_Check30: TLabel
      Left = 488
      Top = 494
      Tag = 30
      Caption = '...'
    end
    object Edit_AutoID_InputSN31: TEdit
      Left = 286
      Top = 526
      Width = 150
      Height = 21
      Tag = 31
    end
    object Edit_AutoID_InputID31: TEdit
      Left = 442
      Top = 526
      Width = 40
      Height = 21
      Tag = 131
      NumbersOnly = True
    end
    object Label_AutoID_Check31: TLabel
      Left = 488
      Top = 529
      Tag = 31
      Caption = '...'
    end
    object Edit_AutoID_InputSN32: TEdit
      Left = 286
      Top = 561
      Width = 150
      Height = 21
      Tag = 32
    end
    object Edit_AutoID_InputID32: TEdit
      Left = 442
      Top = 561
      Width = 40
      Height = 21
      Tag = 132
      NumbersOnly = True
    end
    object Label_AutoID_Check32: TLabel
      Left = 488
      Top = 564
      Tag = 32
      Caption = '...'
    end
  end
  object Label_AutoID_StatusTitle: TLabel
    Parent = Scroll_AutoID
    Left = 584
    Top = 16
    Caption = 'Status:'
  end
  object Label_AutoID_Status: TLabel
    Parent = Scroll_AutoID
    Left = 630
    Top = 16
    Caption = '...'
    Font.Style = [fsBold]
  end
  object GroupBox_AutoID_Step1: TGroupBox
    Parent = Scroll_AutoID
    Left = 584
    Top = 44
    Width = 360
    Height = 64
    Caption = 'Step1'
    object Combo_AutoID_BR: TComboBox
      Left = 10
      Top = 26
      Width = 80
      Height = 21
      Items.Strings = (
        '9600'
        '19200'
        '38400')
      Text = '19200'
    end
    object Label_AutoID_InvNum: TLabel
      Left = 100
      Top = 30
      Caption = 'Inv Num'
    end
    object Edit_AutoID_InvNum: TEdit
      Left = 150
      Top = 26
      Width = 50
      Height = 21
      NumbersOnly = True
      OnKeyDown = Edit_AutoID_InvNumKeyDown
    end
    object Btn_AutoID_ScanInv: TButton
      Left = 240
      Top = 24
      Width = 100
      Height = 25
      Caption = 'Scan'
      OnClick = Btn_AutoID_ScanInvClick
    end
  end
  object GroupBox_AutoID_Step2: TGroupBox
    Parent = Scroll_AutoID
    Left = 584
    Top = 116
    Width = 360
    Height = 60
    Caption = 'Step 2'
    object Btn_AutoID_SetID: TButton
      Left = 240
      Top = 22
      Width = 100
      Height = 25
      Caption = 'Set ID'
      Enabled = False
      OnClick = Btn_AutoID_SetIDClick
    end
  end
  object GroupBox_AutoID_Step3: TGroupBox
    Parent = Scroll_AutoID
    Left = 584
    Top = 184
    Width = 360
    Height = 64
    Caption = 'Step 3'
    object Label_AutoID_Country: TLabel
      Left = 10
      Top = 30
      Caption = 'Country'
    end
    object Combo_AutoID_SetCountry: TComboBox
      Left = 60
      Top = 26
      Width = 170
      Height = 21
      Style = csDropDownList
      Items.Strings = (
        '')
    end
    object Btn_AutoID_SetCountry: TButton
      Left = 240
      Top = 24
      Width = 100
      Height = 25
      Caption = 'Set'
      Enabled = False
      OnClick = Btn_AutoID_SetCountryClick
    end
  end
  object Group_AutoID_MaxApparentPow: TGroupBox
    Parent = Scroll_AutoID
    Left = 584
    Top = 256
    Width = 360
    Height = 96
    Caption = 'Step 4'
    Visible = False
    object Label_AutoID_MaxApparentPow: TLabel
      Left = 10
      Top = 20
      Caption = 'Max. Apparent Power Setting'
      Font.Style = [fsBold]
    end
    object Combo_AutoID_MaxApparentPow: TComboBox
      Left = 10
      Top = 50
      Width = 200
      Height = 21
      Style = csDropDownList
      Items.Strings = (
        '125KW/140KVA/135.0A'
        '125KW/132KVA/127.5A'
        '125KW/125KVA/120.0A')
    end
    object Btn_AutoID_MaxApparentPow: TButton
      Left = 240
      Top = 48
      Width = 100
      Height = 25
      Caption = 'Set'
      OnClick = Btn_AutoID_MaxApparentPowClick
    end
  end
end
