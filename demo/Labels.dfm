object LabelsForm: TLabelsForm
  Left = 220
  Top = 140
  BorderStyle = bsDialog
  Caption = 'Labels Demo'
  ClientHeight = 350
  ClientWidth = 416
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -10
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  Position = poScreenCenter
  OnCreate = FormCreate
  object Notebook: TTabbedNotebook
    Left = 4
    Top = 4
    Width = 407
    Height = 314
    TabOrder = 0
    object TTabPage
      Caption = 'KelLabel'
      object DemoBevel: TBevel
        Left = 5
        Top = 8
        Width = 141
        Height = 107
        Shape = bsFrame
      end
      object DemoLabel: TKelLabel
        Left = 9
        Top = 12
        Width = 133
        Height = 99
        Alignment = taCenter
        AutoSize = False
        Caption = 'KelLabel'
        Font.Color = clNavy
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        ShadowDirection = drDownRight
        VerticalAlignment = vaCenter
      end
      object AngleLabel: TKelLabel
        Left = 8
        Top = 127
        Width = 80
        Height = 13
        AutoSize = False
        Caption = '&Angle:'
        FocusControl = AngleEdit
      end
      object ShadowSizeLabel: TKelLabel
        Left = 8
        Top = 152
        Width = 80
        Height = 13
        AutoSize = False
        Caption = 'Shadow &Size:'
        FocusControl = ShadowSizeEdit
      end
      object ShadowDepthLabel: TKelLabel
        Left = 8
        Top = 177
        Width = 80
        Height = 13
        AutoSize = False
        Caption = 'Shadow &Depth:'
        FocusControl = ShadowDepthEdit
      end
      object HighlightDepthLabel: TKelLabel
        Left = 8
        Top = 202
        Width = 80
        Height = 13
        AutoSize = False
        Caption = '&Highlight Depth:'
        FocusControl = HighlightDepthEdit
      end
      object OffsetXLabel: TKelLabel
        Left = 8
        Top = 227
        Width = 80
        Height = 13
        AutoSize = False
        Caption = 'Offset&X:'
        FocusControl = OffsetXEdit
      end
      object OffsetYLabel: TKelLabel
        Left = 8
        Top = 252
        Width = 80
        Height = 13
        AutoSize = False
        Caption = 'Offset&Y:'
        FocusControl = OffsetYEdit
      end
      object AngleEdit: TSpinEdit
        Left = 90
        Top = 124
        Width = 56
        Height = 20
        TabOrder = 0
        MaxValue = 359
        OnChange = AngleEditChange
      end
      object ShadowSizeEdit: TSpinEdit
        Left = 90
        Top = 149
        Width = 56
        Height = 20
        TabOrder = 1
        MaxValue = 1280
        OnChange = ShadowSizeEditChange
      end
      object ShadowDepthEdit: TSpinEdit
        Left = 90
        Top = 174
        Width = 56
        Height = 20
        TabOrder = 2
        MaxValue = 1280
        OnChange = ShadowDepthEditChange
      end
      object HighlightDepthEdit: TSpinEdit
        Left = 90
        Top = 199
        Width = 56
        Height = 20
        TabOrder = 3
        MaxValue = 1280
        OnChange = HighlightDepthEditChange
      end
      object OffsetXEdit: TSpinEdit
        Left = 90
        Top = 224
        Width = 56
        Height = 20
        TabOrder = 4
        OnChange = OffsetXEditChange
      end
      object OffsetYEdit: TSpinEdit
        Left = 90
        Top = 249
        Width = 56
        Height = 20
        TabOrder = 5
        OnChange = OffsetYEditChange
      end
      object ShadowStyleRadioGroup: TGroupBox
        Left = 152
        Top = 4
        Width = 132
        Height = 208
        Caption = 'S&hadow Style'
        TabOrder = 6
        object CustomRadioButton: TRadioButton
          Left = 8
          Top = 16
          Width = 120
          Height = 17
          Caption = 'Custom'
          Checked = True
          TabOrder = 0
          OnClick = ShadowStyleRadioGroupClick
        end
        object NoneRadioButton: TRadioButton
          Left = 8
          Top = 33
          Width = 120
          Height = 17
          Caption = 'None'
          TabOrder = 1
          OnClick = ShadowStyleRadioGroupClick
        end
        object RaisedRadioButton: TRadioButton
          Left = 8
          Top = 50
          Width = 120
          Height = 17
          Caption = 'Raised'
          TabOrder = 2
          OnClick = ShadowStyleRadioGroupClick
        end
        object RaisedColorRadioButton: TRadioButton
          Left = 8
          Top = 67
          Width = 120
          Height = 17
          Caption = 'Raised Color'
          TabOrder = 3
          OnClick = ShadowStyleRadioGroupClick
        end
        object RaisedShadowRadioButton: TRadioButton
          Left = 8
          Top = 84
          Width = 120
          Height = 17
          Caption = 'Raised Shadow'
          TabOrder = 4
          OnClick = ShadowStyleRadioGroupClick
        end
        object ThickRaisedShadowRadioButton: TRadioButton
          Left = 8
          Top = 101
          Width = 120
          Height = 17
          Caption = 'Thick Raised Shadow'
          TabOrder = 5
          OnClick = ShadowStyleRadioGroupClick
        end
        object RecessedRadioButton: TRadioButton
          Left = 8
          Top = 118
          Width = 120
          Height = 17
          Caption = 'Recessed'
          TabOrder = 6
          OnClick = ShadowStyleRadioGroupClick
        end
        object RecessedColorRadioButton: TRadioButton
          Left = 8
          Top = 135
          Width = 120
          Height = 17
          Caption = 'Recessed Color'
          TabOrder = 7
          OnClick = ShadowStyleRadioGroupClick
        end
        object RecessedShadowRadioButton: TRadioButton
          Left = 8
          Top = 152
          Width = 120
          Height = 17
          Caption = 'Recessed Shadow'
          TabOrder = 8
          OnClick = ShadowStyleRadioGroupClick
        end
        object ShadowRadioButton: TRadioButton
          Left = 8
          Top = 169
          Width = 120
          Height = 17
          Caption = 'Shadow'
          TabOrder = 9
          OnClick = ShadowStyleRadioGroupClick
        end
        object ThickShadowRadioButton: TRadioButton
          Left = 8
          Top = 186
          Width = 120
          Height = 17
          Caption = 'Thick Shadow'
          TabOrder = 10
          OnClick = ShadowStyleRadioGroupClick
        end
      end
      object ShadowDirectionRadioGroup: TGroupBox
        Left = 290
        Top = 4
        Width = 104
        Height = 158
        Caption = 'Shadow Di&rection'
        TabOrder = 7
        object UpLeftRadioButton: TRadioButton
          Left = 8
          Top = 16
          Width = 96
          Height = 17
          Caption = 'UpLeft'
          TabOrder = 0
          OnClick = ShadowDirectionRadioGroupClick
        end
        object UpRadioButton: TRadioButton
          Left = 8
          Top = 33
          Width = 96
          Height = 17
          Caption = 'Up'
          TabOrder = 1
          OnClick = ShadowDirectionRadioGroupClick
        end
        object UpRightRadioButton: TRadioButton
          Left = 8
          Top = 50
          Width = 96
          Height = 17
          Caption = 'UpRight'
          TabOrder = 2
          OnClick = ShadowDirectionRadioGroupClick
        end
        object LeftRadioButton: TRadioButton
          Left = 8
          Top = 67
          Width = 96
          Height = 17
          Caption = 'Left'
          TabOrder = 3
          OnClick = ShadowDirectionRadioGroupClick
        end
        object RightRadioButton: TRadioButton
          Left = 8
          Top = 84
          Width = 96
          Height = 17
          Caption = 'Right'
          TabOrder = 4
          OnClick = ShadowDirectionRadioGroupClick
        end
        object DownLeftRadioButton: TRadioButton
          Left = 8
          Top = 101
          Width = 96
          Height = 17
          Caption = 'DownLeft'
          TabOrder = 5
          OnClick = ShadowDirectionRadioGroupClick
        end
        object DownRadioButton: TRadioButton
          Left = 8
          Top = 118
          Width = 96
          Height = 17
          Caption = 'Down'
          TabOrder = 6
          OnClick = ShadowDirectionRadioGroupClick
        end
        object DownRightRadioButton: TRadioButton
          Left = 8
          Top = 135
          Width = 96
          Height = 17
          Caption = 'DownRight'
          Checked = True
          TabOrder = 7
          OnClick = ShadowDirectionRadioGroupClick
        end
      end
      object AlignmentRadioGroup: TGroupBox
        Left = 290
        Top = 168
        Width = 104
        Height = 106
        Caption = 'A&lignment'
        TabOrder = 8
        object AlignTopLeftRadioButton: TRadioButton
          Left = 22
          Top = 22
          Width = 16
          Height = 17
          TabOrder = 0
          OnClick = AlignmentRadioGroupClick
        end
        object AlignTopRadioButton: TRadioButton
          Left = 50
          Top = 22
          Width = 16
          Height = 17
          TabOrder = 1
          OnClick = AlignmentRadioGroupClick
        end
        object AlignTopRightRadioButton: TRadioButton
          Left = 78
          Top = 22
          Width = 16
          Height = 17
          TabOrder = 2
          OnClick = AlignmentRadioGroupClick
        end
        object AlignCenterLeftRadioButton: TRadioButton
          Left = 22
          Top = 48
          Width = 16
          Height = 17
          TabOrder = 3
          OnClick = AlignmentRadioGroupClick
        end
        object AlignCenterRadioButton: TRadioButton
          Left = 50
          Top = 48
          Width = 16
          Height = 17
          Checked = True
          TabOrder = 4
          OnClick = AlignmentRadioGroupClick
        end
        object AlignCenterRightRadioButton: TRadioButton
          Left = 78
          Top = 48
          Width = 16
          Height = 17
          TabOrder = 5
          OnClick = AlignmentRadioGroupClick
        end
        object AlignBottomLeftRadioButton: TRadioButton
          Left = 22
          Top = 74
          Width = 16
          Height = 17
          TabOrder = 6
          OnClick = AlignmentRadioGroupClick
        end
        object AlignBottomRadioButton: TRadioButton
          Left = 50
          Top = 74
          Width = 16
          Height = 17
          TabOrder = 7
          OnClick = AlignmentRadioGroupClick
        end
        object AlignBottomRightRadioButton: TRadioButton
          Left = 78
          Top = 74
          Width = 16
          Height = 17
          TabOrder = 8
          OnClick = AlignmentRadioGroupClick
        end
      end
      object FontButton: TKelButton
        Left = 152
        Top = 222
        Width = 132
        Height = 24
        Caption = '&Font...'
        TabOrder = 9
        OnClick = FontButtonClick
      end
      object ShadowColorButton: TKelButton
        Left = 152
        Top = 250
        Width = 132
        Height = 24
        Caption = 'Shadow &Color...'
        TabOrder = 10
        OnClick = ShadowColorButtonClick
      end
    end
    object TTabPage
      Caption = 'KelClockLabel'
      object ClockImage: TImage
        Left = 18
        Top = 22
        Width = 32
        Height = 32
        Picture.Data = {
      055449636F6E0000010001002020100001000400E80200001600000028000000
      2000000040000000010004000000000080020000000000000000000010000000
      0000000000000000000080000080000000808000800000008000800080800000
      C0C0C000808080000000FF0000FF000000FFFF00FF000000FF00FF00FFFF0000
      FFFFFF0000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000FFFFFFFF0000
      000000000000000000FFFFFF4FFFFF000000000000000000FFFFFFFF4FFFFFFF
      000000000000000FFF4FFFFFFFFFF4FFF0000000000000FFFFFFFFFFFFFFFFFF
      FF00000000000FFFFFFFFFFFFFFFFFFFFFF0000000000FFFFFFFFFFFFFFFFF9F
      FFF000000000FF4FFFFFFFFFFFFFF9FFF4FF00000000FFFFFFFFFFFFFFFF9FFF
      FFFF0000000FFFFFFFFFFFFFFFF9FFFFFFFFF000000FFFFFFFFFFFFFFF9FFFFF
      FFFFF000000FFFFFFFFFFFFFF9FFFFFFFFFFF000000F44FFFFFFFFF11FFFFFFF
      FF44F000000FFFFFFFFFFFF11FFFFFFFFFFFF000000FFFFFFFFFF0000FFFFFFF
      FFFFF000000FFFFFFFFF0FF00FFFFFFFFFFFF000000FFFFFFF00FFF00FFFFFFF
      FFFFF0000000FFFFFFFFFFF00FFFFFFFFFFF00000000FF4FFFFFFFF00FFFFFFF
      F4FF000000000FFFFFFFFFF00FFFFFFFFFF0000000000FFFFFFFFFF00FFFFFFF
      FFF00000000000FFFFFFFFF00FFFFFFFFF0000000000000FFF4FFFFFFFFFF4FF
      F000000000000000FFFFFFFF4FFFFFFF000000000000000000FFFFFF4FFFFF00
      00000000000000000000FFFFFFFF000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      00000000FFFFFFFFFFF00FFFFF8001FFFF0000FFFC00003FF800001FF000000F
      F000000FE0000007C0000003C0000003C0000003800000018000000180000001
      8000000180000001800000018000000180000001C0000003C0000003C0000003
      E0000007F000000FF000000FF800001FFC00003FFF0000FFFF8001FFFFF00FFF
      FFFFFFFF}
      end
      object ClockGroup: TGroupBox
        Left = 64
        Top = 14
        Width = 322
        Height = 136
        Caption = 'Current Date and Time:'
        TabOrder = 0
        object ClockLabel: TKelClockLabel
          Align = alClient
          Alignment = taCenter
          AutoSize = False
          Font.Color = clNavy
          Font.Height = -21
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          HighlightDirection = drUpLeft
          HighlightDepth = 1
          ParentFont = False
          ShadowStyle = ssCustom
          ShadowDirection = drUpLeft
          ShadowDepth = 1
          ShadowSize = 1
          ShadowColor = clWhite
          VerticalAlignment = vaCenter
          Format = 'c'
        end
      end
      object ClockOptionsGroup: TGroupBox
        Left = 64
        Top = 164
        Width = 322
        Height = 100
        Caption = 'Clock Options:'
        TabOrder = 1
        object FormatLabel: TKelLabel
          Left = 14
          Top = 32
          Width = 80
          Height = 13
          AutoSize = False
          Caption = '&Format:'
          FocusControl = FormatComboBox
        end
        object ShadowStyleLabel: TKelLabel
          Left = 14
          Top = 66
          Width = 80
          Height = 13
          AutoSize = False
          Caption = '&Shadow Style:'
          FocusControl = ShadowStyleComboBox
        end
        object FormatComboBox: TComboBox
          Left = 100
          Top = 28
          Width = 206
          Height = 21
          TabOrder = 0
          OnChange = FormatComboBoxChange
          Items.Strings = (
            'c'
            't'
            'tt'
            'ddddd'
            'dddddd'
            'ddddd t'
            'ddddd tt'
            'dddddd t'
            'dddddd tt'
            'd.mm.yyyy'
            'd.mm.yyyy t'
            'd.mm.yyyy tt')
          Text = 'c'
        end
        object ShadowStyleComboBox: TComboBox
          Left = 100
          Top = 62
          Width = 206
          Height = 21
          Style = csDropDownList
          TabOrder = 1
          OnChange = ShadowStyleComboBoxChange
          Items.Strings = (
            'None'
            'Raised'
            'Recessed'
            'Shadow'
            'Thick Shadow')
        end
      end
    end
    object TTabPage
      Caption = 'KelUrlLabel'
      object BrdUrlLabels: TKelBorder
        Left = 38
        Top = 37
        Width = 322
        Height = 195
        BevelInner = bvRaised
        BevelOuter = bvLowered
      end
      object LblFeelFree: TKelLabel
        Left = 46
        Top = 62
        Width = 306
        Height = 34
        Alignment = taCenter
        AutoSize = False
        Caption = 'Feel free to contact me!'
        Font.Color = clNavy
        Font.Height = -21
        Font.Name = 'Times New Roman'
        Font.Style = [fsBold]
        HighlightDirection = drUpLeft
        HighlightDepth = 1
        ParentFont = False
        ShadowStyle = ssCustom
        ShadowDirection = drUpLeft
        ShadowDepth = 1
        ShadowSize = 1
        ShadowColor = clWhite
        VerticalAlignment = vaCenter
      end
      object LblEmailCaption: TLabel
        Left = 66
        Top = 126
        Width = 90
        Height = 13
        AutoSize = False
        Caption = 'E-mail:'
      end
      object LblHomePageCaption: TLabel
        Left = 66
        Top = 166
        Width = 90
        Height = 13
        AutoSize = False
        Caption = 'Web Home Page:'
      end
      object LblEmail: TKelUrlLabel
        Left = 160
        Top = 125
        Width = 160
        Height = 14
        Caption = 'kellib@example.org'
        Font.Color = clBlue
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsUnderline]
        Hint = 'E-mail: kellib@example.org'
        ParentFont = False
        ParentShowHint = False
        ShowHint = True
        URL = 'mailto:kellib@example.org'
      end
      object LblHomePage: TKelUrlLabel
        Left = 160
        Top = 165
        Width = 160
        Height = 14
        Caption = 'https://kellib.example.org/'
        Font.Color = clBlue
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsUnderline]
        Hint = 'Web Home Page: https://kellib.example.org/'
        ParentFont = False
        ParentShowHint = False
        ShowHint = True
      end
    end
  end
  object DoneButton: TKelButton
    Left = 328
    Top = 321
    Width = 82
    Height = 24
    Caption = 'Done'
    TabOrder = 1
    Kind = kbkDone
  end
  object FontDialog: TFontDialog
  end
  object ColorDialog: TColorDialog
    Color = clGray
    Options = [cdPreventFullOpen]
  end
end
