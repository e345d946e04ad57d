object ColorGridForm: TColorGridForm
  Left = 250
  Top = 150
  BorderStyle = bsDialog
  Caption = 'Color Grid Component Demo'
  ClientHeight = 335
  ClientWidth = 383
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  Position = poScreenCenter
  object GrpColorGrid: TGroupBox
    Left = 12
    Top = 8
    Width = 359
    Height = 268
    Caption = 'TKelColorGrid Demo'
    TabOrder = 0
    object ColorGrid: TKelColorGrid
      Left = 70
      Top = 35
      Width = 220
      Height = 42
      ForeIndex = 0
      BackIndex = 15
    end
  end
  object GrpOrientation: TGroupBox
    Left = 12
    Top = 282
    Width = 246
    Height = 47
    Caption = 'Orientation'
    TabOrder = 1
    object OptHorizontal: TRadioButton
      Left = 14
      Top = 20
      Width = 104
      Height = 19
      Caption = 'Horizontal'
      Checked = True
      TabOrder = 0
      OnClick = OptHorizontalClick
    end
    object OptVertical: TRadioButton
      Left = 130
      Top = 20
      Width = 104
      Height = 19
      Caption = 'Vertical'
      TabOrder = 1
      OnClick = OptVerticalClick
    end
  end
  object DoneButton: TKelButton
    Left = 270
    Top = 295
    Width = 100
    Height = 30
    TabOrder = 2
    Kind = kbkDone
  end
end
