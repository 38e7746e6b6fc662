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
    object Group_ConstVolt: TPanel
      Left = 6
      Top = 150
      Width = 318
      Height = 44
      Caption = 'Constant Voltage'
      Visible = False
    end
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
    object Label19: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_VacR_Out: TLabel
      Left = 100
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label_VacR_GridRed: TLabel
      Left = 136
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label_VacR_OutRed: TLabel
      Left = 172
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label_FacR_Red: TLabel
      Left = 208
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label45: TLabel
      Left = 100
      Top = 218
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '/'
    end
    object Label46: TLabel
      Left = 136
      Top = 218
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '/'
    end
    object Label227: TLabel
      Left = 172
      Top = 218
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '/'
    end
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
    object Label153: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_VacS_Out: TLabel
      Left = 100
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label_VacS_GridRed: TLabel
      Left = 136
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label_VacS_OutRed: TLabel
      Left = 172
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label_FacS_Red: TLabel
      Left = 208
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label157: TLabel
      Left = 100
      Top = 218
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '/'
    end
    object Label158: TLabel
      Left = 136
      Top = 218
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '/'
    end
    object Label241: TLabel
      Left = 172
      Top = 218
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '/'
    end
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
    object Label54: TLabel
      Left = 6
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_VacT_Out: TLabel
      Left = 100
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label_VacT_GridRed: TLabel
      Left = 136
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label_VacT_OutRed: TLabel
      Left = 172
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label_FacT_Red: TLabel
      Left = 208
      Top = 200
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '??'
    end
    object Label64: TLabel
      Left = 100
      Top = 218
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '/'
    end
    object Label65: TLabel
      Left = 136
      Top = 218
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '/'
    end
    object Label244: TLabel
      Left = 172
      Top = 218
      Width = 34
      Height = 14
      AutoSize = False
      Visible = False
      Caption = '/'
    end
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
      Top = 38
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'Ambient'
    end
    object Label_TemperTitle12: TLabel
      Left = 8
      Top = 60
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'Boost-1'
    end
    object Label_TemperTitle13: TLabel
      Left = 8
      Top = 82
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'Boost-2'
    end
    object Label_TemperTitle14: TLabel
      Left = 8
      Top = 104
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'Inverter-S'
    end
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
      Top = 38
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'THS_R'
    end
    object Label_TemperTitle22: TLabel
      Left = 8
      Top = 60
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'THS_S'
    end
    object Label_TemperTitle23: TLabel
      Left = 8
      Top = 82
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'THS_T'
    end
    object Label_TemperTitle24: TLabel
      Left = 8
      Top = 104
      Width = 84
      Height = 14
      AutoSize = False
      Caption = 'T_AMB'
    end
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
  end
  object Group_MaxOutputOccurTime: TPanel
    Parent = Scroll_Page1
    Left = 604
    Top = 2566
    Width = 330
    Height = 150
    Tag = 150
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
  end
  object Group_MaxInputOccurTime1: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 2864
    Width = 330
    Height = 190
    Tag = 190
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
  end
  object Group_MaxInputOccurTime2: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 2864
    Width = 330
    Height = 190
    Tag = 190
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
  end
end
