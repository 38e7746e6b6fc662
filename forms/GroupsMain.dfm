// Group panels of the Main page: identification, live values, energy and records of the inverter.
// Each holds its full height in Tag; start-up collapses and hides them, the page layouts place them.
object Form_Main: TForm_Main
  object Group_Version: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 8
    Width = 330
    Height = 230
    Tag = 230
    object Image_Title_Version: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Version: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Version'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_CommCaption: TLabel
      Left = 8
      Top = 36
      Caption = 'Comm. FW Version'
    end
    object Label_Display_Rev: TLabel
      Left = 150
      Top = 36
      Caption = 'V0.00'
    end
    object Label1022: TLabel
      Left = 200
      Top = 36
      Caption = ' / '
    end
    object Label_COMM_Date: TLabel
      Left = 215
      Top = 36
      Caption = 'Y0W00'
    end
    object Label_DspCaption: TLabel
      Left = 8
      Top = 56
      Caption = 'DSP FW Version'
    end
    object Label_DSP_Rev: TLabel
      Left = 150
      Top = 56
      Caption = 'V0.00'
    end
    object Label1023: TLabel
      Left = 200
      Top = 56
      Caption = ' / '
    end
    object Label_DSP_Date: TLabel
      Left = 215
      Top = 56
      Caption = 'Y0W00'
    end
    object Label_RedCaption: TLabel
      Left = 8
      Top = 76
      Caption = 'Redundant FW Version'
    end
    object Label_Redundant_Rev: TLabel
      Left = 150
      Top = 76
      Caption = 'V0.00'
    end
    object Label1024: TLabel
      Left = 200
      Top = 76
      Caption = ' / '
    end
    object Label_RED_Date: TLabel
      Left = 215
      Top = 76
      Caption = 'Y0W00'
    end
    object Label482: TLabel
      Left = 8
      Top = 96
      Caption = 'ARC FW Version'
    end
    object Label_ARC_Rev: TLabel
      Left = 150
      Top = 96
      Caption = 'V0.00'
    end
    object Label486: TLabel
      Left = 8
      Top = 116
      Caption = 'SCM FW Version'
    end
    object Label_SCM_Rev: TLabel
      Left = 150
      Top = 116
      Caption = 'V0.00'
    end
    object Label783: TLabel
      Left = 8
      Top = 136
      Caption = 'Sub-1G FW Version'
    end
    object Label_Sub1G_Rev: TLabel
      Left = 150
      Top = 136
      Caption = 'V0.00'
    end
    object Label_SerialCaption: TLabel
      Left = 8
      Top = 156
      Caption = 'Serial Number'
    end
    object Label_ZantorSN: TLabel
      Left = 150
      Top = 156
      Caption = ''
    end
    object Edit_KeySN: TEdit
      Left = 150
      Top = 154
      Width = 170
      Height = 20
      OnKeyDown = Edit_KeySNKeyDown
      Text = ''
      Visible = False
    end
    object Label_ModelCaption: TLabel
      Left = 8
      Top = 176
      Caption = 'Model Name'
    end
    object Label_ModelName: TLabel
      Left = 150
      Top = 176
      Caption = ''
    end
    object Label_ThisSunSpec: TLabel
      Left = 200
      Top = 8
      Caption = ''
    end
  end
  object Group_Status: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 8
    Width = 330
    Height = 200
    Tag = 200
    object Image_Title_Status: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Status: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Status'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_InvRemote_Cap: TLabel
      Left = 8
      Top = 40
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'Remote ctrl'
    end
    object Image_InvRemote: TImage
      Left = 96
      Top = 37
      Width = 60
      Height = 20
      OnClick = Image_InvRemoteClick
      Tag = 100
    end
    object Radio_RemoteON: TRadioButton
      Left = 168
      Top = 38
      Width = 50
      Height = 17
      OnMouseDown = Radio_RemoteONMouseDown
      Caption = 'ON'
    end
    object Radio_RemoteOFF: TRadioButton
      Left = 222
      Top = 38
      Width = 50
      Height = 17
      OnMouseDown = Radio_RemoteOFFMouseDown
      Caption = 'OFF'
    end
    object Edit_MaxPower: TEdit
      Left = 232
      Top = 102
      Width = 88
      Height = 18
      OnKeyDown = Edit_MaxPowerKeyDown
    end
    object Label_WarningOccur: TLabel
      Left = 96
      Top = 128
      Width = 130
      Height = 14
      AutoSize = False
      Caption = ''
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Btn_Unlock: TButton
      Left = 232
      Top = 124
      Width = 88
      Height = 21
      OnClick = Btn_GridUnlockClick
      Caption = 'Grid unlock'
    end
    object Group_ConstVolt: TPanel
      Left = 6
      Top = 150
      Width = 318
      Height = 44
      Alignment = taRightJustify
      Caption = 'Constant Voltage'
      Visible = False
      object Check_ConstVolt: TCheckBox
        Left = 8
        Top = 14
        Width = 60
        Height = 17
        OnMouseDown = Check_ConstVoltMouseDown
        Caption = 'ON'
      end
      object Label_ConstVolt: TLabel
        Left = 96
        Top = 16
        Width = 90
        Height = 14
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Edit_ConstVolt: TEdit
        Left = 196
        Top = 13
        Width = 80
        Height = 18
        OnKeyDown = Edit_ConstVoltKeyDown
      end
    end
    // formrows begin Group_Status
    object Label_InvStatus_Cap: TLabel
      Left = 8
      Top = 64
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'State'
    end
    object Label_InvStatus: TLabel
      Left = 96
      Top = 64
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ReclosureT_Cap: TLabel
      Left = 8
      Top = 84
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'Countdown'
    end
    object Label_ReclosureT: TLabel
      Left = 96
      Top = 84
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPower_Cap: TLabel
      Left = 8
      Top = 104
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'Max Power'
    end
    object Label_MaxPower: TLabel
      Left = 96
      Top = 104
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Status
  end
  object Group_GetAC1: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 8
    Width = 250
    Height = 260
    Tag = 260
    object Image_Title_GetAC1: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_GetAC1: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Output 1'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetAC1
    object Label19: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_VacR_Grid: TLabel
      Left = 100
      Top = 40
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label45: TLabel
      Left = 160
      Top = 40
      Width = 16
      Height = 14
      AutoSize = False
      Caption = ' / '
      Visible = False
    end
    object Label_VacR_Out: TLabel
      Left = 176
      Top = 40
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    object Label_VacR_GridRed: TLabel
      Left = 100
      Top = 60
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    object Label46: TLabel
      Left = 160
      Top = 60
      Width = 16
      Height = 14
      AutoSize = False
      Caption = ' / '
      Visible = False
    end
    object Label_VacR_OutRed: TLabel
      Left = 176
      Top = 60
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    object Label_IacR_Cap: TLabel
      Left = 6
      Top = 80
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_IacR: TLabel
      Left = 100
      Top = 80
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PacR_Cap: TLabel
      Left = 6
      Top = 100
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_PacR: TLabel
      Left = 100
      Top = 100
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_FacR_Cap: TLabel
      Left = 6
      Top = 120
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Freq.'
    end
    object Label_FacR: TLabel
      Left = 100
      Top = 120
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label227: TLabel
      Left = 160
      Top = 120
      Width = 16
      Height = 14
      AutoSize = False
      Caption = ' / '
      Visible = False
    end
    object Label_FacR_Red: TLabel
      Left = 176
      Top = 120
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    // formrows end Group_GetAC1
  end
  object Group_GetAC2: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 276
    Width = 250
    Height = 260
    Tag = 260
    object Image_Title_GetAC2: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_GetAC2: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Output 2'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetAC2
    object Label153: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_VacS_Grid: TLabel
      Left = 100
      Top = 40
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label157: TLabel
      Left = 160
      Top = 40
      Width = 16
      Height = 14
      AutoSize = False
      Caption = ' / '
      Visible = False
    end
    object Label_VacS_Out: TLabel
      Left = 176
      Top = 40
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    object Label_VacS_GridRed: TLabel
      Left = 100
      Top = 60
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    object Label158: TLabel
      Left = 160
      Top = 60
      Width = 16
      Height = 14
      AutoSize = False
      Caption = ' / '
      Visible = False
    end
    object Label_VacS_OutRed: TLabel
      Left = 176
      Top = 60
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    object Label_IacS_Cap: TLabel
      Left = 6
      Top = 80
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_IacS: TLabel
      Left = 100
      Top = 80
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PacS_Cap: TLabel
      Left = 6
      Top = 100
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_PacS: TLabel
      Left = 100
      Top = 100
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_FacS_Cap: TLabel
      Left = 6
      Top = 120
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Freq.'
    end
    object Label_FacS: TLabel
      Left = 100
      Top = 120
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label241: TLabel
      Left = 160
      Top = 120
      Width = 16
      Height = 14
      AutoSize = False
      Caption = ' / '
      Visible = False
    end
    object Label_FacS_Red: TLabel
      Left = 176
      Top = 120
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    // formrows end Group_GetAC2
  end
  object Group_GetAC3: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 276
    Width = 250
    Height = 260
    Tag = 260
    object Image_Title_GetAC3: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_GetAC3: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Output 3'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetAC3
    object Label54: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_VacT_Grid: TLabel
      Left = 100
      Top = 40
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label64: TLabel
      Left = 160
      Top = 40
      Width = 16
      Height = 14
      AutoSize = False
      Caption = ' / '
      Visible = False
    end
    object Label_VacT_Out: TLabel
      Left = 176
      Top = 40
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    object Label_VacT_GridRed: TLabel
      Left = 100
      Top = 60
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    object Label65: TLabel
      Left = 160
      Top = 60
      Width = 16
      Height = 14
      AutoSize = False
      Caption = ' / '
      Visible = False
    end
    object Label_VacT_OutRed: TLabel
      Left = 176
      Top = 60
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    object Label_IacT_Cap: TLabel
      Left = 6
      Top = 80
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_IacT: TLabel
      Left = 100
      Top = 80
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PacT_Cap: TLabel
      Left = 6
      Top = 100
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_PacT: TLabel
      Left = 100
      Top = 100
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_FacT_Cap: TLabel
      Left = 6
      Top = 120
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Freq.'
    end
    object Label_FacT: TLabel
      Left = 100
      Top = 120
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label244: TLabel
      Left = 160
      Top = 120
      Width = 16
      Height = 14
      AutoSize = False
      Caption = ' / '
      Visible = False
    end
    object Label_FacT_Red: TLabel
      Left = 176
      Top = 120
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
    // formrows end Group_GetAC3
  end
  object Group_LN_ST: TPanel
    Parent = Scroll_Page1
    Left = 524
    Top = 276
    Width = 250
    Height = 200
    Tag = 200
    object Image_Title_LN_ST: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_LN_ST: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Output (LN/ST)'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_LN_ST
    object Label_OutL1_N_Cap: TLabel
      Left = 8
      Top = 40
      Width = 60
      Height = 14
      AutoSize = False
      Caption = 'L1-N'
    end
    object Label_OutL1_N: TLabel
      Left = 72
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OutL2_N_Cap: TLabel
      Left = 8
      Top = 60
      Width = 60
      Height = 14
      AutoSize = False
      Caption = 'L2-N'
    end
    object Label_OutL2_N: TLabel
      Left = 72
      Top = 60
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Out_ST_Cap: TLabel
      Left = 8
      Top = 80
      Width = 60
      Height = 14
      AutoSize = False
      Caption = 'Vst'
    end
    object Label_Out_ST: TLabel
      Left = 72
      Top = 80
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_LN_ST
  end
  object Group_StandAlone3P: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 544
    Width = 330
    Height = 230
    Tag = 230
    object Image_Title_StandAlone3P: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_StandAlone3P: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Stand alone'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_StandAlone3P
    object Label_UW_voltage_Cap: TLabel
      Left = 8
      Top = 36
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'U-W voltage'
    end
    object Label_UW_voltage: TLabel
      Left = 124
      Top = 36
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_UW_current_Cap: TLabel
      Left = 8
      Top = 51
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'U-W current'
    end
    object Label_UW_current: TLabel
      Left = 124
      Top = 51
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_UW_Power_Cap: TLabel
      Left = 8
      Top = 66
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'U-W power'
    end
    object Label_UW_Power: TLabel
      Left = 124
      Top = 66
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_UW_frequency_Cap: TLabel
      Left = 8
      Top = 81
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'U-W frequency'
    end
    object Label_UW_frequency: TLabel
      Left = 124
      Top = 81
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_UO_voltage_Cap: TLabel
      Left = 8
      Top = 96
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'U-O voltage'
    end
    object Label_UO_voltage: TLabel
      Left = 124
      Top = 96
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_UO_current_Cap: TLabel
      Left = 8
      Top = 111
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'U-O current'
    end
    object Label_UO_current: TLabel
      Left = 124
      Top = 111
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_UO_power_Cap: TLabel
      Left = 8
      Top = 126
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'U-O power'
    end
    object Label_UO_power: TLabel
      Left = 124
      Top = 126
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_UO_frequency_Cap: TLabel
      Left = 8
      Top = 141
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'U-O frequency'
    end
    object Label_UO_frequency: TLabel
      Left = 124
      Top = 141
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_WO_voltage_Cap: TLabel
      Left = 8
      Top = 156
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'W-O voltage'
    end
    object Label_WO_voltage: TLabel
      Left = 124
      Top = 156
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_WO_current_Cap: TLabel
      Left = 8
      Top = 171
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'W-O current'
    end
    object Label_WO_current: TLabel
      Left = 124
      Top = 171
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_WO_power_Cap: TLabel
      Left = 8
      Top = 186
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'W-O power'
    end
    object Label_WO_power: TLabel
      Left = 124
      Top = 186
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_WO_frequency_Cap: TLabel
      Left = 8
      Top = 201
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'W-O frequency'
    end
    object Label_WO_frequency: TLabel
      Left = 124
      Top = 201
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_StandAlone3P
  end
  object Group_GetDC7: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 544
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC7: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC7: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 7'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC7
    object Label_Vdc7_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc7: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc7_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc7: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc7_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc7: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC7
  end
  object Group_GetDC8: TPanel
    Parent = Scroll_Page1
    Left = 554
    Top = 544
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC8: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC8: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 8'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC8
    object Label_Vdc8_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc8: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc8_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc8: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc8_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc8: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC8
  end
  object Group_GetDC9: TPanel
    Parent = Scroll_Page1
    Left = 762
    Top = 544
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC9: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC9: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 9'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC9
    object Label_Vdc9_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc9: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc9_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc9: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc9_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc9: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC9
  end
  object Group_GetDC10: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 782
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC10: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC10: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 10'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC10
    object Label_Vdc10_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc10: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc10_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc10: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc10_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc10: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC10
  end
  object Group_GetDC11: TPanel
    Parent = Scroll_Page1
    Left = 216
    Top = 782
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC11: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC11: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 11'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC11
    object Label_Vdc11_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc11: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc11_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc11: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc11_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc11: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC11
  end
  object Group_GetDC12: TPanel
    Parent = Scroll_Page1
    Left = 424
    Top = 782
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC12: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC12: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 12'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC12
    object Label_Vdc12_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc12: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc12_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc12: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc12_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc12: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC12
  end
  object Group_GetDC1: TPanel
    Parent = Scroll_Page1
    Left = 632
    Top = 782
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC1: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC1: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 1'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC1
    object Label_Vdc1_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc1: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc1_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc1: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc1_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc1: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC1
  end
  object Group_GetDC2: TPanel
    Parent = Scroll_Page1
    Left = 840
    Top = 782
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC2: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC2: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 2'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC2
    object Label_Vdc2_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc2: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc2_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc2: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc2_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc2: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC2
  end
  object Group_GetDC3: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 920
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC3: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC3: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 3'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC3
    object Label_Vdc3_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc3: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc3_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc3: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc3_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc3: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC3
  end
  object Group_GetDC4: TPanel
    Parent = Scroll_Page1
    Left = 216
    Top = 920
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC4: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC4: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 4'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC4
    object Label_Vdc4_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc4: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc4_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc4: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc4_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc4: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC4
  end
  object Group_GetDC5: TPanel
    Parent = Scroll_Page1
    Left = 424
    Top = 920
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC5: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC5: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 5'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC5
    object Label_Vdc5_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc5: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc5_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc5: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc5_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc5: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC5
  end
  object Group_GetDC6: TPanel
    Parent = Scroll_Page1
    Left = 632
    Top = 920
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_GetDC6: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetDC6: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Input 6'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetDC6
    object Label_Vdc6_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vdc6: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Idc6_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Idc6: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pdc6_Cap: TLabel
      Left = 8
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pdc6: TLabel
      Left = 96
      Top = 80
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetDC6
  end
  object Group_GetVbus: TPanel
    Parent = Scroll_Page1
    Left = 840
    Top = 920
    Width = 200
    Height = 90
    Tag = 90
    object Image_Title_GetVbus: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetVbus: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Bus Voltage'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetVbus
    object Label_PBus_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'PBus'
    end
    object Label_PBus: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_NBus_Cap: TLabel
      Left = 8
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'NBus'
    end
    object Label_NBus: TLabel
      Left = 96
      Top = 60
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetVbus
  end
  object Group_GetTotalBus: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 1058
    Width = 200
    Height = 70
    Tag = 70
    object Image_Title_GetTotalBus: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_GetTotalBus: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Bus Voltage'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GetTotalBus
    object Label_TotalBus_Cap: TLabel
      Left = 8
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Total Bus'
    end
    object Label_TotalBus: TLabel
      Left = 96
      Top = 40
      Width = 96
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GetTotalBus
  end
  object Group_TotalPower: TPanel
    Parent = Scroll_Page1
    Left = 216
    Top = 1058
    Width = 250
    Height = 150
    Tag = 150
    object Image_Title_TotalPower: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_TotalPower: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Total Power'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_TotalPower
    object Label_TotalOutput_Cap: TLabel
      Left = 8
      Top = 40
      Width = 56
      Height = 14
      AutoSize = False
      Caption = 'Output'
    end
    object Label_TotalOutputPower: TLabel
      Left = 66
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TotalOutputCurrent: TLabel
      Left = 160
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TotalInput_Cap: TLabel
      Left = 8
      Top = 60
      Width = 56
      Height = 14
      AutoSize = False
      Caption = 'Input'
    end
    object Label_TotalInputPower: TLabel
      Left = 66
      Top = 60
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TotalInputCurrent: TLabel
      Left = 160
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TotalQ_Cap: TLabel
      Left = 8
      Top = 80
      Width = 56
      Height = 14
      AutoSize = False
      Caption = 'Q:'
    end
    object Label_Q_Sum: TLabel
      Left = 66
      Top = 80
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TotalPF_Cap: TLabel
      Left = 8
      Top = 100
      Width = 56
      Height = 14
      AutoSize = False
      Caption = 'PF:'
    end
    object Label_PowerFactor: TLabel
      Left = 66
      Top = 100
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_TotalPower
  end
  object Group_Temper1: TPanel
    Parent = Scroll_Page1
    Left = 474
    Top = 1058
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_Temper1: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_Temper1: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Temperature 1'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_TemperTitle11: TLabel
      Left = 8
      Top = 52
      Width = 84
      Height = 16
      AutoSize = False
      Caption = 'Ambient'
    end
    object Label_TemperTitle12: TLabel
      Left = 8
      Top = 72
      Width = 84
      Height = 16
      AutoSize = False
      Caption = 'Boost-1'
    end
    object Label_TemperTitle13: TLabel
      Left = 8
      Top = 92
      Width = 84
      Height = 16
      AutoSize = False
      Caption = 'Boost-2'
    end
    object Label_TemperTitle14: TLabel
      Left = 8
      Top = 112
      Width = 84
      Height = 16
      AutoSize = False
      Caption = 'Inverter-S'
    end
    // formrows begin Group_Temper1
    object Label_TemperNow1: TLabel
      Left = 94
      Top = 34
      Width = 50
      Height = 14
      AutoSize = False
      Caption = 'Now'
    end
    object Label_TemperMax1: TLabel
      Left = 146
      Top = 34
      Width = 50
      Height = 14
      AutoSize = False
      Caption = 'Max'
    end
    object Label_Temperature11: TLabel
      Left = 94
      Top = 52
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxTemp11: TLabel
      Left = 146
      Top = 52
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Temperature12: TLabel
      Left = 94
      Top = 72
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxTemp12: TLabel
      Left = 146
      Top = 72
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Temperature13: TLabel
      Left = 94
      Top = 92
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxTemp13: TLabel
      Left = 146
      Top = 92
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Temperature14: TLabel
      Left = 94
      Top = 112
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxTemp14: TLabel
      Left = 146
      Top = 112
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Temper1
  end
  object Group_Temper2: TPanel
    Parent = Scroll_Page1
    Left = 682
    Top = 1058
    Width = 200
    Height = 130
    Tag = 130
    object Image_Title_Temper2: TImage
      Left = 0
      Top = 0
      Width = 199
      Height = 30
    end
    object Label_Title_Temper2: TLabel
      Left = 6
      Top = 8
      Width = 188
      Height = 14
      AutoSize = False
      Caption = 'Temperature 2'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_TemperTitle21: TLabel
      Left = 8
      Top = 52
      Width = 84
      Height = 16
      AutoSize = False
      Caption = 'THS_R'
    end
    object Label_TemperTitle22: TLabel
      Left = 8
      Top = 72
      Width = 84
      Height = 16
      AutoSize = False
      Caption = 'THS_S'
    end
    object Label_TemperTitle23: TLabel
      Left = 8
      Top = 92
      Width = 84
      Height = 16
      AutoSize = False
      Caption = 'THS_T'
    end
    object Label_TemperTitle24: TLabel
      Left = 8
      Top = 112
      Width = 84
      Height = 16
      AutoSize = False
      Caption = 'T_AMB'
    end
    // formrows begin Group_Temper2
    object Label_TemperNow2: TLabel
      Left = 94
      Top = 34
      Width = 50
      Height = 14
      AutoSize = False
      Caption = 'Now'
    end
    object Label_TemperMax2: TLabel
      Left = 146
      Top = 34
      Width = 50
      Height = 14
      AutoSize = False
      Caption = 'Max'
    end
    object Label_Temperature21: TLabel
      Left = 94
      Top = 52
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxTemp21: TLabel
      Left = 146
      Top = 52
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Temperature22: TLabel
      Left = 94
      Top = 72
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxTemp22: TLabel
      Left = 146
      Top = 72
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Temperature23: TLabel
      Left = 94
      Top = 92
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxTemp23: TLabel
      Left = 146
      Top = 92
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Temperature24: TLabel
      Left = 94
      Top = 112
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxTemp24: TLabel
      Left = 146
      Top = 112
      Width = 50
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Temper2
  end
  object Group_TestValue: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 1216
    Width = 330
    Height = 290
    Tag = 290
    object Image_Title_TestValue: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_TestValue: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Test Value'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_TestValue
    object Label_TestValCap00: TLabel
      Left = 8
      Top = 40
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T00:'
    end
    object Label_TestValN0: TLabel
      Left = 56
      Top = 40
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal0: TLabel
      Left = 170
      Top = 40
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap01: TLabel
      Left = 8
      Top = 60
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T01:'
    end
    object Label_TestValN1: TLabel
      Left = 56
      Top = 60
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal1: TLabel
      Left = 170
      Top = 60
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap02: TLabel
      Left = 8
      Top = 80
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T02:'
    end
    object Label_TestValN2: TLabel
      Left = 56
      Top = 80
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal2: TLabel
      Left = 170
      Top = 80
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap03: TLabel
      Left = 8
      Top = 100
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T03:'
    end
    object Label_TestValN3: TLabel
      Left = 56
      Top = 100
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal3: TLabel
      Left = 170
      Top = 100
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap04: TLabel
      Left = 8
      Top = 120
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T04:'
    end
    object Label_TestValN4: TLabel
      Left = 56
      Top = 120
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal4: TLabel
      Left = 170
      Top = 120
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap05: TLabel
      Left = 8
      Top = 140
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T05:'
    end
    object Label_TestValN5: TLabel
      Left = 56
      Top = 140
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal5: TLabel
      Left = 170
      Top = 140
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap06: TLabel
      Left = 8
      Top = 160
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T06:'
    end
    object Label_TestValN6: TLabel
      Left = 56
      Top = 160
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal6: TLabel
      Left = 170
      Top = 160
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap07: TLabel
      Left = 8
      Top = 180
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T07:'
    end
    object Label_TestValN7: TLabel
      Left = 56
      Top = 180
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal7: TLabel
      Left = 170
      Top = 180
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap08: TLabel
      Left = 8
      Top = 200
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T08:'
    end
    object Label_TestValN8: TLabel
      Left = 56
      Top = 200
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal8: TLabel
      Left = 170
      Top = 200
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap09: TLabel
      Left = 8
      Top = 220
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T09:'
    end
    object Label_TestValN9: TLabel
      Left = 56
      Top = 220
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal9: TLabel
      Left = 170
      Top = 220
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap10: TLabel
      Left = 8
      Top = 240
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T10:'
    end
    object Label_TestValN10: TLabel
      Left = 56
      Top = 240
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal10: TLabel
      Left = 170
      Top = 240
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValCap11: TLabel
      Left = 8
      Top = 260
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T11:'
    end
    object Label_TestValN11: TLabel
      Left = 56
      Top = 260
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestVal11: TLabel
      Left = 170
      Top = 260
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_TestValue
  end
  object Group_OutputPower: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 1216
    Width = 250
    Height = 130
    Tag = 130
    object Image_Title_OutputPower: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_OutputPower: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Energy (Today / Life)'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_OutputPower
    object Label_TodayWh_Cap: TLabel
      Left = 8
      Top = 36
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Today Energy'
    end
    object Label_TodayWh: TLabel
      Left = 100
      Top = 36
      Width = 84
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Runtime_Cap: TLabel
      Left = 8
      Top = 56
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Today Run Time'
    end
    object Label_Runtime: TLabel
      Left = 100
      Top = 56
      Width = 84
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TotalWh_Cap: TLabel
      Left = 8
      Top = 76
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Life Energy'
    end
    object Label_TotalWh: TLabel
      Left = 100
      Top = 76
      Width = 84
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Edit_LifeEnergy: TEdit
      Left = 186
      Top = 73
      Width = 58
      Height = 19
      Visible = False
      OnKeyDown = Edit_LifeEnergyKeyDown
    end
    object Label_TotalRuntime_Cap: TLabel
      Left = 8
      Top = 96
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Life Run Time'
    end
    object Label_TotalRuntime: TLabel
      Left = 100
      Top = 96
      Width = 84
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_OutputPower
  end
  object Group_Insulation: TPanel
    Parent = Scroll_Page1
    Left = 604
    Top = 1216
    Width = 250
    Height = 110
    Tag = 110
    object Image_Title_Insulation: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_Insulation: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Insulation'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox_RLeakage: TGroupBox
      Left = 6
      Top = 52
      Width = 238
      Height = 56
      Caption = 'R_Leakage(kohm)'
      // formrows begin GroupBox_RLeakage
      object Label_RLeakageNow: TLabel
        Left = 40
        Top = 12
        Width = 60
        Height = 13
        AutoSize = False
        Caption = 'Now'
      end
      object Label_RLeakageMax: TLabel
        Left = 104
        Top = 12
        Width = 60
        Height = 13
        AutoSize = False
        Caption = 'Max'
      end
      object Label_RLeakageMin: TLabel
        Left = 168
        Top = 12
        Width = 60
        Height = 13
        AutoSize = False
        Caption = 'Min'
      end
      object Label_LeakageR1_Cap: TLabel
        Left = 8
        Top = 26
        Width = 30
        Height = 13
        AutoSize = False
        Caption = 'R1'
      end
      object Label_LeakageR1_Avg: TLabel
        Left = 40
        Top = 26
        Width = 60
        Height = 13
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_LeakageR1_Max: TLabel
        Left = 104
        Top = 26
        Width = 60
        Height = 13
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_LeakageR1_Min: TLabel
        Left = 168
        Top = 26
        Width = 60
        Height = 13
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_LeakageR2_Cap: TLabel
        Left = 8
        Top = 40
        Width = 30
        Height = 13
        AutoSize = False
        Caption = 'R2'
      end
      object Label_LeakageR2_Avg: TLabel
        Left = 40
        Top = 40
        Width = 60
        Height = 13
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_LeakageR2_Max: TLabel
        Left = 104
        Top = 40
        Width = 60
        Height = 13
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_LeakageR2_Min: TLabel
        Left = 168
        Top = 40
        Width = 60
        Height = 13
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      // formrows end GroupBox_RLeakage
    end
    // formrows begin Group_Insulation
    object Radio_InsulatON: TRadioButton
      Left = 6
      Top = 32
      Width = 44
      Height = 17
      OnMouseDown = Radio_InsulatONMouseDown
      Caption = 'ON'
    end
    object Radio_InsulatOFF: TRadioButton
      Left = 52
      Top = 32
      Width = 48
      Height = 17
      OnMouseDown = Radio_InsulatOFFMouseDown
      Caption = 'OFF'
    end
    object Label_RLimit_Cap: TLabel
      Left = 102
      Top = 34
      Width = 42
      Height = 14
      AutoSize = False
      Caption = 'R Limit'
    end
    object Label_RLimit: TLabel
      Left = 146
      Top = 34
      Width = 46
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Edit_RLimit: TEdit
      Left = 194
      Top = 32
      Width = 50
      Height = 18
      OnKeyDown = Edit_RLimitKeyDown
    end
    // formrows end Group_Insulation
  end
  object Group_GroundCurr: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 1514
    Width = 250
    Height = 90
    Tag = 90
    object Image_Title_GroundCurr: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_GroundCurr: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Ground Current'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_GroundCurr
    object Radio_GroundCurrON: TRadioButton
      Left = 8
      Top = 32
      Width = 48
      Height = 17
      OnMouseDown = Radio_GroundCurrONMouseDown
      Caption = 'ON'
    end
    object Radio_GroundCurrOFF: TRadioButton
      Left = 60
      Top = 32
      Width = 48
      Height = 17
      OnMouseDown = Radio_GroundCurrOFFMouseDown
      Caption = 'OFF'
    end
    object Label_GroundCurrAmp_Cap: TLabel
      Left = 8
      Top = 52
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Limit'
    end
    object Label_GroundCurrAmp: TLabel
      Left = 44
      Top = 52
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Edit_GroundCurrAmp: TEdit
      Left = 100
      Top = 50
      Width = 44
      Height = 18
      OnKeyDown = Edit_GroundCurrAmpKeyDown
    end
    object Label_RCMU_RMS_Cap: TLabel
      Left = 150
      Top = 52
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'RMS'
    end
    object Label_RCMU_RMS: TLabel
      Left = 184
      Top = 52
      Width = 62
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_GroundCurrTime_Cap: TLabel
      Left = 8
      Top = 71
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Time'
    end
    object Label_GroundCurrTime: TLabel
      Left = 44
      Top = 71
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Edit_GroundCurrTime: TEdit
      Left = 100
      Top = 69
      Width = 44
      Height = 18
      OnKeyDown = Edit_GroundCurrTimeKeyDown
    end
    object Label_RCMU_AVG_Cap: TLabel
      Left = 150
      Top = 71
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'AVG'
    end
    object Label_RCMU_AVG: TLabel
      Left = 184
      Top = 71
      Width = 62
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_GroundCurr
  end
  object Group_DcInj: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 1514
    Width = 250
    Height = 110
    Tag = 110
    object Image_Title_DcInj: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_DcInj: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'DC Injection'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DcInj
    object Radio_DcInjON: TRadioButton
      Left = 8
      Top = 34
      Width = 48
      Height = 17
      OnMouseDown = Radio_DcInjONMouseDown
      Caption = 'ON'
    end
    object Radio_DcInjOFF: TRadioButton
      Left = 60
      Top = 34
      Width = 48
      Height = 17
      OnMouseDown = Radio_DcInjOFFMouseDown
      Caption = 'OFF'
    end
    object Label_DcInjAmp_Cap: TLabel
      Left = 8
      Top = 58
      Width = 60
      Height = 14
      AutoSize = False
      Caption = 'Limit'
    end
    object Label_DcInjAmp: TLabel
      Left = 70
      Top = 58
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Edit_DcInjAmp: TEdit
      Left = 166
      Top = 55
      Width = 60
      Height = 19
      OnKeyDown = Edit_DcInjAmpKeyDown
    end
    object Label_DcInjTime_Cap: TLabel
      Left = 8
      Top = 82
      Width = 60
      Height = 14
      AutoSize = False
      Caption = 'Time'
    end
    object Label_DcInjTime: TLabel
      Left = 70
      Top = 82
      Width = 90
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Edit_DcInjTime: TEdit
      Left = 166
      Top = 79
      Width = 60
      Height = 19
      OnKeyDown = Edit_DcInjTimeKeyDown
    end
    // formrows end Group_DcInj
  end
  object Group_DailyEnergy: TPanel
    Parent = Scroll_Page1
    Left = 524
    Top = 1514
    Width = 330
    Height = 270
    Tag = 270
    object Image_Title_DailyEnergy: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_DailyEnergy: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Energy - Day'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DailyEnergy
    object Label_EnergyDay0: TLabel
      Left = 6
      Top = 36
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay1: TLabel
      Left = 6
      Top = 50
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay2: TLabel
      Left = 6
      Top = 64
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay3: TLabel
      Left = 6
      Top = 78
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay4: TLabel
      Left = 6
      Top = 92
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay5: TLabel
      Left = 6
      Top = 106
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay6: TLabel
      Left = 6
      Top = 120
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay7: TLabel
      Left = 6
      Top = 134
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay8: TLabel
      Left = 6
      Top = 148
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay9: TLabel
      Left = 6
      Top = 162
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay10: TLabel
      Left = 6
      Top = 176
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay11: TLabel
      Left = 6
      Top = 190
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay12: TLabel
      Left = 6
      Top = 204
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay13: TLabel
      Left = 6
      Top = 218
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay14: TLabel
      Left = 6
      Top = 232
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay15: TLabel
      Left = 6
      Top = 246
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay16: TLabel
      Left = 168
      Top = 36
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay17: TLabel
      Left = 168
      Top = 50
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay18: TLabel
      Left = 168
      Top = 64
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay19: TLabel
      Left = 168
      Top = 78
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay20: TLabel
      Left = 168
      Top = 92
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay21: TLabel
      Left = 168
      Top = 106
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay22: TLabel
      Left = 168
      Top = 120
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay23: TLabel
      Left = 168
      Top = 134
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay24: TLabel
      Left = 168
      Top = 148
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay25: TLabel
      Left = 168
      Top = 162
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay26: TLabel
      Left = 168
      Top = 176
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay27: TLabel
      Left = 168
      Top = 190
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay28: TLabel
      Left = 168
      Top = 204
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay29: TLabel
      Left = 168
      Top = 218
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay30: TLabel
      Left = 168
      Top = 232
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyDay31: TLabel
      Left = 168
      Top = 246
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_DailyEnergy
  end
  object Group_InvTime: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 1792
    Width = 250
    Height = 90
    Tag = 90
    object Image_Title_InvTime: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_InvTime: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Inverter Time'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_InvClockTitle: TLabel
      Left = 8
      Top = 36
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Clock'
    end
    object Label_InvYMD: TLabel
      Left = 8
      Top = 54
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_InvHMS: TLabel
      Left = 80
      Top = 54
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_InstallTitle: TLabel
      Left = 140
      Top = 36
      Width = 104
      Height = 14
      AutoSize = False
      Caption = 'Installation'
    end
    object Label_InstallYMD: TLabel
      Left = 140
      Top = 54
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_InvRTCTitle: TLabel
      Left = 8
      Top = 72
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'RTC'
      Visible = False
    end
    object Label_InvRTC: TLabel
      Left = 80
      Top = 72
      Width = 110
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
      Visible = False
    end
  end
  object Group_StringCurr: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 1792
    Width = 250
    Height = 290
    Tag = 290
    object Image_Title_StringCurr: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_StringCurr: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'String Current 1'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_StringCurr
    object Label_StringCurr1_Cap: TLabel
      Left = 8
      Top = 40
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '1: '
    end
    object Label_StringCurr1: TLabel
      Left = 40
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr13_Cap: TLabel
      Left = 128
      Top = 40
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '13: '
    end
    object Label_StringCurr13: TLabel
      Left = 160
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr2_Cap: TLabel
      Left = 8
      Top = 60
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '2: '
    end
    object Label_StringCurr2: TLabel
      Left = 40
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr14_Cap: TLabel
      Left = 128
      Top = 60
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '14: '
    end
    object Label_StringCurr14: TLabel
      Left = 160
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr3_Cap: TLabel
      Left = 8
      Top = 80
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '3: '
    end
    object Label_StringCurr3: TLabel
      Left = 40
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr15_Cap: TLabel
      Left = 128
      Top = 80
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '15: '
    end
    object Label_StringCurr15: TLabel
      Left = 160
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr4_Cap: TLabel
      Left = 8
      Top = 100
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '4: '
    end
    object Label_StringCurr4: TLabel
      Left = 40
      Top = 100
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr16_Cap: TLabel
      Left = 128
      Top = 100
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '16: '
    end
    object Label_StringCurr16: TLabel
      Left = 160
      Top = 100
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr5_Cap: TLabel
      Left = 8
      Top = 120
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '5: '
    end
    object Label_StringCurr5: TLabel
      Left = 40
      Top = 120
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr17_Cap: TLabel
      Left = 128
      Top = 120
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '17: '
    end
    object Label_StringCurr17: TLabel
      Left = 160
      Top = 120
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr6_Cap: TLabel
      Left = 8
      Top = 140
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '6: '
    end
    object Label_StringCurr6: TLabel
      Left = 40
      Top = 140
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr18_Cap: TLabel
      Left = 128
      Top = 140
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '18: '
    end
    object Label_StringCurr18: TLabel
      Left = 160
      Top = 140
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr7_Cap: TLabel
      Left = 8
      Top = 160
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '7: '
    end
    object Label_StringCurr7: TLabel
      Left = 40
      Top = 160
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr19_Cap: TLabel
      Left = 128
      Top = 160
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '19: '
    end
    object Label_StringCurr19: TLabel
      Left = 160
      Top = 160
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr8_Cap: TLabel
      Left = 8
      Top = 180
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '8: '
    end
    object Label_StringCurr8: TLabel
      Left = 40
      Top = 180
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr20_Cap: TLabel
      Left = 128
      Top = 180
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '20: '
    end
    object Label_StringCurr20: TLabel
      Left = 160
      Top = 180
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr9_Cap: TLabel
      Left = 8
      Top = 200
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '9: '
    end
    object Label_StringCurr9: TLabel
      Left = 40
      Top = 200
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr21_Cap: TLabel
      Left = 128
      Top = 200
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '21: '
    end
    object Label_StringCurr21: TLabel
      Left = 160
      Top = 200
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr10_Cap: TLabel
      Left = 8
      Top = 220
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '10: '
    end
    object Label_StringCurr10: TLabel
      Left = 40
      Top = 220
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr22_Cap: TLabel
      Left = 128
      Top = 220
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '22: '
    end
    object Label_StringCurr22: TLabel
      Left = 160
      Top = 220
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr11_Cap: TLabel
      Left = 8
      Top = 240
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '11: '
    end
    object Label_StringCurr11: TLabel
      Left = 40
      Top = 240
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr23_Cap: TLabel
      Left = 128
      Top = 240
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '23: '
    end
    object Label_StringCurr23: TLabel
      Left = 160
      Top = 240
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr12_Cap: TLabel
      Left = 8
      Top = 260
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '12: '
    end
    object Label_StringCurr12: TLabel
      Left = 40
      Top = 260
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr24_Cap: TLabel
      Left = 128
      Top = 260
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '24: '
    end
    object Label_StringCurr24: TLabel
      Left = 160
      Top = 260
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_StringCurr
  end
  object Group_StringCurr2: TPanel
    Parent = Scroll_Page1
    Left = 524
    Top = 1792
    Width = 250
    Height = 290
    Tag = 290
    object Image_Title_StringCurr2: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_StringCurr2: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'String Current 2'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_StringCurr2
    object Label_StringCurr25_Cap: TLabel
      Left = 8
      Top = 40
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '25: '
    end
    object Label_StringCurr25: TLabel
      Left = 40
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr37_Cap: TLabel
      Left = 128
      Top = 40
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '37: '
    end
    object Label_StringCurr37: TLabel
      Left = 160
      Top = 40
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr26_Cap: TLabel
      Left = 8
      Top = 60
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '26: '
    end
    object Label_StringCurr26: TLabel
      Left = 40
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr38_Cap: TLabel
      Left = 128
      Top = 60
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '38: '
    end
    object Label_StringCurr38: TLabel
      Left = 160
      Top = 60
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr27_Cap: TLabel
      Left = 8
      Top = 80
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '27: '
    end
    object Label_StringCurr27: TLabel
      Left = 40
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr39_Cap: TLabel
      Left = 128
      Top = 80
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '39: '
    end
    object Label_StringCurr39: TLabel
      Left = 160
      Top = 80
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr28_Cap: TLabel
      Left = 8
      Top = 100
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '28: '
    end
    object Label_StringCurr28: TLabel
      Left = 40
      Top = 100
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr40_Cap: TLabel
      Left = 128
      Top = 100
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '40: '
    end
    object Label_StringCurr40: TLabel
      Left = 160
      Top = 100
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr29_Cap: TLabel
      Left = 8
      Top = 120
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '29: '
    end
    object Label_StringCurr29: TLabel
      Left = 40
      Top = 120
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr41_Cap: TLabel
      Left = 128
      Top = 120
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '41: '
    end
    object Label_StringCurr41: TLabel
      Left = 160
      Top = 120
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr30_Cap: TLabel
      Left = 8
      Top = 140
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '30: '
    end
    object Label_StringCurr30: TLabel
      Left = 40
      Top = 140
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr42_Cap: TLabel
      Left = 128
      Top = 140
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '42: '
    end
    object Label_StringCurr42: TLabel
      Left = 160
      Top = 140
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr31_Cap: TLabel
      Left = 8
      Top = 160
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '31: '
    end
    object Label_StringCurr31: TLabel
      Left = 40
      Top = 160
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr43_Cap: TLabel
      Left = 128
      Top = 160
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '43: '
    end
    object Label_StringCurr43: TLabel
      Left = 160
      Top = 160
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr32_Cap: TLabel
      Left = 8
      Top = 180
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '32: '
    end
    object Label_StringCurr32: TLabel
      Left = 40
      Top = 180
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr44_Cap: TLabel
      Left = 128
      Top = 180
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '44: '
    end
    object Label_StringCurr44: TLabel
      Left = 160
      Top = 180
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr33_Cap: TLabel
      Left = 8
      Top = 200
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '33: '
    end
    object Label_StringCurr33: TLabel
      Left = 40
      Top = 200
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr45_Cap: TLabel
      Left = 128
      Top = 200
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '45: '
    end
    object Label_StringCurr45: TLabel
      Left = 160
      Top = 200
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr34_Cap: TLabel
      Left = 8
      Top = 220
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '34: '
    end
    object Label_StringCurr34: TLabel
      Left = 40
      Top = 220
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr46_Cap: TLabel
      Left = 128
      Top = 220
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '46: '
    end
    object Label_StringCurr46: TLabel
      Left = 160
      Top = 220
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr35_Cap: TLabel
      Left = 8
      Top = 240
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '35: '
    end
    object Label_StringCurr35: TLabel
      Left = 40
      Top = 240
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr47_Cap: TLabel
      Left = 128
      Top = 240
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '47: '
    end
    object Label_StringCurr47: TLabel
      Left = 160
      Top = 240
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr36_Cap: TLabel
      Left = 8
      Top = 260
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '36: '
    end
    object Label_StringCurr36: TLabel
      Left = 40
      Top = 260
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_StringCurr48_Cap: TLabel
      Left = 128
      Top = 260
      Width = 30
      Height = 14
      AutoSize = False
      Caption = '48: '
    end
    object Label_StringCurr48: TLabel
      Left = 160
      Top = 260
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_StringCurr2
  end
  object Group_MaxOutputValue: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 2090
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_MaxOutputValue: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_MaxOutputValue: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Max Output Value'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_MaxOutputValue
    object Label_MaxVac1_Cap: TLabel
      Left = 8
      Top = 40
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Vac1:'
    end
    object Label_MaxVac1: TLabel
      Left = 42
      Top = 40
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxVac2_Cap: TLabel
      Left = 114
      Top = 40
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Vac2:'
    end
    object Label_MaxVac2: TLabel
      Left = 148
      Top = 40
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxVac3_Cap: TLabel
      Left = 220
      Top = 40
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Vac3:'
    end
    object Label_MaxVac3: TLabel
      Left = 254
      Top = 40
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIac1_Cap: TLabel
      Left = 8
      Top = 60
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Iac1:'
    end
    object Label_MaxIac1: TLabel
      Left = 42
      Top = 60
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIac2_Cap: TLabel
      Left = 114
      Top = 60
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Iac2:'
    end
    object Label_MaxIac2: TLabel
      Left = 148
      Top = 60
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIac3_Cap: TLabel
      Left = 220
      Top = 60
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Iac3:'
    end
    object Label_MaxIac3: TLabel
      Left = 254
      Top = 60
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPac1_Cap: TLabel
      Left = 8
      Top = 80
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Pac1:'
    end
    object Label_MaxPac1: TLabel
      Left = 42
      Top = 80
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPac2_Cap: TLabel
      Left = 114
      Top = 80
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Pac2:'
    end
    object Label_MaxPac2: TLabel
      Left = 148
      Top = 80
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPac3_Cap: TLabel
      Left = 220
      Top = 80
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Pac3:'
    end
    object Label_MaxPac3: TLabel
      Left = 254
      Top = 80
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxFac1_Cap: TLabel
      Left = 8
      Top = 100
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Fac1:'
    end
    object Label_MaxFac1: TLabel
      Left = 42
      Top = 100
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxFac2_Cap: TLabel
      Left = 114
      Top = 100
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Fac2:'
    end
    object Label_MaxFac2: TLabel
      Left = 148
      Top = 100
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxFac3_Cap: TLabel
      Left = 220
      Top = 100
      Width = 34
      Height = 14
      AutoSize = False
      Caption = 'Fac3:'
    end
    object Label_MaxFac3: TLabel
      Left = 254
      Top = 100
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_MaxOutputValue
  end
  object Group_MaxInputValue: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 2090
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_MaxInputValue: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_MaxInputValue: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Max Input Value'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_MaxInputValue
    object Label_MaxVdc1_Cap: TLabel
      Left = 8
      Top = 38
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Vdc1:'
    end
    object Label_MaxVdc1: TLabel
      Left = 44
      Top = 38
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIdc1_Cap: TLabel
      Left = 112
      Top = 38
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Idc1:'
    end
    object Label_MaxIdc1: TLabel
      Left = 148
      Top = 38
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPdc1_Cap: TLabel
      Left = 216
      Top = 38
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Pdc1:'
    end
    object Label_MaxPdc1: TLabel
      Left = 252
      Top = 38
      Width = 74
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxVdc2_Cap: TLabel
      Left = 8
      Top = 54
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Vdc2:'
    end
    object Label_MaxVdc2: TLabel
      Left = 44
      Top = 54
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIdc2_Cap: TLabel
      Left = 112
      Top = 54
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Idc2:'
    end
    object Label_MaxIdc2: TLabel
      Left = 148
      Top = 54
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPdc2_Cap: TLabel
      Left = 216
      Top = 54
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Pdc2:'
    end
    object Label_MaxPdc2: TLabel
      Left = 252
      Top = 54
      Width = 74
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxVdc3_Cap: TLabel
      Left = 8
      Top = 70
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Vdc3:'
    end
    object Label_MaxVdc3: TLabel
      Left = 44
      Top = 70
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIdc3_Cap: TLabel
      Left = 112
      Top = 70
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Idc3:'
    end
    object Label_MaxIdc3: TLabel
      Left = 148
      Top = 70
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPdc3_Cap: TLabel
      Left = 216
      Top = 70
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Pdc3:'
    end
    object Label_MaxPdc3: TLabel
      Left = 252
      Top = 70
      Width = 74
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxVdc4_Cap: TLabel
      Left = 8
      Top = 86
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Vdc4:'
    end
    object Label_MaxVdc4: TLabel
      Left = 44
      Top = 86
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIdc4_Cap: TLabel
      Left = 112
      Top = 86
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Idc4:'
    end
    object Label_MaxIdc4: TLabel
      Left = 148
      Top = 86
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPdc4_Cap: TLabel
      Left = 216
      Top = 86
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Pdc4:'
    end
    object Label_MaxPdc4: TLabel
      Left = 252
      Top = 86
      Width = 74
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxVdc5_Cap: TLabel
      Left = 8
      Top = 102
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Vdc5:'
    end
    object Label_MaxVdc5: TLabel
      Left = 44
      Top = 102
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIdc5_Cap: TLabel
      Left = 112
      Top = 102
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Idc5:'
    end
    object Label_MaxIdc5: TLabel
      Left = 148
      Top = 102
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPdc5_Cap: TLabel
      Left = 216
      Top = 102
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Pdc5:'
    end
    object Label_MaxPdc5: TLabel
      Left = 252
      Top = 102
      Width = 74
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxVdc6_Cap: TLabel
      Left = 8
      Top = 118
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Vdc6:'
    end
    object Label_MaxVdc6: TLabel
      Left = 44
      Top = 118
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIdc6_Cap: TLabel
      Left = 112
      Top = 118
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Idc6:'
    end
    object Label_MaxIdc6: TLabel
      Left = 148
      Top = 118
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPdc6_Cap: TLabel
      Left = 216
      Top = 118
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Pdc6:'
    end
    object Label_MaxPdc6: TLabel
      Left = 252
      Top = 118
      Width = 74
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxVdc7_Cap: TLabel
      Left = 8
      Top = 134
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Vdc7:'
    end
    object Label_MaxVdc7: TLabel
      Left = 44
      Top = 134
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIdc7_Cap: TLabel
      Left = 112
      Top = 134
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Idc7:'
    end
    object Label_MaxIdc7: TLabel
      Left = 148
      Top = 134
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPdc7_Cap: TLabel
      Left = 216
      Top = 134
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Pdc7:'
    end
    object Label_MaxPdc7: TLabel
      Left = 252
      Top = 134
      Width = 74
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxVdc8_Cap: TLabel
      Left = 8
      Top = 150
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Vdc8:'
    end
    object Label_MaxVdc8: TLabel
      Left = 44
      Top = 150
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxIdc8_Cap: TLabel
      Left = 112
      Top = 150
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Idc8:'
    end
    object Label_MaxIdc8: TLabel
      Left = 148
      Top = 150
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxPdc8_Cap: TLabel
      Left = 216
      Top = 150
      Width = 36
      Height = 14
      AutoSize = False
      Caption = 'Pdc8:'
    end
    object Label_MaxPdc8: TLabel
      Left = 252
      Top = 150
      Width = 74
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_MaxInputValue
  end
  object Group_MonthlyEnergy: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 2090
    Width = 330
    Height = 310
    Tag = 310
    object Image_Title_MonthlyEnergy: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_MonthlyEnergy: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Energy - Month'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_MonthlyEnergy
    object Label_EnergyMonth0: TLabel
      Left = 6
      Top = 38
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth1: TLabel
      Left = 6
      Top = 60
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth2: TLabel
      Left = 6
      Top = 82
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth3: TLabel
      Left = 6
      Top = 104
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth4: TLabel
      Left = 6
      Top = 126
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth5: TLabel
      Left = 6
      Top = 148
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth6: TLabel
      Left = 6
      Top = 170
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth7: TLabel
      Left = 6
      Top = 192
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth8: TLabel
      Left = 6
      Top = 214
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth9: TLabel
      Left = 6
      Top = 236
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth10: TLabel
      Left = 6
      Top = 258
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth11: TLabel
      Left = 6
      Top = 280
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth12: TLabel
      Left = 168
      Top = 38
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth13: TLabel
      Left = 168
      Top = 60
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth14: TLabel
      Left = 168
      Top = 82
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth15: TLabel
      Left = 168
      Top = 104
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth16: TLabel
      Left = 168
      Top = 126
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth17: TLabel
      Left = 168
      Top = 148
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth18: TLabel
      Left = 168
      Top = 170
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth19: TLabel
      Left = 168
      Top = 192
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth20: TLabel
      Left = 168
      Top = 214
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth21: TLabel
      Left = 168
      Top = 236
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth22: TLabel
      Left = 168
      Top = 258
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EnergyMonth23: TLabel
      Left = 168
      Top = 280
      Width = 158
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_MonthlyEnergy
  end
  object Group_InternalMeterPhaseU: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 2408
    Width = 250
    Height = 150
    Tag = 150
    object Image_Title_InternalMeterPhaseU: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_InternalMeterPhaseU: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Internal Meter - Phase U'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_InternalMeterPhaseU
    object Label_IMU_Vac_Cap: TLabel
      Left = 8
      Top = 36
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_IMU_Vac: TLabel
      Left = 120
      Top = 36
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMU_Iac_Cap: TLabel
      Left = 8
      Top = 54
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_IMU_Iac: TLabel
      Left = 120
      Top = 54
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMU_Pac_Cap: TLabel
      Left = 8
      Top = 72
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_IMU_Pac: TLabel
      Left = 120
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMU_Fac_Cap: TLabel
      Left = 8
      Top = 90
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Frequency'
    end
    object Label_IMU_Fac: TLabel
      Left = 120
      Top = 90
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMU_WacIn_Cap: TLabel
      Left = 8
      Top = 108
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Energy In'
    end
    object Label_IMU_WacIn: TLabel
      Left = 120
      Top = 108
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMU_WacOut_Cap: TLabel
      Left = 8
      Top = 126
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Energy Out'
    end
    object Label_IMU_WacOut: TLabel
      Left = 120
      Top = 126
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_InternalMeterPhaseU
  end
  object Group_InternalMeterPhaseW: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 2408
    Width = 250
    Height = 150
    Tag = 150
    object Image_Title_InternalMeterPhaseW: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_InternalMeterPhaseW: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Internal Meter - Phase W'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_InternalMeterPhaseW
    object Label_IMW_Vac_Cap: TLabel
      Left = 8
      Top = 36
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_IMW_Vac: TLabel
      Left = 120
      Top = 36
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMW_Iac_Cap: TLabel
      Left = 8
      Top = 54
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_IMW_Iac: TLabel
      Left = 120
      Top = 54
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMW_Pac_Cap: TLabel
      Left = 8
      Top = 72
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_IMW_Pac: TLabel
      Left = 120
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMW_Fac_Cap: TLabel
      Left = 8
      Top = 90
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Frequency'
    end
    object Label_IMW_Fac: TLabel
      Left = 120
      Top = 90
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMW_WacIn_Cap: TLabel
      Left = 8
      Top = 108
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Energy In'
    end
    object Label_IMW_WacIn: TLabel
      Left = 120
      Top = 108
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMW_WacOut_Cap: TLabel
      Left = 8
      Top = 126
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Energy Out'
    end
    object Label_IMW_WacOut: TLabel
      Left = 120
      Top = 126
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_InternalMeterPhaseW
  end
  object Group_InternalMeterPhaseUW: TPanel
    Parent = Scroll_Page1
    Left = 524
    Top = 2408
    Width = 250
    Height = 150
    Tag = 150
    object Image_Title_InternalMeterPhaseUW: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_InternalMeterPhaseUW: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Internal Meter - Phase U+W'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_InternalMeterPhaseUW
    object Label_IMUW_Vac_Cap: TLabel
      Left = 8
      Top = 36
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_IMUW_Vac: TLabel
      Left = 120
      Top = 36
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMUW_Iac_Cap: TLabel
      Left = 8
      Top = 54
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_IMUW_Iac: TLabel
      Left = 120
      Top = 54
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMUW_Pac_Cap: TLabel
      Left = 8
      Top = 72
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_IMUW_Pac: TLabel
      Left = 120
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMUW_Fac_Cap: TLabel
      Left = 8
      Top = 90
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Frequency'
    end
    object Label_IMUW_Fac: TLabel
      Left = 120
      Top = 90
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMUW_WacIn_Cap: TLabel
      Left = 8
      Top = 108
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Energy In'
    end
    object Label_IMUW_WacIn: TLabel
      Left = 120
      Top = 108
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_IMUW_WacOut_Cap: TLabel
      Left = 8
      Top = 126
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Energy Out'
    end
    object Label_IMUW_WacOut: TLabel
      Left = 120
      Top = 126
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_InternalMeterPhaseUW
  end
  object Group_MaxMinFreqRecord: TPanel
    Parent = Scroll_Page1
    Left = 782
    Top = 2408
    Width = 250
    Height = 130
    Tag = 130
    object Image_Title_MaxMinFreqRecord: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_MaxMinFreqRecord: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Max/Min Frequency'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_MaxMinFreqRecord
    object Label_FreqRecordFreq: TLabel
      Left = 50
      Top = 36
      Width = 60
      Height = 14
      AutoSize = False
      Caption = 'Freq.'
      Font.Color = clWindowText
    end
    object Label_FreqRecordTime: TLabel
      Left = 112
      Top = 36
      Width = 130
      Height = 14
      AutoSize = False
      Caption = 'Occur Time'
      Font.Color = clWindowText
    end
    object Label_FreqRecordMax: TLabel
      Left = 8
      Top = 56
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'Max'
    end
    object Label_MaxFreqOccur: TLabel
      Left = 50
      Top = 56
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxFreqOccurTime: TLabel
      Left = 112
      Top = 56
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_FreqRecordMin: TLabel
      Left = 8
      Top = 76
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'Min'
    end
    object Label_MinFreqOccur: TLabel
      Left = 50
      Top = 76
      Width = 60
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MinFreqOccurTime: TLabel
      Left = 112
      Top = 76
      Width = 130
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_MaxMinFreqRecord
  end
  object Group_RepoweringMode: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 2566
    Width = 250
    Height = 110
    Tag = 110
    object Image_Title_RepoweringMode: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_RepoweringMode: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Repowering Mode'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_RepoweringMode
    object Label_MaxIacPhase_Cap: TLabel
      Left = 8
      Top = 40
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Max. Current/Phase'
    end
    object Label_MaxIacPhase: TLabel
      Left = 120
      Top = 40
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Edit_MaxIacPhase: TEdit
      Left = 186
      Top = 37
      Width = 58
      Height = 19
      OnKeyDown = Edit_MaxIacPhaseKeyDown
    end
    object Label_MaxApparentPower_Cap: TLabel
      Left = 8
      Top = 64
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Max. Apparent Power'
    end
    object Label_MaxApparentPower: TLabel
      Left = 120
      Top = 64
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Edit_MaxApparentPower: TEdit
      Left = 186
      Top = 61
      Width = 58
      Height = 19
      OnKeyDown = Edit_MaxApparentPowerKeyDown
    end
    // formrows end Group_RepoweringMode
    object Btn_StrCurrentEnableDC12: TButton
      Left = 8
      Top = 86
      Width = 234
      Height = 21
      Caption = 'DC1/2 Enable (R61P)'
      OnClick = Btn_StrCurrentEnableDC12Click
    end
  end
  object Group_TestValueSpecify: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 2566
    Width = 330
    Height = 290
    Tag = 290
    object Image_Title_TestValueSpecify: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_TestValueSpecify: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Test Value Specify 47/48'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_TestValueSpecify
    object Label_TestValFixCap00: TLabel
      Left = 8
      Top = 40
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T00:'
    end
    object Label_TestValFix00: TLabel
      Left = 56
      Top = 40
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap12: TLabel
      Left = 170
      Top = 40
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T12:'
    end
    object Label_TestValFix12: TLabel
      Left = 218
      Top = 40
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap01: TLabel
      Left = 8
      Top = 60
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T01:'
    end
    object Label_TestValFix01: TLabel
      Left = 56
      Top = 60
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap13: TLabel
      Left = 170
      Top = 60
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T13:'
    end
    object Label_TestValFix13: TLabel
      Left = 218
      Top = 60
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap02: TLabel
      Left = 8
      Top = 80
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T02:'
    end
    object Label_TestValFix02: TLabel
      Left = 56
      Top = 80
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap14: TLabel
      Left = 170
      Top = 80
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T14:'
    end
    object Label_TestValFix14: TLabel
      Left = 218
      Top = 80
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap03: TLabel
      Left = 8
      Top = 100
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T03:'
    end
    object Label_TestValFix03: TLabel
      Left = 56
      Top = 100
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap15: TLabel
      Left = 170
      Top = 100
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T15:'
    end
    object Label_TestValFix15: TLabel
      Left = 218
      Top = 100
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap04: TLabel
      Left = 8
      Top = 120
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T04:'
    end
    object Label_TestValFix04: TLabel
      Left = 56
      Top = 120
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap16: TLabel
      Left = 170
      Top = 120
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T16:'
    end
    object Label_TestValFix16: TLabel
      Left = 218
      Top = 120
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap05: TLabel
      Left = 8
      Top = 140
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T05:'
    end
    object Label_TestValFix05: TLabel
      Left = 56
      Top = 140
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap17: TLabel
      Left = 170
      Top = 140
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T17:'
    end
    object Label_TestValFix17: TLabel
      Left = 218
      Top = 140
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap06: TLabel
      Left = 8
      Top = 160
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T06:'
    end
    object Label_TestValFix06: TLabel
      Left = 56
      Top = 160
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap18: TLabel
      Left = 170
      Top = 160
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T18:'
    end
    object Label_TestValFix18: TLabel
      Left = 218
      Top = 160
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap07: TLabel
      Left = 8
      Top = 180
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T07:'
    end
    object Label_TestValFix07: TLabel
      Left = 56
      Top = 180
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap19: TLabel
      Left = 170
      Top = 180
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T19:'
    end
    object Label_TestValFix19: TLabel
      Left = 218
      Top = 180
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap08: TLabel
      Left = 8
      Top = 200
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T08:'
    end
    object Label_TestValFix08: TLabel
      Left = 56
      Top = 200
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap20: TLabel
      Left = 170
      Top = 200
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T20:'
    end
    object Label_TestValFix20: TLabel
      Left = 218
      Top = 200
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap09: TLabel
      Left = 8
      Top = 220
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T09:'
    end
    object Label_TestValFix09: TLabel
      Left = 56
      Top = 220
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap21: TLabel
      Left = 170
      Top = 220
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T21:'
    end
    object Label_TestValFix21: TLabel
      Left = 218
      Top = 220
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap10: TLabel
      Left = 8
      Top = 240
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T10:'
    end
    object Label_TestValFix10: TLabel
      Left = 56
      Top = 240
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap22: TLabel
      Left = 170
      Top = 240
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T22:'
    end
    object Label_TestValFix22: TLabel
      Left = 218
      Top = 240
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap11: TLabel
      Left = 8
      Top = 260
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T11:'
    end
    object Label_TestValFix11: TLabel
      Left = 56
      Top = 260
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_TestValFixCap23: TLabel
      Left = 170
      Top = 260
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'T23:'
    end
    object Label_TestValFix23: TLabel
      Left = 218
      Top = 260
      Width = 100
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_TestValueSpecify
  end
  object Group_MaxOutputOccurTime: TPanel
    Parent = Scroll_Page1
    Left = 604
    Top = 2566
    Width = 330
    Height = 270
    Tag = 270
    object Image_Title_MaxOutputOccurTime: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_MaxOutputOccurTime: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Max Output Occur Time'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_MaxOutputOccurTime
    object Label_MaxOccurCap0_Out: TLabel
      Left = 8
      Top = 40
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vac1'
    end
    object Label_MaxOccurTime1_Vac: TLabel
      Left = 188
      Top = 40
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap1_Out: TLabel
      Left = 8
      Top = 56
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Iac1'
    end
    object Label_MaxOccurTime1_Iac: TLabel
      Left = 188
      Top = 56
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap2_Out: TLabel
      Left = 8
      Top = 72
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pac1'
    end
    object Label_MaxOccurTime1_Pac: TLabel
      Left = 188
      Top = 72
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap3_Out: TLabel
      Left = 8
      Top = 88
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Fac1'
    end
    object Label_MaxOccurTime1_Fac: TLabel
      Left = 188
      Top = 88
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap4_Out: TLabel
      Left = 8
      Top = 104
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vac2'
    end
    object Label_MaxOccurTime2_Vac: TLabel
      Left = 188
      Top = 104
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap5_Out: TLabel
      Left = 8
      Top = 120
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Iac2'
    end
    object Label_MaxOccurTime2_Iac: TLabel
      Left = 188
      Top = 120
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap6_Out: TLabel
      Left = 8
      Top = 136
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pac2'
    end
    object Label_MaxOccurTime2_Pac: TLabel
      Left = 188
      Top = 136
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap7_Out: TLabel
      Left = 8
      Top = 152
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Fac2'
    end
    object Label_MaxOccurTime2_Fac: TLabel
      Left = 188
      Top = 152
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap8_Out: TLabel
      Left = 8
      Top = 168
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vac3'
    end
    object Label_MaxOccurTime3_Vac: TLabel
      Left = 188
      Top = 168
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap9_Out: TLabel
      Left = 8
      Top = 184
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Iac3'
    end
    object Label_MaxOccurTime3_Iac: TLabel
      Left = 188
      Top = 184
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap10_Out: TLabel
      Left = 8
      Top = 200
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pac3'
    end
    object Label_MaxOccurTime3_Pac: TLabel
      Left = 188
      Top = 200
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap11_Out: TLabel
      Left = 8
      Top = 216
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Fac3'
    end
    object Label_MaxOccurTime3_Fac: TLabel
      Left = 188
      Top = 216
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap12_Out: TLabel
      Left = 8
      Top = 232
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Freq Max occur time - DSP'
    end
    object Label_MaxOccurTimeDSP_MaxFac: TLabel
      Left = 188
      Top = 232
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap13_Out: TLabel
      Left = 8
      Top = 248
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Freq Min occur time - DSP'
    end
    object Label_MaxOccurTimeDSP_MinFac: TLabel
      Left = 188
      Top = 248
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_MaxOutputOccurTime
  end
  object Group_MaxInputOccurTime1: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 2864
    Width = 330
    Height = 334
    Tag = 334
    object Image_Title_MaxInputOccurTime1: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_MaxInputOccurTime1: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Max Input Occur Time 1'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_MaxInputOccurTime1
    object Label_MaxOccurCap0_In1: TLabel
      Left = 8
      Top = 40
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc1'
    end
    object Label_MaxOccurTime_Vdc1: TLabel
      Left = 188
      Top = 40
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap1_In1: TLabel
      Left = 8
      Top = 56
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc1'
    end
    object Label_MaxOccurTime_Idc1: TLabel
      Left = 188
      Top = 56
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap2_In1: TLabel
      Left = 8
      Top = 72
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc1'
    end
    object Label_MaxOccurTime_Pdc1: TLabel
      Left = 188
      Top = 72
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap3_In1: TLabel
      Left = 8
      Top = 88
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc2'
    end
    object Label_MaxOccurTime_Vdc2: TLabel
      Left = 188
      Top = 88
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap4_In1: TLabel
      Left = 8
      Top = 104
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc2'
    end
    object Label_MaxOccurTime_Idc2: TLabel
      Left = 188
      Top = 104
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap5_In1: TLabel
      Left = 8
      Top = 120
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc2'
    end
    object Label_MaxOccurTime_Pdc2: TLabel
      Left = 188
      Top = 120
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap6_In1: TLabel
      Left = 8
      Top = 136
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc3'
    end
    object Label_MaxOccurTime_Vdc3: TLabel
      Left = 188
      Top = 136
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap7_In1: TLabel
      Left = 8
      Top = 152
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc3'
    end
    object Label_MaxOccurTime_Idc3: TLabel
      Left = 188
      Top = 152
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap8_In1: TLabel
      Left = 8
      Top = 168
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc3'
    end
    object Label_MaxOccurTime_Pdc3: TLabel
      Left = 188
      Top = 168
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap9_In1: TLabel
      Left = 8
      Top = 184
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc4'
    end
    object Label_MaxOccurTime_Vdc4: TLabel
      Left = 188
      Top = 184
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap10_In1: TLabel
      Left = 8
      Top = 200
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc4'
    end
    object Label_MaxOccurTime_Idc4: TLabel
      Left = 188
      Top = 200
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap11_In1: TLabel
      Left = 8
      Top = 216
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc4'
    end
    object Label_MaxOccurTime_Pdc4: TLabel
      Left = 188
      Top = 216
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap12_In1: TLabel
      Left = 8
      Top = 232
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc5'
    end
    object Label_MaxOccurTime_Vdc5: TLabel
      Left = 188
      Top = 232
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap13_In1: TLabel
      Left = 8
      Top = 248
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc5'
    end
    object Label_MaxOccurTime_Idc5: TLabel
      Left = 188
      Top = 248
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap14_In1: TLabel
      Left = 8
      Top = 264
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc5'
    end
    object Label_MaxOccurTime_Pdc5: TLabel
      Left = 188
      Top = 264
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap15_In1: TLabel
      Left = 8
      Top = 280
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc6'
    end
    object Label_MaxOccurTime_Vdc6: TLabel
      Left = 188
      Top = 280
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap16_In1: TLabel
      Left = 8
      Top = 296
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc6'
    end
    object Label_MaxOccurTime_Idc6: TLabel
      Left = 188
      Top = 296
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap17_In1: TLabel
      Left = 8
      Top = 312
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc6'
    end
    object Label_MaxOccurTime_Pdc6: TLabel
      Left = 188
      Top = 312
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_MaxInputOccurTime1
  end
  object Group_MaxInputOccurTime2: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 2864
    Width = 330
    Height = 334
    Tag = 334
    object Image_Title_MaxInputOccurTime2: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_MaxInputOccurTime2: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Max Input Occur Time 2'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_MaxInputOccurTime2
    object Label_MaxOccurCap0_In2: TLabel
      Left = 8
      Top = 40
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc7'
    end
    object Label_MaxOccurTime_Vdc7: TLabel
      Left = 188
      Top = 40
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap1_In2: TLabel
      Left = 8
      Top = 56
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc7'
    end
    object Label_MaxOccurTime_Idc7: TLabel
      Left = 188
      Top = 56
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap2_In2: TLabel
      Left = 8
      Top = 72
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc7'
    end
    object Label_MaxOccurTime_Pdc7: TLabel
      Left = 188
      Top = 72
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap3_In2: TLabel
      Left = 8
      Top = 88
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc8'
    end
    object Label_MaxOccurTime_Vdc8: TLabel
      Left = 188
      Top = 88
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap4_In2: TLabel
      Left = 8
      Top = 104
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc8'
    end
    object Label_MaxOccurTime_Idc8: TLabel
      Left = 188
      Top = 104
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap5_In2: TLabel
      Left = 8
      Top = 120
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc8'
    end
    object Label_MaxOccurTime_Pdc8: TLabel
      Left = 188
      Top = 120
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap6_In2: TLabel
      Left = 8
      Top = 136
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc9'
    end
    object Label_MaxOccurTime_Vdc9: TLabel
      Left = 188
      Top = 136
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap7_In2: TLabel
      Left = 8
      Top = 152
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc9'
    end
    object Label_MaxOccurTime_Idc9: TLabel
      Left = 188
      Top = 152
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap8_In2: TLabel
      Left = 8
      Top = 168
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc9'
    end
    object Label_MaxOccurTime_Pdc9: TLabel
      Left = 188
      Top = 168
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap9_In2: TLabel
      Left = 8
      Top = 184
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc10'
    end
    object Label_MaxOccurTime_Vdc10: TLabel
      Left = 188
      Top = 184
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap10_In2: TLabel
      Left = 8
      Top = 200
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc10'
    end
    object Label_MaxOccurTime_Idc10: TLabel
      Left = 188
      Top = 200
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap11_In2: TLabel
      Left = 8
      Top = 216
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc10'
    end
    object Label_MaxOccurTime_Pdc10: TLabel
      Left = 188
      Top = 216
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap12_In2: TLabel
      Left = 8
      Top = 232
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc11'
    end
    object Label_MaxOccurTime_Vdc11: TLabel
      Left = 188
      Top = 232
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap13_In2: TLabel
      Left = 8
      Top = 248
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc11'
    end
    object Label_MaxOccurTime_Idc11: TLabel
      Left = 188
      Top = 248
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap14_In2: TLabel
      Left = 8
      Top = 264
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc11'
    end
    object Label_MaxOccurTime_Pdc11: TLabel
      Left = 188
      Top = 264
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap15_In2: TLabel
      Left = 8
      Top = 280
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Vdc12'
    end
    object Label_MaxOccurTime_Vdc12: TLabel
      Left = 188
      Top = 280
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap16_In2: TLabel
      Left = 8
      Top = 296
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Idc12'
    end
    object Label_MaxOccurTime_Idc12: TLabel
      Left = 188
      Top = 296
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MaxOccurCap17_In2: TLabel
      Left = 8
      Top = 312
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Pdc12'
    end
    object Label_MaxOccurTime_Pdc12: TLabel
      Left = 188
      Top = 312
      Width = 136
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_MaxInputOccurTime2
  end
end
