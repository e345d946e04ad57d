object GlassForm: TGlassForm
  Left = 240
  Top = 160
  Width = 450
  Height = 200
  BorderStyle = bsNone
  Caption = 'Glass'
  object Shape: TFormRegion
    ClientDrag = True
    Region = 'U0,0,W,H,30,30'
    Left = 8
    Top = 8
  end
  object Tint: TGlassRegion
    Color = clBlue
    Region = 'R0,0,W/3,H'
    Transparency = 60
    Left = 40
    Top = 8
  end
  object Gradient: TGlassRegion
    AltTransparency = 100
    Color = clWhite
    Region = 'RW/3,0,W*2/3,H'
    Transparency = 0
    TranspStyle = tsVertGradient
    Left = 72
    Top = 8
  end
end
