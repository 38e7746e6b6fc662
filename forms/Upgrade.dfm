// The Upgrade page: the image file, its meta-block values, the delay and the staged image.
// The meta value labels read "??" until the first load; each stands right of its caption.
// Over RS-485 the device list stands under the staged image and the log under the start button;
// over TCP the list is hidden and the log moves up into its place.
object Form_Main: TForm_Main
  object ScrollBox1: TScrollBox
    Parent = Tab_Firmware
    Left = 0
    Top = 0
    Width = 958
    Height = 619
    Align = alClient
    Color = clWhite
    object Edit_HEXPath: TEdit
      Left = 8
      Top = 8
      Width = 600
      Height = 21
      ReadOnly = True
    end
    object Btn_LoadHEX: TBitBtn
      Left = 616
      Top = 4
      Width = 80
      Height = 27
      Caption = 'Open...'
      Hint = 'Open Hex File'
      ShowHint = True
      OnClick = Btn_LoadHEXClick
    end
    object Label_MetaVersion: TLabel
      Left = 8
      Top = 40
      Caption = 'MetaBlock Version: '
    end
    object L_METAVERSION: TLabel
      Left = 128
      Top = 40
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaProductId: TLabel
      Left = 8
      Top = 60
      Caption = 'Product ID: '
    end
    object L_PRODUCTID: TLabel
      Left = 128
      Top = 60
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaProcessor: TLabel
      Left = 8
      Top = 80
      Caption = 'Processor: '
    end
    object L_PROCESSOR: TLabel
      Left = 128
      Top = 80
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaHwVersion: TLabel
      Left = 8
      Top = 100
      Caption = 'Hardware Version: '
    end
    object L_HVERSION: TLabel
      Left = 128
      Top = 100
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaSwVersion: TLabel
      Left = 258
      Top = 40
      Caption = 'Software Version: '
    end
    object L_SVERSION: TLabel
      Left = 378
      Top = 40
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaStartAddr: TLabel
      Left = 258
      Top = 60
      Caption = 'Start Address: '
    end
    object L_STARTADDR: TLabel
      Left = 378
      Top = 60
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaStopAddr: TLabel
      Left = 258
      Top = 80
      Caption = 'Stop Address: '
    end
    object L_STOPADDR: TLabel
      Left = 378
      Top = 80
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaEraseSize: TLabel
      Left = 258
      Top = 100
      Caption = 'Erase Size: '
    end
    object L_ERASESIZE: TLabel
      Left = 378
      Top = 100
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaFillValue: TLabel
      Left = 508
      Top = 40
      Caption = 'Fill Value: '
    end
    object L_FILLVALUE: TLabel
      Left = 628
      Top = 40
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaChecksum: TLabel
      Left = 508
      Top = 60
      Caption = 'Checksum: '
    end
    object L_CHECKSUM: TLabel
      Left = 628
      Top = 60
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaBaudRate: TLabel
      Left = 508
      Top = 80
      Caption = 'Baud Rate: '
    end
    object L_BAUDRATE: TLabel
      Left = 628
      Top = 80
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaProgramSize: TLabel
      Left = 508
      Top = 100
      Caption = 'Program Size: '
    end
    object L_PROGRAMSIZE: TLabel
      Left = 628
      Top = 100
      Caption = '??'
      Font.Color = clMaroon
      Font.Style = [fsBold]
    end
    object Label_MetaDelay: TLabel
      Left = 758
      Top = 40
      Caption = 'Delay: '
    end
    object Combo_Delay: TComboBox
      Left = 800
      Top = 36
      Width = 70
      Height = 21
      Items.Strings = (
        '100'
        '150'
        '200'
        '250'
        '300')
    end
    object Grid_HEX: TStringGrid
      Left = 8
      Top = 124
      Width = 930
      Height = 100
      ColCount = 258
      RowCount = 2
      DefaultColWidth = 25
      DefaultRowHeight = 18
    end
    object Grid_Dev: TStringGrid
      Left = 8
      Top = 230
      Width = 930
      Height = 290
      ColCount = 11
      RowCount = 2
      FixedCols = 1
      FixedRows = 1
      DefaultColWidth = 40
      DefaultRowHeight = 28
      Font.Color = clBlue
      Font.Style = [fsBold]
      OnDblClick = Grid_DevDblClick
      OnDrawCell = Grid_DevDrawCell
    end
    object Btn_UpgradeStart: TButton
      Left = 8
      Top = 526
      Width = 96
      Height = 28
      Caption = 'Upgrade'
      Enabled = False
      Hint = 'Begin to Upgrade'
      ShowHint = True
      OnClick = Btn_UpgradeStartClick
    end
    object ProgressBar: TProgressBar
      Left = 112
      Top = 530
      Width = 826
      Height = 20
    end
    object Image_Tick1: TImage
      Left = 8
      Top = 716
      Width = 19
      Height = 19
      Tag = 1
      Visible = False
    end
    object Image_Tick2: TImage
      Left = 32
      Top = 716
      Width = 19
      Height = 19
      Tag = 1
      Visible = False
    end
    object List_UpgradeEvent: TRichEdit
      Left = 8
      Top = 560
      Width = 930
      Height = 150
      ReadOnly = True
      Font.Style = [fsBold]
    end
  end
  object OpenDialog: TOpenDialog
    Filter = '*.hex;*.bin|*.hex;*.bin'
  end
end
