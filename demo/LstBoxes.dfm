object ListBoxesForm: TListBoxesForm
  Left = 230
  Top = 150
  BorderStyle = bsDialog
  Caption = 'Expanded List Box Components Demo'
  ClientHeight = 331
  ClientWidth = 446
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  Position = poScreenCenter
  object GrpListBox: TGroupBox
    Left = 12
    Top = 12
    Width = 205
    Height = 252
    Caption = 'TKelListBox Demo:'
    TabOrder = 0
    object LbxDemo: TKelListBox
      Left = 12
      Top = 24
      Width = 181
      Height = 216
      ItemHeight = 16
      TabOrder = 0
      Items.Strings = (
        'Item 1'
        'Item 2 - Long Item'
        'Item 3'
        'Item 4 - Very Long Item'
        'Item 5'
        'Item 6'
        'Item 7 - Huge Item (Realy. I always say the true. Honestly.)'
        'Item 8'
        'Item 9 - Very Very Very Long Item'
        'Item 10'
        'Item 11'
        'Item 12'
        'Item 13'
        'Item 14'
        'Item 15 - Here Long Item Too')
    end
  end
  object GrpCheckListBox: TGroupBox
    Left = 229
    Top = 12
    Width = 205
    Height = 252
    Caption = 'TKelCheckListBox Demo:'
    TabOrder = 1
    object LbxCheckDemo: TKelCheckListBox
      Left = 12
      Top = 24
      Width = 181
      Height = 216
      ItemHeight = 18
      TabOrder = 0
      Items.Strings = (
        'Item 1'
        'Item 2 - Long Item'
        'Item 3'
        'Item 4 - Very Long Item'
        'Item 5'
        'Item 6'
        'Item 7 - Huge Item (Realy. I always say the true. Honestly.)'
        'Item 8'
        'Item 9 - Very Very Very Long Item'
        'Item 10'
        'Item 11'
        'Item 12'
        'Item 13'
        'Item 14'
        'Item 15 - Here Long Item Too')
    end
  end
  object DoneButton: TKelButton
    Left = 332
    Top = 285
    Width = 100
    Height = 30
    TabOrder = 2
    Kind = kbkDone
  end
end
