// Group panels of the control pages: power control, calibration and the debug log.
// Each holds its full height in Tag; start-up collapses and hides them, the page layouts place them.
object Form_Main: TForm_Main
  object Group_ReactivePower: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 5574
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_ReactivePower: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_ReactivePower: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Reactive Power'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Combo_ReactiveMode: TComboBox
      OnChange = Combo_ReactiveModeChange
      Left = 41
      Top = 40
      Width = 129
      Height = 20
      Items.Strings = ('Disable' 'Constant cos(φ)' 'cos(φ) of P Control' 'Constant Q' 'Q(U) Control' 'Q(U) CEI021 B' 'Q(U) Class B' 'Q(U) Class C' 'Voltage suppression' 'Cosphi(U)' 'Q(P)' 'Extend Cos(φ) of P Control' 'Reserved' 'Fixed Kvar 24/7' 'Q(U) 24/7' 'Q(P) 24/7 ')
    end
    object Combo_ReactiveModeForJapan: TComboBox
      OnChange = Combo_ReactiveModeForJapanChange
      Left = 51
      Top = 40
      Width = 129
      Height = 20
      Visible = False
      Items.Strings = ('Disable' 'Constant cos(φ)' 'Voltage suppression')
    end
    object GroupBox_FixCos: TGroupBox
      Left = 6
      Top = 64
      Width = 318
      Height = 48
      Caption = 'Fixed cosφ'
      object Label_FixCos: TLabel
        Left = 94
        Top = 22
        Width = 90
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Edit_FixCos: TEdit
        OnKeyDown = Edit_FixCosKeyDown
        Left = 190
        Top = 20
        Width = 64
        Height = 18
      end
      object List_CosRange: TListBox
        Left = 260
        Top = 20
        Width = 44
        Height = 18
        Items.Strings = ('Ind' 'Cap')
      end
    end
    // formrows begin Group_ReactivePower
    object Label_ReactiveMode_Name: TLabel
      Left = 6
      Top = 42
      Width = 34
      Height = 16
      AutoSize = False
      Caption = 'Mode'
    end
    object Label_ReactiveMode: TLabel
      Left = 186
      Top = 42
      Width = 138
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_FixKvar_Name: TLabel
      Left = 6
      Top = 118
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Fixed Q (%)'
    end
    object Label_FixKvar: TLabel
      Left = 100
      Top = 118
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_FixKvar: TEdit
      Left = 196
      Top = 118
      Width = 64
      Height = 18
      OnKeyDown = Edit_FixKvarKeyDown
    end
    object List_FixKvar: TListBox
      Left = 266
      Top = 118
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_ReDelayT_Name: TLabel
      Left = 6
      Top = 140
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Response Time'
    end
    object Label_ReDelayT: TLabel
      Left = 100
      Top = 140
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ReDelayT: TEdit
      Left = 196
      Top = 140
      Width = 64
      Height = 18
      OnKeyDown = Edit_ReDelayTKeyDown
    end
    // formrows end Group_ReactivePower
  end
  object Group_PUFunction: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 5574
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_PUFunction: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_PUFunction: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'P(U) Function'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Combo_ProvrMode: TComboBox
      OnChange = Combo_ProvrModeChange
      Left = 108
      Top = 36
      Width = 80
      Height = 19
      Items.Strings = (
        'Disable'
        'Enable')
    end
    // formrows begin Group_PUFunction
    object Label_ProvrMode_Cap: TLabel
      Left = 8
      Top = 38
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Mode:'
    end
    object Label_ProvrMode: TLabel
      Left = 194
      Top = 38
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_ProvrRecTime_Cap: TLabel
      Left = 8
      Top = 57
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Recovery Time(s)'
    end
    object Edit_ProvrRecTime: TEdit
      Left = 108
      Top = 55
      Width = 80
      Height = 18
      OnKeyDown = Edit_ProvrRecTimeKeyDown
    end
    object Label_ProvrRecTime: TLabel
      Left = 194
      Top = 57
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_ProvrLockInP_Cap: TLabel
      Left = 8
      Top = 76
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'P Lock-in(%)'
    end
    object Edit_ProvrLockInP: TEdit
      Left = 108
      Top = 74
      Width = 80
      Height = 18
      OnKeyDown = Edit_ProvrLockInPKeyDown
    end
    object Label_ProvrLockInP: TLabel
      Left = 194
      Top = 76
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_ProvrLockOutP_Cap: TLabel
      Left = 8
      Top = 95
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Lower Power(%)'
    end
    object Edit_ProvrLockOutP: TEdit
      Left = 108
      Top = 93
      Width = 80
      Height = 18
      OnKeyDown = Edit_ProvrLockOutPKeyDown
    end
    object Label_ProvrLockOutP: TLabel
      Left = 194
      Top = 95
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_ProvrLockInV_Cap: TLabel
      Left = 8
      Top = 114
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'V Lock-in(Vac)'
    end
    object Edit_ProvrLockInV: TEdit
      Left = 108
      Top = 112
      Width = 80
      Height = 18
      OnKeyDown = Edit_ProvrLockInVKeyDown
    end
    object Label_ProvrLockInV: TLabel
      Left = 194
      Top = 114
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_ProvrLockOutV_Cap: TLabel
      Left = 8
      Top = 133
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'V Lock-out(Vac)'
    end
    object Edit_ProvrLockOutV: TEdit
      Left = 108
      Top = 131
      Width = 80
      Height = 18
      OnKeyDown = Edit_ProvrLockOutVKeyDown
    end
    object Label_ProvrLockOutV: TLabel
      Left = 194
      Top = 133
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_StartVoltage_Vac_Cap: TLabel
      Left = 8
      Top = 152
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Start Voltage'
    end
    object Edit_StartVoltage_Vac: TEdit
      Left = 108
      Top = 150
      Width = 80
      Height = 18
      OnKeyDown = Edit_StartVoltage_VacKeyDown
    end
    object Label_StartVoltage_Vac: TLabel
      Left = 194
      Top = 152
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_StopVoltage_Vac_Cap: TLabel
      Left = 8
      Top = 171
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Stop Voltage'
    end
    object Edit_StopVoltage_Vac: TEdit
      Left = 108
      Top = 169
      Width = 80
      Height = 18
      OnKeyDown = Edit_StopVoltage_VacKeyDown
    end
    object Label_StopVoltage_Vac: TLabel
      Left = 194
      Top = 171
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_PofU_Pend_Cap: TLabel
      Left = 8
      Top = 190
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Pend'
    end
    object Edit_PofU_Pend: TEdit
      Left = 108
      Top = 188
      Width = 80
      Height = 18
      OnKeyDown = Edit_PofU_PendKeyDown
    end
    object Label_PofU_Pend: TLabel
      Left = 194
      Top = 190
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_PofU_V_Recover_Cap: TLabel
      Left = 8
      Top = 209
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'V recover'
    end
    object Edit_PofU_V_Recover: TEdit
      Left = 108
      Top = 207
      Width = 80
      Height = 18
      OnKeyDown = Edit_PofU_V_RecoverKeyDown
    end
    object Label_PofU_V_Recover: TLabel
      Left = 194
      Top = 209
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_ReDelayT1_Cap: TLabel
      Left = 8
      Top = 228
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Response Time'
    end
    object Edit_ReDelayT1: TEdit
      Left = 108
      Top = 226
      Width = 80
      Height = 18
      OnKeyDown = Edit_ReDelayT1KeyDown
    end
    object Label_ReDelayT1: TLabel
      Left = 194
      Top = 228
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    // formrows end Group_PUFunction
  end
  object Group_QUCtrl: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 5574
    Width = 350
    Height = 400
    Tag = 400
    object Image_Title_QUCtrl: TImage
      Left = 0
      Top = 0
      Width = 349
      Height = 30
    end
    object Label_Title_QUCtrl: TLabel
      Left = 6
      Top = 8
      Width = 338
      Height = 14
      AutoSize = False
      Caption = 'Q(U) Ctrl'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label63: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Q_Vmax'
    end
    object Label70: TLabel
      Left = 6
      Top = 62
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Q_Vmin'
    end
    object Label75: TLabel
      Left = 6
      Top = 84
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Vmax'
    end
    object Label74: TLabel
      Left = 6
      Top = 106
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Vmin'
    end
    object Label79: TLabel
      Left = 6
      Top = 128
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Upper(V2)'
    end
    object Label77: TLabel
      Left = 6
      Top = 150
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Lower(V1)'
    end
    object Item_ResponseDelay: TGroupBox
      Left = 6
      Top = 286
      Width = 160
      Height = 70
      Caption = 'Response delay'
      Visible = False
      object Combo_ResponseDelay: TComboBox
        OnChange = Combo_ResponseDelayChange
        Left = 8
        Top = 20
        Width = 60
        Height = 20
        Items.Strings = ('0' '1' '2' '3' '4' '5' '6' '7' '8' '9' '10' '11' '12' '13' '14' '15' '16' '17' '18' '19' '20' '21' '22' '23' '24' '25' '26' '27' '28' '29' '30')
      end
      object Label_ResponseDelay: TLabel
        Left = 76
        Top = 24
        Width = 76
        Height = 16
        AutoSize = False
        Caption = '??'
      end
    end
    object GroupBox96: TGroupBox
      Left = 172
      Top = 286
      Width = 170
      Height = 70
      Caption = 'VRef (for IEEE1547)'
      object Label_QofU_Vref_Mode_Name: TLabel
        Left = 8
        Top = 22
        Width = 36
        Height = 16
        AutoSize = False
        Caption = 'Mode'
      end
      object Combo_QofU_Vref_Mode: TComboBox
        OnChange = Combo_QofU_Vref_ModeChange
        Left = 46
        Top = 18
        Width = 64
        Height = 20
        Items.Strings = ('Disable' 'Enable')
      end
      object Label_QofU_Vref_Mode: TLabel
        Left = 114
        Top = 22
        Width = 50
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_QofU_Vref_Val_Name: TLabel
        Left = 8
        Top = 46
        Width = 36
        Height = 16
        AutoSize = False
        Caption = 'TRef'
      end
      object Edit_QofU_Vref_Val: TEdit
        OnKeyDown = Edit_QofU_Vref_ValKeyDown
        Left = 46
        Top = 42
        Width = 64
        Height = 18
      end
      object Label_QofU_Vref_Val: TLabel
        Left = 114
        Top = 46
        Width = 50
        Height = 16
        AutoSize = False
        Caption = '??'
      end
    end
    // formrows begin Group_QUCtrl
    object Label_KvarLow: TLabel
      Left = 100
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_KvarLow: TEdit
      Left = 196
      Top = 40
      Width = 64
      Height = 18
      OnKeyDown = Edit_KvarLowKeyDown
    end
    object List_KvarLow: TListBox
      Left = 266
      Top = 40
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_KvarUp: TLabel
      Left = 100
      Top = 62
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_KvarUp: TEdit
      Left = 196
      Top = 62
      Width = 64
      Height = 18
      OnKeyDown = Edit_KvarUpKeyDown
    end
    object List_KvarUp: TListBox
      Left = 266
      Top = 62
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_UacMax: TLabel
      Left = 100
      Top = 84
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_UacMax: TEdit
      Left = 196
      Top = 84
      Width = 64
      Height = 18
      OnKeyDown = Edit_UacMaxKeyDown
    end
    object Label_UacMin: TLabel
      Left = 100
      Top = 106
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_UacMin: TEdit
      Left = 196
      Top = 106
      Width = 64
      Height = 18
      OnKeyDown = Edit_UacMinKeyDown
    end
    object Label_UacUp: TLabel
      Left = 100
      Top = 128
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_UacUp: TEdit
      Left = 196
      Top = 128
      Width = 64
      Height = 18
      OnKeyDown = Edit_UacUpKeyDown
    end
    object Label_UacLow: TLabel
      Left = 100
      Top = 150
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_UacLow: TEdit
      Left = 196
      Top = 150
      Width = 64
      Height = 18
      OnKeyDown = Edit_UacLowKeyDown
    end
    object Label_Hystersis: TLabel
      Left = 100
      Top = 172
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Hystersis: TEdit
      Left = 196
      Top = 172
      Width = 64
      Height = 18
      OnKeyDown = Edit_HystersisKeyDown
    end
    object Label_Hystersis_Name: TLabel
      Left = 6
      Top = 172
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Hysteresis'
    end
    object Label_UacLockIn: TLabel
      Left = 100
      Top = 194
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_UacLockIn: TEdit
      Left = 196
      Top = 194
      Width = 64
      Height = 18
      OnKeyDown = Edit_UacLockInKeyDown
    end
    object Label_UacLockIn_Name: TLabel
      Left = 6
      Top = 194
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Lock-in Power'
    end
    object Label_UacLockOut: TLabel
      Left = 100
      Top = 216
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_UacLockOut: TEdit
      Left = 196
      Top = 216
      Width = 64
      Height = 18
      OnKeyDown = Edit_UacLockOutKeyDown
    end
    object Label_UacLockOut_Name: TLabel
      Left = 6
      Top = 216
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Lock-out Power'
    end
    object Label_QofU_Q2: TLabel
      Left = 100
      Top = 238
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_QofU_Q2_Name: TLabel
      Left = 6
      Top = 238
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Q2'
    end
    object Label_QofU_Q3: TLabel
      Left = 100
      Top = 260
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_QofU_Q3_Name: TLabel
      Left = 6
      Top = 260
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Q3'
    end
    // formrows end Group_QUCtrl
  end
  object Group_CosPCtrl: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 5982
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_CosPCtrl: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_CosPCtrl: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'cos(φ) of P Ctrl'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_CosPCtrl
    object Label_CosUp_Name: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Upper'
    end
    object Label_CosUp: TLabel
      Left = 100
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosUp: TEdit
      Left = 196
      Top = 40
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosUpKeyDown
    end
    object List_CosUp: TListBox
      Left = 266
      Top = 40
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_CosLow_Name: TLabel
      Left = 6
      Top = 62
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Lower'
    end
    object Label_CosLow: TLabel
      Left = 100
      Top = 62
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosLow: TEdit
      Left = 196
      Top = 62
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosLowKeyDown
    end
    object List_CosLow: TListBox
      Left = 266
      Top = 62
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_PowerUp_Name: TLabel
      Left = 6
      Top = 84
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Upper(P1)'
    end
    object Label_PowerUp: TLabel
      Left = 100
      Top = 84
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_PowerUp: TEdit
      Left = 196
      Top = 84
      Width = 64
      Height = 18
      OnKeyDown = Edit_PowerUpKeyDown
    end
    object Label_PowerLow_Name: TLabel
      Left = 6
      Top = 106
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Lower(P2)'
    end
    object Label_PowerLow: TLabel
      Left = 100
      Top = 106
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_PowerLow: TEdit
      Left = 196
      Top = 106
      Width = 64
      Height = 18
      OnKeyDown = Edit_PowerLowKeyDown
    end
    object Label_CosLockInVolt_Name: TLabel
      Left = 6
      Top = 128
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'V Lock in'
    end
    object Label_CosLockInVolt: TLabel
      Left = 100
      Top = 128
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosLockInVolt: TEdit
      Left = 196
      Top = 128
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosLockInVoltKeyDown
    end
    object Label_CosLockOutVolt_Name: TLabel
      Left = 6
      Top = 150
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'V Lock out'
    end
    object Label_CosLockOutVolt: TLabel
      Left = 100
      Top = 150
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosLockOutVolt: TEdit
      Left = 196
      Top = 150
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosLockOutVoltKeyDown
    end
    // formrows end Group_CosPCtrl
  end
  object Group_ActivePower: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 5982
    Width = 330
    Height = 230
    Tag = 230
    object Image_Title_ActivePower: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_ActivePower: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Active Power'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_RampUp_Cap: TLabel
      Left = 8
      Top = 90
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Ramp Up Power(%) '
    end
    object Combo_PowerManageMode: TComboBox
      OnChange = Combo_PowerManageModeChange
      Left = 142
      Top = 40
      Width = 80
      Height = 20
      Items.Strings = (
        'Disable'
        'Enable')
    end
    // formrows begin Group_ActivePower
    object Label_PowerManageMode_Cap: TLabel
      Left = 8
      Top = 42
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Mode'
    end
    object Label_PowerManageMode: TLabel
      Left = 228
      Top = 42
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_PowerManage_Cap: TLabel
      Left = 8
      Top = 66
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'PM (%)'
    end
    object Edit_PowerManage: TEdit
      Left = 142
      Top = 64
      Width = 80
      Height = 18
      OnKeyDown = Edit_PowerManageKeyDown
    end
    object Label_PowerManage: TLabel
      Left = 228
      Top = 66
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Edit_RampUp: TEdit
      Left = 142
      Top = 88
      Width = 80
      Height = 18
      OnKeyDown = Edit_RampUpKeyDown
    end
    object Label_RampUp: TLabel
      Left = 228
      Top = 90
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_ActiveSlope_Cap: TLabel
      Left = 8
      Top = 114
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Active Power Slope'
    end
    object Edit_ActiveSlope: TEdit
      Left = 142
      Top = 112
      Width = 80
      Height = 18
      OnKeyDown = Edit_ActiveSlopeKeyDown
    end
    object Label_ActiveSlope: TLabel
      Left = 228
      Top = 114
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_ActiveSlopeFall_Cap: TLabel
      Left = 8
      Top = 138
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Active Power Slope(Fall)'
    end
    object Edit_ActiveSlopeFall: TEdit
      Left = 142
      Top = 136
      Width = 80
      Height = 18
      OnKeyDown = Edit_ActiveSlopeFallKeyDown
    end
    object Label_ActiveSlopeFall: TLabel
      Left = 228
      Top = 138
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    // formrows end Group_ActivePower
  end
  object Group_PFCtrl: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 5982
    Width = 400
    Height = 330
    Tag = 330
    object Image_Title_PFCtrl: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_PFCtrl: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'P-F Control'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox52: TGroupBox
      Left = 6
      Top = 32
      Width = 388
      Height = 192
      Caption = 'Over Frequency'
      object Combo_PROFRMode: TComboBox
        OnChange = Combo_PROFRModeChange
        Left = 108
        Top = 18
        Width = 140
        Height = 19
        Items.Strings = (
          'Disable'
          'Limit via Rated Power'
          'Limit via Current Power')
      end
      object Edit_FHighOFF1: TEdit
        OnKeyDown = Edit_FHighOFF1KeyDown
        Left = 108
        Top = 170
        Width = 80
        Height = 18
        Hint = 'Max: 65Hz'
        ShowHint = True
      end
      // formrows begin Group_PFCtrl_Over
      object Label_PROFRMode_Cap: TLabel
        Left = 8
        Top = 20
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Mode'
      end
      object Label_PROFRMode: TLabel
        Left = 254
        Top = 20
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_PROFRGradient_Cap: TLabel
        Left = 8
        Top = 39
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Gradient (%)'
      end
      object Edit_PROFRGradient: TEdit
        Left = 108
        Top = 37
        Width = 80
        Height = 18
        OnKeyDown = Edit_PROFRGradientKeyDown
      end
      object Label_PROFRGradient: TLabel
        Left = 254
        Top = 39
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_FacStart_Cap: TLabel
        Left = 8
        Top = 58
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Freq. Start'
      end
      object Edit_FacStart: TEdit
        Left = 108
        Top = 56
        Width = 80
        Height = 18
        OnKeyDown = Edit_FacStartKeyDown
      end
      object Label_FacStart: TLabel
        Left = 254
        Top = 58
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_FacStop_Cap: TLabel
        Left = 8
        Top = 77
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Freq. Stop'
      end
      object Edit_FacStop: TEdit
        Left = 108
        Top = 75
        Width = 80
        Height = 18
        OnKeyDown = Edit_FacStopKeyDown
      end
      object Label_FacStop: TLabel
        Left = 254
        Top = 77
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_FacRec_Cap: TLabel
        Left = 8
        Top = 96
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'F Recovery'
      end
      object Edit_FacRec: TEdit
        Left = 108
        Top = 94
        Width = 80
        Height = 18
        OnKeyDown = Edit_FacRecKeyDown
      end
      object Label_FacRec: TLabel
        Left = 254
        Top = 96
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_PF_ReocveryTime_Cap: TLabel
        Left = 8
        Top = 115
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Recovery Time'
      end
      object Edit_PF_ReocveryTime: TEdit
        Left = 108
        Top = 113
        Width = 80
        Height = 18
        OnKeyDown = Edit_PF_ReocveryTimeKeyDown
      end
      object Label_PF_ReocveryTime: TLabel
        Left = 254
        Top = 115
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_PROFR_ResponseTime_Cap: TLabel
        Left = 8
        Top = 134
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Response Time'
      end
      object Edit_PROFR_ResponseTime: TEdit
        Left = 108
        Top = 132
        Width = 80
        Height = 18
        OnKeyDown = Edit_PROFR_ResponseTimeKeyDown
      end
      object Label_PROFR_ResponseTime: TLabel
        Left = 254
        Top = 134
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_PminPercent_Cap: TLabel
        Left = 8
        Top = 153
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Pmin Percent'
      end
      object Edit_PminPercent: TEdit
        Left = 108
        Top = 151
        Width = 80
        Height = 18
        OnKeyDown = Edit_PminPercentKeyDown
      end
      object Label_PminPercent: TLabel
        Left = 254
        Top = 153
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_FHighOFF1_Cap: TLabel
        Left = 8
        Top = 172
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'F High Off:'
      end
      object Label_FHighOFF1: TLabel
        Left = 254
        Top = 172
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      // formrows end Group_PFCtrl_Over
    end
    object GroupBox53: TGroupBox
      Left = 6
      Top = 226
      Width = 388
      Height = 102
      Caption = 'Under Frequency'
      object Combo_PROFRMode_Under: TComboBox
        OnChange = Combo_PROFRMode_UnderChange
        Left = 108
        Top = 18
        Width = 140
        Height = 19
        Items.Strings = (
          'Disable'
          'Limit via Rated Power'
          'Limit via Current Power')
      end
      object Label_PF_ReocveryTime_Under_Cap: TLabel
        Left = 8
        Top = 96
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Recover Time'
        Visible = False
      end
      object Edit_PF_ReocveryTime_Under: TEdit
        OnKeyDown = Edit_PF_ReocveryTime_UnderKeyDown
        Left = 108
        Top = 94
        Width = 80
        Height = 18
        Visible = False
      end
      object Label_PF_ReocveryTime_Under: TLabel
        Left = 254
        Top = 96
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
        Visible = False
      end
      // formrows begin Group_PFCtrl_Under
      object Label_PROFRMode_Under_Cap: TLabel
        Left = 8
        Top = 20
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Mode'
      end
      object Label_PROFRMode_Under: TLabel
        Left = 254
        Top = 20
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_PROFRGradient_Under_Cap: TLabel
        Left = 8
        Top = 39
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Gradient (%)'
      end
      object Edit_PROFRGradient_Under: TEdit
        Left = 108
        Top = 37
        Width = 80
        Height = 18
        OnKeyDown = Edit_PROFRGradient_UnderKeyDown
      end
      object Label_PROFRGradient_Under: TLabel
        Left = 254
        Top = 39
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_FacStart_Under_Cap: TLabel
        Left = 8
        Top = 58
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Freq. Start'
      end
      object Edit_FacStart_Under: TEdit
        Left = 108
        Top = 56
        Width = 80
        Height = 18
        OnKeyDown = Edit_FacStart_UnderKeyDown
      end
      object Label_FacStart_Under: TLabel
        Left = 254
        Top = 58
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_FacRec_Under_Cap: TLabel
        Left = 8
        Top = 77
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'F Recovery'
      end
      object Edit_FacRec_Under: TEdit
        Left = 108
        Top = 75
        Width = 80
        Height = 18
        OnKeyDown = Edit_FacRec_UnderKeyDown
      end
      object Label_FacRec_Under: TLabel
        Left = 254
        Top = 77
        Width = 128
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      // formrows end Group_PFCtrl_Under
    end
    object Label_Statism_Cap: TLabel
      Left = 8
      Top = 308
      Width = 100
      Height = 14
      AutoSize = False
      Caption = 'Statism (Italy only)'
      Visible = False
    end
    object Edit_Statism: TEdit
      OnKeyDown = Edit_StatismKeyDown
      Left = 114
      Top = 306
      Width = 80
      Height = 18
      Visible = False
    end
    object Label_Statism: TLabel
      Left = 260
      Top = 308
      Width = 128
      Height = 14
      AutoSize = False
      Caption = '???'
      Visible = False
    end
  end
  object Group_Factory: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 6320
    Width = 330
    Height = 270
    Tag = 270
    object Image_Title_Factory: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Factory: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Factory'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox_Repair: TGroupBox
      Left = 8
      Top = 36
      Width = 200
      Height = 42
      Caption = 'Repair:'
      object Radio_RepairON: TRadioButton
        OnMouseDown = Radio_RepairONMouseDown
        Left = 8
        Top = 16
        Width = 88
        Height = 17
        Caption = 'ON'
      end
      object Radio_RepairOFF: TRadioButton
        OnMouseDown = Radio_RepairOFFMouseDown
        Left = 100
        Top = 16
        Width = 88
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_MpptParallel: TGroupBox
      Left = 8
      Top = 84
      Width = 200
      Height = 42
      Caption = 'Parallel'
      object Radio_MpptParallelON: TRadioButton
        Left = 8
        Top = 16
        Width = 88
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_MpptParallelONMouseDown
      end
      object Radio_MpptParallelOFF: TRadioButton
        Left = 100
        Top = 16
        Width = 88
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_MpptParallelOFFMouseDown
      end
    end
    object Label_SaveData_Cap: TLabel
      Left = 8
      Top = 136
      Width = 60
      Height = 14
      AutoSize = False
      Caption = 'Save:'
    end
    object Label_SaveData: TLabel
      Left = 72
      Top = 136
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object GroupBox_GridLock: TGroupBox
      Left = 8
      Top = 158
      Width = 200
      Height = 42
      Caption = 'Grid Lock'
      object Label_GridLockON: TRadioButton
        Left = 8
        Top = 16
        Width = 88
        Height = 17
        Caption = 'ON'
        OnMouseDown = Label_GridLockONMouseDown
      end
      object Label_GridLockOFF: TRadioButton
        Left = 100
        Top = 16
        Width = 88
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Label_GridLockOFFMouseDown
      end
    end
    object GroupBox_FactoryClear: TGroupBox
      Left = 216
      Top = 36
      Width = 106
      Height = 94
      Caption = 'Clear'
      object Btn_ClearMaxVal: TButton
        Left = 8
        Top = 18
        Width = 90
        Height = 22
        Caption = 'Max Val'
        OnClick = Btn_ClearMaxValClick
      end
      object Btn_ClearEnergy: TButton
        Left = 8
        Top = 42
        Width = 90
        Height = 22
        Caption = 'Energy'
        OnClick = Btn_EnergyResetClick
      end
      object Btn_ClearEvent: TButton
        Left = 8
        Top = 66
        Width = 90
        Height = 22
        Caption = 'Event log'
        OnClick = Btn_EventResetClick
      end
    end
    object Btn_SaveData: TButton
      Left = 176
      Top = 132
      Width = 60
      Height = 22
      Caption = 'Click'
      OnClick = Btn_SaveDataClick
    end
    object Btn_ReturnToDefault1: TButton
      Left = 8
      Top = 210
      Width = 150
      Height = 24
      Caption = 'Return to Default'
      OnClick = Btn_ReturnToDefault1Click
    end
    object Btn_ClearCloudRegister: TButton
      Left = 340
      Top = 210
      Width = 120
      Height = 24
      Caption = 'Return to Default'
      Visible = False
      TabStop = False
      OnClick = Btn_ClearCloudRegisterClick
    end
    object Btn_PowerLimit2500: TButton
      Left = 340
      Top = 238
      Width = 120
      Height = 24
      Caption = 'Power Limit 2.5K'
      Visible = False
      TabStop = False
      OnClick = Btn_PowerLimit2500Click
    end
  end
  object Group_VIPGain: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 6320
    Width = 400
    Height = 370
    Tag = 370
    object Image_Title_VIPGain: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_VIPGain: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'V、I、P Gain '
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_VIPGain
    object Label_GainIndex_Cap: TLabel
      Left = 8
      Top = 36
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Index:'
    end
    object Label_GainIndex: TLabel
      Left = 142
      Top = 36
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_VoltHighGain_Cap: TLabel
      Left = 8
      Top = 54
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Volt. High Gain'
    end
    object Label_VoltHighGain: TLabel
      Left = 142
      Top = 54
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_VoltBoundary_Cap: TLabel
      Left = 8
      Top = 72
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Volt. Boundary'
    end
    object Label_VoltBoundary: TLabel
      Left = 142
      Top = 72
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_VoltLowGain_Cap: TLabel
      Left = 8
      Top = 90
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Volt. Low Gain'
    end
    object Label_VoltLowGain: TLabel
      Left = 142
      Top = 90
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CurrHighGain_Cap: TLabel
      Left = 8
      Top = 108
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Curr. High Gain'
    end
    object Label_CurrHighGain: TLabel
      Left = 142
      Top = 108
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CurrBoundary_Cap: TLabel
      Left = 8
      Top = 126
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Curr. Boundary'
    end
    object Label_CurrBoundary: TLabel
      Left = 142
      Top = 126
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CurrLowGain_Cap: TLabel
      Left = 8
      Top = 144
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Curr. Low Gain'
    end
    object Label_CurrLowGain: TLabel
      Left = 142
      Top = 144
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PowerHighGain_Cap: TLabel
      Left = 8
      Top = 162
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Power High Gain'
    end
    object Label_PowerHighGain: TLabel
      Left = 142
      Top = 162
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PowertBoundary_Cap: TLabel
      Left = 8
      Top = 180
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Power Boundary'
    end
    object Label_PowertBoundary: TLabel
      Left = 142
      Top = 180
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PowerLowGain_Cap: TLabel
      Left = 8
      Top = 198
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Power Low Gain'
    end
    object Label_PowerLowGain: TLabel
      Left = 142
      Top = 198
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_VoltHighGainRed_Cap: TLabel
      Left = 8
      Top = 216
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'V High Gain(Red)'
    end
    object Label_VoltHighGainRed: TLabel
      Left = 142
      Top = 216
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_VoltBoundaryRed_Cap: TLabel
      Left = 8
      Top = 234
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'V Boundary(Red)'
    end
    object Label_VoltBoundaryRed: TLabel
      Left = 142
      Top = 234
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_VoltLowGainRed_Cap: TLabel
      Left = 8
      Top = 252
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'V Low Gain(Red)'
    end
    object Label_VoltLowGainRed: TLabel
      Left = 142
      Top = 252
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_VIPGain
    object Combo_GainIndex: TComboBox
      Left = 248
      Top = 33
      Width = 140
      Height = 19
      Style = csDropDown
      Items.Strings = (
        'Input1'
        'Input2'
        'Input3'
        'Input4'
        'Inout5'
        'Input6'
        'Input7'
        'Input8'
        'Inout9'
        'Input10'
        'Input11'
        'Input12'
        'Output1'
        'Output2'
        'Output3'
        'Pbus'
        'Nbus'
        'Output1(out)'
        'Output2(out)'
        'Output3(out)'
        'Total Bus')
      OnChange = Combo_GainIndexChange
    end
    object Edit_VoltHighGain: TEdit
      Left = 248
      Top = 53
      Width = 90
      Height = 17
      OnKeyDown = Edit_VoltHighGainKeyDown
    end
    object Edit_VoltBoundary: TEdit
      Left = 248
      Top = 71
      Width = 90
      Height = 17
      OnKeyDown = Edit_VoltBoundaryKeyDown
    end
    object Edit_VoltLowGain: TEdit
      Left = 248
      Top = 89
      Width = 90
      Height = 17
      OnKeyDown = Edit_VoltLowGainKeyDown
    end
    object Edit_CurrHighGain: TEdit
      Left = 248
      Top = 107
      Width = 90
      Height = 17
      OnKeyDown = Edit_CurrHighGainKeyDown
    end
    object Edit_CurrBoundary: TEdit
      Left = 248
      Top = 125
      Width = 90
      Height = 17
      OnKeyDown = Edit_CurrBoundaryKeyDown
    end
    object Edit_CurrLowGain: TEdit
      Left = 248
      Top = 143
      Width = 90
      Height = 17
      OnKeyDown = Edit_CurrLowGainKeyDown
    end
    object Edit_PowerHighGain: TEdit
      Left = 248
      Top = 161
      Width = 90
      Height = 17
      OnKeyDown = Edit_PowerHighGainKeyDown
    end
    object Edit_PowertBoundary: TEdit
      Left = 248
      Top = 179
      Width = 90
      Height = 17
      OnKeyDown = Edit_PowertBoundaryKeyDown
    end
    object Edit_PowerLowGain: TEdit
      Left = 248
      Top = 197
      Width = 90
      Height = 17
      OnKeyDown = Edit_PowerLowGainKeyDown
    end
    object Edit_VoltHighGainRed: TEdit
      Left = 248
      Top = 215
      Width = 90
      Height = 17
      OnKeyDown = Edit_VoltHighGainRedKeyDown
    end
    object Edit_VoltBoundaryRed: TEdit
      Left = 248
      Top = 233
      Width = 90
      Height = 17
      OnKeyDown = Edit_VoltBoundaryRedKeyDown
    end
    object Edit_VoltLowGainRed: TEdit
      Left = 248
      Top = 251
      Width = 90
      Height = 17
      OnKeyDown = Edit_VoltLowGainRedKeyDown
    end
    object Label_Calibration: TLabel
      Left = 8
      Top = 280
      Width = 100
      Height = 14
      AutoSize = False
      Caption = 'Calibration'
      Visible = False
    end
    object Edit_VoltCaliHigh: TEdit
      Left = 8
      Top = 298
      Width = 90
      Height = 18
      Visible = False
    end
    object Edit_VoltCaliLow: TEdit
      Left = 104
      Top = 298
      Width = 90
      Height = 18
      Visible = False
    end
    object Edit_CurrCaliHigh: TEdit
      Left = 200
      Top = 298
      Width = 90
      Height = 18
      Visible = False
    end
    object Edit_CurrCaliLow: TEdit
      Left = 296
      Top = 298
      Width = 90
      Height = 18
      Visible = False
    end
    object Edit_PowerCaliHigh: TEdit
      Left = 8
      Top = 320
      Width = 90
      Height = 18
      Visible = False
    end
    object Edit_PowerCaliLow: TEdit
      Left = 104
      Top = 320
      Width = 90
      Height = 18
      Visible = False
    end
    object Edit_VoltRedCaliHigh: TEdit
      Left = 200
      Top = 320
      Width = 90
      Height = 18
      Visible = False
    end
    object Edit_VoltRedCaliLow: TEdit
      Left = 296
      Top = 320
      Width = 90
      Height = 18
      Visible = False
    end
  end
  object Group_ADC: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 6698
    Width = 400
    Height = 470
    Tag = 470
    object Image_Title_ADC: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_ADC: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'ADC count'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_ADC_PbusVoltage
    object Label_PbusAdc_Cap: TLabel
      Left = 8
      Top = 340
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Pbus'
    end
    object Label_PbusAdcVolt: TLabel
      Left = 108
      Top = 340
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_ADC_PbusVoltage
    // formrows begin Group_ADC
    object Label_AdcColumnVolt: TLabel
      Left = 108
      Top = 36
      Width = 64
      Height = 14
      AutoSize = False
      Caption = 'Voltage:'
    end
    object Label_AdcColumnCurr: TLabel
      Left = 176
      Top = 36
      Width = 64
      Height = 14
      AutoSize = False
      Caption = 'Current:'
    end
    object Label_AdcColumnPower: TLabel
      Left = 244
      Top = 36
      Width = 64
      Height = 14
      AutoSize = False
      Caption = 'Power:'
    end
    object Label_AdcColumnVRed: TLabel
      Left = 312
      Top = 36
      Width = 64
      Height = 14
      AutoSize = False
      Caption = 'Volt(Red)'
    end
    object Label_AdcRow_Output1Grid: TLabel
      Left = 8
      Top = 52
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Output1(Grid)'
    end
    object Label_Output1AdcVolt: TLabel
      Left = 108
      Top = 52
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output1AdcCurr: TLabel
      Left = 176
      Top = 52
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output1AdcPower: TLabel
      Left = 244
      Top = 52
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output1AdcVRed: TLabel
      Left = 312
      Top = 52
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Output2Grid: TLabel
      Left = 8
      Top = 68
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Output2(Grid)'
    end
    object Label_Output2AdcVolt: TLabel
      Left = 108
      Top = 68
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output2AdcCurr: TLabel
      Left = 176
      Top = 68
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output2AdcPower: TLabel
      Left = 244
      Top = 68
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output2AdcVRed: TLabel
      Left = 312
      Top = 68
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Output3Grid: TLabel
      Left = 8
      Top = 84
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Output3(Grid)'
    end
    object Label_Output3AdcVolt: TLabel
      Left = 108
      Top = 84
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output3AdcCurr: TLabel
      Left = 176
      Top = 84
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output3AdcPower: TLabel
      Left = 244
      Top = 84
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output3AdcVRed: TLabel
      Left = 312
      Top = 84
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Output1Out: TLabel
      Left = 8
      Top = 100
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Output1(Out)'
    end
    object Label_Output1AdcVout: TLabel
      Left = 108
      Top = 100
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output1AdcVoutRed: TLabel
      Left = 312
      Top = 100
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Output2Out: TLabel
      Left = 8
      Top = 116
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Output2(Out)'
    end
    object Label_Output2AdcVout: TLabel
      Left = 108
      Top = 116
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output2AdcVoutRed: TLabel
      Left = 312
      Top = 116
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Output3Out: TLabel
      Left = 8
      Top = 132
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Output3(Out)'
    end
    object Label_Output3AdcVout: TLabel
      Left = 108
      Top = 132
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Output3AdcVoutRed: TLabel
      Left = 312
      Top = 132
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input1: TLabel
      Left = 8
      Top = 148
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input1'
    end
    object Label_Input1AdcVolt: TLabel
      Left = 108
      Top = 148
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input1AdcCurr: TLabel
      Left = 176
      Top = 148
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input1AdcPower: TLabel
      Left = 244
      Top = 148
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input2: TLabel
      Left = 8
      Top = 164
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input2'
    end
    object Label_Input2AdcVolt: TLabel
      Left = 108
      Top = 164
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input2AdcCurr: TLabel
      Left = 176
      Top = 164
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input2AdcPower: TLabel
      Left = 244
      Top = 164
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input3: TLabel
      Left = 8
      Top = 180
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input3'
    end
    object Label_Input3AdcVolt: TLabel
      Left = 108
      Top = 180
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input3AdcCurr: TLabel
      Left = 176
      Top = 180
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input3AdcPower: TLabel
      Left = 244
      Top = 180
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input4: TLabel
      Left = 8
      Top = 196
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input4'
    end
    object Label_Input4AdcVolt: TLabel
      Left = 108
      Top = 196
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input4AdcCurr: TLabel
      Left = 176
      Top = 196
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input4AdcPower: TLabel
      Left = 244
      Top = 196
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input5: TLabel
      Left = 8
      Top = 212
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input5'
    end
    object Label_Input5AdcVolt: TLabel
      Left = 108
      Top = 212
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input5AdcCurr: TLabel
      Left = 176
      Top = 212
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input5AdcPower: TLabel
      Left = 244
      Top = 212
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input6: TLabel
      Left = 8
      Top = 228
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input6'
    end
    object Label_Input6AdcVolt: TLabel
      Left = 108
      Top = 228
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input6AdcCurr: TLabel
      Left = 176
      Top = 228
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input6AdcPower: TLabel
      Left = 244
      Top = 228
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input7: TLabel
      Left = 8
      Top = 244
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input7'
    end
    object Label_Input7AdcVolt: TLabel
      Left = 108
      Top = 244
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input7AdcCurr: TLabel
      Left = 176
      Top = 244
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input7AdcPower: TLabel
      Left = 244
      Top = 244
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input8: TLabel
      Left = 8
      Top = 260
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input8'
    end
    object Label_Input8AdcVolt: TLabel
      Left = 108
      Top = 260
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input8AdcCurr: TLabel
      Left = 176
      Top = 260
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input8AdcPower: TLabel
      Left = 244
      Top = 260
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input9: TLabel
      Left = 8
      Top = 276
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input9'
    end
    object Label_Input9AdcVolt: TLabel
      Left = 108
      Top = 276
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input9AdcCurr: TLabel
      Left = 176
      Top = 276
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input9AdcPower: TLabel
      Left = 244
      Top = 276
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input10: TLabel
      Left = 8
      Top = 292
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input10'
    end
    object Label_Input10AdcVolt: TLabel
      Left = 108
      Top = 292
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input10AdcCurr: TLabel
      Left = 176
      Top = 292
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input10AdcPower: TLabel
      Left = 244
      Top = 292
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input11: TLabel
      Left = 8
      Top = 308
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input11'
    end
    object Label_Input11AdcVolt: TLabel
      Left = 108
      Top = 308
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input11AdcCurr: TLabel
      Left = 176
      Top = 308
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input11AdcPower: TLabel
      Left = 244
      Top = 308
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Input12: TLabel
      Left = 8
      Top = 324
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Input12'
    end
    object Label_Input12AdcVolt: TLabel
      Left = 108
      Top = 324
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input12AdcCurr: TLabel
      Left = 176
      Top = 324
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Input12AdcPower: TLabel
      Left = 244
      Top = 324
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_AdcRow_Nbus: TLabel
      Left = 8
      Top = 356
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Nbus'
    end
    object Label_NbusAdcVolt: TLabel
      Left = 108
      Top = 356
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_ADC
  end
  object Group_LVFR: TPanel
    Parent = Scroll_Page1
    Left = 416
    Top = 6698
    Width = 400
    Height = 330
    Tag = 330
    object Image_Title_LVFR: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_LVFR: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'FRT'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox48: TGroupBox
      Left = 6
      Top = 32
      Width = 388
      Height = 136
      Caption = 'LVRT_Mode'
      object Combo_FRTMode: TComboBox
        OnChange = Combo_FRTModeChange
        Left = 108
        Top = 18
        Width = 136
        Height = 19
        Items.Strings = (
          'Disable'
          'Enable'
          'Enable(Limit Grid Supprt)')
      end
      // formrows begin Group_LVFR_Lvrt
      object Label_FRTMode_Cap: TLabel
        Left = 8
        Top = 20
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Mode'
      end
      object Label_FRTMode: TLabel
        Left = 250
        Top = 20
        Width = 134
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_T1Time_Cap: TLabel
        Left = 8
        Top = 39
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'T1 Time'
      end
      object Edit_T1Time: TEdit
        Left = 108
        Top = 37
        Width = 80
        Height = 18
        OnKeyDown = Edit_T1TimeKeyDown
      end
      object Label_T1Time: TLabel
        Left = 250
        Top = 39
        Width = 134
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_T2Time_Cap: TLabel
        Left = 8
        Top = 58
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'T2 Time'
      end
      object Edit_T2Time: TEdit
        Left = 108
        Top = 56
        Width = 80
        Height = 18
        OnKeyDown = Edit_T2TimeKeyDown
      end
      object Label_T2Time: TLabel
        Left = 250
        Top = 58
        Width = 134
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_T3Time_Cap: TLabel
        Left = 8
        Top = 77
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'T3 Time'
      end
      object Edit_T3Time: TEdit
        Left = 108
        Top = 75
        Width = 80
        Height = 18
        OnKeyDown = Edit_T3TimeKeyDown
      end
      object Label_T3Time: TLabel
        Left = 250
        Top = 77
        Width = 134
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_UacFault_Cap: TLabel
        Left = 8
        Top = 96
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'Uac Fault(Vdrop)'
      end
      object Edit_UacFault: TEdit
        Left = 108
        Top = 94
        Width = 80
        Height = 18
        OnKeyDown = Edit_UacFaultKeyDown
      end
      object Label_UacFault: TLabel
        Left = 250
        Top = 96
        Width = 134
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_FRTU1_Cap: TLabel
        Left = 8
        Top = 115
        Width = 96
        Height = 14
        AutoSize = False
        Caption = 'U1'
      end
      object Edit_FRTU1: TEdit
        Left = 108
        Top = 113
        Width = 80
        Height = 18
        OnKeyDown = Edit_FRTU1KeyDown
      end
      object Label_FRTU1: TLabel
        Left = 250
        Top = 115
        Width = 134
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      // formrows end Group_LVFR_Lvrt
    end
    object GroupBox49: TGroupBox
      Left = 6
      Top = 172
      Width = 200
      Height = 80
      Caption = ''
      // formrows begin Group_LVFR_DeadBand
      object Label_DeadBandUmax_Cap: TLabel
        Left = 6
        Top = 18
        Width = 92
        Height = 14
        AutoSize = False
        Caption = 'Dead Band Umax'
      end
      object Edit_DeadBandUmax: TEdit
        Left = 100
        Top = 16
        Width = 40
        Height = 18
        OnKeyDown = Edit_DeadBandUmaxKeyDown
      end
      object Label_DeadBandUmax: TLabel
        Left = 144
        Top = 18
        Width = 52
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_DeadBandUmin_Cap: TLabel
        Left = 6
        Top = 37
        Width = 92
        Height = 14
        AutoSize = False
        Caption = 'Dead Band Umin'
      end
      object Edit_DeadBandUmin: TEdit
        Left = 100
        Top = 35
        Width = 40
        Height = 18
        OnKeyDown = Edit_DeadBandUminKeyDown
      end
      object Label_DeadBandUmin: TLabel
        Left = 144
        Top = 37
        Width = 52
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_KFactor_Cap: TLabel
        Left = 6
        Top = 56
        Width = 92
        Height = 14
        AutoSize = False
        Caption = 'K Factor'
      end
      object Edit_KFactor: TEdit
        Left = 100
        Top = 54
        Width = 40
        Height = 18
        OnKeyDown = Edit_KFactorKeyDown
      end
      object Label_KFactor: TLabel
        Left = 144
        Top = 56
        Width = 52
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      // formrows end Group_LVFR_DeadBand
    end
    object GroupBox50: TGroupBox
      Left = 210
      Top = 172
      Width = 184
      Height = 118
      Caption = 'HVRT_Mode'
      object Combo_HVRT_Mode: TComboBox
        OnChange = Combo_HVRT_ModeChange
        Left = 58
        Top = 18
        Width = 52
        Height = 19
        Items.Strings = (
          'Disable'
          'Enable')
      end
      // formrows begin Group_LVFR_Hvrt
      object Label_HVRT_Mode_Cap: TLabel
        Left = 6
        Top = 20
        Width = 50
        Height = 14
        AutoSize = False
        Caption = 'Mode'
      end
      object Label_HVRT_Mode: TLabel
        Left = 116
        Top = 20
        Width = 64
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_HVRT_V1_Cap: TLabel
        Left = 6
        Top = 39
        Width = 50
        Height = 14
        AutoSize = False
        Caption = 'V1'
      end
      object Edit_HVRT_V1: TEdit
        Left = 58
        Top = 37
        Width = 52
        Height = 18
        OnKeyDown = Edit_HVRT_V1KeyDown
      end
      object Label_HVRT_V1: TLabel
        Left = 116
        Top = 39
        Width = 64
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_HVRT_V2_Cap: TLabel
        Left = 6
        Top = 58
        Width = 50
        Height = 14
        AutoSize = False
        Caption = 'V2'
      end
      object Edit_HVRT_V2: TEdit
        Left = 58
        Top = 56
        Width = 52
        Height = 18
        OnKeyDown = Edit_HVRT_V2KeyDown
      end
      object Label_HVRT_V2: TLabel
        Left = 116
        Top = 58
        Width = 64
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_HVRT_T1_Cap: TLabel
        Left = 6
        Top = 77
        Width = 50
        Height = 14
        AutoSize = False
        Caption = 'T1 Time'
      end
      object Edit_HVRT_T1: TEdit
        Left = 58
        Top = 75
        Width = 52
        Height = 18
        OnKeyDown = Edit_HVRT_T1KeyDown
      end
      object Label_HVRT_T1: TLabel
        Left = 116
        Top = 77
        Width = 64
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      object Label_HVRT_T2_Cap: TLabel
        Left = 6
        Top = 96
        Width = 50
        Height = 14
        AutoSize = False
        Caption = 'T2 Time'
      end
      object Edit_HVRT_T2: TEdit
        Left = 58
        Top = 94
        Width = 52
        Height = 18
        OnKeyDown = Edit_HVRT_T2KeyDown
      end
      object Label_HVRT_T2: TLabel
        Left = 116
        Top = 96
        Width = 64
        Height = 14
        AutoSize = False
        Caption = '???'
      end
      // formrows end Group_LVFR_Hvrt
    end
  end
  object Group_RelayFunction1: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 7176
    Width = 420
    Height = 274
    Tag = 274
    object Image_Title_RelayFunction1: TImage
      Left = 0
      Top = 0
      Width = 419
      Height = 30
    end
    object Label_Title_RelayFunction1: TLabel
      Left = 6
      Top = 8
      Width = 408
      Height = 14
      AutoSize = False
      Caption = 'Multi-function Relay'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Combo_SelectRelay: TComboBox
      Left = 122
      Top = 36
      Width = 90
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'Relay 1'
        'Relay 2')
      OnChange = Combo_SelectRelayChange
    end
    object Label_SelectRelay_Cap: TLabel
      Left = 8
      Top = 39
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Relay'
    end
    object Label_SelectRelay: TLabel
      Left = 218
      Top = 39
      Width = 100
      Height = 14
      AutoSize = False
      Caption = ''
    end
    object Label_Relay1Temp2: TLabel
      Left = 300
      Top = 222
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    object Check_Relay1AllError: TCheckBox
      Left = 8
      Top = 246
      Width = 90
      Height = 17
      Caption = 'All Error'
      OnMouseDown = Check_Relay1AllErrorMouseDown
    end
    object Check_Relay1AllFault: TCheckBox
      Left = 110
      Top = 246
      Width = 90
      Height = 17
      Caption = 'All Fault'
      OnMouseDown = Check_Relay1AllFaultMouseDown
    end
    object Check_Relay1AllWarning: TCheckBox
      Left = 212
      Top = 246
      Width = 100
      Height = 17
      Caption = 'All Warning'
      OnMouseDown = Check_Relay1AllWarningMouseDown
    end
    // formrows begin Group_RelayFunction1
    object Label_MultiRelay1_Cap: TLabel
      Left = 8
      Top = 62
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Function'
    end
    object Label_MultiRelay1: TLabel
      Left = 122
      Top = 62
      Width = 170
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Relay1_FEW1_Cap: TLabel
      Left = 8
      Top = 82
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Event Code 1'
    end
    object Label_Relay1_FEW1: TLabel
      Left = 122
      Top = 82
      Width = 170
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Relay1_FEW2_Cap: TLabel
      Left = 8
      Top = 102
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Event Code 2'
    end
    object Label_Relay1_FEW2: TLabel
      Left = 122
      Top = 102
      Width = 170
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Relay1_FEW3_Cap: TLabel
      Left = 8
      Top = 122
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Event Code 3'
    end
    object Label_Relay1_FEW3: TLabel
      Left = 122
      Top = 122
      Width = 170
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PowerPro1_Cap: TLabel
      Left = 8
      Top = 142
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Power Production'
    end
    object Label_PowerPro1: TLabel
      Left = 122
      Top = 142
      Width = 170
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RelayOP1_Cap: TLabel
      Left = 8
      Top = 162
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Output Power'
    end
    object Label_RelayOP1: TLabel
      Left = 122
      Top = 162
      Width = 170
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RelayDuration1_Cap: TLabel
      Left = 8
      Top = 182
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'ON Delay'
    end
    object Label_RelayDuration1: TLabel
      Left = 122
      Top = 182
      Width = 170
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RelayMD1_Cap: TLabel
      Left = 8
      Top = 202
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'OFF Delay'
    end
    object Label_RelayMD1: TLabel
      Left = 122
      Top = 202
      Width = 170
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Relay1Temp1_Cap: TLabel
      Left = 8
      Top = 222
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Temperature'
    end
    object Label_Relay1Temp1: TLabel
      Left = 122
      Top = 222
      Width = 170
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_RelayFunction1
    object Combo_MultiRelay1: TComboBox
      Left = 300
      Top = 59
      Width = 112
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '0 : Disable'
        '1 : Fault/Error/warning(only 3)'
        '2 : Power production'
        '3 : External load control'
        '4 : Control external Fans')
      OnChange = Combo_MultiRelay1Change
    end
    object Edit_Relay1_FEW1: TEdit
      Left = 300
      Top = 80
      Width = 112
      Height = 18
      OnKeyDown = Edit_Relay1_FEW1KeyDown
    end
    object Edit_Relay1_FEW2: TEdit
      Left = 300
      Top = 100
      Width = 112
      Height = 18
      OnKeyDown = Edit_Relay1_FEW2KeyDown
    end
    object Edit_Relay1_FEW3: TEdit
      Left = 300
      Top = 120
      Width = 112
      Height = 18
      OnKeyDown = Edit_Relay1_FEW3KeyDown
    end
    object Combo_PowerPro1: TComboBox
      Left = 300
      Top = 139
      Width = 112
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '0 : Disable'
        '1 : Enable')
      OnChange = Combo_PowerPro1Change
    end
    object Edit_RelayOP1: TEdit
      Left = 300
      Top = 160
      Width = 112
      Height = 18
      OnKeyDown = Edit_RelayOP1KeyDown
    end
    object Edit_RelayDuration1: TEdit
      Left = 300
      Top = 180
      Width = 112
      Height = 18
      OnKeyDown = Edit_RelayDuration1KeyDown
    end
    object Edit_RelayMD1: TEdit
      Left = 300
      Top = 200
      Width = 112
      Height = 18
      OnKeyDown = Edit_RelayMD1KeyDown
    end
    object Edit_Relay1Temp1: TEdit
      Left = 300
      Top = 220
      Width = 112
      Height = 18
      OnKeyDown = Edit_Relay1Temp1KeyDown
    end
    object Label_RelayTemp2_Cap: TLabel
      Left = 8
      Top = 266
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Temperature 2:'
      Visible = False
    end
    object Edit_RelayTemp2: TEdit
      Left = 300
      Top = 264
      Width = 112
      Height = 18
      Visible = False
    end
  end
  object Group_QbyNight: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 7176
    Width = 330
    Height = 440
    Tag = 440
    object Image_Title_QbyNight: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_QbyNight: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Q by Night'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_QbyNight
    object Label_QTMode_Name: TLabel
      Left = 6
      Top = 40
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(T) Mode'
    end
    object Label_QTMode: TLabel
      Left = 130
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Combo_QTMode: TComboBox
      Left = 226
      Top = 40
      Width = 80
      Height = 20
      Items.Strings = ('Disable' 'Enable')
      OnChange = Combo_QTModeChange
    end
    object Label_ConstQ_Percent_Name: TLabel
      Left = 6
      Top = 62
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Const.Q_Percent'
    end
    object Label_ConstQ_Percent: TLabel
      Left = 130
      Top = 62
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ConstQ_Percent: TEdit
      Left = 226
      Top = 62
      Width = 80
      Height = 18
      OnKeyDown = Edit_ConstQ_PercentKeyDown
    end
    object Label_QP_Q_Upper_Name: TLabel
      Left = 6
      Top = 84
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(P)_Q_Upper'
    end
    object Label_QP_Q_Upper: TLabel
      Left = 130
      Top = 84
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QP_Q_Upper: TEdit
      Left = 226
      Top = 84
      Width = 80
      Height = 18
      OnKeyDown = Edit_QP_Q_UpperKeyDown
    end
    object Label_QP_Q_Lower_Name: TLabel
      Left = 6
      Top = 106
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(P)_Q_Lower'
    end
    object Label_QP_Q_Lower: TLabel
      Left = 130
      Top = 106
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QP_Q_Lower: TEdit
      Left = 226
      Top = 106
      Width = 80
      Height = 18
      OnKeyDown = Edit_QP_Q_LowerKeyDown
    end
    object Label_QP_Upper_Limit_Name: TLabel
      Left = 6
      Top = 128
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(P)_Upper_Limit '
    end
    object Label_QP_Upper_Limit: TLabel
      Left = 130
      Top = 128
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QP_Upper_Limit: TEdit
      Left = 226
      Top = 128
      Width = 80
      Height = 18
      OnKeyDown = Edit_QP_Upper_LimitKeyDown
    end
    object Label_QP_Lower_Limit_Name: TLabel
      Left = 6
      Top = 150
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(P)_Lower_Limit'
    end
    object Label_QP_Lower_Limit: TLabel
      Left = 130
      Top = 150
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QP_Lower_Limit: TEdit
      Left = 226
      Top = 150
      Width = 80
      Height = 18
      OnKeyDown = Edit_QP_Lower_LimitKeyDown
    end
    object Label_QP_Lockin_V_Name: TLabel
      Left = 6
      Top = 172
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(P)_Lockin_V'
    end
    object Label_QP_Lockin_V: TLabel
      Left = 130
      Top = 172
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QP_Lockin_V: TEdit
      Left = 226
      Top = 172
      Width = 80
      Height = 18
      OnKeyDown = Edit_QP_Lockin_VKeyDown
    end
    object Label_QP_Lockout_V_Name: TLabel
      Left = 6
      Top = 194
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(P)_Lockout_V'
    end
    object Label_QP_Lockout_V: TLabel
      Left = 130
      Top = 194
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QP_Lockout_V: TEdit
      Left = 226
      Top = 194
      Width = 80
      Height = 18
      OnKeyDown = Edit_QP_Lockout_VKeyDown
    end
    object Label_QU_Upper_Limit_Name: TLabel
      Left = 6
      Top = 216
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(U)_Upper_Limit'
    end
    object Label_QU_Upper_Limit: TLabel
      Left = 130
      Top = 216
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QU_Upper_Limit: TEdit
      Left = 226
      Top = 216
      Width = 80
      Height = 18
      OnKeyDown = Edit_QU_Upper_LimitKeyDown
    end
    object Label_QU_Lower_Limit_Name: TLabel
      Left = 6
      Top = 238
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(U)_Lower_Limit'
    end
    object Label_QU_Lower_Limit: TLabel
      Left = 130
      Top = 238
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QU_Lower_Limit: TEdit
      Left = 226
      Top = 238
      Width = 80
      Height = 18
      OnKeyDown = Edit_QU_Lower_LimitKeyDown
    end
    object Label_QU_Vmin_Name: TLabel
      Left = 6
      Top = 260
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(U)_Vmin(V2i)'
    end
    object Label_QU_Vmin: TLabel
      Left = 130
      Top = 260
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QU_Vmin: TEdit
      Left = 226
      Top = 260
      Width = 80
      Height = 18
      OnKeyDown = Edit_QU_VminKeyDown
    end
    object Label_QU_Vmax_Name: TLabel
      Left = 6
      Top = 282
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(U)_Vmax(V2s)'
    end
    object Label_QU_Vmax: TLabel
      Left = 130
      Top = 282
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QU_Vmax: TEdit
      Left = 226
      Top = 282
      Width = 80
      Height = 18
      OnKeyDown = Edit_QU_VmaxKeyDown
    end
    object Label_QU_V1_Name: TLabel
      Left = 6
      Top = 304
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(U)_V1(V1i)'
    end
    object Label_QU_V1: TLabel
      Left = 130
      Top = 304
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QU_V1: TEdit
      Left = 226
      Top = 304
      Width = 80
      Height = 18
      OnKeyDown = Edit_QU_V1KeyDown
    end
    object Label_QU_V2_Name: TLabel
      Left = 6
      Top = 326
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(U)_V2(V1s)'
    end
    object Label_QU_V2: TLabel
      Left = 130
      Top = 326
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QU_V2: TEdit
      Left = 226
      Top = 326
      Width = 80
      Height = 18
      OnKeyDown = Edit_QU_V2KeyDown
    end
    object Label_QU_P_Lock_in_Name: TLabel
      Left = 6
      Top = 348
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(U)_P_Lock_in'
    end
    object Label_QU_P_Lock_in: TLabel
      Left = 130
      Top = 348
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QU_P_Lock_in: TEdit
      Left = 226
      Top = 348
      Width = 80
      Height = 18
      OnKeyDown = Edit_QU_P_Lock_inKeyDown
    end
    object Label_QU_P_Lock_out_Name: TLabel
      Left = 6
      Top = 370
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(U)_P_Lock_out'
    end
    object Label_QU_P_Lock_out: TLabel
      Left = 130
      Top = 370
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QU_P_Lock_out: TEdit
      Left = 226
      Top = 370
      Width = 80
      Height = 18
      OnKeyDown = Edit_QU_P_Lock_outKeyDown
    end
    object Label_QU_Hysteresis_Name: TLabel
      Left = 6
      Top = 392
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Q(U)_Hysteresis'
    end
    object Label_QU_Hysteresis: TLabel
      Left = 130
      Top = 392
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QU_Hysteresis: TEdit
      Left = 226
      Top = 392
      Width = 80
      Height = 18
      OnKeyDown = Edit_QU_HysteresisKeyDown
    end
    object Label_Response_Delay_Name: TLabel
      Left = 6
      Top = 414
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'Response_Delay'
    end
    object Label_Response_Delay: TLabel
      Left = 130
      Top = 414
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Response_Delay: TEdit
      Left = 226
      Top = 414
      Width = 80
      Height = 18
      OnKeyDown = Edit_Response_DelayKeyDown
    end
    // formrows end Group_QbyNight
  end
  object Group_CosphiOfU: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 7176
    Width = 330
    Height = 230
    Tag = 230
    object Image_Title_CosphiOfU: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_CosphiOfU: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Cosphi (U)'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_CosphiOfU
    object Label_CosphiOfU_UpperLimit_Name: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Upper Limit'
    end
    object Label_CosphiOfU_UpperLimit: TLabel
      Left = 100
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosphiOfU_UpperLimit: TEdit
      Left = 196
      Top = 40
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosphiOfU_UpperLimitKeyDown
    end
    object List_CosphiOfU_UpperLimit: TListBox
      Left = 266
      Top = 40
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_CosphiOfU_LowerLimit_Name: TLabel
      Left = 6
      Top = 62
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Lower_Limit'
    end
    object Label_CosphiOfU_LowerLimit: TLabel
      Left = 100
      Top = 62
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosphiOfU_LowerLimit: TEdit
      Left = 196
      Top = 62
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosphiOfU_LowerLimitKeyDown
    end
    object List_CosphiOfU_LowerLimit: TListBox
      Left = 266
      Top = 62
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_CosphiOfU_Vmin_Name: TLabel
      Left = 6
      Top = 84
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Vmin'
    end
    object Label_CosphiOfU_Vmin: TLabel
      Left = 100
      Top = 84
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosphiOfU_Vmin: TEdit
      Left = 196
      Top = 84
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosphiOfU_VminKeyDown
    end
    object Label_CosphiOfU_Vmax_Name: TLabel
      Left = 6
      Top = 106
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Vmax'
    end
    object Label_CosphiOfU_Vmax: TLabel
      Left = 100
      Top = 106
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosphiOfU_Vmax: TEdit
      Left = 196
      Top = 106
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosphiOfU_VmaxKeyDown
    end
    object Label_CosphiOfU_V1_Name: TLabel
      Left = 6
      Top = 128
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'V1'
    end
    object Label_CosphiOfU_V1: TLabel
      Left = 100
      Top = 128
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosphiOfU_V1: TEdit
      Left = 196
      Top = 128
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosphiOfU_V1KeyDown
    end
    object Label_CosphiOfU_V2_Name: TLabel
      Left = 6
      Top = 150
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'V2'
    end
    object Label_CosphiOfU_V2: TLabel
      Left = 100
      Top = 150
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosphiOfU_V2: TEdit
      Left = 196
      Top = 150
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosphiOfU_V2KeyDown
    end
    object Label_CosphiOfU_Lockin_Name: TLabel
      Left = 6
      Top = 172
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Lock-in Power'
    end
    object Label_CosphiOfU_Lockin: TLabel
      Left = 100
      Top = 172
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosphiOfU_Lockin: TEdit
      Left = 196
      Top = 172
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosphiOfU_LockinKeyDown
    end
    object Label_CosphiOfU_Lockout_Name: TLabel
      Left = 6
      Top = 194
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Lock-out Power'
    end
    object Label_CosphiOfU_Lockout: TLabel
      Left = 100
      Top = 194
      Width = 90
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosphiOfU_Lockout: TEdit
      Left = 196
      Top = 194
      Width = 64
      Height = 18
      OnKeyDown = Edit_CosphiOfU_LockoutKeyDown
    end
    // formrows end Group_CosphiOfU
  end
  object Group_QofP: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 7434
    Width = 400
    Height = 330
    Tag = 330
    object Image_Title_QofP: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_QofP: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'Q(P) Function Setting'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_QofP
    object Label_QofP_Mode_Name: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Mode'
    end
    object Label_QofP_Mode: TLabel
      Left = 100
      Top = 40
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Combo_QofP_Mode: TComboBox
      Left = 190
      Top = 40
      Width = 80
      Height = 20
      Items.Strings = ('Rated' 'Actual')
      OnChange = Combo_QofP_ModeChange
    end
    object Label_QofP_SetPoint_Name: TLabel
      Left = 6
      Top = 62
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'No of Set Point'
    end
    object Label_QofP_SetPoint: TLabel
      Left = 100
      Top = 62
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_SetPoint: TEdit
      Left = 190
      Top = 62
      Width = 50
      Height = 18
      OnKeyDown = Edit_QofP_SetPointKeyDown
    end
    object Label_QofP_P0_Name: TLabel
      Left = 6
      Top = 84
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P0'
    end
    object Label_QofP_P0: TLabel
      Left = 30
      Top = 84
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P0: TEdit
      Left = 88
      Top = 84
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P0KeyDown
    end
    object Label_QofP_Q0_Name: TLabel
      Left = 146
      Top = 84
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q0'
    end
    object Label_QofP_Q0: TLabel
      Left = 170
      Top = 84
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q0: TEdit
      Left = 262
      Top = 84
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q0KeyDown
    end
    object List_QofP_RangeQ0: TListBox
      Left = 312
      Top = 84
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P1_Name: TLabel
      Left = 6
      Top = 106
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P1'
    end
    object Label_QofP_P1: TLabel
      Left = 30
      Top = 106
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P1: TEdit
      Left = 88
      Top = 106
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P1KeyDown
    end
    object Label_QofP_Q1_Name: TLabel
      Left = 146
      Top = 106
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q1'
    end
    object Label_QofP_Q1: TLabel
      Left = 170
      Top = 106
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q1: TEdit
      Left = 262
      Top = 106
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q1KeyDown
    end
    object List_QofP_RangeQ1: TListBox
      Left = 312
      Top = 106
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P2_Name: TLabel
      Left = 6
      Top = 128
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P2'
    end
    object Label_QofP_P2: TLabel
      Left = 30
      Top = 128
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P2: TEdit
      Left = 88
      Top = 128
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P2KeyDown
    end
    object Label_QofP_Q2_Name: TLabel
      Left = 146
      Top = 128
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q2'
    end
    object Label_QofP_Q2: TLabel
      Left = 170
      Top = 128
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q2: TEdit
      Left = 262
      Top = 128
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q2KeyDown
    end
    object List_QofP_RangeQ2: TListBox
      Left = 312
      Top = 128
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P3_Name: TLabel
      Left = 6
      Top = 150
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P3'
    end
    object Label_QofP_P3: TLabel
      Left = 30
      Top = 150
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P3: TEdit
      Left = 88
      Top = 150
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P3KeyDown
    end
    object Label_QofP_Q3_Name: TLabel
      Left = 146
      Top = 150
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q3'
    end
    object Label_QofP_Q3: TLabel
      Left = 170
      Top = 150
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q3: TEdit
      Left = 262
      Top = 150
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q3KeyDown
    end
    object List_QofP_RangeQ3: TListBox
      Left = 312
      Top = 150
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P4_Name: TLabel
      Left = 6
      Top = 172
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P4'
    end
    object Label_QofP_P4: TLabel
      Left = 30
      Top = 172
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P4: TEdit
      Left = 88
      Top = 172
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P4KeyDown
    end
    object Label_QofP_Q4_Name: TLabel
      Left = 146
      Top = 172
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q4'
    end
    object Label_QofP_Q4: TLabel
      Left = 170
      Top = 172
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q4: TEdit
      Left = 262
      Top = 172
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q4KeyDown
    end
    object List_QofP_RangeQ4: TListBox
      Left = 312
      Top = 172
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P5_Name: TLabel
      Left = 6
      Top = 194
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P5'
    end
    object Label_QofP_P5: TLabel
      Left = 30
      Top = 194
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P5: TEdit
      Left = 88
      Top = 194
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P5KeyDown
    end
    object Label_QofP_Q5_Name: TLabel
      Left = 146
      Top = 194
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q5'
    end
    object Label_QofP_Q5: TLabel
      Left = 170
      Top = 194
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q5: TEdit
      Left = 262
      Top = 194
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q5KeyDown
    end
    object List_QofP_RangeQ5: TListBox
      Left = 312
      Top = 194
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P6_Name: TLabel
      Left = 6
      Top = 216
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P6'
    end
    object Label_QofP_P6: TLabel
      Left = 30
      Top = 216
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P6: TEdit
      Left = 88
      Top = 216
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P6KeyDown
    end
    object Label_QofP_Q6_Name: TLabel
      Left = 146
      Top = 216
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q6'
    end
    object Label_QofP_Q6: TLabel
      Left = 170
      Top = 216
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q6: TEdit
      Left = 262
      Top = 216
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q6KeyDown
    end
    object List_QofP_RangeQ6: TListBox
      Left = 312
      Top = 216
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P7_Name: TLabel
      Left = 6
      Top = 238
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P7'
    end
    object Label_QofP_P7: TLabel
      Left = 30
      Top = 238
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P7: TEdit
      Left = 88
      Top = 238
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P7KeyDown
    end
    object Label_QofP_Q7_Name: TLabel
      Left = 146
      Top = 238
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q7'
    end
    object Label_QofP_Q7: TLabel
      Left = 170
      Top = 238
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q7: TEdit
      Left = 262
      Top = 238
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q7KeyDown
    end
    object List_QofP_RangeQ7: TListBox
      Left = 312
      Top = 238
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P8_Name: TLabel
      Left = 6
      Top = 260
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P8'
    end
    object Label_QofP_P8: TLabel
      Left = 30
      Top = 260
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P8: TEdit
      Left = 88
      Top = 260
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P8KeyDown
    end
    object Label_QofP_Q8_Name: TLabel
      Left = 146
      Top = 260
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q8'
    end
    object Label_QofP_Q8: TLabel
      Left = 170
      Top = 260
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q8: TEdit
      Left = 262
      Top = 260
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q8KeyDown
    end
    object List_QofP_RangeQ8: TListBox
      Left = 312
      Top = 260
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P9_Name: TLabel
      Left = 6
      Top = 282
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P9'
    end
    object Label_QofP_P9: TLabel
      Left = 30
      Top = 282
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P9: TEdit
      Left = 88
      Top = 282
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P9KeyDown
    end
    object Label_QofP_Q9_Name: TLabel
      Left = 146
      Top = 282
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q9'
    end
    object Label_QofP_Q9: TLabel
      Left = 170
      Top = 282
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q9: TEdit
      Left = 262
      Top = 282
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q9KeyDown
    end
    object List_QofP_RangeQ9: TListBox
      Left = 312
      Top = 282
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    // formrows end Group_QofP
  end
  object Group_AntiPid: TPanel
    Parent = Scroll_Page1
    Left = 416
    Top = 7434
    Width = 250
    Height = 130
    Tag = 130
    object Image_Title_AntiPid: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_AntiPid: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Anti-PID'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_CaptionAntiPidTripTime: TLabel
      Left = 8
      Top = 42
      Width = 70
      Height = 14
      AutoSize = False
      Caption = 'Trip Time'
    end
    object Label_AntiPidTripTime: TLabel
      Left = 84
      Top = 42
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_AntiPidTripTime: TEdit
      OnKeyDown = Edit_AntiPidTripTimeKeyDown
      Left = 150
      Top = 39
      Width = 60
      Height = 19
    end
    object Label_CaptionAntiPidState: TLabel
      Left = 8
      Top = 68
      Width = 70
      Height = 14
      AutoSize = False
      Caption = 'State'
    end
    object Label_AntiPidState: TLabel
      Left = 84
      Top = 68
      Width = 160
      Height = 17
      AutoSize = False
      Caption = '??'
    end
  end
  object Group_DryContact: TPanel
    Parent = Scroll_Page1
    Left = 674
    Top = 7434
    Width = 330
    Height = 190
    Tag = 190
    object Image_Title_DryContact: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DryContact: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Dry Contact'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_CaptionDryContact1: TLabel
      Left = 8
      Top = 42
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Dry Contact1'
    end
    object Label_DryContact1_Mode: TLabel
      Left = 100
      Top = 42
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_DryContact1_Mode: TComboBox
      OnChange = Combo_DryContact1_ModeChange
      Left = 214
      Top = 39
      Width = 110
      Height = 20
      Items.Strings = (
        'Disable'
        'On Grid'
        'Fan Fail'
        'Insulation'
        'Alarm'
        'Error'
        'Fault'
        'Warning'
        'Rapid Shut-down')
    end
    object Label_CaptionDryContact2: TLabel
      Left = 8
      Top = 72
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Dry Contact2'
    end
    object Label_DryContact2_Mode: TLabel
      Left = 100
      Top = 72
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_DryContact2_Mode: TComboBox
      OnChange = Combo_DryContact2_ModeChange
      Left = 214
      Top = 69
      Width = 110
      Height = 20
      Items.Strings = (
        'Disable'
        'On Grid'
        'Fan Fail'
        'Insulation'
        'Alarm'
        'Error'
        'Fault'
        'Warning')
    end
  end
  object Group_ExtendCosphiP: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 7772
    Width = 400
    Height = 430
    Tag = 430
    object Image_Title_ExtendCosphiP: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_ExtendCosphiP: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'Extend Cosphi(P)'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_ExtendCosphiP
    object Label_ExtendCosphiP_SetPoint_Name: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'No of Set Point'
    end
    object Label_ExtendCosphiP_SetPoint: TLabel
      Left = 100
      Top = 40
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_SetPoint: TEdit
      Left = 190
      Top = 40
      Width = 50
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_SetPointKeyDown
    end
    object Label_ExtendCosphiP_P1_Name: TLabel
      Left = 6
      Top = 62
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P1'
    end
    object Label_ExtendCosphiP_P1: TLabel
      Left = 30
      Top = 62
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_P1: TEdit
      Left = 88
      Top = 62
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_P1KeyDown
    end
    object Label_ExtendCosphiP_CosP1_Name: TLabel
      Left = 140
      Top = 62
      Width = 70
      Height = 16
      AutoSize = False
      Caption = 'CosPhi_P1'
    end
    object Label_ExtendCosphiP_CosP1: TLabel
      Left = 210
      Top = 62
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_CosP1: TEdit
      Left = 292
      Top = 62
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_CosP1KeyDown
    end
    object Combo_ExtendCosphiP_CosP1: TListBox
      Left = 342
      Top = 62
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_ExtendCosphiP_P2_Name: TLabel
      Left = 6
      Top = 84
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P2'
    end
    object Label_ExtendCosphiP_P2: TLabel
      Left = 30
      Top = 84
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_P2: TEdit
      Left = 88
      Top = 84
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_P2KeyDown
    end
    object Label_ExtendCosphiP_CosP2_Name: TLabel
      Left = 140
      Top = 84
      Width = 70
      Height = 16
      AutoSize = False
      Caption = 'CosPhi_P2'
    end
    object Label_ExtendCosphiP_CosP2: TLabel
      Left = 210
      Top = 84
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_CosP2: TEdit
      Left = 292
      Top = 84
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_CosP2KeyDown
    end
    object Combo_ExtendCosphiP_CosP2: TListBox
      Left = 342
      Top = 84
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_ExtendCosphiP_P3_Name: TLabel
      Left = 6
      Top = 106
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P3'
    end
    object Label_ExtendCosphiP_P3: TLabel
      Left = 30
      Top = 106
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_P3: TEdit
      Left = 88
      Top = 106
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_P3KeyDown
    end
    object Label_ExtendCosphiP_CosP3_Name: TLabel
      Left = 140
      Top = 106
      Width = 70
      Height = 16
      AutoSize = False
      Caption = 'CosPhi_P3'
    end
    object Label_ExtendCosphiP_CosP3: TLabel
      Left = 210
      Top = 106
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_CosP3: TEdit
      Left = 292
      Top = 106
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_CosP3KeyDown
    end
    object Combo_ExtendCosphiP_CosP3: TListBox
      Left = 342
      Top = 106
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_ExtendCosphiP_P4_Name: TLabel
      Left = 6
      Top = 128
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P4'
    end
    object Label_ExtendCosphiP_P4: TLabel
      Left = 30
      Top = 128
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_P4: TEdit
      Left = 88
      Top = 128
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_P4KeyDown
    end
    object Label_ExtendCosphiP_CosP4_Name: TLabel
      Left = 140
      Top = 128
      Width = 70
      Height = 16
      AutoSize = False
      Caption = 'CosPhi_P4'
    end
    object Label_ExtendCosphiP_CosP4: TLabel
      Left = 210
      Top = 128
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_CosP4: TEdit
      Left = 292
      Top = 128
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_CosP4KeyDown
    end
    object Combo_ExtendCosphiP_CosP4: TListBox
      Left = 342
      Top = 128
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_ExtendCosphiP_P5_Name: TLabel
      Left = 6
      Top = 150
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P5'
    end
    object Label_ExtendCosphiP_P5: TLabel
      Left = 30
      Top = 150
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_P5: TEdit
      Left = 88
      Top = 150
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_P5KeyDown
    end
    object Label_ExtendCosphiP_CosP5_Name: TLabel
      Left = 140
      Top = 150
      Width = 70
      Height = 16
      AutoSize = False
      Caption = 'CosPhi_P5'
    end
    object Label_ExtendCosphiP_CosP5: TLabel
      Left = 210
      Top = 150
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_CosP5: TEdit
      Left = 292
      Top = 150
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_CosP5KeyDown
    end
    object Combo_ExtendCosphiP_CosP5: TListBox
      Left = 342
      Top = 150
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_ExtendCosphiP_P6_Name: TLabel
      Left = 6
      Top = 172
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P6'
    end
    object Label_ExtendCosphiP_P6: TLabel
      Left = 30
      Top = 172
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_P6: TEdit
      Left = 88
      Top = 172
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_P6KeyDown
    end
    object Label_ExtendCosphiP_CosP6_Name: TLabel
      Left = 140
      Top = 172
      Width = 70
      Height = 16
      AutoSize = False
      Caption = 'CosPhi_P6'
    end
    object Label_ExtendCosphiP_CosP6: TLabel
      Left = 210
      Top = 172
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_CosP6: TEdit
      Left = 292
      Top = 172
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_CosP6KeyDown
    end
    object Combo_ExtendCosphiP_CosP6: TListBox
      Left = 342
      Top = 172
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_ExtendCosphiP_P7_Name: TLabel
      Left = 6
      Top = 194
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P7'
    end
    object Label_ExtendCosphiP_P7: TLabel
      Left = 30
      Top = 194
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_P7: TEdit
      Left = 88
      Top = 194
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_P7KeyDown
    end
    object Label_ExtendCosphiP_CosP7_Name: TLabel
      Left = 140
      Top = 194
      Width = 70
      Height = 16
      AutoSize = False
      Caption = 'CosPhi_P7'
    end
    object Label_ExtendCosphiP_CosP7: TLabel
      Left = 210
      Top = 194
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_CosP7: TEdit
      Left = 292
      Top = 194
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_CosP7KeyDown
    end
    object Combo_ExtendCosphiP_CosP7: TListBox
      Left = 342
      Top = 194
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_ExtendCosphiP_P8_Name: TLabel
      Left = 6
      Top = 216
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P8'
    end
    object Label_ExtendCosphiP_P8: TLabel
      Left = 30
      Top = 216
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_P8: TEdit
      Left = 88
      Top = 216
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_P8KeyDown
    end
    object Label_ExtendCosphiP_CosP8_Name: TLabel
      Left = 140
      Top = 216
      Width = 70
      Height = 16
      AutoSize = False
      Caption = 'CosPhi_P8'
    end
    object Label_ExtendCosphiP_CosP8: TLabel
      Left = 210
      Top = 216
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_ExtendCosphiP_CosP8: TEdit
      Left = 292
      Top = 216
      Width = 46
      Height = 18
      OnKeyDown = Edit_ExtendCosphiP_CosP8KeyDown
    end
    object Combo_ExtendCosphiP_CosP8: TListBox
      Left = 342
      Top = 216
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_CosLockInVolt_Ext_Name: TLabel
      Left = 6
      Top = 238
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'V Lock in'
    end
    object Label_CosLockInVolt_Ext: TLabel
      Left = 100
      Top = 238
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosLockInVolt_ext: TEdit
      Left = 190
      Top = 238
      Width = 50
      Height = 18
      OnKeyDown = Edit_CosLockInVolt_extKeyDown
    end
    object Label_CosLockOutVolt_Ext_Name: TLabel
      Left = 6
      Top = 260
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'V Lock out'
    end
    object Label_CosLockOutVolt_Ext: TLabel
      Left = 100
      Top = 260
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_CosLockOutVolt_Ext: TEdit
      Left = 190
      Top = 260
      Width = 50
      Height = 18
      OnKeyDown = Edit_CosLockOutVolt_ExtKeyDown
    end
    // formrows end Group_ExtendCosphiP
  end
  object Group_CalibrateInput: TPanel
    Parent = Scroll_Page1
    Left = 416
    Top = 7772
    Width = 330
    Height = 250
    Tag = 250
    Hint = 'When changing country setting, previously made settings will automatically return to default values.'
    ShowHint = True
    object Image_Title_CalibrateInput: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_CalibrateInput: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Calibration - Input'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_GainSelect_Cap: TLabel
      Left = 8
      Top = 42
      Width = 50
      Height = 14
      AutoSize = False
      Caption = 'Index'
    end
    object Combo_GainSelect: TComboBox
      Left = 62
      Top = 38
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'Input1'
        'Input2'
        'Input3'
        'Input4'
        'Input5'
        'Input6')
      OnChange = Combo_GainSelectChange
    end
    object Label_GainSelect: TLabel
      Left = 176
      Top = 42
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_GainCaliHeading: TLabel
      Left = 8
      Top = 72
      Width = 314
      Height = 14
      AutoSize = False
      Caption = 'Meter               Low                     High'
    end
    object Label_GainCaliVdc_Cap: TLabel
      Left = 8
      Top = 97
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'Vdc'
    end
    object Edit_GainCaliVdcLow: TEdit
      Left = 62
      Top = 94
      Width = 64
      Height = 20
      OnKeyDown = Edit_GainCaliVdcLowKeyDown
    end
    object Edit_GainCaliVdcHigh: TEdit
      Left = 138
      Top = 94
      Width = 64
      Height = 20
      OnKeyDown = Edit_GainCaliVdcHighKeyDown
    end
    object Label_GainCaliIdc_Cap: TLabel
      Left = 8
      Top = 125
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'Idc'
    end
    object Edit_GainCaliIdcLow: TEdit
      Left = 62
      Top = 122
      Width = 64
      Height = 20
      OnKeyDown = Edit_GainCaliIdcLowKeyDown
    end
    object Edit_GainCaliIdcHigh: TEdit
      Left = 138
      Top = 122
      Width = 64
      Height = 20
      OnKeyDown = Edit_GainCaliIdcHighKeyDown
    end
    object Label_GainCaliPdc_Cap: TLabel
      Left = 8
      Top = 153
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'Pdc'
    end
    object Edit_GainCaliPdcLow: TEdit
      Left = 62
      Top = 150
      Width = 64
      Height = 20
      OnKeyDown = Edit_GainCaliPdcLowKeyDown
    end
    object Edit_GainCaliPdcHigh: TEdit
      Left = 138
      Top = 150
      Width = 64
      Height = 20
      OnKeyDown = Edit_GainCaliPdcHighKeyDown
    end
  end
  object Group_MPPTSwitch: TPanel
    Parent = Scroll_Page1
    Left = 754
    Top = 7772
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_MPPTSwitch: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_MPPTSwitch: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'MPPT Switch'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox_MPPTSwitch1: TGroupBox
      Left = 8
      Top = 32
      Width = 152
      Height = 37
      Caption = 'MPPT 1'
      object Radio_MPPTSwitchON1: TRadioButton
        Left = 8
        Top = 16
        Width = 64
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_MPPTSwitchON1MouseDown
      end
      object Radio_MPPTSwitchOFF1: TRadioButton
        Left = 76
        Top = 16
        Width = 64
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_MPPTSwitchOFF1MouseDown
      end
    end
    object GroupBox_MPPTSwitch2: TGroupBox
      Left = 8
      Top = 70
      Width = 152
      Height = 37
      Caption = 'MPPT 2'
      object Radio_MPPTSwitchON2: TRadioButton
        Left = 8
        Top = 16
        Width = 64
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_MPPTSwitchON2MouseDown
      end
      object Radio_MPPTSwitchOFF2: TRadioButton
        Left = 76
        Top = 16
        Width = 64
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_MPPTSwitchOFF2MouseDown
      end
    end
    object GroupBox_MPPTSwitch3: TGroupBox
      Left = 8
      Top = 108
      Width = 152
      Height = 37
      Caption = 'MPPT 3'
      object Radio_MPPTSwitchON3: TRadioButton
        Left = 8
        Top = 16
        Width = 64
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_MPPTSwitchON3MouseDown
      end
      object Radio_MPPTSwitchOFF3: TRadioButton
        Left = 76
        Top = 16
        Width = 64
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_MPPTSwitchOFF3MouseDown
      end
    end
    object GroupBox_MPPTSwitch4: TGroupBox
      Left = 168
      Top = 32
      Width = 152
      Height = 37
      Caption = 'MPPT 4'
      object Radio_MPPTSwitchON4: TRadioButton
        Left = 8
        Top = 16
        Width = 64
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_MPPTSwitchON4MouseDown
      end
      object Radio_MPPTSwitchOFF4: TRadioButton
        Left = 76
        Top = 16
        Width = 64
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_MPPTSwitchOFF4MouseDown
      end
    end
    object GroupBox_MPPTSwitch5: TGroupBox
      Left = 168
      Top = 70
      Width = 152
      Height = 37
      Caption = 'MPPT 5'
      object Radio_MPPTSwitchON5: TRadioButton
        Left = 8
        Top = 16
        Width = 64
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_MPPTSwitchON5MouseDown
      end
      object Radio_MPPTSwitchOFF5: TRadioButton
        Left = 76
        Top = 16
        Width = 64
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_MPPTSwitchOFF5MouseDown
      end
    end
    object GroupBox_MPPTSwitch6: TGroupBox
      Left = 168
      Top = 108
      Width = 152
      Height = 37
      Caption = 'MPPT 6'
      object Radio_MPPTSwitchON6: TRadioButton
        Left = 8
        Top = 16
        Width = 64
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_MPPTSwitchON6MouseDown
      end
      object Radio_MPPTSwitchOFF6: TRadioButton
        Left = 76
        Top = 16
        Width = 64
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_MPPTSwitchOFF6MouseDown
      end
    end
  end
  object Group_QofP_247: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 8210
    Width = 400
    Height = 330
    Tag = 330
    object Image_Title_QofP_247: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_QofP_247: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'Q(P) 24/7 Function Setting'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_QofP_247
    object Label_QofP_Mode_247_Name: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Mode'
    end
    object Label_QofP_Mode_247: TLabel
      Left = 100
      Top = 40
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Combo_QofP_Mode_247: TComboBox
      Left = 190
      Top = 40
      Width = 80
      Height = 20
      Items.Strings = ('Rated' 'Actual')
      OnChange = Combo_QofP_Mode_247Change
    end
    object Label_QofP_SetPoint_247_Name: TLabel
      Left = 6
      Top = 62
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'No of Set Point'
    end
    object Label_QofP_SetPoint_247: TLabel
      Left = 100
      Top = 62
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_SetPoint_247: TEdit
      Left = 190
      Top = 62
      Width = 50
      Height = 18
      OnKeyDown = Edit_QofP_SetPoint_247KeyDown
    end
    object Label_QofP_P0_247_Name: TLabel
      Left = 6
      Top = 84
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P0'
    end
    object Label_QofP_P0_247: TLabel
      Left = 30
      Top = 84
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P0_247: TEdit
      Left = 88
      Top = 84
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P0_247KeyDown
    end
    object Label_QofP_Q0_247_Name: TLabel
      Left = 146
      Top = 84
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q0'
    end
    object Label_QofP_Q0_247: TLabel
      Left = 170
      Top = 84
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q0_247: TEdit
      Left = 262
      Top = 84
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q0_247KeyDown
    end
    object List_QofP_RangeQ0_247: TListBox
      Left = 312
      Top = 84
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P1_247_Name: TLabel
      Left = 6
      Top = 106
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P1'
    end
    object Label_QofP_P1_247: TLabel
      Left = 30
      Top = 106
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P1_247: TEdit
      Left = 88
      Top = 106
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P1_247KeyDown
    end
    object Label_QofP_Q1_247_Name: TLabel
      Left = 146
      Top = 106
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q1'
    end
    object Label_QofP_Q1_247: TLabel
      Left = 170
      Top = 106
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q1_247: TEdit
      Left = 262
      Top = 106
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q1_247KeyDown
    end
    object List_QofP_RangeQ1_247: TListBox
      Left = 312
      Top = 106
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P2_247_Name: TLabel
      Left = 6
      Top = 128
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P2'
    end
    object Label_QofP_P2_247: TLabel
      Left = 30
      Top = 128
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P2_247: TEdit
      Left = 88
      Top = 128
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P2_247KeyDown
    end
    object Label_QofP_Q2_247_Name: TLabel
      Left = 146
      Top = 128
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q2'
    end
    object Label_QofP_Q2_247: TLabel
      Left = 170
      Top = 128
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q2_247: TEdit
      Left = 262
      Top = 128
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q2_247KeyDown
    end
    object List_QofP_RangeQ2_247: TListBox
      Left = 312
      Top = 128
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P3_247_Name: TLabel
      Left = 6
      Top = 150
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P3'
    end
    object Label_QofP_P3_247: TLabel
      Left = 30
      Top = 150
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P3_247: TEdit
      Left = 88
      Top = 150
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P3_247KeyDown
    end
    object Label_QofP_Q3_247_Name: TLabel
      Left = 146
      Top = 150
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q3'
    end
    object Label_QofP_Q3_247: TLabel
      Left = 170
      Top = 150
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q3_247: TEdit
      Left = 262
      Top = 150
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q3_247KeyDown
    end
    object List_QofP_RangeQ3_247: TListBox
      Left = 312
      Top = 150
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P4_247_Name: TLabel
      Left = 6
      Top = 172
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P4'
    end
    object Label_QofP_P4_247: TLabel
      Left = 30
      Top = 172
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P4_247: TEdit
      Left = 88
      Top = 172
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P4_247KeyDown
    end
    object Label_QofP_Q4_247_Name: TLabel
      Left = 146
      Top = 172
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q4'
    end
    object Label_QofP_Q4_247: TLabel
      Left = 170
      Top = 172
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q4_247: TEdit
      Left = 262
      Top = 172
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q4_247KeyDown
    end
    object List_QofP_RangeQ4_247: TListBox
      Left = 312
      Top = 172
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P5_247_Name: TLabel
      Left = 6
      Top = 194
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P5'
    end
    object Label_QofP_P5_247: TLabel
      Left = 30
      Top = 194
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P5_247: TEdit
      Left = 88
      Top = 194
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P5_247KeyDown
    end
    object Label_QofP_Q5_247_Name: TLabel
      Left = 146
      Top = 194
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q5'
    end
    object Label_QofP_Q5_247: TLabel
      Left = 170
      Top = 194
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q5_247: TEdit
      Left = 262
      Top = 194
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q5_247KeyDown
    end
    object List_QofP_RangeQ5_247: TListBox
      Left = 312
      Top = 194
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P6_247_Name: TLabel
      Left = 6
      Top = 216
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P6'
    end
    object Label_QofP_P6_247: TLabel
      Left = 30
      Top = 216
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P6_247: TEdit
      Left = 88
      Top = 216
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P6_247KeyDown
    end
    object Label_QofP_Q6_247_Name: TLabel
      Left = 146
      Top = 216
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q6'
    end
    object Label_QofP_Q6_247: TLabel
      Left = 170
      Top = 216
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q6_247: TEdit
      Left = 262
      Top = 216
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q6_247KeyDown
    end
    object List_QofP_RangeQ6_247: TListBox
      Left = 312
      Top = 216
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P7_247_Name: TLabel
      Left = 6
      Top = 238
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P7'
    end
    object Label_QofP_P7_247: TLabel
      Left = 30
      Top = 238
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P7_247: TEdit
      Left = 88
      Top = 238
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P7_247KeyDown
    end
    object Label_QofP_Q7_247_Name: TLabel
      Left = 146
      Top = 238
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q7'
    end
    object Label_QofP_Q7_247: TLabel
      Left = 170
      Top = 238
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q7_247: TEdit
      Left = 262
      Top = 238
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q7_247KeyDown
    end
    object List_QofP_RangeQ7_247: TListBox
      Left = 312
      Top = 238
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P8_247_Name: TLabel
      Left = 6
      Top = 260
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P8'
    end
    object Label_QofP_P8_247: TLabel
      Left = 30
      Top = 260
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P8_247: TEdit
      Left = 88
      Top = 260
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P8_247KeyDown
    end
    object Label_QofP_Q8_247_Name: TLabel
      Left = 146
      Top = 260
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q8'
    end
    object Label_QofP_Q8_247: TLabel
      Left = 170
      Top = 260
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q8_247: TEdit
      Left = 262
      Top = 260
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q8_247KeyDown
    end
    object List_QofP_RangeQ8_247: TListBox
      Left = 312
      Top = 260
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    object Label_QofP_P9_247_Name: TLabel
      Left = 6
      Top = 282
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'P9'
    end
    object Label_QofP_P9_247: TLabel
      Left = 30
      Top = 282
      Width = 56
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_P9_247: TEdit
      Left = 88
      Top = 282
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_P9_247KeyDown
    end
    object Label_QofP_Q9_247_Name: TLabel
      Left = 146
      Top = 282
      Width = 22
      Height = 16
      AutoSize = False
      Caption = 'Q9'
    end
    object Label_QofP_Q9_247: TLabel
      Left = 170
      Top = 282
      Width = 88
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_QofP_Q9_247: TEdit
      Left = 262
      Top = 282
      Width = 46
      Height = 18
      OnKeyDown = Edit_QofP_Q9_247KeyDown
    end
    object List_QofP_RangeQ9_247: TListBox
      Left = 312
      Top = 282
      Width = 44
      Height = 18
      Items.Strings = ('Ind' 'Cap')
    end
    // formrows end Group_QofP_247
  end
  object Group_VoltageSuppression: TPanel
    Parent = Scroll_Page1
    Left = 416
    Top = 8210
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_VoltageSuppression: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_VoltageSuppression: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Voltage Suppression'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_VoltageSuppression
    object Label_VoltageSuppression_V1_Cap: TLabel
      Left = 8
      Top = 42
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'V1'
    end
    object Edit_VoltageSuppression_V1: TEdit
      Left = 108
      Top = 40
      Width = 80
      Height = 18
      OnKeyDown = Edit_VoltageSuppression_V1KeyDown
    end
    object Label_VoltageSuppression_V1: TLabel
      Left = 194
      Top = 42
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_VoltageSuppression_PF_Cap: TLabel
      Left = 8
      Top = 66
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'PF'
    end
    object Edit_VoltageSuppression_PF: TEdit
      Left = 108
      Top = 64
      Width = 80
      Height = 18
      OnKeyDown = Edit_VoltageSuppression_PFKeyDown
    end
    object Label_VoltageSuppression_PF: TLabel
      Left = 194
      Top = 66
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_VoltageSuppression_V2_Cap: TLabel
      Left = 8
      Top = 90
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'V2'
    end
    object Edit_VoltageSuppression_V2: TEdit
      Left = 108
      Top = 88
      Width = 80
      Height = 18
      OnKeyDown = Edit_VoltageSuppression_V2KeyDown
    end
    object Label_VoltageSuppression_V2: TLabel
      Left = 194
      Top = 90
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_VoltageSuppression_PL_Cap: TLabel
      Left = 8
      Top = 114
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Power Level'
    end
    object Edit_VoltageSuppression_PL: TEdit
      Left = 108
      Top = 112
      Width = 80
      Height = 18
      OnKeyDown = Edit_VoltageSuppression_PLKeyDown
    end
    object Label_VoltageSuppression_PL: TLabel
      Left = 194
      Top = 114
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    // formrows end Group_VoltageSuppression
  end
  object Group_DarkCurrent: TPanel
    Parent = Scroll_Page1
    Left = 754
    Top = 8210
    Width = 330
    Height = 300
    Tag = 300
    object Image_Title_DarkCurrent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DarkCurrent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'PRO EL Mode'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Radio_DarkCurrentEnable: TRadioButton
      OnMouseDown = Radio_DarkCurrentEnableMouseDown
      Left = 8
      Top = 36
      Width = 80
      Height = 17
      Caption = 'Enable'
    end
    object Radio_DarkCurrentDisable: TRadioButton
      OnMouseDown = Radio_DarkCurrentDisableMouseDown
      Left = 92
      Top = 36
      Width = 80
      Height = 17
      Caption = 'Disable'
    end
    object Label_CaptionDarkCurrentState: TLabel
      Left = 8
      Top = 60
      Width = 50
      Height = 14
      AutoSize = False
      Caption = 'State'
    end
    object Label_DarkCurrentState: TLabel
      Left = 60
      Top = 60
      Width = 264
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_CaptionDarkCurrentStringSelect: TLabel
      Left = 8
      Top = 84
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'String Select'
    end
    object Label_DarkCurrentStringSelect: TLabel
      Left = 100
      Top = 84
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_DarkCurrentStringSelect: TComboBox
      OnChange = Combo_DarkCurrentStringSelectChange
      Left = 170
      Top = 81
      Width = 100
      Height = 20
      Items.Strings = (
        '0 string'
        '1 string'
        '2 string'
        '3 string'
        '4 string'
        '5 string'
        '6 string'
        '7 string'
        '8 string'
        '9 string'
        '10 string'
        '11 string'
        '12 string'
        '13 string'
        '14 string'
        '15 string'
        '16 string'
        '17 string'
        '18 string'
        '19 string'
        '20 string'
        '21 string'
        '22 string'
        '23 string'
        '24 string'
        '25 string'
        '26 string'
        '27 string'
        '28 string'
        '29 string'
        '30 string')
    end
    object Label_CaptionDarkCurrentStringCurrent: TLabel
      Left = 8
      Top = 108
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'String Current'
    end
    object Label_DarkCurrentStringCurrent: TLabel
      Left = 100
      Top = 108
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_DarkCurrentStringCurrent: TComboBox
      OnChange = Combo_DarkCurrentStringCurrentChange
      Left = 170
      Top = 105
      Width = 100
      Height = 20
      Items.Strings = (
        '0.0A'
        '0.5A'
        '1.0A'
        '1.5A'
        '2.0A'
        '2.5A'
        '3.0A'
        '3.5A'
        '4.0A'
        '4.5A'
        '5.0A')
    end
    object GroupBox_DarkCurrentTime: TGroupBox
      Left = 8
      Top = 132
      Width = 316
      Height = 62
      Caption = 'Time of Power ON'
      object Radio_DarkCurrentTime10Min: TRadioButton
        OnMouseDown = Radio_DarkCurrentTime10MinMouseDown
        Left = 8
        Top = 18
        Width = 90
        Height = 17
        Caption = '10 min'
      end
      object Radio_DarkCurrentTime20Min: TRadioButton
        OnMouseDown = Radio_DarkCurrentTime20MinMouseDown
        Left = 110
        Top = 18
        Width = 90
        Height = 17
        Caption = '20 min'
      end
      object Radio_DarkCurrentTime30Min: TRadioButton
        OnMouseDown = Radio_DarkCurrentTime30MinMouseDown
        Left = 212
        Top = 18
        Width = 90
        Height = 17
        Caption = '30 min'
      end
      object Radio_DarkCurrentTime60Min: TRadioButton
        OnMouseDown = Radio_DarkCurrentTime60MinMouseDown
        Left = 8
        Top = 38
        Width = 90
        Height = 17
        Caption = '60 min'
      end
      object Radio_DarkCurrentTime90Min: TRadioButton
        OnMouseDown = Radio_DarkCurrentTime90MinMouseDown
        Left = 110
        Top = 38
        Width = 90
        Height = 17
        Caption = '90 min'
      end
      object Radio_DarkCurrentTime120Min: TRadioButton
        OnMouseDown = Radio_DarkCurrentTime120MinMouseDown
        Left = 212
        Top = 38
        Width = 90
        Height = 17
        Caption = '120 min'
      end
    end
    object GroupBox_DarkCurrentPower: TGroupBox
      Left = 8
      Top = 200
      Width = 316
      Height = 42
      Caption = 'Power ON/OFF'
      object Radio_DarkCurrentPowerON: TRadioButton
        OnMouseDown = Radio_DarkCurrentPowerONMouseDown
        Left = 8
        Top = 18
        Width = 80
        Height = 17
        Caption = 'ON'
      end
      object Radio_DarkCurrentPowerOFF: TRadioButton
        OnMouseDown = Radio_DarkCurrentPowerOFFMouseDown
        Left = 110
        Top = 18
        Width = 80
        Height = 17
        Caption = 'OFF'
      end
    end
    object Label_CaptionDarkCurrentEnergy: TLabel
      Left = 8
      Top = 250
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Energy'
    end
    object Label_DarkCurrentEnergy: TLabel
      Left = 100
      Top = 250
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_DarkCurrentEnergyUnit: TLabel
      Left = 224
      Top = 250
      Width = 30
      Height = 14
      AutoSize = False
      Caption = 'Wh'
    end
    object Label_CaptionDarkCurrentRuntime: TLabel
      Left = 8
      Top = 274
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Runtime'
    end
    object Label_DarkCurrentRuntime: TLabel
      Left = 100
      Top = 274
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
    end
  end
  object Group_ShipmentTest: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 8548
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_ShipmentTest: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_ShipmentTest: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = '到着検査'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox_LEDTest: TGroupBox
      Left = 8
      Top = 36
      Width = 200
      Height = 42
      Caption = 'LED Test'
      object Radio_LEDTestON: TRadioButton
        Left = 8
        Top = 16
        Width = 88
        Height = 17
        Caption = 'Enable'
        OnMouseDown = Radio_LEDTestONMouseDown
      end
      object Radio_LEDTestOFF: TRadioButton
        Left = 100
        Top = 16
        Width = 88
        Height = 17
        Caption = 'Disable'
        OnMouseDown = Radio_LEDTestOFFMouseDown
      end
    end
    object GroupBox_StartupTime: TGroupBox
      Left = 8
      Top = 86
      Width = 200
      Height = 52
      Caption = '立ち上げ時間'
      object Btn_ReclosureTime30Sec: TButton
        Left = 8
        Top = 20
        Width = 120
        Height = 22
        Caption = '３０秒に短縮'
        OnClick = Btn_ReclosureTime30SecClick
      end
    end
    object Btn_LEDAllOFF: TButton
      Left = 8
      Top = 146
      Width = 96
      Height = 22
      Caption = 'All Dark'
      OnClick = Btn_LEDAllOFFClick
    end
    object Btn_LEDTest1: TButton
      Left = 110
      Top = 146
      Width = 96
      Height = 22
      Caption = 'LED1 ON'
      OnClick = Btn_LEDTest1Click
    end
    object Btn_LEDTest2: TButton
      Left = 212
      Top = 146
      Width = 96
      Height = 22
      Caption = 'LED2 ON'
      OnClick = Btn_LEDTest2Click
    end
    object GroupBox_ShipmentClear: TGroupBox
      Left = 8
      Top = 176
      Width = 240
      Height = 50
      Caption = 'Clear'
      object Button1: TButton
        Left = 8
        Top = 18
        Width = 130
        Height = 24
        Caption = 'Energy && Runtime'
        OnClick = Btn_EnergyResetClick
      end
      object Button2: TButton
        Left = 142
        Top = 18
        Width = 90
        Height = 24
        Caption = 'Event Log'
        OnClick = Btn_EventResetClick
      end
    end
  end
  object Group_FSM: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 8548
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_FSM: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_FSM: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'FSM'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Combo_FSM_Mode: TComboBox
      OnChange = Combo_FSM_ModeChange
      Left = 108
      Top = 40
      Width = 80
      Height = 20
      Items.Strings = (
        'Disable'
        'Enable')
    end
    // formrows begin Group_FSM
    object Label_FSM_Mode_Cap: TLabel
      Left = 8
      Top = 42
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Mode'
    end
    object Label_FSM_Mode: TLabel
      Left = 194
      Top = 42
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_FSM_LockinPowerPercent_Cap: TLabel
      Left = 8
      Top = 66
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'ΔP'
    end
    object Edit_FSM_LockinPowerPercent: TEdit
      Left = 108
      Top = 64
      Width = 80
      Height = 18
      OnKeyDown = Edit_FSM_LockinPowerPercentKeyDown
    end
    object Label_FSM_LockinPowerPercent: TLabel
      Left = 194
      Top = 66
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_FSM_FreqDeadband_Cap: TLabel
      Left = 8
      Top = 90
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Freq. Deadband'
    end
    object Edit_FSM_FreqDeadband: TEdit
      Left = 108
      Top = 88
      Width = 80
      Height = 18
      OnKeyDown = Edit_FSM_FreqDeadbandKeyDown
    end
    object Label_FSM_FreqDeadband: TLabel
      Left = 194
      Top = 90
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_FSM_Gradient_Cap: TLabel
      Left = 8
      Top = 114
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Gradient'
    end
    object Edit_FSM_Gradient: TEdit
      Left = 108
      Top = 112
      Width = 80
      Height = 18
      OnKeyDown = Edit_FSM_GradientKeyDown
    end
    object Label_FSM_Gradient: TLabel
      Left = 194
      Top = 114
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    // formrows end Group_FSM
  end
  object Group_ROCOF: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 8548
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_ROCOF: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_ROCOF: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'ROCOF'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Combo_ROCOF_Mode: TComboBox
      OnChange = Combo_ROCOF_ModeChange
      Left = 108
      Top = 40
      Width = 80
      Height = 20
      Items.Strings = (
        'Disable'
        'Enable'
        'Invalid')
    end
    // formrows begin Group_ROCOF
    object Label_ROCOF_Mode_Cap: TLabel
      Left = 8
      Top = 42
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Mode'
    end
    object Label_ROCOF_Mode: TLabel
      Left = 194
      Top = 42
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_ROCOF_FreqSlope_Cap: TLabel
      Left = 8
      Top = 66
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Freq. Slope'
    end
    object Edit_ROCOF_FreqSlope: TEdit
      Left = 108
      Top = 64
      Width = 80
      Height = 18
      OnKeyDown = Edit_ROCOF_FreqSlopeKeyDown
    end
    object Label_ROCOF_FreqSlope: TLabel
      Left = 194
      Top = 66
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_ROCOF_TripTime_Cap: TLabel
      Left = 8
      Top = 90
      Width = 96
      Height = 14
      AutoSize = False
      Caption = 'Time'
    end
    object Edit_ROCOF_TripTime: TEdit
      Left = 108
      Top = 88
      Width = 80
      Height = 18
      OnKeyDown = Edit_ROCOF_TripTimeKeyDown
    end
    object Label_ROCOF_TripTime: TLabel
      Left = 194
      Top = 90
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    // formrows end Group_ROCOF
  end
  object Group_CS_WriteSN: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 8806
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_CS_WriteSN: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_CS_WriteSN: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Write SN & Model Name'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_CS_ReadSN: TLabel
      Left = 8
      Top = 36
      Caption = 'SN:'
    end
    object Label_CS_ReadMN: TLabel
      Left = 8
      Top = 56
      Caption = 'MN:'
    end
    object Edit_CS_WriteSN: TEdit
      Left = 170
      Top = 34
      Width = 150
      Height = 20
      Text = ''
      OnKeyDown = Edit_CS_WriteSNKeyDown
    end
    object Edit_CS_WriteMN: TEdit
      Left = 170
      Top = 56
      Width = 150
      Height = 20
      Text = ''
      OnKeyDown = Edit_CS_WriteMNKeyDown
    end
    object Radio_CS_SN3P: TRadioButton
      Left = 170
      Top = 82
      Width = 60
      Height = 17
      Caption = '3P'
      Checked = True
    end
    object Radio_CS_SN1P: TRadioButton
      Left = 240
      Top = 82
      Width = 60
      Height = 17
      Caption = '1P'
    end
  end
  object Group_NightTimeReactive: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 8806
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_NightTimeReactive: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_NightTimeReactive: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Night Time Reactive Power'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_NightTimeReactive
    object Label_ReactiveNightMode_Name: TLabel
      Left = 6
      Top = 42
      Width = 40
      Height = 16
      AutoSize = False
      Caption = 'Mode:'
    end
    object Combo_ReactiveNightMode: TComboBox
      Left = 50
      Top = 42
      Width = 130
      Height = 20
      Items.Strings = ('Disable' 'Fixed Kvar 24/7' 'Q(U) 24/7' 'Q of Pac 24/7')
      OnChange = Combo_ReactiveNightModeChange
    end
    object Label_ReactiveNightMode: TLabel
      Left = 190
      Top = 42
      Width = 134
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    // formrows end Group_NightTimeReactive
  end
  object Group_Debug: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 8984
    Width = 600
    Height = 300
    Tag = 300
    object Image_Title_Debug: TImage
      Left = 0
      Top = 0
      Width = 599
      Height = 30
    end
    object Label_Title_Debug: TLabel
      Left = 6
      Top = 8
      Width = 588
      Height = 14
      AutoSize = False
      Caption = 'Debug'
      Font.Style = [fsBold]
      Transparent = True
    end
    object List_Event: TRichEdit
      Left = 4
      Top = 32
      Width = 592
      Height = 264
      ReadOnly = True
    end
    object Btn_PrintLabel: TButton
      Left = 6
      Top = 40
      Width = 75
      Height = 22
      Caption = 'Print'
      OnClick = Btn_PrintLabelClick
    end
  end
end
