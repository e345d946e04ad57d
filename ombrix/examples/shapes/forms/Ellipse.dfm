object EllipseForm: TEllipseForm
  Left = 240
  Top = 160
  Width = 240
  Height = 160
  BorderStyle = bsNone
  Caption = 'Follows its size'
  Color = clPurple
  object Shape: TFormRegion
    ClientDrag = True
    Region = 'E0,0,W,H'#13#10'D'#13#10'E(W/2)-20,(H/2)-20,(W/2)+20,(H/2)+20'
    Left = 8
    Top = 8
  end
end
