// Two twin sample groups for the field-table tests: the same labels, the second named with "_247".
object Form_Main: TForm_Main
  object Group_FieldSample: TPanel
    Left = 8
    Top = 8
    Width = 330
    Height = 200
    object Label_SampleMode: TLabel
      Left = 100
      Top = 10
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleSetPoint: TLabel
      Left = 100
      Top = 28
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleP0: TLabel
      Left = 100
      Top = 46
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleQ0: TLabel
      Left = 100
      Top = 64
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleVolt: TLabel
      Left = 100
      Top = 82
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleFreq: TLabel
      Left = 100
      Top = 100
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleTime: TLabel
      Left = 100
      Top = 118
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Radio_SampleOn: TRadioButton
      Left = 10
      Top = 136
      Width = 60
      Height = 17
      Caption = 'ON'
    end
    object Radio_SampleOff: TRadioButton
      Left = 10
      Top = 156
      Width = 60
      Height = 17
      Caption = 'OFF'
    end
  end
  object Group_FieldSample_247: TPanel
    Left = 8
    Top = 220
    Width = 330
    Height = 200
    object Label_SampleMode_247: TLabel
      Left = 100
      Top = 10
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleSetPoint_247: TLabel
      Left = 100
      Top = 28
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleP0_247: TLabel
      Left = 100
      Top = 46
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleQ0_247: TLabel
      Left = 100
      Top = 64
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleVolt_247: TLabel
      Left = 100
      Top = 82
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleFreq_247: TLabel
      Left = 100
      Top = 100
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Label_SampleTime_247: TLabel
      Left = 100
      Top = 118
      Width = 100
      Height = 14
      Caption = '??'
    end
    object Radio_SampleOn_247: TRadioButton
      Left = 10
      Top = 136
      Width = 60
      Height = 17
      Caption = 'ON'
    end
    object Radio_SampleOff_247: TRadioButton
      Left = 10
      Top = 156
      Width = 60
      Height = 17
      Caption = 'OFF'
    end
  end
end
