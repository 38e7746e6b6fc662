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
      Left = 41
      Top = 40
      Width = 129
      Height = 20
      Style = csDropDownList
    end
    object Combo_ReactiveModeForJapan: TComboBox
      Left = 51
      Top = 40
      Width = 129
      Height = 20
      Style = csDropDownList
      Visible = False
    end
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
      Caption = 'ADC Count'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_ADC_PbusVoltage
    object Label_PbusAdc_Cap: TLabel
      Left = 8
      Top = 420
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Pbus'
    end
    object Label_PbusAdcVolt_Cap: TLabel
      Left = 8
      Top = 436
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Voltage:'
    end
    object Label_PbusAdcVolt: TLabel
      Left = 8
      Top = 452
      Width = 80
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_ADC_PbusVoltage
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
  end
  object Group_RelayFunction1: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 7176
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_RelayFunction1: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_RelayFunction1: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Multi-function Relay'
      Font.Style = [fsBold]
      Transparent = True
    end
  end
  object Group_QbyNight: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 7176
    Width = 330
    Height = 250
    Tag = 250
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
  end
  object Group_CalibrateInput: TPanel
    Parent = Scroll_Page1
    Left = 416
    Top = 7772
    Width = 330
    Height = 250
    Tag = 250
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
  end
  object Group_DarkCurrent: TPanel
    Parent = Scroll_Page1
    Left = 754
    Top = 8210
    Width = 330
    Height = 150
    Tag = 150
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
      Caption = 'Dark Current'
      Font.Style = [fsBold]
      Transparent = True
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
    end
    object Edit_CS_WriteMN: TEdit
      Left = 170
      Top = 56
      Width = 150
      Height = 20
      Text = ''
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
