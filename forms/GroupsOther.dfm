// Group panels of customer and product pages, attached devices, user poll slots and masks.
// Each holds its full height in Tag; start-up collapses and hides them, the page layouts place them.
object Form_Main: TForm_Main
  object Group_ErrorEvent: TPanel
    Parent = Scroll_Page1
    Left = 616
    Top = 8984
    Width = 400
    Height = 540
    Tag = 540
    object Image_Title_ErrorEvent: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_ErrorEvent: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'Error Event'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_ErrorEvent
    object Label_EventHeadTime: TLabel
      Left = 34
      Top = 34
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Time'
      Font.Style = [fsBold]
    end
    object Label_EventHeadCode: TLabel
      Left = 158
      Top = 34
      Width = 236
      Height = 14
      AutoSize = False
      Caption = 'Code'
      Font.Style = [fsBold]
    end
    object Label_EventNo00: TLabel
      Left = 6
      Top = 54
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '00.'
    end
    object Label_EventTime0: TLabel
      Left = 34
      Top = 54
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event0: TLabel
      Left = 158
      Top = 54
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo01: TLabel
      Left = 6
      Top = 70
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_EventTime1: TLabel
      Left = 34
      Top = 70
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event1: TLabel
      Left = 158
      Top = 70
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo02: TLabel
      Left = 6
      Top = 86
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_EventTime2: TLabel
      Left = 34
      Top = 86
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event2: TLabel
      Left = 158
      Top = 86
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo03: TLabel
      Left = 6
      Top = 102
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_EventTime3: TLabel
      Left = 34
      Top = 102
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event3: TLabel
      Left = 158
      Top = 102
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo04: TLabel
      Left = 6
      Top = 118
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_EventTime4: TLabel
      Left = 34
      Top = 118
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event4: TLabel
      Left = 158
      Top = 118
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo05: TLabel
      Left = 6
      Top = 134
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_EventTime5: TLabel
      Left = 34
      Top = 134
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event5: TLabel
      Left = 158
      Top = 134
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo06: TLabel
      Left = 6
      Top = 150
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_EventTime6: TLabel
      Left = 34
      Top = 150
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event6: TLabel
      Left = 158
      Top = 150
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo07: TLabel
      Left = 6
      Top = 166
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_EventTime7: TLabel
      Left = 34
      Top = 166
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event7: TLabel
      Left = 158
      Top = 166
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo08: TLabel
      Left = 6
      Top = 182
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_EventTime8: TLabel
      Left = 34
      Top = 182
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event8: TLabel
      Left = 158
      Top = 182
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo09: TLabel
      Left = 6
      Top = 198
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_EventTime9: TLabel
      Left = 34
      Top = 198
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event9: TLabel
      Left = 158
      Top = 198
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo10: TLabel
      Left = 6
      Top = 214
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_EventTime10: TLabel
      Left = 34
      Top = 214
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event10: TLabel
      Left = 158
      Top = 214
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo11: TLabel
      Left = 6
      Top = 230
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_EventTime11: TLabel
      Left = 34
      Top = 230
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event11: TLabel
      Left = 158
      Top = 230
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo12: TLabel
      Left = 6
      Top = 246
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_EventTime12: TLabel
      Left = 34
      Top = 246
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event12: TLabel
      Left = 158
      Top = 246
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo13: TLabel
      Left = 6
      Top = 262
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '13.'
    end
    object Label_EventTime13: TLabel
      Left = 34
      Top = 262
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event13: TLabel
      Left = 158
      Top = 262
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo14: TLabel
      Left = 6
      Top = 278
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '14.'
    end
    object Label_EventTime14: TLabel
      Left = 34
      Top = 278
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event14: TLabel
      Left = 158
      Top = 278
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo15: TLabel
      Left = 6
      Top = 294
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '15.'
    end
    object Label_EventTime15: TLabel
      Left = 34
      Top = 294
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event15: TLabel
      Left = 158
      Top = 294
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo16: TLabel
      Left = 6
      Top = 310
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '16.'
    end
    object Label_EventTime16: TLabel
      Left = 34
      Top = 310
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event16: TLabel
      Left = 158
      Top = 310
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo17: TLabel
      Left = 6
      Top = 326
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '17.'
    end
    object Label_EventTime17: TLabel
      Left = 34
      Top = 326
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event17: TLabel
      Left = 158
      Top = 326
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo18: TLabel
      Left = 6
      Top = 342
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '18.'
    end
    object Label_EventTime18: TLabel
      Left = 34
      Top = 342
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event18: TLabel
      Left = 158
      Top = 342
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo19: TLabel
      Left = 6
      Top = 358
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '19.'
    end
    object Label_EventTime19: TLabel
      Left = 34
      Top = 358
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event19: TLabel
      Left = 158
      Top = 358
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo20: TLabel
      Left = 6
      Top = 374
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '20.'
    end
    object Label_EventTime20: TLabel
      Left = 34
      Top = 374
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event20: TLabel
      Left = 158
      Top = 374
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo21: TLabel
      Left = 6
      Top = 390
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '21.'
    end
    object Label_EventTime21: TLabel
      Left = 34
      Top = 390
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event21: TLabel
      Left = 158
      Top = 390
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo22: TLabel
      Left = 6
      Top = 406
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '22.'
    end
    object Label_EventTime22: TLabel
      Left = 34
      Top = 406
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event22: TLabel
      Left = 158
      Top = 406
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo23: TLabel
      Left = 6
      Top = 422
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '23.'
    end
    object Label_EventTime23: TLabel
      Left = 34
      Top = 422
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event23: TLabel
      Left = 158
      Top = 422
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo24: TLabel
      Left = 6
      Top = 438
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '24.'
    end
    object Label_EventTime24: TLabel
      Left = 34
      Top = 438
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event24: TLabel
      Left = 158
      Top = 438
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo25: TLabel
      Left = 6
      Top = 454
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '25.'
    end
    object Label_EventTime25: TLabel
      Left = 34
      Top = 454
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event25: TLabel
      Left = 158
      Top = 454
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo26: TLabel
      Left = 6
      Top = 470
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '26.'
    end
    object Label_EventTime26: TLabel
      Left = 34
      Top = 470
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event26: TLabel
      Left = 158
      Top = 470
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo27: TLabel
      Left = 6
      Top = 486
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '27.'
    end
    object Label_EventTime27: TLabel
      Left = 34
      Top = 486
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event27: TLabel
      Left = 158
      Top = 486
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo28: TLabel
      Left = 6
      Top = 502
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '28.'
    end
    object Label_EventTime28: TLabel
      Left = 34
      Top = 502
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event28: TLabel
      Left = 158
      Top = 502
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EventNo29: TLabel
      Left = 6
      Top = 518
      Width = 26
      Height = 14
      AutoSize = False
      Caption = '29.'
    end
    object Label_EventTime29: TLabel
      Left = 34
      Top = 518
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Event29: TLabel
      Left = 158
      Top = 518
      Width = 236
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_ErrorEvent
    object Btn_ClearLog: TButton
      Left = 6
      Top = 36
      Width = 80
      Height = 22
      Caption = 'Clear Log'
      Visible = False
      OnClick = Btn_ClearLogClick
    end
  end
  object Group_DeratingRecordsOPV: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 9322
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsOPV: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsOPV: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Records for OPV'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DeratingRecordsOPV
    object Label_RecordsOPVHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Start Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsOPVHeadAddUp: TLabel
      Left = 200
      Top = 38
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Add up Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsOPVNo01: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_RecordsOPVStart01: TLabel
      Left = 40
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp01: TLabel
      Left = 200
      Top = 56
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo02: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_RecordsOPVStart02: TLabel
      Left = 40
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp02: TLabel
      Left = 200
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo03: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_RecordsOPVStart03: TLabel
      Left = 40
      Top = 88
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp03: TLabel
      Left = 200
      Top = 88
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo04: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_RecordsOPVStart04: TLabel
      Left = 40
      Top = 104
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp04: TLabel
      Left = 200
      Top = 104
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo05: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_RecordsOPVStart05: TLabel
      Left = 40
      Top = 120
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp05: TLabel
      Left = 200
      Top = 120
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo06: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_RecordsOPVStart06: TLabel
      Left = 40
      Top = 136
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp06: TLabel
      Left = 200
      Top = 136
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo07: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_RecordsOPVStart07: TLabel
      Left = 40
      Top = 152
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp07: TLabel
      Left = 200
      Top = 152
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo08: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_RecordsOPVStart08: TLabel
      Left = 40
      Top = 168
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp08: TLabel
      Left = 200
      Top = 168
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo09: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_RecordsOPVStart09: TLabel
      Left = 40
      Top = 184
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp09: TLabel
      Left = 200
      Top = 184
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo10: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_RecordsOPVStart10: TLabel
      Left = 40
      Top = 200
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp10: TLabel
      Left = 200
      Top = 200
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo11: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_RecordsOPVStart11: TLabel
      Left = 40
      Top = 216
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp11: TLabel
      Left = 200
      Top = 216
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVNo12: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_RecordsOPVStart12: TLabel
      Left = 40
      Top = 232
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVAddUp12: TLabel
      Left = 200
      Top = 232
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_DeratingRecordsOPV
  end
  object Group_DeratingRecordsVin: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 9322
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsVin: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsVin: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Records for Vin'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DeratingRecordsVin
    object Label_RecordsVinHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Start Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsVinHeadAddUp: TLabel
      Left = 200
      Top = 38
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Add up Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsVinNo01: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_RecordsVinStart01: TLabel
      Left = 40
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp01: TLabel
      Left = 200
      Top = 56
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo02: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_RecordsVinStart02: TLabel
      Left = 40
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp02: TLabel
      Left = 200
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo03: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_RecordsVinStart03: TLabel
      Left = 40
      Top = 88
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp03: TLabel
      Left = 200
      Top = 88
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo04: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_RecordsVinStart04: TLabel
      Left = 40
      Top = 104
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp04: TLabel
      Left = 200
      Top = 104
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo05: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_RecordsVinStart05: TLabel
      Left = 40
      Top = 120
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp05: TLabel
      Left = 200
      Top = 120
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo06: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_RecordsVinStart06: TLabel
      Left = 40
      Top = 136
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp06: TLabel
      Left = 200
      Top = 136
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo07: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_RecordsVinStart07: TLabel
      Left = 40
      Top = 152
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp07: TLabel
      Left = 200
      Top = 152
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo08: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_RecordsVinStart08: TLabel
      Left = 40
      Top = 168
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp08: TLabel
      Left = 200
      Top = 168
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo09: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_RecordsVinStart09: TLabel
      Left = 40
      Top = 184
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp09: TLabel
      Left = 200
      Top = 184
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo10: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_RecordsVinStart10: TLabel
      Left = 40
      Top = 200
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp10: TLabel
      Left = 200
      Top = 200
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo11: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_RecordsVinStart11: TLabel
      Left = 40
      Top = 216
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp11: TLabel
      Left = 200
      Top = 216
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinNo12: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_RecordsVinStart12: TLabel
      Left = 40
      Top = 232
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsVinAddUp12: TLabel
      Left = 200
      Top = 232
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_DeratingRecordsVin
  end
  object Group_DeratingRecordsOPVLo: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 9322
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsOPVLo: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsOPVLo: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Records for OPV_Lo'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DeratingRecordsOPVLo
    object Label_RecordsOPVLoHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Start Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsOPVLoHeadAddUp: TLabel
      Left = 200
      Top = 38
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Add up Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsOPVLoNo01: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_RecordsOPVLoStart01: TLabel
      Left = 40
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp01: TLabel
      Left = 200
      Top = 56
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo02: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_RecordsOPVLoStart02: TLabel
      Left = 40
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp02: TLabel
      Left = 200
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo03: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_RecordsOPVLoStart03: TLabel
      Left = 40
      Top = 88
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp03: TLabel
      Left = 200
      Top = 88
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo04: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_RecordsOPVLoStart04: TLabel
      Left = 40
      Top = 104
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp04: TLabel
      Left = 200
      Top = 104
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo05: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_RecordsOPVLoStart05: TLabel
      Left = 40
      Top = 120
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp05: TLabel
      Left = 200
      Top = 120
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo06: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_RecordsOPVLoStart06: TLabel
      Left = 40
      Top = 136
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp06: TLabel
      Left = 200
      Top = 136
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo07: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_RecordsOPVLoStart07: TLabel
      Left = 40
      Top = 152
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp07: TLabel
      Left = 200
      Top = 152
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo08: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_RecordsOPVLoStart08: TLabel
      Left = 40
      Top = 168
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp08: TLabel
      Left = 200
      Top = 168
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo09: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_RecordsOPVLoStart09: TLabel
      Left = 40
      Top = 184
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp09: TLabel
      Left = 200
      Top = 184
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo10: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_RecordsOPVLoStart10: TLabel
      Left = 40
      Top = 200
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp10: TLabel
      Left = 200
      Top = 200
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo11: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_RecordsOPVLoStart11: TLabel
      Left = 40
      Top = 216
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp11: TLabel
      Left = 200
      Top = 216
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoNo12: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_RecordsOPVLoStart12: TLabel
      Left = 40
      Top = 232
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsOPVLoAddUp12: TLabel
      Left = 200
      Top = 232
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_DeratingRecordsOPVLo
  end
  object Group_DeratingRecordsThermal: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 9580
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_DeratingRecordsThermal: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DeratingRecordsThermal: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Derating Records for Thermal'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DeratingRecordsThermal
    object Label_RecordsThermalHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Start Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsThermalHeadAddUp: TLabel
      Left = 200
      Top = 38
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Add up Time'
      Font.Style = [fsBold]
    end
    object Label_RecordsThermalNo01: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_RecordsThermalStart01: TLabel
      Left = 40
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp01: TLabel
      Left = 200
      Top = 56
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo02: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_RecordsThermalStart02: TLabel
      Left = 40
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp02: TLabel
      Left = 200
      Top = 72
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo03: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_RecordsThermalStart03: TLabel
      Left = 40
      Top = 88
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp03: TLabel
      Left = 200
      Top = 88
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo04: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_RecordsThermalStart04: TLabel
      Left = 40
      Top = 104
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp04: TLabel
      Left = 200
      Top = 104
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo05: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_RecordsThermalStart05: TLabel
      Left = 40
      Top = 120
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp05: TLabel
      Left = 200
      Top = 120
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo06: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_RecordsThermalStart06: TLabel
      Left = 40
      Top = 136
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp06: TLabel
      Left = 200
      Top = 136
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo07: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_RecordsThermalStart07: TLabel
      Left = 40
      Top = 152
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp07: TLabel
      Left = 200
      Top = 152
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo08: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_RecordsThermalStart08: TLabel
      Left = 40
      Top = 168
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp08: TLabel
      Left = 200
      Top = 168
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo09: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_RecordsThermalStart09: TLabel
      Left = 40
      Top = 184
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp09: TLabel
      Left = 200
      Top = 184
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo10: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_RecordsThermalStart10: TLabel
      Left = 40
      Top = 200
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp10: TLabel
      Left = 200
      Top = 200
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo11: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_RecordsThermalStart11: TLabel
      Left = 40
      Top = 216
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp11: TLabel
      Left = 200
      Top = 216
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalNo12: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_RecordsThermalStart12: TLabel
      Left = 40
      Top = 232
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_RecordsThermalAddUp12: TLabel
      Left = 200
      Top = 232
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_DeratingRecordsThermal
  end
  object Group_JapanErrorList: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 9580
    Width = 400
    Height = 540
    Tag = 540
    object Image_Title_JapanErrorList: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_JapanErrorList: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'Error List (Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_JapanErrorList
    object Label_JapanHeadDate: TLabel
      Left = 8
      Top = 34
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '発生日時'
      Font.Style = [fsBold]
    end
    object Label_JapanHeadCode: TLabel
      Left = 132
      Top = 34
      Width = 262
      Height = 14
      AutoSize = False
      Caption = 'コード・内容'
      Font.Style = [fsBold]
    end
    object Label_ET00: TLabel
      Left = 8
      Top = 54
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E00: TLabel
      Left = 132
      Top = 54
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET01: TLabel
      Left = 8
      Top = 70
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E01: TLabel
      Left = 132
      Top = 70
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET02: TLabel
      Left = 8
      Top = 86
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E02: TLabel
      Left = 132
      Top = 86
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET03: TLabel
      Left = 8
      Top = 102
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E03: TLabel
      Left = 132
      Top = 102
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET04: TLabel
      Left = 8
      Top = 118
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E04: TLabel
      Left = 132
      Top = 118
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET05: TLabel
      Left = 8
      Top = 134
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E05: TLabel
      Left = 132
      Top = 134
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET06: TLabel
      Left = 8
      Top = 150
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E06: TLabel
      Left = 132
      Top = 150
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET07: TLabel
      Left = 8
      Top = 166
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E07: TLabel
      Left = 132
      Top = 166
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET08: TLabel
      Left = 8
      Top = 182
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E08: TLabel
      Left = 132
      Top = 182
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET09: TLabel
      Left = 8
      Top = 198
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E09: TLabel
      Left = 132
      Top = 198
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET10: TLabel
      Left = 8
      Top = 214
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E10: TLabel
      Left = 132
      Top = 214
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET11: TLabel
      Left = 8
      Top = 230
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E11: TLabel
      Left = 132
      Top = 230
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET12: TLabel
      Left = 8
      Top = 246
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E12: TLabel
      Left = 132
      Top = 246
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET13: TLabel
      Left = 8
      Top = 262
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E13: TLabel
      Left = 132
      Top = 262
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET14: TLabel
      Left = 8
      Top = 278
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E14: TLabel
      Left = 132
      Top = 278
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET15: TLabel
      Left = 8
      Top = 294
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E15: TLabel
      Left = 132
      Top = 294
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET16: TLabel
      Left = 8
      Top = 310
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E16: TLabel
      Left = 132
      Top = 310
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET17: TLabel
      Left = 8
      Top = 326
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E17: TLabel
      Left = 132
      Top = 326
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET18: TLabel
      Left = 8
      Top = 342
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E18: TLabel
      Left = 132
      Top = 342
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET19: TLabel
      Left = 8
      Top = 358
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E19: TLabel
      Left = 132
      Top = 358
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET20: TLabel
      Left = 8
      Top = 374
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E20: TLabel
      Left = 132
      Top = 374
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET21: TLabel
      Left = 8
      Top = 390
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E21: TLabel
      Left = 132
      Top = 390
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET22: TLabel
      Left = 8
      Top = 406
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E22: TLabel
      Left = 132
      Top = 406
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET23: TLabel
      Left = 8
      Top = 422
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E23: TLabel
      Left = 132
      Top = 422
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET24: TLabel
      Left = 8
      Top = 438
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E24: TLabel
      Left = 132
      Top = 438
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET25: TLabel
      Left = 8
      Top = 454
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E25: TLabel
      Left = 132
      Top = 454
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET26: TLabel
      Left = 8
      Top = 470
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E26: TLabel
      Left = 132
      Top = 470
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET27: TLabel
      Left = 8
      Top = 486
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E27: TLabel
      Left = 132
      Top = 486
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET28: TLabel
      Left = 8
      Top = 502
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E28: TLabel
      Left = 132
      Top = 502
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ET29: TLabel
      Left = 8
      Top = 518
      Width = 120
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Japan_E29: TLabel
      Left = 132
      Top = 518
      Width = 262
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_JapanErrorList
  end
  object Group_JapanSet: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 15420
    Width = 330
    Height = 440
    Tag = 440
    object Image_Title_JapanSet: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanSet: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Japan Set'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox_JapanSwitch1: TGroupBox
      Left = 8
      Top = 36
      Width = 102
      Height = 40
      Caption = 'Remote'
      object Radio_StartON: TRadioButton
        OnMouseDown = Radio_StartONMouseDown
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_StartOFF: TRadioButton
        OnMouseDown = Radio_StartOFFMouseDown
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch2: TGroupBox
      Left = 114
      Top = 36
      Width = 102
      Height = 40
      Caption = 'StandAlone'
      object Radio_24577SA: TRadioButton
        OnMouseDown = Radio_24577SAMouseDown
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'SA'
      end
      object Radio_24577GT: TRadioButton
        OnMouseDown = Radio_24577GTMouseDown
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'GT'
      end
    end
    object GroupBox_JapanSwitch3: TGroupBox
      Left = 220
      Top = 36
      Width = 102
      Height = 40
      Caption = 'RCMU(24595)'
      object Radio_RCMU1ON: TRadioButton
        OnMouseDown = Radio_RCMU1ONMouseDown
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_RCMU1OFF: TRadioButton
        OnMouseDown = Radio_RCMU1OFFMouseDown
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch4: TGroupBox
      Left = 8
      Top = 80
      Width = 102
      Height = 40
      Caption = 'Ground Curr.'
      object Radio_RCMU2ON: TRadioButton
        OnMouseDown = Radio_RCMU2ONMouseDown
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_RCMU2OFF: TRadioButton
        OnMouseDown = Radio_RCMU2OFFMouseDown
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch5: TGroupBox
      Left = 114
      Top = 80
      Width = 102
      Height = 40
      Caption = 'Parll mode'
      object Radio_ParllModeON: TRadioButton
        OnMouseDown = Radio_ParllModeONMouseDown
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_ParllModeOFF: TRadioButton
        OnMouseDown = Radio_ParllModeOFFMouseDown
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch6: TGroupBox
      Left = 220
      Top = 80
      Width = 102
      Height = 40
      Caption = 'Thermal disable'
      object Radio_ThermalDisON: TRadioButton
        OnMouseDown = Radio_ThermalDisONMouseDown
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_ThermalDisOFF: TRadioButton
        OnMouseDown = Radio_ThermalDisOFFMouseDown
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch7: TGroupBox
      Left = 8
      Top = 124
      Width = 102
      Height = 40
      Caption = 'Return Default'
      object Radio_DefaultON: TRadioButton
        OnMouseDown = Radio_DefaultONMouseDown
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_DefaultOFF: TRadioButton
        OnMouseDown = Radio_DefaultOFFMouseDown
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch8: TGroupBox
      Left = 114
      Top = 124
      Width = 102
      Height = 40
      Caption = 'Repair'
      object Radio_RepairONJapan: TRadioButton
        OnMouseDown = Radio_RepairONMouseDown
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_RepairOFFJapan: TRadioButton
        OnMouseDown = Radio_RepairOFFMouseDown
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSwitch9: TGroupBox
      Left = 220
      Top = 124
      Width = 102
      Height = 40
      Caption = 'Ground Fault'
      object Radio_GfONJapan: TRadioButton
        OnMouseDown = Radio_InsulatONMouseDown
        Left = 6
        Top = 18
        Width = 44
        Height = 17
        Caption = 'ON'
      end
      object Radio_GfOFFJapan: TRadioButton
        OnMouseDown = Radio_InsulatOFFMouseDown
        Left = 52
        Top = 18
        Width = 46
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_JapanSetVersion: TGroupBox
      Left = 8
      Top = 170
      Width = 314
      Height = 128
      Caption = 'Version'
      // formrows begin GroupBox_JapanSetVersion
      object Label_JapanSetRating_Cap: TLabel
        Left = 8
        Top = 16
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'Rating'
      end
      object Label_Rating: TLabel
        Left = 102
        Top = 16
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetDSP_Cap: TLabel
        Left = 8
        Top = 34
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'DSP'
      end
      object Label_DSPVer: TLabel
        Left = 102
        Top = 34
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_DSPDate: TLabel
        Left = 214
        Top = 34
        Width = 92
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetRED_Cap: TLabel
        Left = 8
        Top = 52
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'RED'
      end
      object Label_RedVer: TLabel
        Left = 102
        Top = 52
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_RedDate: TLabel
        Left = 214
        Top = 52
        Width = 92
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetCOMM_Cap: TLabel
        Left = 8
        Top = 70
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'COMM'
      end
      object Label_CommVer: TLabel
        Left = 102
        Top = 70
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_CommDate: TLabel
        Left = 214
        Top = 70
        Width = 92
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetSN_Cap: TLabel
        Left = 8
        Top = 88
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'Serial Number'
      end
      object Label_ZantorSN1: TLabel
        Left = 102
        Top = 88
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetMN_Cap: TLabel
        Left = 8
        Top = 106
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'Model Name'
      end
      object Label_ModelName2: TLabel
        Left = 102
        Top = 106
        Width = 110
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      // formrows end GroupBox_JapanSetVersion
    end
    object GroupBox_JapanSetState: TGroupBox
      Left = 8
      Top = 302
      Width = 314
      Height = 74
      Caption = 'State'
      // formrows begin GroupBox_JapanSetState
      object Label_JapanSetJapanState_Cap: TLabel
        Left = 8
        Top = 16
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'State'
      end
      object Label_JapanState: TLabel
        Left = 102
        Top = 16
        Width = 120
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetDeratingTime_Cap: TLabel
        Left = 8
        Top = 34
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'Derating Time'
      end
      object Label_DeratingTime: TLabel
        Left = 102
        Top = 34
        Width = 120
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      object Label_JapanSetJapanCountdown_Cap: TLabel
        Left = 8
        Top = 52
        Width = 92
        Height = 16
        AutoSize = False
        Caption = 'Countdown'
      end
      object Label_JapanCountdown: TLabel
        Left = 102
        Top = 52
        Width = 120
        Height = 16
        AutoSize = False
        Caption = '??'
      end
      // formrows end GroupBox_JapanSetState
      object Btn_CountSpeedup: TButton
        Left = 228
        Top = 48
        Width = 80
        Height = 22
        Caption = 'Speed Up'
        OnClick = Btn_CountSpeedupClick
      end
    end
    object GroupBox_JapanReset: TGroupBox
      Left = 8
      Top = 380
      Width = 210
      Height = 52
      Caption = 'Reset'
      object Btn_EnergyReset: TButton
        Left = 6
        Top = 20
        Width = 126
        Height = 24
        Caption = 'Energy && Runtime'
        OnClick = Btn_EnergyResetClick
      end
      object Btn_EventReset: TButton
        Left = 136
        Top = 20
        Width = 68
        Height = 24
        Caption = 'Event Log'
        OnClick = Btn_EventResetClick
      end
    end
    object GroupBox_JapanLedTest: TGroupBox
      Left = 222
      Top = 380
      Width = 100
      Height = 52
      Caption = 'LED Test'
      object Btn_LedTestON: TButton
        Left = 6
        Top = 20
        Width = 42
        Height = 24
        Caption = 'ON'
        OnClick = Btn_LedTestONClick
      end
      object Btn_LedTestOFF: TButton
        Left = 52
        Top = 20
        Width = 42
        Height = 24
        Caption = 'OFF'
        OnClick = Btn_LedTestOFFClick
      end
    end
  end
  object Group_JapUserSet: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 9918
    Width = 410
    Height = 920
    Tag = 920
    object Image_Title_JapUserSet: TImage
      Left = 0
      Top = 0
      Width = 409
      Height = 30
    end
    object Label_JapanUserSet: TLabel
      Left = 6
      Top = 8
      Width = 398
      Height = 14
      AutoSize = False
      Caption = 'User Setting(Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_JapOVR_Name: TLabel
      Left = 6
      Top = 50
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#36942#38651#22311' OVR'
    end
    object Label_JapOVR: TLabel
      Left = 240
      Top = 50
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapOVR: TComboBox
      OnChange = Combo_JapOVRChange
      Items.Strings = ('110' '111' '112' '113' '114' '115' '116' '117' '118' '119' '120')
      Left = 300
      Top = 48
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapUVR_Name: TLabel
      Left = 6
      Top = 81
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#19981#36275#38651#22311' UVR'
    end
    object Label_JapUVR: TLabel
      Left = 240
      Top = 81
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUVR: TComboBox
      OnChange = Combo_JapUVRChange
      Items.Strings = ('80' '81' '82' '83' '84' '85' '86' '87' '88' '89' '90' '91' '92')
      Left = 300
      Top = 79
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapVST_Name: TLabel
      Left = 6
      Top = 111
      Width = 230
      Height = 14
      AutoSize = False
      Caption = 'OVR'#12539'UVR '#25972#23450#26178#38291
    end
    object Label_JapVST: TLabel
      Left = 240
      Top = 111
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapVST: TComboBox
      OnChange = Combo_JapVSTChange
      Items.Strings = ('0.5' '1' '1.5' '2')
      Left = 300
      Top = 109
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapOFR60_Name: TLabel
      Left = 6
      Top = 142
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#36942#21608#27874#25968' OFR (60Hz)'
    end
    object Label_JapOFR60: TLabel
      Left = 240
      Top = 142
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapOFR60: TComboBox
      OnChange = Combo_JapOFR60Change
      Left = 300
      Top = 140
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '60.5'
        '60.6'
        '60.7'
        '60.8'
        '60.9'
        '61'
        '61.1'
        '61.2'
        '61.3'
        '61.4'
        '61.5'
        '61.6'
        '61.7'
        '61.8'
        '61.9'
        '62')
    end
    object Label_JapUFR60_Name: TLabel
      Left = 6
      Top = 173
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#19981#36275#21608#27874#25968' UFR  (60Hz)'
    end
    object Label_JapUFR60: TLabel
      Left = 240
      Top = 173
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUFR60: TComboBox
      OnChange = Combo_JapUFR60Change
      Left = 300
      Top = 171
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '57'
        '57.1'
        '57.2'
        '57.3'
        '57.4'
        '57.5'
        '57.6'
        '57.7'
        '57.8'
        '57.9'
        '58'
        '58.1'
        '58.2'
        '58.3'
        '58.4'
        '58.5'
        '58.6'
        '58.7'
        '58.8'
        '58.9'
        '59'
        '59.1'
        '59.2'
        '59.3'
        '59.4'
        '59.5')
    end
    object Label_JapFST_Name: TLabel
      Left = 6
      Top = 203
      Width = 230
      Height = 14
      AutoSize = False
      Caption = 'OFR'#12539'UFR '#25972#23450#26178#38291
    end
    object Label_JapFST: TLabel
      Left = 240
      Top = 203
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapFST: TComboBox
      OnChange = Combo_JapFSTChange
      Items.Strings = ('0.5' '1' '1.5' '2')
      Left = 300
      Top = 201
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapRT_Name: TLabel
      Left = 6
      Top = 234
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #36899#31995#20445#35703#12522#12524#12540#24489#24112#26178#38291
    end
    object Label_JapRT: TLabel
      Left = 240
      Top = 234
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapRT: TComboBox
      OnChange = Combo_JapRTChange
      Items.Strings = ('10' '60' '150' '300' 'Set')
      Left = 300
      Top = 232
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapSuppVolt_Name: TLabel
      Left = 6
      Top = 265
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#38651#22311#19978#26119#25233#21046'('#26377#21177#38651#21147#21046#24481')'
    end
    object Label_JapSuppVolt: TLabel
      Left = 240
      Top = 265
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapSuppVolt: TComboBox
      OnChange = Combo_JapSuppVoltChange
      Items.Strings = ('OFF' '107' '107.5' '108' '108.5' '109' '109.5' '110' '110.5' '111' '111.5' '112')
      Left = 300
      Top = 263
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapOFR50_Name: TLabel
      Left = 6
      Top = 296
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#36942#21608#27874#25968' OFR (50Hz)'
    end
    object Label_JapOFR50: TLabel
      Left = 240
      Top = 296
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapOFR50: TComboBox
      OnChange = Combo_JapOFR50Change
      Left = 300
      Top = 294
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '50.5'
        '50.6'
        '50.7'
        '50.8'
        '50.9'
        '51'
        '51.1'
        '51.2'
        '51.3'
        '51.4'
        '51.5'
        '51.6'
        '51.7'
        '51.8'
        '51.9'
        '52')
    end
    object Label_JapUFR50_Name: TLabel
      Left = 6
      Top = 326
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #31995#32113#19981#36275#21608#27874#25968' UFR (50Hz)'
    end
    object Label_JapUFR50: TLabel
      Left = 240
      Top = 326
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUFR50: TComboBox
      OnChange = Combo_JapUFR50Change
      Left = 300
      Top = 324
      Width = 100
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '47'
        '47.1'
        '47.2'
        '47.3'
        '47.4'
        '47.5'
        '47.6'
        '47.7'
        '47.8'
        '47.9'
        '48'
        '48.1'
        '48.2'
        '48.3'
        '48.4'
        '48.5'
        '48.6'
        '48.7'
        '48.8'
        '48.9'
        '49'
        '49.1'
        '49.2'
        '49.3'
        '49.4'
        '49.5')
    end
    object Label_JapRCMU_Name: TLabel
      Left = 6
      Top = 357
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #22320#32097#38651#27969#26908#20986
    end
    object Label_JapRCMU: TLabel
      Left = 240
      Top = 357
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapRCMU: TComboBox
      OnChange = Combo_JapRCMUChange
      Items.Strings = ('OFF' 'ON')
      Left = 300
      Top = 355
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapConstPF_Name: TLabel
      Left = 6
      Top = 388
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #21147#29575#19968#23450#21046#24481
    end
    object Label_JapConstPF: TLabel
      Left = 240
      Top = 388
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapConstPF: TComboBox
      OnChange = Combo_JapConstPFChange
      Items.Strings = ('OFF' 'Ind 0.80' 'Ind 0.81' 'Ind 0.82' 'Ind 0.83' 'Ind 0.84' 'Ind 0.85' 'Ind 0.86' 'Ind 0.87' 'Ind 0.88' 'Ind 0.89' 'Ind 0.90' 'Ind 0.91' 'Ind 0.92' 'Ind 0.93' 'Ind 0.94' 'Ind 0.95' 'Ind 0.96' 'Ind 0.97' 'Ind 0.98' 'Ind 0.99' '1.00')
      Left = 300
      Top = 386
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapQU_PU_Name: TLabel
      Left = 6
      Top = 418
      Width = 230
      Height = 32
      AutoSize = False
      WordWrap = True
      Caption = #31995#32113#38651#22311#19978#26119#25233#21046'('#36914#30456#28961#21177#38651#21147#21046#24481#12289#26377#21177#38651#21147#21046#24481')'
    end
    object Label_JapQU_PU: TLabel
      Left = 240
      Top = 418
      Width = 74
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapQU_PU: TComboBox
      OnChange = Combo_JapQU_PUChange
      Items.Strings = ('OFF' '105.0/107.0' '105.0/107.5' '105.0/108.0' '105.5/108.5' '106.0/109.0' '106.5/109.5' '107.0/110.0' '107.5/110.5' '108.0/111.0' '108.5/111.5' '109.0/112.0')
      Left = 316
      Top = 416
      Width = 88
      Height = 20
      Style = csDropDownList
    end
    object Label_JapQU_PF_Name: TLabel
      Left = 6
      Top = 449
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #36914#30456#28961#21177#38651#21147#21046#24481#12398#36939#36578#21147#29575#25972#23450#20516
    end
    object Label_JapQU_PF: TLabel
      Left = 240
      Top = 449
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapQU_PF: TComboBox
      OnChange = Combo_JapQU_PFChange
      Items.Strings = ('0.85' '0.86' '0.87' '0.88' '0.89' '0.90' '0.91' '0.92' '0.93' '0.94' '0.95' '0.96' '0.97' '0.98' '0.99' '1.00')
      Left = 300
      Top = 447
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapPMM_Name: TLabel
      Left = 6
      Top = 480
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #20986#21147#21046#24481#27231#33021
    end
    object Label_JapPMM: TLabel
      Left = 240
      Top = 480
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapPMM: TComboBox
      OnChange = Combo_JapPMMChange
      Items.Strings = ('OFF' 'Rated')
      Left = 300
      Top = 478
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapAPP_Name: TLabel
      Left = 6
      Top = 510
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #20986#21147#21046#24481#12398#35519#25972
    end
    object Label_JapAPP: TLabel
      Left = 240
      Top = 510
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapAPP: TEdit
      OnKeyDown = Edit_JapAPPKeyDown
      Left = 300
      Top = 508
      Width = 100
      Height = 20
      Text = ''
    end
    object Label_JapAPS_Name: TLabel
      Left = 6
      Top = 541
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #20986#21147#21046#24481#12398#26178#38291
    end
    object Label_JapAPS: TLabel
      Left = 240
      Top = 541
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapAPS: TComboBox
      OnChange = Combo_JapAPSChange
      Items.Strings = ('0' '60' '120' '180' '240' '300' '360' '420' '480' '540' '600')
      Left = 300
      Top = 539
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapIDsetting_Name: TLabel
      Left = 6
      Top = 572
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #27231#22120' ID '#35373#23450
    end
    object Label_JapIDsetting: TLabel
      Left = 240
      Top = 572
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapIDsetting: TEdit
      OnKeyDown = Edit_JapIDsettingKeyDown
      Left = 300
      Top = 570
      Width = 100
      Height = 20
      Text = ''
    end
    object Label_JapRPRStandbyTime_Name: TLabel
      Left = 6
      Top = 602
      Width = 230
      Height = 14
      AutoSize = False
      Caption = 'RPR'#24453#27231#26178#38291
    end
    object Label_JapRPRStandbyTime: TLabel
      Left = 240
      Top = 602
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapRPRStandbyTime: TComboBox
      OnChange = Combo_JapRPRStandbyTimeChange
      Items.Strings = ('0' '1200' '2400' '3600' '4800' '6000')
      Left = 300
      Top = 600
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapGroundFault_Name: TLabel
      Left = 6
      Top = 633
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #23550#22320#32118#32257#25269#25239'('#12514#12472#12517#12540#12523#20596')'
    end
    object Label_JapGroundFault: TLabel
      Left = 240
      Top = 633
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapGroundFault: TComboBox
      OnChange = Combo_JapGroundFaultChange
      Items.Strings = ('OFF' 'ON')
      Left = 300
      Top = 631
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapanSetMainLoadCal_Name: TLabel
      Left = 6
      Top = 664
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #20027#24185#36000#33655#35336#28204
    end
    object Label_JapanSetMainLoadCal: TLabel
      Left = 240
      Top = 664
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapanSetMainLoadCal: TComboBox
      OnChange = Combo_JapanSetMainLoadCalChange
      Items.Strings = ('OFF' 'ON')
      Left = 300
      Top = 662
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapIslandPass_Name: TLabel
      Left = 6
      Top = 694
      Width = 230
      Height = 14
      AutoSize = False
      Caption = ' '#21336#29420#36939#36578#26908#20986#27231#33021'('#21463#21205#26041#24335')'
    end
    object Label_JapIslandPass: TLabel
      Left = 240
      Top = 694
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapIslandPass: TComboBox
      OnChange = Combo_JapIslandPassChange
      Items.Strings = ('OFF' 'ON')
      Left = 300
      Top = 692
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapSupLevel_Name: TLabel
      Left = 6
      Top = 725
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #20986#21147#21046#24481#12524#12505#12523
    end
    object Label_JapSupLevel: TLabel
      Left = 240
      Top = 725
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapSupLevel: TComboBox
      OnChange = Combo_JapSupLevelChange
      Items.Strings = ('0' '50')
      Left = 300
      Top = 723
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapInOutDoor_Name: TLabel
      Left = 6
      Top = 756
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #34920#31034#35373#23450#65288#23627#20869#29992#12539#23627#22806#29992#65289
    end
    object Label_JapInOutDoor: TLabel
      Left = 240
      Top = 756
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapInOutDoor: TComboBox
      OnChange = Combo_JapInOutDoorChange
      Items.Strings = ('In-door' 'Out-door')
      Left = 300
      Top = 754
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapanCurrBackflowProtect_Name: TLabel
      Left = 6
      Top = 787
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #36870#38651#21147#38450#27490
    end
    object Label_JapanCurrBackflowProtect: TLabel
      Left = 240
      Top = 787
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapanCurrBackflowProtect: TComboBox
      OnChange = Combo_JapanCurrBackflowProtectChange
      Items.Strings = ('OFF' 'ON')
      Left = 300
      Top = 785
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapanTraceLoad_Name: TLabel
      Left = 6
      Top = 817
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #36000#33655#36861#24467
    end
    object Label_JapanTraceLoad: TLabel
      Left = 240
      Top = 817
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapanTraceLoad: TComboBox
      OnChange = Combo_JapanTraceLoadChange
      Items.Strings = ('OFF' 'ON')
      Left = 300
      Top = 815
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapUFRDelayTime_Name: TLabel
      Left = 6
      Top = 848
      Width = 230
      Height = 14
      AutoSize = False
      Caption = 'UFR '#25972#23450#26178#38291
    end
    object Label_JapUFRDelayTime: TLabel
      Left = 240
      Top = 848
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUFRDelayTime: TComboBox
      OnChange = Combo_JapUFRDelayTimeChange
      Items.Strings = ('0.5' '1' '1.5' '2')
      Left = 300
      Top = 846
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    object Label_JapanFreqFBGain_Name: TLabel
      Left = 6
      Top = 879
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #21608#27874#25968#12501#12451#12540#12489#12496#12483#12463#12466#12452#12531
    end
    object Label_JapanFreqFBGain: TLabel
      Left = 240
      Top = 879
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapanFreqFBGain: TEdit
      OnKeyDown = Edit_JapanFreqFBGainKeyDown
      Left = 300
      Top = 877
      Width = 100
      Height = 20
      Text = ''
    end
    object Label_JapanMaxInjReactivePow_Name: TLabel
      Left = 6
      Top = 909
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #26368#22823#27880#20837#28961#21177#38651#21147
    end
    object Label_JapanMaxInjReactivePow: TLabel
      Left = 240
      Top = 909
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapanMaxInjReactivePow: TEdit
      OnKeyDown = Edit_JapanMaxInjReactivePowKeyDown
      Left = 300
      Top = 907
      Width = 100
      Height = 20
      Text = ''
    end
    object Label_JapanStandaloneOperation_Name: TLabel
      Left = 6
      Top = 940
      Width = 230
      Height = 14
      AutoSize = False
      Caption = #33258#31435#36939#36681#36899#31995#35373#23450
    end
    object Label_JapanStandaloneOperation: TLabel
      Left = 240
      Top = 940
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapanStandaloneOperation: TComboBox
      OnChange = Combo_JapanStandaloneOperationChange
      Items.Strings = ('外部切替器' '純負載' '外部發電機')
      Left = 300
      Top = 938
      Width = 100
      Height = 20
      Style = csDropDownList
    end
    // formrows begin Group_JapUserSet_ActiveIslanding
    object Label_JapActiveIslandingCaption: TLabel
      Left = 6
      Top = 1900
      Width = 230
      Height = 14
      AutoSize = False
      Visible = False
      Caption = 'Active Islanding'
    end
    object Label_JapActiveIslanding: TLabel
      Left = 240
      Top = 1900
      Width = 56
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    // formrows end Group_JapUserSet_ActiveIslanding
    object Combo_JapActiveIslanding: TComboBox
      Left = 300
      Top = 1898
      Width = 100
      Height = 20
      Style = csDropDownList
      Visible = False
      TabStop = False
      OnChange = Combo_JapActiveIslandingChange
      Items.Strings = ('Gain 0' 'Gain A' 'Gain C')
    end
  end
  object Group_JapUserSet_Old: TPanel
    Parent = Scroll_Page1
    Left = 426
    Top = 9918
    Width = 410
    Height = 700
    Tag = 700
    object Image_Title_JapUserSet_Old: TImage
      Left = 0
      Top = 0
      Width = 409
      Height = 30
    end
    object Label_Title_JapUserSet_Old: TLabel
      Left = 6
      Top = 8
      Width = 398
      Height = 14
      AutoSize = False
      Caption = 'User Setting(Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_JapUserSet_Old
    object Label_JapOVR_Old_Name: TLabel
      Left = 6
      Top = 42
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'OVR(115V)'
    end
    object Label_JapOVR_Old: TLabel
      Left = 206
      Top = 42
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapOVR_Old: TComboBox
      Left = 302
      Top = 40
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapOVR_OldChange
      Items.Strings = ('110' '111' '112' '113' '114' '115' '116' '117' '118' '119' '120')
    end
    object Label_JapUVR_Old_Name: TLabel
      Left = 6
      Top = 68
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'UVR(80V)'
    end
    object Label_JapUVR_Old: TLabel
      Left = 206
      Top = 68
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUVR_Old: TComboBox
      Left = 302
      Top = 66
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapUVR_OldChange
      Items.Strings = ('80' '81' '82' '83' '84' '85' '86' '87' '88' '89' '90' '91' '92')
    end
    object Label_JapVST_Old_Name: TLabel
      Left = 6
      Top = 94
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Volt Setting Time(1)'
    end
    object Label_JapVST_Old: TLabel
      Left = 206
      Top = 94
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapVST_Old: TComboBox
      Left = 302
      Top = 92
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapVST_OldChange
      Items.Strings = ('0.5' '1' '1.5' '2')
    end
    object Label_JapOFR60_Old_Name: TLabel
      Left = 6
      Top = 120
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'OFR(61.2Hz)'
    end
    object Label_JapOFR60_Old: TLabel
      Left = 206
      Top = 120
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapOFR60_Old: TComboBox
      Left = 302
      Top = 118
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapOFR60_OldChange
      Items.Strings = ('60.6' '60.7' '60.8' '60.9' '61.0' '61.1' '61.2' '61.3' '61.4' '61.5' '61.6' '61.7' '61.8')
    end
    object Label_JapUFR60_Old_Name: TLabel
      Left = 6
      Top = 146
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'UFR(58.2Hz)'
    end
    object Label_JapUFR60_Old: TLabel
      Left = 206
      Top = 146
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUFR60_Old: TComboBox
      Left = 302
      Top = 144
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapUFR60_OldChange
      Items.Strings = ('58.2' '58.3' '58.4' '58.5' '58.6' '58.7' '58.8' '58.9' '59.0' '59.1' '59.2' '59.3' '59.4')
    end
    object Label_JapOFR50_Old_Name: TLabel
      Left = 6
      Top = 172
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'OFR(51.0Hz)'
    end
    object Label_JapOFR50_Old: TLabel
      Left = 206
      Top = 172
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapOFR50_Old: TComboBox
      Left = 302
      Top = 170
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapOFR50_OldChange
      Items.Strings = ('50.5' '50.6' '50.7' '50.8' '50.9' '51.0' '51.1' '51.2' '51.3' '51.4' '51.5')
    end
    object Label_JapUFR50_Old_Name: TLabel
      Left = 6
      Top = 198
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'UFR(48.5Hz)'
    end
    object Label_JapUFR50_Old: TLabel
      Left = 206
      Top = 198
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapUFR50_Old: TComboBox
      Left = 302
      Top = 196
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapUFR50_OldChange
      Items.Strings = ('48.5' '48.6' '48.7' '48.8' '48.9' '49.0' '49.1' '49.2' '49.3' '49.4' '49.5')
    end
    object Label_JapFST_Old_Name: TLabel
      Left = 6
      Top = 224
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'FREQ Setting Time(1)'
    end
    object Label_JapFST_Old: TLabel
      Left = 206
      Top = 224
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapFST_Old: TComboBox
      Left = 302
      Top = 222
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapFST_OldChange
      Items.Strings = ('0.5' '1' '1.5' '2')
    end
    object Label_JapIslandPass_Old_Name: TLabel
      Left = 6
      Top = 250
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Islanding passive(ON)'
    end
    object Label_JapIslandPass_Old: TLabel
      Left = 206
      Top = 250
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapIslandPass_Old: TComboBox
      Left = 302
      Top = 248
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapIslandPass_OldChange
      Items.Strings = ('OFF' 'ON')
    end
    object Label_JapRT_Old_Name: TLabel
      Left = 6
      Top = 276
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Recover Time(300)'
    end
    object Label_JapRT_Old: TLabel
      Left = 206
      Top = 276
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapRT_Old: TComboBox
      Left = 302
      Top = 274
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapRT_OldChange
      Items.Strings = ('10' '60' '150' '300' 'Set')
    end
    object Label_JapPMM_Old_Name: TLabel
      Left = 6
      Top = 302
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Power Manager Mode(OFF)'
    end
    object Label_JapPMM_Old: TLabel
      Left = 206
      Top = 302
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapPMM_Old: TComboBox
      Left = 302
      Top = 300
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapPMM_OldChange
      Items.Strings = ('OFF' 'Rated')
    end
    object Label_JapAPP_Old_Name: TLabel
      Left = 6
      Top = 328
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Active Power Percentage(100)'
    end
    object Label_JapAPP_Old: TLabel
      Left = 206
      Top = 328
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapAPP_Old: TEdit
      Left = 302
      Top = 326
      Width = 100
      Height = 20
      OnKeyDown = Edit_JapAPP_OldKeyDown
    end
    object Label_JapAPS_Old_Name: TLabel
      Left = 6
      Top = 354
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Active Power Slop(300)'
    end
    object Label_JapAPS_Old: TLabel
      Left = 206
      Top = 354
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapAPS_Old: TComboBox
      Left = 302
      Top = 352
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapAPS_OldChange
      Items.Strings = ('60' '120' '180' '240' '300' '360' '420' '480' '540' '600')
    end
    object Label_JapConstPF_Old_Name: TLabel
      Left = 6
      Top = 380
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Constant power factor(OFF))'
    end
    object Label_JapConstPF_Old: TLabel
      Left = 206
      Top = 380
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapConstPF_Old: TComboBox
      Left = 302
      Top = 378
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapConstPF_OldChange
      Items.Strings = ('OFF' 'Ind 0.80' 'Ind 0.81' 'Ind 0.82' 'Ind 0.83' 'Ind 0.84' 'Ind 0.85' 'Ind 0.86' 'Ind 0.87' 'Ind 0.88' 'Ind 0.89' 'Ind 0.90' 'Ind 0.91' 'Ind 0.92' 'Ind 0.93' 'Ind 0.94' 'Ind 0.95' 'Ind 0.96' 'Ind 0.97' 'Ind 0.98' 'Ind 0.99' '1.00' 'Cap 0.99' 'Cap 0.98' 'Cap 0.97' 'Cap 0.96' 'Cap 0.95' 'Cap 0.94' 'Cap 0.93' 'Cap 0.92' 'Cap 0.91' 'Cap 0.90' 'Cap 0.89' 'Cap 0.88' 'Cap 0.87' 'Cap 0.86' 'Cap 0.85' 'Cap 0.84' 'Cap 0.83' 'Cap 0.82' 'Cap 0.81' 'Cap 0.80')
    end
    object Label_JapQU_PU_Old_Name: TLabel
      Left = 6
      Top = 406
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Q(U) / P(U) [9]'
    end
    object Label_JapQU_PU_Old: TLabel
      Left = 206
      Top = 406
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapQU_PU_Old: TComboBox
      Left = 302
      Top = 404
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapQU_PU_OldChange
      Items.Strings = ('OFF' 'Index 1' 'Index 2' 'Index 3' 'Index 4' 'Index 5' 'Index 6' 'Index 7' 'Index 8' 'Index 9' 'Index 10' 'Index 11')
    end
    object Label_JapQU_PF_Old_Name: TLabel
      Left = 6
      Top = 432
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Q(U)_PF[0.85]'
    end
    object Label_JapQU_PF_Old: TLabel
      Left = 206
      Top = 432
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapQU_PF_Old: TComboBox
      Left = 302
      Top = 430
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapQU_PF_OldChange
      Items.Strings = ('0.85' '0.86' '0.87' '0.88' '0.89' '0.90' '0.91' '0.92' '0.93' '0.94' '0.95' '0.96' '0.97' '0.98' '0.99' '1.00')
    end
    object Label_JapSuppVolt_Old_Name: TLabel
      Left = 6
      Top = 458
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Suppression Volt(0.85)'
    end
    object Label_JapSuppVolt_Old: TLabel
      Left = 206
      Top = 458
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapSuppVolt_Old: TComboBox
      Left = 302
      Top = 456
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapSuppVolt_OldChange
      Items.Strings = ('OFF' '107' '107.5' '108' '108.5' '109' '109.5' '110' '110.5' '111' '111.5' '112')
    end
    object Label_JapSupLevel_Old_Name: TLabel
      Left = 6
      Top = 484
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Suppression Level(50%)'
    end
    object Label_JapSupLevel_Old: TLabel
      Left = 206
      Top = 484
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapSupLevel_Old: TComboBox
      Left = 302
      Top = 482
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapSupLevel_OldChange
      Items.Strings = ('0' '50')
    end
    object Label_JapIDsetting_Old_Name: TLabel
      Left = 6
      Top = 510
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'ID setting(1)'
    end
    object Label_JapIDsetting_Old: TLabel
      Left = 206
      Top = 510
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapIDsetting_Old: TEdit
      Left = 302
      Top = 508
      Width = 100
      Height = 20
      OnKeyDown = Edit_JapIDsetting_OldKeyDown
    end
    object Label_JapInOutDoor_Old_Name: TLabel
      Left = 6
      Top = 536
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'In/Out-door Install(Out)'
    end
    object Label_JapInOutDoor_Old: TLabel
      Left = 206
      Top = 536
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapInOutDoor_Old: TComboBox
      Left = 302
      Top = 534
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapInOutDoor_OldChange
      Items.Strings = ('In-door' 'Out-door')
    end
    object Label_JapRCMU_Old_Name: TLabel
      Left = 6
      Top = 562
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'RCMU Confirm Time(ON)'
    end
    object Label_JapRCMU_Old: TLabel
      Left = 206
      Top = 562
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_JapRCMU_Old: TComboBox
      Left = 302
      Top = 560
      Width = 100
      Height = 20
      Style = csDropDownList
      OnChange = Combo_JapRCMU_OldChange
      Items.Strings = ('OFF' 'ON')
    end
    object Label_ReturnToDefault_Old_Name: TLabel
      Left = 6
      Top = 588
      Width = 196
      Height = 14
      AutoSize = False
      Caption = 'Return to Default'
    end
    object Btn_ReturnToDefault: TButton
      Left = 302
      Top = 586
      Width = 100
      Height = 22
      Caption = 'Run'
      OnClick = Btn_ReturnToDefaultClick
    end
    // formrows end Group_JapUserSet_Old
  end
  object Group_BT_Info: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 10846
    Width = 330
    Height = 270
    Tag = 270
    object Image_Title_BT_Info: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_BT_Info: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'BT Info'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_BT_Info
    object Label_BT_Status_Cap: TLabel
      Left = 8
      Top = 40
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Status'
    end
    object Label_BT_Status: TLabel
      Left = 86
      Top = 40
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_SOC_Cap: TLabel
      Left = 8
      Top = 60
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'SOC'
    end
    object Label_BT_SOC: TLabel
      Left = 86
      Top = 60
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_SOH_Cap: TLabel
      Left = 8
      Top = 80
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'SOH'
    end
    object Label_BT_SOH: TLabel
      Left = 86
      Top = 80
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Event_Cap: TLabel
      Left = 8
      Top = 100
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Event'
    end
    object Label_BT_Event: TLabel
      Left = 86
      Top = 100
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_MaxVolt_Cap: TLabel
      Left = 8
      Top = 120
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Max. Cell V'
    end
    object Label_BT_MaxVolt: TLabel
      Left = 86
      Top = 120
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_MinVolt_Cap: TLabel
      Left = 8
      Top = 140
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Min. Cell V'
    end
    object Label_BT_MinVolt: TLabel
      Left = 86
      Top = 140
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_MaxT_Cap: TLabel
      Left = 8
      Top = 160
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Max. Temp.'
    end
    object Label_BT_MaxT: TLabel
      Left = 86
      Top = 160
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_MinT_Cap: TLabel
      Left = 8
      Top = 180
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Min. Temp.'
    end
    object Label_BT_MinT: TLabel
      Left = 86
      Top = 180
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Capacity_Cap: TLabel
      Left = 8
      Top = 200
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Capacity'
    end
    object Label_BT_Capacity: TLabel
      Left = 86
      Top = 200
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Mode_Cap: TLabel
      Left = 8
      Top = 220
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Mode'
    end
    object Label_BT_Mode: TLabel
      Left = 86
      Top = 220
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_RealSOC_Cap: TLabel
      Left = 8
      Top = 240
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Real SOC'
    end
    object Label_BT_RealSOC: TLabel
      Left = 86
      Top = 240
      Width = 76
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_RPRPwr_Cap: TLabel
      Left = 168
      Top = 40
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'RPR Power'
    end
    object Label_BT_RPRPwr: TLabel
      Left = 246
      Top = 40
      Width = 78
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Voltage_Cap: TLabel
      Left = 168
      Top = 60
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_BT_Voltage: TLabel
      Left = 246
      Top = 60
      Width = 78
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Current_Cap: TLabel
      Left = 168
      Top = 80
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_BT_Current: TLabel
      Left = 246
      Top = 80
      Width = 78
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Power_Cap: TLabel
      Left = 168
      Top = 100
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_BT_Power: TLabel
      Left = 246
      Top = 100
      Width = 78
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_MCCL_Cap: TLabel
      Left = 168
      Top = 120
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Max. Charge'
    end
    object Label_BT_MCCL: TLabel
      Left = 246
      Top = 120
      Width = 78
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_MDCL_Cap: TLabel
      Left = 168
      Top = 140
      Width = 76
      Height = 14
      AutoSize = False
      Caption = 'Max. Disch.'
    end
    object Label_BT_MDCL: TLabel
      Left = 246
      Top = 140
      Width = 78
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_BT_Info
  end
  object Group_BT_CTRL: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 10846
    Width = 430
    Height = 554
    Tag = 554
    object Image_Title_BT_CTRL: TImage
      Left = 0
      Top = 0
      Width = 429
      Height = 30
    end
    object Label_Title_BT_CTRL: TLabel
      Left = 6
      Top = 8
      Width = 418
      Height = 14
      AutoSize = False
      Caption = 'BT Ctrl'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_BT_Charge_Cap: TLabel
      Left = 36
      Top = 126
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Charge'
    end
    object Label_BT_DCHG_Cap: TLabel
      Left = 176
      Top = 126
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Discharge'
    end
    // formrows begin Group_BT_CTRL
    object Label_SOC_Limit_Cap: TLabel
      Left = 8
      Top = 40
      Width = 190
      Height = 14
      AutoSize = False
      Caption = 'SOC Limit'
    end
    object Label_SOC_Limit: TLabel
      Left = 202
      Top = 40
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Peak_Cut_Power_Cap: TLabel
      Left = 8
      Top = 60
      Width = 190
      Height = 14
      AutoSize = False
      Caption = 'Peak Cut Power'
    end
    object Label_Peak_Cut_Power: TLabel
      Left = 202
      Top = 60
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_ExtAcBreakerCap_Cap: TLabel
      Left = 8
      Top = 80
      Width = 190
      Height = 14
      AutoSize = False
      Caption = 'External AC breaker Capacity'
    end
    object Label_ExtAcBreakerCap: TLabel
      Left = 202
      Top = 80
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_CtrlMode_Cap: TLabel
      Left = 8
      Top = 100
      Width = 190
      Height = 14
      AutoSize = False
      Caption = 'Operation Mode'
    end
    object Label_BT_CtrlMode: TLabel
      Left = 202
      Top = 100
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Window_T1: TLabel
      Left = 8
      Top = 146
      Width = 24
      Height = 14
      AutoSize = False
      Caption = 'T1'
    end
    object Label_BT_Charge_T1Start: TLabel
      Left = 36
      Top = 146
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Charge_T1Stop: TLabel
      Left = 94
      Top = 146
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_DCHG_T1Start: TLabel
      Left = 176
      Top = 146
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_DCHG_T1Stop: TLabel
      Left = 234
      Top = 146
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Window_T2: TLabel
      Left = 8
      Top = 166
      Width = 24
      Height = 14
      AutoSize = False
      Caption = 'T2'
    end
    object Label_BT_Charge_T2Start: TLabel
      Left = 36
      Top = 166
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Charge_T2Stop: TLabel
      Left = 94
      Top = 166
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_DCHG_T2Start: TLabel
      Left = 176
      Top = 166
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_DCHG_T2Stop: TLabel
      Left = 234
      Top = 166
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Window_T3: TLabel
      Left = 8
      Top = 186
      Width = 24
      Height = 14
      AutoSize = False
      Caption = 'T3'
    end
    object Label_BT_Charge_T3Start: TLabel
      Left = 36
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_Charge_T3Stop: TLabel
      Left = 94
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_DCHG_T3Start: TLabel
      Left = 176
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BT_DCHG_T3Stop: TLabel
      Left = 234
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_BT_CTRL
    object Combo_BT_CtrlMode: TComboBox
      Left = 326
      Top = 97
      Width = 96
      Height = 19
      Style = csDropDown
      Items.Strings = (
        '1: Selfconsumption'
        '2: Peak Cut'
        '3: Selling First'
        '4: Charge First'
        '5: Discharge First'
        '6: Without Battery')
      OnChange = Combo_BT_CtrlModeChange
    end
    object Edit_SOC_Limit: TEdit
      Left = 326
      Top = 38
      Width = 96
      Height = 18
      Hint = '0~70%'
      ShowHint = True
      OnKeyDown = Edit_SOC_LimitKeyDown
    end
    object Edit_Peak_Cut_Power: TEdit
      Left = 326
      Top = 58
      Width = 96
      Height = 18
      OnKeyDown = Edit_Peak_Cut_PowerKeyDown
    end
    object Edit_ExtAcBreakerCap: TEdit
      Left = 326
      Top = 78
      Width = 96
      Height = 18
      OnKeyDown = Edit_ExtAcBreakerCapKeyDown
    end
    object Btn_KZ63_Reset: TButton
      Left = 326
      Top = 142
      Width = 96
      Height = 24
      Caption = 'KZ6.3 Reset'
      OnClick = Btn_KZ63_ResetClick
    end
    object GroupBox13: TGroupBox
      Left = 8
      Top = 210
      Width = 356
      Height = 166
      Caption = 'BT Charge'
      object Label_BTC_T1StartCap: TLabel
        Left = 8
        Top = 20
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T1 Start'
      end
      object List_BTC_T1StartHour: TListBox
        Left = 68
        Top = 18
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTC_T1StartMin: TListBox
        Left = 108
        Top = 18
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Label_BTC_T1StopCap: TLabel
        Left = 8
        Top = 42
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T1 Stop'
      end
      object List_BTC_T1StopHour: TListBox
        Left = 68
        Top = 40
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTC_T1StopMin: TListBox
        Left = 108
        Top = 40
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Btn_BTChargeT1Set: TButton
        Left = 160
        Top = 28
        Width = 90
        Height = 22
        Caption = 'T1 Set'
        OnClick = Btn_BTChargeT1SetClick
      end
      object Btn_BTChargeT1Clear: TButton
        Left = 256
        Top = 28
        Width = 90
        Height = 22
        Caption = 'T1 Clear'
        OnClick = Btn_BTChargeT1ClearClick
      end
      object Label_BTC_T2StartCap: TLabel
        Left = 8
        Top = 68
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T2 Start'
      end
      object List_BTC_T2StartHour: TListBox
        Left = 68
        Top = 66
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTC_T2StartMin: TListBox
        Left = 108
        Top = 66
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Label_BTC_T2StopCap: TLabel
        Left = 8
        Top = 90
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T2 Stop'
      end
      object List_BTC_T2StopHour: TListBox
        Left = 68
        Top = 88
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTC_T2StopMin: TListBox
        Left = 108
        Top = 88
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Btn_BTChargeT2Set: TButton
        Left = 160
        Top = 76
        Width = 90
        Height = 22
        Caption = 'T2 Set'
        OnClick = Btn_BTChargeT2SetClick
      end
      object Btn_BTChargeT2Clear: TButton
        Left = 256
        Top = 76
        Width = 90
        Height = 22
        Caption = 'T2 Clear'
        OnClick = Btn_BTChargeT2ClearClick
      end
      object Label_BTC_T3StartCap: TLabel
        Left = 8
        Top = 116
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T3 Start'
      end
      object List_BTC_T3StartHour: TListBox
        Left = 68
        Top = 114
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTC_T3StartMin: TListBox
        Left = 108
        Top = 114
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Label_BTC_T3StopCap: TLabel
        Left = 8
        Top = 138
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T3 Stop'
      end
      object List_BTC_T3StopHour: TListBox
        Left = 68
        Top = 136
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTC_T3StopMin: TListBox
        Left = 108
        Top = 136
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Btn_BTChargeT3Set: TButton
        Left = 160
        Top = 124
        Width = 90
        Height = 22
        Caption = 'T3 Set'
        OnClick = Btn_BTChargeT3SetClick
      end
      object Btn_BTChargeT3Clear: TButton
        Left = 256
        Top = 124
        Width = 90
        Height = 22
        Caption = 'T3 Clear'
        OnClick = Btn_BTChargeT3ClearClick
      end
    end
    object GroupBox16: TGroupBox
      Left = 8
      Top = 380
      Width = 356
      Height = 166
      Caption = 'BT DCHG'
      object Label_BTDCHG_T1StartCap: TLabel
        Left = 8
        Top = 20
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T1 Start'
      end
      object List_BTDCHG_T1StartHour: TListBox
        Left = 68
        Top = 18
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTDCHG_T1StartMin: TListBox
        Left = 108
        Top = 18
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Label_BTDCHG_T1StopCap: TLabel
        Left = 8
        Top = 42
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T1 Stop'
      end
      object List_BTDCHG_T1StopHour: TListBox
        Left = 68
        Top = 40
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTDCHG_T1StopMin: TListBox
        Left = 108
        Top = 40
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Btn_BTDCHGT1Set: TButton
        Left = 160
        Top = 28
        Width = 90
        Height = 22
        Caption = 'T1 Set'
        OnClick = Btn_BTDCHGT1SetClick
      end
      object Btn_BTDCHGT1Clear: TButton
        Left = 256
        Top = 28
        Width = 90
        Height = 22
        Caption = 'T1 Clear'
        OnClick = Btn_BTDCHGT1ClearClick
      end
      object Label_BTDCHG_T2StartCap: TLabel
        Left = 8
        Top = 68
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T2 Start'
      end
      object List_BTDCHG_T2StartHour: TListBox
        Left = 68
        Top = 66
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTDCHG_T2StartMin: TListBox
        Left = 108
        Top = 66
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Label_BTDCHG_T2StopCap: TLabel
        Left = 8
        Top = 90
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T2 Stop'
      end
      object List_BTDCHG_T2StopHour: TListBox
        Left = 68
        Top = 88
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTDCHG_T2StopMin: TListBox
        Left = 108
        Top = 88
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Btn_BTDCHGT2Set: TButton
        Left = 160
        Top = 76
        Width = 90
        Height = 22
        Caption = 'T2 Set'
        OnClick = Btn_BTDCHGT2SetClick
      end
      object Btn_BTDCHGT2Clear: TButton
        Left = 256
        Top = 76
        Width = 90
        Height = 22
        Caption = 'T2 Clear'
        OnClick = Btn_BTDCHGT2ClearClick
      end
      object Label_BTDCHG_T3StartCap: TLabel
        Left = 8
        Top = 116
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T3 Start'
      end
      object List_BTDCHG_T3StartHour: TListBox
        Left = 68
        Top = 114
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTDCHG_T3StartMin: TListBox
        Left = 108
        Top = 114
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Label_BTDCHG_T3StopCap: TLabel
        Left = 8
        Top = 138
        Width = 56
        Height = 14
        AutoSize = False
        Caption = 'T3 Stop'
      end
      object List_BTDCHG_T3StopHour: TListBox
        Left = 68
        Top = 136
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '01'
          '02'
          '03'
          '04'
          '05'
          '06'
          '07'
          '08'
          '09'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23')
      end
      object List_BTDCHG_T3StopMin: TListBox
        Left = 108
        Top = 136
        Width = 36
        Height = 18
        Items.Strings = (
          '00'
          '30')
      end
      object Btn_BTDCHGT3Set: TButton
        Left = 160
        Top = 124
        Width = 90
        Height = 22
        Caption = 'T3 Set'
        OnClick = Btn_BTDCHGT3SetClick
      end
      object Btn_BTDCHGT3Clear: TButton
        Left = 256
        Top = 124
        Width = 90
        Height = 22
        Caption = 'T3 Clear'
        OnClick = Btn_BTDCHGT3ClearClick
      end
    end
  end
  object Group_Subsidy: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 10846
    Width = 400
    Height = 150
    Tag = 150
    object Image_Title_Subsidy: TImage
      Left = 0
      Top = 0
      Width = 399
      Height = 30
    end
    object Label_Title_Subsidy: TLabel
      Left = 6
      Top = 8
      Width = 388
      Height = 14
      AutoSize = False
      Caption = 'Subsidy'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_Subsidy
    object Label_Subsidy_Mode_Cap: TLabel
      Left = 8
      Top = 40
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Mode'
    end
    object Label_Subsidy_Mode: TLabel
      Left = 132
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PV_Capacity_Cap: TLabel
      Left = 8
      Top = 62
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'PV Capacity'
    end
    object Label_PV_Capacity: TLabel
      Left = 132
      Top = 62
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Feedin_Percent_Cap: TLabel
      Left = 8
      Top = 84
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Feed-in Percent'
    end
    object Label_Feedin_Percent: TLabel
      Left = 132
      Top = 84
      Width = 150
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Subsidy
    object Combo_Subsidy_Mode: TComboBox
      Left = 286
      Top = 37
      Width = 100
      Height = 19
      Style = csDropDown
      Items.Strings = (
        'OFF'
        'ON')
      OnChange = Combo_Subsidy_ModeChange
    end
    object Edit_PV_Capacity: TEdit
      Left = 286
      Top = 60
      Width = 100
      Height = 18
      OnKeyDown = Edit_PV_CapacityKeyDown
    end
    object Edit_Feedin_Percent: TEdit
      Left = 286
      Top = 82
      Width = 100
      Height = 18
      OnKeyDown = Edit_Feedin_PercentKeyDown
    end
  end
  object Group_LoadPower1: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 11144
    Width = 250
    Height = 170
    Tag = 170
    object Image_Title_LoadPower1: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_LoadPower1: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Load 1'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_LoadPower1
    object Label_Vload1_Cap: TLabel
      Left = 8
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vload1: TLabel
      Left = 102
      Top = 40
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Iload1_Cap: TLabel
      Left = 8
      Top = 62
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Iload1: TLabel
      Left = 102
      Top = 62
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pload1_Cap: TLabel
      Left = 8
      Top = 84
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pload1: TLabel
      Left = 102
      Top = 84
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Fload1_Cap: TLabel
      Left = 8
      Top = 106
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Frequency'
    end
    object Label_Fload1: TLabel
      Left = 102
      Top = 106
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PFload1_Cap: TLabel
      Left = 8
      Top = 128
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Power Factor'
    end
    object Label_PFload1: TLabel
      Left = 102
      Top = 128
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_LoadPower1
  end
  object Group_LoadPower2: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 11144
    Width = 250
    Height = 170
    Tag = 170
    object Image_Title_LoadPower2: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_LoadPower2: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Load 2'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_LoadPower2
    object Label_Vload2_Cap: TLabel
      Left = 8
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vload2: TLabel
      Left = 102
      Top = 40
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Iload2_Cap: TLabel
      Left = 8
      Top = 62
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Iload2: TLabel
      Left = 102
      Top = 62
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pload2_Cap: TLabel
      Left = 8
      Top = 84
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pload2: TLabel
      Left = 102
      Top = 84
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Fload2_Cap: TLabel
      Left = 8
      Top = 106
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Frequency'
    end
    object Label_Fload2: TLabel
      Left = 102
      Top = 106
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PFload2_Cap: TLabel
      Left = 8
      Top = 128
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Power Factor'
    end
    object Label_PFload2: TLabel
      Left = 102
      Top = 128
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_LoadPower2
  end
  object Group_LoadPower3: TPanel
    Parent = Scroll_Page1
    Left = 524
    Top = 11144
    Width = 250
    Height = 170
    Tag = 170
    object Image_Title_LoadPower3: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_LoadPower3: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Load 3'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_LoadPower3
    object Label_Vload3_Cap: TLabel
      Left = 8
      Top = 40
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_Vload3: TLabel
      Left = 102
      Top = 40
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Iload3_Cap: TLabel
      Left = 8
      Top = 62
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_Iload3: TLabel
      Left = 102
      Top = 62
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Pload3_Cap: TLabel
      Left = 8
      Top = 84
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_Pload3: TLabel
      Left = 102
      Top = 84
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Fload3_Cap: TLabel
      Left = 8
      Top = 106
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Frequency'
    end
    object Label_Fload3: TLabel
      Left = 102
      Top = 106
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PFload3_Cap: TLabel
      Left = 8
      Top = 128
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'Power Factor'
    end
    object Label_PFload3: TLabel
      Left = 102
      Top = 128
      Width = 140
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_LoadPower3
  end
  object Group_Poll01: TPanel
    Parent = Scroll_Page1
    Left = 782
    Top = 11144
    Width = 250
    Height = 250
    Tag = 250
    object Image_Title_Poll01: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_Poll01: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Poll 01 (Unsigned)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Edit_PollAddr01: TEdit
      Left = 6
      Top = 32
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType01: TComboBox
      Left = 68
      Top = 32
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal01: TEdit
      Left = 126
      Top = 32
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal01: TLabel
      Left = 190
      Top = 34
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr02: TEdit
      Left = 6
      Top = 51
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType02: TComboBox
      Left = 68
      Top = 51
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal02: TEdit
      Left = 126
      Top = 51
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal02: TLabel
      Left = 190
      Top = 53
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr03: TEdit
      Left = 6
      Top = 70
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType03: TComboBox
      Left = 68
      Top = 70
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal03: TEdit
      Left = 126
      Top = 70
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal03: TLabel
      Left = 190
      Top = 72
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr04: TEdit
      Left = 6
      Top = 89
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType04: TComboBox
      Left = 68
      Top = 89
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal04: TEdit
      Left = 126
      Top = 89
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal04: TLabel
      Left = 190
      Top = 91
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr05: TEdit
      Left = 6
      Top = 108
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType05: TComboBox
      Left = 68
      Top = 108
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal05: TEdit
      Left = 126
      Top = 108
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal05: TLabel
      Left = 190
      Top = 110
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr06: TEdit
      Left = 6
      Top = 127
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType06: TComboBox
      Left = 68
      Top = 127
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal06: TEdit
      Left = 126
      Top = 127
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal06: TLabel
      Left = 190
      Top = 129
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr07: TEdit
      Left = 6
      Top = 146
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType07: TComboBox
      Left = 68
      Top = 146
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal07: TEdit
      Left = 126
      Top = 146
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal07: TLabel
      Left = 190
      Top = 148
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr08: TEdit
      Left = 6
      Top = 165
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType08: TComboBox
      Left = 68
      Top = 165
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal08: TEdit
      Left = 126
      Top = 165
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal08: TLabel
      Left = 190
      Top = 167
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr09: TEdit
      Left = 6
      Top = 184
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType09: TComboBox
      Left = 68
      Top = 184
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal09: TEdit
      Left = 126
      Top = 184
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal09: TLabel
      Left = 190
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr010: TEdit
      Left = 6
      Top = 203
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType010: TComboBox
      Left = 68
      Top = 203
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal010: TEdit
      Left = 126
      Top = 203
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal010: TLabel
      Left = 190
      Top = 205
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Btn_Poll1CleanAll: TButton
      Left = 126
      Top = 224
      Width = 80
      Height = 22
      Caption = 'Clean All'
      OnClick = Btn_Poll1CleanAllClick
    end
  end
  object Group_Poll02: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 11402
    Width = 250
    Height = 250
    Tag = 250
    object Image_Title_Poll02: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_Poll02: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Poll 02 (Unsigned)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Edit_PollAddr11: TEdit
      Left = 6
      Top = 32
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType11: TComboBox
      Left = 68
      Top = 32
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal11: TEdit
      Left = 126
      Top = 32
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal11: TLabel
      Left = 190
      Top = 34
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr12: TEdit
      Left = 6
      Top = 51
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType12: TComboBox
      Left = 68
      Top = 51
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal12: TEdit
      Left = 126
      Top = 51
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal12: TLabel
      Left = 190
      Top = 53
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr13: TEdit
      Left = 6
      Top = 70
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType13: TComboBox
      Left = 68
      Top = 70
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal13: TEdit
      Left = 126
      Top = 70
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal13: TLabel
      Left = 190
      Top = 72
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr14: TEdit
      Left = 6
      Top = 89
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType14: TComboBox
      Left = 68
      Top = 89
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal14: TEdit
      Left = 126
      Top = 89
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal14: TLabel
      Left = 190
      Top = 91
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr15: TEdit
      Left = 6
      Top = 108
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType15: TComboBox
      Left = 68
      Top = 108
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal15: TEdit
      Left = 126
      Top = 108
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal15: TLabel
      Left = 190
      Top = 110
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr16: TEdit
      Left = 6
      Top = 127
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType16: TComboBox
      Left = 68
      Top = 127
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal16: TEdit
      Left = 126
      Top = 127
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal16: TLabel
      Left = 190
      Top = 129
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr17: TEdit
      Left = 6
      Top = 146
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType17: TComboBox
      Left = 68
      Top = 146
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal17: TEdit
      Left = 126
      Top = 146
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal17: TLabel
      Left = 190
      Top = 148
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr18: TEdit
      Left = 6
      Top = 165
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType18: TComboBox
      Left = 68
      Top = 165
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal18: TEdit
      Left = 126
      Top = 165
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal18: TLabel
      Left = 190
      Top = 167
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr19: TEdit
      Left = 6
      Top = 184
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType19: TComboBox
      Left = 68
      Top = 184
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal19: TEdit
      Left = 126
      Top = 184
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal19: TLabel
      Left = 190
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr110: TEdit
      Left = 6
      Top = 203
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType110: TComboBox
      Left = 68
      Top = 203
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal110: TEdit
      Left = 126
      Top = 203
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal110: TLabel
      Left = 190
      Top = 205
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Btn_Poll2CleanAll: TButton
      Left = 126
      Top = 224
      Width = 80
      Height = 22
      Caption = 'Clean All'
      OnClick = Btn_Poll2CleanAllClick
    end
  end
  object Group_Poll03: TPanel
    Parent = Scroll_Page1
    Left = 266
    Top = 11402
    Width = 250
    Height = 250
    Tag = 250
    object Image_Title_Poll03: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_Poll03: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Poll 03 (Signed)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Edit_PollAddr21: TEdit
      Left = 6
      Top = 32
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType21: TComboBox
      Left = 68
      Top = 32
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal21: TEdit
      Left = 126
      Top = 32
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal21: TLabel
      Left = 190
      Top = 34
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr22: TEdit
      Left = 6
      Top = 51
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType22: TComboBox
      Left = 68
      Top = 51
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal22: TEdit
      Left = 126
      Top = 51
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal22: TLabel
      Left = 190
      Top = 53
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr23: TEdit
      Left = 6
      Top = 70
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType23: TComboBox
      Left = 68
      Top = 70
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal23: TEdit
      Left = 126
      Top = 70
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal23: TLabel
      Left = 190
      Top = 72
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr24: TEdit
      Left = 6
      Top = 89
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType24: TComboBox
      Left = 68
      Top = 89
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal24: TEdit
      Left = 126
      Top = 89
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal24: TLabel
      Left = 190
      Top = 91
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr25: TEdit
      Left = 6
      Top = 108
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType25: TComboBox
      Left = 68
      Top = 108
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal25: TEdit
      Left = 126
      Top = 108
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal25: TLabel
      Left = 190
      Top = 110
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr26: TEdit
      Left = 6
      Top = 127
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType26: TComboBox
      Left = 68
      Top = 127
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal26: TEdit
      Left = 126
      Top = 127
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal26: TLabel
      Left = 190
      Top = 129
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr27: TEdit
      Left = 6
      Top = 146
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType27: TComboBox
      Left = 68
      Top = 146
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal27: TEdit
      Left = 126
      Top = 146
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal27: TLabel
      Left = 190
      Top = 148
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr28: TEdit
      Left = 6
      Top = 165
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType28: TComboBox
      Left = 68
      Top = 165
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal28: TEdit
      Left = 126
      Top = 165
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal28: TLabel
      Left = 190
      Top = 167
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr29: TEdit
      Left = 6
      Top = 184
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType29: TComboBox
      Left = 68
      Top = 184
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal29: TEdit
      Left = 126
      Top = 184
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal29: TLabel
      Left = 190
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr210: TEdit
      Left = 6
      Top = 203
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType210: TComboBox
      Left = 68
      Top = 203
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal210: TEdit
      Left = 126
      Top = 203
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal210: TLabel
      Left = 190
      Top = 205
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Btn_Poll3ClearAll: TButton
      Left = 126
      Top = 224
      Width = 80
      Height = 22
      Caption = 'Clean All'
      OnClick = Btn_Poll3ClearAllClick
    end
  end
  object Group_Poll04: TPanel
    Parent = Scroll_Page1
    Left = 524
    Top = 11402
    Width = 250
    Height = 250
    Tag = 250
    object Image_Title_Poll04: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_Poll04: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Poll 04 (Hex)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Edit_PollAddr31: TEdit
      Left = 6
      Top = 32
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType31: TComboBox
      Left = 68
      Top = 32
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal31: TEdit
      Left = 126
      Top = 32
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal31: TLabel
      Left = 190
      Top = 34
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr32: TEdit
      Left = 6
      Top = 51
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType32: TComboBox
      Left = 68
      Top = 51
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal32: TEdit
      Left = 126
      Top = 51
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal32: TLabel
      Left = 190
      Top = 53
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr33: TEdit
      Left = 6
      Top = 70
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType33: TComboBox
      Left = 68
      Top = 70
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal33: TEdit
      Left = 126
      Top = 70
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal33: TLabel
      Left = 190
      Top = 72
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr34: TEdit
      Left = 6
      Top = 89
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType34: TComboBox
      Left = 68
      Top = 89
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal34: TEdit
      Left = 126
      Top = 89
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal34: TLabel
      Left = 190
      Top = 91
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr35: TEdit
      Left = 6
      Top = 108
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType35: TComboBox
      Left = 68
      Top = 108
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal35: TEdit
      Left = 126
      Top = 108
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal35: TLabel
      Left = 190
      Top = 110
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr36: TEdit
      Left = 6
      Top = 127
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType36: TComboBox
      Left = 68
      Top = 127
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal36: TEdit
      Left = 126
      Top = 127
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal36: TLabel
      Left = 190
      Top = 129
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr37: TEdit
      Left = 6
      Top = 146
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType37: TComboBox
      Left = 68
      Top = 146
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal37: TEdit
      Left = 126
      Top = 146
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal37: TLabel
      Left = 190
      Top = 148
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr38: TEdit
      Left = 6
      Top = 165
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType38: TComboBox
      Left = 68
      Top = 165
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal38: TEdit
      Left = 126
      Top = 165
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal38: TLabel
      Left = 190
      Top = 167
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr39: TEdit
      Left = 6
      Top = 184
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType39: TComboBox
      Left = 68
      Top = 184
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal39: TEdit
      Left = 126
      Top = 184
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal39: TLabel
      Left = 190
      Top = 186
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_PollAddr310: TEdit
      Left = 6
      Top = 203
      Width = 58
      Height = 18
      Text = ''
    end
    object Combo_PollType310: TComboBox
      Left = 68
      Top = 203
      Width = 54
      Height = 18
      Style = csDropDownList
      Items.Strings = (
        'Coil'
        'IR'
        'HR')
    end
    object Edit_PollVal310: TEdit
      Left = 126
      Top = 203
      Width = 58
      Height = 18
      Text = ''
      OnKeyDown = Edit_PollValWorkKeyDown
    end
    object Label_PollVal310: TLabel
      Left = 190
      Top = 205
      Width = 54
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Btn_Poll4ClearAll: TButton
      Left = 126
      Top = 224
      Width = 80
      Height = 22
      Caption = 'Clean All'
      OnClick = Btn_Poll4ClearAllClick
    end
  end
  object Group_ErrorCodes: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 11660
    Width = 250
    Height = 420
    Tag = 420
    object Image_Title_ErrorCodes: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_ErrorCodes: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Error Codes'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_ErrorCodes
    object Label_CodesTitle_F00: TLabel
      Left = 8
      Top = 36
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-00'
    end
    object Label_Codes_F00: TLabel
      Left = 52
      Top = 36
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F01: TLabel
      Left = 8
      Top = 54
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-01'
    end
    object Label_Codes_F01: TLabel
      Left = 52
      Top = 54
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F02: TLabel
      Left = 8
      Top = 72
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-02'
    end
    object Label_Codes_F02: TLabel
      Left = 52
      Top = 72
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F03: TLabel
      Left = 8
      Top = 90
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-03'
    end
    object Label_Codes_F03: TLabel
      Left = 52
      Top = 90
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F06: TLabel
      Left = 8
      Top = 108
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-06'
    end
    object Label_Codes_F06: TLabel
      Left = 52
      Top = 108
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F07: TLabel
      Left = 8
      Top = 126
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-07'
    end
    object Label_Codes_F07: TLabel
      Left = 52
      Top = 126
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F08: TLabel
      Left = 8
      Top = 144
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-08'
    end
    object Label_Codes_F08: TLabel
      Left = 52
      Top = 144
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_F09: TLabel
      Left = 8
      Top = 162
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'F-09'
    end
    object Label_Codes_F09: TLabel
      Left = 52
      Top = 162
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_P11: TLabel
      Left = 8
      Top = 180
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'P-11'
    end
    object Label_Codes_P11: TLabel
      Left = 52
      Top = 180
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E15: TLabel
      Left = 128
      Top = 36
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-15'
    end
    object Label_Codes_E15: TLabel
      Left = 172
      Top = 36
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d15: TLabel
      Left = 128
      Top = 54
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-15'
    end
    object Label_Codes_d15: TLabel
      Left = 172
      Top = 54
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E16: TLabel
      Left = 128
      Top = 72
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-16'
    end
    object Label_Codes_E16: TLabel
      Left = 172
      Top = 72
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d16: TLabel
      Left = 128
      Top = 90
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-16'
    end
    object Label_Codes_d16: TLabel
      Left = 172
      Top = 90
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E17: TLabel
      Left = 128
      Top = 108
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-17'
    end
    object Label_Codes_E17: TLabel
      Left = 172
      Top = 108
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d17: TLabel
      Left = 128
      Top = 126
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-17'
    end
    object Label_Codes_d17: TLabel
      Left = 172
      Top = 126
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E18: TLabel
      Left = 128
      Top = 144
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-18'
    end
    object Label_Codes_E18: TLabel
      Left = 172
      Top = 144
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d19: TLabel
      Left = 128
      Top = 162
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-19'
    end
    object Label_Codes_d19: TLabel
      Left = 172
      Top = 162
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d20: TLabel
      Left = 128
      Top = 180
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-20'
    end
    object Label_Codes_d20: TLabel
      Left = 172
      Top = 180
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E21: TLabel
      Left = 128
      Top = 198
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-21'
    end
    object Label_Codes_E21: TLabel
      Left = 172
      Top = 198
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d21: TLabel
      Left = 128
      Top = 216
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-21'
    end
    object Label_Codes_d21: TLabel
      Left = 172
      Top = 216
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E22: TLabel
      Left = 128
      Top = 234
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-22'
    end
    object Label_Codes_E22: TLabel
      Left = 172
      Top = 234
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d22: TLabel
      Left = 128
      Top = 252
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-22'
    end
    object Label_Codes_d22: TLabel
      Left = 172
      Top = 252
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E23: TLabel
      Left = 128
      Top = 270
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-23'
    end
    object Label_Codes_E23: TLabel
      Left = 172
      Top = 270
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d23: TLabel
      Left = 128
      Top = 288
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-23'
    end
    object Label_Codes_d23: TLabel
      Left = 172
      Top = 288
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E26: TLabel
      Left = 128
      Top = 306
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-26'
    end
    object Label_Codes_E26: TLabel
      Left = 172
      Top = 306
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d26: TLabel
      Left = 128
      Top = 324
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-26'
    end
    object Label_Codes_d26: TLabel
      Left = 172
      Top = 324
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E27: TLabel
      Left = 128
      Top = 342
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-27'
    end
    object Label_Codes_E27: TLabel
      Left = 172
      Top = 342
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d27: TLabel
      Left = 128
      Top = 360
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-27'
    end
    object Label_Codes_d27: TLabel
      Left = 172
      Top = 360
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_E28: TLabel
      Left = 128
      Top = 378
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'E-28'
    end
    object Label_Codes_E28: TLabel
      Left = 172
      Top = 378
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CodesTitle_d40: TLabel
      Left = 128
      Top = 396
      Width = 40
      Height = 14
      AutoSize = False
      Caption = 'd-40'
    end
    object Label_Codes_d40: TLabel
      Left = 172
      Top = 396
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_ErrorCodes
  end
  object Group_OstraneMM: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 11660
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_OstraneMM: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_OstraneMM: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'パワコン'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_OstraneMM
    object Label_Ost_OutputTime_Cap: TLabel
      Left = 8
      Top = 40
      Width = 110
      Height = 16
      AutoSize = False
      Caption = '実績発電時間'
    end
    object Label_Ost_OutputTime: TLabel
      Left = 124
      Top = 40
      Width = 196
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_StartTime_Cap: TLabel
      Left = 8
      Top = 60
      Width = 110
      Height = 16
      AutoSize = False
      Caption = '開始日'
    end
    object Label_Ost_StartTime: TLabel
      Left = 124
      Top = 60
      Width = 196
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VdcMax_Cap: TLabel
      Left = 8
      Top = 80
      Width = 110
      Height = 16
      AutoSize = False
      Caption = 'DC電圧最大値'
    end
    object Label_Ost_VdcMax: TLabel
      Left = 124
      Top = 80
      Width = 196
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VacMax_Cap: TLabel
      Left = 8
      Top = 100
      Width = 110
      Height = 16
      AutoSize = False
      Caption = 'AC電圧最大値'
    end
    object Label_Ost_VacMax: TLabel
      Left = 124
      Top = 100
      Width = 196
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_TempMax_Cap: TLabel
      Left = 8
      Top = 120
      Width = 110
      Height = 16
      AutoSize = False
      Caption = '温度最高値'
    end
    object Label_Ost_TempMax: TLabel
      Left = 124
      Top = 120
      Width = 196
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_DspMCU_Cap: TLabel
      Left = 8
      Top = 140
      Width = 110
      Height = 16
      AutoSize = False
      Caption = 'DSP   MCU'
    end
    object Label_Ost_DspMCU: TLabel
      Left = 124
      Top = 140
      Width = 196
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_RedMCU_Cap: TLabel
      Left = 8
      Top = 160
      Width = 110
      Height = 16
      AutoSize = False
      Caption = '余剰 MCU'
    end
    object Label_Ost_RedMCU: TLabel
      Left = 124
      Top = 160
      Width = 196
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_CommMCU_Cap: TLabel
      Left = 8
      Top = 180
      Width = 110
      Height = 16
      AutoSize = False
      Caption = '通信 MCU'
    end
    object Label_Ost_CommMCU: TLabel
      Left = 124
      Top = 180
      Width = 196
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_OstraneMM
  end
  object Group_Ost_ThermalEvent: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 11660
    Width = 330
    Height = 320
    Tag = 320
    object Image_Title_Ost_ThermalEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_ThermalEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = '温度抑制_高温'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_Ost_ThermalEvent
    object Label_OstThmHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '開始時間'
      Font.Style = [fsBold]
    end
    object Label_OstThmHeadTotal: TLabel
      Left = 208
      Top = 38
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '合計発生時間'
      Font.Style = [fsBold]
    end
    object Label_OstThmNo00: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '00.'
    end
    object Group_Ost_ThmST00: TLabel
      Left = 40
      Top = 56
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT00: TLabel
      Left = 208
      Top = 56
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo01: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Group_Ost_ThmST01: TLabel
      Left = 40
      Top = 72
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT01: TLabel
      Left = 208
      Top = 72
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo02: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Group_Ost_ThmST02: TLabel
      Left = 40
      Top = 88
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT02: TLabel
      Left = 208
      Top = 88
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo03: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Group_Ost_ThmST03: TLabel
      Left = 40
      Top = 104
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT03: TLabel
      Left = 208
      Top = 104
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo04: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Group_Ost_ThmST04: TLabel
      Left = 40
      Top = 120
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT04: TLabel
      Left = 208
      Top = 120
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo05: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Group_Ost_ThmST05: TLabel
      Left = 40
      Top = 136
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT05: TLabel
      Left = 208
      Top = 136
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo06: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Group_Ost_ThmST06: TLabel
      Left = 40
      Top = 152
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT06: TLabel
      Left = 208
      Top = 152
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo07: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Group_Ost_ThmST07: TLabel
      Left = 40
      Top = 168
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT07: TLabel
      Left = 208
      Top = 168
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo08: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Group_Ost_ThmST08: TLabel
      Left = 40
      Top = 184
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT08: TLabel
      Left = 208
      Top = 184
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo09: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Group_Ost_ThmST09: TLabel
      Left = 40
      Top = 200
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT09: TLabel
      Left = 208
      Top = 200
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo10: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Group_Ost_ThmST10: TLabel
      Left = 40
      Top = 216
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT10: TLabel
      Left = 208
      Top = 216
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo11: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Group_Ost_ThmST11: TLabel
      Left = 40
      Top = 232
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT11: TLabel
      Left = 208
      Top = 232
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo12: TLabel
      Left = 8
      Top = 248
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Group_Ost_ThmST12: TLabel
      Left = 40
      Top = 248
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT12: TLabel
      Left = 208
      Top = 248
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo13: TLabel
      Left = 8
      Top = 264
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '13.'
    end
    object Group_Ost_ThmST13: TLabel
      Left = 40
      Top = 264
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT13: TLabel
      Left = 208
      Top = 264
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo14: TLabel
      Left = 8
      Top = 280
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '14.'
    end
    object Group_Ost_ThmST14: TLabel
      Left = 40
      Top = 280
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT14: TLabel
      Left = 208
      Top = 280
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstThmNo15: TLabel
      Left = 8
      Top = 296
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '15.'
    end
    object Group_Ost_ThmST15: TLabel
      Left = 40
      Top = 296
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Group_Ost_ThmDT15: TLabel
      Left = 208
      Top = 296
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Ost_ThermalEvent
  end
  object Group_Ost_OpvEvent: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 11918
    Width = 330
    Height = 320
    Tag = 320
    object Image_Title_Ost_OpvEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_OpvEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = '電圧抑制_高圧'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_Ost_OpvEvent
    object Label_OstOpvHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '開始時間'
      Font.Style = [fsBold]
    end
    object Label_OstOpvHeadTotal: TLabel
      Left = 208
      Top = 38
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '合計発生時間'
      Font.Style = [fsBold]
    end
    object Label_OstOpvNo00: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '00.'
    end
    object Label_Ost_OpvST00: TLabel
      Left = 40
      Top = 56
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT00: TLabel
      Left = 208
      Top = 56
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo01: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_Ost_OpvST01: TLabel
      Left = 40
      Top = 72
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT01: TLabel
      Left = 208
      Top = 72
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo02: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_Ost_OpvST02: TLabel
      Left = 40
      Top = 88
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT02: TLabel
      Left = 208
      Top = 88
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo03: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_Ost_OpvST03: TLabel
      Left = 40
      Top = 104
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT03: TLabel
      Left = 208
      Top = 104
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo04: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_Ost_OpvST04: TLabel
      Left = 40
      Top = 120
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT04: TLabel
      Left = 208
      Top = 120
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo05: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_Ost_OpvST05: TLabel
      Left = 40
      Top = 136
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT05: TLabel
      Left = 208
      Top = 136
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo06: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_Ost_OpvST06: TLabel
      Left = 40
      Top = 152
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT06: TLabel
      Left = 208
      Top = 152
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo07: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_Ost_OpvST07: TLabel
      Left = 40
      Top = 168
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT07: TLabel
      Left = 208
      Top = 168
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo08: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_Ost_OpvST08: TLabel
      Left = 40
      Top = 184
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT08: TLabel
      Left = 208
      Top = 184
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo09: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_Ost_OpvST09: TLabel
      Left = 40
      Top = 200
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT09: TLabel
      Left = 208
      Top = 200
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo10: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_Ost_OpvST10: TLabel
      Left = 40
      Top = 216
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT10: TLabel
      Left = 208
      Top = 216
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo11: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_Ost_OpvST11: TLabel
      Left = 40
      Top = 232
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT11: TLabel
      Left = 208
      Top = 232
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo12: TLabel
      Left = 8
      Top = 248
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_Ost_OpvST12: TLabel
      Left = 40
      Top = 248
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT12: TLabel
      Left = 208
      Top = 248
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo13: TLabel
      Left = 8
      Top = 264
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '13.'
    end
    object Label_Ost_OpvST13: TLabel
      Left = 40
      Top = 264
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT13: TLabel
      Left = 208
      Top = 264
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo14: TLabel
      Left = 8
      Top = 280
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '14.'
    end
    object Label_Ost_OpvST14: TLabel
      Left = 40
      Top = 280
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT14: TLabel
      Left = 208
      Top = 280
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvNo15: TLabel
      Left = 8
      Top = 296
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '15.'
    end
    object Label_Ost_OpvST15: TLabel
      Left = 40
      Top = 296
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvDT15: TLabel
      Left = 208
      Top = 296
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Ost_OpvEvent
  end
  object Group_Ost_VinEvent: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 11918
    Width = 330
    Height = 320
    Tag = 320
    object Image_Title_Ost_VinEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_VinEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = '入力電圧抑制_高圧'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_Ost_VinEvent
    object Label_OstVinHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '開始時間'
      Font.Style = [fsBold]
    end
    object Label_OstVinHeadTotal: TLabel
      Left = 208
      Top = 38
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '合計発生時間'
      Font.Style = [fsBold]
    end
    object Label_OstVinNo00: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '00.'
    end
    object Label_Ost_VinST00: TLabel
      Left = 40
      Top = 56
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT00: TLabel
      Left = 208
      Top = 56
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo01: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_Ost_VinST01: TLabel
      Left = 40
      Top = 72
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT01: TLabel
      Left = 208
      Top = 72
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo02: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_Ost_VinST02: TLabel
      Left = 40
      Top = 88
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT02: TLabel
      Left = 208
      Top = 88
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo03: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_Ost_VinST03: TLabel
      Left = 40
      Top = 104
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT03: TLabel
      Left = 208
      Top = 104
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo04: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_Ost_VinST04: TLabel
      Left = 40
      Top = 120
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT04: TLabel
      Left = 208
      Top = 120
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo05: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_Ost_VinST05: TLabel
      Left = 40
      Top = 136
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT05: TLabel
      Left = 208
      Top = 136
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo06: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_Ost_VinST06: TLabel
      Left = 40
      Top = 152
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT06: TLabel
      Left = 208
      Top = 152
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo07: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_Ost_VinST07: TLabel
      Left = 40
      Top = 168
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT07: TLabel
      Left = 208
      Top = 168
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo08: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_Ost_VinST08: TLabel
      Left = 40
      Top = 184
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT08: TLabel
      Left = 208
      Top = 184
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo09: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_Ost_VinST09: TLabel
      Left = 40
      Top = 200
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT09: TLabel
      Left = 208
      Top = 200
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo10: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_Ost_VinST10: TLabel
      Left = 40
      Top = 216
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT10: TLabel
      Left = 208
      Top = 216
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo11: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_Ost_VinST11: TLabel
      Left = 40
      Top = 232
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT11: TLabel
      Left = 208
      Top = 232
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo12: TLabel
      Left = 8
      Top = 248
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_Ost_VinST12: TLabel
      Left = 40
      Top = 248
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT12: TLabel
      Left = 208
      Top = 248
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo13: TLabel
      Left = 8
      Top = 264
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '13.'
    end
    object Label_Ost_VinST13: TLabel
      Left = 40
      Top = 264
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT13: TLabel
      Left = 208
      Top = 264
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo14: TLabel
      Left = 8
      Top = 280
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '14.'
    end
    object Label_Ost_VinST14: TLabel
      Left = 40
      Top = 280
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT14: TLabel
      Left = 208
      Top = 280
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstVinNo15: TLabel
      Left = 8
      Top = 296
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '15.'
    end
    object Label_Ost_VinST15: TLabel
      Left = 40
      Top = 296
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_VinDT15: TLabel
      Left = 208
      Top = 296
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Ost_VinEvent
  end
  object Group_Ost_OpvloEvent: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 11918
    Width = 330
    Height = 320
    Tag = 320
    object Image_Title_Ost_OpvloEvent: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_OpvloEvent: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = '電圧抑制_低圧'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_Ost_OpvloEvent
    object Label_OstOpvloHeadStart: TLabel
      Left = 40
      Top = 38
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '開始時間'
      Font.Style = [fsBold]
    end
    object Label_OstOpvloHeadTotal: TLabel
      Left = 208
      Top = 38
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '合計発生時間'
      Font.Style = [fsBold]
    end
    object Label_OstOpvloNo00: TLabel
      Left = 8
      Top = 56
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '00.'
    end
    object Label_Ost_OpvloST00: TLabel
      Left = 40
      Top = 56
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT00: TLabel
      Left = 208
      Top = 56
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo01: TLabel
      Left = 8
      Top = 72
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '01.'
    end
    object Label_Ost_OpvloST01: TLabel
      Left = 40
      Top = 72
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT01: TLabel
      Left = 208
      Top = 72
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo02: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '02.'
    end
    object Label_Ost_OpvloST02: TLabel
      Left = 40
      Top = 88
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT02: TLabel
      Left = 208
      Top = 88
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo03: TLabel
      Left = 8
      Top = 104
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '03.'
    end
    object Label_Ost_OpvloST03: TLabel
      Left = 40
      Top = 104
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT03: TLabel
      Left = 208
      Top = 104
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo04: TLabel
      Left = 8
      Top = 120
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '04.'
    end
    object Label_Ost_OpvloST04: TLabel
      Left = 40
      Top = 120
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT04: TLabel
      Left = 208
      Top = 120
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo05: TLabel
      Left = 8
      Top = 136
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '05.'
    end
    object Label_Ost_OpvloST05: TLabel
      Left = 40
      Top = 136
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT05: TLabel
      Left = 208
      Top = 136
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo06: TLabel
      Left = 8
      Top = 152
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '06.'
    end
    object Label_Ost_OpvloST06: TLabel
      Left = 40
      Top = 152
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT06: TLabel
      Left = 208
      Top = 152
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo07: TLabel
      Left = 8
      Top = 168
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '07.'
    end
    object Label_Ost_OpvloST07: TLabel
      Left = 40
      Top = 168
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT07: TLabel
      Left = 208
      Top = 168
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo08: TLabel
      Left = 8
      Top = 184
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '08.'
    end
    object Label_Ost_OpvloST08: TLabel
      Left = 40
      Top = 184
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT08: TLabel
      Left = 208
      Top = 184
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo09: TLabel
      Left = 8
      Top = 200
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '09.'
    end
    object Label_Ost_OpvloST09: TLabel
      Left = 40
      Top = 200
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT09: TLabel
      Left = 208
      Top = 200
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo10: TLabel
      Left = 8
      Top = 216
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '10.'
    end
    object Label_Ost_OpvloST10: TLabel
      Left = 40
      Top = 216
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT10: TLabel
      Left = 208
      Top = 216
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo11: TLabel
      Left = 8
      Top = 232
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '11.'
    end
    object Label_Ost_OpvloST11: TLabel
      Left = 40
      Top = 232
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT11: TLabel
      Left = 208
      Top = 232
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo12: TLabel
      Left = 8
      Top = 248
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '12.'
    end
    object Label_Ost_OpvloST12: TLabel
      Left = 40
      Top = 248
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT12: TLabel
      Left = 208
      Top = 248
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo13: TLabel
      Left = 8
      Top = 264
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '13.'
    end
    object Label_Ost_OpvloST13: TLabel
      Left = 40
      Top = 264
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT13: TLabel
      Left = 208
      Top = 264
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo14: TLabel
      Left = 8
      Top = 280
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '14.'
    end
    object Label_Ost_OpvloST14: TLabel
      Left = 40
      Top = 280
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT14: TLabel
      Left = 208
      Top = 280
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_OstOpvloNo15: TLabel
      Left = 8
      Top = 296
      Width = 28
      Height = 14
      AutoSize = False
      Caption = '15.'
    end
    object Label_Ost_OpvloST15: TLabel
      Left = 40
      Top = 296
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OpvloDT15: TLabel
      Left = 208
      Top = 296
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Ost_OpvloEvent
  end
  object Group_Ost_SetPoint: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 12136
    Width = 330
    Height = 330
    Tag = 330
    object Image_Title_Ost_SetPoint: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_SetPoint: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = '整定值'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_Ost_SetPoint
    object Label_Ost_SysOVR_Cap: TLabel
      Left = 8
      Top = 40
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '系統過電圧 OVR'
    end
    object Label_Ost_SysOVR: TLabel
      Left = 184
      Top = 40
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_SysUVR_Cap: TLabel
      Left = 8
      Top = 60
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '系統不足電圧 UVR'
    end
    object Label_Ost_SysUVR: TLabel
      Left = 184
      Top = 60
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OVRUVRTime_Cap: TLabel
      Left = 8
      Top = 80
      Width = 170
      Height = 16
      AutoSize = False
      Caption = 'OVR•UVR 整定時間'
    end
    object Label_Ost_OVRUVRTime: TLabel
      Left = 184
      Top = 80
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_SysOFR_Cap: TLabel
      Left = 8
      Top = 100
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '系統過週波數 OFR'
    end
    object Label_Ost_SysOFR: TLabel
      Left = 184
      Top = 100
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_SysUFR_Cap: TLabel
      Left = 8
      Top = 120
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '系統不足週波數 UFR'
    end
    object Label_Ost_SysUFR: TLabel
      Left = 184
      Top = 120
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OFRUFRTime_Cap: TLabel
      Left = 8
      Top = 140
      Width = 170
      Height = 16
      AutoSize = False
      Caption = 'OFR•UFR 整定時間'
    end
    object Label_Ost_OFRUFRTime: TLabel
      Left = 184
      Top = 140
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_RecoveryTime_Cap: TLabel
      Left = 8
      Top = 160
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '連系保護-復帰時間'
    end
    object Label_Ost_RecoveryTime: TLabel
      Left = 184
      Top = 160
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_SysVoltDerate2_Cap: TLabel
      Left = 8
      Top = 180
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '系統電圧上昇抑制②'
    end
    object Label_Ost_SysVoltDerate2: TLabel
      Left = 184
      Top = 180
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_SingleOP_Cap: TLabel
      Left = 8
      Top = 200
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '単独運転検出'
    end
    object Label_Ost_SingleOP: TLabel
      Left = 184
      Top = 200
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_OutputDerate_Cap: TLabel
      Left = 8
      Top = 220
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '出力抑制'
    end
    object Label_Ost_OutputDerate: TLabel
      Left = 184
      Top = 220
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_PowDerate_Cap: TLabel
      Left = 8
      Top = 240
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '力率一定抑制'
    end
    object Label_Ost_PowDerate: TLabel
      Left = 184
      Top = 240
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_SysVoltDerate1_Cap: TLabel
      Left = 8
      Top = 260
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '系統電圧上升抑制①'
    end
    object Label_Ost_SysVoltDerate1: TLabel
      Left = 184
      Top = 260
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_PhaseNoEffect_Cap: TLabel
      Left = 8
      Top = 280
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '進相無効電力制御の'
    end
    object Label_Ost_PhaseNoEffect: TLabel
      Left = 184
      Top = 280
      Width = 136
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Ost_PhaseNoEffect_Cap2: TLabel
      Left = 8
      Top = 300
      Width = 170
      Height = 16
      AutoSize = False
      Caption = '運転力率整定値'
    end
    // formrows end Group_Ost_SetPoint
  end
  object Group_Ost_Energy: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 12136
    Width = 330
    Height = 220
    Tag = 220
    object Image_Title_Ost_Energy: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Ost_Energy: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'パワコン'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox_Ost_Input: TGroupBox
      Left = 8
      Top = 34
      Width = 314
      Height = 120
      Caption = '入力'
      // formrows begin GroupBox_Ost_Input
      object Label_Ost_InputHeadV: TLabel
        Left = 60
        Top = 14
        Width = 70
        Height = 16
        AutoSize = False
        Caption = 'V'
        Font.Style = [fsBold]
      end
      object Label_Ost_InputHeadA: TLabel
        Left = 140
        Top = 14
        Width = 70
        Height = 16
        AutoSize = False
        Caption = 'A'
        Font.Style = [fsBold]
      end
      object Label_Ost_InputHeadW: TLabel
        Left = 220
        Top = 14
        Width = 70
        Height = 16
        AutoSize = False
        Caption = 'W'
        Font.Style = [fsBold]
      end
      object Label_Ost_Input1_Cap: TLabel
        Left = 8
        Top = 34
        Width = 48
        Height = 16
        AutoSize = False
        Caption = 'DC1'
      end
      object Label_Ost_Vdc1: TLabel
        Left = 60
        Top = 34
        Width = 76
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Idc1: TLabel
        Left = 140
        Top = 34
        Width = 76
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Pdc1: TLabel
        Left = 220
        Top = 34
        Width = 86
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Input2_Cap: TLabel
        Left = 8
        Top = 54
        Width = 48
        Height = 16
        AutoSize = False
        Caption = 'DC2'
      end
      object Label_Ost_Vdc2: TLabel
        Left = 60
        Top = 54
        Width = 76
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Idc2: TLabel
        Left = 140
        Top = 54
        Width = 76
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Pdc2: TLabel
        Left = 220
        Top = 54
        Width = 86
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Input3_Cap: TLabel
        Left = 8
        Top = 74
        Width = 48
        Height = 16
        AutoSize = False
        Caption = 'DC3'
      end
      object Label_Ost_Vdc3: TLabel
        Left = 60
        Top = 74
        Width = 76
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Idc3: TLabel
        Left = 140
        Top = 74
        Width = 76
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Pdc3: TLabel
        Left = 220
        Top = 74
        Width = 86
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Input4_Cap: TLabel
        Left = 8
        Top = 94
        Width = 48
        Height = 16
        AutoSize = False
        Caption = 'DC4'
      end
      object Label_Ost_Vdc4: TLabel
        Left = 60
        Top = 94
        Width = 76
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Idc4: TLabel
        Left = 140
        Top = 94
        Width = 76
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Pdc4: TLabel
        Left = 220
        Top = 94
        Width = 86
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      // formrows end GroupBox_Ost_Input
    end
    object GroupBox_Ost_Output: TGroupBox
      Left = 8
      Top = 158
      Width = 314
      Height = 56
      Caption = '出力'
      // formrows begin GroupBox_Ost_Output
      object Label_Ost_Vac_Cap: TLabel
        Left = 8
        Top = 14
        Width = 70
        Height = 16
        AutoSize = False
        Caption = 'V'
        Font.Style = [fsBold]
      end
      object Label_Ost_Vac: TLabel
        Left = 8
        Top = 34
        Width = 70
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Iac_Cap: TLabel
        Left = 84
        Top = 14
        Width = 70
        Height = 16
        AutoSize = False
        Caption = 'A'
        Font.Style = [fsBold]
      end
      object Label_Ost_Iac: TLabel
        Left = 84
        Top = 34
        Width = 70
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Pac_Cap: TLabel
        Left = 160
        Top = 14
        Width = 70
        Height = 16
        AutoSize = False
        Caption = 'W'
        Font.Style = [fsBold]
      end
      object Label_Ost_Pac: TLabel
        Left = 160
        Top = 34
        Width = 70
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_Fac_Cap: TLabel
        Left = 236
        Top = 14
        Width = 70
        Height = 16
        AutoSize = False
        Caption = 'Hz'
        Font.Style = [fsBold]
      end
      object Label_Ost_Fac: TLabel
        Left = 236
        Top = 34
        Width = 70
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      // formrows end GroupBox_Ost_Output
    end
    object GroupBox_Ost_Today: TGroupBox
      Left = 8
      Top = 230
      Width = 314
      Height = 56
      Caption = '本日'
      Visible = False
      // formrows begin GroupBox_Ost_Today
      object Label_Ost_EnergyToday_Cap: TLabel
        Left = 8
        Top = 16
        Width = 60
        Height = 16
        AutoSize = False
        Caption = 'kWh'
      end
      object Label_Ost_EnergyToday: TLabel
        Left = 72
        Top = 16
        Width = 230
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_TimeToday_Cap: TLabel
        Left = 8
        Top = 34
        Width = 60
        Height = 16
        AutoSize = False
        Caption = '時間'
      end
      object Label_Ost_TimeToday: TLabel
        Left = 72
        Top = 34
        Width = 230
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      // formrows end GroupBox_Ost_Today
    end
    object GroupBox_Ost_Accumulated: TGroupBox
      Left = 8
      Top = 290
      Width = 314
      Height = 56
      Caption = '累積電力'
      Visible = False
      // formrows begin GroupBox_Ost_Accumulated
      object Label_Ost_EnergyAcc_Cap: TLabel
        Left = 8
        Top = 16
        Width = 60
        Height = 16
        AutoSize = False
        Caption = 'kWh'
      end
      object Label_Ost_EnergyAcc: TLabel
        Left = 72
        Top = 16
        Width = 230
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_Ost_TimeAcc_Cap: TLabel
        Left = 8
        Top = 34
        Width = 60
        Height = 16
        AutoSize = False
        Caption = '時間'
      end
      object Label_Ost_TimeAcc: TLabel
        Left = 72
        Top = 34
        Width = 230
        Height = 16
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      // formrows end GroupBox_Ost_Accumulated
    end
  end
  object Group_CorvanaTest: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 12136
    Width = 300
    Height = 170
    Tag = 170
    object Image_Title_CorvanaTest: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaTest: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'CORVANA'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_CorvanaTest
    object Label_CorvanaType_Cap: TLabel
      Left = 8
      Top = 40
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Type'
    end
    object Label_CorvanaType: TLabel
      Left = 112
      Top = 40
      Width = 208
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaSN_Cap: TLabel
      Left = 8
      Top = 62
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Serial Number'
    end
    object Label_CorvanaSN: TLabel
      Left = 112
      Top = 62
      Width = 208
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaSAP_Cap: TLabel
      Left = 8
      Top = 84
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'SAP Number'
    end
    object Label_CorvanaSAP: TLabel
      Left = 112
      Top = 84
      Width = 208
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaDate_Cap: TLabel
      Left = 8
      Top = 106
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Date'
    end
    object Label_CorvanaDate: TLabel
      Left = 112
      Top = 106
      Width = 208
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaTime_Cap: TLabel
      Left = 8
      Top = 128
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Time'
    end
    object Label_CorvanaTime: TLabel
      Left = 112
      Top = 128
      Width = 208
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_CorvanaTest
  end
  object Group_EnergyClone: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 12354
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_EnergyClone: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_EnergyClone: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Energy Clone'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Btn_ReadEnergy: TButton
      Left = 8
      Top = 40
      Width = 90
      Height = 24
      Caption = 'Read'
      OnClick = Btn_ReadEnergyClick
    end
    object Btn_WriteEnergy: TButton
      Left = 106
      Top = 40
      Width = 90
      Height = 24
      Caption = 'Write'
      Enabled = False
      OnClick = Btn_WriteEnergyClick
    end
    object Label_EnergyDsp: TLabel
      Left = 8
      Top = 76
      Width = 314
      Height = 14
      AutoSize = False
      Caption = ''
    end
  end
  object Group_DryContactTest: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 12354
    Width = 250
    Height = 182
    Tag = 182
    object Image_Title_DryContactTest: TImage
      Left = 0
      Top = 0
      Width = 249
      Height = 30
    end
    object Label_Title_DryContactTest: TLabel
      Left = 6
      Top = 8
      Width = 238
      Height = 14
      AutoSize = False
      Caption = 'Dry Contact Test'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Btn_DryContactTest3PON: TButton
      OnClick = Btn_DryContactTest3PONClick
      Left = 8
      Top = 36
      Width = 100
      Height = 24
      Caption = 'ON'
    end
    object Btn_DryContactTest3POFF: TButton
      OnClick = Btn_DryContactTest3POFFClick
      Left = 116
      Top = 36
      Width = 100
      Height = 24
      Caption = 'OFF'
      Enabled = False
    end
    object Memo_DryContactTestNote: TMemo
      Left = 6
      Top = 64
      Width = 238
      Height = 112
      ReadOnly = True
      Lines.Strings = (
        'For the Australian market only.'
        'ON: once on grid, the inverter gives'
        'a signal on the dry contact for an'
        'audible or visual device.'
        'After OFF the country may return to'
        'its default: choose the country again.')
    end
  end
  object Group_AustraliaSet: TPanel
    Parent = Scroll_Page1
    Left = 604
    Top = 12354
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_AustraliaSet: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_AustraliaSet: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'AU/NZ Setting'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_DRM_Name: TLabel
      Left = 6
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DRM'
    end
    object Label_DRM: TLabel
      Left = 158
      Top = 40
      Width = 92
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object GroupBox_AustraliaUac2: TGroupBox
      Left = 6
      Top = 64
      Width = 318
      Height = 86
      Caption = 'Uac Protection 2'
      object Label_UHighOff2_Name: TLabel
        Left = 6
        Top = 18
        Width = 150
        Height = 14
        AutoSize = False
        Caption = 'U High Off:'
      end
      object Label_UHighOff2: TLabel
        Left = 158
        Top = 18
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_UHighOff2: TEdit
        Left = 252
        Top = 15
        Width = 60
        Height = 21
        Hint = 'Max: 276V'
        ShowHint = True
        OnKeyDown = Edit_UHighOff2KeyDown
      end
      object Label_UHighOffTime2_Name: TLabel
        Left = 6
        Top = 40
        Width = 150
        Height = 14
        AutoSize = False
        Caption = 'U High Off Time:'
      end
      object Label_UHighOffTime2: TLabel
        Left = 158
        Top = 40
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_UHighOffTime2: TEdit
        Left = 252
        Top = 37
        Width = 60
        Height = 21
        Hint = 'Max: 5 sec'
        ShowHint = True
        OnKeyDown = Edit_UHighOffTime2KeyDown
      end
      object Label_UHighOn2_Name: TLabel
        Left = 6
        Top = 62
        Width = 150
        Height = 14
        AutoSize = False
        Caption = 'U High On:'
      end
      object Label_UHighOn2: TLabel
        Left = 158
        Top = 62
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_UHighOn2: TEdit
        Left = 252
        Top = 59
        Width = 60
        Height = 21
        Hint = 'Max: 276V'
        ShowHint = True
        OnKeyDown = Edit_UHighOn2KeyDown
      end
    end
    object GroupBox_AustraliaPofU: TGroupBox
      Left = 6
      Top = 158
      Width = 318
      Height = 64
      Caption = 'P of U'
      object Label_PuStartVolt_Name: TLabel
        Left = 6
        Top = 18
        Width = 150
        Height = 14
        AutoSize = False
        Caption = 'Start Voltage:'
      end
      object Label_PuStartVolt: TLabel
        Left = 158
        Top = 18
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_PuStartVolt: TEdit
        Left = 252
        Top = 15
        Width = 60
        Height = 21
        Hint = 'Max: 276V'
        ShowHint = True
        OnKeyDown = Edit_PuStartVoltKeyDown
      end
      object Label_PuStopVolt_Name: TLabel
        Left = 6
        Top = 40
        Width = 150
        Height = 14
        AutoSize = False
        Caption = 'Stop Voltage:'
      end
      object Label_PuStopVolt: TLabel
        Left = 158
        Top = 40
        Width = 92
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_PuStopVolt: TEdit
        Left = 252
        Top = 37
        Width = 60
        Height = 21
        Hint = 'Max: 276V'
        ShowHint = True
        OnKeyDown = Edit_PuStopVoltKeyDown
      end
    end
  end
  object Group_Q8NSetting: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 12612
    Width = 330
    Height = 180
    Tag = 180
    object Image_Title_Q8NSetting: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Q8NSetting: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Q8N Setting'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox_EUParallel: TGroupBox
      Left = 6
      Top = 36
      Width = 156
      Height = 42
      Caption = 'Parallel Mode'
      object Radio_EUParallelON: TRadioButton
        Left = 8
        Top = 18
        Width = 50
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_EUParallelONMouseDown
      end
      object Radio_EUParallelOFF: TRadioButton
        Left = 70
        Top = 18
        Width = 50
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_EUParallelOFFMouseDown
      end
    end
    object GroupBox_EUEff: TGroupBox
      Left = 168
      Top = 36
      Width = 156
      Height = 42
      Caption = 'Efficiency Mode'
      object Radio_EUEffON: TRadioButton
        Left = 8
        Top = 18
        Width = 50
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_EUEffONMouseDown
      end
      object Radio_EUEffOFF: TRadioButton
        Left = 70
        Top = 18
        Width = 50
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_EUEffOFFMouseDown
      end
    end
    object GroupBox_AFCI: TGroupBox
      Left = 6
      Top = 84
      Width = 318
      Height = 44
      Caption = 'Arc Fault'
      object Radio_AFCION: TRadioButton
        Left = 8
        Top = 18
        Width = 50
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_AFCIONMouseDown
      end
      object Radio_AFCIOFF: TRadioButton
        Left = 60
        Top = 18
        Width = 50
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_AFCIOFFMouseDown
      end
      object Label_AFCICount_Cap: TLabel
        Left = 116
        Top = 20
        Width = 40
        Height = 14
        AutoSize = False
        Caption = 'Count'
      end
      object Label_AFCICount: TLabel
        Left = 158
        Top = 20
        Width = 60
        Height = 14
        AutoSize = False
        Caption = '??'
        Font.Color = clBlue
      end
      object Label_AFCIREV: TLabel
        Left = 222
        Top = 20
        Width = 90
        Height = 14
        AutoSize = False
        Caption = 'REV:'
        Font.Color = clBlue
      end
    end
    // formrows begin Group_Q8NSetting
    object Label_EUShadowMode_Cap: TLabel
      Left = 8
      Top = 136
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Shadow Mode'
    end
    object Label_EUShadowMode: TLabel
      Left = 122
      Top = 136
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EUShadowInterval_Cap: TLabel
      Left = 8
      Top = 156
      Width = 110
      Height = 14
      AutoSize = False
      Caption = 'Intervals(min)'
    end
    object Label_EUShadowInterval: TLabel
      Left = 122
      Top = 156
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Q8NSetting
    object Combo_EUShadowMode: TComboBox
      Left = 246
      Top = 133
      Width = 78
      Height = 19
      Style = csDropDown
      Items.Strings = (
        'Disable'
        'Morning'
        'Noon'
        'Evening'
        'All day')
      OnChange = Combo_EUShadowModeChange
    end
    object Edit_EUShadowInterval: TEdit
      Left = 246
      Top = 154
      Width = 78
      Height = 18
      OnKeyDown = Edit_EUShadowIntervalKeyDown
    end
  end
  object Group_OnSiteRepair: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 12612
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_OnSiteRepair: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_OnSiteRepair: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'On-Site Repair'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Btn_OnSiteRepair: TButton
      Left = 236
      Top = 40
      Width = 86
      Height = 24
      Caption = 'RUN'
      OnClick = Btn_OnSiteRepairClick
    end
  end
  object Group_RPR_OVGR: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 12612
    Width = 330
    Height = 398
    Tag = 398
    object Image_Title_RPR_OVGR: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_PRP_OVGR: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'PRP/OVGR'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox42: TGroupBox
      Left = 6
      Top = 32
      Width = 318
      Height = 178
      Caption = '外部誘因1（D/I V1 to K5）'
      object Label_RPR1Status_Name: TLabel
        Left = 8
        Top = 20
        Width = 104
        Height = 14
        AutoSize = False
        Caption = '状態 ロック'
      end
      object Label_RPR1Status: TLabel
        Left = 116
        Top = 20
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Btn_RPR1TrigUnlock: TButton
        Left = 236
        Top = 16
        Width = 70
        Height = 22
        Caption = '解除'
        OnClick = Btn_RPR1TrigUnlockClick
      end
      object Label_RPR1CountdownTime_Name: TLabel
        Left = 8
        Top = 44
        Width = 104
        Height = 14
        AutoSize = False
        Caption = 'カウントダウン'
      end
      object Label_RPR1CountdownTime: TLabel
        Left = 116
        Top = 44
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_RPR1ReconnectTime_Name: TLabel
        Left = 8
        Top = 68
        Width = 104
        Height = 14
        AutoSize = False
        Caption = '再接続時間'
      end
      object Label_RPR1ReconnectTime: TLabel
        Left = 116
        Top = 68
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_RPR1ReconnectTime: TEdit
        OnKeyDown = Edit_RPR1ReconnectTimeKeyDown
        Left = 236
        Top = 64
        Width = 70
        Height = 20
      end
      object Radio_RPR1Enabled: TRadioButton
        Left = 8
        Top = 92
        Width = 90
        Height = 17
        Caption = '有効'
        OnClick = Radio_RPR1EnabledClick
      end
      object Radio_RPR1Disabled: TRadioButton
        Left = 116
        Top = 92
        Width = 90
        Height = 17
        Caption = '無効'
        OnClick = Radio_RPR1DisabledClick
      end
      object GroupBox43: TGroupBox
        Left = 4
        Top = 114
        Width = 152
        Height = 58
        Caption = 'モード'
        object Radio_RPR1NormalOpen: TRadioButton
          Left = 6
          Top = 16
          Width = 140
          Height = 17
          Caption = 'ノーマルオープン'
          OnClick = Radio_RPR1NormalOpenClick
        end
        object Radio_RPR1NormalClose: TRadioButton
          Left = 6
          Top = 36
          Width = 140
          Height = 17
          Caption = 'クローズ'
          OnClick = Radio_RPR1NormalCloseClick
        end
      end
      object GroupBox44: TGroupBox
        Left = 162
        Top = 114
        Width = 152
        Height = 58
        Caption = '再接続タイプ'
        object Radio_RPR1ReconnectAuto: TRadioButton
          Left = 6
          Top = 16
          Width = 140
          Height = 17
          Caption = 'オート'
          OnClick = Radio_RPR1ReconnectAutoClick
        end
        object Radio_RPR1ReconnectManual: TRadioButton
          Left = 6
          Top = 36
          Width = 140
          Height = 17
          Caption = '手動'
          OnClick = Radio_RPR1ReconnectManualClick
        end
      end
    end
    object GroupBox45: TGroupBox
      Left = 6
      Top = 214
      Width = 318
      Height = 178
      Caption = '外部誘因2（D/I V1 to K6）'
      object Label_RPR2Status_Name: TLabel
        Left = 8
        Top = 20
        Width = 104
        Height = 14
        AutoSize = False
        Caption = '状態 ロック'
      end
      object Label_RPR2Status: TLabel
        Left = 116
        Top = 20
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Btn_RPR2TrigUnlock: TButton
        Left = 236
        Top = 16
        Width = 70
        Height = 22
        Caption = '解除'
        OnClick = Btn_RPR2TrigUnlockClick
      end
      object Label_RPR2CountdownTime_Name: TLabel
        Left = 8
        Top = 44
        Width = 104
        Height = 14
        AutoSize = False
        Caption = 'カウントダウン'
      end
      object Label_RPR2CountdownTime: TLabel
        Left = 116
        Top = 44
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Label_RPR2ReconnectTime_Name: TLabel
        Left = 8
        Top = 68
        Width = 104
        Height = 14
        AutoSize = False
        Caption = '再接続時間'
      end
      object Label_RPR2ReconnectTime: TLabel
        Left = 116
        Top = 68
        Width = 100
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_RPR2ReconnectTime: TEdit
        OnKeyDown = Edit_RPR2ReconnectTimeKeyDown
        Left = 236
        Top = 64
        Width = 70
        Height = 20
      end
      object Radio_RPR2Enabled: TRadioButton
        Left = 8
        Top = 92
        Width = 90
        Height = 17
        Caption = '有効'
        OnClick = Radio_RPR2EnabledClick
      end
      object Radio_RPR2Disabled: TRadioButton
        Left = 116
        Top = 92
        Width = 90
        Height = 17
        Caption = '無効'
        OnClick = Radio_RPR2DisabledClick
      end
      object GroupBox46: TGroupBox
        Left = 4
        Top = 114
        Width = 152
        Height = 58
        Caption = 'モード'
        object Radio_RPR2NormalOpen: TRadioButton
          Left = 6
          Top = 16
          Width = 140
          Height = 17
          Caption = 'ノーマルオープン'
          OnClick = Radio_RPR2NormalOpenClick
        end
        object Radio_RPR2NormalClose: TRadioButton
          Left = 6
          Top = 36
          Width = 140
          Height = 17
          Caption = 'クローズ'
          OnClick = Radio_RPR2NormalCloseClick
        end
      end
      object GroupBox47: TGroupBox
        Left = 162
        Top = 114
        Width = 152
        Height = 58
        Caption = '再接続タイプ'
        object Radio_RPR2ReconnectAuto: TRadioButton
          Left = 6
          Top = 16
          Width = 140
          Height = 17
          Caption = 'オート'
          OnClick = Radio_RPR2ReconnectAutoClick
        end
        object Radio_RPR2ReconnectManual: TRadioButton
          Left = 6
          Top = 36
          Width = 140
          Height = 17
          Caption = '手動'
          OnClick = Radio_RPR2ReconnectManualClick
        end
      end
    end
  end
  object Group_DcRelayAccTimes: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 12830
    Width = 330
    Height = 110
    Tag = 110
    object Image_Title_DcRelayAccTimes: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_DcRelayAccTimes: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'DC Relay Accumulate Times'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_DcRelayAccTimes
    object Label_DCRelayTimesCapP1: TLabel
      Left = 8
      Top = 34
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'P1 Times'
    end
    object Label_DCRelayTimesP1: TLabel
      Left = 102
      Top = 34
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_DCRelayTimesCapN1: TLabel
      Left = 8
      Top = 51
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'N1 Times'
    end
    object Label_DCRelayTimesN1: TLabel
      Left = 102
      Top = 51
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_DCRelayTimesCapP2: TLabel
      Left = 8
      Top = 68
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'P2 Times'
    end
    object Label_DCRelayTimesP2: TLabel
      Left = 102
      Top = 68
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_DCRelayTimesCapN2: TLabel
      Left = 8
      Top = 85
      Width = 90
      Height = 14
      AutoSize = False
      Caption = 'N2 Times'
    end
    object Label_DCRelayTimesN2: TLabel
      Left = 102
      Top = 85
      Width = 120
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_DcRelayAccTimes
  end
  object Group_BT_Module1: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 12830
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_BT_Module1: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_BT_Module1: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'BT Module 1'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_BT_Module1
    object Label_BTM1_Status_Cap: TLabel
      Left = 8
      Top = 36
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Status'
    end
    object Label_BTM1_Status: TLabel
      Left = 162
      Top = 36
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_Alarm_Cap: TLabel
      Left = 8
      Top = 52
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Alarm'
    end
    object Label_BTM1_Alarm: TLabel
      Left = 162
      Top = 52
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_Error_Cap: TLabel
      Left = 8
      Top = 68
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Error'
    end
    object Label_BTM1_Error: TLabel
      Left = 162
      Top = 68
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_SOC_Cap: TLabel
      Left = 8
      Top = 84
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'SOC'
    end
    object Label_BTM1_SOC: TLabel
      Left = 162
      Top = 84
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_SOH_Cap: TLabel
      Left = 8
      Top = 100
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'SOH'
    end
    object Label_BTM1_SOH: TLabel
      Left = 162
      Top = 100
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_MaxVolt_Cap: TLabel
      Left = 8
      Top = 116
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Max Cell Volt'
    end
    object Label_BTM1_MaxVolt: TLabel
      Left = 162
      Top = 116
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_MinVolt_Cap: TLabel
      Left = 8
      Top = 132
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Min Cell Volt'
    end
    object Label_BTM1_MinVolt: TLabel
      Left = 162
      Top = 132
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_Current_Cap: TLabel
      Left = 8
      Top = 148
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_BTM1_Current: TLabel
      Left = 162
      Top = 148
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_MaxT_Cap: TLabel
      Left = 8
      Top = 164
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Max Temp.'
    end
    object Label_BTM1_MaxT: TLabel
      Left = 162
      Top = 164
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_MinT_Cap: TLabel
      Left = 8
      Top = 180
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Min Temp.'
    end
    object Label_BTM1_MinT: TLabel
      Left = 162
      Top = 180
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_InputCap_Cap: TLabel
      Left = 8
      Top = 196
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Input Capacity'
    end
    object Label_BTM1_InputCap: TLabel
      Left = 162
      Top = 196
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_OutputCap_Cap: TLabel
      Left = 8
      Top = 212
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Output Capacity'
    end
    object Label_BTM1_OutputCap: TLabel
      Left = 162
      Top = 212
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM1_SN_Cap: TLabel
      Left = 8
      Top = 228
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Serial No.'
    end
    object Label_BTM1_SN: TLabel
      Left = 162
      Top = 228
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_BT_Module1
  end
  object Group_BT_Module2: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 12830
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_BT_Module2: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_BT_Module2: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'BT Module 2'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_BT_Module2
    object Label_BTM2_Status_Cap: TLabel
      Left = 8
      Top = 36
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Status'
    end
    object Label_BTM2_Status: TLabel
      Left = 162
      Top = 36
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_Alarm_Cap: TLabel
      Left = 8
      Top = 52
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Alarm'
    end
    object Label_BTM2_Alarm: TLabel
      Left = 162
      Top = 52
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_Error_Cap: TLabel
      Left = 8
      Top = 68
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Error'
    end
    object Label_BTM2_Error: TLabel
      Left = 162
      Top = 68
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_SOC_Cap: TLabel
      Left = 8
      Top = 84
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'SOC'
    end
    object Label_BTM2_SOC: TLabel
      Left = 162
      Top = 84
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_SOH_Cap: TLabel
      Left = 8
      Top = 100
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'SOH'
    end
    object Label_BTM2_SOH: TLabel
      Left = 162
      Top = 100
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_MaxVolt_Cap: TLabel
      Left = 8
      Top = 116
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Max Cell Volt'
    end
    object Label_BTM2_MaxVolt: TLabel
      Left = 162
      Top = 116
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_MinVolt_Cap: TLabel
      Left = 8
      Top = 132
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Min Cell Volt'
    end
    object Label_BTM2_MinVolt: TLabel
      Left = 162
      Top = 132
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_Current_Cap: TLabel
      Left = 8
      Top = 148
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_BTM2_Current: TLabel
      Left = 162
      Top = 148
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_MaxT_Cap: TLabel
      Left = 8
      Top = 164
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Max Temp.'
    end
    object Label_BTM2_MaxT: TLabel
      Left = 162
      Top = 164
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_MinT_Cap: TLabel
      Left = 8
      Top = 180
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Min Temp.'
    end
    object Label_BTM2_MinT: TLabel
      Left = 162
      Top = 180
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_InputCap_Cap: TLabel
      Left = 8
      Top = 196
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Input Capacity'
    end
    object Label_BTM2_InputCap: TLabel
      Left = 162
      Top = 196
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_OutputCap_Cap: TLabel
      Left = 8
      Top = 212
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Output Capacity'
    end
    object Label_BTM2_OutputCap: TLabel
      Left = 162
      Top = 212
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTM2_SN_Cap: TLabel
      Left = 8
      Top = 228
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Serial No.'
    end
    object Label_BTM2_SN: TLabel
      Left = 162
      Top = 228
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_BT_Module2
  end
  object Group_JapanSet3P: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 13088
    Width = 330
    Height = 150
    Tag = 150
    object Image_Title_JapanSet3P: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanSet3P: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Japan Set'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_JapanSet3P
    object Label_JapanSet3P_COMM_Cap: TLabel
      Left = 8
      Top = 40
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'COMM'
    end
    object Label_Version_COMM: TLabel
      Left = 112
      Top = 40
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Date_COMM: TLabel
      Left = 216
      Top = 40
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanSet3P_DSP_Cap: TLabel
      Left = 8
      Top = 60
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'DSP'
    end
    object Label_Version_DSP: TLabel
      Left = 112
      Top = 60
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Date_DSP: TLabel
      Left = 216
      Top = 60
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanSet3P_RED_Cap: TLabel
      Left = 8
      Top = 80
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'RED'
    end
    object Label_Version_RED: TLabel
      Left = 112
      Top = 80
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Date_RED: TLabel
      Left = 216
      Top = 80
      Width = 100
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanSet3P_SN_Cap: TLabel
      Left = 8
      Top = 100
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Serial Number'
    end
    object Label_InvSN3: TLabel
      Left = 112
      Top = 100
      Width = 204
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanSet3P_MN_Cap: TLabel
      Left = 8
      Top = 120
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Model Name'
    end
    object Label_Japan3P_ModelName: TLabel
      Left = 112
      Top = 120
      Width = 204
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    // formrows end Group_JapanSet3P
  end
  object Group_UserSetJapan3P: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 15420
    Width = 560
    Height = 582
    Tag = 582
    object Image_Title_UserSetJapan3P: TImage
      Left = 0
      Top = 0
      Width = 559
      Height = 30
    end
    object Label_Title_UserSetJapan3P: TLabel
      Left = 6
      Top = 8
      Width = 548
      Height = 14
      AutoSize = False
      Caption = 'User Setting (Japan)'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox_Japan3P_Country: TGroupBox
      Left = 8
      Top = 36
      Width = 130
      Height = 42
      Caption = '国設定'
      object Radio_Japan3P_Country50Hz: TRadioButton
        OnMouseDown = Radio_Japan3P_Country50HzMouseDown
        Left = 6
        Top = 18
        Width = 56
        Height = 17
        Caption = '50Hz'
      end
      object Radio_Japan3P_Country60Hz: TRadioButton
        OnMouseDown = Radio_Japan3P_Country60HzMouseDown
        Left = 64
        Top = 18
        Width = 56
        Height = 17
        Caption = '60Hz'
      end
    end
    object GroupBox_Japan3P_Insulation: TGroupBox
      Left = 144
      Top = 36
      Width = 130
      Height = 42
      Caption = '絶縁設定'
      object Radio_Japan3P_InsulationON: TRadioButton
        OnMouseDown = Radio_Japan3P_InsulationONMouseDown
        Left = 6
        Top = 18
        Width = 56
        Height = 17
        Caption = 'ON'
      end
      object Radio_Japan3P_InsulationOFF: TRadioButton
        OnMouseDown = Radio_Japan3P_InsulationOFFMouseDown
        Left = 64
        Top = 18
        Width = 56
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_Japan3P_GroundCurrent: TGroupBox
      Left = 280
      Top = 36
      Width = 180
      Height = 42
      Caption = '漏れ電流の検出設定'
      object Radio_Japan3P_GroundCurrentON: TRadioButton
        OnMouseDown = Radio_Japan3P_GroundCurrentONMouseDown
        Left = 6
        Top = 18
        Width = 56
        Height = 17
        Caption = 'ON'
      end
      object Radio_Japan3P_GroundCurrentOFF: TRadioButton
        OnMouseDown = Radio_Japan3P_GroundCurrentOFFMouseDown
        Left = 64
        Top = 18
        Width = 56
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_Japan3P_Remote: TGroupBox
      Left = 8
      Top = 82
      Width = 130
      Height = 42
      Caption = '連系/自立モード'
      object Radio_Japan3P_RemoteON: TRadioButton
        OnMouseDown = Radio_Japan3P_RemoteONMouseDown
        Left = 6
        Top = 18
        Width = 56
        Height = 17
        Caption = 'ON'
      end
      object Radio_Japan3P_RemoteOFF: TRadioButton
        OnMouseDown = Radio_Japan3P_RemoteOFFMouseDown
        Left = 64
        Top = 18
        Width = 56
        Height = 17
        Caption = 'OFF'
      end
    end
    object GroupBox_Japan3P_GridLock: TGroupBox
      Left = 144
      Top = 82
      Width = 236
      Height = 42
      Caption = '自動(OFF)/手動(ON)復帰設定'
      object Radio_Japan3P_GridLockON: TRadioButton
        OnMouseDown = Radio_Japan3P_GridLockONMouseDown
        Left = 6
        Top = 18
        Width = 56
        Height = 17
        Caption = 'ON'
      end
      object Radio_Japan3P_GridLockOFF: TRadioButton
        OnMouseDown = Radio_Japan3P_GridLockOFFMouseDown
        Left = 64
        Top = 18
        Width = 56
        Height = 17
        Caption = 'OFF'
      end
      object Btn_Japan3P_GridUnlock: TButton
        OnClick = Btn_GridUnlockClick
        Left = 130
        Top = 14
        Width = 96
        Height = 24
        Caption = 'Grid unlock'
      end
    end
    object Combo_Japan3P_RunST_Mode: TComboBox
      OnChange = Combo_Japan3P_RunST_ModeChange
      Left = 446
      Top = 152
      Width = 104
      Height = 20
      Style = csDropDownList
      Items.Strings = ('OFF' '能動方式' '受動方式' '能動方式&&受動方式')
    end
    object Combo_Japan3P_ActivePowerMode: TComboBox
      OnChange = Combo_Japan3P_ActivePowerModeChange
      Left = 446
      Top = 372
      Width = 104
      Height = 20
      Style = csDropDown
      Items.Strings = ('Disable' 'Enable')
    end
    object Combo_Japan3P_VoltageSuppressionMode: TComboBox
      OnChange = Combo_Japan3P_VoltageSuppressionModeChange
      Left = 446
      Top = 438
      Width = 104
      Height = 20
      Style = csDropDown
      Items.Strings = ('OFF' '力率一定制御' '系統電圧上昇抑制')
    end
    // formrows begin Group_UserSetJapan3P
    object Label_Japan3P_InvID_Name: TLabel
      Left = 6
      Top = 132
      Width = 300
      Height = 16
      AutoSize = False
      Caption = 'ID番号'
    end
    object Label_Japan3P_InvID: TLabel
      Left = 310
      Top = 132
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_InvID: TEdit
      Left = 446
      Top = 132
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_InvIDKeyDown
    end
    object Label_Japan3P_RunST_Mode_Name: TLabel
      Left = 6
      Top = 154
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '単独運転検出機能(能動方式と受動方式)'
    end
    object Label_Japan3P_RunST_Mode: TLabel
      Left = 310
      Top = 154
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Japan3P_UHighOff_Name: TLabel
      Left = 6
      Top = 176
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '系統過電圧OVR'
    end
    object Label_Japan3P_UHighOff: TLabel
      Left = 310
      Top = 176
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_UHighOff: TEdit
      Left = 446
      Top = 176
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_UHighOffKeyDown
    end
    object Label_Japan3P_UHighOffTime_Name: TLabel
      Left = 6
      Top = 198
      Width = 300
      Height = 16
      AutoSize = False
      Caption = 'OVR整定時間'
    end
    object Label_Japan3P_UHighOffTime: TLabel
      Left = 310
      Top = 198
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_UHighOffTime: TEdit
      Left = 446
      Top = 198
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_UHighOffTimeKeyDown
    end
    object Label_Japan3P_ULowOff_Name: TLabel
      Left = 6
      Top = 220
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '系統不足電圧UVR'
    end
    object Label_Japan3P_ULowOff: TLabel
      Left = 310
      Top = 220
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ULowOff: TEdit
      Left = 446
      Top = 220
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_ULowOffKeyDown
    end
    object Label_Japan3P_ULowOffTime_Name: TLabel
      Left = 6
      Top = 242
      Width = 300
      Height = 16
      AutoSize = False
      Caption = 'UVR整定時間'
    end
    object Label_Japan3P_ULowOffTime: TLabel
      Left = 310
      Top = 242
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ULowOffTime: TEdit
      Left = 446
      Top = 242
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_ULowOffTimeKeyDown
    end
    object Label_Japan3P_FHighOff_Name: TLabel
      Left = 6
      Top = 264
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '系統過周波数OFR'
    end
    object Label_Japan3P_FHighOff: TLabel
      Left = 310
      Top = 264
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_FHighOff: TEdit
      Left = 446
      Top = 264
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_FHighOffKeyDown
    end
    object Label_Japan3P_FHighOffTime_Name: TLabel
      Left = 6
      Top = 286
      Width = 300
      Height = 16
      AutoSize = False
      Caption = 'OFR整定時間'
    end
    object Label_Japan3P_FHighOffTime: TLabel
      Left = 310
      Top = 286
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_FHighOffTime: TEdit
      Left = 446
      Top = 286
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_FHighOffTimeKeyDown
    end
    object Label_Japan3P_FLowOff_Name: TLabel
      Left = 6
      Top = 308
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '系統不足周波数UFR'
    end
    object Label_Japan3P_FLowOff: TLabel
      Left = 310
      Top = 308
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_FLowOff: TEdit
      Left = 446
      Top = 308
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_FLowOffKeyDown
    end
    object Label_Japan3P_FLowOffTime_Name: TLabel
      Left = 6
      Top = 330
      Width = 300
      Height = 16
      AutoSize = False
      Caption = 'UFR整定時間'
    end
    object Label_Japan3P_FLowOffTime: TLabel
      Left = 310
      Top = 330
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_FLowOffTime: TEdit
      Left = 446
      Top = 330
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_FLowOffTimeKeyDown
    end
    object Label_Japan3P_ReclosureTime_Name: TLabel
      Left = 6
      Top = 352
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '連系保護リレー復帰時間'
    end
    object Label_Japan3P_ReclosureTime: TLabel
      Left = 310
      Top = 352
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ReclosureTime: TEdit
      Left = 446
      Top = 352
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_ReclosureTimeKeyDown
    end
    object Label_Japan3P_ActivePowerMode_Name: TLabel
      Left = 6
      Top = 374
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '出力制御機能'
    end
    object Label_Japan3P_ActivePowerMode: TLabel
      Left = 310
      Top = 374
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Japan3P_PowerManage_Name: TLabel
      Left = 6
      Top = 396
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '出力制御の調整'
    end
    object Label_Japan3P_PowerManage: TLabel
      Left = 310
      Top = 396
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_PowerManage: TEdit
      Left = 446
      Top = 396
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_PowerManageKeyDown
    end
    object Label_Japan3P_PowerManageTime_Name: TLabel
      Left = 6
      Top = 418
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '出力制御の時間'
    end
    object Label_Japan3P_PowerManageTime: TLabel
      Left = 310
      Top = 418
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_PowerManageTime: TEdit
      Left = 446
      Top = 418
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_PowerManageTimeKeyDown
    end
    object Label_Japan3P_VoltageSuppressionMode_Name: TLabel
      Left = 6
      Top = 440
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '無效電力制御方式選択設定(系統電圧上昇抑制)'
    end
    object Label_Japan3P_VoltageSuppressionMode: TLabel
      Left = 310
      Top = 440
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Japan3P_ReactiveStartVoltage_Name: TLabel
      Left = 6
      Top = 462
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '無效電力注入開始電圧'
    end
    object Label_Japan3P_ReactiveStartVoltage: TLabel
      Left = 310
      Top = 462
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ReactiveStartVoltage: TEdit
      Left = 446
      Top = 462
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_ReactiveStartVoltageKeyDown
    end
    object Label_Japan3P_ReactivePF_Name: TLabel
      Left = 6
      Top = 484
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '進相無效電力制御の運転力率'
    end
    object Label_Japan3P_ReactivePF: TLabel
      Left = 310
      Top = 484
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ReactivePF: TEdit
      Left = 446
      Top = 484
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_ReactivePFKeyDown
    end
    object Label_Japan3P_ReactiveSuppressVoltage_Name: TLabel
      Left = 6
      Top = 506
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '系統電圧上昇抑制'
    end
    object Label_Japan3P_ReactiveSuppressVoltage: TLabel
      Left = 310
      Top = 506
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_ReactiveSuppressVoltage: TEdit
      Left = 446
      Top = 506
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_ReactiveSuppressVoltageKeyDown
    end
    object Label_Japan3P_SuppressLevel_Name: TLabel
      Left = 6
      Top = 528
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '出力抑制レベル'
    end
    object Label_Japan3P_SuppressLevel: TLabel
      Left = 310
      Top = 528
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_SuppressLevel: TEdit
      Left = 446
      Top = 528
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_SuppressLevelKeyDown
    end
    object Label_Japan3P_PowerSuppress_Name: TLabel
      Left = 6
      Top = 550
      Width = 300
      Height = 16
      AutoSize = False
      Caption = '力率一定制御整定值'
    end
    object Label_Japan3P_PowerSuppress: TLabel
      Left = 310
      Top = 550
      Width = 130
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Edit_Japan3P_PowerSuppress: TEdit
      Left = 446
      Top = 550
      Width = 104
      Height = 20
      OnKeyDown = Edit_Japan3P_PowerSuppressKeyDown
    end
    // formrows end Group_UserSetJapan3P
  end
  object Group_Kz60Info: TPanel
    Parent = Scroll_Page1
    Left = 764
    Top = 13088
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_Kz60Info: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Kz60Info: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'KZ6.0'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_Kz60Info
    object Label_KZ60_SN_Cap: TLabel
      Left = 8
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Serial No.'
    end
    object Label_KZ60_SN: TLabel
      Left = 162
      Top = 40
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_KZ60_FwVersion_Cap: TLabel
      Left = 8
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'FW Version'
    end
    object Label_KZ60_FwVersion: TLabel
      Left = 162
      Top = 56
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_KZ60_FwDate_Cap: TLabel
      Left = 8
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'FW Date'
    end
    object Label_KZ60_FwDate: TLabel
      Left = 162
      Top = 72
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_KZ60_WarnFlags_Cap: TLabel
      Left = 8
      Top = 88
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Warning Flags'
    end
    object Label_KZ60_WarnFlags: TLabel
      Left = 162
      Top = 88
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_KZ60_AlarmFlags_Cap: TLabel
      Left = 8
      Top = 104
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Alarm Flags'
    end
    object Label_KZ60_AlarmFlags: TLabel
      Left = 162
      Top = 104
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_KZ60_ErrorFlags_Cap: TLabel
      Left = 8
      Top = 120
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Error Flags'
    end
    object Label_KZ60_ErrorFlags: TLabel
      Left = 162
      Top = 120
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_KZ60_SOC_Cap: TLabel
      Left = 8
      Top = 136
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'SOC'
    end
    object Label_KZ60_SOC: TLabel
      Left = 162
      Top = 136
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_KZ60_SOH_Cap: TLabel
      Left = 8
      Top = 152
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'SOH'
    end
    object Label_KZ60_SOH: TLabel
      Left = 162
      Top = 152
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_KZ60_TotalVolt_Cap: TLabel
      Left = 8
      Top = 168
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Total Volt'
    end
    object Label_KZ60_TotalVolt: TLabel
      Left = 162
      Top = 168
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_KZ60_MaxCellVolt_Cap: TLabel
      Left = 8
      Top = 184
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Max Cell Volt'
    end
    object Label_KZ60_MaxCellVolt: TLabel
      Left = 162
      Top = 184
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_KZ60_MinCellVolt_Cap: TLabel
      Left = 8
      Top = 200
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Min Cell Volt'
    end
    object Label_KZ60_MinCellVolt: TLabel
      Left = 162
      Top = 200
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Kz60Info
  end
  object Group_MasterDCB: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 13796
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_MasterDCB: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_MasterDCB: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Master DCB'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_MasterDCB
    object Label_MasterDCB_BarcodeLabel_Cap: TLabel
      Left = 8
      Top = 36
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Barcode'
    end
    object Label_MasterDCB_BarcodeLabel: TLabel
      Left = 162
      Top = 36
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_WarnFlags_Cap: TLabel
      Left = 8
      Top = 52
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Warning Flags'
    end
    object Label_MasterDCB_WarnFlags: TLabel
      Left = 162
      Top = 52
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_AlarmFlags_Cap: TLabel
      Left = 8
      Top = 68
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Alarm Flags'
    end
    object Label_MasterDCB_AlarmFlags: TLabel
      Left = 162
      Top = 68
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_ErrorFlags_Cap: TLabel
      Left = 8
      Top = 84
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Error Flags'
    end
    object Label_MasterDCB_ErrorFlags: TLabel
      Left = 162
      Top = 84
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_SOC_Cap: TLabel
      Left = 8
      Top = 100
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'SOC'
    end
    object Label_MasterDCB_SOC: TLabel
      Left = 162
      Top = 100
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_SOH_Cap: TLabel
      Left = 8
      Top = 116
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'SOH'
    end
    object Label_MasterDCB_SOH: TLabel
      Left = 162
      Top = 116
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_CycleCount_Cap: TLabel
      Left = 8
      Top = 132
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Cycle Count'
    end
    object Label_MasterDCB_CycleCount: TLabel
      Left = 162
      Top = 132
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_DCBVolt_Cap: TLabel
      Left = 8
      Top = 148
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DCB Volt'
    end
    object Label_MasterDCB_DCBVolt: TLabel
      Left = 162
      Top = 148
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_MaxCellVolt_Cap: TLabel
      Left = 8
      Top = 164
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Max Cell Volt'
    end
    object Label_MasterDCB_MaxCellVolt: TLabel
      Left = 162
      Top = 164
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_MinCellVolt_Cap: TLabel
      Left = 8
      Top = 180
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Min Cell Volt'
    end
    object Label_MasterDCB_MinCellVolt: TLabel
      Left = 162
      Top = 180
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_MaxCellTemper_Cap: TLabel
      Left = 8
      Top = 196
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Max Cell Temp.'
    end
    object Label_MasterDCB_MaxCellTemper: TLabel
      Left = 162
      Top = 196
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_MinCellTemper_Cap: TLabel
      Left = 8
      Top = 212
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Min Cell Temp.'
    end
    object Label_MasterDCB_MinCellTemper: TLabel
      Left = 162
      Top = 212
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_MasterDCB_OutputCapacity_Cap: TLabel
      Left = 8
      Top = 228
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Output Capacity'
    end
    object Label_MasterDCB_OutputCapacity: TLabel
      Left = 162
      Top = 228
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_MasterDCB
  end
  object Group_SlaveDCB: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 13796
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_SlaveDCB: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_SlaveDCB: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Slave DCB'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_SlaveDCB
    object Label_SlaveDCB_BarcodeLabel_Cap: TLabel
      Left = 8
      Top = 36
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Barcode'
    end
    object Label_SlaveDCB_BarcodeLabel: TLabel
      Left = 162
      Top = 36
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_WarnFlags_Cap: TLabel
      Left = 8
      Top = 52
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Warning Flags'
    end
    object Label_SlaveDCB_WarnFlags: TLabel
      Left = 162
      Top = 52
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_AlarmFlags_Cap: TLabel
      Left = 8
      Top = 68
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Alarm Flags'
    end
    object Label_SlaveDCB_AlarmFlags: TLabel
      Left = 162
      Top = 68
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_ErrorFlags_Cap: TLabel
      Left = 8
      Top = 84
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Error Flags'
    end
    object Label_SlaveDCB_ErrorFlags: TLabel
      Left = 162
      Top = 84
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_SOC_Cap: TLabel
      Left = 8
      Top = 100
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'SOC'
    end
    object Label_SlaveDCB_SOC: TLabel
      Left = 162
      Top = 100
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_SOH_Cap: TLabel
      Left = 8
      Top = 116
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'SOH'
    end
    object Label_SlaveDCB_SOH: TLabel
      Left = 162
      Top = 116
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_CycleCount_Cap: TLabel
      Left = 8
      Top = 132
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Cycle Count'
    end
    object Label_SlaveDCB_CycleCount: TLabel
      Left = 162
      Top = 132
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_DCBVolt_Cap: TLabel
      Left = 8
      Top = 148
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DCB Volt'
    end
    object Label_SlaveDCB_DCBVolt: TLabel
      Left = 162
      Top = 148
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_MaxCellVolt_Cap: TLabel
      Left = 8
      Top = 164
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Max Cell Volt'
    end
    object Label_SlaveDCB_MaxCellVolt: TLabel
      Left = 162
      Top = 164
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_MinCellVolt_Cap: TLabel
      Left = 8
      Top = 180
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Min Cell Volt'
    end
    object Label_SlaveDCB_MinCellVolt: TLabel
      Left = 162
      Top = 180
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_MaxCellTemper_Cap: TLabel
      Left = 8
      Top = 196
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Max Cell Temp.'
    end
    object Label_SlaveDCB_MaxCellTemper: TLabel
      Left = 162
      Top = 196
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_MinCellTemper_Cap: TLabel
      Left = 8
      Top = 212
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Min Cell Temp.'
    end
    object Label_SlaveDCB_MinCellTemper: TLabel
      Left = 162
      Top = 212
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_SlaveDCB_OutputCapacity_Cap: TLabel
      Left = 8
      Top = 228
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Output Capacity'
    end
    object Label_SlaveDCB_OutputCapacity: TLabel
      Left = 162
      Top = 228
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_SlaveDCB
  end
  object Group_PowerMeterInfo: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 13796
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_PowerMeterInfo: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_PowerMeterInfo: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Power Meter Info.'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_PowerMeter_ID_Cap: TLabel
      Left = 8
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Meter ID'
    end
    object Combo_PowerMeter_ID: TComboBox
      Left = 162
      Top = 36
      Width = 80
      Height = 20
      Style = csDropDown
      Items.Strings = ('252' '253' '254')
      Text = '252'
    end
    // formrows begin Group_PowerMeterInfo
    object Label_PowerMeter_SN_Cap: TLabel
      Left = 8
      Top = 68
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Serial No.'
    end
    object Label_PowerMeter_SN: TLabel
      Left = 162
      Top = 68
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PowerMeter_FW_Version_Cap: TLabel
      Left = 8
      Top = 84
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'FW Version'
    end
    object Label_PowerMeter_FW_Version: TLabel
      Left = 162
      Top = 84
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_PowerMeter_FW_Date_Cap: TLabel
      Left = 8
      Top = 100
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'FW Date'
    end
    object Label_PowerMeter_FW_Date: TLabel
      Left = 162
      Top = 100
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_PowerMeterInfo
  end
  object Group_Mask1: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14054
    Width = 150
    Height = 25
    Tag = 25
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask1: TLabel
      Left = 6
      Top = 5
      Width = 138
      Height = 14
      AutoSize = False
      Caption = 'Mask 1'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask2: TPanel
    Parent = Scroll_Page1
    Left = 166
    Top = 14054
    Width = 150
    Height = 25
    Tag = 25
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask2: TLabel
      Left = 6
      Top = 5
      Width = 138
      Height = 14
      AutoSize = False
      Caption = 'Mask 2'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask3: TPanel
    Parent = Scroll_Page1
    Left = 324
    Top = 14054
    Width = 150
    Height = 25
    Tag = 25
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask3: TLabel
      Left = 6
      Top = 5
      Width = 138
      Height = 14
      AutoSize = False
      Caption = 'Mask 3'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask4: TPanel
    Parent = Scroll_Page1
    Left = 482
    Top = 14054
    Width = 75
    Height = 25
    Tag = 25
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask4: TLabel
      Left = 6
      Top = 5
      Width = 63
      Height = 14
      AutoSize = False
      Caption = 'Mask 4'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask5: TPanel
    Parent = Scroll_Page1
    Left = 565
    Top = 14054
    Width = 75
    Height = 25
    Tag = 25
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask5: TLabel
      Left = 6
      Top = 5
      Width = 63
      Height = 14
      AutoSize = False
      Caption = 'Mask 5'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask6: TPanel
    Parent = Scroll_Page1
    Left = 648
    Top = 14054
    Width = 160
    Height = 50
    Tag = 50
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask6: TLabel
      Left = 6
      Top = 5
      Width = 148
      Height = 14
      AutoSize = False
      Caption = 'Mask 6'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Mask7: TPanel
    Parent = Scroll_Page1
    Left = 816
    Top = 14054
    Width = 160
    Height = 90
    Tag = 90
    BevelOuter = bvNone
    Color = clWhite
    object Label_Title_Mask7: TLabel
      Left = 6
      Top = 5
      Width = 148
      Height = 14
      AutoSize = False
      Caption = 'Mask 7'
      Font.Color = clWhite
      Transparent = True
    end
  end
  object Group_Japan_RemoteCtrl: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14152
    Width = 330
    Height = 70
    Tag = 70
    object Image_Title_Japan_RemoteCtrl: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Japan_RemoteCtrl: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Remote Ctrl'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_Japan_RemoteCtrlMode_Cap: TLabel
      Left = 8
      Top = 40
      Width = 90
      Height = 16
      AutoSize = False
      Caption = 'Mode'
    end
    object Label_Japan_RemoteCtrlMode: TLabel
      Left = 102
      Top = 40
      Width = 110
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Combo_Japan_RemoteCtrlMode: TComboBox
      OnChange = Combo_Japan_RemoteCtrlModeChange
      Left = 216
      Top = 38
      Width = 100
      Height = 20
      Items.Strings = (
        'OFF'
        'ON Grid'
        'Stand Alone')
    end
  end
  object Group_JapanProtectSet: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 14152
    Width = 330
    Height = 644
    Tag = 644
    object Image_Title_JapanProtectSet: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanProtectSet: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = '各保護機能のマスク設定'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox70: TGroupBox
      Left = 8
      Top = 36
      Width = 154
      Height = 40
      Caption = '能動的'
      object Radio_JapanAntiActiveON: TRadioButton
        Left = 10
        Top = 17
        Width = 60
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_JapanAntiActiveONMouseDown
      end
      object Radio_JapanAntiActiveOFF: TRadioButton
        Left = 80
        Top = 17
        Width = 60
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_JapanAntiActiveOFFMouseDown
      end
    end
    object GroupBox77: TGroupBox
      Left = 168
      Top = 36
      Width = 154
      Height = 40
      Caption = '受動的'
      object Radio_JapanAntiPassiveON: TRadioButton
        Left = 10
        Top = 17
        Width = 60
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_JapanAntiPassiveONMouseDown
      end
      object Radio_JapanAntiPassiveOFF: TRadioButton
        Left = 80
        Top = 17
        Width = 60
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_JapanAntiPassiveOFFMouseDown
      end
    end
    object GroupBox71: TGroupBox
      Left = 8
      Top = 80
      Width = 314
      Height = 40
      Caption = '周波数フィードバーク機能'
      object Radio_JapanInherentON: TRadioButton
        Left = 10
        Top = 17
        Width = 60
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_JapanInherentONMouseDown
      end
      object Radio_JapanInherentOFF: TRadioButton
        Left = 80
        Top = 17
        Width = 60
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_JapanInherentOFFMouseDown
      end
    end
    object GroupBox72: TGroupBox
      Left = 8
      Top = 124
      Width = 314
      Height = 40
      Caption = 'ステップ注入機能'
      object Radio_JapanAdditionalON: TRadioButton
        Left = 10
        Top = 17
        Width = 60
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_JapanAdditionalONMouseDown
      end
      object Radio_JapanAdditionalOFF: TRadioButton
        Left = 80
        Top = 17
        Width = 60
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_JapanAdditionalOFFMouseDown
      end
    end
    object Group_L1_L2: TGroupBox
      Left = 8
      Top = 168
      Width = 314
      Height = 108
      Caption = 'ＵＷ相間の保護機能'
      object GroupBox79: TGroupBox
        Left = 8
        Top = 18
        Width = 145
        Height = 40
        Caption = 'OVR'
        object Radio_JapanL1L2OVRON: TRadioButton
          Left = 10
          Top = 17
          Width = 60
          Height = 17
          Caption = 'ON'
          OnMouseDown = Radio_JapanL1L2OVRONMouseDown
        end
        object Radio_JapanL1L2OVROFF: TRadioButton
          Left = 80
          Top = 17
          Width = 60
          Height = 17
          Caption = 'OFF'
          OnMouseDown = Radio_JapanL1L2OVROFFMouseDown
        end
      end
      object Radio_L1L2UVRON: TGroupBox
        Left = 161
        Top = 18
        Width = 145
        Height = 40
        Caption = 'UVR'
        object Radio_JapanL1L2UVRON: TRadioButton
          Left = 10
          Top = 17
          Width = 60
          Height = 17
          Caption = 'ON'
          OnMouseDown = Radio_JapanL1L2UVRONMouseDown
        end
        object Radio_JapanL1L2UVROFF: TRadioButton
          Left = 80
          Top = 17
          Width = 60
          Height = 17
          Caption = 'OFF'
          OnMouseDown = Radio_JapanL1L2UVROFFMouseDown
        end
      end
      object GroupBox80: TGroupBox
        Left = 8
        Top = 62
        Width = 145
        Height = 40
        Caption = 'OFR'
        object Radio_JapanL1L2OFRON: TRadioButton
          Left = 10
          Top = 17
          Width = 60
          Height = 17
          Caption = 'ON'
          OnMouseDown = Radio_JapanL1L2OFRONMouseDown
        end
        object Radio_JapanL1L2OFROFF: TRadioButton
          Left = 80
          Top = 17
          Width = 60
          Height = 17
          Caption = 'OFF'
          OnMouseDown = Radio_JapanL1L2OFROFFMouseDown
        end
      end
      object GroupBox81: TGroupBox
        Left = 161
        Top = 62
        Width = 145
        Height = 40
        Caption = 'UFR'
        object Radio_JapanL1L2UFRON: TRadioButton
          Left = 10
          Top = 17
          Width = 60
          Height = 17
          Caption = 'ON'
          OnMouseDown = Radio_JapanL1L2UFRONMouseDown
        end
        object Radio_JapanL1L2UFROFF: TRadioButton
          Left = 80
          Top = 17
          Width = 60
          Height = 17
          Caption = 'OFF'
          OnMouseDown = Radio_JapanL1L2UFROFFMouseDown
        end
      end
    end
    object Group_L1N_L2N: TGroupBox
      Left = 8
      Top = 280
      Width = 314
      Height = 64
      Caption = 'ＵＯ／ＷＯ間の保護機能'
      object GroupBox82: TGroupBox
        Left = 8
        Top = 18
        Width = 145
        Height = 40
        Caption = 'OVR'
        object Radio_JapanLNOVRON: TRadioButton
          Left = 10
          Top = 17
          Width = 60
          Height = 17
          Caption = 'ON'
          OnMouseDown = Radio_JapanLNOVRONMouseDown
        end
        object Radio_JapanLNOVROFF: TRadioButton
          Left = 80
          Top = 17
          Width = 60
          Height = 17
          Caption = 'OFF'
          OnMouseDown = Radio_JapanLNOVROFFMouseDown
        end
      end
    end
    object GroupBox89: TGroupBox
      Left = 8
      Top = 348
      Width = 314
      Height = 64
      Caption = 'TARVO_JET'
      object GroupBox90: TGroupBox
        Left = 8
        Top = 18
        Width = 145
        Height = 40
        Caption = '蓄電池待機'
        object Radio_TarvoBatteryStandyON: TRadioButton
          Left = 10
          Top = 17
          Width = 60
          Height = 17
          Caption = 'ON'
          OnMouseDown = Radio_TarvoBatteryStandyONMouseDown
        end
        object Radio_TarvoBatteryStandyOFF: TRadioButton
          Left = 80
          Top = 17
          Width = 60
          Height = 17
          Caption = 'OFF'
          OnMouseDown = Radio_TarvoBatteryStandyOFFMouseDown
        end
      end
      object GroupBox91: TGroupBox
        Left = 161
        Top = 18
        Width = 145
        Height = 40
        Caption = '逆潮流検出'
        object Radio_TarvoReverseDetectON: TRadioButton
          Left = 10
          Top = 17
          Width = 60
          Height = 17
          Caption = 'ON'
          OnMouseDown = Radio_TarvoReverseDetectONMouseDown
        end
        object Radio_TarvoReverseDetectOFF: TRadioButton
          Left = 80
          Top = 17
          Width = 60
          Height = 17
          Caption = 'OFF'
          OnMouseDown = Radio_TarvoReverseDetectOFFMouseDown
        end
      end
    end
    object GroupBox74: TGroupBox
      Left = 8
      Top = 416
      Width = 314
      Height = 40
      Caption = '高感度停電検出以外による待機状態から通常状態への復帰処理'
      object Radio_JapanEnaBackToNormalModeON: TRadioButton
        Left = 10
        Top = 17
        Width = 60
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_JapanEnaBackToNormalModeONMouseDown
      end
      object Radio_JapanEnaBackToNormalModeOFF: TRadioButton
        Left = 80
        Top = 17
        Width = 60
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_JapanEnaBackToNormalModeOFFMouseDown
      end
    end
    object GroupBox75: TGroupBox
      Left = 8
      Top = 460
      Width = 154
      Height = 40
      Caption = '外乱検知1'
      object Radio_JapanFlicker1_SWON: TRadioButton
        Left = 10
        Top = 17
        Width = 60
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_JapanFlicker1_SWONMouseDown
      end
      object Radio_JapanFlicker1_SWOFF: TRadioButton
        Left = 80
        Top = 17
        Width = 60
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_JapanFlicker1_SWOFFMouseDown
      end
    end
    object GroupBox76: TGroupBox
      Left = 168
      Top = 460
      Width = 154
      Height = 40
      Caption = '外乱検知2'
      object Radio_JapanFlicker2_SWON: TRadioButton
        Left = 10
        Top = 17
        Width = 60
        Height = 17
        Caption = 'ON'
        OnMouseDown = Radio_JapanFlicker2_SWONMouseDown
      end
      object Radio_JapanFlicker2_SWOFF: TRadioButton
        Left = 80
        Top = 17
        Width = 60
        Height = 17
        Caption = 'OFF'
        OnMouseDown = Radio_JapanFlicker2_SWOFFMouseDown
      end
    end
    object GroupBox73: TGroupBox
      Left = 8
      Top = 504
      Width = 314
      Height = 40
      Caption = '初期動作状態を「通常状態」/「待機状態」に切替る機能'
      object Radio_JapanInitAction1: TRadioButton
        Left = 10
        Top = 17
        Width = 90
        Height = 17
        Caption = '強制待機'
        OnMouseDown = Radio_JapanInitAction1MouseDown
      end
      object Radio_JapanInitAction2: TRadioButton
        Left = 110
        Top = 17
        Width = 90
        Height = 17
        Caption = '強制通常'
        OnMouseDown = Radio_JapanInitAction2MouseDown
      end
      object Radio_JapanInitAction3: TRadioButton
        Left = 210
        Top = 17
        Width = 90
        Height = 17
        Caption = '通常運転'
        OnMouseDown = Radio_JapanInitAction3MouseDown
      end
    end
    object GroupBox85: TGroupBox
      Left = 8
      Top = 548
      Width = 314
      Height = 88
      Caption = ''
      object Panel_JapanGroundFault: TPanel
        Left = 6
        Top = 12
        Width = 300
        Height = 22
        BevelOuter = bvNone
        object Label_JapanGroundFaultCaption: TLabel
          Left = 4
          Top = 3
          Width = 150
          Height = 14
          AutoSize = False
          Caption = 'Ground-Fault '
        end
        object Radio_JapanGroundFaultOn: TRadioButton
          Left = 160
          Top = 2
          Width = 60
          Height = 17
          Caption = 'ON'
          OnMouseDown = Radio_JapanGroundFaultOnMouseDown
        end
        object Radio_JapanGroundFaultOff: TRadioButton
          Left = 230
          Top = 2
          Width = 60
          Height = 17
          Caption = 'OFF'
          OnMouseDown = Radio_JapanGroundFaultOffMouseDown
        end
      end
      object Panel_JapanRCMU: TPanel
        Left = 6
        Top = 36
        Width = 300
        Height = 22
        BevelOuter = bvNone
        object Label_JapanRCMUCaption: TLabel
          Left = 4
          Top = 3
          Width = 150
          Height = 14
          AutoSize = False
          Caption = 'RCMU'
        end
        object Radio_JapanRCMUOn: TRadioButton
          Left = 160
          Top = 2
          Width = 60
          Height = 17
          Caption = 'ON'
          OnMouseDown = Radio_JapanRCMUOnMouseDown
        end
        object Radio_JapanRCMUOff: TRadioButton
          Left = 230
          Top = 2
          Width = 60
          Height = 17
          Caption = 'OFF'
          OnMouseDown = Radio_JapanRCMUOffMouseDown
        end
      end
      object Panel_JapanThermalProtect: TPanel
        Left = 6
        Top = 60
        Width = 300
        Height = 22
        BevelOuter = bvNone
        object Label_JapanThermalProtectCaption: TLabel
          Left = 4
          Top = 3
          Width = 150
          Height = 14
          AutoSize = False
          Caption = 'Disable Thermal Protect'
        end
        object Radio_JapanThermalProtectOn: TRadioButton
          Left = 160
          Top = 2
          Width = 60
          Height = 17
          Caption = 'ON'
          OnMouseDown = Radio_JapanThermalProtectOnMouseDown
        end
        object Radio_JapanThermalProtectOff: TRadioButton
          Left = 230
          Top = 2
          Width = 60
          Height = 17
          Caption = 'OFF'
          OnMouseDown = Radio_JapanThermalProtectOffMouseDown
        end
      end
    end
  end
  object Group_JapanVersion: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 14152
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_JapanVersion: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanVersion: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Version'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_JapanVersion
    object Label_JapanVersionCOM_Cap: TLabel
      Left = 8
      Top = 40
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'COM'
    end
    object Label_JapanVersionCOM: TLabel
      Left = 112
      Top = 40
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanVersionDSP_Cap: TLabel
      Left = 8
      Top = 60
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'DSP'
    end
    object Label_JapanVersionDSP: TLabel
      Left = 112
      Top = 60
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanVersionSBMS_Cap: TLabel
      Left = 8
      Top = 80
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'SBMS'
    end
    object Label_JapanVersionSBMS: TLabel
      Left = 112
      Top = 80
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanVersionRBMS_Cap: TLabel
      Left = 8
      Top = 100
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'RBMS'
    end
    object Label_JapanVersionRBMS: TLabel
      Left = 112
      Top = 100
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Japan1P_SN_Cap: TLabel
      Left = 8
      Top = 120
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Serial Number'
    end
    object Label_Japan1P_SN: TLabel
      Left = 112
      Top = 120
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    object Label_Japan1P_MN_Cap: TLabel
      Left = 8
      Top = 140
      Width = 100
      Height = 16
      AutoSize = False
      Caption = 'Model Name'
    end
    object Label_Japan1P_MN: TLabel
      Left = 112
      Top = 140
      Width = 200
      Height = 16
      AutoSize = False
      Caption = '??'
    end
    // formrows end Group_JapanVersion
  end
  object Group_StringCurrentSetting: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14450
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_StringCurrentSetting: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_StringCurrentSetting: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'String Current Setting'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Btn_CheckScGain: TButton
      Left = 8
      Top = 36
      Width = 75
      Height = 24
      Caption = 'Check'
      OnClick = Btn_CheckScGainClick
    end
    object Label_ResultScGain: TLabel
      Left = 100
      Top = 41
      Width = 120
      Height = 14
      AutoSize = False
      Caption = 'Result:'
      Font.Style = [fsBold]
    end
    object List_ScGain: TRichEdit
      Left = 4
      Top = 66
      Width = 322
      Height = 100
      ReadOnly = True
    end
  end
  object Group_RippleControl: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 14450
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_RippleControl: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_RippleControl: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Ripple Control'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_CaptionRippleBandWidth: TLabel
      Left = 8
      Top = 42
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Bandwidth'
    end
    object Label_RippleBandWidth: TLabel
      Left = 92
      Top = 42
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Combo_RippleBandWidth: TComboBox
      Left = 170
      Top = 39
      Width = 90
      Height = 20
      Style = csDropDown
      Items.Strings = (
        'OFF'
        '485Hz'
        '725Hz'
        '1025Hz')
      OnChange = Combo_RippleBandWidthChange
    end
    object Label_CaptionRippleGain: TLabel
      Left = 8
      Top = 68
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Gain'
    end
    object Label_RippleGain: TLabel
      Left = 92
      Top = 68
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_RippleGain: TEdit
      Left = 170
      Top = 65
      Width = 90
      Height = 19
      OnKeyDown = Edit_RippleGainKeyDown
    end
    object Label_CaptionRipplePhase: TLabel
      Left = 8
      Top = 94
      Width = 80
      Height = 14
      AutoSize = False
      Caption = 'Phase'
    end
    object Label_RipplePhase: TLabel
      Left = 92
      Top = 94
      Width = 70
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_RipplePhase: TEdit
      Left = 170
      Top = 91
      Width = 90
      Height = 19
      OnKeyDown = Edit_RipplePhaseKeyDown
    end
  end
  object Group_AcCouplingTest: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 14450
    Width = 330
    Height = 166
    Tag = 166
    object Image_Title_AcCouplingTest: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_AcCouplingTest: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'AC Coupling Test'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Label_AcCoupling_DcMode_Name: TLabel
      Left = 8
      Top = 42
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'DC Source Mode'
    end
    object Combo_AcCoupling_DcMode: TComboBox
      Left = 186
      Top = 40
      Width = 72
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'OFF'
        'ON')
      OnChange = Combo_AcCoupling_DcModeChange
    end
    object Label_AcCoupling_DcMode: TLabel
      Left = 262
      Top = 42
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_AcCoupling_C87152TestMode_Name: TLabel
      Left = 8
      Top = 66
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'C8715-2 Test Mode'
    end
    object Combo_AcCoupling_C87152TestMode: TComboBox
      Left = 186
      Top = 64
      Width = 72
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'OFF'
        'ON')
      OnChange = Combo_AcCoupling_C87152TestModeChange
    end
    object Label_AcCoupling_C87152TestMode: TLabel
      Left = 262
      Top = 66
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_AcCoupling_ReleasePermanentFault_Name: TLabel
      Left = 8
      Top = 90
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Release Permanent Fault'
    end
    object Combo_AcCoupling_ReleasePermanentFault: TComboBox
      Left = 186
      Top = 88
      Width = 72
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'OFF'
        'ON')
      OnChange = Combo_AcCoupling_ReleasePermanentFaultChange
    end
    object Label_AcCoupling_ReleasePermanentFault: TLabel
      Left = 262
      Top = 90
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_JapanPowerRating_Name: TLabel
      Left = 8
      Top = 114
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Power Rating'
    end
    object Combo_JapanPowerRating: TComboBox
      Left = 186
      Top = 112
      Width = 72
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'VK5.1J_AC'
        'VK10.2JAC')
      OnChange = Combo_JapanPowerRatingChange
    end
    object Label_JapanPowerRating: TLabel
      Left = 262
      Top = 114
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Label_ExtCommProtectMode_Name: TLabel
      Left = 8
      Top = 138
      Width = 176
      Height = 14
      AutoSize = False
      Caption = 'Ext. Comm Protection Mode'
    end
    object Combo_ExtCommProtectMode: TComboBox
      Left = 186
      Top = 136
      Width = 72
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'OFF'
        'ON')
      OnChange = Combo_ExtCommProtectModeChange
    end
    object Label_ExtCommProtectMode: TLabel
      Left = 262
      Top = 138
      Width = 64
      Height = 14
      AutoSize = False
      Caption = '??'
    end
  end
  object Group_VDE4110Rescue: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14668
    Width = 330
    Height = 200
    Tag = 200
    object Image_Title_VDE4110Rescue: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_VDE4110Rescue: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'VDE4110 Rescue Mode'
      Font.Style = [fsBold]
      Transparent = True
    end
    object GroupBox20: TGroupBox
      Left = 6
      Top = 36
      Width = 318
      Height = 158
      Caption = 'Comm Protection'
      object Label_VDE4110RescueMode_Name: TLabel
        Left = 6
        Top = 18
        Width = 40
        Height = 14
        AutoSize = False
        Caption = 'Mode:'
      end
      object Label_VDE4110RescueMode: TLabel
        Left = 48
        Top = 18
        Width = 172
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Combo_VDE4110RescueMode: TComboBox
        OnChange = Combo_VDE4110RescueModeChange
        Left = 222
        Top = 14
        Width = 90
        Height = 20
        Items.Strings = (
          'OFF'
          'P% & Q% (Auto unlock)'
          'P% & Q% (Manual unlock)'
          'Const. Cosphi  (Auto unlock)'
          'Const. Cosphi  (Manual unlock)')
      end
      object Label_VDE4110RescueDisConnectTime_Name: TLabel
        Left = 6
        Top = 40
        Width = 100
        Height = 14
        AutoSize = False
        Caption = 'Max. Idle Time'
      end
      object Label_VDE4110RescueDisConnectTime: TLabel
        Left = 110
        Top = 40
        Width = 90
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_VDE4110RescueDisConnectTime: TEdit
        OnKeyDown = Edit_VDE4110RescueDisConnectTimeKeyDown
        Left = 204
        Top = 38
        Width = 70
        Height = 18
      end
      object Label_VDE4110RescueP_Name: TLabel
        Left = 6
        Top = 62
        Width = 100
        Height = 14
        AutoSize = False
        Caption = 'P(%):'
      end
      object Label_VDE4110RescueP: TLabel
        Left = 110
        Top = 62
        Width = 90
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_VDE4110RescueP: TEdit
        OnKeyDown = Edit_VDE4110RescuePKeyDown
        Left = 204
        Top = 60
        Width = 70
        Height = 18
      end
      object Label_VDE4110RescueQ_Name: TLabel
        Left = 6
        Top = 84
        Width = 100
        Height = 14
        AutoSize = False
        Caption = 'Q(%):'
      end
      object Label_VDE4110RescueQ: TLabel
        Left = 110
        Top = 84
        Width = 90
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_VDE4110RescueQ: TEdit
        OnKeyDown = Edit_VDE4110RescueQKeyDown
        Left = 204
        Top = 82
        Width = 70
        Height = 18
      end
      object Label_VDE4110RescueCosphi_Name: TLabel
        Left = 6
        Top = 106
        Width = 100
        Height = 14
        AutoSize = False
        Caption = 'Cosphi:'
      end
      object Label_VDE4110RescueCosphi: TLabel
        Left = 110
        Top = 106
        Width = 90
        Height = 14
        AutoSize = False
        Caption = '??'
      end
      object Edit_VDE4110RescueCosphi: TEdit
        OnKeyDown = Edit_VDE4110RescueCosphiKeyDown
        Left = 204
        Top = 104
        Width = 70
        Height = 18
      end
      object Btn_COMM_Fail_Unlock: TButton
        OnClick = Btn_COMM_Fail_UnlockClick
        Left = 204
        Top = 128
        Width = 100
        Height = 24
        Caption = 'Manual unlock'
      end
    end
  end
  object Group_Version_BTDD: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 14668
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_Version_BTDD: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Version_BTDD: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'BT Version'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_Version_BTDD
    object Label_BTVersion_DD1_Cap: TLabel
      Left = 8
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DD1 Version'
    end
    object Label_BTVersion_DD1: TLabel
      Left = 162
      Top = 40
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTDate_DD1_Cap: TLabel
      Left = 8
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DD1 Date'
    end
    object Label_BTDate_DD1: TLabel
      Left = 162
      Top = 56
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTVersion_DD2_Cap: TLabel
      Left = 8
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DD2 Version'
    end
    object Label_BTVersion_DD2: TLabel
      Left = 162
      Top = 72
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_BTDate_DD2_Cap: TLabel
      Left = 8
      Top = 88
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'DD2 Date'
    end
    object Label_BTDate_DD2: TLabel
      Left = 162
      Top = 88
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Version_BTDD
  end
  object Group_Version_EV: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 14668
    Width = 330
    Height = 170
    Tag = 170
    object Image_Title_Version_EV: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Version_EV: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'EV Version'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_Version_EV
    object Label_Version_EV_Cap: TLabel
      Left = 8
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Version'
    end
    object Label_Version_EV: TLabel
      Left = 162
      Top = 40
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_Date_EV_Cap: TLabel
      Left = 8
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Date'
    end
    object Label_Date_EV: TLabel
      Left = 162
      Top = 56
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Version_EV
  end
  object Group_Information_EV: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 14846
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_Information_EV: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_Information_EV: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'EV Information'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_Information_EV
    object Label_EVInformation_Volt_Cap: TLabel
      Left = 8
      Top = 40
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Voltage'
    end
    object Label_EVInformation_Volt: TLabel
      Left = 162
      Top = 40
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EVInformation_Curr_Cap: TLabel
      Left = 8
      Top = 56
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Current'
    end
    object Label_EVInformation_Curr: TLabel
      Left = 162
      Top = 56
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_EVInformation_Power_Cap: TLabel
      Left = 8
      Top = 72
      Width = 150
      Height = 14
      AutoSize = False
      Caption = 'Power'
    end
    object Label_EVInformation_Power: TLabel
      Left = 162
      Top = 72
      Width = 162
      Height = 14
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    // formrows end Group_Information_EV
  end
  object Group_AntiIslandingSetting: TPanel
    Parent = Scroll_Page1
    Left = 346
    Top = 14846
    Width = 330
    Height = 210
    Tag = 210
    object Image_Title_AntiIslandingSetting: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_AntiIslandingSetting: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Anti-islanding setting'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_AntiIslandingSetting
    object Label_JapanFreqFBGain1_Name: TLabel
      Left = 8
      Top = 42
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '周波数フィードバックゲイン'
    end
    object Label_JapanFreqFBGain1: TLabel
      Left = 172
      Top = 42
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapanFreqFBGain1: TEdit
      Left = 242
      Top = 40
      Width = 80
      Height = 20
      OnKeyDown = Edit_JapanFreqFBGain1KeyDown
    end
    object Label_JapanMaxInjReactivePow1_Name: TLabel
      Left = 8
      Top = 68
      Width = 160
      Height = 14
      AutoSize = False
      Caption = '最大注入無効電力'
    end
    object Label_JapanMaxInjReactivePow1: TLabel
      Left = 172
      Top = 68
      Width = 66
      Height = 14
      AutoSize = False
      Caption = '??'
    end
    object Edit_JapanMaxInjReactivePow1: TEdit
      Left = 242
      Top = 66
      Width = 80
      Height = 20
      OnKeyDown = Edit_JapanMaxInjReactivePow1KeyDown
    end
    // formrows end Group_AntiIslandingSetting
  end
  object Group_JapanActivePower: TPanel
    Parent = Scroll_Page1
    Left = 684
    Top = 14846
    Width = 330
    Height = 250
    Tag = 250
    object Image_Title_JapanActivePower: TImage
      Left = 0
      Top = 0
      Width = 329
      Height = 30
    end
    object Label_Title_JapanActivePower: TLabel
      Left = 6
      Top = 8
      Width = 318
      Height = 14
      AutoSize = False
      Caption = 'Active Power Control'
      Font.Style = [fsBold]
      Transparent = True
    end
    object Combo_JapanPowerManage: TComboBox
      OnChange = Combo_JapanPowerManageChange
      Left = 124
      Top = 40
      Width = 80
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        'OFF'
        'RATED')
    end
    object Combo_JapanActivePercentage: TComboBox
      OnChange = Combo_JapanActivePercentageChange
      Left = 124
      Top = 64
      Width = 80
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '0'
        '1'
        '2'
        '3'
        '4'
        '5'
        '6'
        '7'
        '8'
        '9'
        '10'
        '11'
        '12'
        '13'
        '14'
        '15'
        '16'
        '17'
        '18'
        '19'
        '20'
        '21'
        '22'
        '23'
        '24'
        '25'
        '26'
        '27'
        '28'
        '29'
        '30'
        '31'
        '32'
        '33'
        '34'
        '35'
        '36'
        '37'
        '38'
        '39'
        '40'
        '41'
        '42'
        '43'
        '44'
        '45'
        '46'
        '47'
        '48'
        '49'
        '50'
        '51'
        '52'
        '53'
        '54'
        '55'
        '56'
        '57'
        '58'
        '59'
        '60'
        '61'
        '62'
        '63'
        '64'
        '65'
        '66'
        '67'
        '68'
        '69'
        '70'
        '71'
        '72'
        '73'
        '74'
        '75'
        '76'
        '77'
        '78'
        '79'
        '80'
        '81'
        '82'
        '83'
        '84'
        '85'
        '86'
        '87'
        '88'
        '89'
        '90'
        '91'
        '92'
        '93'
        '94'
        '95'
        '96'
        '97'
        '98'
        '99'
        '100')
    end
    object Combo_JapanActiveSlope: TComboBox
      OnChange = Combo_JapanActiveSlopeChange
      Left = 124
      Top = 88
      Width = 80
      Height = 20
      Style = csDropDownList
      Items.Strings = (
        '60'
        '120'
        '180'
        '240'
        '300'
        '360'
        '420'
        '480'
        '540'
        '600')
    end
    object Label422_Cap: TLabel
      Left = 8
      Top = 114
      Width = 112
      Height = 14
      AutoSize = False
      Caption = 'Lockout Voltage(Vac)'
    end
    object Edit5: TEdit
      OnKeyDown = Edit5KeyDown
      Left = 124
      Top = 112
      Width = 80
      Height = 18
    end
    object Label422: TLabel
      Left = 210
      Top = 114
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    // formrows begin Group_JapanActivePower
    object Label_JapanPowerManage_Cap: TLabel
      Left = 8
      Top = 42
      Width = 112
      Height = 14
      AutoSize = False
      Caption = 'Power Management'
    end
    object Label_JapanPowerManage: TLabel
      Left = 210
      Top = 42
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_JapanActivePercentage_Cap: TLabel
      Left = 8
      Top = 66
      Width = 112
      Height = 14
      AutoSize = False
      Caption = 'Percentage'
    end
    object Label_JapanActivePercentage: TLabel
      Left = 210
      Top = 66
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    object Label_JapanActiveSlope_Cap: TLabel
      Left = 8
      Top = 90
      Width = 112
      Height = 14
      AutoSize = False
      Caption = 'Slope'
    end
    object Label_JapanActiveSlope: TLabel
      Left = 210
      Top = 90
      Width = 114
      Height = 14
      AutoSize = False
      Caption = '???'
    end
    // formrows end Group_JapanActivePower
  end
  object Group_CorvanaDc1: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 15104
    Width = 300
    Height = 150
    Tag = 150
    object Image_Title_CorvanaDc1: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaDc1: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'Solar Input1'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_CorvanaDc1
    object Label_CorvanaDc1HeadActual: TLabel
      Left = 60
      Top = 34
      Width = 80
      Height = 16
      AutoSize = False
      Caption = 'Actual'
      Font.Style = [fsBold]
    end
    object Label_CorvanaDc1HeadAverage: TLabel
      Left = 150
      Top = 34
      Width = 80
      Height = 16
      AutoSize = False
      Caption = 'Average'
      Font.Style = [fsBold]
    end
    object Label_CorvanaVdcCap1: TLabel
      Left = 8
      Top = 54
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Vdc'
    end
    object Label_CorvanaVdcActual1: TLabel
      Left = 60
      Top = 54
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaVdcAve1: TLabel
      Left = 150
      Top = 54
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaVdcUnit1: TLabel
      Left = 240
      Top = 54
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'V'
    end
    object Label_CorvanaIdcCap1: TLabel
      Left = 8
      Top = 76
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Idc'
    end
    object Label_CorvanaIdcActual1: TLabel
      Left = 60
      Top = 76
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIdcAve1: TLabel
      Left = 150
      Top = 76
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIdcUnit1: TLabel
      Left = 240
      Top = 76
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'A'
    end
    object Label_CorvanaPdcCap1: TLabel
      Left = 8
      Top = 98
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Pdc'
    end
    object Label_CorvanaPdcActual1: TLabel
      Left = 60
      Top = 98
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaPdcAve1: TLabel
      Left = 150
      Top = 98
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaPdcUnit1: TLabel
      Left = 240
      Top = 98
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'W'
    end
    object Label_CorvanaIsoCap1: TLabel
      Left = 8
      Top = 120
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Iso'
    end
    object Label_CorvanaIsoActual1: TLabel
      Left = 60
      Top = 120
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIsoAve1: TLabel
      Left = 150
      Top = 120
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIsoUnit1: TLabel
      Left = 240
      Top = 120
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'MOhm'
    end
    // formrows end Group_CorvanaDc1
  end
  object Group_CorvanaDc2: TPanel
    Parent = Scroll_Page1
    Left = 316
    Top = 15104
    Width = 300
    Height = 150
    Tag = 150
    object Image_Title_CorvanaDc2: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaDc2: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'Solar Input2'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_CorvanaDc2
    object Label_CorvanaDc2HeadActual: TLabel
      Left = 60
      Top = 34
      Width = 80
      Height = 16
      AutoSize = False
      Caption = 'Actual'
      Font.Style = [fsBold]
    end
    object Label_CorvanaDc2HeadAverage: TLabel
      Left = 150
      Top = 34
      Width = 80
      Height = 16
      AutoSize = False
      Caption = 'Average'
      Font.Style = [fsBold]
    end
    object Label_CorvanaVdcCap2: TLabel
      Left = 8
      Top = 54
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Vdc'
    end
    object Label_CorvanaVdcActual2: TLabel
      Left = 60
      Top = 54
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaVdcAve2: TLabel
      Left = 150
      Top = 54
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaVdcUnit2: TLabel
      Left = 240
      Top = 54
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'V'
    end
    object Label_CorvanaIdcCap2: TLabel
      Left = 8
      Top = 76
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Idc'
    end
    object Label_CorvanaIdcActual2: TLabel
      Left = 60
      Top = 76
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIdcAve2: TLabel
      Left = 150
      Top = 76
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIdcUnit2: TLabel
      Left = 240
      Top = 76
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'A'
    end
    object Label_CorvanaPdcCap2: TLabel
      Left = 8
      Top = 98
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Pdc'
    end
    object Label_CorvanaPdcActual2: TLabel
      Left = 60
      Top = 98
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaPdcAve2: TLabel
      Left = 150
      Top = 98
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaPdcUnit2: TLabel
      Left = 240
      Top = 98
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'W'
    end
    object Label_CorvanaIsoCap2: TLabel
      Left = 8
      Top = 120
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Iso'
    end
    object Label_CorvanaIsoActual2: TLabel
      Left = 60
      Top = 120
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIsoAve2: TLabel
      Left = 150
      Top = 120
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIsoUnit2: TLabel
      Left = 240
      Top = 120
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'MOhm'
    end
    // formrows end Group_CorvanaDc2
  end
  object Group_CorvanaAc1: TPanel
    Parent = Scroll_Page1
    Left = 624
    Top = 15104
    Width = 300
    Height = 150
    Tag = 150
    object Image_Title_CorvanaAc1: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaAc1: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'Solar Output1'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_CorvanaAc1
    object Label_CorvanaAc1HeadActual: TLabel
      Left = 60
      Top = 34
      Width = 80
      Height = 16
      AutoSize = False
      Caption = 'Actual'
      Font.Style = [fsBold]
    end
    object Label_CorvanaAc1HeadAverage: TLabel
      Left = 150
      Top = 34
      Width = 80
      Height = 16
      AutoSize = False
      Caption = 'Average'
      Font.Style = [fsBold]
    end
    object Label_CorvanaAcVacCap1: TLabel
      Left = 8
      Top = 54
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Vac'
    end
    object Label_CorvanaVacActual1: TLabel
      Left = 60
      Top = 54
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaVacAve1: TLabel
      Left = 150
      Top = 54
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcVacUnit1: TLabel
      Left = 240
      Top = 54
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'V'
    end
    object Label_CorvanaAcIacCap1: TLabel
      Left = 8
      Top = 76
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Iac'
    end
    object Label_CorvanaIacActual1: TLabel
      Left = 60
      Top = 76
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIacAve1: TLabel
      Left = 150
      Top = 76
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcIacUnit1: TLabel
      Left = 240
      Top = 76
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'A'
    end
    object Label_CorvanaAcPacCap1: TLabel
      Left = 8
      Top = 98
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Pac'
    end
    object Label_CorvanaPacActual1: TLabel
      Left = 60
      Top = 98
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaPacAve1: TLabel
      Left = 150
      Top = 98
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcPacUnit1: TLabel
      Left = 240
      Top = 98
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'W'
    end
    object Label_CorvanaAcFacCap1: TLabel
      Left = 8
      Top = 120
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Fac'
    end
    object Label_CorvanaFacActual1: TLabel
      Left = 60
      Top = 120
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaFacAve1: TLabel
      Left = 150
      Top = 120
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcFacUnit1: TLabel
      Left = 240
      Top = 120
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'Hz'
    end
    // formrows end Group_CorvanaAc1
  end
  object Group_CorvanaAc2: TPanel
    Parent = Scroll_Page1
    Left = 8
    Top = 15262
    Width = 300
    Height = 150
    Tag = 150
    object Image_Title_CorvanaAc2: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaAc2: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'Solar Output2'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_CorvanaAc2
    object Label_CorvanaAc2HeadActual: TLabel
      Left = 60
      Top = 34
      Width = 80
      Height = 16
      AutoSize = False
      Caption = 'Actual'
      Font.Style = [fsBold]
    end
    object Label_CorvanaAc2HeadAverage: TLabel
      Left = 150
      Top = 34
      Width = 80
      Height = 16
      AutoSize = False
      Caption = 'Average'
      Font.Style = [fsBold]
    end
    object Label_CorvanaAcVacCap2: TLabel
      Left = 8
      Top = 54
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Vac'
    end
    object Label_CorvanaVacActual2: TLabel
      Left = 60
      Top = 54
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaVacAve2: TLabel
      Left = 150
      Top = 54
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcVacUnit2: TLabel
      Left = 240
      Top = 54
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'V'
    end
    object Label_CorvanaAcIacCap2: TLabel
      Left = 8
      Top = 76
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Iac'
    end
    object Label_CorvanaIacActual2: TLabel
      Left = 60
      Top = 76
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIacAve2: TLabel
      Left = 150
      Top = 76
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcIacUnit2: TLabel
      Left = 240
      Top = 76
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'A'
    end
    object Label_CorvanaAcPacCap2: TLabel
      Left = 8
      Top = 98
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Pac'
    end
    object Label_CorvanaPacActual2: TLabel
      Left = 60
      Top = 98
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaPacAve2: TLabel
      Left = 150
      Top = 98
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcPacUnit2: TLabel
      Left = 240
      Top = 98
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'W'
    end
    object Label_CorvanaAcFacCap2: TLabel
      Left = 8
      Top = 120
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Fac'
    end
    object Label_CorvanaFacActual2: TLabel
      Left = 60
      Top = 120
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaFacAve2: TLabel
      Left = 150
      Top = 120
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcFacUnit2: TLabel
      Left = 240
      Top = 120
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'Hz'
    end
    // formrows end Group_CorvanaAc2
  end
  object Group_CorvanaAc3: TPanel
    Parent = Scroll_Page1
    Left = 316
    Top = 15262
    Width = 300
    Height = 150
    Tag = 150
    object Image_Title_CorvanaAc3: TImage
      Left = 0
      Top = 0
      Width = 299
      Height = 30
    end
    object Label_Title_CorvanaAc3: TLabel
      Left = 6
      Top = 8
      Width = 288
      Height = 14
      AutoSize = False
      Caption = 'Solar Output3'
      Font.Style = [fsBold]
      Transparent = True
    end
    // formrows begin Group_CorvanaAc3
    object Label_CorvanaAc3HeadActual: TLabel
      Left = 60
      Top = 34
      Width = 80
      Height = 16
      AutoSize = False
      Caption = 'Actual'
      Font.Style = [fsBold]
    end
    object Label_CorvanaAc3HeadAverage: TLabel
      Left = 150
      Top = 34
      Width = 80
      Height = 16
      AutoSize = False
      Caption = 'Average'
      Font.Style = [fsBold]
    end
    object Label_CorvanaAcVacCap3: TLabel
      Left = 8
      Top = 54
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Vac'
    end
    object Label_CorvanaVacActual3: TLabel
      Left = 60
      Top = 54
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaVacAve3: TLabel
      Left = 150
      Top = 54
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcVacUnit3: TLabel
      Left = 240
      Top = 54
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'V'
    end
    object Label_CorvanaAcIacCap3: TLabel
      Left = 8
      Top = 76
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Iac'
    end
    object Label_CorvanaIacActual3: TLabel
      Left = 60
      Top = 76
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaIacAve3: TLabel
      Left = 150
      Top = 76
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcIacUnit3: TLabel
      Left = 240
      Top = 76
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'A'
    end
    object Label_CorvanaAcPacCap3: TLabel
      Left = 8
      Top = 98
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Pac'
    end
    object Label_CorvanaPacActual3: TLabel
      Left = 60
      Top = 98
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaPacAve3: TLabel
      Left = 150
      Top = 98
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcPacUnit3: TLabel
      Left = 240
      Top = 98
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'W'
    end
    object Label_CorvanaAcFacCap3: TLabel
      Left = 8
      Top = 120
      Width = 48
      Height = 16
      AutoSize = False
      Caption = 'Fac'
    end
    object Label_CorvanaFacActual3: TLabel
      Left = 60
      Top = 120
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaFacAve3: TLabel
      Left = 150
      Top = 120
      Width = 80
      Height = 16
      AutoSize = False
      Caption = '??'
      Font.Color = clBlue
    end
    object Label_CorvanaAcFacUnit3: TLabel
      Left = 240
      Top = 120
      Width = 60
      Height = 16
      AutoSize = False
      Caption = 'Hz'
    end
    // formrows end Group_CorvanaAc3
  end
end
