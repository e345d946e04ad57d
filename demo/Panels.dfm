object PanelsForm: TPanelsForm
  Left = 210
  Top = 170
  BorderStyle = bsDialog
  Caption = 'Panels Demo'
  ClientHeight = 282
  ClientWidth = 476
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -10
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  Position = poScreenCenter
  object GrpPanels: TGroupBox
    Left = 8
    Top = 6
    Width = 460
    Height = 236
    Caption = 'TKelPanel and TKelBorder Demo'
    TabOrder = 0
    object LblPanels: TLabel
      Left = 12
      Top = 26
      Width = 147
      Height = 22
      Alignment = taCenter
      AutoSize = False
      Caption = 'Panels'
      Font.Color = clNavy
      Font.Height = -16
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object LblBorders: TLabel
      Left = 297
      Top = 26
      Width = 150
      Height = 22
      Alignment = taCenter
      AutoSize = False
      Caption = 'Borders'
      Font.Color = clNavy
      Font.Height = -16
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object LblPanel: TLabel
      Left = 150
      Top = 204
      Width = 110
      Height = 20
      Alignment = taCenter
      AutoSize = False
      Caption = 'It''s a panel!'
      Font.Color = clNavy
      Font.Height = -15
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object LblBorder: TLabel
      Left = 262
      Top = 204
      Width = 130
      Height = 20
      Alignment = taCenter
      AutoSize = False
      Caption = 'It''s a border!'
      Font.Color = clNavy
      Font.Height = -15
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object KelPanel1: TKelPanel
      Left = 12
      Top = 61
      Width = 147
      Height = 28
      BevelCtl3D = True
      BevelOuter = bvRaised
      BevelWidth = 2
      Caption = 'BevelCtl3D = True'
      TabOrder = 0
    end
    object KelPanel2: TKelPanel
      Left = 12
      Top = 93
      Width = 147
      Height = 29
      BevelCtl3D = True
      BevelOuter = bvLowered
      BevelWidth = 2
      Caption = 'BevelCtl3D = True'
      TabOrder = 1
    end
    object KelPanel3: TKelPanel
      Left = 12
      Top = 126
      Width = 70
      Height = 37
      BevelCtl3D = True
      BevelOuter = bvRaised
      BevelSides = [sdTop, sdRight, sdBottom]
      BevelWidth = 2
      Caption = 'Without Left Side'
      TabOrder = 2
    end
    object KelPanel6: TKelPanel
      Left = 89
      Top = 126
      Width = 70
      Height = 37
      BevelCtl3D = True
      BevelOuter = bvRaised
      BevelSides = [sdLeft, sdTop, sdBottom]
      BevelWidth = 2
      Caption = 'Without Right Side'
      TabOrder = 3
    end
    object KelPanel4: TKelPanel
      Left = 12
      Top = 171
      Width = 70
      Height = 37
      BevelCtl3D = True
      BevelOuter = bvRaised
      BevelSides = [sdLeft, sdRight, sdBottom]
      BevelWidth = 2
      Caption = 'Without Top Side'
      TabOrder = 4
    end
    object KelPanel5: TKelPanel
      Left = 89
      Top = 171
      Width = 70
      Height = 37
      BevelCtl3D = True
      BevelOuter = bvRaised
      BevelSides = [sdLeft, sdTop, sdRight]
      BevelWidth = 2
      Caption = 'Without Bottom Side'
      TabOrder = 5
    end
    object KelPanel7: TKelPanel
      Left = 179
      Top = 45
      Width = 78
      Height = 131
      BevelCtl3D = True
      BevelOuter = bvLowered
      BevelSides = [sdLeft, sdTop]
      BevelWidth = 2
      TabOrder = 6
    end
    object KelBorder1: TKelBorder
      Left = 297
      Top = 57
      Width = 150
      Height = 28
      BevelCtl3D = True
      BevelOuter = bvRaised
      BevelWidth = 2
    end
    object KelBorder2: TKelBorder
      Left = 297
      Top = 89
      Width = 146
      Height = 29
      BevelCtl3D = True
      BevelOuter = bvLowered
      BevelWidth = 2
    end
    object KelBorder3: TKelBorder
      Left = 297
      Top = 122
      Width = 69
      Height = 37
      BevelCtl3D = True
      BevelOuter = bvLowered
      BevelSides = [sdTop, sdRight, sdBottom]
      BevelWidth = 2
    end
    object KelBorder4: TKelBorder
      Left = 374
      Top = 122
      Width = 70
      Height = 37
      BevelCtl3D = True
      BevelOuter = bvLowered
      BevelSides = [sdLeft, sdTop, sdBottom]
      BevelWidth = 2
    end
    object KelBorder5: TKelBorder
      Left = 297
      Top = 167
      Width = 69
      Height = 37
      BevelCtl3D = True
      BevelOuter = bvLowered
      BevelSides = [sdLeft, sdRight, sdBottom]
      BevelWidth = 2
    end
    object KelBorder6: TKelBorder
      Left = 374
      Top = 167
      Width = 70
      Height = 37
      BevelCtl3D = True
      BevelOuter = bvLowered
      BevelSides = [sdLeft, sdTop, sdRight]
      BevelWidth = 2
    end
    object KelBorder7: TKelBorder
      Left = 195
      Top = 61
      Width = 78
      Height = 131
      BevelCtl3D = True
      BevelOuter = bvLowered
      BevelSides = [sdRight, sdBottom]
      BevelWidth = 2
    end
  end
  object DoneButton: TKelButton
    Left = 382
    Top = 249
    Width = 81
    Height = 24
    TabOrder = 1
    Kind = kbkDone
  end
end
